// The reinforcement sketch of a column result: a schematic section with
// the outline, the stirrup, each face's bars as one thick line and a text
// per face — the selected bars first (when the selection succeeded), then
// the required areas in a second picture above it.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <drawpens/gang_jin.h>
#include <drawpens/pen_sgt.h>
#include <sectiondesign/sketch_width.h>

#include "column_sketch_kinds.h"
#include "sectiondesign/zhujm_data.h"
#include "sectiondesign/zhujm_result.h"

using calcframe::FormatTyped;

namespace {

// Draws up to two schematic pictures of the column's reinforcement: the selected bars if the
// selection succeeded, and above them the required areas. Draw_JianTu_PJ derives the scale, builds
// the texts and calls one section method per picture; types 0 and 3 share the rectangular one,
// types 1 and 2 the circular one. Texts travel in a SketchTexts array: slots 0 to 3 are top,
// bottom, left and right, and 4 is the stirrup, while round sections put their whole bar set in
// slot 0. Offsets are multiples of v, a 540th of the depth or diameter, so the layout looks the
// same at any size.
constexpr float kSketchTol = 1e-6f;
// More bars on a circle are refused.
constexpr int kMostCircleBars = 1000;

// A bar line: sketch state, colour 4 and the bar width (drawing units),
// then back; the width is cleared so that no later line inherits it.
void BarLine(CPenSGT* pen, float width, float x1, float y1, float x2, float y2) {
    pen->SetJTState(1);
    pen->SetCurColor("4");
    sectiondesign::SetWidthInUnits(pen, width);
    pen->Draw_Line(kBarLineKind, x1, y1, x2, y2, true);
    pen->SetCurBiKuan(0);
    pen->SetCurColor("7");
    pen->SetJTState(0);
}

void Leader(CPenSGT* pen, float x1, float y1, float x2, float y2) {
    pen->Draw_Line(kSketchLineKind, x1, y1, x2, y2, true);
}

void Text(CPenSGT* pen, float x, float y, const std::string& text, const char* alignment) {
    pen->Draw_Text(0, x, y, 0, text, alignment);
}

// "text(area, ratio%)" of a face or stirrup of the selection.
std::string SelectedText(const std::string& notation, double area, double ratio) {
    return FormatTyped("%s(%.0f, %.2f%%)", notation, area, ratio * 100);
}

// A negative area prints as 0, meaning no bars are needed by calculation.
std::string RequiredText(double area, double ratio) {
    return FormatTyped("%.0f, %.2f%%", area > 0 ? area : 0.0, ratio * 100);
}

}  // namespace

// Gross concrete area, with the bore or hole taken off. The products run in double and are
// narrowed at the end. An unknown type leaves area as the caller set it.
int CZhuJMResult::JS_PJArea(float& area) const {
    if (!pData) return 1;
    const CZhuJMData& d = *pData;
    const double pi = std::numbers::pi;
    switch (d.nJMType) {
    case 0: area = static_cast<float>(double(d.fB) * d.fH); break;
    case 1: area = static_cast<float>(pi * d.fD * d.fD / 4); break;
    case 2: area = static_cast<float>(pi * (double(d.fD) * d.fD - double(d.fd) * d.fd) / 4); break;
    case 3: area = static_cast<float>(double(d.fB) * d.fH - pi * d.fD * d.fD / 4); break;
    default: break;
    }
    return 1;
}

// Gives the larger of the two diameters in the notation, cut to a whole number. Empty or
// unreadable notation leaves diameter untouched and still returns 1, so the caller must set it
// beforehand.
int CZhuJMResult::Get_DJiao(int& diameter, const std::string& notation) const {
    if (notation.empty()) return 1;
    CGangJin bars;
    if (bars.FromString(notation) == 1) diameter = static_cast<int>(std::max(bars.d1, bars.d2));
    return 1;
}

