// The input page: its tabs, the sketch by tab, picks on the sketch and the
// prompt; the machinery tab's grids.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <ui/controls.h>
#include <ui/dialog.h>

#include "support/ldjx_canvas_reading.h"
#include "support/ldjx_page_fixture.h"

namespace input_page_test {

using ldjx_test::DimensionTextsOf;
using ldjx_test::TextsOf;

// Drives the input page on the script backend and reads the outcome back from the model, the grids
// and the sketch. The fixture starts with three spans of 4, 5 and 6 m. A test usually changes the
// model behind the page's back, then triggers the page by a tab switch, a pick or a refresh
// message, and only then checks what followed. The sketch is compared by its DXF bytes when only
// "redrawn or not" matters, and by its lines and texts when the content does.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(LxlPage, SubPagesSitInTheTabControl) {
    ldjxtest::InputPageRun r;
    CEnTabCtrl& tab = r.page.GetTabCtrl();
    ASSERT_EQ(tab.GetItemCount(), 3);
    EXPECT_EQ(tab.GetItemText(0), "几何信息");
    EXPECT_EQ(tab.GetItemText(1), "荷载信息");
    EXPECT_EQ(tab.GetItemText(2), "流动机械");
    const ui::Rect client = tab.ClientRect();
    for (ui::Window* sub : {static_cast<ui::Window*>(&r.page.m_geometry), static_cast<ui::Window*>(&r.page.m_loads),
                            static_cast<ui::Window*>(&r.page.m_machinery)}) {
        EXPECT_EQ(sub->GetParent(), &tab);
        const ui::Rect rect = sub->GetRect();
        EXPECT_EQ(rect.left, 2);
        EXPECT_EQ(rect.top, 23);
        // A margin of 2 stays on each side, hence the 4; below the tab, 34 − 23 = 11 stay free.
        EXPECT_EQ(rect.Width(), client.Width() - 4);
        EXPECT_EQ(rect.Height(), client.Height() - 34);
    }
    EXPECT_TRUE(r.page.m_geometry.IsVisible());
    EXPECT_FALSE(r.page.m_loads.IsVisible());
    EXPECT_EQ(tab.GetMinTabWidth(), 10);
}

// In the shell's smaller tab area every control of every tab stays in
// sight, and the sketch takes the page's width.
TEST(LxlPage, TabsFitThePlaceTheShellGives) {
    ldjxtest::InputPageRun r;
    r.page.Move({2, 35, 515, 438});
    const ui::Rect page = r.page.ClientRect();
    EXPECT_EQ(r.page.GetPreview().GetRect().Width(), page.Width());
    for (CLdjxInputTab* tab : std::initializer_list<CLdjxInputTab*>{&r.page.m_geometry, &r.page.m_loads,
                                                                    &r.page.m_machinery}) {
        const ui::Rect inside = tab->ClientRect();
        EXPECT_LE(tab->GetRect().right, r.page.GetTabCtrl().ClientRect().right);
        for (ui::Window* control : tab->Children()) {
            // Hidden controls may lie anywhere, so only the shown ones have to fit.
            if (!control->IsVisible()) continue;
            const ui::Rect rect = control->GetRect();
            EXPECT_GE(rect.left, 0) << control->GetDlgCtrlID();
            EXPECT_LE(rect.right, inside.right) << control->GetDlgCtrlID();
            EXPECT_LE(rect.bottom, inside.bottom) << control->GetDlgCtrlID();
        }
    }
    // The span-count grid is at least its template's height (it grows to
    // show its row whole); the span table shrinks.
    EXPECT_GE(r.page.m_geometry.m_spanCount.GetRect().Height(),
              ui::DluToPixels(ldjxpage::GeometryPageTemplate().controls[0].rect).Height());
}

TEST(LxlPage, TabSwitchRefreshesTheShownTabAndRedraws) {
    ldjxtest::InputPageRun r;
    // Index 3 is the first slot after the fixture's three spans. The data is written directly, so
    // the grids still show three spans until something refreshes them.
    r.Data().m_kua[3].SetDefault();
    r.Data().m_nKua = 4;
    const std::string before = r.page.GetCanvas()->WriteDxfBytes();
    r.SelectTab(1);
    EXPECT_TRUE(r.page.m_loads.IsVisible());
    // The upper limit of the current-span cell is the number of spans, so 4 shows that the loads
    // tab re-read the data when it was shown.
    EXPECT_EQ(r.page.m_loads.m_current.GetCell(1, 2)->Limits()->second, 4.0);
    EXPECT_EQ(r.page.m_geometry.m_spans.m_nHangNum, 3);  // not refreshed
    EXPECT_EQ(r.page.m_machinery.m_grids[0].m_nHangNum, 7);
    EXPECT_NE(r.page.GetCanvas()->WriteDxfBytes(), before);  // redrawn with the fourth span
    // 0x1601 re-reads every tab.
    r.page.Send(ui::kMsgRefresh, 0, 0);
    EXPECT_EQ(r.page.m_geometry.m_spans.m_nHangNum, 4);
}

