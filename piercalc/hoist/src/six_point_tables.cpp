// The input tables of the six-point hoisting tools.

#include "piercalc/six_point_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/typed_format.h>
#include <piermodel/option_arrays.h>
#include <ui/messages.h>

namespace {

constexpr double kLargestValue = 10000000;
constexpr double kLargestCaseValue = 100000;
constexpr const char* kSlingHint = "不包括捆绑长度";

// The returned pointers refer to the text inside `options`, so that array must outlive their use
// and its strings must stay unchanged meanwhile.
template <std::size_t N>
std::vector<const char*> OptionNames(const std::array<std::string, N>& options) {
    std::vector<const char*> names;
    for (const std::string& s : options) names.push_back(s.c_str());
    return names;
}

bool IsSquarePile(int type) { return type >= 0 && type <= 3; }
bool IsHollowSquarePile(int type) { return type == 1 || type == 3; }
bool IsRoundPile(int type) { return type >= 4 && type <= 7; }
bool IsDatabasePile(int type) { return type == 4 || type == 5; }
// Of the round types 4 to 7 only 6 is left out. The square types listed are those of
// IsHollowSquarePile, so the two lists must change together.
bool IsHollowPile(int type) { return type == 1 || type == 3 || type == 4 || type == 5 || type == 7; }

}  // namespace

