// Drawings of the two membrane triangles.
#include <cmath>

#include "../../beams/src/beam_drawing.h"
#include "calcframe/base_sgt.h"
#include "calcframe/typed_format.h"
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plan_load_records.h"
#include "membrane_drawing.h"

using namespace elemsolver::membranes;
using elemsolver::beams::FormatNumber;

namespace {

// Kinds 0 to 3, which the triangles draw alike but for the point-load and
// area-load label heights; false for the other kinds.
bool DrawOutlineAndLoads(CElePlanTriangle& e, int kind, CBase_SGT& sgt, const float* sizes, int pointTag,
                         int lineTag, int areaTag, float pointHeight) {
    double x[3], y[3];
    e.GetNodeXY(x, y);
    // The caller must pass at least three sizes, since kind 2 also reads sizes[2].
    const float s = sizes[0], h = sizes[1];
    switch (kind) {
        case 0:
            Outline(sgt, x, y, 3);
            NumberInCircle(sgt, x, y, 3, e.m_nNum, s);
            return true;
        // The tag is passed in because each triangle class has its own; class and tag must both
        // match. The height is passed in too, as the two classes scale it differently.
        case 1:
            for (const auto& load : e.m_loads)
                if (auto* p = dynamic_cast<CPlanPointLoadRecord*>(load.get()); p && load->m_nType == pointTag)
                    PointLoadArrow(sgt, p->m_fX, p->m_fY, p->m_fP, p->m_fTheta, s, pointHeight);
            return true;
        // The value text is switched on only above height 1: h = 0.002 gives 2 and shows it, h =
        // 0.0005 gives 0.5 and does not.
        case 2:
            // Arrows s model metres per unit of q, every g metres.
            for (const auto& load : e.m_loads)
                if (auto* q = dynamic_cast<CPlanLineLoadRecord*>(load.get()); q && load->m_nType == lineTag)
                    LineLoadDiagram(sgt, {q->m_fX1, q->m_fX2, q->m_fY1, q->m_fY2, q->m_fQ1, q->m_fQ2}, q->m_fTheta,
                                    s, sizes[2], h * 1000.0f > 1.0f, h * 1000.0f, q->m_fTheta);
            return true;
        case 3:
            for (const auto& load : e.m_loads)
                if (auto* q = dynamic_cast<CPlanAreaLoadRecord*>(load.get()); q && load->m_nType == areaTag)
                    LabelAtCentroid(sgt, x, y, 3, q->m_fQ, s);
            return true;
        // Tells the caller that nothing was drawn and that it must handle the kind itself.
        default: return false;
    }
}

}  // namespace

// Leaves kinds 0 to 3 to DrawOutlineAndLoads and draws the rest here: displacements at the nodes
// for kind 4, one element value for kinds 12 to 14. Gives 0 only when the target is not a
// CBase_SGT.
int CElePlanTri3::DrawDXF(int kind, DXF* dxf, float* sizes) {
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    if (!sgt) return 0;
    const float h = sizes[1];
    if (DrawOutlineAndLoads(*this, kind, *sgt, sizes, PointTag(), LineTag(), AreaTag(), h * 1000.0f)) return 1;
    double x[3], y[3];
    GetNodeXY(x, y);
    // Shared by both branches below, so at h = 0.01 or less neither displacements nor element
    // values appear.
    const float H = h * 100.0f;
    if (kind == 4 && H > 1.0f) {
        for (int i = 0; i < 3; ++i) {
            const double* d = m_nodes[static_cast<std::size_t>(i)]->m_fDisp;
            Label(*sgt, x[i], y[i], H, calcframe::FormatTyped("%.4f,%.4f,%.4f", d[0], d[1], d[2]));
        }
    } else if (kind >= 12 && kind <= 14 && H > 1.0f) {
        // One set of three values serves the whole triangle, so a single label stands at the
        // centroid: corners (0,0), (3,0), (0,3) put it at (1,1). Kind 13 shows s[1].
        double s[3];
        GetNodNeiLi(s);
        Label(*sgt, (x[0] + x[1] + x[2]) / 3, (y[0] + y[1] + y[2]) / 3, H, FormatNumber("%.4f", s[kind - 12]));
    }
    return 1;
}

// Differs from CElePlanTri3 in that the values of kinds 12 to 14 vary over the element and are
// labelled at each node. The point-load height is h unscaled, where the other triangle passes h *
// 1000.
int CElePlanTri3Rot::DrawDXF(int kind, DXF* dxf, float* sizes) {
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    if (!sgt) return 0;
    const float h = sizes[1];
    if (DrawOutlineAndLoads(*this, kind, *sgt, sizes, PointTag(), LineTag(), AreaTag(), h)) return 1;
    double x[3], y[3];
    GetNodeXY(x, y);
    // The limit is tested on the same product that sets the text height: h = 0.004 gives 1.2 and
    // draws, h = 0.003 gives about 0.9 and does not.
    if (kind == 4 && h * 300.0f > 1.0f) {
        for (int i = 0; i < 3; ++i)
            Label(*sgt, x[i], y[i], h * 300.0f, FormatNumber("%.4f", m_nodes[static_cast<std::size_t>(i)]->m_fDisp[0]));
    } else if (kind >= 12 && kind <= 14) {
        // Kind 14 is scaled ten times larger, so it can appear alone: at h = 0.005 kinds 12 and 13
        // get 0.5 and are skipped, while kind 14 gets 5.
        const float H = h * (kind == 14 ? 1000.0f : 100.0f);
        if (!(H > 1.0f)) return 1;
        // Three values for each of three nodes; kind 14 at the last node reads s[8], the last
        // entry.
        double s[9];
        GetNodeNeiLiEven(s);
        for (int i = 0; i < 3; ++i) Label(*sgt, x[i], y[i], H, FormatNumber("%.4f", s[3 * i + kind - 12]));
    }
    return 1;
}
