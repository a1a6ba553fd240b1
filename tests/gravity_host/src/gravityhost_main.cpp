// gravityhost [--gui] [--install DIR] <plug-in> <export> <fixture-dir> <work-dir> [title]
// gravityhost --float [--calculate] [--gui] [--install DIR] <plug-in> <fixture-dir> <work-dir> [h1,h2,...] [γ]
// Calls a tool's host-mode entry as the gravity-wharf design program would,
// on the project and scheme of the fixture folder: in the batch shell, or
// with --gui in real Qt windows (as QuayHost shows tools). Prints the
// entry's result and the work folder's files. --float calls the
// floating-stability entry with the ballast heights (m, one per transverse
// cell, default 2 m each) and their unit weight (kN/m³, default 10.25), and
// prints its status and the metacentric height it returned before the
// files; --calculate presses "计算" once before "返回".

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include <qtui/gl_driver_leaks.h>
#include <qtui/qtui.h>

#include "gravityhost/gravity_host.h"

// Fontconfig and D-Bus keep what Qt asks of them until exit; not ours.
extern "C" const char* __lsan_default_suppressions() { return ui::qt::kGLDriverLeakSuppressions; }

namespace {

constexpr int kFloatDialog = 26003;  // the floating-stability entry's dialog
constexpr int kDefaultCells = 8;     // more than a caisson holds

std::vector<double> Heights(const std::string& list) {
    std::vector<double> heights;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) heights.push_back(std::strtod(item.c_str(), nullptr));
    return heights;
}

// With --gui the Qt front end (false when there is no display), else the
// batch shell.
bool StartFrontEnd(bool gui, int& argc, char** argv, std::unique_ptr<QApplication>& app) {
    if (!gui) {
        ::setenv("QUAY_SHELL", "batch", 1);
        return true;
    }
    if (!ui::qt::HasDisplay()) {
        std::fprintf(stderr, "gravityhost: no display: set DISPLAY, or run under xvfb-run\n");
        return false;
    }
    app = std::make_unique<QApplication>(argc, argv);
    ui::qt::Install(*app);
    return true;
}

int RunFloat(const std::vector<std::string>& args, const std::string& install, bool gui, bool calculate, int& argc,
             char** argv) {
    if (args.size() < 3 || args.size() > 5) {
        std::fprintf(stderr, "usage: gravityhost --float [--calculate] [--gui] [--install DIR] <plug-in> "
                             "<fixture-dir> <work-dir> [h1,h2,...] [unit weight]\n");
        return 2;
    }
    gravityhost::FloatHostOptions options;
    options.installFolder = install;
    options.gui = gui;
    options.plugin = args[0];
    options.fixture = args[1];
    options.work = args[2];
    options.ballast = args.size() >= 4 ? Heights(args[3]) : std::vector<double>(kDefaultCells, 2.0);
    if (args.size() == 5) options.ballastUnitWeight = std::strtod(args[4].c_str(), nullptr);
    if (calculate)
        options.handlers.push_back({kFloatDialog, [](ui::ScriptDialog& d) {
                                        d.Click(ui::IDOK);
                                        d.Click(ui::IDCANCEL);
                                    }});
    std::unique_ptr<QApplication> app;
    if (!StartFrontEnd(gui, argc, argv, app)) return 1;
    const gravityhost::FloatHostRun run = gravityhost::RunFloatHostEntry(options);
    if (app) ui::qt::Uninstall();
    if (!run.called) {
        std::fprintf(stderr, "gravityhost: %s\n", run.error.c_str());
        return 1;
    }
    std::printf("%d\n%.3f\n", run.result, run.metacentricHeight);
    for (const auto& name : run.listing) std::printf("%s\n", name.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    gravityhost::GravityHostOptions options;
    options.installFolder = GRAVITYHOST_DEFAULT_INSTALL;  // the build's app/
    bool floating = false;
    bool calculate = false;
    while (!args.empty() && args[0].rfind("--", 0) == 0) {
        if (args[0] == "--gui") {
            options.gui = true;
            args.erase(args.begin());
        } else if (args[0] == "--float") {
            floating = true;
            args.erase(args.begin());
        } else if (args[0] == "--calculate") {
            calculate = true;
            args.erase(args.begin());
        } else if (args[0] == "--install" && args.size() >= 2) {
            options.installFolder = args[1];
            args.erase(args.begin(), args.begin() + 2);
        } else {
            break;
        }
    }
    if (floating) return RunFloat(args, options.installFolder, options.gui, calculate, argc, argv);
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
    if (!StartFrontEnd(options.gui, argc, argv, app)) return 1;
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
