// The design span on a fake section driver: what each position sends, what
// the result set keeps, the crack rows and signs, the axial force and the
// blocks.

#include <string>

#include <gtest/gtest.h>

#include <gravitychecks/action_types.h>

#include "caissonrebar/rc_span.h"
#include "records/record_io.h"
#include "span/fake_driver.h"

namespace rc_span_test {

using crtest::Loaded;
using crtest::Saved;
using cr_test::FakeDriver;

// Row 0 is for mid-span, row 1 for the supports, and the column is the face.
const double kCover[2][2] = {{30, 31}, {40, 41}};

// Moments −30, 20, −40 (kN·m) at the three positions, shears 50 and −60.
CMTRCSpanRes Forces() {
    // The quasi-permanent value is a third of the moment and the standard value half of it, so a
    // stored or sent number shows which one was used: −10 or −15 for the first position.
    CMTRCSpanRes res;
    const double m[3] = {-30, 20, -40};
    for (int p = 0; p < 3; ++p) {
        res.m_M[p].m_dValue = m[p];
        res.m_M[p].m_dService[2] = m[p] / 3;
        res.m_M[p].m_dServiceShort = m[p] / 2;
    }
    res.m_V[0].m_dValue = 50;
    res.m_V[1].m_dValue = -60;
    return res;
}

// The width and height are needed for the minimum steel area; the fake driver ignores the rest of
// the section.
CLiangJMData Strip() {
    CLiangJMData data;
    data.m_fb = 1000;
    data.m_fh = 400;
    return data;
}

TEST(CrSpanDesign, PositionsSendTheirForcesAndCoversAndKeepTheMinimumOnTheTensionFace) {
    FakeDriver fake;
    fake.rhoMin = 0.002;  // As,min = 0.002 × 400 × 1000 = 800
    CLiangJMData data = Strip();
    CMTRCSpanRes res = Forces();
    ASSERT_EQ(CMTRCSpan::CalAs(data, kCover, res, &fake), 1);
    ASSERT_EQ(fake.calls.size(), 3u);

    // The minimum of 800 replaces the driver's area on the tension face if that is smaller: at the
    // first support face 0 goes from 100 to 800 while face 1 keeps 200. Mid-span has a positive
    // moment, so face 1 goes from 400 to 800. Shear is sent as a magnitude, −60 becoming 60.
    // Mid-span sends none and stores no stirrups and a passed check, although the driver answers
    // 7.5 and 0 there too.
    struct Expect {
        double moment, shear, edge0, edge1, need0, need1, asv;
        int shearOk;
    } expect[3] = {{-30, 50, 40, 41, 800, 200, 7.5, 0},
                   {20, 0, 30, 31, 300, 800, 0, 1},
                   {-40, 60, 40, 41, 800, 600, 7.5, 0}};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(fake.calls[p].mode, 0);
        EXPECT_EQ(fake.calls[p].moment, expect[p].moment);
        EXPECT_EQ(fake.calls[p].shear, expect[p].shear);
        EXPECT_EQ(fake.calls[p].edge[0], expect[p].edge0);
        EXPECT_EQ(fake.calls[p].edge[1], expect[p].edge1);
        EXPECT_NEAR(res.m_Rein[p].m_dAsNeed[0], expect[p].need0, 1e-9);
        EXPECT_NEAR(res.m_Rein[p].m_dAsNeed[1], expect[p].need1, 1e-9);
        EXPECT_FLOAT_EQ(res.m_Rein[p].m_dAsv, expect[p].asv);
        EXPECT_EQ(res.m_Rein[p].m_bShearOK, expect[p].shearOk);
        EXPECT_DOUBLE_EQ(res.m_Rein[p].m_dKsi, 0.125);
    }
    // The data keeps the values of the last position; face 0 is the beam's
    // top side (the section library's index 1).
    EXPECT_EQ(data.m_fM, -40);
    EXPECT_EQ(data.m_fV, 60);
    EXPECT_EQ(data.m_dAs[1], 40);
    EXPECT_EQ(data.m_dAs[0], 41);
    EXPECT_EQ(data.m_bCrack, 0);

