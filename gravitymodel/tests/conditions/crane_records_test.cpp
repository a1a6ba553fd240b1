// Records of the cranes and of the operating-condition block: round trips,
// the older forms, and counts beyond the arrays.

#include <gtest/gtest.h>

#include <calcframe/text_file.h>
#include <winport/encoding.h>
#include <winport/format.h>

#include "gm_test_support.h"
#include "gravitymodel/gongyi_tiaojian.h"

using namespace gravitymodel;

namespace {

// The record as UTF-8.
std::string Saved(const CMTMenJi& crane) {
    // The stream holds GBK, so the bytes are converted before they meet the UTF-8 literals of the
    // tests. EXPECT is used because gtest's ASSERT cannot stand in a function that returns a
    // value; after a failed save the conversion still runs.
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(crane.SaveData(out.get()), 1);
    return winport::GbkToUtf8(out->Bytes()).text;
}

// Undoes the conversion in Saved: the loaders expect GBK bytes, while the literals and Saved's
// result are UTF-8.
std::string Gbk(std::string_view utf8) { return winport::Utf8ToGbk(utf8).text; }

}  // namespace

TEST(GmCraneRecords, DefaultsAndRoundTrip) {
    const CMTMenJi defaults;
    EXPECT_EQ(defaults.Outriggers[2].Name, "C");
    EXPECT_EQ(defaults.Outriggers[0].Wheels[0].Spacing, 0.177);
    EXPECT_EQ(defaults.Outriggers[0].Wheels[1].Spacing, 0.375);
    EXPECT_EQ(defaults.Outriggers[0].StateNames[9], "状态10");
    const CMTGongYiTiaoJian block;
    // The block numbers its own cranes MJ1 and MJ2; a crane made alone has the code M1, as the
    // expected record below shows.
    EXPECT_EQ(block.Cranes[0].Code, "MJ1");
    EXPECT_EQ(block.Cranes[1].Code, "MJ2");

    // The written form of a default crane, outrigger by outrigger.
    const std::string outrigger = "1,2,440.000000,440.000000,440.000000,440.000000,1,1\n%s\n"
                                  "0.177000,0.000000,0.000000,0.000000\n0.375000,0.000000,0.000000,0.000000\n"
                                  "状态1\n440.000000\n";
    // The 4 near the end of the first line is the outrigger count, matched by the four names in
    // the loop. In an outrigger the second value 2 and the seventh value 1 are the wheel and state
    // counts, hence two wheel lines and one state name with its load. Comparing the whole text
    // pins the field order, which a round trip alone would miss if reader and writer changed
    // alike.
    std::string expected = "1,1,5.000000,30.000000,115.000000,26.000000,17.500000,4,1\nM1\nMh-2-25-1\n";
    for (const char* name : {"A", "B", "C", "D"}) expected += winport::Format(outrigger, name);
    EXPECT_EQ(Saved(defaults), expected);

    CMTMenJi crane;
    crane.Code = "岸桥1";
    crane.Model = "型号,带逗号";  // on a line of its own a comma survives
    crane.BaseDistance = 16.25;
    crane.OutriggerCount = 3;
    CMTMenJiZhiTui& a = crane.Outriggers[0];
    a.Name = "前A";
    // The counts have to grow with the data: a default outrigger writes two wheels and one state,
    // so wheel 2 and state 1 below would otherwise not reach the file.
    a.WheelCount = 3;
    a.Wheels[2].Spacing = 0.5;
    a.Reals[3] = 12.5;
    a.StateCount = 2;
    a.StateNames[1] = "满载";
    a.StateLoads[1] = 612.5;
    // The extra line marks where the record ends. If LoadData read a line too few or too many,
    // NextLine below would not return it.
    auto in = calcframe::TextFile::FromBytes(Gbk(Saved(crane)) + "after\n");
    CMTMenJi back;
    ASSERT_EQ(back.LoadData(in.get()), 1);
    EXPECT_EQ(gm_test::NextLine(in.get()), "after\n");
    EXPECT_EQ(back.Code, "岸桥1");
    EXPECT_EQ(back.Model, "型号,带逗号");
    EXPECT_EQ(back.BaseDistance, 16.25);
    EXPECT_EQ(back.OutriggerCount, 3);
    EXPECT_EQ(back.Outriggers[0].Name, "前A");
    EXPECT_EQ(back.Outriggers[0].WheelCount, 3);
    EXPECT_EQ(back.Outriggers[0].Wheels[2].Spacing, 0.5);
    EXPECT_EQ(back.Outriggers[0].Reals[3], 12.5);
    EXPECT_EQ(back.Outriggers[0].StateNames[1], "满载");
    EXPECT_EQ(back.Outriggers[0].StateLoads[1], 612.5);

    EXPECT_EQ(crane.LoadData(nullptr), 0);
    EXPECT_EQ(crane.SaveData(nullptr), 0);
    EXPECT_EQ(block.Save_Data(nullptr), 0);
}

