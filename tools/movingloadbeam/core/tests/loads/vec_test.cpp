// Element vectors, Hermite interpolation and locating positions.

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "movingloadbeam/ldjx_vec.h"

namespace vec_test {

// Exercises the small vector types and the beam interpolation built on them. CLdjxVec3 holds one
// node's three components and CLdjxVec6 two such triples, one for each end of an element;
// InterpBeamDisp and InterpDeflection read the latter to get values along the element.
// LocateOnLine answers which element a position falls in. The tests concentrate on zero divisors,
// null pointers, zero length and positions exactly on a node.
TEST(LxlVec, ArithmeticByOperationCode) {
    CLdjxVec3 a(1.0, 2.0, 3.0);
    a.Apply(CLdjxVec3(1.0, 1.0, 1.0), kLdjxAdd);
    a.Apply(CLdjxVec3(2.0, 0.0, 4.0), kLdjxDivide);  // a zero divisor keeps its component
    EXPECT_DOUBLE_EQ(a.Get(0), 1.0);
    EXPECT_DOUBLE_EQ(a.Get(1), 3.0);
    EXPECT_DOUBLE_EQ(a.Get(2), 1.0);
    // A zero scalar divisor also leaves the vector as it is. Component 1 then goes 3 · 2 - 1 = 5.
    a.ApplyScalar(0.0, kLdjxDivide);
    EXPECT_DOUBLE_EQ(a.Get(1), 3.0);
    a.ApplyScalar(2.0, kLdjxMultiply);
    a.Apply(CLdjxVec3(1.0, 1.0, 1.0), kLdjxSubtract);
    EXPECT_DOUBLE_EQ(*a.GetAddr(1), 5.0);

    CLdjxVec6 e;
    // The null second half leaves components 3 to 5 at their initial zero.
    e.SetBoth(&a, nullptr);
    EXPECT_DOUBLE_EQ(e.m_f[1], 5.0);
    EXPECT_DOUBLE_EQ(e.m_f[4], 0.0);
    CLdjxVec6 f;
    f.CopyFrom(&e);
    // Copying from null keeps the earlier copy, so component 1 is still 5 and triples to 15.
    f.CopyFrom(nullptr);
    f.ApplyScalar(3.0, kLdjxMultiply);
    EXPECT_DOUBLE_EQ(f.GetAddr()[1], 15.0);
}

TEST(LxlVec, HermiteInterpolationIsExactForCubics) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> coefficient(-3.0, 3.0);
    for (int trial = 0; trial < 20; ++trial) {
        const double c0 = coefficient(random), c1 = coefficient(random), c2 = coefficient(random),
                     c3 = coefficient(random), u0 = coefficient(random), u1 = coefficient(random);
        // At least 0.5, so that no random element comes near zero length, which follows another
        // rule.
        const double L = 0.5 + std::abs(coefficient(random));
        auto v = [&](double x) { return c0 + c1 * x + c2 * x * x + c3 * x * x * x; };
        auto slope = [&](double x) { return c1 + 2.0 * c2 * x + 3.0 * c3 * x * x; };
        // Each end stores axial displacement, deflection and slope, in this order. Two deflections
        // and two slopes fix a cubic completely, so interpolation must return it up to rounding;
        // the axial part is linear.
        CLdjxVec6 e;
        e.m_f[0] = u0;
        e.m_f[1] = v(0.0);
        e.m_f[2] = slope(0.0);
        e.m_f[3] = u1;
        e.m_f[4] = v(L);
        e.m_f[5] = slope(L);
        for (double t : {0.0, 0.13, 0.5, 0.77, 1.0}) {
            const double x = t * L;
            CLdjxVec3 r;
            ASSERT_EQ(InterpBeamDisp(&e, L, x, &r), 1);
            EXPECT_NEAR(r.Get(0), u0 + (u1 - u0) * t, 1e-12);
            EXPECT_NEAR(r.Get(1), v(x), 1e-11);
            EXPECT_NEAR(r.Get(2), slope(x), 1e-10);
        }
    }
    CLdjxVec6 e;
    for (int k = 0; k < 6; ++k) e.m_f[k] = k;
    CLdjxVec3 r;
    // Zero length yields the mean of both ends instead of a division by zero: (0 + 3) / 2 = 1.5
    // and (2 + 5) / 2 = 3.5.
    InterpBeamDisp(&e, 0.0, 0.3, &r);
    EXPECT_DOUBLE_EQ(r.Get(0), 1.5);
    EXPECT_DOUBLE_EQ(r.Get(2), 3.5);
    EXPECT_EQ(InterpBeamDisp(nullptr, 1.0, 0.3, &r), 0);
    // A null result is accepted and still returns 1, while a null element returns 0.
    EXPECT_EQ(InterpBeamDisp(&e, 1.0, 0.3, nullptr), 1);
}

