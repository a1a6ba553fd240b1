// The bearing tool's host-mode pages, tables and combination dialog.

#include <limits>
#include <string>

#include <calcframe/easy_table.h>
#include <calcframe/globals.h>
#include <gravitymodel/grqw_fangan.h>
#include <subsidence/bed_host_reads.h>
#include <subsidence/exchange_files.h>
#include <toolframe/page_glue.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/requests.h>

#include "bearingcheck/czl_host_pages.h"

namespace bearingcheck {

namespace {

using ui::Kind;

// Lets the user edit the host's bearing data in place: an information page with factor and soil
// grids, a combination page with one list per route, and a modal editor for a single combination.
// CreateSubPages hands the data pointer to both pages before creating them, since each
// OnInitDialog binds its grids to it. Edits in the information grid go straight into the data and
// come back as kMsgRefresh, which rebuilds the grids. The combination page changes its lists only
// after the editor is accepted, the deletion is confirmed or the import succeeds, then reloads its
// table through ShowRoute.
constexpr double kLargestHostValue = std::numeric_limits<double>::max();
// The list position is the stored soilType: 0 uniform, 1 layered, 2 non-uniform. The tests against
// 0 and 2 below depend on this order.
const char* const kHostSoilTypes[] = {"均质土", "多层土", "非均质土"};
constexpr const char* kFoundationCodeName = "《港口工程地基规范》JTS 147-1-2010";

// The shell's input area: 510 × 402 pixels.
const ui::DialogTemplate kHostPage{
    kHostPageTemplate, "", {340, 268}, {"宋体", 9}, ui::style::Child,
    {{kHostTabId, Kind::Static, "", {2, 2, 336, 264}}}};

// The two statics mark where OnInitDialog places the grids. The upper ends at 2 + 90 = 92 and the
// lower runs from 96 to 228, inside the page height of 230.
const ui::DialogTemplate kInfoPage{
    kHostInfoTemplate, "基本信息", {332, 230}, {"宋体", 9}, ui::style::Child,
    {{kHostInfoTableId, Kind::Static, "", {2, 2, 328, 90}},
     {kHostSoilTableId, Kind::Static, "", {2, 96, 328, 132}}}};

// The Group style on the first radio button starts the group that the second one belongs to, so
// checking one route clears the other.
const ui::DialogTemplate kCombPage{
    kHostCombTemplate, "组合信息", {332, 230}, {"宋体", 9}, ui::style::Child,
    {{kRouteGroupId, Kind::Static, "", {2, 0, 92, 18}},
     {kRoute1Id, Kind::Radio, "工艺1", {6, 4, 40, 12}, ui::style::Group},
     {kRoute2Id, Kind::Radio, "工艺2", {50, 4, 40, 12}},
     {kAddCombinationId, Kind::PushButton, "添加组合", {100, 3, 50, 14}},
     {kEditCombinationId, Kind::PushButton, "编辑组合", {154, 3, 50, 14}},
     {kDeleteCombinationId, Kind::PushButton, "删除组合", {208, 3, 50, 14}},
     {kImportCombinationsId, Kind::PushButton, "导入稳定计算组合", {262, 3, 68, 14}},
     {1, Kind::Static, "组合信息", {2, 22, 60, 10}},
     {kHostCombTableId, Kind::Static, "", {2, 34, 328, 194}}}};

// Both grid placeholders start hidden; OnInitDialog creates the grids on their ids.
const ui::DialogTemplate kActParaDialog{
    kActParaTemplate, "作用参数", {340, 250}, {"宋体", 9},
    ui::style::Popup | ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame,
    {{1001, Kind::Static, "组合", {4, 4, 60, 10}},
     {kCombParaTableId, Kind::Static, "地基承载力组合参数表", {4, 16, 332, 70}, ui::style::Hidden},
     {1002, Kind::Static, "作用", {4, 90, 60, 10}},
     {kActionTableId, Kind::Static, "地基承载力作用表格", {4, 102, 332, 122}, ui::style::Hidden},
     {ui::IDOK, Kind::PushButton, "确定", {226, 230, 50, 14}, ui::style::Default | ui::style::TabStop},
     {ui::IDCANCEL, Kind::PushButton, "取消", {284, 230, 50, 14}}}};

// " 用于…组合" and the code's resistance-factor table.
std::string ResistanceTip(const char* use) {
    // The first operand must be a std::string, or the + would add pointers. The top border and
    // heading are written here because kResistanceFactorTable starts at the separator line below a
    // heading.
    return std::string(use) + kFoundationCodeName + "\n 表5.3.3\n" + "┌───────────┬────────┐\n" +
           "│       设计状况       │抗力分项系数γ'R│\n" + kResistanceFactorTable;
}

// Accepts null, so the result of GetDlgItem can be passed without a test.
void ShowWindow(ui::Window* window, bool show) {
    if (window) window->Show(show ? ui::ShowCmd::Show : ui::ShowCmd::Hide);
}

}  // namespace

// Returns 0 and leaves the grid alone without data, else 1. Cells hold pointers to the data's
// members, so an edit needs no copy back and the data must outlive the grid. With bedOnly the grid
// has two rows of bed and trench values, otherwise five rows for the foundation soil.
int CTabDiJiCZLHostInfo::ReSetCellData() {
    if (!m_pData) return 0;
    CDiJiCZLHostData& d = *m_pData;
    ClearEasyTable();
    int positions[] = {0, 200, 280, 480, 560, -1};
    const char* titles[] = {"", "", "", ""};
    IniEasyTable(1, 0, positions, titles);
    // Puts the label at the given column and the editable number one to its right, so pairs start
    // at column 1 or 3. The cell is returned so that a caller can attach a tip.
    auto value = [&](int row, int column, const char* label, double* v, double low, double high) {
        CETCell* text = AddText(row, column, "%s", label);
        if (column == 3) text->SetTextColor(ui::RGB(0, 0, 0));
        CETCell* cell = AddDouble(row, column + 1, v, "%.3f");
        cell->SetLimit(low, high);
        return cell;
    };
    auto empty = [&](int row) {
        AddText(row, 3, "");
        AddText(row, 4, "");
    };
    if (d.bedOnly) {
        value(1, 1, "基床顶面最大应力分项系数", &d.gammaSigma, 0, 10000);
        value(1, 3, "基床承载力(kPa)", &d.bedCapacity, 0, kLargestHostValue);
        value(2, 1, "基床底面最大应力分项系数", &d.gammaSigmaBottom, 0, 10000);
        value(2, 3, "基槽换填抛石体承载力设计值(kPa)", &d.trenchCapacity, 0, kLargestHostValue)
            ->SetTiShi("未经夯实取450kPa，经夯实取550kPa。");
        m_nHangNum = 2;
    } else {
        value(1, 1, "基床顶面最大应力分项系数", &d.gammaSigma, 0, 10000);
        value(1, 3, "重要性系数", &d.gamma0, 0, 10000)
            ->SetTiShi(std::string(kFoundationCodeName) + "\n\n              5.3 地基承载力验算\n" +
                       kImportanceFactorTip);
        AddText(2, 1, "地基类型");
        // A new foundation type rebuilds the table (the polar-angle row).
        AddInt(2, 2, &d.soilType, 3, kHostSoilTypes)->AddReact(4, 0, 0, 0);
        value(2, 3, "作用综合分项系数", &d.gammaS, 0, 10000);
        value(3, 1, "抗力分项系数(持久)", &d.gammaRPersistent, 0, 10000)->SetTiShi(ResistanceTip(" 用于持久组合\n\n"));
        value(3, 3, "抗力分项系数(短暂)", &d.gammaRTransient, 0, 10000)->SetTiShi(ResistanceTip(" 用于短暂组合\n\n"));
        value(4, 1, "抗力分项系数(地震)", &d.gammaRSeismic, 0, 10000)->SetTiShi(ResistanceTip(" 用于地震组合\n\n"));
        value(4, 3, "计算面以上边载标准值(kPa)", &d.sideLoad, 0, kLargestHostValue);
        AddText(5, 1, "分区数M");
        CETCell* zones = AddInt(5, 2, &d.zoneCount);
        zones->SetLimit(1, 10000);
        zones->SetTiShi("分区数越多则计算时间越长");
        // Only non-uniform soil uses the polar step. The other types get blank cells, which keeps
        // row 5 four columns wide.
        if (d.soilType == 2)
            value(5, 3, "极角增量(°)", &d.angleStep, 0.001, 360);
        else
            empty(5);
        m_nHangNum = 5;
    }
    // The message reaches the page's handler, whose Reread also updates the soil grid, as that
    // grid's rows follow the foundation type.
    AddReact(5, ui::kMsgRefresh, 0, 0);
    SetIfInvalidate(1);
    return 1;
}

CDlgDiJiCZLHostInfo::CDlgDiJiCZLHostInfo() : CToolSubPage(kInfoPage) {
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        Reread();
        return 0;
    });
}

