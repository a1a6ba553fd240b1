// The bearing tool's host-mode run.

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

#include "bearingcheck/czl_host_run.h"

namespace bearingcheck {

// Starts from the whole project hole and overlays four values per layer from the file, pairing
// layers by index and not by name. With 5 layers in the file and 3 in the project, the first 3 are
// overlaid and the rest of the file is ignored; with 3 and 5, the last 2 layers keep the project's
// values.
void MergeDiJiCZLBorehole(const gravitymodel::CMTBZZK& fromFile, const gravitymodel::CMTBZZK& project,
                          gravitymodel::CMTBZZK& merged) {
    merged = project;
    const int shared = std::min(fromFile.UsedLayers(), project.UsedLayers());
    for (int i = 0; i < shared; ++i) {
        const gravitymodel::CMTBZDC& from = fromFile.Layers[static_cast<std::size_t>(i)];
        gravitymodel::CMTBZDC& to = merged.Layers[static_cast<std::size_t>(i)];
        to.GamaAbove = from.GamaAbove;
        to.GamaBelow = from.GamaBelow;
        to.CAbove = from.CAbove;
        to.FaiAbove = from.FaiAbove;
    }
}

int RunDiJiCZLHost(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                   const char* title, const DiJiCZLPageFactory& makePage, const DiJiCZLCalcFactory& makeCalc) {
    // Everything below dereferences these three without asking again, so a run without them ends
    // here with 0, before any state is touched.
    if (!project || !scheme || !scheme->DuanMian) return 0;
    Set_DialogShell_ForOcxUse(1);
    auto data = std::make_unique<CDiJiCZLHostData>();
    data->project = project;
    data->scheme = scheme;
    FillDiJiCZLHostDescriptor(*data);
    toolframe::WorkPathGuard guard(workPath);
    if (title && *title) data->m_strFullName = title;

    // Must come before the file is opened: when none is read, the start combinations made here are
    // the ones the page shows, while a successful read replaces them.
    InitDiJiCZLHostData(project, scheme, *data, G_strWorkPath);
    // Reading the file overwrites the member with the stored length, so the start value is held
    // here until the load is over.
    const double calcLength = data->calcLength;
    const std::string path = G_strWorkPath + data->m_strFileStem + ".dat";
    const dialogshell::DataFileOpen opened = dialogshell::OpenDataFile(*data, path, nullptr);
    // Leaving here also keeps a refused file as it is, because the SaveData further down is not
    // reached.
    if (opened == dialogshell::DataFileOpen::Refused) return ui::IDCANCEL;
    const gravitymodel::CMTBZZK& projectHole = project->DiZhi.Holes[0];
    if (opened == dialogshell::DataFileOpen::Read) {
        // This has to be a copy: the merge writes into data->borehole and its first step
        // overwrites it with the project's hole.
        const gravitymodel::CMTBZZK fromFile = data->borehole;
        MergeDiJiCZLBorehole(fromFile, projectHole, data->borehole);
    } else {
        data->borehole = projectHole;
    }
    // The stored combinations follow the scheme's current actions and keep
    // the engineer's settings of the actions they match by name.
    for (int r = 0; r < data->RouteCount(); ++r)
        for (const auto& stored : data->routeCombinations[static_cast<std::size_t>(r)]) {
            // A scratch combination of the stored one's type supplies the current actions and
            // lives for one pass of the loop. Without a file the same pass runs over the start
            // combinations.
            auto current = NewDiJiCZLCombination(stored->combType);
            AssembleDiJiCZLActions(r, project, scheme->DuanMian.get(), current.get());
            stored->ReFormAction(current->ActionPointers());
        }
    // The stability file's (or the structure's) length, never the stored one.
    data->calcLength = calcLength;

    std::unique_ptr<CToolInputPage> page = makePage();
    std::unique_ptr<CDiJiCZLHostJiSuan> calc = makeCalc();
    CDiJiCZLHostResult result;
    result.m_pData = data.get();
    page->SetObjects(data.get(), calc.get(), &result);
    // Page, calculation and result are linked by raw pointers while this function owns all of
    // them, so the links must be complete before DoModal.
    calc->m_pData = data.get();
    calc->m_pResult = &result;
    calc->m_pPage = page.get();
    int answer = 0;
    {
        CDlgJiSuan shell(nullptr);
        shell.m_pInputPage = page.get();
        answer = shell.DoModal();
        // Saved whatever the dialog answered, and whether or not anything was calculated.
        data->SaveData(path);
        if (result.calculated) {
            // Combinations added after the last calculation have no records
            // yet: calculate once more (no window) so the file lines up.
            if (!result.MatchesCombinations()) {
                calc->m_pPage = nullptr;
                calc->CheckData();
                calc->JiSuan();
            }
            result.WriteDJYLExchange(G_strWorkPath + "DJYL_Exchange.dat");
        }
        data.reset();
        guard.Restore();
    }
    return answer;
}

}  // namespace bearingcheck
