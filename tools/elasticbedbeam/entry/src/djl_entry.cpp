// The entry of the elastic-foundation beam tool.

#include "elasticbedbeam/djl_entry.h"

#include <memory>

#include <calcframe/globals.h>
#include <toolframe/tool_entry_run.h>

#include "elasticbedbeam/djl_crane_anim.h"
#include "elasticbedbeam/djl_pages.h"

// Fills in the tool's descriptor and runs its dialog shell modally. The run sets the design-code
// edition and the work path first, then builds and describes the data object, and finally hands it
// to the shell together with a function that connects the crane dialog and the document step to
// the calculation.
void SetDJLDescriptor(CDJLData* data) {
    if (!data) return;
    data->m_strCode = elasticbedbeam::kToolCode;
    data->m_strCaption = "弹性地基梁计算";
    data->m_strFileStem = "ZadeZuz_DJL";
    data->m_strFullName = "弹性地基梁计算工具";
    const int flags[10] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    for (int i = 0; i < 10; ++i) data->m_nFlag[i] = flags[i];
    data->m_nNumJt = 0;
    data->m_nNumJss = 0;
    for (const char* title : {"计算简图", "包络图结果", "最不利位置查询", "计算结果查询"}) data->AddJtTitle(title);
    data->AddJssTitle("简明计算书");
    data->AddJssTitle("详细计算书");
}

int RunDJLTool(const char* workPath, const char* title) {
    G_guifan = 2011;
    toolframe::WorkPathGuard guard(workPath);
    Set_DialogShell_ForOcxUse(1);
    auto data = std::make_unique<CDJLData>();
    SetDJLDescriptor(data.get());
    // Has to follow SetDJLDescriptor, which would overwrite the title. A null or empty title keeps
    // the built-in name.
    if (title && *title) data->m_strFullName = title;
    const auto wire = [](CDJLJiSuan& calc) {
        calc.m_runCranes = RunCraneDialog;
        calc.m_onDocuments = [](CDJLFenXi& run) { run.WriteDocuments(); };
    };
    toolframe::RunToolShell<CDJLInputPage, CDJLJiSuan, CDJLResult, CDJLFigurePage, CDJLTablePage>(
        std::move(data), guard, toolframe::ShellMode{}, wire);
    return 1;
}