// m_pData must be set before the page is created: without it no grid is created here.
bool CDlgDiJiCZLHostInfo::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    if (!m_pData) return true;
    m_infoTable.m_pData = m_pData;
    m_soilTable.m_pZuanKong = &m_pData->borehole;
    CreateEasyTable(this, &m_infoTable, kHostInfoTableId, 5);
    CreateEasyTable(this, &m_soilTable, kHostSoilTableId, 5);
    Reread();
    return true;
}

// Brings both grids in line with the data. The soil grid is hidden for a bed-only check, and its
// settings are then left as they were.
void CDlgDiJiCZLHostInfo::Reread() {
    if (!m_pData) return;
    m_infoTable.UpdateTable();
    ShowWindow(&m_soilTable, !m_pData->bedOnly);
    if (m_pData->bedOnly) return;
    // soilType serves directly as the flag: 0 shows a single layer, 1 and 2 show them all.
    m_soilTable.m_nAllLayers = m_pData->soilType;
    m_soilTable.m_nLayerIndex = 0;
    const gravitymodel::CGRQWDuanMianBase* section = m_pData->Section();
    // Uniform soil shows the layer GetDicengID returns for the elevation from GetGCBottom. Without
    // a section the index stays 0, the first layer; the soil grid itself clamps an index outside
    // the borehole's layers.
    if (m_pData->soilType == 0 && section)
        m_soilTable.m_nLayerIndex = m_pData->borehole.GetDicengID(section->JiChuang.GetGCBottom(), 0);
    m_soilTable.UpdateTable();
}

