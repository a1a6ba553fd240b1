// The outline described once answers every point as the point test that
// describes it per call: arcs both ways, a whole circle, points on, near and
// off the edges and ends.

#include <calcframe/geo_region.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <random>
#include <vector>

namespace {

CDomainEdge Corner(float x, float y) {
    CDomainEdge e;
    e.x = x, e.y = y;
    return e;
}

CDomainEdge ArcFrom(float x, float y, float cx, float cy, int dir) {
    CDomainEdge e = Corner(x, y);
    e.arc = 1, e.cx = cx, e.cy = cy, e.dir = dir;
    return e;
}

struct Outline {
    const char* name;
    std::vector<CDomainEdge> edges;
};

}  // namespace

TEST(DriveH2DDomainProbe, AnswersAsThePointTestDescribingEachCall) {
    const std::vector<Outline> outlines = {
        // The bench slab: three sides and an arc over the top (centre below).
        {"slab", {Corner(0, 0), Corner(60, 0), ArcFrom(60, 40, 30, 0, 1), Corner(0, 40)}},
        // The same walked clockwise.
        {"slab clockwise", {Corner(0, 0), Corner(0, 40), ArcFrom(0, 40, 30, 0, 0), Corner(60, 40), Corner(60, 0)}},
        // An arc bulging inwards.
        {"inward arc", {Corner(0, 0), Corner(4, 0), ArcFrom(4, 4, 2, 6, 0), Corner(0, 4)}},
        {"whole circle", {ArcFrom(3, 0, 0, 0, 1)}},
        {"triangle", {Corner(0, 0), Corner(5, 1), Corner(2, 4)}},
    };
    std::mt19937 random(11);
    for (const Outline& outline : outlines) {
        SCOPED_TRACE(outline.name);
        const auto n = static_cast<int>(outline.edges.size());
        const CDomainProbe probe(outline.edges);
        std::vector<std::pair<double, double>> points;
        std::uniform_real_distribution<double> box(-5.0, 65.0), jitter(-3e-5, 3e-5);
        for (int k = 0; k < 4000; ++k) points.push_back({box(random), box(random)});
        // On and near the corners, the arcs and the sides, within and just
        // beyond the tolerance.
        for (int i = 0; i < n; ++i) {
            const CDomainEdge& a = outline.edges[static_cast<std::size_t>(i)];
            const CDomainEdge& b = outline.edges[static_cast<std::size_t>((i + 1) % n)];
            for (int k = 0; k <= 50; ++k) {
                const double t = k / 50.0;
                double x = a.x + t * (b.x - a.x), y = a.y + t * (b.y - a.y);
                if (a.arc) {
                    const double r = std::hypot(a.x - a.cx, a.y - a.cy);
                    const double angle = std::atan2(a.y - a.cy, a.x - a.cx) + (a.dir == 1 ? 1 : -1) * 6.3 * t;
                    x = a.cx + r * std::cos(angle), y = a.cy + r * std::sin(angle);
                }
                points.emplace_back(x, y);
                for (int j = 0; j < 4; ++j) points.push_back({x + jitter(random), y + jitter(random)});
            }
        }
        int inside = 0, outside = 0;
        for (const auto& [x, y] : points) {
            const int expected = CPointInDomain::Point_In_Domain(n, outline.edges.data(), x, y, 1e-5);
            ASSERT_EQ(probe.Contains(x, y, 1e-5), expected) << x << ", " << y;
            (expected ? inside : outside) += 1;
            // The slab by its closed form where the point is clear of the
            // outline: 0 <= x <= 60, y >= 0, within 50 of (30, 0).
            const double arc = std::hypot(x - 30.0, y) - 50.0;
            const double clearance = std::min({std::fabs(x), std::fabs(x - 60.0), std::fabs(y), std::fabs(arc)});
            if (std::string(outline.name).starts_with("slab") && clearance > 1e-4) {
                EXPECT_EQ(expected, x > 0 && x < 60 && y > 0 && arc < 0 ? 1 : 0) << x << ", " << y;
            }
        }
        EXPECT_GT(inside, 100);
        EXPECT_GT(outside, 100);
    }
}
