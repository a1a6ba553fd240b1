// Drawings of the grillage beam: sketch, loads, deflection and
// internal-force diagrams, in the plane of the grillage.

#include <cmath>
#include <numbers>

#include "beam_drawing.h"
#include "calcframe/base_sgt.h"
#include "calcframe/geo_measure.h"
#include "elemsolver/beam_h2d_fenbu_load.h"
#include "elemsolver/beam_h2d_jizhong_load.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/fem_symbols.h"

using namespace elemsolver::beams;

int CEleBeamH2D::DrawDXF(int kind, DXF* dxf, float* param) {
    return DrawBeamKind(*this, kind, dxf, param, {5, 6, 7});
}

int CEleBeamH2D::DrawJianTu(CBase_SGT* sgt, float* param) { return DrawBeamSketch(*this, m_nRelease, *sgt, param); }

// Every load is drawn with its own stored values: neither the combination factors nor ActsOn are
// consulted. kind 1 picks the point loads and kind 2 the distributed ones; any other kind draws
// nothing and still returns 1.
int CEleBeamH2D::DrawHeZai(int kind, CBase_SGT* sgt, float* param) {
    BeamDrawingFrame frame(*this);
    for (const auto& load : m_loads) {
        if (auto* p = dynamic_cast<CBeamH2D_JiZhongLoad*>(load.get()); p && kind == 1) {
            float qx = 0.0f, qy = 0.0f;
            frame.PointAt(p->m_fPos, qx, qy);
            const auto P = static_cast<float>(p->m_fP);
            // The force arrow stands across the beam axis and its size param[0] * P keeps the sign
            // of P, so P = -20 with param[0] = 0.1 passes -2. The torque and moment symbols below
            // take the fixed size param[2] instead.
            DrawOne2DJiZhongLi(sgt, qx, qy, 0, P, param[0] * P, param[1], frame.angle + std::numbers::pi_v<float> / 2);
            DrawOne2DJiZhongLi(sgt, qx, qy, 1, static_cast<float>(p->m_fT), param[2], param[1], 0.0f);
            DrawOne2DJiZhongLi(sgt, qx, qy, 1, static_cast<float>(p->m_fM), param[2], param[1], 0.0f);
        }
        if (auto* q = dynamic_cast<CBeamH2D_FenBuLoad*>(load.get()); q && kind == 2)
            DrawOne2DXianLoad(sgt, frame.xs, frame.ys, static_cast<float>(q->m_fQ1), static_cast<float>(q->m_fQ2),
                              static_cast<float>(q->m_fX1), static_cast<float>(q->m_fX1 + q->m_fLength),
                              std::numbers::pi_v<float> / 2, param[0], param[2], param[1]);
    }
    return 1;
}

int CEleBeamH2D::DrawWeiYi(CBase_SGT* sgt, float* param) {
    double x[2], y[2], s[11], w[11];
    GetNodeXY(x, y);
    GetCurveWeiYi(10, s, w);
    const double a = get_line_angle(x[0], y[0], x[1], y[1]);
    // The normal is the axis turned by +90 degrees. For a beam along +x it is (0, 1), so a
    // positive w is drawn towards +y.
    const double nx = std::cos(a + std::numbers::pi / 2), ny = std::sin(a + std::numbers::pi / 2);
    float mx[11], my[11], dx[11], dy[11];
    for (int i = 0; i <= 10; ++i) {
        const double px = x[0] + std::cos(a) * s[i], py = y[0] + std::sin(a) * s[i];
        mx[i] = static_cast<float>(px * kDrawingScale);
        my[i] = static_cast<float>(py * kDrawingScale);
        // Only the deflection is magnified by param[0]; the drawing scale then applies to axis and
        // offset alike, which keeps the curve in register with the beam.
        dx[i] = static_cast<float>((px + param[0] * w[i] * nx) * kDrawingScale);
        dy[i] = static_cast<float>((py + param[0] * w[i] * ny) * kDrawingScale);
    }
    // These two strokes join the ends of the curve to the undeformed axis.
    sgt->Draw_Line(dx[0], dy[0], mx[0], my[0], 1.0f);
    sgt->Draw_Line(dx[10], dy[10], mx[10], my[10], 1.0f);
    for (int i = 0; i < 10; ++i) sgt->Draw_Line(dx[i], dy[i], dx[i + 1], dy[i + 1], 1.0f);
    const float h = param[1] * kDrawingScale;
    if (h > 1.0f) {
        // Values are written times 1000 at the start and the middle station: w = 0.01234 reads
        // 12.34. The far end is labelled at node 2 itself, with one decimal.
        for (int i : {0, 5}) sgt->Draw_Text(mx[i], my[i], h, 0.0f, FormatNumber("%.2f", w[i] * 1000));
        sgt->Draw_Text(static_cast<float>(x[1] * kDrawingScale), static_cast<float>(y[1] * kDrawingScale), h, 0.0f,
                       FormatNumber("%.1f", w[10] * 1000));
    }
    return 1;
}

int CEleBeamH2D::DrawNeiLi(int kind, CBase_SGT* sgt, float* param) {
    return DrawBeamForces(*this, kind, *sgt, param);
}
