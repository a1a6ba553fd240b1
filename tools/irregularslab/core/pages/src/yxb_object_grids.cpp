// The irregular slab's grids of single values.

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/messages.h>
#include <ldjxkit/ldjx_cell_maker.h>
#include <ui/messages.h>
#include <ui/window.h>

#include "irregularslab/yxb_object_grids.h"

namespace {

constexpr int kYxbOff = 2;  // disabled cell state
constexpr const char* kYxbCornerList = "2,3,4,5,6,8,10,12,15,16,20";
constexpr const char* kYxbBlanks = "               ";
// Here the text equals the stored value, with six choices for 0 to 5. The list below is shifted
// instead: stored 0 shows as "1", because current items are kept as 0-based indexes.
const char* const kYxbCountTexts[6] = {"0", "1", "2", "3", "4", "5"};
const char* const kYxbNumberTexts[5] = {"1", "2", "3", "4", "5"};

// The rows of the grids whose placeholders hold their one or two rows (or
// six in 133 pixels) exactly: lower than the default 25 pixels, so that
// they show whole.
constexpr int kYxbCompactRowHeight = 20;

// A label column and a value column (or the given widths).
void LabelColumns(CEasyTableWnd& grid, std::vector<int> widths) {
    // The caller's widths get the leading 0 and closing -1 that the conversion and IniEasyTable
    // work with. The vector is a by-value copy, so changing it in place does not affect the
    // caller.
    widths.insert(widths.begin(), 0);
    widths.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(widths.data());
    // These grids have no title row. The cast picks the IniEasyTable overload that takes a plain
    // array of titles, as a bare nullptr does not say which kind of title list is meant.
    grid.IniEasyTable(0, 0, widths.data(), static_cast<const char* const*>(nullptr));
}

// The same, with compact rows.
void CompactLabelColumns(CEasyTableWnd& grid, std::vector<int> widths) {
    LabelColumns(grid, std::move(widths));
    grid.m_nHangHeight = kYxbCompactRowHeight;
}

// Passes the grid as a ui::Window* inside the message parameter. The tab casts it back to the same
// type and compares it with its member grids, so the inner cast must stay.
ui::LPARAM Target(CEasyTableWnd& grid) { return reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(&grid)); }

// The count cell (choices "0" to "5") on a requested count.
CETCell* CountCell(CEasyTableWnd& grid, int row, int column, int* count) {
    return grid.AddInt(row, column, count, 6, kYxbCountTexts);
}

// The current-item cell: "1" to the count, or an empty text without items.
void CurrentCell(CEasyTableWnd& grid, int row, int column, int* current, int count) {
    // The number of choices follows the number of items but stops at the five texts there are: 3
    // items offer "1" to "3" for the indexes 0 to 2. With no items a plain empty text takes the
    // place, so no index can be chosen.
    if (count <= 0)
        grid.AddText(row, column, "%s", "");
    else
        grid.AddInt(row, column, current, std::min(count, 5), kYxbNumberTexts);
}

// Limits a corner count to 2..20, whichever polygon it belongs to. The cell changes just the
// requested number; the corners follow when the owning grid's AfterDataChange calls
// SetCornerCount. The cell is returned so that the caller can add its reactions.
CETCell* CornerCountCell(CEasyTableWnd& grid, int row, int column, int* count, const char* note) {
    CETCell* cell = grid.AddInt(row, column, count);
    cell->SetLimit(2, 20);
    cell->SetTiShi(note);
    cell->SetSelectList(kYxbCornerList);
    return cell;
}

}  // namespace

