// Composite beams: the superposition against the code objects run directly
// on each stage section with that stage's loads, the member put back, the
// face shear against its closed form, members without a layer, two-layer
// beams and the stage ratios ρ′min.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <materials/material_lookup.h>
#include <winport/format.h>
#include <sectiondesign/beam_keys.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>

namespace composite_beam_test {

// Precast rectangle 300 × 600 under a 400 × 150 layer, C30, HRB400 bars at
// 50 mm, single reinforcement.
CLiangJMData CompositeBeam() {
    CLiangJMData d;
    d.m_strCaption = "DHL-1";
    d.m_nKind = 1;
    d.m_nShape = 0;
    d.m_fb = 300;
    d.m_fh = 600;
    d.m_dLayerB[0] = 400;
    d.m_dLayerH[0] = 150;
    for (int side = 0; side < 4; ++side) {
        d.m_dAs[side] = 50;
        d.m_nZJGrade[side] = 3;
        d.m_nZJD[side] = 20;
    }
    d.m_nConGrades[0] = d.m_nConGrades[1] = d.m_nConGrades[2] = 30;
    d.m_nGJGrade = 1;
    d.m_nPJMode = 1;
    d.m_bCrackBack = 0;
    d.m_bCrack = 0;
    d.m_dM1G[0] = 100;
    d.m_dM1Q[0] = 30;
    d.m_dM2G = 50;
    d.m_dM2Q = 120;
    d.m_dV1G[0] = 80;
    d.m_dV1Q[0] = 20;
    d.m_dV2G = 40;
    d.m_dV2Q = 100;
    return d;
}

// The same beam with a second layer 400 × 100 and intermediate loads.
CLiangJMData TwoLayerBeam() {
    CLiangJMData d = CompositeBeam();
    d.m_bCrossBeam = 1;
    d.m_dLayerB[1] = 400;
    d.m_dLayerH[1] = 100;
    d.m_dM1G[1] = 40;
    d.m_dM1Q[1] = 20;
    d.m_dV1G[1] = 30;
    d.m_dV1Q[1] = 15;
    return d;
}

struct BeamRun {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    explicit BeamRun(const CLiangJMData& d = CompositeBeam()) : data(d) {
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        calcframe::ResetMessageState();
    }
};

// The rectangle rule run directly: calculated tension steel and stirrups
// (mm²/m) of a b × h section under M (kN·m) and V (kN), bars at 50 mm.
struct Direct {
    double As = 0;
    double Asv = 0;
};

Direct RunRectangle(double M, double V, float b, float h, BEAM_TYPE type) {
    PJ_BEAM_GangGong2011 code;
    code.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 50, 50, type, JM_RECT);
    code.IniYYLData(nullptr, 1, -1, 0.0);
    code.set_value(static_cast<float>(std::fabs(M) * 1e6), static_cast<float>(V * 1e3), 0, b, h, 1, 1.2f, 0);
    code.Bent_DJ();
    code.Sheer();
    return {code.As_calc, code.Av_calc * 1000.0};
}

// The composite section under a positive moment whose compression zone
// stays in the layer acts as a rectangle of the layer's width.
Direct RunFinal(double M, float height) { return RunRectangle(M, 0, 400, height, BEAM_COMPOSITE); }

