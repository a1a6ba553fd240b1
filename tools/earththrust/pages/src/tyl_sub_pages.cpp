// The sub-pages of the earth-pressure input page.

#include <calcframe/easy_table.h>
#include <ui/controls.h>
#include <ui/messages.h>

#include "earththrust/tyl_pages.h"

using namespace earththrust;

namespace {

using ui::Kind;

// Builds the tabs of the input page and binds their grids to the shared CTuYaLiData. In
// OnInitDialog each page first gives its tables the data, then attaches them with CreateEasyTable
// and fills them through Refresh, so m_pData has to be set before the page is created. The add and
// remove buttons change the data first, then update the table, and last tell the input page
// through NotifyInputPage.
const ui::DialogTemplate kJiBenTemplate{
    kJiBenPageId, "基本信息", {368, 110}, {"宋体", 10}, ui::style::Child,
    {{kWallTableId, Kind::Static, "", {2, 4, 173, 101}},
     {1, Kind::Static, "计算水位", {182, 6, 50, 10}},
     {kLevelAddId, Kind::PushButton, "+", {240, 4, 16, 12}},
     {kLevelSubId, Kind::PushButton, "-", {260, 4, 16, 12}},
     {kLevelTableId, Kind::Static, "", {182, 18, 158, 47}},
     {kSeismicTableId, Kind::Static, "", {182, 68, 165, 40}}}};

const ui::DialogTemplate kTianLiaoTemplate{
    kTianLiaoPageId, "墙后填料", {362, 110}, {"宋体", 10}, ui::style::Child,
    {{kLayerAddId, Kind::PushButton, "+", {4, 4, 16, 12}},
     {kLayerSubId, Kind::PushButton, "-", {24, 4, 16, 12}},
     {kCoverFrictionId, Kind::CheckBox, "盖板顶面以上土层外摩擦角采用零值", {48, 4, 200, 12}, ui::style::Hidden},
     {kLayerTableId, Kind::Static, "", {4, 20, 352, 85}}}};

const ui::DialogTemplate kChaoZaiTemplate{
    kChaoZaiPageId, "地面超载", {340, 106}, {"宋体", 10}, ui::style::Child,
    {{1, Kind::Static, "地面分布荷载", {4, 6, 60, 10}},
     {kDistributedAddId, Kind::PushButton, "+", {66, 4, 16, 12}},
     {kDistributedSubId, Kind::PushButton, "-", {86, 4, 16, 12}},
     {kDistributedTableId, Kind::Static, "", {4, 20, 200, 82}},
     {2, Kind::Static, "地面集中荷载", {210, 6, 60, 10}},
     {kConcentratedAddId, Kind::PushButton, "+", {272, 4, 16, 12}},
     {kConcentratedSubId, Kind::PushButton, "-", {292, 4, 16, 12}},
     {kConcentratedTableId, Kind::Static, "", {210, 20, 126, 82}}}};

// The table id is the same as on the backfill page. Ids are unique only within a page, so a
// control must be looked up on the page that owns it.
const ui::DialogTemplate kQianTuCengTemplate{
    kQianTuCengPageId, "墙前地层", {368, 116}, {"宋体", 10}, ui::style::Child,
    {{kLayerTableId, Kind::Static, "", {4, 4, 353, 98}}}};

// A sub-page sits two levels below the input page, with the tab control between. If either parent
// is absent, no message is sent.
void NotifyInputPage(ui::Window* page) {
    ui::Window* tab = page->GetParent();
    if (ui::Window* input = tab ? tab->GetParent() : nullptr) input->Send(ui::kMsgDataChanged, 0, 0);
}

}  // namespace

CDlgTYLJiBen::CDlgTYLJiBen() : CToolSubPage(kJiBenTemplate) {
    OnCommand(kLevelAddId, [this] { ChangeLevelCount(+1); });
    OnCommand(kLevelSubId, [this] { ChangeLevelCount(-1); });
}

bool CDlgTYLJiBen::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_wallTable.m_pData = m_pData;
    m_levelTable.m_pData = m_pData;
    // The seismic table is bound to the seismicData member, not to the whole data object, so it
    // needs its own null test.
    m_seismicTable.m_pDiZhen = m_pData ? &m_pData->seismicData : nullptr;
    m_seismicTable.m_bShort = 1;
    CreateEasyTable(this, &m_wallTable, kWallTableId, 5);
    CreateEasyTable(this, &m_levelTable, kLevelTableId, 5);
    CreateEasyTable(this, &m_seismicTable, kSeismicTableId, 5);
    Refresh();
    return true;
}

void CDlgTYLJiBen::Refresh() {
    m_wallTable.UpdateTable();
    m_levelTable.UpdateTable();
    m_seismicTable.UpdateTable();
    // Visibility is set again after the update because newly loaded data may have a different
    // seismic switch.
    ShowSeismicTable();
}

