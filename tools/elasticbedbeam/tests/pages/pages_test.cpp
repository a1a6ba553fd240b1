// The input page with its sub-pages and the result pages, without a
// display: spans and loads added and removed, the crane swap and
// selection, the span pick, and the result table's rows by figure tab.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "djl_run_support.h"
#include "elasticbedbeam/djl_pages.h"

namespace pages_test {

using namespace elasticbedbeam;

// Runs the input page and the result table against a script backend in place of a display. The
// fixture holds a calculated example, a host window and the page, and a test calls Open before it
// uses the page. Tests then send button commands or select tabs and rows, and look for the effect
// in c.data, which the page edits directly. Member order matters: the backend is installed before
// the windows are built and outlives them. The result tests at the end set up their own backend
// and do without the fixture.
class DjlPages : public ::testing::Test {
protected:
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    DjlCalculated c;
    ui::Window host;
    CDJLInputPage page;

    // SetObjects comes before CreatePage so that the sub-pages have their data when they are
    // built. A failed ASSERT leaves only this helper; the calling test goes on.
    void Open() {
        ASSERT_TRUE(host.Create(nullptr, {0, 0, 1000, 800}));
        page.SetObjects(&c.data, &c.calc, &c.result);
        ASSERT_EQ(page.CreatePage(&host), 1);
        ASSERT_EQ(page.PostCreate(), 1);
        host.Show(ui::ShowCmd::Show);
        page.Show(ui::ShowCmd::Show);
    }
    std::vector<std::string> Tabs() {
        std::vector<std::string> titles;
        for (int i = 0; i < page.GetTabCtrl().GetItemCount(); ++i) titles.push_back(page.GetTabCtrl().GetItemText(i));
        return titles;
    }
    // A missing control counts as disabled, so a false answer does not prove that the button
    // exists.
    bool Enabled(ui::Window& sub, int id) { return sub.GetDlgItem(id) && sub.GetDlgItem(id)->IsEnabled(); }
    void SelectTab(int index) { EXPECT_TRUE(ui::ScriptDialog(script, page).Select(kInputTabId, index)); }
};

TEST_F(DjlPages, FourTabsAndTheSketchOfEach) {
    Open();
    EXPECT_EQ(Tabs(), (std::vector<std::string>{" 基本信息", " 恒载信息", " 移动荷载", " 配筋信息"}));
    ASSERT_TRUE(page.GetCanvas());
    // The number of drawn entities stands for the picture: another number after the tab change
    // shows that a different sketch was drawn.
    const int beam = page.GetCanvas()->GetEntityCount();
    EXPECT_GT(beam, 10);
    SelectTab(2);
    EXPECT_EQ(c.data.m_nCurTab, 2);
    EXPECT_NE(page.GetCanvas()->GetEntityCount(), beam);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(DjlPages, SpansAddedAndRemoved) {
    // Cut to one span before Open, so the page is built with nothing that may be removed.
    c.data.m_aKua.resize(1);
    Open();
    CDJLBasicPage& basic = page.m_basic;
    EXPECT_FALSE(Enabled(basic, kRemoveId));  // one span
    basic.SendCommand(kAddId);
    ASSERT_EQ(c.data.NumKua(), 2);
    EXPECT_TRUE(Enabled(basic, kRemoveId));
    EXPECT_FLOAT_EQ(c.data.m_aKua[1]->m_fLen, c.data.m_aKua[0]->m_fLen);
    // Deleting the last span while it is current makes the new last current.
    basic.SendCommand(kAddId);
    // Index 2 is table row 3. Once that span is gone only indices 0 and 1 are left, so the current
    // index must drop to 1 or it would point past the end.
    c.data.m_nCurKua = 2;
    ASSERT_TRUE(basic.m_spans.SelectRow(3));
    basic.SendCommand(kRemoveId);
    EXPECT_EQ(c.data.NumKua(), 2);
    EXPECT_EQ(c.data.m_nCurKua, 1);
    // A file without spans: "+" appends a default span.
    c.data.m_aKua.clear();
    basic.AddSpan();
    ASSERT_EQ(c.data.NumKua(), 1);
    EXPECT_FLOAT_EQ(c.data.m_aKua[0]->m_fLen, 10.0f);
}

TEST_F(DjlPages, LoadsAddedRepeatedAndRemoved) {
    Open();
    CDJLDeadLoadPage& dead = page.m_deadLoad;
    c.data.m_nCurKua = 1;
    EXPECT_TRUE(dead.GetDlgItem(kRemoveId));
    dead.SendCommand(kAddId);
    // The reference is to the span's own vector, so it follows every add and remove below.
    auto& loads = c.data.m_aKua[1]->m_aHeZai;
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]->m_nType, CDJLHeZai::kForceForm);
    EXPECT_FLOAT_EQ(loads[0]->m_fP1, 100.0f);
    EXPECT_FLOAT_EQ(loads[0]->m_fX1, 1.0f);
    EXPECT_TRUE(Enabled(dead, kRemoveId));
    // The first load is changed so that the next add shows its source: the new load repeats the
    // last one, with P2 = 7, and not the default point force.
    loads[0]->m_nType = CDJLHeZai::kPartialForm;
    loads[0]->m_fP2 = 7.0f;
    dead.SendCommand(kAddId);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1]->m_nType, CDJLHeZai::kPartialForm);
    EXPECT_FLOAT_EQ(loads[1]->m_fP2, 7.0f);
    ASSERT_TRUE(dead.m_loads.SelectRow(1));
    // Row 1 is selected only once. The first removal must leave a current row, or the second would
    // remove nothing.
    dead.SendCommand(kRemoveId);
    dead.SendCommand(kRemoveId);
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(Enabled(dead, kRemoveId));
}

