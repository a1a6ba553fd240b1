// The beam design driver on ordinary beams: closed forms of the stress
// block, the torsion share, the stirrup spacing, the construction rules,
// the input checks and the properties of a run.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <drawpens/gang_jin.h>
#include <materials/material_lookup.h>
#include <sectiondesign/beam_keys.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>

namespace driver_test {

// A driver with its member data and result, the 2011 edition in force.
struct Rig {
    // Declared first, so the 2011 edition is set before the data, result and driver are
    // constructed and stays until they are destroyed.
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CLiangJMData data;
    CLiangJMResult result;
    CLiangJMJiSuan driver;

    // The result and the driver receive the addresses of this object's own members, so a test may
    // change rig.data after construction and the next call sees it. For the same reason a Rig must
    // not be copied: the copy's driver would still point at the first one's data.
    Rig() {
        // Messages are global. Without the reset, a test that reads Messages().back() could see a
        // text left by an earlier one.
        calcframe::ResetMessageState();
        // Rectangle b 300, h 600, as 40 both sides, C30, HRB400 bars,
        // HPB300 stirrups, single reinforcement, no torsion.
        data.m_nKind = 0;
        data.m_nBeamType = 0;
        data.m_nShape = 0;
        data.m_fb = 300;
        data.m_fh = 600;
        data.m_dAs[0] = data.m_dAs[1] = 40;
        data.m_nConGrade = 30;
        // Grade 3 gives the fy of 360 N/mm² and stirrup grade 1 the fyv of 270 N/mm² that the
        // closed forms below use; changing either here invalidates their numbers.
        data.m_nZJGrade[0] = data.m_nZJGrade[1] = 3;
        data.m_nGJGrade = 1;
        data.m_nGJLegs = 2;
        data.m_nGJD[1] = 8;
        data.m_nZJD[0] = data.m_nZJD[1] = 20;
        data.m_nPJMode = 1;
        data.m_bCrackBack = 0;
        data.m_bCrack = 0;
        data.m_fM = 0;
        data.m_fV = 0;
        data.m_fT = 0;
        // In percent: 0.2 of the 300 × 600 section is 360 mm², the top steel expected where no
        // compression bars are calculated.
        data.m_fRhoMinC = 0.2f;
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
    }
    // Turns the rectangle into a T with its flange at the top. The depth is not touched and stays
    // 600 unless the test sets it, while b is replaced by the web width.
    void T(float bf1, float hf1, float b) {
        data.m_nShape = 2;
        data.m_fbf1 = bf1;
        data.m_fhf1 = hf1;
        data.m_fdh1 = 0;
        data.m_fb = b;
    }
};

// A web of no width or depth, or a negative flange or distance, is refused
// before the design with the size named.
TEST(SdBeamRanges, CheckRefusesImpossibleSizes) {
    // Each case spoils one field of an otherwise valid member. The lambdas capture nothing, so
    // they convert to plain function pointers.
    const struct {
        void (*change)(CLiangJMData&);
        const char* message;
    } cases[] = {
        {[](CLiangJMData& d) { d.m_fb = -1; }, "截面尺寸b必须大于零，不计算!"},
        {[](CLiangJMData& d) { d.m_fh = 0; }, "截面尺寸h必须大于零，不计算!"},
        {[](CLiangJMData& d) { d.m_fhf1 = -1; }, "截面尺寸hf'不能小于零，不计算!"},
        {[](CLiangJMData& d) { d.m_dAs[1] = -1; }, "截面尺寸as'不能小于零，不计算!"},
    };
    for (const auto& c : cases) {
        // A new Rig for each case undoes the previous change and empties the message list, so the
        // last message belongs to this case.
        Rig rig;
        c.change(rig.data);
        EXPECT_EQ(rig.driver.CheckData(), 0) << c.message;
        ASSERT_FALSE(calcframe::Messages().empty());
        EXPECT_EQ(calcframe::Messages().back().text, c.message);
    }
    // The unchanged member must pass, which shows that the refusals above come from the one
    // changed size.
    Rig fine;
    EXPECT_EQ(fine.driver.CheckData(), 1);
}

// Stress-block steel of a rectangle of width w: x = h0 − √(h0² − 2M/(α1·fc·w)).
double BlockSteel(double M, double w, double h0) {
    // Design strengths of C30 and HRB400, with α1 taken as 1. The helper holds for these grades
    // only.
    const double fc = 14.3, fy = 360;
    // M is a magnitude in kN·m, hence the 1e6 to N·mm; callers drop the sign. For M 250 on 300 ×
    // 560, 2M/(fc·w) is 116550, so x = 560 − √197050 = 116.1 mm and the steel 1383.5 mm². A moment
    // with 2M/(fc·w) above h0² would put a negative number under the root and give NaN.
    const double x = h0 - std::sqrt(h0 * h0 - 2 * M * 1e6 / (fc * w));
    return fc * w * x / fy;
}

// Both moments keep ξ well below the limit ξb of 0.518 (M 250 gives 0.207), so single
// reinforcement is enough and the closed form applies.
TEST(SdOrdinaryBeamRect, StressBlockClosedForm) {
    Rig rig;
    // ξb = β1/(1 + fy/(εcu·Es)) of C30 and HRB400.
    EXPECT_NEAR(0.8 / (1 + 360 / (0.0033 * 2e5)), 0.51765, 1e-5);
    // The first row runs backwards from round steel: 1500 mm² gives x = 1500·360/(14.3·300) =
    // 125.87 mm and M = 540 kN·(560 − 62.94) mm = 268.41 kN·m.
    struct Case {
        float M;
        double bottom;
    } cases[] = {{268.41f, 1500.0}, {250.0f, 1383.49}};
    // One Rig serves both moments, so the second pass also shows that results of the first are
    // replaced and not added to.
    for (const Case& c : cases) {
        rig.data.m_fM = c.M;
        ASSERT_EQ(rig.driver.JiSuan(), 1);
        // The expected steel is checked twice, against the driver and against the closed form, so
        // a wrong number in the table cannot pass by agreeing with the driver alone.
        EXPECT_NEAR(beamres::BottomTotal(rig.result), c.bottom, 0.5) << c.M;
        EXPECT_NEAR(BlockSteel(c.M, 300, 560), c.bottom, 0.05);
        // Single reinforcement: the top face takes the compression minimum.
        EXPECT_NEAR(beamres::TopTotal(rig.result), 0.002 * 300 * 600, 0.01);
    }
    // αs and ξ of M 250 as the code object leaves them.
    const double alfas = 250e6 / (14.3 * 300 * 560.0 * 560.0);
    EXPECT_NEAR(alfas, 0.18583, 1e-5);
    EXPECT_NEAR(1 - std::sqrt(1 - 2 * alfas), 0.20732, 1e-5);
}

// At 0.2 percent the top steel must be 360 mm², at 0.3 percent 540 mm². A minimum fixed inside the
// rule would pass the first value and fail the second.
TEST(SdOrdinaryBeamRect, CompressionMinimumFollowsTheMember) {
    // The member's ρ′min reaches the 2011 rule.
    for (float percent : {0.2f, 0.3f}) {
        Rig rig;
        rig.data.m_fM = 100;
        rig.data.m_fRhoMinC = percent;
        ASSERT_EQ(rig.driver.JiSuan(), 1);
        EXPECT_NEAR(beamres::TopArea(rig.result), percent / 100 * 300 * 600, 0.05) << percent;
    }
}

// The flange alone carries 14.3·600·100·(560 − 50) = 437.6 kN·m. M 400 therefore keeps the stress
// block in the flange, M 500 pushes it into the web, and M −400 puts the flange on the tension
// side.
TEST(SdOrdinaryBeamT, FlangeWebAndTurnedSection) {
    // A value of −1 marks the face that the row leaves unchecked.
    struct Case {
        float M;
        double bottom, top;
    } cases[] = {{400, 2158.70, -1}, {500, 2777.25, -1}, {-400, -1, 2584.86}};
    for (const Case& c : cases) {
        Rig rig;
        rig.T(600, 100, 250);
        rig.data.m_fM = c.M;
        ASSERT_EQ(rig.driver.JiSuan(), 1) << c.M;
        if (c.bottom > 0) EXPECT_NEAR(beamres::BottomTotal(rig.result), c.bottom, 0.5) << c.M;
        if (c.top > 0) EXPECT_NEAR(beamres::TopTotal(rig.result), c.top, 0.5) << c.M;
    }
    // Closed forms: x = 90.57 within the flange (width bf′); x = 139.67 in
    // the web; the turned section is a 250 mm rectangle.
    EXPECT_NEAR(BlockSteel(400, 600, 560), 2158.70, 0.05);
    // The overhanging flange parts carry 255.3 kN·m with 1390.3 mm² of steel. The web is left with
    // 244.7 kN·m, which needs another 1387.0 mm²; together they make 2777.25.
    const double m1 = 14.3 * (600 - 250) * 100 * (560 - 50) / 1e6;
    EXPECT_NEAR(BlockSteel(500 - m1, 250, 560) + 14.3 * 350 * 100 / 360, 2777.25, 0.05);
    EXPECT_NEAR(BlockSteel(400, 250, 560), 2584.86, 0.05);
}

// The flanges have different sizes, 500 × 150 below and 700 × 100 above, so bars stored under the
// wrong flange would change the number when the moment turns.
TEST(SdOrdinaryBeamT, FlangeFieldsExchangedUnderNegativeMoment) {
    // I section with torsion under ±M: the bottom-flange fields always hold
    // the bottom flange.
    double bottomFlange[2] = {0, 0};
    for (int sign = 0; sign < 2; ++sign) {
        Rig rig;
        rig.data.m_nShape = 1;
        rig.data.m_fb = 250;
        rig.data.m_fbf = 500, rig.data.m_fhf = 150, rig.data.m_fdh = 0;
        rig.data.m_fbf1 = 700, rig.data.m_fhf1 = 100, rig.data.m_fdh1 = 0;
        rig.data.m_fh = 900;
        rig.data.m_fM = sign ? -200.0f : 200.0f;
        rig.data.m_fV = 200;
        rig.data.m_fT = 60;
        ASSERT_EQ(rig.driver.JiSuan(), 1);
        // Index 0 holds the run with M 200, index 1 the run with M −200.
        bottomFlange[sign] = beamres::BottomFlangeTorsionBars(rig.result);
    }
    // Without this check two zeros would satisfy the comparison that follows.
    EXPECT_GT(bottomFlange[0], 0);
    EXPECT_NEAR(bottomFlange[0], bottomFlange[1], 1e-3);
}

// The expected values come from the code object itself, set up by hand. The test therefore covers
// what the driver passes in and reads out, not the formulas of the rule.
TEST(SdOrdinaryBeamI, TotalsEqualTheRuleObjectsDrivenDirectly) {
    // I section without torsion: the totals are the rule object's areas.
    Rig rig;
    rig.data.m_nShape = 1;
    rig.data.m_fb = 250;
    rig.data.m_fbf = 500, rig.data.m_fhf = 150, rig.data.m_fdh = 0;
    rig.data.m_fbf1 = 700, rig.data.m_fhf1 = 100, rig.data.m_fdh1 = 0;
    rig.data.m_fh = 900;
    rig.data.m_fM = 900;
    rig.data.m_fV = 100;
    ASSERT_EQ(rig.driver.JiSuan(), 1);
    PJ_BEAM_I_GangGong2011 rule;
    rule.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 40, 40, BEAM_ORDINARY, JM_I);
    // The rule object takes N·mm and N, so the member's 900 kN·m and 100 kN become 900e6 and
    // 100e3. The sizes follow as b, h, then width and depth of the bottom flange and of the top
    // flange.
    rule.set_value(900e6f, 100e3f, 0, 250, 900, 500, 150, 700, 100, 1, 1.2f, 0);
    rule.Bent_DJ();
    EXPECT_NEAR(beamres::BottomTotal(rig.result), rule.As, 1e-3);
    // With no torsion to share out and no compression steel needed, the top total is just the
    // compression minimum.
    EXPECT_NEAR(beamres::TopTotal(rig.result), rule.As1_min, 1e-3);
}

