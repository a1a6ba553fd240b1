// The sea-ice load dialogs on the script backend: the parameter grid's
// rows by branch, "计算" and its refusals, the selection from a button
// cell with its chart, and the batch run.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <dialogshell/run_record.h>
#include <ui/backend.h>
#include <ui/script_backend.h>
#include <winport/message_box.h>

#include "floeload/ice_dialogs.h"

namespace floeload {
namespace {

// Drives the dialogs and grids through a script backend instead of real windows. A handler
// registered with OnDialog runs when DoModal shows its template, plays the user's part and has to
// close the dialog itself, so it is registered first and the checks follow DoModal. Values that
// exist only while a dialog is up are copied out inside the handler. The parameter block behind
// the grids is shared with the test, which reads and changes it directly.
std::vector<std::string> Captions(CTabBingHeZai& grid) {
    std::vector<std::string> rows;
    for (int r = 1; r <= grid.m_nHangNum; ++r) rows.push_back(grid.GetHangLieString(r, 1));
    return rows;
}

// Looks a row up by its caption because row numbers shift with the branch; -1 when the branch has
// no such row.
int RowOf(CEasyTableWnd& grid, const std::string& caption) {
    for (int r = 1; r <= grid.m_nHangNum; ++r)
        if (grid.GetHangLieString(r, 1) == caption) return r;
    return -1;
}

// The order of the members matters: the scope is built from the script backend and, being declared
// later, is destroyed before it.
class BhzDialogs : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Lenient};
    ui::ScopedBackend installed{script};
};

TEST_F(BhzDialogs, GridRowsFollowTheBranch) {
    CBingHeZaiParam p;
    CTabBingHeZai grid;
    grid.m_pParam = &p;
    grid.UpdateTable();
    EXPECT_EQ(Captions(grid), (std::vector<std::string>{"结构类型", "港口类型", kRowH, kRowB, "冰的局部挤压系数I",
                                                        "迎冰面形状", "桩、墩迎冰面形状系数m", kRowK, kRowSigmaC}));
    for (const char* readOnly : {"冰的局部挤压系数I", "桩、墩迎冰面形状系数m", kRowK})
        EXPECT_FALSE(grid.IsCellEditable(RowOf(grid, readOnly), 2)) << readOnly;
    EXPECT_TRUE(grid.GetCell(RowOf(grid, kRowH), 2)->HasButton());
    EXPECT_EQ(grid.GetCell(RowOf(grid, kRowH), 2)->ButtonCode(), kThicknessButton);
    EXPECT_EQ(grid.GetCell(RowOf(grid, kRowSigmaC), 2)->ButtonCode(), kCompressiveButton);
    // Two structure types only.
    EXPECT_FALSE(grid.Choose(1, 2, 2));
    EXPECT_EQ(p.nStructureType, kPileOrPier);
    // The river port adds six rows; the refill follows the choice.
    ASSERT_TRUE(grid.Choose(2, 2, kRiverPort));
    // Nine rows for a pile in a sea port plus the six river rows.
    EXPECT_EQ(grid.m_nHangNum, 15);
    EXPECT_EQ(grid.GetHangLieString(15, 1), kRowSlopeI);
    // An angular face adds its angle, and m follows it.
    ASSERT_TRUE(grid.Choose(RowOf(grid, "迎冰面形状"), 2, kAngularFace));
    EXPECT_EQ(grid.m_nHangNum, 16);
    // Any angle may be typed, not just a listed one. The commit refills the grid, which recomputes
    // m: halfway from 0.54 to 0.59.
    ASSERT_TRUE(grid.CommitText(RowOf(grid, kRowWedge), 2, "52.5"));
    EXPECT_NEAR(p.dM, 0.565, 1e-6);
    // The sloped structure: five rows, the slope angle within 0…75.
    ASSERT_TRUE(grid.Choose(1, 2, kSlopedStructure));
    // The switch drops from 16 rows to 5, so the fixed row numbers below are those of the sloped
    // structure: 4 is the angle, 5 is σf.
    EXPECT_EQ(Captions(grid), (std::vector<std::string>{"结构类型", kRowH, kRowKSlope, kRowSlopeAngle, kRowSigmaF}));
    EXPECT_FALSE(grid.CommitText(4, 2, "80"));
    EXPECT_TRUE(grid.CommitText(4, 2, "75"));
    EXPECT_EQ(grid.GetCell(5, 2)->ButtonCode(), kFlexuralButton);
}