// The material decides which cells can be edited. Concrete, value 0, leaves the grade open and
// disables the elastic modulus and Poisson's ratio; another material does the reverse.
int CTabYxbCaiLiao::ReSetCellData() {
    ClearEasyTable();
    LabelColumns(*this, {170, 110});
    // Asks the tab for a rebuild after an edit, because a new material in row 1 changes the state
    // of the cells in rows 2, 4 and 5.
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CYxbSheJiCanShu& s = m_pData->m_SheJi;
    const bool concrete = s.m_nCaiLiao == 0;
    AddText(1, 1, "%s", "材料类型");
    AddCheck(1, 2, &s.m_nCaiLiao, kYxbCaiLiaoTexts);
    AddText(2, 1, "%s", "混凝土等级");
    if (CETCell* grade = Add_HunNingTu_JieBie(2, 2, &s.m_nConGrade); grade && !concrete) grade->SetState(kYxbOff);
    AddText(3, 1, "%s", "跨中弯矩方向与X轴夹角(度)");
    CETCell* angle = AddFloat(3, 2, &s.m_fMidAngle, "%.2f");
    angle->SetLimit(0, 90);
    angle->SetTiShi("注意:\n    此值影响跨中弯距计算!\n");
    angle->SetSelectList("0,15,30,45,60,75,90");
    AddText(4, 1, "%s", "弹性模量(MPa)");
    CETCell* e = AddFloat(4, 2, &s.m_fE, "%.3f");
    e->SetLimit(0.001, 100000000);
    AddText(5, 1, "%s", "泊松比");
    CETCell* poisson = AddFloat(5, 2, &s.m_fPoisson, "%.3f");
    // The cell's range is not the final word: a value inside it must still pass CheckPoisson in
    // AfterDataChange.
    poisson->SetLimit(-0.499, 10);
    if (concrete) e->SetState(kYxbOff), poisson->SetState(kYxbOff);
    // Remembers the ratio as shown at this rebuild, so that a refused entry has a value to return
    // to.
    m_fPoissonBefore = s.m_fPoisson;
    m_nHangNum = 5;
    return 1;
}

// The row numbers are those given out in ReSetCellData, 1 for the material and 5 for Poisson's
// ratio, so a row inserted there must be followed here. A new material also rebuilds the figure
// tabs.
void CTabYxbCaiLiao::AfterDataChange(int row, int) {
    if (!m_pData) return;
    if (row == 1) m_pData->BuildFigureTabs();
    if (row != 5) return;
    // ν = 1 zeroes the plate rigidity and ν ≥ 0.5 makes the material
    // indefinite: refused, the earlier value kept.
    CYxbSheJiCanShu& s = m_pData->m_SheJi;
    std::string message;
    // An accepted value becomes the new fallback. Going from 0.2 to an accepted 0.25 means that a
    // later refused entry returns to 0.25, not to 0.2.
    if (s.CheckPoisson(message)) {
        m_fPoissonBefore = s.m_fPoisson;
        return;
    }
    s.m_fPoisson = m_fPoissonBefore;
    tell_error(101, message);
}

// Shows the limits for bar diameter and spacing in a titled table. Spacing has no preferred value,
// so its last column is filled with an empty text.
int CTabYxbGangJin::ReSetCellData() {
    ClearEasyTable();
    int widths[] = {0, 130, 60, 60, 60, -1};
    CEasyTableWnd::LieWid2LiePos(widths);
    IniEasyTable(1, 0, widths, std::vector<std::string>{"钢筋取值范围", "最小值", "最大值", "最优值"});
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CYxbSheJiCanShu& s = m_pData->m_SheJi;
    AddText(1, 1, "%s", "纵筋直径范围(mm)");
    // The cells are collected so that they can be disabled together. The spacing cells are filled
    // in later, once the maker has its grid, and an entry may be null, which is why the loops test
    // each one.
    CETCell* cells[5] = {Add_GangJin_ZhiJin(1, 2, &s.m_nDiaMin, s.m_nBarGrade),
                         Add_GangJin_ZhiJin(1, 3, &s.m_nDiaMax, s.m_nBarGrade),
                         Add_GangJin_ZhiJin(1, 4, &s.m_nDiaOpt, s.m_nBarGrade), nullptr, nullptr};
    AddText(2, 1, "%s", "纵筋间距范围(mm)");
    CLdjxCellMaker maker;
    maker.m_pGrid = this;
    cells[3] = maker.AddStirrupSpacingCell(2, 2, &s.m_nSpaceMin);
    cells[4] = maker.AddStirrupSpacingCell(2, 3, &s.m_nSpaceMax);
    for (CETCell* spacing : {cells[3], cells[4]})
        if (spacing) spacing->SetTiShi("    纵筋间距选择范围:   ");
    AddText(2, 4, "%s", "");
    // Reinforcement applies to concrete alone, so for another material the cells are disabled
    // while their stored values stay.
    if (s.m_nCaiLiao != 0)
        for (CETCell* cell : cells)
            if (cell) cell->SetState(kYxbOff);
    m_nHangNum = 2;
    return 1;
}