TEST(SdOrdinaryBeamLedger, TotalsEqualTheRuleObjectDrivenDirectly) {
    Rig rig;
    rig.data.m_nShape = 4;
    rig.data.m_fb = 300;
    rig.data.m_fh = 700;
    rig.data.m_fbf1 = 600, rig.data.m_fhf1 = 150, rig.data.m_fdh1 = 0;
    rig.data.m_fbf2 = 400, rig.data.m_fhf2 = 200;
    rig.data.m_fM = 500;
    rig.data.m_fV = 150;
    ASSERT_EQ(rig.driver.JiSuan(), 1);
    PJ_BEAM_HuaLan_GangGong2011 rule;
    rule.Ini(30.0, 3, 3, 1, 0, 0.2f, 0, 1.0f, 40, 40, BEAM_ORDINARY, JM_LEDGER_1);
    // The depth passed is 900, the member's h of 700 plus the ledge depth of 200. The bottom
    // flange is given as 300 × 0, the web width without any depth, because this shape has none.
    rule.set_value(500e6f, 150e3f, 0, 300, 900, 300, 0, 600, 150, 400, 200, 1, 1.2f, 0);
    // Driven by hand, the object has to be told that the moment is positive before Bent_DJ runs.
    rule.bZhengWan = 1;
    rule.Bent_DJ();
    EXPECT_NEAR(beamres::BottomTotal(rig.result), rule.As, 1e-3);
    // The same minimum is expected in two places of the result, in the ledge's own top area and in
    // the total of the top face.
    EXPECT_NEAR(beamres::LedgerTopArea(rig.result), rule.As1_min, 1e-3);
    EXPECT_NEAR(beamres::TopTotal(rig.result), rule.As1_min, 1e-3);
}

