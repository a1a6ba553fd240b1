// The frame of the I-section column rules: section properties against the
// parallel-axis theorem (Beer & Johnston, Mechanics of Materials) and a
// strip sum, the input routine's fall-backs and seismic factors, the axial
// design with the I area, the stirrups on the web and the constructive
// ratios of the design entry.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_i.h>

#include "columnrules/col98_support.h"

namespace col_i_frame_test {

col98test::Materials C30() {
    col98test::Materials m;
    m.grade = 30;
    m.fc = 14.3f;
    m.ft = 1.43f;
    m.fy = m.fy1 = 360;
    return m;
}

// kN, kN·m, mm; compression negative.
void Case(PJ_COLUMN_I_GangGong2011& rules, double nKN, double mKNm, float b = 200, float h = 800, float bfLa = 600,
          float hfLa = 120, float bfYa = 600, float hfYa = 120, float l0 = 4000, double vKN = 0, int seismic = 0) {
    rules.set_value(static_cast<float>(mKNm * 1e6), 0, 0, static_cast<float>(vKN * 1e3),
                    static_cast<float>(nKN * 1e3), b, h, bfLa, hfLa, bfYa, hfYa, l0, COLUMNJM_JX, seismic);
}

void Prepared(PJ_COLUMN_I_GangGong2011& rules, float rouMin = 0.006f, int seismicGrade = 0) {
    col98test::Prepare(rules, C30(), rouMin, seismicGrade);
}

TEST(ColISectionProperties, ParallelAxesAndStrips) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules);
    Case(rules, -1000, 0);
    // Equal flanges: web plus two outstands about mid-height.
    const double outstand = 400.0 * 120;
    const double ix = 200.0 * 800 * 800 * 800 / 12 + 2 * (400.0 * 120 * 120 * 120 / 12 + outstand * 340 * 340);
    EXPECT_DOUBLE_EQ(rules.SectionArea(), 256000);
    EXPECT_NEAR(rules.SecondMomentX(), ix, 1);
    EXPECT_NEAR(rules.SecondMomentX(), 1.97461e10, 1e5);
    EXPECT_NEAR(rules.SecondMomentY(), 200.0 * 200 * 200 * 560 / 12 + 2 * 600.0 * 600 * 600 * 120 / 12, 1);
    EXPECT_NEAR(rules.SecondMomentY(), 4.69333e9, 1e4);
    EXPECT_NEAR(rules.RadiusX(), 277.73, 0.005);
    EXPECT_DOUBLE_EQ(rules.WebHeight(), 560);
    EXPECT_FLOAT_EQ(rules.Get_hw(), 560);

    // Unequal flanges against a strip sum about mid-height.
    Case(rules, -1000, 0, 250, 1000, 500, 150, 900, 100);
    double strips = 0;
    const int n = 100000;
    for (int k = 0; k < n; ++k) {
        const double y = (k + 0.5) * 1000.0 / n;  // from the compressed edge
        const double width = y < 100 ? 900 : y > 850 ? 500 : 250;
        const double arm = y - 500;
        strips += width * (1000.0 / n) * arm * arm;
    }
    EXPECT_NEAR(rules.SecondMomentX() / strips, 1, 1e-6);
    EXPECT_DOUBLE_EQ(rules.SectionArea(), 250000 + 650 * 100 + 250 * 150);

    // Flanges as wide as the web: the rectangle.
    Case(rules, -1000, 0, 400, 600, 400, 100, 400, 100);
    EXPECT_DOUBLE_EQ(rules.SectionArea(), 400 * 600);
    EXPECT_NEAR(rules.SecondMomentX(), 400.0 * 600 * 600 * 600 / 12, 1e-3);
    EXPECT_NEAR(rules.SecondMomentY(), 600.0 * 400 * 400 * 400 / 12, 1e-3);

    // No area at all reports 1.
    rules.b = rules.bf_la = rules.bf_ya = 0;
    float area = 0;
    rules.Get_JMArea(COLUMNJM_JX, area);
    EXPECT_EQ(area, 1);
}

TEST(ColISectionProperties, RadiusByTheBendingDirection) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules);
    const double ix = std::sqrt(1.9746133e10 / 256000);
    const double iy = std::sqrt(4.6933333e9 / 256000);
    float i = 0;
    Case(rules, -1000, 100);
    rules.JiSuan_i(200, 800, 0, i);
    EXPECT_NEAR(i, ix, 0.01);
    rules.set_value(0, 0, 1e8f, 0, -1e6f, 200, 800, 600, 120, 600, 120, 4000, COLUMNJM_JX, 0);
    rules.JiSuan_i(200, 800, 0, i);
    EXPECT_NEAR(i, iy, 0.01);
    Case(rules, -1000, 0);
    rules.JiSuan_i(200, 800, 0, i);
    EXPECT_NEAR(i, iy, 0.01);
}

