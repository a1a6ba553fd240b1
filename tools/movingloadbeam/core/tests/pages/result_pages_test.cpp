// The figure and table pages: the query grid's changes reach the shell,
// the figure tab shown decides the grid's rows, the figure page draws an
// empty canvas.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/backend.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "calc/ldjx_calc_support.h"
#include "movingloadbeam/ldjx_entry.h"
#include "movingloadbeam/ldjx_pages.h"
#include "movingloadbeam/ldjx_templates.h"
#include "support/ldjx_canvas_reading.h"
#include "support/ldjx_test_files.h"

namespace result_pages_test {

// Checks the result pages against a stored case that SetUp loads and calculates. A bare window
// plays the shell and records each data-changed message in `got`. The first two tests build one
// page by hand, in the order SetObjects, CreatePage, PostCreate; the last runs the whole entry
// headless and works the shell's tabs from a dialog handler. The script backend is declared first,
// so the windows are destroyed before the backend they run on.
struct LxlResultPages : ::testing::Test {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Lenient};
    ui::ScopedBackend installed{script};
    ldjxtest::BeamRun run;
    ui::Window shell;
    std::vector<unsigned> got;

    void SetUp() override {
        ASSERT_TRUE(shell.Create(nullptr, {0, 0, 800, 600}));
        shell.OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            got.push_back(ui::kMsgDataChanged);
            return 0;
        });
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // loaded and calculated case.
        ASSERT_EQ(run.data.LoadData(std::string(LDJX_FIXTURES) + "/lxl-moving/ZadeZuz_LDJX.dat"), 1);
        run.data.m_jiXie.Update();
        ASSERT_EQ(run.Calculate(), 1);
    }
};

TEST_F(LxlResultPages, QueryChangeReachesTheShellAndTheFigureFollows) {
    CDlgLdjxBiaoGe table;
    table.SetObjects(&run.data, &run.calc);
    ASSERT_EQ(table.CreatePage(&shell), 1);
    ASSERT_EQ(table.PostCreate(), 1);
    EXPECT_EQ(table.GetResultObject(), &run.result);
    // The first figure shown: no query rows; the query figure: its rows.
    EXPECT_EQ(table.m_grid.m_nHangNum, 3);
    // The test sets the figure index itself, as no shell tab does it here; the refresh message
    // then takes the grid from 3 rows to 10.
    run.data.m_nCurJt = 2;
    table.Send(ui::kMsgRefresh, 0, 0);
    ASSERT_EQ(table.m_grid.m_nHangNum, 10);

    // The result is used as the entry number in the grid's list, so that list must follow the
    // order of the calculated sections. A negative index means there is no section at 4.5 m.
    const int at = run.Section(0, 4.5);
    ASSERT_GE(at, 0);
    ASSERT_TRUE(table.m_grid.Choose(8, 2, at));
    // Comparing the whole list also fails when one choice sends the message twice.
    EXPECT_EQ(got, std::vector<unsigned>{ui::kMsgDataChanged});
    auto figure = ldjx_test::NewRecordingCanvas();
    // The figure is drawn on a separate canvas from the same data, which shows that the choice in
    // the grid reached the model. The title's x/L of 0.450 is 4.5 m over a span of 10 m.
    ASSERT_EQ(run.calc.CreateJt(2, figure.get()), 1);
    bool titled = false;
    for (const std::string& text : ldjx_test::TextsOf(*figure))
        titled = titled || text.find("截面(x=4.500m,x/L=0.450)左侧弯矩最小值(") != std::string::npos;
    EXPECT_TRUE(titled) << ::testing::PrintToString(ldjx_test::TextsOf(*figure));
}

TEST_F(LxlResultPages, EmptyFigurePageRedrawsItsEmptyCanvas) {
    CDlgLdjxTuXing figure;
    figure.SetObjects(&run.data, &run.calc);
    ASSERT_EQ(figure.CreatePage(&shell), 1);
    ASSERT_EQ(figure.PostCreate(), 1);
    EXPECT_EQ(figure.LoadPrompt(0), 1);
    auto* tab = dynamic_cast<ui::TabControl*>(figure.GetDlgItem(ldjxpage::kFigureTabId));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(figure.m_pCanvas, nullptr);
    figure.m_pCanvas->MoveTo(0, 0);
    figure.m_pCanvas->LineTo(1, 1);  // a mark that only a redraw takes away
    ASSERT_EQ(figure.m_pCanvas->GetEntityCount(), 1);
    figure.DeliverNotification({ldjxpage::kFigureTabId, ui::Notify::TabSelChanged, tab});
    // The redraw may replace the canvas, so the pointer is checked again before use.
    ASSERT_NE(figure.m_pCanvas, nullptr);
    EXPECT_EQ(figure.m_pCanvas->GetEntityCount(), 0);
    // The preview holds a plain pointer to the drawing and must be given the current canvas, or it
    // would go on pointing at a replaced one.
    EXPECT_EQ(figure.m_preview.m_pDxf, figure.m_pCanvas.get());
    EXPECT_EQ(figure.m_nPageCount, 0);
    // Redrawing is no change of data, so the shell hears nothing.
    EXPECT_TRUE(got.empty());
}

