// Drawings of the two drilling membrane quadrilaterals.
#include "../../beams/src/beam_drawing.h"
#include "calcframe/base_sgt.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plan_load_records.h"
#include "elemsolver/plan_quadrilateral_element.h"
#include "membrane_common.h"
#include "membrane_drawing.h"

using namespace elemsolver::membranes;
using elemsolver::beams::FormatNumber;

// Draws one quadrilateral for the requested kind: outline and number, one sort of load, the
// deformed shape, or a value at each node. The target must be a CBase_SGT; a null pointer or
// another class fails the cast and gives 0 before sizes is read. The coordinates are fetched once
// and shared by the kinds. A kind outside the switch, or text too small to draw, still gives 1, so
// the result doesn't tell whether something was drawn.
int CElePlanQuadrilateral::DrawDXF(int kind, DXF* dxf, float* sizes) {
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    if (!sgt) return 0;
    double x[4], y[4];
    GetNodeXY(x, y);
    const float s = sizes[0], h = sizes[1];
    switch (kind) {
        case 0:
            Outline(*sgt, x, y, 4);
            NumberAlongEdge(*sgt, x, y, m_nNum, s);
            break;
        // A load is drawn only when both its class and its tag match; other records in the list
        // are passed over.
        case 1:
            for (const auto& load : m_loads)
                if (auto* p = dynamic_cast<CPlanQuaPointLoadRecord*>(load.get()); p && load->m_nType == 101)
                    PointLoadArrow(*sgt, p->m_fX, p->m_fY, p->m_fP, p->m_fTheta, s, h * 1000.0f);
            break;
        // Kind 2 is the area load here and kind 3 the line load; the triangles use these two kinds
        // the other way round.
        case 2:
            for (const auto& load : m_loads)
                if (auto* q = dynamic_cast<CPlanAreaLoadRecord*>(load.get()); q && load->m_nType == 102)
                    LabelAtCentroid(*sgt, x, y, 4, q->m_fQ, h * 200.0f);
            break;
        case 3:
            for (const auto& load : m_loads)
                if (auto* q = dynamic_cast<CPlanQuaLineLoadRecord*>(load.get()); q && load->m_nType == 103)
                    LineLoadDiagram(*sgt, {q->m_fX1, q->m_fX2, q->m_fY1, q->m_fY2, q->m_fQ1, q->m_fQ2}, q->m_fTheta,
                                    s, sizes[2], s * 1000.0f > 0.1f, s * 1000.0f, q->m_fTheta);
            break;
        case 4: {
            // Three values for each of the four nodes, hence 12.
            double d[12];
            NodeValues(*this, 4, d);
            DeformedShape(*sgt, x, y, d, 4, 4, 4, s, h * 200.0f > 0.01f, h * 200.0f);
            break;
        }
        case 12:
        case 13:
        case 14: {
            // Text is drawn only above height 1: h = 0.02 gives H = 2 and draws, h = 0.005 gives
            // 0.5 and leaves before the averaging is done.
            const float H = h * 100.0f;
            if (!(H > 1.0f)) break;
            double values[12];
            GetNodeNeiLiEven(values);
            // Each node owns three consecutive values and the kind picks one: kind 13 at i = 2
            // reads values[7].
            for (int i = 0; i < 4; ++i) Label(*sgt, x[i], y[i], H, FormatNumber("%.4f", values[3 * i + kind - 12]));
            break;
        }
        default: break;
    }
    return 1;
}
