// The median cuts of divide and conquer split the points in the exact
// order along the cut's axis (ties by the other coordinate), whatever the
// equality tolerance: every point before the cut comes before every point
// after it, so that the parts lie on their own sides of one line and the
// joins never meet overlapping hulls. The points here crowd onto a few x
// values 3e-8 apart (runs of near ties within 1e-7) and a few y values (so
// that equal points occur as well), at sizes on both sides of the switch to
// sampled pivots.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "tricore/triangulator.h"

namespace tricore::validation {
namespace {

std::vector<std::array<double, 2>> crowded(int count, std::mt19937_64& engine) {
    std::uniform_int_distribution<int> column(0, 11), row(0, 40);
    std::vector<std::array<double, 2>> xy(static_cast<std::size_t>(count));
    for (auto& p : xy) p = {0.5 + 3e-8 * column(engine), 0.25 * row(engine)};
    return xy;
}

bool exactly_before(const double* a, const double* b, int axis) {
    return a[axis] < b[axis] || (a[axis] == b[axis] && a[1 - axis] < b[1 - axis]);
}

TEST(CutOrder, EveryPointBeforeTheCutPrecedesEveryPointAfterIt) {
    std::mt19937_64 engine(11);
    for (double tolerance : {1e-7, 0.0})
        for (int count : {2, 3, 5, 17, 63, 64, 65, 255, 256, 700, 5000, 40000})
            for (int axis : {0, 1}) {
                auto xy = crowded(count, engine);
                std::vector<Point> points;
                for (auto& p : xy) points.push_back(p.data());
                CTriangulator tri;
                tri.m_fEqualTol = tolerance;
                const int median = count / 2;
                tri.partition_at_median(points.data(), count, median, axis);
                // The greatest point before the cut against the least after it.
                Point last = points[0], first = points[median];
                for (int i = 0; i < median; ++i)
                    if (exactly_before(last, points[i], axis)) last = points[i];
                for (int i = median; i < count; ++i)
                    if (exactly_before(points[i], first, axis)) first = points[i];
                EXPECT_FALSE(exactly_before(first, last, axis))
                    << count << " points on axis " << axis << " at tolerance " << tolerance;
            }
}

// Within the tolerance in x, the cut still goes by x, not by y.
TEST(CutOrder, NearTiesGoByTheAxisExactly) {
    double a[2] = {1.0 + 5e-8, 0.0}, b[2] = {1.0, 2.0};
    Point pair[2] = {a, b};
    CTriangulator tri;
    tri.m_fEqualTol = 1e-7;
    tri.partition_at_median(pair, 2, 1, 0);
    EXPECT_EQ(pair[0], b);
    tri.partition_at_median(pair, 2, 1, 1);
    EXPECT_EQ(pair[0], a);
}

}  // namespace
}  // namespace tricore::validation