void CDlgTYLJiBen::ShowSeismicTable() {
    m_seismicTable.Show(m_pData && m_pData->seismic ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
}

void CDlgTYLJiBen::ChangeLevelCount(int step) {
    if (!m_pData) return;
    const int next = m_pData->levelCount + step;
    // At least one water level always remains: with levelCount 1, the minus button gives 0 and
    // nothing changes. The upper limit is kMaxLevels itself, which is still accepted.
    if (next < 1 || next > CTuYaLiData::kMaxLevels) return;
    m_pData->levelCount = next;
    m_levelTable.UpdateTable();
    NotifyInputPage(this);
}

CDlgTYLTianLiao::CDlgTYLTianLiao() : CToolSubPage(kTianLiaoTemplate) {
    OnCommand(kLayerAddId, [this] {
        if (!m_pData) return;
        // The layer list does the adding itself; this page keeps no count or limit of its own.
        m_pData->backLayers.AddTuCeng();
        m_layerTable.UpdateTable();
        NotifyInputPage(this);
    });
    OnCommand(kLayerSubId, [this] {
        if (!m_pData) return;
        m_pData->backLayers.SubTuCeng();
        m_layerTable.UpdateTable();
        NotifyInputPage(this);
    });
    OnCommand(kCoverFrictionId, [this] {
        if (!m_pData) return;
        m_pData->zeroFrictionAboveCover = m_pData->zeroFrictionAboveCover ? 0 : 1;
        // The mark is set from the stored value after the toggle, so the box shows the data and
        // not its own click state.
        if (auto* box = dynamic_cast<ui::Button*>(GetDlgItem(kCoverFrictionId)))
            box->SetCheck(m_pData->zeroFrictionAboveCover);
    });
}

bool CDlgTYLTianLiao::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    if (m_pData) {
        m_layerTable.list = &m_pData->backLayers;
        // Under Rankine theory the friction columns are switched off. The choice is made once
        // here, so a later change of rankine does not reach the table through Refresh.
        m_layerTable.frictionColumns = m_pData->rankine ? 0 : 1;
        // In host mode the soil cells are locked, since the layers there come from the host model.
        m_layerTable.lockSoilCells = m_pData->standAlone ? 0 : 1;
    }
    CreateEasyTable(this, &m_layerTable, kLayerTableId, 5);
    if (ui::Window* box = GetDlgItem(kCoverFrictionId)) box->Show(ui::ShowCmd::Hide);
    Refresh();
    return true;
}

void CDlgTYLTianLiao::Refresh() { m_layerTable.UpdateTable(); }

CDlgTYLChaoZai::CDlgTYLChaoZai() : CToolSubPage(kChaoZaiTemplate) {
    // Both load grids share one class; kind 1 makes this one show the concentrated loads, while
    // the other keeps its default kind.
    m_concentratedTable.m_nKind = 1;
    // Index 0 is load group 1, the only group these buttons edit.
    OnCommand(kDistributedAddId, [this] { ChangeCount(&m_pData->distributedCount[0], +1, m_distributedTable); });
    OnCommand(kDistributedSubId, [this] { ChangeCount(&m_pData->distributedCount[0], -1, m_distributedTable); });
    OnCommand(kConcentratedAddId, [this] { ChangeCount(&m_pData->concentratedCount[0], +1, m_concentratedTable); });
    OnCommand(kConcentratedSubId, [this] { ChangeCount(&m_pData->concentratedCount[0], -1, m_concentratedTable); });
}

bool CDlgTYLChaoZai::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    m_distributedTable.m_pData = m_pData;
    m_concentratedTable.m_pData = m_pData;
    CreateEasyTable(this, &m_distributedTable, kDistributedTableId, 5);
    CreateEasyTable(this, &m_concentratedTable, kConcentratedTableId, 5);
    Refresh();
    return true;
}

void CDlgTYLChaoZai::Refresh() {
    m_distributedTable.UpdateTable();
    m_concentratedTable.UpdateTable();
}

// Serves all four buttons: count points at the counter inside the data, and table must be the grid
// that shows those same loads.
void CDlgTYLChaoZai::ChangeCount(int* count, int step, CTYLHeZaiTable& table) {
    if (!m_pData) return;
    const int next = *count + step;
    // Zero loads are allowed, unlike water levels. With a count of 0, a step of -1 gives -1 and is
    // refused; a count already at kMaxLoads refuses +1.
    if (next < 0 || next > CTuYaLiData::kMaxLoads) return;
    *count = next;
    table.UpdateTable();
    NotifyInputPage(this);
}

// Both messages are answered with 0 on this page, so an edit of the front layers causes no redraw
// from here.
CDlgTYLQianTuCeng::CDlgTYLQianTuCeng() : CToolSubPage(kQianTuCengTemplate) {
    // The sketch does not show the front layers: a change ends here.
    OnMessage(ui::kMsgDataChanged, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
    OnMessage(ui::kMsgRefresh, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

bool CDlgTYLQianTuCeng::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    if (m_pData) {
        // The grid edits frontLayers in place, so changes are in the data at once and Refresh only
        // has to redisplay them.
        m_layerTable.list = &m_pData->frontLayers;
        m_layerTable.frictionColumns = m_pData->rankine ? 0 : 1;
    }
    CreateEasyTable(this, &m_layerTable, kLayerTableId, 5);
    Refresh();
    return true;
}

void CDlgTYLQianTuCeng::Refresh() { m_layerTable.UpdateTable(); }
