// Member data files of every version, hand-written from the line layout,
// each with the fields it must give.

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <sectiondesign/liang_jm_data.h>

#include "sd_compare.h"
#include "sd_test_support.h"

namespace {

// The fixed part the fixtures share (see the files), on a default object.
CLiangJMData ExpectedFixedPart(int kind, int shape) {
    // Starts from a default-constructed object, so a field not set here is expected at its
    // default. The result is a base layer that the tests write over: bar grade 3 of group 0, for
    // example, becomes 2 in the version 0 test. Groups 2 and 3 get no bar grade here.
    CLiangJMData e;
    e.m_bCrack = 1;
    e.m_nKind = kind, e.m_nShape = shape;
    e.m_dCover[0] = 30, e.m_dCover[1] = 35, e.m_dCover[2] = 40;
    e.m_nZJGrade[0] = e.m_nZJGrade[1] = 3;
    e.m_nGJGrade = 2, e.m_nConGrade = 30;
    e.m_dAs[0] = 60, e.m_dAs[1] = 65, e.m_dAs[2] = 70;
    // Base values only: ExpectBlocks later puts 650 and 420 in these two fields, and the version 0
    // test 700 and 300.
    e.m_dM2Q = 0, e.m_dV2Q = 0;  // line 17 holds zeros
    e.m_dAlpha3C = 1.0;          // versions below 5
    return e;
}

// The one-slot grades block of the files of version 2 and later.
void ExpectCurrentGrades(CLiangJMData& e) {
    // The counts announce one concrete and one bar slot; the slots after them stay at their
    // defaults, which the comparison checks as well. The stirrup has a single record and no count.
    CCustomJMData& c = e.m_CustomRC;
    c.m_nConNum = 1, c.m_nZJNum = 1;
    c.m_bCustomCon[0] = 1;
    c.m_strConName[0] = "现浇C30";
    c.m_ConProp[0] = sdtest::MakeCon(30, 14.3f, 15.5f, 1.43f, 20.1f, 21.5f, 2.01f, 30000, 12000);
    c.m_bCustomZJ[0] = 1;
    // The comma belongs to the name, so a reader that ended the name at a comma would fail here.
    c.m_strZJName[0] = "HRB400,抗震";
    c.m_ZJProp[0] = sdtest::MakeRein(3, 360, 360, 400, 200000);
    c.m_bCustomGJ = 1;
    c.m_strGJName = "HPB300";
    c.m_GJProp = sdtest::MakeRein(1, 270, 270, 300, 210000);
}

// The grades block of the version-1 files: one concrete slot, the pairs of
// bar 0 and the stirrup.
void ExpectVersionOneGrades(CLiangJMData& e) {
    // Unlike ExpectCurrentGrades, this leaves m_nZJNum at its default although bar slot 0 is
    // filled.
    CCustomJMData& c = e.m_CustomRC;
    c.m_nConNum = 1;
    c.m_bCustomCon[0] = 1;
    c.m_strConName[0] = "C30";
    c.m_ConProp[0] = sdtest::MakeCon(30, 14.3f, 15.5f, 1.43f, 20.1f, 21.5f, 2.01f, 30000, 12000);
    c.m_bCustomZJ[0] = 1;
    c.m_strZJName[0] = "HRB400";
    c.m_ZJProp[0] = sdtest::MakeRein(3, 360, 360, 400, 200000);
    c.m_bCustomGJ = 1;
    c.m_strGJName = "HPB300";
    c.m_GJProp = sdtest::MakeRein(1, 270, 270, 300, 210000);
}

// Blocks 4 to 11 of the files of version 2 and later.
void ExpectBlocks(CLiangJMData& e, int version) {
    // Has to run after ExpectedFixedPart, because it overwrites bar grades, covers, m_dAs and
    // second-stage loads set there. m_dCover[0] and m_dAs[0] are left alone and keep 30 and 60.
    e.m_bCrossBeam = 1, e.m_bCrackBack = 0;
    e.m_nConGrades[0] = 30, e.m_nConGrades[1] = 35, e.m_nConGrades[2] = 40;
    // One row for each bar group: grade, smallest diameter, diameter, largest diameter, number of
    // bars. Group 0 is grade 3, 12 to 28 with 20 chosen, 4 bars.
    const int bars[4][5] = {{3, 12, 20, 28, 4}, {3, 10, 16, 25, 3}, {2, 12, 14, 20, 2}, {3, 14, 18, 22, 5}};
    for (int g = 0; g < 4; ++g) {
        e.m_nZJGrade[g] = bars[g][0], e.m_nZJDMin[g] = bars[g][1], e.m_nZJD[g] = bars[g][2];
        // Up to version 4 the number is expected as 2 in each group; the fifth column counts only
        // from version 5. Group 3 thus gives 2 for v4.dat and 5 for v5.dat.
        e.m_nZJDMax[g] = bars[g][3], e.m_nZJNum[g] = version <= 4 ? 2 : bars[g][4];
    }
    e.m_dLayerB[0] = 500, e.m_dLayerH[0] = 120, e.m_dLayerB[1] = 300, e.m_dLayerH[1] = 250;
    e.m_dCover[1] = 40, e.m_dAs[1] = 65, e.m_dCover[2] = 45, e.m_dAs[2] = 70, e.m_dCover[3] = 30, e.m_dAs[3] = 75;
    e.m_dM1G[0] = 100, e.m_dV1G[0] = 80, e.m_dM1Gk[0] = 90, e.m_dM1Q[0] = 60, e.m_dV1Q[0] = 40, e.m_dM1Qk[0] = 50;
    e.m_dM1G[1] = 20, e.m_dV1G[1] = 15, e.m_dM1Gk[1] = 18, e.m_dM1Q[1] = 10, e.m_dV1Q[1] = 8, e.m_dM1Qk[1] = 9;
    // Replaces the live-load values just set: index 0 goes from 60, 40, 50 to 11, 12, 14, and
    // index 1 gets the same three.
    if (version <= 3) {
        // Twelve values: one set of live-load values for both indices.
        for (int j = 0; j < 2; ++j) e.m_dM1Q[j] = 11, e.m_dV1Q[j] = 12, e.m_dM1Qk[j] = 14;
    }
    e.m_dM2G = 200, e.m_dV2G = 150, e.m_dM2Q = 650, e.m_dV2Q = 420, e.m_dM2Gk = 180, e.m_dM2Qq = 300;
    // For version 2 the flag and the m_Asb record stay at their defaults.
    if (version >= 3) {
        e.m_bAsb = 1;
        e.m_Asb.m_nGrade = 3, e.m_Asb.m_nNum = 4, e.m_Asb.m_nD = 22, e.m_Asb.m_dAngle = 45, e.m_Asb.m_dFactor = 0.8;
    }
    // Versions 2 to 4 keep the 1.0 of ExpectedFixedPart.
    if (version >= 5) e.m_dAlpha3C = 2.0;
}

// Takes the object by value, so the load works on a copy and the caller's object can serve again
// as the start of another load. What it holds beforehand matters, since a load may leave some
// fields alone. A failed ASSERT leaves only this helper, not the calling test, so the trace with
// the file name tells which fixture failed.
void LoadAndCompare(const char* file, CLiangJMData loaded, const CLiangJMData& expected) {
    SCOPED_TRACE(file);
    ASSERT_EQ(loaded.LoadData(sdtest::FixturePath(file)), 1);
    sdtest::ExpectSameStored(loaded, expected);
}

TEST(SdMemberVersions, VersionZeroReadsTheFixedPartOnly) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    CLiangJMData e = ExpectedFixedPart(0, 0);
    e.m_nZJGrade[0] = e.m_nZJGrade[1] = 2;  // line 6: bar grade of groups 0 and 1
    e.m_nGJGrade = 1;
    e.m_nConGrade = 10;  // kept as given: the check refuses a grade the tables lack
    // Groups 2 and 3 are expected at their defaults.
    for (int g = 0; g < 2; ++g) e.m_nZJDMin[g] = 10, e.m_nZJD[g] = 16, e.m_nZJDMax[g] = 25;  // line 12
    e.m_dM2Q = 700, e.m_dV2Q = 300, e.m_dM1G[0] = 150, e.m_dV1G[0] = 90;                   // line 17
    LoadAndCompare("v0.dat", CLiangJMData(), e);
}

