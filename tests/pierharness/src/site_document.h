#pragma once
// The site documents of the harness, as the design program keeps them: the
// project's site records as text (site.txt, one record after each "##"
// heading), the scheme's three profiles (profiles.xml, root "PierProfiles"
// with "TRPM", "KWPM", "HTPM"), the machines (machines.xml, root "LiuJi"
// with the service and construction lists) and the ship loads (the side
// file ships.cb).

#include <string>
#include <vector>

#include <piermodel/pdqw_cbhz.h>
#include <piermodel/pdqw_dmx.h>
#include <piermodel/pdqw_gongcheng.h>
#include <piermodel/pdqw_liuji.h>

namespace pierharness {

struct ProfilesDocument {
    CPDQWDMX_KZD soil;     // "TRPM"
    CPDQWDMX excavation;   // "KWPM"
    CPDQWDMX backfill;     // "HTPM"
};

struct MachinesDocument {
    std::vector<CPDQWLiuJi> service;       // "LJS"/"LJ"
    std::vector<CPDQWLiuJi> construction;  // "LJSGQS"/"LJSGQ"
};

std::string SiteText(const CPDQWGongCheng& project);
// Reads what SiteText wrote; false at the first record not taken.
bool ReadSiteText(const std::string& bytes, CPDQWGongCheng& project);

bool SaveProfiles(const ProfilesDocument& doc, const std::string& path);
// Under the caller's read check; false when the root is missing.
bool LoadProfiles(const std::string& bytes, ProfilesDocument& doc);

bool SaveMachines(MachinesDocument& doc, const std::string& path);
bool LoadMachines(const std::string& bytes, MachinesDocument& doc);

std::string ShipLoadText(const pier::CPDQW_CBHZ& loads);
bool ReadShipLoadText(const std::string& bytes, pier::CPDQW_CBHZ& loads);

}  // namespace pierharness