// The dialog works on the combination it is given and does not undo edits on cancel, so callers
// pass an object they can discard. Returns 1 for OK and 0 for any other way of closing.
int EditDiJiCZLCombination(CDiJiCZLHostData& data, int route, CGRQWWDJSActionCombination& combination) {
    CDlgDiJiCZLActPara dialog(data, route, combination);
    return dialog.DoModal() == ui::IDOK ? 1 : 0;
}

// Routes are counted from 0 in the code, so the button labelled 工艺1 selects list 0.
CDlgDiJiCZLComb::CDlgDiJiCZLComb() : CToolSubPage(kCombPage) {
    OnCommand(kRoute1Id, [this] { SelectRoute(0); });
    OnCommand(kRoute2Id, [this] { SelectRoute(1); });
    OnCommand(kAddCombinationId, [this] { AddCombination(); });
    OnCommand(kEditCombinationId, [this] { EditCombination(); });
    OnCommand(kDeleteCombinationId, [this] { DeleteCombination(); });
    OnCommand(kImportCombinationsId, [this] { ImportCombinations(); });
}

bool CDlgDiJiCZLComb::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    if (!m_pData) return true;
    const bool twoRoutes = m_pData->RouteCount() > 1;
    // With a single route there is nothing to choose, so the frame and both radio buttons are
    // hidden.
    for (int id : {kRouteGroupId, kRoute1Id, kRoute2Id}) ShowWindow(GetDlgItem(id), twoRoutes);
    if (auto* first = dynamic_cast<ui::Button*>(GetDlgItem(kRoute1Id))) first->SetCheck(1);
    CreateEasyTable(this, &m_combTable, kHostCombTableId, 5);
    ShowRoute();
    return true;
}

void CDlgDiJiCZLComb::SelectRoute(int route) {
    m_nRoute = route;
    ShowRoute();
}

// The table holds plain pointers to objects owned by routeCombinations. This must run after each
// change to the current list, because replacing or erasing an entry destroys the object its
// pointer refers to.
void CDlgDiJiCZLComb::ShowRoute() {
    if (!m_pData) return;
    m_combTable.combinations.clear();
    for (const auto& combination : m_pData->routeCombinations[static_cast<std::size_t>(m_nRoute)])
        m_combTable.combinations.push_back(combination.get());
    m_combTable.UpdateTable();
}

void CDlgDiJiCZLComb::AddCombination() {
    if (!m_pData) return;
    auto combination = NewDiJiCZLCombination(mtcomb::kPersistent);
    // The actions are assembled before the editor opens, so it starts with a filled table. If the
    // user cancels, the unique_ptr drops the new combination and the list is unchanged.
    AssembleDiJiCZLActions(m_nRoute, m_pData->project, m_pData->Section(), combination.get());
    if (!m_editor(*m_pData, m_nRoute, *combination)) return;
    m_pData->routeCombinations[static_cast<std::size_t>(m_nRoute)].push_back(std::move(combination));
    ShowRoute();
}

