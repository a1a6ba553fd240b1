// FrameDemo's tables, sub-pages and input page.

#include <calcframe/easy_table.h>
#include <ui/messages.h>

#include <toolframe/tool_entry_run.h>

#include "frame_demo.h"

namespace framedemo {

namespace {

// Builds the input page from two tables whose cells point straight into the data object, beside a
// sketch of the plate. A table's ReSetCellData clears the grid and lays it out again from the
// current data, and a change in a cell raises kMsgDataChanged so that the sketch can follow. The
// defaults button goes the other way: it changes the data first and then refreshes the tables.
const ui::DialogTemplate kInputPageTemplate{
    kInputTemplate, "", {340, 268}, {"宋体", 9}, ui::style::Child,
    {{kTabId, ui::Kind::Static, "TAB", {4, 4, 200, 258}},
     {kPreviewId, ui::Kind::Static, "PREVIEW", {208, 4, 128, 200}},
     {kStatusId, ui::Kind::Static, "", {208, 210, 128, 30}}}};

const ui::DialogTemplate kGeometryPageTemplate{
    kGeometryTemplate, "", {196, 230}, {"宋体", 9}, ui::style::Child,
    {{kGeometryTableId, ui::Kind::Static, "TABLE", {2, 2, 190, 120}}}};

const ui::DialogTemplate kLoadPageTemplate{
    kLoadTemplate, "", {196, 230}, {"宋体", 9}, ui::style::Child,
    {{kLoadTableId, ui::Kind::Static, "TABLE", {2, 2, 190, 120}}}};

void StartTable(CMTTable& table) {
    int widths[] = {0, 120, 100, -1};
    // The widths are converted to positions in place, so this must come before IniEasyTable; the
    // -1 ends the list.
    CEasyTableWnd::LieWid2LiePos(widths);
    const char* titles[] = {"项目", "数值"};
    table.IniEasyTable(1, 0, widths, titles);
}

}  // namespace

int CGeometryTable::ReSetCellData() {
    if (!m_pData) return 0;
    ClearEasyTable();
    StartTable(*this);
    AddText(1, 1, "边长 a(m)");
    // The limit applies to this cell; a side loaded from a file does not pass through it, and
    // CheckData tests that the value is above 0.
    AddDouble(1, 2, &m_pData->m_dSide, "%.3f")->SetLimit(0.1, 100);
    AddText(2, 1, "输入荷载");
    // Checking it adds the load row: the grid is rebuilt.
    AddCheck(2, 2, &m_pData->m_bHasLoad)->AddReact(4, 0, 0, 0);
    m_nHangNum = 2;
    if (m_pData->m_bHasLoad) {
        AddText(3, 1, "荷载 q(kPa)");
        AddDouble(3, 2, &m_pData->m_dLoad, "%.2f")->SetLimit(0, 1000);
        // The row count must follow the switch: 3 with the load row, 2 without it.
        m_nHangNum = 3;
    }
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    SetIfInvalidate(1);
    return 1;
}

int CLoadTable::ReSetCellData() {
    if (!m_pData) return 0;
    static const char* const kGroups[] = {"荷载自上", "荷载自左"};
    ClearEasyTable();
    StartTable(*this);
    AddText(1, 1, "荷载组合");
    // The stored group is the index into kGroups, 0 from above and 1 from the left, so the order
    // of the names must match DrawSketch.
    AddInt(1, 2, &m_pData->m_nGroup, 2, kGroups);
    AddText(2, 1, "恢复默认数据");
    AddText(2, 2, "...")->SetButton(1, kDefaultsButtonCode);
    m_nHangNum = 2;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    SetIfInvalidate(1);
    return 1;
}

CFrameDemoInputPage::CFrameDemoInputPage()
    : CToolInputPage(kInputPageTemplate, kTabId, kPreviewId),
      m_geometry(kGeometryPageTemplate, kGeometryTableId),
      m_load(kLoadPageTemplate, kLoadTableId) {
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM l) { return OnCellButton(w, l); });
}

int CFrameDemoInputPage::CreateSubPages() {
    // The data pointer is set before Create because OnInitDialog passes it on to the table, and a
    // table without data builds no rows.
    m_geometry.m_pData = &Data();
    if (!m_geometry.Create(this)) return 0;
    RegisterPage("几何尺寸", &m_geometry);
    RegisterTable(&m_geometry.m_table);
    m_load.m_pData = &Data();
    if (!m_load.Create(this)) return 0;
    RegisterPage("荷载", &m_load);
    RegisterTable(&m_load.m_table);
    return 1;
}

void CFrameDemoInputPage::DrawInputSketch(CBase_SGT& canvas, int loadGroup, float x0, float y0, float scale) {
    Data().DrawSketch(canvas, loadGroup, x0, y0, scale);
}

void CFrameDemoInputPage::OnDataChanged() {
    // The group is copied before drawing, as the sketch is drawn for m_nLoadGroup and would
    // otherwise show the previous side.
    m_nLoadGroup = Data().m_nGroup;
    DrawSketch();
}

ui::LRESULT CFrameDemoInputPage::OnCellButton(ui::WPARAM wParam, ui::LPARAM lParam) {
    // The load table's button cell: column 2 of row 2.
    if (lParam != kDefaultsButtonCode || wParam != ui::MAKEWPARAM(2, 2)) return 0;
    Data().SetDefaults();
    // SetDefaults changes only the data, so the tables must be refreshed; a load row that was
    // switched off comes back this way.
    RefreshAll();
    if (ui::Window* status = GetDlgItem(kStatusId)) status->SetText("已恢复默认数据");
    return 0;
}

int RunFrameDemo(const char* workPath, const char* title) {
    return toolframe::RunStandAloneEntry<CFrameDemoData, CFrameDemoInputPage, CFrameDemoJiSuan, CFrameDemoRes>(
        workPath, title, DescribeFrameDemo);
}

}  // namespace framedemo
