// The list grids of the irregular slab: rows bound to the slab data and the
// row operations of the row menu.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <ldjxkit/ldjx_cell_maker.h>
#include <ui/messages.h>
#include <ui/window.h>

#include "irregularslab/yxb_list_grids.h"

namespace {

// The stored restraint value is the index into this array, so the order of the texts is part of
// the data's meaning. The cells pass the length 3 separately, and it must follow a change here.
const char* const kYxbRestraintTexts[3] = {"自由", "简支", "固定"};
constexpr const char* kYxbDivisionList = "1,2,4,8,10,12,14,16,20,30,50,100,150,200";
constexpr const char* kYxbBlankNote = "               ";
constexpr const char* kYxbPointLoadNote =
    "注意:\n    当集中荷载产生的内力起控制作用时，\n应该考虑荷载的尺寸效应，改成局部线性荷\n载或局部均布荷载。\n";
constexpr int kYxbDisabled = 2;

// Titles of up to two lines; the columns of the widest grids fit their
// 183-unit placeholders (337 pixels inside), the corner grids' with room
// for a vertical scroll bar.
constexpr int kYxbTwoLineTitleHeight = 36;

// Callers give just the real column widths; the leading 0 and the closing -1 are added here, so
// {28, 40} becomes {0, 28, 40, -1} before the conversion. The vector is taken by value because the
// conversion works in place. There must be one title for each width the caller gives.
void Columns(CEasyTableWnd& grid, std::vector<int> widths, const std::vector<std::string>& titles) {
    widths.insert(widths.begin(), 0);
    widths.push_back(-1);
    CEasyTableWnd::LieWid2LiePos(widths.data());
    grid.IniEasyTable(1, 0, widths.data(), titles);
    grid.m_nTitleHeight = kYxbTwoLineTitleHeight;
}

// Redraw, and re-read with the grid as the target.
void RedrawAndReread(CEasyTableWnd& grid) {
    grid.AddReact(5, ui::kMsgDataChanged, 0, 0);
    // The grid is cast to ui::Window* before it becomes an integer, because the receiving tab
    // turns the integer back into a ui::Window*. Casting straight from the grid type could give a
    // different address under multiple inheritance, and the comparison with the tab's members
    // would fail.
    grid.AddReact(5, ui::kMsgRefresh, 0, reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(&grid)));
}

}  // namespace

// Returns true, after telling the user, when there is no room for one more item. Both ways of
// adding rows ask here before they touch the list, so a refused request leaves it unchanged.
template <class Item>
bool CYxbListGrid<Item>::AtLimit(const std::vector<Item>& items) {
    if (static_cast<int>(items.size()) < Limit()) return false;
    tell_error(101, LimitText());
    return true;
}

// The row is 1-based and is pulled into range instead of being refused. With 3 items, row 9
// becomes 3 and the item goes to index 2, before the last one; row 0 becomes 1 and the item goes
// to the front. An empty list is handled apart because std::clamp needs a lower bound no greater
// than the upper.
template <class Item>
int CYxbListGrid<Item>::InsertBefore(int row, const Item& item) {
    std::vector<Item>* items = Items();
    if (!items || AtLimit(*items)) return 0;
    const int count = static_cast<int>(items->size());
    const int at = count == 0 ? 0 : std::clamp(row, 1, count) - 1;
    items->insert(items->begin() + at, item);
    AfterRows();
    return 1;
}

// Appends a default item at the end, whichever row is chosen, and so takes no row number.
// Insertion at a place goes through InsertBefore.
template <class Item>
int CYxbListGrid<Item>::DealMenuCmdAdd() {
    std::vector<Item>* items = Items();
    if (!items || AtLimit(*items)) return 0;
    items->push_back(Item{});
    AfterRows();
    return 1;
}

// Unlike an insertion, a deletion refuses a row outside the list instead of moving it to the
// nearest one. The corner grid depends on this: its closing row has number size + 1, so deleting
// there does nothing.
template <class Item>
int CYxbListGrid<Item>::DealMenuCmdDel(int row) {
    std::vector<Item>* items = Items();
    if (!items || row < 1 || row > static_cast<int>(items->size())) return 0;
    items->erase(items->begin() + (row - 1));
    AfterRows();
    return 1;
}

template <class Item>
int CYxbListGrid<Item>::DealMenuCmdIns(int row) {
    return InsertBefore(row, Item{});
}

template <class Item>
int CYxbListGrid<Item>::DealMenuCmdCopy(int row) {
    std::vector<Item>* items = Items();
    if (!items || row < 1 || row >= static_cast<int>(items->size())) return 0;
    m_clipboard = (*items)[static_cast<std::size_t>(row - 1)];
    return 1;
}

// Shares the limit check and the clamping of InsertBefore, so a paste puts the copied item before
// the chosen row and never overwrites that row.
template <class Item>
int CYxbListGrid<Item>::DealMenuCmdPaste(int row) {
    return InsertBefore(row, m_clipboard);
}

