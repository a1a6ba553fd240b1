// Drawings of the plane frame beam: sketch, loads, deformed shape and
// internal-force diagrams. Model metres are drawn as millimetres.

#include <cmath>
#include <numbers>
#include <string>

#include "beam_drawing.h"
#include "calcframe/base_sgt.h"
#include "calcframe/geo_measure.h"
#include "elemsolver/beam_v2d_fenbu_load.h"
#include "elemsolver/beam_v2d_jizhong_load.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/fem_symbols.h"

using namespace elemsolver::beams;

// The kind is sorted out by DrawBeamKind. The braced list 5, 7, 8 goes with this element type,
// whereas the functions below each draw one sort of picture into a sketch.
int CEleBeamV2D::DrawDXF(int kind, DXF* dxf, float* param) {
    return DrawBeamKind(*this, kind, dxf, param, {5, 7, 8});
}

int CEleBeamV2D::DrawJianTu(CBase_SGT* sgt, float* param) { return DrawBeamSketch(*this, m_nRelease, *sgt, param); }

// Each call draws one family of loads: kind 1 the point loads, kind 2 the distributed ones. Other
// load types fail both casts and are passed over without an error, so the result is 1 even when
// nothing was drawn.
int CEleBeamV2D::DrawHeZai(int kind, CBase_SGT* sgt, float* param) {
    BeamDrawingFrame frame(*this);
    for (const auto& load : m_loads) {
        if (auto* p = dynamic_cast<CBeamV2D_JiZhongLoad*>(load.get()); p && kind == 1) {
            float qx = 0.0f, qy = 0.0f;
            frame.PointAt(p->m_fPos, qx, qy);
            const auto N = static_cast<float>(p->m_fN), P = static_cast<float>(p->m_fP),
                       M = static_cast<float>(p->m_fM);
            // N acts along the member and P across it, hence the quarter turn added for P. The
            // arrow length is param[0] times the force and so carries its sign; the moment symbol
            // has the fixed size param[2].
            DrawOne2DJiZhongLi(sgt, qx, qy, 0, N, param[0] * N, param[1], frame.angle);
            const float normal = frame.angle + std::numbers::pi_v<float> / 2;
            DrawOne2DJiZhongLi(sgt, qx, qy, 0, P, param[0] * P, param[1], normal);
            DrawOne2DJiZhongLi(sgt, qx, qy, 1, M, param[2], param[1], 0.0f);
        }
        if (auto* q = dynamic_cast<CBeamV2D_FenBuLoad*>(load.get()); q && kind == 2) {
            // The record holds start and length, the drawing needs start and end: m_fX1 = 1.5 with
            // m_fLength = 2 gives 1.5 and 3.5.
            const auto s1 = static_cast<float>(q->m_fX1), s2 = static_cast<float>(q->m_fX1 + q->m_fLength);
            DrawOne2DXianLoad(sgt, frame.xs, frame.ys, static_cast<float>(q->m_fQ1), static_cast<float>(q->m_fQ2),
                              s1, s2, std::numbers::pi_v<float> / 2, param[0], param[2], param[1]);
            DrawOne2DXianLoad(sgt, frame.xs, frame.ys, static_cast<float>(q->m_fP1), static_cast<float>(q->m_fP2),
                              s1, s2, 0.0f, param[0], param[2], param[1]);
        }
    }
    return 1;
}

int CEleBeamV2D::DrawWeiYi(CBase_SGT* sgt, float* param) {
    // Ten segments need eleven points; the arrays, the 10 passed to GetCurveWeiYi and the loop
    // bounds must change together.
    double x[2], y[2], s[11], dx[11], dy[11];
    GetNodeXY(x, y);
    GetCurveWeiYi(10, s, dx, dy);
    const double a = get_line_angle(x[0], y[0], x[1], y[1]);
    float px[11], py[11];
    for (int i = 0; i <= 10; ++i) {
        // The point at distance s on the undeformed axis is moved by the displacement times
        // param[0]. Only the plotted shape is magnified, the labels below use the true values.
        px[i] = static_cast<float>((x[0] + std::cos(a) * s[i] + param[0] * dx[i]) * kDrawingScale);
        py[i] = static_cast<float>((y[0] + std::sin(a) * s[i] + param[0] * dy[i]) * kDrawingScale);
    }
    for (int i = 0; i < 10; ++i) sgt->Draw_Line(px[i], py[i], px[i + 1], py[i + 1], 1.0f);
    const float h = param[1] * kDrawingScale;
    // Text of height 1 or less on the drawing is left out. Labels stand at the start, the middle
    // (point 5 of 10) and the end, in thousandths of the model unit: 0.00254 is written as 2.54.
    if (h > 1.0f) {
        for (int i : {0, 5})
            sgt->Draw_Text(px[i], py[i], h, 0.0f, FormatNumbers("%.2f,%.2f", dx[i] * 1000, dy[i] * 1000));
        sgt->Draw_Text(px[10], py[10], h, 0.0f, FormatNumbers("%.1f,%.1f", dx[10] * 1000, dy[10] * 1000));
    }
    return 1;
}

int CEleBeamV2D::DrawNeiLi(int kind, CBase_SGT* sgt, float* param) {
    return DrawBeamForces(*this, kind, *sgt, param);
}
