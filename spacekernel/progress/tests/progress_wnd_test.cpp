/*
 * Checks the window's layout, painting and lifetime on a scripted backend, with all calls made on
 * the UI thread, so effects run at once and can be checked straight after each call. WndTest lets
 * Begin make the window, and ExternalBarTest attaches a caller's control first. The drawing is
 * checked by painting into a recorder and comparing its calls.
 */
#include <gtest/gtest.h>

#include <winport/encoding.h>

#include "progress_test_support.h"
#include "spacekernel/progress_wnd.h"

namespace {

using progress_test::ChildView;
using progress_test::Paint;
using progress_test::ProgressTest;
using progress_test::Texts;
using Op = ui::RecordingPainter::Op;

// Only the parent is created in advance; each test calls Begin itself. Being declared after the
// parent, the progress window is destroyed before it.
class WndTest : public ProgressTest {
protected:
    void SetUp() override { parent.Create(nullptr, {0, 0, 800, 600}); }
    ui::Window* Window() const { return progress.GetSafeHwnd().Resolve(); }

    ui::Window parent;
    CYqProgressWnd progress;
};

TEST_F(WndTest, BeginMakesACentredBorderedWindowWithBarAndMessageBox) {
    progress.Begin(1000, &parent);
    ui::Window* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetParent(), &parent);
    EXPECT_EQ(window->GetRect(), (ui::Rect{150, 275, 650, 325}));
    // The border takes one pixel on each side, so 500 by 50 leaves 498 by 48, while the bar keeps
    // its full 500 pixels.
    EXPECT_EQ(window->ClientRect(), (ui::Rect{0, 0, 498, 48}));
    EXPECT_EQ(window->GetDlgCtrlID(), 100);
    EXPECT_EQ(window->GetText(), "CProgressWnd");
    EXPECT_TRUE(window->HasStyle(ui::style::Border | ui::style::TopMost | ui::style::Child));
    EXPECT_TRUE(window->IsWindowVisible());

    ui::PaintedView* bar = ChildView(*window, 101);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetRect(), (ui::Rect{0, 0, 500, 25}));
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(progress.m_pBar->GetSafeHwnd(), bar->Handle());

    // The bar as Begin set it up.
    EXPECT_EQ(progress.GetPos(), 0);
    EXPECT_EQ(progress.m_pBar->GetBkColour(), ui::RGB(102, 102, 102));
    EXPECT_EQ(progress.m_pBar->GetTextForeColour(), ui::RGB(255, 255, 255));
    // Begin sets no text background colour, so the system colour from the bar's constructor
    // remains.
    EXPECT_EQ(progress.m_pBar->GetTextBkColour(), ui::GetSysColor(ui::SysColour::Window));
    progress.SetPos(500);
    const ui::RecordingPainter barPaint = Paint(*bar);
    // Position 500 of 1000 fills 250 pixels, and height 25 gives one-row bands, so the first band
    // drawn is the bottom row, 24 to 25.
    EXPECT_EQ(barPaint.Calls().front().rect, (ui::RectF{0, 24, 250, 25}));
    // One step up from the bottom colour: 150 / 25 = 6, 67 / 25 = 2 and 23 / 25 = 0 are added to
    // 0, 150 and 219.
    EXPECT_EQ(barPaint.Calls().front().colour, ui::RGB(150 / 25, 150 + 67 / 25, 219 + 23 / 25));
    EXPECT_EQ(Texts(barPaint)[0], "50%");

    // The message box: (0, 26) to the client's corner, text from (5, 29).
    ui::PaintedView* box = ChildView(*window, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetRect(), (ui::Rect{0, 26, 498, 48}));
    progress.SetText("第%d步，共%s", 3, "五步");
    const ui::RecordingPainter p = Paint(*box);
    const auto& calls = p.Calls();
    // Pen, brush, font, rectangle and text, in the order PaintMessage issues them.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].brush.colour, ui::RGB(255, 255, 230));
    EXPECT_EQ(calls[2].font.face, "Times New Roman");
    EXPECT_EQ(calls[2].font.pixelHeight, 16);
    EXPECT_EQ(calls[2].font.colour, ui::RGB(90, 90, 255));
    EXPECT_EQ(calls[3].op, Op::Rectangle);
    EXPECT_EQ(calls[3].rect, (ui::RectF{0, 0, 498, 22}));
    EXPECT_EQ(calls[4].rect, (ui::RectF{5, 3, 498, 22}));  // (5, 29, 498, 48) in the window
    EXPECT_EQ(calls[4].text, "第3步，共五步");
    EXPECT_EQ(calls[4].alignment, ui::align::Left | ui::align::Top);
}