int CTabYxbBanHou::ReSetCellData() {
    ClearEasyTable();
    CompactLabelColumns(*this, {90, 75});
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CLdjxCellMaker maker;
    maker.m_pGrid = this;
    AddText(1, 1, "%s", "板厚(mm)");
    if (CETCell* thickness = maker.AddSpacingCell(1, 2, &m_pData->m_nThickness)) {
        thickness->SetTiShi(kYxbBlanks);
        thickness->SetSelectList("50,100,120,150,180,200,250,300,350,400,450,500");
    }
    AddText(2, 1, "%s", "边界角点数");
    CETCell* corners = CornerCountCell(*this, 2, 2, &m_pData->m_QuYu[0].m_nCornerCount, kYxbBlanks);
    // The reactions are attached to the corner count and not to the whole grid, because a new
    // thickness changes no other cell. The refresh names this grid as its source.
    corners->AddReact(5, ui::kMsgDataChanged, 0, 0);
    corners->AddReact(5, ui::kMsgRefresh, 0x20002, Target(*this));
    m_nHangNum = 2;
    return 1;
}

// The cell has only changed m_nCornerCount at this point; SetCornerCount then applies that number
// to the boundary polygon itself. Other cells need no follow-up.
void CTabYxbBanHou::AfterDataChange(int row, int column) {
    if (m_pData && row == 2 && column == 2) m_pData->m_QuYu[0].SetCornerCount();
}

// Shows the number of openings, the current opening and its corner count in one row. The last two
// depend on the first, so each edit of a count or of the current opening asks for a re-read.
int CTabYxbKaiDong::ReSetCellData() {
    ClearEasyTable();
    CompactLabelColumns(*this, {60, 52, 60, 52, 60, 52});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CYxbData& d = *m_pData;
    const int openings = std::clamp(d.m_nOpenings, 0, 5);
    const int polygon = d.m_nCurOpening + 1;
    // These are the same bounds as in CTabYxbDongJiao::Region, so the corner count shown here and
    // the corners listed there belong to the same polygon. With no valid opening the last cell is
    // an empty text.
    const bool current = openings > 0 && polygon >= 1 && polygon < d.m_nPolygons && polygon < CYxbData::kMaxPolygons;
    AddText(1, 1, "%s", "开洞数目");
    CountCell(*this, 1, 2, &d.m_nOpenings)->AddReact(5, ui::kMsgRefresh, 0x10001, Target(*this));
    AddText(1, 3, "%s", "当前洞号");
    CurrentCell(*this, 1, 4, &d.m_nCurOpening, openings);
    // CurrentCell returns nothing, so the cell is fetched again to attach the reaction. Without
    // openings it is a plain text and gets none.
    if (CETCell* cell = GetCell(1, 4); cell && openings > 0) cell->AddReact(5, ui::kMsgRefresh, 0x10001, Target(*this));
    AddText(1, 5, "%s", "洞角点数");
    if (current)
        CornerCountCell(*this, 1, 6, &d.m_QuYu[static_cast<std::size_t>(polygon)].m_nCornerCount, "当前洞角点数目:")
            ->AddReact(5, ui::kMsgRefresh, 0x10001, Target(*this));
    else
        AddText(1, 6, "%s", "");
    m_nHangNum = 1;
    return 1;
}

// Columns 2 and 6 hold counts that have to be applied to the polygons. Column 4 just moves the
// current index, so it needs no work here. The polygon index is tested again before use, since it
// comes from stored values.
void CTabYxbKaiDong::AfterDataChange(int row, int column) {
    if (!m_pData || row != 1) return;
    if (column == 2) m_pData->SetPolygonCount();
    const int polygon = m_pData->m_nCurOpening + 1;
    if (column == 6 && polygon >= 1 && polygon < m_pData->m_nPolygons && polygon < CYxbData::kMaxPolygons)
        m_pData->m_QuYu[static_cast<std::size_t>(polygon)].SetCornerCount();
}

