// The design-force sketch of a column result (the outline 1000 units deep
// with the symbols and values of N, the moments and the shears), the size
// and force sketch that puts it above the input sketch, and the driver's
// sketch slot.

#include <cmath>
#include <memory>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>
#include <drawpens/pen_sgt.h>
#include <sectiondesign/sketch_width.h>

#include "column_sketch_kinds.h"
#include "sectiondesign/zhujm_data.h"
#include "sectiondesign/zhujm_jisuan.h"
#include "sectiondesign/zhujm_result.h"

namespace {

// Draws the design forces on a schematic section, stacks that picture above the size sketch, and
// passes the finished pen to a canvas. CreateJt picks the sketch by kind; Draw_JianTu_SY places
// the two pictures and their names, and Draw_JianTu_JB chooses the outline from nJMType. The
// outline goes first, in the pen's ordinary state; a ForceSymbols object then switches the pen for
// the marks and switches it back when the method returns. Forces within the tolerance of zero get
// neither mark nor text.
constexpr float kForceTol = 0.0001f;
constexpr float kSymbolFactor = 0.65f;

std::string Force(double value) { return calcframe::FormatTyped("%.2f", value); }

// The symbol state of the force sketches (a width of 20 drawing units),
// restored on leaving; the line width stays as set.
class ForceSymbols {
public:
    // The pen is borrowed and must outlive this object. Construct it after the outline, or the
    // outline takes on the symbol colour and width.
    explicit ForceSymbols(CPenSGT* pen) : pen_(pen) {
        pen_->SetJTState(1);
        pen_->SetCurColor("4");
        sectiondesign::SetWidthInUnits(pen_, 20);
        pen_->m_fSymbolFactor = kSymbolFactor;
    }
    // Sets fixed values, not those the pen held before, so nesting two of these on one pen would
    // end the outer state early.
    ~ForceSymbols() {
        pen_->SetCurColor("0");
        pen_->m_fSymbolFactor = 1.0f;
        pen_->SetJTState(0);
    }
    ForceSymbols(const ForceSymbols&) = delete;
    ForceSymbols& operator=(const ForceSymbols&) = delete;

private:
    CPenSGT* pen_;
};

// N at the centre: a dot, an arrowless force mark and the signed value.
void AxialForce(CPenSGT* pen, float cx, float cy, float N) {
    // The negated comparison also drops NaN; the shear and moment helpers test the same way.
    if (!(std::fabs(N) > kForceTol)) return;
    pen->Draw_DoNut(cx, cy, 0, 30);
    pen->Draw_ForceSymbol(cx - 200, cy, cx - 200, cy, "", 0.1f, 0.1f, 0);
    // The sign stays in the text because this mark has no direction; shears and moments print the
    // absolute value and show the sign by the arrow or arc.
    pen->Draw_Text(0, cx - 200, cy - 50, 0, Force(N), "TC");
}

// The vertical shear arrow right of the centre, up for a positive value.
void VerticalShear(CPenSGT* pen, float cx, float cy, float V) {
    if (!(std::fabs(V) > kForceTol)) return;
    if (V > 0)
        pen->Draw_ForceSymbol(cx + 150, cy - 300, cx + 150, cy + 100, "", 100, 80, 0);
    else
        pen->Draw_ForceSymbol(cx + 150, cy + 100, cx + 150, cy - 300, "", 100, 80, 0);
    pen->Draw_Text(0, cx, cy - 350, 0, Force(std::fabs(V)), "TL");
}

// The moment arc right of the centre, turning by the sign.
void SideMoment(CPenSGT* pen, float cx, float cy, float M) {
    if (!(std::fabs(M) > kForceTol)) return;
    if (M > 0)
        pen->Draw_MomentSymbol(cx + 200, cy - 10, 200, 55, -55, "", 100, 80, 0);
    else
        pen->Draw_MomentSymbol(cx + 200, cy - 10, 200, -55, 55, "", 100, 80, 0);
    pen->Draw_Text(0, cx + 200, cy - 240, 0, Force(std::fabs(M)), "ML");
}

}  // namespace

