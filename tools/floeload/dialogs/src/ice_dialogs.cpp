// The main dialog and the selection dialog of the sea-ice load tool.

#include "floeload/ice_dialogs.h"

#include <algorithm>

#include <calcframe/easy_table.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/requests.h>

namespace floeload {

namespace {

using ui::Kind;

// Both dialogs are top-level windows with their title in a caption bar.
constexpr unsigned kCaptionedFrame = ui::style::Popup | ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame;

// Both grids are as wide as their columns (345 and 400 pixels) and the
// selection grid shows its six rows, so nothing scrolls.
const ui::DialogTemplate kMainDialogTemplate{
    kMainTemplate, "冰荷载计算", {240, 262}, {"宋体", 9}, kCaptionedFrame,
    {{kMainGridPlaceholder, Kind::Static, "", {4, 3, 233, 175}},
     {kResultEdit, Kind::Edit, "", {4, 180, 233, 61}, ui::style::MultiLine | ui::style::ReadOnly | ui::style::Border},
     {ui::IDOK, Kind::PushButton, "计算", {126, 245, 50, 14}, ui::style::Default},
     {ui::IDCANCEL, Kind::PushButton, "退出", {184, 245, 50, 14}}}};

// The two Static items only reserve space: the grid and the chart are created over them when the
// dialog is initialised.
const ui::DialogTemplate kSelectionDialogTemplate{
    kSelectionTemplate, "海冰荷载计算参数", {272, 280}, {"宋体", 9}, kCaptionedFrame,
    {{kSelectionGridPlaceholder, Kind::Static, "", {2, 1, 268, 102}},
     {kChartFrame, Kind::Static, "", {2, 107, 268, 147}},
     {ui::IDOK, Kind::PushButton, "确定", {158, 260, 50, 14}, ui::style::Default},
     {ui::IDCANCEL, Kind::PushButton, "取消", {216, 260, 50, 14}}}};

// In the order of ChartSelector, since the selector is used directly as the index.
const char* const kChartTitles[] = {"不同重现期时各海区设计冰厚H(cm)", "不同重现期时海冰单轴抗压强度标准值(MPa)",
                                    "不同重现期时海冰弯曲强度标准值(kPa)"};

}  // namespace

// The upper bound leaves room for three areas: area 0 starts at 0, area 7 at 6, and area 11 at 9
// rather than 10.
int FirstChartedArea(int seaArea) { return std::clamp(seaArea - 1, 0, kSeaAreaCount - 3); }

// ---- selection ----

CDlgHaiBingCanShu::CDlgHaiBingCanShu() : ui::Dialog(kSelectionDialogTemplate) {
    // A refresh message redraws the chart from the current area and selector; it does not touch
    // the grid.
    OnMessage(ui::kMsgRefresh, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        DrawChart();
        return 1;
    });
}

bool CDlgHaiBingCanShu::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // The grid needs the block before its first fill, and the caller has to set m_pParam before
    // the dialog is opened.
    m_table.m_pParam = m_pParam;
    CreateEasyTable(this, &m_table, kSelectionGridPlaceholder, 5);
    m_table.UpdateTable();
    // The chart takes the frame's place and id.
    if (ui::Window* frame = GetDlgItem(kChartFrame)) {
        const ui::Rect rect = frame->GetRect();
        frame->Show(ui::ShowCmd::Hide);
        // The id is released before the chart is created with it, so that a lookup of kChartFrame
        // does not meet two windows.
        frame->SetDlgCtrlID(0);
        m_chart.Create(this, rect, kChartFrame, ui::style::Child | ui::style::Border);
    }
    DrawChart();
    return true;
}

void CDlgHaiBingCanShu::DrawChart() {
    // Keeps an out-of-range selector inside the title list.
    const int selector = std::clamp(m_table.m_nChart, 0, 2);
    const double* table = selector == kChartThickness     ? kDesignIceThickness
                          : selector == kChartCompressive ? kCompressiveStrength
                                                          : kFlexuralStrength;
    m_chart.SetTitle(kChartTitles[selector]);
    // The chart is reused for each redraw, so old series have to go before the three new ones are
    // added.
    m_chart.RemoveAllSeries();
    // Without a block the chart falls back to the first area.
    const int area = m_pParam ? m_pParam->nSeaArea : 0;
    const int first = FirstChartedArea(area);
    for (int a = first; a < first + 3; ++a) {
        const int series = m_chart.AddSeries(kSeaAreaText[a]);
        // Only the first series passes the period texts; the other two pass empty labels for the
        // same positions.
        for (int period = 0; period < kReturnPeriodCount; ++period)
            m_chart.AddPoint(series, table[a * kReturnPeriodCount + period],
                             a == first ? kReturnPeriodText[period] : "");
    }
    m_chart.ShowMarkers(true);
    m_chart.SetAxis2Title("重现期(年)");
    m_chart.ShowAxis2Title(true);
    m_chart.Redraw();
}

// ---- main dialog ----

CDlgBingHeZai::CDlgBingHeZai(std::string title) : ui::Dialog(kMainDialogTemplate), m_strTitle(std::move(title)) {
    OnMessage(ui::kMsgCellButton, [this](ui::WPARAM wParam, ui::LPARAM lParam) { return OnCellButton(wParam, lParam); });
}

bool CDlgBingHeZai::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // An empty title keeps the caption of the template.
    if (!m_strTitle.empty()) SetText(m_strTitle);
    // The grid edits the calculation's own block, so "计算" works on the typed values without
    // copying them back.
    m_table.m_pParam = m_pCalc ? &m_pCalc->m_Param : nullptr;
    CreateEasyTable(this, &m_table, kMainGridPlaceholder, 5);
    m_table.UpdateTable();
    return true;
}

// The base handler is not called, which is why the dialog stays open. A refused input leaves the
// earlier result text in the box.
void CDlgBingHeZai::OnOK() {
    if (!m_pCalc) return;
    // Stored on every press, so a successful run also clears the reason of an earlier refusal.
    m_strRefusal = m_pCalc->InputFault();
    if (!m_strRefusal.empty()) {
        m_bCalculated = false;
        ui::MessageBox(this, m_strRefusal, "提示", ui::MB_OK);
        return;
    }
    m_pCalc->JiSuan();
    m_bCalculated = true;
    if (ui::Window* result = GetDlgItem(kResultEdit)) result->SetText(m_pCalc->ResultText());
    m_table.UpdateTable();
}

// The three value buttons open the same selection dialog, and "确定" takes over all three values
// whichever was pressed. The result box keeps its old text until "计算" is pressed again.
ui::LRESULT CDlgBingHeZai::OnCellButton(ui::WPARAM wParam, ui::LPARAM code) {
    if (!m_pCalc) return 0;
    if (code != kThicknessButton && code != kCompressiveButton && code != kFlexuralButton) return 0;
    // The selection edits this copy, so leaving it by anything but "确定" needs no undo.
    CBingHeZaiParam local = m_pCalc->m_Param;
    CDlgHaiBingCanShu selection;
    selection.m_pParam = &local;
    // A cancelled selection changes nothing.
    if (selection.DoModal() != ui::IDOK) return 0;
    // Written back before the grid is refilled, since the grid reads this block.
    m_pCalc->m_Param = local;
    m_table.MoveEdit(static_cast<int>(ui::HIWORD(wParam)), static_cast<int>(ui::LOWORD(wParam)));
    m_table.UpdateTable();
    return 0;
}

}  // namespace floeload
