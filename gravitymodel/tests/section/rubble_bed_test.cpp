// The rubble bed: levels and widths, pressures at top and bottom, side
// lines and ground points, weight of a polygon, and the record.

#include <gtest/gtest.h>

#include <cmath>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "gm_test_support.h"
#include "gravitymodel/jichuang.h"

using gravitymodel::CGRQWJiChuang;
using gravitymodel::CMTGouJianGravity;

namespace {

CGRQWJiChuang PlacedBed() {
    CGRQWJiChuang bed;
    bed.StructLeftX = 10;
    bed.StructWidth = 8;
    return bed;
}

void ExpectPoints(const CDPtArray& got, std::initializer_list<std::pair<double, double>> want) {
    ASSERT_EQ(got.GetSize(), static_cast<int>(want.size()));
    int i = 0;
    for (auto [x, y] : want) {
        EXPECT_NEAR(got[i].x, x, 1e-9) << "point " << i;
        EXPECT_NEAR(got[i].y, y, 1e-9) << "point " << i;
        ++i;
    }
}

}  // namespace

TEST(GmRubbleBed, LevelsAndWidthsOfTheDefaults) {
    CGRQWJiChuang bed = PlacedBed();
    EXPECT_DOUBLE_EQ(bed.GetGCBottom(), -1.0);
    EXPECT_DOUBLE_EQ(bed.GetLKSL(), 1.5);
    EXPECT_DOUBLE_EQ(bed.GetRKSL(), 0.5);
    EXPECT_DOUBLE_EQ(bed.GetLXD(), 10 - 1.5);
    EXPECT_DOUBLE_EQ(bed.GetRXD(), 18 + 0.5);
    bed.UnitSpread = 1;
    EXPECT_DOUBLE_EQ(bed.GetLKSL(), 1.0);
    EXPECT_DOUBLE_EQ(bed.GetRKSL(), 1.0);
    // Two layers spread both thicknesses; a negative extension beyond the
    // spread keeps the structure's edge.
    bed.TwoLayers = 1;
    bed.Thickness = {1.0, 2.0};
    EXPECT_DOUBLE_EQ(bed.GetH(), 3.0);
    EXPECT_DOUBLE_EQ(bed.GetLKSL(), 3.0);
    bed.SeaBottomExt = -5;
    EXPECT_DOUBLE_EQ(bed.GetLXD(), 10.0);
}

TEST(GmRubbleBed, TypeAgainstTheSeabed) {
    struct Case {
        double top, thickness, expected;
    } cases[] = {{-1, 1, 0}, {1, 2, 2}, {1.5, 1, 1}};
    for (const Case& c : cases) {
        CGRQWJiChuang bed;
        bed.SeaBed = 0;
        bed.Top = c.top;
        bed.Thickness[0] = c.thickness;
        EXPECT_EQ(bed.GetJCType(), c.expected) << "top " << c.top;
    }
}

TEST(GmRubbleBed, PressuresOnTheBedTop) {
    const CGRQWJiChuang bed;
    double e = -9, xi = -9, smin = -9, smax = -9;
    // xi = 1 < B/3: triangle over 3·xi, σmax = 2V/(3xi) = 66.667.
    EXPECT_EQ(bed.GetJCDingYL(100, 150, 50, 6, e, xi, smin, smax), 1);
    EXPECT_DOUBLE_EQ(xi, 1.0);
    EXPECT_DOUBLE_EQ(e, 2.0);
    EXPECT_DOUBLE_EQ(smin, 0.0);
    EXPECT_NEAR(smax, 66.667, 1e-3);
    // xi = 3 = B/2: e = 0, uniform V/B = 16.667.
    EXPECT_EQ(bed.GetJCDingYL(100, 300, 0, 6, e, xi, smin, smax), 1);
    EXPECT_DOUBLE_EQ(e, 0.0);
    EXPECT_NEAR(smin, 100.0 / 6, 1e-9);
    EXPECT_NEAR(smax, 100.0 / 6, 1e-9);
    // xi = 2.5: V/B·(1 ± 6e/B) with e = 0.5 → 8.333, 25.
    EXPECT_EQ(bed.GetJCDingYL(100, 250, 0, 6, e, xi, smin, smax), 1);
    EXPECT_NEAR(smin, 100.0 / 6 * 0.5, 1e-9);
    EXPECT_NEAR(smax, 100.0 / 6 * 1.5, 1e-9);
    // No vertical force: both 0, xi and e untouched.
    e = xi = -9;
    EXPECT_EQ(bed.GetJCDingYL(0, 100, 0, 6, e, xi, smin, smax), 0);
    EXPECT_EQ(smin, 0.0);
    EXPECT_EQ(smax, 0.0);
    EXPECT_EQ(xi, -9.0);
    EXPECT_EQ(e, -9.0);
    // Overturned (xi < 0): xi set, e untouched.
    EXPECT_EQ(bed.GetJCDingYL(100, 0, 100, 6, e, xi, smin, smax), 0);
    EXPECT_DOUBLE_EQ(xi, -1.0);
    EXPECT_EQ(e, -9.0);

    EXPECT_DOUBLE_EQ(bed.GetB1(6, 1), 3.0);
    EXPECT_DOUBLE_EQ(bed.GetB1(6, 2.5), 6.0);
}

