// Deep beams by both editions: b 300, h 2000, as 100, fc 11.9, ft 1.27,
// fy 300 (code 2), fyv 270 (code 1) unless stated.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <sectiondesign/pj_beam_shen.h>

#include "deep_beam_setup.h"

namespace deep_beam_test {

namespace {

using deep_beam_setup::Prepare;

TEST(CrDeepBeam98, FlexureWithTheDeepLeverArm) {
    PJ_BEAM_Shen_GangGong98 beam;
    Prepare(beam, 4);
    beam.set_value(2000e6f, 0, 0, 300, 2000, 0.5f, 1, 0);
    float lam = 0, hd = 0, a = 0;
    beam.JS_Shen_KuaGaoBi(lam);
    beam.JS_Shen_hd(lam, hd);
    beam.JS_Shen_Atemp(lam, a);
    // λ = 2, hd = h − 0.25(λ − 1)(h − h0) = 1975, A = 0.13λ + 0.6 − 0.01λ².
    EXPECT_FLOAT_EQ(lam, 2);
    EXPECT_FLOAT_EQ(hd, 1975);
    EXPECT_NEAR(a, 0.82, 1e-6);
    beam.Bent_DJ();
    // αs = M/(A·fc·b·hd²) = 0.175151, ξ = 0.193962, As = ξ·b·hd·fc/fy.
    EXPECT_NEAR(beam.As, 4558.6, 0.1);
    EXPECT_EQ(beam.varWan["Wan.Ksai"], "0.194");
    EXPECT_EQ(beam.varWan["Wan.x"], "");
    EXPECT_EQ(beam.varWan["Wan.rou_max"], "");
    EXPECT_EQ(beam.varWan["Wan.rou_min_la"], "0.0015");
    // hd is h at λ 1 and h0 at λ 5.
    beam.JS_Shen_hd(1, hd);
    EXPECT_FLOAT_EQ(hd, 2000);
    beam.JS_Shen_hd(5, hd);
    EXPECT_FLOAT_EQ(hd, 1900);
    beam.l0 = 1000;  // l0/h 0.5 is raised to 1
    beam.JS_Shen_KuaGaoBi(lam);
    EXPECT_FLOAT_EQ(lam, 1);
}

TEST(CrDeepBeam2011, FlexureWithTheDeepLeverArm) {
    PJ_BEAM_Shen_GangGong2011 beam;
    Prepare(beam, 4);
    beam.set_value(2000e6f, 0, 0, 300, 2000, 0.5f, 1, 0);
    // l0/h = 2: h0 = h − 0.1h at midspan; αd = 0.8 + 0.04λ.
    EXPECT_FLOAT_EQ(beam.h0, 1800);
    EXPECT_FLOAT_EQ(beam.Get_l0h(), 2);
    EXPECT_NEAR(beam.Get_Alfad(2), 0.88, 1e-6);
    beam.Bent_DJ();
    // αs = M/(αd·fc·b·h0²) = 0.196487, ξ = 0.220881, As = ξ·b·h0·fc/fy.
    EXPECT_NEAR(beam.As, 4731.3, 0.1);
    // Independent check: fy·As·z with z = αd(h0 − x/2) = 1409.06 mm.
    const float x = 0.220881f * 1800;
    EXPECT_NEAR(beam.Get_z(0.88f, x), 1409.06, 0.01);
    EXPECT_NEAR(300 * beam.As * beam.Get_z(0.88f, x), 2000e6, 0.05e6);
    EXPECT_EQ(beam.varWan["Wan.RTF.As"],
              "A`s~=M/f`y~/z=4731mm^2~  ρ=0.79% > ρ`min~=0.20%");
    // Support sections take h − 0.2h; longer spans JS_h0.
    beam.set_value(2000e6f, 0, 0, 300, 2000, 0.5f, 0, 0);
    EXPECT_FLOAT_EQ(beam.h0, 1600);
    beam.l0 = 6000;
    beam.set_value(2000e6f, 0, 0, 300, 2000, 0.5f, 0, 0);
    EXPECT_FLOAT_EQ(beam.h0, 1900);
    // ξ never below 0.2.
    beam.set_value(10e6f, 0, 0, 300, 2000, 0.5f, 1, 0);
    beam.Bent_DJ();
    EXPECT_EQ(beam.varWan["Wan.Ksai"], "0.200");
}

TEST(CrDeepBeam2011, ShearGivesHorizontalSteel) {
    PJ_BEAM_Shen_GangGong2011 beam;
    Prepare(beam, 6, 0, 0, 300);
    beam.set_value(0, 1020e3f, 0, 300, 2000, 0.5f, 1, 0);
    EXPECT_FLOAT_EQ(beam.h0, 1900);
    beam.Sheer();
    // λ 3, r = h0/b > 6: K = λ + 7 = 10; Vu = K·βc·fc·b·h0/(60γd) = 1027.73 kN;
    // c1 = c2 = 1/3; Vc = 0.7(8 − λ)/3·ft·b·h0 = 844.55 kN.
    EXPECT_NEAR(beam.Av, 0.96026, 1e-5);
    EXPECT_EQ(beam.bChaoXian1, 0);
    EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.JieMian"],
              "V=1020.00kN < 1/(60γ`d~)*10.00*1.00*f`c~bh`0~=1027.73kN 截面满足");
    EXPECT_EQ(beam.varJianNiu["JianNiu.Av"], "960.26");

