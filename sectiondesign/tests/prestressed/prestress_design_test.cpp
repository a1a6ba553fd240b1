// Prestressed beams and slabs: crack resistance of a single-stage beam by
// hand (transformed section, σpc, σck, Mcr), the top-zone verdicts, the
// inclined-section fibres, the composite top steel, the tendon searches
// and the mended faults of the design steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <materials/material_lookup.h>
#include <sectiondesign/beam_keys.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>

namespace prestress_design_test {

// b 300, h 600, C40, strand 1860 pretensioned at 0.75 fptk, given total
// loss 200, no ordinary bars, bottom tendons only at ap 60.
struct SingleStage {
    // Members are built in order of declaration, so the code edition is already 2011 when the
    // data, result and driver objects are constructed.
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CBeamYYLData yyl;
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    CBeamYYLCalc calc;
    // Wires the objects together by address, so a fixture must stay where it was built. The tendon
    // area and placement are set before SetYYLParam and CalGamma; a test that changes the geometry
    // or crack grade afterwards runs SetYYLParam again.
    SingleStage() {
        yyl.m_nMethod = 0;
        yyl.m_nSteelKind = CYYLDataBase::kStrand;
        yyl.m_nClass = 6;
        yyl.m_dConCoef[0] = yyl.m_dConCoef[1] = 0.75;
        // With the total loss given, the effective stress is 0.75·1860 − 200 = 1195 N/mm², which
        // on 1000 mm² makes a prestressing force of 1195 kN.
        yyl.m_bTotalLossGiven = 1;
        yyl.m_dTotalLoss[0] = yyl.m_dTotalLoss[1] = 200;
        yyl.m_bCrackAllowed = 1;
        yyl.m_dap[0] = yyl.m_dap[1] = 60;
        yyl.m_nCrackGrade = 0;
        // The moment behind σck in the anticrack check, in kN·m. It is separate from m_fM, the
        // design moment the flexural search has to carry.
        yyl.m_dMk = 400;
        data.m_nKind = 0;
        data.m_nShape = 0;
        data.m_fb = 300;
        data.m_fh = 600;
        data.m_nConGrade = 40;
        // Without ordinary bars the transformed section holds only concrete and tendons, which is
        // what ByHand assumes.
        data.m_nZJNum[0] = data.m_nZJNum[1] = 0;
        data.m_bYYL = 1;
        data.m_pYYLData = &yyl;
        data.m_fM = 300;
        result.AttachData(&data);
        result.m_XuanJin.m_pJMData = &data;
        driver.SetData(&data);
        driver.SetResult(&result);
        driver.SetYYLCalc(&calc);
        beamres::TendonPlacement(result) = 1;
        // The area is written directly, with no count or diameter behind it. Tests that go through
        // CheckResult or a search set those fields themselves.
        result.m_XuanJin.m_BotYYL.m_dArea = 1000;
        driver.SetYYLParam(0, &calc);
        driver.CalGamma(0);
        calcframe::ResetMessageState();
    }
    // The section record is returned by reference, so tests both read the driver's output and
    // plant values in it, such as Mu or σck.
    CBeamSectionResult& Record() { return beamres::Section(result); }
};

// The transformed rectangle with 1000 mm² of tendons at 60 mm, by hand.
struct HandSection {
    // In mm and N: y0 is measured from the bottom edge, and W0 and sigmapc belong to the bottom
    // fibre.
    double A0, y0, I0, W0, sigmapc;
};

// Works out the section independently of the calculator, sharing only the material lookups with
// it. The dimensions and the 60 mm tendon distance are fixed here, so they must match the
// SingleStage data.
HandSection ByHand(const CBeamYYLData& yyl, double ap = 1000) {
    Rein_Prop strand;
    yyl.Get_Rein_Prop(strand);
    const double alpha = strand.Es / GetEc(40);
    const double b = 300, h = 600;
    // The factor is α − 1 because b·h already counts the concrete the tendons displace. With α = 6
    // and 1000 mm² this adds 5000 mm², so A0 = 185000 mm² and y0 = 293.5 mm.
    const double extra = (alpha - 1) * ap;
    HandSection s{};
    s.A0 = b * h + extra;
    s.y0 = (b * h * h / 2 + extra * 60) / s.A0;
    // Both parts are moved to the common centroid by the parallel-axis rule; the tendons' own
    // inertia is negligible and left out.
    s.I0 = b * h * h * h / 12 + b * h * std::pow(h / 2 - s.y0, 2) + extra * std::pow(s.y0 - 60, 2);
    s.W0 = s.I0 / s.y0;
    const double np = (0.75 * strand.fyk - 200) * ap;
    // Axial part plus bending part at the bottom fibre: 6.46 + 14.42 = 20.88 N/mm².
    s.sigmapc = np / s.A0 + np * (s.y0 - 60) * s.y0 / s.I0;
    return s;
}

TEST(SdYylDesignAnticrack, SingleStageByHand) {
    SingleStage run;
    const HandSection hand = ByHand(run.yyl);
    // The hand values are pinned as plain numbers too. Otherwise a changed material table would
    // move both the hand result and the driver's result and go unnoticed.
    EXPECT_NEAR(hand.sigmapc, 20.879, 0.001);
    EXPECT_NEAR(hand.W0, 1.93525e7, 50);
    // Everything read from the record below is written by this call, hence the assertion that
    // stops the test.
    ASSERT_EQ(run.driver.Cal_KangLie(), 1);
    CBeamSectionResult& rec = run.Record();
    EXPECT_NEAR(beamres::Sigmapc(rec, 1, 0), hand.sigmapc, 0.001);
    EXPECT_NEAR(beamres::W0(rec, 0), hand.W0, 50);
    EXPECT_NEAR(beamres::A0(rec), hand.A0, 0.5);
    // The factor 1e6 turns kN·m into N·mm.
    EXPECT_NEAR(beamres::SigmaCk(rec), 400e6 / hand.W0, 0.001);
    EXPECT_NEAR(beamres::SigmaCk(rec), 20.669, 0.001);
    // Cracks allowed: nothing of the top group.
    EXPECT_EQ(beamres::Loss(rec, 1, 1), 0);
    EXPECT_EQ(beamres::TendonEcc(rec, 1), 0);
    EXPECT_EQ(beamres::Sigmap0(rec, 1, 1), 0);
    EXPECT_DOUBLE_EQ(beamres::Loss(rec, 1, 0), 200);

    EXPECT_EQ(run.driver.CheckAnticrackBotAp(), 1);
    EXPECT_EQ(beamres::AntiCrackOk(rec), 1);
    const std::string text = beamres::Bending(rec)["Wan.RTF.KangLie"];
    EXPECT_NE(text.find("≤ 0, 满足。"), std::string::npos) << text;
    // The second text belongs to the other crack grade; the next test expects it to be filled
    // there.
    EXPECT_TRUE(beamres::Bending(rec)["Wan.RTF.KangLie2"].empty());
    run.yyl.m_dMk = 410;  // σck = 21.186
    // The check computes σck afresh from the changed moment: 21.186 exceeds σpc = 20.879, so it
    // fails without another call of Cal_KangLie.
    EXPECT_EQ(run.driver.CheckAnticrackBotAp(), 0);
    EXPECT_NEAR(beamres::SigmaCk(rec), 410e6 / hand.W0, 0.001);
    EXPECT_NE(beamres::Bending(rec)["Wan.RTF.KangLie"].find("> 0, 不满足。"), std::string::npos);

    // Mcr = (σpc + γ·ftk)·W0, γ = 1.55·(0.7 + 120/600) = 1.395, ftk 2.39.
    EXPECT_NEAR(beamres::Gamma(rec), 1.395, 1e-6);
    // Mu is planted because the minimum check compares the recorded Mu with Mcr. The values 470
    // and 468 lie just either side of 468.58 kN·m.
    beamres::Mu(rec) = 470;
    EXPECT_EQ(run.driver.CheckBotApmin(0), 1);
    // In numbers: (20.879 + 3.334)·1.93525e7 N·mm = 468.58 kN·m.
    const double mcr = (hand.sigmapc + 1.395 * 2.39) * hand.W0 * 1e-6;
    EXPECT_NEAR(mcr, 468.58, 0.01);
    EXPECT_NEAR(beamres::Mcr(run.result), mcr, 0.01);
    beamres::Mu(rec) = 468;
    EXPECT_EQ(run.driver.CheckBotApmin(0), 0);
}

TEST(SdYylDesignAnticrack, GradeTwoTextsAndEquality) {
    SingleStage run;
    run.yyl.m_nCrackGrade = 1;
    // The grade was changed after the constructor had passed its parameters on, so they are passed
    // again before the texts are written.
    run.driver.SetYYLParam(0, &run.calc);
    run.driver.JiSuan_KangLie();
    // This is a reference into the record, so the lookups further down see the texts as later
    // calls rewrite them.
    CVarStore& wan = beamres::Bending(run.Record());
    EXPECT_NE(wan["Wan.RTF.KangLie"].find("α`ct~γf`tk~="), std::string::npos);
    EXPECT_FALSE(wan["Wan.RTF.KangLie2"].empty());
    // Equality holds: σck − σpc = 0 with grade 一级.
    run.yyl.m_nCrackGrade = 0;
    run.driver.Cal_KangLie();
    CBeamSectionResult& rec = run.Record();
    const double sigmapc = beamres::Sigmapc(rec, 1, 0);
    // The moment is solved backwards from σck = Mk·1e6 / W0, so that σck lands on σpc.
    run.yyl.m_dMk = sigmapc * beamres::W0(rec, 0) / 1e6;
    run.driver.JiSuan_KangLie();
    // Multiplying and dividing by W0 may leave a rounding difference. Copying σpc makes the two
    // exactly equal before SetVar_KangLie writes the verdict text from the record.
    beamres::SigmaCk(rec) = sigmapc;
    run.driver.SetVar_KangLie(0);
    EXPECT_NE(wan["Wan.RTF.KangLie"].find("≤ 0, 满足。"), std::string::npos) << wan["Wan.RTF.KangLie"];
}

TEST(SdYylDesignAnticrack, TopZoneVerdictPairs) {
    // The calculator's code c: first verdict c ∉ {0, −2}, second c ∉ {0, −1}.
    SingleStage run;
    // The stresses must be in the record first, and the calculator call below also reads γ from
    // it.
    run.driver.Cal_KangLie();
    // The expected verdicts come from the calculator's own return code, so this test covers how a
    // code is split into two verdicts, not whether the code is right. Code −2, for example, means
    // compression fails and tension holds; 0 fails both.
    const int code = [&] {
        double c = 0, t = 0;
        // Bottom loss first, then top. The top one is 0 because cracks are allowed, as in the
        // record of the first test.
        const double losses[2] = {200, 0};
        return run.calc.CheckTopAnticrackSigmac(run.yyl.m_dMk, 1.0, beamres::Gamma(run.Record()), losses, &c, &t);
    }();
    const int both = run.driver.CheckAnticrackTopAp();
    CBeamSectionResult& rec = run.Record();
    EXPECT_EQ(beamres::TopCompressionOk(rec), code != 0 && code != -2 ? 1 : 0);
    EXPECT_EQ(beamres::TopTensionOk(rec), code != 0 && code != -1 ? 1 : 0);
    EXPECT_EQ(both, beamres::TopCompressionOk(rec) && beamres::TopTensionOk(rec) ? 1 : 0);
    // The top minimum without cracks allowed: 0.0015·A.
    run.yyl.m_bCrackAllowed = 0;
    run.driver.SetYYLParam(0, &run.calc);
    // The limit is 0.0015·300·600 = 270 mm². Exactly 270 passes and 269 fails, so the comparison
    // includes equality.
    run.result.m_XuanJin.m_OneEdge[1].m_dArea = 0.0015 * 300 * 600;
    EXPECT_EQ(run.driver.CheckTopApmin(100, 1.0), 1);
    run.result.m_XuanJin.m_OneEdge[1].m_dArea = 0.0015 * 300 * 600 - 1;
    EXPECT_EQ(run.driver.CheckTopApmin(100, 1.0), 0);
    EXPECT_EQ(beamres::TopMinOk(run.result), 0);
}

// The number of fibres checked depends on the section: one for the plain rectangle, three for
// shape 1, and four when that shape also carries a cast layer.
TEST(SdYylDesignAnticrack, InclinedSectionFibres) {
    struct Case {
        int kind, shape;
        int fibres;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{0, 1, 3}, Case{1, 1, 4}}) {
        SingleStage run;
        run.data.m_nKind = c.kind;
        run.data.m_nShape = c.shape;
        // The flange sizes are set for the rectangle as well; its count of one shows that they are
        // ignored there.
        run.data.m_fbf = run.data.m_fbf1 = 500;
        run.data.m_fhf = run.data.m_fhf1 = 100;
        run.data.m_fdh = run.data.m_fdh1 = 0;
        if (c.kind == 1) {
            run.data.m_dLayerB[0] = 500;
            run.data.m_dLayerH[0] = 120;
            run.data.m_nConGrades[0] = run.data.m_nConGrades[1] = run.data.m_nConGrades[2] = 40;
        }
        // Kind, shape and flanges changed after construction, so the parameters and then the
        // prestress results are rebuilt before the inclined-section check uses them.
        run.driver.SetYYLParam(0, &run.calc);
        run.driver.Cal_KangLie();
        run.driver.CheckShearAnticrack(200, run.result);
        EXPECT_EQ(run.result.m_nKangLieNum, c.fibres) << c.kind << "/" << c.shape;
    }
    // Two-layer beams are not checked.
    SingleStage two;
    two.data.m_nKind = 1;
    two.data.m_bCrossBeam = 1;
    EXPECT_EQ(two.driver.CheckShearAnticrack(200, two.result), 0);
    // One fibre against Mohr's circle: σx 2.0, σy 0, τ 0.5.
    const double sx = 2.0, tau = 0.5;
    // The root is √(1 + 0.25) = 1.1180, so the principal stresses are 1 − 1.1180 = −0.1180 and 1 +
    // 1.1180 = 2.1180.
    const double tp = sx / 2 - std::sqrt(sx * sx / 4 + tau * tau);
    EXPECT_NEAR(-tp, 0.1180, 1e-4);
    EXPECT_NEAR(sx / 2 + std::sqrt(sx * sx / 4 + tau * tau), 2.1180, 1e-4);
}

