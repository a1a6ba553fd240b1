// The crack-width tables of the member calculations.

#include "piercalc/tab_lie_feng.h"

#include <ui/messages.h>

#include "piercalc/js_base_liang.h"
#include "piercalc/js_base_zhuang.h"

namespace {

// Builds the crack-width input tables on the m_PJ data of a member calculation. ReSetCellData
// picks the layout from m_nMode, Begin empties the table and registers its reactions, and the
// small helpers then add a caption with its bound, limited value in the next column. Edits
// therefore go straight into m_PJ, and a table without data stays at zero rows.
constexpr const char* kTipAlfa1 = "根据混凝土结构设计规范\n    对受弯构件，取1.0。\n";
constexpr const char* kTipAlfa2 = "根据混凝土结构设计规范\n对光面钢筋，取1.4。\n对变形钢筋，取1.0。";
constexpr const char* kTipAlfa3 =
    "根据混凝土结构设计规范\n    考虑作用的准永久组合或重复荷载影响的系数，取1.5。\n"
    "    对于短暂状况的正常使用极限状态作用组合，取1.0～1.2。\n    对施工期，取1.0。\n";
constexpr const char* kAlfa3Captions[4] = {"短暂组合α3", "频遇组合α3", "准永久组合α3", "标准组合α3"};

// Pile types whose crack check does not apply, and the prestressed square
// piles whose bars are always back-calculated.
bool CrackTableOff(int pileType) { return pileType == 1 || pileType == 4 || pileType == 5 || pileType == 7; }
bool PrestressedSquare(int pileType) { return pileType == 2 || pileType == 3; }

}  // namespace

CTab_LieFeng::~CTab_LieFeng() = default;

int CTab_LieFeng::ReSetCellData() {
    if (m_nMode == 0) return ReSetCellData_L();
    // Modes other than 0 and 4 share the single-column list, which itself treats modes 2 and 3
    // specially.
    if (m_nMode == 4) return ReSetCellData_KJ();
    return ReSetCellData_ZM();
}

