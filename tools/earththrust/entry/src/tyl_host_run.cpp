// The host-mode runs of the earth-pressure tool: the host's project and
// scheme translated into the data, the shell run for the host, the data
// saved whatever the shell returned and the profiles written back by the
// calculation.

#include <memory>

#include <dialogshell/data_file_open.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <toolframe/tool_entry_run.h>
#include <ui/messages.h>

#include "earththrust/tuyali_ji_suan.h"
#include "earththrust/tyl_entry.h"
#include "earththrust/tyl_host_model.h"
#include "earththrust/tyl_pages.h"

namespace earththrust {

namespace {

int RunHost(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
            const char* title, bool seismic) {
    const int unavailable = seismic ? 1 : 0;
    if (!project || !scheme) return unavailable;
    if (!HasSoilRegion(scheme)) return 0;

    Set_DialogShell_ForOcxUse(1);
    CTuYaLiHostModel seam;
    auto data = std::make_unique<CTuYaLiData>();
    data->hostProject = project;
    data->hostScheme = scheme;
    data->hostSeam = &seam;
    data->standAlone = 0;
    // The switch has no control in host mode: off unless the data file says
    // otherwise.
    data->zeroFrictionAboveCover = 0;
    if (seismic)
        DescribeHostSeismic(*data, project->BaseInfo.RailCount);
    else
        DescribeHostStatic(*data, project->BaseInfo.RailCount);
    toolframe::WorkPathGuard guard(workPath);
    if (title && *title) data->m_strFullName = title;
    if (seismic) {
        data->seismicData = project->DiZhen;
        for (CTuYaLiTuCeng* list : {&data->backLayers, &data->frontLayers})
            list->SetDiZhenJiao(project->DiZhen.AngleAbove, project->DiZhen.AngleBelow);
    }
    GetLayersFromModel(project, scheme, *data);
    const std::string path = G_strWorkPath + data->m_strFileStem + ".dat";
    // A data file that cannot be read is kept, and the tool does not open
    // without the engineer's word.
    if (dialogshell::OpenDataFile(*data, path, nullptr) == dialogshell::DataFileOpen::Refused)
        return seismic ? 1 : ui::IDCANCEL;
    GetLoadsFromModel(project, scheme, *data);

    std::unique_ptr<CTuYaLiData> build;
    if (!seismic) {
        build = std::make_unique<CTuYaLiData>();
        build->hostProject = project;
        build->hostScheme = scheme;
        GetConstructionLoadsFromModel(project, scheme, *build);
    }

    toolframe::ShellMode mode;
    mode.standAlone = 0;
    mode.host[0] = 3;
    const int answer = toolframe::RunToolShell<CDlgTYLInput, CTuYaLiToolJiSuan, CTuYaLiToolRes>(
        std::move(data), guard, mode, [&](CTuYaLiToolJiSuan& calc) { calc.buildData = build.get(); },
        [&](CJsDataBase& saved) { saved.SaveData(path); });
    return seismic ? 1 : answer;
}

}  // namespace

int RunHostStatic(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                  const char* title) {
    return RunHost(project, scheme, workPath, title, false);
}

int RunHostSeismic(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                   const char* title) {
    return RunHost(project, scheme, workPath, title, true);
}

}  // namespace earththrust