// Fixture crane_v0.txt: expected values in its comments.
TEST(GmCraneRecords, VersionZeroCraneAndOutriggers) {
    auto in = calcframe::TextFile::FromBytes(gm_test::Fixture("conditions", "crane_v0.txt"));
    CMTMenJi crane;
    ASSERT_EQ(crane.LoadData(in.get()), 1);
    EXPECT_EQ(gm_test::NextLine(in.get()), "next record\n");
    EXPECT_EQ(crane.Code, "QZ1");
    EXPECT_EQ(crane.Model, "Mh-10-40");
    EXPECT_EQ(crane.MaxLift, 10.0);
    EXPECT_EQ(crane.SelfWeight, 200.0);
    EXPECT_EQ(crane.RailGauge, 10.5);
    EXPECT_EQ(crane.BaseDistance, 16.0);
    EXPECT_EQ(crane.OutriggerCount, 2);
    const CMTMenJiZhiTui& a = crane.Outriggers[0];
    EXPECT_EQ(a.Name, "甲");
    EXPECT_EQ(a.WheelCount, 2);
    EXPECT_EQ(a.Wheels[0].Spacing, 0.2);
    EXPECT_EQ(a.Wheels[1].Spacing, 0.4);
    EXPECT_EQ(a.Reals, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(a.StateCount, 2);
    EXPECT_EQ(a.StateNames[0], "工况1");
    EXPECT_EQ(a.StateLoads[0], 300.0);
    EXPECT_EQ(a.StateNames[1], "工况2");
    EXPECT_EQ(a.StateLoads[1], 350.0);
    EXPECT_EQ(crane.Outriggers[1].Name, "乙");
    EXPECT_EQ(crane.Outriggers[1].StateLoads[1], 360.0);
    // With an outrigger count of 2 the third one is not read and keeps its constructed name.
    EXPECT_EQ(crane.Outriggers[2].Name, "C");
}

// Fixture block_v0.txt: expected values in its comments.
TEST(GmCraneRecords, VersionZeroBlockCopiesTheFirstCrane) {
    auto in = calcframe::TextFile::FromBytes(gm_test::Fixture("conditions", "block_v0.txt"));
    CMTGongYiTiaoJian block;
    ASSERT_EQ(block.Load_Data(in.get()), 1);
    EXPECT_EQ(gm_test::NextLine(in.get()), "next record\n");
    EXPECT_EQ(block.DuiHuo1.Count, 1);
    EXPECT_EQ(block.DuiHuo1.Items[0].Name, "堆货荷载");
    EXPECT_EQ(block.DuiHuo1.Items[0].Length, 10.0);
    EXPECT_EQ(block.DuiHuo1.Items[0].q2, 30.0);
    EXPECT_EQ(block.JiZhong2.Count, 0);
    EXPECT_EQ(block.CraneCount, 2);
    EXPECT_EQ(block.FrontRailDistance, 3.5);
    // The older block yields one crane's data in both entries. Without the copy the second would
    // still show its default code MJ2, so the loop checks the whole array and not just the first
    // entry.
    for (const CMTMenJi& crane : block.Cranes) {
        EXPECT_EQ(crane.Code, "QZ1");
        EXPECT_EQ(crane.Model, "Mh-10-40");
        EXPECT_EQ(crane.BaseDistance, 16.0);
        EXPECT_EQ(crane.Outriggers[0].Name, "甲");
    }
}

TEST(GmCraneRecords, BlockRoundTripKeepsEveryList) {
    CMTGongYiTiaoJian block;
    block.DuiHuo2.Count = 2;
    block.DuiHuo2.Items[1].q1 = 15.0;
    block.JiZhong1.Count = 1;
    block.JiZhong1.Items[0].Value = 120.0;
    block.FenBu2.Count = 1;
    block.FenBu2.Items[0].Length = 7.5;
    block.CraneCount = 1;
    block.FrontRailDistance = 2.75;
    block.Cranes[0].Code = "门机";
    block.Cranes[1].Code = "未写出";  // beyond the count: not written
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(block.Save_Data(out.get()), 1);
    auto in = calcframe::TextFile::FromBytes(out->Bytes() + "after\n");
    CMTGongYiTiaoJian back;
    ASSERT_EQ(back.Load_Data(in.get()), 1);
    EXPECT_EQ(gm_test::NextLine(in.get()), "after\n");
    EXPECT_EQ(back.DuiHuo1.Count, 0);
    EXPECT_EQ(back.DuiHuo2.Count, 2);
    EXPECT_EQ(back.DuiHuo2.Items[1].q1, 15.0);
    EXPECT_EQ(back.JiZhong1.Items[0].Value, 120.0);
    EXPECT_EQ(back.FenBu2.Items[0].Length, 7.5);
    EXPECT_EQ(back.CraneCount, 1);
    EXPECT_EQ(back.FrontRailDistance, 2.75);
    EXPECT_EQ(back.Cranes[0].Code, "门机");
    // back was constructed with MJ2 and the file held one crane, so the second entry keeps its
    // default.
    EXPECT_EQ(back.Cranes[1].Code, "MJ2");
}

// Counts beyond the arrays are clamped and the surplus records read and
// dropped, so what follows stays in step; a negative count reads as none.
TEST(GmCraneRecords, CountsBeyondTheArrays) {
    // The second and seventh values are the wheel count 25 and the state count 12, against room
    // for 20 and 10.
    std::string outrigger = "1,25,0,0,0,0,12,1\n长名字" + std::string(60, 'x') + "\n";
    // The values carry their index, so a shifted entry shows: wheel 19 must read 19.5 and state 9
    // must read 109.
    for (int i = 0; i < 25; ++i) outrigger += winport::Format("%d.5,0,0,0\n", i);
    for (int i = 0; i < 12; ++i) outrigger += winport::Format("s%d\n%d\n", i, 100 + i);
    auto in = calcframe::TextFile::FromBytes(Gbk(outrigger) + "after\n");
    CMTMenJiZhiTui o;
    ASSERT_EQ(o.LoadData(in.get()), 1);
    EXPECT_EQ(gm_test::NextLine(in.get()), "after\n");
    EXPECT_EQ(o.WheelCount, 20);
    EXPECT_EQ(o.Wheels[19].Spacing, 19.5);
    EXPECT_EQ(o.StateCount, 10);
    EXPECT_EQ(o.StateNames[9], "s9");
    EXPECT_EQ(o.StateLoads[9], 109.0);
    // The three Chinese characters take 6 of the 49 bytes, which leaves 43 for the letters.
    EXPECT_EQ(o.Name, "长名字" + std::string(43, 'x'));  // 49 GBK bytes

    // A block with 12 yard loads, 3 cranes and a negative line-load count.
    std::string block = "12\n";
    for (int i = 0; i < 12; ++i) block += winport::Format("L%d\n%d,1,1,1\n", i, i);
    // A negative count must take no record lines; otherwise the zeros and the crane line behind it
    // would be read as list data and the final marker missed.
    block += "0\n-4\n0\n0\n0\n3,3,1\n";
    CMTMenJi crane;
    for (const char* code : {"K1", "K2", "K3"}) {
        crane.Code = code;
        // Saved gives UTF-8, so the block stays in one encoding until the single Gbk call. K3
        // exceeds the two crane entries but must still be read through to reach the marker.
        block += Saved(crane);
    }
    in = calcframe::TextFile::FromBytes(Gbk(block) + "after\n");
    CMTGongYiTiaoJian b;
    ASSERT_EQ(b.Load_Data(in.get()), 1);
    EXPECT_EQ(gm_test::NextLine(in.get()), "after\n");
    EXPECT_EQ(b.DuiHuo1.Count, 10);
    EXPECT_EQ(b.DuiHuo1.Items[9].StartX, 9.0);
    EXPECT_EQ(b.JiZhong1.Count, 0);
    EXPECT_EQ(b.CraneCount, 2);
    EXPECT_EQ(b.Cranes[1].Code, "K2");

    // A huge count whose wheels the file does not hold is refused.
    in = calcframe::TextFile::FromBytes("1,2000000000,0,0,0,0,1,1\nA\n0.5,0,0,0\n");
    // Clamping the count is not enough here: the reader has to walk the surplus wheels as well,
    // finds a single wheel line and gives up with 0.
    EXPECT_EQ(o.LoadData(in.get()), 0);
}