// The faces and the sides together must hold the whole 900 mm². With as 40 the clear height is 520
// mm and the split 150 + 150 + 600. With as 150 it is 300 mm, there are no side bars and each face
// takes 450.
TEST(SdOrdinaryBeamRect, TorsionShareByClearHeight) {
    struct Case {
        double as;
        double face, sides;
    } cases[] = {{40, 150, 600}, {150, 450, 0}};
    for (const Case& c : cases) {
        Rig rig;
        rig.data.m_dAs[0] = rig.data.m_dAs[1] = c.as;
        // The torsion steel is written straight into an empty result and only the combining step
        // runs, so no bending steel mixes into the totals.
        beamres::WebTorsionBars(rig.result) = 900;
        rig.driver.CalBeamZuHe(rig.result);
        EXPECT_NEAR(beamres::BottomTotal(rig.result), c.face, 1e-9);
        EXPECT_NEAR(beamres::TopTotal(rig.result), c.face, 1e-9);
        EXPECT_NEAR(beamres::SideBars(rig.result), c.sides, 1e-3);
    }
}

// The distances differ, 40 below and 60 above, so the value left in m_Beam.as tells which face was
// taken as the tension side. A moment of −0.0001 already turns the section; −0.00009 and zero
// count as bottom tension.
TEST(SdOrdinaryBeamRect, TensionSideThreshold) {
    struct Case {
        float M;
        float tensionAs;
    } cases[] = {{-0.0001f, 60}, {-0.00009f, 40}, {0, 40}};
    for (const Case& c : cases) {
        Rig rig;
        rig.data.m_dAs[0] = 40;
        rig.data.m_dAs[1] = 60;
        rig.data.m_fM = c.M;
        ASSERT_EQ(rig.driver.JiSuan(), 1);
        EXPECT_EQ(rig.driver.m_Beam.as, c.tensionAs) << c.M;
    }
}

