// Contour fields of the horizontal driver: one result quantity of the plate
// elements per node, over the plates' triangles, drawn as filled contours
// or as contour lines with the node values.

#include <calcframe/chang.h>

#include <cmath>

#include "elemsolver/contour_drawing.h"
#include "elemsolver/ele_plate_qua4_thick.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/fem_easy_h2d.h"

namespace {

// Includes the four-node plate, which the area members' own triangle test leaves out. NodalForce
// relies on this filter for its casts.
bool IsPlate(const CFemElement& e) {
    return e.m_nType == CElePlateTri3::kType || e.m_nType == CElePlateTri3thick::kType ||
           e.m_nType == CElePlateQua4thick::kType;
}

// The element's nodal value of the kind's component at its node `at`.
double NodalForce(CFemElement& e, int kind, int at) {
    // Room for the largest case read here, four nodes of five values: the last index is 5 * 3 + 4
    // = 19.
    double values[20] = {};
    if (e.m_nType == CElePlateQua4thick::kType) {
        auto& quad = static_cast<CElePlateQua4thick&>(e);
        quad.GetNodeNeiLi(values);
        // Values are stored node by node, five to a node, so component 1 at node 2 is entry 11.
        return values[5 * at + quad.DxfType2NeiLiIndex(kind)];
    }
    auto& plate = static_cast<CElePlateTriangle&>(e);
    plate.GetNodeNeiLi(values);
    // The component index is asked of the concrete class, since the two triangle types are cast
    // separately for it while the values come through their common base.
    const int component = e.m_nType == CElePlateTri3::kType ? static_cast<CElePlateTri3&>(e).DxfType2NeiLiIndex(kind)
                                                            : static_cast<CElePlateTri3thick&>(e).DxfType2NeiLiIndex(kind);
    // The row length comes from the element, as it is not assumed equal for both triangle types.
    return values[plate.ValuesPerNode() * at + component];
}

}  // namespace

int CFemEasyH2D::FillChang(CChang* field, int kind, int loadCase) {
    const bool known = kind == 4 || kind == 5 || kind == 6 || kind == 7 || kind == 9 || kind == 10 || kind == 11;
    // The order matters: the kind and the field are checked before SelectSingleCase, so a request
    // refused for either leaves the model's displacements alone. An accepted one leaves the chosen
    // case's displacements in the model.
    if (!known || !field || !elemsolver::SelectSingleCase(*this, loadCase)) return 0;
    elemsolver::FillNodeMeans(*this, *field, IsPlate, [&](CFemElement& e, int at) {
        // The deflection belongs to the node, so averaging over its elements returns the same
        // number; it is stored as a magnitude and the drawings negate it.
        return kind == 4 ? std::fabs(e.m_nodes[static_cast<std::size_t>(at)]->m_fDisp[0]) : NodalForce(e, kind, at);
    });
    return 1;
}

// Only the driver's own field is painted here; with a caller's field the drawing gets just the two
// extremes. The fill's result is not passed on, so this returns 1 even when the kind or load case
// was refused.
int CFemEasyH2D::Draw_YunTu(int kind, CBase_SGT* sgt, CChang* field, int loadCase) {
    elemsolver::DrawHeldField(
        m_pChang, field, [&](CChang& f) { FillChang(&f, kind, loadCase); },
        [&](CChang& f, bool own) { elemsolver::DrawFilledContours(*sgt, f, kind, own); });
    return 1;
}

// Node values are written in both cases, while the lines are traced only for the driver's own
// field.
int CFemEasyH2D::DrawDengGaoXian(int kind, CBase_SGT* sgt, CChang* field, int loadCase) {
    elemsolver::DrawHeldField(
        m_pChang, field, [&](CChang& f) { FillChang(&f, kind, loadCase); },
        [&](CChang& f, bool own) { elemsolver::DrawContourLines(*sgt, f, kind, true, own); });
    return 1;
}