TEST(GmRubbleBed, PressuresAtTheBedBottom) {
    CGRQWJiChuang bed;
    bed.Material[0].GamaBelow = 10;
    double s1 = 0, s2 = 0, e = 0;
    // B′ = 4 + 2·1 = 6, q = 10: s = 10 + 4σ/6 → 30, 50; e = 6·20/(6·80).
    EXPECT_DOUBLE_EQ(bed.GetJCDiYL(4, 30, 60, s1, s2, e), 6.0);
    EXPECT_DOUBLE_EQ(s1, 30.0);
    EXPECT_DOUBLE_EQ(s2, 50.0);
    EXPECT_DOUBLE_EQ(e, 0.25);
    // Two layers add the second's weight: q = 10 + 5·2.
    bed.TwoLayers = 1;
    bed.Thickness = {1.0, 2.0};
    bed.Material[1].GamaBelow = 5;
    EXPECT_DOUBLE_EQ(bed.GetJCDiYL(4, 0, 0, s1, s2, e), 10.0);
    EXPECT_DOUBLE_EQ(s1, 20.0);
    // Weightless bed without pressure: e = 0, not a division by zero.
    bed.Material[0].GamaBelow = bed.Material[1].GamaBelow = 0;
    e = 7;
    bed.GetJCDiYL(4, 0, 0, s1, s2, e);
    EXPECT_EQ(e, 0.0);
}

TEST(GmRubbleBed, SideLinesAndGroundPoints) {
    CGRQWJiChuang bed = PlacedBed();
    CDPtArray front, back;
    // Bottom corners raised to the spread lines: L − 1.5 and L + B + 0.5.
    bed.GetJiaoDian(front, back);
    ExpectPoints(front, {{10, 0}, {8, 0}, {8.5, -1}});
    ExpectPoints(back, {{18, 0}, {20, 0}, {18.5, -1}});
    // Two layers with a zero shoulder: the shoulder point merges.
    bed.TwoLayers = 1;
    bed.SeaShoulder = 0;
    bed.SeaSlope = {2.0, 1.0};
    bed.UnitSpread = 1;
    bed.SeaBottomExt = 3;  // LXD = 10 − 2 − 3 = 5 < 10 − 2 − 1 = 7: kept
    bed.GetJiaoDian(front, back);
    ExpectPoints(front, {{10, 0}, {8, -1}, {7, -2}});

    CDPtArray pts;
    bed = PlacedBed();
    bed.FrontToe = CDPoint(5, -3, 0);  // below the bed: the whole slope
    EXPECT_EQ(bed.GetQiangQianJieDian(pts), 2);
    ExpectPoints(pts, {{8, 0}, {7, -1}});
    bed.FrontToe = CDPoint(7.5, -0.5, 0);  // within the layer
    bed.GetQiangQianJieDian(pts);
    ExpectPoints(pts, {{8, 0}, {7.5, -0.5}});
    bed.FrontToe = CDPoint(9, 0, 0);  // at the top
    bed.GetQiangQianJieDian(pts);
    ExpectPoints(pts, {{9, 0}});

    bed.BackToe = CDPoint(30, -3, 0);
    bed.GetQiangBeiJieDian(pts);
    ExpectPoints(pts, {{20, 0}, {21, -1}});
    bed.BackToe = CDPoint(20.5, -0.5, 0);
    bed.GetQiangBeiJieDian(pts);
    ExpectPoints(pts, {{20, 0}, {20.5, -0.5}});
    bed.TwoLayers = 1;
    bed.BackToe = CDPoint(21.5, -1.5, 0);  // within layer 2
    bed.GetQiangBeiJieDian(pts);
    ExpectPoints(pts, {{20, 0}, {21, -1}, {21.5, -1.5}});
    bed.BackToe = CDPoint(30, -5, 0);
    bed.GetQiangBeiJieDian(pts);
    ExpectPoints(pts, {{20, 0}, {21, -1}, {22, -2}});
}

