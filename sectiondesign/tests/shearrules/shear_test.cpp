// Shear and shear with torsion of rectangular beams by both editions.
// Section b 250, h 500, as 35 (h0 465), fc 11.9, ft 1.27, fyv 270.

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include "coderules/cr_beams.h"

namespace {

using crtest::Materials;

// Call this first, then set_value, then the design method. The if constexpr discards the other
// edition's setup call at compile time, so each beam type only has to fit its own helper.
template <class Beam>
void Prepare(Beam& beam, const Materials& m, int loadForm = 0, float lambda = 0) {
    if constexpr (std::is_same_v<Beam, PJ_BEAM_GangGong2011>)
        crtest::Setup2011(beam, m, 35, 35);
    else
        crtest::Setup98(beam, m, 35, 35);
    beam.iLoadForm = loadForm;
    beam.lambda = lambda;
}

TEST(CrShear2011, StirrupsForDistributedAndConcentratedLoads) {
    PJ_BEAM_GangGong2011 beam;
    Prepare(beam, Materials{});
    // Forces go in as N and N·mm: 150e3 is the 150 kN printed below, and the third argument is the
    // torque. The two after it are b and h, and the seventh is ζ.
    beam.set_value(0, 150e3f, 0, 250, 500, 1, 1.0f, 0);
    beam.Sheer();
    // Vcs = V/γd⁻¹ = 165 kN; Av = (Vcs − 0.7·1.0·ft·b·h0)/(fyv·h0).
    EXPECT_NEAR(beam.Get_Vcs(), 165e3, 1);
    // Traced: 0.7 · 1.27 · 250 · 465 = 103 346 N for the concrete, leaving 61 654 N of the 165
    // 000; divided by 270 · 465 this gives 0.49107 mm²/mm. The text variable holds the same amount
    // per metre, 491.07.
    EXPECT_NEAR(beam.Av, 0.49107, 1e-5);
    EXPECT_EQ(beam.varJianNiu["JianNiu.Av"], "491.07");
    EXPECT_EQ(beam.varJianNiu["JianNiu.strType"], "J");
    EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.JieMian"],
              "V=150.00kN < (1/γ`d~)0.25βcf`c~bh`0~=314.40kN 截面满足");
    EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.Av"],
              "A`sv~/s=491.07mm^2~/m  ρ`svmin~=0.12% < ρ`sv~=0.20%");
    EXPECT_EQ(beam.bChaoXian1, 0);

    beam.iLoadForm = 1;
    beam.lambda = 3;  // α = 1.75/4.5
    beam.Sheer();
    // The concrete share drops to 0.3889 · 1.27 · 250 · 465 = 57 415 N, so (165 000 − 57 415)/125
    // 550 = 0.85691. The same beam is designed again, so results must be replaced and not added
    // up.
    EXPECT_NEAR(beam.Av, 0.85691, 1e-5);

    beam.iLoadForm = 0;
    beam.BeamType = BEAM_COMPOSITE;  // 1.2·ft·b·h0 exceeds Vcs
    beam.Sheer();
    // The concrete alone carries 177 165 N, more than the 165 000 required, so the computed amount
    // is held at 0. Av then becomes the minimum, 0.0012 · 250 = 0.3, and bGouZao1 records that the
    // minimum governs.
    EXPECT_EQ(beam.Av_calc, 0);
    EXPECT_NEAR(beam.Av, 0.3, 1e-6);
    EXPECT_EQ(beam.bGouZao1, 1);
    EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.Av"],
              "A`sv~/s=0.00mm^2~/m  ρ`sv~=0.00% < ρ`svmin~=0.12% 按构造配筋A`sv~/s=300mm^2~/m");
}

