// The floating-stability tool's input page, caisson page and
// calculation-information page.

#include <calcframe/base_sgt.h>
#include <calcframe/easy_table.h>
#include <gravitymodel/caisson_dialogs.h>
#include <toolframe/ten_point_template.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/requests.h>

#include "floatcheck/fywd_pages.h"

namespace floatcheck {

namespace {

using ui::Kind;

// For controls that must exist in the template but are neither seen nor operated. The table ids
// carry it too: OnInitDialog hands them to CreateEasyTable, so a table's id and rectangle belong
// together.
constexpr unsigned kHiddenDisabled = ui::style::Hidden | ui::style::Disabled;

// The tab area ends at 2 + 196 = 198 and the preview starts at 200, so widening one means moving
// the other. The caisson and ballast templates, 192 by 196, are sized to fit the 196 by 228 tab
// area.
const ui::DialogTemplate kMainTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kMainPageId, "", {290, 232}, {"宋体", 10}, ui::style::Child,
    {{kTabId, Kind::Static, "", {2, 2, 196, 228}},
     {kPreviewId, Kind::Static, "", {200, 2, 88, 228}},
     {ui::IDOK, Kind::PushButton, "OK", {0, 0, 1, 1}, kHiddenDisabled},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {0, 0, 1, 1}, kHiddenDisabled}}});

const ui::DialogTemplate kCaissonTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kCaissonPageId, "沉箱尺寸", {192, 196}, {"宋体", 10}, ui::style::Child,
    {{kSizeTableId, Kind::PushButton, "IDC_BTN_CXCC", {2, 2, 186, 120}, kHiddenDisabled},
     {kInteractiveCheckId, Kind::CheckBox, "交互横腔尺寸", {2, 126, 62, 12}},
     {kEqualWidthsButtonId, Kind::PushButton, "横腔尺寸均分", {64, 125, 58, 14}},
     {kIrregularButtonId, Kind::PushButton, "异型沉箱参数交互", {124, 125, 64, 14}},
     {kCellWidthTableId, Kind::PushButton, "IDC_BTN_HQCC", {2, 143, 186, 50}, kHiddenDisabled},
     {ui::IDOK, Kind::PushButton, "OK", {0, 0, 1, 1}, kHiddenDisabled},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {0, 0, 1, 1}, kHiddenDisabled}}});

const ui::DialogTemplate kBallastTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kBallastPageId, "计算信息", {192, 196}, {"宋体", 10}, ui::style::Child,
    {{kParameterTableId, Kind::PushButton, "IDC_BTN_FYCS", {2, 2, 186, 134}, kHiddenDisabled},
     {-1, Kind::Static, "压载高度", {2, 140, 60, 10}},
     {kBallastTableId, Kind::PushButton, "IDC_BTN_YZGD", {2, 151, 186, 42}, kHiddenDisabled},
     {ui::IDOK, Kind::PushButton, "OK", {0, 0, 1, 1}, kHiddenDisabled},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {0, 0, 1, 1}, kHiddenDisabled}}});

// A refresh can arrive before OnInitDialog has created the tables. It is then skipped without
// loss, since OnInitDialog ends with a refill.
void RefillIfMade(CEasyTableWnd& table) {
    if (table.IsCreated()) table.UpdateTable();
}

}  // namespace

// --- Caisson page --------------------------------------------------------

CDlgFuYouCaisson::CDlgFuYouCaisson() : CToolSubPage(kCaissonTemplate) {
    // Refills its own tables first, then passes the message up so that the main page takes over
    // the cell count. The main page answers to the ballast page only, so the message does not
    // circle back here.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RefreshTables();
        SendUp(ui::kMsgRefresh);
        return 0;
    });
    OnCommand(kInteractiveCheckId, [this] { ToggleInteractiveWidths(); });
    OnCommand(kEqualWidthsButtonId, [this] { DivideCellsEqually(); });
    OnCommand(kIrregularButtonId, [this] { EditIrregularCaisson(); });
}

// The tables point into the tool's data and do not copy it, so the data must outlive the page.
// m_pData has to be set before the page is created; without it both tables get a null caisson.
bool CDlgFuYouCaisson::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    gravitymodel::CGRQWChenXiang_JuXing* caisson = m_pData ? &m_pData->m_ChenXiang : nullptr;
    m_sizeTable.m_pChenXiang = caisson;
    m_sizeTable.m_bNoPosition = 1;
    m_sizeTable.m_nUnused = m_bInteractiveWidths;
    m_widthTable.m_pChenXiang = caisson;
    CreateEasyTable(this, &m_sizeTable, kSizeTableId, 5);
    CreateEasyTable(this, &m_widthTable, kCellWidthTableId, 5);
    // State 1 goes with interactive widths, 2 without. ToggleInteractiveWidths uses the same
    // pairing, so change both together.
    m_widthTable.SetTableState(m_bInteractiveWidths ? 1 : 2);
    RefreshTables();
    return true;
}

