// The bearing tool's host pages on the script backend: the basic table's
// rows and the soil table by the bed-only switch and the foundation type,
// the route buttons, and adding, editing and deleting combinations.

#include <gtest/gtest.h>

#include <ui/backend.h>
#include <ui/dialog.h>
#include <ui/script_backend.h>

#include "bearingcheck/czl_host_pages.h"
#include "host/cj_host_fixture.h"

namespace czl_host_pages_test {

using namespace bearingcheck;

class CzlHostPage : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    ui::Dialog parent{ui::DialogTemplate{1, "", {520, 420}, {"宋体", 9}, ui::style::Child, {}}};
    void SetUp() override {
        parent.Create(nullptr);
        parent.Show(ui::ShowCmd::Show);
    }
    void Open(cj_host::HostFixture& host, CDiJiCZLHostData& data, CDlgDiJiCZLHost& page) {
        InitDiJiCZLHostData(&host.project, &host.scheme, data, "");
        page.SetObjects(&data, nullptr, nullptr);
        ASSERT_TRUE(page.CreatePage(&parent));
        ASSERT_EQ(page.PostCreate(), 1);
        page.Show(ui::ShowCmd::Show);
    }
};

TEST_F(CzlHostPage, BasicTableAndSoilTable) {
    cj_host::HostFixture host(2);
    CDiJiCZLHostData data;
    data.bedOnly = 1;
    CDlgDiJiCZLHost page;
    Open(host, data, page);
    EXPECT_EQ(page.GetPageTitle(0), "基本信息");
    EXPECT_EQ(page.GetPageTitle(1), "组合信息");
    CDlgDiJiCZLHostInfo& info = page.m_infoPage;
    // Bed only: the two bed rows, no soil table.
    EXPECT_EQ(info.m_infoTable.m_nHangNum, 2);
    EXPECT_EQ(info.m_infoTable.GetHangLieString(2, 3), "基槽换填抛石体承载力设计值(kPa)");
    EXPECT_FALSE(info.m_soilTable.IsVisible());

    data.bedOnly = 0;
    info.Reread();
    EXPECT_EQ(info.m_infoTable.m_nHangNum, 5);
    EXPECT_TRUE(info.m_soilTable.IsVisible());
    // Homogeneous soil: the one layer at the bed bottom.
    EXPECT_EQ(info.m_soilTable.m_nHangNum, 1);
    const int expected = data.borehole.GetDicengID(host.Section().JiChuang.GetGCBottom(), 0);
    EXPECT_EQ(info.m_soilTable.m_nLayerIndex, expected);
    // Non-uniform soil through the table: every layer, the polar-angle step.
    ASSERT_TRUE(info.m_infoTable.Choose(2, 2, 2));
    EXPECT_EQ(data.soilType, 2);
    EXPECT_EQ(info.m_infoTable.GetHangLieString(5, 3), "极角增量(°)");
    EXPECT_EQ(info.m_soilTable.m_nHangNum, data.borehole.UsedLayers());
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

int acceptRenaming(CDiJiCZLHostData&, int, CGRQWWDJSActionCombination& c) {
    c.name = "改过";
    c.actions.clear();
    return 1;
}
int refuseRenaming(CDiJiCZLHostData&, int, CGRQWWDJSActionCombination& c) {
    c.name = "不要";
    return 0;
}

TEST_F(CzlHostPage, CombinationButtons) {
    cj_host::HostFixture host(2);
    CDiJiCZLHostData data;
    CDlgDiJiCZLHost page;
    Open(host, data, page);
    CDlgDiJiCZLComb& comb = page.m_combPage;
    // One route: no route buttons.
    EXPECT_FALSE(comb.GetDlgItem(kRoute1Id)->IsVisible());
    EXPECT_FALSE(comb.GetDlgItem(kRoute2Id)->IsVisible());
    CombinationList& list = data.routeCombinations[0];
    ASSERT_EQ(list.size(), 1u);

    comb.m_editor = acceptRenaming;
    comb.AddCombination();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->name, "改过");
    comb.m_editor = refuseRenaming;
    comb.AddCombination();
    EXPECT_EQ(list.size(), 2u);

    // Edit without a row: the warning; with a row: a whole copy.
    script.AnswerBox(ui::IDOK, "警告", "未选择要编辑的行!");
    comb.EditCombination();
    list[0]->combFactor = 0.85;
    list[0]->calcItems[1].selected = 0;
    const std::size_t actions = list[0]->actions.size();
    ASSERT_TRUE(comb.m_combTable.SelectRow(1));
    comb.m_editor = refuseRenaming;  // Cancel keeps the old one
    comb.EditCombination();
    EXPECT_EQ(list[0]->name, "组合xxx");
    comb.m_editor = [](CDiJiCZLHostData&, int, CGRQWWDJSActionCombination& c) {
        c.name = "编辑后";
        return 1;
    };
    comb.EditCombination();
    EXPECT_EQ(list[0]->name, "编辑后");
    EXPECT_EQ(list[0]->combFactor, 0.85);
    ASSERT_EQ(list[0]->calcItemCount, 2);
    EXPECT_EQ(list[0]->calcItems[1].selected, 0);
    EXPECT_EQ(list[0]->actions.size(), actions);

    // Delete: the question, then the row goes.
    ASSERT_TRUE(comb.m_combTable.SelectRow(2));
    script.AnswerBox(ui::IDNO, "警告", "确定要执行删除操作吗?");
    comb.DeleteCombination();
    EXPECT_EQ(list.size(), 2u);
    script.AnswerBox(ui::IDYES, "警告", "确定要执行删除操作吗?");
    comb.DeleteCombination();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->name, "编辑后");
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CzlHostPage, TwoRoutesAndTheActionDialog) {
    cj_host::HostFixture host(3);
    CDiJiCZLHostData data;
    CDlgDiJiCZLHost page;
    Open(host, data, page);
    CDlgDiJiCZLComb& comb = page.m_combPage;
    EXPECT_TRUE(comb.GetDlgItem(kRoute2Id)->IsVisible());
    comb.SelectRoute(1);
    EXPECT_EQ(comb.m_combTable.combinations.size(), 1u);
    EXPECT_EQ(comb.m_combTable.combinations[0], data.routeCombinations[1][0].get());

    // The action dialog: a parameter change assembles the actions again.
    CGRQWWDJSActionCombination& c = *data.routeCombinations[1][0];
    const std::size_t assembled = c.actions.size();
    CDlgDiJiCZLActPara dialog(data, 1, c);
    dialog.Create(&parent);
    c.actions.clear();
    dialog.Reassemble();
    EXPECT_EQ(c.actions.size(), assembled);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace czl_host_pages_test