void CTab_LieFeng::Begin(int first, const int* positions) {
    ClearEasyTable();
    IniEasyTable(first, 1, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    // The count is zeroed here so that a builder returning early for missing data reports no rows.
    m_nHangNum = 0;
}

CETCell* CTab_LieFeng::Caption(int row, int column, const char* text) {
    // The text goes through "%s" so that a percent sign in a caption is not taken as a format.
    CETCell* cell = AddText(row, column, "%s", text);
    cell->SetTextColor(0);
    return cell;
}

CETCell* CTab_LieFeng::Factor(int row, int column, const char* caption, float* value, double low, const char* tip) {
    Caption(row, column, caption);
    CETCell* cell = AddFloat(row, column + 1, value, "%.3f");
    // A lower limit of exactly 0 marks the crack width in millimetres and widens the upper limit
    // to 1000; the α factors, which start at 0.5 or 1.0, stop at 10.
    cell->SetLimit(low, low == 0.0 ? 1000.0 : 10.0);
    if (tip) cell->SetTiShi(tip);
    return cell;
}

CETCell* CTab_LieFeng::Cover(int row, int column, const char* caption, int* value) {
    Caption(row, column, caption);
    CETCell* cell = AddInt(row, column + 1, value);
    cell->SetLimit(1, 1000);
    return cell;
}

int CTab_LieFeng::ReSetCellData_L() {
    int positions[] = {0, 135, 100, 135, 100, -1};
    LieWid2LiePos(positions);
    Begin(1, positions);
    if (!m_pData) return 1;
    CGz_GouJian_PJ& pj = m_pData->m_PJ;
    const auto* beam = dynamic_cast<const CJsBase_Liang*>(m_pData);
    // A calculation that is not a beam counts as 0 and gets the shorter list of covers.
    const int halfComposite = beam ? beam->GetType_BanDieHe() : 0;

    int left = 0;
    if (halfComposite == 1) {
        Cover(++left, 1, "保护层厚顶部(mm)", &pj.m_nCoverTop)->SetTiShi("全截面顶侧钢筋保护层厚度(mm)");
        Cover(++left, 1, "保护层厚中部(mm)", &pj.m_nCoverMiddle);
    } else {
        // With no separate middle layer, the top caption edits m_nCoverMiddle; m_nCoverTop is
        // reached only in the half-composite case.
        Cover(++left, 1, "保护层厚顶部(mm)", &pj.m_nCoverMiddle);
    }
    Cover(++left, 1, "保护层厚上(mm)", &pj.m_nCoverPrecastTop)->SetTiShi("预制截面上侧钢筋保护层厚度(mm)");
    Cover(++left, 1, "保护层厚下(mm)", &pj.m_nCoverPrecastBottom)->SetTiShi("预制截面下侧钢筋保护层厚度(mm)");
    Factor(++left, 1, "构件受力特征α1", &pj.m_fAlfa1, 0.5, kTipAlfa1);
    Factor(++left, 1, "钢筋形状影响α2", &pj.m_fAlfa2, 1.0, kTipAlfa2);

    Caption(1, 3, "裂缝反算配筋");
    AddCheck(1, 4, &pj.m_bBackCalcBars);
    float* alfa3[4] = {&pj.m_fAlfa3Short, &pj.m_fAlfa3Frequent, &pj.m_fAlfa3QuasiPermanent, &pj.m_fAlfa3Characteristic};
    for (int i = 0; i < 4; ++i) Factor(2 + i, 3, kAlfa3Captions[i], alfa3[i], 1.0, kTipAlfa3);
    Factor(6, 3, "裂缝宽度限值(mm)", &pj.m_fCrackLimit, 0.0, nullptr);
    // The right-hand side always fills six rows, while the left takes six in the half-composite
    // case and five otherwise, so the count is 6 either way.
    m_nHangNum = 6;
    return 1;
}

int CTab_LieFeng::ReSetCellData_ZM() {
    int positions[] = {0, 145, 112, -1};
    LieWid2LiePos(positions);
    Begin(1, positions);
    if (!m_pData) return 1;
    CGz_GouJian_PJ& pj = m_pData->m_PJ;
    // The value -1 matches none of the listed pile types, so a calculation that is not a pile
    // keeps its table on and its full list.
    int pileType = -1;
    if (m_nMode == 2) {
        if (const auto* pile = dynamic_cast<const CJsBase_Zhuang*>(m_pData)) pileType = pile->GetZhuangType();
        SetTableState(CrackTableOff(pileType) ? 0 : 1);
    }
    Caption(1, 1, "是否反算配筋");
    CETCell* backCalc = AddCheck(1, 2, &pj.m_bBackCalcBars);
    if (m_nMode == 2 && PrestressedSquare(pileType)) {
        // For these piles the flag is written into the data as the table is drawn, whatever it
        // held before. The early return leaves out the factors and the limit, so the table has one
        // row.
        pj.m_bBackCalcBars = 1;
        backCalc->SetState(2);
        m_nHangNum = 1;
        return 1;
    }
    Factor(2, 1, "构件受力特征α1", &pj.m_fAlfa1, 0.5, kTipAlfa1);
    Factor(3, 1, "钢筋形状影响α2", &pj.m_fAlfa2, 1.0, kTipAlfa2);
    float* alfa3[4] = {&pj.m_fAlfa3Short, &pj.m_fAlfa3Frequent, &pj.m_fAlfa3QuasiPermanent, &pj.m_fAlfa3Characteristic};
    for (int i = 0; i < 4; ++i) Factor(4 + i, 1, kAlfa3Captions[i], alfa3[i], 1.0, kTipAlfa3);
    Factor(8, 1, "裂缝宽度限值(mm)", &pj.m_fCrackLimit, 0.0, nullptr);
    m_nHangNum = 8;
    // Mode 3 offers no cover and ends at row 8. The others edit the same field that the beam table
    // captions as the lower cover.
    if (m_nMode != 3) {
        Cover(9, 1, "混凝土保护层(mm)", &pj.m_nCoverPrecastBottom);
        m_nHangNum = 9;
    }
    return 1;
}

int CTab_LieFeng::ReSetCellData_KJ() {
    // These are column positions already, so they skip the LieWid2LiePos step of the other tables:
    // the second column runs from 110 to 165 and is 55 wide.
    const int positions[] = {0, 110, 165, 310, 370, -1};
    Begin(15, positions);
    if (!m_pData) return 1;
    CGz_GouJian_PJ& pj = m_pData->m_PJ;
    Caption(1, 1, "裂缝反算配筋");
    AddCheck(1, 2, &pj.m_bBackCalcBars);
    Factor(2, 1, "构件受力特征α1", &pj.m_fAlfa1, 0.5, kTipAlfa1);
    Factor(3, 1, "钢筋形状影响α2", &pj.m_fAlfa2, 1.0, kTipAlfa2);
    Factor(4, 1, "裂缝宽度限值(mm)", &pj.m_fCrackLimit, 0.0, nullptr);
    Cover(5, 1, "混凝土保护层(mm)", &pj.m_nCoverPrecastBottom);
    float* alfa3[4] = {&pj.m_fAlfa3Short, &pj.m_fAlfa3Frequent, &pj.m_fAlfa3QuasiPermanent, &pj.m_fAlfa3Characteristic};
    for (int i = 0; i < 4; ++i) Factor(1 + i, 3, kAlfa3Captions[i], alfa3[i], 1.0, kTipAlfa3);
    // The left side has five rows and the α3 factors on the right only four, so the longer side
    // sets the count.
    m_nHangNum = 5;
    return 1;
}
