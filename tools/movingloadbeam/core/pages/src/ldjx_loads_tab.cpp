// The loads tab: span stepping, the type picture, and copy and delete of
// the selected load.

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/easy_table.h>
#include <calcframe/typed_format.h>
#include <toolframe/page_glue.h>
#include <ui/messages.h>
#include <ui/requests.h>

#include "movingloadbeam/ldjx_load_pictures.h"
#include "movingloadbeam/ldjx_pages.h"
#include "movingloadbeam/ldjx_templates.h"

namespace {

// Spans take copied loads only below this count (the grids allow more).
constexpr int kLdjxCopyTargetLoads = 20;

// Yields null both when the control is absent and when it is not a button, so callers test the
// result.
ui::Button* PictureButton(ui::Window& page) { return dynamic_cast<ui::Button*>(page.GetDlgItem(ldjxpage::kBitmapId)); }

}  // namespace

CDlgLdjxHeZai::CDlgLdjxHeZai() : CLdjxInputTab(ldjxpage::LoadsPageTemplate()) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RefreshGrids();
        return 0;
    });
    // The sender is not examined: whichever grid reports a selection, the picture follows the
    // current row of the load table.
    OnMessage(ui::kMsgRowSelected, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        OnGridSelect();
        return 0;
    });
    OnNotify(ldjxpage::kSpanScrollId, ui::Notify::Scroll,
             [this](const ui::Notification& n) { OnSpanScroll(n.scroll); });
    OnCommand(ldjxpage::kLoadMenuButtonId, [this] { OnMenuButton(); });
    // The popup's entries carry these ids, so a chosen entry arrives here as an ordinary command.
    OnCommand(ldjxpage::kCopyLoadCommand, [this] { OnCopyHeZai(); });
    OnCommand(ldjxpage::kDeleteLoadCommand, [this] { OnDeleteHeZai(); });
}

bool CDlgLdjxHeZai::OnInitDialog() {
    CLdjxInputTab::OnInitDialog();
    // The pictures are registered before the first SetImage, which refers to them by name.
    RegisterLdjxLoadPictures();
    ldjxpage::ReplaceByColourButton(*this, ldjxpage::kLoadMenuButtonId, m_menuButton, "对荷载的拷贝、删除等操作");
    m_factors.m_pData = m_current.m_pData = m_loads.m_pData = m_pData;
    CreateEasyTable(this, &m_factors, ldjxpage::kFactorGridId, 5);
    CreateEasyTable(this, &m_current, ldjxpage::kCurrentSpanGridId, 5);
    CreateEasyTable(this, &m_loads, ldjxpage::kLoadGridId, 5);
    RefreshGrids();
    if (ui::Button* picture = PictureButton(*this)) picture->SetImage(LdjxLoadPictureName(0));
    // The tab sends itself a selection once the grids are filled, so that the picture of type 0
    // gives way to that of the selected load, if there is one.
    Send(ui::kMsgRowSelected, 0, 0);
    return true;
}

// The current span is clamped into the existing ones without changing the data: with 3 spans and
// m_nCurKua at 7 it returns the third, index 2. It is null only without data.
CLdjxKua* CDlgLdjxHeZai::CurrentSpan() const {
    if (!m_pData) return nullptr;
    const int n = std::clamp(m_pData->m_nKua, 1, kLdjxMaxSpans);
    return &m_pData->m_kua[static_cast<std::size_t>(std::clamp(m_pData->m_nCurKua, 1, n) - 1)];
}

void CDlgLdjxHeZai::RefreshGrids() {
    // The && binds before the ?:, so the state is 0 only when there is data and it is locked;
    // without data it is 1.
    const int state = m_pData && m_pData->m_nInputLocked ? 0 : 1;
    for (CEasyTableWnd* grid : std::initializer_list<CEasyTableWnd*>{&m_factors, &m_current, &m_loads}) {
        if (!grid->IsCreated()) continue;
        grid->UpdateTable();
        grid->SetTableState(state);
    }
}

void CDlgLdjxHeZai::OnSpanScroll(ui::ScrollCode code) {
    if (!m_pData) return;
    const int n = std::clamp(m_pData->m_nKua, 1, kLdjxMaxSpans);
    // A reference into the data, so the step takes effect there at once. It stops at span 1 and at
    // span n, and other scroll codes or a step at either end return below without a refresh.
    int& current = m_pData->m_nCurKua;
    const int before = current;
    if (code == ui::ScrollCode::LineUp && current >= 2) --current;
    if (code == ui::ScrollCode::LineDown && current < n) ++current;
    if (current == before) return;
    RefreshGrids();
    OnDataChangedUp(this);
    m_current.SetFocus();
}

