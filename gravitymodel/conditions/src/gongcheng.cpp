#include "gravitymodel/gongcheng.h"

#include <calcframe/field_scan.h>
#include <calcframe/globals.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>

#include "counted_records.h"
#include "gravitymodel/material_list.h"
#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {

template <class Array>
void SaveAll(calcframe::TextFile* f, const Array& items) {
    for (const auto& item : items) item.Save_Data(f);
}

// Every item of the array read; false at the first that is refused.
template <class Array>
bool LoadAll(calcframe::TextFile* f, Array& items) {
    for (auto& item : items)
        if (!item.Load_Data(f)) return false;
    return true;
}

template <class Array>
int LoadCounted(calcframe::TextFile* f, int count, Array& items) {
    return ReadCountedRecords(f, count, items, [f](auto& item) { return item.Load_Data(f); });
}

// The default list file in the program folder, or null. Only an absolute
// program folder is used, so a relative one never reads the current folder.
std::unique_ptr<calcframe::TextFile> OpenDefaultList(const char* name) {
    if (G_strExePath.empty() || G_strExePath.front() != '/') return nullptr;
    return calcframe::TextFile::Open(G_strExePath + name, "rt");
}

}  // namespace

CMTGongCheng::CMTGongCheng() {
    m_nInt1 = -1;
    m_nInt2 = -1;
    m_nInt3 = 2;
    SetDefaultValue();
    SetDefaultMat();
}

void CMTGongCheng::SetDefaultValue() {
    ShuiWei[0].Elevation = 5.82;
    ShuiWei[1].Elevation = 4.73;
    ShuiWei[2].Elevation = 0.59;
    ShuiWei[3].Elevation = -0.6;
    Winds[1].Scale = 6;
    Winds[1].Speed = 13.8;
}

void CMTGongCheng::SetDefaultMat() {
    if (auto f = OpenDefaultList("DefaultGJ.cl"))
        Load_MatGJ(f.get());
    else
        MatGJ.clear();
    if (auto f = OpenDefaultList("DefaultTL.cl"))
        Load_MatTL(f.get());
    else
        MatTL.clear();
}

int CMTGongCheng::Load_MatGJ(calcframe::TextFile* f) { return LoadMaterialList(f, MatGJ, kMaxMatGJ); }
int CMTGongCheng::Save_MatGJ(calcframe::TextFile* f) const { return SaveMaterialList(f, MatGJ); }
int CMTGongCheng::Load_MatTL(calcframe::TextFile* f) { return LoadMaterialList(f, MatTL, kMaxMatTL); }
int CMTGongCheng::Save_MatTL(calcframe::TextFile* f) const { return SaveMaterialList(f, MatTL); }

int CMTGongCheng::LoadData(const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "rt");
    if (!f) return 0;
    // The records are read in place: the project as it was is kept in its
    // own format and read back when the file is refused.
    auto before = calcframe::TextFile::ToMemory();
    Save_Data(before.get());
    {
        // A number that is not finite makes no project; a nested record
        // that refused its lines says why.
        calcframe::NonFiniteWatch nonFinite(*f);
        calcframe::ReadFaultWatch recordFault;
        const int taken = Load_Data(f.get());
        if (taken == 1 && !nonFinite.First().empty())
            LoadFault = calcframe::NonFiniteText(nonFinite);
        else if (!recordFault.First().empty())
            LoadFault = recordFault.First();
        else if (taken == 1)
            return 1;
    }
    const std::string fault = LoadFault;
    auto back = calcframe::TextFile::FromBytes(before->Bytes());
    Load_Data(back.get());
    LoadFault = fault;
    return -1;
}

int CMTGongCheng::SaveData(const std::string& path) {
    auto f = calcframe::TextFile::Open(path, "wt");
    if (!f) return 0;
    Save_Data(f.get());
    return f->Close() ? 1 : 0;
}

