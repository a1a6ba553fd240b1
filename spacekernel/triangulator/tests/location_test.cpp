// Point location, flips, insertion, deletion and seed points.

#include <gtest/gtest.h>

#include "tri_fixture.h"

namespace tricore::testing {
namespace {

// Makes a point record with coordinates and marker 0 that belongs to no triangle yet; insert_point
// has to link it into the mesh. The record comes from the triangulator's own pool, so the tests
// build a mesh first.
Point add_point(TriFixture& f, double x, double y) {
    auto p = static_cast<Point>(f.tri.pool_alloc(f.tri.m_points));
    p[0] = x;
    p[1] = y;
    f.tri.point_marker(p) = 0;
    return p;
}

// Prepares the pools for bad triangles and bad segments by hand. The tests call it after build and
// before inserting, so that a segment queued by insert_point has a pool to go to and its items can
// be counted.
void set_up_queues(CTriangulator& tri) {
    tri.pool_init(tri.m_badTriangles, sizeof(BadTriangle), 4092, POOL_POINTER_WORDS, 0);
    tri.pool_init(tri.m_badSegments, sizeof(OrientedShellEdge), 252, POOL_POINTER_WORDS, 0);
    tri.empty_bad_triangle_queues();
}

// Strictly inside the triangle of t, exactly.
bool strictly_inside(const OrientedTri& t, const double* p) {
    // All three signs must be positive, so a point on a side or corner is not inside. This relies
    // on the corners of t running counterclockwise.
    return exact_orientation_sign(t.org(), t.dest(), p) > 0 && exact_orientation_sign(t.dest(), t.apex(), p) > 0 &&
           exact_orientation_sign(t.apex(), t.org(), p) > 0;
}

// Five points with four on the hull give 2 * 5 - 4 - 2 = 4 triangles, each joining one side of the
// square to the inner point, number 4. The inner point is therefore connected to every corner, and
// the square has no diagonal of its own.
const std::vector<XY> kSquareWithCentre{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 1.5}};

TEST(Location, PointsNearAVertexEdgeOrOutsideAreClassified) {
    TriFixture f;
    ASSERT_EQ(f.build("Qz", kSquareWithCentre), 4);
    auto locate = [&](double x, double y, OrientedTri& t) {
        double p[2] = {x, y};
        // Each query starts again from the same handle, so no answer depends on where the previous
        // one ended.
        t = f.tri.outer_space().sym();
        return f.tri.locate_point(p, t);
    };
    OrientedTri t;
    EXPECT_EQ(locate(2 + 5e-8, 1.5 - 5e-8, t), LOC_ON_VERTEX);
    EXPECT_EQ(t.org(), f.point(4));
    EXPECT_EQ(locate(1, 0.75, t), LOC_ON_EDGE);  // on the edge (0, 0)-(2, 1.5)
    // The direction of the edge is left open. A sum of 4 means points 0 and 4, because the other
    // pair with that sum, 1 and 3, is not an edge here.
    EXPECT_EQ(f.index_of(t.org()) + f.index_of(t.dest()), 4);
    EXPECT_EQ(locate(1, 3, t), LOC_INSIDE);
    EXPECT_EQ(locate(5, 2, t), LOC_OUTSIDE);

    f.tri.m_fEqualTol = 0;
    // Only the vertex answer is excluded; whether the point now counts as on an edge or inside is
    // not tested.
    EXPECT_NE(locate(2 + 5e-8, 1.5 - 5e-8, t), LOC_ON_VERTEX);
}

TEST(Location, APointBeyondTheStartTrianglesHullEdgeIsOutside) {
    TriFixture f;
    ASSERT_EQ(f.build("Qz", kSquareWithCentre), 4);
    // The hull edge (4, 0)-(4, 4) with the inside on its left; (4.5, 0.5)
    // lies on its right, and its origin is the vertex nearest to the point,
    // so no sampled triangle replaces it as the start.
    const OrientedTri start = f.find_side(1, 2);
    ASSERT_NE(start.tri, nullptr);
    ASSERT_TRUE(f.tri.is_outer_space(start.sym()));
    // locate_point writes its answer into the handle it is given, so it gets a copy.
    OrientedTri t = start;
    double p[2] = {4.5, 0.5};
    EXPECT_EQ(f.tri.locate_point(p, t), LOC_OUTSIDE);
    EXPECT_EQ(t.org(), f.point(1));  // answered at the start, with no walk
    EXPECT_EQ(t.dest(), f.point(2));
}

TEST(Location, FlippingTwiceGivesBackTheFirstDiagonal) {
    TriFixture f;
    // The four points form a convex quadrilateral, which a flip needs: otherwise the other
    // diagonal would run outside it.
    ASSERT_EQ(f.build("Qz", {{0, 0}, {2, 0}, {2.2, 1}, {0, 1.2}}), 4);
    const auto before = f.triangles();
    // Either diagonal may have been built; find_side gives a null triangle for one that is not
    // there.
    OrientedTri diagonal = f.find_side(0, 2);
    if (!diagonal.tri) diagonal = f.find_side(1, 3);
    ASSERT_NE(diagonal.tri, nullptr);
    f.tri.flip_edge(diagonal);
    EXPECT_NE(f.triangles(), before);
    // This works without a new search because flip_edge leaves the handle on the new diagonal: 0-2
    // becomes 1-3, then 0-2 again.
    f.tri.flip_edge(diagonal);
    EXPECT_EQ(f.triangles(), before);
}

TEST(Location, DeletingAJustInsertedPointRestoresTheTriangles) {
    TriFixture f;
    ASSERT_GT(f.build("Qz", random_points(60, 4)), 2);
    set_up_queues(f.tri);
    const auto before = f.triangles();
    for (const XY& xy : random_points(20, 9)) {
        // Coordinates are drawn in towards the middle, 0 becoming 0.1 and 1 becoming 0.9, to keep
        // the new points off the hull's rim.
        const Point p = add_point(f, 0.1 + 0.8 * xy[0], 0.1 + 0.8 * xy[1]);
        OrientedTri t;
        ASSERT_EQ(f.tri.insert_point(p, t, nullptr, 0, 0), INS_DONE);
        // After an insertion the handle starts at the new point, and delete_point is given that
        // same handle to know which point to remove.
        ASSERT_EQ(t.org(), p);
        EXPECT_NE(f.triangles(), before);
        f.tri.delete_point(t);
        // Each round starts from the mesh the previous one restored, so the loop stops at the
        // first difference.
        ASSERT_EQ(f.triangles(), before);
    }
}

TEST(Location, InsertionKeepsTheMeshDelaunayAndRefusesDuplicates) {
    TriFixture f;
    ASSERT_GT(f.build("Qz", random_points(40, 6)), 2);
    for (const XY& xy : random_points(200, 8)) {
        OrientedTri t;
        ASSERT_EQ(f.tri.insert_point(add_point(f, xy[0] * 0.9 + 0.05, xy[1] * 0.9 + 0.05), t, nullptr, 0, 0),
                  INS_DONE);
    }
    const auto after = f.triangles();
    OrientedTri t;
    // The coordinates are exactly those of point 3. The handle must then point to the existing
    // vertex, and the triangles must stay as they were.
    EXPECT_EQ(f.tri.insert_point(add_point(f, f.point(3)[0], f.point(3)[1]), t, nullptr, 0, 0), INS_DUPLICATE);
    EXPECT_EQ(t.org(), f.point(3));
    EXPECT_EQ(f.triangles(), after);
    f.clear_messages();
    f.tri.check_consistency();
    f.tri.check_delaunay_property();
    EXPECT_EQ(f.count_text("  !! !! !! !! Precisely one terrifying transgression identified.\n"), 0) << f.text();
    EXPECT_EQ(f.text().find("!!"), std::string::npos) << f.text();
}

TEST(Location, PointOnASegmentIsNotInsertedAndTheSegmentIsQueued) {
    for (const char* switches : {"Qpz", "QpzY", "QpzYY"}) {
        TriFixture f;
        ASSERT_EQ(f.build(switches, kSquareWithCentre), 4);
        set_up_queues(f.tri);
        f.tri.m_bCheckSegments = 1;
        // The edge is stored in two directions, and either will serve to attach the segment.
        const OrientedTri inner = f.find_side(4, 0).tri ? f.find_side(4, 0) : f.find_side(0, 4);
        ASSERT_NE(inner.tri, nullptr);
        f.tri.insert_shell_edge(inner, 5);
        const auto before = f.triangles();
        OrientedTri t;
        // (1, 0.75) is the midpoint of the segment from (0, 0) to (2, 1.5). The point is refused,
        // and the segment goes into the queue instead.
        EXPECT_EQ(f.tri.insert_point(add_point(f, 1, 0.75), t, nullptr, 1, 0), INS_ON_SEGMENT) << switches;
        // Y is counted, so the three strings give 0, 1 and 2; a single Y still lets this inner
        // segment be queued.
        EXPECT_EQ(f.triangles(), before);
        // An inner segment is split unless YY.
        EXPECT_EQ(f.tri.m_badSegments.items, std::string(switches) == "QpzYY" ? 0 : 1) << switches;
    }
}

TEST(Location, SplittingASegmentKeepsItsMarkerOnBothPieces) {
    TriFixture f;
    ASSERT_EQ(f.build("Qpz", kSquareWithCentre), 4);
    set_up_queues(f.tri);
    f.tri.m_bCheckSegments = 1;
    const OrientedTri bottom = f.find_side(0, 1);
    ASSERT_NE(bottom.tri, nullptr);
    f.tri.insert_shell_edge(bottom, 7);
    OrientedShellEdge shell = bottom.tri_shell();
    OrientedTri t = bottom;
    const Point p = add_point(f, 1.5, 0);
    // Passing the shell edge tells insert_point that the point lies on that segment, so it splits
    // the segment rather than refusing the point as in the test above.
    EXPECT_EQ(f.tri.insert_point(p, t, &shell, 0, 0), INS_DONE);
    EXPECT_EQ(f.tri.m_shellEdges.items, 2);
    f.tri.traversal_init(f.tri.m_shellEdges);
    for (Word* s = f.tri.shell_edge_traverse(); s; s = f.tri.shell_edge_traverse()) {
        const OrientedShellEdge piece{s, 0};
        EXPECT_EQ(piece.marker(), 7);
        EXPECT_TRUE(piece.shell_org() == p || piece.shell_dest() == p);
        // The triangle on each side of a piece has it as a side.
        const OrientedTri side = piece.shell_tri();
        // The segment lies on the hull, so one side of each piece is outer space and has no
        // corners to compare. On the other side the triangle's edge runs against the piece, hence
        // the crossed ends.
        if (!f.tri.is_outer_space(side)) {
            EXPECT_EQ(side.org(), piece.shell_dest());
            EXPECT_EQ(side.dest(), piece.shell_org());
        }
    }
    EXPECT_EQ(shell.shell_reverse().shell_link().shell_org(), p) << "the pieces are linked at the new point";
    f.clear_messages();
    f.tri.check_consistency();
    EXPECT_EQ(f.text().find("!!"), std::string::npos) << f.text();
}

TEST(Seeds, EitherDirectionOfAnEdgeFindsTheTriangleOnItsLeft) {
    TriFixture f;
    ASSERT_EQ(f.build("Qz", kSquareWithCentre), 4);
    // seed_point_left_of names an edge by the markers of its end points, so every point gets its
    // index as marker; after build the hull points all carry 1.
    for (int i = 0; i < 5; ++i) f.tri.point_marker(f.point(i)) = i;
    double seed[2];
    ASSERT_TRUE(f.tri.seed_point_left_of(seed, 4, 0));
    EXPECT_TRUE(strictly_inside(f.find_side(4, 0), seed));
    ASSERT_TRUE(f.tri.seed_point_left_of(seed, 0, 4));
    EXPECT_TRUE(strictly_inside(f.find_side(0, 4), seed));
    // Going from (4, 0) to (0, 0), the left side is below the square, where there is no triangle.
    EXPECT_FALSE(f.tri.seed_point_left_of(seed, 1, 0)) << "outside the hull";
}

TEST(Seeds, SplitEdgeUsesTheTriangleLeftOfItsFirstPiece) {
    TriFixture f;
    ASSERT_EQ(f.build("Qpz", kSquareWithCentre), 4);
    set_up_queues(f.tri);
    f.tri.m_bCheckSegments = 1;
    const OrientedTri diagonal = f.find_side(4, 2).tri ? f.find_side(4, 2) : f.find_side(2, 4);
    ASSERT_NE(diagonal.tri, nullptr);
    f.tri.insert_shell_edge(diagonal, 0);
    OrientedShellEdge shell = diagonal.tri_shell();
    OrientedTri t = diagonal;
    const Point middle = add_point(f, 3, 2.75);  // on the edge (2, 1.5)-(4, 4)
    ASSERT_EQ(f.tri.insert_point(middle, t, &shell, 0, 0), INS_DONE);
    for (int i = 0; i < 5; ++i) f.tri.point_marker(f.point(i)) = i;
    f.tri.point_marker(middle) = 5;

    double seed[2];
    // After the split no triangle side joins 4 and 2 any more. The edge is found through the
    // segment, whose first piece from point 4 ends at the new point.
    ASSERT_TRUE(f.tri.seed_point_left_of(seed, 4, 2));
    // Left of (2, 1.5) -> (3, 2.75).
    EXPECT_GT(exact_orientation_sign(f.point(4), middle, seed), 0);
    // Stays false if no triangle has the side from point 4 to the new point, so a missing piece
    // fails the test as well.
    bool inLeftTriangle = false;
    f.tri.traversal_init(f.tri.m_triangles);
    for (Word* record = f.tri.triangle_traverse(); record; record = f.tri.triangle_traverse()) {
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{record, k};
            if (side.org() == f.point(4) && side.dest() == middle) inLeftTriangle = strictly_inside(side, seed);
        }
    }
    EXPECT_TRUE(inLeftTriangle);
    // In the other direction the first piece starts at point 2, so the seed must lie left of (4,
    // 4) -> (3, 2.75).
    ASSERT_TRUE(f.tri.seed_point_left_of(seed, 2, 4));
    EXPECT_GT(exact_orientation_sign(f.point(2), middle, seed), 0);
    EXPECT_FALSE(f.tri.seed_point_left_of(seed, 0, 2)) << "neither an edge nor a segment";
}

TEST(Seeds, SeedInAThinTriangleFarFromTheOriginStaysInside) {
    // A sliver 0.0002 wide at x = 5000: a seed rounded to float (steps of
    // 0.0005 there) would leave it.
    TriFixture f;
    ASSERT_EQ(f.build("Qz", {{5000.0, 3000.0}, {5000.0002, 3000.0}, {5000.0001, 3001.0}}), 3);
    for (int i = 0; i < 3; ++i) f.tri.point_marker(f.point(i)) = i;
    double seed[2];
    ASSERT_TRUE(f.tri.seed_point_left_of(seed, 0, 1));
    const OrientedTri t = f.find_side(0, 1);
    EXPECT_TRUE(strictly_inside(t, seed));
    // volatile forces a real rounding to float. The x values inside the sliver are less than half
    // a float step above 5000, so they round to 5000 exactly, the x of the left corner, and the
    // point is no longer strictly inside.
    const volatile float roundedX = static_cast<float>(seed[0]);
    const volatile float roundedY = static_cast<float>(seed[1]);
    const double rounded[2] = {roundedX, roundedY};
    EXPECT_FALSE(strictly_inside(t, rounded));
}

}  // namespace
}  // namespace tricore::testing
