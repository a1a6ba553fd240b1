// The elevation of one pile with its soil profile and the sketch of its
// section. The elevation is drawn in metres; the canvas sizes (mark size,
// text height and width) are scaled by the canvas's scale factor.

#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>
#include <piermodel/model_functions.h>
#include <winport/message_box.h>

#include "piercalc/js_base_zhuang.h"

namespace {

// GetRuTuAngle returns radians: Draw_TuCeng passes it straight to cos, sin and tan. InsertDxf is
// given degrees, so the rake is converted only there.
constexpr float kRadToDeg = 57.295776f;
constexpr float kHatchFactor = 0.033333335f;
constexpr const char* kBackfillLineType = "DASHED400";
constexpr const char* kGreyColour = "8";

// Counts characters, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is skipped. A
// two-byte sign followed by "0.000" is 7 bytes but 6 characters, and Draw_BiaoGao sizes its leader
// line by that 6.
int CharacterCount(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Reads the scale at the moment of the call, so a SetBiLiChi changes the height of every label
// computed after it. Set the scale before drawing text.
float TextHeight(const CBase_SGT& c) { return c.m_fTextH * c.GetBiLiChi(); }

}  // namespace

// The origin is set before Push_ENV, so it lies outside the saved state that the closing Pop_ENV
// goes back to.
void CJsBase_Zhuang::Draw_LiMianTu(CBase_SGT* canvas, int flag) {
    if (!canvas) return;
    canvas->SetOrigin(100.0f, 100.0f);
    canvas->Push_ENV();
    canvas->SetCurStyle("HZ");
    Draw_AllBiaoGao(canvas, flag);
    canvas->Pop_ENV();
}

void CJsBase_Zhuang::Draw_AllBiaoGao(CBase_SGT* canvas, int flag) {
    if (!canvas) return;
    canvas->Push_ENV();
    canvas->SetCurStyle("HZ");
    // The pile is drawn upright in a drawing of its own and turned into
    // place by its rake.
    std::unique_ptr<CBase_SGT> pile = CBase_SGT::NewMemDxf();
    pile->Add_STyle("HZ", "txt", "hztxt", 0.0f, 0.75f);
    Draw_Zhuang(pile.get(), flag);
    pile->Write_Tables();
    // The pile's own origin is the middle of its toe, so the toe lands on the insertion point and
    // the rake turns the pile about it. Draw_TuCeng uses the same (100, 100) as its origin.
    canvas->InsertDxf(pile.get(), 100.0f, 100.0f, GetRuTuAngle() * kRadToDeg, 1.0f, 1.0f);
    pile.reset();
    canvas->SetBiLiChi(0.3f);
    Draw_TuCeng(canvas);
    canvas->Pop_ENV();
}

// Five points for four corners: the first is repeated to close the outline. The toe lies at y = 0
// and the head at y = m_fL, centred on x = 0, which is what the turned insertion in
// Draw_AllBiaoGao relies on.
void CJsBase_Zhuang::Draw_Zhuang(CBase_SGT* canvas, int /*flag*/) {
    if (!canvas) return;
    const float d = GetD();
    const float xs[] = {-d / 2, d / 2, d / 2, -d / 2, -d / 2};
    const float ys[] = {0.0f, 0.0f, m_fL, m_fL, 0.0f};
    canvas->Draw_Pline(5, xs, ys);
}

// Draws a triangle standing on its tip at (x, y), 6 s wide and 3 s high, with a leader to the
// right and the figure above it. The leader length follows the estimated text width: 6 characters
// at height 2 and width factor 0.75 give w = 6 * 2 * 0.75 * 0.8 = 7.2 and a leader of 8.64.
void CJsBase_Zhuang::Draw_BiaoGao(CBase_SGT* canvas, float x, float y, float elevation) {
    if (!canvas) return;
    CBase_SGT& c = *canvas;
    // Values within 0.0001 of zero are formatted from a literal 0, so a tiny negative such as
    // -0.00004 does not print as "-0.000".
    const std::string text = std::fabs(elevation) < 0.0001f
                                 ? std::string(pier::kZeroLevelLabel) + calcframe::FormatTyped("%.3f", 0.0f)
                                 : calcframe::FormatTyped("%.3f", elevation);
    const float w = static_cast<float>(CharacterCount(text)) * TextHeight(c) * c.m_fTextWF * 0.8f;
    const float s = c.m_fBiaoGaoSize * c.GetBiLiChi();
    const float h = 1.5f * TextHeight(c);
    c.Push_ENV();
    c.SetCurColor(c.m_nBiaoGaoColor);
    const float xs[] = {x, x - 3 * s, x + 3 * s, x};
    const float ys[] = {y, y + 3 * s, y + 3 * s, y};
    c.Draw_Lines(4, xs, ys);
    c.Draw_Line(x, y, x + 1.2f * w, y);
    c.Draw_Text(x + 0.1f * w + 3 * s, y + 0.2f * h, h, 0.0f, text);
    c.Pop_ENV();
}

// Everything hangs on (x0, y0), the point where the pile axis meets the mudline. L0 is the height
// of the pile top above it and Lt the vertical depth of the toe below it. Top 4, mudline -6 and an
// upright 30 m pile give L0 = 10 and Lt = 20.
void CJsBase_Zhuang::Draw_TuCeng(CBase_SGT* canvas) {
    if (!canvas) return;
    CBase_SGT& c = *canvas;
    const float theta = GetRuTuAngle();
    const float L = m_fL;
    const float top = m_fDingBG;
    const float mudline = GetNiMianBG();
    const float L0 = top - mudline;
    const float Lt = L * std::cos(theta) - L0;
    float x0 = 0.0f, y0 = 0.0f, h = 0.0f;
    Get_x0y0(x0, y0, h);
    // From here h is twice the value Get_x0y0 returned and f is that value itself, so a line from
    // x0 - f to x0 + f is h long.
    h *= 2.0f;
    const float f = h / 2.0f;
    // Drawing y of an elevation.
    const auto at = [&](float level) { return y0 + level - mudline; };

    c.Push_ENV();
    c.SetBiLiChi(m_fDrawScale * 0.5f);
    c.SetCurStyle("HZ");
    c.SetOrigin(100.0f, 100.0f);

    // Going up by L0 along the raked axis moves the head left by tan(theta) * L0. This matches the
    // counterclockwise turn of the inserted pile.
    const float topX = x0 - std::tan(theta) * L0;
    c.Draw_Line(topX, L0 + y0, topX + h / 3.0f, L0 + y0);
    Draw_BiaoGao(canvas, topX + h / 3.0f, L0 + y0, top);
    // The drawing y reduces to y0 - Lt and the elevation to mudline - Lt. In the example above
    // that is 4 - 30 = -26, the same as -6 - 20.
    Draw_BiaoGao(canvas, topX + std::sin(theta) * L + 0.1f * h, L0 + y0 - (Lt + L0), top - L * std::cos(theta));

    c.Draw_TuMianXian(x0 - f / 2, y0, x0 + f / 2, y0, h * kHatchFactor, 1);
    Draw_BiaoGao(canvas, x0 + f, y0, mudline);
    c.Draw_Text(x0 + 0.1f * f, y0, TextHeight(c), 0.0f, "假想泥面");

    const float backfill = GetNiMianBG_HuiTian();
    // A positive entry is a dash and a negative one a gap; 0.8 in the next call is their summed
    // length, so change them together. The type is added before SetCurLType selects it.
    const float dashes[] = {0.4f, -0.4f};
    c.Add_LType(kBackfillLineType, "- - - - -", 2, 0.8f, dashes);
    c.Push_ENV();
    c.SetCurLType(kBackfillLineType);
    c.SetCurColor(kGreyColour);
    c.Draw_Line(x0 - f, at(backfill), x0 + f, at(backfill));
    c.Pop_ENV();
    Draw_BiaoGao(canvas, x0 + f, at(backfill), backfill);
    c.Draw_Text(x0 - 0.4f * f, at(backfill), TextHeight(c), 0.0f, "回填泥面");

    // With top 4, mudline -6 and m_ft 5 the point is at -11. With the mudline at 5, above the top,
    // it is 4 - 5 = -1.
    if (m_bDrawFixity) {
        // Below the mudline, or below the top when the mudline lies above it.
        const float fixity = (mudline > top ? top : mudline) - m_ft;
        c.Draw_TuMianXian(x0 - 0.2f * f, at(fixity), x0 + 0.2f * f, at(fixity), h * kHatchFactor, 1);
        Draw_BiaoGao(canvas, x0 + 0.2f * f, at(fixity), fixity);
        c.Draw_Text(x0 - 0.3f * f, at(fixity), TextHeight(c), 0.0f, "嵌固点");
    }

    for (int i = 0; i < GetNumTuCeng_HuiTian(); ++i) {
        const float bottom = m_fDiBG_HuiTian[i];
        // Leaves the loop rather than skipping the layer, so the bottoms must run downwards. With
        // mudline -6 and Lt 20, a bottom at -46 is still drawn and the first one below it ends the
        // list.
        if (mudline - bottom > 2.0f * Lt) break;
        c.Push_ENV();
        c.SetCurColor(kGreyColour);
        c.Draw_Line(x0 - f, at(bottom), x0 + f, at(bottom));
        c.Pop_ENV();
        Draw_BiaoGao(canvas, x0 + f, at(bottom), bottom);
        c.Draw_Text(x0 - f, at(bottom) + 0.2f, m_fDrawScale * 2.5f, 0.0f,
                    calcframe::FormatTyped("%s", GetTuCengPtr_HuiTian(i)->MingCheng));
    }

    const float d = GetD();
    // Puts the section sketch to the right of the soil lines with its origin level with the toe.
    // The sketch reaches 4 d to each side, so the distance grows with d from 2 m on; both branches
    // give 16 at d = 2.
    c.SetOrigin(x0 + f + (d >= 2.0f ? 8.0f * d : 16.0f) + 100.0f, y0 + 100.0f - Lt);
    Draw_Jiemian(canvas);
    c.Pop_ENV();
}

void CJsBase_Zhuang::Draw_Jiemian(CBase_SGT* canvas) {
    if (!canvas) return;
    CBase_SGT& c = *canvas;
    const float d = GetD();
    const bool steel = GetZhuangType() == PDQW_ZHUANG_GANGGUAN;
    float inner = GetJieMianH();
    // Half the difference of the diameters, in millimetres: d = 1.2 and inner = 1.16 give 0.04 *
    // 500 = 20.
    float wall = (d - inner) * 500.0f;  // mm
    const char* label = "实际壁厚";
    if (steel && m_bShowJsBiHou) {
        wall = m_fBiHouJS;
        // The reverse of the wall formula, so the inner circle agrees with the calculated wall:
        // 1.2 - 0.002 * 18 = 1.164.
        inner = d - 0.002f * wall;
        label = "计算壁厚";
    }
    const int type = GetJieMianType();
    // Checked before Push_ENV, so the early return leaves the environment stack balanced. It also
    // means the switch's default can only be type 4.
    if (type != 0 && type != 2 && type != 3 && type != 4) {
        winport::MessageBox(nullptr, "没有该截面！", "", winport::MB_OK);
        return;
    }
    c.Push_ENV();
    c.SetBiLiChi(d * 0.25f);
    c.m_fTextH = d;
    c.m_fTextGap = 0.1f * d;
    c.DimSize[3] = d;
    c.DimSize[5] = 1.5f * d;
    // True radii are d / 2 and inner / 2, so the sketch is magnified 8 times. The dimension texts
    // are therefore passed in as real millimetres instead of being measured from the drawing.
    const float r = 4.0f * d;
    const float ri = 4.0f * inner;
    const float yd = 100.0f - 6.5f * d;
    const std::string outerText = calcframe::FormatTyped("%.0f", d * 1000.0f);
    const std::string innerText = calcframe::FormatTyped("%.0f", inner * 1000.0f);
    switch (type) {
    case 0:
        c.Draw_Rect_C(2 * r, 2 * r, 0.0f, 100.0f, 0.0f);
        c.Draw_Dim_Points(-r, yd, r, yd, outerText, 0, 1.0f);
        break;
    case 2:
        c.Draw_Circle(0.0f, 100.0f, r);
        c.Draw_Dim_Points(-r, yd, r, yd, outerText, 0, 1.0f);
        break;
    case 3:
        c.Draw_Rect_C(2 * r, 2 * r, 0.0f, 100.0f, 0.0f);
        c.Draw_Circle(0.0f, 100.0f, ri);
        c.Draw_Dim_Points(-ri, yd, ri, yd, innerText, 0, 1.0f);
        // The outer dimension drops a further 2 d so that it does not run into the inner one above
        // it.
        c.Draw_Dim_Points(-r, yd - 2 * d, r, yd - 2 * d, outerText, 0, 1.0f);
        break;
    default:  // 4
        c.Draw_Circle(0.0f, 100.0f, r);
        c.Draw_Circle(0.0f, 100.0f, ri);
        c.Draw_Dim_Points(ri, 100.0f, r, 100.0f, calcframe::FormatTyped("%.f", wall), 0, 1.0f);
        c.Draw_Dim_Points(-r, yd, r, yd, outerText, 0, 1.0f);
        break;
    }
    if (steel) {
        c.Push_ENV();
        c.SetCurColor(7);
        c.Draw_Text(0.8f * r, 0.8f * r, 0.5f * r, 0.0f, label);
        c.Pop_ENV();
    }
    c.Pop_ENV();
}
