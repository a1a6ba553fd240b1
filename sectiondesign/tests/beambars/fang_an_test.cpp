// Layout schemes: counting, rows 2 and 3, shares of the parts, positions
// and diameters.

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <sectiondesign/bar_select.h>
#include <sectiondesign/fang_an.h>

namespace {

using sectiondesign::barlists::BarArea;

CZongJin Row(int n1, int d1, int n2 = 0, int d2 = 0) {
    CZongJin r;
    r.m_nN1 = n1, r.m_nD1 = d1, r.m_nN2 = n2, r.m_nD2 = d2, r.m_bTwoD = n2 > 0;
    r.m_fAs = n1 * BarArea(static_cast<float>(d1)) + n2 * BarArea(static_cast<float>(d2));
    return r;
}

bool LastMessageIs(const char* text) {
    const auto messages = calcframe::Messages();
    return !messages.empty() && messages.back().text == text && messages.back().code == 0;
}

TEST(SdLayoutCount, GenShuAndRowTexts) {
    // 1000 / 314.16 = 3.18
    EXPECT_EQ(CFangAn::GenShu(1000, 20, 1), 4);
    EXPECT_EQ(CFangAn::GenShu(1000, 20, 0), 3);
    EXPECT_EQ(CFangAn::GenShu(4 * BarArea(20), 20, 1), 4);
    EXPECT_EQ(Row(4, 25).GetString(), "4D25");
    EXPECT_EQ(Row(3, 25, 2, 20).GetString(), "3D25+2D20");
    CFangAn f;
    f.m_Pai1 = Row(4, 25), f.m_Pai2 = Row(2, 20), f.m_Pai3 = Row(2, 16);
    f.m_nPaiNum = 2;
    EXPECT_FLOAT_EQ(f.GetAsAll(), f.m_Pai1.m_fAs + f.m_Pai2.m_fAs);
    f.m_nPaiNum = 3;
    EXPECT_FLOAT_EQ(f.GetAsAll(), f.m_Pai1.m_fAs + f.m_Pai2.m_fAs + f.m_Pai3.m_fAs);
}

TEST(SdLayoutRows, Deal23Pai) {
    CFangAn f;
    f.m_Pai1 = Row(3, 25, 2, 20);
    EXPECT_EQ(f.Deal23Pai(500, 3, 2), 1);
    EXPECT_EQ(f.m_Pai2.GetString(), "3D25+2D20");
    // One diameter: 600 mm² of 20 mm is 2 bars, made odd like row 1's 5.
    f.m_Pai1 = Row(5, 20);
    f.m_bParity = 1;
    EXPECT_EQ(f.Deal23Pai(600, 2, 2), 1);
    EXPECT_EQ(f.m_Pai2.m_nN1, 3);
    EXPECT_EQ(f.m_Pai2.m_nD1, 20);
    EXPECT_FLOAT_EQ(f.m_Pai2.m_fAs, 3 * BarArea(20));
    f.m_bParity = 0;
    f.Deal23Pai(600, 2, 3);
    EXPECT_EQ(f.m_Pai3.m_nN1, 2);
    // Two diameters: c = 3 of 25 (1473), e = 4 of 20 (1257): g > h and row
    // 1's total 5 ≥ 4, so the row takes the second diameter.
    f.m_Pai1 = Row(3, 25, 2, 20);
    f.Deal23Pai(1100, 2, 2);
    EXPECT_EQ(f.m_Pai2.m_nD1, 20);
    EXPECT_EQ(f.m_Pai2.m_nN1, 4);
    EXPECT_EQ(f.m_Pai2.m_bTwoD, 0);
}

TEST(SdLayoutShares, RectangleTableAndRowIndex) {
    CFangAn f;
    const int expected[6][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1}, {2, 1, 2}};
    float widths[3] = {0, 200, 100};
    for (int b = 4; b <= 9; ++b) {
        f.m_Pai1 = Row(b, 20);
        int counts[3] = {-1, -1, -1};
        ASSERT_EQ(f.Get3Num(0, counts, widths), 1);
        EXPECT_EQ(counts[0], expected[b - 4][0]) << b;
        EXPECT_EQ(counts[1], expected[b - 4][1]) << b;
        EXPECT_EQ(counts[2], expected[b - 4][2]) << b;
    }
    f.m_Pai1 = Row(8, 20);
    int counts[3] = {};
    f.Get3Num_olo(0, counts, widths);
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[2], 2);
    f.m_Pai1 = Row(10, 20);
    counts[0] = 7;
    EXPECT_EQ(f.Get3Num(0, counts, widths), 1);
    EXPECT_EQ(counts[0], 7);
    calcframe::ResetMessageState();
    EXPECT_EQ(f.Get3Num(3, counts, widths), 0);
    EXPECT_TRUE(LastMessageIs("排数错误"));
}