int CZhuJMResult::Draw_JianTu_PJ(CPenSGT* pen) {
    if (!pen || !pData) return 1;
    const CZhuJMData& d = *pData;
    const int shape = d.nJMType;
    const bool round = shape == 1 || shape == 2;
    const float size = round ? d.fD : d.fH;
    const float s = size / 18;
    // Stops a zero, negative or non-finite size before it becomes the drawing scale.
    if (!std::isfinite(s) || s <= 0) return 1;
    pen->SetCurBiLi(s, false);
    // A depth of 540 gives s = 30 and v = 1, so the factors of v below can be read as distances on
    // a section 540 deep.
    const float v = s / 30;

    // Starting at 1 keeps the ratio's divisor from being zero when JS_PJArea does not know the
    // shape.
    float A = 1.0f;
    JS_PJArea(A);
    const auto ratio = [&](double area) { return area > 0 ? area / A : 0.0; };
    // For a circle this is the side of the square of equal area, sqrt(pi) * D / 2: about 443 for D
    // = 500.
    const double stirrupWidth = shape == 1 ? std::sqrt(std::numbers::pi) * d.fD / 2 : d.fH;
    // Av is an area per metre, hence the 1000: Av = 500 on a width of 500 gives 0.001, printed as
    // 0.10%.
    const double rhoSv1 = Av / stirrupWidth / 1000;
    const double rhoSv2 = Av / d.fB / 1000;

    if (nXJStatus == 1) {
        // The links are refreshed before Get_A_as runs, and the areas and ratios are read after
        // it.
        XuanJin.pData = pData;
        XuanJin.pResult = this;
        XuanJin.Get_A_as();
        const CZhuXuanJinRes& x = XuanJin;
        SketchTexts texts;
        float y = 0;
        if (round) {
            texts[0] = SelectedText(x.ZJYuan.m_szOneEdgePJ, x.ZJYuan.m_dArea, x.ZJYuan.m_fRatio);
            texts[4] = SelectedText(x.GJ1.m_szPJ, x.GJ1.m_dArea, x.GJ1.m_fRatio);
            // The circular method takes the centre, so D / 2 puts the bottom of the circle at
            // height 0, where the rectangle has its lower edge.
            Draw_JianTu_PJ_JieMian_YX(0, d.fD / 2, texts, true, pen);
            y += shape == 1 ? 150 * v : 100 * v;
        } else if (shape == 0 || shape == 3) {
            texts[0] = SelectedText(x.ZJShang.m_szOneEdgePJ, x.ZJShang.m_dArea, x.ZJShang.m_fRatio);
            texts[1] = SelectedText(x.ZJXia.m_szOneEdgePJ, x.ZJXia.m_dArea, x.ZJXia.m_fRatio);
            texts[2] = SelectedText(x.ZJZuo.m_szOneEdgePJ, x.ZJZuo.m_dArea, x.ZJZuo.m_fRatio);
            texts[3] = SelectedText(x.ZJYou.m_szOneEdgePJ, x.ZJYou.m_dArea, x.ZJYou.m_fRatio);
            texts[4] = SelectedText(x.GJ1.m_szPJ, x.GJ1.m_dArea, x.GJ1.m_fRatio);
            texts[5] = SelectedText(x.GJ2.m_szPJ, x.GJ2.m_dArea, x.GJ2.m_fRatio);
            Draw_JianTu_PJ_JieMian_JX(0, 0, texts, pen);
        }
        pen->SetCurBiLi(s, false);
        pen->Draw_DrawingName(0, y - 700 * v, "配筋简图", false, 'R');
    }

    // The second picture sits on the first's highest point.
    const float base = pen->GetEntityCount() > 0 ? pen->GetFRect().y2 : 0.0f;
    // Shifts what follows up by base, so the heights below are local to the second picture.
    // ResetInsertCondition must run at the end, or later drawing on this pen would be shifted as
    // well.
    pen->SetInsertCondition(0, base, 0, 1.0f);
    SketchTexts needed;
    needed[0] = RequiredText(AsReqShang, ratio(AsReqShang));
    needed[1] = RequiredText(AsReqXia, ratio(AsReqXia));
    needed[2] = RequiredText(AsReqZuo, ratio(AsReqZuo));
    needed[3] = RequiredText(AsReqYou, ratio(AsReqYou));
    needed[4] = RequiredText(Av, rhoSv1);
    needed[5] = RequiredText(Av, rhoSv2);
    float y = 1200 * v;
    if (shape == 0 || shape == 3) {
        Draw_JianTu_PJ_JieMian_JX(0, y, needed, pen);
    } else if (round) {
        // Round sections have no faces, so the total area replaces the top face's text.
        needed[0] = RequiredText(AsAll, ratio(AsAll));
        // A circle starts at 900v and a ring at 950v; after the shifts of 150v and 100v both names
        // land at 350v.
        y -= shape == 1 ? 300 * v : 250 * v;
        Draw_JianTu_PJ_JieMian_YX(0, y + d.fD / 2, needed, false, pen);
        y += shape == 1 ? 150 * v : 100 * v;
    }
    pen->SetCurBiLi(s, false);
    pen->Draw_DrawingName(0, y - 700 * v, "计算钢筋面积简图", false, 'R');
    pen->ResetInsertCondition();
    return 1;
}

