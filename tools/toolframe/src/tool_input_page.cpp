// The input page of a calculation tool.

#include "toolframe/tool_input_page.h"

#include <algorithm>
#include <span>

#include <calcframe/base_sgt.h>
#include <calcframe/easy_table.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/shx.h>
#include <calcframe/text_overlap.h>
#include <calcframe/text_size.h>
#include <dialogshell/grow_layout.h>
#include <ui/messages.h>
#include <winport/encoding.h>

#include "toolframe/page_glue.h"

namespace {
// An address inside the plug-in that links this frame: it names the
// plug-in's module file.
void ModuleAnchor() {}
// A row table's room besides its rows: a sideways scroll bar, the frame.
constexpr int kScrollBarPixels = 18;
constexpr int kTableFramePixels = 4;
constexpr int kLayoutPasses = 4;
// The share of its height the sketch preview may give to the tables.
constexpr int kPreviewSpareFifths = 3;
// A sketch asks for no more height than a half of its width.
constexpr int kSketchLeastAspect = 2;
}  // namespace

CToolInputPage::CToolInputPage(const ui::DialogTemplate& tmpl, int tabPlaceholderId, int previewPlaceholderId)
    : CDlgBase(tmpl), m_nTabId(tabPlaceholderId), m_nPreviewId(previewPlaceholderId) {
    OnNotify(m_nTabId, ui::Notify::TabSelChanged, [this](const ui::Notification&) { OnSelChangeTab(); });
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        OnDataChanged();
        return 0;
    });
    OnMessage(ui::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM) { return OnPick(w); });
}

CToolInputPage::~CToolInputPage() {
    // The preview shows the canvas: it goes first.
    m_preview.SetDxf(nullptr);
}

void CToolInputPage::SetObjects(CJsDataBase* data, CJiSuanBase* calc, CJsResultBase* result) {
    m_pData = data;
    m_pCalc = calc;
    m_pResult = result;
}

int CToolInputPage::RegisterPage(std::string_view title, ui::Window* page) {
    if (!page || m_nPageCount >= kMaxPages) {
        Show_JsInfo("页面\"" + std::string(title) + "\"未加入: 页面已满或为空");
        return 0;
    }
    m_strPageTitle[m_nPageCount] = winport::CutToGbkBytes(title, kTitleSlotBytes - 1);
    m_pPages[m_nPageCount] = page;
    ++m_nPageCount;
    return 1;
}

void CToolInputPage::TruncatePages(int count) {
    for (int i = std::max(count, 0); i < m_nPageCount; ++i) {
        m_pPages[i] = nullptr;
        m_strPageTitle[i].clear();
    }
    m_nPageCount = std::clamp(count, 0, m_nPageCount);
}

ui::Window* CToolInputPage::GetPage(int index) const {
    return index >= 0 && index < m_nPageCount ? m_pPages[index] : nullptr;
}

std::string CToolInputPage::GetPageTitle(int index) const {
    return index >= 0 && index < m_nPageCount ? m_strPageTitle[index] : std::string();
}

void CToolInputPage::RegisterTable(CEasyTableWnd* table) {
    if (table && std::find(m_tables.begin(), m_tables.end(), table) == m_tables.end()) m_tables.push_back(table);
}

bool CToolInputPage::OnInitDialog() {
    CDlgBase::OnInitDialog();
    // Fonts come from the plug-in's own folder, never the current one.
    calcframe::SetExePathFromModule(reinterpret_cast<const void*>(&ModuleAnchor));
    G_ShapeFont.SetTxtFont(G_strExePath, "TXT.SHX");
    G_ShapeFont.SetHzFont(G_strExePath, "HZTXT.SHX");
    G_HightText = 1.0f;
    CreateTabControl();
    return true;
}

int CToolInputPage::CreateTabControl() {
    ui::Window* placeholder = GetDlgItem(m_nTabId);
    if (!placeholder || placeholder == &m_tab) return 0;
    const ui::Rect rect = placeholder->GetRect();
    placeholder->Show(ui::ShowCmd::Hide);
    placeholder->SetDlgCtrlID(0);  // the tab control answers to the id from now on
    return m_tab.Create(this, rect, m_nTabId, ui::style::TabStop) ? 1 : 0;
}

int CToolInputPage::PostCreate() {
    CreateDxfWnd(this, &m_preview, m_nPreviewId, 5);
    const int made = CreateSubPages();
    for (int i = 0; i < m_nPageCount; ++i) toolframe::InsertTabPageIn(&m_tab, m_strPageTitle[i], m_pPages[i], m_pageFrame);
    m_tab.SetCurSel(0);
    OnSelChangeTab();
    OnDataChanged();
    return made;
}

void CToolInputPage::OnSize(ui::Size client) {
    CDlgBase::OnSize(client);
    GiveSketchItsHeight();
    GiveRowTablesTheirRows();
}

int CToolInputPage::SketchHeightWanted() const {
    if (!m_preview.IsCreated() || !m_preview.m_pDxf || m_preview.m_pDxf->GetEntityCount() == 0) return 0;
    const CFRect extents = m_preview.m_pDxf->GetFRect();
    const double width = extents.x2 - extents.x1;
    const double height = extents.y2 - extents.y1;
    const int shownWidth = m_preview.GetRect().Width();
    if (width <= 0 || height <= 0) return 0;
    return std::min(shownWidth / kSketchLeastAspect, static_cast<int>(shownWidth * height / width));
}