// The member templates are defined in this source file, so they must be instantiated here for each
// item type. A new list grid with another item type needs its own line, or its row operations will
// not link.
template class CYxbListGrid<CYxbBian>;
template class CYxbListGrid<CYxbJuBuJiZhong>;
template class CYxbListGrid<CYxbJuBuXianZai>;

std::vector<CYxbBian>* CYxbCornerGrid::Items() {
    CYxbQuYu* region = Region();
    return region ? &region->m_aBian : nullptr;
}

// Row operations change the vector directly, so the count that the corner-count cells edit has to
// be brought back to the real size. Relink follows, when the list and the count agree again. An
// edit of the count cell goes the other way, through SetCornerCount.
void CYxbCornerGrid::AfterRows() {
    CYxbQuYu* region = Region();
    if (!region) return;
    region->m_nCornerCount = static_cast<int>(region->m_aBian.size());
    region->Relink();
}

// Builds the table anew from the region. The number of columns depends on the grid: five without
// options, eight with both restraints and divisions. The cells are given addresses inside m_aBian,
// which an insertion or deletion can move, so the table must be rebuilt after each change of the
// rows.
int CYxbCornerGrid::ReSetCellData() {
    ClearEasyTable();
    std::vector<int> widths = {28, 44, 44};
    std::vector<std::string> titles = {"编号", "x(m)", "y(m)"};
    // Widths, titles and the cells in the row loop must name the optional columns in the same
    // order and under the same conditions. If one of the three differs, values appear under the
    // wrong title.
    if (HasRestraints()) widths.push_back(34), titles.emplace_back("角点\n约束");
    widths.insert(widths.end(), {58, 44});
    titles.insert(titles.end(), {"边类型", "半径\n(m)"});
    if (HasRestraints()) widths.push_back(34), titles.emplace_back("边界\n约束");
    if (HasDivisions()) widths.push_back(34), titles.emplace_back("划分\n段数");
    Columns(*this, widths, titles);
    EnableRowMenu("个角点");
    RedrawAndReread(*this);
    // A chosen row tells the page which edge to mark.
    AddReact(5, ui::kMsgRowSelected, 0, 0);
    CYxbQuYu* region = Region();
    // The row count is zeroed before the early return, so a grid without data or without a region
    // shows its titles and no rows.
    m_nHangNum = 0;
    if (!m_pData || !region) return 1;
    const int n = static_cast<int>(region->m_aBian.size());
    for (int i = 1; i <= n; ++i) {
        CYxbBian& e = region->m_aBian[static_cast<std::size_t>(i - 1)];
        // A running column number keeps the cells packed when optional columns are absent: the
        // edge kind is column 5 with restraints and column 4 without them.
        int column = 1;
        AddText(i, column++, "%d", i);
        AddFloat(i, column++, &e.m_ptStart.x, "%.3f");
        AddFloat(i, column++, &e.m_ptStart.y, "%.3f");
        if (HasRestraints()) AddInt(i, column++, &e.m_nStartRestraint, 3, kYxbRestraintTexts);
        AddInt(i, column++, &e.m_nKind, 5, kYxbBianKindTexts);
        CETCell* radius = AddFloat(i, column++, &e.m_fRadius, "%.3f");
        radius->SetLimit(0.001, 1000000);
        // Edge kind 0 uses no radius, so the cell is disabled, though its stored value stays.
        // RedrawAndReread asks for a rebuild after an edit, which lets this state follow a change
        // of kind.
        if (e.m_nKind == 0) radius->SetState(kYxbDisabled);
        if (HasRestraints()) AddInt(i, column++, &e.m_nEdgeRestraint, 3, kYxbRestraintTexts);
        if (HasDivisions()) {
            CETCell* divisions = AddInt(i, column++, &e.m_nDivisions);
            divisions->SetLimit(1, 200);
            divisions->SetTiShi(kYxbBlankNote);
            divisions->SetSelectList(kYxbDivisionList);
        }
    }
    if (n > 0) {
        // Corner 1 again, closing the outline; not editable.
        const CYxbBian& first = region->m_aBian.front();
        AddText(n + 1, 1, "%d", 1);
        AddText(n + 1, 2, "%.3f", first.m_ptStart.x);
        AddText(n + 1, 3, "%.3f", first.m_ptStart.y);
        // The stored value indexes the text array directly here, so it is clamped to 0..2 first; a
        // stray 7 shows the last text instead of reading past the array.
        if (HasRestraints()) AddText(n + 1, 4, "%s", kYxbRestraintTexts[std::clamp(first.m_nStartRestraint, 0, 2)]);
    }
    // The closing row counts as a row: four corners give five rows, while an empty region gives
    // none.
    m_nHangNum = n > 0 ? n + 1 : 0;
    return 1;
}

// An edited cell leaves the number of corners as it was, so relinking is enough and the count is
// not touched.
void CYxbCornerGrid::AfterDataChange(int, int) {
    if (CYxbQuYu* region = Region()) region->Relink();
}

