// The shared pieces of the six-point hoisting tools.

#include "pilehoistkit/hoist_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <calcframe/resources.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <toolframe/tool_values.h>
#include <ui/requests.h>

namespace pilehoistkit {

namespace {

using P = CDiaoZhuangJS6_Param;

// Indexed by the offset from P::kS1 in ArrangementFault, so the order must match the four
// consecutive sling values in m_dValue.
constexpr const char* kSlingRows[4] = {"1-2吊索长S1(m)", "3-4吊索长S2(m)", "12-34吊索长S3(m)", "5-6吊索长S4(m)"};

// Row name for messages; i runs from 1 to 6, since it indexes the letters as i - 1. For i = 3 the
// shared form gives "3吊点E...", the single-case form "吊点3...".
std::string PointRow(int i, bool singleCase) {
    static const char kPointLetters[] = "BCEQSU";
    return singleCase ? calcframe::FormatTyped("吊点%d距桩尖距离(m)", i)
                      : calcframe::FormatTyped("%d吊点%c距桩尖距离(m)", i, kPointLetters[i - 1]);
}

std::string NotANumber(const std::string& row) { return row + "不是有效的数值!"; }

}  // namespace

// Fills the table from the pile, but can also write back: a wall taken as missing changes the
// inner width in the caller's data, not just the shown value.
void SetTableMembers(CTab6DDParam& table, C6DDData& data, bool showPileLength, double wallLimit) {
    CPDQWZhuang& pile = data.m_Zhuang;
    table.m_pData = &data;
    table.m_dZhuangChang = pile.GetLength();
    table.m_nZhuangXing = pile.GetType();
    // Half the difference of outer and inner width: B = 600 and H = 300 give a wall of 150.
    table.m_dBiHou = (pile.sect.B - pile.sect.H) / 2.0;
    // A positive limit makes any thinner wall missing, while a wall equal to the limit stays. With
    // a limit of 0 the wall must be strictly above it, so a wall of 0 counts as missing.
    const bool missing = wallLimit > 0 ? table.m_dBiHou < wallLimit : !(table.m_dBiHou > wallLimit);
    if (missing) {
        table.m_dBiHou = kMissingWallMm;
        // Keeps the pile consistent with the substituted wall, so that (B - H) / 2 gives
        // kMissingWallMm again on the next call. A pile without a core option keeps its H.
        if (pile.IsGuanXinEnable()) pile.sect.H = pile.sect.B - 2 * kMissingWallMm;
    }
    table.m_nJieMianShu = pile.BJMNUM + 1;
    // Bounds the loop to the slots of s, whatever count the data holds. The section count above is
    // one more than the changes and is not clamped.
    const int changes = std::clamp(pile.BJMNUM, 0, CPDQWZhuang::kMaxWallChanges);
    // s holds running positions and the table wants single lengths: s = 5, 12 becomes 5, 7. The
    // section after the last change gets no entry here.
    for (int k = 0; k < changes; ++k) table.m_dJieMianChang[k] = k == 0 ? pile.s[0] : pile.s[k] - pile.s[k - 1];
    table.m_bShowZhuang = showPileLength ? 1 : 0;
}

// The caller owns the canvas. The text style is added before the tables are written, and the
// default line type after them.
std::unique_ptr<CBase_SGT> NewSketchCanvas() {
    auto canvas = std::make_unique<CBase_SGT>();
    canvas->New_MemDxf();
    canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75);
    canvas->Write_Tables();
    canvas->Add_Default_LineType();
    return canvas;
}

// The decimal text of the id is both the resource name looked up and the name registered, so
// callers refer to the picture by that same text. Without the resource nothing is registered and
// the result is 0.
int RegisterHoistPicture(int id) {
    const std::optional<std::string> png = calcframe::FindResourceData("BITMAP", std::to_string(id));
    if (!png) return 0;
    ui::RegisterImage(std::to_string(id), std::vector<std::uint8_t>(png->begin(), png->end()));
    return 1;
}

void WriteDocumentHeading(CRTF& writer, const std::string& caption) {
    const std::string dashes(67, '-');
    writer.InsertText("\n");
    writer.InsertText("%s\n", dashes);
    writer.InsertText("计算项目: %s\n", caption);
    writer.InsertText("%s\n", dashes);
}

// Reports by its own message box, unlike the fault functions below, which return text. A
// core-enabled pile needs an inner width of at least 0.001; other piles pass whatever their H.
bool WallLeavesACore(const C6DDData& data) {
    const CPDQWZhuang& pile = data.m_Zhuang;
    if (pile.IsGuanXinEnable() && pile.sect.H < 0.001) {
        ui::MessageBox(nullptr, kWallTooThickText, "提示", ui::MB_OK);
        return false;
    }
    return true;
}

