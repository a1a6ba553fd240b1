// Rectangular beam flexure by both editions, against the rectangular stress
// block: x = fy·As/(α1·fc·b), Mu = α1·fc·b·x·(h0 − x/2), ξb from strain
// compatibility β1/(1 + fy/(εcu·Es)) (Park & Paulay, Reinforced Concrete
// Structures, flexural strength).

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <materials/material_lookup.h>

#include "coderules/cr_beams.h"

namespace {

using crtest::Materials;

// b 250, h 500, as = a′s 35 (h0 465), fc 11.9, fy = fy′ 300, Es 2e5.
template <class Beam>
struct Rect {
    Beam beam;
    // The constructor stops after set_value, so the section, ξb and the minima are ready but no
    // steel is designed. Each test calls Bent_DJ or Bent_SJ itself.
    explicit Rect(float moment, float rouMinYaPercent = 0.2f) {
        // The branch is chosen at compile time, so the setup call for the other edition is not
        // instantiated for this beam type.
        if constexpr (std::is_same_v<Beam, PJ_BEAM_GangGong2011>)
            crtest::Setup2011(beam, Materials{}, 35, 35, rouMinYaPercent);
        else
            crtest::Setup98(beam, Materials{}, 35, 35, rouMinYaPercent);
        beam.set_value(moment, 0, 0, 250, 500, 1, 1.0f, 0);
    }
};

// An empty fixture: it only carries the type parameter, so each typed test below runs once per
// edition with the same expected numbers.
template <class Beam>
class CrFlexureBoth : public ::testing::Test {};
using Editions = ::testing::Types<PJ_BEAM_GangGong98, PJ_BEAM_GangGong2011>;
TYPED_TEST_SUITE(CrFlexureBoth, Editions);

TYPED_TEST(CrFlexureBoth, SingleReinforcementMatchesTheStressBlock) {
    Rect<TypeParam> r(150e6f);
    auto& beam = r.beam;
    // ξb = 0.8/(1 + 300/(0.0033·2e5)) = 0.55; αsb = 0.55·0.725.
    EXPECT_NEAR(beam.Ksaib, 0.5500, 1e-5);
    EXPECT_NEAR(beam.Alfasb, 0.39875, 1e-5);
    float alfas = 0, ksi = 0;
    // The two steps of the design are called by hand first, so a wrong area can be traced to αs,
    // to ξ or to the final formula.
    beam.JS_alfas(beam.M, beam.b, beam.h0, alfas);
    beam.JS_csi(alfas, ksi);
    // αs = 150e6/(11.9·250·465²) = 0.23318, ξ = 1 − √(1 − 2αs) = 0.26950.
    EXPECT_NEAR(alfas, 0.23318, 1e-5);
    EXPECT_NEAR(ksi, 0.26950, 1e-5);
    beam.Bent_DJ();
    // As = ξ·fc·b·h0/fy = 1242.7; x = fy·As/(fc·b) = 125.32 mm and
    // fc·b·x·(h0 − x/2) = 150.0 kN·m.
    EXPECT_NEAR(beam.As, 1242.7, 0.1);
    EXPECT_EQ(beam.As1, 0);
    const double x = beam.fy * beam.As / (beam.fc * beam.b);
    EXPECT_NEAR(x, 125.32, 0.01);
    EXPECT_NEAR(beam.fc * beam.b * x * (beam.h0 - x / 2), 150e6, 2e3);
    // Both flags stay 0 because ξ = 0.2695 is below ξb = 0.55 and 1242.7 mm² is far above a 0.2 %
    // minimum, which is 250 mm² on 250 × 500.
    EXPECT_EQ(beam.if_CJCX(), 0);
    EXPECT_EQ(beam.if_GZPJ(), 0);
    EXPECT_EQ(beam.varWan["Wan.Ksai"], "0.269");  // 0.26950 just below the half
    EXPECT_EQ(beam.varWan["Wan.RTF.Ksai"], "ξ=x/h`0~=0.269 < ξ`b~=0.550");
}

TYPED_TEST(CrFlexureBoth, DoubleReinforcementAtTheBalancedDepth) {
    Rect<TypeParam> r(300e6f);
    auto& beam = r.beam;
    beam.Bent_SJ();
    // αs = 0.46637 ≥ αsb: Mu1 = αsb·fc·b·h0² = 256.504 kN·m,
    // As′ = (M − Mu1)/((h0 − a′s)·fy′) = 337.18, As = fc·b·h0·ξb/fy + As′.
    EXPECT_NEAR(beam.As1, 337.18, 0.05);
    EXPECT_NEAR(beam.As, 2873.37, 0.1);
    // The reported ξ is that of the unbalanced αs (pinned).
    EXPECT_EQ(beam.varWan["Wan.Ksai"], "0.741");
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows;
    // joined to "06" it would be read as one oversized character.
    const std::string over = std::string("\u3000\x01") + "06ξ=x/h`0~=0.741 > ξ`b~=0.550 超筋~";
    EXPECT_EQ(beam.varWan["Wan.RTF.Ksai"], over);
    EXPECT_EQ(beam.bGouZao2, 0);
    EXPECT_EQ(beam.bGouZao1, 0);
}

TYPED_TEST(CrFlexureBoth, ZeroMomentSetsTheTensionMinimum) {
    Rect<TypeParam> r(0);
    auto& beam = r.beam;
    beam.Bent_DJ();
    // Zero moment needs no steel, so the area comes from the minimum ratio alone. It is written
    // with A() and rou_min because the editions differ: 0.0015 in the 1998 class and 0.002 in the
    // 2011 one for these materials.
    EXPECT_NEAR(beam.As, beam.A() * beam.rou_min, 1e-3);
    EXPECT_EQ(beam.bGouZao1, 1);
    // The search text stops before the minimum's value, which is not the same in both editions.
    EXPECT_NE(beam.szMsg[2].find("抗弯拉筋按构造配筋:  配筋率Us=0.00%   <   Us_min="), std::string::npos);
    // With no minimum the "+1 mm²" margin still flags, and As stays 0.
    beam.iNoMin = 3;
    // set_value has to run again after iNoMin changes, since the minimum ratios are worked out
    // there. It also clears the area left by the first design.
    beam.set_value(0, 0, 0, 250, 500, 1, 1.0f, 0);
    beam.Bent_DJ();
    EXPECT_EQ(beam.As, 0);
    EXPECT_EQ(beam.bGouZao1, 1);
}

TYPED_TEST(CrFlexureBoth, AlfasAtItsLimitIsAlreadyOverReinforced) {
    // The moment of 1 is only a placeholder: the fixture is needed first to obtain Alfasb and h0,
    // from which the limiting moment is then built.
    Rect<TypeParam> r(1);
    auto& beam = r.beam;
    // About 256.5 kN·m, from 0.39875·11.9·250·465². The design must treat αs = αsb as over the
    // limit, so the comparison has to include equality.
    const float limit = beam.Alfasb * beam.fc * beam.b * beam.h0 * beam.h0;
    beam.set_value(limit, 0, 0, 250, 500, 1, 1.0f, 0);
    beam.Bent_DJ();
    EXPECT_EQ(beam.bChaoXian1, 1);
    EXPECT_EQ(beam.varWan["Wan.RTF.Ksai"], "ξ=x/h`0~=0.550 = ξ`b~=0.550");
    EXPECT_EQ(beam.varWan["Wan.RTF.As"], std::string("\u3000\x01") + "06超ξ`b~ 超筋");
    EXPECT_EQ(beam.varWan["Wan.bChaoJM"], "1");
}

TYPED_TEST(CrFlexureBoth, SubstitutesReportedInputs) {
    // The message list is shared state and is compared as a whole below, so entries from earlier
    // tests must be cleared first.
    calcframe::ResetMessageState();
    TypeParam beam;
    crtest::Materials m;
    // Only the tension-side distance is 0; it is replaced by 35 and reported once, while the valid
    // a′s of 35 is kept.
    if constexpr (std::is_same_v<TypeParam, PJ_BEAM_GangGong2011>)
        crtest::Setup2011(beam, m, 0, 35);
    else
        crtest::Setup98(beam, m, 0, 35);
    EXPECT_EQ(beam.as, 35);
    EXPECT_EQ(beam.as1, 35);
    // Only the grade is filled in, so the setter finds no usable strength and falls back to fc =
    // 10.
    Con_Prop badConcrete;
    badConcrete.fcuk = 25;
    beam.SetCustomCon(badConcrete);
    EXPECT_EQ(beam.fc, 10);
    Rein_Prop badSteel;
    badSteel.n = 2;
    beam.SetCustomReinZ(badSteel);
    EXPECT_EQ(beam.fy, 310);
    // A zero width is replaced by 200 while the valid height of 500 is left alone.
    beam.set_value(1e6f, 0, 0, 0, 500, 1, 1.0f, 0);
    EXPECT_EQ(beam.b, 200);
    EXPECT_EQ(beam.h, 500);
    // The height of 30 is less than as = 35, so h0 would be −5 mm; 300 is used instead.
    beam.set_value(1e6f, 0, 0, 250, 30, 1, 1.0f, 0);
    EXPECT_EQ(beam.h0, 300);
    std::vector<calcframe::Message> expected = {
        {201, "配筋计算时 as 和 as' 错 !"},
        {201, "配筋计算时混凝土强度等级错误!"},
        {210, "配筋计算时钢筋强度等级错误!"},
        {210, "配筋计算时截面宽高错误 ！"},
        {210, "配筋计算时 h0错误 ！"},
    };
    // The newer edition checks the effective depth again with tendons.
    if constexpr (std::is_same_v<TypeParam, PJ_BEAM_GangGong2011>)
        expected.push_back({210, "配筋计算时 h0错误 ！"});
    std::vector<calcframe::Message> seen;
    // Other codes are left out, but the order is kept, so the comparison also fixes the sequence
    // of the reports: cover, concrete, steel, section, effective depth.
    for (const auto& msg : calcframe::Messages())
        if (msg.code == 201 || msg.code == 210) seen.push_back(msg);
    EXPECT_EQ(seen, expected);
}

TYPED_TEST(CrFlexureBoth, SetValueHoldsItsRanges) {
    Rect<TypeParam> r(1e6f);
    auto& beam = r.beam;
    // Non-zero areas are planted so that the reset by set_value can be seen.
    beam.As = 500;
    beam.As1 = 300;
    // Position 5 is held to 1 and zeta 2.0 to its upper bound 1.7. The next call checks the lower
    // end, where 0.3 becomes 0.6 and position 0 is accepted.
    beam.set_value(1e6f, 0, 0, 250, 500, 5, 2.0f, 0);
    EXPECT_EQ(beam.zeta, 1.7f);
    EXPECT_EQ(beam.iBuWei, 1);
    EXPECT_EQ(beam.As, 0);
    EXPECT_EQ(beam.As1, 0);
    // Moment and shear are stored as magnitudes, so the sign of the input does not reach the
    // design.
    beam.set_value(-1e6f, -2e3f, 0, 250, 500, 0, 0.3f, 0);
    EXPECT_EQ(beam.zeta, 0.6f);
    EXPECT_EQ(beam.iBuWei, 0);
    EXPECT_EQ(beam.M, 1e6f);
    EXPECT_EQ(beam.V0, 2e3f);
}

TEST(CrFlexure2011, CapacityCheckOfTheDesignedSteel) {
    Rect<PJ_BEAM_GangGong2011> r(150e6f);
    auto& beam = r.beam;
    beam.Bent_DJ();
    // GetKsi works back from the designed area, so agreement with the ξ of the design shows that
    // the two paths are inverse to each other.
    EXPECT_NEAR(beam.GetKsi(), 0.26950, 1e-4);
    EXPECT_NEAR(beam.GetMu(), 150e6, 0.01e6);
    double ksi = 0, ksib = 0, mu = 0;
    // Returns 1 because 0.2695 does not exceed ξb; both values come back through the reference
    // arguments.
    EXPECT_EQ(beam.CheckKsi(ksi, ksib), 1);
    EXPECT_NEAR(ksib, 0.55, 1e-5);
    EXPECT_EQ(beam.CheckMu(mu), 1);

    Rect<PJ_BEAM_GangGong2011> d(300e6f);
    d.beam.Bent_SJ();
    // x = fy(As − As′)/(fc·b) = 255.75 = ξb·h0; Mu = αsb·fc·b·h0² + fy′·As′·(h0 − a′s).
    EXPECT_NEAR(d.beam.GetKsi(), 0.5500, 1e-4);
    EXPECT_NEAR(d.beam.GetMu(), 300e6, 0.01e6);
}

TEST(CrFlexure2011, CapacityWithoutSteel) {
    Rect<PJ_BEAM_GangGong2011> r(150e6f);
    auto& beam = r.beam;
    // No design has run, so the areas are still 0 from set_value and the capacity is 0 too.
    EXPECT_EQ(beam.GetKsi(), 0);
    EXPECT_EQ(beam.GetMu(), 0);
    double mu = 1;
    EXPECT_EQ(beam.CheckMu(mu), 0);
    // With zero moment a capacity of 0 is enough, so the same steel-free beam now passes.
    beam.set_value(0, 0, 0, 250, 500, 1, 1.0f, 0);
    EXPECT_EQ(beam.CheckMu(mu), 1);
    // Tension steel without compression steel takes the concrete branch.
    beam.As = 1000;
    // The stress block gives x = 300·1000/(11.9·250) = 100.8 mm and about 124.4 kN·m; the test
    // only asks for a finite, positive result.
    EXPECT_TRUE(std::isfinite(beam.GetMu()));
    EXPECT_GT(beam.GetMu(), 0);
}

TEST(CrFlexure2011, BalancedDepthByBarStrength) {
    PJ_BEAM_GangGong2011 beam;
    crtest::Setup2011(beam, Materials{}, 35, 35);
    struct Row {
        float fy;
        float ksib;
    };
    // The expected values follow 0.8/(1 + fy/660), with 660 = 0.0033·2e5; for 360 this is
    // 0.8/1.5455 = 0.518.
    for (const Row row : {Row{270, 0.568f}, Row{300, 0.550f}, Row{360, 0.518f}, Row{435, 0.482f}}) {
        beam.fy = row.fy;  // the custom-steel setter would cap 435 at 360
        // Ksaib is derived in set_value from the current fy, so the call must come after each
        // assignment.
        beam.set_value(1e6f, 0, 0, 250, 500, 1, 1.0f, 0);
        EXPECT_NEAR(beam.Ksaib, row.ksib, 5e-4) << row.fy;
    }
}

TEST(CrFlexure2011, FactorsAndStrainsByGrade) {
    PJ_BEAM_GangGong2011 beam;
    struct Row {
        double grade;
        float alfa1, beta1, betac;
    };
    // Grade 65 lies midway between 50 and 80, so each factor is the mean of its end values, as in
    // (1.0 + 0.94)/2 = 0.97. Grades 45 and 85 lie outside and take the end values.
    for (const Row row : {Row{45, 1.0f, 0.8f, 1.0f}, Row{65, 0.97f, 0.77f, 0.90f},
                          Row{85, 0.94f, 0.74f, 0.8f}}) {
        beam.grade = row.grade;
        EXPECT_NEAR(beam.Get_Alfa1(), row.alfa1, 1e-6);
        EXPECT_NEAR(beam.Get_Beta1(), row.beta1, 1e-6);
        EXPECT_NEAR(beam.Get_Betac(), row.betac, 1e-6);
    }
    beam.eps = 1e-6f;
    // A non-zero moment selects the bending strain, 0.0033 − (80 − 50)·1e-5 = 0.003 at grade 80.
    // With M = 0 the uniform-compression strain applies, 0.002 + 0.5·30·1e-5 = 0.00215.
    beam.M = 1e6f;
    beam.grade = 50;
    EXPECT_NEAR(beam.Get_ecu(), 0.0033, 1e-9);
    beam.grade = 80;
    EXPECT_NEAR(beam.Get_ecu(), 0.003, 1e-9);
    beam.M = 0;
    EXPECT_NEAR(beam.Get_ecu(), 0.00215, 1e-9);
    beam.grade = 50;
    EXPECT_NEAR(beam.Get_ecu(), 0.002, 1e-9);
}

TEST(CrFlexure98, StressBlockFactorByGrade) {
    PJ_BEAM_GangGong98 beam;
    struct Row {
        double grade;
        float beta;
    };
    // From 50 to 80 the factor drops by 0.005 per grade, so 55 gives 0.8 − 0.025 = 0.775. Grade
    // 85, beyond that range, gives 0.8 again and not the 0.65 of grade 80.
    for (const Row row : {Row{50, 0.8f}, Row{55, 0.775f}, Row{60, 0.75f}, Row{80, 0.65f},
                          Row{85, 0.8f}}) {
        beam.grade = row.grade;
        EXPECT_NEAR(beam.Get_Beta(), row.beta, 1e-6) << row.grade;
    }
    beam.grade = 50;
    EXPECT_NEAR(beam.Get_ecu(), 0.0033, 1e-9);
    beam.grade = 55;
    // Here the strain is already 0.003 at grade 55, where the 2011 expression would give 0.00325.
    EXPECT_NEAR(beam.Get_ecu(), 0.003, 1e-9);
}

TEST(CrFlexure2011, MinimumRatios) {
    PJ_BEAM_GangGong2011 beam;
    Materials m;
    // The default ft of 1.27 gives 0.45·1.27/300 = 0.0019, which the 0.002 floor would hide. With
    // 1.43 the strength term governs.
    m.ft = 1.43f;
    crtest::Setup2011(beam, m, 35, 35);
    beam.set_value(1e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    // max(0.002, 0.45·1.43/300).
    EXPECT_NEAR(beam.rou_min, 0.002145, 1e-7);
    EXPECT_NEAR(beam.rou_min_ya, 0.002, 1e-9);
    beam.bMinPJ = 0;
    // The torque of 5e6 brings the torsion minima into play, so their zeros come from bMinPJ and
    // not from absent torsion.
    beam.set_value(1e6f, 0, 5e6f, 250, 500, 1, 1.0f, 0);
    EXPECT_EQ(beam.rou_min, 0);
    EXPECT_EQ(beam.rou_min2, 0);
    EXPECT_EQ(beam.rou_min_ya, 0);
    EXPECT_EQ(beam.rou_sv_min, 0);
    EXPECT_EQ(beam.rou_tsv_min, 0);
}

TEST(CrFlexure98, MinimumRatiosByBarCode) {
    PJ_BEAM_GangGong98 beam;
    Materials m;
    m.zjCode = 1;
    crtest::Setup98(beam, m, 35, 35);
    beam.set_value(1e6f, 0, 5e6f, 250, 500, 1, 1.0f, 0);
    EXPECT_NEAR(beam.rou_min, 0.002, 1e-9);
    EXPECT_NEAR(beam.rou_tv_min, 0.0015, 1e-9);
    EXPECT_NEAR(beam.rou_tl_min, 0.003, 1e-9);
    EXPECT_NEAR(beam.rou_tsv_min, 0.0012, 1e-9);
    m.zjCode = 2;
    // Inject changes the bar code without another Ini; the following set_value then picks the
    // ratio for the new code, 0.0015 in place of 0.002.
    crtest::Inject(beam, m);
    beam.set_value(1e6f, 0, 5e6f, 250, 500, 1, 1.0f, 0);
    EXPECT_NEAR(beam.rou_min, 0.0015, 1e-9);
    // The value 2 drops only the compression minimum; the tension minimum stays at 0.0015.
    beam.iNoMin = 2;
    beam.set_value(1e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    EXPECT_EQ(beam.rou_min_ya, 0);
    EXPECT_NEAR(beam.rou_min, 0.0015, 1e-9);
}

TEST(CrFlexure98, SeismicBalancedDepthAtSupports) {
    PJ_BEAM_GangGong98 beam;
    crtest::Setup98(beam, Materials{}, 35, 35);
    beam.set_value(1e6f, 0, 0, 250, 500, 0, 1.0f, 0);
    beam.nKangZhen = 1;
    // Re_Ini refreshes ξb after nKangZhen or iBuWei is changed directly. Without it Ksaib would
    // keep its earlier value.
    beam.Re_Ini();
    EXPECT_EQ(beam.Ksaib, 0.25f);
    beam.nKangZhen = 3;
    beam.Re_Ini();
    EXPECT_EQ(beam.Ksaib, 0.35f);
    // nKangZhen is still 3, so the return to 0.55 is due to the position alone: the limit holds
    // only for position 0.
    beam.iBuWei = 1;
    beam.Re_Ini();
    EXPECT_NEAR(beam.Ksaib, 0.55, 1e-5);
}

TEST(CrFlexure98, IniCopiesTheTableValues) {
    // Set before both the beam and the direct lookups, so that the two sides read their tables
    // under the same edition setting.
    calcframe::Scoped<int> edition(G_guifan, 98);
    PJ_BEAM_GangGong98 beam;
    beam.Ini(30, 2, 1, 0, 0.2f, 0, 0, 35, 35, BEAM_ORDINARY, JM_RECT);
    const Con_Prop con = GetConProp(30);
    Rein_Prop zj, gj;
    get_rein_property(2, &zj);
    get_rein_property(1, &gj);
    EXPECT_EQ(beam.fc, con.fc);
    EXPECT_EQ(beam.ft, con.ft);
    // Tension and stirrup strengths are capped at 360 on the way in, while the compression
    // strength is copied unchanged.
    EXPECT_EQ(beam.fy, std::min(zj.fy, 360.0f));
    EXPECT_EQ(beam.fy1, zj.fy1);
    EXPECT_EQ(beam.Es, zj.Es);
    EXPECT_EQ(beam.fyv, std::min(gj.fy, 360.0f));
}

}  // namespace
