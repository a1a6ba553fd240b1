// The e-p curve dialog.

#include "subsidence/ep_curve_dialog.h"

#include <algorithm>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/easy_table.h>
#include <calcframe/shx.h>
#include <calcframe/typed_format.h>
#include <toolframe/page_glue.h>
#include <toolframe/ten_point_template.h>
#include <ui/messages.h>

namespace subsidence {

namespace {

using ui::Kind;

// The hidden statics carry the ids that OnInitDialog passes on for the chart and the table. The
// Cancel button is hidden too, but its command still ends the dialog through Close.
const ui::DialogTemplate kEpTemplate = toolframe::AtTenPointBase({
    kEpCurveTemplate, "e-p曲线", {330, 206}, {"宋体", 10}, ui::style::Popup | ui::style::Caption | ui::style::SysMenu | ui::style::ModalFrame,
    {{kEpChartId, Kind::Static, "e-p曲线图", {4, 4, 210, 180}, ui::style::Hidden},
     {kEpTableId, Kind::Static, "e-p曲线参数", {218, 4, 108, 164}, ui::style::Hidden},
     {3, Kind::Static, "注:一般压力应>600kpa。", {218, 172, 108, 10}},
     {ui::IDOK, Kind::PushButton, "确定", {140, 188, 50, 14}, ui::style::Default | ui::style::TabStop},
     {ui::IDCANCEL, Kind::PushButton, "Cancel", {276, 188, 50, 14}, ui::style::Hidden}}});

// Size of the chart and its divisions along e.
constexpr float kChartSize = 8000.0f;
constexpr int kVoidRatioDivisions = 10;

}  // namespace

// Without a curve it returns 0 before clearing, so the earlier cells stay.
int CTabEPCurve::ReSetCellData() {
    if (!m_pCurve) return 0;
    ClearEasyTable();
    // Column widths closed by -1, turned into positions in place before IniEasyTable reads them.
    int positions[] = {0, 50, 60, 70, -1};
    CEasyTableWnd::LieWid2LiePos(positions);
    const char* titles[] = {"级别", "压力\n(kPa)", "孔隙比"};
    IniEasyTable(1, 0, positions, titles);
    m_nTitleHeight = 35;
    // The shorter list decides: 8 pressures with 7 void ratios give 7 rows.
    const std::size_t n = std::min(m_pCurve->Pressures.size(), m_pCurve->VoidRatios.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int row = static_cast<int>(i) + 1;
        AddText(row, 1, "%d", row);
        // The cells are given the addresses of the vector elements, so the curve's vectors must
        // not be resized while the table is in use.
        AddDouble(row, 2, &m_pCurve->Pressures[i], "%.3f")->SetLimit(0.0, 1000000.0);
        AddDouble(row, 3, &m_pCurve->VoidRatios[i], "%.3f")->SetLimit(0.0, 1000000.0);
    }
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nHangNum = static_cast<int>(n);
    SetIfInvalidate(1);
    return 1;
}

CDlgEPCurve::CDlgEPCurve(gravitymodel::CTuCengEP* curve, int row, ui::Window* parent)
    : ui::Dialog(kEpTemplate, parent), m_pCurve(curve), m_nRow(row) {
    // An edited cell reports through this message, and the whole chart is drawn anew from the
    // curve.
    OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        DrawChart();
        return 0;
    });
    OnMessage(ui::kMsgRefresh, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
    OnCommand(ui::IDCANCEL, [this] { Close(); });
}

// Members are destroyed in reverse order of declaration, so m_pChart would go before m_preview and
// leave it with a dangling chart.
CDlgEPCurve::~CDlgEPCurve() {
    // The preview shows the chart: it lets go first.
    m_preview.SetDxf(nullptr);
}

bool CDlgEPCurve::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // The table needs its curve before the first update, as it builds no rows without one.
    m_table.m_pCurve = m_pCurve;
    CreateEasyTable(this, &m_table, kEpTableId, 5);
    m_table.UpdateTable();
    CreateDxfWnd(this, &m_preview, kEpChartId, 5);
    DrawChart();
    return true;
}

void CDlgEPCurve::Close() { EndDialog(0); }

void CDlgEPCurve::DrawChart() {
    CBase_SGT* canvas = CreatePageCanvas(m_pChart, nullptr);
    canvas->Add_Default_LineType();
    canvas->SetCurStyle("HZ");
    // A null or empty curve skips the drawing but still gets a title.
    const std::size_t n = m_pCurve ? std::min(m_pCurve->Pressures.size(), m_pCurve->VoidRatios.size()) : 0;
    if (n > 0) {
        std::vector<float> ps(n), es(n);
        for (std::size_t i = 0; i < n; ++i) {
            ps[i] = static_cast<float>(m_pCurve->Pressures[i]);
            es[i] = static_cast<float>(m_pCurve->VoidRatios[i]);
        }
        const float maxP = std::max(0.0f, *std::max_element(ps.begin(), ps.end()));
        const auto [eMin, eMax] = std::minmax_element(es.begin(), es.end());
        // Leaves a third of the void ratio range free above the curve: values from 0.6 to 0.9 give
        // a top of 1.0.
        const float top = *eMax + (*eMax - *eMin) * 0.33333334f;
        const int points = static_cast<int>(n);
        canvas->SetCurColor("2");
        canvas->Draw_Curve2(0, 0, 0, maxP, 0, top, kChartSize, kChartSize, points, kVoidRatioDivisions, "p(kPa)", "e",
                            1, 0, 0, points, ps.data(), es.data());
        // The second pass swaps the two flags and the colour; its ranges and sizes must match the
        // first, or the two drawings would not line up.
        canvas->SetCurColor("3");
        canvas->Draw_Curve2(0, 0, 0, maxP, 0, top, kChartSize, kChartSize, points, kVoidRatioDivisions, "p(kPa)", "e",
                            0, 1, 0, points, ps.data(), es.data());
    }
    // An empty chart still has its frame's place, so the title has a size.
    CFRect extent = canvas->GetFRect();
    if (extent.x2 <= extent.x1 && extent.y2 <= extent.y1) extent = CFRect{0, 0, kChartSize, kChartSize};
    // The title scales with the chart: the empty 8000 by 8000 frame gives a height of about 457.
    // The text is centred by its measured width and placed 2.5 heights under the lower edge.
    const float h = ((extent.x2 - extent.x1) + (extent.y2 - extent.y1)) / 35.0f;
    const std::string title = calcframe::FormatTyped("e-p曲线(第 %d 土层)", m_nRow);
    const float width = G_ShapeFont.GetHzWidth(title, h, 0.7f);
    canvas->SetCurColor("2");
    canvas->SetCurStyle("HZ");
    canvas->Draw_Text((extent.x1 + extent.x2) / 2 - width / 2, extent.y1 - 2.5f * h, h, 0.0f, title);
    m_preview.SetDxf(canvas);
    m_preview.All();
}

}  // namespace subsidence