TEST_F(BhzDialogs, CalculateFillsTheResultBoxOrNamesTheRow) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    CBingHeZaiJiSuan calc;
    CDlgBingHeZai dialog;
    dialog.m_pCalc = &calc;
    std::string caption, shown;
    script.OnDialog(kMainTemplate, [&](ui::ScriptDialog& d) {
        caption = d.Caption();
        d.Click(ui::IDOK);
        shown = d.Text(kResultEdit);
        // Set behind the grid's back, so the second click meets a thickness that InputFault
        // refuses. The text of the first run was copied before this.
        calc.m_Param.dH = 0;
        d.Click(ui::IDOK);
        d.Click(ui::IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(caption, "冰荷载计算");  // an empty title keeps it
    EXPECT_NE(shown.find("= 290.510(kN)"), std::string::npos) << shown;
    // The refused second click decides the state left behind, although the first click did
    // calculate.
    EXPECT_FALSE(dialog.m_bCalculated);
    EXPECT_EQ(dialog.m_strRefusal, "单层平整冰计算厚度H(m)必须大于零!");
    bool boxed = false;
    for (const auto& box : boxes.Shown()) boxed |= box.text == dialog.m_strRefusal;
    EXPECT_TRUE(boxed);
}

// Two modal dialogs are nested here: the press in the main handler opens the selection, whose
// handler runs before the press returns.
TEST_F(BhzDialogs, SelectionWritesEveryValueBackOnConfirm) {
    CBingHeZaiJiSuan calc;
    CDlgBingHeZai dialog("海冰");
    dialog.m_pCalc = &calc;
    std::vector<std::string> charted;
    std::string chartTitle, axisTitle;
    std::vector<std::string> categories;
    std::size_t points = 0;
    script.OnDialog(kSelectionTemplate, [&](ui::ScriptDialog& d) {
        auto& selection = static_cast<CDlgHaiBingCanShu&>(d.GetDialog());
        ui::ScriptTable grid = d.Table(kSelectionGridPlaceholder);
        grid.Choose(1, 2, 0);  // 鸭绿江口
        grid.Choose(2, 2, 0);  // 1 year
        grid.Choose(6, 2, kChartCompressive);
        for (const auto& s : selection.m_chart.Series()) charted.push_back(s.name);
        chartTitle = selection.m_chart.Title();
        axisTitle = selection.m_chart.Axis2Title();
        categories = selection.m_chart.Categories();
        // One value for each return period, matching the seven categories.
        points = selection.m_chart.Series().front().values.size();
        d.Click(ui::IDOK);
    });
    script.OnDialog(kMainTemplate, [&](ui::ScriptDialog& d) {
        ui::ScriptTable grid = d.Table(kMainGridPlaceholder);
        // Row 9 holds σc only in the default branch, a pile in a sea port without an angular face.
        grid.Press(9, 2);  // the σc button
        d.Click(ui::IDCANCEL);
    });
    dialog.DoModal();
    // The button sits on σc, yet the confirmation writes H, both strengths, the area and the
    // period.
    EXPECT_NEAR(calc.m_Param.dH, 0.117, 1e-12);
    EXPECT_NEAR(calc.m_Param.dSigmaC, 1930.0, 1e-9);
    EXPECT_EQ(calc.m_Param.dSigmaF, 588.0);
    EXPECT_EQ(calc.m_Param.nSeaArea, 0);
    EXPECT_EQ(calc.m_Param.nReturnPeriod, 0);
    // The edit position is back on the cell whose button was pressed.
    EXPECT_EQ(dialog.m_table.GetEditPos(), (std::pair<int, int>{9, 2}));
    EXPECT_EQ(charted, (std::vector<std::string>{"鸭绿江口", "大连", "营口、辽河口"}));
    EXPECT_EQ(chartTitle, "不同重现期时海冰单轴抗压强度标准值(MPa)");
    EXPECT_EQ(axisTitle, "重现期(年)");
    EXPECT_EQ(categories, (std::vector<std::string>{"1", "5", "10", "20", "25", "50", "100"}));
    EXPECT_EQ(points, 7u);
}

TEST_F(BhzDialogs, CancelledSelectionAndOtherCodesChangeNothing) {
    CBingHeZaiJiSuan calc;
    CDlgBingHeZai dialog;
    dialog.m_pCalc = &calc;
    script.OnDialog(kSelectionTemplate, [&](ui::ScriptDialog& d) {
        d.Table(kSelectionGridPlaceholder).Choose(1, 2, 0);
        d.Click(ui::IDCANCEL);
    });
    int opened = 0;
    script.OnDialog(kMainTemplate, [&](ui::ScriptDialog& d) {
        // Row 3 is the thickness H, the other button cell of this branch.
        d.Table(kMainGridPlaceholder).Press(3, 2);
        opened = 1;
        dialog.OnCellButton(0, 20110720);  // not a selection code
        d.Click(ui::IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(opened, 1);
    // Filling the selection grid already writes table values into its block, so the untouched 0.29
    // and 2000 show that it works apart from the calculation's block until it is confirmed.
    EXPECT_EQ(calc.m_Param.dH, 0.29);
    EXPECT_EQ(calc.m_Param.nSeaArea, 7);
    EXPECT_EQ(calc.m_Param.dSigmaC, 2000.0);
}

// The chart shows three neighbouring areas, starting one before the chosen one and held within
// 0…9. Area 5 starts at 4; area 11 would start at 10 but is moved to 9, so that 9, 10 and 11 all
// exist in the tables.
TEST_F(BhzDialogs, ChartedAreasStayWithinTheTables) {
    struct Case {
        int area, first;
    } cases[] = {{0, 0}, {1, 0}, {5, 4}, {10, 9}, {11, 9}};
    for (const Case& c : cases) EXPECT_EQ(FirstChartedArea(c.area), c.first) << c.area;
    CBingHeZaiParam p;
    p.nSeaArea = 11;
    CDlgHaiBingCanShu selection;
    selection.m_pParam = &p;
    std::vector<std::string> names;
    std::vector<double> first;
    script.OnDialog(kSelectionTemplate, [&](ui::ScriptDialog& d) {
        for (const auto& s : selection.m_chart.Series()) names.push_back(s.name);
        first = selection.m_chart.Series().front().values;
        d.Click(ui::IDCANCEL);
    });
    selection.DoModal();
    EXPECT_EQ(names, (std::vector<std::string>{"龙口", "烟台、蓬莱", "威海"}));
    EXPECT_EQ(first, (std::vector<double>{5.3, 18.6, 22, 24.8, 25.7, 32.5, 34.5}));  // raw cm
    EXPECT_EQ(selection.m_chart.Title(), "不同重现期时各海区设计冰厚H(cm)");
    EXPECT_TRUE(selection.m_chart.MarkersShown());
}

// No handler is registered: in batch mode the run has to calculate and finish by itself. The empty
// title leaves the tool's own name in the record.
TEST_F(BhzDialogs, BatchRunRecordsTheCalculation) {
    dialogshell::SetBatchMode(true);
    testing::internal::CaptureStdout();
    RunBingHeZai("");
    const std::string out = testing::internal::GetCapturedStdout();
    // Switched off before the checks, so that batch mode does not carry over into later tests; the
    // run record can still be read.
    dialogshell::SetBatchMode(false);
    EXPECT_NE(out.find("290.510"), std::string::npos) << out;
    EXPECT_TRUE(dialogshell::LastRunRecord().calculated);
    EXPECT_FALSE(dialogshell::LastRunRecord().stopped);
    EXPECT_EQ(dialogshell::LastRunRecord().tool, "冰荷载计算");
    EXPECT_TRUE(dialogshell::LastRunRecord().files.empty());
}

}  // namespace
}  // namespace floeload
