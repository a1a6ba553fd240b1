// The three Delaunay constructions.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "tri_fixture.h"

namespace tricore::testing {
namespace {

// Divide and conquer, incremental, sweepline; quiet, no segments.
const char* const kMethods[] = {"Qz", "Qzi", "QzF"};

// Every triangle counterclockwise, exactly.
void expect_counterclockwise(const TriFixture& f) {
    // A sign of 0 fails as well, so flat triangles are caught. ASSERT leaves only this helper; the
    // calling test runs on.
    for (const Corners& c : f.triangles()) {
        ASSERT_EQ(exact_orientation_sign(f.point(c[0]), f.point(c[1]), f.point(c[2])), 1)
            << c[0] << " " << c[1] << " " << c[2];
    }
}

// Every inner edge is locally Delaunay: the far apex is not strictly inside
// the circle of the triangle.
void expect_locally_delaunay(TriFixture& f) {
    CTriangulator& tri = f.tri;
    int edges = 0;
    // The traversal position is kept in the triangulator, so it has to be reset before the first
    // triangle_traverse, which ends the walk with null.
    tri.traversal_init(tri.m_triangles);
    for (Word* record = tri.triangle_traverse(); record; record = tri.triangle_traverse()) {
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{record, k};
            const OrientedTri across = side.sym();
            // A hull edge has no far apex to test, since only outer space lies beyond it.
            if (tri.is_outer_space(across)) continue;
            // An inner edge is met once from each of its two triangles, so this counts it twice;
            // the count only has to show that something was tested.
            ++edges;
            const double* a = side.org();
            const double* b = side.dest();
            const double* c = side.apex();
            const double* d = across.apex();
            // Zero is allowed because four cocircular points make either diagonal Delaunay.
            ASSERT_LE(filtered_incircle_sign(a, b, c, d), 0) << "non-Delaunay edge";
        }
    }
    EXPECT_GT(edges, 0);
}

// Counts the points that are a corner of at least one triangle. A point dropped as a duplicate is
// a corner of none, so the result shows how many inputs the mesh really took up.
int used_points(const TriFixture& f) {
    std::set<int> used;
    for (const Corners& c : f.triangles()) used.insert(c.begin(), c.end());
    return static_cast<int>(used.size());
}

// One input with the value build must return and the triangles it must give. The list stays empty
// for inputs without triangles, and for the square, where only the number of triangles is
// compared.
struct SmallCase {
    const char* name;
    std::vector<XY> points;
    int hull;
    std::vector<Corners> triangles;
};

TEST(Construction, SmallInputsGiveTheirHullsAndTriangles) {
    // Without triangles each edge counts from both sides: two points have 1 edge and give 2, three
    // collinear points have 2 edges and give 4. The clockwise triple must come back turned round,
    // as 0, 2, 1.
    const SmallCase cases[] = {
        {"two points", {{0, 0}, {1, 0}}, 2, {}},
        {"three collinear", {{0, 0}, {1, 1}, {2, 2}}, 4, {}},
        {"clockwise triple", {{0, 0}, {0, 1}, {1, 0}}, 3, {{0, 2, 1}}},
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4, {}},
    };
    for (const SmallCase& c : cases) {
        for (const char* method : kMethods) {
            TriFixture f;
            EXPECT_EQ(f.build(method, c.points), c.hull) << c.name << " " << method;
            const auto triangles = f.triangles();
            // The four corners are cocircular, so both diagonals are valid and the test does not
            // fix which one a method picks.
            if (std::string(c.name) == "square") {
                EXPECT_EQ(triangles.size(), 2u) << method;
            } else {
                EXPECT_EQ(triangles, c.triangles) << c.name << " " << method;
            }
            expect_counterclockwise(f);
            f.tri.free_mesh_memory();
        }
    }
}