TEST(LxlVec, DeflectionSideRules) {
    CLdjxVec6 e;
    e.m_f[1] = 2.0;
    e.m_f[4] = 5.0;
    double v = 9.0;
    // The side decides at an element's ends: just before the start and just after the end the
    // deflection is 0, while the other sides see the end values. The fourth argument is a factor,
    // as in 5 · 3 = 15 below.
    EXPECT_EQ(InterpDeflection(&e, 4.0, 0.0, 1.0, &v, -1), 1);
    EXPECT_DOUBLE_EQ(v, 0.0);
    InterpDeflection(&e, 4.0, 0.0, 1.0, &v, 0);
    EXPECT_DOUBLE_EQ(v, 2.0);
    InterpDeflection(&e, 4.0, 4.0, 1.0, &v, 1);
    EXPECT_DOUBLE_EQ(v, 0.0);
    InterpDeflection(&e, 4.0, 4.0, 3.0, &v, -1);
    EXPECT_DOUBLE_EQ(v, 15.0);
    v = 9.0;
    // A null element still overwrites the output with 0, so no stale 9 remains.
    EXPECT_EQ(InterpDeflection(nullptr, 4.0, 1.0, 1.0, &v, 0), 0);
    EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_EQ(InterpDeflection(nullptr, 4.0, 1.0, 1.0, nullptr, 0), 1);
}

TEST(LxlVec, LocateOnIncreasingAndDecreasingNodes) {
    const std::array<double, 3> up{0.0, 5.0, 10.0};
    const std::array<double, 3> down{10.0, 5.0, 0.0};
    // On the node at 5, side -1 picks the element before it, and sides 0 and 1 the one after.
    // Positions before the first node give -1, those past the last give the element count, 2.
    // Distances carry a sign: on decreasing nodes 7 gives 7 - 10 = -3 and 5 - 7 = -2.
    struct Case {
        const std::array<double, 3>* nodes;
        double x;
        int side, element;
        double fromStart, toEnd;
    } cases[] = {
        {&up, 5.0, -1, 0, 5.0, 0.0},   {&up, 5.0, 1, 1, 0.0, 5.0},   {&up, 5.0, 0, 1, 0.0, 5.0},
        {&up, -1.0, 0, -1, -10.0, 1.0}, {&up, 12.0, 0, 2, 2.0, 10.0}, {&up, 0.0, -1, -1, 0.0, 0.0},
        {&up, 2.0, 0, 0, 2.0, 3.0},    {&down, 7.0, 0, 0, -3.0, -2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        int element = 99;
        double fromStart = 99.0;
        double toEnd = 99.0;
        LocateOnLine(*c.nodes, c.x, &element, &fromStart, &toEnd, c.side, 1e-8);
        EXPECT_EQ(element, c.element);
        EXPECT_DOUBLE_EQ(fromStart, c.fromStart);
        EXPECT_DOUBLE_EQ(toEnd, c.toEnd);
    }
    int element = 99;
    // An empty node list gives element 0, and both distance pointers may be null.
    LocateOnLine(std::span<const double>(), 3.0, &element, nullptr, nullptr, 0, 1e-8);
    EXPECT_EQ(element, 0);
}

}  // namespace vec_test
