// Stirrups of prestressed members: the minimum by stirrup grade, the hand
// case of the general form, the composite-beam and composite-slab forms,
// the bent-up bar term and the driver's step with its selection.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <calcframe/globals.h>
#include <drawpens/gang_jin.h>
#include <materials/material_lookup.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/pj_beam_2011.h>
#include <sectiondesign/yyl_gujin_calc.h>

namespace yyl_stirrup_test {

// C40 at 0.75 of its strength (ft 1.43, fc 14.3), b 300, h 700, as 60.
CLiangJMData PrestressedBeam() {
    CLiangJMData d;
    d.m_nKind = 0;
    d.m_nBeamType = 0;
    d.m_fb = 300;
    d.m_fh = 700;
    d.m_dAs[0] = d.m_dAs[1] = 60;
    d.m_nConGrade = 40;
    // Index 0 is the precast section and index 1 the cast layer on top, which only the composite
    // kinds use.
    d.m_nConGrades[0] = 40;
    d.m_nConGrades[1] = 30;
    d.m_nGJGrade = 1;
    d.m_nGJLegs = 2;
    d.m_nGJD[1] = 10;
    d.m_bYYL = 1;
    d.m_fM = 500;
    d.m_fV = 400;
    return d;
}

// A calculation with its own input. The data points to the tendons in the same object, so a
// Stirrups must not be copied.
struct Stirrups {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CBeamYYLData tendons;
    CLiangJMData data = PrestressedBeam();
    CYYLGuJinCalc calc;
    Stirrups() { data.m_pYYLData = &tendons; }
    // SetData loads the member, then the forces are put in by hand before Calculate. They are in
    // kN: 500 enters the formulas as 500e3 N.
    void Run(double np0 = 0, double np0Composite = 0) {
        calc.SetData(data, nullptr);
        calc.m_dNp0[0] = np0;
        calc.m_dNp0[1] = np0Composite;
        calc.Calculate();
    }
};

TEST(SdYylStirrupCalc, ConstructionValues) {
    CYYLGuJinCalc calc;
    EXPECT_EQ(calc.m_nCheckMode, 1);
    EXPECT_EQ(calc.m_bYYL, 1);
    // The hand formulas below rest on these two factors: 1.1 multiplies the shear force and 0.8
    // the share of the bent-up bars.
    EXPECT_DOUBLE_EQ(calc.m_dGammaD, 1.1);
    EXPECT_DOUBLE_EQ(calc.m_dAsbFactor, 0.8);
}

TEST(SdYylStirrupCalc, MinimumByStirrupGrade) {
    for (int grade : {1, 2}) {
        Stirrups s;
        // Without shear the minimum governs: 0.0012·300·1000 = 360 mm² per metre for grade 1 and
        // 0.0008·300·1000 = 240 for grade 2.
        s.data.m_fV = 0;
        s.data.m_nGJGrade = grade;
        s.Run();
        EXPECT_NEAR(s.calc.m_dAsvs[0], grade == 1 ? 360 : 240, 1e-4) << grade;
        // Single precision widened.
        EXPECT_EQ(s.calc.m_dRhoSvMin, static_cast<double>(grade == 1 ? 0.0012f : 0.0008f));
        // The second entry belongs to the composite section, which this member lacks.
        EXPECT_EQ(s.calc.m_dAsvs[1], 0);
    }
}

TEST(SdYylStirrupCalc, GeneralFormByHand) {
    Stirrups s;
    s.Run(500);
    EXPECT_NEAR(s.calc.m_dft[0], 1.43, 1e-6);
    EXPECT_NEAR(s.calc.m_dfc[0], 14.3, 1e-5);
    EXPECT_NEAR(s.calc.m_dfyv, 270, 1e-6);
    const double h0 = 640;
    // In newtons: 440000 less 192192 for the concrete and 25000 for the prestress leaves 222808
    // for the stirrups; divided by 270·640 = 172800 that is 1.2894 mm² per mm.
    const double expected = (1.1 * 400e3 - 0.7 * 1.0 * 1.43 * 300 * h0 - 0.05 * 500e3) / (270 * h0) * 1000;
    EXPECT_NEAR(expected, 1289.40, 0.01);
    EXPECT_NEAR(s.calc.m_dAsvsShear, expected, 0.01);
    EXPECT_NEAR(s.calc.m_dAsvs[0], expected, 0.01);
    EXPECT_NEAR(s.calc.m_dLimit[0], 0.25 * 1.0 * 14.3 * 300 * h0 / 1.1, 0.05);  // fc in single precision
    EXPECT_NEAR(s.calc.m_dLimit[0], 624000, 0.05);
    EXPECT_EQ(s.calc.m_bSectionOk[0], 1);
    // Without bent-up bars the angle changes nothing.
    s.data.m_Asb.m_dAngle = 45;
    s.Run(500);
    EXPECT_NEAR(s.calc.m_dAsvs[0], expected, 0.01);
}

TEST(SdYylStirrupCalc, BentUpBars) {
    Stirrups s;
    // This flag brings the bent-up bars into the calculation; the angle alone, as in the test
    // before, does nothing.
    s.data.m_bAsb = 1;
    s.data.m_Asb.m_nNum = 2;
    s.data.m_Asb.m_nD = 20;
    s.data.m_Asb.m_dAngle = 45;
    s.data.m_Asb.m_nGrade = 3;
    s.Run(500);
    Rein_Prop bent;
    get_rein_property(3, &bent);
    // Two bars of 20 mm: 628.3 mm².
    const double asb = 2 * std::numbers::pi * 400 / 4;
    const double expected =
        (1.1 * 400e3 - 0.7 * 1.43 * 300 * 640 - 0.05 * 500e3 - std::sin(std::numbers::pi / 4) * 0.8 * bent.fy * asb) /
        (270 * 640) * 1000;
    EXPECT_NEAR(s.calc.m_dAsvs[0], expected, 0.01);
    EXPECT_NEAR(s.calc.m_dDiff[0], -asb, 1e-9);
    // Works on a copy so that the bad bar count does not spoil the original, which must still
    // calculate afterwards.
    CYYLGuJinCalc negative = s.calc;
    negative.m_nAsbNum = -1;
    EXPECT_EQ(negative.Calculate(), 0);
    EXPECT_EQ(s.calc.Calculate(), 1);
}

TEST(SdYylStirrupCalc, CompositeBeamAndSlab) {
    Stirrups s;
    s.data.m_nKind = 1;
    s.data.m_dLayerB[0] = 250;
    s.data.m_dLayerH[0] = 150;
    s.data.m_dV1G[0] = 100;
    s.data.m_dV1Q[0] = 50;
    s.data.m_dV2G = 100;
    s.data.m_dV2Q = 200;
    s.Run(500, 300);
    // The total depth is 700 + 150, less the 60 to the steel; the width is that of the cast layer.
    const double h01 = 790, b1 = 250;
    const double ft1 = Getft(30.0);
    EXPECT_NEAR(s.calc.m_dft[1], ft1, 1e-6);
    // Comes out negative, as 165000 is less than 192192 + 25000, so the minimum of 360 governs the
    // precast stage.
    const double precast = (1.1 * 150e3 - 0.7 * 1.43 * 300 * 640 - 0.05 * 500e3) / (270 * 640) * 1000;
    EXPECT_NEAR(s.calc.m_dAsvs[0], std::max(precast, 360.0), 0.01);
    // Has no prestress term although 300 kN is passed in. 440000 less about 338900 leaves some 558
    // mm² per metre, above the minimum of 300.
    const double beam = (1.1 * 400e3 - 1.2 * ft1 * b1 * h01) / (0.85 * 270 * h01) * 1000;
    EXPECT_NEAR(s.calc.m_dAsvs[1], std::max(beam, 0.0012 * b1 * 1000), 0.01);
    EXPECT_NEAR(s.calc.m_dLimit[1], 0.25 * 1.0 * Getfc(30.0) * b1 * h01 / 1.1, 1e-3);

    s.data.m_nKind = 3;
    // Loads the changed kind into the same calculator. The slab form does count the 300 kN of the
    // composite section.
    s.Run(500, 300);
    const double betah = PJ_BEAM_GangGong2011::Get_Betah(790);
    const double slab = (1.1 * 400e3 - 0.7 * betah * ft1 * b1 * h01 - 0.05 * 300e3) / (270 * h01) * 1000;
    EXPECT_NEAR(s.calc.m_dAsvs[1], std::max(slab, 0.0012 * b1 * 1000), 0.01);
}

TEST(SdYylStirrupDriver, DemandSelectionAndRatio) {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CBeamYYLData tendons;
    CLiangJMData data = PrestressedBeam();
    data.m_pYYLData = &tendons;
    CLiangJMResult result;
    result.AttachData(&data);
    CLiangJMJiSuan driver;
    driver.SetData(&data);
    driver.SetResult(&result);
    // The driver takes the force for this member from index 2 of the section result; with 500 the
    // demand must equal the one worked out by hand above.
    beamres::Section(result).m_dNp0[2] = 500;
    EXPECT_EQ(driver.CalAsvs(), 1);
    EXPECT_NEAR(beamres::TotalStirrups(result), 1289.40, 0.01);
    const CGuJin& chosen = result.m_XuanJin.m_GuJin;
    CGangJin bars;
    // Set before parsing so that the text is read as stirrups.
    bars.m_nType = GJ_STIRRUP;
    ASSERT_EQ(bars.FromString(chosen.m_szPJ), 1);
    const double provided = 2 * std::numbers::pi * bars.d1 * bars.d1 / 4 * 1000 / bars.s1;
    EXPECT_NEAR(chosen.m_dArea, provided, 1e-6);
    EXPECT_GE(chosen.m_dArea, 1289.40);
    // The ratio is the area per millimetre of length over the width of 300.
    EXPECT_NEAR(chosen.m_fRatio, provided / 1000 / 300, 1e-6);

    // A member without prestress has no Np0 and full-strength concrete.
    data.m_bYYL = 0;
    // The 500 kN are still stored in the result, so the zero below shows that the flag decides and
    // not the stored force.
    driver.CalAsvs();
    EXPECT_EQ(driver.m_GuJinCalc.m_dNp0[0], 0);
    EXPECT_NEAR(driver.m_GuJinCalc.m_dft[0], Getft(40.0), 1e-6);
    const double plain = (1.1 * 400e3 - 0.7 * Getft(40.0) * 300 * 640) / (270 * 640) * 1000;
    EXPECT_NEAR(beamres::TotalStirrups(result), plain, 0.01);
}

}  // namespace yyl_stirrup_test
