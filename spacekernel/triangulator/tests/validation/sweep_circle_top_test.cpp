// The sweepline's circle events are keyed by the top of the circle through
// three points. For nearly collinear points whose circle's centre lies far
// below them, the top sits just above the points, and a key computed as the
// centre's height plus the radius loses every digit of that small height to
// cancellation; the events then fire out of order against sites a little
// higher and the mesh goes wrong (rows of points at nearly one height).

#include <gtest/gtest.h>

#include <cmath>

#include "tricore/triangulator.h"

namespace tricore::validation {
namespace {

// The circle through (1, 0), (0, h), (-1, 0) has its centre at
// (0, (h^2 - 1) / 2h) and radius (h^2 + 1) / 2h: its top is (0, h). Through
// (-1, 0), (0, -h), (1, 0) the top is (0, 1 / h). Shifted along x by s.
TEST(SweepCircleTop, MatchesTheClosedFormForFlatAndSteepTriples) {
    CTriangulator tri;
    tri.init_mesh_state();
    for (double h : {0.5, 1e-3, 1e-6, 1e-9, 1e-12}) {
        for (double s : {0.0, 0.3, -7.25}) {
            double a[2] = {s + 1, 0}, b[2] = {s, h}, c[2] = {s - 1, 0};
            double ccw = tri.orientation_test(a, b, c);
            ASSERT_GT(ccw, 0.0);
            EXPECT_NEAR(tri.circle_top(a, b, c, ccw), h, 1e-14 * h) << "top h, h = " << h << ", shift " << s;

            double d[2] = {s - 1, 0}, e[2] = {s, -h}, f[2] = {s + 1, 0};
            ccw = tri.orientation_test(d, e, f);
            ASSERT_GT(ccw, 0.0);
            EXPECT_NEAR(tri.circle_top(d, e, f, ccw), 1 / h, 1e-14 / h) << "top 1/h, h = " << h << ", shift " << s;
        }
    }
}

}  // namespace
}  // namespace tricore::validation
