// Prestressed flexure by tendon case, the tendon data taken from the
// prestress input, and the transformed-section quantities.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "coderules/cr_beams.h"

namespace {

// Strand of class 6 (fptk 1860, fpy 1320, f′py 390, Ep 1.95e5), σcon =
// 0.75·1860 = 1395 and a total loss of 200 on both sides: σp0 = σ′p0 = 1195.
CBeamYYLData StrandData(int content) {
    CBeamYYLData data;
    data.m_nMethod = 0;
    data.m_nSteelKind = CYYLDataBase::kStrand;
    data.m_nClass = 6;
    data.m_nContent = content;
    data.m_dConCoef[0] = data.m_dConCoef[1] = 0.75;
    // The flag makes the two totals below count as the loss, so no component losses are needed.
    data.m_bTotalLossGiven = 1;
    data.m_dTotalLoss[0] = data.m_dTotalLoss[1] = 200;
    data.m_dap[0] = data.m_dap[1] = 60;
    data.m_dAp[0] = 420;
    // No tendons on the upper side by default, so the flexure tests see tension-side tendons only.
    data.m_dAp[1] = 0;
    return data;
}

// b 300, h 700, as = a′s 40, ap 60, fc 14.3, fy = fy′ 360, M 700 kN·m.
struct TendonBeam {
    PJ_BEAM_GangGong2011 beam;
    CBeamYYLData data;
    // The data is a member beside the beam, so the pointer passed to IniYYLData stays valid for
    // the whole life of the fixture.
    explicit TendonBeam(int content, int type = 3) : data(StrandData(content)) {
        crtest::Setup2011(beam, crtest::C30Hrb400(), 40, 40);
        // The tendon input must come before set_value, which picks the effective depth and the ξb
        // formula from iYYLCase.
        beam.IniYYLData(&data, 1, type, 0);
        beam.set_value(700e6f, 0, 0, 300, 700, 1, 1.0f, 0);
    }
};

TEST(CrTendonFlexure, CaseZeroDesignsOrdinaryBars) {
    TendonBeam t(0);
    auto& beam = t.beam;
    EXPECT_EQ(beam.iYYLCase, 0);
    EXPECT_EQ(beam.h0, 660);
    // Without tendons the ordinary-bar formula applies: 0.8/(1 + 360/660) = 0.51765.
    EXPECT_NEAR(beam.Ksaib, 0.51765, 1e-5);
    beam.Bent_DJ();
    // αs = 700e6/(14.3·300·660²) = 0.374587, ξ = 0.499175.
    EXPECT_NEAR(beam.As, 3926.0, 0.1);
    EXPECT_EQ(beam.Ap, 0);
    EXPECT_NEAR(beam.GetKsi(), 0.499175, 1e-5);
    EXPECT_NEAR(beam.GetMu(), 700e6, 0.02e6);
}

TEST(CrTendonFlexure, GivenTendonsFindTheBars) {
    for (int content : {1, 3}) {
        TendonBeam t(content);
        auto& beam = t.beam;
        EXPECT_EQ(beam.iYYLCase, content);
        EXPECT_EQ(beam.Ap, 420);
        // a = (as + ap)/2 = 50; ξb = 0.8/(1 + (1320 − 1195)/(0.0033·1.95e5)).
        EXPECT_EQ(beam.h0, 650);
        EXPECT_NEAR(beam.Ksaib, 0.66988, 1e-5);
        float alfas = 0;
        beam.JS_alfas(beam.M, beam.b, beam.h0, alfas);
        // This uses the averaged depth: 700e6/(14.3·300·650²) = 0.386202.
        EXPECT_NEAR(alfas, 0.386202, 1e-5);
        beam.Bent_DJ();
        // As = (α1·ξ·fc·b·h0 − fpy·Ap)/fy with ξ 0.522929.
        EXPECT_NEAR(beam.As, 2510.5, 0.1);
        EXPECT_EQ(beam.varWan["Wan.Ksai"], "0.523");
        // The printed ratio counts both steels over the gross section: (420 + 2510.5)/(300·700) =
        // 1.40 %.
        EXPECT_EQ(beam.varWan["Wan.RTF.As"],
                  "A`p~=420mm^2~，A`s~=(ξα`1~f`c~bh`0~-f`py~A`p~)/f`y~=2511mm^2~  ρ=1.40% > "
                  "ρ`min~=0.20%");
        EXPECT_EQ(beam.varWan.Description("Wan.RTF.As"), "受拉侧配筋mm2");
        // The capacity takes the weighted depth 657.13, not 650 (pinned).
        EXPECT_NEAR(beam.GetMu(), 710.4e6, 0.1e6);
        double mu = 0;
        // The weighted depth uses the areas: (2510.5·40 + 420·60)/2930.5 = 42.87 mm, and 700 −
        // 42.87 = 657.13. It is larger than the design depth, so the check passes with about 10
        // kN·m to spare.
        EXPECT_EQ(beam.CheckMu(mu), 1);
    }
}

TEST(CrTendonFlexure, GivenBarsFindTheTendons) {
    for (int content : {2, 4}) {
        TendonBeam t(content);
        auto& beam = t.beam;
        EXPECT_EQ(beam.iYYLCase, content);
        // Only the tendons are sought, so the depth is measured to them: 700 − 60.
        EXPECT_EQ(beam.h0, 640);
        beam.Bent_DJ();
        // αs 0.398365, ξ 0.549144, Ap = α1·ξ·fc·b·h0/fpy.
        EXPECT_NEAR(beam.Ap, 1142.2, 0.1);
        EXPECT_EQ(beam.As, 0);
        EXPECT_EQ(beam.varWan.Description("Wan.RTF.As"), "受拉侧预应力配筋mm2");
        // All tension steel lies at one level here, so design and capacity use the same depth and
        // the design moment comes back.
        EXPECT_NEAR(beam.GetMu(), 700e6, 0.02e6);
    }
}

TEST(CrTendonFlexure, CaseFiveUsesTheGivenBars) {
    TendonBeam t(2);
    auto& beam = t.beam;
    // The case is overridden by hand after the constructor, so set_value must run again to move h0
    // from 640 to 660.
    beam.iYYLCase = 5;
    beam.set_value(700e6f, 0, 0, 300, 700, 1, 1.0f, 0);
    // Assigned after set_value, which resets the ordinary areas; set earlier, the 500 would be
    // lost.
    beam.As = 500;
    EXPECT_EQ(beam.h0, 660);
    beam.Bent_DJ();
    // The given bars carry 360·500 = 180 kN of the block force: (0.499175·14.3·300·660 −
    // 180000)/1320 = 934.4.
    EXPECT_NEAR(beam.Ap, 934.4, 0.1);
    EXPECT_EQ(beam.As, 500);
}

TEST(CrTendonFlexure, CasesSixAndSevenKeepALargerPreviousArea) {
    for (int c : {6, 7}) {
        TendonBeam t(2);
        auto& beam = t.beam;
        beam.iYYLCase = c;
        beam.set_value(700e6f, 0, 0, 300, 700, 1, 1.0f, 0);
        beam.As = 500;
        // The moment needs 934.4 mm², so the earlier 5000 is kept and reported as state 4. The
        // later value of 10 is too small and is replaced, with state 1.
        beam.Ap = 5000;
        beam.Bent_DJ();
        EXPECT_EQ(beam.Ap, 5000);
        EXPECT_EQ(beam.iYYLState, 4);
        beam.Ap = 10;
        // Only Ap has changed, so the design is repeated without set_value and the given 500 mm²
        // of bars stays in place.
        beam.Bent_DJ();
        EXPECT_NEAR(beam.Ap, 934.4, 0.1);
        EXPECT_EQ(beam.iYYLState, 1);
    }
}

TEST(CrTendonFlexure, BalancedDepthWithTendonsHasNoYieldTerm) {
    TendonBeam t(1);
    auto& beam = t.beam;
    // Changing the bar strength leaves ξb of a tendon case alone.
    Rein_Prop zj;
    zj.n = 3;
    zj.fy = 300;
    zj.Es = 2e5f;
    beam.SetCustomReinZ(zj);
    EXPECT_NEAR(beam.Ksaib, 0.66988, 1e-5);
    // The compression-side prestress when asked for.
    beam.bUseSigp0 = 0;
    // A loss of 300 gives 1395 − 300 = 1095, different from the 1195 of the other side, so the
    // result shows which prestress was used.
    beam.sigma_l1 = 300;
    // JS_csi_b is called directly, so the switched source takes effect without another set_value.
    EXPECT_NEAR(beam.JS_csi_b(), 0.8 / (1 + (1320 - 1095) / (0.0033 * 1.95e5)), 1e-5);
}

TEST(CrTendonInput, CaseCodesAndSourcesByPlacement) {
    struct Row {
        int type;
        int lower;
        int yylCase;
        int noMin;
        double ap, ap1, as, as1;
    };
    // Lower group 111 at 50, upper group 222 at 70, upper ordinary bars 333;
    // lower ordinary bars 444 never feed the rule.
    const Row rows[] = {
        {0, 1, 3, 2, 111, 0, 0, 333}, {0, 0, 4, 1, 0, 111, 333, 0},
        {1, 1, 4, 1, 0, 222, 0, 0},   {1, 0, 3, 2, 222, 0, 0, 0},
        {2, 1, 2, 3, 0, 0, 0, 333},   {2, 0, 2, 3, 0, 0, 333, 0},
        {3, 1, 1, 0, 111, 222, 0, 0}, {5, 0, 1, 0, 222, 111, 0, 0},
    };
    // The lower flag swaps the tension side: type 3 gives Ap 111 and Ap1 222 when lower is 1, and
    // the reverse for the upper side in type 5. Distinct areas make any mix-up of source visible.
    for (const Row& row : rows) {
        CBeamYYLData data = StrandData(1);
        data.m_dap[0] = 50;
        data.m_dap[1] = 70;
        data.m_dAp[0] = 111;
        data.m_dAp[1] = 222;
        data.m_dAs[0] = 444;
        data.m_dAs[1] = 333;
        PJ_BEAM_GangGong2011 beam;
        beam.IniYYLData(&data, row.lower, row.type, 7.5);
        const std::string at = "type " + std::to_string(row.type) + " lower " +
                               std::to_string(row.lower);
        EXPECT_EQ(beam.iYYLCase, row.yylCase) << at;
        EXPECT_EQ(beam.iNoMin, row.noMin) << at;
        EXPECT_EQ(beam.Ap, row.ap) << at;
        EXPECT_EQ(beam.Ap1, row.ap1) << at;
        EXPECT_EQ(beam.As, row.as) << at;
        EXPECT_EQ(beam.As1, row.as1) << at;
        // The distance follows the tension side even where that side has no tendons, as in type 0
        // with lower 0, where Ap is 0 but ap is 70.
        EXPECT_EQ(beam.ap, row.lower ? 50 : 70) << at;
        EXPECT_EQ(beam.dYYLArg, 7.5) << at;
        EXPECT_EQ(beam.bUseSigp0, row.lower) << at;
        // σ′p0 − f′py = 1195 − 390. Both sides have equal stress and loss, so the value is the
        // same for every row.
        EXPECT_NEAR(beam.sigp0_fpy1, 805, 1e-9) << at;
        EXPECT_EQ(data.m_dAs[0], 444) << at;  // the input is only read
    }
}

TEST(CrTendonInput, NoTendonsWithoutDataContentOrType) {
    CBeamYYLData data = StrandData(0);
    CBeamYYLData withTendons = StrandData(1);
    struct Row {
        const CBeamYYLData* data;
        int type;
    };
    // Each row removes one condition: the data pointer, the tendon content, or a valid type.
    for (const Row row : {Row{nullptr, 0}, Row{&data, 0}, Row{&withTendons, -1}}) {
        PJ_BEAM_GangGong2011 beam;
        // Stale non-zero values are planted to show that the early exit resets them and does not
        // merely leave them alone.
        beam.iNoMin = 3;
        beam.sigp0_fpy1 = 1;
        beam.IniYYLData(row.data, 1, row.type, 0);
        EXPECT_EQ(beam.iYYLCase, 0);
        EXPECT_EQ(beam.iNoMin, 0);
        EXPECT_EQ(beam.sigp0_fpy1, 0);
    }
}

TEST(CrTendonInput, PostTensioningHasNoEffectivePrestress) {
    CBeamYYLData data = StrandData(1);
    data.m_nMethod = 1;
    // Without a given total, the loss is built from its parts, and the 150 set below becomes
    // sigma_l.
    data.m_bTotalLossGiven = 0;
    data.m_dMinLoss[0] = 150;
    PJ_BEAM_GangGong2011 beam;
    beam.IniYYLData(&data, 1, 3, 0);
    EXPECT_EQ(beam.sigma_l, 150);
    EXPECT_EQ(beam.GetSigmap0(), 0);
    EXPECT_EQ(beam.GetSigmap0y(), 0);
    // With the effective prestress at 0, only −f′py is left.
    EXPECT_NEAR(beam.sigp0_fpy1, -390, 1e-9);
    beam.sigma_l5 = 50;
    // The tendon term vanishes, leaving the ordinary bars' part alone: −50·1000 N.
    EXPECT_EQ(beam.GetNp0(420, 0, 1000, 0), -50000);
}

// Transformed section of 300 × 700, Ec 3.0e4: As 1000 at 40, Ap 420 at 60.
TEST(CrTendonSection, TransformedQuantitiesMatchAStripSum) {
    TendonBeam t(1);
    auto& beam = t.beam;
    const double Ec = 3.0e4, Es = 2.0e5;
    const double A0 = beam.GetA0(Ec, Es, 420, 0, 1000, 0);
    // 1000·Es/Ec + 420·Ep/Ec + (210000 − 1420).
    EXPECT_NEAR(A0, 217976.7, 0.05);
    const double z0 = beam.Getz0(700, Ec, Es, 40, 40, 420, 0, 1000, 0);
    EXPECT_NEAR(z0, 338.868, 1e-3);
    const double I0 = beam.GetI0(700, Ec, Es, 40, 40, 420, 0, 1000, 0);
    EXPECT_NEAR(I0, 9.28682e9, 1e4);
    // Brute force: the gross concrete in 0.1 mm strips plus the extra
    // (α − 1)·area of each steel at its height.
    double sum = 0;
    const double dy = 0.1;
    // 7000 strips of 0.1 mm cover the full 700 mm, each taken at its mid-height about the computed
    // z0. The sum therefore tests I0 independently of the closed formula.
    for (int i = 0; i < 7000; ++i) {
        const double y = (i + 0.5) * dy;
        sum += 300 * dy * (y - z0) * (y - z0);
    }
    sum += (Es / Ec - 1) * 1000 * (40 - z0) * (40 - z0);
    sum += (1.95e5 / Ec - 1) * 420 * (60 - z0) * (60 - z0);
    EXPECT_NEAR(I0 / sum, 1.0, 1e-6);
    // The net area leaves out the transformed tendons but still deducts the 420 mm² they occupy,
    // so it is A0 less 420·6.5.
    EXPECT_NEAR(beam.GetAn(Ec, Es, 420, 0, 1000, 0), 1000 * Es / Ec + 210000 - 1420, 1e-6);

    beam.sigma_l5 = 50;
    // 1195·420 − 50·1000 = 451900 N: the loss in the ordinary bars works against the tendon force.
    EXPECT_NEAR(beam.GetNp0(420, 0, 1000, 0), 451900, 1e-6);
    // Moments about z0 divided by that force: (501900·278.868 − 50000·298.868)/451900 = 276.655
    // mm.
    EXPECT_NEAR(beam.Getep0(700, Ec, Es, 40, 40, 420, 0, 1000, 0), 276.655, 1e-3);
    // The stress at the bottom edge: 451900/217976.7 = 2.073 plus 451900·276.655·338.868/9.28682e9
    // = 4.562.
    EXPECT_NEAR(beam.GetSigpc(700, Ec, Es, 40, 40, 420, 0, 1000, 0), 6.635, 1e-3);
    // N/A + M·y/I.
    EXPECT_DOUBLE_EQ(beam.GetSigc(2e6, 3e3, 1e3, 4e6, 10), 3 + 5);
}

TEST(CrTendonSection, SecondMomentsOfStackedRectangles) {
    PJ_YYLParam bare;
    const double w[] = {300};
    const double t[] = {600};
    // The last argument is the height of the reference axis; at mid-height this is b·h³/12.
    EXPECT_DOUBLE_EQ(bare.CalI(1, w, t, 300), 5.4e9);
    EXPECT_DOUBLE_EQ(bare.CalI(1, w, t, 0), 2.16e10);  // b·h³/3
    // Two stacked halves equal the whole.
    const double w2[] = {300, 300};
    const double t2[] = {250, 350};
    // An axis at 120 is neither centroid nor edge, so the shift of each part to the axis is tested
    // too.
    EXPECT_NEAR(bare.CalI(2, w2, t2, 120), bare.CalI(1, w, t, 120), 1e-3);
    // An object with no section behind it answers 0 to the section queries.
    EXPECT_EQ(bare.GetA(0), 0);
    EXPECT_EQ(bare.Getz(), 0);
    EXPECT_EQ(bare.GetI(1), 0);

    PJ_BEAM_GangGong2011 beam;
    crtest::Setup2011(beam, crtest::C30Hrb400(), 40, 40);
    beam.set_value(1e6f, 0, 0, 300, 600, 1, 1.0f, 0);
    // Through the base reference the same queries now return the beam's own section: 300·600 in
    // area and a centroid at 300.
    PJ_YYLParam& part = beam;
    EXPECT_EQ(part.GetA(0), 180000);
    EXPECT_EQ(part.Getz(), 300);
    // The argument 0 puts the axis at the bottom edge, which gives b·h³/3 as CalI does above.
    EXPECT_DOUBLE_EQ(part.GetI(0), 2.16e10);
}

}  // namespace
