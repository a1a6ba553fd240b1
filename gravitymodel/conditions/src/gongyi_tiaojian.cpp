#include "gravitymodel/gongyi_tiaojian.h"

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "counted_records.h"
#include "gravitymodel/record_lines.h"

namespace gravitymodel {

namespace {

template <class Load>
void WriteList(calcframe::TextFile* f, const LoadList<Load>& list) {
    f->Printf("%d\n", list.Count);
    for (int i = 0; i < list.Count; ++i) list.Items[static_cast<std::size_t>(i)].Save_Data(f);
}

template <class Load>
void ReadList(calcframe::TextFile* f, LoadList<Load>& list) {
    list.Count = ReadCountedRecords(f, ReadIntLine(f, kRecordLineCap), list.Items, [f](Load& l) { l.Load_Data(f); });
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
    f->Printf("%d,%f,%d\n", CraneCount, FrontRailDistance, 1);
    for (int i = 0; i < CraneCount; ++i) Cranes[static_cast<std::size_t>(i)].SaveData(f);
    return 1;
}

int CMTGongYiTiaoJian::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    ReadList(f, DuiHuo1);
    ReadList(f, DuiHuo2);
    ReadList(f, JiZhong1);
    ReadList(f, FenBu1);
    ReadList(f, JiZhong2);
    ReadList(f, FenBu2);
    std::string line;
    int cranes = CraneCount;
    int version = 0;
    if (ReadRecordLine(f, kRecordLineCap, line)) calcframe::vsscanf(line, "%d,%g,%d\n", &cranes, &FrontRailDistance, &version);
    CraneCount = ReadCountedRecords(f, cranes, Cranes, [f](CMTMenJi& c) { c.LoadData(f); });
    if (version == 0)
        for (std::size_t i = 1; i < Cranes.size(); ++i) Cranes[i] = Cranes[0];
    return 1;
}

}  // namespace gravitymodel
