// QuayHost: runs the one tool its command line names, then ends. The
// command line is one argument of five comma-separated fields (work path,
// tool code, plug-in path, entry export, title). Exit status 0 when the
// tool ran and its last calculation saved every file it wrote; otherwise
// one line on stderr says why (naming the files not saved), and a tool
// that cannot start says so in a message box too. A command line that is
// refused on its face is refused before the window system starts, display
// or not.
//
// Any further argument refuses the command line.
//
// The tool's windows are Qt windows; its message boxes are Qt boxes, except
// in the batch shell (QUAY_SHELL=batch), where nobody may be asked and
// WinPort's default boxes answer themselves with a line on stderr.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>

#include <dialogshell/run_record.h>
#include <qtui/qtui.h>
#include <winport/message_box.h>
#include <winport/paths.h>

#include "quayhost/host.h"
#include "quayhost/host_window.h"

namespace {

bool BatchShell() {
    const char* shell = std::getenv("QUAY_SHELL");
    return shell != nullptr && std::strcmp(shell, "batch") == 0;
}

int Refuse(const std::string& reason) {
    std::fprintf(stderr, "QuayHost: %s\n", reason.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The five fields are one argument: a second one is not a field.
    if (argc > 2)
        return Refuse("the command line holds " + std::to_string(argc - 1) +
                      " arguments, not 1 (the five comma-separated fields are one argument)");
    const HostCommandLine fields = SplitHostCommandLine(argc > 1 ? argv[1] : "");
    if (const auto refused = quayhost::RefuseCommandLine(fields)) return Refuse(refused->reason);
    if (!ui::qt::HasDisplay()) return Refuse("no display: set DISPLAY, or run under xvfb-run");
    QApplication app(argc, argv);
    ui::qt::Install(app);
    if (BatchShell()) winport::SetMessageBoxBackend(nullptr);

    int status = 0;
    {
        quayhost::UiHostWindow window;
        quayhost::HostServices services;
        services.installFolder = winport::InstallFolder();
        services.window = &window;
        const quayhost::LaunchReport report = quayhost::LaunchTool(fields, services);
        if (!report.Ran())
            status = Refuse(report.reason);
        else if (const std::string unsaved = dialogshell::UnsavedFiles(dialogshell::LastRunRecord());
                 !unsaved.empty())
            // The last calculation's results are not all beside its data.
            status = Refuse(fields.toolCode + ": could not save " + unsaved);
    }
    ui::qt::Uninstall();
    return status;
}
