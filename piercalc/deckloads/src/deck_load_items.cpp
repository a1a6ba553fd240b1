// The deck load items: records, the member code and the sketches.

#include "piercalc/deck_load_items.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <winport/encoding.h>
#include <winport/format.h>
#include <winport/message_box.h>

#include "record_lines.h"

using piercalc::deckloads::LoadWhole;
using piercalc::deckloads::RecordLines;

// ---- CFuJiaDZL ----

int CFuJiaDZL::LoadData(calcframe::TextFile* f) {
    // The values are scanned into s, the object LoadWhole hands in, and the returned ok() tells it
    // whether the whole line was read.
    return LoadWhole(*this, f, [f](CFuJiaDZL& s) {
        RecordLines r(f, piercalc::deckloads::kShortLine);
        // The twelve fields must stay in the order SaveData prints them. The calculated m_fWeiYi,
        // m_fFuJia and m_fReduced are read as stored; nothing is recalculated on loading.
        r.Scan("%d,%d,%d,%f,%f,%f,%f,%f,%d,%d,%f,%f\n", &s.m_nCode1, &s.m_nCode2, &s.m_nCode3, &s.m_fBase,
               &s.m_fRatio, &s.m_fWeiYi, &s.m_fWeiYiAllow, &s.m_fFuJia, &s.m_nFlagA, &s.m_nFlagB, &s.m_fFactor,
               &s.m_fReduced);
        return r.ok();
    });
}

int CFuJiaDZL::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%d,%d,%f,%f,%f,%f,%f,%d,%d,%f,%f\n", m_nCode1, m_nCode2, m_nCode3, m_fBase, m_fRatio, m_fWeiYi,
              m_fWeiYiAllow, m_fFuJia, m_nFlagA, m_nFlagB, m_fFactor, m_fReduced);
    return 1;
}

// Has to run before Cal_DZL_FUJia_JS, which reads m_fWeiYi and does not refresh it when the base
// or the ratio changes.
void CFuJiaDZL::Cal_WeiYi() { m_fWeiYi = m_fRatio * m_fBase; }

// Keeps the share of m_fBase that belongs to the part of m_fWeiYi above m_fWeiYiAllow. With a base
// of 100, a ratio of 0.05 and an allowance of 3, m_fWeiYi is 5, the excess 2 and m_fReduced 100 *
// 2 / 5 = 40. Returns 1 if there is an excess, otherwise 0.
int CFuJiaDZL::Cal_DZL_FUJia_JS() {
    const float d = m_fWeiYi - m_fWeiYiAllow;
    if (d < 0.00001f) {
        // Cleared so that a following Cal_DZL_FUJia gives 0 and not the result of an earlier
        // calculation.
        m_fReduced = 0.0f;
        return 0;
    }
    // Reached with m_fWeiYi near zero only if the allowance is negative; the floor then prevents a
    // division by zero.
    const float denominator = std::fabs(m_fWeiYi) < 0.00001f ? 0.00001f : m_fWeiYi;
    m_fReduced = m_fBase * d / denominator;
    return 1;
}

// Uses m_fReduced as Cal_DZL_FUJia_JS last left it, so that call comes first. A reduced value of
// 40 with a factor of 1.5 stores and returns 60.
float CFuJiaDZL::Cal_DZL_FUJia() { return m_fFuJia = m_fReduced * m_fFactor; }

// The first two numbers are held from 0 and shown from 1, the third is shown as held: (0, 2, 5)
// gives "1-3-5". ParseString takes the same 1 off again.
std::string CFuJiaDZL::GenString(int a, int b, int c) { return winport::Format("%d-%d-%d", a + 1, b + 1, c); }

namespace {

// Returns 0 so that CheckString can show the message and refuse the text in one return statement.
int RefuseCode(const std::string& message) {
    winport::MessageBox(nullptr, message, "提示", winport::MB_OK);
    return 0;
}

}  // namespace