void CToolInputPage::GiveSketchItsHeight() {
    if (!m_tab.IsCreated() || !m_preview.IsCreated()) return;
    const ui::Rect preview = m_preview.GetRect();
    const ui::Rect tab = m_tab.GetRect();
    if (preview.bottom > tab.top) return;  // the preview is not above the tab control
    // The tab control keeps its template height and the gap above it; what
    // the page grew beyond them goes to a sketch drawn shorter than its shape.
    ui::Rect tabPlaced = tab, previewPlaced = preview;
    for (const ui::ControlTemplate& control : Template().controls) {
        if (control.id == m_nTabId) tabPlaced = ui::DluToPixels(control.rect);
        if (control.id == m_nPreviewId) previewPlaced = ui::DluToPixels(control.rect);
    }
    const int tabBase = tabPlaced.Height();
    const int gap = std::max(0, tabPlaced.top - previewPlaced.bottom);
    const int spare = tab.bottom - tabBase - gap - preview.bottom;
    const int given = std::min(spare, SketchHeightWanted() - preview.Height());
    if (given <= 0) return;
    m_preview.Move({preview.left, preview.top, preview.right, preview.bottom + given});
    m_tab.Move({tab.left, preview.bottom + given + gap, tab.right, tab.bottom});
    if (RowTablesLacking() > 0) {
        // The row tables come first: the sketch takes only room they spare.
        m_preview.Move(preview);
        m_tab.Move(tab);
    }
    m_preview.All();
}

int CToolInputPage::SketchHeightLacking() const {
    return std::max(0, SketchHeightWanted() - m_preview.GetRect().Height());
}

int CToolInputPage::WidthLacking() const {
    int lacking = 0;
    for (int i = 0; i < m_nPageCount; ++i)
        if (const auto* page = dynamic_cast<const ui::Dialog*>(m_pPages[i]); page && page->IsCreated())
            lacking = std::max(lacking, ui::DluToPixels(page->Template().size).cx - page->GetRect().Width());
    return std::max(lacking, SubPageTablesLacking().cx);
}

ui::Size CToolInputPage::SubPageTablesLacking() const {
    ui::Size lacking = dialogshell::TablesLacking(*this);
    for (int i = 0; i < m_nPageCount; ++i) {
        if (!m_pPages[i]) continue;
        const ui::Size page = dialogshell::TablesLacking(*m_pPages[i]);
        lacking = {std::max(lacking.cx, page.cx), std::max(lacking.cy, page.cy)};
    }
    return lacking;
}

int CToolInputPage::RowTablesLacking() const {
    int lacking = 0;
    for (ui::Window* page : m_tab.Children()) {
        const int pageHeight = page->ClientRect().Height();
        for (ui::Window* child : page->Children()) {
            const auto* table = dynamic_cast<const CEasyTableWnd*>(child);
            if (!table || !table->HasTitles()) continue;
            const ui::Rect rect = table->GetRect();
            if (rect.Height() * 2 < pageHeight) continue;
            // What shows of the table: a page below its template size clips it.
            const int shown = std::min(rect.bottom, pageHeight) - rect.top;
            const int needed =
                table->ShownTitleHeight() + kMinVisibleRows * table->m_nHangHeight + kScrollBarPixels + kTableFramePixels;
            lacking = std::max(lacking, needed - shown);
        }
    }
    return lacking;
}

int CToolInputPage::HeightLacking() const {
    return m_nPreviewGiven + SketchHeightLacking() + std::max({0, RowTablesLacking(), SubPageTablesLacking().cy});
}

void CToolInputPage::GiveRowTablesTheirRows() {
    m_nPreviewGiven = 0;
    if (!m_tab.IsCreated() || !m_preview.IsCreated()) return;
    const ui::Rect preview = m_preview.GetRect();
    const ui::Rect tab = m_tab.GetRect();
    if (preview.bottom > tab.top) return;  // the preview is not above the tab control
    const int spare = preview.Height() * kPreviewSpareFifths / 5;
    int given = 0;
    // A page grows its table by the table's share of the page's height, so
    // the step is measured again after each move.
    for (int pass = 0; pass < kLayoutPasses && given < spare; ++pass) {
        const int lacking = RowTablesLacking();
        if (lacking <= 0) break;
        given = std::min(spare, given + lacking + lacking / 2);
        m_preview.Move({preview.left, preview.top, preview.right, preview.bottom - given});
        m_tab.Move({tab.left, tab.top - given, tab.right, tab.bottom});
    }
    m_nPreviewGiven = given;
}

void CToolInputPage::OnSelChangeTab() {
    ShowSelectedTabPage(m_tab, std::span<ui::Window* const>(m_pPages.data(), static_cast<std::size_t>(m_nPageCount)));
}

void CToolInputPage::RefreshAll() {
    for (CEasyTableWnd* table : m_tables) table->UpdateTable();
    OnDataChanged();
}

void CToolInputPage::DrawSketch() {
    CBase_SGT* canvas = CreatePageCanvas(m_pCanvas, &m_preview);
    canvas->Add_Default_LineType();
    canvas->SetCurStyle("HZ");
    DrawInputSketch(*canvas, m_nLoadGroup, 0.0f, 0.0f, 1000.0f);
    calcframe::MakeLabelsReadable(*canvas);
    m_preview.All();
}

int CToolInputPage::LoadPrompt(int clear) { return ::LoadPrompt(GetPromptView(), clear); }