// "−" takes the current row: without one (none chosen yet, or cleared by
// a reset of the table) it removes nothing.
TEST_F(DjlPages, MinusWithoutACurrentRowRemovesNothing) {
    Open();
    CDJLBasicPage& basic = page.m_basic;
    basic.SendCommand(kAddId);
    const int spans = c.data.NumKua();
    ASSERT_GT(spans, 1);
    // The button goes by the number of spans, not by the current row, so it is enabled even though
    // pressing it now does nothing.
    EXPECT_TRUE(Enabled(basic, kRemoveId));
    // Rows count from 1, and 0 means that no row is current.
    ASSERT_EQ(basic.m_spans.GetCurHang(), 0);
    basic.SendCommand(kRemoveId);
    EXPECT_EQ(c.data.NumKua(), spans);
    ASSERT_TRUE(basic.m_spans.SelectRow(2));
    // ResetData drops the row selected just above, so the removal has no target again.
    basic.m_spans.ResetData();
    basic.SendCommand(kRemoveId);
    EXPECT_EQ(c.data.NumKua(), spans);

    CDJLDeadLoadPage& dead = page.m_deadLoad;
    c.data.m_nCurKua = 0;
    dead.SendCommand(kAddId);
    dead.SendCommand(kAddId);
    const auto& loads = c.data.m_aKua[0]->m_aHeZai;
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_TRUE(Enabled(dead, kRemoveId));
    dead.m_loads.ResetData();
    ASSERT_EQ(dead.m_loads.GetCurHang(), 0);
    dead.SendCommand(kRemoveId);
    EXPECT_EQ(loads.size(), 2u);
}

TEST_F(DjlPages, CranesSwappedAndSelected) {
    Open();
    CDJLCranePage& cranes = page.m_crane;
    // The two cranes are made unlike, so that each value checked after the swap shows which record
    // it came from.
    c.data.m_aMenJi[0].m_bRight = 1;
    c.data.m_aMenJi[0].m_fRight = 3.0f;
    c.data.m_aMenJi[1].ResizeWheels(2);
    c.data.m_aMenJi[1].m_nLunShu = 2;
    c.data.m_aMenJi[1].m_aLun[1].m_fP1 = 250.0f;
    ASSERT_TRUE(cranes.GetDlgItem(kSwapId)->IsVisible());
    cranes.SendCommand(kSwapId);
    EXPECT_EQ(c.data.m_aMenJi[1].m_bRight, 1);
    EXPECT_FLOAT_EQ(c.data.m_aMenJi[1].m_fRight, 3.0f);
    EXPECT_EQ(c.data.m_aMenJi[0].m_bRight, 0);
    // The wheel arrays move with their cranes: 4 and 2 wheels become 2 and 4.
    ASSERT_EQ(c.data.m_aMenJi[0].m_aLun.size(), 2u);
    EXPECT_FLOAT_EQ(c.data.m_aMenJi[0].m_aLun[1].m_fP1, 250.0f);
    EXPECT_EQ(c.data.m_aMenJi[1].m_aLun.size(), 4u);

    // Selecting row 2 makes crane index 1 current, renames both labels to M2 and refills the wheel
    // table, which shows the 4 wheels that crane brought from the swap.
    ASSERT_TRUE(cranes.m_list.SelectRow(2));
    EXPECT_EQ(c.data.m_nCurMenJi, 1);
    EXPECT_EQ(cranes.GetDlgItem(kWheelLabelId)->GetText(), "M2 轮压信息");
    EXPECT_EQ(cranes.GetDlgItem(kTravelLabelId)->GetText(), "M2 移动范围");
    EXPECT_EQ(cranes.m_wheels.m_nHangNum, 4);
}

