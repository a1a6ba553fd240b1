/*
 * Assembles a two-platform scheme in memory and saves it as pier.xml when the registered writer
 * runs. The front platform is taken whole from the segment fixture and the rear one is filled in
 * place; soil, machines and ships come from the site builders. BuildPierScheme expects a newly
 * constructed CPDQWFAData, since it sets only some of its fields.
 */
#include "pier_fixture.h"

#include <filesystem>

#include "pierharness/registry.h"
#include "segment_fixture.h"
#include "site_fixture.h"

namespace pierharness {

void SetPierLevels(CPDQWFAData& data) {
    data.TopLevel = kSegmentDeckTop;
    data.BottomLevel = -20;
}

void BuildPierScheme(CPDQWFAData& data) {
    SetPierLevels(data);
    auto front = BuildPlatform();
    front->tag = 1;
    front->SetBH("前桩台");
    front->ZZX.m_bMaTouQianYan = 1;
    front->SetJGDZZX();
    data.ZT[0] = std::move(front);
    CPDQWZhuangTai& rear = *data.ZT[1];
    rear.ZZX.m_aJianJu = {2.0, 6.0, 6.0, 2.0};
    rear.SetJGDZZX();
    CPDQWJieGouDuan& seg = *rear.JGD[0];
    seg.SetXZXNum(6);
    // Six axes leave five gaps: 1.5 + 3 × 7.5 + 1.5 = 25.5 in all.
    seg.HZX.m_aJianJu = {1.5, 7.5, 7.5, 7.5, 1.5};
    BuildSegment(seg, false);
    data.SSF = {0.05};
    data.MJState[0].GDHQ = 1;
    data.MJState[0].GDHH = 4;
    data.MJState[1].GDHQ = 2;
    data.MJState[1].GDHH = 4;
    const ProfilesDocument profiles = BuildProfiles();
    data.TRPM = profiles.soil;
    data.KWPM = profiles.excavation;
    data.HTPM = profiles.backfill;
    data.JXM = 0.6;
    const MachinesDocument machines = BuildMachines();
    data.LJNum = 2;
    data.LJ[0] = machines.service[0];
    data.LJ[1] = machines.service[1];
    data.LJSGQNum = 2;
    data.LJSGQ[1] = machines.construction[0];
    data.CBHZ = BuildShipLoads();
}

namespace {

bool WritePierFixture(const std::string& folder, std::ostream& err) {
    const std::string dir = folder + "/" + kPierDefaultFolder;
    // With an error code the call reports instead of throwing; a folder that could not be made
    // shows up as a failed save.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    CPDQWFAData data;
    BuildPierScheme(data);
    if (data.SaveData((dir + "/pier.xml").c_str()) == 1) return true;
    err << "cannot write " << dir << "/pier.xml\n";
    return false;
}

const RegisterFixture kPierFixture("pier-default", WritePierFixture);

}  // namespace

}  // namespace pierharness
