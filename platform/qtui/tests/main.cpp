// The Qt front end's tests: one QApplication on the offscreen platform
// unless the environment names another, the front end installed once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

#include "qbtest/exit_code.h"

#include "qtui/gl_driver_leaks.h"
#include "qtui/qtui.h"
#include "qtui_test_support.h"

// Fontconfig keeps the fallback lists Qt asks for when a document names a
// face that is not installed ("SimSun") until exit, and D-Bus (on a real X
// server) its connection; not ours.
extern "C" const char* __lsan_default_suppressions() { return ui::qt::kGLDriverLeakSuppressions; }

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    qtui_test::InstallWarningRecorder();
    QApplication app(argc, argv);
    ui::qt::Install(app);
    const int result = RUN_ALL_TESTS();
    // Qt's pool threads (image scaling) end with the process otherwise, and
    // the leak check can run before a finishing one has freed its data.
    QThreadPool::globalInstance()->waitForDone();
    ui::qt::Uninstall();
    return qbtest::ExitCode(result);
}