TEST_F(WndTest, SetTextDrawsAtOnceAndKeepsWholeCharactersWithin255Bytes) {
    progress.Begin(10, &parent);
    ui::PaintedView* box = ChildView(*Window(), 0);
    const int before = script.RepaintCount(*box);
    progress.SetText("%s", std::string(150, 'x'));
    // One SetText causes exactly one redraw of the box, with no pumping.
    EXPECT_EQ(script.RepaintCount(*box), before + 1);

    std::string longText(1, 'a');
    for (int i = 0; i < 150; ++i) longText += "测";  // 1 + 300 GBK bytes
    progress.SetText("%s", longText);
    const std::string shown = Texts(Paint(*box)).at(0);
    // 1 + 127 × 2 = 255 GBK bytes; one more character would make 257. In UTF-8 each of these
    // characters takes 3 bytes, hence 127 * 3 in the next check.
    EXPECT_EQ(winport::GbkLength(shown), 255u);
    EXPECT_EQ(shown, longText.substr(0, 1 + 127 * 3));
    // A null format leaves the previous message in place.
    progress.SetText(nullptr);
    EXPECT_EQ(Texts(Paint(*box)).at(0), shown);
}

TEST_F(WndTest, BeginAgainReusesTheWindowAndRestartsTheBar) {
    progress.Begin(10, &parent);
    const ui::WindowHandle first = progress.GetSafeHwnd();
    ui::Window* window = Window();
    for (int i = 0; i < 7; ++i) progress.StepIt();
    // Moved away on purpose, so the check below shows that Begin centres the window again.
    window->Move({0, 0, 500, 50});
    progress.Begin(20, &parent);
    ASSERT_EQ(progress.GetSafeHwnd(), first);  // a window made again has a new handle
    EXPECT_EQ(window->GetRect(), (ui::Rect{150, 275, 650, 325}));
    EXPECT_EQ(progress.GetPos(), 0);
    // Still one bar and one message box: the second Begin added no new pair.
    EXPECT_EQ(window->Children().size(), 2u);
    progress.End();
    // The range comes from the second Begin, not the first.
    EXPECT_EQ(progress.GetPos(), 20);
}

TEST_F(WndTest, EndFillsTheBarAndHidesTheWindow) {
    progress.Begin(40, &parent);
    progress.StepIt();
    progress.End();
    // End jumps from position 1 straight to the end of the range.
    EXPECT_EQ(progress.GetPos(), 40);
    EXPECT_FALSE(Window()->IsVisible());
    EXPECT_EQ(Texts(Paint(*ChildView(*Window(), 101)))[0], "100%");
}

TEST_F(WndTest, EndUnderAHiddenParentHidesNothing) {
    progress.Begin(40, &parent);
    parent.Show(ui::ShowCmd::Hide);
    progress.End();
    // IsVisible reports the window's own state here, which End leaves alone because it returns
    // early when the parent is not visible.
    EXPECT_TRUE(Window()->IsVisible());
}

