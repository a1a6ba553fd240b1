// Bar selection: counted bars, corner bars, stirrups and bars at a spacing,
// and the texts of a candidate.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <calcframe/globals.h>
#include <sectiondesign/bar_select.h>
#include <winport/encoding.h>

namespace {

using sectiondesign::barlists::BarArea;

CXuanZongJin Counted(int grade, float b1, float b2, int rangeMode) {
    CXuanZongJin sel;
    sel.m_nGrade = grade, sel.m_fD1 = b1, sel.m_fD2 = b2, sel.m_nRangeMode = rangeMode;
    return sel;
}

struct Bars {
    int n1 = -1, d1 = -1, n2 = -1, d2 = -1;
};

int Select(CXuanZongJin& sel, float As, Bars& b, int dSmall) {
    return XuanZongJin_ByAs(sel, As, &b.n1, &b.d1, &b.n2, &b.d2, dSmall);
}

TEST(SdSelectCounted, FiveSixteensForThousand) {
    CXuanZongJin sel = Counted(2, 16, 20, 0);
    Bars b;
    ASSERT_EQ(Select(sel, 1000, b, 16), 1);
    EXPECT_EQ(b.n1, 5);
    EXPECT_EQ(b.d1, 16);
    EXPECT_EQ(b.n2, 0);
    EXPECT_EQ(b.d2, 0);
    // 5 · π·256/4 = 1005.31 mm², +0.531 %, in the first trial.
    ASSERT_FALSE(sel.m_Items.empty());
    EXPECT_NEAR(sel.m_Items.front().m_fAs, 1005.31f, 0.01f);
    EXPECT_NEAR(sel.m_Items.front().m_fDeviation, 0.531f, 0.001f);
    EXPECT_EQ(sel.m_fPercent, 5.0f);
    for (const CXuanJinItem& item : sel.m_Items) {
        EXPECT_GE(item.m_fDeviation, 0.0f);
        EXPECT_LT(item.m_fDeviation, 5.0f);
        EXPECT_TRUE(item.m_nD1 == 16 || item.m_nD1 == 20);
    }
}

TEST(SdSelectCounted, TinyRequirementsTakeOneBarWithoutEnumeration) {
    for (float As : {0.0f, 0.000005f, 150.0f}) {
        CXuanZongJin sel = Counted(2, 20, 16, 0);
        sel.m_Items.resize(3);  // untouched by the early exits
        Bars b;
        ASSERT_EQ(Select(sel, As, b, 16), 1) << As;
        EXPECT_EQ(b.n1, 1);
        EXPECT_EQ(b.d1, 16);
        EXPECT_EQ(b.n2, 0);
        EXPECT_EQ(sel.m_Items.size(), 3u);
        EXPECT_EQ(sel.m_fPercent, 10.0f);
    }
    // One bar of dSmall covers it; else one bar of the smaller bound; else
    // the enumeration (1 × 20 mm = 314.2 is the least of the 16/20 bars).
    CXuanZongJin sel = Counted(2, 20, 16, 0);
    Bars b;
    ASSERT_EQ(Select(sel, 250, b, 25), 1);
    EXPECT_EQ(b.n1, 1);
    EXPECT_EQ(b.d1, 25);
    ASSERT_EQ(Select(sel, 180, b, 12), 1);
    EXPECT_EQ(b.n1, 1);
    EXPECT_EQ(b.d1, 16);
    ASSERT_EQ(Select(sel, 250, b, 12), 1);
    EXPECT_EQ(b.n1, 1);
    EXPECT_EQ(b.d1, 20);
    EXPECT_EQ(b.n2, 0);
}

TEST(SdSelectCounted, UnlistedBoundsAreNotTried) {
    // Grade 1 lists up to 22 mm: only the 20 mm bound is tried.
    CXuanZongJin sel = Counted(1, 25, 20, 0);
    Bars b;
    ASSERT_EQ(Select(sel, 2000, b, 20), 1);
    EXPECT_EQ(b.d1, 20);
    EXPECT_EQ(b.n2, 0);
    EXPECT_EQ(b.n1, 7);  // 7 · 314.16 = 2199 ≥ 2000 > 6 · 314.16
    for (const CXuanJinItem& item : sel.m_Items) {
        EXPECT_EQ(item.m_nD1, 20);
        EXPECT_EQ(item.m_nD2, 0);
    }
    // Neither listed: nothing after 100 trials, counts 0, truncated bounds.
    CXuanZongJin none = Counted(1, 25.7f, 28.2f, 0);
    ASSERT_EQ(Select(none, 5000, b, 25), 0);
    EXPECT_EQ(b.n1, 0);
    EXPECT_EQ(b.n2, 0);
    EXPECT_EQ(b.d1, 25);
    EXPECT_EQ(b.d2, 28);
    EXPECT_TRUE(none.m_Items.empty());
    EXPECT_EQ(none.m_fPercent, 500.0f);
}

TEST(SdSelectCounted, EqualDeviationsKeepGenerationOrder) {
    // 16 × 8 mm and 4 × 16 mm both provide exactly 4·A(16) (the float areas
    // differ by a power of two). The 8 mm single is generated first and the
    // 16 mm single last, after the pairs that start with 8 mm.
    CXuanZongJin sel = Counted(2, 8, 16, 0);
    sel.m_fAs = 4 * BarArea(16);
    sel.m_fPercent = 1;
    ASSERT_EQ(XuanZongJin_FindAll(sel, 1), 1);
    ASSERT_GE(sel.m_Items.size(), 2u);
    EXPECT_EQ(sel.m_Items[0].m_nD1, 8);
    EXPECT_EQ(sel.m_Items[0].m_nN1, 16);
    EXPECT_EQ(sel.m_Items[0].m_nD2, 0);
    EXPECT_EQ(sel.m_Items[0].m_fDeviation, 0.0f);
    std::size_t sixteens = sel.m_Items.size();
    for (std::size_t i = 0; i < sel.m_Items.size(); ++i)
        if (sel.m_Items[i].m_nD1 == 16) sixteens = std::min(sixteens, i);
    ASSERT_LT(sixteens, sel.m_Items.size());
    EXPECT_EQ(sel.m_Items[sixteens].m_nN1, 4);
    EXPECT_EQ(sel.m_Items[sixteens].m_fDeviation, 0.0f);
    EXPECT_GT(sixteens, 1u);
}

TEST(SdSelectCounted, CandidateListIsCappedAtThousand) {
    CXuanZongJin sel = Counted(3, 6, 50, 1);
    sel.m_fAs = 40000;
    sel.m_fPercent = 50;
    ASSERT_EQ(XuanZongJin_FindAll(sel, 1), 1);
    EXPECT_EQ(sel.m_Items.size(), 1000u);
    for (std::size_t i = 1; i < sel.m_Items.size(); ++i)
        EXPECT_LE(std::fabs(sel.m_Items[i - 1].m_fDeviation), std::fabs(sel.m_Items[i].m_fDeviation));
}

TEST(SdSelectCounted, CornerBarsComeOutOfTheFirstGroup) {
    CXuanZongJin sel = Counted(2, 16, 20, 0);
    int corner = 0, n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    ASSERT_EQ(XuanZongJin_ByAsJiaoJin(sel, 1000, &corner, &n1, &d1, &n2, &d2, 16), 1);
    EXPECT_EQ(corner, 16);
    EXPECT_EQ(n1, 3);
    EXPECT_EQ(d1, 16);
    EXPECT_EQ(n2, 0);
    // Two bars of dSmall already cover it: both counts 0.
    ASSERT_EQ(XuanZongJin_ByAsJiaoJin(sel, 400, &corner, &n1, &d1, &n2, &d2, 16), 1);
    EXPECT_EQ(corner, 16);
    EXPECT_EQ(n1, 0);
    EXPECT_EQ(n2, 0);
    // A first group of one bar: the corners come from the second group, and
    // a first group left empty takes the second's place.
    CXuanZongJin pair = Counted(2, 12, 32, 0);
    ASSERT_EQ(XuanZongJin_ByAsJiaoJin(pair, BarArea(12) + 3 * BarArea(32), &corner, &n1, &d1, &n2, &d2, 12), 1);
    EXPECT_EQ(corner, 32);
    EXPECT_EQ(n1, 1);
    EXPECT_EQ(d1, 12);
    EXPECT_EQ(n2, 1);
    EXPECT_EQ(d2, 32);
}

TEST(SdSelectCounted, GenShuCountsSmallerBound) {
    CXuanZongJin sel = Counted(2, 20, 16, 0);
    int n = -1;
    EXPECT_EQ(XuanZongJin_GenShu(sel, 1000, &n), 1);
    EXPECT_EQ(n, 5);  // 5 × 201.06 > 1000 ≥ 4 × 201.06
    EXPECT_EQ(XuanZongJin_GenShu(sel, 0, &n), 1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(XuanZongJin_GenShu(sel, 100 * BarArea(16), &n), 0);
    EXPECT_EQ(n, 0);
}

class SdSelectSpacing : public ::testing::Test {
protected:
    calcframe::Scoped<int> edition{G_guifan, 2011};
};

TEST_F(SdSelectSpacing, StirrupHandValue) {
    CXuanGuJin sel;
    int d = 0, s = 0;
    // 50 mm² over 100 mm: 0.5 mm²/mm; 2 × 50.27 / 200 = 0.5027 (+0.53 %).
    ASSERT_EQ(XuanGuJin_ByAs(sel, 50, &d, &s), 1);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(s, 200);
    EXPECT_NEAR(sel.m_Items.front().m_fAs, 0.5027f, 0.0001f);
    EXPECT_NEAR(sel.m_Items.front().m_fDeviation, 0.53f, 0.01f);
}

TEST_F(SdSelectSpacing, OlderEditionsUseOlderLists) {
    calcframe::Scoped<int> older(G_guifan, 96);
    CXuanGuJin sel;
    int d = 0, s = 0;
    // 6 mm is only on the older grade-1 list: 2 × 28.27 / 200 = 0.2827.
    ASSERT_EQ(XuanGuJin_ByAs(sel, 28.27f, &d, &s), 1);
    EXPECT_EQ(d, 6);
    EXPECT_EQ(s, 200);
    G_guifan = 2011;
    ASSERT_EQ(XuanGuJin_ByAs(sel, 28.27f, &d, &s), 1);
    EXPECT_EQ(d, 8);
}

TEST_F(SdSelectSpacing, StirrupsFallBackToTheLongSpacingList) {
    CXuanGuJin sel;
    int d = 0, s = 0;
    // 0.07 mm²/mm: d8 @ 200 gives +618 %, beyond the 500 % of the last
    // trial; the long list's d8 @ 330 = 0.3046 gives +335 %, found at 340 %.
    ASSERT_EQ(XuanGuJin_ByAs(sel, 7, &d, &s), 1);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(s, 330);
    EXPECT_EQ(sel.m_fPercent, 340.0f);
    // Nothing anywhere: d 0 and the reference length.
    ASSERT_EQ(XuanGuJin_ByAs(sel, 0, &d, &s), 0);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(s, 100);
}

TEST_F(SdSelectSpacing, SlabTakesSingleDiameters) {
    CXuanBanJin sel;
    sel.m_nGrade = 3, sel.m_fD1 = 12, sel.m_fD2 = 14, sel.m_nRangeMode = 0;
    int d = 0, s = 0;
    // The pair 12 + 14 at 200 mm gives 1335 (+0.4 %) but one group reports
    // only its 12 mm half (565.5); the first single that covers 1330 is
    // 14 @ 100 = 1539.4 mm²/m.
    ASSERT_EQ(XuanBanJin_ByAs(sel, 1330, &d, &s), 1);
    EXPECT_EQ(d, 14);
    EXPECT_EQ(s, 100);
    EXPECT_EQ(sel.m_fPercent, 20.0f);
    bool pairListed = false;
    for (const CXuanJinItem& item : sel.m_Items) pairListed |= item.m_nD2 == 14 && item.m_nS2 == item.m_nS1;
    EXPECT_TRUE(pairListed);
    // Per metre: 1000 / 150 × 113.1 = 753.98 → D12 @ 150.
    CXuanBanJin plain;
    ASSERT_EQ(XuanBanJin_ByAs(plain, 750, &d, &s), 1);
    EXPECT_EQ(d, 12);
    EXPECT_EQ(s, 150);
}

TEST_F(SdSelectSpacing, StagedSlabReportsTheStage) {
    CXuanBanJin sel;
    int d = 0, s = 0, stage = 0;
    ASSERT_EQ(XuanBanJin_ByAsStage(sel, 753.98f, &d, &s, &stage), 1);
    EXPECT_EQ(d, 12);
    EXPECT_EQ(s, 150);
    EXPECT_EQ(stage, 1);
    // 12 mm bars need the long list for 0.08 × 753.98: P3's 200 mm gives
    // +837 %, P27's 330 mm +468 %.
    ASSERT_EQ(XuanBanJin_ByAsStage(sel, 60.32f, &d, &s, &stage), 1);
    EXPECT_EQ(d, 12);
    EXPECT_EQ(s, 330);
    EXPECT_EQ(stage, 2);
    // A bound that no list holds never finds anything.
    CXuanBanJin none;
    none.m_fD1 = none.m_fD2 = 13;
    ASSERT_EQ(XuanBanJin_ByAsStage(none, 500, &d, &s, &stage), 0);
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(s, 0);
}

TEST(SdSelectText, CountedAndSpacingTexts) {
    CXuanJinItem item;
    item.m_nN1 = 5, item.m_nD1 = 16;
    std::string out;
    EXPECT_EQ(item.FormGenShuString(2, out, 0), 1);
    EXPECT_EQ(out, "5D16");
    item.m_nN1 = 3, item.m_nD1 = 25, item.m_nN2 = 2, item.m_nD2 = 20;
    item.FormGenShuString(2, out, 0);
    EXPECT_EQ(out, "3D25+2D20");
    item.FormGenShuString(1, out, 1);
    EXPECT_EQ(out, "3" + winport::SymbolText(0x82) + "25+2" + winport::SymbolText(0x82) + "20");
    CXuanJinItem spaced;
    spaced.m_nD1 = 12, spaced.m_nS1 = 150;
    spaced.FormJianJuString(3, out, 0);
    EXPECT_EQ(out, "T12@150");
    spaced.FormJianJuString(3, out, 1);
    EXPECT_EQ(out, winport::SymbolText(0x8B) + "12@150");
    spaced.m_nD1 = 8, spaced.m_nD2 = 10, spaced.m_nS2 = 150;
    spaced.FormJianJuString(1, out, 0);
    EXPECT_EQ(out, "d8@150+d10@150");
    spaced.FormJianJuString(2, out, 1);
    EXPECT_EQ(out, winport::SymbolText(0x83) + "8@150+" + winport::SymbolText(0x83) + "10@150");
    out = "kept";
    EXPECT_EQ(spaced.FormJianJuString(5, out, 0), 1);
    EXPECT_EQ(item.FormGenShuString(0, out, 1), 1);
    EXPECT_EQ(out, "kept");
}

}  // namespace
