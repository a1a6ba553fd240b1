// The hoisting tool's input table, pages and entry run.

#include <cfloat>

#include <calcframe/easy_table.h>
#include <calcframe/globals.h>
#include <calcframe/ji_suan_base.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <toolframe/tool_entry_run.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "memberhoist/diaoyun_pages.h"

namespace memberhoist {

namespace {

using ui::Kind;
namespace st = ui::style;
const ui::DialogFont kPageFont{"宋体", 10};
// A control with this style is neither seen nor used; it marks the rectangle, found by its id,
// where a table or preview goes.
constexpr unsigned kPlaceholder = st::Hidden | st::Disabled;

// Built once, on the first call, and kept for the life of the program, so the returned reference
// stays valid for every page made from it. The other template functions work the same way.
const ui::DialogTemplate& InputTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kInputTemplate, "", {318, 198}, kPageFont, st::Child,
        {{kPreviewId, Kind::PushButton, "DXF", {5, 5, 122, 188}, kPlaceholder},
         {kTabId, Kind::Static, "Tab1", {128, 5, 185, 188}},
         {kPromptId, Kind::RichText, "", {158, 87, 23, 9}, st::ReadOnly | st::MultiLine},
         {kUnusedDxfId, Kind::PushButton, "DXF", {5, 5, 10, 10}, kPlaceholder}}});
    return tmpl;
}

const ui::DialogTemplate& ParamTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kParamTemplate, "", {218, 84}, kPageFont, st::Child,
        // The table's 200 + 100 pixels of columns and its three 25-pixel rows
        // within the tab control beside the picture.
        {{kTablePlaceholderId, Kind::PushButton, "TAB", {5, 7, 175, 46}, kPlaceholder},
         {kBitmapButtonId, Kind::PushButton, "BMP", {0, 1, 6, 6}, st::OwnerDraw | st::Hidden}}});
    return tmpl;
}

// The preview takes units 0 to 160 and the tab control 165 to 325, with a gap of 5. OnSize repeats
// these numbers, so change both together.
const ui::DialogTemplate& FigureTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kFigureTemplate, "", {325, 240}, kPageFont, st::Child,
        {{kFigurePreviewId, Kind::PushButton, "DXF", {0, 0, 160, 240}, st::Hidden},
         {kBitmapButtonId, Kind::PushButton, "BMP", {0, 1, 6, 6}, st::OwnerDraw | st::Hidden},
         {kFigureTabId, Kind::TabControl, "Tab1", {165, 0, 160, 240}}}});
    return tmpl;
}

const ui::DialogTemplate& TableTemplate() {
    static const ui::DialogTemplate tmpl = toolframe::AtTenPointBase(ui::DialogTemplate{
        kTableTemplate, "", {110, 160}, kPageFont, st::Child,
        {{kTablePlaceholderId, Kind::PushButton, "TABLE", {5, 5, 100, 150}, st::Hidden},
         {kFigurePreviewId, Kind::PushButton, "DXF", {0, 0, 10, 10}, st::Hidden},
         {kBitmapButtonId, Kind::PushButton, "BMP", {0, 1, 6, 6}, st::OwnerDraw | st::Hidden}}});
    return tmpl;
}

}  // namespace

// Cells are bound to the addresses of the data object's members, so an accepted edit lands in the
// data at once and the object must outlive the rows. Without data the grid stays empty and the
// result is 0. CreateJss fills its own table through the same code, so a change here also changes
// the document.
int CTabDiaoYun::ReSetCellData() {
    ClearEasyTable();
    // Column edges, not widths: the name column to 200, the value to 300.
    const int positions[] = {0, 200, 300, -1};
    IniEasyTable(7, 0, positions, static_cast<const char* const*>(nullptr));
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    if (!m_pData) return 0;
    CDiaoYunData& d = *m_pData;
    AddText(1, 1, "受力吊环数n");
    AddInt(1, 2, &d.m_nRings)->SetLimit(kMinRings, kMaxRings);
    AddText(2, 1, "构件的总重力设计值F(kN)");
    // F has no limit here: -5 can be typed, and it is CheckData that refuses a weight of zero or
    // less.
    AddFloat(2, 2, &d.m_fF, "%.3f");
    AddText(3, 1, "钢筋的抗拉强度设计值f`y~(N/mm^2~)");
    AddFloat(3, 2, &d.m_fFy, "%.3f")->SetLimit(kMinStrength, kMaxStrength);
    // Must equal the number of rows added above.
    m_nHangNum = 3;
    return 1;
}

