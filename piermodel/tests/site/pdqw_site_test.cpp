// The site records: design wave length, viscosity, the project's defaults
// and wave lengths, and the text records with their damaged forms.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <calcframe/text_file.h>

#include "piermodel/pdqw_gongcheng.h"
#include "piermodel/read_check.h"
#include "site/site_support.h"

namespace pdqw_site_test {

using pm_site_test::Fixture;
using pm_site_test::Read;
using pm_site_test::StoredBytes;
using pm_site_test::Written;

// Checks the wave length solver, the viscosity lookup and the small text records through their
// public fields. The wave tests put the stored length back into the dispersion equation, so these
// two constants have to agree with the ones behind the deep-water factor. The record tests write
// and read through memory with the helpers Written and Read, and a second write stands in for
// comparing fields one by one. A ReadCheck object has to exist before a damaged record is read,
// because it collects the reader's complaints.
constexpr double kG = 9.8;
constexpr double kPi = 3.14159265358979323846;

TEST(PmSiteWave, DesignWaveLengthByDispersion) {
    CPDQWBoLang wave;
    // The factor is 9.8 / (2π), and 64 is the square of the default period of 8 s, which gives
    // about 99.82 m.
    const double L0 = 64 * 1.5597184423005745;
    EXPECT_EQ(wave.JsSheJiL(0), 0);
    EXPECT_DOUBLE_EQ(wave.BoChang, L0);
    EXPECT_NEAR(wave.BoChang, 99.82, 0.005);
    // A tiny positive depth takes the same path as depth 0: result 0 and the deep-water length
    // stored, so the caller still finds a usable number.
    EXPECT_EQ(wave.JsSheJiL(1e-6), 0);
    EXPECT_DOUBLE_EQ(wave.BoChang, L0);
    // Over a depth this small the iteration swings between L0 and almost 0
    // and never settles: after 10000 rounds the deep-water length stands.
    wave.BoChang = 1;
    EXPECT_EQ(wave.JsSheJiL(1e-4), 0);
    EXPECT_DOUBLE_EQ(wave.BoChang, L0);

    for (double depth : {16.64, 2.0, 40.0, 400.0}) {
        ASSERT_EQ(wave.JsSheJiL(depth), 1) << depth;
        const double L = wave.BoChang;
        // tanh stays below 1, so a solution cannot exceed the deep-water length by more than the
        // solver's tolerance of 1e-5.
        EXPECT_LE(L, L0 + 1e-5) << depth;
        EXPECT_LE(std::fabs(L - kG * 64 / (2 * kPi) * std::tanh(2 * kPi * depth / L)), 1e-5) << depth;
    }
    wave.JsSheJiL(16.64);
    EXPECT_NEAR(wave.BoChang, 84.372, 0.0005);
}

TEST(PmSiteWave, ProjectDefaultsAndWaveLengthsOfEveryLevel) {
    CPDQWGongCheng project;
    EXPECT_EQ(project.MingCheng, "工程1");
    EXPECT_EQ(project.MaTouLeiXing, "件杂货码头");
    EXPECT_EQ(project.HostInt6, 3000);
    EXPECT_EQ(project.MenJi[0].DaiHao, "MJ1");
    EXPECT_EQ(project.MenJi[1].DaiHao, "MJ2");
    const double levels[] = {2.64, 0.2, 3.68, -0.94, 0.0, 0.0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(project.ShuiWei[static_cast<std::size_t>(i)].GaoCheng, levels[i]);

    // One level gets a period of its own, 5 s, so a calculation that used a shared period would
    // miss the equation below.
    project.ShuiWei[4].BoLang.ZhouQi = 5;
    project.JiSuanBoChang();
    for (const CPDQWShuiWei& level : project.ShuiWei) {
        // The seabed lies at -14 by default, so the first level has the depth 2.64 + 14 = 16.64.
        const double d = level.GaoCheng + 14.0, T = level.BoLang.ZhouQi, L = level.BoLang.BoChang;
        EXPECT_LE(std::fabs(L - kG * T * T / (2 * kPi) * std::tanh(2 * kPi * d / L)), 1e-5);
    }
    // A level at or below the seabed keeps the deep-water length.
    project.ShuiWei[5].GaoCheng = -20;
    // The depth is now -20 + 14 = -6. The length found for the old depth of 14 has to be replaced,
    // not left standing.
    project.JiSuanBoChang();
    EXPECT_DOUBLE_EQ(project.ShuiWei[5].BoLang.BoChang, 64 * 1.5597184423005745);
}

TEST(PmSiteWater, ViscosityByTemperature) {
    CPDQWWater water;
    // Between table points the value is linear, and outside them the end segments extend: from
    // 0.73 at 35 and 0.66 at 40, another 5 degrees gives 0.59.
    for (auto [t, v] : {std::pair{12.5, 1.225}, std::pair{0.0, 1.79}, std::pair{40.0, 0.66}, std::pair{35.0, 0.73},
                        std::pair{45.0, 0.59}, std::pair{-5.0, 2.06}}) {
        water.WenDu = t;
        water.Calfv();
        EXPECT_NEAR(water.NianDu, v, 1e-6) << t;
    }
}

TEST(PmSiteRecords, TextLinesInTheirOrderAndBack) {
    CPDQWShuiWei level;
    level.GaoCheng = 2.5;
    level.ShuiLiu.MingCheng = "涨潮流";
    level.ShuiLiu.LiuSu = 1.25;
    level.ShuiLiu.LiuXiang = 30;
    level.BoLang.ChongXianQi = 25;
    const std::string text = Written(level);
    // The current line holds name, direction, speed, which is not the order in which the fields
    // were set above.
    EXPECT_EQ(text, "2.500000\n涨潮流,30.000000,1.250000\n25,1.000000,2.117000,8.000000,80.000000\n");
    CPDQWShuiWei back;
    EXPECT_EQ(Read(back, text), 1);
    EXPECT_EQ(back.ShuiLiu.MingCheng, "涨潮流");
    EXPECT_EQ(back.ShuiLiu.LiuXiang, 30);
    EXPECT_EQ(back.ShuiLiu.LiuSu, 1.25);
    EXPECT_EQ(Written(back), text);

    EXPECT_EQ(Written(CPDQWWater()), "1.025000,10.000000,1.310000\n");
    EXPECT_EQ(Written(CPDQWWind()), "0,0.000000,9,22.700000\n");
    EXPECT_EQ(Written(CPDQWDiZhen()), "3,2,0.100000,0.070000,1,0.550000\n");
    CPDQWDiZhen seismic;
    // The line starting with ## is skipped as a comment before the values are read.
    EXPECT_EQ(Read(seismic, "##地震\n4,1,0.2,0.08,2,0.9\n"), 1);
    EXPECT_EQ(seismic.ChangDiLeiBie, 4);
    EXPECT_EQ(seismic.TeZhengZhouQi, 0.9);
    CPDQWWind wind;
    // 12 is still accepted as the first value; the next test shows 13 refused.
    EXPECT_EQ(Read(wind, "12,32.6,0,0\n"), 1);
    EXPECT_EQ(wind.FengJi, 12);
    EXPECT_EQ(level.SaveData(nullptr), 0);
    EXPECT_EQ(level.LoadData(nullptr), 0);
}

TEST(PmSiteRecords, DamagedRecordsAreRefusedUnchanged) {
    struct Case {
        const char* text;
        int kind;  // 0 wind, 1 seismic, 2 water level
    };
    // The cases cover values out of range, a value that is not a number, and lines with too few
    // values. In both water level cases the first line is good and a later one fails, so an early
    // assignment of 1.5 would show.
    for (const Case& c : {Case{"13,1,9,22.7\n", 0}, Case{"0,1,-1,22.7\n", 0}, Case{"0,1,9\n", 0},
                          Case{"5,2,0.1,0.07,1,0.55\n", 1}, Case{"3,5,0.1,0.07,1,0.55\n", 1},
                          Case{"3,2,0.1,0.07,3,0.55\n", 1}, Case{"3,2,nan,0.07,1,0.55\n", 1},
                          Case{"1.5\n,1,2\n", 2}, Case{"1.5\nA,1,2\n50,1,2,8\n", 2}}) {
        // A new check for each case, so a complaint from an earlier record cannot satisfy the last
        // expectation.
        pier::ReadCheck check;
        int result = 0;
        std::string before, after;
        if (c.kind == 0) {
            CPDQWWind r;
            before = Written(r);
            result = Read(r, c.text);
            after = Written(r);
        } else if (c.kind == 1) {
            CPDQWDiZhen r;
            before = Written(r);
            result = Read(r, c.text);
            after = Written(r);
        } else {
            CPDQWShuiWei r;
            before = Written(r);
            result = Read(r, c.text);
            after = Written(r);
        }
        EXPECT_EQ(result, 0) << c.text;
        EXPECT_EQ(after, before) << c.text;
        EXPECT_FALSE(check.Clean()) << c.text;
    }
}

}  // namespace pdqw_site_test
