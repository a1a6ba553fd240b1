// quayrun <CODE> <example-dir>: runs one plug-in tool of this installation
// on an example folder without the launcher, for tests and development.
// The tool runs in the batch shell and message boxes answer themselves.
// Exit status 0 only when the tool's entry ran a calculation that
// completed and saved its files: 1 when the calculation stopped (a refused
// check, a failed or thrown calculation, a file it could not save, an entry
// that could not run) or when none completed, with the reason on stderr. A tool that works without a folder (BHZ) keeps no files: it
// succeeds when it calculated, and no folder is made for it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <calcframe/messages.h>
#include <dialogshell/run_record.h>
#include <launcher/tool_registry.h>
#include <tool_entry.h>
#include <winport/encoding.h>
#include <winport/message_box.h>
#include <winport/paths.h>

#include "quayhost/host.h"

namespace {

int Fail(const std::string& line, int status = 1) {
    std::fprintf(stderr, "quayrun: %s\n", line.c_str());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: quayrun <CODE> <example-dir>", 2);
    const std::string code = argv[1];
    HostCommandLine fields;
    fields.toolCode = code;
    std::string pluginFile;
    if (!LookUpTool(code, pluginFile, fields.entryExport, fields.title)) {
        return Fail(winport::EscapeControlCharacters(code) + ": not a tool that runs in the host", 2);
    }
    const std::string installFolder = winport::InstallFolder();
    fields.pluginPath = installFolder + pluginFile;
    if (!winport::FileExists(fields.pluginPath)) return Fail(pluginFile + ": not built");

    // Checked as given: normalising would drop the ".." that leaves the folder.
    if (std::string problem = quayhost::WorkPathTextProblem(argv[2]); !problem.empty()) return Fail(problem, 2);
    std::error_code error;
    const std::filesystem::path example = std::filesystem::absolute(argv[2], error);
    if (error || std::string(argv[2]).empty()) return Fail(std::string("no example folder \"") + argv[2] + "\"", 2);
    fields.workPath = winport::AsFolder(example.lexically_normal().string());

    ::setenv("QUAY_SHELL", "batch", 1);
    winport::SetMessageBoxBackend(nullptr);  // WinPort's own: a line on stderr, the default answer

    quayhost::HostServices services;
    services.installFolder = installFolder;
    const quayhost::LaunchReport report = quayhost::LaunchTool(fields, services);
    if (report.result != quayhost::LaunchResult::EntryCalled) return Fail(report.reason);
    const dialogshell::RunRecord& run = dialogshell::LastRunRecord();
    if (run.stopped) {
        // What the check found, then why the run stopped.
        for (const calcframe::Message& message : calcframe::Messages())
            if (!message.text.empty()) std::fprintf(stderr, "quayrun: %s\n", message.text.c_str());
        if (const std::string unsaved = dialogshell::UnsavedFiles(run); !unsaved.empty())
            return Fail(code + ": could not save " + unsaved);
        return Fail(code + ": the calculation stopped: " + run.stop);
    }
    // Only a calculation that completed is a run that did its work.
    if (!run.calculated) return Fail(code + ": the dialog ended without a calculation");
    return 0;
}