int RunDiaoYun(const char* workPath, const char* title) {
    auto data = std::make_unique<CDiaoYunData>();
    DescribeDiaoYun(*data);
    toolframe::WorkPathGuard guard(workPath);
    // Comes after DescribeDiaoYun, which would otherwise overwrite the caller's title. A null or
    // empty title keeps "吊运".
    if (title && *title) data->m_strFullName = title;
    Set_DialogShell_ForOcxUse(1);
    // The shell takes over the data object here, so data is null afterwards. The guard stays in
    // this scope and puts the earlier work path back when the function returns.
    toolframe::RunToolShell<CDlgDiaoYunInput, CDiaoYunJiSuan, CDiaoYunResult, CDlgDiaoYunFigure, CDlgDiaoYunTable>(
        std::move(data), guard, toolframe::ShellMode{});
    return 1;
}

}  // namespace memberhoist

using namespace memberhoist;

CDlgDiaoYunParam::CDlgDiaoYunParam() : CToolSubPage(ParamTemplate()) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RefreshTable();
        return 0;
    });
    OnMessage(ui::kMsgRowSelected, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

// CreateSubPages sets m_pData before it creates this page; the pointer is passed on to the table
// before the table window is made, since the rows are bound through it.
bool CDlgDiaoYunParam::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_table.m_pData = m_pData;
    CreateEasyTable(this, &m_table, kTablePlaceholderId, 5);
    return true;
}

// A refresh may arrive before the table window exists, and is then ignored.
void CDlgDiaoYunParam::RefreshTable() {
    if (m_table.IsCreated()) m_table.UpdateTable();
}

CDlgDiaoYunInput::CDlgDiaoYunInput() : CToolInputPage(InputTemplate(), kTabId, kPreviewId) {
    m_pageFrame = {2, toolframe::kTabPageTopCompact, 4, 34};
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        m_param.RefreshTable();
        return 0;
    });
    // A pick in the picture means nothing.
    OnMessage(ui::kMsgPicked, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

// The preview holds a plain pointer to the picture, and m_pPicture is destroyed before the
// inherited preview, so the pointer is cleared first.
CDlgDiaoYunInput::~CDlgDiaoYunInput() { m_preview.SetDxf(nullptr); }

bool CDlgDiaoYunInput::OnInitDialog() {
    CToolInputPage::OnInitDialog();
    m_tab.SetMinTabWidth(10);
    return true;
}

// Data() is null when the page holds another type of data object; that, or a sub-page that cannot
// be created, gives 0 and no tab is registered.
int CDlgDiaoYunInput::CreateSubPages() {
    m_param.m_pData = Data();
    if (!m_param.m_pData || !m_param.Create(this)) return 0;
    RegisterPage("吊运计算", &m_param);
    return 1;
}

// The base goes first because LoadPicture does nothing until the preview window exists. The base's
// result is passed on unchanged.
int CDlgDiaoYunInput::PostCreate() {
    const int made = CToolInputPage::PostCreate();
    m_param.RefreshTable();
    LoadPicture();
    return made;
}

void CDlgDiaoYunInput::OnSelChangeTab() {
    CToolInputPage::OnSelChangeTab();
    if (m_tab.GetCurSel() == 0) m_param.RefreshTable();
    LoadPicture();
}

void CDlgDiaoYunInput::RefreshAll() {
    m_param.RefreshTable();
    LoadPicture();
}

void CDlgDiaoYunInput::LoadPicture() {
    if (!m_preview.IsCreated()) return;
    auto picture = std::make_unique<CYqMetaFile>();
    // A failed load may leave part of a picture behind; clearing it makes the preview blank.
    if (picture->LoadData(G_strExePath + kPictureFile) != 1) picture->Clear();
    m_preview.m_crBack = ui::RGB(255, 255, 255);
    m_preview.SetDxf(picture.get());
    m_preview.All();
    m_preview.Invalidate();
    // Must stay last: the assignment destroys the old picture, which the preview pointed at until
    // SetDxf above gave it the new one.
    m_pPicture = std::move(picture);
}

int CDlgDiaoYunInput::LoadPrompt(int clear) {
    // The leading :: reaches the free function; without it the name would find this one-argument
    // member and the call would not compile.
    return ::LoadPrompt(dynamic_cast<ui::RichText*>(GetDlgItem(kPromptId)), clear);
}

// A tab change, a refresh and a data change all end in BuildCanvas; a pick goes to the shared
// handler together with this page's preview.
CDlgDiaoYunFigure::CDlgDiaoYunFigure() : CDlgBase(FigureTemplate()) {
    OnNotify(kFigureTabId, ui::Notify::TabSelChanged, [this](const ui::Notification&) { BuildCanvas(); });
    for (unsigned msg : {ui::kMsgRefresh, ui::kMsgDataChanged})
        OnMessage(msg, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            BuildCanvas();
            return 0;
        });
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM) { return OnDxfPick(&m_preview, w); });
}