// (X, Y) is the middle of the lower edge. The method serves both pictures, which differ in their
// texts alone, and expects pData to be set.
int CZhuJMResult::Draw_JianTu_PJ_JieMian_JX(float X, float Y, const SketchTexts& texts, CPenSGT* pen) {
    const CZhuJMData& d = *pData;
    const float b = d.fB, h = d.fH;
    const float s = h / 18;
    pen->SetCurBiLi(s, false);
    const float v = s / 30;

    const float xs[5] = {X - b / 2, X + b / 2, X + b / 2, X - b / 2, X - b / 2};
    const float ys[5] = {Y, Y, Y + h, Y + h, Y};
    const float bulges[5] = {0, 0, 0, 0, 0};
    pen->Draw_PLine(kRectOutlineKind, 5, xs, ys, bulges, 1);
    if (d.nJMType == 3) pen->Draw_Circle(kRectOutlineKind, X, Y + h / 2, d.fD / 2, true);

    pen->Draw_AlignedDim(kSketchDimKind, X - b / 2, Y - 210 * v, X + b / 2, Y - 210 * v, X - b / 2, Y - 320 * v, "TC",
                         nullptr);
    pen->Draw_AlignedDim(kSketchDimKind, X - b / 2 - 100 * v, Y, X - b / 2 - 100 * v, Y + h, X - b / 2 - 300 * v, Y, "TC",
                         nullptr);

    const float k = 20 * v;
    pen->m_nBinderStyle = 0;
    pen->Draw_RectBinder(X - b / 2 + k, Y + k, b - 2 * k, h - 2 * k, 0, 1, 0);
    // At four fifths of the stirrup's height this leader keeps clear of the side bar leaders: for
    // a depth of 540 it lies at 420, theirs at 270 and 108.
    const float yStirrup = Y + k + 0.8f * (h - 2 * k);
    Leader(pen, X + b / 2 - k, yStirrup, X + b / 2 - k + 200 * v, yStirrup);
    Text(pen, X + b / 2 - k + 70 * v, yStirrup + 10 * v, texts[4], "BL");

    // A holed square in eccentric tension is not designed: no bars.
    if (d.nJMType == 3 && d.fN < -kSketchTol && (d.fM1 > kSketchTol || d.fM2 > kSketchTol)) return 1;

    // The faces of the design direction take the corners. With nPJFangXiang 1 the top and bottom
    // lines run nearly full width and the side lines stop 100v short; otherwise the top and bottom
    // lines are shortened and the side lines run long.
    const float inset = d.nPJFangXiang == 1 ? 45 * v : 85 * v;
    BarLine(pen, 10 * v, X - b / 2 + inset, Y + 45 * v, X + b / 2 - inset, Y + 45 * v);
    BarLine(pen, 10 * v, X - b / 2 + inset, Y + h - 45 * v, X + b / 2 - inset, Y + h - 45 * v);
    Leader(pen, X, Y + 45 * v, X, Y - 80 * v);
    Leader(pen, X, Y + h - 45 * v, X, Y + h + 80 * v);
    Text(pen, X, Y + h + 110 * v, texts[0], "BC");
    Text(pen, X, Y - 160 * v, texts[1], "BC");

    const float r = d.nPJFangXiang == 1 ? 100 * v : 50 * v;
    BarLine(pen, 10 * v, X - b / 2 + 50 * v, Y + r, X - b / 2 + 50 * v, Y + h - r);
    BarLine(pen, 10 * v, X + b / 2 - 50 * v, Y + r, X + b / 2 - 50 * v, Y + h - r);

    // The left bars' leader crosses the section so that its text stands on the right; the small
    // circle marks where it starts.
    Leader(pen, X - b / 2 + 50 * v, Y + h / 2, X + b / 2 + 200 * v, Y + h / 2);
    pen->Draw_Circle(kSketchLineKind, X - b / 2 + 50 * v, Y + h / 2, 10 * v, true);
    Text(pen, X + b / 2 + 50 * v, Y + h / 2 + 10 * v, texts[2], "BL");
    // Compares the required areas in both pictures, the one with selected bars included. Unequal
    // sides give the right bars their own leader at a fifth of the depth.
    if (std::fabs(AsReqZuo - AsReqYou) > 0.0001) {
        Leader(pen, X + b / 2 - 50 * v, Y + h / 5, X + b / 2 + 200 * v, Y + h / 5);
        pen->Draw_Circle(kSketchLineKind, X + b / 2 - 50 * v, Y + h / 5, 10 * v, true);
        Text(pen, X + b / 2 + 50 * v, Y + h / 5 + 10 * v, texts[3], "BL");
    } else {
        // One text serves both side faces: the right bars get a dot on it.
        pen->Draw_Circle(kSketchLineKind, X + b / 2 - 50 * v, Y + h / 2, 10 * v, true);
    }
    return 1;
}

