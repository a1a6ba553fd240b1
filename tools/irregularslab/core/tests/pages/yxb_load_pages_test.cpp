// The load and parameter tabs: routing of 0x1601 by the grid that changed,
// the uniform load's rows marking its area, the coordinate button.

#include <gtest/gtest.h>

#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "irregularslab/yxb_coordinate_dialog.h"
#include "irregularslab/yxb_load_pages.h"
#include "yxb_test_support.h"

namespace yxb_load_pages_test {

class YxbPageLoads : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(page.Create(nullptr, {0, 0, 800, 600}));
        ASSERT_TRUE(tab.Create(&page, {0, 0, 400, 560}, 1007));
        page.OnMessage(ui::kMsgDataChanged, [this](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            ++redraws;
            return 0;
        });
    }
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    CYxbData data = yxbtest::FullSlab();
    ui::Window page;
    ui::Window tab;
    int redraws = 0;
};

TEST_F(YxbPageLoads, PointLoadRefreshLeavesTheLineGrids) {
    CDlgYxbHeZai2 loads;
    loads.m_pData = &data;
    ASSERT_TRUE(loads.Create(&tab));
    ASSERT_EQ(loads.m_points.m_nHangNum, 1);
    ASSERT_EQ(loads.m_lines.m_nHangNum, 1);
    // Both lists grow behind the grids; the point grid's message refreshes
    // the point grids only.
    data.m_HeZai.m_nJiZhongCount = data.m_HeZai.m_nXianZaiCount = 3;
    data.m_HeZai.ResizeJiZhong();
    data.m_HeZai.ResizeXianZai();
    loads.Send(ui::kMsgRefresh, 0, reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(&loads.m_points)));
    EXPECT_EQ(loads.m_points.m_nHangNum, 3);
    EXPECT_EQ(loads.m_pointCount.GetHangLieString(1, 2), "3");
    EXPECT_EQ(loads.m_lines.m_nHangNum, 1);
    loads.Send(ui::kMsgRefresh, 0, 0);
    EXPECT_EQ(loads.m_lines.m_nHangNum, 3);
    // A row added in the point grid redraws the page.
    ASSERT_TRUE(loads.m_points.RowMenu(1, CMTTable::kCmdAdd));
    EXPECT_EQ(redraws, 1);
}

TEST_F(YxbPageLoads, UniformLoadRowsMarkItsAreaOnce) {
    CDlgYxbHeZai1 loads;
    loads.m_pData = &data;
    ASSERT_TRUE(loads.Create(&tab));
    loads.OnGridRow(1, &loads.m_current);
    EXPECT_EQ(data.m_nSelKind, kYxbSelUniformEdge);
    EXPECT_EQ(data.m_nSel1, 0);
    EXPECT_EQ(data.m_nSel2, 0);
    EXPECT_EQ(redraws, 1);
    ASSERT_TRUE(loads.m_corners.SelectRow(3));
    EXPECT_EQ(data.m_nSel2, 2);
    ASSERT_TRUE(loads.m_corners.SelectRow(3));  // the same row: no redraw
    EXPECT_EQ(redraws, 2);
    // A new corner count shows in the corner grid.
    ASSERT_TRUE(loads.m_current.CommitText(1, 6, "5"));
    EXPECT_EQ(loads.m_corners.m_nHangNum, 6);
}

TEST_F(YxbPageLoads, LoadAreaCoordinatesAndParameters) {
    CDlgYxbHeZai1 loads;
    loads.m_pData = &data;
    ASSERT_TRUE(loads.Create(&tab));
    script.OnDialog(kYxbCoordinateDialogTemplate, [&](ui::ScriptDialog& d) {
        ui::ScriptTable table = d.Table(kYxbCoordinateGridId);
        EXPECT_TRUE(table.Commit(4, 2, "2 0 -2"));
        EXPECT_TRUE(table.Commit(5, 2, "0 1 0"));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    loads.OnLoadCoords();
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    const CYxbQuYu& area = data.m_HeZai.m_aJunZai[0].m_QuYu;
    ASSERT_EQ(area.m_aBian.size(), 4u);
    EXPECT_FLOAT_EQ(area.m_aBian[2].m_ptStart.x, 9.0f);  // from (7, 6): (9, 6), (9, 7), (7, 7)
    EXPECT_FLOAT_EQ(area.m_aBian[2].m_ptStart.y, 7.0f);
    EXPECT_EQ(loads.m_corners.m_nHangNum, 5);
    // No uniform load: the button does nothing (no dialog appears).
    data.m_HeZai.m_nJunZaiCount = 0;
    data.m_HeZai.ResizeJunZai();
    loads.OnLoadCoords();
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();

    CDlgYxbCanShu parameters;
    parameters.m_pData = &data;
    ASSERT_TRUE(parameters.Create(&tab));
    EXPECT_EQ(parameters.m_material.m_nHangNum, 5);
    EXPECT_EQ(parameters.m_rebar.GetParent(), nullptr);  // held, never shown
    data.m_SheJi.m_nCaiLiao = 1;
    parameters.Send(ui::kMsgRefresh, 0, 0);
    EXPECT_TRUE(parameters.m_material.IsCellEditable(5, 2));
}

}  // namespace yxb_load_pages_test
