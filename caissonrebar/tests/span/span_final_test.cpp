// The final records of a span: bar selection with through and added bars,
// the diameter choice, merging the faces, the widest crack searches, the
// governing-case tables and the two blocks.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include "caissonrebar/cx_root.h"
#include "caissonrebar/span_final.h"
#include "records/record_io.h"

namespace span_final_test {

using crtest::Loaded;
using crtest::Saved;

// Exercises the final record of a span by writing needs, texts, cracks and governing cases
// straight into its arrays and calling one operation at a time, with no design run beforehand.
// Positions 0 and 2 are the supports and 1 lies between them, while the index after the position
// is the face. CrackIndex folds a row, a position and a face into one crack slot. Expected steel
// areas come from Bars, n·π·d²/4, so they do not depend on the code under test.
double Bars(int n, int d) { return n * d * d * std::numbers::pi / 4; }

TEST(CrFinalSelect, DiameterChoiceGoesOnWhileTheAreaIsCovered) {
    struct Case {
        double As;
        int n, dia;
    } cases[] = {{700, 4, 16}, {804.25, 4, 18}, {Bars(4, 16), 4, 18}, {Bars(4, 16) - 0.01, 4, 16}};
    // The bar area has to exceed the need strictly. For 700, 4D14 gives 615.75 and fails, so 16 is
    // chosen; a need of exactly Bars(4, 16) moves on to 18, and taking 0.01 off brings it back to
    // 16.
    for (const Case& c : cases) EXPECT_EQ(CGRQWRCChenXiangGJ::SelectDia(2, c.As, c.n), c.dia) << c.As;
    EXPECT_NEAR(Bars(4, 14), 615.75, 0.01);
    EXPECT_NEAR(Bars(4, 16), 804.248, 0.001);
    // Past the list: its last diameter; a grade without a list: -1.
    EXPECT_GT(CGRQWRCChenXiangGJ::SelectDia(2, 1e9, 4), 25);
    EXPECT_EQ(CGRQWRCChenXiangGJ::SelectDia(99, 700, 4), -1);
}

// SelectRein sizes the through bars from position 1 alone and gives the supports the same count
// and diameter. A support then gets added bars only where its own need exceeds that through area.
TEST(CrFinalSelect, ThroughBarsEverywhereAddedBarsOnlyForTheShortfall) {
    CMTRCSpanFinal final;
    final.m_Rein[1].m_dAsNeed[0] = 700;   // 4D16 = 804.25
    final.m_Rein[1].m_dAsNeed[1] = 500;   // 4D14 = 615.75
    final.m_Rein[0].m_dAsNeed[0] = 900;   // short by 95.75
    final.m_Rein[0].m_dAsNeed[1] = 600;   // covered
    final.m_Rein[2].m_dAsNeed[0] = 804;   // covered
    final.m_Rein[2].m_dAsNeed[1] = 1000;  // short by 384.25
    // Presets a second set on a face that needs none: 600 lies below the 615.75 of 4D14.
    // SelectRein must leave this 3D12 alone and still count it, giving 615.75 + 339.29 = 955.04 as
    // the real area.
    final.m_Rein[0].m_nNum2[1] = 3;       // a covered support's second set stays
    final.m_Rein[0].m_nDia2[1] = 12;
    // Zeroed by hand because a covered support keeps whatever second set it came in with; the
    // check further down expects the through bars alone.
    final.m_Rein[2].m_nNum2[0] = 0;
    // Both arrays are indexed by face: face 0 gets 4 through and 2 added bars, face 1 gets 4 and
    // 3.
    const int first[2] = {4, 4}, added[2] = {2, 3};
    ASSERT_EQ(final.SelectRein(2, 400000, first, added), 1);

    EXPECT_EQ(final.m_Rein[1].m_nDia1[0], 16);
    EXPECT_EQ(final.m_Rein[1].m_nDia1[1], 14);
    EXPECT_EQ(final.m_Rein[1].m_nNum2[0], 0);
    EXPECT_NEAR(final.m_Rein[1].m_dAsReal[0], Bars(4, 16), 0.01);
    for (const int p : {0, 2}) {
        for (int f = 0; f < 2; ++f) {
            EXPECT_EQ(final.m_Rein[p].m_nNum1[f], 4);
            EXPECT_EQ(final.m_Rein[p].m_nDia1[f], final.m_Rein[1].m_nDia1[f]);
        }
    }
    // The expected diameter is asked for the shortfall of 95.75 spread over two bars, not for the
    // full 900. This pins what SelectRein passes on, whatever diameters the list holds.
    const int dia0 = CGRQWRCChenXiangGJ::SelectDia(2, 900 - Bars(4, 16), 2);
    EXPECT_EQ(final.m_Rein[0].m_nNum2[0], 2);
    EXPECT_EQ(final.m_Rein[0].m_nDia2[0], dia0);
    EXPECT_NEAR(final.m_Rein[0].m_dAsReal[0], Bars(4, 16) + Bars(2, dia0), 0.01);
    EXPECT_EQ(final.m_Rein[0].m_nNum2[1], 3);
    EXPECT_EQ(final.m_Rein[0].m_nDia2[1], 12);
    EXPECT_NEAR(final.m_Rein[0].m_dAsReal[1], Bars(4, 14) + Bars(3, 12), 0.01);
    EXPECT_EQ(final.m_Rein[2].m_nNum2[0], 0);
    EXPECT_NEAR(final.m_Rein[2].m_dAsReal[0], Bars(4, 16), 0.01);
    const int dia2 = CGRQWRCChenXiangGJ::SelectDia(2, 1000 - Bars(4, 14), 3);
    EXPECT_EQ(final.m_Rein[2].m_nDia2[1], dia2);
    EXPECT_GE(Bars(4, 14) + Bars(3, dia2), 1000);
}

TEST(CrFinalSelect, AGradeWithoutDiametersLeavesNoBarsAndFails) {
    // Messages are kept outside the record, so they are cleared first; otherwise the count of one
    // below could include earlier ones.
    calcframe::ResetMessageState();
    CMTRCSpanFinal final;
    for (CMTReinRes& r : final.m_Rein) r.m_dAsNeed[0] = r.m_dAsNeed[1] = 700;
    const int first[2] = {4, 4}, added[2] = {2, 2};
    EXPECT_EQ(final.SelectRein(99, 400000, first, added), 0);
    for (const CMTReinRes& r : final.m_Rein) {
        for (int f = 0; f < 2; ++f) {
            EXPECT_EQ(r.m_nNum1[f], 0);
            EXPECT_EQ(r.m_nNum2[f], 0);
            EXPECT_EQ(r.m_strRein[f], "");
            EXPECT_EQ(r.m_dAsReal[f], 0);
            // SelectDia answers −1 for this grade, and that marker must not end up in the record
            // as a diameter.
            EXPECT_NE(r.m_nDia1[f], -1);
        }
    }
    const auto messages = calcframe::Messages();
    // One message for the whole call, although three positions with two faces each had a need.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].code, 0);
    EXPECT_NE(messages[0].text.find("99"), std::string::npos) << messages[0].text;
}

// With equal texts the larger needed area wins; with different texts the larger real area wins and
// the need is ignored. In the third case face 0 needs 900 against 100, yet face 1 is kept because
// 1017 exceeds 804. The winner's data then overwrites the other face.
TEST(CrFinalMerge, ChoiceByTextsThenAreasTiesKeepFaceOne) {
    struct Case {
        const char* text0;
        const char* text1;
        double need0, need1, real0, real1;
        int kept;
    } cases[] = {{"4D16", "4D16", 500, 500, 0, 0, 1},  // equal texts and areas
                 {"4D16", "4D16", 600, 500, 0, 0, 0},  // equal texts: the larger need
                 {"4D16", "4D18", 900, 100, 804, 1017, 1},
                 {"4D18", "4D16", 100, 900, 1017, 804, 0},
                 {"4D16", "5D14", 0, 0, 800, 800, 1}};
    for (const Case& c : cases) {
        CMTRCSpanFinal final;
        CMTReinRes& r = final.m_Rein[1];
        r.m_strRein[0] = c.text0, r.m_strRein[1] = c.text1;
        r.m_dAsNeed[0] = c.need0, r.m_dAsNeed[1] = c.need1;
        r.m_dAsReal[0] = c.real0, r.m_dAsReal[1] = c.real1;
        // The two faces get different craft, combination and force values, so the checks can tell
        // which face the merged data came from.
        final.CopyReinCraftCombMN(1, 0, 3, 4, -10, 5);
        final.CopyReinCraftCombMN(1, 1, 6, 7, 20, 8);
        final.m_Crack[CMTRCSpanFinal::CrackIndex(2, 1, 0)].m_dWmax = 0.1;
        final.m_Crack[CMTRCSpanFinal::CrackIndex(2, 1, 1)].m_dWmax = 0.2;
        // Set for face 1 only. When face 0 wins, its untouched −1 has to replace this 9, so an
        // unset index is copied like any other.
        final.m_nCrackComb[CMTRCSpanFinal::CrackIndex(2, 1, 1)] = 9;
        final.MergeBothSide(-1);
        // The checks read only the overwritten face o, since the kept one would look right even if
        // nothing had been copied.
        const int k = c.kept, o = 1 - c.kept;
        SCOPED_TRACE(k);
        EXPECT_EQ(r.m_strRein[o], k == 0 ? c.text0 : c.text1);
        EXPECT_EQ(final.m_nCraft[1][o], k == 0 ? 3 : 6);
        EXPECT_EQ(final.m_dMgov[1][o], k == 0 ? -10 : 20);
        EXPECT_EQ(final.m_Crack[CMTRCSpanFinal::CrackIndex(2, 1, o)].m_dWmax, k == 0 ? 0.1 : 0.2);
        EXPECT_EQ(final.m_nCrackComb[CMTRCSpanFinal::CrackIndex(2, 1, o)], k == 0 ? -1 : 9);
    }
}

TEST(CrFinalCrack, WidestCrackTiesKeepTheEarlierAndTheStartWidthIsMinusTwo) {
    CMTRCSpanFinal fresh;
    // An untouched crack has width −1, which still beats the −2 the search starts from, so −2 can
    // only mean that no record was looked at.
    EXPECT_EQ(fresh.GetMaxCrack(1, 0).m_dWmax, -1);

    CMTRCSpanFinal final;
    final.m_Crack[CMTRCSpanFinal::CrackIndex(0, 2, 1)].m_dWmax = 0.15;
    final.m_Crack[CMTRCSpanFinal::CrackIndex(0, 2, 1)].m_strRein = "row0";
    final.m_Crack[CMTRCSpanFinal::CrackIndex(2, 2, 1)].m_dWmax = 0.15;
    EXPECT_EQ(final.GetMaxCrack(2, 1).m_strRein, "row0");

    // Record 0 stays at −1 and records 1 and 2 tie at 0.2, so the search must pass over the first
    // and stop replacing at the second.
    std::vector<CMTRCSpanFinal> finals(3);
    finals[1].m_Crack[CMTRCSpanFinal::CrackIndex(2, 0, 0)].m_dWmax = 0.2;
    finals[1].m_Crack[CMTRCSpanFinal::CrackIndex(2, 0, 0)].m_strRein = "first";
    finals[2].m_Crack[CMTRCSpanFinal::CrackIndex(2, 0, 0)].m_dWmax = 0.2;
    int holder = -5;
    EXPECT_EQ(GetMaxCrackByType(finals, 2, 0, 0, &holder).m_strRein, "first");
    EXPECT_EQ(holder, 1);
    EXPECT_EQ(GetMaxCrack(finals, 0, 0).m_strRein, "first");

    const std::vector<CMTRCSpanFinal> none;
    // −5 is neither a valid index nor a width marker, so finding it again proves that an empty
    // list leaves holder unwritten. A caller has to preset it.
    holder = -5;
    EXPECT_EQ(GetMaxCrackByType(none, 0, 0, 0, &holder).m_dWmax, -2);
    EXPECT_EQ(holder, -5);
    EXPECT_EQ(GetMaxCrack(none, 1, 1).m_dWmax, -2);

    // Resetting the cracks keeps the index tables.
    final.m_nCrackCraft[4] = 2;
    final.m_nCrackComb[4] = 3;
    final.ReSetCrackData();
    EXPECT_EQ(final.m_Crack[CMTRCSpanFinal::CrackIndex(0, 2, 1)].m_dWmax, -1);
    EXPECT_EQ(final.m_Crack[CMTRCSpanFinal::CrackIndex(0, 2, 1)].m_strRein, "");
    EXPECT_EQ(final.m_nCrackCraft[4], 2);
    EXPECT_EQ(final.m_nCrackComb[4], 3);
}

TEST(CrFinalCases, SetAndCopyTheGoverningValues) {
    CMTRCSpanRes res;
    res.m_M[2].m_dValue = -35;
    res.m_N.m_dValue = 12;
    CMTRCSpanFinal a;
    a.SetMN(res, 2, 1);
    EXPECT_EQ(a.m_dMgov[2][1], -35);
    EXPECT_EQ(a.m_dNgov[2][1], 12);
    a.m_nCraft[2][1] = 1;
    a.m_nComb[2][1] = 5;
    CMTRCSpanFinal b;
    // This overload copies from position 2 of a to position 0 of b, and the one face argument
    // serves both source and target.
    b.CopyReinCraftCombMN(0, 1, a, 2);
    EXPECT_EQ(b.m_nCraft[0][1], 1);
    EXPECT_EQ(b.m_nComb[0][1], 5);
    EXPECT_EQ(b.m_dMgov[0][1], -35);
    EXPECT_EQ(b.m_dNgov[0][1], 12);
    EXPECT_EQ(b.m_nComb[0][0], 0);
}

TEST(CrFinalBlock, FullAndSteelBlocksRoundTrip) {
    CMTRCSpanFinal final;
    final.m_Rein[0].m_dAsNeed[1] = 812.5;
    final.m_Rein[2].m_nDia2[0] = 12;
    final.m_Rein[2].m_dSpace2[0] = 125;
    final.m_Rein[1].m_nNum1[1] = 5;
    final.m_Crack[CMTRCSpanFinal::CrackIndex(2, 1, 1)].m_dWmax = 0.175;
    final.m_Crack[CMTRCSpanFinal::CrackIndex(2, 1, 1)].m_strRein = "5D16";
    final.m_nCraft[1][1] = 4;

    const std::string full = Saved(final);
    CMTRCSpanFinal back;
    ASSERT_EQ(Loaded(back, full), 1);
    // Comparing the saved bytes covers the filed fields without naming them one by one, but a
    // field left out of the block would go unnoticed, hence the check on the craft table.
    EXPECT_EQ(Saved(back), full);
    EXPECT_EQ(back.m_Crack[CMTRCSpanFinal::CrackIndex(2, 1, 1)].m_strRein, "5D16");
    EXPECT_EQ(back.m_nCraft[1][1], 0);  // the governing tables are not filed

    auto out = calcframe::TextFile::ToMemory();
    final.SaveSteelData(out.get());
    const std::string steel = out->Bytes();
    // Seven lines fit one opening line plus a row for each of three positions and two faces.
    EXPECT_EQ(std::count(steel.begin(), steel.end(), '\n'), 7);
    CMTRCSpanFinal steelBack;
    // The steel block holds no bar texts, so loading must leave this one as it was; the needed
    // area of 812.5 does not travel either.
    steelBack.m_Rein[0].m_strRein[0] = "kept";
    auto in = calcframe::TextFile::FromBytes(steel);
    ASSERT_EQ(steelBack.LoadSteelData(in.get()), 1);
    EXPECT_EQ(steelBack.m_Rein[2].m_nDia2[0], 12);
    EXPECT_EQ(steelBack.m_Rein[2].m_dSpace2[0], 125);
    EXPECT_EQ(steelBack.m_Rein[1].m_nNum1[1], 5);
    EXPECT_EQ(steelBack.m_Rein[0].m_strRein[0], "kept");
    EXPECT_EQ(steelBack.m_Rein[0].m_dAsNeed[1], 0);

    // A steel block cut short is refused whole.
    CMTRCSpanFinal cut;
    auto shortIn = calcframe::TextFile::FromBytes("1\n10,200,12,125,4,2\n");
    EXPECT_EQ(cut.LoadSteelData(shortIn.get()), 0);
    EXPECT_EQ(cut.m_Rein[0].m_nDia2[0], 10);
    EXPECT_EQ(cut.SaveData(nullptr), 0);
    EXPECT_EQ(cut.LoadSteelData(nullptr), 0);
}

}  // namespace span_final_test