// (X, Y) is the centre. selectedBars chooses between the actual bar dots and a single dot for a
// required area, which has no bar count.
int CZhuJMResult::Draw_JianTu_PJ_JieMian_YX(float X, float Y, const SketchTexts& texts, bool selectedBars,
                                            CPenSGT* pen) {
    const CZhuJMData& d = *pData;
    const float D = d.fD;
    const float s = D / 18;
    pen->SetCurBiLi(s, false);
    const float v = s / 30;
    const bool ring = d.nJMType == 2;

    pen->Draw_Circle(kSketchLineKind, X, Y, D / 2, true);
    if (ring) pen->Draw_Circle(kSketchLineKind, X, Y, d.fd / 2, true);
    pen->Draw_AlignedDim(kSketchDimKind, X - D / 2, Y - D / 2 - 200 * v, D, 0, "TC", FormatTyped("%.0f", D).c_str());
    if (ring)
        pen->Draw_AlignedDim(kSketchDimKind, X - d.fd / 2, Y - d.fd / 2 - 200 * v, d.fd, 0, "TC",
                             FormatTyped("%.0f", d.fd).c_str());
    // A ring in eccentric tension is not designed: no bars.
    if (ring && d.fN < -kSketchTol && std::fabs(d.fM1) > kSketchTol) return 1;

    if (selectedBars) {
        CGangJin bars;
        // The grade is set before the notation is parsed.
        bars.m_nGrade = d.Get_ZJGrade();
        if (!XuanJin.ZJYuan.m_szOneEdgePJ.empty()) bars.FromString(XuanJin.ZJYuan.m_szOneEdgePJ);
        const int n = bars.n1 + bars.n2;
        // The one case that returns 0. The outline and dimensions are already in the pen by then,
        // and Draw_JianTu_PJ carries on regardless.
        if (n > kMostCircleBars) {
            tell_error(0, "纵筋根数太多!");
            return 0;
        }
        // With n = 0 the size n - 1 would wrap to a huge vector. Eight bars need seven steps of 45
        // degrees, because the first bar takes none.
        if (n > 0) {
            const std::vector<float> steps(static_cast<std::size_t>(n - 1), 360.0f / n);
            pen->Draw_DotSteels_Circle(X, Y, D / 2 - 45 * v, 0, n - 1, steps.data());
        }
        Leader(pen, X + D / 2 - 45 * v, Y, X + D / 2 + 200 * v, Y);
    } else {
        // Same pen switching as BarLine, so the leader that follows is drawn in the ordinary
        // state.
        pen->SetJTState(1);
        pen->SetCurColor("4");
        pen->Draw_DoNut(X, Y, 0, 20 * v);
        pen->SetCurColor("7");
        pen->SetJTState(0);
        Leader(pen, X, Y, X + D / 2 + 200 * v, Y);
    }
    Text(pen, X + D / 2 + 50 * v, Y + 10 * v, texts[0], "BL");

    // A ring gets no stirrup, so its slot 4 text is not drawn.
    if (d.nJMType == 1) {
        pen->m_nBinderStyle = 0;
        pen->Draw_CircularBinder(X, Y, D / 2 - 25 * v);
        Leader(pen, X, Y + D / 2 - 25 * v, X, Y + D / 2 + 100 * v);
        Text(pen, X, Y + D / 2 + 110 * v, texts[4], "BC");
    }
    return 1;
}

