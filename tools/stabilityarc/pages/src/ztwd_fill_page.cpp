// The sub-page "填土信息": the ground line, the fill domain's nodes and its
// regions with their soil values and loading times.

#include <cstddef>
#include <initializer_list>
#include <limits>

#include <calcframe/easy_input.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/requests.h>

#include "stabilityarc/ztwd_pages.h"
#include "ztwd_page_support.h"

using namespace stabilityarc;

namespace {

using ui::Kind;

// Edits the fill domain in place, through pointers that the owning page sets before this page is
// created; OnInitDialog passes them on to the four grids. Adding or deleting a node or region
// changes the domain first, then brings the grid up to date, then reports through Changed. The two
// region forms work on copied values and write them back only when confirmed. With m_bEditable at
// 0 the grids are read-only and the one push button left opens the soil values for viewing.
const ui::DialogTemplate kTianTuTemplate = toolframe::AtTenPointBase(ui::DialogTemplate{
    kTianTuPageId, "填土信息", {496, 118}, {"宋体", 10}, ui::style::Child,
    {{kGroundHeadId, Kind::PushButton, "IDC_BTN_DMXN", {0, 2, 90, 40}, kPlaceholderStyle},
     {kGroundTableId, Kind::PushButton, "IDC_BTN_DMX", {0, 45, 90, 68}, kPlaceholderStyle},
     {kNodeAddId, Kind::PushButton, "增加附加节点", {106, 0, 47, 13}},
     {kNodeSubId, Kind::PushButton, "删除附加节点", {162, 0, 47, 13}},
     {kNodeTableId, Kind::PushButton, "IDC_BTN_JD", {100, 19, 113, 94}, kPlaceholderStyle},
     {kRegionAddId, Kind::PushButton, "增加地层", {218, 0, 36, 13}},
     {kRegionSubId, Kind::PushButton, "删除地层", {262, 0, 36, 13}},
     {kRegionValuesId, Kind::PushButton, "编辑地层指标", {305, 0, 50, 13}},
     {kRegionTimesId, Kind::PushButton, "编辑加载时间", {362, 0, 50, 13}},
     {kRegionTableId, Kind::PushButton, "IDC_BTN_DICENG", {224, 19, 257, 94}, kPlaceholderStyle}}});

// Upper end of the forms' ranges: with 0.0 as the lower end, the limit in effect only demands a
// value that is not negative.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kRegionRowHeight = 32;

}  // namespace

CDlgZTWDTianTu::CDlgZTWDTianTu() : CToolSubPage(kTianTuTemplate) {
    // Refills the ground and node grids here, then passes the message with its parameters on to
    // the input page, which rebuilds its tabs.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        RefillIfMade(m_groundTable);
        RefillIfMade(m_nodeTable);
        return ForwardToInputPage(this, ui::kMsgRefresh, w, l);
    });
    OnMessage(ui::kMsgRowSelected, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        // The sender's address arrives in lParam, so row changes in the other grids are ignored.
        // Rows count from 1 and the selected node from 0: row 3 stores 2.
        if (reinterpret_cast<ui::Window*>(l) != &m_nodeTable || !m_pSelNode) return 0;
        *m_pSelNode = static_cast<int>(w) - 1;
        // The index just written is m_nSelNode of the data, which m_catch of the input page also
        // points to, so grid and sketch share one selection.
        return Send(ui::kMsgDataChanged, 0, 0);
    });
    OnCommand(kNodeAddId, [this] { AddNode(); });
    OnCommand(kNodeSubId, [this] { DeleteNode(); });
    OnCommand(kRegionAddId, [this] { AddRegion(); });
    OnCommand(kRegionSubId, [this] { DeleteRegion(); });
    OnCommand(kRegionValuesId, [this] { EditRegionValues(); });
    OnCommand(kRegionTimesId, [this] { EditRegionTimes(); });
}

