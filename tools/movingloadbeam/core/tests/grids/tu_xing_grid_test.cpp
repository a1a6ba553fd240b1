// The figure-settings grid: its rows by the figure tab shown, the query
// lists, and the query evaluated again after a change.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "calc/ldjx_calc_support.h"
#include "movingloadbeam/ldjx_tu_xing_grid.h"

namespace tu_xing_grid_test {

// Runs the figure-settings grid on a beam loaded from a fixture file and calculated, and checks
// that its rows follow the figure tab in the data and that a changed query is evaluated at once.
// SetUp loads and calculates before it binds the grid, because the query's section list comes from
// the calculated result. Tests set the tab directly and then call UpdateTable to rebuild the rows.
class LxlGridsFigure : public ::testing::Test {
protected:
    ui::ScriptBackend script;
    ui::ScopedBackend installed{script};
    ui::Window page;
    ldjxtest::BeamRun run;
    CTabLdjxTuXing grid;
    std::vector<unsigned> got;

    void SetUp() override {
        ASSERT_TRUE(page.Create(nullptr, {0, 0, 400, 400}));
        page.OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            got.push_back(ui::kMsgDataChanged);
            return 0;
        });
        ASSERT_EQ(run.data.LoadData(std::string(LDJX_FIXTURES) + "/lxl-moving/ZadeZuz_LDJX.dat"), 1);
        run.data.m_jiXie.Update();
        ASSERT_EQ(run.Calculate(), 1);
        grid.m_pData = &run.data;
        grid.m_pJiSuan = &run.calc;
        ASSERT_TRUE(grid.Create({0, 0, 300, 300}, &page, 1103));
    }

    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (int row = 1; row <= grid.m_nHangNum; ++row) out.push_back(grid.GetHangLieString(row, 1));
        return out;
    }

    // Returns a row counted from 1, or 0 when no row has the label. Looking rows up by label keeps
    // a test independent of their positions, which differ between tabs.
    int RowOf(const std::string& label) {
        const auto labels = Labels();
        const auto at = std::find(labels.begin(), labels.end(), label);
        return at == labels.end() ? 0 : static_cast<int>(at - labels.begin()) + 1;
    }
};

TEST_F(LxlGridsFigure, RowsFollowTheFigureTab) {
    run.data.m_nCurJt = 0;  // the sketch
    grid.UpdateTable();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"梁跨尺寸标注", "标题字体高度系数", "图中标注字体高度系数"}));
    ASSERT_TRUE(grid.CommitText(2, 2, "1.5"));
    // Tab 0 keeps its title factor at index 1, not 0.
    EXPECT_FLOAT_EQ(run.data.m_drawFigure.m_fTabTitleFactor[1], 1.5f);
    EXPECT_EQ(got, std::vector<unsigned>{ui::kMsgDataChanged});

    run.data.m_nCurJt = 1;  // the force diagrams
    grid.UpdateTable();
    EXPECT_EQ(grid.m_nHangNum, 4);
    ASSERT_TRUE(grid.CommitText(4, 2, "2"));
    EXPECT_FLOAT_EQ(run.data.m_drawFigure.m_fTabCurveScale[1][2], 2.0f);
    EXPECT_EQ(grid.GetCell(4, 2)->Limits()->second, 1000.0);

    run.data.m_nCurJt = 2;  // the query
    grid.UpdateTable();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"梁跨尺寸标注", "标题字体高度系数", "图中标注字体高度系数",
                                                  "曲线高度缩放倍数", "查询类型", "内力类型", "梁跨号", "截面编号",
                                                  "截面左右", "最大最小"}));
    EXPECT_EQ(grid.GetCell(6, 2)->ChoiceTexts(), (std::vector<std::string>{"剪力", "弯矩"}));
    EXPECT_EQ(grid.GetCell(7, 2)->ChoiceTexts(), std::vector<std::string>{"1"});
    const auto sections = grid.GetCell(8, 2)->ChoiceTexts();
    // One entry for each section of the first span, so a choice index is also the section's index
    // within the span.
    ASSERT_EQ(static_cast<int>(sections.size()), run.result.m_sections.CountIn(0));
    EXPECT_EQ(sections.front(), "1");

    run.data.m_nCurJt = 5;  // no such tab
    grid.UpdateTable();
    EXPECT_EQ(grid.m_nHangNum, 0);
}

TEST_F(LxlGridsFigure, QueryChangesAreEvaluated) {
    run.data.m_nCurJt = 2;
    grid.UpdateTable();
    // 4.5 m is where the closed form below applies: the critical section lies a quarter of the
    // wheel distance from midspan, 5 - 2/4.
    const int at = run.Section(0, 4.5);
    ASSERT_GE(at, 0);
    ASSERT_TRUE(grid.Choose(RowOf("截面编号"), 2, at));
    ASSERT_TRUE(grid.Toggle(RowOf("最大最小"), 2));
    // A reference, so the checks after each later change see the newly evaluated query.
    const CLdjxQuery& q = run.result.m_query;
    EXPECT_EQ(q.m_nSection, at);
    EXPECT_EQ(q.m_nExtreme, 1);
    // P(L − s/2)²/2L = 100 · 9² / 20 for two 100 kN wheels 2 m apart on 10 m.
    EXPECT_NEAR(q.m_result.m_f[2], 405.0, 405.0 * 1e-4);

    // A support: one quantity, supports 1 … n + 1.
    ASSERT_TRUE(grid.Choose(RowOf("查询类型"), 2, 1));
    EXPECT_EQ(q.m_nQuantity, 1);
    // The seventh row now means a support instead of a span, and its list grows from one entry to
    // two for this single-span beam.
    EXPECT_EQ(Labels()[6], "支座号");
    EXPECT_EQ(grid.GetCell(6, 2)->ChoiceTexts(), (std::vector<std::string>{"竖向反力"}));
    EXPECT_EQ(grid.GetCell(7, 2)->ChoiceTexts(), (std::vector<std::string>{"1", "2"}));
    // Choices count from 0, so entry 1 is the support shown as 2.
    ASSERT_TRUE(grid.Choose(7, 2, 1));
    EXPECT_EQ(q.m_nItem, 1);
    EXPECT_GT(q.m_result.m_f[1], 0.0);
}

}  // namespace tu_xing_grid_test
