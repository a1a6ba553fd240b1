// Contour fields of the vertical driver: one result of the plane triangles
// per node (the displacement magnitude or a stress component at the
// triangles' centroids, averaged over the node's triangles), drawn as
// filled contours or contour lines.

#include <calcframe/chang.h>

#include <cmath>

#include "elemsolver/area_results.h"
#include "elemsolver/contour_drawing.h"
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/fem_easy_v2d.h"

namespace {

bool IsPlaneTriangle(const CFemElement& e) {
    return (e.m_nType == CElePlanTri3::kType || e.m_nType == CElePlanTri3Rot::kType) && e.m_nodes.size() == 3;
}

// The kind's stress component of the triangle at its centroid.
double CentroidStress(CFemElement& e, int kind) {
    double cx = 0, cy = 0;
    for (const CFemNode* node : e.m_nodes) cx += node->m_x, cy += node->m_y;
    double stresses[3] = {};
    elemsolver::PlaneTriangleStresses(e, cx / 3.0, cy / 3.0, stresses);
    return stresses[elemsolver::AreaForceComponent(kind)];
}

}  // namespace

int CFemEasyV2D::FillChang(CChang* field, int kind, int loadCase) {
    const bool known = kind == 4 || kind == 5 || kind == 6 || kind == 7 || kind == 9 || kind == 10 || kind == 11;
    if (!known || !field || !elemsolver::SelectSingleCase(*this, loadCase)) return 0;
    elemsolver::FillNodeMeans(*this, *field, IsPlaneTriangle, [&](CFemElement& e, int at) {
        const CFemNode& node = *e.m_nodes[static_cast<std::size_t>(at)];
        return kind == 4 ? std::hypot(node.m_fDisp[0], node.m_fDisp[1]) : CentroidStress(e, kind);
    });
    return 1;
}

int CFemEasyV2D::Draw_YunTu(int kind, CBase_SGT* sgt, CChang* field, int loadCase) {
    elemsolver::DrawHeldField(
        m_pChang, field, [&](CChang& f) { FillChang(&f, kind, loadCase); },
        [&](CChang& f, bool own) { elemsolver::DrawFilledContours(*sgt, f, kind, own); });
    return 1;
}

int CFemEasyV2D::DrawDengGaoXian(int kind, CBase_SGT* sgt, CChang* field, int loadCase) {
    elemsolver::DrawHeldField(
        m_pChang, field, [&](CChang& f) { FillChang(&f, kind, loadCase); },
        [&](CChang& f, bool own) { elemsolver::DrawContourLines(*sgt, f, kind, false, own); });
    return 1;
}
