// Modal loops, posted messages from a worker, timers and repaints in Qt's
// event loop.

#include <algorithm>
#include <atomic>
#include <thread>

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "qtui_test_support.h"
#include "ui/backend.h"
#include "ui/controls.h"
#include "ui/messages.h"

namespace {

using qtui_test::PumpUntil;
using qtui_test::QtUiTest;
using qtui_test::TestDialog;
using qtui_test::WhenIdle;
using qtui_test::WidgetOf;

// The tests rely on its details: 30 is the button that opens the inner dialog, 40 the progress
// bar, OK is the default button that Return presses, and the title is what ShowWatcher compares.
const ui::DialogTemplate kOuter{
    20, "外层", {160, 80}, {}, ui::style::Caption | ui::style::SysMenu,
    {{ui::IDOK, ui::Kind::PushButton, "确定", {5, 5, 50, 14}, ui::style::Default},
     {ui::IDCANCEL, ui::Kind::PushButton, "取消", {60, 5, 50, 14}},
     {30, ui::Kind::PushButton, "打开", {5, 25, 50, 14}},
     {40, ui::Kind::ProgressBar, "", {5, 45, 140, 12}}}};
const ui::DialogTemplate kInner{21, "内层", {120, 60}, {}, ui::style::Caption,
                                {{ui::IDOK, ui::Kind::PushButton, "确定", {5, 5, 50, 14}}}};

// Goes through a real mouse event on the widget. The control is dereferenced unchecked, so the id
// must be in the dialog's template.
void Click(ui::Dialog& dialog, int id) { QTest::mouseClick(&WidgetOf(*dialog.FindControl(id)), Qt::LeftButton); }

// The click on 30 runs inside the outer loop, and its handler starts the inner loop on top. The
// outer dialog is ended with 5 while the inner one still runs; the inner OK then returns 1, "inner
// 1" is recorded, and only after that can the outer DoModal return.
TEST_F(QtUiTest, ModalDialogOpenedFromAButtonOfAnother) {
    TestDialog outer(kOuter);
    std::vector<std::string> order;
    outer.OnCommand(30, [&] {
        TestDialog inner(kInner, &outer);
        WhenIdle([&] {
            EXPECT_TRUE(WidgetOf(inner).isVisible());
            EXPECT_EQ(WidgetOf(inner).windowModality(), Qt::ApplicationModal);
            // Ending the outer dialog first still unwinds the inner loop first.
            outer.EndDialog(5);
            Click(inner, ui::IDOK);
        });
        order.push_back("inner " + std::to_string(inner.DoModal()));
    });
    // Registered before DoModal, which does not return until the dialog has ended.
    WhenIdle([&] { Click(outer, 30); });
    order.push_back("outer " + std::to_string(outer.DoModal()));
    EXPECT_EQ(order, (std::vector<std::string>{"inner 1", "outer 5"}));
}

TEST_F(QtUiTest, WorkerPostingWorkDoneEndsTheProgressDialog) {
    TestDialog dialog(kOuter);
    std::thread worker;
    dialog.OnMessage(ui::kMsgWorkDone, [&](ui::WPARAM, ui::LPARAM result) {
        dialog.EndDialog(static_cast<int>(result));
        return 0;
    });
    dialog.onInit = [&](TestDialog& d) {
        auto* bar = static_cast<ui::ProgressBar*>(d.FindControl(40));
        ui::WindowHandle target = d.Handle();
        // Captures copies, since bar and target are locals of the init callback and are gone while
        // the thread still runs. The handle is fetched beforehand, on the UI thread.
        worker = std::thread([bar, target] {
            for (int i = 1; i <= 100; ++i) bar->SetPos(i);
            // The 1 travels as the LPARAM to the handler above, which makes it the result of
            // DoModal.
            ui::Post(target, ui::kMsgWorkDone, 0, 1);
        });
    };
    EXPECT_EQ(dialog.DoModal(), 1);
    // Joined before the dialog goes out of scope, because the thread uses the dialog's bar.
    worker.join();
}

TEST_F(QtUiTest, BarSetFromAWorkerShowsTheLastValue) {
    ui::Window host;
    host.Create(nullptr, {10, 10, 310, 60}, 0, ui::style::Caption, "进度");
    ui::ProgressBar bar;
    bar.Create(&host, {5, 5, 295, 25}, 40);
    std::thread worker([&bar] {
        for (int i = 1; i <= 100; ++i) bar.SetPos(i);
    });
    // No events run on the UI thread during this join, so a SetPos that waited for that thread
    // would hang here. The bar catches up in PumpUntil below.
    worker.join();
    auto& widget = dynamic_cast<QProgressBar&>(WidgetOf(bar));
    EXPECT_TRUE(PumpUntil([&] { return widget.value() == 100; }));
    EXPECT_EQ(widget.text(), QStringLiteral("100%"));
}

TEST_F(QtUiTest, RedrawNowRepaintsEachStepOfAUiThreadLoop) {
    ui::Window host;
    host.Create(nullptr, {10, 10, 310, 60}, 0, ui::style::Caption, "进度");
    ui::ProgressBar bar;
    bar.Create(&host, {5, 5, 295, 25}, 40);
    // %p is QProgressBar's own placeholder for the percentage. Taken as a format, the text would
    // end as "计算中 100" instead of keeping the %p.
    bar.SetBarText("计算中 %p");
    auto& widget = dynamic_cast<QProgressBar&>(WidgetOf(bar));
    // Qt does not paint a window that is not exposed, so without this wait the counter could miss
    // the first steps.
    ASSERT_TRUE(PumpUntil([&] { return widget.window()->windowHandle() && widget.window()->windowHandle()->isExposed(); }));

    // Notes the bar's value at the moment of each paint event and returns false, so the bar still
    // paints itself.
    struct PaintCounter : QObject {
        int paints = 0;
        std::vector<int> values;
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                ++paints;
                values.push_back(static_cast<QProgressBar*>(object)->value());
            }
            return false;
        }
    } counter;
    widget.installEventFilter(&counter);
    for (int step = 1; step <= 10; ++step) {
        bar.SetPos(step * 10);
        // Has to paint at once: repaints merely queued would be merged, and values such as 10 and
        // 20 would never be seen.
        bar.RedrawNow();  // no event processing in between
    }
    widget.removeEventFilter(&counter);
    // Each step is painted (QProgressBar may paint a step twice itself).
    counter.values.erase(std::unique(counter.values.begin(), counter.values.end()), counter.values.end());
    std::vector<int> expected;
    for (int step = 1; step <= 10; ++step) expected.push_back(step * 10);
    EXPECT_EQ(counter.values, expected);
    EXPECT_EQ(widget.text(), QStringLiteral("计算中 %p"));  // the caller's text, literally
}

