// The entry sequence of the column section tool.

#include "columnsection/zjm_entry.h"

#include <calcframe/globals.h>
#include <dialogshell/run_record.h>
#include <dialogshell/shell_controls.h>
#include <sectiondesign/colu_yyl_calc.h>
#include <sectiondesign/zhujm_jisuan.h>
#include <sectionkit/section_pages.h>
#include <toolframe/tool_entry_run.h>

#include "columnsection/zjm_pages.h"
#include "columnsection/zjm_run.h"

// Builds the tool's data, ties a prestress calculator to the same record and hands both to the
// tool shell, with any exception turned into a message box and a result of 0. The data object owns
// the prestress record, while the inherited pointer only refers to it.
CZjmToolData::CZjmToolData() : m_prestress(std::make_unique<CColuYYLData>()) { pYYLData = m_prestress.get(); }

// Cleared before the member and the base class are destroyed, so the base destructor never sees a
// pointer to a freed record.
CZjmToolData::~CZjmToolData() { pYYLData = nullptr; }

void DescribeZjm(CZhuJMData& data) {
    data.m_nFlag[0] = 1;
    data.m_strCode = "MZJM";
    data.m_strFullName = "压弯构件配筋";
    data.m_strFileStem = "ZadeZuz_ZJM";
    data.m_strCaption = "压弯构件配筋";
}

int RunZjmEntry(const char* workPath, const char* title) {
    try {
        calcframe::Scoped<int> edition(G_guifan, 2011);
        toolframe::WorkPathGuard guard(workPath);
        Set_DialogShell_ForOcxUse(1);
        auto data = std::make_unique<CZjmToolData>();
        DescribeZjm(*data);
        // A null or empty title keeps the default full name; the caption is unchanged either way.
        if (title && *title) data->m_strFullName = title;
        CColuYYLCalc prestressCalc;
        // Stays valid after the move below, which transfers ownership without relocating the data
        // object.
        prestressCalc.m_pYYLData = data->pYYLData;
        return toolframe::RunToolShell<CDlgZhuJMInput, CZjmToolCalc, CZhuJMResult, CSectionFigurePage,
                                       CSectionTablePage>(
            std::move(data), guard, toolframe::ShellMode{}, [&prestressCalc](CZjmToolCalc& calc) {
                calc.SetData(calc.Data());
                if (CZhuJMResult* result = calc.Result()) result->AttachData(calc.Data());
                calc.yylCalc = &prestressCalc;
            });
    } catch (...) {
        dialogshell::ReportEntryFailure("压弯构件配筋计算出错，无法继续运行!");
        return 0;
    }
}
