/*
 * Checks the graded mesher on small domains whose results can be worked out by hand. A test
 * describes a boundary with spacings, as a polygon or as points and segments, runs PouFen() and
 * then reads nodes and elements back by index. Nodes 0 to 2 belong to the enclosing element and
 * the boundary nodes follow from index 3 in boundary order, which several checks rely on. Removed
 * elements keep their numbers and are told apart by their mark, so geometry is tested on the kept
 * ones only. Kept elements are expected counterclockwise, with positive area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "calcframe/geo_types.h"
#include "spacekernel/graded_mesh.h"

namespace {

// The tests expect mark to be -1 for the enclosing element's nodes, positive on the boundary and 0
// for interior nodes.
struct Node {
    double x, y;
    int mark;
};

// A node's position in the result is its mesh index, so the corner numbers from Kept can be used
// on it directly.
std::vector<Node> Nodes(const CYqGradedMesh& mesh) {
    std::vector<Node> out;
    for (int n = 0; n < mesh.Get_Node_Num(); ++n) {
        Node node{};
        node.mark = mesh.Get_Node_Value(n, node.x, node.y);
        out.push_back(node);
    }
    return out;
}

// A return of 0 marks a kept element. Skipping the others means that a position in this list is
// not an element number.
std::vector<std::array<int, 3>> Kept(const CYqGradedMesh& mesh) {
    std::vector<std::array<int, 3>> out;
    for (int e = 0; e < mesh.Get_Triangle_Num(); ++e) {
        std::array<int, 3> t{};
        if (mesh.Get_Triangle_Value(e, t[0], t[1], t[2]) == 0) out.push_back(t);
    }
    return out;
}

double Area(const std::vector<Node>& nodes, const std::array<int, 3>& t) {
    const Node &a = nodes[static_cast<std::size_t>(t[0])], &b = nodes[static_cast<std::size_t>(t[1])],
               &c = nodes[static_cast<std::size_t>(t[2])];
    return 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

void AddSquare(CYqGradedMesh& mesh, double F, bool clockwise) {
    CGeoPolygon square;
    const double ccw[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int v = 0; v < 4; ++v) {
        // The clockwise order is 0, 3, 2, 1, so both directions start at the origin and differ
        // only in the way they turn.
        const auto& p = ccw[clockwise ? (4 - v) % 4 : v];
        square.AddVertex(CGeoVertex(p[0], p[1]));
    }
    mesh.Add_PolyGon(square, F, 1);
}

// The tolerance admits rounding only, being far below the finest spacing of 0.02 used here.
bool SamePoint(const Node& n, double x, double y) {
    return std::fabs(n.x - x) < 1e-12 && std::fabs(n.y - y) < 1e-12;
}

TEST(GradedMesh, UnitSquareHasCornerAndMidSideBoundaryNodes) {
    CYqGradedMesh mesh;
    AddSquare(mesh, 0.5, false);
    EXPECT_EQ(mesh.PouFen(), 1);
    const std::vector<Node> nodes = Nodes(mesh);
    // Three enclosing nodes and eight boundary nodes make the minimum of 11.
    ASSERT_GE(nodes.size(), 11u);
    // Spacing 0.5 halves each side of length 1, giving the four corners and four middles in
    // boundary order.
    const double boundary[8][2] = {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5},
                                   {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}};
    for (int b = 0; b < 8; ++b) {
        EXPECT_TRUE(SamePoint(nodes[static_cast<std::size_t>(3 + b)], boundary[b][0], boundary[b][1])) << b;
        EXPECT_EQ(nodes[static_cast<std::size_t>(3 + b)].mark, 1);
    }
    for (int n = 0; n < 3; ++n) EXPECT_EQ(nodes[static_cast<std::size_t>(n)].mark, -1);
    double sum = 0;
    const auto kept = Kept(mesh);
    ASSERT_FALSE(kept.empty());
    for (const auto& t : kept) {
        // An element that still used one of nodes 0 to 2 would reach outside the square.
        for (int n : t) EXPECT_GE(n, 3);
        const double cx = (nodes[t[0]].x + nodes[t[1]].x + nodes[t[2]].x) / 3;
        const double cy = (nodes[t[0]].y + nodes[t[1]].y + nodes[t[2]].y) / 3;
        EXPECT_TRUE(cx > 0 && cx < 1 && cy > 0 && cy < 1);
        EXPECT_GT(Area(nodes, t), 0);
        sum += Area(nodes, t);
    }
    // With positive areas throughout, a sum of 1 equals the square's area; overlaps or gaps would
    // change it.
    EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST(GradedMesh, SegmentShorterThanItsSpacingsIsNotDividedAndLowersThem) {
    // A 4 x 0.5 strip with F 1: the short ends stay whole and lower the
    // corner spacings to 0.5, so the long sides get pieces of 0.5, not 1.
    CYqGradedMesh mesh;
    const double corners[4][2] = {{0, 0}, {4, 0}, {4, 0.5}, {0, 0.5}};
    for (const auto& c : corners) mesh.Add_Point(c[0], c[1], 1.0, 1);
    for (int p = 0; p < 4; ++p) mesh.Add_Seg(p, (p + 1) % 4, 1);
    mesh.PouFen();
    const std::vector<Node> nodes = Nodes(mesh);
    // The last node looked at is 20: three enclosing nodes, then (0, 0) at 3, seven along the
    // bottom, the right corners at 11 and 12, seven along the top and (0, 0.5) at 20.
    ASSERT_GT(nodes.size(), 20u);
    EXPECT_TRUE(SamePoint(nodes[3], 0, 0));
    // The side of length 4 in pieces of 0.5 makes eight pieces and so seven nodes between its
    // corners.
    for (int m = 1; m <= 7; ++m) EXPECT_TRUE(SamePoint(nodes[static_cast<std::size_t>(3 + m)], 0.5 * m, 0)) << m;
    EXPECT_TRUE(SamePoint(nodes[11], 4, 0));
    EXPECT_TRUE(SamePoint(nodes[12], 4, 0.5));  // the short side has no middle node
    EXPECT_TRUE(SamePoint(nodes[20], 0, 0.5));
}

TEST(GradedMesh, ClockwiseDomainLosesEveryElement) {
    CYqGradedMesh mesh;
    AddSquare(mesh, 0.5, true);
    mesh.PouFen();
    // Elements exist but none is kept: direction decides which side of a boundary is the domain,
    // and a clockwise outer boundary puts the whole square on the removed side.
    ASSERT_GT(mesh.Get_Triangle_Num(), 0);
    EXPECT_TRUE(Kept(mesh).empty());
}

TEST(GradedMesh, AccessorsClampAndRefuse) {
    CYqGradedMesh empty;
    int i = 7, j = 8, k = 9;
    double x = 5, y = 6;
    // Without elements there is nothing to clamp to, so the call returns -1 and leaves 7, 8 and 9
    // in place, which add up to 24.
    EXPECT_EQ(empty.Get_Triangle_Value(0, i, j, k), -1);
    EXPECT_EQ(i + j + k, 24);

    CYqGradedMesh mesh;
    AddSquare(mesh, 0.5, false);
    mesh.PouFen();
    // Node indices are refused instead of clamped; x and y keep their values from above.
    EXPECT_EQ(mesh.Get_Node_Value(-1, x, y), -1);
    EXPECT_EQ(mesh.Get_Node_Value(mesh.Get_Node_Num(), x, y), -1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);

    const int last = mesh.Get_Triangle_Num() - 1;
    int a[3], b[3];
    // Element indices are clamped to the nearest valid one: -4 reads element 0 and last + 3 reads
    // the last, with the same mark and corners.
    for (const auto& [asked, clampedTo] : {std::pair{-4, 0}, std::pair{last + 3, last}}) {
        EXPECT_EQ(mesh.Get_Triangle_Value(asked, a[0], a[1], a[2]),
                  mesh.Get_Triangle_Value(clampedTo, b[0], b[1], b[2]));
        EXPECT_TRUE(std::equal(a, a + 3, b));
    }
    // The enclosing element's records are removed, an inside one kept.
    bool sawRemoved = false, sawKept = false;
    for (int e = 0; e <= last; ++e) {
        double x1, y1, x2, y2, x3, y3;
        // This overload returns corner coordinates in place of node indices, together with the
        // element's mark.
        const int mark = mesh.Get_Triangle_Value(e, x1, y1, x2, y2, x3, y3);
        const bool inside = std::min({x1, x2, x3}) >= 0 && std::max({x1, x2, x3}) <= 1 &&
                            std::min({y1, y2, y3}) >= 0 && std::max({y1, y2, y3}) <= 1;
        if (mark == -1) sawRemoved = true;
        if (mark == 0) {
            sawKept = true;
            EXPECT_TRUE(inside);
        }
    }
    EXPECT_TRUE(sawRemoved && sawKept);
}

// The square with a clockwise hole, fine at one corner.
void AddGradedSquareWithHole(CYqGradedMesh& mesh) {
    // Spacing 0.02 at the origin against 0.2 elsewhere gives the tenfold grading that the size
    // test needs.
    mesh.Add_Point(0, 0, 0.02, 1);
    mesh.Add_Point(1, 0, 0.2, 1);
    mesh.Add_Point(1, 1, 0.2, 1);
    mesh.Add_Point(0, 1, 0.2, 1);
    for (int p = 0; p < 4; ++p) mesh.Add_Seg(p, (p + 1) % 4, 1);
    // Clockwise, opposite to the outer square, so the domain lies to the left of both boundaries
    // and the inside of the hole is removed.
    const double hole[4][2] = {{0.35, 0.35}, {0.35, 0.65}, {0.65, 0.65}, {0.65, 0.35}};
    for (const auto& h : hole) mesh.Add_Point(h[0], h[1], 0.2, 2);
    // The hole's points follow the four corners as 4 to 7; the modulo joins 7 back to 4.
    for (int p = 0; p < 4; ++p) mesh.Add_Seg(4 + p, 4 + (p + 1) % 4, 2);
}

TEST(GradedMesh, GradedSquareWithHole) {
    // The first pass has relaxing and smoothing off, the second has both on; area, coverage and
    // grading must hold either way.
    for (int switches = 0; switches < 2; ++switches) {
        SCOPED_TRACE(switches);
        CYqGradedMesh mesh;
        mesh.SetRelax(switches);
        mesh.SetSmooth(switches);
        AddGradedSquareWithHole(mesh);
        mesh.PouFen();
        const std::vector<Node> nodes = Nodes(mesh);
        const auto kept = Kept(mesh);
        double sum = 0;
        std::vector<double> nearCorner, farAway;
        std::set<std::pair<int, int>> sides;
        for (const auto& t : kept) {
            const double a = Area(nodes, t);
            EXPECT_GT(a, 0);
            sum += a;
            const double cx = (nodes[t[0]].x + nodes[t[1]].x + nodes[t[2]].x) / 3;
            const double cy = (nodes[t[0]].y + nodes[t[1]].y + nodes[t[2]].y) / 3;
            // An element with its centre in the hole would mean that the removal failed there.
            EXPECT_FALSE(cx > 0.35 && cx < 0.65 && cy > 0.35 && cy < 0.65);
            if (std::hypot(cx, cy) < 0.15) nearCorner.push_back(a);
            if (std::hypot(cx, cy) > 0.9) farAway.push_back(a);
            // The smaller index goes first, so a side shared by two elements is stored once and
            // not counted twice as coverage.
            for (int q = 0; q < 3; ++q)
                sides.insert(std::minmax(t[static_cast<std::size_t>(q)], t[static_cast<std::size_t>((q + 1) % 3)]));
        }
        // The unit square less the hole: 1 - 0.3 * 0.3 = 0.91.
        EXPECT_NEAR(sum, 0.91, 1e-12);

        // Every input segment is covered by mesh sides lying on it.
        const double segs[8][4] = {{0, 0, 1, 0},          {1, 0, 1, 1},          {1, 1, 0, 1},
                                   {0, 1, 0, 0},          {0.35, 0.35, 0.35, 0.65}, {0.35, 0.65, 0.65, 0.65},
                                   {0.65, 0.65, 0.65, 0.35}, {0.65, 0.35, 0.35, 0.35}};
        for (const auto& s : segs) {
            const double L = std::hypot(s[2] - s[0], s[3] - s[1]);
            // The cross product vanishes for points on the segment's line, and the projection
            // along it must fall between 0 and L.
            auto onSegment = [&](const Node& n) {
                const double cross = (s[2] - s[0]) * (n.y - s[1]) - (s[3] - s[1]) * (n.x - s[0]);
                const double along = ((n.x - s[0]) * (s[2] - s[0]) + (n.y - s[1]) * (s[3] - s[1])) / L;
                return std::fabs(cross) < 1e-12 && along > -1e-12 && along < L + 1e-12;
            };
            double covered = 0;
            for (const auto& [p, q] : sides)
                if (onSegment(nodes[p]) && onSegment(nodes[q]))
                    covered += std::hypot(nodes[p].x - nodes[q].x, nodes[p].y - nodes[q].y);
            // The side lengths add up to L only if the segment is covered from end to end; a side
            // cutting across it would leave a gap.
            EXPECT_NEAR(covered, L, 1e-12) << s[0] << " " << s[1];
        }

        ASSERT_FALSE(nearCorner.empty());
        ASSERT_FALSE(farAway.empty());
        // Takes its argument by value because nth_element reorders it. It needs at least one
        // entry, which the two asserts above ensure.
        auto median = [](std::vector<double> v) {
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
            return v[v.size() / 2];
        };
        // Area grows with the square of the spacing, so a tenfold spacing can mean up to about a
        // hundredfold area; a factor of 10 leaves room for the gradual transition.
        EXPECT_GT(median(farAway), 10 * median(nearCorner));
    }
}

TEST(GradedMesh, SwitchesMoveOnlyInteriorNodes) {
    CYqGradedMesh plain, smoothed;
    smoothed.SetSmooth(1);
    AddGradedSquareWithHole(plain);
    AddGradedSquareWithHole(smoothed);
    plain.PouFen();
    smoothed.PouFen();
    const auto a = Nodes(plain), b = Nodes(smoothed);
    // Nodes are compared by index, which makes sense only if smoothing neither adds nor removes
    // any.
    ASSERT_EQ(a.size(), b.size());
    int moved = 0;
    for (std::size_t n = 0; n < a.size(); ++n) {
        // Covers boundary nodes and the enclosing element's three, since both have a mark other
        // than 0.
        if (a[n].mark != 0) {
            EXPECT_TRUE(SamePoint(b[n], a[n].x, a[n].y)) << n;
        } else {
            moved += !SamePoint(b[n], a[n].x, a[n].y);
        }
    }
    // At least one interior node has to move, or the switch would have had no effect.
    EXPECT_GT(moved, 0);
    // Without the switches the boundary nodes are the input points and the
    // graded points on the segments: all lie on the input segments.
    for (const Node& n : a) {
        if (n.mark <= 0) continue;
        // Exact comparison: on a segment parallel to an axis one coordinate is constant, and the
        // graded points must reproduce it bit for bit.
        const bool outer = n.x == 0 || n.x == 1 || n.y == 0 || n.y == 1;
        const bool inner = (n.x == 0.35 || n.x == 0.65) || (n.y == 0.35 || n.y == 0.65);
        EXPECT_TRUE(outer || inner) << n.x << " " << n.y;
    }
}

TEST(GradedMesh, SecondRunGivesTheSameMesh) {
    CYqGradedMesh mesh;
    AddGradedSquareWithHole(mesh);
    mesh.PouFen();
    const auto nodes = Nodes(mesh);
    const auto kept = Kept(mesh);
    const int elements = mesh.Get_Triangle_Num();
    // The input points and segments must survive the first run unchanged, and nodes must be
    // rebuilt instead of appended; otherwise the counts below would grow.
    mesh.PouFen();
    EXPECT_EQ(mesh.Get_Triangle_Num(), elements);
    EXPECT_EQ(Kept(mesh), kept);
    const auto again = Nodes(mesh);
    ASSERT_EQ(again.size(), nodes.size());
    for (std::size_t n = 0; n < nodes.size(); ++n) EXPECT_TRUE(SamePoint(again[n], nodes[n].x, nodes[n].y));
}

// Makes insert_node public so that it can be called on a finished mesh.
class MeshProbe : public CYqGradedMesh {
public:
    using CYqGradedMesh::insert_node;
};

TEST(GradedMesh, PointOutsideEveryElementIsNotInserted) {
    MeshProbe mesh;
    AddSquare(mesh, 0.5, false);
    mesh.PouFen();
    const int nodes = mesh.Get_Node_Num(), elements = mesh.Get_Triangle_Num();
    // The point lies far beyond even the enclosing element, so no element contains it. The call
    // must return -1 before changing anything, as the unchanged counts confirm.
    EXPECT_EQ(mesh.insert_node(1e6, 1e6, 0, -1, 0, 0, 0, -1), -1);
    EXPECT_EQ(mesh.Get_Node_Num(), nodes);
    EXPECT_EQ(mesh.Get_Triangle_Num(), elements);
}

}  // namespace
