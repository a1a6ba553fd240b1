// The mobile-machinery tab.

#include <calcframe/easy_table.h>
#include <ui/messages.h>

#include "movingloadbeam/ldjx_pages.h"
#include "movingloadbeam/ldjx_templates.h"

CDlgLdjxJiXie::CDlgLdjxJiXie() : CLdjxInputTab(ldjxpage::MachineryPageTemplate()) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RefreshGrids();
        return 0;
    });
    // A row selection has no effect on this tab, so the message is answered and ends here.
    OnMessage(ui::kMsgRowSelected, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

bool CDlgLdjxJiXie::OnInitDialog() {
    CLdjxInputTab::OnInitDialog();
    // The two arrays are paired by index: the grid of kind 3 takes the machine placeholder, that
    // of kind 4 the limit placeholder. Data and kind are set before the table is created.
    constexpr int kModes[2] = {3, 4};
    constexpr int kPlaceholders[2] = {ldjxpage::kMachineGridId, ldjxpage::kLimitGridId};
    for (int k = 0; k < 2; ++k) {
        m_grids[static_cast<std::size_t>(k)].m_pData = m_pData;
        m_grids[static_cast<std::size_t>(k)].m_nKind = kModes[k];
        CreateEasyTable(this, &m_grids[static_cast<std::size_t>(k)], kPlaceholders[k], 5);
    }
    // The count is raised only after both grids are created; until then RefreshGrids runs over
    // none, so an early refresh does nothing.
    m_nGrids = 2;
    RefreshGrids();
    return true;
}

void CDlgLdjxJiXie::RefreshGrids() {
    for (int k = 0; k < m_nGrids; ++k)
        if (m_grids[static_cast<std::size_t>(k)].IsCreated()) m_grids[static_cast<std::size_t>(k)].UpdateTable();
}