TEST(SdLayoutShares, FlangedShapesAndLegRules) {
    CFangAn f;
    f.m_JMData.m_nShape = 1;
    f.m_Pai1 = Row(10, 20);
    float widths[3] = {200, 400, 200};
    int counts[3] = {};
    // left = trunc(0.25 · 6 + 0.25) = 1, right 1, central 10 − 2 − 4 = 4.
    ASSERT_EQ(f.Get3Num(0, counts, widths), 1);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 4);
    EXPECT_EQ(counts[2], 1);
    // Six bars in a wide web: central 0, which three legs cannot serve.
    f.m_Pai1 = Row(6, 20);
    float wide[3] = {400, 100, 400};
    f.m_nLegs = 3;
    EXPECT_EQ(f.Get3Num(0, counts, wide), 0);
    // Four legs move one bar from each side into the centre.
    f.m_nLegs = 4;
    ASSERT_EQ(f.Get3Num(0, counts, wide), 1);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 0);
    // Row 2 is not bound by the legs.
    f.m_Pai2 = Row(6, 20);
    f.m_nLegs = 3;
    ASSERT_EQ(f.Get3Num(1, counts, wide), 1);
    EXPECT_EQ(counts[1], 0);
    // L section: right = trunc(300/400 · 4 + 0.75) = 3, central 7 − 3 − 3 = 1.
    f.m_JMData.m_nShape = 6;
    f.m_nLegs = 2;
    f.m_Pai1 = Row(7, 20);
    float lWidths[3] = {0, 100, 300};
    ASSERT_EQ(f.Get3Num(0, counts, lWidths), 1);
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 3);
}

TEST(SdLayoutShares, OlderSharesOfZeroWidthSides) {
    CFangAn f;
    f.m_JMData.m_nShape = 2;
    f.m_Pai1 = Row(6, 20);
    // No left and no central width: the left share is 0, not 0/0.
    float widths[3] = {0, 0, 300};
    int counts[3] = {-1, -1, -1};
    // right = trunc(2 · 1 + 1) = 3, central 6 − 0 − 3 − 4 = −1, raised by 2
    // with one bar from each side (the left, 0, goes to −1 as the rule has
    // it).
    ASSERT_EQ(f.Get3Num_olo(0, counts, widths), 1);
    EXPECT_EQ(counts[0], -1);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 2);
}