// The grids get their pointers, labels and widths before CreateTableOn, because that call already
// fills them through UpdateTable.
bool CDlgZTWDTianTu::OnInitDialog() {
    CToolSubPage::OnInitDialog();
    const bool editable = m_bEditable != 0;
    m_groundHead.m_pTerrain = m_pGround;
    m_groundTable.m_pTerrain = m_pGround;
    m_groundHead.m_bShowX = m_groundHead.m_bShowY = 1;
    m_groundHead.m_strXLabel = "地面线起点X(m)";
    m_groundHead.m_strYLabel = "地面线起点Y(m)";
    // The grid works on the domain's own node lists. Without a domain both pointers are null
    // instead of being taken from a null object.
    m_nodeTable.m_pNodesAdd = m_pDomain ? &m_pDomain->NodesAdd : nullptr;
    m_nodeTable.m_pNodesFix = m_pDomain ? &m_pDomain->NodesFix : nullptr;
    m_nodeTable.m_bPick = editable ? 1 : 0;
    m_regionTable.m_pDomain = m_pDomain;
    m_regionTable.m_strTitle1 = "地层区\n域编号";
    m_regionTable.m_strTitle2 = "地层\n名称";
    m_regionTable.m_nWidth[0] = 40;
    m_regionTable.m_nWidth[1] = 100;
    m_regionTable.m_nWidth[2] = 200;
    m_regionTable.m_nHangHeight = kRegionRowHeight;
    m_regionTable.m_bEditName = editable ? 1 : 0;
    m_regionTable.m_bPick = editable ? 1 : 0;
    CreateTableOn(*this, m_groundHead, kGroundHeadId, editable);
    CreateTableOn(*this, m_groundTable, kGroundTableId, editable);
    CreateTableOn(*this, m_nodeTable, kNodeTableId, editable);
    CreateTableOn(*this, m_regionTable, kRegionTableId, editable);
    // A read-only page drops the buttons that change data. The loading times go too, since
    // EditRegionTimes has no viewing mode, while EditRegionValues has one.
    if (!editable) {
        const ui::Window* buttonRow = GetDlgItem(kNodeAddId);
        const int buttonsTop = buttonRow ? buttonRow->GetRect().top : 0;
        for (int id : {kNodeAddId, kNodeSubId, kRegionAddId, kRegionSubId, kRegionTimesId}) ShowControl(*this, id, false);
        ui::Window* values = GetDlgItem(kRegionValuesId);
        const ui::Window* times = GetDlgItem(kRegionTimesId);
        // The remaining button is renamed to say "view" and takes the place of the hidden times
        // button, whose rectangle is still there to be read.
        if (values && times) {
            values->SetText("查看地层指标");
            values->Move(times->GetRect(), true);
        }
        // With the node buttons hidden, the node grid grows upwards over their row; its bottom
        // edge stays where it was.
        ui::Rect r = m_nodeTable.GetRect();
        r.top = buttonsTop;
        m_nodeTable.Move(r, true);
    }
    EnableRegionButtons();
    return true;
}

void CDlgZTWDTianTu::Refresh() {
    for (CEasyTableWnd* table :
         std::initializer_list<CEasyTableWnd*>{&m_groundHead, &m_groundTable, &m_nodeTable, &m_regionTable})
        RefillIfMade(*table);
    EnableRegionButtons();
}

// Both forms need a region to open on, so the buttons follow whether the list is empty. It has to
// run again after every change in the number of regions.
void CDlgZTWDTianTu::EnableRegionButtons() {
    const bool any = m_pDomain && !m_pDomain->Layers.empty();
    EnableControl(*this, kRegionValuesId, any);
    EnableControl(*this, kRegionTimesId, any);
}

// Returns an index from 0, or -1 when there is no region. A current row outside the list falls
// back to the first region: with 3 regions, row 2 gives 1, while rows 0 and 4 give 0.
int CDlgZTWDTianTu::SelectedRegion() const {
    if (!m_pDomain || m_pDomain->Layers.empty()) return -1;
    const int row = m_regionTable.GetCurHang();
    return row >= 1 && row <= static_cast<int>(m_pDomain->Layers.size()) ? row - 1 : 0;
}

void CDlgZTWDTianTu::Changed() { OnValueChanged(this); }

void CDlgZTWDTianTu::AddNode() {
    // A result of 0 from the domain means nothing was added, so neither the grid nor the owner is
    // bothered.
    if (!m_pDomain || m_pDomain->AddNode() == 0) return;
    RefillIfMade(m_nodeTable);
    Changed();
}

void CDlgZTWDTianTu::DeleteNode() {
    if (!m_pDomain || m_nodeTable.m_nHangNum <= 0) return;
    // The grid's row, less one, is the index the domain expects. The page goes along as the second
    // argument, and 0 again means no change to report.
    if (m_pDomain->DeleteNode(m_nodeTable.GetCurHang() - 1, this) == 0) return;
    RefillIfMade(m_nodeTable);
    Changed();
}

