/*
 * Records Qt messages of warning level and above in one mutex-guarded list and turns whatever a
 * test leaves there into failures of that test. Nothing is recorded until the handler is
 * installed. SetUp empties the list, and TearDown drains pending work before reading it, so
 * warnings from late deletions count against the test that caused them. The other helpers pump the
 * event loop, reach the widget behind a ui::Window and log notifications.
 */
#include "qtui_test_support.h"

#include <mutex>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

#include "qtui/qtui.h"
#include "ui/backend.h"

namespace qtui_test {
namespace {

std::mutex g_mutex;
std::vector<std::string> g_warnings;

void RecordMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    // Notes of the offscreen platform about what it cannot do (raise,
    // size hints, keyboard grabs) and about the runtime folder are not ours.
    if (message.startsWith(QStringLiteral("This plugin does not support")) ||
        message.startsWith(QStringLiteral("QStandardPaths:")))
        return;
    // Qt calls the handler on whichever thread logs, so the list is locked here as well as in
    // TakeWarnings.
    std::lock_guard lock(g_mutex);
    g_warnings.push_back(message.toStdString());
}

void Drain() {
    // One round can queue work for the next, such as a posted message that schedules a deletion.
    // DeferredDelete events are sent by hand because processEvents leaves them queued.
    for (int i = 0; i < 3; ++i) {
        ui::ProcessPostedMessages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace

void InstallWarningRecorder() { qInstallMessageHandler(RecordMessage); }

std::vector<std::string> TakeWarnings() {
    std::lock_guard lock(g_mutex);
    return std::exchange(g_warnings, {});
}

void QtUiTest::SetUp() { TakeWarnings(); }

void QtUiTest::TearDown() {
    Drain();
    for (const std::string& warning : TakeWarnings()) ADD_FAILURE() << "Qt warning: " << warning;
}

void WhenIdle(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // The clock is read only after done() has failed, so a condition met during the last pass
        // still counts, even past the limit.
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QWidget& WidgetOf(const ui::Window& window) {
    QWidget* widget = ui::qt::WidgetOf(window);
    if (!widget) throw std::runtime_error("window has no widget");
    return *widget;
}

void NotificationLog::Watch(ui::Window& parent, int controlId, ui::Notify kind) {
    // The handler keeps this log's address, so the log must not move or be copied elsewhere while
    // the parent can still notify.
    parent.OnNotify(controlId, kind, [this](const ui::Notification& n) { entries.push_back(n); });
}

int NotificationLog::Count(int controlId, ui::Notify kind) const {
    int n = 0;
    for (const ui::Notification& e : entries) n += e.id == controlId && e.kind == kind;
    return n;
}

ShownPage::ShownPage(const ui::DialogTemplate& tmpl) : page(tmpl) {
    const ui::Size size = ui::DluToPixels(tmpl.size);
    host.Create(nullptr, {100, 100, 100 + size.cx, 100 + size.cy}, 0, ui::style::Caption, "host");
    page.Create(&host);
    page.Show(ui::ShowCmd::Show);
}

}  // namespace qtui_test