// The cell edits the length inside the slab data at once. Cancelling is still possible because
// RunYxbMeshDivision saved the old value before the dialog opened.
int CTabYxbDanYuan::ReSetCellData() {
    ClearEasyTable();
    CompactLabelColumns(*this, {110, 90});
    m_nHangNum = 0;
    if (!m_pData) return 1;
    AddText(1, 1, "%s", "单元划分长度(m)");
    CETCell* length = AddFloat(1, 2, &m_pData->m_fElementLength, "%.2f");
    length->SetLimit(0.01, 10);
    length->SetSelectList("0.01,0.05,0.1,0.5,1.0,1.5,2.0,2.5,5.0,7.5,10.0");
    const std::string quote = "\"";
    length->SetTiShi("注意:\n    选择" + quote + "确定" + quote + ",按此值将板划分成有限单元;\n选择" + quote + "取消" + quote +
                     ",不按此值划分单元,保留原划分结果.\n");
    m_nHangNum = 1;
    return 1;
}

// Six independent values of the uniform load, each written straight to the load data. None changes
// what another cell shows, so no re-read is requested.
int CTabYxbHeZai::ReSetCellData() {
    ClearEasyTable();
    CompactLabelColumns(*this, {150, 90});
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CYxbHeZai& h = m_pData->m_HeZai;
    CLdjxCellMaker maker;
    maker.m_pGrid = this;
    AddText(1, 1, "%s", "均布恒载标准值(kN/m2)");
    maker.AddLargeFloatCell(1, 2, &h.m_fDead, "%.2f");
    AddText(2, 1, "%s", "均布活载标准值(kN/m2)");
    maker.AddLargeFloatCell(2, 2, &h.m_fLive, "%.2f");
    AddText(3, 1, "%s", "板容重(kN/m3)");
    if (CETCell* weight = maker.AddUnitWeightCell(3, 2, &h.m_fUnitWeight, "%.2f"))
        weight->SetTiShi("注意:\n    当均布荷载中考虑了板自重\n的影响时，该值取0!\n");
    AddText(4, 1, "%s", "恒载分项系数");
    maker.AddDeadLoadFactorCell(4, 2, &h.m_fDeadFactor, "%.2f");
    AddText(5, 1, "%s", "活载分项系数");
    maker.AddLiveLoadFactorCell(5, 2, &h.m_fLiveFactor, "%.2f");
    AddText(6, 1, "%s", "活载准永久值系数");
    if (CETCell* quasi = maker.AddQuasiPermanentCell(6, 2, &h.m_fQuasiFactor, "%.2f"))
        quasi->SetTiShi("注意:\n    此值用于计算荷载的准永久\n组合，对挠度计算有影响!\n");
    m_nHangNum = 6;
    return 1;
}

int CTabYxbJunBuShu::ReSetCellData() {
    ClearEasyTable();
    CompactLabelColumns(*this, {58, 56});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    // Naming this grid as the source makes the tab rebuild the current-load and corner grids as
    // well. Choosing another current load needs this, because both show the chosen load.
    AddReact(5, ui::kMsgRefresh, 0, Target(*this));
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CYxbHeZai& h = m_pData->m_HeZai;
    AddText(1, 1, "%s", "荷载总数");
    CountCell(*this, 1, 2, &h.m_nJunZaiCount)->AddReact(5, ui::kMsgRefresh, 0x20001, Target(*this));
    AddText(2, 1, "%s", "当前荷载");
    // The choices follow the loads that exist in the vector, not the requested count in the cell
    // above, so an index without a load is not offered.
    CurrentCell(*this, 2, 2, &h.m_nCurJunZai, static_cast<int>(h.m_aJunZai.size()));
    m_nHangNum = 2;
    return 1;
}

