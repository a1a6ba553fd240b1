/*
 * Drives a text progress bar attached to a painted-view control and checks what it draws and when
 * it asks for a repaint. Painting goes to a recording painter, which keeps the calls in order: the
 * filled part, the rest, then the text twice between clip changes. Tests index into that list, so
 * a new drawing order breaks them even if the pixels would match. Repaint and invalidation counts
 * come from the script object and are compared with a count taken earlier in the same test.
 */
#include <gtest/gtest.h>

#include <climits>

#include <ui/controls.h>

#include "progress_test_support.h"
#include "spacekernel/text_progress_ctrl.h"

namespace {

using progress_test::ProgressTest;
using Op = ui::RecordingPainter::Op;

// A bar on a painted-view control of a dialog-like parent.
class BarTest : public ProgressTest {
protected:
    void SetUp() override {
        parent.Create(nullptr, {0, 0, 400, 200});
        control.Create(&parent, {10, 10, 210, 33}, 26038);
        ASSERT_TRUE(bar.SubclassDlgItem(26038, &parent));
    }
    // Paints into a recorder with a client size of the caller's choice, which need not match the
    // real control. The bar keeps its colours, text and show flag between calls, so a second call
    // in a test builds on the first.
    ui::RecordingPainter PaintAt(int position, int lower, int upper, ui::Size client = {200, 23}) {
        bar.SetRange(lower, upper);
        bar.SetPos(position);
        ui::RecordingPainter painter;
        bar.OnPaint(painter, client);
        return painter;
    }

    ui::Window parent;
    ui::PaintedView control;
    // Declared last, so it is destroyed first, while the control it is attached to still exists.
    CYqTextProgressCtrl bar;
};

TEST_F(BarTest, ThePercentageIsTheDoubleFractionTruncated) {
    struct Case {
        int position, lower, upper;
        const char* text;
        double filledRight;
    };
    // With 2 of 3, 66.67 becomes 66% and 133.33 of 200 pixels becomes 133. The 29 case pins the
    // rounding: 0.29 * 100 is just under 29 in double, giving 28%, and 0.29 * 200 gives 57. Beyond
    // the range the text goes on to 150% or -10% while the fill stops at the edges, 200 and 0.
    for (const Case& c : {Case{33, 0, 100, "33%", 66}, {2, 0, 3, "66%", 133}, {29, 0, 100, "28%", 57},
                          {150, 0, 100, "150%", 200}, {-10, 0, 100, "-10%", 0}, {5, -5, 5, "100%", 200}}) {
        const ui::RecordingPainter p = PaintAt(c.position, c.lower, c.upper);
        EXPECT_EQ(progress_test::Texts(p), (std::vector<std::string>{c.text, c.text})) << c.text;
        ASSERT_EQ(p.Calls()[0].op, Op::FillRect);
        EXPECT_EQ(p.Calls()[0].rect, (ui::RectF{0, 0, c.filledRight, 23})) << c.text;
        EXPECT_EQ(p.Calls()[1].rect, (ui::RectF{c.filledRight, 0, 200, 23})) << c.text;
    }
}

TEST_F(BarTest, AnEmptyOrReversedRangeDrawsNothing) {
    // With no span there is no fraction to show, so not even the background is filled.
    EXPECT_TRUE(PaintAt(3, 5, 5).Calls().empty());
    EXPECT_TRUE(PaintAt(3, 9, 2).Calls().empty());
}

TEST_F(BarTest, TheTextIsDrawnTwiceClippedToEachPartInItsColour) {
    bar.SetForeColour(ui::RGB(1, 2, 3));
    bar.SetBkColour(ui::RGB(4, 5, 6));
    bar.SetTextForeColour(ui::RGB(7, 8, 9));
    bar.SetTextBkColour(ui::RGB(10, 11, 12));
    bar.SetWindowText("正在计算");
    const ui::RecordingPainter p = PaintAt(25, 0, 100);
    const auto& calls = p.Calls();
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0].colour, ui::RGB(1, 2, 3));
    EXPECT_EQ(calls[1].colour, ui::RGB(4, 5, 6));
    EXPECT_EQ(calls[2].op, Op::SetClip);
    EXPECT_EQ(calls[2].rect, (ui::RectF{0, 0, 50, 23}));
    EXPECT_EQ(calls[3].font.colour, ui::RGB(10, 11, 12));
    EXPECT_EQ(calls[4].text, "正在计算");
    // The text is laid out in the whole client, not in the clipped part, so a glyph on the
    // boundary can change colour at pixel 50 without shifting.
    EXPECT_EQ(calls[4].rect, (ui::RectF{0, 0, 200, 23}));
    EXPECT_EQ(calls[4].alignment, ui::align::HCenter | ui::align::VCenter);
    EXPECT_EQ(calls[5].rect, (ui::RectF{50, 0, 200, 23}));
    EXPECT_EQ(calls[6].font.colour, ui::RGB(7, 8, 9));
    EXPECT_EQ(calls[8].op, Op::ResetClip);

    bar.SetWindowText(nullptr);  // the percentage again
    EXPECT_EQ(progress_test::Texts(PaintAt(25, 0, 100))[0], "25%");
    bar.SetShowText(false);
    EXPECT_EQ(PaintAt(25, 0, 100).Calls().size(), 2u);
}

