// The frame's window test: one QApplication on the offscreen platform
// unless the environment names another, the Qt front end installed once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

#include "qbtest/exit_code.h"
#include "qbtest/other_threads.h"

#include <qtui/gl_driver_leaks.h>
#include <qtui/qtui.h>

// Fontconfig keeps the fallback lists Qt asks for until exit, and on an X
// server D-Bus what Qt asked of the session bus; not ours.
extern "C" const char* __lsan_default_suppressions() { return ui::qt::kGLDriverLeakSuppressions; }

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    const int threadsBeforeQt = qbtest::ThreadCount();
    int result = 0;
    {
        QApplication app(argc, argv);
        ui::qt::Install(app);
        result = RUN_ALL_TESTS();
        // Qt's pool threads (image scaling) end with the process otherwise, and
        // the leak check can run before a finishing one has freed its data.
        QThreadPool::globalInstance()->waitForDone();
        ui::qt::Uninstall();
    }
    // So can a thread the application ended as it went.
    qbtest::WaitForThreadsToEnd(threadsBeforeQt);
    return qbtest::ExitCode(result);
}