CDlgDiaoYunFigure::~CDlgDiaoYunFigure() { m_preview.SetDxf(nullptr); }

// Both objects are borrowed: the page never deletes them. Until this call the pointers are null,
// which GetResultObject allows for.
void CDlgDiaoYunFigure::SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
    m_pData = data;
    m_pCalc = calc;
}

CJsResultBase* CDlgDiaoYunFigure::GetResultObject() { return m_pCalc ? m_pCalc->m_pResult : nullptr; }

int CDlgDiaoYunFigure::PostCreate() {
    CreateDxfWnd(this, &m_preview, kFigurePreviewId, 5);
    BuildCanvas();
    UpdateData(false);
    return 1;
}

// Scales the template's 325 units to the client width, multiplying before dividing so that
// whole-number division does not lose the fraction early. At 650 pixels the preview ends at
// 650*160/325 = 320 and the tab control starts at 330.
void CDlgDiaoYunFigure::OnSize(ui::Size client) {
    CDlgBase::OnSize(client);
    // Template: the preview over 160 of 325 units, the tab control from 165.
    ui::Window* preview = GetDlgItem(kFigurePreviewId);
    ui::Window* tab = GetDlgItem(kFigureTabId);
    if (preview) preview->Move({0, 0, client.cx * 160 / 325, client.cy});
    if (tab) tab->Move({client.cx * 165 / 325, 0, client.cx, client.cy});
}

void CDlgDiaoYunFigure::BuildCanvas() {
    auto canvas = std::make_unique<CPenSGT>();
    m_preview.SetDxf(canvas.get());
    m_preview.All();
    // Frees the old canvas, so it has to follow SetDxf, when the preview already points at the new
    // one.
    m_pCanvas = std::move(canvas);
    m_preview.Invalidate();
}

CDlgDiaoYunTable::CDlgDiaoYunTable() : CDlgBase(TableTemplate()) {
    InstallTablePageForwarder(*this);
    // The refresh message is answered without redrawing; the drawing is rebuilt through
    // RefreshAll.
    OnMessage(ui::kMsgRefresh, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM) { return OnDxfPick(&m_view, w); });
}

// m_pCanvas is declared after m_view and so destroyed before it; the view must let go of the
// drawing first.
CDlgDiaoYunTable::~CDlgDiaoYunTable() { m_view.SetDxf(nullptr); }

void CDlgDiaoYunTable::SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
    m_pData = data;
    m_pCalc = calc;
}

CJsResultBase* CDlgDiaoYunTable::GetResultObject() { return m_pCalc ? m_pCalc->m_pResult : nullptr; }

// Unlike the figure page, this creates no window for its preview object and draws nothing yet.
int CDlgDiaoYunTable::PostCreate() {
    UpdateData(false);
    return 1;
}

// Passes the owning pointer itself, so the call can replace the drawing while this page remains
// its owner.
void CDlgDiaoYunTable::RefreshAll() { CreatePageCanvas(m_pCanvas, &m_view); }