TEST(CrShear2011, FactorsAndConcreteCapacity) {
    EXPECT_NEAR(PJ_BEAM_GangGong2011::Get_Betah(600), 1.0, 1e-7);
    // The values follow (800/h0)^¼: 0.5^¼ = 0.84090 at 1600. Depths above 2000 count as 2000,
    // where 0.4^¼ = 0.79527, and 600 gives 1.0 because the factor does not rise above one.
    EXPECT_NEAR(PJ_BEAM_GangGong2011::Get_Betah(1600), 0.84090, 1e-5);
    EXPECT_NEAR(PJ_BEAM_GangGong2011::Get_Betah(2500), 0.79527, 1e-5);
    EXPECT_EQ(PJ_BEAM_GangGong2011::Get_Betah(2500), PJ_BEAM_GangGong2011::Get_Betah(2000));

    PJ_BEAM_GangGong2011 beam;
    Prepare(beam, Materials{});
    beam.set_value(0, 150e3f, 0, 250, 500, 1, 1.0f, 0);
    // In kN and already divided by 1.1: 0.4 · 1.27 · 250 · 465/1.1 gives 53.69, and 0.7 in place
    // of 0.4 gives 93.95.
    EXPECT_NEAR(beam.CalVu(1), 53.69, 0.005);
    EXPECT_NEAR(beam.CalVu(0), 93.95, 0.005);
    struct Row {
        float h;
        double betas;
    };
    for (const Row row : {Row{1035, 0.25}, Row{1285, 0.225}, Row{1535, 0.2}}) {
        // With as 35 the effective depths are 1000, 1250 and 1500. The factor falls linearly from
        // 0.25 at ratio 4 to 0.2 at ratio 6, so the middle row checks the interpolation.
        beam.set_value(0, 1e3f, 0, 250, row.h, 1, 1.0f, 0);  // r = h0/b = 4, 5, 6
        EXPECT_NEAR(beam.Get_Betas(), row.betas, 1e-6) << row.h;
    }
}

TEST(CrShear2011, BentUpBarsAndTheSectionLimit) {
    PJ_BEAM_GangGong2011 beam;
    Prepare(beam, Materials{});
    beam.set_value(0, 150e3f, 0, 250, 500, 1, 1.0f, 0);
    beam.bAsb = 1;
    // The bent-up bars bring 200 kN against the 61.7 kN left after the concrete share. The
    // negative remainder must become 0 and the minimum stirrups apply.
    beam.Vsb = 200e3;
    beam.Sheer();
    EXPECT_EQ(beam.Av_calc, 0);
    EXPECT_EQ(beam.bGouZao1, 1);

    beam.bAsb = 0;
    beam.set_value(0, 400e3f, 0, 250, 500, 1, 1.0f, 0);
    beam.Sheer();
    EXPECT_EQ(beam.bChaoXian1, 1);
    EXPECT_EQ(beam.szMsg[0], "抗剪截面不足:   V=400.00(kN)   >   截面强度=314.40(kN)\n");
    EXPECT_EQ(beam.varJianNiu["JianNiu.bChaoJM"], "1");
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and 0 and 6 would be read as part of it.
    EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.JieMian"],
              "V=400.00kN > (1/γ`d~)0.25βcf`c~bh`0~=314.40kN \x01" "06截面不足~");
}

TEST(CrShear98, StirrupsWithTheConcentratedLoadTerm) {
    PJ_BEAM_GangGong98 beam;
    Prepare(beam, Materials{});
    beam.set_value(0, 150e3f, 0, 250, 500, 1, 1.0f, 0);
    beam.Sheer();
    // (V/γd⁻¹ − 0.07·αh·fc·b·h0)/(1.25·fyv·h0), αh 1 below 800 mm.
    EXPECT_NEAR(beam.Av, 0.43434, 1e-5);
    EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.JieMian"],
              "V=150.00kN < (1/γ`d~)0.250f`c~bh`0~=314.40kN 截面满足");
    // Concentrated loads: 0.2/(λ + 1.5)·fc·b·h0, λ held within 1.4 … 3.0.
    struct Row {
        float lambda;
        float av;
    };
    // 5 and 1.0 lie outside the range and must give the same stirrups as its ends, 3 and 1.4. At λ
    // = 3 the concrete carries 0.2/4.5 · 11.9 · 250 · 465 = 61 483 N, so (165 000 − 61 483)/156
    // 937.5 = 0.6596.
    for (const Row row : {Row{3, 0.65960f}, Row{5, 0.65960f}, Row{1.0f, 0.44346f},
                          Row{1.4f, 0.44346f}}) {
        beam.iLoadForm = 1;
        beam.lambda = row.lambda;
        beam.Sheer();
        EXPECT_NEAR(beam.Av, row.av, 1e-5) << row.lambda;
        EXPECT_EQ(beam.bGouZao1, 0);
    }
}