    // A concentrated load 1.5 m away: t = 1500/h0 = 0.78947, v = 0.68,
    // Vc = 1.75/(t + 1)·ft·b·h0 = 707.93 kN.
    PJ_BEAM_Shen_GangGong2011 point;
    Prepare(point, 6, 1, 1.5f, 300);
    point.set_value(0, 1020e3f, 0, 300, 2000, 0.5f, 1, 0);
    point.Sheer();
    EXPECT_NEAR(point.Av, 1.67931, 1e-5);
}

TEST(CrDeepBeam98, ShearGivesHorizontalSteel) {
    PJ_BEAM_Shen_GangGong98 beam;
    Prepare(beam, 4);
    beam.set_value(0, 900e3f, 0, 300, 2000, 0.5f, 1, 0);
    beam.Sheer();
    // λ 2, hd 1975, r = hd/b > 6: K = λ + 11 = 13; Vu = K·fc·b·hd/(80γd);
    // αh = √(800/1100); c1 0.32, c2 0.75; Vc = 0.07αh(1.9 − 0.18λ)fc·b·hd.
    EXPECT_NEAR(beam.Av, 0.64132, 1e-5);
    EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.JieMian"],
              "V=900.00kN < 1/(80γ`d~)13~f`c~bh`d~=1041.59kN 截面满足");
}

TEST(CrDeepBeam98, SectionFactorBetweenTheRatios) {
    PJ_BEAM_Shen_GangGong98 beam;
    Prepare(beam, 4);
    // h 2000, b 400: hd/b = 4.9375 → K = λ + 15 − 2(r − 4).
    beam.set_value(0, 5000e3f, 0, 400, 2000, 0.5f, 1, 0);
    beam.Sheer();
    EXPECT_EQ(beam.bChaoXian1, 1);
    EXPECT_NE(beam.varJianNiu["JianNiu.RTF.JieMian"].find("1/(80γ`d~)15~"), std::string::npos);
}

template <class Beam>
class CrDeepBeamBoth : public ::testing::Test {};
using Editions = ::testing::Types<PJ_BEAM_Shen_GangGong98, PJ_BEAM_Shen_GangGong2011>;
TYPED_TEST_SUITE(CrDeepBeamBoth, Editions);

TYPED_TEST(CrDeepBeamBoth, SpansOfFiveDepthsAndMoreStayFinite) {
    for (float l0m : {10.0f, 12.0f}) {  // λ 5 and 6
        calcframe::ResetMessageState();
        TypeParam beam;
        Prepare(beam, l0m);
        beam.set_value(0, 900e3f, 0, 300, 2000, 0.5f, 1, 0);
        beam.Sheer();
        EXPECT_TRUE(std::isfinite(beam.Av)) << l0m;
        EXPECT_GE(beam.Av, 0) << l0m;
        bool reported = false;
        for (const auto& m : calcframe::Messages())
            reported |= m == calcframe::Message{210, "深梁计算时跨高比l0/h应小于5 !"};
        EXPECT_TRUE(reported) << l0m;
    }
}

TYPED_TEST(CrDeepBeamBoth, MinimaOfTheDistributedSteel) {
    TypeParam beam;
    Prepare(beam, 4);
    beam.set_value(0, 10e3f, 0, 300, 2000, 0.1f, 1, 0);  // small V, thin vertical steel
    beam.Sheer();
    EXPECT_EQ(beam.bShenGouZao, 1);
    EXPECT_EQ(beam.bGouZao1, 1);  // so the note reaches the document
    EXPECT_NEAR(beam.Av, beam.rou_sh_min * 300, 1e-6);
    EXPECT_EQ(beam.szMsg[2].rfind("抗剪水平分布钢筋构造配筋:  配筋率Ash=", 0), 0u);
    EXPECT_EQ(beam.bGouZao3, 1);  // 0.1 below rou_sv_min_shen·b
    EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.Av.sv"].rfind("Ash=100.00mm^2~/m  ρ`sv~=0.03% <", 0), 0u);
    EXPECT_EQ(beam.varJianNiu["JianNiu.bGouZao"], "1");
}

}  // namespace

}  // namespace deep_beam_test
