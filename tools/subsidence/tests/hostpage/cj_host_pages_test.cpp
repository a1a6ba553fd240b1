// The host-mode pages on the script backend: the wave-state flag kept
// equal in both combinations, the soil table after the soil state changes,
// the e-p dialog from the soil table, the condition buttons and the tabs.

#include <gtest/gtest.h>

#include <ui/backend.h>
#include <ui/controls.h>
#include <ui/dialog.h>
#include <ui/messages.h>
#include <ui/script_backend.h>
#include <ui/user_input.h>

#include "host/cj_host_fixture.h"
#include "subsidence/cj_host_pages.h"
#include "subsidence/ep_curve_dialog.h"

namespace cj_host_pages_test {

using namespace subsidence;

// Drives the host-mode pages through a scripted backend and checks the shared data object behind
// them. The fixture ties that data to a host project and scheme, and each test creates a page on
// the hidden parent dialog, acts on it by table calls, messages or commands, then reads both the
// data and the controls. The tables point into the data's combinations, so a test can tell which
// combination a page is editing by comparing addresses.
class CjHostPage : public ::testing::Test {
protected:
    // The rail count must be fixed here because the host is built before the body runs. Two rails
    // give the one-condition page, and the derived fixture passes 3 to get two.
    explicit CjHostPage(int rails = 2) : host(rails) {
        data.project = &host.project;
        data.scheme = &host.scheme;
        data.geology = host.project.DiZhi;
        parent.Create(nullptr);
    }
    // Member order matters: the script must exist before it is installed, and the parent, declared
    // last, is destroyed first, while the backend is still in place.
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    cj_host::HostFixture host;
    CChenJiangHostData data;
    ui::Dialog parent{ui::DialogTemplate{1, "", {420, 300}, {"宋体", 9}, ui::style::Child, {}}};
};

TEST_F(CjHostPage, DesignPage) {
    data.combinations[1].waveState = 1;
    CDlgChenJiangDesign design;
    design.m_pData = &data;
    ASSERT_TRUE(design.Create(&parent));
    EXPECT_EQ(data.combinations[1].waveState, 0);  // taken from the first on start
    // "波浪力参数" → both combinations.
    ASSERT_TRUE(design.m_paramTable.Toggle(4, 2));
    EXPECT_EQ(data.combinations[0].waveState, 1);
    EXPECT_EQ(data.combinations[1].waveState, 1);
    EXPECT_EQ(design.m_paramTable.m_nHangNum, 4);
    EXPECT_EQ(design.m_switchTable.m_nHangNum, 4);
    // The soil table: no bottom column, the host's e-p code, pre-consolidation
    // inactive until "欠固结".
    CTabChenJiangSoil& soil = design.m_soilTable;
    ASSERT_GT(soil.m_nHangNum, 0);
    const int pre = soil.ColumnCount() - 1;
    EXPECT_EQ(soil.GetCell(1, pre)->GetState(), 0);
    EXPECT_EQ(soil.GetCell(1, soil.ColumnCount())->ButtonCode(), kEpButtonHost);
    ASSERT_TRUE(design.m_paramTable.Choose(3, 2, 1));
    EXPECT_EQ(data.soilState, 1);
    // The choice has already changed the data; the cell is checked as active only after this
    // refresh.
    design.Send(ui::kMsgRefresh);
    EXPECT_EQ(soil.GetCell(1, pre)->GetState(), 1);

    // The e-p button of row 2 opens that layer's curve.
    bool opened = false;
    // Registered before the button message, since the handler has to be waiting when the curve
    // dialog opens inside Send.
    script.OnDialog(kEpCurveTemplate, [&](ui::ScriptDialog& d) {
        opened = d.Caption() == "e-p曲线";
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    // The first parameter packs the column in the low word and row 2 in the high word; the second
    // is the button code, which the page uses to tell its own button from the stand-alone one.
    design.Send(ui::kMsgCellButton, ui::MAKEWPARAM(soil.ColumnCount(), 2), kEpButtonHost);
    EXPECT_TRUE(opened);
    design.Send(ui::kMsgCellButton, ui::MAKEWPARAM(soil.ColumnCount(), 2), kEpButtonStandAlone);  // ignored
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(CjHostPage, OneConditionHidesTheButtons) {
    CDlgChenJiangLoads loads;
    loads.m_pData = &data;
    ASSERT_TRUE(loads.Create(&parent));
    // The controls are hidden, not left out: each id must still yield a control to ask.
    for (int id : {kCondition1Id, kCondition2Id, kConditionLabelId}) EXPECT_FALSE(loads.GetDlgItem(id)->IsVisible());
    EXPECT_EQ(loads.m_actionTable.combination, &data.combinations[0]);
}

class CjHostPageTwoConditions : public CjHostPage {
protected:
    CjHostPageTwoConditions() : CjHostPage(3) {}
};

TEST_F(CjHostPageTwoConditions, SwitchingConditionRebindsBothTables) {
    // The two cases are set apart, 0 and 1, so the shown text tells which combination is bound.
    // Stored cases count from 0 and shown ones from 1, so 1 reads as "工况2".
    data.combinations[1].craneCase = 1;
    CDlgChenJiangLoads loads;
    loads.m_pData = &data;
    ASSERT_TRUE(loads.Create(&parent));
    EXPECT_EQ(loads.m_craneTable.m_pCase, &data.combinations[0].craneCase);
    EXPECT_EQ(loads.m_craneTable.m_nCases, 2);
    EXPECT_EQ(loads.m_craneTable.GetHangLieString(1, 2), "工况1");
    loads.SendCommand(kCondition2Id);
    // Conditions also count from 0, so the second button gives 1, the index into combinations.
    EXPECT_EQ(loads.Condition(), 1);
    EXPECT_EQ(loads.m_actionTable.combination, &data.combinations[1]);
    EXPECT_EQ(loads.m_craneTable.m_pCase, &data.combinations[1].craneCase);
    EXPECT_EQ(loads.m_craneTable.GetHangLieString(1, 2), "工况2");
    // Rebinding must only move the pointer; writing the shown case back through it would alter the
    // first combination.
    EXPECT_EQ(data.combinations[0].craneCase, 0);
}

TEST_F(CjHostPage, HostPageTabs) {
    CDlgChenJiangHost page;
    page.SetObjects(&data, nullptr, nullptr);
    ASSERT_TRUE(page.CreatePage(&parent));
    ASSERT_EQ(page.PostCreate(), 1);
    ui::TabControl& tab = page.GetTabCtrl();
    ASSERT_EQ(tab.GetItemCount(), 2);
    EXPECT_EQ(tab.GetItemText(0), "设计信息");
    EXPECT_EQ(tab.GetItemText(1), "荷载信息");
    const ui::Rect client = tab.ClientRect();
    const ui::Rect placed = page.m_loadsPage.GetRect();
    EXPECT_EQ(placed.left, 2);
    EXPECT_EQ(placed.top, 30);
    // A margin of 2 on each side takes 4 from the width; the 30 above and 4 below take 34 from the
    // height.
    EXPECT_EQ(placed.Width(), client.Width() - 4);
    EXPECT_EQ(placed.Height(), client.Height() - 34);
    // A change of tab shows the page and builds the tabs again, keeping the selection.
    parent.Show(ui::ShowCmd::Show);
    page.Show(ui::ShowCmd::Show);
    ASSERT_TRUE(ui::UserInput::Select(tab, 1));
    EXPECT_TRUE(page.m_loadsPage.IsVisible());
    EXPECT_FALSE(page.m_designPage.IsVisible());
    // Still two: a rebuild that added tabs without clearing the old ones would give four.
    EXPECT_EQ(tab.GetItemCount(), 2);
    EXPECT_EQ(tab.GetCurSel(), 1);
    EXPECT_EQ(page.LoadPrompt(0), 1);
}

}  // namespace cj_host_pages_test