TEST(SdCompositeBeamDesign, SuperpositionAgainstTheRulesRunDirectly) {
    BeamRun run;
    run.driver.EnableGouZao(0);
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    const Direct precastPermanent = RunRectangle(100, 0, 300, 600, BEAM_ORDINARY);
    const Direct precastFull = RunRectangle(130, 100, 300, 600, BEAM_ORDINARY);
    const Direct finalFull = RunFinal(170, 750);
    const double P = precastFull.As, F = precastPermanent.As + finalFull.As;
    ASSERT_GT(precastPermanent.As, 400);
    ASSERT_GT(finalFull.As, 400);
    CBeamSectionResult& precast = beamres::Stage(run.result, 1);
    CBeamSectionResult& final = beamres::Stage(run.result, 0);
    EXPECT_NEAR(beamres::StageBottomAs(precast), P, 0.05);
    EXPECT_NEAR(beamres::StageBottomAs(final), F, 0.05);
    EXPECT_NEAR(beamres::BottomTotal(run.result), std::max(P, F), 0.05);
    EXPECT_GE(beamres::BottomTotal(run.result), P - 0.05);
    // Stirrups: the precast permanent pass has V = 0.
    EXPECT_NEAR(beamres::StageStirrups(precast), precastFull.Asv, 0.05);
    // The final section's web: 300 wide, h0 = 750 − 50.
    const Direct finalShear = RunRectangle(0, 220, 300, 750, BEAM_COMPOSITE);
    EXPECT_NEAR(beamres::StageStirrups(final), precastPermanent.Asv + finalShear.Asv, 0.05);
    // With a layer the top of the final record is the final stage's own.
    EXPECT_DOUBLE_EQ(beamres::StageTopAs(final), beamres::SideTotal(run.result, 2));
    EXPECT_DOUBLE_EQ(beamres::SideTotal(run.result, 1), beamres::StageTopAs(precast));
    EXPECT_NEAR(run.driver.m_dDocTotals[0], std::max(P, F), 0.05);
    // Keys of the totals.
    const std::string bottomKey = beamres::BendingTotals(run.result)[beamkeys::kAsXiaZong];
    EXPECT_NE(bottomKey.find("As="), std::string::npos) << bottomKey;
    EXPECT_TRUE(beamres::BendingTotals(run.result)[beamkeys::kTopAsZong3].empty());
    EXPECT_FALSE(beamres::ShearTotals(run.result)[beamkeys::kJNAsYaoZong].empty());

    // The construction rule only raises the totals.
    const double withoutRule = beamres::BottomTotal(run.result);
    run.driver.EnableGouZao(1);
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    EXPECT_GE(beamres::BottomTotal(run.result), withoutRule - 1e-9);
    EXPECT_NEAR(beamres::StageBottomAs(beamres::Stage(run.result, 0)), F, 0.05);
}

TEST(SdCompositeBeamDesign, NegativeFinalMomentPutsTheLayerBarsInTension) {
    BeamRun run;
    run.data.m_dM2G = -40;
    run.data.m_dM2Q = -160;
    run.driver.EnableGouZao(0);
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    // The top of the layer under −200 kN·m: a 300 mm wide compression zone at
    // the precast bottom, h 750.
    const Direct finalFull = RunRectangle(200, 0, 300, 750, BEAM_COMPOSITE);
    EXPECT_NEAR(beamres::SideTotal(run.result, 2), finalFull.As, 0.05);
    EXPECT_EQ(beamres::StageTopAs(beamres::Stage(run.result, 0)), beamres::SideTotal(run.result, 2));
}

TEST(SdCompositeBeamDesign, TwoLayersAddTheIntermediateStage) {
    BeamRun run(TwoLayerBeam());
    run.driver.EnableGouZao(0);
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    const double p0 = RunRectangle(100, 0, 300, 600, BEAM_ORDINARY).As;
    const double p1 = RunRectangle(130, 0, 300, 600, BEAM_ORDINARY).As;
    const double m0 = RunFinal(40, 750).As, m1 = RunFinal(60, 750).As;
    const double f1 = RunFinal(170, 850).As;
    const double P = p1, C = p0 + m1, F = p0 + m0 + f1;
    EXPECT_NEAR(beamres::StageBottomAs(beamres::Stage(run.result, 1)), P, 0.05);
    EXPECT_NEAR(beamres::StageBottomAs(beamres::Stage(run.result, 2)), C, 0.05);
    EXPECT_NEAR(beamres::StageBottomAs(beamres::Stage(run.result, 0)), F, 0.05);
    EXPECT_NEAR(beamres::BottomTotal(run.result), std::max({P, C, F}), 0.05);
    EXPECT_FALSE(beamres::BendingTotals(run.result)[beamkeys::kTopAsZong3].empty());
    // Side 3 takes the final stage's top, side 2 the intermediate one's.
    EXPECT_DOUBLE_EQ(beamres::SideTotal(run.result, 3), beamres::StageTopAs(beamres::Stage(run.result, 0)));
    EXPECT_DOUBLE_EQ(beamres::SideTotal(run.result, 2), beamres::StageTopAs(beamres::Stage(run.result, 2)));
}

