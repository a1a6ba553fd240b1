// The caisson slab: joining at common supports with its ties, bar choice,
// hand-back, crack checks by combination kind and tension face, and the
// data and steel files with their refusals.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include "caissonrebar/caisson_slab.h"
#include "span/fake_driver.h"
#include "support/golden.h"

namespace caisson_slab_test {

// A final whose required areas are a + position and a + 10 + position by
// face, its governing combination c everywhere.
CMTRCSpanFinal Final(double a, int c) {
    CMTRCSpanFinal f;
    for (int p = 0; p < 3; ++p)
        for (int s = 0; s < 2; ++s) {
            f.m_Rein[p].m_dAsNeed[s] = a + 10 * s + p;
            f.CopyReinCraftCombMN(p, s, 0, c, a, 0);
        }
    return f;
}

CGRQWRCCaissonSlabSpan Cell(int kind) {
    CGRQWRCCaissonSlabSpan s;
    s.m_ZH.m_nKind = kind;
    s.m_Comb.m_nKind = kind;
    s.dThick = 0.5;
    return s;
}

std::unique_ptr<CGRQWRCCaissonSlab> Slab(int rows, int toe, int kind = 0) {
    auto slab = std::make_unique<CGRQWRCCaissonSlab>();
    slab->bHasToe = toe;
    CGRQWRCCaissonSlabComb comb;
    comb.m_Spans.assign(static_cast<std::size_t>(rows), Cell(kind));
    comb.m_Toe.m_ZH.m_nKind = comb.m_Toe.m_Comb.m_nKind = kind;
    slab->m_Combs[0].push_back(comb);
    for (int k = 0; k < rows; ++k) {
        slab->m_FinalTrans.push_back(Final(100 * (k + 1), k));
        slab->m_FinalLong.push_back(Final(50 * (k + 1), k));
    }
    slab->m_ToeFinalTrans = Final(700, 9);
    return slab;
}

TEST(CrSlab, OneRowWithoutToeJoinsOnlyItsLongitudinalSupports) {
    auto slab = Slab(1, 0);
    slab->SelectRein();
    const CMTRCSpanFinal& t = slab->m_FinalTrans[0];
    for (int p = 0; p < 3; ++p) EXPECT_EQ(t.m_Rein[p].m_dAsNeed[0], 100 + p) << p;
    const CMTRCSpanFinal& l = slab->m_FinalLong[0];
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(l.m_Rein[0].m_dAsNeed[s], 52 + 10 * s);
        EXPECT_EQ(l.m_Rein[2].m_dAsNeed[s], 52 + 10 * s);
        EXPECT_EQ(l.m_Rein[1].m_dAsNeed[s], 51 + 10 * s);
    }
    EXPECT_GT(t.m_Rein[1].m_dAsReal[0], 0);  // bars chosen
    EXPECT_GT(slab->m_ToeFinalTrans.m_Rein[1].m_dAsReal[0], 0);  // the toe's finals too
}

TEST(CrSlab, ThreeRowsShareTheMidSpanAndJoinTheirSupports) {
    auto slab = Slab(3, 1);
    // Ties: row 1's second support equals row 2's first support on face 0;
    // the toe root equals row 0's first support on face 1.
    slab->m_FinalTrans[1].m_Rein[2].m_dAsNeed[0] = 300;
    slab->m_FinalTrans[2].m_Rein[0].m_dAsNeed[0] = 300;
    slab->m_ToeFinalTrans.m_Rein[2].m_dAsNeed[1] = 110;
    slab->SelectRein();
    const auto& t = slab->m_FinalTrans;
    for (const CMTRCSpanFinal& f : t) {
        EXPECT_EQ(f.m_Rein[1].m_dAsNeed[0], 301);  // row 2's mid-span, the largest
        EXPECT_EQ(f.m_nComb[1][0], 2);
    }
    // Row 0 | row 1: the larger areas, per face.
    EXPECT_EQ(t[0].m_Rein[2].m_dAsNeed[0], 200);
    EXPECT_EQ(t[1].m_Rein[0].m_dAsNeed[1], 210);
    EXPECT_EQ(t[0].m_nComb[2][0], 1);
    // The tie at row 1 | row 2 gives the later row.
    EXPECT_EQ(t[1].m_nComb[2][0], 2);
    EXPECT_EQ(t[2].m_nComb[0][0], 2);
    // The toe join: the larger on face 0 is the toe's, the tie on face 1
    // gives row 0's record.
    EXPECT_EQ(t[0].m_Rein[0].m_dAsNeed[0], 702);
    EXPECT_EQ(t[0].m_nComb[0][0], 9);
    EXPECT_EQ(t[0].m_Rein[0].m_dAsNeed[1], 110);
    EXPECT_EQ(t[0].m_nComb[0][1], 0);
    EXPECT_EQ(slab->m_ToeFinalTrans.m_Rein[2].m_dAsNeed[0], 702);

    // The chosen bars reach every combination's spans and the toe.
    slab->TransReinFromFinal();
    const CGRQWRCCaissonSlabComb& comb = slab->m_Combs[0][0];
    EXPECT_EQ(comb.m_Spans[2].m_Res.m_Rein[0].m_dAsReal[0], t[2].m_Rein[0].m_dAsReal[0]);
    EXPECT_EQ(comb.m_Spans[1].m_ResLong.m_Rein[1].m_strRein[1], slab->m_FinalLong[1].m_Rein[1].m_strRein[1]);
    EXPECT_EQ(comb.m_Toe.m_Res.m_Rein[2].m_dAsReal[0], slab->m_ToeFinalTrans.m_Rein[2].m_dAsReal[0]);
    // Without combinations nothing is joined.
    auto empty = Slab(2, 0);
    empty->m_Combs[0].clear();
    empty->SelectRein();
    EXPECT_EQ(empty->m_FinalTrans[0].m_Rein[1].m_dAsNeed[0], 101);
}