// PickSpan takes millimetres along the beam and returns 1 only when it selects a span. With two
// spans of 10 m, 15000 lies in the second and 25000 is past the end at 20000. A refused pick
// leaves m_nCurKua alone.
TEST_F(DjlPages, PickSelectsASpanOnlyOnTheDeadLoadTab) {
    Open();
    c.data.m_nCurKua = 0;
    EXPECT_EQ(page.PickSpan(15000.0f), 0);  // basic tab
    EXPECT_EQ(c.data.m_nCurKua, 0);
    SelectTab(1);
    EXPECT_EQ(page.PickSpan(10000.0f), 0);  // on the joint: no span holds it strictly
    EXPECT_EQ(page.PickSpan(25000.0f), 0);  // beyond the beam
    EXPECT_EQ(c.data.m_nCurKua, 0);
    EXPECT_EQ(page.PickSpan(15000.0f), 1);
    EXPECT_EQ(c.data.m_nCurKua, 1);
}

TEST(DjlPagesResult, TableRowsByFigureTab) {
    ui::ScriptBackend script;
    ui::ScopedBackend installed(script);
    DjlCalculated c("djl-default");
    ASSERT_EQ(c.Run(), 1);
    CDJLResultTable table;
    table.m_pData = &c.data;
    const struct {
        int tab;
        int curPos;
        int rows;
    } cases[] = {{0, 0, 1}, {1, 0, 1}, {2, 0, 3}, {3, 0, 4}, {3, -1, 2}, {3, 100000, 2}};
    // Tab 3 has two fixed rows and one per crane, so two cranes give 4. Positions -1 and 100000
    // are out of range, and the crane rows are left out.
    for (const auto& k : cases) {
        c.data.m_nCurJt = k.tab;
        c.data.m_nCurPos = k.curPos;
        table.UpdateTable();
        EXPECT_EQ(table.m_nHangNum, k.rows) << k.tab << " " << k.curPos;
    }
    c.data.m_nCurJt = 3;
    c.data.m_nCurPos = 1;
    table.UpdateTable();
    EXPECT_EQ(table.GetHangLieString(1, 1), "字高系数");
    EXPECT_EQ(table.GetHangLieString(3, 2), "0.000");  // M1's left end at the second position
    // Only the records are cut, not the crane count; the table follows the records and shows 2 + 1
    // = 3 rows.
    c.data.m_aMenJi.resize(1);
    table.UpdateTable();
    EXPECT_EQ(table.m_nHangNum, 3);
}

TEST(DjlPagesResult, EnterOnTheTablePageSetsTheTextFactor) {
    ui::ScriptBackend script;
    ui::ScopedBackend installed(script);
    DjlCalculated c;
    ui::Window host;
    ASSERT_TRUE(host.Create(nullptr, {0, 0, 800, 600}));
    int redraws = 0;
    // The page tells its parent of a change by this message. The handler is in place before the
    // page is created, so the count of 1 below also shows that creating and refreshing send none.
    host.OnMessage(ui::kMsgDataChanged, [&](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
        ++redraws;
        return 0;
    });
    CDJLTablePage page;
    page.SetObjects(&c.data, &c.calc);
    ASSERT_EQ(page.CreatePage(&host), 1);
    page.PostCreate();
    page.RefreshAll();
    // The edit box was filled by RefreshAll, so this value exists only in the data. OnOK writes
    // the box's 2 back over it.
    c.data.m_fZiGao = 0.5f;
    page.OnOK();
    EXPECT_FLOAT_EQ(c.data.m_fZiGao, 2.0f);
    EXPECT_EQ(redraws, 1);
    // SetObjects was given no result object here; the page reaches it through the objects it did
    // get.
    EXPECT_EQ(page.GetResultObject(), &c.result);
}

}  // namespace pages_test