// The tests run in turn and the first that fails gives the only message. Text that passes them all
// is three non-empty runs of digits parted by single hyphens, which ParseString relies on. The
// size of the numbers is not tested here.
int CFuJiaDZL::CheckString(const std::string& text) {
    if (text.empty()) return RefuseCode("字符串为空，请检查后重新输入。\n");
    // Spaces, plus signs and decimal points are refused too, as is a multibyte character.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; }))
        return RefuseCode("    字符串中只能包含“数字”和“-”，目前\n\n字符串中含有非法字符，请检查后重新输入。");
    const auto hyphens = std::count(text.begin(), text.end(), '-');
    if (hyphens != 2)
        return RefuseCode("    字符串中应该包含2个“-”，目前\n\n" +
                          winport::Format("字符串含有%d个“-”，请检查后重新输入。\n", static_cast<int>(hyphens)));
    // "1--2" has the right number of hyphens but an empty middle part, so the count alone would
    // let it through.
    if (text.find("--") != std::string::npos)
        return RefuseCode("    字符串中存在两个相邻的“-”，\n\n请检查后重新输入。");
    if (text.front() == '-') return RefuseCode("    字符串不能以“-”开头，\n\n请检查后重新输入。");
    if (text.back() == '-') return RefuseCode("    字符串不能以“-”结尾，\n\n请检查后重新输入。");
    return 1;
}

// The reverse of GenString: "1-3-5" gives 0, 2 and 5. The results are written only after all three
// numbers have been read, so a refused text leaves a, b and c as they were.
int CFuJiaDZL::ParseString(const std::string& text, int& a, int& b, int& c) {
    if (!CheckString(text)) return 0;
    int numbers[3] = {};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    // Each conversion stops at the next hyphen or at the end of the text. A hyphen cannot be taken
    // for a minus sign, because CheckString has ruled out an empty part before it.
    for (int& n : numbers) {
        const auto [next, ec] = std::from_chars(p, end, n);
        if (ec != std::errc()) return 0;  // beyond the int range
        p = next + 1;                     // past the hyphen
    }
    a = numbers[0] - 1;
    b = numbers[1] - 1;
    c = numbers[2];
    return 1;
}

std::string CFuJiaDZL::GenStringfromMember() const { return GenString(m_nCode1, m_nCode2, m_nCode3); }

// On refusal the three codes keep their values, since ParseString assigns them last.
int CFuJiaDZL::ParseStringtoMember(const std::string& text) {
    return ParseString(text, m_nCode1, m_nCode2, m_nCode3);
}

// ---- CJuBuJunZai ----

int CJuBuJunZai::operator==(const CJuBuJunZai& o) const {
    // The tolerance is absolute and the same for positions, sizes and the load: 2.00000 and
    // 2.00005 match, 2.000 and 2.001 do not. Equality is therefore not transitive over a chain of
    // close values.
    const auto near = [](float u, float v) { return std::fabs(u - v) <= 0.0001f; };
    return near(m_fx, o.m_fx) && near(m_fy, o.m_fy) && near(m_fa, o.m_fa) && near(m_fb, o.m_fb) &&
           near(m_fq, o.m_fq);
}

int CJuBuJunZai::LoadData(calcframe::TextFile* f) {
    return LoadWhole(*this, f, [f](CJuBuJunZai& s) {
        RecordLines r(f, piercalc::deckloads::kLine);
        // Position on the first line, sizes and load on the second, as SaveData writes them.
        r.Scan("%f,%f\n", &s.m_fx, &s.m_fy);
        r.Scan("%f,%f,%f\n", &s.m_fa, &s.m_fb, &s.m_fq);
        return r.ok();
    });
}

int CJuBuJunZai::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f,%f\n", m_fx, m_fy);
    f->Printf("%f,%f,%f\n", m_fa, m_fb, m_fq);
    return 1;
}

void CJuBuJunZai::DrawMe(CBase_SGT* canvas) const {
    if (!canvas) return;
    // The stored values go to the canvas unscaled, without the factor of 1000 that
    // CHeZai_ZDY::DrawMe applies.
    canvas->Draw_Rect_C(m_fa, m_fb, m_fx, m_fy, 0.0f);
    // The label drops the decimals towards zero: 12.9 is shown as 12 and -12.9 as -12.
    const double q = std::trunc(static_cast<double>(m_fq));
    // Converting a double outside the range of long long is undefined, so such values, and NaN,
    // are shown as 0.
    const long long shown = std::fabs(q) < 9e18 ? static_cast<long long>(q) : 0;
    canvas->Draw_Text(m_fx, m_fy, m_fa, 0.0f, winport::Format("%lld", shown));
}

// ---- CHeZai_ZDY ----