TEST(CrSlab, CrackChecksByKindWithTheSlabsTensionFace) {
    struct Case {
        int kind;
        int firstRecord;  // -1: none
        double alpha3;
    } cases[] = {{1, 0, 1.1}, {0, 6, 0.9}, {2, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto slab = Slab(1, 0, c.kind);
        slab->SelectRein();
        CGRQWRCCaissonSlabSpan& span = slab->m_Combs[0][0].m_Spans[0];
        for (int p = 0; p < 3; ++p) {
            const double ms = p == 1 ? 12.0 : -20.0;  // supports negative: face 1
            span.m_Res.m_M[p].m_dServiceShort = span.m_Res.m_M[p].m_dService[2] = ms;
        }
        cr_test::FakeDriver driver;
        slab->SetSectionDriver(&driver);
        const double alpha3s[3] = {0, 0, 0.9};
        ASSERT_EQ(slab->CalCrack(1.1, alpha3s), 1);
        if (c.firstRecord < 0) {
            EXPECT_TRUE(driver.calls.empty());
            EXPECT_LT(slab->m_FinalTrans[0].GetMaxCrack(1, 0).m_dWmax, 0);
            continue;
        }
        ASSERT_EQ(driver.calls.size(), 6u);
        EXPECT_FLOAT_EQ(static_cast<float>(slab->BeamData().m_dAlpha3), static_cast<float>(c.alpha3));
        EXPECT_EQ(slab->BeamData().m_fh, 500);
        const CMTReinRes* rein = slab->m_FinalTrans[0].m_Rein;
        EXPECT_EQ(span.m_Res.m_Crack[c.firstRecord + 0].m_dAs, rein[0].m_dAsReal[1]);
        EXPECT_EQ(span.m_Res.m_Crack[c.firstRecord + 1].m_dAs, rein[1].m_dAsReal[0]);
        EXPECT_EQ(span.m_Res.m_Crack[c.firstRecord + 1].m_strRein, rein[1].m_strRein[0]);
        EXPECT_GT(span.m_Res.m_Crack[c.firstRecord + 2].m_dWmax, 0);
        EXPECT_EQ(span.m_Res.m_Crack[6 - c.firstRecord].m_dWmax, -1);
        // The final keeps the widths with their group and combination.
        int holder = -1;
        const CMTCrackRes worst = GetMaxCrackByType(slab->m_FinalTrans, c.firstRecord / 3, 2, 1, &holder);
        EXPECT_GT(worst.m_dWmax, 0);
    }
}

TEST(CrSlab, MoreCellRowsThanFinalsAndKindsThatDifferAreNoted) {
    auto slab = Slab(2, 0);
    slab->m_Combs[0][0].m_Spans.push_back(Cell(0));
    slab->m_Combs[0][0].m_Spans[0].m_Comb.m_nKind = 1;
    cr_test::FakeDriver driver;
    slab->SetSectionDriver(&driver);
    calcframe::ResetMessageState();
    const double alpha3s[3] = {0, 0, 1.0};
    slab->CalCrack(1.0, alpha3s);
    int rows = 0, kinds = 0;
    for (const calcframe::Message& m : calcframe::Messages()) {
        rows += m.text.find("箱格排数多于配筋记录") != std::string::npos;
        kinds += m.text.find("组合类型不一致") != std::string::npos;
    }
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(kinds, 1);
    EXPECT_EQ(driver.calls.size(), 12u);  // two rows checked, the third skipped
    EXPECT_EQ(slab->m_Combs[0][0].m_Spans[0].m_Comb.m_nKind, 0);
    EXPECT_EQ(slab->m_Combs[0][0].m_Spans[2].m_Res.m_Crack[7].m_dWmax, -1);
}

std::string Saved(CGRQWRCCaissonSlab& slab) {
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(slab.SaveData(out.get()), 1);
    return out->Bytes();
}

int Loaded(CGRQWRCCaissonSlab& slab, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return slab.LoadData(in.get());
}

// The block's line that holds the toe flag, the stirrup flag, the allowed
// width and the group count.
std::size_t SettingsLine(const std::string& bytes) { return bytes.find("0,0,0.300000,"); }

TEST(CrSlab, DataBlockRoundTripAndRefusals) {
    auto slab = Slab(2, 1);
    slab->m_nCombGroups = 2;
    slab->m_Combs[1] = slab->m_Combs[0];
    slab->bHasToe = 0;
    const std::string bytes = Saved(*slab);
    CGRQWRCCaissonSlab back;
    ASSERT_EQ(Loaded(back, bytes), 1);
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.m_Combs[1].size(), 1u);

    // A stored combination count of 0 empties the group that had two.
    CGRQWRCCaissonSlab used = back;
    used.m_Combs[0].push_back(used.m_Combs[0][0]);
    ASSERT_EQ(used.m_Combs[0].size(), 2u);
    const std::size_t settings = SettingsLine(bytes);
    ASSERT_NE(settings, std::string::npos);
    CGRQWRCCaissonSlab none;
    none.m_nCombGroups = 2;
    none.m_FinalTrans = slab->m_FinalTrans;
    none.m_FinalLong = slab->m_FinalLong;
    const std::string emptied = Saved(none);
    ASSERT_EQ(Loaded(used, emptied), 1);
    EXPECT_TRUE(used.m_Combs[0].empty());
    EXPECT_TRUE(used.m_Combs[1].empty());

    // Group count 3, a span count of 10^9, version 0: refused, unchanged.
    std::string three = bytes;
    three.replace(three.find(",2\n", settings), 3, ",3\n");
    std::string huge = bytes;
    const std::size_t count = huge.find("\n2\n", settings) + 1;
    huge.replace(count, 1, "1000000000");
    std::string zero = "0" + bytes.substr(1);
    for (const std::string* bad : {&three, &huge, &zero}) {
        CGRQWRCCaissonSlab kept = back;
        EXPECT_EQ(Loaded(kept, *bad), 0);
        EXPECT_EQ(Saved(kept), bytes);
    }

    // Version 1 reads one group whatever the line says.
    const std::string single = [&] {
        CGRQWRCCaissonSlab one = *slab;
        one.m_nCombGroups = 1;
        return "1" + Saved(one).substr(1);
    }();
    std::string twoInLine = single;
    twoInLine.replace(twoInLine.find(",1\n", SettingsLine(twoInLine)), 3, ",2\n");
    CGRQWRCCaissonSlab fromV1;
    ASSERT_EQ(Loaded(fromV1, twoInLine), 1);
    EXPECT_EQ(fromV1.m_nCombGroups, 1);
    EXPECT_EQ(fromV1.m_Combs[0].size(), 1u);
    EXPECT_EQ(back.LoadData(nullptr), 0);
}