TEST(CrShear98, HighGradesAndStirrupCaps) {
    PJ_BEAM_GangGong98 beam;
    Materials m;
    m.grade = 60;
    m.fc = 27.5f;
    m.fyv = 360;
    Prepare(beam, m);
    beam.set_value(0, 400e3f, 0, 250, 500, 1, 1.0f, 0);
    beam.Sheer();
    // fcv = √(23.5·fc); fyv′ = 310.
    const float fcv = std::sqrt(23.5f * 27.5f);
    const float expected = (400e3f / beam.gamma_d_inv - 0.07f * fcv * 250 * 465) / (1.25f * 310 * 465);
    EXPECT_NEAR(beam.Av, expected, 1e-5);
    float out = 0;
    // Grade 50 passes fc through unchanged, while the grade 60 beam above worked with √(23.5 ·
    // 27.5) = 25.42 instead of 27.5.
    beam.Get_Sheer_fc(50, 27.5f, out);
    EXPECT_EQ(out, 27.5f);
    float alfah = 0;
    // αh is √(800/depth), 0.894 at 1000. For 2000 the depth is held at 1100, so the factor stops
    // at 0.853.
    beam.Get_alfah(1000, alfah);
    EXPECT_NEAR(alfah, std::sqrt(0.8), 1e-6);
    beam.Get_alfah(2000, alfah);
    EXPECT_NEAR(alfah, std::sqrt(800.0 / 1100), 1e-6);
}

TEST(CrShear98, SectionFactorByDepthRatio) {
    PJ_BEAM_GangGong98 beam;
    Prepare(beam, Materials{});
    struct Row {
        float h;
        float k;
    };
    for (const Row row : {Row{1035, 0.25f}, Row{1285, 0.225f}, Row{1535, 0.2f}}) {
        // 5000 kN is far beyond the limits of 676, 761 and 811 kN for these depths, so the message
        // is written each time, and its second number reveals the factor used.
        beam.set_value(0, 5000e3f, 0, 250, row.h, 1, 1.0f, 0);
        beam.Sheer();
        ASSERT_EQ(beam.bChaoXian1, 1);
        const float vlim = row.k * beam.gamma_d_inv * beam.fc * 250 * (row.h - 35);
        EXPECT_EQ(beam.szMsg[0], calcframe::FormatTyped(
                                     "抗剪截面不足:   V=%.2f(kN)   >   截面强度=%.2f(kN)\n",
                                     5000.0f, vlim / 1000));
    }
}

// Shear with torsion: fy 300 (code 2), fyv 270 (code 1), ζ 1.2, V 100 kN,
// T 10 kN·m. The plastic torsion modulus of the rectangle by the sand-heap
// analogy (Nadai, Theory of Flow and Fracture of Solids) is b²(3h − b)/6 =
// 1.30208e7 mm³; βt = 1.5/(1 + 0.5·V·Wt/(T·b·h0)) = 0.96152; the core is
// 200 × 450 (Acor 90 000, ucor 1300).
template <class Beam>
class CrShearTorsion : public ::testing::Test {};
using Editions = ::testing::Types<PJ_BEAM_GangGong98, PJ_BEAM_GangGong2011>;
// Each TYPED_TEST of this suite runs once per edition; where their formulas part, the body
// branches on TypeParam.
TYPED_TEST_SUITE(CrShearTorsion, Editions);