TEST_F(ProgressTest, WithoutAParentTheWindowIsTopLevelOnTheDesktop) {
    // Without a parent the window is centred on the desktop: (1000 - 500) / 2 = 250 and (800 - 50)
    // / 2 = 375.
    script.SetDesktopRect({0, 0, 1000, 800});
    CYqProgressWnd progress;
    progress.Begin(5, nullptr);
    ui::Window* window = progress.GetSafeHwnd().Resolve();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetParent(), nullptr);
    EXPECT_EQ(window->GetRect(), (ui::Rect{250, 375, 750, 425}));
    progress.End();
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(ProgressTest, BeforeBeginTheCallsDoNothing) {
    CYqProgressWnd progress;
    progress.End();  // as the bearing-capacity check does without Begin
    progress.StepIt();
    progress.SetText("x");
    progress.SetRange(5);
    progress.SetPos(3);
    EXPECT_EQ(progress.GetPos(), 0);
    // The window's own bar is not linked until Begin, so callers must not use m_pBar before then.
    EXPECT_EQ(progress.m_pBar, nullptr);
    EXPECT_TRUE(progress.GetSafeHwnd().IsNull());
}

// The stability search's dialog: its control 26038 becomes the bar.
class ExternalBarTest : public ProgressTest {
protected:
    void SetUp() override {
        dialog.Create(nullptr, {30, 40, 415, 245}, 26008, ui::style::Popup);
        control.Create(&dialog, {10, 10, 300, 30}, 26038);
        // The bar is attached before any progress window exists, so it already has a window when
        // Begin runs. A failure here keeps the test body from running.
        ASSERT_TRUE(bar.SubclassDlgItem(26038, &dialog));
    }

    ui::Window dialog;
    ui::PaintedView control;
    CYqTextProgressCtrl bar;
};

TEST_F(ExternalBarTest, BeginLaysOutTheDialogAndEndHidesNothing) {
    CYqProgressWnd progress(&bar);
    // Returns the previous position, 0; without a window it would be -1.
    EXPECT_EQ(bar.SetPos(3), 0);  // the bar works on its own once attached
    EXPECT_EQ(progress.GetPos(), 0);  // the window's calls wait for Begin
    progress.Begin(100, &dialog);
    // No window was made, so the handle stays null although the dialog is on show.
    EXPECT_TRUE(progress.GetSafeHwnd().IsNull());
    EXPECT_EQ(progress.m_pBar, &bar);
    // The dialog goes from 385 by 205 to 500 by 50 and is centred, here about the point (960,
    // 540).
    EXPECT_EQ(dialog.GetRect(), (ui::Rect{710, 515, 1210, 565}));
    EXPECT_EQ(control.GetRect(), (ui::Rect{0, 0, 500, 25}));
    EXPECT_TRUE(control.IsVisible());
    ui::PaintedView* box = ChildView(dialog, 0);
    ASSERT_NE(box, nullptr);
    // This dialog has no border, so its client area is the full 500 by 50 and the box reaches 500,
    // not 498.
    EXPECT_EQ(box->GetRect(), (ui::Rect{0, 26, 500, 50}));

    for (int i = 0; i < 30; ++i) progress.StepIt();
    progress.SetText("%d", 30);
    EXPECT_EQ(Texts(Paint(*box)).at(0), "30");
    progress.End();
    EXPECT_EQ(bar.GetPos(), 100);
    // End fills the bar but hides only a window that Begin made; closing the dialog is left to its
    // owner.
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_TRUE(control.IsVisible());
}

TEST_F(ExternalBarTest, TheMessageBoxGoesWithTheWindow) {
    {
        CYqProgressWnd progress(&bar);
        progress.Begin(10, &dialog);
        EXPECT_NE(ChildView(dialog, 0), nullptr);
    }
    // The destructor ran on the UI thread, so the box is gone without any pumping.
    EXPECT_EQ(ChildView(dialog, 0), nullptr);
    // The result is 0, not -1, so the bar still has its window after the progress window is
    // destroyed.
    EXPECT_EQ(bar.SetPos(4), 0);  // the caller's bar lives on
}

}  // namespace
