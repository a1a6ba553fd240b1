// "现浇下横梁参数": the cross-beam table in a modal dialog.

#include <calcframe/easy_table.h>
#include <ui/messages.h>

#include "girdersection/ljm_pages.h"
#include "girdersection/ljm_templates.h"

CDlgBotCrossBeam::CDlgBotCrossBeam(CLiangJMData* data) : ui::Dialog(ljmpage::CrossBeamTemplate()), m_pData(data) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        // A refresh that comes before OnInitDialog has created the table skips it.
        if (m_table.IsCreated()) m_table.UpdateTable();
        // The refresh goes on two levels up; either window may be absent, so both are tested.
        if (ui::Window* parent = GetParent())
            if (ui::Window* grandparent = parent->GetParent()) grandparent->Send(ui::kMsgRefresh);
        return 1;
    });
}

bool CDlgBotCrossBeam::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // Set before the creation, so that the table has its data from the start.
    m_table.m_pLiangData = m_pData;
    CreateEasyTable(this, &m_table, ljmpage::kCrossBeamTableId, 5);
    return true;
}