TYPED_TEST(CrShearTorsion, WorkedCase) {
    TypeParam beam;
    Prepare(beam, Materials{});
    beam.set_value(0, 100e3f, 10e6f, 250, 500, 1, 1.2f, 0);
    beam.Av = 0.77f;  // the shear stirrups stay
    beam.Sheer_Twist();
    EXPECT_EQ(beam.Av, 0.77f);
    // Read back from the text variable. The tolerance of 5 on 1.3e7 allows for single-precision
    // rounding.
    EXPECT_NEAR(std::stod(beam.varJianNiu["JianNiu.Wt"]), 13020833.3, 5);
    EXPECT_EQ(beam.varJianNiu["JianNiu.strType"], "JN");
    // Avt = (T/γd⁻¹ − βt·0.35·ft·Wt)/(1.2·√ζ·fyv·Acor); Ast = ζ·ucor·fyv·Avt/fy.
    EXPECT_NEAR(beam.Avt, 0.170145, 2e-6);
    EXPECT_NEAR(beam.Ast, 250.0, 1e-3);  // 238.88 raised to ρtl,min·b·h
    // 238.88/(250 · 500) is 0.19 %, below 0.20 %, so Ast becomes 250. The text keeps the computed
    // 238.88 next to the raised value.
    EXPECT_EQ(beam.bGouZao2, 1);
    EXPECT_EQ(beam.szMsg[3], "抗扭纵筋构造配筋: 配筋率Us=0.19%   <   Us_min=0.20%\n");
    EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.Ast"],
              "Ast=238.88mm^2~  ρ`tl~=0.19% < ρ`tlmin~=0.20% 按构造配筋Ast=250mm^2~");
    EXPECT_EQ(beam.bGouZao1, 0);
    EXPECT_EQ(beam.bGouZao3, 0);
    EXPECT_EQ(beam.bChaoXian1, 0);
    if constexpr (std::is_same_v<TypeParam, PJ_BEAM_GangGong2011>) {
        // τ = V/(b·h0) + T/(0.8·Wt); Asv = (V/γd⁻¹ − (1.5 − βt)·0.7·ft·b·h0)/(fyv·h0).
        EXPECT_NEAR(beam.Asv, 0.43289, 1e-5);
        EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.JieMian"],
                  "V/(bh`0~)+T/(0.8W`t~)=1.82(N/mm^2~) < 1/γ`d~0.25βcf`c~=2.70(N/mm^2~) 截面满足");
        EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.PanDuan"],
                  "V/(bh`0~)+T/W`t~=1.63(N/mm^2~) > 0.7f`t~/γ`d~=0.81(N/mm^2~) 且 V=100.00kN > "
                  "1/γ`d~0.35f`t~bh`0~=46.98kN");
    } else {
        // τ = V/(b·h0) + T/Wt; Asv with 0.07·αh·fc and 1.25·fyv.
        EXPECT_NEAR(beam.Asv, 0.36865, 1e-5);
        EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.JieMian"],
                  "V/(bh`0~)+T/(0.8W`t~)=1.63(N/mm^2~) < 1/γ`d~0.25f`c~=2.70(N/mm^2~) 截面满足");
        EXPECT_EQ(beam.varJianNiu["JianNiu.RTF.PanDuan"],
                  "V/(bh`0~)+T/W`t~=1.63(N/mm^2~) > 0.7f`t~=0.89(N/mm^2~) 且 V=100.00kN > "
                  "0.35f`t~bh`0~=51.67kN");
    }
}

TYPED_TEST(CrShearTorsion, ZeroTorqueIsPureShear) {
    TypeParam beam;
    Prepare(beam, Materials{});
    beam.set_value(0, 100e3f, 0, 250, 500, 1, 1.2f, 0);
    beam.Sheer_Twist();
    EXPECT_EQ(beam.varJianNiu["JianNiu.strType"], "J");
    // Both flags read 1 although the torsion steel is 0 and the notes are empty, so a flag by
    // itself does not show that a minimum amount was set.
    EXPECT_EQ(beam.bGouZao2, 1);
    EXPECT_EQ(beam.bGouZao3, 1);
    EXPECT_TRUE(beam.szMsg[3].empty());
    EXPECT_TRUE(beam.szMsg[4].empty());
    EXPECT_EQ(beam.Ast, 0);
    EXPECT_EQ(beam.Avt, 0);
    EXPECT_EQ(beam.Asv, 0);
    // The design works with 1.1 · V internally; the input member has to come back unscaled.
    EXPECT_EQ(beam.V, 100e3f);
}

TYPED_TEST(CrShearTorsion, ExceededSectionNotes) {
    TypeParam beam;
    Prepare(beam, Materials{});
    beam.set_value(0, 500e3f, 40e6f, 250, 500, 1, 1.2f, 0);
    beam.Sheer_Twist();
    EXPECT_EQ(beam.bChaoXian1, 1);
    // rfind with position 0 is a prefix test. The figures that follow are left open because the
    // two editions compute the combined stress differently.
    EXPECT_EQ(beam.szMsg[0].rfind("抗剪扭截面不够: V/(b*h0)+T/Wt=", 0), 0u);
    EXPECT_EQ(beam.varJianNiu["JianNiu.bChaoJM"], "1");
    EXPECT_NE(beam.varJianNiu["JianNiu.RTF.JieMian"].find("\x01" "06截面不足~"), std::string::npos);
    // |V| below 1 N: the torsion note.
    beam.set_value(0, 0.5f, 80e6f, 250, 500, 1, 1.2f, 0);
    beam.Sheer_Twist();
    EXPECT_EQ(beam.bChaoXian1, 1);
    EXPECT_EQ(beam.szMsg[0].rfind("抗扭截面不够: T/Wt=", 0), 0u);
}