// A composite slab 1000 × (200 + 100) for the cast-in-place top steel.
struct CompositeSlab {
    // As in SingleStage, the edition comes first so that it is in force while the other members
    // are built.
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CBeamYYLData yyl;
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    CBeamYYLCalc calc;
    // The grade of the cast layer is the parameter because the minimum top steel depends on it;
    // the precast part stays at C40. The width of 1000 mm is the strip to which bar and tendon
    // spacings refer.
    explicit CompositeSlab(int layerGrade) {
        data.m_nKind = 3;
        data.m_nShape = 0;
        data.m_fb = 1000;
        data.m_fh = 200;
        data.m_dLayerB[0] = 1000;
        data.m_dLayerH[0] = 100;
        data.m_nConGrades[0] = 40;
        data.m_nConGrades[1] = layerGrade;
        for (int side = 0; side < 4; ++side) {
            data.m_nZJGrade[side] = 3;
            data.m_nZJD[side] = 10;
            data.m_dAs[side] = 30;
        }
        data.m_bYYL = 1;
        data.m_pYYLData = &yyl;
        data.m_bCrack = 0;
        result.AttachData(&data);
        result.m_XuanJin.m_pJMData = &data;
        driver.SetData(&data);
        driver.SetResult(&result);
        driver.SetYYLCalc(&calc);
        driver.SetYYLParam(0, &calc);
        calcframe::ResetMessageState();
    }
};