// Loads two version 1 files over the same prefilled object. For the composite member the load must
// derive values the file does not give directly; for the beam it must leave the prefilled ones
// standing.
TEST(SdMemberVersions, VersionOneDerivesTheCompositeParts) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    CLiangJMData before;
    before.m_nConGrades[0] = 30, before.m_nConGrades[1] = 35, before.m_nConGrades[2] = 40;
    // Grade 5 occurs in neither expected bar set, so a group that still holds 5 was not written by
    // the load.
    for (int& grade : before.m_nZJGrade) grade = 5;

    CLiangJMData composite = before;
    composite.m_bCrack = 1;
    composite.m_nKind = 1, composite.m_nShape = 2;
    composite.m_dCover[0] = 30, composite.m_dCover[1] = 35, composite.m_dCover[2] = 40;
    composite.m_dAs[0] = 60, composite.m_dAs[1] = 65, composite.m_dAs[2] = 70;
    composite.m_nGJGrade = 1, composite.m_nConGrade = 20;
    composite.m_dM2Q = 700, composite.m_fM1c = 420, composite.m_dV2Q = 300;
    composite.m_dM1G[0] = 150, composite.m_dV1G[0] = 90, composite.m_fMq2 = 33;
    composite.m_dAlpha3C = 1.0;
    ExpectVersionOneGrades(composite);
    composite.m_nConGrades[2] = 35;                         // from part 1
    for (int& grade : composite.m_nZJGrade) grade = 2;      // all from group 0
    composite.m_dLayerB[0] = 1200, composite.m_dLayerH[0] = 300;  // bf'', hf''
    // The fourth entries equal the third ones, 40 and 70.
    composite.m_dCover[3] = 40, composite.m_dAs[3] = 70;
    LoadAndCompare("v1_composite.dat", before, composite);

    // Built from a default object rather than from the prefilled one, so the prefilled values that
    // must survive are repeated below: concrete grade 40 at index 2, which the composite case
    // turns into 35, and bar grade 5 in groups 2 and 3.
    CLiangJMData beam = ExpectedFixedPart(0, 1);
    beam.m_nConGrades[0] = 30, beam.m_nConGrades[1] = 35, beam.m_nConGrades[2] = 40;
    beam.m_nZJGrade[2] = beam.m_nZJGrade[3] = 5;
    ExpectVersionOneGrades(beam);
    LoadAndCompare("v1_beam.dat", before, beam);
}

