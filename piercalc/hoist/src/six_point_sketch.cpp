// The hoisting sketch of the input page (mm: metres × 1000).

#include "piercalc/six_point_data.h"

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

#include "hoist_shared.h"

namespace {

constexpr float kSketchScale = 1000.0f;  // mm per m
// The labels' height: a share of the larger of the pile's length and the
// hoisting height, so that they read at any size the sketch is shown at.
constexpr double kSketchTextShare = 0.025;
constexpr float kSketchLeastTextHeight = 10.0f;
constexpr const char* kSketchDashed = "DASHED22";

float Mm(double metres) { return static_cast<float>(metres * kSketchScale); }

}  // namespace

int C6DDData::Draw_JianTu(CBase_SGT* canvas) {
    using piercalc_hoist::kDegree;
    const double* v = m_Param.m_dValue;
    const double L = m_Zhuang.GetLength();
    const double thetaDeg = m_bInWater ? v[CDiaoZhuangJS6_Param::kThetaWater] : v[CDiaoZhuangJS6_Param::kThetaAir];
    const double theta = thetaDeg * kDegree;
    const double Lw = m_bInWater ? std::min(v[CDiaoZhuangJS6_Param::kLw], L) : 0.0;
    m_dJianTuTheta = theta;
    m_dJianTuLw = Lw;
    const double c = std::cos(theta), s = std::sin(theta);
    const double H = v[CDiaoZhuangJS6_Param::kH];

    canvas->Push_ENV();
    // Texts, dimensions and their arrows all at the labels' scale.
    const float textHeight = std::max(kSketchLeastTextHeight, Mm(std::max(L, H) * kSketchTextShare));
    canvas->SetBiLiChi(textHeight / canvas->m_fTextH);
    const float dashes[] = {500.0f, -500.0f};
    canvas->Add_LType(kSketchDashed, "- - - - -", 2, 1000.0f, dashes);

    // The pile.
    canvas->SetCurColor(2);
    canvas->Draw_Pline(0, 0, Mm(L * c), Mm(L * s), 0.1f, 0.1f, 1);

    // Its centre of gravity and the angle.
    double W = 0, xc = 0;
    m_Zhuang.CalZiZhong(m_dGammaPile, m_dGammaCore, m_dGammaWater, Lw, W, xc);
    m_dJianTuXc = xc;
    canvas->SetCurColor(8);
    canvas->SetCurLType(kSketchDashed);
    canvas->Draw_Line(0, Mm(xc * s), Mm(L * c), Mm(xc * s));
    canvas->SetCurLType("BYLAYER");
    canvas->Draw_DimJiaoDu(0, 0, Mm(L / 3), 0, static_cast<float>(thetaDeg));
    if (auto* dim = dynamic_cast<ACAD_DIMENSION*>(canvas->GetEntity(canvas->GetEntityCount() - 1))) {
        dim->text = calcframe::FormatTyped("%.1f", thetaDeg);
        canvas->SetVirtDimInsert(*dim);
    }

    // The water mark at the immersion point.
    if (m_bInWater) {
        const float wx = Mm(Lw * c), wy = Mm(Lw * s);
        canvas->SetCurColor(5);
        canvas->Draw_Line(wx, wy, wx + 2000, wy);
        canvas->Draw_Line(wx + 400, wy - 200, wx + 1600, wy - 200);
        canvas->Draw_Line(wx + 800, wy - 400, wx + 1200, wy - 400);
    }

    // The hook point O above the centre of gravity.
    const float ox = Mm(xc * c), oy = Mm(xc * s + H);
    canvas->SetCurColor(0);
    canvas->Draw_Point(ox, oy);
    canvas->Draw_Text(ox + 0.3f * textHeight, oy, textHeight, 0, "O");
    canvas->SetCurColor(8);
    canvas->SetCurLType(kSketchDashed);
    canvas->Draw_Line(ox, oy, ox, Mm(xc * s));
    canvas->SetCurLType("BYLAYER");

    // The lifting points, numbered under the pile (the slings come from
    // above), but over it where the angle's arc runs under it.
    canvas->SetCurColor(0);
    const float along = -0.3f * textHeight, under = -1.3f * textHeight, over = 0.3f * textHeight;
    const double arc = Mm(L / 3);
    for (int i = 1; i <= 6; ++i) {
        const float px = Mm(m_Param.P(i) * c), py = Mm(m_Param.P(i) * s);
        const float across = std::fabs(Mm(m_Param.P(i)) - arc) < 2.5 * textHeight ? over : under;
        canvas->Draw_Point(px, py);
        canvas->Draw_Text(static_cast<float>(px + along * c - across * s), static_cast<float>(py + along * s + across * c),
                          textHeight, static_cast<float>(thetaDeg), calcframe::FormatTyped("%d", i));
    }

    // The rig, drawn in the pile's frame (m) and turned into place.
    if (IsCalZB()) {
        const int along = m_bInWater ? CDiaoZhuangJS6_Param::kWaterAlong : CDiaoZhuangJS6_Param::kAirAlong;
        const int across = m_bInWater ? CDiaoZhuangJS6_Param::kWaterAcross : CDiaoZhuangJS6_Param::kAirAcross;
        auto pulley = [&](int k) { return CFPoint{static_cast<float>(v[along + k]), static_cast<float>(v[across + k])}; };
        auto point = [&](int i) { return CFPoint{static_cast<float>(m_Param.P(i)), 0.0f}; };
        const CFPoint p12 = pulley(0), p34 = pulley(1), p1234 = pulley(2), p56 = pulley(3);
        const CFPoint o{static_cast<float>(xc + H * s), static_cast<float>(H * c)};
        auto rig = CBase_SGT::NewMemDxf();
        auto line = [&rig](CFPoint a, CFPoint b) { rig->Draw_Line(a.x, a.y, b.x, b.y); };
        line(p12, point(1));
        line(p12, point(2));
        line(p12, p1234);
        line(p34, point(3));
        line(p34, point(4));
        line(p34, p1234);
        line(p1234, o);
        line(o, p56);
        line(p56, point(5));
        line(p56, point(6));
        canvas->InsertDxf(rig.get(), 0, 0, static_cast<float>(thetaDeg), kSketchScale, kSketchScale);
    }

    canvas->Pop_ENV();
    return 1;
}
