/*
 * Exercises the scattered-point mesher by feeding it points and constraint segments, running
 * Delaunay() and checking the triangles, outline and drawings that come back. Helpers copy points
 * and triangles out through the index accessors, and the geometric checks work on those copies.
 * The random unconstrained meshes are judged twice: by Delaunay properties and against a
 * brute-force insertion that scans the whole triangle list. Triangles are expected clockwise, so
 * their signed area is negative. The debug flag and the DXF viewer outlive a single mesher, so the
 * tests that set them put them back before returning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf.h"
#include "calcframe/dxf_3d.h"
#include "calcframe/show_dxf.h"
#include "calcframe/geo_types.h"
#include "support/delaunay_validator.h"
#include "spacekernel/graded_mesh_scapt.h"

namespace {

using Mesher = CYqGradedMesh_ScaPt;
using Tri = std::array<int, 3>;

// Keeps the mesher's own order and corner rotation, which the repeat-run test compares exactly; go
// through AsSet where only the mesh itself matters.
std::vector<Tri> Triangles(const Mesher& m) {
    std::vector<Tri> out;
    for (long i = 0; i < m.NumOfTriangels(); ++i) {
        Tri t{};
        m.Get_Triangles_Vertex(i, t[0], t[1], t[2]);
        out.push_back(t);
    }
    return out;
}

// A triangle as its corners rotated to start at the smallest index, so
// that equal triangles of either numbering compare equal.
Tri Canonical(Tri t) {
    // Rotation keeps the turning direction: {5, 2, 9} becomes {2, 9, 5}, while its mirror image
    // {5, 9, 2} becomes {2, 5, 9} and stays different.
    std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
    return t;
}

// Drops the order in which triangles were made, so two meshes built along different routes can be
// compared.
std::set<Tri> AsSet(const std::vector<Tri>& tris) {
    std::set<Tri> out;
    for (const Tri& t : tris) out.insert(Canonical(t));
    return out;
}

struct Pt {
    double x, y;
};

// The caller supplies the count. An index past the stored points leaves x and y untouched, so it
// would show up here as (0, 0).
std::vector<Pt> Points(const Mesher& m, int count) {
    std::vector<Pt> out;
    for (int i = 0; i < count; ++i) {
        float x = 0, y = 0;
        m.Get_Vertex(i, x, y);
        out.push_back({x, y});
    }
    return out;
}

// Positive for counterclockwise corners: (0, 0), (1, 0), (0, 1) gives 0.5. The mesher's clockwise
// triangles therefore come out negative.
double SignedArea(const std::vector<Pt>& p, const Tri& t) {
    const Pt &a = p[static_cast<std::size_t>(t[0])], &b = p[static_cast<std::size_t>(t[1])],
             &c = p[static_cast<std::size_t>(t[2])];
    return 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// The insertion as defined, scanning every triangle from the last for the
// cavity: the reference for the mesher's local search.
std::vector<Tri> FullScanReference(const std::vector<Pt>& input) {
    std::vector<CGeoVertex> p;
    // Coordinates are narrowed to float as they are for Add_Vertex, so both meshes start from the
    // same values.
    for (const Pt& q : input) p.emplace_back(static_cast<float>(q.x), static_cast<float>(q.y), 0.0);
    const int n = static_cast<int>(p.size());
    float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f;
    for (const CGeoVertex& q : p) {
        xmin = std::min(xmin, static_cast<float>(q.x)), xmax = std::max(xmax, static_cast<float>(q.x));
        ymin = std::min(ymin, static_cast<float>(q.y)), ymax = std::max(ymax, static_cast<float>(q.y));
    }
    const float g = std::max(xmax - xmin, ymax - ymin);
    const float cx = 0.5f * (xmin + xmax), cy = 0.5f * (ymin + ymax);
    // The three helper corners take indices n, n + 1 and n + 2 and run clockwise. For points
    // filling 0 to 1000 both ways, g is 1000 and the corners are (-1500, -500), (500, 2500) and
    // (2500, -500).
    p.emplace_back(static_cast<float>(cx - 2 * g), static_cast<float>(cy - g), 0.0);
    p.emplace_back(static_cast<float>(cx), static_cast<float>(cy + 2 * g), 0.0);
    p.emplace_back(static_cast<float>(cx + 2 * g), static_cast<float>(cy - g), 0.0);
    std::vector<Tri> tris{{n, n + 1, n + 2}};
    for (int q = 0; q < n; ++q) {
        std::vector<std::pair<int, int>> edges;
        // Walking down from the last triangle lets the erase below shift only entries that were
        // already visited.
        for (int t = static_cast<int>(tris.size()) - 1; t >= 0; --t) {
            const Tri& tri = tris[static_cast<std::size_t>(t)];
            // A negative result means outside the circle. Zero counts as inside, so a point
            // exactly on a circle also opens that triangle.
            if (CGeoVertex::IsPtIn3PCircle(p[q], p[tri[0]], p[tri[1]], p[tri[2]]) < 0) continue;
            // The edges have to be saved before the erase, because tri refers to the element being
            // removed.
            for (int k = 0; k < 3; ++k) edges.emplace_back(tri[k], tri[(k + 1) % 3]);
            tris.erase(tris.begin() + t);
        }
        std::vector<bool> gone(edges.size(), false);
        // Two neighbouring clockwise triangles run their common edge in opposite directions. Such
        // a pair lies inside the cavity and cancels, which leaves only the cavity's rim.
        for (std::size_t i = 0; i < edges.size(); ++i)
            for (std::size_t j = i + 1; j < edges.size(); ++j)
                if (!gone[i] && !gone[j] && edges[i].first == edges[j].second &&
                    edges[i].second == edges[j].first)
                    gone[i] = gone[j] = true;
        // Joining each rim edge to q in its stored direction keeps the new triangles clockwise,
        // which the cancelling step relies on for the next point.
        for (std::size_t i = 0; i < edges.size(); ++i)
            if (!gone[i]) tris.push_back({edges[i].first, edges[i].second, q});
    }
    std::vector<Tri> kept;
    // Triangles touching a helper corner are dropped only after the last insertion, since until
    // then they cover the ground outside the points already placed.
    for (const Tri& t : tris)
        if (t[0] < n && t[1] < n && t[2] < n) kept.push_back(t);
    return kept;
}

TEST(ScatteredMesh, PointsMergeWithinTolerance) {
    // Both lookup routes, without and with the quadtree, must merge points by the same rule.
    for (bool tree : {false, true}) {
        Mesher m;
        if (tree) m.CreateQuadTree(0, 0, 100, 100);
        EXPECT_EQ(m.Add_Vertex(10, 10, 3), 0);
        EXPECT_EQ(m.Add_Vertex(10, 10), 0);
        EXPECT_EQ(m.Add_Vertex(10.000001f, 10), 0);
        EXPECT_EQ(m.Add_Vertex(10.5f, 10), 1);
        float x = 0, y = 0, z = 0, w = 0;
        m.Get_Vertex(0, x, y, z, w);
        EXPECT_EQ(z, 3);  // the stored point keeps its values
        EXPECT_EQ(w, 3);
        // Both ends fall within the tolerance of each other, so the segment has no length and is
        // refused with -1.
        EXPECT_EQ(m.Add_Edge_YS(20, 20, 20.000001f, 20), -1);
        EXPECT_EQ(m.Add_Edge_YS(20, 20, 30, 20, 7), 0);
        // Points 0 and 1 came from Add_Vertex, so the accepted segment's start is point 2 and
        // carries the segment's value 7.
        m.Get_Vertex(2, x, y, z, w);
        EXPECT_EQ(x, 20);
        EXPECT_EQ(z, 7);
    }
}

TEST(ScatteredMesh, SmallInputs) {
    {
        Mesher m;
        m.Add_Vertex(0, 0), m.Add_Vertex(1, 0), m.Add_Vertex(1, 1), m.Add_Vertex(0, 1);
        ASSERT_EQ(m.Delaunay(), 1);
        EXPECT_EQ(m.NumOfTriangels(), 2);
        // The stale entries check that Get_OutLine clears the vector first. The result is sorted
        // because neither the start nor the direction of the loop is fixed here.
        std::vector<int> outline{9, 9};
        m.Get_OutLine(outline);
        std::vector<int> sorted = outline;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
    }
    {
        Mesher m;
        // Points on one line span no triangle: Delaunay() reports 0 and the count stays 0.
        m.Add_Vertex(0, 0), m.Add_Vertex(1, 1), m.Add_Vertex(2, 2);
        EXPECT_EQ(m.Delaunay(), 0);
        EXPECT_EQ(m.NumOfTriangels(), 0);
        Mesher two;
        two.Add_Vertex(0, 0), two.Add_Vertex(1, 1);
        EXPECT_EQ(two.Delaunay(), 0);
    }
    // Three points turn clockwise whichever way they are given.
    for (const auto& [order, expected] :
         {std::pair{std::array<float, 6>{0, 0, 1, 0, 0, 1}, Tri{2, 1, 0}},
          std::pair{std::array<float, 6>{0, 0, 0, 1, 1, 0}, Tri{0, 1, 2}}}) {
        Mesher m;
        for (int i = 0; i < 3; ++i) m.Add_Vertex(order[2 * i], order[2 * i + 1]);
        ASSERT_EQ(m.Delaunay(), 1);
        ASSERT_EQ(m.NumOfTriangels(), 1);
        // Compared without Canonical, so the starting corner is pinned too. The counterclockwise
        // input (0, 0), (1, 0), (0, 1) comes back as {2, 1, 0}, and the clockwise one keeps {0, 1,
        // 2}.
        EXPECT_EQ(Triangles(m)[0], expected);
    }
}

TEST(ScatteredMesh, AccessorsOutOfRangeLeaveOutputs) {
    Mesher m;
    m.Add_Vertex(0, 0), m.Add_Vertex(1, 0), m.Add_Vertex(1, 1), m.Add_Vertex(0, 1);
    m.Delaunay();
    // The two nearest bad indices, one below the range and one just past it.
    for (long i : {-1L, m.NumOfTriangels()}) {
        int a = 7, b = 7, c = 7;
        float x1 = 5, y1 = 5, x2 = 5, y2 = 5, x3 = 5, y3 = 5;
        m.Get_Triangles_Vertex(i, a, b, c);
        m.Get_Triangles_Vertex(i, x1, y1, x2, y2, x3, y3);
        // Three outputs still at 7 make 21, and six still at 5 make 30.
        EXPECT_EQ(a + b + c, 21);
        EXPECT_EQ(x1 + y1 + x2 + y2 + x3 + y3, 30);
    }
    // Four points are stored, so 4 is the first index past the end; the three overloads share one
    // set of outputs, which must still add up to 20.
    for (long i : {-1L, 4L}) {
        float x = 5, y = 5, z = 5, w = 5;
        m.Get_Vertex(i, x, y, z, w);
        m.Get_Vertex(i, x, y, z);
        m.Get_Vertex(i, x, y);
        EXPECT_EQ(x + y + z + w, 20);
    }
}

TEST(ScatteredMesh, CrossingConstraintsAreCutAtANewPoint) {
    Mesher m;
    for (float x : {0.f, 10.f})
        for (float y : {0.f, 10.f}) m.Add_Vertex(x, y);
    // The first edge's means: 2 at (1, 5), 6 at (9, 5); the second crosses
    // it at (5, 5), halfway: 4.
    m.Add_Edge_YS(1, 5, 1, 3, 9, 5, 3, 9);
    m.Add_Edge_YS(5, 1, 5, 9, 0);
    // A third edge sharing an end with the first is not cut.
    m.Add_Edge_YS(1, 5, 3, 8);
    ASSERT_EQ(m.Delaunay(), 1);
    float x = 0, y = 0, z = 0, w = 0;
    int X = -1;
    // Ten points are expected: four corners, five distinct segment ends and the crossing. The
    // crossing is searched by position, so the test does not depend on when it was stored.
    for (int i = 0; i < 10; ++i) {
        // Reset on each pass, because an index out of range would leave the previous point's
        // coordinates in place.
        x = y = -1;
        m.Get_Vertex(i, x, y, z, w);
        if (x == 5 && y == 5) X = i;
    }
    ASSERT_GE(X, 0);
    m.Get_Vertex(X, x, y, z, w);
    EXPECT_FLOAT_EQ(z, 4);
    EXPECT_FLOAT_EQ(w, 4);
    // Four mesh edges meet at the crossing along the constraints.
    const std::vector<Pt> p = Points(m, X + 1);
    // An inner edge is met once from each of its two triangles; the set of far ends counts it
    // once.
    std::set<int> along;
    for (const Tri& t : Triangles(m))
        for (int k = 0; k < 3; ++k) {
            const int a = t[static_cast<std::size_t>(k)], b = t[static_cast<std::size_t>((k + 1) % 3)];
            if (a != X && b != X) continue;
            const int o = a == X ? b : a;
            const Pt& q = p[static_cast<std::size_t>(o)];
            if ((q.x == 1 && q.y == 5) || (q.x == 9 && q.y == 5) || (q.x == 5 && q.y == 1) ||
                (q.x == 5 && q.y == 9))
                along.insert(o);
        }
    EXPECT_EQ(along.size(), 4u);
}

TEST(ScatteredMesh, ConstraintAlreadyAnEdgeLeavesTheMesh) {
    Mesher plain, constrained;
    for (Mesher* m : {&plain, &constrained}) {
        // With 3.5 instead of 3 the four corners do not lie on one circle.
        m->Add_Vertex(0, 0), m->Add_Vertex(4, 0), m->Add_Vertex(4, 3), m->Add_Vertex(0, 3.5f);
        m->Add_Vertex(2, 1.5f);
    }
    plain.Delaunay();
    // Both ends match stored points 0 and 4, so no point is added and the two meshes keep the same
    // numbering.
    constrained.Add_Edge_YS(0, 0, 2, 1.5f);
    constrained.Delaunay();
    EXPECT_EQ(AsSet(Triangles(constrained)), AsSet(Triangles(plain)));
}

struct RandomCase {
    std::vector<Pt> points;
};

// The values are drawn as float and widened to double, so casting them back for Add_Vertex loses
// nothing.
std::vector<Pt> RandomPoints(std::mt19937& rng, int n) {
    std::uniform_real_distribution<float> u(0, 1000);
    std::vector<Pt> out;
    for (int i = 0; i < n; ++i) out.push_back({u(rng), u(rng)});
    return out;
}

// Clockwise, no edge used twice in one direction, every circumcircle empty
// of points. The enclosing triangle is finite, so triangles of the hull's
// flat margins whose circles reach its corners go with them: at most
// 2n - h - 2 triangles stay, and the mesh boundary is its outline.
void ExpectDelaunayOf(const Mesher& m, int n) {
    const std::vector<Pt> p = Points(m, n);
    std::vector<double> xy;
    for (const Pt& q : p) xy.push_back(q.x), xy.push_back(q.y);
    std::vector<CGeoVertex> at;
    for (const Pt& q : p) at.emplace_back(q.x, q.y, 0.0);
    std::vector<int> corners;
    std::set<std::pair<int, int>> directed;
    std::map<std::pair<int, int>, int> uses;
    for (const Tri& t : Triangles(m)) {
        EXPECT_LT(SignedArea(p, t), 0);
        // Swapping the last two corners hands the validator counterclockwise triangles.
        corners.insert(corners.end(), {t[0], t[2], t[1]});
        for (int k = 0; k < 3; ++k) {
            const int a = t[static_cast<std::size_t>(k)], b = t[static_cast<std::size_t>((k + 1) % 3)];
            // The insert fails if a second triangle runs the same edge in the same direction,
            // which would mean overlapping or wrongly turned neighbours.
            EXPECT_TRUE(directed.insert({a, b}).second);
            ++uses[std::minmax(a, b)];
        }
        for (int q = 0; q < n; ++q) {
            if (q == t[0] || q == t[1] || q == t[2]) continue;
            // Positive means inside the circle; the small allowance covers rounding for points
            // lying almost on it.
            EXPECT_LE(CGeoVertex::IsPtIn3PCircle(at[static_cast<std::size_t>(q)], at[static_cast<std::size_t>(t[0])],
                                                 at[static_cast<std::size_t>(t[1])], at[static_cast<std::size_t>(t[2])]),
                      1e-6);
        }
    }
    // The validator measures the hull of the points (all are corners).
    const auto verdict = tricore::validation::validate_delaunay(xy, corners, 3, 0.0);
    // Every point must be a corner of some triangle. This also shows that no two random points
    // were merged, which would have shifted the indices.
    ASSERT_EQ(verdict.usedPoints, n);
    // With 500 points and 20 on the hull the upper limit is 978 triangles, and more than 938 are
    // required. The 40 is the room left for the lost margin triangles.
    EXPECT_GT(m.NumOfTriangels(), 2L * n - verdict.hullPoints - 2 - 40);
    EXPECT_LE(m.NumOfTriangels(), 2L * n - verdict.hullPoints - 2);

    std::vector<int> outline;
    m.Get_OutLine(outline);
    std::size_t boundary = 0;
    for (const auto& [edge, count] : uses) boundary += count == 1;
    // A simple closed loop has as many corners as edges, so a loop that skipped part of the
    // boundary would be shorter.
    ASSERT_EQ(outline.size(), boundary);
    // The modulo also tests the closing pair from last to first. A pair that is no mesh edge reads
    // as 0 from the map and fails.
    for (std::size_t i = 0; i < outline.size(); ++i)
        EXPECT_EQ(uses[std::minmax(outline[i], outline[(i + 1) % outline.size()])], 1);
}

TEST(ScatteredMesh, RandomPointsGiveTheDelaunayMesh) {
    std::mt19937 rng(159);
    for (bool tree : {false, true}) {
        SCOPED_TRACE(tree);
        // The generator runs on between passes, so the run with the quadtree gets different points
        // from the run without it.
        const std::vector<Pt> pts = RandomPoints(rng, 500);
        Mesher m;
        if (tree) m.CreateQuadTree(0, 0, 1000, 1000);
        for (const Pt& q : pts) m.Add_Vertex(static_cast<float>(q.x), static_cast<float>(q.y));
        ASSERT_EQ(m.Delaunay(), 1);
        ExpectDelaunayOf(m, 500);
        EXPECT_EQ(AsSet(Triangles(m)), AsSet(FullScanReference(pts)));

        // A second run gives the same mesh.
        const std::vector<Tri> first = Triangles(m);
        ASSERT_EQ(m.Delaunay(), 1);
        // Exact comparison, order included: nothing left over from the first run may influence the
        // second.
        EXPECT_EQ(Triangles(m), first);
    }
}

TEST(ScatteredMesh, RandomConstraintsAreUnionsOfMeshEdges) {
    std::mt19937 rng(2133);
    std::uniform_real_distribution<float> u(50, 950);
    const std::vector<Pt> pts = RandomPoints(rng, 500);
    Mesher m;
    m.CreateQuadTree(0, 0, 1000, 1000);
    for (const Pt& q : pts) m.Add_Vertex(static_cast<float>(q.x), static_cast<float>(q.y));
    // Twenty short horizontal constraints on distinct rows cannot cross.
    struct Row {
        float x0, x1, y;
    };
    std::vector<Row> rows;
    for (int r = 0; r < 20; ++r) {
        // Rows run from y = 40.37 to 895.37 in steps of 45. With x0 between 50 and 950 and x1
        // capped at 990, the ends stay within the quadtree's square and each segment is at least
        // 40 long.
        const float y = 40.0f + 45.0f * static_cast<float>(r) + 0.37f;
        const float x0 = u(rng);
        rows.push_back({x0, std::min(x0 + 120.0f, 990.0f), y});
        ASSERT_GE(m.Add_Edge_YS(rows.back().x0, y, rows.back().x1, y), 0);
    }
    ASSERT_EQ(m.Delaunay(), 1);
    // 500 random points plus two ends for each of the 20 segments. Since the segments do not
    // cross, no cut point is added.
    const int count = 540;
    const std::vector<Pt> p = Points(m, count);
    const std::vector<Tri> tris = Triangles(m);
    double total = 0;
    std::set<std::pair<int, int>> edges;
    for (const Tri& t : tris) {
        total += std::fabs(SignedArea(p, t));
        EXPECT_LT(SignedArea(p, t), 0);
        // Stored with the smaller index first, so an edge shared by two triangles adds its length
        // only once to the coverage below.
        for (int k = 0; k < 3; ++k)
            edges.insert(std::minmax(t[static_cast<std::size_t>(k)], t[static_cast<std::size_t>((k + 1) % 3)]));
    }
    // The area inside the outline.
    std::vector<int> outline;
    m.Get_OutLine(outline);
    double hull = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Pt& a = p[static_cast<std::size_t>(outline[i])];
        const Pt& b = p[static_cast<std::size_t>(outline[(i + 1) % outline.size()])];
        // Shoelace sum over the loop; its sign follows the loop's direction, hence the absolute
        // value in the comparison.
        hull += 0.5 * (a.x * b.y - b.x * a.y);
    }
    // Overlapping triangles would make the total larger than the outlined area, and gaps would
    // make it smaller.
    EXPECT_NEAR(total, std::fabs(hull), 1e-6 * std::fabs(hull));
    for (const Row& r : rows) {
        double covered = 0;
        for (const auto& [a, b] : edges) {
            const Pt &A = p[static_cast<std::size_t>(a)], &B = p[static_cast<std::size_t>(b)];
            // Counts the mesh edges lying on the row and within the segment's span. Their lengths
            // add up to the segment's length only if they cover it without a gap, even when it is
            // split at points on the way.
            if (std::fabs(A.y - r.y) < 1e-3 && std::fabs(B.y - r.y) < 1e-3 &&
                std::min(A.x, B.x) >= r.x0 - 1e-3 && std::max(A.x, B.x) <= r.x1 + 1e-3)
                covered += std::fabs(B.x - A.x);
        }
        EXPECT_NEAR(covered, r.x1 - r.x0, 1e-3) << r.y;
    }
}

TEST(ScatteredMesh, ClearAllEmptiesTheQuadtree) {
    Mesher m;
    m.CreateQuadTree(0, 0, 100, 100);
    for (int i = 0; i < 10; ++i) m.Add_Vertex(static_cast<float>(i * 7), 3);
    m.ClearAll();
    // The freed points are not found again (the sanitizers see no read of
    // them): the first new point gets index 0.
    EXPECT_EQ(m.Add_Vertex(7, 3), 0);
    EXPECT_EQ(m.Add_Vertex(14, 3), 1);
    EXPECT_EQ(m.Add_Vertex(7, 3), 0);
}

}  // namespace

namespace {

TEST(ScatteredMesh, DebugViewShowsTheConstraintRecovery) {
    int shown = 0;
    bool sawConstraint = false;
    calcframe::SetDxfViewer([&](const DXF& dxf, const CChang*) {
        // In DXF text a group code and its value stand on successive lines, which the search
        // string follows. The flag stays set once one of the drawings has matched.
        ++shown;
        // The constraint is drawn in colour 3 as a polyline of width 3.
        sawConstraint = sawConstraint || dxf.WriteDxfBytes().find("\n 62\n3\n") != std::string::npos;
        return 1;
    });
    Mesher m;
    for (float x : {0.f, 10.f})
        for (float y : {0.f, 10.f}) m.Add_Vertex(x, y);
    // This point lies just above the diagonal and gets joined to the corners around it, so the
    // diagonal constraint is not an edge of the plain mesh and has to be recovered.
    m.Add_Vertex(5, 5.5f);
    m.Add_Edge_YS(0, 0, 10, 10);
    Mesher::m_bDebugDxf = 1;
    m.Delaunay();
    // The flag is static and would otherwise stay on for later meshers. The viewer is cleared as
    // well because it holds references to this test's locals.
    Mesher::m_bDebugDxf = 0;
    calcframe::SetDxfViewer({});
    EXPECT_GE(shown, 2);
    EXPECT_TRUE(sawConstraint);
    Mesher quiet;
    quiet.Add_Vertex(0, 0), quiet.Add_Vertex(10, 0), quiet.Add_Vertex(0, 10), quiet.Add_Vertex(10, 10);
    quiet.Add_Edge_YS(0, 0, 10, 10);
    shown = 0;
    quiet.Delaunay();
    EXPECT_EQ(shown, 0);
}

}  // namespace

namespace {

// The search resumes one character after a hit, so neighbours may share a newline:
// "\nLINE\nLINE\n" counts two. The leading newline in the pattern keeps POLYLINE from counting as
// LINE.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ScatteredMesh, DrawingsAndPreviews) {
    Mesher m;
    m.Add_Vertex(0, 0, 1), m.Add_Vertex(10, 0, 2), m.Add_Vertex(10, 10, 3), m.Add_Vertex(0, 10, 4);
    m.Add_Edge_YS(0, 0, 10, 10);
    ASSERT_EQ(m.Delaunay(), 1);

    // The input: a circle per point, a line per constraint; the result adds
    // three polyline segments per triangle.
    std::unique_ptr<CDXF_3D> in3d = NewMem3DDxf();
    m.DrawTiaoJian(in3d.get());
    const std::string bytes3d = in3d->WriteDxfBytes();
    EXPECT_EQ(Count(bytes3d, "\nCIRCLE\n"), 4);
    EXPECT_EQ(Count(bytes3d, "\nLINE\n"), 1);
    std::unique_ptr<CBase_SGT> result = CBase_SGT::NewMemDxf();
    m.DrawJieGuo(result.get());
    const std::string bytes = result->WriteDxfBytes();
    EXPECT_EQ(Count(bytes, "\nCIRCLE\n"), 4);
    EXPECT_EQ(Count(bytes, "\nLINE\n"), 1);
    EXPECT_EQ(Count(bytes, "\nPOLYLINE\n"), 3 * static_cast<int>(m.NumOfTriangels()));

    int shown = 0;
    std::string last;
    calcframe::SetDxfViewer([&](const DXF& dxf, const CChang*) {
        ++shown;
        // Only the latest drawing is kept, so the counts after each Show call belong to that call
        // alone.
        last = dxf.WriteDxfBytes();
        return 1;
    });
    m.ShowTiaoJian();
    EXPECT_EQ(Count(last, "\nPOLYLINE\n"), 0);
    m.ShowJieGuo();
    EXPECT_EQ(Count(last, "\nPOLYLINE\n"), 3 * static_cast<int>(m.NumOfTriangels()));
    calcframe::SetDxfViewer({});
    EXPECT_EQ(shown, 2);
}

}  // namespace

namespace {

// Makes two inherited members public so that the tests can call them directly; it adds no state or
// behaviour.
class ScatteredProbe : public CYqGradedMesh_ScaPt {
public:
    using CYqGradedMesh_ScaPt::DealDuplicatePoint;
    using CYqGradedMesh_ScaPt::IsPointInCircle3P;
};

TEST(ScatteredMesh, DuplicatesOutsideTheQuadtreeAreRemovedOnRequest) {
    ScatteredProbe m;
    m.Add_Vertex(1, 1);
    m.Add_Vertex(5, 5);
    // Points stored before the tree existed are not in it, so they are not
    // found again through it.
    m.CreateQuadTree(0, 0, 10, 10);
    // The second (1, 1) is stored as point 2, a duplicate of point 0, which sets up the removal
    // below.
    EXPECT_EQ(m.Add_Vertex(1, 1), 2);
    EXPECT_EQ(m.Add_Vertex(7, 7), 3);
    m.DealDuplicatePoint();
    float x = -1, y = -1;
    // With the duplicate gone the later points move down, so (7, 7) changes from index 3 to 2.
    m.Get_Vertex(2, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
    x = y = -1;
    m.Get_Vertex(3, x, y);
    EXPECT_EQ(x, -1);  // three points left
    // The tree knows the kept points only (no freed one is read).
    EXPECT_EQ(m.Add_Vertex(7, 7), 2);
    EXPECT_EQ(m.Add_Vertex(1, 1), 0);
}

TEST(ScatteredMesh, PointInCircleWithItsBand) {
    // The circle through (1, 0), (0, 1), (-1, 0): centre 0, radius 1.
    const struct {
        float x, y;
        // 1 is inside, 0 on the circle within a band and -1 outside. At radius 1 a distance of
        // 0.0005 to either side still counts as on the circle, while 0.002 inwards does not.
        int expected;
    } cases[] = {{0, 0, 1}, {1, 0, 0}, {0.9995f, 0, 0}, {0, -1.0005f, 0}, {0.998f, 0, 1}, {2, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ScatteredProbe::IsPointInCircle3P(c.x, c.y, 1, 0, 0, 1, -1, 0), c.expected) << c.x << " " << c.y;
}

}  // namespace

namespace {

TEST(ScatteredMesh, ConstraintEndingOnAnotherCutsOnlyThatOne) {
    Mesher m;
    m.Add_Vertex(0, 0), m.Add_Vertex(10, 0), m.Add_Vertex(10, 10), m.Add_Vertex(0, 10);
    m.Add_Edge_YS(0, 5, 10, 5);
    m.Add_Edge_YS(5, 5, 5, 9);  // starts on the first one's middle
    ASSERT_EQ(m.Delaunay(), 1);
    // The first is cut in two at (5, 5); the second keeps its whole length
    // (no piece of no length is stored).
    std::unique_ptr<CBase_SGT> dxf = CBase_SGT::NewMemDxf();
    m.DrawTiaoJian(dxf.get());
    // Two halves and one whole segment; a stored piece without length would make it four.
    EXPECT_EQ(Count(dxf->WriteDxfBytes(), "\nLINE\n"), 3);
}

}  // namespace