TEST(SdMemberVersions, VersionsTwoToFive) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    const std::pair<int, const char*> files[] = {{2, "v2.dat"}, {3, "v3.dat"}, {4, "v4.dat"}, {5, "v5.dat"}};
    for (auto [version, file] : files) {
        // Built anew for each file, because ExpectBlocks only adds fields as the version rises and
        // values of an earlier pass would otherwise remain.
        CLiangJMData e = ExpectedFixedPart(1, 0);
        ExpectCurrentGrades(e);
        ExpectBlocks(e, version);
        LoadAndCompare(file, CLiangJMData(), e);
    }
}

TEST(SdMemberVersions, VersionSixWithPrestressCommentsAndCrLf) {
    calcframe::Scoped<int> custom(G_bCustomRC, 1);
    CLiangJMData e = ExpectedFixedPart(1, 0);
    ExpectCurrentGrades(e);
    ExpectBlocks(e, 6);
    e.m_bYYL = 1;
    // Declared before the object that holds its address, so it is destroyed after it.
    CBeamYYLData record;
    CLiangJMData loaded;
    loaded.m_pYYLData = &record;
    LoadAndCompare("v6_prestress.dat", loaded, e);
    // The helper loaded a copy, so the object itself is loaded here before its pointer and the
    // attached record are checked.
    ASSERT_EQ(loaded.LoadData(sdtest::FixturePath("v6_prestress.dat")), 1);
    // The load has to fill the record the caller attached, not put another in its place.
    EXPECT_EQ(loaded.m_pYYLData, &record);
    EXPECT_EQ(record.m_nMethod, 1);
    EXPECT_EQ(record.m_nClass, 5);
    EXPECT_EQ(record.m_nSteelKind, 0);
    EXPECT_EQ(record.m_dOverTensionFactor, 0.75);
    EXPECT_EQ(record.m_dMk, 800);
    // Prestress blocks below version 3 give 0.75 here, so 0.4 shows that the ratio came from the
    // file.
    EXPECT_EQ(record.m_dStageRatio[2], 0.4);
}

}  // namespace
