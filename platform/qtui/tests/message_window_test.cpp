// The information window opens on screen, above the window it belongs to
// and clear of it.

#include <algorithm>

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

// Shows `owner` at `geometry` as the active window, then the information
// window beside it.
void ShowOwnerAndMessages(QWidget& owner, const QRect& geometry, ui::qt::MessageListWindow& messages) {
    owner.setGeometry(geometry);
    owner.show();
    QApplication::setActiveWindow(&owner);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    messages.SetWindowVisible(true);
    RunQueued();
    ASSERT_TRUE(messages.Widget()->isVisible());
}

TEST(MessageWindowPlace, LiesOnScreenClearOfItsOwner) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize wanted(480, 240);
    const QRect dialog(200, 100, 800, 600);  // no room beside, 324 below
    struct Case {
        const char* what;
        QRect frame;
        QSize wanted;
        QRect owner;
        bool shownBefore;
        QRect placed;
    };
    const Case cases[] = {
        {"room on the right", {0, 0, 480, 240}, wanted, {100, 100, 600, 400}, false, {700, 100, 480, 240}},
        {"room on the left only", {0, 0, 480, 240}, wanted, {700, 100, 560, 400}, false, {220, 100, 480, 240}},
        {"beside, its top kept on screen", {0, 0, 480, 240}, wanted, {100, 900, 500, 100}, false, {600, 784, 480, 240}},
        {"no room beside: below", {0, 0, 480, 240}, wanted, dialog, false, {200, 700, 480, 240}},
        {"below, cut to the room left", {0, 0, 480, 240}, wanted, {100, 50, 1000, 850}, false, {100, 900, 480, 124}},
        {"no room below: above", {0, 0, 480, 240}, wanted, {100, 300, 1000, 724}, false, {100, 60, 480, 240}},
        {"moved by the user, clear of the owner: kept", {40, 750, 400, 200}, wanted, dialog, true, {40, 750, 400, 200}},
        {"moved over the owner: placed again", {300, 300, 400, 200}, wanted, dialog, true, {200, 700, 480, 240}},
        {"partly off the screen: placed again", {-100, 800, 480, 240}, wanted, dialog, true, {200, 700, 480, 240}},
        {"a first show ignores where it was", {40, 750, 400, 200}, wanted, dialog, false, {200, 700, 480, 240}},
        {"wider than the screen: cut to it", {0, 0, 480, 240}, {2000, 240}, dialog, false, {0, 700, 1280, 240}},
    };
    for (const Case& c : cases) {
        const QRect placed = PlaceMessageWindow(c.frame, c.wanted, c.owner, screen, c.shownBefore);
        EXPECT_EQ(placed, c.placed) << c.what;
        EXPECT_TRUE(screen.contains(placed)) << c.what;
        EXPECT_FALSE(placed.intersects(c.owner)) << c.what;
    }
    // An owner that fills the screen: its lower left corner, clear of the
    // buttons at the owner's lower right.
    EXPECT_EQ(PlaceMessageWindow({0, 0, 480, 240}, wanted, screen, screen, false), QRect(0, 904, 480, 120));
    // Without owner: the screen's top right corner.
    EXPECT_EQ(PlaceMessageWindow({0, 0, 480, 240}, wanted, QRect(), screen, false), QRect(800, 0, 480, 240));
}

TEST(MessageWindowPlace, ShownWindowIsTransientForTheActiveWindow) {
    QWidget owner;
    ui::qt::MessageListWindow messages;
    ASSERT_NO_FATAL_FAILURE(ShowOwnerAndMessages(owner, {50, 60, 400, 300}, messages));
    ASSERT_NE(messages.Widget()->windowHandle(), nullptr);
    EXPECT_EQ(messages.Widget()->windowHandle()->transientParent(), owner.windowHandle());
    const QRect available = owner.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(messages.Widget()->geometry()));
    messages.SetWindowVisible(false);
    RunQueued();
    EXPECT_FALSE(messages.Widget()->isVisible());
}

// A tool's window that grows while the information window shows (its
// panels come at the run's end) gets it out of its way again.
TEST(MessageWindowPlace, StepsAsideWhenItsOwnerGrowsOverIt) {
    QWidget owner;
    ui::qt::MessageListWindow messages;
    ASSERT_NO_FATAL_FAILURE(ShowOwnerAndMessages(owner, {40, 40, 300, 200}, messages));
    ASSERT_FALSE(messages.Widget()->frameGeometry().intersects(owner.frameGeometry()));
    const QPoint corner = messages.Widget()->frameGeometry().topLeft();
    owner.resize(std::max(300, corner.x() - 40 + 10), std::max(200, corner.y() - 40 + 10));
    for (int wait = 0; wait < 150 && messages.Widget()->frameGeometry().intersects(owner.frameGeometry()); ++wait)
        QTest::qWait(20);
    EXPECT_FALSE(messages.Widget()->frameGeometry().intersects(owner.frameGeometry()));
    messages.SetWindowVisible(false);
    RunQueued();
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
    // Beside it on a screen with room (a window manager's, 1280 pixels
    // wide), clear of it on any.
    const auto besideOwner = [&] {
        return messages.Widget()->frameGeometry().topLeft() == owner.frameGeometry().topRight() + QPoint(1, 0);
    };
    const bool room = owner.screen()->availableGeometry().right() - owner.frameGeometry().right() > 600;
    for (int wait = 0; wait < 100 && room && !besideOwner(); ++wait) QTest::qWait(20);
    if (room) EXPECT_TRUE(besideOwner());
    EXPECT_FALSE(messages.Widget()->frameGeometry().intersects(owner.frameGeometry()));
    EXPECT_TRUE(owner.screen()->availableGeometry().contains(messages.Widget()->frameGeometry()));
    messages.SetWindowVisible(false);
    RunQueued();
}

}  // namespace
