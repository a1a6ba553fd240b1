// Drawings of the plate triangles in plan: outline and number, loads by
// conventional arrows and diagrams in the plane, deflected outline, and the
// averaged nodal results as labels.
#include <algorithm>
#include <cmath>
#include <string>

#include "../../beams/src/beam_drawing.h"
#include "calcframe/base_sgt.h"
#include "calcframe/geo_measure.h"
#include "calcframe/typed_format.h"
#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_symbols.h"
#include "elemsolver/plate_load_records.h"
#include "plate_drawing.h"

using elemsolver::beams::FormatNumber;
using elemsolver::beams::kDrawingScale;
using elemsolver::beams::Mm;

namespace elemsolver::plates {

void Outline(CBase_SGT& sgt, int n, const double* x, const double* y) {
    for (int i = 0; i < n; ++i) {
        // The remainder joins the last node back to node 0 and closes the outline.
        const int j = (i + 1) % n;
        sgt.Draw_Line(Mm(x[i]), Mm(y[i]), Mm(x[j]), Mm(y[j]), 1.0f);
    }
}

void NumberInCircle(CBase_SGT& sgt, int n, const double* x, const double* y, int number, float s) {
    // Written as a negation so that a NaN size is turned away too.
    if (!(s > 0.001f)) return;
    double cx = 0.0, cy = 0.0;
    centroid_poli(n, x, y, cx, cy);
    sgt.Draw_Circle(Mm(cx), Mm(cy), s * static_cast<float>(kDrawingScale), 1.0f);
    const std::string text = std::to_string(number);
    const float w = sgt.GetTextWidth(text, s, 0.75f, nullptr);
    // Width and height are halved in model units before Mm scales them, which is why w was
    // measured with the unscaled s.
    sgt.Draw_Text(Mm(cx - w / 2.0), Mm(cy - s / 2.0), s * static_cast<float>(kDrawingScale), 0.0f, text);
}

// The result tells whether the kind is handled here, not whether something was drawn: kind 1
// without point loads still returns true. The DrawDXF methods rely on this to go on to nodal
// values after false. sizes[0] serves as circle radius, load scale or displacement magnification
// depending on the kind.
bool DrawPlateCommon(const PlateDrawing& plate, int kind, CBase_SGT& sgt, const float* sizes) {
    CFemElement& element = plate.element;
    const int n = plate.nodes;
    const double* x = plate.x;
    const double* y = plate.y;
    const float s = sizes[0];
    switch (kind) {
        case 0:
            Outline(sgt, n, x, y);
            NumberInCircle(sgt, n, x, y, element.m_nNum, s);
            return true;
        case 1:
            // Point loads along +x, the value at the head.
            for (const auto& load : element.m_loads) {
                if (load->m_nType != plate.pointTag) continue;
                auto* p = dynamic_cast<CPlatePointLoadRecord*>(load.get());
                if (!p) continue;
                // A negative load turns the arrow towards -x. With x = 2, P = 10 and s = 0.05 the
                // head is at 2.5.
                const double ex = p->m_fX + p->m_fP * s;
                sgt.DrawLineArrow(Mm(p->m_fX), Mm(p->m_fY), Mm(ex), Mm(p->m_fY));
                sgt.Draw_Text(Mm(ex), Mm(p->m_fY), sizes[1], 0.0f, FormatNumber("%.2f", p->m_fP));
            }
            return true;
        case 2:
            // Line-load diagrams with arrows along +x, tails at x - s q.
            for (const auto& load : element.m_loads) {
                if (load->m_nType != plate.lineTag) continue;
                auto* q = dynamic_cast<CPlateLineLoadRecord*>(load.get());
                if (!q) continue;
                float xs[2] = {static_cast<float>(q->m_fX1), static_cast<float>(q->m_fX2)};
                float ys[2] = {static_cast<float>(q->m_fY1), static_cast<float>(q->m_fY2)};
                DrawXianLoad(&sgt, xs, ys, static_cast<float>(q->m_fQ1), static_cast<float>(q->m_fQ2), 0.0f, s,
                             sizes[2]);
                // Like every other label, written when its own height exceeds 1.
                const float H = sizes[1] * static_cast<float>(kDrawingScale);
                // Skips just the labels; the diagram of this load is already drawn.
                if (!(H > 1.0f)) continue;
                // The labels sit at the arrow tails: x = 3, q = 10, s = 0.05 gives 2.5. Ends that
                // agree within 1e-5 share one label halfway, others get one at each end.
                const double t1x = q->m_fX1 - q->m_fQ1 * s, t2x = q->m_fX2 - q->m_fQ2 * s;
                if (std::fabs(q->m_fQ1 - q->m_fQ2) < 1e-5) {
                    sgt.Draw_Text(Mm((t1x + t2x) / 2), Mm((q->m_fY1 + q->m_fY2) / 2), H, 0.0f,
                                  FormatNumber("%.2f", q->m_fQ1));
                } else {
                    sgt.Draw_Text(Mm(t1x), Mm(q->m_fY1), H, 0.0f, FormatNumber("%.2f", q->m_fQ1));
                    sgt.Draw_Text(Mm(t2x), Mm(q->m_fY2), H, 0.0f, FormatNumber("%.2f", q->m_fQ2));
                }
            }
            return true;
        case 3:
            // Area-load values at the centroid in colour 53.
            for (const auto& load : element.m_loads) {
                if (load->m_nType != plate.areaTag) continue;
                auto* q = dynamic_cast<CPlateAreaLoadRecord*>(load.get());
                // Zero and near-zero loads get no label, and neither does a NaN.
                if (!q || !(std::fabs(q->m_fQ) > 1e-6)) continue;
                double cx = 0.0, cy = 0.0;
                centroid_poli(n, x, y, cx, cy);
                sgt.SetCurColor(53);
                sgt.Draw_Text(Mm(cx), Mm(cy), plate.areaLabelHeight, 0.0f, FormatNumber("%.2f", q->m_fQ));
            }
            return true;
        case 4: {
            // The outline moved by s (d1, d2), (d1, d2, d3) at the moved nodes.
            double u[12], mx[4], my[4];
            element.GetGlobalDisp(u);
            // The first two components move the outline; the third appears in the label alone. The
            // arrays hold three values for up to four nodes.
            for (int i = 0; i < n; ++i) mx[i] = x[i] + s * u[3 * i], my[i] = y[i] + s * u[3 * i + 1];
            Outline(sgt, n, mx, my);
            // With the triangles' scale of 100, sizes[1] = 0.02 gives height 2 and labels, 0.005
            // gives 0.5 and none.
            const float H = sizes[1] * plate.displacementLabelScale;
            if (H > 1.0f)
                for (int i = 0; i < n; ++i)
                    sgt.Draw_Text(Mm(mx[i]), Mm(my[i]), H, 0.0f,
                                  calcframe::FormatTyped("%.4f,%.4f,%.4f", u[3 * i], u[3 * i + 1], u[3 * i + 2]));
            return true;
        }
        default: return false;
    }
}

void DrawNodeLabels(CBase_SGT& sgt, int n, const double* x, const double* y, const double* values, int nv,
                    int index, const char* format, float height) {
    if (!(height > 1.0f)) return;
    // Values lie node after node: with nv = 5 and index = 3, node 2 reads values[13].
    for (int i = 0; i < n; ++i)
        sgt.Draw_Text(Mm(x[i]), Mm(y[i]), height, 0.0f, FormatNumber(format, values[nv * i + index]));
}

}  // namespace elemsolver::plates

