#pragma once
// The headless runner: runs a tool entry on the script backend, as the GUI
// would, and reports what happened. A test and developer tool.
//
// Without a handler for the shell dialog the shell runs in batch mode (open,
// calculate, OK). The previous backend, the work and plug-in paths and the
// batch switch are restored afterwards.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <dialogshell/run_record.h>
#include <ui/script_backend.h>

namespace dialogshell {

struct RunOptions {
    bool strict = false;
    // Dialog handlers by template id, registered in this order.
    std::vector<std::pair<int, ui::ScriptBackend::DialogHandler>> handlers;
    // Box answers, used in order.
    std::vector<int> answers;
    // The example folder listed after the run.
    std::string folder;
};

struct HeadlessRun {
    int result = 0;                        // the entry's result
    RunRecord record;                      // the shell's record
    std::vector<std::string> transcript;
    std::vector<std::string> errors;       // script errors (strict: a failed run)
    std::vector<std::string> listing;      // regular files of the folder, sorted
    bool clean = false;                    // no script error, every answer used
};

HeadlessRun RunHeadless(std::function<int()> entry, RunOptions options);

// The record and the listing as lines of text (shellrun prints them).
std::string DescribeRun(const HeadlessRun& run);

}  // namespace dialogshell
