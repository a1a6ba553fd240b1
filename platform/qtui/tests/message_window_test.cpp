// The information window opens on screen, above the window it belongs to.

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "message_window.h"

namespace {

using ui::qt::PlaceMessageWindow;

// Runs the queued calls the window's methods make.
void RunQueued() { QCoreApplication::processEvents(); }

TEST(MessageWindowPlace, LiesOnScreenBesideItsOwner) {
    const QRect screen(0, 0, 1280, 1024);
    const QRect owner(200, 100, 800, 600);  // right edge at x = 999
    struct Case {
        const char* what;
        QRect frame;
        bool shownBefore;
        QRect placed;
    };
    const Case cases[] = {
        {"first show: at the owner's top right", {0, 0, 480, 240}, false, {520, 100, 480, 240}},
        {"moved by the user and on screen: kept", {40, 700, 480, 240}, true, {40, 700, 480, 240}},
        {"partly off the left edge: back beside the owner", {-100, -50, 480, 240}, true, {520, 100, 480, 240}},
        {"larger than the screen: cut to it", {0, 0, 2000, 240}, false, {0, 100, 1280, 240}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceMessageWindow(c.frame, owner, screen, c.shownBefore), c.placed) << c.what;
    // An owner hanging off the right edge pulls the window back on screen.
    EXPECT_EQ(PlaceMessageWindow({0, 0, 480, 240}, {900, -40, 800, 600}, screen, false), QRect(800, 0, 480, 240));
    // Without owner: the screen's top right corner.
    EXPECT_EQ(PlaceMessageWindow({0, 0, 480, 240}, QRect(), screen, false), QRect(800, 0, 480, 240));
}

TEST(MessageWindowPlace, ShownWindowIsTransientForTheActiveWindow) {
    QWidget owner;
    owner.setGeometry(50, 60, 400, 300);
    owner.show();
    QApplication::setActiveWindow(&owner);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    ui::qt::MessageListWindow messages;
    messages.SetWindowVisible(true);
    RunQueued();
    ASSERT_TRUE(messages.Widget()->isVisible());
    ASSERT_NE(messages.Widget()->windowHandle(), nullptr);
    EXPECT_EQ(messages.Widget()->windowHandle()->transientParent(), owner.windowHandle());
    const QRect available = owner.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(messages.Widget()->geometry()));
    messages.SetWindowVisible(false);
    RunQueued();
    EXPECT_FALSE(messages.Widget()->isVisible());
}

// A tool's window is a dialog, and it need not be the active window when a
// calculation stops: the information window still belongs to it.
TEST(MessageWindowPlace, ShownWindowBelongsToTheToolDialog) {
    QApplication::setActiveWindow(nullptr);
    QDialog owner;
    owner.setGeometry(80, 90, 600, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QApplication::setActiveWindow(nullptr);
    ui::qt::MessageListWindow messages;
    messages.SetWindowVisible(true);
    RunQueued();
    ASSERT_NE(messages.Widget()->windowHandle(), nullptr);
    EXPECT_EQ(messages.Widget()->windowHandle()->transientParent(), owner.windowHandle());
    // Under a window manager the frames come a moment after the show.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messages.Widget()));
    const auto placedBesideOwner = [&] {
        return messages.Widget()->frameGeometry().topRight() == owner.frameGeometry().topRight();
    };
    for (int wait = 0; wait < 100 && !placedBesideOwner(); ++wait) QTest::qWait(20);
    EXPECT_EQ(messages.Widget()->frameGeometry().topRight(), owner.frameGeometry().topRight());
    EXPECT_TRUE(owner.screen()->availableGeometry().contains(messages.Widget()->frameGeometry()));
    messages.SetWindowVisible(false);
    RunQueued();
}

}  // namespace
