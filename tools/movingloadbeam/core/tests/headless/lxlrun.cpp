// lxlrun <folder>: one headless run of the moving-load beam tool in the
// folder (the data file there, or the defaults), printing the shell's
// record and the folder's files. Exit status 0 when the run calculated.

#include <cstdio>
#include <string>

#include <dialogshell/shell_runner.h>

#include "movingloadbeam/ldjx_entry.h"
#include "movingloadbeam/ldjx_ji_suan.h"
#include "support/ldjx_page_doubles.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lxlrun <folder>\n");
        return 2;
    }
    std::string folder = argv[1];
    if (!folder.empty() && folder.back() != '/') folder += '/';
    dialogshell::RunOptions options;
    options.folder = folder;
    const dialogshell::HeadlessRun run = dialogshell::RunHeadless(
        [&] {
            return RunLdjxEntry<ldjxtest::InputPageDouble, ldjxtest::FigurePageDouble, ldjxtest::TablePageDouble,
                                CLdjxJiSuan, CLdjxResult>(folder.c_str(), "");
        },
        std::move(options));
    std::fputs(dialogshell::DescribeRun(run).c_str(), stdout);
    return run.record.calculated ? 0 : 1;
}
