/*
 * Checks window behaviour against a strict script backend instead of a real screen: unit
 * conversion, coordinates, the parent tree, handles, visibility, messages and painting. The
 * fixture-based tests create windows as locals, act on them, then compare either the window's own
 * answers or what the fixture's backend recorded, such as destroyed ids and repaint counts. A
 * window must be created before it is moved, drawn or destroyed, and children are created after
 * the parent they are given.
 */
#include <gtest/gtest.h>

#include <thread>
#include <type_traits>
#include <vector>

#include "ui/painter.h"
#include "ui_test_support.h"

namespace {

using ui_test::UiTest;

// Backends treat a window by its kind; only the control classes may give one.
static_assert(!std::is_constructible_v<ui::Window, ui::Kind>);
// Shows that the assertion above fails on the Kind argument and not because Window cannot be
// constructed at all.
static_assert(std::is_default_constructible_v<ui::Window>);

// Both axes scale by 1.5 here. Left, top, right and bottom are each rounded, and width and height
// follow from the rounded edges.
TEST(DialogUnits, EachEdgeIsMappedRoundingHalfAwayFromZero) {
    struct Case {
        ui::DluRect dlu;
        ui::Rect px;
    };
    // For {1, 1, 1, 1} the left edge 1.5 becomes 2 and the right edge 2 * 1.5 is 3, so the width
    // is 1; rounding the width 1.5 by itself would give 2. The negative row tells rounding away
    // from zero (-1.5 to -2) from rounding up (-1).
    const Case cases[] = {
        {{7, 7, 50, 14}, {11, 11, 86, 32}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{1, 1, 1, 1}, {2, 2, 3, 3}},
        {{-1, -1, 2, 2}, {-2, -2, 2, 2}},
        {{201, 40, 207, 247}, {302, 60, 612, 431}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::DluToPixels(c.dlu), c.px) << c.dlu.x << "," << c.dlu.y << " " << c.dlu.cx << "x" << c.dlu.cy;
    }
    // A size has no origin, so its extents are rounded directly: 622.5 to 623 and 475.5 to 476.
    EXPECT_EQ(ui::DluToPixels(ui::Size{415, 317}), (ui::Size{623, 476}));
}

TEST_F(UiTest, TemplateControlsAndClientRectFollowTheDialogUnits) {
    ui_test::TestDialog page({26009, "波浪力修改", {415, 317}, {"宋体", 10}, 0,
                              {{1, ui::Kind::PushButton, "确定", {7, 7, 50, 14}, ui::style::Default}}});
    ASSERT_TRUE(page.Create(nullptr));
    EXPECT_EQ(page.ClientRect(), (ui::Rect{0, 0, 623, 476}));
    ui::Window* ok = page.GetDlgItem(1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetRect(), (ui::Rect{11, 11, 86, 32}));
    // Client coordinates start at zero, so only the extents remain: 86 - 11 = 75 and 32 - 11 = 21.
    EXPECT_EQ(ok->ClientRect(), (ui::Rect{0, 0, 75, 21}));
    EXPECT_FALSE(page.IsVisible());  // pages are shown by their page code
}

TEST_F(UiTest, GeometryConvertsBetweenClientAndScreen) {
    ui::Window top, child, grandchild;
    top.Create(nullptr, {100, 50, 500, 350});
    child.Create(&top, {10, 20, 110, 70}, 5);
    grandchild.Create(&child, {1, 2, 11, 12}, 6);
    // Offsets add up through the parents: 100 + 10 + 1 = 111 and 50 + 20 + 2 = 72.
    EXPECT_EQ(grandchild.ScreenRect(), (ui::Rect{111, 72, 121, 82}));
    EXPECT_EQ(grandchild.ScreenToClient(ui::Point{111, 72}), (ui::Point{0, 0}));
    EXPECT_EQ(child.ClientToScreen(ui::Rect{0, 0, 5, 5}), (ui::Rect{110, 70, 115, 75}));

    child.CenterWindow();
    // A child is centred in its parent's client area and keeps its size: (400 - 100) / 2 = 150 and
    // (300 - 50) / 2 = 125.
    EXPECT_EQ(child.GetRect(), (ui::Rect{150, 125, 250, 175}));
    // A window without a parent is centred on the desktop, so its size is fixed here to make the
    // result predictable: (1000 - 400) / 2 = 300 and (800 - 300) / 2 = 250.
    script.SetDesktopRect({0, 0, 1000, 800});
    top.CenterWindow();
    EXPECT_EQ(top.GetRect(), (ui::Rect{300, 250, 700, 550}));
}

TEST_F(UiTest, GetDlgItemSeesDirectChildrenOnly) {
    ui::Window top, child, grandchild;
    top.Create(nullptr, {0, 0, 100, 100});
    child.Create(&top, {}, 5);
    grandchild.Create(&child, {}, 6);
    EXPECT_EQ(top.GetDlgItem(5), &child);
    EXPECT_EQ(top.GetDlgItem(6), nullptr);
    EXPECT_EQ(grandchild.GetParent(), &child);
    // Reparenting must update both child lists: the new parent finds the window by id, and the old
    // one no longer holds it.
    grandchild.SetParent(&top);
    EXPECT_EQ(top.GetDlgItem(6), &grandchild);
    EXPECT_TRUE(child.Children().empty());
}

TEST_F(UiTest, DestroyGoesChildrenFirstAndHandlesStopResolving) {
    auto top = std::make_unique<ui::Window>();
    ui::Window a, b, a1;
    top->Create(nullptr, {}, 1);
    a.Create(top.get(), {}, 2);
    a1.Create(&a, {}, 3);
    b.Create(top.get(), {}, 4);
    ui::WindowHandle handle = a1.Handle();
    EXPECT_EQ(handle.Resolve(), &a1);

    top->Destroy();
    // Siblings go in creation order, each after its own children: a1 (3) before a (2), then b (4),
    // and top (1) last.
    EXPECT_EQ(script.destroyed, (std::vector<int>{3, 2, 4, 1}));
    EXPECT_EQ(handle.Resolve(), nullptr);
    EXPECT_FALSE(a.IsCreated());

    // A new window may take the slot; the old handle still resolves to nothing.
    ui::Window again;
    again.Create(nullptr, {});
    EXPECT_EQ(handle.Resolve(), nullptr);
    EXPECT_EQ(again.Handle().Resolve(), &again);
}

TEST_F(UiTest, VisibilityAndEnabledStateIncludeAncestors) {
    ui::Window top, child;
    top.Create(nullptr, {});
    child.Create(&top, {});
    top.Show(ui::ShowCmd::Hide);
    // IsVisible and IsEnabled report the window's own state, while the IsWindow forms also need
    // every ancestor to agree. Hiding or disabling the parent therefore leaves the child's own
    // state untouched.
    EXPECT_TRUE(child.IsVisible());
    EXPECT_FALSE(child.IsWindowVisible());
    // A minimized window still counts as visible, so this undoes the Hide for the child as well.
    top.Show(ui::ShowCmd::Minimized);
    EXPECT_TRUE(child.IsWindowVisible());
    top.Enable(false);
    EXPECT_TRUE(child.IsEnabled());
    EXPECT_FALSE(child.IsWindowEnabled());
    EXPECT_TRUE(top.HasStyle(ui::style::Disabled));
}

TEST_F(UiTest, SendReachesTheHandlerOfItsNumberAndGivesZeroWithout) {
    ui::Window w;
    w.Create(nullptr, {});
    w.OnMessage(ui::kMsgDataChanged, [](ui::WPARAM wp, ui::LPARAM lp) { return static_cast<ui::LRESULT>(wp + lp); });
    EXPECT_EQ(w.Send(ui::kMsgDataChanged, 2, 3), 5);
    EXPECT_EQ(w.Send(ui::kMsgRefresh, 2, 3), 0);
    // The first argument fills the low 16 bits and the second the high ones: 7 << 16 | 3 is
    // 0x70003.
    EXPECT_EQ(ui::MAKEWPARAM(3, 7), 0x70003u);
    EXPECT_EQ(ui::LOWORD(ui::MAKEWPARAM(3, 7)), 3u);
    EXPECT_EQ(ui::HIWORD(ui::MAKEWPARAM(3, 7)), 7u);
}

TEST_F(UiTest, RedrawNowPaintsSynchronously) {
    ui_test::CountingView view;
    view.Create(nullptr, {0, 0, 50, 50});
    view.RedrawNow();
    EXPECT_EQ(view.paints, 1);
    EXPECT_EQ(script.RepaintCount(view), 1);
}

TEST_F(UiTest, ABorderedWindowHasItsClientAreaOnePixelInside) {
    ui::Window top, framed, inner;
    top.Create(nullptr, {0, 0, 800, 600});
    framed.Create(&top, {0, 0, 500, 50}, 100, ui::style::Border);
    inner.Create(&framed, {0, 0, 500, 25}, 101);
    EXPECT_EQ(framed.ClientRect(), (ui::Rect{0, 0, 498, 48}));
    // The child's origin is the framed client origin, one pixel in from the border, and its size
    // is not clipped to the parent's 498 pixels.
    EXPECT_EQ(inner.ScreenRect(), (ui::Rect{1, 1, 501, 26}));
    EXPECT_EQ(framed.ScreenRect(), (ui::Rect{0, 0, 500, 50}));
    framed.CenterWindow();
    EXPECT_EQ(framed.GetRect(), (ui::Rect{150, 275, 650, 325}));
    EXPECT_EQ(framed.ClientToScreen(ui::Point{0, 0}), (ui::Point{151, 276}));
}

TEST_F(UiTest, APaintedViewPaintsAndFollowsItsSizeThroughHandlers) {
    ui::PaintedView view;
    view.Create(nullptr, {0, 0, 40, 20}, 7, ui::style::Border);
    std::vector<ui::Size> painted, sized;
    view.SetPaintHandler([&](ui::Painter& painter, ui::Size client) {
        painted.push_back(client);
        painter.FillRect({0, 0, 1, 1}, 0);
    });
    // Set after Create, so the initial size is not reported; only the later change of size is.
    view.SetSizeHandler([&](ui::Size client) { sized.push_back(client); });
    view.RedrawNow();
    view.Move({5, 5, 45, 25});   // moved, same size
    view.Move({0, 0, 60, 20});
    view.RedrawNow();
    // The border takes one pixel on each side, so widths 40 and 60 give clients of 38 and 58, and
    // height 20 gives 18.
    EXPECT_EQ(painted, (std::vector<ui::Size>{{38, 18}, {58, 18}}));
    EXPECT_EQ(sized, (std::vector<ui::Size>{{58, 18}}));

    view.SetPaintHandler({});
    view.RedrawNow();  // nothing to paint with
    EXPECT_EQ(painted.size(), 2u);
    // The redraw without a handler still counts as a repaint, although nothing was added to the
    // painted list.
    EXPECT_EQ(script.RepaintCount(view), 3);
}

TEST(SystemColours, AreTheClassicLightTheme) {
    EXPECT_EQ(ui::GetSysColor(ui::SysColour::Window), ui::RGB(255, 255, 255));
    EXPECT_EQ(ui::GetSysColor(ui::SysColour::WindowText), ui::RGB(0, 0, 0));
    EXPECT_EQ(ui::GetSysColor(ui::SysColour::Highlight), ui::RGB(0, 120, 215));
    EXPECT_EQ(ui::GetSysColor(ui::SysColour::HighlightText), ui::RGB(255, 255, 255));
}

using UiDeathTest = UiTest;

TEST_F(UiDeathTest, WindowCallsOffTheUiThreadStopTheProgramNamingTheCall) {
    // The threadsafe style runs the test binary afresh for the child process instead of continuing
    // from a bare fork, which matters because the statement starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ui::Window w;
    w.Create(nullptr, {});
    // The join keeps the thread object from being destroyed while joinable, which would end the
    // program through std::terminate without the expected message.
    EXPECT_DEATH(std::thread([&] { w.SetText("x"); }).join(), "Window::SetText called off the UI thread");
}

}  // namespace
