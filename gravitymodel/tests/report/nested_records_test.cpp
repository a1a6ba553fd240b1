// The nested records of the data model refuse a version above the one their
// writer writes, a version or flag outside the values their format defines
// and a missing line, and every record that holds one fails with it: one
// table of damaged copies of what the writer wrote per reader family.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <qbtest/record_damage.h>

#include "gravitymodel/borehole.h"
#include "gravitymodel/cell_fill.h"
#include "gravitymodel/chenxiang_juxing.h"
#include "gravitymodel/crane.h"
#include "gravitymodel/design_conditions.h"
#include "gravitymodel/gaiban.h"
#include "gravitymodel/mt_material.h"
#include "gravitymodel/soil_domain.h"
#include "gravitymodel/niutui.h"
#include "gravitymodel/wall_opens.h"

using namespace gravitymodel;
using qbtest::DamagedRecord;
using qbtest::ExpectRefused;
using qbtest::FieldOutside;
using qbtest::FirstLines;
using qbtest::NewerRecord;
using qbtest::WithField;

namespace {

template <class Record>
std::string Written(const Record& record) {
    auto f = calcframe::TextFile::ToMemory();
    record.Save_Data(f.get());
    return f->Bytes();
}

// A list of one opening: version, switches, sizes, the empty gap array and
// the one-index array (lines 1 to 6).
CGRQWCXOpens OneOpening() {
    CGRQWCXOpens opens;
    opens.Count = 1;
    opens.SizeIndices = {0};
    return opens;
}

}  // namespace

TEST(GmNestedRecords, BoreholeLayersAndCurves) {
    // Borehole lines 1-3; the first layer from line 4: its base line, name
    // and number, the soil line (7), the parameters, the curve's version (9)
    // and count (10) and nine points; the second layer from line 20.
    const std::string hole = Written(CMTBZZK());
    ExpectRefused(
        {
            {"newer borehole", WithField(hole, 1, 1, "4"), NewerRecord(1, 4, 3)},
            {"borehole version 0", WithField(hole, 1, 1, "0"), FieldOutside(1, 1, "版本", 0, 1, 3)},
            {"newer layer", WithField(hole, 4, 4, "1000000000"), NewerRecord(4, 1000000000, 1)},
            {"layer version -1", WithField(hole, 4, 4, "-1"), FieldOutside(4, 4, "版本", -1, 0, 1)},
            {"newer soil line", WithField(hole, 7, 18, "2"), NewerRecord(7, 2, 1)},
            {"soil line version -1", WithField(hole, 7, 18, "-1"), FieldOutside(7, 18, "版本", -1, 0, 1)},
            {"newer curve", WithField(hole, 9, 1, "2"), NewerRecord(9, 2, 1)},
            {"curve count -1", WithField(hole, 10, 1, "-1"), "第10行的数目-1不在0…"},
            {"second layer newer", WithField(hole, 20, 4, "2"), NewerRecord(20, 2, 1)},
            {"second layer cut short", FirstLines(hole, 24), ""},
        },
        [](calcframe::TextFile* f) {
            CMTBZZK hole;
            return hole.Load_Data(f);
        });
}

TEST(GmNestedRecords, SoilDomainRegions) {
    // The version, no extra node, one region: its layer record (lines 4 to
    // 19), its region line (20) and its three point numbers (21).
    CSoilLayerDomain domain;
    domain.Layers.resize(1);
    domain.Layers[0].NodeNos = {1, 2, 3};
    auto out = calcframe::TextFile::ToMemory();
    domain.SaveData(out.get());
    const std::string bytes = out->Bytes();
    ExpectRefused(
        {
            {"newer domain", WithField(bytes, 1, 1, "2"), NewerRecord(1, 2, 1)},
            {"regions -1", WithField(bytes, 3, 1, "-1"), "第3行的数目-1不在0…"},
            {"newer region line", WithField(bytes, 20, 6, "2"), NewerRecord(20, 2, 1)},
            {"points counted twice, differently", WithField(bytes, 20, 1, "1000000000"),
             "第20行的边界点数1000000000与第21行的3个点号不符"},
            {"version 0 without its days", WithField(bytes, 20, 6, "0"), ""},
            {"a point number that is no whole number", WithField(bytes, 21, 3, "1e308"), ""},
        },
        [](calcframe::TextFile* f) {
            CSoilLayerDomain domain;
            return domain.LoadData(f);
        });
    // A layer number that is a number not finite is noted as one, so that
    // the file's reader refuses the file; one that only starts like one is
    // a text.
    for (const char* number : {"nan", "inf", "1e999", "infill"}) {
        SCOPED_TRACE(number);
        auto f = calcframe::TextFile::FromBytes(WithField(bytes, 6, 1, number));
        calcframe::NonFiniteWatch watch;
        CSoilLayerDomain read;
        EXPECT_EQ(read.LoadData(f.get()), 1);
        EXPECT_EQ(watch.First(), std::string(number) == "infill" ? "" : number);
    }
}

