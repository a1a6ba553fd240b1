/*
 * Checks the parameter stage of the prestress calculation: YylCalc turns the input block held by
 * BlockHolder into steel areas, strengths, concrete values, control stress and loss factors, and
 * the tests compare those members with literals or with the material tables of the 2011 edition.
 * Input errors are probed in two ways, by the return codes of the Get_ functions and by
 * FirstInvalidPrestressField, which names the offending field. Several tests preload members or
 * outputs with marker values, so that a lookup that writes nothing can be told from one that
 * writes a result.
 */
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <materials/material_lookup.h>

#include "support/yyl_calc.h"

namespace {

using tendoncalc::testing::BlockHolder;
using tendoncalc::testing::YylCalc;

constexpr auto k2011 = materials::CodeEdition::JTS151_2011;

// Uses EXPECT because ASSERT can be used in void functions only; a failed lookup is reported with
// its grade and the test goes on with whatever the record holds.
Con_Prop Concrete(int grade) {
    Con_Prop p;
    EXPECT_EQ(get_rc_property(grade, &p, k2011), 1) << grade;
    return p;
}

TEST(TcPrestressParams, StrandAreasByDiameter) {
    BlockHolder data;
    YylCalc calc;
    // Areas go by diameter band: 4.0 and 5.0 both give 9.82, and 25 gives the same 285 as 21.6. A
    // diameter 2e-5 short of 21.6 must still fall in the band below (223), so a tolerance in that
    // comparison has to stay under 2e-5.
    const struct {
        double d, area;
    } strand[] = {{15.2, 140},  {12.7, 98.7}, {4.0, 9.82},      {5.0, 9.82},   {5.8, 13.2},
                  {8.74, 38.6}, {10.0, 39.3}, {21.6 - 2e-5, 223}, {21.6, 285}, {25, 285}};
    for (const auto& c : strand) EXPECT_DOUBLE_EQ(calc.Get_YYLGJ_A(data, c.d), c.area) << c.d;
    // Kinds 1 and 3 take the full circle instead of the strand table: 5.0 gives 19.63 here,
    // against 9.82 for the default kind above.
    data.nSteelKind = 1;
    EXPECT_DOUBLE_EQ(calc.Get_YYLGJ_A(data, 5.0), std::numbers::pi * 25 / 4);
    data.nSteelKind = 3;
    EXPECT_DOUBLE_EQ(calc.Get_YYLGJ_A(data, 15.2), std::numbers::pi * 15.2 * 15.2 / 4);
    EXPECT_DOUBLE_EQ(calc.GJ_area(10), std::numbers::pi * 25);
}

TEST(TcPrestressParams, PrestressingSteelByKindAndGrade) {
    // The grade is an index into the list of its own kind, so the same number means different
    // strengths from kind to kind. Ep and fpyc belong to the kind: both rows of kind 0 share
    // 1.95e5 and 390.
    const struct {
        int kind, grade;
        double Ep, fptk, fpy, fpyc;
    } cases[] = {
        {0, 2, 1.95e5, 1670, 1180, 390}, {0, 7, 1.95e5, 1960, 1380, 390}, {1, 4, 2.05e5, 1860, 1320, 410},
        {2, 0, 2.0e5, 1080, 760, 400},   {3, 3, 2.0e5, 1230, 820, 400},   {4, 6, 1.8e5, 500, 420, 360},
    };
    for (const auto& c : cases) {
        BlockHolder data;
        data.nSteelKind = c.kind;
        data.nSteelGrade = c.grade;
        YylCalc calc;
        EXPECT_EQ(calc.Get_GJ_CanShu(data), 1);
        EXPECT_EQ(calc.Ep, c.Ep) << c.kind;
        EXPECT_EQ(calc.fptk, c.fptk) << c.kind;
        EXPECT_EQ(calc.fpy, c.fpy) << c.kind;
        EXPECT_EQ(calc.fpyc, c.fpyc) << c.kind;
    }
    // A kind outside the table keeps the entered fptk and nothing else.
    BlockHolder other;
    other.nSteelKind = 9;
    other.nFptk = 1720;
    YylCalc calc;
    // A marker value: if it is still 7 after the call, an unknown kind wrote no modulus, although
    // the call reports success.
    calc.Ep = 7;
    EXPECT_EQ(calc.Get_GJ_CanShu(other), 1);
    EXPECT_EQ(calc.fptk, 1720);
    EXPECT_EQ(calc.Ep, 7);
}

TEST(TcPrestressParams, GradeIndexOutsideItsListChangesNothing) {
    // Indexes just past either end of a list; for kind 3 the last valid one is 3, tested above, so
    // 4 is refused.
    for (auto [kind, grade] : {std::pair{0, 8}, std::pair{1, 5}, std::pair{2, -1}, std::pair{3, 4}}) {
        BlockHolder data;
        data.nSteelKind = kind;
        data.nSteelGrade = grade;
        YylCalc calc;
        // fy is included because the same call also sets the ordinary bar values. Its marker must
        // survive too, so a refused grade may not leave the calculation half updated.
        calc.fptk = calc.Ep = calc.fy = 3;
        EXPECT_EQ(calc.Get_GJ_CanShu(data), 0) << kind;
        EXPECT_EQ(calc.fptk, 3);
        EXPECT_EQ(calc.Ep, 3);
        EXPECT_EQ(calc.fy, 3);
        EXPECT_STREQ(tendoncalc::FirstInvalidPrestressField(data), "nSteelGrade");
    }
}

TEST(TcPrestressParams, OrdinaryBarsStandardOrCustom) {
    BlockHolder data;
    YylCalc calc;
    calc.Get_GJ_CanShu(data);
    Rein_Prop code2;
    ASSERT_EQ(get_rein_property(2, &code2, k2011), 1);
    EXPECT_EQ(calc.fy, code2.fy);
    // The compressive strength comes from the record's fy1 member, the tensile one from fy.
    EXPECT_EQ(calc.fyc, code2.fy1);
    EXPECT_EQ(calc.Es, code2.Es);

    // With the flag set, entry 0 of the custom bars replaces the standard table. The call also
    // writes the custom code 4 back into the input block, so the block is not read-only for it.
    data.customMaterials.m_bCustomZJ[0] = 1;
    data.customMaterials.m_ZJProp[0] = {4, 410.0f, 390.0f, 500.0f, 1.9e5f};
    calc.Get_GJ_CanShu(data);
    EXPECT_EQ(data.nRebarGrade, 4);
    EXPECT_EQ(calc.fy, 410.0f);
    EXPECT_EQ(calc.fyc, 390.0f);
    EXPECT_EQ(calc.Es, 1.9e5f);
}

TEST(TcPrestressParams, ConcreteStandardAndAtPrestressing) {
    // The 2011 tables whatever edition is current.
    calcframe::Scoped<int> edition(G_guifan, 98);
    BlockHolder data;
    data.nConcreteGrade = 45;
    data.dStrengthRatio = 0.8;
    // Set again after the block is built, so that 98 is surely the current edition when Prepare
    // runs.
    G_guifan = 98;
    YylCalc calc;
    calc.Prepare(data);
    const Con_Prop c45 = Concrete(45), c35 = Concrete(35), c40 = Concrete(40);
    EXPECT_EQ(calc.nGrade, 45);
    EXPECT_EQ(calc.fc, c45.fc);
    EXPECT_EQ(calc.ft, c45.ft);
    EXPECT_EQ(calc.fck, c45.fck);
    EXPECT_EQ(calc.ftk, c45.ftk);
    EXPECT_EQ(calc.Ec, c45.Ec);
    // 45 × 0.8 = 36, the cube strength at prestressing from which the values below are
    // interpolated.
    EXPECT_DOUBLE_EQ(calc.fcuPre, 36);
    // f'cu 36: one fifth of the way from C35 to C40.
    EXPECT_NEAR(calc.fcPre, c35.fc + 0.2 * (c40.fc - c35.fc), 1e-4);
    EXPECT_NEAR(calc.fckPre, c35.fck + 0.2 * (c40.fck - c35.fck), 1e-4);
    EXPECT_NEAR(calc.ftkPre, c35.ftk + 0.2 * (c40.ftk - c35.ftk), 1e-4);
    // Guards the checks above: if both grades had the same strength, they would pass without any
    // interpolation.
    EXPECT_GT(c40.fc, c35.fc);

    // Below C15 the construction values are those of C15; f'cu has no bound.
    data.dStrengthRatio = 0.2;
    calc.Prepare(data);
    EXPECT_EQ(calc.fcPre, Concrete(15).fc);
    EXPECT_DOUBLE_EQ(calc.fcuPre, 9);
}

TEST(TcPrestressParams, CustomConcreteAboveTheTableTakesC80) {
    // The test later expects exactly one message, so those left by earlier tests have to go first.
    calcframe::ResetMessageState();
    BlockHolder data;
    data.customMaterials.m_bCustomCon[0] = 1;
    // Starts from the C80 record so that the members not set below hold plausible values; fc is
    // changed to 41 to tell the custom record from the table.
    Con_Prop c90 = Concrete(80);
    c90.fcuk = 90;
    c90.fc = 41.0f;
    data.customMaterials.m_ConProp[0] = c90;
    YylCalc calc;
    calc.Prepare(data);
    EXPECT_EQ(calc.nGrade, 90);
    EXPECT_EQ(calc.fc, 41.0f);  // the custom record at service
    const Con_Prop c80 = Concrete(80);
    EXPECT_EQ(calc.fcPre, c80.fc);  // the standard table at prestressing
    EXPECT_EQ(calc.fckPre, c80.fck);
    EXPECT_EQ(calc.ftkPre, c80.ftk);
    EXPECT_GT(calc.fcPre, 0);
    ASSERT_EQ(calcframe::Messages().size(), 1u);
    EXPECT_EQ(calcframe::Messages()[0].text, "张拉时混凝土强度90.0超过C80，按C80取值。");
}

TEST(TcPrestressParams, ControlStressAndDuctFriction) {
    BlockHolder data;
    YylCalc calc;
    calc.Prepare(data);
    // 1252.5 = 0.75 × 1670.
    EXPECT_DOUBLE_EQ(calc.sigcon, 1252.5);
    // Duct type 4 expects the starting values -1 and -2: an unknown type leaves both outputs as
    // they were, yet the call still returns 1.
    const struct {
        int duct;
        double kappa, mu;
    } ducts[] = {{0, 0.003, 0.35}, {1, 0.0015, 0.25}, {2, 0.0014, 0.55}, {3, 0.001, 0.30}, {4, -1, -2}};
    for (const auto& c : ducts) {
        data.nDuctType = c.duct;
        double kappa = -1, mu = -2;
        EXPECT_EQ(calc.Get_MoCaXS(data, kappa, mu), 1);
        EXPECT_EQ(kappa, c.kappa) << c.duct;
        EXPECT_EQ(mu, c.mu) << c.duct;
    }
    data.dAnchorSlip = 6.9;
    // The slip is cut to a whole number, not rounded (6.9 gives 6), and the input keeps its
    // fraction.
    EXPECT_EQ(calc.Get_Loss1_a(data), 6);
    EXPECT_EQ(data.dAnchorSlip, 6.9);
}

TEST(TcPrestressParams, HighGradeFactors) {
    // Beta falls by 0.005 per grade above 50 and stops at 80: 52 gives 1 - 2 × 0.005 = 0.99, while
    // 80 and 85 both give 0.85. Eta has values at the listed grades from 50 to 80 and no
    // interpolation, so 52 and 85 fall back to 1.0.
    const struct {
        int grade;
        double beta, eta;
    } cases[] = {{45, 1.0, 1.0},   {50, 1.0, 0.93},  {52, 0.99, 1.0}, {55, 0.975, 0.90}, {60, 0.95, 0.87},
                 {65, 0.925, 0.83}, {70, 0.90, 0.80}, {75, 0.875, 0.77}, {80, 0.85, 0.73}, {85, 0.85, 1.0}};
    for (const auto& c : cases) {
        BlockHolder data;
        data.nConcreteGrade = c.grade;
        YylCalc calc;
        double beta = 0, eta = 0;
        EXPECT_EQ(calc.Get_ZheJianXS(data, beta), 1);
        EXPECT_EQ(calc.Get_eta(data, eta), 1);
        EXPECT_DOUBLE_EQ(beta, c.beta) << c.grade;
        EXPECT_DOUBLE_EQ(eta, c.eta) << c.grade;
    }
}

TEST(TcPrestressCheck, NamesTheFirstFieldACalculationCannotTake) {
    BlockHolder defaults;
    EXPECT_STREQ(tendoncalc::FirstInvalidPrestressField(defaults), "");
    // Captureless lambdas convert to plain function pointers, which lets a row carry its own
    // change. The check is stricter than the lookups: steel kind 5 and duct type 4 are refused
    // here, though Get_GJ_CanShu accepts kind 9 and Get_MoCaXS accepts duct type 4. The slip of
    // 1e39 is finite as a double but beyond the range of float.
    const struct {
        void (*change)(CYYLData_2011&);
        const char* field;
    } cases[] = {
        {[](CYYLData_2011& d) { d.nTensionMethod = 2; }, "nTensionMethod"},
        {[](CYYLData_2011& d) { d.nSteelKind = 5; }, "nSteelKind"},
        {[](CYYLData_2011& d) { d.nSteelKind = 1, d.nSteelGrade = 5; }, "nSteelGrade"},
        {[](CYYLData_2011& d) { d.nRelaxation = -1; }, "nRelaxation"},
        {[](CYYLData_2011& d) { d.dOverTensionFactor = NAN; }, "dOverTensionFactor"},
        {[](CYYLData_2011& d) { d.dAnchorSlip = 1e39; }, "dAnchorSlip"},
        {[](CYYLData_2011& d) { d.dAl = -1; }, "dAl"},
        {[](CYYLData_2011& d) { d.dTendonLength = -24; }, "dTendonLength"},
        {[](CYYLData_2011& d) { d.nDuctType = 4; }, "nDuctType"},
        {[](CYYLData_2011& d) { d.dAngle = INFINITY; }, "dAngle"},
        {[](CYYLData_2011& d) { d.nEnvironment = 3; }, "nEnvironment"},
        {[](CYYLData_2011& d) { d.nDaysToLoad = -1; }, "nDaysToLoad"},
        {[](CYYLData_2011& d) { d.dDuctArea = -5; }, "dDuctArea"},
        {[](CYYLData_2011& d) { d.nConcreteGrade = 42; }, "nConcreteGrade"},
        {[](CYYLData_2011& d) { d.nConcreteGrade = 85; }, "nConcreteGrade"},
        {[](CYYLData_2011& d) { d.nRebarGrade = 99; }, "nRebarGrade"},
        {[](CYYLData_2011& d) { d.bSeismic = 2; }, "bSeismic"},
        {[](CYYLData_2011& d) { d.aGrid[1].fSpacing = -50; }, "aGrid"},
        {[](CYYLData_2011& d) { d.spiral.fPitch = NAN; }, "spiral"},
        {[](CYYLData_2011& d) { d.bSpiralRing = 3; }, "bSpiralRing"},
        {[](CYYLData_2011& d) { d.nIndirectForm = 3; }, "nIndirectForm"},
        {[](CYYLData_2011& d) { d.fCreepCoef = INFINITY; }, "fCreepCoef"},
        // The first in declaration order wins.
        {[](CYYLData_2011& d) { d.nShimGap = -1, d.nDuctType = 9; }, "nDuctType"},
    };
    for (const auto& c : cases) {
        // A fresh block per case, so that the reported field can come from this change alone.
        BlockHolder d;
        c.change(d);
        EXPECT_STREQ(tendoncalc::FirstInvalidPrestressField(d), c.field);
    }
}

}  // namespace
