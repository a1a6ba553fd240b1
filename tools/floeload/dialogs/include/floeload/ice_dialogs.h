#pragma once
// The dialogs of the sea-ice load tool: the main dialog "冰荷载计算" with
// its parameter grid, the "计算" button and the result box, and the
// selection dialog "海冰荷载计算参数" that takes the design ice thickness
// and the ice strengths of a sea area and return period, with a chart of
// the chosen quantity for the area and its neighbours.

#include <string>

#include <quaytables/mt_table.h>
#include <ui/dialog.h>
#include <ui/line_chart.h>

#include "floeload/ice_load.h"

namespace floeload {

inline constexpr int kMainTemplate = 2000;
inline constexpr int kMainGridPlaceholder = 2000;
inline constexpr int kResultEdit = 2001;
inline constexpr int kSelectionTemplate = 2001;
inline constexpr int kSelectionGridPlaceholder = 2002;
inline constexpr int kChartFrame = 2004;

// The button cells' codes: H, σc, σf.
inline constexpr int kThicknessButton = 20110721;
inline constexpr int kCompressiveButton = 20110722;
inline constexpr int kFlexuralButton = 20110723;

enum ChartSelector { kChartThickness = 0, kChartCompressive = 1, kChartFlexural = 2 };

// The parameter grid of the main dialog: the rows of the structure and
// port type; I and m are recomputed before each fill.
class CTabBingHeZai : public CMTTable {
public:
    int ReSetCellData() override;

    CBingHeZaiParam* m_pParam = nullptr;  // not owned
};

// The selection grid: sea area, return period, the three values taken from
// the tables (shown in cm, MPa and kPa) and the chart selector.
class CTabHaiBingCanShu : public CMTTable {
public:
    int ReSetCellData() override;

    CBingHeZaiParam* m_pParam = nullptr;  // not owned
    int m_nChart = kChartThickness;
};

class CDlgHaiBingCanShu : public ui::Dialog {
public:
    CDlgHaiBingCanShu();
    bool OnInitDialog() override;
    // The chart of the selected quantity for the areas a − 1 … a + 1, kept
    // within the table.
    void DrawChart();

    CBingHeZaiParam* m_pParam = nullptr;  // not owned
    CTabHaiBingCanShu m_table;
    ui::LineChart m_chart;
};

// The first of the three sea areas the chart shows for the area.
int FirstChartedArea(int seaArea);

class CDlgBingHeZai : public ui::Dialog {
public:
    explicit CDlgBingHeZai(std::string title = {});
    bool OnInitDialog() override;
    // "计算": the input check (a box naming the row), the calculation and
    // its result text; the dialog stays open.
    void OnOK() override;
    // A button cell: the selection on a copy of the block, written back on
    // "确定". 0.
    ui::LRESULT OnCellButton(ui::WPARAM wParam, ui::LPARAM code);

    CBingHeZaiJiSuan* m_pCalc = nullptr;  // not owned
    CTabBingHeZai m_table;
    std::string m_strTitle;
    // The last "计算": whether it calculated, or why it did not.
    bool m_bCalculated = false;
    std::string m_strRefusal;
};

// The tool's run: the main dialog over a calculation with the defaults. In
// batch mode the dialog presses "计算" once, prints the result text on
// stdout and ends; the run is recorded as calculated or stopped. The
// dialog's result.
int RunBingHeZai(const char* title);

}  // namespace floeload
