// The run record and the batch switch.

#include "dialogshell/run_record.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>

#include <ui/requests.h>
#include <winport/paths.h>

namespace dialogshell {
namespace {
RunRecord g_record;
// Empty until a caller sets the mode; while it is empty, the environment decides.
std::optional<bool> g_batch;
}  // namespace

const RunRecord& LastRunRecord() { return g_record; }
RunRecord& MutableRunRecord() { return g_record; }
void MarkRunCancelled() { g_record.cancelled = true; }

void NameMissingStep(const std::string& text) { g_record.missingStep = text; }

// The set counts a file recorded twice only once. The folder is joined to the name as it is, so it
// must end in a separator.
std::size_t FilesLeft(const RunRecord& record, const std::string& folder) {
    std::set<std::string> left;
    for (const std::string& name : record.files)
        if (winport::FileExists(folder + name)) left.insert(name);
    return left.size();
}

// The whole record is replaced first, so steps, files and a cancel mark of an earlier run do not
// carry over. The run counts as stopped only if it did not calculate and a stop text was given.
void RecordDialogRun(const std::string& tool, bool calculated, const std::string& stop) {
    g_record = RunRecord{};
    g_record.tool = tool;
    g_record.calculated = calculated;
    g_record.steps.push_back(calculated ? "JiSuan=1" : "CheckData=0");
    g_record.stopped = !calculated && !stop.empty();
    g_record.stop = stop;
}

// The record is filled before the message box opens, so the reason survives even if showing it
// throws. Steps already recorded stay.
void ReportEntryFailure(const std::string& text) {
    g_record.stopped = true;
    g_record.calculated = false;
    g_record.stop = text;
    try {
        ui::MessageBox(nullptr, text, "提示", ui::MB_OK);
    } catch (...) {
        // Nothing more can be shown; the record says why the run stopped.
    }
}

std::string UnsavedFiles(const RunRecord& record) {
    std::string joined;
    for (const std::string& path : record.unsaved) joined += (joined.empty() ? "" : ", ") + path;
    return joined;
}

void SetBatchMode(bool on) { g_batch = on; }

// A mode set in code wins, even when it is false.
bool IsBatchMode() {
    if (g_batch) return *g_batch;
    const char* shell = std::getenv("QUAY_SHELL");
    return shell && std::strcmp(shell, "batch") == 0;
}

}  // namespace dialogshell