TEST_F(BarTest, GradientBandsRunFromTheBottomUpToATopStrip) {
    bar.SetForeColour(ui::RGB(150, 217, 242), ui::RGB(0, 150, 219));
    bar.SetShowText(false);
    {
        const ui::RecordingPainter p = PaintAt(50, 0, 100, {100, 23});
        const auto& calls = p.Calls();
        ASSERT_EQ(calls.size(), 22u + 1 + 1);  // 1-px bands, the top row, the rest
        EXPECT_EQ(calls[0].rect, (ui::RectF{0, 22, 50, 23}));
        // A band takes the colour at its top edge: one pixel of 23 above the bottom gives, with
        // integer division, (6, 152, 220).
        EXPECT_EQ(calls[0].colour, ui::RGB(0 + 150 * 1 / 23, 150 + 67 * 1 / 23, 219 + 23 * 1 / 23));
        EXPECT_EQ(calls[21].rect, (ui::RectF{0, 1, 50, 2}));
        EXPECT_EQ(calls[22].rect, (ui::RectF{0, 0, 50, 1}));
        EXPECT_EQ(calls[22].colour, ui::RGB(150, 217, 242));
    }
    {
        const ui::RecordingPainter p = PaintAt(50, 0, 100, {100, 200});
        const auto& calls = p.Calls();
        // At 200 pixels the bands are 3 high: 66 of them cover 198, and the 2 left over form the
        // top strip in the exact top colour.
        ASSERT_EQ(calls.size(), 66u + 1 + 1);
        EXPECT_EQ(calls[0].rect, (ui::RectF{0, 197, 50, 200}));
        EXPECT_EQ(calls[65].rect, (ui::RectF{0, 2, 50, 5}));
        EXPECT_EQ(calls[65].colour, ui::RGB(0 + 150 * 198 / 200, 150 + 67 * 198 / 200, 219 + 23 * 198 / 200));
        EXPECT_EQ(calls[66].rect, (ui::RectF{0, 0, 50, 2}));
        EXPECT_EQ(calls[66].colour, ui::RGB(150, 217, 242));
    }
    // a bottom colour above the top one counts down
    bar.SetForeColour(ui::RGB(0, 0, 0), ui::RGB(200, 0, 0));
    EXPECT_EQ(PaintAt(50, 0, 100, {100, 10}).Calls()[0].colour, ui::RGB(200 - 200 * 1 / 10, 0, 0));
}

TEST_F(ProgressTest, ABarWithoutWindowStoresNoPosition) {
    CYqTextProgressCtrl bar;
    EXPECT_EQ(bar.SetPos(5), -1);
    EXPECT_EQ(bar.StepIt(), -1);
    EXPECT_EQ(bar.GetPos(), 0);
    EXPECT_EQ(bar.GetForeColour(), ui::GetSysColor(ui::SysColour::Highlight));
    EXPECT_EQ(bar.GetBkColour(), ui::GetSysColor(ui::SysColour::Window));
    EXPECT_EQ(bar.GetTextForeColour(), ui::GetSysColor(ui::SysColour::Highlight));
    EXPECT_EQ(bar.GetTextBkColour(), ui::GetSysColor(ui::SysColour::Window));

    ui::Window parent;
    parent.Create(nullptr, {0, 0, 100, 100});
    ui::Button notPainted;
    notPainted.Create(&parent, {0, 0, 10, 10}, 7);
    // Id 7 exists but is a button rather than a painted view; id 8 names no control.
    EXPECT_FALSE(bar.SubclassDlgItem(7, &parent));
    EXPECT_FALSE(bar.SubclassDlgItem(8, &parent));
    EXPECT_FALSE(bar.SubclassDlgItem(7, nullptr));
}

