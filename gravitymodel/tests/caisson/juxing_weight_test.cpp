// Outline, self-weight, fill weight, wall outlines and inserted blocks of
// the rectangular caisson, against hand-worked volumes.

#include <gtest/gtest.h>

#include <cmath>

#include "gravitymodel/chenxiang_juxing.h"

namespace {

using namespace gravitymodel;

// One default cell (3.75 × 3.7, 18 high, haunches 0.2 / 0.6 × 0.4): the prism
// above the haunch (3.75·3.7 − 2·0.2²)·17.6 = 242.792 plus the haunch loft
// 0.4/6·(2.55·2.5 + 4·9.745 + 13.795) = 3.943333 gives 246.735333 m³.
constexpr double kCell = 242.792 + 0.4 / 6 * (2.55 * 2.5 + 4 * 9.745 + 13.795);
// Box 12.4·20·18.7 = 4637.6, toe 0.6·20 = 12.
constexpr double kVolume = 4637.6 - 15 * kCell + 12;

TEST(GmRectCaissonWeight, DefaultCaissonAgainstHandVolumes) {
    CGRQWChenXiang_JuXing c;
    CMTGouJianGravity g;
    g.z = 99;  // not the caisson's to change
    EXPECT_EQ(c.GetGouJianW(0, 0, g), 1);
    EXPECT_NEAR(kVolume / 20, 47.4285, 1e-4);
    EXPECT_NEAR(g.V, kVolume / 20, 1e-9);
    EXPECT_NEAR(g.W, 24 * kVolume / 20, 1e-8);  // 1138.284
    EXPECT_NEAR(g.V1, g.V, 1e-9);
    EXPECT_DOUBLE_EQ(g.V2, 0);
    EXPECT_NEAR(g.x, 6.0184, 1e-4);
    EXPECT_NEAR(g.y, 7.6494, 1e-4);
    EXPECT_DOUBLE_EQ(g.z, 99);
    EXPECT_DOUBLE_EQ(g.Gama1, 24);
    EXPECT_DOUBLE_EQ(g.Gama2, 14);
    EXPECT_NEAR(c.m_ResCells.VAbove, 15 * kCell, 1e-8);
    EXPECT_EQ(c.m_CellRes.size(), 1u);  // equal rows keep one cell

    c.GetGouJianW(0, 18.7, g);
    EXPECT_NEAR(g.W, 14 * kVolume / 20, 1e-8);  // 663.999
    EXPECT_NEAR(g.V2, g.V, 1e-9);
    c.GetGouJianW(1, 18.7, g);
    EXPECT_NEAR(g.W, 24 * kVolume / 20, 1e-8);

    c.m_HQB[2] = 3.5;
    c.m_HQB[0] = 4.0;
    c.GetGouJianW(0, 5, g);
    EXPECT_EQ(c.m_CellRes.size(), 3u);
}

TEST(GmRectCaissonWeight, LevelSweepKeepsTheVolume) {
    CGRQWChenXiang_JuXing c;
    CMTGouJianGravity g;
    double lastBelow = -1;
    for (double level = -1; level <= 20; level += 0.37) {
        c.GetGouJianW(0, level, g);
        EXPECT_NEAR(g.V1 + g.V2, kVolume / 20, 1e-8) << level;
        EXPECT_GE(g.V2, lastBelow - 1e-12) << level;
        lastBelow = g.V2;
        CMTGouJianGravity dry;
        c.GetGouJianW(1, level, dry);
        EXPECT_NEAR(dry.W, 24 * kVolume / 20, 1e-8) << level;
    }
}

TEST(GmRectCaissonWeight, ChambersAndSymmetry) {
    CGRQWChenXiang_JuXing c;
    CMTGouJianGravity g;
    c.GetGouJianW(0, 5, g);
    EXPECT_DOUBLE_EQ(c.m_ResDLQ.V, 0);
    // One chamber: w = 12.4 − 0.4 − 0.4 = 11.6, plan (11.6 + 11.0)·0.2/2 = 2.26.
    c.m_bDLQLeft = 1;
    c.GetGouJianW(0, 5, g);
    EXPECT_NEAR(c.m_ResDLQ.V, 2.26 * 18.7, 1e-9);
    c.m_bDLQRight = 1;
    c.GetGouJianW(0, 5, g);
    EXPECT_NEAR(c.m_ResDLQ.V, 2 * 2.26 * 18.7, 1e-9);

    CGRQWChenXiang_JuXing sym;
    sym.m_ToeQ.m_Len = 0;
    sym.m_tHB = sym.m_tQB;
    sym.CalHQB();
    sym.GetGouJianW(0, 3, g);
    EXPECT_NEAR(g.x, sym.m_B / 2, 1e-9);
}

TEST(GmRectCaissonWeight, WeightlessMaterialKeepsTheVolumeCentroid) {
    CGRQWChenXiang_JuXing c;
    CMTGouJianGravity g, ref;
    c.GetGouJianW(1, 5, ref);  // one unit weight throughout: the volume centroid
    c.Material.GamaAbove = c.Material.GamaBelow = 0;
    c.GetGouJianW(0, 5, g);
    EXPECT_DOUBLE_EQ(g.W, 0);
    ASSERT_TRUE(std::isfinite(g.x) && std::isfinite(g.y));
    EXPECT_NEAR(g.x, ref.x, 1e-9);
    EXPECT_NEAR(g.y, ref.y, 1e-9);
}

TEST(GmRectCaissonWeight, OutlineCornersAndToes) {
    CGRQWChenXiang_JuXing c;
    c.FrontX = 3;
    c.m_ToeH.m_Len = 0.5;
    c.m_bNT_HB = 1;
    CDPtArray pts;
    ASSERT_EQ(c.GetGouJianJiaoDian(pts), 10);
    const double b = 13.4 - 1.0 - 0.5;
    EXPECT_EQ(pts[0], CDPoint(3, 0, 0));
    EXPECT_EQ(pts[1], CDPoint(3 + b + 0.25, 0, 0));
    EXPECT_EQ(pts[5], CDPoint(3 + b + 0.5, 0.4 - 18.7, 0));
    EXPECT_EQ(pts[6], CDPoint(3 + b + 0.5, -18.7, 0));
    EXPECT_EQ(pts[9], CDPoint(3, 0.8 - 18.7, 0));
    EXPECT_EQ(c.Corners[2], CDPoint(2, -18.7, 0));
    EXPECT_NEAR(c.Get_RBX_NoBack(), 3 + b, 1e-12);
}

TEST(GmRectCaissonWeight, FillOfEqualRows) {
    CGRQWChenXiang_JuXing c;
    for (auto& fill : c.m_TianLiao) fill.ServiceHeight = {10, 0};
    CMTGouJianGravity total;
    c.GetTianLiaoW(0, 0, 0, total, nullptr);
    // Fill to 10 m above the cell floor in 15 cells: haunch loft 3.943333 and
    // 13.795·9.6 above it; level 0 lies below the cell floor (all dry).
    const double perCell = 0.4 / 6 * (2.55 * 2.5 + 4 * 9.745 + 13.795) + 13.795 * 9.6;
    const double gamma = c.m_TianLiao[0].Material[0].GamaAbove;
    EXPECT_NEAR(total.W, 15 * perCell * gamma / 20, 1e-8);
    EXPECT_NEAR(total.V, 15 * perCell / 20, 1e-8);
    EXPECT_NEAR(total.x, 0.4 + 3.75 + 0.2 + 3.75 / 2, 1e-9);  // the middle row
    // Heights: the prism 132.432 m³ at 5.2, the haunch loft at 0.4·0.562722
    // (its area 6.375 + 6.06t + 1.36t² over t = 0 … 1), plus the slab 0.7.
    EXPECT_NEAR(total.y, (13.795 * 9.6 * 5.2 + (perCell - 13.795 * 9.6) * 0.4 * 5.5475 / 9.858333) / perCell + 0.7,
                1e-5);

    CMTGouJianGravity layers[2];
    c.GetTianLiaoW(0, 0, 0, total, layers);
    EXPECT_NEAR(layers[0].W, total.W, 1e-9);
    EXPECT_NEAR(layers[0].y, total.y, 1e-9);
    EXPECT_DOUBLE_EQ(layers[1].W, 0);
}

TEST(GmRectCaissonWeight, WallOutline) {
    CGRQWChenXiang_JuXing c;
    c.m_ToeQ.m_Len = 0;
    c.m_JQJ_DBB = 0;
    std::vector<CDPoint> pts;
    c.GetCMTWallRegion(0, pts, 2, 5);
    ASSERT_GE(pts.size(), 4u);
    EXPECT_EQ(pts[0], CDPoint(2, 5 - 18.7, 0));
    EXPECT_EQ(pts[1], CDPoint(2, 5, 0));
    EXPECT_EQ(pts.front(), pts.back());
    for (std::size_t i = 1; i < pts.size(); ++i) EXPECT_FALSE(pts[i] == pts[i - 1]);
}

TEST(GmRectCaissonWeight, InsertedBlock) {
    CGRQWChenXiang_JuXing c;
    c.FrontX = 5;
    c.BottomY = -10;  // top at 8.7
    CMTMaterial_GJ concrete;
    CMTGouJianGravity g;
    g.W = 123;
    EXPECT_EQ(c.GetInsertGravity(1, 0, 2, concrete, 0, -100, g), 0);
    EXPECT_EQ(c.GetInsertGravity(-5, 1, 3, concrete, 0, -100, g), 0);
    EXPECT_DOUBLE_EQ(g.W, 123);
    // Wholly inside the front row of cells: 2 × 1 m of concrete in air.
    EXPECT_EQ(c.GetInsertGravity(1, 1, 2, concrete, 0, -100, g), 1);
    EXPECT_NEAR(g.W, 48, 1e-6);
    // Over the front wall: the window 1 × 1 m less the wall's 0.4 × 1 m.
    EXPECT_EQ(c.GetInsertGravity(-1, 1, 2, concrete, 0, -100, g), 1);
    EXPECT_NEAR(g.V, 0.6, 1e-6);
    EXPECT_NEAR(g.W, 0.6 * 24, 1e-5);
}

}  // namespace

namespace {

TEST(GmRectCaissonWeight, WallOpeningsComeOff) {
    using namespace gravitymodel;
    CGRQWChenXiang_JuXing c;
    CMTGouJianGravity plain, holed;
    c.GetGouJianW(0, 0, plain);
    c.m_bOpens = 1;
    c.m_OpensQB.HasOpens = 1;
    c.m_OpensQB.Lists[0].HasOpens = 1;  // one opening 0.5 m below the top in each of 5 columns
    c.GetGouJianW(0, 0, holed);
    // 0.8 × 1.0 with chamfers 0.2: 0.72 m² through the 0.4 m front wall.
    EXPECT_NEAR(plain.V - holed.V, 5 * 0.72 * 0.4 / 20, 1e-9);
    EXPECT_NEAR(c.m_ResHoles.V, 5 * 0.72 * 0.4, 1e-9);
    EXPECT_NEAR(c.m_HolesZ[0], 18.7 - 1.0, 1e-9);  // its centre 1 m below the top
    c.m_bOpens = 0;
    c.GetGouJianW(0, 0, holed);
    EXPECT_NEAR(holed.V, plain.V, 1e-12);
}

}  // namespace
