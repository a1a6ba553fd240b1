// Gross area and plasticity coefficient of the section shapes.

#include <cmath>

#include <gtest/gtest.h>

#include <sectiondesign/liang_jm_data.h>

namespace {

// Checks the gross area and the plasticity coefficient against values worked by hand from the
// section sizes. The area tests start from the default sizes and add haunches, composite layers,
// alignment and mirroring in turn. The coefficient test sets its own sizes and uses the sign of
// the moment to choose the compression flange.
TEST(SdBeamGeometry, AreaOfEveryShapeWithDefaults) {
    // With b x h = 1000 x 1500, shape 2 adds a top flange of (2000 - 1000) x 300, giving 1800000.
    // Shapes 4 and 5 exceed shapes 2 and 1 by 1200 x 300 = 360000.
    const double expected[] = {1500000, 1980000, 1800000, 1680000, 2160000, 2340000, 1680000, 1800000, 0};
    for (int shape = 0; shape <= 8; ++shape) {
        // Kinds 1 and 3 are left out because they follow the composite rules tested further down.
        for (int kind : {0, 2, 4}) {
            CLiangJMData d;
            d.m_nKind = kind;
            d.m_nShape = shape;
            EXPECT_NEAR(d.GetArea(), expected[shape], 1e-6) << "shape " << shape << " kind " << kind;
        }
    }
}

TEST(SdBeamGeometry, HaunchesAddTheirTriangles) {
    CLiangJMData d;
    d.m_nShape = 2;
    d.m_fdh1 = 100;
    EXPECT_NEAR(d.GetArea(), 1800000 + (2000 - 1000) * 100 / 2.0, 1e-6);
    // The top haunch stays at 100 but must not count for this shape.
    d.m_nShape = 3;  // inverted T: the bottom haunch
    d.m_fdh = 80;
    EXPECT_NEAR(d.GetArea(), 1680000 + (1600 - 1000) * 80 / 2.0, 1e-6);
    d.m_nShape = 1;  // both haunches
    EXPECT_NEAR(d.GetArea(), 1980000 + 50000 + 24000, 1e-6);
}

TEST(SdBeamGeometry, CompositeAreas) {
    CLiangJMData d;
    d.m_nKind = 1;
    d.m_dLayerB[0] = 500, d.m_dLayerH[0] = 120;
    // The cross beam's size is set from the start, yet its 75000 counts only once the switch is
    // on.
    d.m_dLayerB[1] = 300, d.m_dLayerH[1] = 250;
    const double layer = 500 * 120.0, crossBeam = 300 * 250.0;
    d.m_nShape = 0;
    EXPECT_NEAR(d.GetArea(), 1500000 + layer, 1e-6);
    d.m_bCrossBeam = 1;
    EXPECT_NEAR(d.GetArea(), 1500000 + layer + crossBeam, 1e-6);
    d.m_bCrossBeam = 0;
    d.m_nShape = 1;
    EXPECT_NEAR(d.GetArea(), 1980000 + layer, 1e-6);
    d.m_nShape = 2;
    EXPECT_NEAR(d.GetArea(), 1800000 + layer, 1e-6);
    d.m_nShape = 7;  // the T outline of the same areas
    EXPECT_NEAR(d.GetArea(), 1800000 + layer, 1e-6);
    // Shapes 3 to 6 give no area for this composite kind, even with the layer sizes set.
    d.m_nKind = 3;
    for (int shape = 3; shape <= 6; ++shape) {
        d.m_nShape = shape;
        EXPECT_EQ(d.GetArea(), 0) << shape;
    }
}

TEST(SdBeamGeometry, AlignmentAndMirrorNeverChangeTheArea) {
    for (int kind = 0; kind <= 4; ++kind) {
        for (int shape = 0; shape <= 8; ++shape) {
            CLiangJMData d;
            d.m_nKind = kind, d.m_nShape = shape;
            d.m_fdh1 = 60, d.m_fdh = 40;
            d.m_dLayerB[0] = 700, d.m_dLayerH[0] = 150;
            // Haunches, layer and cross beam are all present, so every part that could shift is in
            // the outline.
            d.m_bCrossBeam = 1, d.m_dLayerB[1] = 300, d.m_dLayerH[1] = 200;
            // Taken before either field is set, as the baseline for the six combinations below.
            const double centred = d.GetArea();
            for (int align : {-1, 1, 5}) {
                for (int mirror : {0, 1}) {
                    d.m_nTopAlign = align, d.m_nMirrorL = mirror;
                    EXPECT_NEAR(d.GetArea(), centred, 1e-6)
                        << "kind " << kind << " shape " << shape << " align " << align << " mirror " << mirror;
                }
            }
        }
    }
}

struct RmCase {
    const char* name;
    int shape;
    float M, h, bf1, bf, hf1, hf, fb;
    double expected;
};

TEST(SdBeamGeometry, PlasticityCoefficient) {
    // The depth factor is 0.7 + 120 / h with h held between 300 and 1600: h = 2000 gives 0.775 and
    // h = 250 gives 1.1.
    const double k = 0.78;  // 0.7 + 120 / 1500
    const RmCase cases[] = {
        {"rectangle", 0, 1500, 1500, 2000, 1600, 300, 300, 1000, 1.55 * k},
        {"T, flange in compression", 2, 1500, 1500, 2000, 1600, 300, 300, 1000, 1.50 * k},
        {"T, M < 0, bf' = 2b is not wide", 2, -1, 1500, 2000, 1600, 300, 300, 1000, 1.50 * k},
        {"T, M < 0, wide and thick", 2, -1, 1500, 2001, 1600, 300, 300, 1000, 1.55 * k},
        {"T, M < 0, wide and thin", 2, -1, 1500, 2001, 1600, 290, 300, 1000, 1.40 * k},
        {"inverted T, wide bottom flange in tension", 3, 1500, 1500, 2000, 2500, 300, 300, 1000, 1.55 * k},
        {"h above 1600", 0, 1500, 2000, 2000, 1600, 300, 300, 1000, 1.55 * 0.775},
        {"h below 300", 0, 1500, 250, 2000, 1600, 300, 300, 1000, 1.55 * 1.1},
        {"shape 8", 8, 1500, 1500, 2000, 1600, 300, 300, 1000, 1.0 * k},
        {"I, compression flange wider", 1, 1500, 1500, 2000, 1600, 300, 300, 1000, (1.45 + 0.6 * 0.05) * k},
        {"I, tension flange wider", 1, -1, 1500, 2000, 1600, 300, 300, 1000, (1.50 - 0.6 * 0.05) * k},
        {"I, equal flanges", 1, 1500, 1500, 2500, 2500, 300, 300, 1000, 1.40 * k},
        // Flanges as wide as the web: nothing to interpolate over.
        {"I, flanges as wide as the web", 1, 1500, 1500, 1000, 1000, 200, 300, 1000, 1.45 * k},
        {"I, compression flange as wide as the web", 1, 1500, 1500, 1000, 800, 300, 300, 1000, 1.45 * k},
    };
    for (const RmCase& c : cases) {
        CLiangJMData d;
        d.m_nShape = c.shape, d.m_fM = c.M, d.m_fh = c.h, d.m_fbf1 = c.bf1, d.m_fbf = c.bf;
        d.m_fhf1 = c.hf1, d.m_fhf = c.hf, d.m_fb = c.fb;
        const float rm = d.Get_rm();
        // Flanges as wide as the web make that ratio's divisor zero, so a NaN or infinity is
        // reported by itself.
        EXPECT_TRUE(std::isfinite(rm)) << c.name;
        EXPECT_NEAR(rm, c.expected, 1e-5) << c.name;
    }
}

}  // namespace