void CDlgFuYouCaisson::RefreshTables() {
    RefillIfMade(m_sizeTable);
    RefillIfMade(m_widthTable);
}

// The page sits two levels up: the parent is the tab, its parent the main page. If either is
// absent the message is dropped.
void CDlgFuYouCaisson::SendUp(unsigned msg) {
    if (ui::Window* tab = GetParent())
        if (ui::Window* page = tab->GetParent()) page->Send(msg, 0, 0);
}

// The member flag decides, not the check box: it is flipped first and the box is then set to
// match. The width table takes its new state before the refill.
void CDlgFuYouCaisson::ToggleInteractiveWidths() {
    m_bInteractiveWidths = m_bInteractiveWidths ? 0 : 1;
    if (auto* box = dynamic_cast<ui::Button*>(GetDlgItem(kInteractiveCheckId))) box->SetCheck(m_bInteractiveWidths);
    m_widthTable.SetTableState(m_bInteractiveWidths ? 1 : 2);
    RefillIfMade(m_widthTable);
    m_sizeTable.m_nUnused = m_bInteractiveWidths;
}

void CDlgFuYouCaisson::DivideCellsEqually() {
    if (!m_pData) return;
    if (ui::MessageBox(this, "均分横腔尺寸会覆盖已经交互的各横腔尺寸，是否继续?", "警告", ui::MB_YESNO) != ui::IDYES) return;
    gravitymodel::CGRQWChenXiang_JuXing& caisson = m_pData->m_ChenXiang;
    if (caisson.GetChenXiangType() != gravitymodel::CX_JuXing) return;
    // Overwrites the cell widths, hence the question above. Afterwards kMsgDataChanged goes up,
    // not the kMsgRefresh that the main page answers with FollowCellCount.
    caisson.CalHQB();
    RefillIfMade(m_widthTable);
    SendUp(ui::kMsgDataChanged);
}

void CDlgFuYouCaisson::EditIrregularCaisson() {
    // Only a return of 1 counts as an edit; any other result leaves tables and main page
    // untouched.
    if (!m_pData || gravitymodel::RunYXCX(&m_pData->m_ChenXiang, 0) != 1) return;
    RefreshTables();
    SendUp(ui::kMsgDataChanged);
}

// --- Calculation-information page -----------------------------------------

CDlgFuYouBallast::CDlgFuYouBallast() : CToolSubPage(kBallastTemplate) {
    // Refilled here only: the main page sends it after a new cell count.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RefreshTables();
        return 0;
    });
}

bool CDlgFuYouBallast::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    // Both tables share one parameter object, so a cell count stored by FollowCellCount reaches
    // them at the next refill.
    CGRQWFuYouWenDingParam* param = m_pData ? &m_pData->m_Param : nullptr;
    m_parameterTable.m_pParam = param;
    m_ballastTable.m_pParam = param;
    CreateEasyTable(this, &m_parameterTable, kParameterTableId, 5);
    CreateEasyTable(this, &m_ballastTable, kBallastTableId, 5);
    RefreshTables();
    return true;
}

void CDlgFuYouBallast::RefreshTables() {
    RefillIfMade(m_parameterTable);
    RefillIfMade(m_ballastTable);
}

// --- Main page -------------------------------------------------------------

CDlgFuYouTool::CDlgFuYouTool() : CToolInputPage(kMainTemplate, kTabId, kPreviewId) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        FollowCellCount();
        return 0;
    });
}

// Data first, then creation, then registration: no page is registered unless both could be
// created. Returns 0 on failure.
int CDlgFuYouTool::CreateSubPages() {
    CFuYouToolData* data = Data();
    if (!data) return 0;
    m_caisson.m_pData = data;
    m_ballast.m_pData = data;
    if (!m_caisson.Create(this) || !m_ballast.Create(this)) return 0;
    RegisterPage("沉箱尺寸", &m_caisson);
    RegisterPage("计算信息", &m_ballast);
    return 1;
}

void CDlgFuYouTool::DrawInputSketch(CBase_SGT& canvas, int, float, float, float) {
    if (CFuYouToolData* data = Data()) data->DrawCaissonSketch(canvas, 0.0, 0.0, 1.0);
}

void CDlgFuYouTool::FollowCellCount() {
    CFuYouToolData* data = Data();
    if (!data) return;
    // The caisson keeps its own count; only the parameters get the bounded one. A count of 3 stays
    // 3, while 12 becomes kMaxRows and is reported. It must be stored before the send, because the
    // ballast page refills from it.
    data->m_Param.m_nHengQiang = BoundedCellCount(data->m_ChenXiang.m_nHQ);
    m_ballast.Send(ui::kMsgRefresh, 0, 0);
}

// Calls the pages directly, so no kMsgRefresh is sent and the stored cell count stays as it is.
void CDlgFuYouTool::RefreshAll() {
    m_caisson.RefreshTables();
    m_ballast.RefreshTables();
    OnDataChanged();
}

}  // namespace floatcheck