// The meaning of (x, y) depends on the shape: the lower left corner of the outline for types 0 and
// 3, the centre of the circle for the others.
int CZhuJMResult::Draw_JianTu_JB(float x, float y, CPenSGT* pen, float scale) {
    if (!pData) return 1;
    if (pData->nJMType == 0 || pData->nJMType == 3) return Draw_JianTu_JB_JX(x, y, pen, scale);
    return Draw_JianTu_JB_YX(x, y, pen, scale);
}

int CZhuJMResult::Draw_JianTu_JB_JX(float x, float y, CPenSGT* pen, float /*scale*/) {
    const CZhuJMData& d = *pData;
    if (!(d.fH > 0)) return 1;
    // Scales to a depth of 1000: a section 400 wide and 500 deep gives B = 800, with its centre at
    // (x + 400, y + 500). The check above keeps fH from dividing by zero.
    const float B = 1000 * d.fB / d.fH, Dh = 1000 * d.fD / d.fH;
    const float cx = x + B / 2, cy = y + 500;
    pen->Draw_Line(kSketchLineKind, x, y, x + B, y, true);
    pen->MoveTo(x + B, y);
    pen->LineTo_Relative(kSketchLineKind, 0, 1000, false);
    pen->LineTo_Relative(kSketchLineKind, -B, 0, false);
    pen->LineTo_Relative(kSketchLineKind, 0, -1000, false);
    if (d.nJMType == 3) pen->Draw_Circle(kSketchLineKind, cx, cy, Dh / 2, true);

    ForceSymbols symbols(pen);
    AxialForce(pen, cx, cy, d.fN);
    // Shears are drawn for type 0 alone; the holed square shows N and the moments.
    if (d.nJMType == 0) {
        if (std::fabs(d.fV1) > kForceTol) {
            if (d.fV1 > 0)
                pen->Draw_ForceSymbol(cx - 200, cy + 240, cx + 250, cy + 240, "", 100, 80, 0);
            else
                pen->Draw_ForceSymbol(cx + 250, cy + 240, cx - 200, cy + 240, "", 100, 80, 0);
            pen->Draw_Text(0, cx, cy + 220, 0, Force(std::fabs(d.fV1)), "TC");
        }
        VerticalShear(pen, cx, cy, d.fV2);
    }
    if (std::fabs(d.fM2) > kForceTol) {
        if (d.fM2 > 0)
            pen->Draw_MomentSymbol(cx, cy + 170, 180, 35, 145, "", 100, 80, 0);
        else
            pen->Draw_MomentSymbol(cx, cy + 170, 180, 145, 35, "", 100, 80, 0);
        pen->Draw_Text(0, cx, cy + 380, 0, Force(std::fabs(d.fM2)), "BC");
    }
    SideMoment(pen, cx, cy, d.fM1);
    return 1;
}

int CZhuJMResult::Draw_JianTu_JB_YX(float x, float y, CPenSGT* pen, float /*scale*/) {
    const CZhuJMData& d = *pData;
    pen->Draw_Circle(kSketchLineKind, x, y, 500, true);
    // The bore keeps its proportion to the outer radius of 500: fd = 500 and fD = 800 give 312.5.
    if (d.nJMType == 2 && d.fD > 0) pen->Draw_Circle(kSketchLineKind, x, y, 500 * d.fd / d.fD, true);
    ForceSymbols symbols(pen);
    AxialForce(pen, x, y, d.fN);
    // A ring carries no shear arrow.
    if (d.nJMType == 1) VerticalShear(pen, x, y, d.fV1);
    SideMoment(pen, x, y, d.fM1);
    return 1;
}