void CDlgDiJiCZLComb::EditCombination() {
    if (!m_pData) return;
    CombinationList& list = m_pData->routeCombinations[static_cast<std::size_t>(m_nRoute)];
    if (list.empty()) return;
    const int row = m_combTable.GetCurHang();
    // Grid rows count from 1: with three combinations, rows 1 to 3 are valid and row 3 is list
    // index 2. Other values mean that no combination is selected.
    if (row < 1 || row > static_cast<int>(list.size())) {
        ui::MessageBox(this, "未选择要编辑的行!", "警告", ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    auto& slot = list[static_cast<std::size_t>(row - 1)];
    // The editor gets a copy, which replaces the original only when accepted, so cancelling keeps
    // the old values.
    auto copy = std::make_unique<CGRQWWDJSActionCombination>(*slot);
    if (!m_editor(*m_pData, m_nRoute, *copy)) return;
    slot = std::move(copy);
    ShowRoute();
}

void CDlgDiJiCZLComb::DeleteCombination() {
    if (!m_pData) return;
    CombinationList& list = m_pData->routeCombinations[static_cast<std::size_t>(m_nRoute)];
    if (list.empty()) return;
    const int row = m_combTable.GetCurHang();
    if (row < 1 || row > static_cast<int>(list.size())) {
        ui::MessageBox(this, "未选择要删除的行!", "警告", ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    // Any answer but Yes keeps the combination.
    if (ui::MessageBox(this, "确定要执行删除操作吗?", "警告", ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES) return;
    list.erase(list.begin() + (row - 1));
    ShowRoute();
}

// Adds the imported combinations after those already in the current route and replaces none. A
// failed import returns before the list is touched.
void CDlgDiJiCZLComb::ImportCombinations() {
    if (!m_pData) return;
    std::vector<CGRQWWDJSActionCombination> imported;
    if (!subsidence::ImportStabilityCombinations(G_strWorkPath, m_nRoute, imported)) return;
    for (CGRQWWDJSActionCombination& combination : imported)
        m_pData->routeCombinations[static_cast<std::size_t>(m_nRoute)].push_back(
            std::make_unique<CGRQWWDJSActionCombination>(std::move(combination)));
    ShowRoute();
}

CDlgDiJiCZLActPara::CDlgDiJiCZLActPara(CDiJiCZLHostData& data, int route, CGRQWWDJSActionCombination& combination)
    : ui::Dialog(kActParaDialog), m_data(data), m_nRoute(route), m_combination(combination) {
    // A cell button message means the parameters may have changed, so the actions are assembled
    // again from them.
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        Reassemble();
        return 0;
    });
}

bool CDlgDiJiCZLActPara::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    const gravitymodel::CGRQWDuanMianBase* section = m_data.Section();
    // The crane is bound only if the section has one for this route. With one crane in the list,
    // route 1 leaves the pointer at its initial value.
    if (section && m_nRoute < static_cast<int>(section->HeZai.Crane.size()))
        m_paraTable.crane = &section->HeZai.Crane[static_cast<std::size_t>(m_nRoute)];
    m_paraTable.combination = &m_combination;
    m_actionTable.combination = &m_combination;
    m_actionTable.showDominant = 0;
    m_actionTable.showPartial = 0;
    m_actionTable.showCombFactor = 0;
    CreateEasyTable(this, &m_paraTable, kCombParaTableId, 5);
    CreateEasyTable(this, &m_actionTable, kActionTableId, 5);
    m_paraTable.UpdateTable();
    m_actionTable.UpdateTable();
    return true;
}

// The order matters: the action table is updated last so that it shows the newly assembled
// actions.
void CDlgDiJiCZLActPara::Reassemble() {
    m_paraTable.UpdateTable();
    AssembleDiJiCZLActions(m_nRoute, m_data.project, m_data.Section(), &m_combination);
    m_actionTable.UpdateTable();
}

CDlgDiJiCZLHost::CDlgDiJiCZLHost() : CToolInputPage(kHostPage, kHostTabId, -1) {}

// Returns 0 without data or when either page cannot be created; tabs are registered only once both
// pages exist.
int CDlgDiJiCZLHost::CreateSubPages() {
    if (!m_pData) return 0;
    m_infoPage.m_pData = &Data();
    m_combPage.m_pData = &Data();
    if (!m_infoPage.Create(this) || !m_combPage.Create(this)) return 0;
    RegisterPage("基本信息", &m_infoPage);
    RegisterPage("组合信息", &m_combPage);
    return 1;
}

}  // namespace bearingcheck
