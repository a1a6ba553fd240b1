/*
 * Checks that UiHostWindow creates a parentless minimised window under a scripted backend, and
 * that a second title, even an empty one, replaces the first.
 */
#include <gtest/gtest.h>

#include <ui/backend.h>
#include <ui/script_backend.h>

#include "quayhost/host_window.h"

namespace {

TEST(UiHostWindow, IsAMinimisedTaskbarEntryWithTheTitle) {
    ui::ScriptBackend backend;
    backend.SetDesktopRect({0, 0, 1920, 1080});
    ui::ScopedBackend installed(backend);
    quayhost::UiHostWindow window;
    window.ShowMinimised("土压力-A1");
    const ui::Window& shown = window.Window();
    EXPECT_TRUE(shown.IsCreated());
    EXPECT_EQ(shown.GetParent(), nullptr);
    EXPECT_EQ(shown.GetText(), "土压力-A1");
    EXPECT_EQ(shown.GetShowState(), ui::ShowCmd::Minimized);
    // Both 1080s follow from the desktop height set above.
    EXPECT_EQ(shown.GetRect(), (ui::Rect{0, 1080, 0, 1080}));
    EXPECT_EQ(window.Owner(), &shown);

    window.ShowMinimised("");
    EXPECT_EQ(shown.GetText(), "");
}

}  // namespace