TEST(GmNestedRecords, WaterLevelAndSeismicInfo) {
    const std::string level = Written(CMTShuiWeiInfo());
    ExpectRefused(
        {
            {"newer level", WithField(level, 1, 3, "2"), NewerRecord(1, 2, 1)},
            {"level version -1", WithField(level, 1, 3, "-1"), FieldOutside(1, 3, "版本", -1, 0, 1)},
            {"a wave missing", FirstLines(level, 3), ""},
        },
        [](calcframe::TextFile* f) {
            CMTShuiWeiInfo level;
            return level.Load_Data(f);
        });
    const std::string seismic = Written(CMTDiZhenInfo());
    ExpectRefused(
        {
            {"newer seismic info", WithField(seismic, 1, 10, "2"), NewerRecord(1, 2, 1)},
            {"seismic version -1", WithField(seismic, 1, 10, "-1"), FieldOutside(1, 10, "版本", -1, 0, 1)},
            {"no line", "", ""},
        },
        [](calcframe::TextFile* f) {
            CMTDiZhenInfo seismic;
            return seismic.Load_Data(f);
        });
}

TEST(GmNestedRecords, CranesAndOutriggers) {
    // The crane's line, code and model; the first outrigger from line 4:
    // its line, name, two wheels and one state (name and load).
    CMTMenJi written;
    auto out = calcframe::TextFile::ToMemory();
    written.SaveData(out.get());
    const std::string crane = out->Bytes();
    ExpectRefused(
        {
            {"newer crane", WithField(crane, 1, 9, "2"), NewerRecord(1, 2, 1)},
            {"crane version -1", WithField(crane, 1, 9, "-1"), FieldOutside(1, 9, "版本", -1, 0, 1)},
            {"newer outrigger", WithField(crane, 4, 8, "2"), NewerRecord(4, 2, 1)},
            {"a state's load missing", FirstLines(crane, 8), ""},
        },
        [](calcframe::TextFile* f) {
            CMTMenJi crane;
            return crane.LoadData(f);
        });
}

TEST(GmNestedRecords, MaterialsAndMemberNames) {
    const std::string fill = Written(CMTMaterial_TL());
    ExpectRefused(
        {
            {"newer material", WithField(fill, 1, 6, "2"), NewerRecord(1, 2, 1)},
            {"material version -1", WithField(fill, 1, 6, "-1"), FieldOutside(1, 6, "版本", -1, 0, 1)},
            {"name line missing", FirstLines(fill, 1), ""},
            {"fill line missing", FirstLines(fill, 2), ""},
            {"no line", "", ""},
        },
        [](calcframe::TextFile* f) {
            CMTMaterial_TL fill;
            return fill.Load_Data(f);
        });
    ExpectRefused({{"no line", "", ""}, {"name line missing", FirstLines(Written(CMTMaterial_GJ()), 1), ""}},
                  [](calcframe::TextFile* f) {
                      CMTMaterial_GJ member;
                      return member.Load_Data(f);
                  });
    // The cover slab: the member line with its name flag (field 5), the
    // name, its material (lines 3 and 4), its sizes.
    const std::string slab = Written(CGRQWGaiBan());
    ExpectRefused(
        {
            {"name flag 2", WithField(slab, 1, 5, "2"), FieldOutside(1, 5, "标志", 2, 0, 1)},
            {"name flag -1", WithField(slab, 1, 5, "-1"), FieldOutside(1, 5, "标志", -1, 0, 1)},
            {"newer material", WithField(slab, 3, 6, "2"), NewerRecord(3, 2, 1)},
            {"material name missing", FirstLines(slab, 3), ""},
        },
        [](calcframe::TextFile* f) {
            CGRQWGaiBan slab;
            return slab.Load_Data(f);
        });
}