TEST(SdOrdinaryBeamRect, PureShearRaiseRewritesTwoKeys) {
    Rig rig;
    rig.data.m_fM = 100;
    rig.data.m_fV = 400;
    rig.data.m_fT = 5;
    ASSERT_EQ(rig.driver.JiSuan(), 1);
    const CVarStore& shear = beamres::Shear(beamres::Section(rig.result));
    EXPECT_NE(shear[beamkeys::kJNAsvText].find("；按纯剪计算的箍筋"), std::string::npos);
    EXPECT_NE(shear[beamkeys::kJNAsvText].find(" 2*Avt+Av="), std::string::npos);
    // Running the shear step again on the object the driver left behind gives the stirrups of
    // shear alone. The stored figure must still equal them, so the pure-shear raise may not
    // overwrite it. Av is per millimetre and the result per metre, hence the 1000.
    rig.driver.m_Beam.Sheer();
    EXPECT_NEAR(beamres::ShearStirrups(rig.result), rig.driver.m_Beam.Av * 1000, 1e-2);
}

// The two size limits use the distances differently: the height must reach their sum, the width
// only twice the smaller one. With 40 and 60 a width of 80 passes although the sum is 100.
TEST(SdDriverCheck, SizeTable) {
    struct Case {
        float b, h;
        double asBottom, asTop;
        int deep;
        float span;
        int expected;
    } cases[] = {
        {300, 80, 40, 40, 0, 6, 1},        // h = as下 + as上 passes
        {80, 600, 40, 60, 0, 6, 1},        // b = 2·min passes
        {79, 600, 40, 60, 0, 6, 0},        // narrower refused
        {300, 79, 40, 40, 0, 6, 0},        // lower refused
        {300, 1000, 40, 40, 1, 5.0f, 0},   // 1000·l0/h = 5 refused
        {300, 1000, 40, 40, 1, 4.99f, 1},  // below 5 passes
        {-1, 600, 40, 40, 0, 6, 0},        // negative size
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.data.m_fb = c.b;
        rig.data.m_fh = c.h;
        rig.data.m_dAs[0] = c.asBottom;
        rig.data.m_dAs[1] = c.asTop;
        rig.data.m_nBeamType = c.deep;
        rig.data.m_fSpan = c.span;
        // Only the basic check is called, and every row starts from a new valid member, so a
        // refusal belongs to the row's own sizes.
        EXPECT_EQ(rig.driver.CheckDataBase(), c.expected) << c.b << " " << c.h;
    }
}

TEST(SdDriverCheck, WarningsOnly) {
    Rig rig;
    rig.data.m_nShape = 4;
    // A ledge of 200 is narrower than the web of 300. That earns a message but no refusal, so a
    // caller cannot take a non-empty message list for a failed check.
    rig.data.m_fbf2 = 200;
    EXPECT_EQ(rig.driver.CheckData(), 1);
    // Fatal on purpose: back() on an empty list is undefined.
    ASSERT_FALSE(calcframe::Messages().empty());
    EXPECT_EQ(calcframe::Messages().back().text, "注意：此时bf''<b!");
}

