// The entry sequence of the beam section tool.

#include "girdersection/ljm_entry.h"

#include <calcframe/globals.h>
#include <dialogshell/run_record.h>
#include <dialogshell/shell_controls.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectionkit/section_pages.h>
#include <toolframe/tool_entry_run.h>

#include "girdersection/ljm_pages.h"
#include "girdersection/ljm_run.h"

// Sets up one run of the beam tool and hands it to the shell. The member data owns the prestress
// record, and the base class pointer, the pages and the prestress calculator reach that same
// record. The entry fixes the code edition and work path first, then describes the data, then
// starts the shell; any exception becomes a message and a 0.
CLjmToolData::CLjmToolData() : m_prestress(std::make_unique<CBeamYYLData>()) { m_pYYLData = m_prestress.get(); }

// Cleared first, because the record is freed before the base destructor runs.
CLjmToolData::~CLjmToolData() { m_pYYLData = nullptr; }

void DescribeLjm(CLiangJMData& data) {
    data.m_nFlag[0] = 1;
    data.m_strCode = "MLJM";
    data.m_strFullName = "纯弯构件配筋";
    data.m_strFileStem = "ZadeZuz_LJM";
    data.m_strCaption = "纯弯构件配筋";
}

int RunLjmEntry(const char* workPath, const char* title) {
    try {
        calcframe::Scoped<int> edition(G_guifan, 2011);
        toolframe::WorkPathGuard guard(workPath);
        Set_DialogShell_ForOcxUse(1);
        auto data = std::make_unique<CLjmToolData>();
        DescribeLjm(*data);
        if (title && *title) data->m_strFullName = title;
        CBeamYYLCalc prestressCalc;
        // The record stays at this address when the data is moved into the shell.
        prestressCalc.m_pYYLData = data->m_pYYLData;
        return toolframe::RunToolShell<CDlgLiangJMInput, CLjmToolCalc, CLiangJMResult, CSectionFigurePage,
                                       CSectionTablePage>(
            std::move(data), guard, toolframe::ShellMode{}, [&prestressCalc](CLjmToolCalc& calc) {
                calc.SetData(calc.Data());
                if (CLiangJMResult* result = calc.Result()) result->AttachData(calc.Data());
                calc.SetYYLCalc(&prestressCalc);
            });
    } catch (...) {
        dialogshell::ReportEntryFailure("纯弯构件配筋计算出错，无法继续运行!");
        return 0;
    }
}
