// The toolbar: buttons from the resource the host registered, a press is
// the owner's command, and no resource loads nothing.

#include <gtest/gtest.h>

#include <dialogshell/tool_bar.h>
#include <ui/controls.h>
#include <ui/user_input.h>

namespace tool_bar_test {

// Takes one toolbar from registration through creation, loading, clicks and resizing. Loading
// gives 0 until the bar exists and its resource id is known, and a second CreateEx is refused.
// Presses travel from the bar's child buttons to the handlers set on the owner window.
TEST(DsToolBar, ButtonsFromTheRegisteredResourceSendTheirCommandsToTheOwner) {
    RegisterToolBarResource(7001, {{40, 20}, {{101, "计算", "计算构件"}, {0, "", ""}, {102, "保存", ""}}});
    ui::Window owner;
    owner.Create(nullptr, {0, 0, 640, 480});
    std::vector<int> commands;
    // The id is captured by value because the loop variable changes; the shared vector records the
    // order of presses.
    for (int id : {101, 102}) owner.OnCommand(id, [&commands, id] { commands.push_back(id); });

    CToolBar bar;
    EXPECT_EQ(bar.LoadToolBar(7001), 0);  // not created yet
    ASSERT_TRUE(bar.CreateEx(&owner));
    EXPECT_FALSE(bar.CreateEx(&owner));
    EXPECT_EQ(bar.GetDlgCtrlID(), 0xE800);
    EXPECT_EQ(bar.LoadToolBar(7002), 0);
    ASSERT_EQ(bar.LoadToolBar(7001), 1);
    EXPECT_EQ(bar.GetRect(), (ui::Rect{0, 0, 640, 24}));
    ASSERT_EQ(bar.Children().size(), 2u);
    ui::Window* save = bar.GetDlgItem(102);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GetRect(), (ui::Rect{50, 2, 90, 22}));  // after the separator gap
    EXPECT_EQ(save->GetText(), "保存");
    EXPECT_EQ(bar.GetDlgItem(101)->GetTooltip(), "计算构件");

    // Clicked in reverse of the button order, so the list must read 102, 101.
    EXPECT_TRUE(ui::UserInput::Click(*save));
    EXPECT_TRUE(ui::UserInput::Click(*bar.GetDlgItem(101)));
    EXPECT_EQ(commands, (std::vector<int>{102, 101}));

    owner.Move({0, 0, 300, 200});
    bar.FitToOwner();
    EXPECT_EQ(bar.GetRect().Width(), 300);
    // Registering 7001 again with an empty resource replaces the first one.
    RegisterToolBarResource(7001, {});
    EXPECT_EQ(bar.LoadToolBar(7001), 0);
}

}  // namespace tool_bar_test
