// The axial-tension member's sketch: the section outline of the data and
// the steel the calculation draws over it.

#include <cmath>
#include <numbers>
#include <string>

#include <calcframe/geo_measure.h>
#include <winport/format.h>

#include "tendoncalc/jm_cross.h"
#include "axial_detail.h"
#include "tendoncalc/zhouxin_jisuan.h"

using tendoncalc::axial::kCover;

namespace {

// The rectangle is drawn at this scale: the outline's s/25 is then four
// drawing units per millimetre, the units of the steel drawn over it.
constexpr float kAxialRectScale = 100.0f;

// Runs `draw` with the canvas at `scale`, restored afterwards.
template <class Draw>
void AtAxialScale(CBase_SGT& canvas, float scale, Draw draw) {
    const float saved = canvas.GetBiLiChi();
    canvas.SetBiLiChi(scale);
    draw();
    canvas.SetBiLiChi(saved);
}

// A leader label of the steel at (x, y) by (u, v) times the scale, text
// height w times the scale.
void AxialLabel(CBase_SGT& c, float x, float y, float u, float v, float w, int kind, const std::string& text) {
    const float s = c.GetBiLiChi();
    c.Draw_GangJin_BiaoZhu(x, y, x + u * s, y + v * s, text, kind, std::fabs(w) * s);
}

}  // namespace

int CZhouXinData::Draw_JianTu(CBase_SGT* canvas) const {
    if (!canvas) return 1;
    canvas->SetCurStyle("HZ");
    if (nSectionType == 0) {
        CJmCross cross;
        cross.nType = 0;
        cross.fH = static_cast<float>(nH);
        cross.fB = static_cast<float>(nB);
        AtAxialScale(*canvas, kAxialRectScale, [&] { cross.Draw_JieMian(canvas, 0, 0, 0); });
    } else {
        Draw_CirCross(canvas);
    }
    return 1;
}

void CZhouXinData::Draw_CirCross(CBase_SGT* canvas) const {
    CBase_SGT& c = *canvas;
    const float D = static_cast<float>(nD);
    c.Push_ENV();
    c.SetCurColor(std::string("3"));
    c.Draw_Circle(D / 2, D / 2, D / 2, 1.0f);
    c.SetCurColor(std::string("2"));
    c.Draw_Point(D / 2, D / 2);
    const float style[tendoncalc::kDimStyleValues] = {0, D / 3, D / 3, 20.0f, 5.0f, 30.0f, 30.0f, 10.0f};
    tendoncalc::SetDimStyle(c, style);
    c.Draw_Dim_Points(0, -D / 2, D, -D / 2, winport::Format("%d", nD), 0, 1.0f);
    c.Pop_ENV();
}

void CZhouXinJiSuan::Draw_RecStl(const CZhouXinData& data, CBase_SGT* canvas,
                                 tendoncalc::MemberSketchState& state) const {
    if (!canvas) return;
    CBase_SGT& c = *canvas;
    const float b = static_cast<float>(data.nB);
    const float h = static_cast<float>(data.nH);
    const float u = static_cast<float>(data.nB / 2) / 25;
    const float x = 12 * b / 8;
    const float top = 4 * (h - kCover);
    const float bottom = 4.0f * kCover;
    c.Push_ENV();
    c.SetCurColor(std::string("3"));
    state.rowDrawings += 2;
    AtAxialScale(c, kAxialRectScale, [&] {
        // The ordinary bars, half on each face, as lines across the section.
        c.Draw_Line(-x, top, x, top);
        c.Draw_Line(-x, bottom, x, bottom);
        const std::string half = winport::Format("%.1f", As / 2);
        AxialLabel(c, x + 40, top, u, u, 0.5f, 1, half);
        AxialLabel(c, x + 40, bottom, u, -u, 0.5f, 2, half);
        state.rowDrawings -= 1;
        c.Draw_Line(-b, 2 * h, b, 2 * h);
        AxialLabel(c, b + 40, 2 * h, u, u, 0.1f, 3, winport::Format("%.1f", Ap));
    });
    c.Pop_ENV();
}

void CZhouXinJiSuan::Draw_CirSt(CZhouXinData& data, CBase_SGT* canvas, tendoncalc::MemberSketchState& state) {
    if (!canvas) return;
    CBase_SGT& c = *canvas;
    const double D = data.nD;
    const float cx = static_cast<float>(D / 2);
    c.Push_ENV();
    state.rowDrawings += 2;
    state.steel.c = 10.0f;
    c.SetCurColor(std::string("4"));
    const int n = data.nTendonCount + data.nBarCount;
    double px = -D / 2 + kCover, py = 0;
    for (int i = 0; i < n; ++i) {
        rotate_coordinate(&px, &py, 1, 0, 0, 2 * std::numbers::pi / n);
        double x = px, y = py;
        shift_coordinate(&x, &y, 1, -D / 2, -D / 2);
        c.Draw_YuanDianGangJin(static_cast<float>(x), static_cast<float>(y), 0, 1, state.steel.c2);
        c.Draw_Line(static_cast<float>(x), static_cast<float>(y), cx, cx);
    }
    const float below = static_cast<float>(-D / 8);
    const float end = static_cast<float>(5 * D / 4);
    c.Draw_Line(cx, cx, cx, below);
    const double ap = data.nTendonCount * Get_YYLGJ_A(data, data.fTendonDia);
    const double as = data.nBarCount * tendoncalc::axial::BarArea(data.nBarDia);
    c.Draw_Text_Along_Line(cx, below, end, below, 2, 0, winport::Format(" %.1f+%.1f", ap, as), 30.0f, 5.0f);
    c.Draw_Line(cx, below, end, below);
    c.Draw_Circle(end + 25, below, 25);
    c.Draw_Text(end + 20, below - 5, 20, 0, "1");
    c.Pop_ENV();
}