// Takes the other way in: CheckResult derives the tendon area from count and diameter, then runs
// the whole check. The area of 1000 mm² planted by the fixture has to be replaced by that of 8
// tendons.
TEST(SdYylDesignCheck, GivenDesignReproducesTheClosedForms) {
    SingleStage run;
    run.yyl.m_nD[0] = 12;
    run.yyl.m_nNum[0] = 8;
    run.data.m_dAs[0] = 60;
    const double ap = 8 * run.yyl.Get_YYLGJ_Ap(12);
    run.driver.CheckResult();
    CBeamSectionResult& rec = run.Record();
    EXPECT_NEAR(run.result.m_XuanJin.m_BotYYL.m_dArea, ap, 1e-9);
    EXPECT_EQ(run.result.m_XuanJin.m_BotYYL.m_szOneEdgePJ, "8C12");
    const HandSection hand = ByHand(run.yyl, ap);
    EXPECT_NEAR(beamres::Sigmapc(rec, 1, 0), hand.sigmapc, 0.001);
    EXPECT_NEAR(beamres::SigmaCk(rec), 400e6 / hand.W0, 0.001);
    // The expected verdict is worked out from the hand stresses with the same ≤ the check uses, so
    // no fixed outcome is assumed.
    EXPECT_EQ(beamres::AntiCrackOk(rec), 400e6 / hand.W0 <= hand.sigmapc ? 1 : 0);
    EXPECT_NEAR(beamres::Mcr(run.result), (hand.sigmapc + 1.395 * 2.39) * hand.W0 * 1e-6, 0.01);
    EXPECT_EQ(beamres::BotMinOk(run.result), beamres::Mu(rec) >= beamres::Mcr(run.result) ? 1 : 0);
    EXPECT_GT(beamres::Mu(rec), 0);
    // The fibre count of the rectangle's inclined section.
    EXPECT_EQ(run.result.m_nKangLieNum, 1);
    // A slab whose tendon spacing field is 0 has no tendons.
    CompositeSlab slab(30);
    slab.yyl.m_nNum[0] = 0;
    // The zero has to be caught before the area is formed, since a slab's tendon number is 1000
    // divided by the spacing.
    slab.driver.CheckResult();
    EXPECT_EQ(slab.result.m_XuanJin.m_BotYYL.m_dArea, 0);
    EXPECT_EQ(beamres::TendonTotal(slab.result, 0), 0);
}