// The real pages in the shell: the figure page, which draws nothing, is no
// tab and stays hidden; the table page sits in the figure area, and the
// figure tab shown decides the table page's rows.
TEST(LxlResultPagesInTheShell, FigureTabShownGivesTheGridItsRows) {
    // The case is copied into a private folder, so whatever the run writes stays out of the
    // fixtures.
    ldjxtest::TempFolder folder;
    ldjxtest::WriteBytes(folder.File("ZadeZuz_LDJX.dat"),
                         ldjxtest::ReadBytes(std::string(LDJX_FIXTURES) + "/lxl-moving/ZadeZuz_LDJX.dat"));
    dialogshell::RunOptions options;
    options.folder = folder.Path();
    // Each starting value contradicts its expectation below, so the test fails if the handler
    // never runs or stops early: a failed ASSERT in the handler leaves only the handler.
    int rowsQuery = -1, rowsSketch = -1, currentQuery = -1, tabsBefore = -1;
    bool tableShown = false, figureEverShown = true;
    std::vector<std::string> tabsAfter;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        std::optional<ui::ScriptDialog> tablePage = d.Page(ldjxpage::kTablePageId);
        std::optional<ui::ScriptDialog> figurePage = d.Page(ldjxpage::kFigurePageId);
        ASSERT_TRUE(tablePage && figurePage);
        auto* table = dynamic_cast<CDlgLdjxBiaoGe*>(&tablePage->GetDialog());
        ASSERT_NE(table, nullptr);
        auto* tabs = dynamic_cast<ui::TabControl*>(d.Item(kShellTabId));
        ASSERT_NE(tabs, nullptr);
        tabsBefore = tabs->GetItemCount();
        tableShown = table->IsVisible();
        figureEverShown = figurePage->GetDialog().IsVisible();
        ASSERT_TRUE(d.Click(kShellCalculateId));
        for (int i = 0; i < tabs->GetItemCount(); ++i) tabsAfter.push_back(tabs->GetItemText(i));
        // Tab 3 exists only after the calculation, as there is a single tab before it. The input
        // tab comes first, so tab 3 is figure 2, the value expected in currentQuery.
        ASSERT_TRUE(d.Select(kShellTabId, 3));  // "内力与荷载位置查询"
        // Visibility is sampled after each switch and accumulated, so a page shown only for one
        // tab is noticed too.
        figureEverShown = figureEverShown || figurePage->GetDialog().IsVisible();
        rowsQuery = table->m_grid.m_nHangNum;
        currentQuery = table->m_grid.m_pData->m_nCurJt;
        ASSERT_TRUE(d.Select(kShellTabId, 1));  // "计算简图"
        figureEverShown = figureEverShown || figurePage->GetDialog().IsVisible();
        rowsSketch = table->m_grid.m_nHangNum;
        EXPECT_TRUE(d.Click(ui::IDCANCEL));
    }});
    const dialogshell::HeadlessRun run = dialogshell::RunHeadless(
        [&] {
            return RunLdjxEntry<CDlgLdjxShuRu, CDlgLdjxTuXing, CDlgLdjxBiaoGe, CLdjxJiSuan, CLdjxResult>(
                folder.Path().c_str(), "");
        },
        std::move(options));
    EXPECT_TRUE(run.record.calculated) << dialogshell::DescribeRun(run);
    EXPECT_EQ(tabsBefore, 1);
    EXPECT_EQ(tabsAfter, (std::vector<std::string>{"输入数据", "计算简图", "内力简图", "内力与荷载位置查询", "计算书"}));
    EXPECT_TRUE(tableShown);
    EXPECT_FALSE(figureEverShown);
    EXPECT_EQ(currentQuery, 2);
    EXPECT_EQ(rowsQuery, 10);
    EXPECT_EQ(rowsSketch, 3);
}

}  // namespace result_pages_test
