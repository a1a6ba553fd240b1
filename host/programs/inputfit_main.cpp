// inputfit <CODE> <example-dir>: opens one plug-in tool of this installation
// on an example folder, as the window would, and lists every control of its
// calculation dialog that cannot be seen whole (dialogshell::PageFitFaults)
// and every panel that shows as an empty area (dialogshell::EmptyPanels),
// at the dialog's own size, grown to the screen and grown by half, and every
// table that scrolls as opened though the window grown to the screen shows
// it whole. The dialog is then cancelled:
// run it on a copy of the example. Exit status 0 when everything fits, 1
// when something does not (the faults on stdout), 2 when the tool did not run.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/page_fit.h>
#include <dialogshell/run_record.h>
#include <launcher/tool_registry.h>
#include <ui/dialog.h>
#include <ui/script_backend.h>
#include <winport/encoding.h>
#include <winport/message_box.h>
#include <winport/paths.h>

#include "quayhost/host.h"

namespace {

int Fail(const std::string& line, int status = 2) {
    std::fprintf(stderr, "inputfit: %s\n", line.c_str());
    return status;
}

void Collect(const ui::Window& dialog, const std::string& size, std::vector<std::string>& faults) {
    for (const std::string& fault : dialogshell::PageFitFaults(dialog)) faults.push_back(size + ": " + fault);
    for (const std::string& panel : dialogshell::EmptyPanels(dialog)) faults.push_back(size + ": " + panel);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: inputfit <CODE> <example-dir>");
    const std::string code = argv[1];
    HostCommandLine fields;
    fields.toolCode = code;
    std::string pluginFile;
    if (!LookUpTool(code, pluginFile, fields.entryExport, fields.title))
        return Fail(winport::EscapeControlCharacters(code) + ": not a tool that runs in the host");
    const std::string installFolder = winport::InstallFolder();
    fields.pluginPath = installFolder + pluginFile;
    if (!winport::FileExists(fields.pluginPath)) return Fail(pluginFile + ": not built");
    std::error_code error;
    const std::filesystem::path example = std::filesystem::absolute(argv[2], error);
    if (error || !std::filesystem::is_directory(example, error)) return Fail(std::string("no example folder \"") + argv[2] + "\"");
    fields.workPath = winport::AsFolder(example.lexically_normal().string());

    ::unsetenv("QUAY_SHELL");
    dialogshell::SetBatchMode(false);
    winport::SetMessageBoxBackend(nullptr);  // WinPort's own: a line on stderr, the default answer

    std::vector<std::string> faults;
    bool opened = false;
    ui::ScriptBackend script(ui::ScriptBackend::Mode::Lenient);
    script.OnDialog(kDlgJiSuanId, [&](ui::ScriptDialog& d) {
        opened = true;
        ui::Dialog& dialog = d.GetDialog();
        Collect(dialog, "as opened", faults);
        const std::vector<std::string> scrolledAsOpened = dialogshell::ScrollingTables(dialog);
        const ui::Rect rect = dialog.GetRect();
        // On a screen-sized window, what scrolled as opened must be whole
        // still when it scrolls no more: the window could have grown for it.
        const ui::Rect client = dialog.ClientRect();
        const ui::Size screen = CDlgJiSuan::kLargestClient;
        if (client.Width() < screen.cx || client.Height() < screen.cy) {
            dialog.Move({rect.left, rect.top, rect.left + rect.Width() + std::max(0, screen.cx - client.Width()),
                         rect.top + rect.Height() + std::max(0, screen.cy - client.Height())});
            const std::vector<std::string> scrolledOnScreen = dialogshell::ScrollingTables(dialog);
            for (const std::string& table : scrolledAsOpened)
                if (std::find(scrolledOnScreen.begin(), scrolledOnScreen.end(), table) == scrolledOnScreen.end())
                    faults.push_back("as opened: " + table + ": scrolls though the window, grown within the screen, shows it whole");
            Collect(dialog, "on the screen", faults);
        }
        dialog.Move({rect.left, rect.top, rect.left + rect.Width() * 3 / 2, rect.top + rect.Height() * 3 / 2});
        Collect(dialog, "grown by half", faults);
        d.Click(ui::IDCANCEL);
    });
    ui::ScopedBackend installed(script);

    quayhost::HostServices services;
    services.installFolder = installFolder;
    const quayhost::LaunchReport report = quayhost::LaunchTool(fields, services);
    if (report.result != quayhost::LaunchResult::EntryCalled) return Fail(report.reason);
    if (!opened) return Fail(code + ": the calculation dialog never opened");
    for (const std::string& fault : faults) std::printf("%s: %s\n", code.c_str(), fault.c_str());
    return faults.empty() ? 0 : 1;
}
