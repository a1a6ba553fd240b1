#pragma once
// The entry sequence of the moving-load beam tool: the work path set for
// the call, the data object made and described (a non-empty title, blanks
// too, becomes the full name), the input, table and figure pages, the
// calculation and result objects wired, and the calculation dialog shell
// run modally. The data object goes before the pages; the work path is
// restored on every way out; no exception leaves: a failure is shown in a
// box, the run recorded as stopped, and the entry returns 0.
//
// The figure and table pages take SetObjects(data, calculation); the input
// page SetObjects(data, calculation, result).

#include <memory>

#include <dialogshell/run_record.h>
#include <dialogshell/shell_controls.h>
#include <toolframe/tool_entry_run.h>

#include "movingloadbeam/ldjx_data.h"

template <class InputPage, class FigurePage, class TablePage, class Calc, class Result>
int RunLdjxEntry(const char* workPath, const char* title) {
    try {
        toolframe::WorkPathGuard guard(workPath);
        Set_DialogShell_ForOcxUse(1);
        auto data = std::make_unique<CLdjxData>();
        FillLdjxDescriptor(*data);
        if (title && *title) data->m_strFullName = title;
        return toolframe::RunToolShell<InputPage, Calc, Result, FigurePage, TablePage>(std::move(data), guard,
                                                                                       toolframe::ShellMode{});
    } catch (...) {
        dialogshell::ReportEntryFailure("流动机械最不利位置计算出错，无法继续运行!");
        return 0;
    }
}