TEST(CrShearTorsion98, StirrupStrengthPerBranch) {
    // fyv 360: 310 in the torsion-only branch, 360 in the combined one.
    PJ_BEAM_GangGong98 beam;
    Materials m;
    m.fyv = 360;
    Prepare(beam, m);
    const float wt = 250.0f * 250 * (3 * 500 - 250) / 6;
    const float acor = 200.0f * 450;
    const float rootZeta = std::sqrt(1.2f);
    beam.set_value(0, 10e3f, 20e6f, 250, 500, 1, 1.2f, 0);  // V below 0.035·αh·fc·b·h0
    beam.Sheer_Twist();
    EXPECT_EQ(beam.varJianNiu["JianNiu.strType"], "N");
    // No βt in this branch: the concrete keeps its full share of 0.35 · ft · Wt, and Avt comes to
    // about 0.442.
    EXPECT_NEAR(beam.Avt, (20e6f / beam.gamma_d_inv - 0.35f * 1.27f * wt) / (1.2f * rootZeta * 310 * acor),
                1e-6);
    EXPECT_EQ(beam.Asv, 0.0012f * 250);
    beam.set_value(0, 100e3f, 20e6f, 250, 500, 1, 1.2f, 0);
    beam.Sheer_Twist();
    // βt = 1.5/(1 + 0.5·V·Wt/(T·b·h0)) = 1.17, held at 1.0.
    const float betat = std::min(1.5f / (1 + 0.5f * 100e3f * wt / (20e6f * 250 * 465)), 1.0f);
    // With βt held at 1.0 the numerator equals that of the torsion-only case, although V is ten
    // times larger. Only 360 in place of 310 changes the result, from about 0.442 to 0.381.
    EXPECT_NEAR(beam.Avt,
                (20e6f / beam.gamma_d_inv - betat * 0.35f * 1.27f * wt) / (1.2f * rootZeta * 360 * acor),
                1e-6);
}

TEST(CrShearTorsion98, DeepNarrowSectionsAreReported) {
    // Messages are kept in shared state between tests, so without the reset an older entry could
    // satisfy the check on the last message.
    calcframe::ResetMessageState();
    PJ_BEAM_GangGong98 beam;
    Prepare(beam, Materials{});
    beam.set_value(0, 100e3f, 10e6f, 200, 1235, 1, 1.2f, 0);  // (h − as)/b = 6
    beam.Sheer_Twist();
    const auto messages = calcframe::Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), (calcframe::Message{0, "hw/b >= 6 抗扭截面超出规范要求!"}));
}

TEST(CrShearTorsion2011, SpecificsOfTheNewerCode) {
    PJ_BEAM_GangGong2011 beam;
    Prepare(beam, Materials{});
    // r = h0/b exactly 6: k 0.2 and no advisory.
    calcframe::ResetMessageState();
    // The same ratio of 6 that makes the 98 edition report must stay silent here; 1500/250 hits
    // the boundary exactly.
    beam.set_value(0, 100e3f, 10e6f, 250, 1535, 1, 1.2f, 0);
    beam.Sheer_Twist();
    EXPECT_TRUE(calcframe::Messages().empty());
    EXPECT_NE(beam.varJianNiu["JianNiu.RTF.JieMian"].find("1/γ`d~0.20βcf`c~"), std::string::npos);
    // fy 400 is designed as 360 and restored: Ast = ζ·ucor·fyv·Avt/360 = 199.07.
    beam.fy = 400;
    beam.set_value(0, 100e3f, 10e6f, 250, 500, 1, 1.2f, 0);
    beam.Sheer_Twist();
    EXPECT_EQ(beam.fy, 400);
    // The computed area is read from the text, because Ast itself may already be raised to the
    // minimum. It is 238.88 · 300/360 = 199.07, and stod stops at the unit behind the number.
    const std::string ast = beam.varJianNiu["JianNiu.RTF.Ast"];
    ASSERT_EQ(ast.rfind("Ast=", 0), 0u);
    EXPECT_NEAR(std::stod(ast.substr(4)), 199.07, 0.02);
    // ζ 1.69 stays; 2.0 is held at 1.7.
    beam.set_value(0, 100e3f, 10e6f, 250, 500, 1, 1.69f, 0);
    beam.Sheer_Twist();
    // The limit is written back to the member, so callers see the ζ actually used. 1.69 shows that
    // values just below 1.7 are left alone.
    EXPECT_EQ(beam.zeta, 1.69f);
    beam.set_value(0, 100e3f, 10e6f, 250, 500, 1, 2.0f, 0);
    beam.Sheer_Twist();
    EXPECT_EQ(beam.zeta, 1.7f);
    EXPECT_TRUE(std::isfinite(beam.Asv));
}

