// Orientation and in-circle predicates against exact rational arithmetic.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tri_fixture.h"

namespace tricore::testing {
namespace {

// Moves a coordinate by a few units in the last place.
double nudge(double value, int ulps) {
    // The sign of ulps picks the loop and 0 runs neither. Each turn moves to the adjacent double,
    // whatever the magnitude of the value.
    for (; ulps > 0; --ulps) value = std::nextafter(value, INFINITY);
    for (; ulps < 0; ++ulps) value = std::nextafter(value, -INFINITY);
    return value;
}

// The points of each array are stored in the order in which the predicates take them. In circles
// the first three turn counter-clockwise.
struct NearDegenerate {
    std::vector<std::array<XY, 3>> lines;    // a, b, c: c a few ulps off the line through a and b
    std::vector<std::array<XY, 4>> circles;  // d a few ulps off the circle through a, b, c
};

// A fixed seed makes a failing case repeatable. Lines and circles draw from the same engine, so
// changing the number of draws in the first loop also changes the circles.
NearDegenerate near_degenerate_cases(double scale, unsigned seed) {
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> ulps(-3, 3);
    NearDegenerate cases;
    for (int i = 0; i < 2000; ++i) {
        // Braced initialisers are evaluated left to right, which fixes x before y in the random
        // sequence.
        const XY a{scale * unit(engine), scale * unit(engine)};
        const XY b{scale * unit(engine), scale * unit(engine)};
        // s runs from -2 to 2, so c falls before a, between a and b (0 to 1), or beyond b.
        const double s = unit(engine) * 2.0;
        const XY c{nudge(a[0] + s * (b[0] - a[0]), ulps(engine)), nudge(a[1] + s * (b[1] - a[1]), ulps(engine))};
        cases.lines.push_back({a, b, c});
    }
    for (int i = 0; i < 2000; ++i) {
        const XY centre{scale * unit(engine), scale * unit(engine)};
        // The factor stays between 0.5 and 1, so the circle cannot shrink towards a point.
        const double radius = scale * (0.5 + 0.5 * std::fabs(unit(engine)));
        std::array<XY, 4> q;
        for (XY& p : q) {
            const double angle = 3.141592653589793 * unit(engine);
            p = {centre[0] + radius * std::cos(angle), centre[1] + radius * std::sin(angle)};
        }
        q[3] = {nudge(q[3][0], ulps(engine)), nudge(q[3][1], ulps(engine))};
        // The in-circle sign flips with the orientation of a, b, c. Swapping b and c turns a
        // clockwise triple counter-clockwise and leaves d alone.
        if (exact_orientation_sign(q[0].data(), q[1].data(), q[2].data()) < 0) std::swap(q[1], q[2]);
        cases.circles.push_back(q);
    }
    return cases;
}

// Each case is evaluated twice: the exact path must match the rational sign, and the plain path is
// only counted where it misses. Without that count the test could pass on input too easy to need
// exact arithmetic.
TEST(Predicates, ExactPathGivesTheExactSignOnNearDegenerateInput) {
    CTriangulator tri;
    tri.init_mesh_state();
    // This must follow init_mesh_state, which leaves m_bNoExact at 1. Tolerance 0 then keeps small
    // rounding tails from being treated as zero.
    tri.m_bNoExact = 0;
    tri.m_fEqualTol = 0;
    int plainWrong = 0;
    for (const double scale : {1.0, 1000.0}) {
        auto cases = near_degenerate_cases(scale, 17);
        for (auto& [a, b, c] : cases.lines) {
            const int exact = exact_orientation_sign(a.data(), b.data(), c.data());
            ASSERT_EQ(sign_of(tri.orientation_test(a.data(), b.data(), c.data())), exact);
            tri.m_bNoExact = 1;
            plainWrong += sign_of(tri.orientation_test(a.data(), b.data(), c.data())) != exact;
            // Switched back at once, or the next ASSERT would judge the plain path.
            tri.m_bNoExact = 0;
        }
        for (auto& [a, b, c, d] : cases.circles) {
            const int exact = exact_incircle_sign(a.data(), b.data(), c.data(), d.data());
            ASSERT_EQ(sign_of(tri.incircle_test(a.data(), b.data(), c.data(), d.data())), exact);
            tri.m_bNoExact = 1;
            plainWrong += sign_of(tri.incircle_test(a.data(), b.data(), c.data(), d.data())) != exact;
            tri.m_bNoExact = 0;
        }
    }
    EXPECT_GT(plainWrong, 100) << "the cases reach past the plain evaluation";
}

TEST(Predicates, ExactPathDecidesDegenerateInputWithInexactDifferences) {
    // Points on the diagonal are collinear and the four corners (u, v),
    // (-v, u), (-u, -v), (v, -u) are cocircular, while the differences of
    // coordinates of mixed magnitudes round: only the last, exact stage can
    // tell 0 from the one-ulp moves.
    CTriangulator tri;
    tri.init_mesh_state();
    tri.m_bNoExact = 0;
    tri.m_fEqualTol = 0;
    std::mt19937_64 engine(29);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_int_distribution<int> ulps(-1, 1);
    auto number = [&] {
        // Drawn in its own statement because the evaluation order of function arguments is
        // unspecified, and the sequence of numbers would depend on the compiler. Scaling by a
        // power of two is exact here, giving magnitudes from 2^-30 up to 2^31.
        const double m = mantissa(engine);
        return std::ldexp(m, exponent(engine));
    };
    int zeros = 0;
    for (int i = 0; i < 3000; ++i) {
        const double t = number(), s = number(), r = number();
        // One offset in three is 0 and leaves c exactly on the diagonal; the other two move it one
        // double to either side.
        XY a{t, t}, b{s, s}, c{r, nudge(r, ulps(engine))};
        const int exact = exact_orientation_sign(a.data(), b.data(), c.data());
        ASSERT_EQ(sign_of(tri.orientation_test(a.data(), b.data(), c.data())), exact);
        zeros += exact == 0;

        const double u = number(), v = number();
        // Each corner is the previous one turned by 90 degrees about the origin, so all four share
        // the distance sqrt(u*u + v*v) until z is nudged.
        XY p{u, v}, q{-v, u}, w{-u, -v}, z{v, nudge(-u, ulps(engine))};
        const int exactCircle = exact_incircle_sign(p.data(), q.data(), w.data(), z.data());
        ASSERT_EQ(sign_of(tri.incircle_test(p.data(), q.data(), w.data(), z.data())), exactCircle);
        zeros += exactCircle == 0;
    }
    // There are 6000 checks and about a third have offset 0, so some 2000 zeros are expected; the
    // bound leaves a wide margin.
    EXPECT_GT(zeros, 1000);
}

// The exact sign of the determinant taken over the rounded coordinate
// differences (what the second stage computes exactly).
int rounded_difference_orientation(const XY& a, const XY& b, const XY& c) {
    // The subtractions are done in double and round before the conversion. From there on the
    // products and their difference are exact.
    const mpq_class acx = a[0] - c[0], acy = a[1] - c[1], bcx = b[0] - c[0], bcy = b[1] - c[1];
    return sgn(mpq_class(acx * bcy - acy * bcx));
}

int rounded_difference_incircle(const XY& a, const XY& b, const XY& c, const XY& d) {
    const mpq_class adx = a[0] - d[0], ady = a[1] - d[1], bdx = b[0] - d[0], bdy = b[1] - d[1];
    const mpq_class cdx = c[0] - d[0], cdy = c[1] - d[1];
    // A positive result means d lies inside the circle when a, b, c turn counter-clockwise. With a
    // (1, 0), b (0, 1), c (-1, 0) and d at the origin the three terms are 1, 0 and 1, which gives
    // 2.
    const mpq_class det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                          (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                          (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
    return sgn(det);
}

// The expected sign comes from the rounded differences and not from the true coordinates. With the
// tails dropped, the predicate still has to be exact about the differences that remain.
TEST(Predicates, WithTheKernelToleranceTheSecondStageDecides) {
    CTriangulator tri;
    tri.init_mesh_state();
    tri.m_bNoExact = 0;  // tolerance 1e-7: every tail of coordinates below 1e3 counts as 0
    auto cases = near_degenerate_cases(900.0, 23);
    for (auto& [a, b, c] : cases.lines) {
        ASSERT_EQ(sign_of(tri.orientation_test(a.data(), b.data(), c.data())),
                  rounded_difference_orientation(a, b, c));
    }
    for (auto& [a, b, c, d] : cases.circles) {
        ASSERT_EQ(sign_of(tri.incircle_test(a.data(), b.data(), c.data(), d.data())),
                  rounded_difference_incircle(a, b, c, d));
    }
}

TEST(Predicates, PlainPathIsZeroOnExactlyDegenerateInput) {
    CTriangulator tri;
    tri.init_mesh_state();
    ASSERT_EQ(tri.m_bNoExact, 1);
    // These values and their differences are exact in binary: a - c is (-2, -1) and b - c is (-1,
    // -0.5), so the determinant is 1 - 1 = 0 without rounding.
    double a[2] = {0.5, 0.25}, b[2] = {1.5, 0.75}, c[2] = {2.5, 1.25};
    EXPECT_EQ(tri.orientation_test(a, b, c), 0.0);
    double p[2] = {0, 0}, q[2] = {1, 0}, r[2] = {1, 1}, s[2] = {0, 1};
    EXPECT_EQ(tri.incircle_test(p, q, r, s), 0.0);
    // Both counts are read before the third predicate call below, while each test has run once.
    EXPECT_EQ(tri.m_nOrientCount, 1);
    EXPECT_EQ(tri.m_nInCircleCount, 1);
    double left[2] = {0, 1};
    // The origin, (1, 0) and (0, 1) make a left turn, which fixes the sign convention:
    // counter-clockwise is positive.
    EXPECT_GT(tri.orientation_test(p, q, left), 0.0);
}

}  // namespace
}  // namespace tricore::testing
