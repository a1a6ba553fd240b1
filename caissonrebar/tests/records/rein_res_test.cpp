// Reinforcement records: bar texts and areas, spacings, face copies and the
// block.

#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include <drawpens/gang_jin.h>

#include "caissonrebar/rc_records.h"
#include "records/record_io.h"

namespace rein_res_test {

using crtest::Loaded;
using crtest::Saved;

// Exercises the reinforcement record, in which counts and diameters on two faces are the input and
// bar text, area and ratio are derived from them by CalReinParam and UpdateSpace. BarArea gives
// the expected steel area independently. Sample fills the two faces differently, so that the copy,
// assignment and block tests can tell which face and which fields were carried over. Only needs,
// counts and diameters are stored, so a loaded record has neither derived values nor a known
// section.
double BarArea(int n, double d) { return n * std::numbers::pi * d * d / 4.0; }

// A record with different bars on its two faces and every field set.
CMTReinRes Sample() {
    CMTReinRes r;
    r.m_dAsNeed[0] = 456.5, r.m_dAsNeed[1] = 789.25;
    r.m_nNum1[0] = 5, r.m_nDia1[0] = 12, r.m_nNum2[0] = 0, r.m_nDia2[0] = 10;
    r.m_nNum1[1] = 7, r.m_nDia1[1] = 16, r.m_nNum2[1] = 3, r.m_nDia2[1] = 14;
    r.m_dSpace1[1] = 150, r.m_dSpace2[1] = 300;
    // The arguments are the steel grade, the section area and the face. The bars must be set
    // before this call, because text and area are computed from them.
    r.CalReinParam(2, 400000.0, 0);
    r.CalReinParam(3, 500000.0, 1);
    r.m_dAsv = 1.5, r.m_dKsi = 0.25, r.m_bShearOK = 0, r.m_nFlag4 = 4, r.m_nFlag5 = 5, r.m_dRatio2 = 0.5;
    return r;
}

TEST(CrRecordRein, DefaultsAsTabled) {
    const CMTReinRes r;
    for (int face = 0; face < 2; ++face) {
        EXPECT_EQ(r.m_dAsNeed[face], 0);
        EXPECT_EQ(r.m_dAsReal[face], 0);
        EXPECT_EQ(r.m_dRatio[face], 0.002);
        EXPECT_EQ(r.m_nNum1[face], 0);
        EXPECT_EQ(r.m_nDia1[face], 10);
        EXPECT_EQ(r.m_dSpace1[face], 200);
        EXPECT_EQ(r.m_nNum2[face], 0);
        EXPECT_EQ(r.m_nDia2[face], 10);
        EXPECT_EQ(r.m_dSpace2[face], 200);
        EXPECT_TRUE(r.m_strRein[face].empty());
    }
    EXPECT_EQ(r.m_bShearOK, 1);
    EXPECT_EQ(r.m_nFlag5, 1);
    EXPECT_EQ(r.m_dRatio2, 0.002);
}

TEST(CrRecordRein, CalReinParamBuildsTextAreaAndRatio) {
    const CMTReinRes r = Sample();
    CGangJin face1;
    // The text is parsed back instead of compared as a string, so the test checks grade and counts
    // without fixing the notation.
    ASSERT_EQ(face1.FromString(r.m_strRein[1]), 1) << r.m_strRein[1];
    EXPECT_EQ(face1.m_nGrade, 3);
    EXPECT_EQ(face1.n1, 7);
    EXPECT_EQ(face1.n2, 3);
    EXPECT_NEAR(r.m_dAsReal[0], BarArea(5, 12), 1e-9);
    EXPECT_NEAR(r.m_dAsReal[1], BarArea(7, 16) + BarArea(3, 14), 1e-9);
    // The ratio is a percentage of the section: 7 bars of 16 and 3 of 14 give about 1869 mm²,
    // hence about 0.374 for 500000.
    EXPECT_NEAR(r.m_dRatio[1], r.m_dAsReal[1] / 500000.0 * 100.0, 1e-12);
    // No section: text and area, the ratio stays.
    CMTReinRes bare;
    bare.m_nNum1[0] = 4;
    bare.CalReinParam(2, 0.0, 0);
    EXPECT_NEAR(bare.m_dAsReal[0], BarArea(4, 10), 1e-9);
    EXPECT_EQ(bare.m_dRatio[0], 0.002);
}

TEST(CrRecordRein, UpdateSpaceRecountsBarsAndKeepsTheSection) {
    CMTReinRes r;
    r.m_nNum1[0] = 5;
    r.m_nNum1[1] = 0;
    r.UpdateSpace(0, 150);
    r.UpdateSpace(1, 150);
    // Bars are counted per 1000 mm and rounded down: 1000/150 = 6.67 gives 6. A group with no bars
    // stays at zero, whatever the spacing.
    EXPECT_EQ(r.m_nNum1[0], 6);
    EXPECT_EQ(r.m_nNum2[0], 0);
    EXPECT_EQ(r.m_nNum1[1], 0);
    EXPECT_NEAR(r.m_dAsReal[0], BarArea(6, 10), 1e-9);

    CMTReinRes sized = Sample();
    sized.UpdateSpace(1, 125);
    EXPECT_EQ(sized.m_nNum1[1], 8);
    // The second group rises from 3 to 8 because both groups present on the face take the new
    // spacing: 1000/125 = 8.
    EXPECT_EQ(sized.m_nNum2[1], 8);
    CGangJin text;
    ASSERT_EQ(text.FromString(sized.m_strRein[1]), 1);
    EXPECT_EQ(text.m_nGrade, 3);  // the grade comes back from the text
    EXPECT_NEAR(sized.m_dAsReal[1], BarArea(8, 16) + BarArea(8, 14), 1e-9);
    // UpdateSpace takes no section, so the 500000 given earlier to CalReinParam must have been
    // remembered for this face.
    EXPECT_NEAR(sized.m_dRatio[1], sized.m_dAsReal[1] / 500000.0 * 100.0, 1e-12);

    // No spacing changes nothing.
    CMTReinRes same = Sample();
    same.UpdateSpace(0, 0.0);
    same.UpdateSpace(0, -100.0);
    EXPECT_EQ(Saved(same), Saved(Sample()));
    // Compared separately, because the saved block does not contain the bar text.
    EXPECT_EQ(same.m_strRein[0], Sample().m_strRein[0]);
}

// A ratio that once came from 100·As/ratio went 0/0 without bars and wrong
// on a loaded record, whose areas and ratios are not filed.
TEST(CrRecordRein, UpdateSpaceStaysFiniteOnFreshLoadedAndBarlessFaces) {
    CMTReinRes fresh;
    fresh.UpdateSpace(0, 200);
    CMTReinRes barless;
    barless.CalReinParam(2, 0.0, 1);
    barless.UpdateSpace(1, 100);
    CMTReinRes loaded;
    // The load restores counts and diameters but no text, grade or section, so the respacing below
    // has to work without them.
    ASSERT_EQ(Loaded(loaded, Saved(Sample())), 1);
    loaded.UpdateSpace(0, 100);
    loaded.UpdateSpace(1, 100);
    for (const CMTReinRes* r : {&fresh, &barless, &loaded})
        for (int face = 0; face < 2; ++face) {
            EXPECT_TRUE(std::isfinite(r->m_dRatio[face]));
            EXPECT_TRUE(std::isfinite(r->m_dAsReal[face]));
        }
    EXPECT_EQ(barless.m_dAsReal[1], 0);
    // The stored 5 bars of face 0 become 1000/100 = 10, with the diameter of 12 taken from the
    // block.
    EXPECT_EQ(loaded.m_nNum1[0], 10);
    EXPECT_NEAR(loaded.m_dAsReal[0], BarArea(10, 12), 1e-9);
    EXPECT_EQ(loaded.m_dRatio[0], 0.002);  // no section known: the ratio stays
}

TEST(CrRecordRein, FaceCopies) {
    CMTReinRes merged = Sample();
    // The argument names the source face: face 1 overwrites face 0, needs and spacings included,
    // and stays unchanged itself.
    merged.MergeBothSide(1);
    CMTReinRes src = Sample();
    EXPECT_EQ(merged.m_dAsNeed[0], src.m_dAsNeed[1]);
    EXPECT_EQ(merged.m_dAsReal[0], src.m_dAsReal[1]);
    EXPECT_EQ(merged.m_dRatio[0], src.m_dRatio[1]);
    EXPECT_EQ(merged.m_nNum1[0], 7);
    EXPECT_EQ(merged.m_nDia1[0], 16);
    EXPECT_EQ(merged.m_nNum2[0], 3);
    EXPECT_EQ(merged.m_nDia2[0], 14);
    EXPECT_EQ(merged.m_dSpace1[0], 150);
    EXPECT_EQ(merged.m_dSpace2[0], 300);
    EXPECT_EQ(merged.m_strRein[0], src.m_strRein[1]);
    EXPECT_EQ(merged.m_strRein[1], src.m_strRein[1]);
    EXPECT_EQ(merged.m_dAsNeed[1], src.m_dAsNeed[1]);

    CMTReinRes target;
    // The face index applies to both records: face 1 of the source goes to face 1 of the target.
    target.CopyReinResBySide(&src, 1);
    EXPECT_EQ(target.m_dAsNeed[1], src.m_dAsNeed[1]);
    EXPECT_EQ(target.m_strRein[1], src.m_strRein[1]);
    EXPECT_EQ(target.m_nNum2[1], 3);
    EXPECT_EQ(target.m_nNum1[0], 0);  // the other face untouched
    EXPECT_TRUE(target.m_strRein[0].empty());
}

TEST(CrRecordRein, BaseAssignmentAndBaseCopyKeepWhatTheyShould) {
    const CMTReinRes src = Sample();
    CMTReinRes target;
    target.m_dAsv = 9, target.m_dKsi = 0.4, target.m_bShearOK = 1;
    target.m_dAsNeed[0] = 11, target.m_dAsNeed[1] = 22;
    CMTReinRes fromBase = target;
    // The cast selects the assignment from the base type. Needs and bars are replaced, while the
    // shear area, m_dKsi and the shear flag belong to the full record and stay.
    fromBase = static_cast<const CMTReinResBase&>(src);
    EXPECT_EQ(fromBase.m_dAsv, 9);
    EXPECT_EQ(fromBase.m_dKsi, 0.4);
    EXPECT_EQ(fromBase.m_bShearOK, 1);
    EXPECT_EQ(fromBase.m_dAsNeed[1], src.m_dAsNeed[1]);
    EXPECT_EQ(fromBase.m_strRein[1], src.m_strRein[1]);

    // Unlike the assignment above, this copy leaves the required areas alone, so a target can take
    // over bars and still keep its own needs.
    target.CopyReinResBase(src);
    EXPECT_EQ(target.m_dAsNeed[0], 11);
    EXPECT_EQ(target.m_dAsNeed[1], 22);
    EXPECT_EQ(target.m_dAsv, 9);
    for (int face = 0; face < 2; ++face) {
        EXPECT_EQ(target.m_dAsReal[face], src.m_dAsReal[face]);
        EXPECT_EQ(target.m_dRatio[face], src.m_dRatio[face]);
        EXPECT_EQ(target.m_nNum1[face], src.m_nNum1[face]);
        EXPECT_EQ(target.m_nDia2[face], src.m_nDia2[face]);
        EXPECT_EQ(target.m_dSpace1[face], src.m_dSpace1[face]);
        EXPECT_EQ(target.m_strRein[face], src.m_strRein[face]);
    }
}

TEST(CrRecordRein, BlockCarriesNeedsCountsAndDiametersOnly) {
    const CMTReinRes src = Sample();
    const std::string bytes = Saved(src);
    // One line per face: the required area, then count and diameter of the first group, then those
    // of the second.
    EXPECT_EQ(bytes, "1\n456.500000,5,12,0,10\n789.250000,7,16,3,14\n");
    CMTReinRes back;
    EXPECT_EQ(Loaded(back, bytes), 1);
    EXPECT_EQ(back.m_dAsNeed[1], 789.25);
    EXPECT_EQ(back.m_nNum2[1], 3);
    EXPECT_EQ(back.m_nDia1[1], 16);
    EXPECT_TRUE(back.m_strRein[1].empty());
    EXPECT_EQ(back.m_dAsReal[1], 0);
    // The sample's spacing was 150; the reloaded face shows the default 200 because spacings are
    // not stored.
    EXPECT_EQ(back.m_dSpace1[1], 200);
    EXPECT_EQ(back.m_bShearOK, 1);

    // Version 0 or below: 0 and nothing read; CRLF reads as LF.
    CMTReinRes kept = src;
    EXPECT_EQ(Loaded(kept, "0\n1,2,3,4,5\n"), 0);
    EXPECT_EQ(Saved(kept), bytes);
    EXPECT_EQ(kept.LoadData(nullptr), 0);
    CMTReinRes crlf;
    EXPECT_EQ(Loaded(crlf, "1\r\n456.5,5,12,0,10\r\n789.25,7,16,3,14\r\n"), 1);
    EXPECT_EQ(Saved(crlf), bytes);
    // Face 0 is readable and only face 1 holds the bad number, so the first line must not be
    // applied on its own.
    EXPECT_EQ(Loaded(kept, "1\n1,2,3,4,5\nnan,1,1,1,1\n"), 0);
    EXPECT_EQ(Saved(kept), bytes);
}

}  // namespace rein_res_test
