// Standard soil layers and e-p curves: defaults, interpolation, records in
// their versions, byte limits and assignment.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/text_file.h>
#include <winport/encoding.h>

#include "gravitymodel/mt_bzdc.h"

#include "gm_test_support.h"

namespace {

using calcframe::TextFile;
using namespace gravitymodel;

// Drives a soil layer and its nested e-p curve through calls with known answers, with the text
// file held in memory. Save gives a layer's record as bytes; a test compares them directly or
// wraps them in a second file and loads them into another object, so writer and reader check one
// another. The curve's record closes the layer's, hence a layer read goes wrong if either part
// loses its place. Marker lines such as NEXT and END, read after a load, show that it consumed its
// own lines and no more.
std::string Save(const CMTBZDC& d) {
    auto f = TextFile::ToMemory();
    EXPECT_EQ(d.Save_Data(f.get()), 1);
    return f->Bytes();
}


TEST(GmSoilCurve, DefaultPointsAndInterpolation) {
    const CTuCengEP ep;
    EXPECT_EQ(ep.Pressures, (std::vector<double>{0, 50, 100, 200, 300, 400, 500, 600, 800}));
    EXPECT_EQ(ep.VoidRatios, (std::vector<double>{0.754, 0.698, 0.664, 0.626, 0.595, 0.56, 0.5, 0.45, 0.25}));
    // Half way between 0.664 (100 kPa) and 0.626 (200 kPa), in float.
    EXPECT_NEAR(ep.Get_e(150), 0.645, 1e-6);
    EXPECT_NEAR(ep.Get_e(0), 0.754, 1e-6);
    // The points are unevenly spaced, so the weight comes from the interval itself: 700 is half
    // way from 600 to 800, giving (0.45 + 0.25)/2 = 0.35.
    EXPECT_NEAR(ep.Get_e(700), 0.35, 1e-6);
    CTuCengEP empty;
    empty.Pressures.clear();
    empty.VoidRatios.clear();
    // Without points there is nothing to interpolate, and the answer is 0 rather than a read
    // outside the lists.
    EXPECT_EQ(empty.Get_e(150), 0.0);
    CMTBZDC layer;
    EXPECT_NEAR(layer.Get_e(150), 0.645, 1e-6);
}

TEST(GmSoilCurve, RecordVersionsAndCounts) {
    CTuCengEP ep;
    ep.Pressures = {0, 100.5};
    ep.VoidRatios = {0.9, 0.8};
    auto w = TextFile::ToMemory();
    ASSERT_EQ(ep.SaveData(w.get()), 1);
    // The layout is version, count, then one pressure and void ratio per line with six decimals.
    // These values fit in six decimals, so the exact comparisons after reading hold.
    EXPECT_EQ(w->Bytes(), "1\n2\n0.000000,0.900000\n100.500000,0.800000\n");

    CTuCengEP back;
    auto r = TextFile::FromBytes(w->Bytes());
    ASSERT_EQ(back.LoadData(r.get()), 1);
    EXPECT_EQ(back.Pressures, ep.Pressures);
    EXPECT_EQ(back.VoidRatios, ep.VoidRatios);

    // A curve of version 0 is answered with 0, and the two points already held stay.
    auto v0 = TextFile::FromBytes("0\n2\n");
    EXPECT_EQ(back.LoadData(v0.get()), 0);
    EXPECT_EQ(back.Pressures.size(), 2u);
    // A negative count and one beyond what the file holds are refused and
    // the curve keeps its points.
    for (const char* bytes : {"1\n-3\nNEXT\n", "1\n2000000000\n5,0.5\n"}) {
        auto damaged = TextFile::FromBytes(bytes);
        EXPECT_EQ(back.LoadData(damaged.get()), 0) << bytes;
        EXPECT_EQ(back.Pressures, ep.Pressures) << bytes;
    }
    EXPECT_EQ(back.LoadData(nullptr), 0);
    EXPECT_EQ(back.SaveData(nullptr), 0);
}

TEST(GmSoilLayer, NewLayerRecord) {
    const std::string bytes = Save(CMTBZDC());
    // Texts are stored in GBK, so the expected literal is converted before comparing. It stops at
    // the curve's version 1 and count 9, where the point lines begin.
    const std::string want = winport::Utf8ToGbk(
                                 "1,0.000000,1,1\n"
                                 "未定义\n"
                                 "\n"
                                 "18.000000,20.000000,8.000000,10.000000,10.000000,0.000000,0.000000,5.000000,"
                                 "20.000000,5.000000,20.000000,0.000000,15.000000,5.000000,25.000000,1,1.000000,1\n"
                                 "100.000000,300.000000,0.000000,0.200000,0.001500,0.001500,0.030000,0.100000,"
                                 "0.300000,0.000000,0.000000\n"
                                 "1\n9\n")
                                 .text;
    ASSERT_EQ(bytes.substr(0, want.size()), want);
    // Position 0 means the first point follows the count directly, with no line between.
    EXPECT_EQ(bytes.substr(want.size()).find("0.000000,0.754000\n50.000000,0.698000\n"), 0u);
    // The last point line is exactly 20 bytes, newline included; matching the tail shows that
    // nothing follows the curve.
    EXPECT_EQ(bytes.substr(bytes.size() - 20), "800.000000,0.250000\n");
}

TEST(GmSoilLayer, RoundTripWithBlanksAndCommas) {
    CMTBZDC d;
    // Blanks and commas inside the texts would split them if they were read as fields; they
    // survive because name and layer number each fill a whole line.
    d.Name = "粉质 粘土, 夹砂";
    d.LayerNo = "2-1, a";
    d.BottomElev = -15.25;
    d.GamaAbove = 18.5;
    d.FaiBelow = 31;
    d.SoilPar3 = 3.5;
    d.SoilPar11 = 0.75;
    d.IsDrainLayer = 0;
    d.SlopeRatio = 2.5;
    d.LoadEndDay = 180;
    d.EpCurve.Pressures = {0, 200};
    d.EpCurve.VoidRatios = {1.1, 0.9};
    CMTBZDC back;
    auto f = TextFile::FromBytes(Save(d) + "NEXT\n");
    ASSERT_EQ(back.Load_Data(f.get()), 1);
    EXPECT_EQ(back.Name, d.Name);
    EXPECT_EQ(back.LayerNo, d.LayerNo);
    EXPECT_EQ(back.BottomElev, -15.25);
    EXPECT_EQ(back.GamaAbove, 18.5);
    EXPECT_EQ(back.FaiBelow, 31);
    EXPECT_EQ(back.SoilPar3, 3.5);
    EXPECT_EQ(back.SoilPar11, 0.75);
    EXPECT_EQ(back.IsDrainLayer, 0);
    EXPECT_EQ(back.SlopeRatio, 2.5);
    EXPECT_EQ(back.LoadEndDay, 180);
    EXPECT_EQ(back.EpCurve.VoidRatios, d.EpCurve.VoidRatios);
    EXPECT_EQ(gm_test::NextLine(f.get()), "NEXT\n");
}

TEST(GmSoilLayer, OlderLayerFixtureKeepsTheCurve) {
    auto f = TextFile::FromBytes(gm_test::Fixture("soil", "layer_v0.dat"));
    CMTBZDC d;
    ASSERT_EQ(d.Load_Data(f.get()), 1);
    EXPECT_EQ(d.Name, "淤泥质粘土");
    EXPECT_EQ(d.BottomElev, -12.5);
    EXPECT_EQ(d.LayerNo, "2-1");
    EXPECT_EQ(d.GamaAbove, 17.5);
    EXPECT_EQ(d.FaiBelow, 12);
    EXPECT_EQ(d.IsDrainLayer, 0);
    EXPECT_EQ(d.SlopeRatio, 1.5);
    EXPECT_EQ(d.SoilPar6, 100.0);  // line 2 is not in this form
    // Nine is the size of a new layer's curve: reading the older form leaves those points in
    // place.
    EXPECT_EQ(d.EpCurve.Pressures.size(), 9u);
    EXPECT_EQ(gm_test::NextLine(f.get()), "END\n");
}

TEST(GmSoilLayer, NegativeVersionIsRefused) {
    CMTBZDC d;
    // The last value of the fourth line is −1 where a new layer writes 1, and that alone makes
    // this otherwise complete start of a record unacceptable.
    auto f = TextFile::FromBytes("1,-3,1,1\nA\nB\n19,20,9,10,10,0,0,5,20,5,20,0,15,5,25,1,1,-1\nNEXT\n");
    EXPECT_EQ(d.Load_Data(f.get()), 0);
}

TEST(GmSoilLayer, TextsCutAtTheirByteLimits) {
    std::string name, number;
    for (int i = 0; i < 60; ++i) name += "土";    // 120 GBK bytes
    for (int i = 0; i < 30; ++i) number += "层";  // 60 GBK bytes
    // The texts are assigned to the fields directly, past SetName, so the cut has to come from
    // writing or reading the record.
    CMTBZDC d;
    d.Name = name;
    d.LayerNo = number;
    CMTBZDC back;
    auto f = TextFile::FromBytes(Save(d));
    back.Load_Data(f.get());
    // A cut falls between characters: 49 two-byte characters make 98 bytes, and a fiftieth would
    // pass the limit.
    EXPECT_EQ(winport::GbkLength(back.Name), 98u);
    EXPECT_EQ(winport::GbkLength(back.LayerNo), 48u);
    EXPECT_EQ(back.GamaAbove, 18.0);  // still in step
    back.SetName("x" + name);
    // One single-byte letter plus 49 two-byte characters gives 99, so the name may fill an odd
    // byte count.
    EXPECT_EQ(winport::GbkLength(back.Name), 99u);
}

TEST(GmSoilLayer, AssignmentCopiesEverything) {
    CMTBZDC a;
    a.Name = "砂";
    a.SlopeRatio = 3;
    a.SoilPar12 = 7;
    a.Cv = 0.002;
    a.EpCurve.Pressures = {1};
    a.EpCurve.VoidRatios = {2};
    CMTBZDC b;
    CMTBZDC& target = b;
    target = a;
    EXPECT_EQ(b.Name, "砂");
    EXPECT_EQ(b.SlopeRatio, 3);
    EXPECT_EQ(b.SoilPar12, 7);
    EXPECT_EQ(b.Cv, 0.002);
    EXPECT_EQ(b.EpCurve.Pressures, a.EpCurve.Pressures);
    const CMTBZDC c(a);
    EXPECT_EQ(c.SlopeRatio, 3);
    // In these calls the second argument picks the side, 0 the value above and 1 the value below,
    // whatever elevation is passed: 99 still gives the lower value and −5 with 0 the upper one.
    EXPECT_EQ(c.GetFai(99, 1), 20.0);
    b.FaiAbove = 33;
    b.CBelow = 4;
    EXPECT_EQ(b.GetFai(0, 0), 33);
    EXPECT_EQ(b.GetC(-5, 1), 4);
    EXPECT_EQ(b.GetC(-5, 0), 5);
    EXPECT_EQ(b.Load_Data(nullptr), 0);
    EXPECT_EQ(b.Save_Data(nullptr), 0);
}

}  // namespace