TEST(SdCompositeBeamDesign, RunPutsEverythingBack) {
    BeamRun run(TwoLayerBeam());
    run.data.m_bAsb = 1;
    run.data.m_Asb.m_nNum = 2;
    run.data.m_Asb.m_nD = 20;
    run.data.m_Asb.m_nGrade = 3;
    run.data.m_Asb.m_dAngle = 45;
    run.data.m_Asb.m_dFactor = 0.8;
    run.driver.m_Beam.bMinPJ = 1;
    run.driver.m_BeamI.bMinPJ = 0;
    run.driver.m_BeamHL.bMinPJ = 1;
    beamres::TendonPlacement(run.result) = -1;
    run.data.m_fM = 77;
    run.data.m_fV = 55;
    run.data.m_fT = 3;
    const CLiangJMData before = run.data;
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    const double vsb = run.driver.m_dVsb;
    EXPECT_GT(vsb, 0);
    EXPECT_EQ(run.driver.m_Beam.bMinPJ, 1);
    EXPECT_EQ(run.driver.m_BeamI.bMinPJ, 0);
    EXPECT_EQ(run.driver.m_BeamHL.bMinPJ, 1);
    EXPECT_EQ(beamres::TendonPlacement(run.result), -1);
    EXPECT_EQ(run.data.m_fM, before.m_fM);
    EXPECT_EQ(run.data.m_fV, before.m_fV);
    EXPECT_EQ(run.data.m_fT, before.m_fT);
    EXPECT_EQ(run.data.m_nConGrades[0], before.m_nConGrades[0]);
    for (int side = 0; side < 4; ++side) EXPECT_EQ(run.data.m_dAs[side], before.m_dAs[side]);
    EXPECT_EQ(run.data.m_fh, before.m_fh);
    // A second run of the same member gives the same totals.
    const double bottom = beamres::BottomTotal(run.result);
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    EXPECT_EQ(beamres::BottomTotal(run.result), bottom);
    EXPECT_EQ(run.driver.m_dVsb, vsb);
}

TEST(SdCompositeBeamDesign, FaceShearClosedForm) {
    BeamRun run;
    run.data.m_CustomRC.m_bCustomGJ = 1;
    Rein_Prop stirrup;
    get_rein_property(1, &stirrup);
    struct Case {
        double fyv;
        double expected;  // kN
    };
    // ft 1.43, bi = min(300, 400), h0 = 600 + 150 − 50 = 700, Asv/s 500:
    // [(1.2·ft·bi + 0.85·fyv′·Asv/s/1000)·h0]/1.1 with fyv′ = min(fyv, 360).
    for (const Case& c : {Case{300, (1.2 * 1.43 * 300 + 0.85 * 300 * 0.5) * 700 / 1.1 / 1000},
                          Case{400, (1.2 * 1.43 * 300 + 0.85 * 360 * 0.5) * 700 / 1.1 / 1000}}) {
        stirrup.fy = static_cast<float>(c.fyv);
        run.data.m_CustomRC.m_GJProp = stirrup;
        beamres::TotalStirrups(run.result) = 500;
        run.driver.SetCompositeFaceKey(run.result, 0);
        const std::string face = beamres::ShearTotals(run.result)[beamkeys::kJNDieHJieMian];
        char value[32];
        std::snprintf(value, sizeof value, "]=%.2fkN ", c.expected);
        EXPECT_NE(face.find(value), std::string::npos) << face << " / " << value;
        EXPECT_EQ(face.find("sinα"), std::string::npos);
    }
    EXPECT_NEAR((1.2 * 1.43 * 300 + 0.85 * 300 * 0.5) * 700 / 1.1 / 1000, 408.74, 0.005);
    // Bent-up bars: their stress factor and the shear they carry.
    run.data.m_bAsb = 1;
    run.data.m_Asb.m_dFactor = 0.65;
    run.driver.SetCompositeFaceKey(run.result, 50000);
    const std::string face = beamres::ShearTotals(run.result)[beamkeys::kJNDieHJieMian];
    EXPECT_NE(face.find("(A`sv~/s)h`0~+0.65f`y~A`sb~sinα`s~]="), std::string::npos) << face;
    char value[32];
    std::snprintf(value, sizeof value, "=%.2fkN ", ((1.2 * 1.43 * 300 + 0.85 * 360 * 0.5) * 700 + 50000) / 1.1 / 1000);
    EXPECT_NE(face.find(value), std::string::npos) << face;
    // A narrower second layer of a two-layer beam narrows the face; h0 adds
    // its height and measures to its bars.
    BeamRun two(TwoLayerBeam());
    two.data.m_dLayerB[1] = 250;
    two.data.m_dAs[3] = 40;
    two.data.m_dM2G = -50;
    two.data.m_dM2Q = -100;
    beamres::TotalStirrups(two.result) = 0;
    two.driver.SetCompositeFaceKey(two.result, 0);
    std::snprintf(value, sizeof value, "]=%.2fkN ", 1.2 * 1.43 * 250 * (600 + 150 + 100 - 40) / 1.1 / 1000);
    EXPECT_NE(beamres::ShearTotals(two.result)[beamkeys::kJNDieHJieMian].find(value), std::string::npos)
        << beamres::ShearTotals(two.result)[beamkeys::kJNDieHJieMian];
}

