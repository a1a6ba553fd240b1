// Beam section data: defaults, descriptor, material getters, tension side,
// copies and the shared prestress record.

#include <memory>

#include <gtest/gtest.h>

#include <materials/material_lookup.h>
#include <sectiondesign/liang_jm_data.h>

#include "sd_test_support.h"

namespace {

// Pins down the beam section data object through its public fields and getters. A fresh object is
// compared with literal defaults, then single fields are changed to show which of them a getter
// reads: the plain grades, the per-part grades or a user-defined record. The later tests cover the
// sign rule for the tension side and who owns the prestress record. Each test builds its own
// object, so none depends on another having run.
struct FieldValue {
    // Widening to double lets int, float and double fields share one table. A float field needs
    // its expected value written with the f suffix: 1.2f widens to about 1.20000005, which is not
    // equal to the double 1.2.
    template <class T>
    FieldValue(const char* n, T a, double e) : name(n), actual(static_cast<double>(a)), expected(e) {}
    const char* name;
    double actual;
    double expected;
};

TEST(SdBeamData, DefaultsOfEveryField) {
    const CLiangJMData d;
    const FieldValue table[] = {
        {"work[0]", d.m_nWork[0], 0}, {"work[2]", d.m_nWork[2], 1}, {"work[3]", d.m_nWork[3], 0},
        {"shear", d.m_bShear, 1}, {"crack", d.m_bCrack, 0}, {"torsion", d.m_bTorsion, 0},
        {"flexure", d.m_bFlexure, 1}, {"kind", d.m_nKind, 0}, {"beam type", d.m_nBeamType, 0},
        {"slab type", d.m_nSlabType, 0}, {"shape", d.m_nShape, 0}, {"option A", d.m_nOptionA, 0},
        {"option B", d.m_nOptionB, 0}, {"reinforcement mode", d.m_nPJMode, 1}, {"deep work", d.m_fDeepWork, 1000},
        {"legs", d.m_nGJLegs, 6}, {"zeta", d.m_fZeta, 1.2f}, {"reserved factor", d.m_fReserved1, 3},
        {"position", d.m_nPosition, 1}, {"wlim", d.m_fWlim, 0.2f}, {"reserved float", d.m_fReserved2, 3},
        {"stirrup grade", d.m_nGJGrade, 1}, {"concrete grade", d.m_nConGrade, 25},
        {"single moment", d.m_bSingleM, 1}, {"option C", d.m_nOptionC, 0}, {"M", d.m_fM, 1500},
        {"M1", d.m_fM1, 0}, {"V", d.m_fV, 1000}, {"T", d.m_fT, 0}, {"M1'", d.m_fM1c, 0},
        {"Mq", d.m_fMq, 42.86f}, {"Mk1", d.m_fMk1, 0}, {"second crack moment", d.m_fMq2, 0},
        {"option D", d.m_nOptionD, 0}, {"b", d.m_fb, 1000}, {"h", d.m_fh, 1500}, {"bf''", d.m_fbf2, 1200},
        {"hf''", d.m_fhf2, 300}, {"bf'", d.m_fbf1, 2000}, {"hf'", d.m_fhf1, 300}, {"dh'", d.m_fdh1, 0},
        {"bf", d.m_fbf, 1600}, {"hf", d.m_fhf, 300}, {"dh", d.m_fdh, 0}, {"span", d.m_fSpan, 6},
        {"stirrup d min", d.m_nGJD[0], 8}, {"stirrup d", d.m_nGJD[1], 10}, {"stirrup d max", d.m_nGJD[2], 10},
        {"spacing min", d.m_nGJS[0], 150}, {"spacing", d.m_nGJS[1], 10000}, {"spacing max", d.m_nGJS[2], 300},
        {"bar factor", d.m_fAsFactor, 1}, {"load form", d.m_nLoadForm, 0}, {"lambda", d.m_fLambda, 1},
        {"rho min", d.m_fRhoMinC, 0.2f}, {"alpha1", d.m_fAlpha1, 1}, {"alpha2", d.m_fAlpha2, 1},
        {"alpha3", d.m_dAlpha3, 1.5}, {"alpha3 construction", d.m_dAlpha3C, 1.0}, {"bent bars", d.m_bAsb, 0},
        {"bent grade", d.m_Asb.m_nGrade, 2}, {"bent count", d.m_Asb.m_nNum, 2}, {"bent d", d.m_Asb.m_nD, 10},
        {"bent angle", d.m_Asb.m_dAngle, 60}, {"bent factor", d.m_Asb.m_dFactor, 0.8},
        {"prestress", d.m_bYYL, 0}, {"cross beam", d.m_bCrossBeam, 0}, {"crack back", d.m_bCrackBack, 1},
        {"as[3]", d.m_dAs[3], 60}, {"cover[3]", d.m_dCover[3], 50}, {"bar grade[2]", d.m_nZJGrade[2], 3},
        {"bar d min[1]", d.m_nZJDMin[1], 12}, {"bar d[3]", d.m_nZJD[3], 14}, {"bar d max[0]", d.m_nZJDMax[0], 32},
        {"bar count[0]", d.m_nZJNum[0], 0}, {"bar count[1]", d.m_nZJNum[1], 2}, {"bar count[2]", d.m_nZJNum[2], 2},
        {"bar count[3]", d.m_nZJNum[3], 0}, {"concrete grade[2]", d.m_nConGrades[2], 25},
        {"layer b[1]", d.m_dLayerB[1], 0}, {"layer h[0]", d.m_dLayerH[0], 0}, {"M1G[1]", d.m_dM1G[1], 0},
        {"M1Qk[0]", d.m_dM1Qk[0], 0}, {"M2G", d.m_dM2G, 0}, {"V2G", d.m_dV2G, 0}, {"T2G", d.m_dT2G, 0},
        {"M2Q", d.m_dM2Q, 1500}, {"V2Q", d.m_dV2Q, 1000}, {"T2Q", d.m_dT2Q, 0}, {"M2Gk", d.m_dM2Gk, 0},
        {"M2Qq", d.m_dM2Qq, 42.86},
    };
    // The comparison allows only 4 ULPs, so the literal's type matters: "Mq" is a float checked
    // against 42.86f, while "M2Qq" is a double checked against 42.86.
    for (const FieldValue& f : table) EXPECT_DOUBLE_EQ(f.actual, f.expected) << f.name;
    // The text and the pointer do not convert to double, so they are checked outside the table.
    EXPECT_EQ(d.m_strAsv, "D14@100");
    EXPECT_EQ(d.m_pYYLData, nullptr);
}

TEST(SdBeamData, Descriptor) {
    CLiangJMData d;
    EXPECT_EQ(d.m_strFullName, "纯弯构件截面设计与验算");
    EXPECT_EQ(d.m_strModifyName, "纯弯构件截面配筋修改与承载力验算");
    const int flags[] = {1, 0, 1, 1, 0, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(d.m_nFlag[i], flags[i]) << i;
    // Asserted, not just expected, because the titles are indexed by this count next.
    ASSERT_EQ(d.m_nNumJt, 2);
    EXPECT_EQ(d.m_strJtTitle[0], "配筋简图");
    EXPECT_EQ(d.m_strJtTitle[1], "尺寸内力简图");
    EXPECT_EQ(d.m_nNumJss, 1);
    EXPECT_EQ(d.bHaveCanShu(), 0);
}

TEST(SdBeamData, ConcreteGetters) {
    CLiangJMData d;
    d.m_nConGrade = 30;
    // All three differ from 30 and from each other, so a getter reading the wrong source or the
    // wrong part cannot pass.
    d.m_nConGrades[0] = 35, d.m_nConGrades[1] = 40, d.m_nConGrades[2] = 45;
    // Non-composite members use the single grade for every part.
    for (int part = 0; part < 3; ++part) EXPECT_EQ(d.Get_CGrade(part), 30);
    // Kind 3 switches the same getter from the single grade to the per-part list: part 0 now gives
    // 35 instead of 30.
    d.m_nKind = 3;
    EXPECT_EQ(d.Get_CGrade(0), 35);
    EXPECT_EQ(d.Get_CGrade(2), 45);
    Con_Prop lookup, got;
    // The getter must hand on the lookup's return code as well as its record; 40 is the grade just
    // stored for part 1.
    EXPECT_EQ(d.Get_ConProp(1, got), get_rc_property(40, &lookup));
    EXPECT_FLOAT_EQ(got.fc, lookup.fc);

    // A user-defined slot gives its record's fcuk, not the grade field.
    d.m_CustomRC.m_bCustomCon[1] = 1;
    // Every number is different, so a mixed-up field would show. The grade list still holds 40 for
    // this part, yet 55 must come back.
    d.m_CustomRC.m_ConProp[1] = sdtest::MakeCon(55, 1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(d.Get_CGrade(1), 55);
    EXPECT_EQ(d.Get_ConProp(1, got), 1);
    EXPECT_EQ(got.fcuk, 55);
    EXPECT_FLOAT_EQ(got.fcmk, 5);
    // Part 3 is past the last part, 2, and gives grade 0.
    EXPECT_EQ(d.Get_CGrade(3), 0);
}

TEST(SdBeamData, SteelGetters) {
    CLiangJMData d;
    // Differs from this group's default of 3, so the check proves that the stored grade is read.
    d.m_nZJGrade[2] = 2;
    d.m_nGJGrade = 1;
    Rein_Prop lookup, got;
    EXPECT_EQ(d.Get_ZJGrade(2), 2);
    EXPECT_EQ(d.Get_ZJProp(2, got), get_rein_property(2, &lookup));
    EXPECT_FLOAT_EQ(got.fy, lookup.fy);
    EXPECT_EQ(d.Get_GJGrade(), 1);
    EXPECT_EQ(d.Get_GJProp(got), get_rein_property(1, &lookup));
    EXPECT_FLOAT_EQ(got.fyk, lookup.fyk);

    // Longitudinal groups each have their own custom switch, while the stirrups have a single one.
    // Setting the switch for group 2 must leave group 1 on its default grade 3.
    d.m_CustomRC.m_bCustomZJ[2] = 1;
    d.m_CustomRC.m_ZJProp[2] = sdtest::MakeRein(5, 435, 410, 500, 200000);
    d.m_CustomRC.m_bCustomGJ = 1;
    d.m_CustomRC.m_GJProp = sdtest::MakeRein(4, 360, 360, 400, 200000);
    EXPECT_EQ(d.Get_ZJGrade(2), 5);
    EXPECT_EQ(d.Get_ZJProp(2, got), 1);
    EXPECT_FLOAT_EQ(got.fy1, 410);
    EXPECT_EQ(d.Get_ZJGrade(1), 3);  // other groups keep their grades
    EXPECT_EQ(d.Get_GJGrade(), 4);
    EXPECT_EQ(d.Get_GJProp(got), 1);
    EXPECT_FLOAT_EQ(got.fy, 360);
    // Groups run from 0 to 3; group 4 gives grade 0.
    EXPECT_EQ(d.Get_ZJGrade(4), 0);
}

TEST(SdBeamData, TensionSidePerStage) {
    CLiangJMData d;
    EXPECT_EQ(d.IsBotTen(0), 1);
    d.m_fM = -1;
    EXPECT_EQ(d.IsBotTen(0), 0);
    EXPECT_EQ(d.IsBotTen(2), 0);  // non-composite: the stage does not matter

    d.m_nKind = 1;
    // Stage 0 of a composite member goes by the sum, -600 + 500 = -100, so the bottom is not in
    // tension. Either the live part alone or a zero would have given 1.
    d.m_dM2G = -600, d.m_dM2Q = 500;
    d.m_dM1G[0] = 100, d.m_dM1Q[0] = -100;
    d.m_dM1G[1] = -50, d.m_dM1Q[1] = -60;
    EXPECT_EQ(d.IsBotTen(0), 0);
    EXPECT_EQ(d.IsBotTen(1), 1);  // sums to exactly 0
    EXPECT_EQ(d.IsBotTen(2), 0);  // 100 - 50 - 60
    // The sum is now 100 - 50 = 50. The first-stage live moment of -100 is not part of it; with it
    // the sum would be -50 and the result 0.
    d.m_dM1Q[1] = 0;
    EXPECT_EQ(d.IsBotTen(2), 1);
    // A stage outside 0 to 2 gives 1, although stage 0 still gives 0 here.
    EXPECT_EQ(d.IsBotTen(7), 1);
}

TEST(SdBeamData, CopiesShareThePrestressRecord) {
    CBeamYYLData record;
    // Held by pointer so that it can be destroyed halfway through, while the record on the stack
    // lives on.
    auto original = std::make_unique<CLiangJMData>();
    original->m_pYYLData = &record;
    {
        // The copy dies at the end of this block. It must not free the record, which it only
        // points to and which is read again below.
        CLiangJMData copy(*original);
        EXPECT_EQ(copy.m_pYYLData, &record);
        copy.m_pYYLData->m_dMk = 321;
    }
    EXPECT_EQ(record.m_dMk, 321);
    CLiangJMData assigned;
    // Assignment is checked apart from the copy constructor, as each could treat the pointer
    // differently.
    assigned = *original;
    original.reset();
    ASSERT_EQ(assigned.m_pYYLData, &record);
    EXPECT_EQ(assigned.m_pYYLData->m_dMk, 321);  // still alive after both went
}

TEST(SdBeamData, SetCustomRCReplacesEverySlot) {
    CLiangJMData d;
    d.SetCustomRC(sdtest::GoldenCustom());
    // In memory the name keeps its comma.
    EXPECT_EQ(d.m_CustomRC.m_strZJName[1], "a,b");
    EXPECT_EQ(d.m_CustomRC.m_bCustomGJ, 1);
    EXPECT_EQ(d.m_CustomRC.m_ConProp[1].fcuk, 35);
}

TEST(SdBeamData, CopyDoubleAry) {
    const double source[3] = {1, 2, 3};
    double target[3] = {9, 9, 9};
    // With a count of 2 the third element must keep its 9.
    CopyDoubleAry(2, source, target);
    EXPECT_EQ(target[0], 1);
    EXPECT_EQ(target[1], 2);
    EXPECT_EQ(target[2], 9);
    // A null source, a null target and a negative count each leave the target untouched.
    CopyDoubleAry(3, nullptr, target);
    CopyDoubleAry(3, source, nullptr);
    CopyDoubleAry(-1, source, target);
    EXPECT_EQ(target[2], 9);
}

}  // namespace