TEST(SdLayoutPositions, EvenAndFiveLegPositions) {
    CFangAn f;
    f.m_nPaiNum = 2;
    int counts[3] = {5, 1, 0};
    float x[3][CFangAn::kMaxPositions] = {};
    int d[3][CFangAn::kMaxPositions] = {};
    ASSERT_EQ(f.GJPaiWeiAverage(counts, x, d, 100), 1);
    const float expected[5] = {-100, -50, 0, 50, 100};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(x[0][i], expected[i]);
    EXPECT_FLOAT_EQ(x[1][0], 0);
    EXPECT_EQ(d[0][0], 0);  // the diameter table is not written

    // G = (1000 − 100 + 10)/4 = 227.5, x0 = −455 + 12.5 + 5 = −437.5.
    f.m_JMData.m_fb = 1000, f.m_fCover = 50, f.m_fGJD = 10, f.m_fD = 25;
    f.m_Pai1 = Row(5, 25);
    float row[CFangAn::kMaxPositions] = {};
    int dia[CFangAn::kMaxPositions] = {};
    ASSERT_EQ(f.GJPaiWei5Zhi(0, row, dia), 1);
    const float five[5] = {-437.5f, -210.0f, 0.0f, 210.0f, 437.5f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(row[i], five[i]);
    // x1 = x0 + G − 35 = −245, or x0 + G/2 with the working flag.
    f.m_Pai1 = Row(7, 25);
    ASSERT_EQ(f.GJPaiWei5Zhi(0, row, dia), 1);
    EXPECT_FLOAT_EQ(row[1], -245.0f);
    EXPECT_FLOAT_EQ(row[5], 245.0f);
    f.m_JMData.m_nWork[0] = 1;
    f.GJPaiWei5Zhi(0, row, dia);
    EXPECT_FLOAT_EQ(row[1], -437.5f + 113.75f);
    f.m_Pai1 = Row(6, 25);
    EXPECT_EQ(f.GJPaiWei5Zhi(0, row, dia), 0);
    f.m_Pai2 = Row(2, 25);
    ASSERT_EQ(f.GJPaiWei5Zhi(1, row, dia), 1);
    EXPECT_FLOAT_EQ(row[0], -437.5f);
    EXPECT_FLOAT_EQ(row[1], 437.5f);
}

TEST(SdLayoutPositions, InnerLegPositions) {
    CFangAn f;
    float src[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    float dst[9] = {};
    f.GJPaiWeiTiaoZheng(src, 6, dst, 4);
    EXPECT_EQ(dst[1], 2);
    EXPECT_EQ(dst[2], 3);
    f.GJPaiWeiTiaoZheng(src, 9, dst, 8);
    const float eight[6] = {1, 2, 3, 5, 6, 7};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dst[1 + i], eight[i]);
    float one[9] = {-9, -9, -9, -9, -9, -9, -9, -9, -9};
    f.GJPaiWeiTiaoZheng(src, 6, one, 1);
    EXPECT_EQ(one[0], 2);
    f.GJPaiWeiTiaoZheng(src, 7, one, 4);  // not in the table
    EXPECT_EQ(one[1], -9);
}

TEST(SdLayoutPositions, RowOverThreeParts) {
    CFangAn f;
    f.m_Pai1 = Row(5, 25);
    float widths[3] = {0, 200, 100};
    int counts[3] = {0, 1, 1};
    float x[CFangAn::kMaxPositions] = {};
    int d[CFangAn::kMaxPositions] = {};
    ASSERT_EQ(f.GJPaiWei_3(0, widths, counts, x, d), 1);
    const float expected[5] = {-100, 0, 100, 150, 200};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(x[i], expected[i]);
        EXPECT_EQ(d[i], 25);
    }
    // Row 2 of two bars: −w1/2 and w1/2 + w2.
    f.m_Pai2 = Row(2, 20);
    ASSERT_EQ(f.GJPaiWei_3(1, widths, counts, x, d), 1);
    EXPECT_FLOAT_EQ(x[0], -100);
    EXPECT_FLOAT_EQ(x[1], 200);
    // Too few bars in row 1.
    f.m_Pai1 = Row(2, 25);
    EXPECT_EQ(f.GJPaiWei_3(0, widths, counts, x, d), 0);
    // A T section with two diameters and a first count other than 4: −100.
    f.m_JMData.m_nShape = 2;
    f.m_nLegs = 4;
    f.m_Pai1 = Row(5, 25, 3, 20);
    float tw[3] = {300, 300, 300};
    int tc[3] = {0, 4, 0};
    calcframe::ResetMessageState();
    EXPECT_EQ(f.GJPaiWei_3(0, tw, tc, x, d), -100);
    // Central four bars of four legs: fixed fractions of w1.
    EXPECT_FLOAT_EQ(x[2], -100);
    EXPECT_FLOAT_EQ(x[3], -50);
    EXPECT_FLOAT_EQ(x[4], 50);
    EXPECT_FLOAT_EQ(x[5], 100);
    EXPECT_EQ(d[2], 20);
    EXPECT_EQ(d[0], 25);
    tc[1] = 7;
    f.GJPaiWei_3(0, tw, tc, x, d);
    EXPECT_TRUE(LastMessageIs("纵筋根数超"));
}

TEST(SdLayoutDiameters, SymmetricPatterns) {
    CFangAn f;
    int d[CFangAn::kMaxPositions] = {};
    EXPECT_EQ(f.DoPaiWeiD(d, 3, 2, 25, 20, 1), "");
    const int expected[5] = {25, 20, 25, 20, 25};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d[i], expected[i]);
    // The larger diameter takes the pattern: 2 of 20 and 5 of 25 with the
    // flag gives e = 5 of 25: c d c c c d c.
    f.m_bLargerFirst = 1;
    EXPECT_EQ(f.DoPaiWeiD(d, 2, 5, 20, 25, 1), "");
    const int seven[7] = {25, 20, 25, 25, 25, 20, 25};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d[i], seven[i]);
    f.m_bLargerFirst = 0;
    EXPECT_EQ(f.DoPaiWeiD(d, 1, 3, 25, 20, 1), "钢筋根数无双数");
    EXPECT_EQ(f.DoPaiWeiD(d, 5, 5, 25, 20, 1), "钢筋根数错误");
    EXPECT_EQ(f.DoPaiWeiD(d, 1, 1, 25, 20, 1), "钢筋根数无双数");
    EXPECT_EQ(f.DoPaiWeiD(d, 4, 0, 22, 0, 0), "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d[i], 22);
    // An unlisted odd combination leaves the positions.
    int kept[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(f.DoPaiWeiD(kept, 0, 3, 25, 20, 1), "");
    EXPECT_EQ(kept[0], 7);
}

}  // namespace