TEST(Construction, SquareTieConnectsTheLeftCandidate) {
    // Cocircular corners: the in-circle value of the knitting step is 0 and
    // the left candidate is connected, so the diagonal runs (0,0)-(1,1).
    TriFixture f;
    ASSERT_EQ(f.build("Qz", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 4);
    // Both triples contain corners 1 and 3, so the shared side joins (1, 0) and (0, 1).
    EXPECT_EQ(f.triangles(), (std::vector<Corners>{{0, 1, 3}, {1, 2, 3}}));
}

TEST(Construction, RandomPointsGiveAnEmptyCircleTriangulationThatAllMethodsShare) {
    const auto points = random_points(300, 7);
    std::vector<std::vector<Corners>> sets;
    for (const char* method : kMethods) {
        TriFixture f;
        const int hull = f.build(method, points);
        ASSERT_GT(hull, 2) << method;
        const auto triangles = f.triangles();
        // By Euler's formula n points with h of them on the hull give 2n - h - 2 triangles; with h
        // = 12, 300 points would give 586. A lost point or a hole in the mesh changes the count.
        EXPECT_EQ(static_cast<int>(triangles.size()), 2 * 300 - hull - 2) << method;
        expect_counterclockwise(f);
        // Brute force: no input point strictly inside any circumcircle.
        for (const Corners& c : triangles) {
            for (int i = 0; i < 300; ++i) {
                // The triangle's own corners are among the 300 points; they lie on the circle,
                // give 0 and pass.
                ASSERT_LE(filtered_incircle_sign(f.point(c[0]), f.point(c[1]), f.point(c[2]), f.point(i)), 0)
                    << method;
            }
        }
        sets.push_back(triangles);
    }
    // Equal lists can be demanded only because the Delaunay triangulation is unique when no four
    // neighbouring points are cocircular, as with these random points. On a grid the methods may
    // differ.
    EXPECT_EQ(sets[0], sets[1]);
    EXPECT_EQ(sets[0], sets[2]);
}

// Testing some 40000 triangles against 20000 points would take about 800 million in-circle tests.
// Checking each inner edge is enough, because a triangulation whose inner edges are all locally
// Delaunay is Delaunay as a whole.
TEST(Construction, LargeRandomInputIsLocallyDelaunayEverywhere) {
    const auto points = random_points(20000, 11);
    for (const char* method : kMethods) {
        TriFixture f;
        // Walking takes a point whose orientation value against an edge is
        // within the tolerance as lying on that edge, and the incremental
        // method inserts it there: exactly Delaunay only at tolerance 0
        // (the tolerance case is checked below).
        if (std::string(method) == "Qzi") f.tri.m_fEqualTol = 0;
        const int hull = f.build(method, points);
        ASSERT_GT(hull, 2) << method;
        EXPECT_EQ(static_cast<int>(f.triangles().size()), 2 * 20000 - hull - 2) << method;
        // The helper's failure messages do not name the method, so the trace adds it.
        SCOPED_TRACE(method);
        expect_locally_delaunay(f);
    }
}

TEST(Construction, IncrementalMeshAtTheKernelToleranceIsConsistent) {
    const auto points = random_points(20000, 11);
    TriFixture f;
    const int hull = f.build("Qzi", points);
    EXPECT_EQ(static_cast<int>(f.triangles().size()), 2 * 20000 - hull - 2);
    expect_counterclockwise(f);
    // The Q in the switches silenced the run; the checker's progress lines are wanted here, and
    // clearing the earlier messages lets the whole text be compared.
    f.tri.m_bQuiet = 0;
    f.clear_messages();
    f.tri.check_consistency();
    EXPECT_EQ(f.text(), "  Checking consistency of mesh...\n"
                        "  In my studied opinion, the mesh appears to be consistent.\n");
}

// In each grid cell the four corners are cocircular, so ties occur everywhere. With 30 x 30 points
// the hull has 4 * 29 = 116 points and the 841 cells give 1682 triangles, which agrees with 2 *
// 900 - 116 - 2. The triangle lists are not compared between methods, as the diagonals may differ.
TEST(Construction, IntegerGridWithCocircularTiesIsDelaunayWithTheRightCounts) {
    const auto points = grid_points(30);
    for (const char* method : {"Qz", "Qzl", "Qzi", "QzF"}) {
        TriFixture f;
        EXPECT_EQ(f.build(method, points), 4 * 29) << method;
        EXPECT_EQ(f.triangles().size(), 2u * 29 * 29) << method;
        expect_counterclockwise(f);
        expect_locally_delaunay(f);
    }
}

TEST(Construction, NearDuplicatesFollowTheTolerance) {
    const std::vector<XY> points{{0, 0}, {1, 0}, {0.5, 1}, {0.25, 0.25}, {0.25 + 5e-8, 0.25}};
    const std::string warning = "Warning:  A duplicate point at (0.25000005, 0.25) appeared and was ignored.\n";
    for (const char* method : {"z", "zi", "zF"}) {
        TriFixture f;
        f.build(method, points);
        // Which of the two close points is dropped depends on the order in which a method meets
        // them, so either warning will do, but there must be exactly one in total.
        EXPECT_EQ(f.count_text(warning) + f.count_text("Warning:  A duplicate point at (0.25, 0.25) appeared and "
                                                       "was ignored.\n"),
                  1)
            << method;
        EXPECT_EQ(used_points(f), 4) << method;

        TriFixture quiet;
        quiet.build(std::string("Q") + method, points);
        // The sweepline reports duplicates even when quiet.
        EXPECT_EQ(quiet.text().find("duplicate") != std::string::npos, std::string(method) == "zF") << method;

        TriFixture exact;
        // With tolerance 0 the points 5e-8 apart are distinct, so all five are used and no warning
        // appears.
        exact.tri.m_fEqualTol = 0;
        exact.build(std::string("Q") + method, points);
        EXPECT_EQ(used_points(exact), 5) << method;
        EXPECT_EQ(exact.text().find("duplicate"), std::string::npos) << method;
    }
}

TEST(Construction, PointsAllEqualWithinTheToleranceEndTheRun) {
    const std::vector<XY> points{{3, 4}, {3 + 1e-8, 4}, {3, 4 - 1e-8}};
    for (const char* method : {"Qz", "QzF"}) {
        TriFixture f;
        EXPECT_EQ(f.build(method, points), TRI_INTERNAL_ERROR) << method;
        EXPECT_EQ(f.count_text("Error:  Input points are all identical.\n"), 1) << method;
        EXPECT_EQ(f.tri.m_triangles.firstBlock, nullptr) << "storage released";

        // The same three points, 1e-8 apart, form a proper triangle once the tolerance is 0, which
        // shows that the tolerance alone ended the first run.
        TriFixture exact;
        exact.tri.m_fEqualTol = 0;
        EXPECT_EQ(exact.build(method, points), 3) << method;
        EXPECT_EQ(exact.triangles().size(), 1u) << method;
    }
}

TEST(Construction, DuplicateWarningUsesTheCLocale) {
    const char* saved = std::setlocale(LC_ALL, nullptr);
    // The string returned by setlocale may be overwritten by the next call, so the name is copied
    // before the locale changes.
    const std::string previous = saved ? saved : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    TriFixture f;
    f.build("z", {{0, 0}, {1, 0}, {0.5, 1.5}, {0.5, 1.5}});
    // The old locale is restored before the check, so later tests do not run under the German one,
    // where a decimal point would print as a comma.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(f.count_text("Warning:  A duplicate point at (0.5, 1.5) appeared and was ignored.\n"), 1);
}

TEST(Construction, HullPointsGetMarkerOneAndInnerPointsKeepTheirs) {
    TriFixture f;
    ASSERT_EQ(f.build("Qz", {{0, 0}, {2, 0}, {1, 2}, {1, 0.5}}), 3);
    EXPECT_EQ(f.tri.point_marker(f.point(0)), 1);
    EXPECT_EQ(f.tri.point_marker(f.point(1)), 1);
    EXPECT_EQ(f.tri.point_marker(f.point(2)), 1);
    EXPECT_EQ(f.tri.point_marker(f.point(3)), 0);
}

TEST(Construction, EveryMethodMarksExactlyTheHullPointsOfTheInput) {
    const int count = 500;
    const auto points = random_points(count, 5);
    for (const char* method : kMethods) {
        TriFixture f;
        const int hullSize = f.build(method, points);
        // A hull side has a triangle on one side only.
        std::map<std::pair<int, int>, int> sides;
        for (const Corners& c : f.triangles()) {
            // minmax puts the smaller index first, so a side running 3 to 7 in one triangle and 7
            // to 3 in its neighbour is counted under one key.
            for (int k = 0; k < 3; ++k) ++sides[std::minmax(c[k], c[(k + 1) % 3])];
        }
        std::set<int> hull;
        for (const auto& [side, triangles] : sides) {
            if (triangles == 1) hull.insert({side.first, side.second});
        }
        // A closed hull has as many points as sides, so the set of end points must match the hull
        // size build returned.
        EXPECT_EQ(static_cast<int>(hull.size()), hullSize) << method;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(f.tri.point_marker(f.point(i)), hull.count(i) ? 1 : 0) << method << " point " << i;
        }
    }
}

}  // namespace
}  // namespace tricore::testing
