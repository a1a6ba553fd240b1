/*
 * Checks the boolean operations on polygon sets by the areas, counts, order and hole flags of the
 * contours they return. The helpers turn plain coordinate rings into sets and measure results by
 * signed area, so a hole subtracts from its outer contour without special handling. Random stars
 * test the area identities between the four operations; fixed squares with areas worked out by
 * hand cover touching, nesting, empty operands, results that alias an operand, and refused input.
 * Result sets often start out filled, so that a leftover contour would show in the count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "polygon_boolean.h"
#include "spacekernel/polygon_set.h"

namespace {

using Ring = std::vector<std::pair<double, double>>;

// Gives every ring the same flag; a set with mixed flags has to be built by Add_Polygon directly.
CYqPolygonSet SetOf(const std::vector<Ring>& rings, int flag = 0) {
    CYqPolygonSet set;
    for (const Ring& ring : rings) {
        std::vector<double> xs, ys;
        for (auto [x, y] : ring) {
            xs.push_back(x);
            ys.push_back(y);
        }
        set.Add_Polygon(static_cast<int>(ring.size()), xs.data(), ys.data(), flag);
    }
    return set;
}

Ring Square(double x0, double y0, double side) {
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}

// Shoelace sum, positive for a counter-clockwise contour: the unit square's edges add 0, 1, 1 and
// 0, and half of that is 1. The index (j + 1) % n closes the ring, and a polygon without vertices
// gives 0 because the loop never runs.
double SignedArea(const CYqPolygonSet& set, int i) {
    double twice = 0;
    const int n = set.Get_Polygoni_Vertex_Count(i);
    for (int j = 0; j < n; ++j) {
        double x0, y0, x1, y1;
        set.Get_Polygoni_Vertexj_XY(i, j, x0, y0);
        set.Get_Polygoni_Vertexj_XY(i, (j + 1) % n, x1, y1);
        twice += x0 * y1 - x1 * y0;
    }
    return twice / 2;
}

// Outer contours count positive and holes negative.
double RegionArea(const CYqPolygonSet& set) {
    double area = 0;
    for (int i = 0; i < set.Get_PolygonCount(); ++i) area += SignedArea(set, i);
    return area;
}

// A star-shaped polygon around (cx, cy): angles jittered about even steps,
// so that no gap reaches half a turn and the polygon is simple.
Ring RandomStar(std::mt19937& rng, double cx, double cy) {
    std::uniform_int_distribution<int> count(4, 14);
    std::uniform_real_distribution<double> jitter(0, 0.4), radius(0.5, 4);
    const int n = count(rng);
    Ring ring;
    for (int k = 0; k < n; ++k) {
        // Jitter stays below one step, so the angles rise with k and the star runs
        // counter-clockwise. The widest gap is 1.4 steps, which for n = 4 is 0.35 of a turn.
        double a = 2 * std::numbers::pi * (k + jitter(rng)) / n;
        double r = radius(rng);
        ring.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return ring;
}

TEST(PolygonBoolean, AreasOfRandomStarsObeyTheSetIdentities) {
    std::mt19937 rng(20240517);
    // Centres up to 3 apart on each axis, against radii of 0.5 to 4, vary how far the two stars
    // overlap.
    std::uniform_real_distribution<double> offset(-3, 3);
    for (int round = 0; round < 200; ++round) {
        const CYqPolygonSet A = SetOf({RandomStar(rng, 0, 0)});
        const double dx = offset(rng), dy = offset(rng);
        const CYqPolygonSet B = SetOf({RandomStar(rng, dx, dy)}, 1);
        CYqPolygonSet I, U, D, X;
        ASSERT_EQ(PolyA_InterSect_PolyB(A, B, I), 1);
        ASSERT_EQ(PolyA_Union_PolyB(A, B, U), 1);
        ASSERT_EQ(PolyA_Difference_PolyB(A, B, D), 1);
        ASSERT_EQ(PolyA_Xor_PolyB(A, B, X), 1);
        const double a = std::fabs(RegionArea(A)), b = std::fabs(RegionArea(B));
        const double tol = 1e-4;  // grid rounding along the contours
        SCOPED_TRACE(round);
        // What both operands cover is counted twice in a + b, once in the union and once in the
        // intersection. Two unit squares overlapping by half give 0.5 + 1.5 = 1 + 1.
        EXPECT_NEAR(RegionArea(I) + RegionArea(U), a + b, tol);
        EXPECT_NEAR(RegionArea(D), a - RegionArea(I), tol);
        EXPECT_NEAR(RegionArea(X), RegionArea(U) - RegionArea(I), tol);
        for (const CYqPolygonSet* result : {&I, &U, &D, &X})
            for (int i = 0; i < result->Get_PolygonCount(); ++i) {
                EXPECT_GE(result->Get_Polygoni_Vertex_Count(i), 3);
                // counter-clockwise outer contours, clockwise holes
                EXPECT_EQ(SignedArea(*result, i) < 0, result->IsPolygoniHole(i) == 1);
            }
    }
}

// Operands that only touch, or lie apart, must give an empty intersection and still return 1,
// since an empty result is not a failure.
TEST(PolygonBoolean, SharedBoundariesMeetInNothing) {
    struct Case {
        const char* name;
        Ring a, b;
    };
    // In the diagonal case (10/3, 1) lies on the line from (0, 0) to (10, 3), but 10.0 / 3 is
    // rounded, so the two boundaries may differ by a tiny amount that must not come back as a
    // sliver.
    const Case cases[] = {
        {"squares sharing an edge", Square(0, 0, 1), Square(1, 0, 1)},
        {"squares sharing a corner", Square(0, 0, 1), Square(1, 1, 1)},
        {"extra vertex on the shared diagonal",
         {{0, 0}, {10, 0}, {10, 3}},
         {{0, 0}, {10.0 / 3, 1}, {10, 3}, {0, 3}}},
        {"apart", Square(0, 0, 1), Square(5, 5, 1)},
    };
    for (const Case& c : cases) {
        CYqPolygonSet result;
        // The triangle put in beforehand shows that the call replaces the contents of the result.
        // The temporary vectors live until the end of the statement, so their pointers hold
        // through the call.
        result.Add_Polygon(3, std::vector<double>{0, 1, 0}.data(), std::vector<double>{0, 0, 1}.data(), 0);
        EXPECT_EQ(PolyA_InterSect_PolyB(SetOf({c.a}), SetOf({c.b}), result), 1);
        EXPECT_EQ(result.Get_PolygonCount(), 0) << c.name;
    }
}

TEST(PolygonBoolean, OverlapsAndHolesComeBackWithTheirFlags) {
    CYqPolygonSet C;
    // The squares share x from 0.5 to 1 over the full height, an area of 0.5, and the four-vertex
    // check rules out extra points along the edges.
    PolyA_InterSect_PolyB(SetOf({Square(0, 0, 1)}), SetOf({Square(0.5, 0, 1)}), C);
    ASSERT_EQ(C.Get_PolygonCount(), 1);
    EXPECT_NEAR(SignedArea(C, 0), 0.5, 1e-9);
    EXPECT_EQ(C.IsPolygoniHole(0), 0);
    EXPECT_EQ(C.Get_Polygoni_Vertex_Count(0), 4);

    // The outer contour keeps its full area of 100 and the hole follows as a separate contour of
    // -4, so the region's 96 appears only as their sum.
    PolyA_Difference_PolyB(SetOf({Square(0, 0, 10)}), SetOf({Square(4, 4, 2)}), C);
    ASSERT_EQ(C.Get_PolygonCount(), 2);
    EXPECT_EQ(C.IsPolygoniHole(0), 0);
    EXPECT_NEAR(SignedArea(C, 0), 100, 1e-9);
    EXPECT_EQ(C.IsPolygoniHole(1), 1);
    EXPECT_NEAR(SignedArea(C, 1), -4, 1e-9);
}

TEST(PolygonBoolean, InputFlagsPlayNoPartAndNestedContoursFormARing) {
    // Two nested squares, both flagged outer, are a ring by even-odd.
    const CYqPolygonSet ring = SetOf({Square(0, 0, 10), Square(4, 4, 2)}, 0);
    const CYqPolygonSet ringAsHoles = SetOf({Square(0, 0, 10), Square(4, 4, 2)}, 1);
    // The probe spans 3..7 and encloses the inner square 4..6, so the intersection is the probe's
    // 16 less a hole of 4, whichever flag the input contours carry.
    const CYqPolygonSet probe = SetOf({Square(3, 3, 4)});
    for (const CYqPolygonSet* a : {&ring, &ringAsHoles}) {
        CYqPolygonSet C;
        PolyA_InterSect_PolyB(*a, probe, C);
        ASSERT_EQ(C.Get_PolygonCount(), 2);
        EXPECT_NEAR(RegionArea(C), 16 - 4, 1e-9);
        EXPECT_EQ(C.IsPolygoniHole(0), 0);
        EXPECT_EQ(C.IsPolygoniHole(1), 1);
    }
}

TEST(PolygonBoolean, IslandsFollowTheHoleTheyLieIn) {
    // outer 0..10 minus the frame 2..8 / 3..7 leaves an outer with a hole
    // and an island inside the hole
    const CYqPolygonSet frame = SetOf({Square(2, 2, 6), Square(3, 3, 4)});
    CYqPolygonSet C;
    PolyA_Difference_PolyB(SetOf({Square(0, 0, 10)}), frame, C);
    // The order is outer, hole, island. The hole is the frame's outer square of side 6 and the
    // island its inner square of side 4, so the region measures 100 - 36 + 16 = 80.
    ASSERT_EQ(C.Get_PolygonCount(), 3);
    EXPECT_NEAR(SignedArea(C, 0), 100, 1e-9);
    EXPECT_NEAR(SignedArea(C, 1), -36, 1e-9);
    EXPECT_NEAR(SignedArea(C, 2), 16, 1e-9);
    EXPECT_EQ(C.IsPolygoniHole(1), 1);
    EXPECT_EQ(C.IsPolygoniHole(2), 0);
}

TEST(PolygonBoolean, AnEmptyOperandGivesACopyWithoutTheClipper) {
    CGeoPolygon raised;
    // The height of 3 makes the z check below meaningful: the copied contours must come back with
    // z 0.
    for (auto [x, y] : Square(0, 0, 10)) raised.AddVertex({x, y, 3});
    CYqPolygonSet A;
    A.Add_Polygon(raised, 0);
    A.Add_Polygon(raised, 1);  // two equal contours: the clipper would cancel them
    const CYqPolygonSet empty;

    struct Case {
        int op;
        bool aEmpty;
        int expected;  // polygons in C
    };
    const Case cases[] = {
        {spacekernel::kPolyIntersection, true, 2}, {spacekernel::kPolyDifference, true, 0},
        {spacekernel::kPolyUnion, true, 2},        {spacekernel::kPolyXor, true, 2},
        {spacekernel::kPolyIntersection, false, 0}, {spacekernel::kPolyDifference, false, 2},
        {spacekernel::kPolyUnion, false, 2},        {spacekernel::kPolyXor, false, 2},
    };
    // "aEmpty": A is the empty operand and the other one is the pair;
    // intersection and difference then copy the empty A.
    for (const Case& c : cases) {
        // A leftover unit square would change the count, or put 1 instead of 10 at the vertex read
        // below.
        CYqPolygonSet C = SetOf({Square(0, 0, 1)});
        const CYqPolygonSet& first = c.aEmpty ? empty : A;
        const CYqPolygonSet& second = c.aEmpty ? A : empty;
        ASSERT_EQ(spacekernel::PolygonBoolean(first, second, C, c.op), 1);
        // With A empty the intersection is empty, so 0 takes the place of the table's 2 for that
        // row.
        const int expected = (c.aEmpty && c.op == spacekernel::kPolyIntersection) ? 0 : c.expected;
        ASSERT_EQ(C.Get_PolygonCount(), expected) << c.op << " " << c.aEmpty;
        // Both contours arrive in order with their own flags, here 0 and then 1. Vertex 2 is the
        // corner (10, 10).
        if (expected == 2) {
            EXPECT_EQ(C.IsPolygoniHole(1), 1);
            CGeoPolygon p;
            C.GetGeoPolygon(0, p);
            EXPECT_EQ(p.GetVertex(2).x, 10.0);
            EXPECT_EQ(p.GetVertex(2).z, 0.0);
        }
    }
}

TEST(PolygonBoolean, TheResultMayBeAnOperand) {
    CYqPolygonSet A = SetOf({Square(0, 0, 2)});
    const CYqPolygonSet B = SetOf({Square(1, 1, 2)});
    // The squares overlap in a unit square, so the union is one contour of 4 + 4 - 1 = 7.
    ASSERT_EQ(PolyA_Union_PolyB(A, B, A), 1);
    ASSERT_EQ(A.Get_PolygonCount(), 1);
    EXPECT_NEAR(RegionArea(A), 7, 1e-9);
    CYqPolygonSet B2 = B;
    // A now holds the union, not the first square: 7 less the 4 of B2 leaves 3. This time the
    // result is the second operand.
    ASSERT_EQ(PolyA_Difference_PolyB(A, B2, B2), 1);
    EXPECT_NEAR(RegionArea(B2), 3, 1e-9);
}

// The two failures treat the result differently: an unknown operation leaves it alone, while an
// unusable coordinate empties it.
TEST(PolygonBoolean, UnknownOperationsAndUnusableCoordinatesGiveZero) {
    const CYqPolygonSet A = SetOf({Square(0, 0, 2)});
    CYqPolygonSet C = SetOf({Square(0, 0, 1)});
    EXPECT_EQ(spacekernel::PolygonBoolean(A, A, C, 4), 0);
    EXPECT_EQ(C.Get_PolygonCount(), 1);  // untouched

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 1e13 is finite yet refused, while the far square below, reaching 4.1e12, is accepted.
    for (double bad : {inf, -inf, nan, 1e13, -1e300}) {
        const CYqPolygonSet B = SetOf({{{0, 0}, {bad, 0}, {1, 1}}});
        // Refilled on each pass, so that the count of 0 shows the failing call emptied it.
        C = SetOf({Square(0, 0, 1)});
        EXPECT_EQ(PolyA_Union_PolyB(A, B, C), 0) << bad;
        EXPECT_EQ(C.Get_PolygonCount(), 0);
        // The bad contour is now the first operand, so both positions are checked.
        EXPECT_EQ(PolyA_Xor_PolyB(B, A, C), 0) << bad;
    }
    // the largest coordinates on the grid still work
    const CYqPolygonSet far = SetOf({Square(4e12, 4e12, 1e11)});
    EXPECT_EQ(PolyA_Union_PolyB(A, far, C), 1);
    EXPECT_EQ(C.Get_PolygonCount(), 2);
}

}  // namespace