// Rebuilds the whole table from the current values, so a row's number depends on which optional
// rows come before it. perCase adds the lifting height, the water entry and the axis angle;
// m_bShowZhuang adds the pile rows. Without data the table stays empty with m_nHangNum 0, and the
// result is still 1.
int CTab6DDParam::BuildRows(bool perCase) {
    ClearEasyTable();
    const int positions[] = {0, 160, 270, -1};
    IniEasyTable(3, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    // These rows exist only for some pile types. Resetting them to -1 keeps a row number of the
    // previous layout from matching in ApplyPileEdit.
    m_nBiHouRow = -1;
    m_nWaiJingRow = -1;
    m_nHangNum = 0;
    if (!m_pData) return 1;
    C6DDData& data = *m_pData;
    double* v = data.m_Param.m_dValue;
    CPDQWZhuang& pile = data.m_Zhuang;
    CPDQWSection_Z& sect = pile.sect;

    int row = 0;
    // Advances `row` before writing, so after a caption `row` is the line whose column 2 takes the
    // value cell. The first caption lands in row 1.
    auto caption = [this, &row](const std::string& text) { AddText(++row, 1, "%s", text); };
    // Sets the wide default limit and returns the cell, so a caller can narrow the range or add a
    // hint.
    auto number = [&](const std::string& text, double* value, const char* format = "%.3f") {
        caption(text);
        CETCell* cell = AddDouble(row, 2, value, format);
        cell->SetLimit(0, kLargestValue);
        return cell;
    };
    // Applied to the cells whose value decides which rows exist: the checks, the pile type and the
    // section count.
    auto rebuild = [](CETCell* cell) {
        cell->AddReact(4, 0, 0, 0);
        return cell;
    };
    auto check = [&](const char* text, int* value) {
        caption(text);
        return rebuild(AddCheck(row, 2, value));
    };

    if (perCase) number("吊高(m)", &v[CDiaoZhuangJS6_Param::kH])->SetTiShi("上吊索交点到桩重心的距离");
    if (m_bShowZhuang) number("桩长(m)", &m_dZhuangChang)->SetTiShi("桩长应包括桩尖长度");
    static const char kPointLetters[] = "BCEQSU";
    for (int i = 1; i <= 6; ++i) {
        const std::string text = perCase ? calcframe::FormatTyped("吊点%d距桩尖距离(m)", i)
                                         : calcframe::FormatTyped("%d吊点%c距桩尖距离(m)", i, kPointLetters[i - 1]);
        // Relies on the six distances lying next to each other from kP1 on; the sling lengths
        // below do the same from kS1.
        number(text, &v[CDiaoZhuangJS6_Param::kP1 + i - 1]);
    }
    static const char* const kSlings[] = {"1-2吊索长S1(m)", "3-4吊索长S2(m)", "12-34吊索长S3(m)", "5-6吊索长S4(m)"};
    for (int i = 0; i < 4; ++i) number(kSlings[i], &v[CDiaoZhuangJS6_Param::kS1 + i])->SetTiShi(kSlingHint);
    if (perCase) {
        check("桩尖入水", &data.m_bInWater);
        if (data.m_bInWater) {
            number("桩尖入水长度(m)", &v[CDiaoZhuangJS6_Param::kLw]);
            if (m_bShowZhuang) number("水重度(kN/m3)", &data.m_dGammaWater);
        }
        // Water and air have separate angle slots, so switching the check shows the other angle
        // and leaves this one stored.
        const int angle = data.m_bInWater ? CDiaoZhuangJS6_Param::kThetaWater : CDiaoZhuangJS6_Param::kThetaAir;
        number("桩轴线与水平面夹角(度)", &v[angle])->SetLimit(0, 90);
    } else if (m_bShowZhuang) {
        number("水重度(kN/m3)", &data.m_dGammaWater);
    }
    if (!m_bShowZhuang) {
        m_nHangNum = row;
        return 1;
    }

    number("桩身材料重度(kN/m3)", &data.m_dGammaPile);
    const std::vector<const char*> types = OptionNames(pier::G_strZType);
    caption("桩类型");
    // The cell edits m_nZhuangXing, while the rows below follow pile.ZX. ApplyPileEdit passes the
    // choice on through SetType, which must happen before the next build for the layout to match.
    rebuild(AddInt(row, 2, &m_nZhuangXing, static_cast<int>(types.size()), types.data()));
    const int type = pile.ZX;
    if (IsSquarePile(type)) number("桩宽(mm)", &sect.B, "%.0f");
    if (IsHollowSquarePile(type)) number("内直径(mm)", &sect.H, "%.0f");
    if (IsRoundPile(type)) {
        // Keeps the bore at 1 mm or more for the present wall: with a wall of 20 the smallest
        // outer diameter is 41.
        number("桩外径(mm)", &sect.B, "%.0f")->SetLimit(2 * m_dBiHou + 1, kLargestValue);
        m_nWaiJingRow = row;
    }
    auto wall = [&](const char* text) {
        number(text, &m_dBiHou, "%.0f")->SetLimit(0, sect.B - 1);
        // Remembered because an edit of this row must also recompute the inner diameter, and the
        // row's caption differs between plain and stepped piles.
        m_nBiHouRow = row;
    };
    if (IsDatabasePile(type)) wall("壁厚(mm)");
    if (type == PDQW_ZHUANG_GANGGUAN) {
        check("是否变截面", &pile.BJM);
        if (pile.BJM) {
            caption("截面数");
            CETCell* count = AddInt(row, 2, &m_nJieMianShu);
            count->SetLimit(1, 3);
            count->SetSelectList("1,2,3");
            rebuild(count);
            wall("  截面1壁厚(mm)");
            if (m_nJieMianShu > 1) number("  截面1长度(m)", &m_dJieMianChang[0]);
            // Bounds the loop even if the stored count is outside 1 to 3. With 3 sections, section
            // 1 uses m_dBiHou and m_dJieMianChang[0], section 2 uses t[0] and m_dJieMianChang[1],
            // and section 3 uses t[1] with no length cell.
            const int sections = std::clamp(m_nJieMianShu, 1, 3);
            for (int k = 2; k <= sections; ++k) {
                number(calcframe::FormatTyped("  截面%d壁厚(mm)", k), &pile.t[k - 2], "%.0f");
                const std::string length = calcframe::FormatTyped("  截面%d长度(m)", k);
                if (k < sections) {
                    number(length, &m_dJieMianChang[k - 1]);
                } else {
                    // The last section takes what the others leave of the total length, so it gets
                    // a note instead of an input.
                    caption(length);
                    AddText(row, 2, "  由总长度推算");
                }
            }
        } else {
            wall("壁厚(mm)");
        }
    }
    if (IsHollowPile(type)) {
        check("是否灌芯", &pile.GX);
        if (pile.GX) {
            number("灌芯长度(m)", &pile.GXLEN)->SetLimit(0, m_dZhuangChang);
            number("灌芯材料重度(kN/m3)", &data.m_dGammaCore);
        }
    }
    if (type == PDQW_ZHUANG_GANGGUAN) {
        const std::vector<const char*> closures = OptionNames(pier::G_strZJFKType);
        caption("桩尖封口类型");
        AddInt(row, 2, &pile.ZJFK, static_cast<int>(closures.size()), closures.data());
    }
    m_nHangNum = row;
    return 1;
}

int CTab6DDParam::ReSetCellData() { return BuildRows(true); }

// Carries an edit from the table's own members into the pile. Rows are recognised by their
// caption, as their numbers shift with the layout, so the texts compared here must stay identical
// to those in BuildRows.
void CTab6DDParam::ApplyPileEdit(int row, int column) {
    if (!m_pData || !m_bShowZhuang || column < 2) return;
    CPDQWZhuang& pile = m_pData->m_Zhuang;
    const std::string caption = GetHangLieString(row, 1);
    // The pile length is stored with its sign reversed: 30 m gives a DBG of -30.
    if (caption == "桩长(m)") pile.DBG = -m_dZhuangChang;
    if (caption == "桩类型") pile.SetType(static_cast<PDQW_ZHUANG_TYPE>(m_nZhuangXing));
    // BJMNUM counts the changes between sections, one fewer than the sections. It is set before
    // the boundaries below, which depend on it.
    if (caption == "截面数") pile.BJMNUM = m_nJieMianShu - 1;
    if (caption.find("截面") != std::string::npos) {
        const int boundaries = std::clamp(pile.BJMNUM, 0, CPDQWZhuang::kMaxWallChanges);
        double sum = 0;
        // Turns section lengths into running boundary positions: lengths 10 and 12 give s[0] = 10
        // and s[1] = 22. The last section adds no boundary.
        for (int k = 0; k < boundaries; ++k) {
            sum += m_dJieMianChang[k];
            pile.s[k] = sum;
        }
    }
    // Outer diameter 1000 with wall 20 gives an inner diameter of 960.
    if (row == m_nBiHouRow && column == 2) pile.sect.H = pile.sect.B - 2 * m_dBiHou;
}

void CTab6DDParam::AfterDataChange(int row, int column) {
    ApplyPileEdit(row, column);
    if (!m_pData) return;
    // Only the flag of the condition chosen by m_bInWater is cleared; the other keeps its value.
    if (m_pData->m_bInWater)
        m_pData->m_bCalZBWater = 0;
    else
        m_pData->m_bCalZBAir = 0;
}

int CTab6DDParamBase::ReSetCellData() { return BuildRows(false); }

void CTab6DDParamBase::AfterDataChange(int row, int column) { ApplyPileEdit(row, column); }

int CTab6DDGKNum::ReSetCellData() {
    ClearEasyTable();
    const int positions[] = {0, 160, 270, -1};
    IniEasyTable(3, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    AddText(1, 1, "吊高数");
    AddInt(1, 2, &m_pData->m_nGKNum)->SetLimit(1, C6DDDataMGK::kMaxCases);
    m_nHangNum = 1;
    return 1;
}

int CTab6DDGK::ReSetCellData() {
    ClearEasyTable();
    const int positions[] = {0, 30, 90, 180, 270, -1};
    static const char* const kTitles[] = {"序号", "吊高H(m)", "入水长度(m)", "吊角步长(°)"};
    IniEasyTable(3, 0, positions, kTitles);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    // The count is edited in another table, so it is bounded again before it indexes m_GK.
    const int cases = std::clamp(m_pData->m_nGKNum, 0, C6DDDataMGK::kMaxCases);
    for (int i = 0; i < cases; ++i) {
        double* gk = m_pData->m_GK[i].m_dValue;
        const int row = i + 1;
        AddText(row, 1, "%d", row);
        AddDouble(row, 2, &gk[C6DDGongKuang::kH], "%.3f")->SetLimit(0, kLargestCaseValue);
        AddDouble(row, 3, &gk[C6DDGongKuang::kLw], "%.3f")->SetLimit(0, kLargestCaseValue);
        AddDouble(row, 4, &gk[C6DDGongKuang::kStep], "%.2f")->SetLimit(0, kLargestCaseValue);
    }
    m_nHangNum = cases;
    return 1;
}
