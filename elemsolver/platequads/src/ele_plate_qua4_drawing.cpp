// Drawing of the thin plate quadrilateral in plan: its point and line
// loads turned by their own angles, and its three element moments.
#include <cmath>
#include <numbers>

#include "../../beams/src/beam_drawing.h"
#include "../../platetri/src/plate_drawing.h"
#include "calcframe/base_sgt.h"
#include "calcframe/geo_measure.h"
#include "calcframe/typed_format.h"
#include "elemsolver/ele_plate_qua4.h"
#include "elemsolver/fem_symbols.h"
#include "elemsolver/plate_qua4_dian_load.h"
#include "elemsolver/plate_qua4_mian_load.h"
#include "elemsolver/plate_qua4_xian_load.h"

using elemsolver::beams::FormatNumber;
using elemsolver::beams::Mm;

namespace {

// Draws each point load as a line from its point to an end P·s away, with the value written at
// that end. A negative P reverses the direction, because P multiplies both components.
void DrawPointLoads(CElePlateQua4& e, CBase_SGT& sgt, float s, float H) {
    for (const auto& load : e.m_loads) {
        auto* p = dynamic_cast<CPlateQua4_DianLoad*>(load.get());
        if (!p) continue;
        // With 3.14 an angle of 90 becomes 1.57 rad, whose cosine is about 0.0008 and not 0: for
        // P·s = 1 the end lies 0.0008 to the side. Another π would move existing drawings by that
        // much.
        const double alpha = p->m_fAngle * 3.14 / 180;  // the drawing's own π
        const double ex = p->m_fX + p->m_fP * s * std::cos(alpha), ey = p->m_fY + p->m_fP * s * std::sin(alpha);
        sgt.DrawLineArrow(Mm(p->m_fX), Mm(p->m_fY), Mm(ex), Mm(ey));
        sgt.Draw_Text(Mm(ex), Mm(ey), H, 0.0f, FormatNumber("%.2f", p->m_fP));
    }
}

// A uniform diagram of a along the segment, its label at the middle of the
// tails.
void DrawLineLoads(CElePlateQua4& e, CBase_SGT& sgt, float s, float step) {
    for (const auto& load : e.m_loads) {
        auto* q = dynamic_cast<CPlateQua4_XianLoad*>(load.get());
        if (!q) continue;
        const double alpha = q->m_fAngle * std::numbers::pi / 180;
        float xs[2] = {static_cast<float>(q->m_fX1), static_cast<float>(q->m_fX2)};
        float ys[2] = {static_cast<float>(q->m_fY1), static_cast<float>(q->m_fY2)};
        const float a = static_cast<float>(q->m_fA);
        // The ordinate a is passed for both ends, which makes the diagram uniform.
        DrawXianLoad(&sgt, xs, ys, a, a, static_cast<float>(alpha), s, step);
        // The label height is s * 1000, so the text grows with the diagram scale; at 0.1 or less
        // the label is left out while the diagram stays.
        if (!(s * 1000.0f > 0.1f)) continue;
        // Adding π puts the label on the side opposite to the angle. With a = 2, s = 0.5 and 90
        // degrees, tx is about 0 and ty is -1, one unit below the middle of the segment.
        const double tx = q->m_fA * s * std::cos(alpha + std::numbers::pi);
        const double ty = q->m_fA * s * std::sin(alpha + std::numbers::pi);
        sgt.Draw_Text(Mm((q->m_fX1 + q->m_fX2) / 2 + tx), Mm((q->m_fY1 + q->m_fY2) / 2 + ty), s * 1000.0f, 0.0f,
                      FormatNumber("%.2f", q->m_fA));
    }
}

}  // namespace

int CElePlateQua4::DrawDXF(int kind, DXF* dxf, float* sizes) {
    // A null dxf or one that is not a CBase_SGT ends here with 0. Past this point the result is 1,
    // even for a kind that draws nothing.
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    if (!sgt) return 0;
    double x[4], y[4];
    GetNodeXY(x, y);
    // sizes needs two entries for every kind, and a third, the step of the line load diagram, for
    // kind 2.
    const float s = sizes[0], H = sizes[1] * 1000.0f;
    switch (kind) {
        case 0: {
            elemsolver::plates::Outline(*sgt, 4, x, y);
            // The element number takes its height from sizes[0], not from H, and stands along the
            // side from node 1 to node 2. With sizes[0] = 0.2 the height is 200 and the offset
            // -240.
            const float h = s * 1000.0f;
            if (h > 1.0f)
                sgt->Draw_Text_Along_Line_Exact(Mm(x[0]), Mm(y[0]), Mm(x[1]), Mm(y[1]), 0.5f, 0,
                                                calcframe::FormatTyped("(%d)", m_nNum), h, -1.2f * h);
            break;
        }
        case 1: DrawPointLoads(*this, *sgt, s, H); break;
        case 2: DrawLineLoads(*this, *sgt, s, sizes[2]); break;
        case 3:
            for (const auto& load : m_loads) {
                auto* q = dynamic_cast<CPlateQua4_MianLoad*>(load.get());
                if (!q) continue;
                double cx = 0.0, cy = 0.0;
                centroid_poli(3, x, y, cx, cy);
                sgt->Draw_Text(Mm(cx), Mm(cy), H, 0.0f, FormatNumber("%.2f", q->m_fQ));
            }
            break;
        case 4: {
            double u[12], mx[4], my[4];
            GetGlobalDisp(u);
            for (int i = 0; i < 4; ++i) mx[i] = x[i] + s * u[3 * i], my[i] = y[i] + s * u[3 * i + 1];
            elemsolver::plates::Outline(*sgt, 4, mx, my);
            if (H > 0.01f)
                for (int i = 0; i < 4; ++i)
                    sgt->Draw_Text(Mm(mx[i]), Mm(my[i]), H, 0.0f,
                                   calcframe::FormatTyped("%.4f,%.4f,%.4f", u[3 * i], u[3 * i + 1], u[3 * i + 2]));
            break;
        }
        case 7: {
            double m[3];
            // These are the area-weighted mean moments, so the labels show element values although
            // they are placed by node coordinates.
            GetMidNeiLi(m);
            elemsolver::plates::DrawNodeLabels(*sgt, 3, x, y, m, 1, 0, "%.4f", H);
            break;
        }
        default: break;
    }
    return 1;
}