TEST(SdCompositeBeamDesign, WithoutLayerEverythingGoesToThePrecastTop) {
    BeamRun run;
    run.data.m_dLayerB[0] = 0.00001;
    run.data.m_dLayerH[0] = 0;
    run.data.m_dM2G = -60;
    run.data.m_dM2Q = -30;
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    EXPECT_GT(beamres::SideTotal(run.result, 1), 0);
    EXPECT_DOUBLE_EQ(beamres::SideTotal(run.result, 1), beamres::SideTotal(run.result, 2));
    const std::string face = beamres::ShearTotals(run.result)[beamkeys::kJNDieHJieMian];
    EXPECT_NE(face.find("截面可承受的剪力：V=(1/γ`d~)[0.7β`h~f`t~bh`0~"), std::string::npos) << face;
    EXPECT_EQ(face.find("叠合"), std::string::npos);
    // The ordinary form: h0 = 600 − 50 (top in tension), βh 1 at 550 mm.
    const double asv = beamres::TotalStirrups(run.result);
    Rein_Prop stirrup;
    get_rein_property(1, &stirrup);
    const double betah = std::pow(800.0 / 800.0, 0.25);
    const double vu = ((0.7 * betah * 1.43 * 300 + stirrup.fy * asv / 1000) * 550) / 1.1 / 1000;
    char value[32];
    std::snprintf(value, sizeof value, "]=%.2fkN ", vu);
    EXPECT_NE(face.find(value), std::string::npos) << face << " / " << value;
}

TEST(SdCompositeBeamDesign, StageRatiosFollowTheMemberAndResetPerRun) {
    // 0.3 % of the member reaches the compression minimum of every stage.
    BeamRun a;
    a.data.m_fRhoMinC = 0.3f;
    ASSERT_EQ(a.driver.JiSuan(), 1);
    for (int stage = 0; stage < 2; ++stage) {
        EXPECT_NEAR(winport::Atof(beamres::Bending(beamres::Stage(a.result, stage))[beamkeys::kRouMinYa]), 0.003,
                    1e-9);
        EXPECT_NEAR(a.driver.m_dRhoMinC[stage], 0.003, 1e-9) << stage;
    }
    // Member B after A on the same driver equals B on a fresh driver.
    a.data = CompositeBeam();
    ASSERT_EQ(a.driver.JiSuan(), 1);
    BeamRun fresh;
    ASSERT_EQ(fresh.driver.JiSuan(), 1);
    for (int stage = 0; stage < 3; ++stage) EXPECT_EQ(a.driver.m_dRhoMinC[stage], fresh.driver.m_dRhoMinC[stage]);
    EXPECT_EQ(beamres::BottomTotal(a.result), beamres::BottomTotal(fresh.result));
}

TEST(SdCompositeBeamDesign, FlangedPrecastAndSlabCodes) {
    // An I precast section: the precast stage runs on the I rule.
    BeamRun run;
    run.data.m_nShape = 1;
    run.data.m_fbf = 500, run.data.m_fhf = 120, run.data.m_fdh = 0;
    run.data.m_fbf1 = 400, run.data.m_fhf1 = 100, run.data.m_fdh1 = 0;
    ASSERT_EQ(run.driver.BeamJMJiSuan(run.result), 1);
    EXPECT_GT(beamres::StageBottomAs(beamres::Stage(run.result, 1)), 0);
    EXPECT_GT(beamres::Bending(beamres::Stage(run.result, 1)).Count(), 0u);
    EXPECT_NE(beamres::ShearTotals(run.result)[beamkeys::kJNDieHJieMian].find("叠合截面可承受的剪力"),
              std::string::npos);
    // A composite slab on a T precast section runs as a composite beam and
    // writes the slab's face key.
    BeamRun slab;
    slab.data.m_nKind = 3;
    slab.data.m_nShape = 2;
    slab.data.m_fb = 300, slab.data.m_fh = 400;
    slab.data.m_fbf1 = 1000, slab.data.m_fhf1 = 100;
    slab.data.m_dLayerB[0] = 1000;
    slab.data.m_dLayerH[0] = 100;
    slab.data.m_dM2Q = 60;
    ASSERT_EQ(slab.driver.BeamJMJiSuan(slab.result), 1);
    EXPECT_GT(beamres::BottomTotal(slab.result), 0);
    const std::string face = beamres::ShearTotals(slab.result)[beamkeys::kJNDieHJieMian];
    EXPECT_NE(face.find("(0.4f`t~bh`0~)="), std::string::npos) << face;
}

