// dialogshell::RunHeadless: a tool entry on the script backend.

#include "dialogshell/shell_runner.h"

#include <algorithm>
#include <filesystem>

#include <calcframe/globals.h>
#include <dialogshell/dlg_ji_suan.h>

namespace dialogshell {
namespace {

// Runs a tool entry against a scripted UI backend and gathers what it did into one HeadlessRun.
// RunHeadless moves the handlers and box answers into the script, calls the entry while that
// backend is installed, then collects the shell's record, the script's findings and the folder
// listing. DescribeRun only formats that result.
std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    if (folder.empty()) return names;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets the listings of two runs be compared.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

HeadlessRun RunHeadless(std::function<int()> entry, RunOptions options) {
    HeadlessRun run;
    ui::ScriptBackend script(options.strict ? ui::ScriptBackend::Mode::Strict : ui::ScriptBackend::Mode::Lenient);
    bool shellScripted = false;
    for (auto& [id, handler] : options.handlers) {
        // One handler for the shell dialog is enough to switch batch mode off below, since batch
        // mode would register its own handler under the same id.
        shellScripted = shellScripted || id == kDlgJiSuanId;
        script.OnDialog(id, std::move(handler));
    }
    for (int answer : options.answers) script.AnswerBox(answer);

    const bool batch = IsBatchMode();
    {
        ui::ScopedBackend installed(script);
        // Each path is scoped to its own present value: the entry starts with the current paths,
        // and its changes are undone when the block ends.
        calcframe::Scoped<std::string> workPath(G_strWorkPath, G_strWorkPath);
        calcframe::Scoped<std::string> exePath(G_strExePath, G_strExePath);
        SetBatchMode(!shellScripted);
        run.result = entry ? entry() : 0;
        SetBatchMode(batch);
    }
    // Copied, because the next shell dialog clears the shared record.
    run.record = LastRunRecord();
    run.clean = script.CheckDone();
    run.transcript = script.Transcript();
    run.errors = script.Errors();
    run.listing = ListFolder(options.folder);
    return run;
}

std::string DescribeRun(const HeadlessRun& run) {
    const RunRecord& r = run.record;
    std::string text = "tool: " + r.tool + "\n";
    text += "result: " + std::to_string(run.result) + "\n";
    // The first flag set wins: with both reopened and stopped set the state reads reopened, and
    // the stop line below still gives the message.
    text += std::string("state: ") + (r.calculated ? "completed" : r.reopened ? "reopened" : r.stopped ? "stopped" : "not calculated") + "\n";
    if (r.reopened) text += "reopened: the example was recomputed on opening\n";
    if (!r.stop.empty()) text += "stop: " + r.stop + "\n";
    for (const std::string& step : r.steps) text += "step: " + step + "\n";
    for (const std::string& file : r.files) text += "written: " + file + "\n";
    for (const std::string& error : run.errors) text += "script error: " + error + "\n";
    for (const std::string& name : run.listing) text += "file: " + name + "\n";
    return text;
}

}  // namespace dialogshell
