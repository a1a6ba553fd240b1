/*
 * Fills the wave tool's record from a host project and runs the tool's dialog on it.
 * RunWaveHostEntry loads the tool's data file first and only then lets ReadHostModel and
 * ReadHostSection write over it, so values taken from the project win over those in the file. The
 * record keeps pointers into the section's stored loads, which the scheme owns, so project and
 * scheme must outlive the dialog. Page, calculation and result share one data object through raw
 * pointers set before the dialog opens.
 */
#include "wavethrust/bll_host_entry.h"

#include <string>

#include <calcframe/globals.h>
#include <dialogshell/data_file_open.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_controls.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <toolframe/tool_entry_run.h>

namespace wavethrust {

namespace {

// The pointer is borrowed: the scheme keeps ownership. It is null for a null scheme as well as for
// a scheme without a section, so callers need one test for both.
gravitymodel::CGRQWDuanMianBase* CurrentSection(gravitymodel::CGRQWFangAn* scheme) {
    return scheme ? scheme->DuanMian.get() : nullptr;
}

}  // namespace

// The first two failures leave the record untouched. The third, a section without a main member,
// comes after the levels, links, bed and structure type are already set, so a 0 does not mean an
// unchanged record.
int ReadHostModel(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, CBLSectionData* record) {
    gravitymodel::CGRQWDuanMianBase* section = CurrentSection(scheme);
    if (!project || !record || !section) return 0;
    CBLSectionData& r = *record;
    std::vector<gravitymodel::CMTBoLangLi>& stored = section->HeZai.Wave;
    // The links below point to the first load of each level, so the list must hold a full set of
    // levels times conditions before any of them is formed.
    if (stored.size() < static_cast<std::size_t>(kWaterLevels * kConditions)) return 0;

    r.m_levels = project->ShuiWei;
    // With three conditions, level 2 starts at element 6. These are pointers into the section's
    // vector, so resizing it would leave them dangling.
    for (std::size_t w = 0; w < kWaterLevels; ++w) r.m_links[w] = &stored[w * kConditions];
    r.m_nStatus = 0;
    r.m_nBedType = section->JiChuang.GetJCType();
    r.m_dBedDepth = section->JiChuang.GetGCBottom();
    r.m_nStructureType = scheme->StructureType;
    r.m_nBaseInt = project->BaseInfo.PortType;

    const gravitymodel::CGRQWZhuTiJieGou* main = section->GetMainGouJianPtr();
    if (!main) return 0;
    r.m_dCaissonBottom = main->BottomY;
    r.m_dCaissonTop = main->GetTopBG();
    r.m_dBaseWidth = main->GetB();
    r.m_dWharfTop = project->BaseInfo.WharfTop;
    r.m_dMudline = project->BaseInfo.FrontBottom;
    if (r.m_nStructureType == 0)
        r.m_dCarriedFactor = 1.0;
    else
        r.m_nCarriedFlag = 0;
    r.m_dDensity = project->ShuiLiu.Values[0];

    // Going through float rounds the level to single precision: -12.3 becomes about -12.3000002.
    const double bottom = static_cast<float>(r.m_dCaissonBottom);
    for (std::size_t w = 0; w < kWaterLevels; ++w)
        for (std::size_t c = 0; c < kConditions; ++c) {
            // A reference into the host's own loads, so both elevations are written there too. The
            // copy into m_loads comes last in order to carry them.
            gravitymodel::CMTBoLangLi& load = r.m_links[w][c];
            for (gravitymodel::CBLOneResData* profile : {&load.Crest, &load.Trough}) {
                profile->CurrentTopElev = r.m_levels[w].Elevation;
                profile->CurrentBottomElev = bottom;
            }
            r.m_loads[w][c] = load;
        }
    return 1;
}

// Needs m_pDuanMian set beforehand. The list and the flag are reset first, so without a section
// nothing from an earlier read remains; the two base positions count only while m_bHasMainMember
// is true.
void ReadHostSection(CBoLangLiHostData& data) {
    data.m_extraElevations.clear();
    data.m_bHasMainMember = false;
    if (!data.m_pDuanMian) return;
    data.m_pDuanMian->GetBoLangLiExtPos(data.m_extraElevations);
    if (const gravitymodel::CGRQWZhuTiJieGou* main = data.m_pDuanMian->GetMainGouJianPtr()) {
        data.m_bHasMainMember = true;
        data.m_dMainBaseX1 = main->FrontX;
        data.m_dMainBaseX2 = main->FrontX + main->GetB();
    }
}

int RunWaveHostEntry(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                     const char* title, const HostPageFactory& makePage, const HostCalcFactory& makeCalc) {
    Set_DialogShell_ForOcxUse(1);
    auto data = std::make_unique<CBoLangLiHostData>();
    // The data file's flag replaces the project's once the tool has run.
    BoLangLiHostDescriptor(*data, project ? project->BaseInfo.Ints[0] : 0);
    toolframe::WorkPathGuard guard(workPath);
    if (title && *title) data->m_strFullName = title;
    const std::string path = G_strWorkPath + data->m_strFileStem + ".dat";
    // A refused file ends the run before the dialog and before the save, so it is not written
    // over. The return value is 1 here as well.
    if (dialogshell::OpenDataFile(*data, path, nullptr) == dialogshell::DataFileOpen::Refused) return 1;
    data->SetHostFigureNames();
    data->m_pDuanMian = CurrentSection(scheme);
    ReadHostModel(project, scheme, &data->m_section);
    ReadHostSection(*data);

    std::unique_ptr<CToolInputPage> page = makePage();
    std::unique_ptr<CJiSuanBase> calc = makeCalc();
    CBoLangLiHostRes result;
    page->SetObjects(data.get(), calc.get(), &result);
    calc->m_pData = data.get();
    calc->m_pResult = &result;
    {
        CDlgJiSuan shell(nullptr);
        shell.m_pInputPage = page.get();
        for (int& host : shell.m_nHost) host = 0;
        shell.DoModal();
        // Saved whatever DoModal returned, so edits made before a cancel are written too.
        data->SaveData(path);
        data.reset();
        guard.Restore();
    }
    return 1;
}

}  // namespace wavethrust
