// GLPort's box, trapezoid and profile builders: closed solids whose signed
// volume (outward triangles) is section area × axis length, with the
// section turned the documented way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glport/polygon_pole.h>

#include "members_support.h"

namespace polygon_pole_builders_test {

// Smallest and largest vertex coordinate k.
std::pair<float, float> Span(const CPole3D& s, int k) {
    float lo = 1e30f, hi = -1e30f;
    for (std::size_t i = static_cast<std::size_t>(k); i < s.m_aVertex.size(); i += 3) {
        lo = std::min(lo, s.m_aVertex[i]);
        hi = std::max(hi, s.m_aVertex[i]);
    }
    return {lo, hi};
}

TEST(PmCapSolids, CuboidVolumeAndOrientation) {
    CPolygonPole box;
    ASSERT_TRUE(box.FormCuboid(2, 3, 1, 1, 0, 1, 1, 4));  // vertical: w along x, h along y
    EXPECT_NEAR(pm_test::Volume(box), 24, 1e-5);
    EXPECT_EQ(Span(box, 0), std::make_pair(0.0f, 2.0f));
    EXPECT_EQ(Span(box, 1), std::make_pair(-0.5f, 2.5f));
    ASSERT_TRUE(box.FormCuboid(2, 3, 1, 1, 4, 1, 1, 0));  // downwards, still outward
    EXPECT_NEAR(pm_test::Volume(box), 24, 1e-5);
    ASSERT_TRUE(box.FormCuboid(0.4, 1.2, 0, 0, 1, 10, 0, 1));  // along x: w across (y), h up (z)
    EXPECT_NEAR(pm_test::Volume(box), 4.8, 1e-5);
    EXPECT_EQ(Span(box, 1), std::make_pair(-0.2f, 0.2f));
    EXPECT_NEAR(Span(box, 2).first, 0.4f, 1e-6);
    ASSERT_TRUE(box.FormCuboid(0.4, 1.2, 3, 0, 1, -1, 5, 2));  // sloped, both senses
    const double length = std::sqrt(16.0 + 25.0 + 1.0);
    EXPECT_NEAR(pm_test::Volume(box), 0.48 * length, 1e-5);
    for (double bad : {0.0, -1.0, std::nan("")}) {
        EXPECT_FALSE(box.FormCuboid(bad, 1, 0, 0, 0, 1, 0, 0));
        EXPECT_EQ(box.TriangleCount(), 0);
    }
    EXPECT_FALSE(box.FormCuboid(1, 1, 2, 2, 2, 2, 2, 2));
}

TEST(PmCapSolids, IsoscelesTrapezoidHasItsWideSideWhereAsked) {
    CPolygonPole t;
    // Along y at height 5: 0.4 wide at the bottom, 1.0 at the top, 0.3 high.
    ASSERT_TRUE(t.FormTrapePole_Isoceles(0.4, 1.0, 0.3, 0, 0, 5, 0, 8, 5));
    EXPECT_NEAR(pm_test::Volume(t), 0.7 * 0.3 * 8, 1e-5);
    float topWidth = 0, bottomWidth = 0;
    for (std::size_t i = 0; i < t.m_aVertex.size(); i += 3) {
        const float x = std::fabs(t.m_aVertex[i]), z = t.m_aVertex[i + 2];
        if (z > 5.1f) topWidth = std::max(topWidth, 2 * x);
        if (z < 4.9f) bottomWidth = std::max(bottomWidth, 2 * x);
    }
    EXPECT_NEAR(topWidth, 1.0, 1e-6);
    EXPECT_NEAR(bottomWidth, 0.4, 1e-6);
    ASSERT_TRUE(t.FormTrapePole_Isoceles(0, 1.0, 0.3, 4, 0, 5, -4, 0, 5));  // a triangle, along −x
    EXPECT_NEAR(pm_test::Volume(t), 0.15 * 8, 1e-5);
    EXPECT_FALSE(t.FormTrapePole_Isoceles(-1, 1, 1, 0, 0, 0, 1, 0, 0));
    EXPECT_FALSE(t.FormTrapePole_Isoceles(0, 0, 1, 0, 0, 0, 1, 0, 0));
}

TEST(PmCapSolids, ProfilePrismAlongXEitherWay) {
    const double ys[] = {0, 2, 2, 1, 0}, zs[] = {0, 0, 1, 2, 1};  // area 3, counter-clockwise
    const double ysCw[] = {0, 1, 2, 2, 0}, zsCw[] = {1, 2, 1, 0, 0};
    CPolygonPole p;
    for (double x2 : {5.0, -5.0}) {
        ASSERT_TRUE(p.FormPrism(5, ys, zs, 0, x2));
        EXPECT_NEAR(pm_test::Volume(p), 15, 1e-5) << x2;
        ASSERT_TRUE(p.FormPrism(5, ysCw, zsCw, 0, x2));
        EXPECT_NEAR(pm_test::Volume(p), 15, 1e-5) << x2;
    }
    EXPECT_EQ(Span(p, 1), std::make_pair(0.0f, 2.0f));
    EXPECT_EQ(Span(p, 2), std::make_pair(0.0f, 2.0f));
    EXPECT_FALSE(p.FormPrism(2, ys, zs, 0, 1));
    EXPECT_FALSE(p.FormPrism(5, ys, zs, 1, 1));
    const double line[] = {0, 1, 2};
    EXPECT_FALSE(p.FormPrism(3, line, line, 0, 1));  // no area
    EXPECT_EQ(p.TriangleCount(), 0);
}

}  // namespace polygon_pole_builders_test
