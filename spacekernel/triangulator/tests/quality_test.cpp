// Quality tests, bad-triangle queues, encroachment and the mesh checks.

#include <gtest/gtest.h>

#include <cmath>

#include "tri_fixture.h"

namespace tricore::testing {
namespace {

// A one-triangle mesh under the switches, with the queues set up.
struct OneTriangle : TriFixture {
    OneTriangle(const std::string& switches, const std::vector<XY>& corners) {
        build(switches, corners);
        // The quality and encroachment tests store what they find in these two pools, so the pools
        // and the emptied queues have to be ready before a test calls them.
        tri.pool_init(tri.m_badTriangles, sizeof(BadTriangle), 4092, POOL_POINTER_WORDS, 0);
        tri.pool_init(tri.m_badSegments, sizeof(OrientedShellEdge), 252, POOL_POINTER_WORDS, 0);
        tri.empty_bad_triangle_queues();
        triangle = find_triangle(0, 1, 2);
    }
    // (queue, key) of every queued entry, highest queue first.
    std::vector<std::pair<int, double>> queued() {
        std::vector<std::pair<int, double>> entries;
        for (int q = 63; q >= 0; --q) {
            // Follows the links without taking entries out, unlike next_bad_triangle, so a test
            // can look at the queues repeatedly.
            for (BadTriangle* e = tri.m_queueFront[static_cast<std::size_t>(q)]; e; e = e->next) {
                entries.push_back({q, e->key});
            }
        }
        return entries;
    }
    OrientedTri triangle;
};

// The angle sits at point 0, between a side of length base and one 0.1 percent shorter. For 5
// degrees and base 100 the third side is about 8.7, which makes the given angle the smallest.
std::vector<XY> with_angle(double degrees, double base) {
    const double r = degrees * 3.141592653589793 / 180.0;
    return {{0, 0}, {base, 0}, {base * std::cos(r) * 0.999, base * std::sin(r) * 0.999}};
}

TEST(Quality, EquilateralTriangleHasKeyOneQuarter) {
    // The limit of 59 degrees corresponds to a squared cosine of about 0.265. The key 0.25, the
    // squared cosine of 60 degrees, stays under it, so the triangle passes.
    OneTriangle f("Qq59", {{0, 0}, {2, 0}, {1, std::sqrt(3.0)}});
    f.tri.test_triangle_quality(f.triangle);
    EXPECT_TRUE(f.queued().empty());
    // Lowering the limit below the key makes the same triangle fail without rebuilding the mesh.
    f.tri.m_fGoodAngle = 0.2;
    f.tri.test_triangle_quality(f.triangle);
    ASSERT_EQ(f.queued().size(), 1u);
    EXPECT_NEAR(f.queued()[0].second, 0.25, 1e-15);
    EXPECT_EQ(f.queued()[0].first, 0);
}

TEST(Quality, KeysAreBucketedIntoSixtyFourQueues) {
    OneTriangle f("Qq", {{0, 0}, {1, 0}, {0, 1}});
    // 15 degrees: cos^2 = 0.9330127018922194.
    f.tri.queue_bad_triangle(f.triangle, 0.9330127018922194, nullptr, nullptr, nullptr);
    f.tri.queue_bad_triangle(f.triangle, 1.0, nullptr, nullptr, nullptr);
    f.tri.queue_bad_triangle(f.triangle, 0.6, nullptr, nullptr, nullptr);
    // The numbers agree with 160 * (key - 0.6) cut to the range 0 to 63: 0.933 gives 53.28 and so
    // queue 53, 1.0 gives 64 and is held at 63, and 0.6 gives 0.
    EXPECT_EQ(f.queued(), (std::vector<std::pair<int, double>>{{63, 1.0}, {53, 0.9330127018922194}, {0, 0.6}}));
    // Entries come back by descending key although they were queued as 0.933, 1.0, 0.6.
    EXPECT_EQ(f.tri.next_bad_triangle()->key, 1.0);
    EXPECT_EQ(f.tri.next_bad_triangle()->key, 0.9330127018922194);
    EXPECT_EQ(f.tri.next_bad_triangle()->key, 0.6);
    EXPECT_EQ(f.tri.next_bad_triangle(), nullptr);
    f.tri.queue_bad_triangle(f.triangle, 0.7, nullptr, nullptr, nullptr);
    EXPECT_EQ(f.tri.next_bad_triangle()->key, 0.7) << "an emptied queue takes entries again";
}

TEST(Quality, FifteenDegreeTriangleGoesToQueueFiftyThree) {
    // The angle is 15 degrees in radians, so the key computed from the corners has to match the
    // constant used in the bucket test, apart from rounding.
    OneTriangle f("Qq", {{0, 0}, {10, 0}, {10 * std::cos(0.2617993877991494), 10 * std::sin(0.2617993877991494)}});
    f.tri.test_triangle_quality(f.triangle);
    ASSERT_EQ(f.queued().size(), 1u);
    EXPECT_EQ(f.queued()[0].first, 53);
    EXPECT_NEAR(f.queued()[0].second, 0.9330127018922194, 1e-12);
}

TEST(Quality, LargeSharpTriangleIsQueuedTwice) {
    // The area is about 435 against a limit of 1, and 5 degrees is below 20. Both limits are
    // broken and each adds an entry.
    OneTriangle f("Qq20a1", with_angle(5, 100));
    f.tri.test_triangle_quality(f.triangle);
    EXPECT_EQ(f.queued().size(), 2u);
}

TEST(Quality, TrianglesBelowTheAreaFloorAreNeverQueued) {
    // Area 0.00005 with an angle of about 1 degree.
    const double side = std::sqrt(2 * 0.00005 / std::tan(3.141592653589793 / 180));
    // The right angle is at point 1. A base of about 0.0757 and a height of about 0.00132 give the
    // area 0.00005.
    const std::vector<XY> tiny{{0, 0}, {side, 0}, {side, side * std::tan(3.141592653589793 / 180)}};
    OneTriangle constrained("Qq20a0.5", tiny);
    constrained.tri.test_triangle_quality(constrained.triangle);
    EXPECT_TRUE(constrained.queued().empty());
    // The same triangle without an area limit is queued for its angle, so the floor takes effect
    // only together with the a switch.
    OneTriangle angleOnly("Qq20", tiny);
    angleOnly.tri.test_triangle_quality(angleOnly.triangle);
    EXPECT_EQ(angleOnly.queued().size(), 1u);
}

TEST(Quality, SmallAngleBetweenSegmentsWarnsAndIsNotQueued) {
    OneTriangle f("pzq20", with_angle(3, 10));
    f.tri.m_bCheckSegments = 1;
    // The two sides meeting at point 0 become segments, which encloses the 3 degree angle.
    // Inserting points cannot widen an angle fixed by two segments, hence a warning instead of a
    // queue entry.
    f.tri.insert_shell_edge(f.find_side(0, 1), 0);
    f.tri.insert_shell_edge(f.find_side(2, 0), 0);
    f.clear_messages();
    f.tri.test_triangle_quality(f.triangle);
    EXPECT_TRUE(f.queued().empty());
    ASSERT_EQ(f.messages.size(), 2u);
    // rfind with position 0 compares only the start of the text, so the remaining digits of the
    // angle may vary.
    EXPECT_EQ(f.messages[0].text.rfind("Warning:  Small angle (3", 0), 0u) << f.messages[0].text;
    EXPECT_EQ(f.messages[1].text, "  (0, 0)\n");
}

TEST(Encroachment, RightAngleDoesNotEncroachAndObtuseDoes) {
    // The fourth point puts a triangle on the other side of the segment too. The vectors from an
    // apex to the two ends have dot product 0 for (0, 1) and 3 for (0, -2), so neither angle is
    // obtuse.
    OneTriangle f("pz", {{-1, 0}, {1, 0}, {0, 1}, {0, -2}});
    f.tri.m_bCheckSegments = 1;
    const OrientedTri side = f.find_side(0, 1);  // apex (0, 1): exactly 90 degrees
    ASSERT_NE(side.tri, nullptr);
    f.tri.insert_shell_edge(side, 1);
    EXPECT_EQ(f.tri.test_encroachment(side.tri_shell()), 0);
    EXPECT_EQ(f.tri.m_badSegments.items, 0);

    // Apex (0, 0.5) on the hull segment: more than 90 degrees.
    for (const char* switches : {"pz", "pzY", "pzYY"}) {
        // Here the dot product at the apex is -1 + 0.25 = -0.75, an obtuse angle. The result is 1
        // under all three switches; they decide only whether the segment is stored for splitting.
        OneTriangle hull(switches, {{-1, 0}, {1, 0}, {0, 0.5}});
        hull.tri.m_bCheckSegments = 1;
        const OrientedTri hullSide = hull.find_side(0, 1);
        hull.tri.insert_shell_edge(hullSide, 1);
        EXPECT_EQ(hull.tri.test_encroachment(hullSide.tri_shell()), 1) << switches;
        // Y keeps hull segments whole, YY every segment.
        EXPECT_EQ(hull.tri.m_badSegments.items, std::string(switches) == "pz" ? 1 : 0) << switches;
    }
}

TEST(Checks, DelaunayMeshGivesOnlyThePositiveReports) {
    TriFixture f;
    ASSERT_GT(f.build("z", random_points(500, 2)), 2);
    f.clear_messages();
    f.tri.check_consistency();
    f.tri.check_delaunay_property();
    // The whole text is compared, so one additional complaint from either check would fail the
    // test.
    EXPECT_EQ(f.text(),
              "  Checking consistency of mesh...\n"
              "  In my studied opinion, the mesh appears to be consistent.\n"
              "  Checking Delaunay property of mesh...\n"
              "  By virtue of my perceptive intelligence, I declare the mesh Delaunay.\n");
    EXPECT_EQ(f.tri.m_bNoExact, 1) << "restored after the checks";
}

TEST(Checks, OneFlipMakesOneTransgression) {
    TriFixture f;
    ASSERT_EQ(f.build("z", {{0, 0}, {2, 0}, {2.2, 1}, {0, 1.2}}), 4);
    // The corners are not cocircular, so only one diagonal is Delaunay. Point 2 lies just outside
    // the circle through 0, 1 and 3, which makes it the diagonal from 1 to 3, found by the second
    // lookup.
    OrientedTri diagonal = f.find_side(0, 2);
    if (!diagonal.tri) diagonal = f.find_side(1, 3);
    ASSERT_NE(diagonal.tri, nullptr);
    f.tri.flip_edge(diagonal);
    f.clear_messages();
    f.tri.check_delaunay_property();
    EXPECT_EQ(f.count_text("  !! !! !! !! Precisely one terrifying transgression identified.\n"), 1);
    EXPECT_EQ(f.count_text("  !! !! Non-Delaunay pair of triangles:\n"), 1);
    f.clear_messages();
    // A flip inside a convex quadrilateral keeps the links and orientations valid, so only the
    // Delaunay check may complain.
    f.tri.check_consistency();
    EXPECT_EQ(f.count_text("  In my studied opinion, the mesh appears to be consistent.\n"), 1);
}

}  // namespace
}  // namespace tricore::testing
