// Bar records: splitting and combining row notations, the edge totals and
// text, the comparison of edges and the stirrup area.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <sectiondesign/bar_records.h>

namespace {

constexpr double kPi = std::numbers::pi;

// Only the three row texts are filled; groups, counts, area and edge text get their values once a
// test calls Reset(0) or SplitszPJ.
CZongJinOneEdge EdgeOfRows(const char* r1, const char* r2, const char* r3) {
    CZongJinOneEdge e;
    e.m_szPJ[0] = r1, e.m_szPJ[1] = r2, e.m_szPJ[2] = r3;
    return e;
}

// Reset(0) takes the row texts as its source: they are split into groups, which then give the
// counts, the area and the merged text.
TEST(SdBarRecordEdge, ResetSumsRowsAndMergesTheEdgeText) {
    CZongJinOneEdge e = EdgeOfRows("4D25", "2D25+2D20", "");
    EXPECT_EQ(e.Reset(0), 1);
    // π/4 · (6·625 + 2·400) = 3573.56 mm²
    EXPECT_NEAR(e.m_dArea, kPi / 4.0 * (6 * 625 + 2 * 400), 1e-9);
    EXPECT_NEAR(e.m_dArea, 3573.56, 0.01);
    // The empty third row is not counted.
    EXPECT_EQ(e.m_nPaiNum, 2);
    EXPECT_EQ(e.m_Pai[0].m_nNum, 4);
    EXPECT_EQ(e.m_Pai[1].m_nNum, 4);
    EXPECT_EQ(e.m_Pai[2].m_nNum, 0);
    // The 25 mm bars of both rows add up, 4 + 2 = 6, while the 20 mm bars keep their own term.
    EXPECT_EQ(e.m_szOneEdgePJ, "6D25+2D20");
    // A one-group row has an empty second group that adds nothing.
    EXPECT_EQ(e.m_Pai[0].m_szPJ1, "4D25");
    EXPECT_EQ(e.m_Pai[0].m_szPJ2, "");
    EXPECT_EQ(e.m_Pai[1].m_szPJ1, "2D25");
    EXPECT_EQ(e.m_Pai[1].m_szPJ2, "2D20");
}

TEST(SdBarRecordEdge, EmptyEdgeClearsGroupsAndMarks) {
    CZongJinOneEdge e;
    e.m_Pai[1].m_szPJ1 = "2D20";
    e.m_Pai[2].m_szPJ2 = "1D12";
    // Non-zero marks make the clearing visible, and the flag shows where it stops.
    e.m_Pai[0].m_nMark1 = 5, e.m_Pai[2].m_nMark2 = 7, e.m_Pai[1].m_nFlag3 = 9;
    // The result 0 reports that no row holds text, yet the groups are still cleared.
    EXPECT_EQ(e.SplitszPJ(), 0);
    for (const CZongJinPai& row : e.m_Pai) {
        EXPECT_TRUE(row.m_szPJ1.empty());
        EXPECT_TRUE(row.m_szPJ2.empty());
        EXPECT_EQ(row.m_nMark1, 0);
        EXPECT_EQ(row.m_nMark2, 0);
    }
    EXPECT_EQ(e.m_Pai[1].m_nFlag3, 9);  // only the first two flags
    // A group without a row text behind it must not survive Reset(0); if it did, its two bars
    // would add 628 mm².
    e.m_Pai[1].m_szPJ1 = "2D20";
    EXPECT_EQ(e.Reset(0), 1);
    EXPECT_EQ(e.m_dArea, 0.0);
    EXPECT_EQ(e.m_nPaiNum, 0);
    EXPECT_EQ(e.m_szOneEdgePJ, "");
}

TEST(SdBarRecordEdge, CombineAfterSplitKeepsRowTexts) {
    CZongJinOneEdge e = EdgeOfRows("3D25+2D20", "4D22", "2d12+1d10");
    ASSERT_EQ(e.SplitszPJ(), 1);
    // Overwriting the row texts proves that CombineszPJ rebuilds them from the groups alone.
    e.m_szPJ[0] = e.m_szPJ[1] = e.m_szPJ[2] = "x";
    EXPECT_EQ(e.CombineszPJ(), 1);
    EXPECT_EQ(e.m_szPJ[0], "3D25+2D20");
    EXPECT_EQ(e.m_szPJ[1], "4D22");
    EXPECT_EQ(e.m_szPJ[2], "2d12+1d10");
    // Combining is what Reset(1) starts with.
    EXPECT_EQ(e.Reset(1), 1);
    EXPECT_EQ(e.m_nPaiNum, 3);
}

TEST(SdBarRecordEdge, UnreadableGroupCountsNoBars) {
    CZongJinOneEdge e;
    e.m_Pai[0].m_szPJ1 = "4D25";
    // Only the unreadable group drops out; the readable one beside it still gives 4 bars and
    // 1963.5 mm².
    e.m_Pai[0].m_szPJ2 = "lots";
    EXPECT_EQ(e.Reset(1), 1);
    EXPECT_EQ(e.m_Pai[0].m_nNum, 4);
    EXPECT_NEAR(e.m_dArea, 4 * kPi * 625 / 4, 1e-9);
}

TEST(SdBarRecordEdge, MergeKeepsSixDiameters) {
    using sectiondesign::MergeEdgeRows;
    EXPECT_EQ(MergeEdgeRows(2, "4D25", "2D25+2D20", ""), "6D25+2D20");
    // Six different diameters in three rows of two groups all keep a term of their own.
    EXPECT_EQ(MergeEdgeRows(2, "2D28+2D25", "2D22+2D20", "2D18+2D16"), "2D28+2D25+2D22+2D20+2D18+2D16");
    // A known diameter still adds when the table is full.
    CZongJinOneEdge e = EdgeOfRows("2D28+2D25", "2D22+2D20", "2D18+2D16");
    e.m_szPJ[2] = "2D14+2D28";
    e.Reset(0);
    // The 28 mm bars of rows 1 and 3 join at the place where 28 first appeared, so terms follow
    // first appearance.
    EXPECT_EQ(e.m_szOneEdgePJ, "4D28+2D25+2D22+2D20+2D14");
    EXPECT_EQ(MergeEdgeRows(2, "2D12+2D14", "2D16+2D18", "2D20+2D22"), "2D12+2D14+2D16+2D18+2D20+2D22");
    EXPECT_EQ(MergeEdgeRows(2, "", "", ""), "");
}

TEST(SdBarRecordEdge, SelectOkAtHundredBars) {
    CZongJinOneEdge e;
    // The limit is inclusive: 100 bars pass and 101 fail. An edge without text passes too.
    e.m_szOneEdgePJ = "100D12";
    EXPECT_EQ(e.bSelectOk(), 1);
    e.m_szOneEdgePJ = "101D12+2D14";
    EXPECT_EQ(e.bSelectOk(), 0);
    e.m_szOneEdgePJ = "";
    EXPECT_EQ(e.bSelectOk(), 1);
}

// Derived values and row texts may differ without making two edges unequal, so a caller that
// changes only m_szPJ must split it before comparing.
TEST(SdBarRecordEdge, NotEqualComparesGroupsAndMarksOnly) {
    CZongJinOneEdge base = EdgeOfRows("4D25", "2D25+2D20", "");
    base.Reset(0);
    struct Case {
        const char* what;
        void (*change)(CZongJinOneEdge&);
        int expected;
    };
    const Case cases[] = {
        {"row text", [](CZongJinOneEdge& e) { e.m_szPJ[0] = "9D9"; }, 0},
        {"edge text", [](CZongJinOneEdge& e) { e.m_szOneEdgePJ = "1D8"; }, 0},
        {"area", [](CZongJinOneEdge& e) { e.m_dArea = 1.0; }, 0},
        {"count", [](CZongJinOneEdge& e) { e.m_nPaiNum = 3; }, 0},
        {"flag 3", [](CZongJinOneEdge& e) { e.m_Pai[2].m_nFlag3 = 1; }, 0},
        {"first group", [](CZongJinOneEdge& e) { e.m_Pai[1].m_szPJ1 = "2D28"; }, 1},
        {"second group", [](CZongJinOneEdge& e) { e.m_Pai[2].m_szPJ2 = "1D8"; }, 1},
        {"mark 1", [](CZongJinOneEdge& e) { e.m_Pai[0].m_nMark1 = 3; }, 1},
        {"mark 2", [](CZongJinOneEdge& e) { e.m_Pai[2].m_nMark2 = 3; }, 1},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so a result can be traced to that one field.
        CZongJinOneEdge other = base;
        c.change(other);
        EXPECT_EQ(base != other, c.expected) << c.what;
    }
}

TEST(SdBarRecordCopy, AssignmentCopiesEveryField) {
    CZongJinOneEdge a = EdgeOfRows("4D25", "2D25+2D20", "");
    a.Reset(0);
    a.m_fas = 45, a.m_fRatio = 0.01f, a.m_fCover = 30, a.m_nActive = 0;
    a.m_Pai[1].m_Bars = {{25, 10.5f}, {20, 50.0f}};
    a.m_Pai[1].m_fValue = 2.5f;
    CZongJinOneEdge b;
    // Assignment yields 1 instead of the record, so it cannot be chained to copy one edge into
    // several.
    EXPECT_EQ(b = a, 1);
    EXPECT_EQ(b.m_szOneEdgePJ, a.m_szOneEdgePJ);
    EXPECT_EQ(b.m_fas, 45);
    EXPECT_EQ(b.m_fCover, 30);
    EXPECT_EQ(b.m_nActive, 0);
    // Asserted, not merely expected, because the next check indexes the second bar.
    ASSERT_EQ(b.m_Pai[1].m_Bars.size(), 2u);
    EXPECT_EQ(b.m_Pai[1].m_Bars[1].m_nD, 20);
    EXPECT_EQ(b.m_Pai[1].m_fValue, 2.5f);
    CGuJin g;
    g.m_szPJ = "d10@100", g.m_nValue[1] = 4, g.m_nMark = 3;
    CGuJin h;
    EXPECT_EQ(h = g, 1);
    EXPECT_EQ(h.m_nValue[1], 4);
    EXPECT_EQ(h.m_szPJ, "d10@100");
}

TEST(SdBarRecordStirrup, ResetGivesAreaPerMetre) {
    // The leg count is left at its default, which supplies the factor 2 in the expected area.
    CGuJin g;
    g.m_szPJ = "d8@200";
    EXPECT_EQ(g.Reset(), 1);
    EXPECT_EQ(g.m_nD, 8);
    EXPECT_EQ(g.m_nS, 200);
    // 2 · π·64/4 · 1000/200 = 502.65 mm²/m
    EXPECT_NEAR(g.m_dArea, 2 * kPi * 64 / 4 * 1000 / 200, 1e-9);
    EXPECT_NEAR(g.m_dArea, 502.65, 0.005);
    g.m_nLegs = 4;
    g.m_szPJ = "D12@150";
    g.Reset();
    // Four legs of 12 mm at 150 mm: 4 · 113.10 · 1000/150 = 3015.9 mm²/m.
    EXPECT_NEAR(g.m_dArea, 4 * kPi * 144 / 4 * 1000 / 150, 1e-9);
}

// A spacing of 0 is refused by the notation like an empty one.
TEST(SdBarRecordStirrup, NoSpacingGivesZeroArea) {
    for (const char* text : {"", "junk", "8@", "d8@0", "D12@0"}) {
        CGuJin g;
        g.m_szPJ = text;
        // Reset returns 1 even for text it cannot use, so a caller has to look at the area to
        // notice.
        EXPECT_EQ(g.Reset(), 1) << text;
        EXPECT_EQ(g.m_dArea, 0.0) << text;
        EXPECT_TRUE(std::isfinite(g.m_dArea));
    }
}

}  // namespace
