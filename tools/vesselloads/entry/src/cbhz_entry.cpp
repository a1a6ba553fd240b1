// The ship-load tool's descriptors and entry runs.

#include <algorithm>
#include <memory>
#include <string>

#include <dialogshell/data_file_open.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <toolframe/tool_entry_run.h>

#include "vesselloads/cbhz_entry.h"
#include "vesselloads/cbhz_pages.h"
#include "vesselloads/cbhz_run.h"

namespace vesselloads {

namespace {

// Names the ship-load tool's data object and runs the tool, either alone or inside the
// gravity-wharf program. Both descriptors share this function and then add what differs. The
// stand-alone run leaves the rest to the tool frame, while the host run opens the data file, lays
// the project's values over it and starts the shell. The shell's save callback then copies
// computed loads into the scheme's cross-section and writes the data file.
void Describe(CChuanBoHeZaiData& data, const char* stem, const char* fullName) {
    data.m_strCode = kToolCode;
    data.m_strCaption = "船舶荷载计算";
    data.m_strFileStem = stem;
    data.m_strFullName = fullName;
    data.m_nFlag[0] = 1;
    data.m_nFlag[1] = 0;
    data.m_nFlag[4] = 0;
    data.m_nFlag[7] = 1;
    data.m_nNumJt = 0;
    data.m_nNumJss = 0;
    data.AddJssTitle("简明计算书");
    data.AddJssTitle("详细计算书");
}

// The input page of host mode: read-only host tables, the mooring point.
class CDlgChuanBoHeZaiHost : public CDlgChuanBoHeZai {
public:
    // The base page's OnInitDialog passes this flag to the tables of the basic page, where 0
    // selects the host layout.
    CDlgChuanBoHeZaiHost() { m_bStandAlone = 0; }
};

}  // namespace

void DescribeStandAlone(CChuanBoHeZaiData& data) {
    Describe(data, "ZadeZuz_CBHZ", "船舶荷载计算工具");
    data.MooringPrompt = 1;
}

void DescribeHost(CChuanBoHeZaiData& data) {
    Describe(data, "HostVesselLoads", "船舶荷载计算");
    // Added after Describe, so it stands third, behind the two reports common to both modes.
    data.AddJssTitle("汇总计算书");
    data.MooringPrompt = 0;
}

void TakeOverFromHost(CChuanBoHeZaiData& data, const gravitymodel::CGRQWGongCheng& project,
                      const gravitymodel::CGRQWFangAn& scheme) {
    data.PortType = project.BaseInfo.PortType;
    data.WharfType = project.BaseInfo.WharfType;
    // Without a cross-section the front bottom read from the data file stays.
    if (scheme.DuanMian) data.FrontBottom = scheme.DuanMian->SeabedLevel;
    data.ShuiWei = project.ShuiWei;
    data.Winds = project.Winds;
    data.ShuiLiu = project.ShuiLiu;
    // Bounds the copy loop below: a negative count becomes 0 and a larger one stops at kMaxShips.
    data.ShipCount = std::clamp(project.ShipCount, 0, CChuanBoHeZaiData::kMaxShips);
    for (int s = 0; s < data.ShipCount; ++s) {
        CPDQW_CBHZ& block = data.Ships[static_cast<std::size_t>(s)];
        // Only the Info part is replaced; the loading states and mooring angles stored in the
        // block survive.
        block.ShipA.Info = project.Ships[static_cast<std::size_t>(s)];
        block.SLL.PortType = data.PortType;
    }
}

int RunStandAlone(const char* workPath, const char* title) {
    return toolframe::RunStandAloneEntry<CChuanBoHeZaiData, CDlgChuanBoHeZai, CChuanBoHeZaiJiSuan,
                                         CChuanBoHeZaiResult>(workPath, title, DescribeStandAlone);
}

int RunHost(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
            const char* title) {
    if (!project || !scheme) return 1;
    Set_DialogShell_ForOcxUse(1);
    auto data = std::make_unique<CChuanBoHeZaiData>();
    DescribeHost(*data);
    toolframe::WorkPathGuard guard(workPath);
    if (title && *title) data->m_strFullName = title;
    const std::string path = G_strWorkPath + data->m_strFileStem + ".dat";
    // A refused file ends the run before the shell starts, so the save callback never writes over
    // it.
    if (dialogshell::OpenDataFile(*data, path, nullptr) == dialogshell::DataFileOpen::Refused) return 1;
    // Must follow the opening of the file, so that the project's values win over the stored ones.
    TakeOverFromHost(*data, *project, *scheme);

    toolframe::ShellMode mode;
    mode.standAlone = 0;
    // Set by the wiring callback; it stays null if that is never called, which the save callback
    // checks.
    CChuanBoHeZaiJiSuan* calc = nullptr;
    toolframe::RunToolShell<CDlgChuanBoHeZaiHost, CChuanBoHeZaiJiSuan, CChuanBoHeZaiResult>(
        std::move(data), guard, mode, [&calc](CChuanBoHeZaiJiSuan& wired) { calc = &wired; },
        [&](CJsDataBase& saved) {
            auto& loads = static_cast<CChuanBoHeZaiData&>(saved);
            CChuanBoHeZaiResult* result = calc ? calc->Result() : nullptr;
            if (calc && calc->Computed() && result && scheme->DuanMian) {
                gravitymodel::CMTChuanBoHeZai& ship = scheme->DuanMian->HeZai.Ship;
                ship = result->m_ShipLoad;
                // The assignment above replaces the whole record, so the mooring point has to be
                // written after it.
                ship.R[kRecordMooringDistance] = loads.MooringDistance;
                ship.R[kRecordMooringHeight] = loads.MooringHeight;
            }
            // Outside the condition, so the inputs are kept even when nothing was computed.
            saved.SaveData(path);
        });
    return 1;
}

}  // namespace vesselloads