CHeZai_ZDY::CHeZai_ZDY(int kind, int number)
    : m_strName(winport::Format("%s%d", "自定义荷载", number)), m_nKind(kind) {
    // A kind other than 0 is an area load and starts as a 1 by 1 patch with the value 100. Kind 0
    // keeps the default values of the class.
    if (kind != 0) {
        m_fValue1 = 1.0f;
        m_fValue2 = 1.0f;
        m_fValue3 = 100.0f;
    }
}

int CHeZai_ZDY::LoadData(calcframe::TextFile* f) {
    return LoadWhole(*this, f, [f](CHeZai_ZDY& s) {
        RecordLines r(f, piercalc::deckloads::kLine);
        // The name has a line to itself and the same byte limit as in SaveData.
        r.Name(s.m_strName, kNameBytes);
        r.Scan("%d,%f,%f,%f,%f,%f\n", &s.m_nKind, &s.m_fx, &s.m_fy, &s.m_fValue1, &s.m_fValue2, &s.m_fValue3);
        return r.ok();
    });
}

int CHeZai_ZDY::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The cut comes before the escape, so the limit applies to the name itself and not to anything
    // the escape adds.
    f->Printf("%s\n", calcframe::EscapeLineStart(winport::CutToGbkBytes(m_strName, kNameBytes)));
    f->Printf("%d,%f,%f,%f,%f,%f\n", m_nKind, m_fx, m_fy, m_fValue1, m_fValue2, m_fValue3);
    return 1;
}

void CHeZai_ZDY::DrawMe(CBase_SGT* canvas) const {
    if (!canvas) return;
    // Metres to the millimetres of the sketch.
    const float x = 1000.0f * m_fx, y = 1000.0f * m_fy;
    // For kind 0 the load is a point with its size in m_fValue1: an arrow 800 long ends at the
    // point. For other kinds m_fValue1 and m_fValue2 are the sides of the patch and m_fValue3 is
    // the labelled load.
    if (m_nKind == 0) {
        const std::string text = winport::Format("%.3f", m_fValue1);
        canvas->SetCurColor(1);
        canvas->DrawLineArrow(x, y + 800.0f, x, y);
        canvas->Draw_DoNut(x, y, 70.0f, 0.0f);
        canvas->SetCurColor(0);
        canvas->Draw_Text(x - 225.0f, y + 800.0f, 150.0f, 0.0f, text);
        return;
    }
    const std::string text = winport::Format("%.3f", m_fValue3);
    canvas->SetCurColor("0");
    canvas->Draw_Line(x - 80.0f, y - 80.0f, x + 80.0f, y + 80.0f);
    canvas->Draw_Line(x - 80.0f, y + 80.0f, x + 80.0f, y - 80.0f);
    canvas->SetCurColor(1);
    // The rectangle is placed by its left-bottom corner, hence the 500, half of 1000: a 2 by 1
    // patch centred at (0, 0) is 2000 by 1000 with its corner at (-1000, -500).
    canvas->Draw_Rect_LB(1000.0f * m_fValue1, 1000.0f * m_fValue2, x - 500.0f * m_fValue1, y - 500.0f * m_fValue2);
    canvas->SetCurColor(0);
    canvas->Draw_Text(x - 80.0f, y + 200.0f * m_fValue1, 150.0f, 0.0f, text);
}

// ---- CXiangJiaoHZ ----

int CXiangJiaoHZ::LoadData(calcframe::TextFile* f) {
    return LoadWhole(*this, f, [f](CXiangJiaoHZ& s) {
        RecordLines r(f, piercalc::deckloads::kLine);
        r.Scan("%d,%f,%f\n", &s.m_nCeng, &s.m_fDx, &s.m_fDy);
        r.Scan("%f,%f,%f\n", &s.m_fL, &s.m_fB, &s.m_fP);
        r.Scan("%f,%f,%f\n", &s.m_fZheJian, &s.m_fA, &s.m_fC);
        return r.ok();
    });
}

int CXiangJiaoHZ::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%f,%f\n", m_nCeng, m_fDx, m_fDy);
    f->Printf("%f,%f,%f\n", m_fL, m_fB, m_fP);
    f->Printf("%f,%f,%f\n", m_fZheJian, m_fA, m_fC);
    return 1;
}