TEST(SdDriverPass, BentUpBarShear) {
    Rig rig;
    rig.data.m_bAsb = 1;
    rig.data.m_Asb.m_nGrade = 2;
    rig.data.m_Asb.m_nNum = 2;
    rig.data.m_Asb.m_nD = 20;
    rig.data.m_Asb.m_dAngle = 45;
    Rein_Prop hrb335;
    get_rein_property(2, &hrb335);
    // The expected shear below is worked out with fy 300, so a different table value stops the
    // test here, where the cause is plain.
    ASSERT_FLOAT_EQ(hrb335.fy, 300);
    rig.data.m_fM = 100;
    rig.driver.BeamJMJiSuan(rig.result);
    // Two 20 mm bars have 628.3 mm²; 0.8·300·628.3·sin 45° = 106629 N.
    EXPECT_NEAR(rig.driver.m_dVsb, 106629, 1);
}

TEST(SdDriverPass, SecondMomentEnvelopeAndStatus) {
    // First moment over-reinforced under single reinforcement, second
    // passing: the member does not pass.
    Rig rig;
    // Single reinforcement of this section ends at about 516 kN·m, where ξ reaches ξb, so 900 is
    // out of reach and 150 is not.
    rig.data.m_fM = 900;
    rig.data.m_fM1 = -150;
    // Zero switches the second moment on; with the flag set m_fM1 would have no part in the
    // design.
    rig.data.m_bSingleM = 0;
    EXPECT_EQ(rig.driver.BeamJMJiSuan(rig.result), -10);
    // The top face takes the second moment's tension steel, and M is back.
    EXPECT_NEAR(beamres::TopTotal(rig.result), BlockSteel(150, 300, 560), 0.5);
    EXPECT_EQ(rig.data.m_fM, 900);
    EXPECT_NE(beamres::BendingTotals(rig.result)[beamkeys::kAsShangZong].find("As="), std::string::npos);

    // The same pair of signs with a first moment within the section's reach gives 1, so the −10
    // above stems from the size of the first moment.
    Rig ok;
    ok.data.m_fM = 200;
    ok.data.m_fM1 = -150;
    ok.data.m_bSingleM = 0;
    EXPECT_EQ(ok.driver.BeamJMJiSuan(ok.result), 1);
}

TEST(SdDriverPass, VerdictsStrictlyGreater) {
    Rig rig;
    // Requirements and chosen areas are written by hand, since a real design would hardly ever
    // choose exactly the required area.
    beamres::SelectStatus(rig.result) = 1;
    beamres::BottomTotal(rig.result) = 1000;
    beamres::TopTotal(rig.result) = 500;
    rig.result.m_XuanJin.m_OneEdge[0].m_dArea = 1000;
    rig.result.m_XuanJin.m_OneEdge[1].m_dArea = 500.01;
    rig.driver.Get_PJManZu(rig.result);
    // Equality is the edge tested: 1000 chosen for 1000 required gives "1", while 500.01 for 500
    // gives "0".
    EXPECT_EQ(beamres::Verdicts(rig.result)[beamkeys::kXiaPJManZu], "1");
    EXPECT_EQ(beamres::Verdicts(rig.result)[beamkeys::kShangPJManZu], "0");
}

TEST(SdDriverRun, DataUnchangedAndPrestressedEmpty) {
    Rig rig;
    rig.data.m_fM = 300;
    rig.data.m_fV = 250;
    rig.data.m_fT = 20;
    // A full copy taken before the run, since the driver works on the caller's object through a
    // pointer and has to leave the inputs as it found them.
    const CLiangJMData before = rig.data;
    ASSERT_EQ(rig.driver.JiSuan(), 1);
    EXPECT_EQ(rig.data.m_fM, before.m_fM);
    EXPECT_EQ(rig.data.m_nZJD[0], before.m_nZJD[0]);
    EXPECT_EQ(rig.data.m_dAs[0], before.m_dAs[0]);
    EXPECT_EQ(rig.data.m_nGJS[1], before.m_nGJS[1]);
    EXPECT_EQ(beamres::SelectStatus(rig.result), 1);
    EXPECT_FALSE(rig.result.m_XuanJin.m_OneEdge[0].m_szOneEdgePJ.empty());

    CBeamYYLData tendons;
    rig.data.m_bYYL = 1;
    rig.data.m_pYYLData = &tendons;
    // The same result object still holds the steel and bar text of the first run, so the empty
    // values below prove that a run clears it before anything else is decided.
    EXPECT_EQ(rig.driver.JiSuan(), 1);
    EXPECT_EQ(beamres::BottomTotal(rig.result), 0);
    EXPECT_TRUE(rig.result.m_XuanJin.m_OneEdge[0].m_szOneEdgePJ.empty());
}