    // A mid-span moment of 0 takes face 1 as the tension face.
    FakeDriver zero;
    zero.rhoMin = 0.002;
    res.m_M[1].m_dValue = 0;
    CMTRCSpan::CalAs(data, kCover, res, &zero);
    EXPECT_EQ(res.m_Rein[1].m_dAsNeed[1], 800);
    EXPECT_EQ(res.m_Rein[1].m_dAsNeed[0], 300);
}

// Negative codes and 0 count alike as failure of the whole design. The failing mid-span does not
// stop the loop, and with a minimum ratio of 0 the raw areas are stored.
TEST(CrSpanDesign, OnlyAnAnswerOfOneIsSuccessAndEveryPositionIsStillStored) {
    for (const int code : {-1, -2, -10, 0}) {
        SCOPED_TRACE(code);
        FakeDriver fake;
        fake.codes[1] = code;
        CLiangJMData data = Strip();
        CMTRCSpanRes res = Forces();
        EXPECT_EQ(CMTRCSpan::CalAs(data, kCover, res, &fake), 0);
        EXPECT_EQ(fake.calls.size(), 3u);
        EXPECT_EQ(res.m_Rein[0].m_dAsNeed[0], 100);
        EXPECT_EQ(res.m_Rein[1].m_dAsNeed[0], 300);
        EXPECT_EQ(res.m_Rein[2].m_dAsNeed[1], 600);
    }
}

TEST(CrSpanCrack, KeepSignZeroSendsNegatedMomentsWithSwappedCoversAndStoresTheServiceMoment) {
    CMTRCSpan span;
    // The persistent kind selects the crack rows from index 6 on and the moments in m_dService[2].
    span.m_Comb.m_nKind = mtcomb::kPersistent;
    CLiangJMData data = Strip();
    data.m_dAlpha3 = 1.3;
    CMTRCSpanRes res = Forces();
    for (int p = 0; p < 3; ++p) {
        // The check takes its bars from the row it will fill, so they must be there before the
        // call. Five 16 mm bars have 5 × π × 64 = 1005.3 mm².
        res.m_Crack[6 + p].m_dAs = 1005.3;
        res.m_Crack[6 + p].m_strRein = "5D16";
    }
    FakeDriver fake;
    ASSERT_EQ(span.CalCrack(data, kCover, 0.2, res, 0, &fake), 1);
    ASSERT_EQ(fake.calls.size(), 3u);
    // The covers of each row with the faces exchanged, to match the negated moments.
    const double edges[3][2] = {{41, 40}, {31, 30}, {41, 40}};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const double ms = res.m_M[p].m_dService[2];
        EXPECT_EQ(fake.calls[p].mode, 1);
        EXPECT_FLOAT_EQ(fake.calls[p].serviceMoment, -ms);
        EXPECT_FLOAT_EQ(fake.calls[p].moment, -res.m_M[p].m_dValue);
        EXPECT_EQ(fake.calls[p].edge[0], edges[p][0]);
        EXPECT_EQ(fake.calls[p].edge[1], edges[p][1]);
        // The same bars are given to both faces, so the driver finds them whichever face is in
        // tension.
        EXPECT_EQ(fake.calls[p].barsArea[0], 1005.3);
        EXPECT_EQ(fake.calls[p].barsArea[1], 1005.3);
        EXPECT_EQ(fake.calls[p].barsText[1], "5D16");
        const CMTCrackRes& c = res.m_Crack[6 + p];
        // The row keeps the moment in the span's own sign, although the driver saw it negated.
        EXPECT_EQ(c.m_dM, ms);
        EXPECT_EQ(c.m_dN, 0);
        EXPECT_EQ(c.m_dAte, 1000 + p);
        EXPECT_EQ(c.m_dRouTe, 0.02);
        EXPECT_EQ(c.m_dSigmaS, 150);
        EXPECT_EQ(c.m_dWmax, fake.widths[p]);
        // This coefficient is copied from the section data, not from the driver's answer.
        EXPECT_EQ(c.m_dAlpha3, 1.3);
        EXPECT_EQ(c.m_dAs, 1005.3);
        EXPECT_EQ(c.m_strRein, "5D16");
        // Row 0 is untouched.
        EXPECT_EQ(res.m_Crack[p].m_dWmax, -1);
    }
    // A width above the allowed one only clears the verdict.
    EXPECT_EQ(res.m_Crack[6].m_bOK, 1);
    // The width of 0.2 equals the allowed one and still passes; 0.3 does not.
    EXPECT_EQ(res.m_Crack[7].m_bOK, 1);
    EXPECT_EQ(res.m_Crack[8].m_bOK, 0);
}

