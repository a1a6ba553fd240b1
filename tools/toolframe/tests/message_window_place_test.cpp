// The information window ("计算信息") beside a tool's window, on Qt's
// offscreen screen and under a window manager (scripts/wm-check.sh): after
// Calculate it covers nothing of the tool's window, a click on the tool's
// table lands on the table, and the tool's window keeps the focus. Three tools as QuayHost starts them: DY
// and PHC, whose grid and verdict it covered, and TYL. Screenshots of the
// screen go to <build>/screenshots. And while the tool's window grows and
// moves, the information window keeps off its title bar and buttons with
// its own frame on the screen (DY and LDD).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QWidget>
#include <QWindow>

#include <calcframe/messages.h>
#include <dialogshell/dlg_ji_suan.h>
#include <ui/window.h>
#include <qtui/qtui.h>

#include "message_window.h"
#include "qt_tool_run.h"

namespace {

namespace fs = std::filesystem;

struct ToolCase {
    const char* code;
    const char* plugin;
    const char* entry;
    const char* title;
    const char* example;  // the data file copied into the work folder
};

// The shown information window, once the window manager has framed it (its
// frame stays put for a moment); null when none shows within three seconds.
QWidget* FramedMessageWindow() {
    QElapsedTimer clock;
    clock.start();
    QRect last;
    int still = 0;
    while (clock.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QStringLiteral("calculationMessages") || !top->isVisible()) continue;
            still = top->frameGeometry() == last ? still + 1 : 0;
            last = top->frameGeometry();
            if (still >= 5) return top;
        }
    }
    return nullptr;
}

// Waits until the window manager has framed the window: its frame is
// larger than its client area and stays put for a moment.
void WaitUntilFramed(const QWidget& window) {
    QElapsedTimer clock;
    clock.start();
    QRect last;
    int still = 0;
    while (clock.elapsed() < 3000 && still < 5) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QRect frame = window.frameGeometry();
        still = frame == last && frame != window.geometry() ? still + 1 : 0;
        last = frame;
    }
}

// The first shown table of the tool's window: where the engineer clicks.
QTableView* ShownTable(QWidget& shell) {
    for (QTableView* table : shell.findChildren<QTableView*>())
        if (table->isVisible()) return table;
    return nullptr;
}

class ToolMessageWindow : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ToolMessageWindow, BesideTheToolWindowWithoutItsClicksOrFocus) {
    const ToolCase& c = GetParam();
    const std::string work = qtprobe::MakeWorkFolder("message-window");
    ASSERT_FALSE(work.empty());
    fs::copy_file(c.example, work + fs::path(c.example).filename().string());

    QRect shellFrame, messagesFrame, screen;
    bool shown = false, focusKept = false, tableTakesTheClick = false;
    QImage desktop;
    bool seen = false;
    const HostCommandLine fields{work, c.code, c.plugin, c.entry, c.title};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        QWidget* widget = ui::qt::WidgetOf(shell);
        if (!widget) return;
        // As the engineer meets it: the window shown, framed and active.
        widget->activateWindow();
        WaitUntilFramed(*widget);
        shell.Calculate();
        // A message for the engineer, as a calculation gives one, shows the
        // window if the run itself did not.
        tell_error(calcframe::kEngineerMessageCode, "计算信息窗口的位置");
        QWidget* messages = FramedMessageWindow();
        if (!messages) return;
        shown = true;
        shellFrame = widget->frameGeometry();
        messagesFrame = messages->frameGeometry();
        screen = widget->screen()->availableGeometry();
        focusKept = QGuiApplication::focusWindow() == widget->windowHandle();
        if (QTableView* table = ShownTable(*widget)) {
            const QPoint centre = table->viewport()->mapToGlobal(table->viewport()->rect().center());
            const QWidget* hit = QApplication::widgetAt(centre);
            tableTakesTheClick = hit && hit->window() == widget;
        }
        desktop = widget->screen()->grabWindow(0).toImage();
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";
    ASSERT_TRUE(shown) << "the information window never showed";
    const auto text = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    EXPECT_TRUE(screen.contains(messagesFrame)) << text(messagesFrame) << " off the screen " << text(screen);
    // Qt's offscreen platform gives the focus to every window it shows; a
    // window manager leaves it where it is.
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        EXPECT_TRUE(focusKept) << "the information window took the focus";
    // A screen with room beside or below the tool's window (the window
    // manager's, 1280 × 1024) has the information window there; one without
    // (Qt's offscreen screen, 800 × 600) at its lower left corner.
    const bool room = screen.right() - shellFrame.right() >= messagesFrame.width() ||
                      shellFrame.left() - screen.left() >= messagesFrame.width() ||
                      screen.bottom() - shellFrame.bottom() >= ui::qt::kMinMessageWindowHeight;
    if (room) {
        EXPECT_FALSE(messagesFrame.intersects(shellFrame))
            << "information window " << text(messagesFrame) << " over the tool's window " << text(shellFrame);
        EXPECT_TRUE(tableTakesTheClick) << "a click on the tool's table lands elsewhere";
    } else {
        EXPECT_EQ(messagesFrame.bottomLeft(), screen.bottomLeft()) << text(messagesFrame);
    }
    fs::create_directories(SCREENSHOT_DIR);
    EXPECT_TRUE(desktop.save(QString(SCREENSHOT_DIR "/message-window-%1.png").arg(c.code), "PNG"));
    fs::remove_all(work);
}