TEST_F(BarTest, PositionsMoveBySetOffsetAndStepWithoutClamping) {
    // Each call returns the value before the change: 10 - 30 leaves -20, which the step of 7 then
    // turns into -13.
    EXPECT_EQ(bar.SetPos(10), 0);
    EXPECT_EQ(bar.OffsetPos(-30), 10);
    EXPECT_EQ(bar.SetStep(7), 1);
    EXPECT_EQ(bar.StepIt(), -20);
    EXPECT_EQ(bar.GetPos(), -13);
    bar.SetPos(INT_MAX);
    bar.StepIt();  // wraps as int arithmetic does
    // One past INT_MAX is INT_MIN, so the step of 7 ends 6 above it.
    EXPECT_EQ(bar.GetPos(), INT_MIN + 6);
    EXPECT_EQ(bar.GetSafeHwnd(), control.Handle());
}

TEST_F(BarTest, SetPosRepaintsOnlyWhenTheFilledWidthChanges) {
    bar.SetRange(0, 1000);
    bar.SetPos(0);
    const int before = script.RepaintCount(control);
    // The step is still the default 1, so the fill grows by a pixel every 5 steps.
    for (int i = 0; i < 1000; ++i) bar.StepIt();  // 200 pixels over 1000 steps
    EXPECT_EQ(script.RepaintCount(control) - before, 200);

    // An empty range repaints once, then never again.
    bar.SetRange(5, 5);
    bar.SetPos(1);
    bar.SetPos(2);
    EXPECT_EQ(script.RepaintCount(control) - before, 201);
}

TEST_F(BarTest, AResizeMakesTheNextSetPosRepaint) {
    bar.SetPos(0);
    const int before = script.RepaintCount(control);
    bar.SetPos(0);
    EXPECT_EQ(script.RepaintCount(control), before);
    control.Move({10, 10, 110, 40});
    bar.SetPos(0);
    EXPECT_EQ(script.RepaintCount(control), before + 1);
    control.Move({0, 0, 100, 30});  // moved, same size
    bar.SetPos(0);
    EXPECT_EQ(script.RepaintCount(control), before + 1);
    ui::RecordingPainter painter;
    control.OnPaint(painter);  // the view paints through the bar
    EXPECT_EQ(painter.Calls()[1].rect, (ui::RectF{0, 0, 100, 30}));
}

TEST_F(BarTest, TheSameTextOrShowFlagAgainCausesNoRepaint) {
    const int before = script.Invalidations(control);
    bar.SetWindowText("abc");
    bar.SetWindowText("abc");
    EXPECT_EQ(script.Invalidations(control), before + 1);
    EXPECT_EQ(bar.GetWindowText(), "abc");
    bar.SetWindowText("");
    bar.SetWindowText(nullptr);
    EXPECT_EQ(script.Invalidations(control), before + 2);
    bar.SetShowText(true);  // already on
    bar.SetShowText(false);
    bar.SetShowText(false);
    EXPECT_EQ(script.Invalidations(control), before + 3);
}

TEST_F(ProgressTest, ADeletedBarLeavesItsControlPaintingNothing) {
    ui::Window parent;
    parent.Create(nullptr, {0, 0, 100, 100});
    ui::PaintedView control;
    control.Create(&parent, {0, 0, 100, 20}, 5);
    {
        CYqTextProgressCtrl bar;
        ASSERT_TRUE(bar.SubclassDlgItem(5, &parent));
        EXPECT_FALSE(bar.SubclassDlgItem(5, &parent));  // already has its window
        EXPECT_FALSE(progress_test::Paint(control).Calls().empty());
    }
    // The control outlives the bar, so the bar's end must also end its painting there.
    EXPECT_TRUE(progress_test::Paint(control).Calls().empty());
    control.Move({0, 0, 50, 20});  // no size handler left behind
}

}  // namespace