TEST(SdCompositeBeamDesign, TendonSidesStayFreeOfTheConstructionMinimum) {
    // Both tendon groups (cracks not allowed): the bottom As and the precast
    // top take no construction minimum, the layer's top does.
    auto run = [](int gouzao, double (&sides)[3]) {
        BeamRun r;
        CBeamYYLData yyl;
        r.data.m_bYYL = 1;
        r.data.m_pYYLData = &yyl;
        r.data.m_dM1G[0] = 5, r.data.m_dM1Q[0] = 0;
        r.data.m_dM2G = 5, r.data.m_dM2Q = 0;
        r.driver.EnableGouZao(gouzao);
        ASSERT_EQ(r.driver.BeamJMJiSuan(r.result), 1);
        EXPECT_EQ(beamres::TendonPlacement(r.result), 2);
        for (int side = 0; side < 3; ++side) sides[side] = beamres::SideTotal(r.result, side);
    };
    double with[3] = {}, without[3] = {};
    run(1, with);
    run(0, without);
    EXPECT_EQ(with[0], without[0]);
    EXPECT_EQ(with[1], without[1]);
    EXPECT_GT(with[2], without[2]);
}

TEST(SdCompositeBeamDesign, CapacityRunOfAPrestressedMember) {
    BeamRun run;
    CBeamYYLData yyl;
    run.data.m_bYYL = 1;
    run.data.m_pYYLData = &yyl;
    run.result.m_XuanJin.m_OneEdge[0].m_dArea = 1500;
    run.result.m_XuanJin.m_OneEdge[1].m_dArea = 400;
    run.result.m_XuanJin.m_OneEdge[2].m_dArea = 400;
    run.driver.m_nCalStep = 3;
    beamres::CapacityCode(run.result, 0) = beamres::CapacityCode(run.result, 1) = 14;
    beamres::CapacityCode(run.result, 2) = 7;
    const CLiangJMData before = run.data;
    const int code = run.driver.CalCompositeBeam(BEAM_COMPOSITE, 0, run.result);
    // 1500 mm² covers both sections: M = 50 + 120 + 100 on the composite
    // section, 130 on the precast one.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(beamres::CapacityCode(run.result, 0), 1);
    EXPECT_EQ(beamres::CapacityCode(run.result, 1), 1);
    EXPECT_EQ(beamres::CapacityCode(run.result, 2), 1);
    EXPECT_GT(beamres::Mu(beamres::Stage(run.result, 0)), 270);
    EXPECT_EQ(run.data.m_fM, before.m_fM);
    EXPECT_EQ(run.data.m_dAs[1], before.m_dAs[1]);
    EXPECT_EQ(run.data.m_nConGrades[0], before.m_nConGrades[0]);
    // Too little steel for the composite moment: its capacity code fails.
    run.result.m_XuanJin.m_OneEdge[0].m_dArea = 800;
    EXPECT_EQ(run.driver.CalCompositeBeam(BEAM_COMPOSITE, 0, run.result), -2);
    EXPECT_EQ(beamres::CapacityCode(run.result, 0), -2);
}

TEST(SdCompositeBeamDesign, RunsThroughTheDriver) {
    BeamRun run(TwoLayerBeam());
    ASSERT_EQ(run.driver.JiSuan(), 1);
    EXPECT_EQ(beamres::SelectStatus(run.result), 1);
    for (int side = 0; side < 4; ++side)
        EXPECT_GE(run.result.m_XuanJin.m_OneEdge[side].m_dArea, beamres::SideTotal(run.result, side) - 1e-6)
            << side;
}

}  // namespace composite_beam_test