// Expects pData to be set; (X, Y) is the middle of the bottom flange's lower edge. The bars are
// one line per flange, with none along the web.
int CZhuJMResult::Draw_JianTu_PJ_JieMian_GZX(float X, float Y, const SketchTexts& texts, CPenSGT* pen) {
    const CZhuJMData& d = *pData;
    const float b = d.fB, h = d.fH;
    const float bfTop = d.fBfT, hfTop = d.fHfT, hhTop = d.fHhT;
    const float bfBot = d.fBfB, hfBot = d.fHfB, hhBot = d.fHhB;
    const float s = h / 18;
    pen->SetCurBiLi(s, false);
    const float v = s / 30;

    // Corners relative to (X, Y), from the lower left one up the right side and down the left; the
    // last repeats the first to close the outline. px and py must stay in step.
    const float px[13] = {-bfBot / 2, bfBot / 2, bfBot / 2, b / 2,     b / 2,      bfTop / 2, bfTop / 2,
                          -bfTop / 2, -bfTop / 2, -b / 2,   -b / 2,    -bfBot / 2, -bfBot / 2};
    const float py[13] = {0, 0, hfBot, hfBot + hhBot, h - hfTop - hhTop, h - hfTop, h,
                          h, h - hfTop, h - hfTop - hhTop, hfBot + hhBot, hfBot, 0};
    float xs[13], ys[13], bulges[13] = {};
    for (int i = 0; i < 13; ++i) {
        xs[i] = X + px[i];
        ys[i] = Y + py[i];
    }
    pen->Draw_PLine(kSketchLineKind, 13, xs, ys, bulges, 1);

    pen->Draw_AlignedDim(kSketchDimKind, X - bfBot / 2, Y - 210 * v, X + bfBot / 2, Y - 210 * v, X - bfBot / 2,
                         Y - 320 * v, "TC", nullptr);
    pen->Draw_AlignedDim(kSketchDimKind, X - bfTop / 2, Y + h + 210 * v, X + bfTop / 2, Y + h + 210 * v, X - bfTop / 2,
                         Y + h + 320 * v, "TC", nullptr);
    // Measured from the wider flange, so the depth dimension stays outside the outline whichever
    // flange projects further.
    const float xm = std::min(X - bfBot / 2, X - bfTop / 2);
    pen->Draw_AlignedDim(kSketchDimKind, xm - 100 * v, Y, xm - 100 * v, Y + h, xm - 220 * v, Y, "TC", nullptr);

    const float k = 20 * v;
    pen->m_nBinderStyle = 0;
    // The stirrup follows the web's width but runs through both flanges, inset by k at the sides
    // and k / 2 at top and bottom.
    pen->Draw_RectBinder(X - b / 2 + k, Y + k / 2, b - 2 * k, h - k, 0, 1, 0);

    BarLine(pen, 10 * v, X - bfBot / 2 + 25 * v, Y + 25 * v, X + bfBot / 2 - 25 * v, Y + 25 * v);
    BarLine(pen, 10 * v, X - bfTop / 2 + 25 * v, Y + h - 25 * v, X + bfTop / 2 - 25 * v, Y + h - 25 * v);
    Leader(pen, X, Y + 25 * v, X, Y - 100 * v);
    Leader(pen, X, Y + h - 25 * v, X, Y + h + 100 * v);
    // Middle of the straight part of the web: if it runs from 170 to 650, the leader lies at 410.
    const float yWeb = Y + (hfBot + hhBot + h - hfTop - hhTop) / 2;
    Leader(pen, X + b / 2 - 20 * v, yWeb, X + b / 2 + 200 * v, yWeb);
    Text(pen, X, Y + k / 2 - 180 * v, texts[1], "BC");
    Text(pen, X, Y + h + 100 * v, texts[0], "BC");
    Text(pen, X + b / 2 + 50 * v, yWeb + 10 * v, texts[4], "BL");
    return 1;
}