// Polygon 0 is the outer boundary of the slab; the openings follow from polygon 1, as
// CTabYxbDongJiao::Region counts them.
CYxbQuYu* CTabYxbBianJie::Region() { return m_pData ? &m_pData->m_QuYu[0] : nullptr; }

// The current opening is 0-based and its polygon is one higher, because polygon 0 is the boundary.
// With m_nPolygons = 3, openings 0 and 1 give polygons 1 and 2, while opening 2 would give 3 and
// is refused. A null result leaves the corner grid empty.
CYxbQuYu* CTabYxbDongJiao::Region() {
    if (!m_pData || m_pData->m_nOpenings <= 0) return nullptr;
    const int polygon = m_pData->m_nCurOpening + 1;
    if (polygon < 1 || polygon >= m_pData->m_nPolygons || polygon >= CYxbData::kMaxPolygons) return nullptr;
    return &m_pData->m_QuYu[static_cast<std::size_t>(polygon)];
}

// The pointer leads into an element of m_aJunZai and holds only until that vector is resized, so
// it is fetched afresh for each use and not stored. An index outside the list, as when there are
// no loads, gives null.
CYxbQuYu* CTabYxbJunBuJiao::Region() {
    if (!m_pData) return nullptr;
    std::vector<CYxbJuBuJunZai>& loads = m_pData->m_HeZai.m_aJunZai;
    const int current = m_pData->m_HeZai.m_nCurJunZai;
    if (current < 0 || current >= static_cast<int>(loads.size())) return nullptr;
    return &loads[static_cast<std::size_t>(current)].m_QuYu;
}

std::vector<CYxbJuBuJiZhong>* CTabYxbJiZhong::Items() { return m_pData ? &m_pData->m_HeZai.m_aJiZhong : nullptr; }

// Needs no test of m_pData: the row operations call AfterRows only after Items() has returned a
// list, and Items() returns null without data.
void CTabYxbJiZhong::AfterRows() { m_pData->m_HeZai.RenumberJiZhong(); }

int CTabYxbJiZhong::ReSetCellData() {
    ClearEasyTable();
    Columns(*this, {28, 40, 56, 56, 70}, {"编号", "荷载\n属性", "x(m)", "y(m)", "荷载数值\n(kN)"});
    EnableRowMenu("个荷载");
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CLdjxCellMaker maker;
    // The maker adds its cells to the grid named here, so this must be set before the first cell
    // is requested.
    maker.m_pGrid = this;
    int row = 0;
    // The loop variable must be a reference, because the cells are given the addresses of its
    // fields. With a copy, edits would go to a temporary and not to the load.
    for (CYxbJuBuJiZhong& load : m_pData->m_HeZai.m_aJiZhong) {
        ++row;
        AddText(row, 1, "%d", row);
        AddCheck(row, 2, &load.m_nKind, kYxbHeZaiKindTexts);
        AddFloat(row, 3, &load.m_Point.x, "%.3f");
        AddFloat(row, 4, &load.m_Point.y, "%.3f");
        maker.AddLargeFloatCell(row, 5, &load.m_fValue, "%.2f")->SetTiShi(kYxbPointLoadNote);
    }
    m_nHangNum = row;
    return 1;
}

std::vector<CYxbJuBuXianZai>* CTabYxbXian::Items() { return m_pData ? &m_pData->m_HeZai.m_aXianZai : nullptr; }

void CTabYxbXian::AfterRows() { m_pData->m_HeZai.RenumberXianZai(); }

int CTabYxbXian::ReSetCellData() {
    ClearEasyTable();
    Columns(*this, {28, 34, 40, 40, 44, 40, 40, 44},
            {"编号", "荷载\n属性", "x1(m)", "y1(m)", "q1\n(kN/m)", "x2(m)", "y2(m)", "q2\n(kN/m)"});
    EnableRowMenu("个荷载");
    // An edit announces changed data but asks for no re-read, since no cell in this grid depends
    // on the value of another. The corner grid differs there.
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    m_nHangNum = 0;
    if (!m_pData) return 1;
    CLdjxCellMaker maker;
    maker.m_pGrid = this;
    int row = 0;
    for (CYxbJuBuXianZai& load : m_pData->m_HeZai.m_aXianZai) {
        ++row;
        AddText(row, 1, "%d", row);
        AddCheck(row, 2, &load.m_nKind, kYxbHeZaiKindTexts);
        AddFloat(row, 3, &load.m_ptStart.x, "%.3f");
        AddFloat(row, 4, &load.m_ptStart.y, "%.3f");
        maker.AddLargeFloatCell(row, 5, &load.m_fQ1, "%.2f");
        AddFloat(row, 6, &load.m_ptEnd.x, "%.3f");
        AddFloat(row, 7, &load.m_ptEnd.y, "%.3f");
        maker.AddLargeFloatCell(row, 8, &load.m_fQ2, "%.2f");
    }
    m_nHangNum = row;
    return 1;
}