TEST(SdDriverRun, SecondMemberOnOneDriverEqualsAFreshDriver) {
    // Sets only what a T beam uses. On the reused driver the ledge sizes 400 and 200 of the first
    // member stay in the data and must not influence the second design.
    auto memberB = [](Rig& rig) {
        rig.T(600, 100, 250);
        rig.data.m_fM = -300;
        rig.data.m_fV = 200;
        rig.data.m_fT = 10;
    };
    Rig reused;
    reused.data.m_nShape = 4;
    reused.data.m_fbf1 = 600, reused.data.m_fhf1 = 150;
    reused.data.m_fbf2 = 400, reused.data.m_fhf2 = 200;
    reused.data.m_fM = 500;
    reused.data.m_fV = 100;
    ASSERT_EQ(reused.driver.JiSuan(), 1);
    memberB(reused);
    ASSERT_EQ(reused.driver.JiSuan(), 1);
    Rig fresh;
    memberB(fresh);
    ASSERT_EQ(fresh.driver.JiSuan(), 1);
    // Compared without tolerance: equal inputs go through the same arithmetic, so any difference
    // points to state carried over from the first member.
    EXPECT_EQ(beamres::BottomTotal(reused.result), beamres::BottomTotal(fresh.result));
    EXPECT_EQ(beamres::TopTotal(reused.result), beamres::TopTotal(fresh.result));
    EXPECT_EQ(beamres::TotalStirrups(reused.result), beamres::TotalStirrups(fresh.result));
    // The entry count catches keys that only the ledger beam writes and that would otherwise
    // linger in the bending store.
    EXPECT_EQ(reused.result.m_XuanJin.m_GuJin.m_szPJ, fresh.result.m_XuanJin.m_GuJin.m_szPJ);
    EXPECT_EQ(beamres::Bending(beamres::Section(reused.result)).Entries().size(),
              beamres::Bending(beamres::Section(fresh.result)).Entries().size());
}

TEST(SdDriverRun, PlainMemberHasNoTendonFaces) {
    // The I-family combination adds the torsion share to the tendon totals
    // of every member; a member without prestress says so by its placement.
    Rig rig;
    rig.T(800, 120, 300);
    rig.data.m_fh = 700;
    rig.data.m_fM = 420;
    rig.data.m_fV = 260;
    rig.data.m_fT = 18;
    ASSERT_EQ(rig.driver.JiSuan(), 1);
    EXPECT_EQ(beamres::TendonPlacement(rig.result), -1);
    // A total above zero is expected here although the member has no tendons, so readers must go
    // by the placement of −1 and not by the total.
    EXPECT_GT(beamres::TendonTotal(rig.result, 1), 0);
    // The top total less the bending area of the top face is the torsion share, and that is all
    // the tendon total contains.
    EXPECT_NEAR(beamres::TendonTotal(rig.result, 1),
                beamres::TopTotal(rig.result) - beamres::TopArea(rig.result), 1e-6);
    EXPECT_FALSE(rig.result.m_XuanJin.m_OneEdge[1].m_szOneEdgePJ.empty());
}

// For slabs the limit is 1.5·h, cut to a whole millimetre, but at least 200 and at most 250 in
// these rows: 151 gives 226.5 and so 226, 167 gives 250.5 and so 250.
TEST(SdGouZao, LargestStirrupSpacing) {
    struct SlabCase {
        float h;
        int s;
    } slabs[] = {{150, 200}, {151, 226}, {167, 250}, {400, 250}};
    for (const SlabCase& c : slabs) {
        Rig rig;
        rig.data.m_nKind = 2;
        rig.data.m_fh = c.h;
        EXPECT_EQ(rig.driver.Get_GJ_GouZaoMaxS(), c.s) << c.h;
    }
    Rig rig;
    rig.data.m_fh = 300;
    Con_Prop c30;
    get_rc_property(30, &c30);
    // The shear the concrete carries alone, with h0 = 300 − 40 = 260. It divides the wide spacings
    // from the narrow ones.
    const double vc = 0.7 * 1.0 * c30.ft * 300 * 260;
    float v = static_cast<float>(vc / 1000);
    while (v * 1000 > vc) v = std::nextafter(v, 0.0f);
    // The shear is stored as a float in kN, so the loop above steps it down until the value in
    // newtons no longer exceeds the limit. Plain rounding could land just above it and turn the
    // expected 200 into 150.
    rig.data.m_fV = v;
    EXPECT_EQ(rig.driver.Get_GJ_GouZaoMaxS(), 200);
    // One percent above the limit and negative: the magnitude decides, not the sign.
    rig.data.m_fV = -v * 1.01f;
    EXPECT_EQ(rig.driver.Get_GJ_GouZaoMaxS(), 150);
    struct BeamCase {
        float h;
        float V;
        int s;
    } beams[] = {{400, 0, 300}, {400, 500, 200}, {700, 0, 350}, {700, 900, 250}, {900, 0, 400}, {900, 2000, 300}};
    for (const BeamCase& c : beams) {
        rig.data.m_fh = c.h;
        rig.data.m_fV = c.V;
        EXPECT_EQ(rig.driver.Get_GJ_GouZaoMaxS(), c.s) << c.h;
    }
}