// Expects pData to be set. (x, y) is the left end of the bottom flange, and widths and heights
// share the factor 1000 / fH, so the proportions hold.
int CZhuJMResult::Draw_JianTu_JB_GZX(float x, float y, CPenSGT* pen, float /*scale*/) {
    const CZhuJMData& d = *pData;
    if (!(d.fH > 0) || !(d.fB > 0)) return 1;
    const float H = 1000, W = 1000 * d.fB / d.fH, P = W * d.fBfB / d.fB, F = W * d.fBfT / d.fB;
    const float T = 1000 * d.fHfB / d.fH, Tt = 1000 * d.fHhB / d.fH;
    const float Tb = 1000 * d.fHfT / d.fH, Ttb = 1000 * d.fHhT / d.fH;
    // The web takes what the flanges and haunches leave of the 1000, so the heights always add up
    // to the full depth.
    const float web = H - Tb - T - Tt - Ttb;
    const float cx = x + P / 2, cy = y + 500;
    pen->Draw_Line(kSketchLineKind, x, y, x + P, y, true);
    pen->MoveTo(x + P, y);
    // Relative steps from the lower right corner, up the right side, across the top and down the
    // left. The x steps sum to -P and the y steps to 0, which closes the outline at (x, y).
    const float steps[11][2] = {{0, T},       {-(P - W) / 2, Tt}, {0, web},   {(F - W) / 2, Ttb},
                                {0, Tb},      {-F, 0},            {0, -Tb},   {(F - W) / 2, -Ttb},
                                {0, -web},    {-(P - W) / 2, -Tt}, {0, -T}};
    for (const auto& step : steps) pen->LineTo_Relative(kSketchLineKind, step[0], step[1], false);
    ForceSymbols symbols(pen);
    AxialForce(pen, cx, cy, d.fN);
    VerticalShear(pen, cx, cy, d.fV2);
    SideMoment(pen, cx, cy, d.fM2);
    return 1;
}

int CZhuJMResult::Draw_JianTu_SY(CPenSGT* pen) {
    if (!pen || !pData) return 1;
    CZhuJMData& d = *pData;
    if (d.nJMType == 0 || d.nJMType == 3) {
        // Half the width of the force outline, so its name is centred below it: 400 by 500 gives
        // 400, the middle of B = 800.
        const float across = d.fH > 0 ? d.fB / d.fH * 500 : 0;
        pen->SetCurBiLi(50, false);
        d.Draw_JianTu_JH(0, 0, pen, 2.0f);
        pen->Draw_DrawingName(across, d.nJMType == 0 ? -1200.0f : -1500.0f, "尺寸简图", false, 'R');
        Draw_JianTu_JB(0, 3000, pen, 2.0f);
        pen->Draw_DrawingName(across, 2400, "内力设计值简图", false, 'R');
    } else if (d.nJMType == 1 || d.nJMType == 2) {
        pen->SetCurBiLi(60, false);
        d.Draw_JianTu_JH(0, 0, pen, 2.0f);
        pen->Draw_DrawingName(0, -2650, "尺寸简图", false, 'R');
        // Here 2800 is the centre, so the circle reaches down to 2300 and the name at 1600 stays
        // clear of it.
        Draw_JianTu_JB(0, 2800, pen, 2.0f);
        pen->Draw_DrawingName(0, 1600, "内力设计值简图", false, 'R');
    }
    return 1;
}

int CZhuJMJiSuan::CreateJt(int kind, CBase_SGT* canvas, CChang* /*unused*/) {
    CZhuJMResult& r = *Result();
    // Linked before the checks, so these pointers are refreshed even when nothing is drawn. The
    // result's own pData is not set here; while it is null the sketches stay empty.
    r.XuanJin.pData = Data();
    r.XuanJin.pResult = &r;
    if (!canvas || (kind != 0 && kind != 1)) return 1;
    auto pen = std::make_unique<CPenSGT>();
    if (kind == 0) {
        pen->SetCurBiLi(20, false);
        r.Draw_JianTu_PJ(pen.get());
    } else {
        r.Draw_JianTu_SY(pen.get());
    }
    canvas->InsertDxf(pen.get(), 0, 0);
    return 1;
}
