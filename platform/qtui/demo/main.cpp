// qtui-demo: shows the sample dialog; with --screenshot FILE it writes the
// dialog as a PNG and exits.

#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QImage>
#include <QTimer>

#include "qtui/gl_driver_leaks.h"
#include "qtui/qtui.h"
#include "sample_dialog.h"

// Under X11 the D-Bus library keeps an allocation until exit, and
// fontconfig the fallback lists of faces that are not installed; not ours.
extern "C" const char* __lsan_default_suppressions() { return ui::qt::kGLDriverLeakSuppressions; }

int main(int argc, char** argv) {
    const char* screenshot = nullptr;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];

    QApplication app(argc, argv);
    ui::qt::Install(app);
    int status = 0;
    {
        qtui_demo::SampleDialog dialog;
        if (screenshot) {
            QTimer::singleShot(0, [&] {
                if (!ui::qt::Screenshot(dialog).save(QString::fromLocal8Bit(screenshot), "PNG")) {
                    std::fprintf(stderr, "qtui-demo: cannot write %s\n", screenshot);
                    status = 1;
                }
                dialog.EndDialog(ui::IDOK);
            });
        }
        dialog.DoModal();
    }
    ui::qt::Uninstall();
    return status;
}