TEST(CrShearTorsion2011, PrestressRaisesTheConcreteShares) {
    // With tendons, ζ 1.7 adds Vp·Wt/A0 to Tc and Vp to Vc.
    CBeamYYLData data;
    data.m_nSteelKind = CYYLDataBase::kStrand;
    data.m_nClass = 6;
    data.m_nContent = 3;
    data.m_dConCoef[0] = data.m_dConCoef[1] = 0.75;
    data.m_dTotalLoss[0] = data.m_dTotalLoss[1] = 200;
    data.m_dAp[0] = 420;
    // ζ is the only input that differs between the two designs. The beam is returned by value, and
    // data is declared outside the lambda, so it outlives both.
    auto design = [&](float zeta) {
        PJ_BEAM_GangGong2011 beam;
        crtest::Setup2011(beam, Materials{}, 35, 35);
        beam.Ec = 3e4f;
        beam.IniYYLData(&data, 1, 3, 0);
        beam.set_value(0, 150e3f, 15e6f, 250, 500, 1, zeta, 0);
        beam.Sheer_Twist();
        return beam;
    };
    PJ_BEAM_GangGong2011 plain = design(1.69f);
    PJ_BEAM_GangGong2011 stressed = design(1.7f);
    const float vp = stressed.Get_Vp();
    EXPECT_GT(vp, 0);
    // Vp = 0.05·min(Np0, 0.3·fc·A0) with Np0 = 1195·420.
    EXPECT_NEAR(vp, 0.05 * std::min(1195.0 * 420, 0.3 * 11.9 * stressed.GetA0(3e4, 2e5, 420, 0, 0, 0)), 1e-2);
    // A larger concrete share leaves less for the stirrups; ζ 1.69 stays just under the threshold,
    // so the plain design is otherwise almost the same.
    EXPECT_LT(stressed.Asv, plain.Asv);
    EXPECT_NE(stressed.varJianNiu["JianNiu.RTF.PanDuan"].find("(0.7f`t~+0.05N`p0~/b/h`0~)/γ`d~"),
              std::string::npos);
}

}  // namespace

namespace {

TEST(CrShearTorsion98, CalculationTypeRows) {
    // Wt 1.30208e7: pure shear below T = γd⁻¹·0.175·ft·Wt = 2.63 kN·m; the
    // combined test at γd⁻¹·0.7·ft = 0.808 N/mm²; shear negligible below
    // 0.035·αh·fc·b·h0 = 48.4 kN.
    struct Row {
        float v, t;
        const char* type;
        const char* tail;
    };
    // Traced by row: T = 0 is pure shear. 3 kN·m gives a combined 0.32, below 0.808, so minimum
    // steel. 100 kN with 10 kN·m gives 1.63 and V above 48.4 kN, so both. With V at 10 kN shear
    // drops out and T/Wt = 1.54 needs torsion steel. The last row passes the combined test with
    // 0.88, but its V is negligible and T/Wt is only 0.54, so it returns to minimum steel.
    const Row rows[] = {
        {100e3f, 0, "J", "按纯剪计算"},
        {10e3f, 3e6f, "0", "< 0.7f`t~=0.89(N/mm^2~)  剪扭按构造配筋"},
        {100e3f, 10e6f, "JN", "> 0.35f`t~bh`0~=51.67kN"},
        {10e3f, 20e6f, "N", "T/W`t~=1.54(N/mm^2~) > 0.7f`t~=0.89(N/mm^2~)"},
        {40e3f, 7e6f, "0", "T/W`t~=0.54(N/mm^2~) < 0.7f`t~=0.89(N/mm^2~) 剪扭按构造配筋"},
    };
    for (const Row& row : rows) {
        PJ_BEAM_GangGong98 beam;
        Prepare(beam, Materials{});
        beam.set_value(0, row.v, row.t, 250, 500, 1, 1.2f, 0);
        beam.Sheer_Twist();
        EXPECT_EQ(beam.varJianNiu["JianNiu.strType"], row.type) << row.v << " " << row.t;
        const std::string text = beam.varJianNiu["JianNiu.RTF.PanDuan"];
        const std::string tail = row.tail;
        // Guards the subtraction below: both sizes are unsigned, so a text shorter than the tail
        // would wrap to a huge position and substr would throw.
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    }
}

}  // namespace