TEST(SdYylDesignSteps, CompositeTopSteel) {
    // A = GetA(0) = 1000 × 300.
    struct Case {
        double M2Q;
        int layerGrade;
        double expected;
    };
    // The minimum ratio is the larger of 0.2 % and 45·ft/fy. For the C30 layer 0.2 % governs and
    // gives 600 mm²; for C40, 0.21375 % of 300000 gives 641.25 mm². At C30 the sign of M2Q makes
    // no difference.
    for (const Case& c : {Case{50, 30, 600}, Case{-50, 30, 600}, Case{-50, 40, 641.25}}) {
        CompositeSlab run(c.layerGrade);
        run.data.m_dM2Q = c.M2Q;
        run.driver.SetYYLParam(0, &run.calc);
        ASSERT_DOUBLE_EQ(run.calc.GetA(0), 300000);
        run.driver.CalCompositeTopAs();
        EXPECT_NEAR(beamres::SideTotal(run.result, 2), c.expected, 1e-3) << c.M2Q << "/" << c.layerGrade;
    }
    // ft of C40 1.71: 45·ft/fy = 0.21375 %.
    EXPECT_NEAR(45 * Getft(40) / 360, 0.21375, 1e-5);
}

TEST(SdYylDesignSteps, SlabCountsAreSpacings) {
    CompositeSlab run(30);
    // With cracks allowed the first anticrack test finds nothing for the top group, and this test
    // needs top tendons.
    run.yyl.m_bCrackAllowed = 0;
    run.yyl.m_nD[0] = 10;
    run.yyl.m_nNum[0] = 0;  // a spacing of 0: no tendons
    run.yyl.m_nNum[1] = 200;
    run.data.m_nZJNum[0] = 150;
    // The argument is 1 here, and the areas in the calculator then follow from the diameters and
    // spacings in the data, as the three expectations show.
    run.driver.SetYYLParam(1, &run.calc);
    EXPECT_EQ(run.calc.m_dAp[0], 0);
    EXPECT_NEAR(run.calc.m_dAp[1], 1000.0 / 200 * run.yyl.Get_YYLGJ_Ap(run.yyl.m_nD[1]), 1e-9);
    // 1000 / 150 = 6.67 bars of 78.54 mm² each make 523.6 mm²; the number is not rounded to whole
    // bars.
    EXPECT_NEAR(run.calc.m_dAs[0], 1000.0 / 150 * std::numbers::pi * 25, 1e-9);
}

