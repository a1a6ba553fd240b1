// Records of the design conditions, their older forms, and the viscosity
// from the water temperature.

#include <gtest/gtest.h>

#include <calcframe/text_file.h>

#include "gm_test_support.h"
#include "gravitymodel/design_conditions.h"

using namespace gravitymodel;

namespace {

// Saves a value, loads it into a fresh object and returns that object. The line added behind the
// record shows that the loader stops exactly at its end. EXPECT is used because gtest's ASSERT
// cannot stand in a function with a return value, so after a failure the caller still gets
// whatever was loaded.
template <class T>
T RoundTrip(const T& value) {
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(value.Save_Data(out.get()), 1);
    T back;
    auto in = calcframe::TextFile::FromBytes(out->Bytes() + "after\n");
    EXPECT_EQ(back.Load_Data(in.get()), 1);
    EXPECT_EQ(gm_test::NextLine(in.get()), "after\n");
    return back;
}

}  // namespace

TEST(GmConditionsRecords, RoundTripsKeepEveryField) {
    CMTShipInfo ship;
    ship.Int1 = 4;
    ship.Name = "远洋一号";
    ship.DraughtHalf = 7.25;
    ship.Real8 = 1.5;
    const CMTShipInfo s = RoundTrip(ship);
    EXPECT_EQ(s.Int1, 4);
    EXPECT_EQ(s.Name, "远洋一号");
    EXPECT_EQ(s.DraughtHalf, 7.25);
    EXPECT_EQ(s.Real8, 1.5);
    ship.Name = "甲,乙";  // the reader ends the name at the comma
    // The text after the comma is lost from the name, yet the marker check in RoundTrip still
    // requires the record to stay one line.
    EXPECT_EQ(RoundTrip(ship).Name, "甲");

    CMTShuiLiuInfo current;
    current.Values = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
    auto out = calcframe::TextFile::ToMemory();
    current.Save_Data(out.get());
    // The file order differs from the array order: the sixth value comes fourth, ahead of the
    // fourth and fifth. The exact text pins this, since a round trip would also pass if writer and
    // reader swapped the same fields.
    EXPECT_EQ(out->Bytes(), "1.000000,2.000000,3.000000,6.000000,4.000000,5.000000,7.000000\n");
    EXPECT_EQ(RoundTrip(current).Values, current.Values);

    CMTShuiWeiInfo level;
    EXPECT_EQ(level.Waves[0].ReturnPeriod, 10);
    EXPECT_EQ(level.Waves[2].ReturnPeriod, 50);
    level.Elevation = 4.5;
    level.Waves[2].Height = 3.25;
    const CMTShuiWeiInfo l = RoundTrip(level);
    EXPECT_EQ(l.Elevation, 4.5);
    EXPECT_EQ(l.Waves[2].Height, 3.25);
    EXPECT_EQ(l.Waves[0].ReturnPeriod, 10);

    CMTWindInfo wind;
    wind.Scale = 6;
    wind.Speed = 13.8;
    EXPECT_EQ(RoundTrip(wind).Scale, 6);
    EXPECT_EQ(RoundTrip(wind).Speed, 13.8);
    CMTIceLoadInfo ice;
    ice.Real4 = 12;
    EXPECT_EQ(RoundTrip(ice).Real4, 12);
    CMTDiZhenInfo quake;
    quake.Intensity = 3;
    quake.AngleBelow = 5.5;
    EXPECT_EQ(RoundTrip(quake).Intensity, 3);
    EXPECT_EQ(RoundTrip(quake).AngleBelow, 5.5);

    EXPECT_EQ(ship.Load_Data(nullptr), 0);
    EXPECT_EQ(level.Save_Data(nullptr), 0);
}

TEST(GmConditionsRecords, OlderForms) {
    CMTShuiWeiInfo level;
    auto f = calcframe::TextFile::FromBytes(gm_test::Fixture("conditions", "water_level_v0.txt"));
    ASSERT_EQ(level.Load_Data(f.get()), 1);
    EXPECT_EQ(level.Elevation, 3.5);
    EXPECT_EQ(level.ResidualHead, 0.5);
    EXPECT_EQ(level.Waves[1].ReturnPeriod, 25);
    EXPECT_EQ(level.Waves[1].Height, 3.2);
    EXPECT_EQ(level.Waves[0].ReturnPeriod, 5);
    EXPECT_EQ(level.Waves[0].Length, 50);
    // The default is a float widened to double, so the plain literal 2.117 would fail this exact
    // comparison.
    EXPECT_EQ(level.Waves[2].Height, double(2.117f));  // untouched
    EXPECT_EQ(gm_test::NextLine(f.get()), "next record\n");

    CMTDiZhenInfo quake;
    // Nine values make the older form, in which code 0 loads as 1. A tenth value marks the newer
    // form, where 0 stays 0. Reusing the object shows that the second load really writes the
    // field, as it held 1 before.
    auto old = calcframe::TextFile::FromBytes("3,0,0.2,0.07,1,0.55,0.25,1.5,3.0\n");
    quake.Load_Data(old.get());
    EXPECT_EQ(quake.Intensity, 1);  // code 0 of the older form
    EXPECT_EQ(quake.Acceleration, 0.2);
    auto newer = calcframe::TextFile::FromBytes("3,0,0.2,0.07,1,0.55,0.25,1.5,3.0,1\n");
    quake.Load_Data(newer.get());
    EXPECT_EQ(quake.Intensity, 0);

    CMTIceLoadInfo ice;  // a short line keeps the rest
    auto shortLine = calcframe::TextFile::FromBytes("50,0.4\n");
    ice.Load_Data(shortLine.get());
    EXPECT_EQ(ice.ReturnPeriod, 50);
    EXPECT_EQ(ice.Thickness, 0.4);
    EXPECT_EQ(ice.SigmaC, 1.82);

    CMTShipInfo ship;  // a name beyond 49 bytes is cut on a character boundary
    auto longName = calcframe::TextFile::FromBytes("0," + std::string(60, 'x') + ",2\n");
    ship.Load_Data(longName.get());
    EXPECT_EQ(ship.Name, std::string(49, 'x'));
}

TEST(GmConditionsRecords, ViscosityFromTemperature) {
    CMTShuiLiuInfo c;
    // Values[1] is the temperature that Calfv reads, Values[2] the viscosity it overwrites on each
    // call.
    c.Values[1] = 12.5;
    c.Calfv();
    EXPECT_FLOAT_EQ(static_cast<float>(c.Values[2]), 1.225f);  // halfway between 1.31 and 1.14
    // Beyond 40 degrees the last slope carries on, here for 5 degrees, instead of the result
    // stopping at 0.66.
    c.Values[1] = 45;
    c.Calfv();
    EXPECT_FLOAT_EQ(static_cast<float>(c.Values[2]), 0.59f);  // 0.66 − 5·0.014, extended
    c.Values[1] = 0;
    c.Calfv();
    EXPECT_FLOAT_EQ(static_cast<float>(c.Values[2]), 1.79f);
}
