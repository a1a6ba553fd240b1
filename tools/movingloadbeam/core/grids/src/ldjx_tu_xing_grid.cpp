// The figure-settings grid and the query of the table page.

#include "movingloadbeam/ldjx_tu_xing_grid.h"

#include <string>
#include <vector>

#include <calcframe/easy_table.h>
#include <ui/messages.h>

#include "movingloadbeam/ldjx_grids.h"
#include "movingloadbeam/ldjx_number_list.h"

using ldjxgrid::AddChoice;

namespace {

// Builds the settings rows for whichever figure tab is current and adds the load-position query on
// the query figure. The settings are arrays in the figure draw record, indexed by the tab's id, so
// each figure keeps its own factors. The query lives in the calculation's result, and its cells
// edit it there. After an edit on the query figure the calculation evaluates the query again.
constexpr int kLdjxQueryFigure = 3;

// Texts 1 … count for a drop list storing 0 … count − 1; an empty list
// leaves the cell inactive.
CETCell* AddNumberedChoice(CEasyTableWnd& grid, int row, int* value, int count) {
    std::vector<std::string> names;
    MakeNumberedStrings(1, count, "", names);
    CETCell* cell = AddChoice(grid, row, 2, value, names);
    if (names.empty()) cell->SetState(0);
    return cell;
}

}  // namespace

int CTabLdjxTuXing::CurrentFigureId() const {
    if (!m_pData) return -1;
    const std::vector<int>& ids = m_pData->m_nJtId;
    const int tab = m_pData->m_nCurJt;
    // The tab number is a position in the id list; one outside the list gives -1 instead of a read
    // past its end.
    return tab >= 0 && tab < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(tab)] : -1;
}

int CTabLdjxTuXing::ReSetCellData() {
    ClearEasyTable();
    m_nHangNum = 0;
    const int id = CurrentFigureId();
    // Also covers missing data, for which the id is -1, so m_pData may be used from here on. The
    // refused grid stays empty with zero rows.
    if (id < 0 || id >= kLdjxDrawTabs) return 0;
    CLdjxDrawSet& record = m_pData->m_drawFigure;
    ldjxgrid::SetColumns(*this, {0, 140, 200});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(4, 0, 0, 0);
    CLdjxCellMaker maker = ldjxgrid::MakerFor(*this);
    AddText(1, 1, "梁跨尺寸标注");
    AddCheck(1, 2, &record.m_bTabDim[id]);
    AddText(2, 1, "标题字体高度系数");
    maker.AddDrawFactorCell(2, 2, &record.m_fTabTitleFactor[id], "%.2f");
    AddText(3, 1, "图中标注字体高度系数");
    maker.AddDrawFactorCell(3, 2, &record.m_fTabNoteFactor[id], "%.2f");
    int row = 4;
    if (id == 2 || id == kLdjxQueryFigure) {
        AddText(row, 1, "曲线高度缩放倍数");
        maker.AddDrawFactorCell(row++, 2, &record.m_fTabCurveScale[1][id], "%.2f");
    }
    if (id == kLdjxQueryFigure && m_pJiSuan) row = AddQueryRows(row);
    // `row` is the next free row. Figure 2 ends at 5 and has 4 rows; the query figure with a
    // beam-section query ends at 11 and has 10.
    m_nHangNum = row - 1;
    return 1;
}

int CTabLdjxTuXing::AddQueryRows(int row) {
    CLdjxResult& result = m_pJiSuan->Result();
    CLdjxQuery& query = result.m_query;
    const CLdjxSections& sections = result.m_sections;
    // Has to run before the cells are built, because the span number in the query is used below to
    // look up the section count.
    NormalizeQuery(query, sections);
    const int spans = sections.SpanCount();

    AddText(row, 1, "查询类型");
    AddChoice(*this, row++, 2, &query.m_nKind, {"梁截面", "支座反力"});
    AddText(row, 1, "内力类型");
    if (query.m_nKind == 0) {
        static const char* const kNames[2] = {"剪力", "弯矩"};
        static const char* const kValues[2] = {"1", "2"};
        AddInt(row++, 2, &query.m_nQuantity, 2, kNames, nullptr, kValues);
        AddText(row, 1, "梁跨号");
        AddNumberedChoice(*this, row++, &query.m_nItem, spans);
        AddText(row, 1, "截面编号");
        // The section list belongs to the chosen span, so it changes with the span number. Without
        // spans the count is 0 and CountIn is not called.
        AddNumberedChoice(*this, row++, &query.m_nSection, spans > 0 ? sections.CountIn(query.m_nItem) : 0);
        static const char* const kSides[2] = {"左侧", "右侧"};
        AddText(row, 1, "截面左右");
        AddCheck(row++, 2, &query.m_nSide, kSides);
    } else {
        static const char* const kNames[1] = {"竖向反力"};
        static const char* const kValues[1] = {"1"};
        AddInt(row++, 2, &query.m_nQuantity, 1, kNames, nullptr, kValues);
        AddText(row, 1, "支座号");
        // There is one more support than there are spans: 3 spans offer supports 1 to 4. Without
        // spans the list is empty and the cell inactive.
        AddNumberedChoice(*this, row++, &query.m_nItem, spans > 0 ? spans + 1 : 0);
    }
    static const char* const kExtremes[2] = {"最小", "最大"};
    AddText(row, 1, "最大最小");
    AddCheck(row++, 2, &query.m_nExtreme, kExtremes);
    return row;
}

void CTabLdjxTuXing::AfterDataChange(int, int) {
    // On the other figures an edit changes only drawing settings, so no query is needed.
    if (m_pJiSuan && CurrentFigureId() == kLdjxQueryFigure) m_pJiSuan->QueryLoadPosition();
}
