// The beam bar-selection object: spacing, fitting and the scheme ranking.

#include <gtest/gtest.h>

#include <vector>

#include <sectiondesign/bar_select.h>
#include <sectiondesign/beam_xuan_jin.h>

namespace {

using sectiondesign::barlists::BarArea;

TEST(SdBeamXuanJinFit, SpacingWidthAndDiameter) {
    EXPECT_EQ(CBeamXuanJin::JinJu(20, 1), 25);
    EXPECT_EQ(CBeamXuanJin::JinJu(20, 0), 30);
    EXPECT_EQ(CBeamXuanJin::JinJu(25, 0), 37);
    EXPECT_EQ(CBeamXuanJin::JinJu(32, 1), 32);
    CBeamXuanJin x;
    // s = 37, x = 300 − 25 − 37 = 238, 238 / 62 → 3 (5·25 + 4·37 = 273 ≤ 300).
    EXPECT_EQ(x.GetMaxNum(25, 25, 300, 0), 3);
    EXPECT_EQ(x.GetMaxNum(25, 25, 61, 0), -1);
    EXPECT_EQ(x.GetMaxNum(25, 25, 62, 0), 0);
    // 4 bars: 4·20 + 2·35 + 3·25 = 225.
    EXPECT_FLOAT_EQ(x.LiangKuan(1000, 20, 35, 1, 1), 225.0f);
    EXPECT_FLOAT_EQ(x.LiangKuan(1000, 20, 35, 1, 0), 60.0f + 70.0f + 50.0f);
    EXPECT_NEAR(x.ZhiJin(1963.5f, 4), 25.0f, 1e-4f);
    EXPECT_EQ(x.GenShu(1000, 20, 1), 4);
    x.m_DList = {16, 20, 25};
    EXPECT_EQ(x.FindD(20), 1);
    EXPECT_EQ(x.FindD(22), -1);
}

TEST(SdBeamXuanJinFit, LargestRowArea) {
    CBeamXuanJin x;
    x.m_DList = {16, 25};
    // Rectangle, no left part: 25 mm: m1 = trunc((200 − 25 − 25)/50) = 3,
    // m2 = trunc((100 − 50)/50) = 1 → 7 bars; 16 mm: m1 = trunc(159/41) = 3,
    // m2 = trunc(59/41) = 1 → 7 bars. The larger area wins.
    float widths[3] = {0, 200, 100};
    EXPECT_FLOAT_EQ(x.GetMaxAsOnePai(widths, 1), 7 * BarArea(25));
    // A T section with four legs needs two bars in the central part.
    x.m_JMData.m_nShape = 2;
    x.m_nLegs = 4;
    float narrow[3] = {0, 90, 100};
    // 25 mm: m1 = trunc(40/50) = 0 → skipped; 16 mm: m1 = trunc(49/41) = 1
    // → skipped.
    EXPECT_FLOAT_EQ(x.GetMaxAsOnePai(narrow, 1), 0.0f);
    float threeParts[3] = {100, 200, 100};
    EXPECT_FLOAT_EQ(x.GetMaxAsOnePai(threeParts, 1), (1 + 3 + 1 + 4) * BarArea(25));
}

CFangAn Scheme(float area, int count, int tag) {
    CFangAn f;
    f.m_Pai1.m_fAs = area;
    f.m_Pai1.m_nN1 = count;
    f.m_nValue = tag;
    return f;
}

TEST(SdBeamXuanJinSchemes, RankedByRowOneArea) {
    CBeamXuanJin x;
    CFangAn s = Scheme(100, 4, 1);
    EXPECT_EQ(x.AddOneFangAn(&s, 10), 0);  // no list attached
    std::vector<CFangAn> list;
    x.m_pFangAn = &list;
    const CFangAn schemes[] = {Scheme(300, 4, 1), Scheme(100, 4, 2), Scheme(300, 4, 3), Scheme(200, 4, 4),
                               Scheme(50, 12, 5)};
    for (const CFangAn& scheme : schemes) EXPECT_EQ(x.AddOneFangAn(&scheme, 10), 1);
    ASSERT_EQ(list.size(), 4u);  // the 12-bar scheme exceeds the count
    const int order[] = {2, 4, 1, 3};  // equal areas in order of arrival
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list[i].m_nValue, order[i]);
    // Beyond the limit the scheme at position `limit` goes.
    for (int i = 0; i < 7; ++i) {
        const CFangAn small = Scheme(10.0f + i, 4, 10 + i);
        x.AddOneFangAn(&small, 10);
    }
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.back().m_nValue, 1);  // the eleventh, scheme 3, was dropped
}

}  // namespace
