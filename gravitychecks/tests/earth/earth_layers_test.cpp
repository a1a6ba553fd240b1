// The layer stack: which layer and which side of the water table a depth
// belongs to, wall friction, overburden, growing and shrinking, and the
// text record.

#include <gtest/gtest.h>

#include <calcframe/text_file.h>
#include <qbtest/record_damage.h>

#include "gravitychecks/earth_layers.h"

namespace {

CStdTuCeng Layer(double thickness, double gamaAbove, double gamaBelow, double fai, double delta) {
    CStdTuCeng l;
    l.thickness = thickness;
    l.GamaAbove = gamaAbove;
    l.GamaBelow = gamaBelow;
    l.FaiAbove = l.FaiBelow = fai;
    l.DeltaAbove = delta;
    l.DeltaBelow = delta / 2.0;
    return l;
}

CTuYaLiTuCeng TwoThree() {
    CTuYaLiTuCeng list;
    list.layers = {Layer(2.0, 18.0, 8.0, 30.0, 10.0), Layer(3.0, 19.0, 9.0, 34.0, 12.0)};
    return list;
}

TEST(GcEarthLayers, LayerAtADepthTakesTheAskedSideOfABoundary) {
    const CTuYaLiTuCeng list = TwoThree();
    struct Case {
        double depth;
        int upper;
        int id;
    } cases[] = {{0.0, 1, 0}, {0.0, 0, 0}, {2.0, 1, 0}, {2.0, 0, 1}, {7.0, 1, 1}, {7.0, 0, 1}, {4.9, 0, 1}};
    for (const Case& c : cases) EXPECT_EQ(list.Get_TuCengID(c.depth, c.upper), c.id) << c.depth << "/" << c.upper;
    EXPECT_EQ(CTuYaLiTuCeng{}.layers.size(), 1u);
    CTuYaLiTuCeng empty;
    empty.layers.clear();
    EXPECT_EQ(empty.Get_TuCengID(1.0, 1), -1);
    EXPECT_EQ(empty.Get_Fai(1.0, 1), 0.0);
    EXPECT_EQ(empty.Get_TuZhong(3.0), 0.0);
}

TEST(GcEarthLayers, WaterTableAndWallFriction) {
    CTuYaLiTuCeng list = TwoThree();
    list.waterDepth = 3.0;
    EXPECT_EQ(list.IsUnderWater(3.0, 1), 0);
    EXPECT_EQ(list.IsUnderWater(3.0, 0), 1);
    EXPECT_DOUBLE_EQ(list.Get_Gama(3.0, 1), 19.0);
    EXPECT_DOUBLE_EQ(list.Get_Gama(3.0, 0), 9.0);
    EXPECT_DOUBLE_EQ(list.Get_Delta(2.5, 1), 12.0);
    EXPECT_DOUBLE_EQ(list.Get_Delta(3.5, 1), 6.0);
    list.SetDiZhenJiao(1.5, 3.0);
    EXPECT_DOUBLE_EQ(list.Get_DiZhenJiao(3.0, 1), 1.5);
    EXPECT_DOUBLE_EQ(list.Get_DiZhenJiao(3.0, 0), 3.0);

    list.frictionCutOn = 1;
    list.frictionCutDepth = 2.0;
    EXPECT_EQ(list.Get_Delta(1.0, 0), 0.0);
    EXPECT_EQ(list.Get_Delta(1.999995, 1), 10.0);  // not below 2 − 0.00001
    // The lower side compares with the cut moved down by 0.00001.
    EXPECT_EQ(list.Get_Delta(2.0, 0), 0.0);
    EXPECT_EQ(list.Get_Delta(2.00002, 0), 12.0);
    list.noWallFriction = 1;
    EXPECT_EQ(list.Get_Delta(4.0, 0), 0.0);
}

TEST(GcEarthLayers, OverburdenSplitsAtTheWaterAndGoesOnBelowTheStack) {
    CTuYaLiTuCeng list = TwoThree();
    // No water: 18·2 + 19·2.
    EXPECT_DOUBLE_EQ(list.Get_TuZhong(4.0), 74.0);
    list.waterDepth = 3.0;
    // 18·2 + 19·1 + 9·1 at 4 m; below the stack (5 m) the last layer goes
    // on under water: + 9·(5 − 4) … at 7 m: 36 + 19 + 9·2 + 9·2.
    EXPECT_DOUBLE_EQ(list.Get_TuZhong(4.0), 64.0);
    EXPECT_DOUBLE_EQ(list.Get_TuZhong(7.0), 36.0 + 19.0 + 18.0 + 18.0);
    list.waterDepth = 6.0;  // water below the stack: the tail splits too
    EXPECT_DOUBLE_EQ(list.Get_TuZhong(7.0), 36.0 + 57.0 + 19.0 + 9.0);
}

TEST(GcEarthLayers, GrowingAndShrinking) {
    CTuYaLiTuCeng list = TwoThree();
    EXPECT_EQ(list.AddTuCeng(), 3);
    EXPECT_DOUBLE_EQ(list.layers[2].thickness, 3.0);
    EXPECT_EQ(list.SubTuCeng(), 2);
    EXPECT_EQ(list.SubTuCeng(), 1);
    EXPECT_EQ(list.SubTuCeng(), 0);  // the last layer stays
    EXPECT_EQ(list.layers.size(), 1u);
    list.layers.clear();  // as a file with no layers leaves it
    EXPECT_EQ(list.AddTuCeng(), 1);
    EXPECT_DOUBLE_EQ(list.layers[0].thickness, 2.0);
    EXPECT_EQ(list.layers[0].tag, -1);
}

TEST(GcEarthLayers, RecordRoundTripAndRefusedCounts) {
    CTuYaLiTuCeng list = TwoThree();
    list.layers[1].SetName("粉质 黏土");
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(list.SaveData(out.get()), 1);
    EXPECT_EQ(out->Bytes().substr(0, 2), "2\n");

    CTuYaLiTuCeng back;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(back.LoadData(in.get()), 1);
    ASSERT_EQ(back.layers.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_DOUBLE_EQ(back.layers[i].thickness, list.layers[i].thickness);
        EXPECT_DOUBLE_EQ(back.layers[i].DeltaAbove, list.layers[i].DeltaAbove);
        EXPECT_DOUBLE_EQ(back.layers[i].DeltaBelow, list.layers[i].DeltaBelow);
        EXPECT_DOUBLE_EQ(back.layers[i].FaiAbove, list.layers[i].FaiAbove);
    }
    EXPECT_EQ(back.layers[1].Name, "粉质 黏土");

    // The thickness line is read last and wins over the layer's own δ.
    std::string bytes = out->Bytes();
    const std::string line = "\n2.000000,10.000000,5.000000,25.000000\n";
    const auto at = bytes.find(line);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, line.size(), "\n2.5,7,6,25\n");
    auto edited = calcframe::TextFile::FromBytes(bytes);
    ASSERT_EQ(back.LoadData(edited.get()), 1);
    EXPECT_DOUBLE_EQ(back.layers[0].thickness, 2.5);
    EXPECT_DOUBLE_EQ(back.layers[0].DeltaAbove, 7.0);

