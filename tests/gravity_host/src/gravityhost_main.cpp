// gravityhost [--gui] [--install DIR] <plug-in> <export> <fixture-dir> <work-dir> [title]
// Calls a tool's host-mode entry as the gravity-wharf design program would,
// on the project and scheme of the fixture folder: in the batch shell, or
// with --gui in real Qt windows (as QuayHost shows tools). Prints the
// entry's result and the work folder's files.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include <qtui/qtui.h>

#include "gravityhost/gravity_host.h"

// Fontconfig and D-Bus keep what Qt asks of them until exit; not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    gravityhost::GravityHostOptions options;
    options.installFolder = GRAVITYHOST_DEFAULT_INSTALL;  // the build's app/
    while (!args.empty() && args[0].rfind("--", 0) == 0) {
        if (args[0] == "--gui") {
            options.gui = true;
            args.erase(args.begin());
        } else if (args[0] == "--install" && args.size() >= 2) {
            options.installFolder = args[1];
            args.erase(args.begin(), args.begin() + 2);
        } else {
            break;
        }
    }
    if (args.size() < 4 || args.size() > 5) {
        std::fprintf(stderr,
                     "usage: gravityhost [--gui] [--install DIR] <plug-in> <export> <fixture-dir> <work-dir> [title]\n");
        return 2;
    }
    options.plugin = args[0];
    options.entry = args[1];
    options.fixture = args[2];
    options.work = args[3];
    if (args.size() == 5) options.title = args[4];

    std::unique_ptr<QApplication> app;
    if (options.gui) {
        if (!ui::qt::HasDisplay()) {
            std::fprintf(stderr, "gravityhost: no display: set DISPLAY, or run under xvfb-run\n");
            return 1;
        }
        app = std::make_unique<QApplication>(argc, argv);
        ui::qt::Install(*app);
    } else {
        ::setenv("QUAY_SHELL", "batch", 1);
    }

    const gravityhost::GravityHostRun run = gravityhost::RunGravityHostEntry(options);
    if (app) ui::qt::Uninstall();
    if (!run.called) {
        std::fprintf(stderr, "gravityhost: %s\n", run.error.c_str());
        return 1;
    }
    std::printf("%d\n", run.result);
    for (const auto& name : run.listing) std::printf("%s\n", name.c_str());
    return 0;
}
