/*
 * Writes and reads one operating-condition block: six load lists, then a line with crane count,
 * front rail distance and version, then the cranes. The lists carry no tags, so only their order
 * tells them apart, and writer and reader must keep the same one.
 */
#include "gravitymodel/gongyi_tiaojian.h"

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "counted_records.h"
#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {

constexpr int kCraneListVersion = 1;  // the layout the writer writes

template <class Load>
void WriteList(calcframe::TextFile* f, const LoadList<Load>& list) {
    f->Printf("%d\n", list.Count);
    for (int i = 0; i < list.Count; ++i) list.Items[static_cast<std::size_t>(i)].Save_Data(f);
}

template <class Load>
bool ReadList(calcframe::TextFile* f, LoadList<Load>& list) {
    std::string line;
    int count = 0;
    if (!ReadRecordLine(f, kRecordLineCap, line) || calcframe::vsscanf(line, "%d", &count) != 1) return false;
    const int kept = ReadCountedRecords(f, count, list.Items, [f](Load& l) { return l.Load_Data(f); });
    // Count is set only after the records are accepted, so a refused list keeps its old count,
    // though some items may already be overwritten.
    if (kept < 0) return false;
    list.Count = kept;
    return true;
}

}  // namespace

CMTGongYiTiaoJian::CMTGongYiTiaoJian() {
    Cranes[0].Code = "MJ1";
    Cranes[1].Code = "MJ2";
}

int CMTGongYiTiaoJian::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    WriteList(f, DuiHuo1);
    WriteList(f, DuiHuo2);
    WriteList(f, JiZhong1);
    WriteList(f, FenBu1);
    WriteList(f, JiZhong2);
    WriteList(f, FenBu2);
    f->Printf("%d,%f,%d\n", CraneCount, FrontRailDistance, kCraneListVersion);
    for (int i = 0; i < CraneCount; ++i) Cranes[static_cast<std::size_t>(i)].SaveData(f);
    return 1;
}

int CMTGongYiTiaoJian::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    if (!ReadList(f, DuiHuo1) || !ReadList(f, DuiHuo2) || !ReadList(f, JiZhong1) || !ReadList(f, FenBu1) ||
        !ReadList(f, JiZhong2) || !ReadList(f, FenBu2))
        return 0;
    std::string line;
    // Starts from the current count, which stands if the line gives none.
    int cranes = CraneCount;
    int version = 0;
    if (!ReadRecordLine(f, kRecordLineCap, line)) return 0;
    calcframe::vsscanf(line, "%d,%g,%d\n", &cranes, &FrontRailDistance, &version);
    // Version 0 stored one crane for all.
    if (!RecordVersionKnown(*f, version, 0, kCraneListVersion, 3)) return 0;
    const int kept = ReadCountedRecords(f, cranes, Cranes, [f](CMTMenJi& c) { return c.LoadData(f); });
    if (kept < 0) return 0;
    CraneCount = kept;
    // Copies the first crane over the whole array, not just the cranes in use, and only after the
    // records are read, so that the copies hold the loaded data.
    if (version == 0)
        for (std::size_t i = 1; i < Cranes.size(); ++i) Cranes[i] = Cranes[0];
    return 1;
}

}  // namespace gravitymodel