    for (const char* bad : {"-1\n", "5000\n1\n", ""}) {
        CTuYaLiTuCeng kept = TwoThree();
        auto f = calcframe::TextFile::FromBytes(bad);
        EXPECT_EQ(kept.LoadData(f.get()), 0) << bad;
        EXPECT_EQ(kept.layers.size(), 2u);
    }
    EXPECT_EQ(list.LoadData(nullptr), 0);
    EXPECT_EQ(list.SaveData(nullptr), 0);
}

TEST(GcNestedEarthLayers, DamagedLayersRefuseTheWholeList) {
    // The count; the first layer from line 2: its base line, name, number,
    // soil line (5), parameters, curve version (7) and count (8), nine
    // points and its thickness line (18); the second layer from line 19.
    auto out = calcframe::TextFile::ToMemory();
    TwoThree().SaveData(out.get());
    const std::string list = out->Bytes();
    using qbtest::WithField;
    CTuYaLiTuCeng kept = TwoThree();
    kept.layers[0].thickness = 4.5;
    auto before = calcframe::TextFile::ToMemory();
    kept.SaveData(before.get());
    qbtest::ExpectRefused(
        {
            {"count -1", WithField(list, 1, 1, "-1"), "第1行的数目-1不在0…"},
            {"newer layer", WithField(list, 2, 4, "2"), qbtest::NewerRecord(2, 2, 1)},
            {"soil line version -1", WithField(list, 5, 18, "-1"), qbtest::FieldOutside(5, 18, "版本", -1, 0, 1)},
            {"newer curve", WithField(list, 7, 1, "2"), qbtest::NewerRecord(7, 2, 1)},
            {"thickness line missing", qbtest::FirstLines(list, 17), ""},
            {"second layer newer", WithField(list, 19, 4, "3"), qbtest::NewerRecord(19, 3, 1)},
        },
        [&kept](calcframe::TextFile* f) { return kept.LoadData(f); });
    auto after = calcframe::TextFile::ToMemory();
    kept.SaveData(after.get());
    EXPECT_EQ(after->Bytes(), before->Bytes());
}

}  // namespace