TEST_F(QtUiTest, DialogEndedInOnInitDialogNeverShows) {
    struct ShowWatcher : QObject {
        int shows = 0;
        bool eventFilter(QObject* object, QEvent* event) override {
            auto* widget = qobject_cast<QWidget*>(object);
            if (event->type() == QEvent::Show && widget && widget->isWindow() &&
                widget->windowTitle() == QStringLiteral("外层"))
                ++shows;
            return false;
        }
    } watcher;
    // A filter on the application sees the events of all its widgets, so it catches the dialog's
    // window even if that is created only within DoModal.
    qApp->installEventFilter(&watcher);
    TestDialog dialog(kOuter);
    dialog.onInit = [](TestDialog& d) { d.EndDialog(3); };
    EXPECT_EQ(dialog.DoModal(), 3);
    qApp->removeEventFilter(&watcher);
    EXPECT_EQ(watcher.shows, 0);
}

TEST_F(QtUiTest, EscapeWithADisabledCancelKeepsTheDialog) {
    TestDialog dialog(kOuter);
    dialog.onInit = [](TestDialog& d) { d.FindControl(ui::IDCANCEL)->Enable(false); };
    WhenIdle([&] {
        QTest::keyClick(&WidgetOf(dialog), Qt::Key_Escape);
        // Checked inside the callback, while the loop still runs; after DoModal returns the dialog
        // has ended in any case.
        EXPECT_FALSE(dialog.IsModalEnded());
        QTest::keyClick(&WidgetOf(dialog), Qt::Key_Return);  // the default button: OK
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
}

TEST_F(QtUiTest, TheCloseBoxAsksTheModel) {
    TestDialog dialog(kOuter);
    // QWidget::close sends the same close event as the title bar's box; the dialog has to turn it
    // into Cancel, not just vanish.
    WhenIdle([&] { WidgetOf(dialog).close(); });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
}

TEST_F(QtUiTest, TimersFireOnTimerUntilKilled) {
    struct Ticker : ui::Window {
        int ticks = 0;
        void OnTimer(int id) override {
            if (++ticks == 3) KillTimer(id);
        }
    } ticker;
    ticker.Create(nullptr, {0, 0, 10, 10}, 0, ui::style::Hidden);
    ticker.SetTimer(1, 5);
    EXPECT_TRUE(PumpUntil([&] { return ticker.ticks == 3; }));
    // Six intervals of 5 ms: a timer that survived KillTimer would push the count past 3.
    QTest::qWait(30);
    EXPECT_EQ(ticker.ticks, 3);
}

}  // namespace
