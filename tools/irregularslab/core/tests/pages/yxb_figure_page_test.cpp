// The figure page after a calculation: the two reinforcement tabs switch
// the display grid's kind and redraw; a row of grid 1 or a pick near an edge
// highlights that edge; far picks and rows beyond the records do nothing; a
// page made before the calculation, as the shell makes it, shows the
// calculation's records and a sketch sized for the slab once refreshed.

#include <string>

#include <gtest/gtest.h>

#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>
#include <ui/user_input.h>

#include "irregularslab/yxb_figure_page.h"
#include "yxb_slab_runs.h"

namespace yxb_figure_page_test {

class YxbPageFigure : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(run.Calculate(), 1);
        figure.SetObjects(&run.data, &run.calc);
        ASSERT_EQ(figure.CreatePage(nullptr), 1);
        ASSERT_EQ(figure.PostCreate(), 1);
        figure.Show(ui::ShowCmd::Show);
    }
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    yxbtest::SlabRun run{yxbtest::ExampleSlab("square")};
    CDlgYxbTuXing figure;
};

TEST_F(YxbPageFigure, TabsSwitchTheKindAndRedraw) {
    ASSERT_EQ(figure.m_tab.GetItemCount(), 2);
    EXPECT_EQ(figure.m_tab.GetItemText(0), "重直板边、跨中");
    EXPECT_EQ(figure.m_tab.GetItemText(1), "平行板边");
    EXPECT_EQ(figure.m_switches.m_nKind, 2);
    EXPECT_EQ(figure.m_peiJin[0].m_grid1.m_nHangNum, CTabYxbPeiJin::kLeastRows);
    ASSERT_NE(figure.m_pCanvas, nullptr);
    EXPECT_GT(figure.m_pCanvas->GetEntityCount(), 4);
    // A mark on the sketch that only a redraw takes away.
    figure.m_pCanvas->Draw_Line(0, 0, 1, 1);
    const std::string marked = figure.m_pCanvas->WriteDxfBytes();
    ASSERT_TRUE(ui::UserInput::Select(figure.m_tab, 1));
    EXPECT_EQ(figure.m_switches.m_nKind, 4);
    EXPECT_NE(figure.m_pCanvas->WriteDxfBytes(), marked);
    ASSERT_TRUE(ui::UserInput::Select(figure.m_tab, 0));
    EXPECT_EQ(figure.m_switches.m_nKind, 2);
    // The page's record comes from the figure settings with selected bars on.
    EXPECT_EQ(run.data.m_PageSet.m_nResult[7], 1);
}

TEST_F(YxbPageFigure, RowsAndPicksHighlightAnEdge) {
    CYxbDrawSet& set = run.data.m_PageSet;
    set.m_nHighlightEdge = 0;
    ASSERT_TRUE(figure.m_peiJin[0].m_grid1.SelectRow(3));
    EXPECT_EQ(set.m_nHighlightEdge, 2);
    figure.m_pCanvas->Draw_Line(0, 0, 1, 1);  // a mark that only a redraw takes away
    const std::string marked = figure.m_pCanvas->WriteDxfBytes();
    ASSERT_TRUE(figure.m_peiJin[0].m_grid1.SelectRow(7));  // beyond the four edges
    EXPECT_EQ(set.m_nHighlightEdge, 2);
    EXPECT_EQ(figure.m_pCanvas->WriteDxfBytes(), marked);
    // Picks (drawing mm) near edge 2 (x = 6 m), then far from every edge.
    figure.PickAt(CFPoint(5400, 3000));
    EXPECT_EQ(set.m_nHighlightEdge, 1);
    figure.PickAt(CFPoint(3000, 3000));
    EXPECT_EQ(set.m_nHighlightEdge, 1);
    // The highlighted edge shows in the sketch (drawn thick once more).
    figure.RedrawSketch();
    const int highlighted = figure.m_pCanvas->GetEntityCount();
    set.m_nHighlightEdge = 99;
    figure.RedrawSketch();
    EXPECT_GT(highlighted, figure.m_pCanvas->GetEntityCount());
}

TEST(YxbPageFigureInTheShell, RefreshAfterTheCalculationShowsItsRecords) {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    yxbtest::SlabRun run{yxbtest::ExampleSlab("square")};
    ASSERT_EQ(run.calc.BindResultForOutput(), 1);  // as the input page does first
    CDlgYxbTuXing figure;
    figure.SetObjects(&run.data, &run.calc);
    ASSERT_EQ(figure.CreatePage(nullptr), 1);
    ASSERT_EQ(figure.PostCreate(), 1);
    CTabYxbPeiJin& edges = figure.m_peiJin[1].m_grid1;
    EXPECT_EQ(edges.GetHangLieString(1, 1), "");
    // The settings of no slab yet: the sketch is sized for the slab.
    EXPECT_FLOAT_EQ(run.data.m_FigureSet.m_fSymbol, CYxbDrawSet().m_fSymbol);
    EXPECT_FLOAT_EQ(run.data.m_PageSet.m_fSymbol, 6.0f * 0.025f);
    run.data.m_PageSet.m_nHighlightEdge = 2;
    ASSERT_EQ(run.Calculate(), 1);
    figure.RefreshAll();
    EXPECT_EQ(edges.GetHangLieString(4, 1), "4");
    EXPECT_EQ(figure.m_peiJin[0].m_grid1.GetHangLieString(4, 1), "4");
    EXPECT_EQ(run.data.m_PageSet.m_nHighlightEdge, 2);
    EXPECT_EQ(run.data.m_PageSet.m_nResult[7], 1);
}

}  // namespace yxb_figure_page_test
