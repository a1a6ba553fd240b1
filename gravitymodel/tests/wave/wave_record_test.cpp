// Text records of the wave-pressure profile and of the further wave data.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "gravitymodel/bl_one_res_data.h"

#include "gm_test_support.h"

namespace {

using calcframe::TextFile;
using gravitymodel::CBLExtData;
using gravitymodel::CBLOneResData;

// Fixes the layout of the wave records and how their reader treats counts it cannot take
// literally. Sample builds a profile whose values print without loss, Save returns its bytes, and
// CountLines measures how the arrays are wrapped. Loads go into objects that already hold other
// data, so values left over from before can be told from values read. The fixture test reads a
// profile and then the further data from one file, which works only if the first read stops
// exactly at its end.
std::string Save(const CBLOneResData& d) {
    auto f = TextFile::ToMemory();
    EXPECT_EQ(d.SaveData(f.get()), 1);
    return f->Bytes();
}

int CountLines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }


CBLOneResData Sample(int n) {
    CBLOneResData d;
    d.CurrentTopP = 1.25;
    d.CurrentTopElev = 3.5;
    d.CurrentBottomP = 0.5;
    d.CurrentBottomElev = -11;
    d.ModeFlag = 0;
    d.BasePressure = 17.125;
    d.Result1 = 2.5;
    d.Result2 = -4;
    d.n = n;
    for (int i = 0; i < n; ++i) {
        // Steps of a half keep the elevations falling from the top, and they fit into the six
        // significant digits of \"%g\", so exact comparison after reading is justified.
        d.Elevations.push_back(3.5 - 0.5 * i);
        d.Pressures.push_back(0.25 * i * i);
    }
    return d;
}

TEST(GmWaveRecord, RoundTripsWithLinesOfFifteen) {
    const struct {
        int n;
        // Two fixed lines plus one per started group of 15 in both arrays: 31 points need 3 lines
        // each, 2 + 2·3 = 8. Exactly 15 need one each with no empty line after it, and 0 adds
        // none.
        int lines;
    } cases[] = {{0, 2}, {1, 4}, {15, 4}, {31, 8}};
    for (const auto& k : cases) {
        const CBLOneResData d = Sample(k.n);
        const std::string bytes = Save(d);
        EXPECT_EQ(CountLines(bytes), k.lines) << k.n;
        // Three points are present beforehand; the load has to replace them, not append to them.
        CBLOneResData back = Sample(3);
        back.Unstored = 7;
        auto f = TextFile::FromBytes(bytes);
        ASSERT_EQ(back.LoadData(f.get()), 1);
        EXPECT_EQ(back.n, k.n);
        EXPECT_EQ(back.Elevations, d.Elevations);
        EXPECT_EQ(back.Pressures, d.Pressures);
        EXPECT_EQ(back.BasePressure, d.BasePressure);
        EXPECT_EQ(back.ModeFlag, 0);
        EXPECT_EQ(back.Result2, -4);
        EXPECT_EQ(back.CurrentBottomElev, -11);
        EXPECT_EQ(back.Unstored, 7);  // not part of the record
        EXPECT_EQ(f->BytesLeft(), 0u);
    }
    EXPECT_EQ(Sample(1).SaveData(nullptr), 0);
    EXPECT_EQ(CBLOneResData().LoadData(nullptr), 0);
}

TEST(GmWaveRecord, FirstLinesAreTheStoredFields) {
    const std::string bytes = Save(Sample(2));
    // Array lines keep a comma after their last value, unlike the two lines of fixed fields.
    EXPECT_EQ(bytes,
              "1.250000,3.500000,0.500000,-11.000000\n"
              "0,17.125000,2.500000,-4.000000,2\n"
              "3.5,3,\n"
              "0,0.25,\n");
}

TEST(GmWaveRecord, NegativeCountKeepsTheProfileZeroEmptiesIt) {
    CBLOneResData d = Sample(4);
    auto f = TextFile::FromBytes("1,2,3,4\n1,5,0,0,-1\nNEXT\n");
    ASSERT_EQ(d.LoadData(f.get()), 1);
    EXPECT_EQ(d.CurrentTopP, 1);
    EXPECT_EQ(d.BasePressure, 5);
    // The load still succeeds and the fixed fields are replaced; −1 affects only the points. The
    // marker is then the next line, so no array line was consumed.
    EXPECT_EQ(d.n, 4);
    EXPECT_EQ(d.Elevations, Sample(4).Elevations);
    EXPECT_EQ(gm_test::NextLine(f.get()), "NEXT\n");

    auto g = TextFile::FromBytes("1,2,3,4\n1,5,0,0,0\n");
    ASSERT_EQ(d.LoadData(g.get()), 1);
    EXPECT_EQ(d.n, 0);
    EXPECT_TRUE(d.Elevations.empty() && d.Pressures.empty());
}

