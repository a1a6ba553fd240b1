// The section's stored actions reduced to forces and moments about the
// calculation levels, against hand values.

#include <gtest/gtest.h>

#include "gravitymodel/duanmian.h"
#include "section_test_support.h"

namespace {

using namespace gravitymodel;

using section_test::Placed;

CMTGouJianGravity Weight(double w, double x) {
    CMTGouJianGravity g;
    g.W = w;
    g.x = x;
    return g;
}

TEST(GmSectionResultants, WeightsByLevel) {
    Placed s;
    ASSERT_NEAR(s.XiongQiang.BottomY, 5.5, 1e-12);
    const auto w = static_cast<MT_SHUIWEI>(1);
    s.HeZai.WallW[1] = Weight(10, 0);
    s.HeZai.StructW[1] = Weight(100, 0);
    s.HeZai.PartW[20] = Weight(1, 0);
    s.HeZai.CellFillW[2] = Weight(1000, 0);
    s.HeZai.CellFillW[3] = Weight(2000, 0);
    s.HeZai.BedW[1] = Weight(5, 0);
    CMTGouJianGravity out = Weight(-7, 0);
    EXPECT_EQ(s.GetGravity(JG_ChenXiang, out, 5.51, w, 0), 0);
    EXPECT_DOUBLE_EQ(out.W, -7);
    struct Case {
        double z;
        int construction;
        double W;
    };
    const Case cases[] = {
        {5.5, 0, 10}, {5.5, 1, 0}, {-14, 0, 2111}, {-14, 1, 1101}, {-15, 0, 2116},
    };
    for (const Case& c : cases) {
        CMTGouJianGravity g;
        EXPECT_EQ(s.GetGravity(JG_ChenXiang, g, c.z, w, c.construction), 1);
        EXPECT_DOUBLE_EQ(g.W, c.W) << c.z << " " << c.construction;
    }
    CMTGouJianGravity none;
    EXPECT_EQ(s.GetGravity(JG_FangKuai, none, -15, w, 0), 1);
    EXPECT_DOUBLE_EQ(none.W, 0);
    EXPECT_EQ(s.GetGravity(JG_ChenXiang, none, -15, static_cast<MT_SHUIWEI>(7), 0), 0);

    // Backfill: [3w] (not in construction), at the structure bottom [3w + 2]
    // (not with the back-face option) and [3w + 1] (not in construction).
    s.HeZai.BackfillW[3] = Weight(1, 0);
    s.HeZai.BackfillW[4] = Weight(20, 0);
    s.HeZai.BackfillW[5] = Weight(300, 0);
    CMTGouJianGravity b;
    s.GetGravityTL(JG_ChenXiang, b, -14, w, 0);
    EXPECT_DOUBLE_EQ(b.W, 321);
    s.BackFaceOption = 1;
    CMTGouJianGravity c;
    s.GetGravityTL(JG_ChenXiang, c, -14, w, 1);
    EXPECT_DOUBLE_EQ(c.W, 0);

    // Weight resultant about the front of the base (level 1: L = −1, B 13.4).
    s.HeZai.StructW[1] = Weight(100, 5);
    s.HeZai.PartW[20] = Weight(0, 0);
    s.HeZai.CellFillW[3] = Weight(0, 0);
    s.HeZai.WallW[1] = Weight(0, 0);
    double E = 0, M = 0;
    s.GetJGZZEAll(1, JG_ChenXiang, w, 0, 1, 1, E, M);
    EXPECT_DOUBLE_EQ(E, -100);
    EXPECT_NEAR(M, -100 * (5 - (-1)), 1e-9);
    s.GetJGZZEAll(1, JG_ChenXiang, w, 0, 0, 1, E, M);
    EXPECT_NEAR(M, -100 * (-1 + 13.4 - 5), 1e-9);
}

TEST(GmSectionResultants, SeismicPairing) {
    Placed s;
    const auto w = static_cast<MT_SHUIWEI>(0);
    auto force = [](double p1, double p2, double h, double v) {
        CMTDiZhenGXL f;
        f.P1 = p1, f.P2 = p2, f.H = h, f.V = v;
        return f;
    };
    s.HeZai.WallDZ[0] = force(3, 2, 10, 4);
    s.HeZai.StructDZ[0] = force(-5, 6, 20, -2);
    double E = 0, M = 0;
    // Level 1 (z −14, reference x L = −1): Σ H(P1 − z) = 10·17 + 20·9.
    s.GetJGGXLEAll(1, JG_ChenXiang, w, 1, 1, E, M);
    EXPECT_DOUBLE_EQ(E, 30);
    EXPECT_NEAR(M, 350, 1e-9);
    // Σ V(P2 − L) = 4·3 − 2·7.
    s.GetJGGXLEAll(1, JG_ChenXiang, w, 0, 1, E, M);
    EXPECT_DOUBLE_EQ(E, 2);
    EXPECT_NEAR(M, -2, 1e-9);
    s.GetJGGXLEAll(2, JG_ChenXiang, w, 1, 1, E, M);
    EXPECT_DOUBLE_EQ(M, 0);
    // Equal and opposite vertical forces: the x keeps its value.
    s.HeZai.StructDZ[0] = force(-5, 6, 20, -4);
    double fh = 0, fv = 1, zh = 0, xv = 0;
    s.GetDiZhenGXL(JG_ChenXiang, -14, w, fh, fv, zh, xv);
    EXPECT_DOUBLE_EQ(fv, 0);
    EXPECT_DOUBLE_EQ(xv, 2);
}

TEST(GmSectionResultants, EarthPressure) {
    Placed s;
    CMTTuYaLi t;
    CTYLKeyPt a, b;
    a.Depth = 0;
    a.eH = {0, 10};
    b.Depth = 4;
    b.eH = {30, 0};
    t.KeyPts = {a, b};
    double E = 1, M = 1;
    // Level 1 lies 1 m above the bed bottom: depth 3, E = 3·10 + 5·9/2,
    // M = ∫(3 − d)(10 + 5d) dd = 3·52.5 − 90.
    s.GetTYLEAll(&t, 1, 1, E, M);
    EXPECT_NEAR(E, 52.5, 1e-9);
    EXPECT_NEAR(M, 67.5, 1e-9);
    s.GetTYLEAll(&t, 2, 1, E, M);
    EXPECT_NEAR(E, 80, 1e-9);
    EXPECT_DOUBLE_EQ(M, 0);
    CMTTuYaLi empty;
    s.GetTYLEAll(&empty, 1, 1, E, M);
    EXPECT_DOUBLE_EQ(E, 0);
    EXPECT_DOUBLE_EQ(M, 0);
}

TEST(GmSectionResultants, WaveForces) {
    Placed s;
    s.TopLevel = 0;
    s.BedTopLevel = -10;
    s.UpdateDuanMianModel();
    const auto w = static_cast<MT_SHUIWEI>(2);
    CMTBoLangLi& wave = s.HeZai.Wave[3 * 2 + 1];
    wave.Crest.Elevations = {0, -10};
    wave.Crest.Pressures = {10, 0};
    wave.Crest.n = 2;
    wave.Trough = wave.Crest;
    double E = 0, M = 0;
    // 50 at −10/3 about the structure bottom −10.
    s.GetBLLEAll(1, 1, 0, w, 0, 0, E, M);
    EXPECT_NEAR(E, 50, 1e-6);
    EXPECT_NEAR(M, (-10.0 / 3 + 10) * 50, 1e-5);
    s.GetBLLEAll(1, 1, 1, w, 0, 0, E, M);
    EXPECT_NEAR(E, -50, 1e-6);
    EXPECT_NEAR(M, -(-10.0 / 3 + 10) * 50, 1e-5);
    s.GetBLLEAll(1, 1, 1, w, 1, 0, E, M);
    EXPECT_NEAR(E, 50, 1e-6);
    s.GetBLLEAll(2, 1, 0, w, 0, 0, E, M);
    EXPECT_DOUBLE_EQ(M, 0);
    s.GetBLLEAll(1, 0, 0, w, 0, 0, E, M);  // state 0 holds no profile
    EXPECT_DOUBLE_EQ(E, 0);
    EXPECT_DOUBLE_EQ(M, 0);

    // Uplift of a constant 8 kPa under the base: level 1, r = B = 13.4, g = 0.
    wave.Crest.Elevations = {10, -30};
    wave.Crest.Pressures = {8, 8};
    wave.Crest.BasePressure = 8;
    s.GetBLLEAll(1, 1, 0, w, 0, 1, E, M);
    const double e0 = 8 * 13.4 / 2;
    EXPECT_NEAR(E, e0, 1e-9);
    EXPECT_NEAR(M, 2.0 / 3 * 13.4 * e0, 1e-9);
    s.GetBLLEAll(1, 1, 0, w, 1, 1, E, M);
    EXPECT_NEAR(M, -e0 * 13.4 / 3, 1e-9);
    // Level 0 with the wall overhanging the caisson's front by g.
    s.XiongQiang.FrontX = -1;
    CGRQWXiongQiang wall = s.XiongQiang;
    CDPtArray pts;
    wall.GetGouJianJiaoDian(pts);
    const double g = 0 - wall.Corners[2].x, r = s.XiongQiang.m_b - g, f0 = 8 * r / 2;
    ASSERT_GT(g, 0);
    s.GetBLLEAll(0, 1, 0, w, 0, 1, E, M);
    EXPECT_NEAR(E, f0, 1e-9);
    EXPECT_NEAR(M, 2.0 / 3 * r * f0 + (r + g / 2) * (g * 8), 1e-9);
    s.GetBLLEAll(0, 1, 0, w, 1, 1, E, M);
    EXPECT_NEAR(M, -f0 * r / 3 + g * (g * 8) / 2, 1e-9);
}

}  // namespace