TEST(GmRubbleBed, WeightOfAPolygon) {
    CGRQWJiChuang bed;  // γ′ 14, γsat 24
    // Trapezoid, top 10, bottom 8, height 1: area 9; centroid 26/54 below
    // the top edge (h(a + 2b)/(3(a + b))).
    const CDPtArray trapezoid = gm_test::Polygon({{0, 0}, {10, 0}, {9, -1}, {1, -1}});
    CMTGouJianGravity g;
    bed.GetWByPts(trapezoid, 0, g);
    EXPECT_NEAR(g.W, 9 * 14, 1e-9);
    EXPECT_NEAR(g.V, 9, 1e-9);
    EXPECT_NEAR(g.x, 5, 1e-9);
    EXPECT_NEAR(g.y, -26.0 / 54, 1e-9);
    EXPECT_EQ(g.V1, 0.0);
    EXPECT_NEAR(g.V2, 9, 1e-9);
    EXPECT_NEAR(g.Gama2, 14, 1e-9);
    bed.GetWByPts(trapezoid, 1, g);
    EXPECT_NEAR(g.W, 9 * 24, 1e-9);

    // Two layers of 1 m on a 4 × 2 rectangle: 4·14 above, 4·10 below; the
    // centroid is the weight-weighted mean (−0.5·56 − 1.5·40)/96.
    bed.TwoLayers = 1;
    bed.Material[1].GamaBelow = 10;
    bed.GetWByPts(gm_test::Polygon({{0, 0}, {4, 0}, {4, -2}, {0, -2}}), 0, g);
    EXPECT_NEAR(g.W, 96, 1e-9);
    EXPECT_NEAR(g.V, 8, 1e-9);
    EXPECT_NEAR(g.y, -88.0 / 96, 1e-9);
    EXPECT_NEAR(g.Gama2, 12, 1e-9);

    // The layer boundary at −1 misses a polygon 0.5 m deep.
    calcframe::ResetMessageState();
    bed.GetWByPts(gm_test::Polygon({{0, 0}, {4, 0}, {4, -0.5}, {0, -0.5}}), 0, g);
    EXPECT_EQ(g.W, 0.0);
    const auto messages = calcframe::Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().code, 20);
    EXPECT_EQ(messages.back().text, "分层线不在基床填料域之间");

    // A weightless bed keeps the area centroid and γ2 = 0; an empty polygon
    // gives zeros.
    CGRQWJiChuang light;
    light.Material[0].GamaBelow = 0;
    light.GetWByPts(trapezoid, 0, g);
    EXPECT_EQ(g.W, 0.0);
    EXPECT_NEAR(g.y, -26.0 / 54, 1e-9);
    EXPECT_EQ(g.Gama2, 0.0);
    light.GetWByPts(CDPtArray(), 0, g);
    EXPECT_EQ(g.V, 0.0);
    EXPECT_EQ(g.x, 0.0);
    EXPECT_TRUE(std::isfinite(g.Gama2));
}

TEST(GmRubbleBed, SlopeLabels) {
    EXPECT_EQ(CGRQWJiChuang::SlopeText(1.5), "1:1.5");
    EXPECT_EQ(CGRQWJiChuang::SlopeText(2), "1:2");
    EXPECT_EQ(CGRQWJiChuang::SlopeText(1.0), "1:1");
    EXPECT_EQ(CGRQWJiChuang::SlopeText(0.125), "1:0.125");
}

TEST(GmRubbleBed, RecordRoundTripAndOldVersion) {
    CGRQWJiChuang bed;
    bed.TwoLayers = 1;
    bed.Thickness = {1.25, 0.75};
    bed.MaterialIndex = {2, 3};
    bed.SeaSlope = {1.5, 2};
    bed.LandSlope = {1.25, 1};
    bed.Material[1].SetName("块石");
    bed.SoilB[1].BottomElev = -7;
    bed.SeaShoulder = 3;
    bed.LandBottomExt = 0.5;
    auto w = calcframe::TextFile::ToMemory();
    ASSERT_EQ(bed.Save_Data(w.get()), 1);
    w->Puts("END\n");

    CGRQWJiChuang back;
    auto r = calcframe::TextFile::FromBytes(w->Bytes());
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    EXPECT_EQ(gm_test::NextLine(r.get()), "END\n");
    EXPECT_EQ(back.MaterialIndex[1], 3);
    EXPECT_EQ(back.Material[1].Name, "块石");
    auto w2 = calcframe::TextFile::ToMemory();
    back.Save_Data(w2.get());
    w2->Puts("END\n");
    EXPECT_EQ(w2->Bytes(), w->Bytes());

    // Version 0: nothing more is read and the bed keeps its values.
    auto old = calcframe::TextFile::FromBytes("0\n1\nEND\n");
    CGRQWJiChuang kept;
    EXPECT_EQ(kept.Load_Data(old.get()), 1);
    EXPECT_EQ(kept.TwoLayers, 0);
    EXPECT_EQ(gm_test::NextLine(old.get()), "1\n");
    EXPECT_EQ(kept.Load_Data(nullptr), 0);
    EXPECT_EQ(kept.Save_Data(nullptr), 0);
}