// Covers both ends of the search: 1 with an area in the result when a diameter suffices, and −2
// with area and bar text cleared when none does.
TEST(SdYylDesignSteps, FlexuralTendonSearch) {
    SingleStage run;
    run.data.m_nZJNum[0] = 0;
    run.yyl.m_nNum[0] = 4;
    // Leaves the diameter open, so the search may choose one from the list while the count of 4
    // stays fixed.
    run.yyl.m_bDiameterGiven = 0;
    run.calc.m_dAp[0] = 4 * run.yyl.Get_YYLGJ_Ap(15.2);
    // Plenty of tendons for 300 kN·m: the first diameter suffices at once.
    EXPECT_EQ(run.driver.CalFlexualCapacityBotAp(), 1);
    EXPECT_GT(beamres::TendonTotal(run.result, 0), 0);
    // A moment no tendon of the list can carry: the list is exhausted.
    run.data.m_fM = 5000;
    // The start area is set again because the calculator object still carries the state of the
    // first search.
    run.calc.m_dAp[0] = 4 * run.yyl.Get_YYLGJ_Ap(9.5);
    EXPECT_EQ(run.driver.CalFlexualCapacityBotAp(), -2);
    EXPECT_EQ(beamres::TendonTotal(run.result, 0), 0);
    EXPECT_TRUE(run.result.m_XuanJin.m_BotYYL.m_szOneEdgePJ.empty());
}