// The cell stores the requested number; ResizeJunZai then brings the list of loads to it. A new
// current load in row 2 needs no change to the list.
void CTabYxbJunBuShu::AfterDataChange(int row, int column) {
    if (m_pData && row == 1 && column == 2) m_pData->m_HeZai.ResizeJunZai();
}

int CTabYxbJunBu::ReSetCellData() {
    ClearEasyTable();
    CompactLabelColumns(*this, {56, 50, 56, 62, 56, 56});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CYxbHeZai& h = m_pData->m_HeZai;
    AddText(1, 1, "%s", "荷载属性");
    AddText(1, 3, "%s", "荷载数值");
    AddText(1, 5, "%s", "角点数目");
    // The labels and the row count are set before the index is checked, so without a current load
    // the row still appears, with its three value cells empty.
    m_nHangNum = 1;
    if (h.m_nCurJunZai < 0 || h.m_nCurJunZai >= static_cast<int>(h.m_aJunZai.size())) {
        for (int column : {2, 4, 6}) AddText(1, column, "%s", "");
        return 1;
    }
    CYxbJuBuJunZai& load = h.m_aJunZai[static_cast<std::size_t>(h.m_nCurJunZai)];
    AddCheck(1, 2, &load.m_nKind, kYxbHeZaiKindTexts);
    CLdjxCellMaker maker;
    maker.m_pGrid = this;
    if (CETCell* value = maker.AddLargeFloatCell(1, 4, &load.m_fValue, "%.2f")) value->SetTiShi("单位kN/m2");
    // A new corner count sends a refresh that names this grid, which the tab answers by rebuilding
    // the corner list. The kind and the value of the load do not affect the corners and have no
    // such reaction.
    CornerCountCell(*this, 1, 6, &load.m_QuYu.m_nCornerCount, "当前局部均布荷载作用区域角点数\n常用取值列表:")
        ->AddReact(5, ui::kMsgRefresh, 0x60001, Target(*this));
    return 1;
}

// Column 6 is the corner count. The current index is checked again before the load is reached,
// because this method cannot assume that the index still fits the list.
void CTabYxbJunBu::AfterDataChange(int row, int column) {
    if (!m_pData || row != 1 || column != 6) return;
    CYxbHeZai& h = m_pData->m_HeZai;
    if (h.m_nCurJunZai >= 0 && h.m_nCurJunZai < static_cast<int>(h.m_aJunZai.size()))
        h.m_aJunZai[static_cast<std::size_t>(h.m_nCurJunZai)].m_QuYu.SetCornerCount();
}

int CTabYxbJiZhongShu::ReSetCellData() {
    ClearEasyTable();
    CompactLabelColumns(*this, {60, 60});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    // No source is named, so CDlgYxbHeZai2 receives null and rebuilds its four grids, the list of
    // point loads among them.
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    AddText(1, 1, "%s", "数目");
    CountCell(*this, 1, 2, &m_pData->m_HeZai.m_nJiZhongCount);
    m_nHangNum = 1;
    return 1;
}

// The list is resized before it is renumbered, so that entries added by a larger count also take
// part in the numbering.
void CTabYxbJiZhongShu::AfterDataChange(int row, int column) {
    if (!m_pData || row != 1 || column != 2) return;
    m_pData->m_HeZai.ResizeJiZhong();
    m_pData->m_HeZai.RenumberJiZhong();
}

// Counterpart of the point-load count for line loads, with the same choices 0 to 5 and the same
// refresh without a source.
int CTabYxbXianShu::ReSetCellData() {
    ClearEasyTable();
    CompactLabelColumns(*this, {60, 60});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    AddText(1, 1, "%s", "数目");
    CountCell(*this, 1, 2, &m_pData->m_HeZai.m_nXianZaiCount);
    m_nHangNum = 1;
    return 1;
}

// As for point loads, renumbering has to come after the resize, or it would run over the old list.
void CTabYxbXianShu::AfterDataChange(int row, int column) {
    if (!m_pData || row != 1 || column != 2) return;
    m_pData->m_HeZai.ResizeXianZai();
    m_pData->m_HeZai.RenumberXianZai();
}