TEST(SdGouZao, DefaultReinforcementRestoresAllButTheSpacing) {
    Rig rig;
    rig.data.m_fM = 300;
    rig.data.m_fV = 250;
    rig.data.m_fT = 12;
    // These fields get values that differ from the Rig's, so that a field left at a working value,
    // or reset to a default, shows up in the comparisons below.
    rig.data.m_nPJMode = 0;
    rig.data.m_fAsFactor = 1.5f;
    rig.data.m_nZJDMin[0] = 14;
    rig.data.m_nGJS[0] = 100;
    rig.data.m_nGJS[2] = 300;
    const CLiangJMData before = rig.data;
    const int status = rig.driver.SetDefPeiJin();
    EXPECT_EQ(status, 1);
    const int maxS = rig.driver.Get_GJ_GouZaoMaxS();
    EXPECT_EQ(rig.data.m_nGJS[1], maxS);
    EXPECT_EQ(rig.data.m_nGJS[0], before.m_nGJS[0]);
    EXPECT_EQ(rig.data.m_nGJS[2], before.m_nGJS[2]);
    EXPECT_EQ(rig.data.m_fM, before.m_fM);
    EXPECT_EQ(rig.data.m_fT, before.m_fT);
    EXPECT_EQ(rig.data.m_nPJMode, 0);
    EXPECT_EQ(rig.data.m_fAsFactor, 1.5f);
    EXPECT_EQ(rig.data.m_nZJDMin[0], 14);
    // The minimum bars of a member without forces.
    EXPECT_NEAR(beamres::BottomTotal(rig.result), 0.002 * 300 * 600, 0.5);
}

// The driver owns one code object per kind of section. Each holds its own flag, so one missed by
// the switch would go on applying minimum steel for its shape only.
TEST(SdGouZao, SwitchReachesEveryCodeObject) {
    Rig rig;
    rig.driver.EnableGouZao(0);
    EXPECT_EQ(rig.driver.m_bGouZao, 0);
    EXPECT_EQ(rig.driver.m_Beam.bMinPJ, 0);
    EXPECT_EQ(rig.driver.m_BeamI.bMinPJ, 0);
    EXPECT_EQ(rig.driver.m_BeamHL.bMinPJ, 0);
    EXPECT_EQ(rig.driver.m_BeamShen.bMinPJ, 0);
    EXPECT_EQ(rig.driver.m_BeamZM.bMinPJ, 0);
    rig.data.m_fM = 10;
    ASSERT_EQ(rig.driver.JiSuan(), 1);
    // With the minimum on, this face would get 360 mm².
    EXPECT_EQ(beamres::TopArea(rig.result), 0);
}

TEST(SdRebarPick, StirrupsByTheCodesVcs) {
    Rig rig;
    rig.data.m_fM = 100;
    rig.data.m_fV = 300;
    ASSERT_EQ(rig.driver.JiSuan(), 1);
    // Asv/s = (1.1V − 0.7·βh·ft·b·h0)/(fyv·h0).
    const double expected = (1.1 * 300e3 - 0.7 * 1.0 * 1.43 * 300 * 560) / (270 * 560) * 1000;
    EXPECT_NEAR(expected, 1070.32, 0.01);
    EXPECT_NEAR(beamres::ShearStirrups(rig.result), expected, 0.05);
    CGangJin picked;
    // The type is set before the text is parsed, so that it is read as stirrups with legs and
    // spacing and not as longitudinal bars.
    picked.m_nType = GJ_STIRRUP;
    ASSERT_EQ(picked.FromString(rig.result.m_XuanJin.m_GuJin.m_szPJ), 1) << rig.result.m_XuanJin.m_GuJin.m_szPJ;
    // Two legs of d8 have 100.53 mm², and 100.53/1070.32 m gives 93.9 mm, rounded down to 90.
    EXPECT_EQ(picked.s1, 90);
    EXPECT_EQ(picked.d1, 8);
}

TEST(SdRebarPick, SpacingRounding) {
    // Requirement per metre giving the raw spacing s for 2 legs of d8.
    auto asvFor = [](double s) { return static_cast<float>(2 * std::numbers::pi * 16 / s * 1000); };
    // Rounding goes down to an offered spacing, never to the nearest: 137.5 lies midway between
    // 125 and 150 and yields 125. Shear matters too, because at h 600 a V of 300 exceeds the
    // concrete's 168 kN and shortens the list.
    struct Case {
        float V;
        float asv;
        int s;
    } cases[] = {
        {300, 735, 125},                    // s 136 → 125
        {300, asvFor(137.5), 125},          // 137 → 125
        {0, asvFor(150), 150},              // a candidate stays
        {300, asvFor(60), 70},              // below the list
        {0, asvFor(500), 350},              // 600 mm, low shear: 16 candidates
        {0, 0, 350},                        // no demand: the largest offered
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.data.m_fV = c.V;
        std::string text;
        EXPECT_EQ(rig.driver.XuanGuJin(c.asv, text), 1);
        CGangJin picked;
        picked.m_nType = GJ_STIRRUP;
        ASSERT_EQ(picked.FromString(text), 1) << text;
        EXPECT_EQ(picked.s1, c.s) << c.asv;
    }
}

