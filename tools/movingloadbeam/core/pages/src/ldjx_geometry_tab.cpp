// The geometry tab: spans and ends, the span-data copy and the hidden
// test buttons of the data file.

#include <algorithm>
#include <string>

#include <calcframe/easy_table.h>
#include <calcframe/globals.h>
#include <calcframe/typed_format.h>
#include <toolframe/page_glue.h>
#include <ui/messages.h>
#include <ui/requests.h>

#include "movingloadbeam/ldjx_pages.h"
#include "movingloadbeam/ldjx_templates.h"

namespace {

// Whether the test buttons show; one switch for the whole library.
int g_bLdjxTestButtons = 0;

}  // namespace

namespace ldjxpage {

// Puts a colour-offset button in place of the template's button `id`.
void ReplaceByColourButton(ui::Window& page, int id, CButtonST& button, const char* tooltip) {
    ui::Window* placeholder = page.GetDlgItem(id);
    // When the lookup already yields the colour button itself, the swap was done before and a
    // second call does nothing.
    if (!placeholder || placeholder == &button) return;
    const ui::Rect rect = placeholder->GetRect();
    const std::string text = placeholder->GetText();
    // The placeholder gives up its id before the new button takes it, otherwise two children would
    // answer to the same id. Its place and text were read beforehand.
    placeholder->Show(ui::ShowCmd::Hide);
    placeholder->SetDlgCtrlID(0);
    button.Create(&page, rect, id, ui::style::TabStop);
    button.SetText(text);
    button.OffsetColor(0, 30);
    button.SetTooltip(tooltip);
}

}  // namespace ldjxpage

CDlgLdjxJiHe::CDlgLdjxJiHe() : CLdjxInputTab(ldjxpage::GeometryPageTemplate()) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RefreshGrids();
        return 0;
    });
    // The LPARAM carries the window pointer of the grid whose row changed, which OnGridSelect
    // compares with the span table.
    OnMessage(ui::kMsgRowSelected, [this](ui::WPARAM, ui::LPARAM l) -> ui::LRESULT {
        OnGridSelect(l);
        return 0;
    });
    OnCommand(ldjxpage::kCopySpanButtonId, [this] { OnCopyKua(); });
    OnCommand(ldjxpage::kTestLoadButtonId, [this] { OnTestLoad(); });
    OnCommand(ldjxpage::kTestSaveButtonId, [this] { OnTestSave(); });
}

bool CDlgLdjxJiHe::OnInitDialog() {
    CLdjxInputTab::OnInitDialog();
    ldjxpage::ReplaceByColourButton(*this, ldjxpage::kCopySpanButtonId, m_copyButton, "将当前跨的信息拷贝到其它跨");
    // One grid class serves three tables, and the kind tells them apart: 0 the span count, -1 the
    // left end, 1 the right end.
    m_spanCount.m_nKind = 0;
    m_leftEnd.m_nKind = -1;
    m_rightEnd.m_nKind = 1;
    // The input page sets m_pData before it creates this tab, so the grids get a valid pointer
    // here, ahead of their own creation and first fill.
    m_spanCount.m_pData = m_spans.m_pData = m_leftEnd.m_pData = m_rightEnd.m_pData = m_fem.m_pData = m_pData;
    CreateEasyTable(this, &m_spanCount, ldjxpage::kSpanCountGridId, 5);
    CreateEasyTable(this, &m_spans, ldjxpage::kSpanGridId, 5);
    CreateEasyTable(this, &m_leftEnd, ldjxpage::kLeftEndGridId, 5);
    CreateEasyTable(this, &m_rightEnd, ldjxpage::kRightEndGridId, 5);
    CreateEasyTable(this, &m_fem, ldjxpage::kFemGridId, 5);
    RefreshGrids();
    return true;
}

void CDlgLdjxJiHe::RefreshGrids() {
    // A refresh can arrive before the tables exist, so those not yet created are skipped.
    for (CEasyTableWnd* grid : std::initializer_list<CEasyTableWnd*>{&m_spanCount, &m_spans, &m_leftEnd, &m_rightEnd, &m_fem})
        if (grid->IsCreated()) grid->UpdateTable();
}

void CDlgLdjxJiHe::OnGridSelect(ui::LPARAM grid) {
    // The span table is cast to ui::Window first, because the pointer in the message is that of
    // the window base. Selections in the other tables of this tab are ignored.
    if (!m_pData || grid != reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(&m_spans))) return;
    const int row = m_spans.GetCurHang();
    // Rows count from 1 like m_nCurKua, so with 3 spans only rows 1 to 3 are taken; the heading or
    // a spare row changes nothing.
    if (row < 1 || row > m_pData->m_nKua) return;
    m_pData->m_nCurKua = row;
    OnDataChangedUp(this);
}

