// Influence-line evaluation of point loads against the closed forms of a
// beam fixed at both ends (all nodal ordinates zero: the local field alone)
// and the interpolation of stored ordinates.

#include <gtest/gtest.h>

#include <cmath>

#include "movingloadbeam/ldjx_yxx.h"

namespace influence_test {

// One fixed-fixed element of length L holding a section item at s.
struct FixedSpan {
    explicit FixedSpan(double L, double s, int component = -1) {
        beam.m_fLength = {L};
        beam.SetElementCount(1);
        beam.m_fEA = {1.0};
        beam.m_fEI = {1.0};
        item.m_nComponent = component;
        item.m_nResults = component == -1 ? 3 : 1;
        item.m_fSection = s;
        for (CLdjxYxx& line : item.m_yxx) line.SetRecordCount(1);
    }
    CLdjxVec3 At(double x, int side, double P = 1.0) const {
        CLdjxVec3 r;
        EXPECT_EQ(item.EvalPointLoad(&beam, x, P, &r, side), 1);
        return r;
    }
    CLdjxYxxLiang beam;
    CLdjxYxxItem item;
};

// Fixed-fixed beam, unit load at a: end reactions and moments (sagging
// positive), shear as the sum of the forces left of the section.
double FixedMoment(double L, double s, double a) {
    const double b = L - a;
    if (a <= s) return a * a * (L + 2.0 * b) / (L * L * L) * (L - s) - a * a * b / (L * L);
    return b * b * (L + 2.0 * a) / (L * L * L) * s - a * b * b / (L * L);
}
double FixedShear(double L, double s, double a) {
    const double b = L - a;
    if (a < s) return -a * a * (L + 2.0 * b) / (L * L * L);
    return b * b * (L + 2.0 * a) / (L * L * L);
}
double FixedDeflection(double L, double s, double x) {  // at x, unit load at s, EI = 1
    const double a = x <= s ? s : L - s;
    const double b = L - a;
    const double u = x <= s ? x : L - x;
    return b * b * u * u * (3.0 * a * L - (3.0 * a + b) * u) / (6.0 * L * L * L);
}

TEST(LxlInfluence, LocalFieldOfAFixedSpanMatchesItsClosedForms) {
    const double L = 6.0;
    for (double s : {1.5, 3.0, 4.2}) {
        FixedSpan span(L, s);
        for (double a : {0.3, 1.0, 2.9, 3.7, 5.1, 5.9}) {
            if (std::fabs(a - s) < 1e-9) continue;
            SCOPED_TRACE(testing::Message() << "s " << s << " a " << a);
            const CLdjxVec3 r = span.At(a, 0, 100.0);
            EXPECT_NEAR(r.Get(0), 0.0, 1e-12);  // vertical loads: no axial effect
            EXPECT_NEAR(r.Get(1), 100.0 * FixedShear(L, s, a), 1e-9);
            EXPECT_NEAR(r.Get(2), 100.0 * FixedMoment(L, s, a), 1e-9);
        }
    }
    // At mid-span: L/8, and the shear's two sides −0.5 and +0.5.
    FixedSpan mid(L, 3.0);
    EXPECT_NEAR(mid.At(3.0, -1).Get(2), L / 8.0, 1e-12);
    EXPECT_NEAR(mid.At(3.0, -1).Get(1), -0.5, 1e-12);
    EXPECT_NEAR(mid.At(3.0, 1).Get(1), 0.5, 1e-12);
    // One component alone goes to result component 0.
    FixedSpan moment(L, 3.0, 2);
    EXPECT_NEAR(moment.At(3.0, 0).Get(0), L / 8.0, 1e-12);
    EXPECT_EQ(moment.At(3.0, 0).Get(1), 0.0);
}

TEST(LxlInfluence, PointLoadFieldGivesTheFixedSpanDeflection) {
    const double L = 5.0;
    for (double s : {1.0, 2.5, 3.5}) {
        for (double x : {0.4, 1.0, 2.2, 3.5, 4.6}) {
            double v = 0.0;
            LocalDispValue(1, L, s, 1.0, 1.0, x, &v);
            EXPECT_NEAR(v, FixedDeflection(L, s, x), 1e-12) << s << " " << x;
        }
        double u = 0.0;
        LocalDispValue(0, L, s, 1.0, 1.0, s, &u);
        EXPECT_NEAR(u, 0.0, 1e-15);  // only the transverse component counts
    }
    CLdjxVec6 field;
    PointLoadField(1, L, 2.5, 1.0, 0.0, field);
    EXPECT_EQ(field.m_f[1], 0.0);
    PointLoadField(0, L, 2.0, 4.0, 1.0, field);
    EXPECT_NEAR(field.m_f[0], 2.0 * 3.0 / (5.0 * 4.0), 1e-15);
    DislocationField(1, 1e-7, 0.0, field);
    EXPECT_EQ(field.m_f[4], 0.0);
}

TEST(LxlInfluence, StoredOrdinatesBeamEndsAndOtherItems) {
    // Two spans of 4 m; influence line ordinates of a cubic per span.
    CLdjxYxxItem item;
    item.m_nKind = 1;  // a support item: no local field
    item.m_nComponent = 1;
    item.m_nResults = 1;
    CLdjxYxxLiang beam;
    beam.m_fLength = {4.0, 4.0};
    beam.SetElementCount(2);
    EXPECT_EQ(beam.m_fNode, (std::vector<double>{0.0, 4.0, 8.0}));
    CLdjxYxx& line = item.m_yxx[0];
    line.SetRecordCount(2);
    auto v = [](double x) { return 0.01 * x * (8.0 - x) * (x - 2.0); };
    auto slope = [](double x) { return 0.01 * (-3.0 * x * x + 20.0 * x - 16.0); };
    for (int e = 0; e < 2; ++e) {
        const double x0 = 4.0 * e;
        const double x1 = x0 + 4.0;
        line.m_records[static_cast<std::size_t>(e)].m_f[1] = v(x0);
        line.m_records[static_cast<std::size_t>(e)].m_f[2] = slope(x0);
        line.m_records[static_cast<std::size_t>(e)].m_f[4] = v(x1);
        line.m_records[static_cast<std::size_t>(e)].m_f[5] = slope(x1);
    }
    for (double x : {0.5, 3.0, 4.0, 6.5}) {
        CLdjxVec3 r;
        item.EvalPointLoad(&beam, x, 10.0, &r, 0);
        EXPECT_NEAR(r.Get(0), 10.0 * v(x), 1e-12) << x;
    }
    // A load 1e-7 m before the first node counts, 1e-5 m does not.
    line.m_records[0].m_f[1] = 1.0;
    CLdjxVec3 r;
    item.EvalPointLoad(&beam, -1e-7, 1.0, &r, 0);
    EXPECT_NEAR(r.Get(0), 1.0, 1e-6);
    item.EvalPointLoad(&beam, -1e-5, 1.0, &r, 0);
    EXPECT_EQ(r.Get(0), 0.0);
    item.EvalPointLoad(&beam, 8.00001, 1.0, &r, 0);
    EXPECT_EQ(r.Get(0), 0.0);
    EXPECT_EQ(item.EvalPointLoad(nullptr, 1.0, 1.0, &r, 0), 0);

    // A load list adds its point loads only.
    line.m_records[0].m_f[1] = v(0.0);
    CLdjxHeZai point;
    point.m_fP[0] = 2.0f;
    point.m_fP[2] = 3.0f;
    CLdjxHeZai uniform;
    uniform.m_nType = 2;
    uniform.m_fP[0] = 50.0f;
    CLdjxVec3 sum;
    EXPECT_EQ(EvalLoadList({point, uniform, point}, &beam, &item, &sum, 0), 1);
    EXPECT_NEAR(sum.Get(0), 4.0 * v(3.0), 1e-12);
    EXPECT_EQ(EvalLoadList({uniform}, &beam, &item, &sum, 0), 1);
    EXPECT_EQ(sum.Get(0), 0.0);

    // A support item never adds a local field, even on its element.
    FixedSpan span(6.0, 3.0);
    span.item.m_nKind = 1;
    EXPECT_EQ(span.At(3.0, -1).Get(2), 0.0);
}

}  // namespace influence_test
