// " 选筋信息": bar ranges, other settings and the calculation content.

#include <calcframe/easy_table.h>
#include <toolframe/page_glue.h>
#include <ui/messages.h>

#include "columnsection/zjm_pages.h"
#include "columnsection/zjm_templates.h"

// Edits the bar settings straight in the member data and passes each change on. A refresh message
// updates the three tables first and then tells the input page, which redraws its drawings and
// refreshes both tabs by direct calls. The data pointer must be set before the page is
// initialised, or no table is created.
CDlgZhuJMXuanJin::CDlgZhuJMXuanJin() : CToolSubPage(zjmpage::SelectionPageTemplate()) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RefreshGrids();
        ForwardToInputPage(this, ui::kMsgDataChanged, 0, 0);
        ForwardToInputPage(this, ui::kMsgRefresh, 0, 0);
        return 0;
    });
}

bool CDlgZhuJMXuanJin::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    if (!m_pData) return true;
    m_ranges.m_pData = m_pData;
    m_other.m_pData = m_pData;
    m_content.m_pZhuData = m_pData;
    // Taken once, here. It stays good because the prestress editor assigns into the same record
    // instead of replacing it.
    m_content.m_pYYLData = m_pData->pYYLData;
    // The anticrack rows of a prestressed column stand in this table.
    m_content.m_nAntiCrackInContent = 1;
    CreateEasyTable(this, &m_ranges, zjmpage::kRangeTableId, 5);
    CreateEasyTable(this, &m_other, zjmpage::kOtherTableId, 5);
    CreateEasyTable(this, &m_content, zjmpage::kContentTableId, 5);
    RefreshGrids();
    return true;
}

void CDlgZhuJMXuanJin::RefreshGrids() {
    for (CEasyTableWnd* table : {static_cast<CEasyTableWnd*>(&m_ranges), static_cast<CEasyTableWnd*>(&m_other),
                                 static_cast<CEasyTableWnd*>(&m_content)})
        if (table->IsCreated()) table->UpdateTable();
}