TEST(SdRebarPick, CandidateCountsByHeightAndEdition) {
    struct Case {
        float h;
        float V;
        int edition;
        int count;
    } cases[] = {
        {250, 500, 2011, 8},   {250, 0, 2011, 12},  {300, -500, 2011, 8},  {450, 500, 2011, 12},
        {450, 0, 2011, 15},    {600, 500, 2011, 14}, {600, 0, 2011, 16},   {1000, 900, 2011, 16},
        {1000, 900, 98, 15},   {1000, 0, 2011, 17},  {1300, 2000, 2011, 16}, {1300, 0, 2011, 17},
    };
    for (const Case& c : cases) {
        Rig rig;
        // Overrides the edition set by the Rig for this pass. Being declared later, it ends first,
        // so the two settings unwind in the right order.
        calcframe::Scoped<int> edition{G_guifan, c.edition};
        // Strengths given by the member replace the table values, so the rows for 98 and 2011
        // differ in the edition alone.
        rig.data.m_CustomRC.m_bCustomCon[0] = 1;
        rig.data.m_CustomRC.m_ConProp[0].fc = 14.3f;
        rig.data.m_CustomRC.m_ConProp[0].ft = 1.43f;
        rig.data.m_fh = c.h;
        rig.data.m_fV = c.V;
        int count = 0;
        // Room for 17 spacings, the largest count in the table.
        std::array<int, 17> spacings{};
        rig.driver.GetGJJianJu(count, spacings);
        EXPECT_EQ(count, c.count) << c.h << " " << c.V << " " << c.edition;
    }
}

TEST(SdRebarPick, CrossEditionSameVcSameText) {
    // 0.07·fc = 0.7·ft with αh 1 at h 600: both editions offer the same list.
    std::string texts[2];
    int i = 0;
    for (int edition : {98, 2011}) {
        Rig rig;
        calcframe::Scoped<int> scoped{G_guifan, edition};
        rig.data.m_CustomRC.m_bCustomCon[0] = 1;
        rig.data.m_CustomRC.m_ConProp[0].fc = 14.3f;
        rig.data.m_CustomRC.m_ConProp[0].ft = 1.43f;
        // Just below the common limit of 1.001·300·560 = 168.2 kN, so both editions treat the
        // shear as low.
        rig.data.m_fV = 160;
        rig.driver.XuanGuJin(500, texts[i++]);
    }
    EXPECT_EQ(texts[0], texts[1]);
}

// One 20 mm bar would cover 100 mm², yet four stirrup legs need four bars. For 1500 mm² the area
// governs instead: four bars give 1257, so it takes five with 1571.
TEST(SdRebarPick, LongitudinalBarsReachTheLegs) {
    Rig rig;
    rig.data.m_nGJLegs = 4;
    std::string text;
    EXPECT_EQ(rig.driver.XuanZongJin(100, 3, 20, 20, text), 1);
    CGangJin bars;
    ASSERT_EQ(bars.FromString(text), 1) << text;
    EXPECT_EQ(bars.n1 + bars.n2, 4);
    EXPECT_EQ(bars.d1, 20);
    // Counted bars cover the requirement.
    EXPECT_EQ(rig.driver.XuanZongJin(1500, 3, 20, 20, text), 1);
    ASSERT_EQ(bars.FromString(text), 1);
    EXPECT_GT(bars.Area(), 1500);
}

TEST(SdRebarPick, TendonCountScenario) {
    Rig rig;
    CBeamYYLData tendons;
    tendons.m_bDiameterGiven = 1;
    tendons.m_dDiameter = 12.7;
    rig.data.m_pYYLData = &tendons;
    std::string text;
    const double one = tendons.Get_YYLGJ_Ap(12.7);
    // Two and a half tendons' worth must be rounded up to three.
    EXPECT_EQ(rig.driver.XuanZongJinYYL(static_cast<float>(2.5 * one), text), 1);
    EXPECT_EQ(text, "3C12.7");
    // Beyond what fits in the width: the last count tried.
    EXPECT_EQ(rig.driver.XuanZongJinYYL(static_cast<float>(100 * one), text), 0);
    // Each term is the count for one row across the 300 mm width, cut to a whole number: 255/37.7
    // gives 6 and 255/47.7 gives 5. The search thus ends at 11 and reports failure with 0, while
    // the text keeps that count.
    const int most = static_cast<int>((300 - 45) / (12.7 + 25)) + static_cast<int>((300 - 45) / (12.7 + 35));
    EXPECT_EQ(text, std::to_string(most) + "C12.7");
}

}  // namespace driver_test
