// View resources, tool bars and the frame.

#include <gtest/gtest.h>

#include <vector>

#include <ui/requests.h>
#include <ui/script_backend.h>

#include "spacekernel/view_frame.h"

namespace {

using namespace view3d_res;

TEST(ViewResourcesTest, StringsBarsAndMenus) {
    // The string has two parts split by a line break. They are equal here, and the button's
    // tooltip in the frame test is one part, not the whole string.
    EXPECT_EQ(ViewString(kZoomAll), "满屏显示\n满屏显示");
    EXPECT_EQ(ViewTooltip(kRotateZ), "绕Z轴转动");
    // A command without a string gives an empty one.
    EXPECT_EQ(ViewString(kExportDxf), "");
    EXPECT_EQ(ViewString(kShowLegend), "");
    // A 0 stands for a separator, and the list order is the button order.
    const std::vector<int> bar4398{1159, 1158, 0, 1160, 1161, 1162, 1163, 1164, 1165, 1167, 1169, 0, 1155, 1170};
    EXPECT_EQ(ViewToolBarButtons(kShortBar), bar4398);
    // The drawing bar is the short bar followed by a separator and four more buttons.
    std::vector<int> bar20136 = bar4398;
    bar20136.insert(bar20136.end(), {0, 1168, 1175, 1166, 1176});
    EXPECT_EQ(ViewToolBarButtons(kDxfBar), bar20136);
    EXPECT_EQ(ViewToolBarButtons(kNavigateBar).size(), 15u);
    // An unknown bar id gives an empty list.
    EXPECT_TRUE(ViewToolBarButtons(1).empty());
    EXPECT_EQ(ViewToolBarButtonSize(kViewBar), 18);
    EXPECT_EQ(ViewToolBarButtonSize(kDxfBar), 16);

    const auto view = ViewMenu(kViewMenu);
    ASSERT_EQ(view.size(), 1u);
    EXPECT_EQ(view[0].item.text, "视图(&V)");
    ASSERT_EQ(view[0].popup.size(), 9u);
    EXPECT_TRUE(view[0].popup[3].IsSeparator());
    EXPECT_EQ(view[0].popup[7].item.text, "投影方式");
    // Entry 8 opens a submenu of its own, and back() is that submenu's last item.
    EXPECT_EQ(view[0].popup[8].popup.back().item.id, kIsoBackView);
    const auto display = ViewMenu(kDisplayMenu);
    ASSERT_EQ(display.size(), 2u);
    EXPECT_EQ(display[0].popup.back().item.text, "允许鼠标右击拾取图元");
    EXPECT_EQ(display[1].popup.size(), 11u);
}

// A window that notes the commands it receives, in order of arrival.
class Target : public ui::Window {
public:
    Target() {
        // The id is captured by value because the loop variable is gone when a command arrives.
        // Capturing this ties the handlers to this one object.
        for (int id : {kZoomAll, kMoveUp}) OnCommand(id, [this, id] { received.push_back(id); });
    }
    std::vector<int> received;
};

TEST(ViewFrameTest, ButtonsSendCommandsAndFollowTheUpdateHandler) {
    // The backend is installed before any window exists and, being declared first, is destroyed
    // after the target and the bar.
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    Target target;
    ASSERT_TRUE(target.Create(nullptr, {0, 0, 400, 300}));
    CViewToolBar bar;
    ASSERT_TRUE(bar.CreateBar(&target, kNavigateBar, {10, 20}, &target));
    EXPECT_EQ(bar.GetRect().left, 10);
    // The bar's fifteen entries are 14 buttons of 18 pixels and one separator, so 252 plus the
    // separator's width.
    EXPECT_EQ(bar.GetRect().Width(), 14 * 18 + CViewToolBar::kSeparatorWidth);
    ui::Button* zoom = bar.GetButton(kZoomAll);
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->GetTooltip(), "满屏显示");
    EXPECT_EQ(zoom->GetRect().Width(), 18);
    EXPECT_NE(ui::FindImage(zoom->GetImage()), nullptr);
    // A command that is not on this bar has no button, so the look-up gives null and callers have
    // to check for it.
    EXPECT_EQ(bar.GetButton(kExportDxf), nullptr);

    // The commands are sent in the reverse of the order in which their handlers were added, so the
    // log can only match if it follows the sending.
    bar.SendCommand(kMoveUp);
    bar.SendCommand(kZoomAll);
    EXPECT_EQ(target.received, (std::vector<int>{kMoveUp, kZoomAll}));

    // The first value enables a button and the second checks it: all but kZoomWindow are enabled,
    // and only kNoneHand is checked. The states are read after UpdateButtons has asked the
    // handler.
    bar.SetUpdateHandler([](int id) { return CViewToolBar::ButtonState{id != kZoomWindow, id == kNoneHand}; });
    bar.UpdateButtons();
    EXPECT_FALSE(bar.GetButton(kZoomWindow)->IsEnabled());
    EXPECT_TRUE(bar.GetButton(kZoomAll)->IsEnabled());
    EXPECT_EQ(bar.GetButton(kNoneHand)->GetCheck(), 1);
    EXPECT_EQ(bar.GetButton(kMoveEyeHand)->GetCheck(), 0);

    // Every button of every bar has its picture.
    for (int id : {kShortBar, kDxfBar, kViewBar})
        for (int command : ViewToolBarButtons(id))
            if (command) EXPECT_NE(ui::FindImage(ViewToolIconName(command, ViewToolBarButtonSize(id))), nullptr);
}

TEST(ViewFrameTest, FramePutsTheSecondBarRightAfterTheFirstAndHoldsTheViewMenu) {
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    CYqCADFrameBase frame;
    // Creating the frame also creates both tool bars and the view menu; the test makes no separate
    // call for them.
    ASSERT_TRUE(frame.Create(nullptr, {0, 0, 800, 600}, 0, ui::style::Caption | ui::style::Sizable, "视图"));
    ASSERT_TRUE(frame.m_wndToolBar1.IsCreated());
    ASSERT_TRUE(frame.m_wndToolBar2.IsCreated());
    EXPECT_EQ(frame.m_wndToolBar1.BarId(), kViewBar);
    EXPECT_EQ(frame.m_wndToolBar2.BarId(), kNavigateBar);
    const ui::Rect first = frame.m_wndToolBar1.GetRect(), second = frame.m_wndToolBar2.GetRect();
    // Equal tops and touching edges mean one row without a gap.
    EXPECT_EQ(second.left, first.right);
    EXPECT_EQ(second.top, first.top);
    ASSERT_EQ(frame.m_ViewMenu.size(), 1u);
    EXPECT_EQ(frame.m_ViewMenu[0].popup[0].item.id, kNoneHand);
    EXPECT_EQ(frame.CreateToolBar(), -1);  // the bars exist already
}

}  // namespace