TEST(CrSpanCrack, TransientFillsRowZeroWithTheStandardValuesKeepingSign) {
    CMTRCSpan span;
    span.m_Comb.m_nKind = mtcomb::kTransient;
    CLiangJMData data = Strip();
    CMTRCSpanRes res = Forces();
    FakeDriver fake;
    // With the sign kept, moments and covers go to the driver as they stand. The transient kind
    // fills the rows from index 0 with the standard moments, and the limit of 0.25 fails the third
    // width.
    span.CalCrack(data, kCover, 0.25, res, 1, &fake);
    for (int p = 0; p < 3; ++p) {
        EXPECT_FLOAT_EQ(fake.calls[p].serviceMoment, res.m_M[p].m_dServiceShort);
        EXPECT_EQ(res.m_Crack[p].m_dM, res.m_M[p].m_dServiceShort);
        EXPECT_EQ(res.m_Crack[6 + p].m_dWmax, -1);
    }
    EXPECT_EQ(fake.calls[1].edge[0], 30);
    EXPECT_EQ(fake.calls[2].edge[1], 41);
    EXPECT_EQ(res.m_Crack[2].m_bOK, 0);
}

// Unlike a beam, a column takes the covers of row 0 at all three positions, and the driver's first
// area belongs to face 1. Moments keep their sign.
TEST(CrSpanColumn, FirstAreaToFaceOneCoversOfRowZeroAndTheAxialForce) {
    FakeDriver fake;
    fake.rhoMin = 0.5;  // no minimum step for columns
    CZhuJMData data;
    CMTRCSpanRes res = Forces();
    res.m_N.m_dValue = 150;
    // Planted to show that the column design leaves the stored ksi alone.
    res.m_Rein[1].m_dKsi = 0.7;
    ASSERT_EQ(CMTRCSpan::CalAs(data, kCover, res, &fake), 1);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(fake.calls[p].axial, 150);
        EXPECT_EQ(fake.calls[p].moment, res.m_M[p].m_dValue);
        EXPECT_EQ(fake.calls[p].edge[0], 30);
        EXPECT_EQ(fake.calls[p].edge[1], 31);
        EXPECT_EQ(res.m_Rein[p].m_dAsNeed[1], fake.areas[p][0]);
        EXPECT_EQ(res.m_Rein[p].m_dAsNeed[0], fake.areas[p][1]);
        EXPECT_EQ(res.m_Rein[p].m_bShearOK, p == 1 ? 1 : 0);
    }
    EXPECT_EQ(fake.calls[0].shear, 50);
    EXPECT_EQ(fake.calls[1].shear, 0);
    // The second pair of end forces is zero, so the section is designed for one moment and one
    // shear at a time.
    EXPECT_EQ(data.fM2, 0);
    EXPECT_EQ(data.fV2, 0);
    EXPECT_EQ(res.m_Rein[1].m_dKsi, 0.7);

    FakeDriver failing;
    // A failure at the last position must also reach the result.
    failing.codes[2] = -2;
    EXPECT_EQ(CMTRCSpan::CalAs(data, kCover, res, &failing), 0);

    // Crack check: the service axial force and moment as written.
    CMTRCSpan span;
    span.m_Comb.m_nKind = mtcomb::kPersistent;
    res.m_N.m_dService[2] = 90;
    FakeDriver crack;
    // The column version of the check has no sign option, and its data now carries the crack flag
    // tested at the end.
    ASSERT_EQ(span.CalCrack(data, kCover, 0.2, res, &crack), 1);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(crack.calls[p].serviceAxial, 90);
        EXPECT_FLOAT_EQ(res.m_Crack[6 + p].m_dM, static_cast<float>(res.m_M[p].m_dService[2]));
        EXPECT_EQ(res.m_Crack[6 + p].m_dN, 90);
        EXPECT_EQ(res.m_Crack[6 + p].m_dAte, 2000 + p);
    }
    EXPECT_EQ(data.bLieFeng, 1);
}

