// Stacked rectangles, segment and polygon moments against closed forms,
// and the clamped interpolation.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "piermodel/model_functions.h"

namespace section_integrals_test {

// Compares section properties, line and polygon integrals of x^p y^q, and table interpolation with
// values worked out independently. Simple shapes are checked against closed forms. Random polygons
// are checked against FanMoments, which sums exact triangle formulas, so the two methods share no
// code.
TEST(PmFunctions, StackedRectangles) {
    const double b[2] = {1200, 1000};
    const double h[2] = {200, 800};
    double A = 0, Ix = 0, Iy = 0;
    const double yc = GetA_Ix_Iy_All(2, b, h, A, Ix, Iy);
    EXPECT_DOUBLE_EQ(A, 1040000.0);
    // The centroid is measured from the outer edge of the first rectangle: (240000 * 100 + 800000
    // * 600) / 1040000, about 484.6.
    EXPECT_NEAR(yc, 504e6 / 1.04e6, 1e-9);
    const double d0 = 100 - yc, d1 = 600 - yc;
    // Each rectangle adds its own b h^3 / 12 and its area times the squared distance to the common
    // centroid. Iy has no such distance term, as the rectangles share one vertical centre line.
    EXPECT_NEAR(Ix, 1200 * 8e6 / 12 + 240000 * d0 * d0 + 1000 * 5.12e8 / 12 + 800000 * d1 * d1, 1.0);
    EXPECT_NEAR(Iy, 1200.0 * 1200 * 1200 * 200 / 12 + 1000.0 * 1000 * 1000 * 800 / 12, 1.0);

    // Zero sizes: zeros, no NaN.
    const double zero[2] = {0, 0};
    // Zero widths give zero area, so the centroid must not be found by dividing by it.
    EXPECT_EQ(GetA_Ix_Iy_All(2, zero, h, A, Ix, Iy), 0.0);
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(Ix, 0.0);
    EXPECT_EQ(Iy, 0.0);
}

TEST(PmFunctions, SegmentAndPolygonMoments) {
    double out = -1;
    // The powers may sum to 5 at most, and neither may be negative.
    EXPECT_EQ(GetLine_xn_yn(0, 0, 1, 1, &out, 0, 3, 3), 0);  // p + q = 6
    EXPECT_EQ(GetLine_xn_yn(0, 0, 1, 1, &out, 0, -1, 0), 0);
    EXPECT_EQ(GetLine_xn_yn(0, 0, 1, 1, nullptr, 0, 1, 1), 1);
    ASSERT_EQ(GetLine_xn_yn(0, 0, 2, 0, &out, 0, 5, 0), 1);
    // The integral of x^5 from 0 to 2 is 2^6 / 6.
    EXPECT_NEAR(out, 64.0 / 6.0, 1e-12);  // degree 5 exactly

    const double sx[4] = {0, 1, 1, 0};
    const double sy[4] = {0, 0, 1, 1};
    ASSERT_EQ(GetArea_xn_yn(4, sx, sy, &out, 0, 0), 1);
    EXPECT_NEAR(out, 1.0, 1e-12);
    ASSERT_EQ(GetArea_xn_yn(4, sx, sy, &out, 1, 0), 1);
    EXPECT_NEAR(out, 0.5, 1e-12);
    EXPECT_EQ(GetArea_xn_yn(3, sx, sy, &out, 0, 0), 0);  // a triangle is refused
    // The same three points with no output pointer give 1, so the null case is decided before the
    // vertex count.
    EXPECT_EQ(GetArea_xn_yn(3, sx, sy, nullptr, 0, 0), 1);
    const std::vector<CFPoint> three = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_EQ(GetArea_xn_yn(three, &out, 0, 0), 1);  // the point form says 1
}

// Triangle fan from the origin: area, first and second moments of a simple
// polygon by Green's theorem, independent of the Gauss rule.
struct Moments {
    // The names follow the integrand, not the axis of bending: Sx is the integral of x, and Ixx
    // that of x squared.
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
};
// Each edge forms a triangle with the origin, weighted by its signed cross product, so parts
// outside the polygon cancel. Counter-clockwise order gives positive area. For the unit square two
// edges have c = 1 and two have 0, giving A = 1/2 + 1/2 = 1.
Moments FanMoments(const std::vector<double>& x, const std::vector<double>& y) {
    Moments m;
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const double c = x[i] * y[j] - x[j] * y[i];
        m.A += c / 2;
        m.Sx += (x[i] + x[j]) * c / 6;  // ∬ x
        m.Sy += (y[i] + y[j]) * c / 6;  // ∬ y
        m.Ixx += (x[i] * x[i] + x[i] * x[j] + x[j] * x[j]) * c / 12;  // ∬ x²
        m.Iyy += (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]) * c / 12;  // ∬ y²
        m.Ixy += (x[i] * y[j] + 2 * x[i] * y[i] + 2 * x[j] * y[j] + x[j] * y[i]) * c / 24;
    }
    return m;
}

TEST(PmFunctions, RandomPolygonMomentsMatchTheFan) {
    // A fixed seed repeats the same polygons, so a failing trial number can be run again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> radius(1.0, 5.0), offset(-3.0, 3.0);
    for (int trial = 0; trial < 30; ++trial) {
        // A star-shaped polygon counter-clockwise about a random centre.
        const int n = 4 + trial % 9;
        const double cx = offset(rng), cy = offset(rng);
        std::vector<double> x, y;
        for (int i = 0; i < n; ++i) {
            // Rising angles with radii of at least 1 keep the outline from crossing itself, which
            // the fan formulas need.
            const double a = 2 * M_PI * i / n;
            const double r = radius(rng);
            x.push_back(cx + r * std::cos(a));
            y.push_back(cy + r * std::sin(a));
        }
        const Moments m = FanMoments(x, y);
        const struct {
            int p, q;
            double expected;
        } cases[] = {{0, 0, m.A}, {1, 0, m.Sx}, {0, 1, m.Sy}, {2, 0, m.Ixx}, {0, 2, m.Iyy}, {1, 1, m.Ixy}};
        for (const auto& c : cases) {
            double out = 0;
            ASSERT_EQ(GetArea_xn_yn(n, x.data(), y.data(), &out, c.p, c.q), 1);
            // The added 1 keeps a usable tolerance when a moment lies near zero, as the random
            // centre allows.
            EXPECT_NEAR(out, c.expected, 1e-9 * (1 + std::fabs(c.expected))) << trial << " p" << c.p << " q" << c.q;
        }
    }
}

TEST(PmFunctions, ClampedInterpolationStaysBetweenTheEnds) {
    const float x[3] = {0, 1, 2};
    const float y[3] = {10, 30, 20};
    for (float x0 : {-5.0f, 0.0f, 0.5f, 1.5f, 2.0f, 9.0f}) {
        const double v = pier::MT_liner_inter(x, y, 3, x0, 0);
        // The bounds are the end ordinates, not the table's extremes: at 1.5 plain interpolation
        // gives 25, which must be held to 20.
        EXPECT_GE(v, 10.0) << x0;
        EXPECT_LE(v, 20.0) << x0;
    }
    // With the last argument 1, halfway between 10 and 30 gives 20.
    EXPECT_DOUBLE_EQ(pier::MT_liner_inter(x, y, 3, 0.5f, 1), 20.0);
    const float down[2] = {8, 4};
    // Only the first two abscissas are used; extending the falling line to 5 would give -12, so
    // the lower bound must come from the last ordinate.
    EXPECT_GE(pier::MT_liner_inter(x, down, 2, 5.0f, 0), 4.0);
}

}  // namespace section_integrals_test