void CDlgZTWDTianTu::AddRegion() {
    if (!m_pDomain) return;
    // The region is filled in completely before it is copied into the list; the grid is refilled
    // afterwards, so it shows the new row.
    gravitymodel::CDomainTuCeng region;
    region.DomainFlag = 0;
    region.DeltaRatio = 1.0 / 3.0;
    m_pDomain->Layers.push_back(region);
    EnableRegionButtons();
    RefillIfMade(m_regionTable);
    Changed();
}

void CDlgZTWDTianTu::DeleteRegion() {
    if (!m_pDomain || m_pDomain->Layers.empty()) return;
    const int row = m_regionTable.GetCurHang();
    // Unlike SelectedRegion there is no fallback to the first region here: without a valid row
    // nothing is deleted, so a region the user did not select cannot be lost.
    if (row < 1 || row > static_cast<int>(m_pDomain->Layers.size())) return;
    if (ui::MessageBox(this, "请确认是否要删除选中的地层!", "警告", ui::MB_YESNO) != ui::IDYES) return;
    // Row 1 is element 0. Erasing moves the later regions down by one, so an index or reference to
    // them taken earlier no longer fits.
    m_pDomain->Layers.erase(m_pDomain->Layers.begin() + (row - 1));
    EnableRegionButtons();
    m_regionTable.UpdateAfterDeleteHang();
    Changed();
}

void CDlgZTWDTianTu::EditRegionValues() {
    const int index = SelectedRegion();
    if (index < 0) return;
    // The form edits this copy through pointers to its fields, so it must outlive DoInput, and
    // cancelling leaves the domain as it was.
    gravitymodel::CDomainTuCeng region = m_pDomain->Layers[static_cast<std::size_t>(index)];
    const bool editable = m_bEditable != 0;
    CEasyInput form;
    form.AddText("地层名称", region.Name);
    auto number = [&form](const char* label, double* value) {
        form.AddDouble(label, value, "%.3f")->SetLimit(0.0, kLargest);
    };
    number("水上重度(kN/m3)", &region.GamaAbove);
    number("水下重度(kN/m3)", &region.GamaBelow);
    number("饱和重度(kN/m3)", &region.GamaSat);
    // Cohesion is asked for only when editing; the viewing form leaves both values out.
    if (editable) {
        number("水上粘聚力(kPa)", &region.CAbove);
        number("水下粘聚力(kPa)", &region.CBelow);
    }
    number("水上内摩擦角(°)", &region.FaiAbove);
    number("水下内摩擦角(°)", &region.FaiBelow);
    form.SetReadOnly(!editable);
    // Any result but 1 counts as cancelled, and a read-only page stops here even after a confirmed
    // form.
    if (form.DoInput(editable ? "编辑地层指标" : "查看地层指标") != 1 || !editable) return;
    // Only the seven values offered by the form are written back, so the name, the loading times
    // and the region's other fields stay untouched.
    gravitymodel::CDomainTuCeng& target = m_pDomain->Layers[static_cast<std::size_t>(index)];
    target.GamaAbove = region.GamaAbove;
    target.GamaBelow = region.GamaBelow;
    target.GamaSat = region.GamaSat;
    target.CAbove = region.CAbove;
    target.CBelow = region.CBelow;
    target.FaiAbove = region.FaiAbove;
    target.FaiBelow = region.FaiBelow;
}

// Keeps the two days in local variables while the form is open and stores them together once it is
// confirmed, so a cancelled form changes neither.
void CDlgZTWDTianTu::EditRegionTimes() {
    const int index = SelectedRegion();
    if (index < 0) return;
    gravitymodel::CDomainTuCeng& target = m_pDomain->Layers[static_cast<std::size_t>(index)];
    double start = target.LoadStartDay;
    double end = target.LoadEndDay;
    CEasyInput form;
    form.AddText("地层名称", target.Name);
    form.AddDouble("加载开始时间(天)", &start, "%.1f")->SetLimit(0.0, kLargest);
    form.AddDouble("加载结束时间(天)", &end, "%.1f")->SetLimit(0.0, kLargest);
    if (form.DoInput("编辑加载时间") != 1) return;
    target.LoadStartDay = start;
    target.LoadEndDay = end;
}