TEST(SdYylDesignSteps, OtherFailureOfTheDesignEndsWithZero) {
    SingleStage run;
    run.data.m_nKind = 7;  // a kind the design does not know: code 0
    run.calc.m_dAp[0] = 1000;
    // Code 0 differs from the −2 of an exhausted list: the search stops at the design's failure
    // instead of trying larger tendons. No tendon area may remain in either case.
    EXPECT_EQ(run.driver.CalFlexualCapacityBotAp(), 0);
    EXPECT_EQ(beamres::TendonTotal(run.result, 0), 0);
}

TEST(SdYylDesignSteps, AnticrackTendonSearchPassesTheCheck) {
    SingleStage run;
    // With 1000 mm², σck would be about 520e6 / 1.935e7 = 26.9 N/mm² against σpc = 20.9, so the
    // search has to find more than the fixture's area.
    run.yyl.m_dMk = 520;
    run.yyl.m_bDiameterGiven = 0;
    run.yyl.m_nNum[0] = 6;
    run.calc.m_dAp[0] = 0;
    ASSERT_EQ(run.driver.CalAnticrackBotAp(0), 1);
    const double found = beamres::TendonTotal(run.result, 0);
    ASSERT_GT(found, 0);
    // The check reads the area from this field, so the result of the search is put there before
    // asking whether it passes.
    run.result.m_XuanJin.m_BotYYL.m_dArea = found;
    EXPECT_EQ(run.driver.CheckAnticrackBotAp(), 1);
    // The previous diameter of the list does not pass (unless the found one
    // is the first).
    std::vector<double> diameters;
    run.yyl.Get_Rein_DAry(diameters);
    double previous = 0;
    for (double dia : diameters) {
        const double area = 6 * run.yyl.Get_YYLGJ_Ap(dia);
        // Keeps the largest area below the found one, whatever the order of the list. The small
        // tolerance stops the found diameter itself from counting as its own predecessor.
        if (area < found - 1e-6) previous = std::max(previous, area);
    }
    if (previous > 0) {
        run.result.m_XuanJin.m_BotYYL.m_dArea = previous;
        // If the next smaller diameter also passed, the search would have gone further than
        // needed.
        EXPECT_EQ(run.driver.CheckAnticrackBotAp(), 0);
    }
}

TEST(SdYylDesignSteps, CompositeLayerWithoutDiameterEnds) {
    // A composite beam in negative use-stage moment whose layer bars have
    // diameter 0 ends at once with −2 instead of growing by π·0²/4.
    SingleStage run;
    run.data.m_nKind = 1;
    run.data.m_dLayerB[0] = 400;
    run.data.m_dLayerH[0] = 150;
    run.data.m_nConGrades[0] = run.data.m_nConGrades[1] = run.data.m_nConGrades[2] = 40;
    run.data.m_nZJD[2] = 0;
    run.data.m_dM1G[0] = 50;
    run.data.m_dM2G = -200;
    // Together with M2G this makes −500 kN·m, well beyond the +50 of the first stage, so the
    // layer's top bars are in demand.
    run.data.m_dM2Q = -300;
    run.driver.SetYYLParam(0, &run.calc);
    run.calc.m_dAp[0] = 1000;
    EXPECT_EQ(run.driver.CalFlexualCapacityBotAp(), -2);
}

}  // namespace prestress_design_test
