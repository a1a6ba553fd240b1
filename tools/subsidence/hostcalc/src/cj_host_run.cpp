// The settlement tool's host-mode entry run.

#include "subsidence/cj_host_run.h"

#include <algorithm>
#include <string>

#include <calcframe/globals.h>
#include <dialogshell/data_file_open.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_controls.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <toolframe/tool_entry_run.h>
#include <ui/messages.h>

#include "subsidence/bed_actions.h"
#include "subsidence/bed_host_reads.h"
#include "subsidence/cj_host_calc.h"
#include "subsidence/exchange_files.h"

namespace subsidence {

namespace {
// The freshly assembled combination gets the same index that the CChenJiangHostData constructor
// gives the stored ones; keep the two equal.
constexpr int kHostWaterLevelIndex = 2;
}  // namespace

// Sets up one document title per operating condition. Only a count of exactly 2 gives the numbered
// pair; any other count gives the single title. The file stem becomes "Subsidence.dat" in
// RunChenJiangHost.
void ChenJiangHostDescriptor(CChenJiangHostData& data, int conditions) {
    data.m_strCode = "CJ";
    data.m_strCaption = "沉降计算";
    data.m_strFileStem = "Subsidence";
    data.m_strFullName = "沉降计算";
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 0;
    data.m_nFlag[4] = 0;
    data.m_nFlag[7] = 1;
    if (conditions == 2) {
        data.AddJssTitle(std::string("工艺") + "1计算书");
        data.AddJssTitle(std::string("工艺") + "2计算书");
    } else {
        data.AddJssTitle("计算书");
    }
}

// The project decides how many layers there are and what they are; the file only gives back five
// properties per layer. With 5 layers in the file and 7 in the project, layers 1 to 5 take the
// file's values and 6 and 7 keep the project's. `merged` must not be the same object as
// `fromFile`, because it is overwritten first.
void MergeGeology(const gravitymodel::CMTDiZhi& fromFile, const gravitymodel::CMTDiZhi& project,
                  gravitymodel::CMTDiZhi& merged) {
    merged = project;
    if (fromFile.HoleCount < 1 || project.HoleCount < 1) return;
    const gravitymodel::CMTBZZK& file = fromFile.Holes[0];
    gravitymodel::CMTBZZK& hole = merged.Holes[0];
    // Layers are matched by position, not by number or name, and the smaller count keeps both
    // indexes in range.
    const int shared = std::min(file.UsedLayers(), hole.UsedLayers());
    for (int i = 0; i < shared; ++i) {
        const gravitymodel::CMTBZDC& from = file.Layers[static_cast<std::size_t>(i)];
        gravitymodel::CMTBZDC& to = hole.Layers[static_cast<std::size_t>(i)];
        to.GamaAbove = from.GamaAbove;
        to.GamaBelow = from.GamaBelow;
        to.PreConsolidationP = from.PreConsolidationP;
        to.Cv = from.Cv;
        to.EpCurve = from.EpCurve;
    }
}

// Returns 0 when an input is missing, IDCANCEL when the data file is refused, and otherwise the
// dialog's answer.
int RunChenJiangHost(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                     const char* title, const ChenJiangPageFactory& makePage, const ChenJiangCalcFactory& makeCalc) {
    if (!project || !scheme || !scheme->DuanMian) return 0;
    const gravitymodel::CGRQWDuanMianBase& section = *scheme->DuanMian;
    Set_DialogShell_ForOcxUse(1);
    auto data = std::make_unique<CChenJiangHostData>();
    data->project = project;
    data->scheme = scheme;
    const int conditions = HostConditionCount(*project);
    ChenJiangHostDescriptor(*data, conditions);
    // Must come before the length is read and the file path is built, since both use
    // G_strWorkPath.
    toolframe::WorkPathGuard guard(workPath);
    if (title && *title) data->m_strFullName = title;

    double length = 0;
    // Without a stored stability length the structure's own length is used. Opening the data file
    // later leaves this value alone, because ReadFrom never reads it.
    data->calcLength = ReadStabilityCalcLength(G_strWorkPath, length) ? length : HostStructureLength(section);
    // Filled before the file is opened, so there are usable combinations when no file exists, and
    // a version 1 file, which stores only the first, leaves the second as assembled here.
    for (int k = 0; k < conditions; ++k)
        AssembleChenJiangActions(k, project, &section, &data->combinations[static_cast<std::size_t>(k)]);

    const std::string path = G_strWorkPath + data->m_strFileStem + ".dat";
    const dialogshell::DataFileOpen opened = dialogshell::OpenDataFile(*data, path, nullptr);
    if (opened == dialogshell::DataFileOpen::Refused) return ui::IDCANCEL;
    if (opened == dialogshell::DataFileOpen::Read) {
        // The copy is needed because data->geology is also the destination, and MergeGeology
        // overwrites that before it reads the file's values.
        const gravitymodel::CMTDiZhi fromFile = data->geology;
        MergeGeology(fromFile, project->DiZhi, data->geology);
    } else {
        data->geology = project->DiZhi;
    }

    // The stored combinations follow the scheme's current actions and keep
    // the engineer's settings of the actions they match by name.
    CGRQWWDJSActionCombination current;
    current.waterLevel = kHostWaterLevelIndex;
    for (int k = 0; k < conditions; ++k) {
        AssembleChenJiangActions(k, project, &section, &current);
        data->combinations[static_cast<std::size_t>(k)].ReFormAction(current.ActionPointers());
    }

    std::unique_ptr<CToolInputPage> page = makePage();
    std::unique_ptr<CJiSuanBase> calc = makeCalc();
    CChenJiangHostResult result;
    // Page and calculator receive plain pointers to the data and the result; this function keeps
    // the ownership.
    page->SetObjects(data.get(), calc.get(), &result);
    calc->m_pData = data.get();
    calc->m_pResult = &result;
    int answer = 0;
    {
        CDlgJiSuan shell(nullptr);
        shell.m_pInputPage = page.get();
        answer = shell.DoModal();
        // Saved whatever the answer, so edits are kept after a cancel too. It has to precede the
        // reset, which frees the data; after that the pointers held by page and calc must not be
        // followed.
        data->SaveData(path);
        data.reset();
        guard.Restore();
    }
    return answer;
}

}  // namespace subsidence