TEST(LxlPage, PickInsideASpanMakesItCurrent) {
    ldjxtest::InputPageRun r;
    CDxfWnd& preview = r.page.GetPreview();
    // The coordinate frame is reset before each pick, so the mouse x counts directly as
    // millimetres along the beam. Code 1 is the pick; another code lets a test send the same
    // position without picking.
    auto pickAt = [&](int x, ui::WPARAM code = 1) {
        preview.m_cCoor = CFCoor{};
        preview.m_ptMouse = {x, 0};
        r.page.Send(ui::kMsgPicked, code, 0);
    };
    pickAt(6000);  // spans 0–4000, 4000–9000, 9000–15000 (mm)
    // 6000 lies between 4000 and 9000, which is the second span; the current span counts from 1.
    EXPECT_EQ(r.Data().m_nCurKua, 2);
    EXPECT_EQ(r.page.m_loads.m_current.GetHangLieString(1, 2), "2");
    // The sketch highlights it: span 2 in colour 1.
    bool highlighted = false;
    // The ends are compared within 1 mm because the coordinates are computed, and the line must
    // run from left to right to match.
    for (const ACAD_LINE* line : ldjx_test::EntitiesOf<ACAD_LINE>(*r.page.GetCanvas()))
        highlighted = highlighted || (line->GetColor() == 1 && std::abs(line->p1.x - 4000) < 1 &&
                                      std::abs(line->p2.x - 9000) < 1);
    EXPECT_TRUE(highlighted);
    // Both ends of span 2, a point before the beam, the beam's end and a point beyond it all leave
    // span 2 current.
    for (int x : {4000, 9000, -5, 15000, 20000}) {
        SCOPED_TRACE(x);
        pickAt(x);
        EXPECT_EQ(r.Data().m_nCurKua, 2);
    }
    // 12000 lies inside span 3, so only the code can keep span 2 current here; the same x with
    // code 1 then moves on to span 3.
    pickAt(12000, 2);  // not a pick
    EXPECT_EQ(r.Data().m_nCurKua, 2);
    pickAt(12000);
    EXPECT_EQ(r.Data().m_nCurKua, 3);
}

TEST(LxlPage, PromptIsClearedOrLoadedAndStaysReadOnly) {
    ldjxtest::InputPageRun r;
    ui::RichText prompt;
    ASSERT_TRUE(prompt.Create(&r.host, {0, 0, 100, 100}));
    r.page.SetPromptView(&prompt);
    ldjxtest::WriteBytes(r.run.folder.File("Prompt.txt"), "M = 405.000 kN.m\n");  // read as GBK
    // Mode 0 reads Prompt.txt from the work folder, so the file has to be written first. The text
    // is plain ASCII, whose bytes are the same in GBK.
    EXPECT_EQ(r.page.LoadPrompt(0), 1);
    EXPECT_NE(prompt.GetPlainText().find("M = 405.000 kN.m"), std::string::npos);
    EXPECT_TRUE(prompt.IsReadOnly());
    // Mode 1 empties the view although the file is still there.
    EXPECT_EQ(r.page.LoadPrompt(1), 1);
    EXPECT_EQ(prompt.GetPlainText(), "");
    EXPECT_TRUE(prompt.IsReadOnly());
    EXPECT_EQ(r.page.Alive(), 1);
    EXPECT_EQ(r.page.Check(), 1);
}

TEST(LxlMachineryTab, ForceTextRedrawsTheTrain) {
    ldjxtest::InputPageRun r;
    r.SelectTab(2);
    // The machinery sketch: no span label of the beam model.
    EXPECT_FALSE(Has(TextsOf(*r.page.GetCanvas()), "(1)"));
    CTabLdjxJiXie& machines = r.page.m_machinery.m_grids[0];
    ASSERT_EQ(machines.m_nKind, 3);
    ASSERT_EQ(r.page.m_machinery.m_grids[1].m_nKind, 4);
    ASSERT_TRUE(machines.Choose(1, 2, 1));  // one machine: its rows open
    // "2*150" stands for two forces of 150, so the train is 100, 150, 150, 200 and the sketch must
    // show "150.000" twice. The force row can be edited only after the choice above has opened it.
    ASSERT_TRUE(machines.CommitText(2, 2, "100 2*150 200")) << machines.LastRefusal();
    // Taken after the commit, because a redraw may put a new drawing object in place of the old
    // one.
    const CBase_SGT& sketch = *r.page.GetCanvas();
    const auto texts = TextsOf(sketch);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "150.000"), 2);
    EXPECT_TRUE(Has(texts, "100.000"));
    EXPECT_TRUE(Has(texts, "200.000"));
    EXPECT_FALSE(Has(texts, "(1)"));
    const auto dims = DimensionTextsOf(sketch);
    // The fixture's spacing "2*1.5 1" means 1.5, 1.5 and 1 m, which gives the dimension text
    // "1500" twice.
    EXPECT_EQ(std::count(dims.begin(), dims.end(), "1500"), 2);

    // 0x1601 re-reads both grids and draws nothing.
    r.Data().m_jiXie.m_fMinStep = 0.75f;
    r.Data().m_jiXie.m_strForce[0] = "50";
    r.page.GetCanvas()->Draw_Line(0, 0, 1, 1);  // a mark that only a redraw takes away
    // Recorded with the mark in it: a redraw would drop the line and change the bytes, so equal
    // bytes after the refresh prove that nothing was drawn.
    const std::string marked = r.page.GetCanvas()->WriteDxfBytes();
    r.page.m_machinery.Send(ui::kMsgRefresh, 0, 0);
    EXPECT_EQ(r.page.m_machinery.m_grids[1].GetHangLieString(3, 4), "0.750");
    EXPECT_EQ(machines.GetHangLieString(2, 2), "50");
    EXPECT_EQ(r.page.GetCanvas()->WriteDxfBytes(), marked);
}

}  // namespace input_page_test