std::string RectText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Waits until neither window's frame has changed for a moment.
void WaitUntilBothStill(const QWidget& a, const QWidget& b) {
    QElapsedTimer clock;
    clock.start();
    QRect lastA, lastB;
    int still = 0;
    while (clock.elapsed() < 3000 && still < 8) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        still = a.frameGeometry() == lastA && b.frameGeometry() == lastB ? still + 1 : 0;
        lastA = a.frameGeometry();
        lastB = b.frameGeometry();
    }
}

// What the information window must never cover of the tool's window: its
// title bar (the frame above the client area) and its buttons.
std::vector<std::pair<std::string, QRect>> KeptClear(const QWidget& shell) {
    std::vector<std::pair<std::string, QRect>> rects;
    const QRect frame = shell.frameGeometry();
    rects.emplace_back("title bar", QRect(frame.left(), frame.top(), frame.width(), shell.geometry().top() - frame.top()));
    for (const QPushButton* button : shell.findChildren<QPushButton*>())
        if (button->isVisible())
            rects.emplace_back(button->text().toStdString(),
                               QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
    return rects;
}

class ToolWindowGrowth : public ::testing::TestWithParam<ToolCase> {};

// FIX-4: the tool's window grows and moves several times after the
// information window is placed: each time the information window's frame
// lies on the screen and over neither the tool's title bar nor its buttons.
TEST_P(ToolWindowGrowth, KeepsTheInformationWindowOffTheTitleBarAndButtons) {
    const ToolCase& c = GetParam();
    const std::string work = qtprobe::MakeWorkFolder("message-window-growth");
    ASSERT_FALSE(work.empty());
    fs::copy_file(c.example, work + fs::path(c.example).filename().string());
    std::vector<std::string> faults;
    int steps = 0;
    bool seen = false;
    const HostCommandLine fields{work, c.code, c.plugin, c.entry, c.title};
    const quayhost::LaunchReport report = qtprobe::RunWhileShown(fields, QB_INSTALL_FOLDER, [&](CDlgJiSuan& shell) {
        QWidget* widget = ui::qt::WidgetOf(shell);
        if (!widget) return;
        widget->activateWindow();
        WaitUntilFramed(*widget);
        shell.Calculate();
        tell_error(calcframe::kEngineerMessageCode, "计算信息窗口的位置");
        // Wider and taller each time, and moved about, as the shell grows
        // for its panels (the first time while the information window is
        // being shown, before the window manager framed it) and the
        // engineer drags it.
        const auto grow = [&shell](const QPoint& move) {
            const ui::Rect outer = shell.GetRect();
            shell.Move({outer.left + move.x(), outer.top + move.y(), outer.right + move.x() + 70,
                        outer.bottom + move.y() + 45});
        };
        QCoreApplication::processEvents();
        grow({0, 0});
        QWidget* messages = FramedMessageWindow();
        if (!messages) return;
        const QPoint moves[] = {{0, 0}, {60, 40}, {-40, 30}, {120, -20}, {-80, -30}, {30, 60}};
        for (const QPoint& move : moves) {
            if (steps > 0) grow(move);
            WaitUntilBothStill(*widget, *messages);
            ++steps;
            const QRect frame = messages->frameGeometry();
            const QRect screen = widget->screen()->availableGeometry();
            const std::string where = "step " + std::to_string(steps) + ": information window " + RectText(frame);
            if (!screen.contains(frame)) faults.push_back(where + " off the screen " + RectText(screen));
            for (const auto& [what, rect] : KeptClear(*widget))
                if (frame.intersects(rect)) faults.push_back(where + " over the tool's " + what + " " + RectText(rect));
        }
    }, seen);
    ASSERT_TRUE(report.Ran()) << report.reason;
    ASSERT_TRUE(seen) << "the shell never showed";
    EXPECT_EQ(steps, 6) << "the information window never showed";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolWindowGrowth,
    ::testing::Values(ToolCase{"DY", MEMBERHOIST_PLUGIN, "JiSuan_DiaoKong", "吊运", DY_EXAMPLE},
                      ToolCase{"LDD", PILEHOIST_PLUGIN, "ZADEZUZ_6DDJS", "六点吊", LDD_EXAMPLE}),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.code); });

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolMessageWindow,
    ::testing::Values(ToolCase{"DY", MEMBERHOIST_PLUGIN, "JiSuan_DiaoKong", "吊运", DY_EXAMPLE},
                      ToolCase{"PHC", TUBESHAFT_PLUGIN, "ZADEZUZ_PHCPile", "预应力PHC桩", PHC_EXAMPLE},
                      ToolCase{"TYL", EARTHTHRUST_PLUGIN, "ZADEZUZ_TuYaLi", "土压力", TYL_EXAMPLE}),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.code); });

}  // namespace