TEST(CrSlab, SteelFileRoundTripAndEmptyFile) {
    auto slab = Slab(2, 1);
    slab->SelectRein();
    auto out = calcframe::TextFile::ToMemory();
    ASSERT_EQ(slab->SaveSteelResData(out.get()), 1);
    CGRQWRCCaissonSlab back;
    back.bHasToe = 1;
    auto in = calcframe::TextFile::FromBytes(out->Bytes());
    ASSERT_EQ(back.LoadSteelResData(in.get()), 1);
    ASSERT_EQ(back.m_FinalTrans.size(), 2u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(back.m_FinalTrans[1].m_Rein[p].m_nDia1[0], slab->m_FinalTrans[1].m_Rein[p].m_nDia1[0]);
        EXPECT_EQ(back.m_ToeFinalTrans.m_Rein[p].m_nDia1[1], slab->m_ToeFinalTrans.m_Rein[p].m_nDia1[1]);
    }

    CGRQWRCCaissonSlab kept = back;
    auto empty = calcframe::TextFile::FromBytes("1\n20.000000,20.000000,2\n0\n");
    EXPECT_EQ(kept.LoadSteelResData(empty.get()), 1);
    EXPECT_TRUE(kept.m_FinalTrans.empty());
    EXPECT_EQ(kept.m_ToeFinalTrans.m_Rein[0].m_nDia1[0], back.m_ToeFinalTrans.m_Rein[0].m_nDia1[0]);
    auto refused = calcframe::TextFile::FromBytes("0\n20.000000,20.000000,2\n0\n");
    EXPECT_EQ(back.LoadSteelResData(refused.get()), 0);
    EXPECT_EQ(back.m_FinalTrans.size(), 2u);
    EXPECT_EQ(back.LoadSteelResData(static_cast<const char*>(nullptr)), 0);
}

}  // namespace caisson_slab_test

namespace caisson_slab_test {

// The fixture slab's files: one row with a toe, one combination, the bars
// chosen; the fuzz target's seeds start from them.
TEST(CrSlab, FixtureFilesMatchTheirCommittedBytes) {
    auto slab = Slab(1, 1);
    slab->SelectRein();
    const std::string dir = std::string(CAISSONREBAR_FIXTURES) + "/slab/";
    sdtest::CompareOrRegen(Saved(*slab), dir + "slab_data.txt");
    auto steel = calcframe::TextFile::ToMemory();
    slab->SaveSteelResData(steel.get());
    sdtest::CompareOrRegen(steel->Bytes(), dir + "slab_steel.txt");
}

}  // namespace caisson_slab_test