TEST(GmWaveRecord, HostileCountIsBoundedByTheFile) {
    CBLOneResData d;
    auto f = TextFile::FromBytes("0,0,0,0\n1,0,0,0,2000000000\n1,2,\n3,4,\n");
    ASSERT_EQ(d.LoadData(f.get()), 1);
    // Ten bytes follow the second line, too few for more than a handful of values, so the stated
    // two billion cannot size the lists.
    EXPECT_LE(d.n, 12);
    ASSERT_GE(d.Elevations.size(), 2u);
    EXPECT_EQ(d.Elevations[0], 1);
    EXPECT_EQ(d.Elevations[1], 2);
    // Both lists keep one length even when the values run out, so an index valid in one is valid
    // in the other.
    EXPECT_EQ(d.Elevations.size(), d.Pressures.size());
}

TEST(GmWaveRecord, HandWrittenFixture) {
    auto f = TextFile::FromBytes(gm_test::Fixture("wave", "profile.dat"));
    CBLOneResData d;
    ASSERT_EQ(d.LoadData(f.get()), 1);
    EXPECT_EQ(d.CurrentTopP, 0.5);
    EXPECT_EQ(d.CurrentTopElev, 4.2);
    EXPECT_EQ(d.CurrentBottomElev, -12);
    EXPECT_EQ(d.ModeFlag, 1);
    EXPECT_EQ(d.BasePressure, 33.5);
    ASSERT_EQ(d.n, 17);
    EXPECT_EQ(d.Elevations.front(), 4.2);
    // Seventeen points wrap after fifteen, so index 15 is the first value of the second elevation
    // line.
    EXPECT_EQ(d.Elevations[15], -11);
    EXPECT_EQ(d.Elevations.back(), -12);
    EXPECT_EQ(d.Pressures[1], 10.5);
    EXPECT_EQ(d.Pressures.back(), 33);
    double p = 0;
    EXPECT_EQ(d.GetBoLangLiPz(p, -11.5, -20, 0), 1);
    // −11.5 is half way between the last two points: (31.5 + 33)/2 = 32.25, which also ties the
    // pressures to their elevations across the wrap.
    EXPECT_DOUBLE_EQ(p, 32.25);

    CBLExtData ext;
    // This continues in the same file where the profile ended, so the two loads must keep this
    // order.
    ASSERT_EQ(ext.LoadData(f.get()), 1);
    EXPECT_EQ(ext.Value2, 0.7);
    EXPECT_EQ(ext.BedSlope, 0.02);
    EXPECT_EQ(ext.HasShoulderBlock, 1);
    EXPECT_EQ(ext.ShoulderBlockHeight, 1.5);
    EXPECT_EQ(gm_test::NextLine(f.get()), "END\n");
}

TEST(GmWaveRecord, ExtraDataDefaultsAndRecord) {
    CBLExtData e;
    auto f = TextFile::ToMemory();
    ASSERT_EQ(e.SaveData(f.get()), 1);
    EXPECT_EQ(f->Bytes(), "0.000000,0.700000,0.000000,0,1.000000,1.000000,1.000000\n");
    CBLExtData back;
    back.Value7 = 9;
    // Only six of the seven values are given; the load still answers 1.
    auto r = TextFile::FromBytes("1.5,2,3,1,4,5\n");
    ASSERT_EQ(back.LoadData(r.get()), 1);
    EXPECT_EQ(back.Value1, 1.5);
    EXPECT_EQ(back.HasShoulderBlock, 1);
    EXPECT_EQ(back.Value6, 5);
    EXPECT_EQ(back.Value7, 9);  // missing field kept
    EXPECT_EQ(e.LoadData(nullptr), 0);
    EXPECT_EQ(e.SaveData(nullptr), 0);
}

}  // namespace
