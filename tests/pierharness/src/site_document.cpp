// The site documents' text and XML forms.

#include "site_document.h"

#include <filesystem>

#include <calcframe/text_file.h>
#include <markupio/xml_load_save.h>
#include <piermodel/option_arrays.h>
#include <piermodel/read_check.h>

#include "member_lists.h"

namespace pierharness {

// The order of the records is the format: the water levels, then ShuiLiu, Water, Wind, DiZhi and
// DiZhen. ReadSiteText takes them in the same order, so a record added or moved here must change
// there too. Each level's heading comes from G_strShuiWei at the same index.
std::string SiteText(const CPDQWGongCheng& project) {
    auto f = calcframe::TextFile::ToMemory();
    for (std::size_t i = 0; i < project.ShuiWei.size(); ++i) {
        f->Printf("##%s\n", pier::G_strShuiWei[i]);
        project.ShuiWei[i].SaveData(f.get());
    }
    f->Printf("##水流信息\n");
    project.ShuiLiu.SaveData(f.get());
    f->Printf("##水信息\n");
    project.Water.SaveData(f.get());
    f->Printf("##风信息\n");
    project.Wind.SaveData(f.get());
    f->Printf("##钻孔地层信息\n");
    project.DiZhi.SaveData(f.get());
    f->Printf("##地震信息\n");
    project.DiZhen.SaveData(f.get());
    return f->Bytes();
}

// Reads by position and does not compare the headings with the record names. On false, the records
// before the failing one are already overwritten in project.
bool ReadSiteText(const std::string& bytes, CPDQWGongCheng& project) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    for (CPDQWShuiWei& level : project.ShuiWei)
        if (!level.LoadData(f.get())) return false;
    return project.ShuiLiu.LoadData(f.get()) && project.Water.LoadData(f.get()) && project.Wind.LoadData(f.get()) &&
           project.DiZhi.LoadData(f.get()) && project.DiZhen.LoadData(f.get());
}

// The inner block destroys the writer before the path is tested, so the file is looked for only
// once the writer is done with it.
bool SaveProfiles(const ProfilesDocument& doc, const std::string& path) {
    {
        CYqXMLLoadAndSave xml(path.c_str(), 1);
        if (!xml.IsOpen()) return false;
        xml.NewChild("PierProfiles");
        doc.soil.SaveData(&xml, "TRPM");
        doc.excavation.SaveData(&xml, "KWPM");
        doc.backfill.SaveData(&xml, "HTPM");
        xml.EndNode();
    }
    return std::filesystem::exists(path);
}

// True says only that the root was found. Faults inside the profiles are left to the caller's read
// check, and doc is untouched when the root is missing.
bool LoadProfiles(const std::string& bytes, ProfilesDocument& doc) {
    CYqXMLLoadAndSave xml{std::string_view(bytes)};
    if (!pier::SeekElement(&xml, "PierProfiles")) return false;
    doc.soil.LoadData(&xml, "TRPM");
    doc.excavation.LoadData(&xml, "KWPM");
    doc.backfill.LoadData(&xml, "HTPM");
    return true;
}

bool SaveMachines(MachinesDocument& doc, const std::string& path) {
    {
        CYqXMLLoadAndSave xml(path.c_str(), 1);
        if (!xml.IsOpen()) return false;
        xml.NewChild("LiuJi");
        // The two lists hold the same type and are told apart by their tags alone, which
        // LoadMachines must repeat exactly.
        SaveList(xml, "LJS", "LJ", doc.service);
        SaveList(xml, "LJSGQS", "LJSGQ", doc.construction);
        xml.EndNode();
    }
    return std::filesystem::exists(path);
}

bool LoadMachines(const std::string& bytes, MachinesDocument& doc) {
    CYqXMLLoadAndSave xml{std::string_view(bytes)};
    if (!pier::SeekElement(&xml, "LiuJi")) return false;
    LoadList(xml, "LJS", "LJ", doc.service);
    LoadList(xml, "LJSGQS", "LJSGQ", doc.construction);
    return true;
}

std::string ShipLoadText(const pier::CPDQW_CBHZ& loads) {
    auto f = calcframe::TextFile::ToMemory();
    loads.SaveData(f.get());
    return f->Bytes();
}

// LoadData returns a number here, and only 1 counts as a complete record.
bool ReadShipLoadText(const std::string& bytes, pier::CPDQW_CBHZ& loads) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    return loads.LoadData(f.get()) == 1;
}

}  // namespace pierharness
