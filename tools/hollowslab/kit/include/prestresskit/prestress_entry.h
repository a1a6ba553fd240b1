#pragma once
// The entry sequence of a prestressed member tool: code edition 2011 and the
// work path for the call, the data object described (a non-empty title
// replaces its full name), and the calculation shell over the tool's input
// page and the section tools' figure and table pages, the result given the
// data. The shell's result; a failure to run is shown, recorded as a
// stopped run, and gives 0.

#include <memory>
#include <string>

#include <calcframe/globals.h>
#include <dialogshell/run_record.h>
#include <dialogshell/shell_controls.h>
#include <sectionkit/section_pages.h>
#include <toolframe/tool_entry_run.h>

#include "prestresskit/prestress_calc.h"

namespace prestresskit {

template <class Data, class Page, class Calc, class Result = CPrestressToolResult>
int RunPrestressEntry(const char* workPath, const char* title, void (*describe)(Data&)) {
    std::string name;
    try {
        calcframe::Scoped<int> edition(G_guifan, 2011);
        toolframe::WorkPathGuard guard(workPath);
        Set_DialogShell_ForOcxUse(1);
        auto data = std::make_unique<Data>();
        describe(*data);
        name = data->m_strFullName;
        if (title && *title) data->m_strFullName = title;
        return toolframe::RunToolShell<Page, Calc, Result, CSectionFigurePage, CSectionTablePage>(
            std::move(data), guard, toolframe::ShellMode{}, [](Calc& calc) {
                if (auto* result = dynamic_cast<CWanQuResult*>(calc.m_pResult)) result->m_pData = calc.m_pData;
            });
    } catch (...) {
        dialogshell::ReportEntryFailure(name + "出错，无法继续运行!");
        return 0;
    }
}

}  // namespace prestresskit
