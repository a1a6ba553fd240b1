// The table page of the irregular slab.

#include <calcframe/easy_table.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>

#include "irregularslab/yxb_table_page.h"

namespace {

using ui::Kind;

// 宋体 11 points; laid out with the 10-point scale of the tool pages.
const ui::DialogTemplate kYxbTableLayout = toolframe::AtTenPointBase({
    kYxbTablePageTemplate, "", {110, 160}, {"宋体", 11}, ui::style::Child,
    {{kYxbTablePageGridId, Kind::Static, "JiHeInput", {5, 4, 100, 151}, ui::style::Hidden},
     {1000, Kind::Static, "DXF", {0, 0, 1, 1}, ui::style::Hidden},
     {1011, Kind::PushButton, "", {0, 0, 1, 1}, ui::style::Hidden}}});

}  // namespace

CDlgYxbBiaoGe::CDlgYxbBiaoGe() : CDlgBase(kYxbTableLayout) {
    InstallTablePageForwarder(*this);
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        RefreshGrid();
        return 0;
    });
    // Answered with an empty body, so a pick message ends here with result 0 and changes nothing
    // on the page.
    OnMessage(ui::kMsgPicked, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

void CDlgYxbBiaoGe::SetObjects(CJsDataBase* data, CJiSuanBase* calc) {
    // The cast gives null for null data or another data type; RefreshGrid then leaves the grid's
    // kind alone.
    m_pData = dynamic_cast<CYxbData*>(data);
    m_pCalc = calc;
}

int CDlgYxbBiaoGe::PostCreate() {
    // The grid takes its data pointer here, so SetObjects has to run before PostCreate; a later
    // SetObjects changes only the page's own pointer.
    m_grid.m_pData = m_pData;
    CreateEasyTable(this, &m_grid, kYxbTablePageGridId, 5);
    RefreshGrid();
    return 1;
}

void CDlgYxbBiaoGe::RefreshGrid() {
    // With no data or an index outside the kind array, the grid keeps its former kind but is still
    // updated.
    if (m_pData && m_pData->m_nCurJt >= 0 && m_pData->m_nCurJt < static_cast<int>(m_pData->m_aFigureKind.size()))
        m_grid.m_nKind = m_pData->m_aFigureKind[static_cast<std::size_t>(m_pData->m_nCurJt)];
    m_grid.UpdateTable();
}