TEST(ColISectionInputs, LengthFallBackAndSeismicFactors) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules);
    col98test::Reset();
    Case(rules, -1000, 0, 200, 800, 600, 120, 600, 120, 0);
    EXPECT_EQ(rules.l0, 3000);
    EXPECT_EQ(col98test::Count(col98test::Reported(), 210, "柱计算长度错误 !"), 1);
    EXPECT_FLOAT_EQ(rules.N, -1e6f);

    // Seismic: tension and shear 0.85; compression by N/(A·fc) of the I
    // area, 0.75 below 0.15 and 0.8 from it.
    const double squash = 256000 * 14.3 / 1000;  // kN
    const struct {
        double ratio;
        float factor;
    } cases[] = {{0.10, 0.75f}, {0.20, 0.8f}};
    for (const auto& c : cases) {
        PJ_COLUMN_I_GangGong2011 seismic;
        Prepared(seismic, 0.006f, 2);
        Case(seismic, -c.ratio * squash, 100, 200, 800, 600, 120, 600, 120, 4000, 100, 1);
        EXPECT_FLOAT_EQ(seismic.gammaRE_ya, c.factor) << c.ratio;
        EXPECT_NEAR(seismic.N, -c.ratio * squash * 1e3 * c.factor, 1) << c.ratio;
        EXPECT_FLOAT_EQ(seismic.Mx, 1e8f * c.factor) << c.ratio;
        EXPECT_FLOAT_EQ(seismic.Vy, 1e5f * 0.85f) << c.ratio;
    }
    PJ_COLUMN_I_GangGong2011 pulled;
    Prepared(pulled, 0.006f, 2);
    Case(pulled, 500, 100, 200, 800, 600, 120, 600, 120, 4000, 0, 1);
    EXPECT_FLOAT_EQ(pulled.gammaRE_la, 0.85f);
    EXPECT_FLOAT_EQ(pulled.N, 5e5f * 0.85f);
    // Without a seismic grade the flag is ignored.
    PJ_COLUMN_I_GangGong2011 calm;
    Prepared(calm);
    Case(calm, 500, 100, 200, 800, 600, 120, 600, 120, 4000, 0, 1);
    EXPECT_EQ(calm.bSeismic, 0);
    EXPECT_FLOAT_EQ(calm.N, 5e5f);
}

TEST(ColISectionAxial, CompressionWithTheIArea) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules);
    Case(rules, -4000, 0);
    const double fai = rules.GetFaiByi(200, 800, 0, 4000, 0);
    double As = 0;
    rules.Dan_ZhouYa(200, 800, 4000, rules.N, &As, nullptr);
    EXPECT_NEAR(As, (4e6 / 0.9 / fai - 256000 * static_cast<double>(rules.fc)) / 360, 1e-3);
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.AsAll"].rfind("A`s~=[N/(0.9φ)-f`c~A]/f`y~=", 0), 0u);
    // A negative area is left to the design entry.
    Case(rules, -100, 0);
    rules.Dan_ZhouYa(200, 800, 4000, rules.N, &As, nullptr);
    EXPECT_LT(As, 0);
}

TEST(ColISectionShear, BothDirectionsOnTheWeb) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules);
    rules.set_value(0, 2e5f, 0, 2e5f, -1e6f, 200, 800, 600, 120, 600, 120, 4000, COLUMNJM_JX, 0);
    rules.LaYaJian_x();
    rules.LaYaJian_y();
    EXPECT_FLOAT_EQ(rules.Avx, rules.Avy);
    // The section factor takes hw/b = 560/200 (0.25).
    EXPECT_NE(rules.varJianNiu["Zhu.Jian.RTF.JieMian_X"].find("(1/γ`d~)0.25β`c~"), std::string::npos);
}

TEST(ColISectionDesign, ConstructiveRatios) {
    constexpr double kArea = 256000;
    // Axial compression designed to an area per face just above ρ1·A.
    {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, 0.003f);
        Case(rules, -1000, 0);
        ASSERT_FLOAT_EQ(rules.rou_min_one, 0.002f);
        const double fai = rules.GetFaiByi(200, 800, 0, 4000, 0);
        const double target = 0.002 * kArea + 0.5;
        const double n = (2 * target * 360 + static_cast<double>(rules.fc) * kArea) * 0.9 * fai;
        Case(rules, -n / 1000, 0);
        rules.PianLaYa();
        EXPECT_NEAR(rules.Asx, target, 0.01);
        EXPECT_EQ(rules.bGZPJ[0], 0);
        EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZaoYa_Y"], "0");
    }
    // A small area rises to ρ1·A, and the whole-section rule compares with
    // both faces as raised: 512, not ρall·A/2 = 384.
    {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, 0.003f);
        Case(rules, -100, 0);
        rules.PianLaYa();
        EXPECT_NEAR(rules.Asx, 512, 1e-3);
        EXPECT_EQ(rules.bGZPJ[0], 1);
        EXPECT_EQ(rules.bGZPJ[1], 0);
        EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZaoYa_Y"], "1");
        EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZao_All"], "0");
    }
    // With ρall above 2·ρ1 the whole-section minimum governs.
    {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, 0.012f);
        Case(rules, -100, 0);
        rules.PianLaYa();
        EXPECT_NEAR(rules.Asx, 0.012 * kArea / 2, 1e-3);
        EXPECT_EQ(rules.bGZPJ[1], 1);
        EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZao_All"], "1");
        EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZaoYa_Y"], "0");
    }
    // Tension without a seismic grade: the face minimum only.
    {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, 0.012f);
        Case(rules, 100, 0);
        rules.PianLaYa();
        EXPECT_NEAR(rules.Asx, rules.rou_min_la * kArea, 1e-2);
        EXPECT_EQ(rules.bGZPJ[1], 0);
        EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZaoLa_Y"], "1");
    }
    // With a seismic grade the whole-section minimum applies in tension too.
    {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, 0.012f, 2);
        Case(rules, 100, 0);
        rules.PianLaYa();
        EXPECT_NEAR(rules.Asx, 0.012 * kArea / 2, 1e-3);
        EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZaoLa_Y"], "0");
    }
    // Over-reinforced: flagged, the area kept.
    {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules);
        Case(rules, -12000, 0);
        rules.PianLaYa();
        EXPECT_EQ(rules.bCJCX[2], 1);
        EXPECT_EQ(rules.strMsg[2].rfind("全截面纵筋超筋 Us=", 0), 0u);
        EXPECT_EQ(rules.varWan["Zhu.Wan.bChaoPJ"], "1");
        EXPECT_GT(2 * rules.Asx, 0.05 * kArea);
    }
}

}  // namespace col_i_frame_test