int CXiangJiaoHZ::DrawMe(CBase_SGT* canvas, float width, float height, int color, int mode) const {
    if (!canvas) return 1;
    // Colour and style changes below last until Pop_ENV. The null test returns before this call,
    // so the two stay paired.
    canvas->Push_ENV();
    canvas->SetCurColor("3");
    // The frame reaches from -1.5 to -0.5 times the height, which puts its centre at the cy used
    // below.
    canvas->Draw_Rect_LB(width, height, 0.0f, -1.5f * height);
    // One scale for both directions, the smaller of the two, so the group fits without distortion.
    // Four fitting sides are allowed for though two are drawn, leaving one side free at each edge.
    // For m_fA 0.2 and m_fDx 0.2 a width of 2000 gives 2000 / 1000 = 2. Both sums must be
    // positive.
    const float k = std::min(width / (1000.0f * (4.0f * m_fA + m_fDx)), height / (1000.0f * (4.0f * m_fC + m_fDy)));
    const float cx = width / 2.0f, cy = -height;
    const float t = 0.05f * width;
    const float a = 1000.0f * k * m_fA, c = 1000.0f * k * m_fC;
    // Half the gaps, because the fittings are placed outwards from the centre.
    const float gx = 1000.0f * k * m_fDx / 2.0f, gy = 1000.0f * k * m_fDy / 2.0f;
    const std::string given = winport::Format("%d", color);
    // Mode 1 loads the lower pair, other modes the right-hand pair. The lower right fitting
    // belongs to both and the upper left to neither.
    const bool lowerLoaded = mode == 1;
    const auto fitting = [&](float x, float y, bool loaded) {
        canvas->SetCurColor(color != 8 && loaded ? given : std::string("8"));
        canvas->Draw_Rect_LB(a, c, x, y);
    };
    fitting(cx + gx, cy + gy, !lowerLoaded);          // upper right
    fitting(cx - gx - a, cy + gy, false);             // upper left
    fitting(cx - gx - a, cy - gy - c, lowerLoaded);   // lower left
    fitting(cx + gx, cy - gy - c, true);              // lower right
    // Tied to the smaller side of a fitting so that the dimension marks shrink with the drawing.
    canvas->DimSize[5] = canvas->DimSize[3] = 1000.0f * k * std::min(m_fA, m_fC) / 6.0f;
    canvas->Draw_Dim_Points(cx + gx + a, cy - gy, cx + gx + a, cy + gy, "dy", 1, 1.0f);
    canvas->Draw_Dim_Points(cx - gx, cy + gy + c, cx + gx, cy + gy + c, "dx", 0, 1.0f);
    canvas->Draw_Dim_Points(cx + gx, cy - gy - c, cx + gx + a, cy - gy - c, "a", 0, 1.0f);
    canvas->Draw_Dim_Points(cx + gx + a, cy - gy - c, cx + gx + a, cy - gy, "c", 1, 1.0f);
    canvas->SetCurColor("3");
    canvas->SetCurStyle("HZ");
    // The caption stands two text heights below the frame.
    const float ty = -1.5f * height - 2.0f * t;
    canvas->Draw_Text_Along_Line_Exact(0.0f, ty, width / 2.0f, ty, 0.5f, 0, "集装箱箱角/封舱盖板(蓝色)作用", t, 0.0f);
    canvas->Pop_ENV();
    return 1;
}

// ---- CLJPt ----

CLJPt::CLJPt(int index, float x, float y, int direction) : m_nIndex(index), m_fX(x), m_fY(y), m_nDir(direction) {}

// The swap flags m_bSwapX and m_bSwapY keep their values.
void CLJPt::SetValue(int index, float x, float y, int direction) {
    m_nIndex = index;
    m_fX = x;
    m_fY = y;
    m_nDir = direction;
}

// The index does not count: two points with different indices but the same place, direction and
// swap flags are equal.
int CLJPt::operator!=(const CLJPt& o) const {
    return std::fabs(m_fX - o.m_fX) >= 0.0001f || std::fabs(m_fY - o.m_fY) >= 0.0001f || m_nDir != o.m_nDir ||
           m_bSwapX != o.m_bSwapX || m_bSwapY != o.m_bSwapY;
}

int CLJPt::LoadData(calcframe::TextFile* f) {
    return LoadWhole(*this, f, [f](CLJPt& s) {
        RecordLines r(f, piercalc::deckloads::kLine);
        // The swap flags are compared by operator!= but are not part of the record.
        r.Scan("%d,%f,%f,%d\n", &s.m_nIndex, &s.m_fX, &s.m_fY, &s.m_nDir);
        return r.ok();
    });
}

int CLJPt::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%f,%f,%d\n", m_nIndex, m_fX, m_fY, m_nDir);
    return 1;
}
