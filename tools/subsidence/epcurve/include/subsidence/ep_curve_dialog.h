#pragma once
// The e-p curve dialog of one soil layer: the compression test points in a
// table beside a chart of the curve that follows every edit. The points
// are edited in place; the dialog adds or removes none.

#include <memory>

#include <calcframe/dxf_wnd.h>
#include <gravitymodel/tuceng_ep.h>
#include <quaytables/mt_table.h>
#include <ui/dialog.h>

class CBase_SGT;

namespace subsidence {

inline constexpr int kEpCurveTemplate = 26012;
inline constexpr int kEpChartId = 26014;
inline constexpr int kEpTableId = 26015;

// "级别", pressure and void ratio of every point.
class CTabEPCurve : public CMTTable {
public:
    int ReSetCellData() override;

    gravitymodel::CTuCengEP* m_pCurve = nullptr;
};

class CDlgEPCurve : public ui::Dialog {
public:
    // The curve of the layer in row `row` (from 1; the chart's title).
    CDlgEPCurve(gravitymodel::CTuCengEP* curve, int row, ui::Window* parent = nullptr);
    ~CDlgEPCurve() override;

    bool OnInitDialog() override;
    // Closing the window ends the dialog with 0.
    virtual void Close();
    // A new chart of the curve in the preview.
    void DrawChart();

    gravitymodel::CTuCengEP* m_pCurve;
    int m_nRow;
    CTabEPCurve m_table;
    CDxfWnd m_preview;
    std::unique_ptr<CBase_SGT> m_pChart;
};

}  // namespace subsidence