// Records: base information; "ships,file version"; the ships; the five
// water levels; the current; the ice count and records; the three winds;
// the seismic data; both operating-condition blocks; the geology; the
// member and the
// fill materials; the backfill top.
int CMTGongCheng::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    BaseInfo.Save_Data(f);
    f->Printf("%d,%d\n", ShipCount, kFileVersion);
    for (int i = 0; i < ShipCount; ++i) Ships[static_cast<std::size_t>(i)].Save_Data(f);
    SaveAll(f, ShuiWei);
    ShuiLiu.Save_Data(f);
    f->Printf("%d\n", IceCount);
    for (int i = 0; i < IceCount; ++i) Ice[static_cast<std::size_t>(i)].Save_Data(f);
    SaveAll(f, Winds);
    DiZhen.Save_Data(f);
    SaveAll(f, GongYi);
    DiZhi.Save_Data(f);
    Save_MatGJ(f);
    Save_MatTL(f);
    f->Printf("%f\n", BackfillTop);
    return 1;
}

// Older files: below version 3 only the first operating-condition block;
// below 2 a ship count under 1 means one default ship and no ship record;
// version 0 has no backfill top.
int CMTGongCheng::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    LoadFault.clear();
    long long newer = 0;
    if (BaseInfo.Load_Data(f, &newer) != 1) {
        LoadFault = newer ? calcframe::NewerVersionText(newer, CMTBaseInfo::kVersion) : calcframe::ReadStopText(*f);
        return 0;
    }
    std::string line;
    int ships = ShipCount;
    int version = 0;
    if (!ReadRecordLine(f, kRecordLineCap, line) || calcframe::vsscanf(line, "%d,%d\n", &ships, &version) < 1 ||
        version < 0) {
        LoadFault = calcframe::ReadStopText(*f);
        return 0;
    }
    if (version > kFileVersion) {
        LoadFault = calcframe::NewerVersionText(version, kFileVersion);
        return 0;
    }
    if (version < 2 && ships < 1) {
        ShipCount = 1;
        Ships[0] = CMTShipInfo();
    } else {
        const int kept = LoadCounted(f, ships, Ships);
        if (kept < 0) {
            LoadFault = calcframe::ReadStopText(*f);
            return 0;
        }
        ShipCount = kept;
    }
    if (!LoadAll(f, ShuiWei) || !ShuiLiu.Load_Data(f)) {
        LoadFault = calcframe::ReadStopText(*f);
        return 0;
    }
    int ice = IceCount;
    if (ReadRecordLine(f, kRecordLineCap, line)) calcframe::vsscanf(line, "%d", &ice);
    const int iceKept = LoadCounted(f, ice, Ice);
    if (iceKept < 0) {
        LoadFault = calcframe::ReadStopText(*f);
        return 0;
    }
    IceCount = iceKept;
    if (!LoadAll(f, Winds) || !DiZhen.Load_Data(f) || !GongYi[0].Load_Data(f) ||
        (version >= 3 && !GongYi[1].Load_Data(f))) {
        LoadFault = calcframe::ReadStopText(*f);
        return 0;
    }
    // A file that ends before the geology is cut short.
    if (f->BytesLeft() == 0) {
        LoadFault = calcframe::ReadStopText(*f);
        return 0;
    }
    if (!DiZhi.Load_Data(f)) {
        LoadFault = calcframe::ReadStopText(*f);
        return 0;
    }
    // A file that ends early keeps the lists it does not reach.
    if ((f->BytesLeft() > 0 && !Load_MatGJ(f)) || (f->BytesLeft() > 0 && !Load_MatTL(f))) {
        LoadFault = calcframe::ReadStopText(*f);
        return 0;
    }
    if (version >= 1 && ReadRecordLine(f, kRecordLineCap, line)) calcframe::vsscanf(line, "%g", &BackfillTop);
    return 1;
}

}  // namespace gravitymodel