// Returns the text of the first fault, or an empty string when the values hold. The order of the
// checks decides which message a user sees when several values are bad.
std::string ArrangementFault(const C6DDData& data, bool singleCase) {
    const double* v = data.m_Param.m_dValue;
    const CPDQWZhuang& pile = data.m_Zhuang;
    const double L = pile.GetLength();
    // A pile has a length and a width; a bore, a core, a wall and its
    // sections may be absent, never negative.
    using toolframe::ToolRange;
    std::vector<toolframe::ToolField> numbers;
    // Only the single case reads the height here; with several cases CaseFault checks each case's
    // own height.
    if (singleCase) numbers.push_back({"吊高(m)", v[P::kH]});
    numbers.push_back({"桩长(m)", L, ToolRange::Positive});
    numbers.push_back({"桩宽(mm)", pile.sect.B, ToolRange::Positive});
    numbers.push_back({"内直径(mm)", pile.sect.H, ToolRange::NonNegative});
    numbers.push_back({"灌芯长度(m)", pile.GXLEN, ToolRange::NonNegative});
    // Every slot is checked, including those beyond BJMNUM, so a negative value in an unused slot
    // is refused too.
    for (int k = 0; k < CPDQWZhuang::kMaxWallChanges; ++k) {
        numbers.push_back({"壁厚(mm)", pile.t[k], ToolRange::NonNegative});
        numbers.push_back({"截面长度(m)", pile.s[k], ToolRange::NonNegative});
    }
    for (const toolframe::ToolField& field : numbers) {
        // The numeric test comes before the range test, so that a NaN is named as no number rather
        // than as out of range.
        if (!toolframe::IsToolValue(field.value)) return NotANumber(field.label);
        if (!toolframe::HoldsToolValue(field)) return toolframe::ToolFieldFault(field) + "!";
    }

    if (singleCase && !(v[P::kH] > 0)) return "吊高(m)必须大于零!";
    for (int i = 1; i <= 6; ++i) {
        const std::string row = PointRow(i, singleCase);
        const double x = data.m_Param.P(i);
        if (!toolframe::IsToolValue(x)) return NotANumber(row);
        // L has already passed as positive above, so the interval is not empty. A point exactly at
        // L is accepted, one at 0 is not.
        if (!(x > 0 && x <= L)) return row + "应大于零且不大于桩长!";
    }
    for (int i = 0; i < 4; ++i) {
        const double s = v[P::kS1 + i];
        if (!toolframe::IsToolValue(s)) return NotANumber(kSlingRows[i]);
        if (!(s > 0)) return std::string(kSlingRows[i]) + "必须大于零!";
    }
    if (singleCase) {
        // Air and water keep separate angles; only the one for the current state is checked, and
        // the other may hold anything.
        const double angle = data.m_bInWater ? v[P::kThetaWater] : v[P::kThetaAir];
        const char* angleRow = "桩轴线与水平面夹角(度)";
        if (!toolframe::IsToolValue(angle)) return NotANumber(angleRow);
        if (!(angle >= 0 && angle <= 90)) return std::string(angleRow) + "应在0到90之间!";
        // The immersed length matters only in water. Zero is allowed, unlike the sling lengths.
        if (data.m_bInWater) {
            const char* lwRow = "桩尖入水长度(m)";
            if (!toolframe::IsToolValue(v[P::kLw])) return NotANumber(lwRow);
            if (v[P::kLw] < 0) return std::string(lwRow) + "不能小于零!";
        }
    }
    const bool core = pile.IsGuanXinEnable() && pile.GX;
    const toolframe::ToolField weights[] = {{"桩身材料重度(kN/m3)", data.m_dGammaPile},
                                            {"灌芯材料重度(kN/m3)", data.m_dGammaCore},
                                            {"水重度(kN/m3)", data.m_dGammaWater}};
    for (int i = 0; i < 3; ++i) {
        // Index 1 is the core's row in weights. Its weight is skipped unless the pile both allows
        // a core and has it switched on, so this index must follow any reordering of the rows.
        if (i == 1 && !core) continue;
        if (!toolframe::IsToolValue(weights[i].value)) return NotANumber(weights[i].label);
        if (!(weights[i].value > 0)) return std::string(weights[i].label) + "必须大于零!";
    }
    return {};
}

// Checks only the records within the clamped count, so a count of 0 gives no fault and leftovers
// in later records are ignored. The message names the case from 1: index 1 reads "第2个吊高的...".
std::string CaseFault(const C6DDDataMGK& data) {
    const int count = std::clamp(data.m_nGKNum, 0, C6DDDataMGK::kMaxCases);
    for (int i = 0; i < count; ++i) {
        const double* g = data.m_GK[i].m_dValue;
        const std::string which = calcframe::FormatTyped("第%d个吊高的", i + 1);
        const toolframe::ToolField fields[] = {{"吊高H(m)", g[C6DDGongKuang::kH]},
                                               {"入水长度(m)", g[C6DDGongKuang::kLw]},
                                               {"起始吊角(°)", g[C6DDGongKuang::kStart]},
                                               {"终止吊角(°)", g[C6DDGongKuang::kEnd]},
                                               {"吊角步长(°)", g[C6DDGongKuang::kStep]}};
        // All five values of a case are tested as numbers first, so the plain comparisons below
        // never meet a NaN.
        for (const toolframe::ToolField& field : fields)
            if (!toolframe::IsToolValue(field.value)) return which + NotANumber(field.label);
        if (!(g[C6DDGongKuang::kH] > 0)) return which + "吊高H(m)必须大于零!";
        if (g[C6DDGongKuang::kLw] < 0) return which + "入水长度(m)不能小于零!";
        if (!(g[C6DDGongKuang::kStep] > 0)) return which + "吊角步长(°)必须大于零!";
        // The same constant indexes both g and fields, so the rows of fields must stay in the
        // order of the C6DDGongKuang constants, or the message would name the wrong value. Both 0
        // and 90 are allowed.
        for (int k : {C6DDGongKuang::kStart, C6DDGongKuang::kEnd})
            if (g[k] < 0 || g[k] > 90) return which + fields[k].label + "应在0到90之间!";
    }
    return {};
}

}  // namespace pilehoistkit