bool CElePlateTriangle::DrawCommon(int kind, CBase_SGT& sgt, const float* sizes, float areaLabelHeight) {
    double x[3], y[3];
    GetNodeXY(x, y);
    // The struct holds pointers to the local x and y, so it must not outlive this call.
    const elemsolver::plates::PlateDrawing plate{*this, 3, x, y, PointTag(), LineTag(), AreaTag(), areaLabelHeight,
                                                 100.0f};
    return elemsolver::plates::DrawPlateCommon(plate, kind, sgt, sizes);
}

void CElePlateTriangle::DrawNodeValues(CBase_SGT& sgt, int index, const char* format, float height) {
    // Checked here as well as in DrawNodeLabels, so the averaged results are not fetched when no
    // label would be written.
    if (!(height > 1.0f)) return;
    // Room for three nodes with five values each, so ValuesPerNode must not exceed 5.
    double x[3], y[3], values[15];
    GetNodeXY(x, y);
    GetNodeNeiLiEven(values);
    elemsolver::plates::DrawNodeLabels(sgt, 3, x, y, values, ValuesPerNode(), index, format, height);
}

int CElePlateTri3::DrawDXF(int kind, DXF* dxf, float* sizes) {
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    // 0 means the drawing is not a CBase_SGT, or is null; a kind that draws nothing still returns
    // 1.
    if (!sgt) return 0;
    if (DrawCommon(kind, *sgt, sizes, sizes[0] * static_cast<float>(kDrawingScale))) return 1;
    if (kind == 7 || kind == 9 || kind == 6)
        DrawNodeValues(*sgt, DxfType2NeiLiIndex(kind), "%.4f", sizes[1] * static_cast<float>(kDrawingScale));
    return 1;
}

int CElePlateTri3thick::DrawDXF(int kind, DXF* dxf, float* sizes) {
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    if (!sgt) return 0;
    // The area-load label has a fixed height of 100 here, while the thin triangle scales it with
    // sizes[0].
    if (DrawCommon(kind, *sgt, sizes, 100.0f)) return 1;
    const float h = sizes[1];
    if (kind == 7 || kind == 9 || kind == 6) DrawNodeValues(*sgt, DxfType2NeiLiIndex(kind), "%.4f", h * 1000.0f);
    // Kinds 19 and 20 read indices 3 and 4 and so need five values per node. The factor also
    // decides when labels appear: sizes[1] = 0.0015 gives 0.75 and none for kind 19, but 1.5 and
    // labels for kind 20.
    if (kind == 19) DrawNodeValues(*sgt, 3, "%.4f", h * 500.0f);
    if (kind == 20) DrawNodeValues(*sgt, 4, "%.7f", h * 1000.0f);
    return 1;
}
