// The stability tool's stand-alone and host-mode runs.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>

#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <toolframe/tool_entry_run.h>

#include "stabilityarc/ztwd_entry.h"
#include "stabilityarc/ztwd_pages.h"
#include "stabilityarc/zhengti_ji_suan.h"

namespace stabilityarc {

namespace {

// Prepares the data object for a stand-alone or a host-mode run and hands it to the common tool
// shell. Ownership of the data moves into the shell, while the project, scheme and soil domain it
// points to stay with the caller and must outlive the run. In host mode the stored file is read
// first, then host geology and section are laid over it, and the result is written back
// afterwards.
int RunShell(std::unique_ptr<CZhengTiWenDingData> data, toolframe::WorkPathGuard& guard,
             const toolframe::ShellMode& mode, const std::function<void(CJsDataBase&)>& afterShell = {}) {
    return toolframe::RunToolShell<CDlgZTWDInput, CZhengTiWenDingJiSuan, CZhengTiWenDingRes>(std::move(data), guard,
                                                                                            mode, {}, afterShell);
}

// The project's geology; after a read data file the first borehole's
// layers keep the tool's seven soil values (the host gives the layer
// boundaries, the tool's file the soil).
void TakeGeology(CZhengTiWenDingData& data, const gravitymodel::CGRQWGongCheng& project, bool keepSoil) {
    // Copied by value because the next assignment overwrites the hole it comes from.
    const gravitymodel::CMTBZZK kept = data.m_DiZhi.Holes[0];
    data.m_DiZhi = project.DiZhi;
    if (!keepSoil) return;
    gravitymodel::CMTBZZK& first = data.m_DiZhi.Holes[0];
    // Only layers present in both holes keep the tool's soil: with 3 kept and 5 in the project,
    // layers 0 to 2 keep it and the last two use the project's values.
    const int common = std::min(kept.UsedLayers(), first.UsedLayers());
    for (int j = 0; j < common; ++j) {
        const gravitymodel::CMTBZDC& from = kept.Layers[static_cast<std::size_t>(j)];
        gravitymodel::CMTBZDC& to = first.Layers[static_cast<std::size_t>(j)];
        to.GamaAbove = from.GamaAbove;
        to.GamaSat = from.GamaSat;
        to.GamaBelow = from.GamaBelow;
        to.CAbove = from.CAbove;
        to.FaiAbove = from.FaiAbove;
        to.CBelow = from.CBelow;
        to.FaiBelow = from.FaiBelow;
    }
}

}  // namespace

int RunStandAlone(const char* workPath, const char* title) {
    toolframe::WorkPathGuard guard(workPath);
    Set_DialogShell_ForOcxUse(1);
    gravitymodel::CGRQWGongCheng project;
    gravitymodel::CGRQWFangAn scheme;
    gravitymodel::CGRQWDuanMian_ChenXiang section;
    auto data = std::make_unique<CZhengTiWenDingData>();
    data->m_pFangAn = &scheme;
    data->m_pGongCheng = &project;
    // Set before SetDefaultExample, which skips the fill nodes and layers while the domain is
    // null.
    data->m_pDomain = &section.DiCeng.SoilDomain;
    data->AddDefaultNodes();
    data->SetDefaultExample();
    DescribeStandAlone(*data);
    // Follows the descriptor, which would otherwise overwrite the caller's title.
    if (title && *title) data->m_strFullName = title;
    data->m_bStandAlone = 1;
    return RunShell(std::move(data), guard, toolframe::ShellMode{});
}

int RunHost(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
            const char* title) {
    if (project == nullptr || scheme == nullptr) return 0;
    Set_DialogShell_ForOcxUse(1);
    gravitymodel::CSoilLayerDomain domain;
    auto data = std::make_unique<CZhengTiWenDingData>();
    DescribeHost(*data);
    toolframe::WorkPathGuard guard(workPath);
    if (title && *title) data->m_strFullName = title;
    data->m_bStandAlone = 0;
    data->m_dKesi = project->DiZhen.CombinedFactor;
    data->m_pFangAn = scheme;
    data->m_pGongCheng = project;
    // Attached before LoadData so that the file's fill domain is read into this local one.
    data->m_pDomain = &domain;
    // Needs the stem set by DescribeHost.
    const std::string path = G_strWorkPath + data->m_strFileStem + ".dat";
    const bool loaded = data->LoadData(path) == 1;
    if (loaded && project->BaseInfo.RailCount < 3) data->m_nGongYi = 0;
    // Must follow LoadData, since the soil values to keep are those just read; without a loaded
    // file the project's geology is taken whole.
    TakeGeology(*data, *project, loaded);
    // The host section's domain replaces the one from the file; without a section the file's
    // stays. It is a copy, so edits in the tool do not reach the scheme.
    if (scheme->DuanMian) domain = scheme->DuanMian->DiCeng.SoilDomain;
    data->FromHost();
    toolframe::ShellMode mode;
    mode.standAlone = 0;
    // Capturing path by reference works because the callback is used before RunHost returns.
    return RunShell(std::move(data), guard, mode, [&path](CJsDataBase& saved) { saved.SaveData(path); });
}

}  // namespace stabilityarc