// Copies the chosen groups of values from the current span to each span in the dialog's range,
// then recomputes the positions and has every tab refilled. Cancelling leaves the data untouched.
void CDlgLdjxJiHe::OnCopyKua() {
    if (!m_pData) return;
    CLdjxData& d = *m_pData;
    const int n = std::clamp(d.m_nKua, 1, kLdjxMaxSpans);
    CDlgLdjxCopyKua dialog;
    dialog.m_nCurKua = std::clamp(d.m_nCurKua, 1, n);
    dialog.m_nKuaCount = n;
    if (dialog.DoModal() != ui::IDOK) return;
    const int current = dialog.m_nCurKua - 1;
    const CLdjxKua& from = d.m_kua[static_cast<std::size_t>(current)];
    // The range is 0-based, includes both ends and is cut to the existing spans. With 5 spans, a
    // range of 1 to 3 and span 3 current (index 2), the loop writes indices 1 and 3, that is spans
    // 2 and 4.
    for (int i = std::max(dialog.m_nFrom, 0); i <= std::min(dialog.m_nTo, n - 1); ++i) {
        if (i == current) continue;
        CLdjxKua& to = d.m_kua[static_cast<std::size_t>(i)];
        if (dialog.m_bLengthSection) {
            to.m_fL = from.m_fL;
            to.m_nSection = from.m_nSection;
            to.m_fB = from.m_fB;
            to.m_fH = from.m_fH;
            to.m_fA = from.m_fA;
            to.m_fI = from.m_fI;
        }
        // The target's loads are replaced, not added to as in the load copy of the loads tab. Only
        // the slots in use are copied; those beyond the count keep their old contents, which the
        // count hides.
        if (dialog.m_bLoads) {
            to.m_nLoads = from.m_nLoads;
            std::copy_n(from.m_loads.begin(), std::clamp(from.m_nLoads, 0, kLdjxSpanLoadSlots), to.m_loads.begin());
        }
        if (dialog.m_bSupport) {
            to.m_nRightSupport = from.m_nRightSupport;
            to.m_fK = from.m_fK;
        }
        m_spans.InvalidateHang(i + 1);
    }
    // The span lengths may have changed, so the positions are recomputed once after the loop and
    // before anyone is told to redraw.
    d.CalcPositions();
    OnDataChangedUp(this);
    // The input page answers this refresh with ReadData, which refills the loads tab too, as its
    // current span may be among those shown.
    ForwardToInputPage(this, ui::kMsgRefresh, 0, 0);
}

ui::FileDialogRequest CDlgLdjxJiHe::FileRequest(bool save) const {
    ui::FileDialogRequest request;
    request.save = save;
    const std::string code = m_pData ? m_pData->m_strCode : std::string();
    const std::string name = m_pData ? m_pData->m_strFullName : std::string();
    // The data's code serves as the file extension: a code of "abc" gives the pattern "*.abc" in
    // both the filter and the suggested name.
    request.filters.push_back({calcframe::FormatTyped("%s文件(*.%s)", name, code), calcframe::FormatTyped("*.%s", code)});
    request.startFolder = G_strWorkPath;
    request.fileName = calcframe::FormatTyped("*.%s", code);
    request.overwritePrompt = true;
    return request;
}

void CDlgLdjxJiHe::OnTestLoad() {
    std::string path;
    // The data pointer is tested first, so without data no file dialog opens; a cancelled dialog
    // leaves the data as it was.
    if (!m_pData || !ui::GetFileName(this, FileRequest(false), path)) return;
    m_pData->LoadData(path);
    // The change is announced after the load is complete, and the refresh then refills this tab's
    // grids from the new values.
    Send(ui::kMsgDataChanged, 0, 0);
    Send(ui::kMsgRefresh, 0, 0);
}

void CDlgLdjxJiHe::OnTestSave() {
    std::string path;
    if (!m_pData || !ui::GetFileName(this, FileRequest(true), path)) return;
    m_pData->SaveData(path);
}

void CDlgLdjxJiHe::OnMouse(const ui::MouseEvent& event) {
    // A double click with Ctrl held toggles both test buttons. The new state is worked out once
    // before the loop, so the two always change together, and the flag is flipped only afterwards.
    if (event.action == ui::MouseAction::DoubleClick && (event.modifiers & ui::modifier::Control)) {
        const bool show = g_bLdjxTestButtons == 0;
        for (int id : {ldjxpage::kTestLoadButtonId, ldjxpage::kTestSaveButtonId})
            if (ui::Window* button = GetDlgItem(id)) {
                button->Show(show ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
                button->Enable(show);
            }
        g_bLdjxTestButtons = show ? 1 : 0;
    }
    // The event goes on to the base class in either case, so the toggle does not swallow the
    // double click.
    CLdjxInputTab::OnMouse(event);
}