// Both spans read the same combination, so the difference in what they fill comes from the span's
// own kind. The planted −7 shows that the values of the other kind are not touched.
TEST(CrSpanAxial, GetNFillsTheValuesOfTheSpansKind) {
    CGRQWGJResultOneZH comb;
    CGRQWGJResultLoad load;
    load.m_nActKind = mtaction::kPermanent;
    load.m_dGamma = 1.2;
    load.m_dLoad[0] = 10;
    comb.AddLoad(load);

    CMTRCSpan transient;
    transient.m_Comb.m_nKind = mtcomb::kTransient;
    transient.m_Res.m_N.m_dService[1] = -7;
    transient.GetN(comb);
    // The design value is 1.2 × 10 = 12; the service value leaves the factor out.
    EXPECT_NEAR(transient.m_Res.m_N.m_dValue, 12, 1e-12);
    EXPECT_NEAR(transient.m_Res.m_N.m_dServiceShort, 10, 1e-12);
    EXPECT_EQ(transient.m_Res.m_N.m_dService[1], -7);

    CMTRCSpan persistent;
    persistent.m_Res.m_N.m_dServiceShort = -7;
    persistent.GetN(comb);
    // A permanent action enters all three service values in full, with no reduction factor.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(persistent.m_Res.m_N.m_dService[i], 10, 1e-12);
    EXPECT_EQ(persistent.m_Res.m_N.m_dServiceShort, -7);
}

TEST(CrSpanBlock, RoundTripAndVersionZero) {
    CMTRCSpan span;
    // This length and the width and area below are exact in binary, so they can be compared for
    // equality after passing through text. The moments divided by 3 are not, and the byte
    // comparison covers those.
    span.m_dL = 4.25;
    span.m_Comb.m_nKind = mtcomb::kTransient;
    span.m_Res = Forces();
    span.m_Res.m_Crack[7].m_strRein = "5D16";
    span.m_Res.m_Crack[7].m_dWmax = 0.125;
    span.m_Res.m_Rein[2].m_dAsNeed[1] = 812.5;
    CGRQWGJResultLoad load;
    load.m_dLoad[0] = 3;
    span.m_CombN.AddLoad(load);
    const std::string bytes = Saved(span);

    CMTRCSpan back;
    ASSERT_EQ(Loaded(back, bytes), 1);
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.m_dL, 4.25);
    EXPECT_EQ(back.m_Res.m_Crack[7].m_strRein, "5D16");
    EXPECT_EQ(back.m_CombN.m_Loads.size(), 1u);

    // A version of 0 reads only its line and gives 0; the result set's
    // version 0 reads nothing more and gives 1.
    auto in = calcframe::TextFile::FromBytes("0\n2\n");
    // This differs from the slab span's block, which gives 1 for version 0. The line count shows
    // that the second line is left for the next reader.
    EXPECT_EQ(back.LoadData(in.get()), 0);
    EXPECT_EQ(in->LinesRead(), 1u);
    CMTRCSpanRes res;
    EXPECT_EQ(Loaded(res, "0\n"), 1);
    // A span block with a length that is not finite is refused whole.
    CMTRCSpan refused;
    EXPECT_EQ(Loaded(refused, "1\nnan\n"), 0);
    // The default length is still there, so the refused value was not stored.
    EXPECT_EQ(refused.m_dL, 1.0);
    EXPECT_EQ(back.LoadData(nullptr), 0);
}

}  // namespace rc_span_test