TEST(GmNestedRecords, CorbelsOpeningsAndFill) {
    const std::string corbel = Written(CGRQWNiuTui());
    ExpectRefused(
        {
            {"newer corbel", WithField(corbel, 1, 1, "2"), NewerRecord(1, 2, 1)},
            {"corbel version 0", WithField(corbel, 1, 1, "0"), FieldOutside(1, 1, "版本", 0, 1, 1)},
            {"sizes missing", FirstLines(corbel, 1), ""},
        },
        [](calcframe::TextFile* f) {
            CGRQWNiuTui corbel;
            return corbel.Load_Data(f);
        });
    const std::string list = Written(OneOpening());
    ExpectRefused(
        {
            {"newer list", WithField(list, 1, 1, "3"), NewerRecord(1, 3, 2)},
            {"list version 0", WithField(list, 1, 1, "0"), FieldOutside(1, 1, "版本", 0, 1, 2)},
            {"list version -1", WithField(list, 1, 1, "-1"), FieldOutside(1, 1, "版本", -1, 1, 2)},
            {"count -1", WithField(list, 3, 2, "-1"), "第3行的数目-1不在0…"},
            {"count 0 over an index line", WithField(list, 3, 2, "0"), FieldOutside(5, 2, "行数", 1, 0, 0)},
            {"index lines 0", WithField(list, 5, 2, "0"), FieldOutside(5, 2, "行数", 0, 1, 1)},
            {"five to a line", WithField(list, 5, 1, "5"), FieldOutside(5, 1, "标志", 5, 10, 10)},
            {"index line missing", FirstLines(list, 5), ""},
        },
        [](calcframe::TextFile* f) {
            CGRQWCXOpens list;
            return list.Load_Data(f);
        });
    CGRQWWallOpens wall;
    wall.SegmentCount = 1;
    wall.Lists[0] = OneOpening();
    const std::string walls = Written(wall);
    ExpectRefused(
        {
            {"newer wall", WithField(walls, 1, 1, "2"), NewerRecord(1, 2, 1)},
            {"nine segments", WithField(walls, 2, 3, "9"), "第2行的数目9不在0…8之内"},
            {"newer list of a segment", WithField(walls, 3, 1, "3"), NewerRecord(3, 3, 2)},
        },
        [](calcframe::TextFile* f) {
            CGRQWWallOpens wall;
            return wall.Load_Data(f);
        });
    CGRQWChenXiangTianLiao fill;
    fill.LayerCount = 1;
    const std::string cell = Written(fill);
    ExpectRefused(
        {
            {"three fill layers", WithField(cell, 1, 1, "3"), "第1行的数目3不在0…2之内"},
            {"fill layers -1", WithField(cell, 1, 1, "-1"), "第1行的数目-1不在0…2之内"},
            {"newer fill material", WithField(cell, 3, 6, "2"), NewerRecord(3, 2, 1)},
        },
        [](calcframe::TextFile* f) {
            CGRQWChenXiangTianLiao fill;
            return fill.Load_Data(f);
        });
}

TEST(GmNestedRecords, RectangularCaissonFailsWhole) {
    // Version, the member line, its name, its material (lines 4 and 5),
    // the sizes, the front toe's version (7) and sizes.
    const std::string caisson = Written(CGRQWChenXiang_JuXing());
    const std::vector<DamagedRecord> cases = {
        {"newer caisson", WithField(caisson, 1, 1, "4"), NewerRecord(1, 4, 3)},
        {"caisson version 0", WithField(caisson, 1, 1, "0"), FieldOutside(1, 1, "版本", 0, 1, 3)},
        {"newer material", WithField(caisson, 4, 6, "2"), NewerRecord(4, 2, 1)},
        {"newer front toe", WithField(caisson, 7, 1, "2"), NewerRecord(7, 2, 1)},
        {"cut after the toes", FirstLines(caisson, 10), ""},
    };
    CGRQWChenXiang_JuXing kept;
    kept.m_B = 9.5;
    const std::string before = Written(kept);
    ExpectRefused(cases, [&kept](calcframe::TextFile* f) { return kept.Load_Data(f); });
    EXPECT_EQ(Written(kept), before);
}