namespace {

using namespace gravitymodel;

// The default bed (1 m, shoulders 2, slopes 1) under a 13.4 m base at x 0,
// top −14, in a flat trench: both excavation lines start at the bottom
// corners and rise 4 over 4.
struct Trench {
    CGRQWJiChuang bed;
    CMTGeoTerrain front, back;
    Trench() {
        bed.Top = -14;
        bed.SeaBed = -10;
        bed.StructLeftX = 0;
        bed.StructWidth = 13.4;
        front.X0 = bed.GetLXD();
        front.Y0 = bed.GetGCBottom();
        front.Forward = 0;
        front.SegCount = 0;
        front.AddSection(4, 4);
        back.X0 = bed.GetRXD();
        back.Y0 = bed.GetGCBottom();
        back.SegCount = 0;
        back.AddSection(4, 4);
    }
};

TEST(GmRubbleBed, WeightInItsTrench) {
    Trench t;
    CDPtArray outline;
    ASSERT_GT(t.bed.GetGouJianJiaoDian(t.front, t.back, outline), 3);
    // Independent shoelace of the outline.
    double a = 0, cx = 0, cy = 0;
    for (int i = 0; i < outline.GetSize(); ++i) {
        const CDPoint& p = outline[i];
        const CDPoint& q = outline[(i + 1) % outline.GetSize()];
        const double k = p.x * q.y - q.x * p.y;
        a += k;
        cx += (p.x + q.x) * k;
        cy += (p.y + q.y) * k;
    }
    a /= 2, cx /= 6 * a, cy /= 6 * a;
    // The bed between the slopes where the trench walls (slope 1, from the
    // bottom corners −1.5 and 13.9) cut them: top 2 … 15.4 at −14, bottom
    // −1.5 … 13.9 at −15, sides up the trench from there.
    EXPECT_GT(std::fabs(a), 14.0);
    CMTGouJianGravity g;
    t.bed.GetGouJianW(0, t.front, t.back, g);
    EXPECT_NEAR(g.V, std::fabs(a), 1e-9);
    EXPECT_NEAR(g.W, std::fabs(a) * t.bed.Material[0].GamaBelow, 1e-9);
    EXPECT_NEAR(g.x, cx, 1e-9);
    EXPECT_NEAR(g.y, cy, 1e-9);

    double xMin = 0, xMax = 0, yBottom = 0;
    ASSERT_EQ(t.bed.GetBotLine(t.front, t.back, xMin, xMax, yBottom), 1);
    EXPECT_NEAR(yBottom, -15, 1e-12);
    EXPECT_NEAR(xMin, t.bed.GetLXD(), 1e-9);
    EXPECT_NEAR(xMax, t.bed.GetRXD(), 1e-9);

    // The calculation part: from the front line's start to the base's back
    // edge; its weight is less than the whole.
    CDPtArray part;
    ASSERT_GT(t.bed.GetCalcJiaoDian(t.front, t.back, part), 2);
    for (int i = 0; i < part.GetSize(); ++i) {
        EXPECT_GE(part[i].x, t.front.X0 - 1e-9);
        EXPECT_LE(part[i].x, 13.4 + 1e-9);
    }
    CMTGouJianGravity c;
    t.bed.GetCalcW(0, t.front, t.back, c);
    EXPECT_GT(c.W, 0);
    EXPECT_LT(c.W, g.W);

    // Two layers of one material: the two parts weigh what the outline does.
    Trench two;
    two.bed.TwoLayers = 1;
    two.bed.Thickness = {0.5, 0.5};
    two.bed.Material[1] = two.bed.Material[0];
    CDPtArray outline2;
    two.bed.GetGouJianJiaoDian(two.front, two.back, outline2);
    double a2 = 0;
    for (int i = 0; i < outline2.GetSize(); ++i) {
        const CDPoint& p = outline2[i];
        const CDPoint& q = outline2[(i + 1) % outline2.GetSize()];
        a2 += (p.x * q.y - q.x * p.y) / 2;
    }
    CMTGouJianGravity w2;
    two.bed.GetGouJianW(0, two.front, two.back, w2);
    EXPECT_NEAR(w2.V, std::fabs(a2), 1e-9);
    EXPECT_NEAR(w2.W, std::fabs(a2) * two.bed.Material[0].GamaBelow, 1e-9);
}

}  // namespace