std::string CDlgLdjxHeZai::PictureName() const {
    // The lookup needs a page that is not const; the button found is only read.
    const ui::Button* picture = PictureButton(const_cast<CDlgLdjxHeZai&>(*this));
    return picture ? picture->GetImage() : std::string();
}

void CDlgLdjxHeZai::OnGridSelect() {
    const CLdjxKua* span = CurrentSpan();
    const int row = SelectedLoad();
    ui::Button* picture = PictureButton(*this);
    // A row that holds no load leaves the picture as it is.
    if (!span || !picture || row < 1 || row > span->m_nLoads) return;
    picture->SetImage(LdjxLoadPictureName(0));
    picture->SetImage(LdjxLoadPictureName(span->m_loads[static_cast<std::size_t>(row - 1)].m_nType));
    picture->Invalidate();
}

std::vector<ui::MenuItem> CDlgLdjxHeZai::MenuItems() const {
    const CLdjxKua* span = CurrentSpan();
    // Both entries get the same flag when the span has no loads. The selected row itself is not
    // checked here, so the copy and delete handlers each check it again.
    const bool none = !span || span->m_nLoads <= 0;
    const int row = SelectedLoad();
    return {{ldjxpage::kCopyLoadCommand, calcframe::FormatTyped("复制当前跨第 %d\t个荷载到其它跨", row), none},
            {ldjxpage::kDeleteLoadCommand, calcframe::FormatTyped("删除当前跨第 %d\t个荷载", row), none}};
}

void CDlgLdjxHeZai::OnMenuButton() { ui::TrackPopupMenu(*this, MenuItems()); }

void CDlgLdjxHeZai::OnCopyHeZai() {
    CLdjxKua* span = CurrentSpan();
    const int row = SelectedLoad();
    if (!span || row < 1 || row > span->m_nLoads) return;
    // The pointer needs no test of its own: CurrentSpan has returned a span, which it does only
    // when there is data.
    const int n = std::clamp(m_pData->m_nKua, 1, kLdjxMaxSpans);
    const int current = std::clamp(m_pData->m_nCurKua, 1, n);
    CDlgLdjxCopyHeZai dialog;
    dialog.m_strCaption = calcframe::FormatTyped("将第 %d 跨第 %d 个荷载复制到其它跨", current, row);
    dialog.m_nKuaCount = n;
    if (dialog.DoModal() != ui::IDOK) return;
    CLdjxKuaLoad load;
    load.SetDefault();
    load = span->m_loads[static_cast<std::size_t>(row - 1)];
    for (int i = std::max(dialog.m_nFrom, 0); i <= std::min(dialog.m_nTo, n - 1); ++i) {
        if (i + 1 == current) continue;
        CLdjxKua& target = m_pData->m_kua[static_cast<std::size_t>(i)];
        // A span that already has 20 loads is passed over without a message. One with 19 takes the
        // load in slot 19 and then counts 20, so the next copy skips it.
        if (target.m_nLoads < 0 || target.m_nLoads >= kLdjxCopyTargetLoads) continue;
        target.m_loads[static_cast<std::size_t>(target.m_nLoads)] = load;
        ++target.m_nLoads;
    }
    // The grids need no refill, because the current span, whose loads they show, was left out of
    // the copy.
    OnDataChangedUp(this);
}

void CDlgLdjxHeZai::OnDeleteHeZai() {
    CLdjxKua* span = CurrentSpan();
    const int row = SelectedLoad();
    if (!span) return;
    const int n = span->m_nLoads;
    if (n <= 0 || row < 1 || row > n) return;
    if (ui::MessageBox(this, calcframe::FormatTyped("是否真要删除本跨第 %d 个荷载 ?", row), "提示", ui::MB_YESNO) !=
        ui::IDYES)
        return;
    // Later loads move up one slot, so their order is kept. Deleting row 2 of 4 copies slot 2 to
    // slot 1 and slot 3 to slot 2, and the count becomes 3; deleting the last row moves nothing.
    for (int k = row; k < n; ++k) span->m_loads[static_cast<std::size_t>(k - 1)] = span->m_loads[static_cast<std::size_t>(k)];
    span->m_nLoads = n - 1;
    // The grid is told of the deletion after the count has dropped, so that it and the refill
    // below work on the shortened list.
    m_loads.UpdateAfterDeleteHang();
    RefreshGrids();
    OnDataChangedUp(this);
}
