/*
 * Cuts known and random solids by a plane and checks the parts by volume, closedness and the
 * triangles they hold. The helpers build outward-facing faces, and Volume and ExpectWatertight
 * then measure the solids that Cut_By_Plane has grouped. Both overloads are covered: one closes
 * the cut with caps, the other hands back the outlines. Further cases have the plane miss the
 * solid, run along its edges, hold a face or meet an open surface. The last test cuts twice, with
 * IniMe between the cuts to reset states and results.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "calcframe/geo_types.h"
#include "spacekernel/tri_solid.h"

namespace {

using YqTriSolidOP::CYqTriSolid;
using Tri = CYqTriSolid::tagTri;
using Face = std::array<CGeoVertex, 3>;

// Volume by the divergence theorem; positive for outward-facing triangles.
double Volume(const CYqTriSolid::tagSolid& solid) {
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin. For a
    // closed surface the parts outside cancel, so the origin may lie anywhere.
    double v = 0;
    for (const Tri* t : solid.aTri) {
        const CGeoVector a(*t->V[0]), b(*t->V[1]), c(*t->V[2]);
        v += a * (b ^ c) / 6.0;
    }
    return v;
}

// Closed and of sphere topology: every directed edge once and its reverse
// once, V - E + F = 2.
void ExpectWatertight(const CYqTriSolid::tagSolid& solid) {
    // Vertices are told apart by address, so two stored copies of one point would show up as a gap
    // even where the coordinates agree.
    std::map<std::pair<const CGeoVertex*, const CGeoVertex*>, int> directed;
    std::set<const CGeoVertex*> vertices;
    for (const Tri* t : solid.aTri)
        for (int i = 0; i < 3; ++i) {
            ++directed[{t->V[i], t->V[(i + 1) % 3]}];
            vertices.insert(t->V[i]);
        }
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1);
        const auto back = directed.find({edge.second, edge.first});
        EXPECT_TRUE(back != directed.end() && back->second == 1);
    }
    const long V = static_cast<long>(vertices.size());
    // With each edge present in both directions, half the directed count is E. The uncut cube has
    // 8 - 18 + 12 = 2.
    const long E = static_cast<long>(directed.size()) / 2;
    const long F = static_cast<long>(solid.aTri.size());
    EXPECT_EQ(V - E + F, 2);
}

void AddFaces(CYqTriSolid& solid, const std::vector<Face>& faces) {
    // Faces are added in list order, which lets a test find a face again by its index in m_aTri.
    for (const Face& f : faces) solid.Add(f[0], f[1], f[2]);
}

// The unit cube, outward counterclockwise; without the top face if asked.
std::vector<Face> Cube(bool withTop = true) {
    const CGeoVertex p[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                             {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // The order is bottom, top, y = 0, x = 1, y = 1, x = 0. Tests rely on the bottom coming first
    // and the x = 0 wall last.
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                             {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    std::vector<Face> faces;
    for (int q = 0; q < 6; ++q) {
        if (q == 1 && !withTop) continue;
        const int* i = quads[q];
        // Both triangles share the diagonal from corner 0 to corner 2 of the quad, so a horizontal
        // cut crosses a diagonal on each wall.
        faces.push_back({p[i[0]], p[i[1]], p[i[2]]});
        faces.push_back({p[i[0]], p[i[2]], p[i[3]]});
    }
    return faces;
}

// A regular tetrahedron of the given edge, base on z = 0, outward.
std::vector<Face> Tetrahedron(double edge) {
    const double h = edge * std::sqrt(3.0) / 2.0;
    // The top stands over the centroid of the base, a third of the base triangle's height from the
    // side a-b.
    const CGeoVertex a(0, 0, 0), b(edge, 0, 0), c(edge / 2, h, 0),
        top(edge / 2, h / 3, edge * std::sqrt(2.0 / 3.0));
    // The base runs a, c, b so that it faces down, away from the top.
    return {{a, c, b}, {a, b, top}, {b, c, top}, {c, a, top}};
}

double TetraHeight(double edge) { return edge * std::sqrt(2.0 / 3.0); }

TEST(TriSolidCut, CubeAtPointThree) {
    // Both ways of looking up vertices and edges must give the same solids.
    for (bool octree : {false, true}) {
        CYqTriSolid solid;
        if (octree) solid.SetBoundBox(-1, -1, -1, 2, 2, 2);
        AddFaces(solid, Cube());
        CGeoVector n(0, 0, 1);
        CGeoVertex P(0.5, 0.5, 0.3);
        EXPECT_EQ(solid.Cut_By_Plane(n, P), 1);
        ASSERT_EQ(solid.m_aPositiveSolid.size(), 1u);
        ASSERT_EQ(solid.m_aNegativeSolid.size(), 1u);
        EXPECT_NEAR(Volume(solid.m_aPositiveSolid[0]), 0.7, 1e-12);
        EXPECT_NEAR(Volume(solid.m_aNegativeSolid[0]), 0.3, 1e-12);
        ExpectWatertight(solid.m_aPositiveSolid[0]);
        ExpectWatertight(solid.m_aNegativeSolid[0]);
        ASSERT_EQ(solid.m_aCap.size(), 1u);
        ASSERT_FALSE(solid.m_aCap[0].aTri.empty());
        double capArea = 0;
        for (const Tri* t : solid.m_aCap[0].aTri) {
            EXPECT_EQ(t->nState, CYqTriSolid::kCap);
            const CGeoVector u(*t->V[1] - *t->V[0]), w(*t->V[2] - *t->V[0]);
            const CGeoVector normal = u ^ w;
            EXPECT_LT(normal.z, 0);  // faces -n
            // Half the cross product is the triangle's area; subtracting turns the downward
            // normals into a positive sum, 1 for the unit square.
            capArea -= normal.z / 2;
            for (const CGeoVertex* v : t->V) EXPECT_NEAR(v->z, 0.3, 1e-12);
        }
        EXPECT_NEAR(capArea, 1.0, 1e-12);
        // The replaced triangles stay, state 1, in no solid.
        int replaced = 0;
        for (const auto& t : solid.m_aTri) replaced += t->nState == CYqTriSolid::kVisited;
        // This is a lower bound because the fills leave the same state on the triangles they
        // collect.
        EXPECT_GE(replaced, 8);
        // Eight side triangles, each split in three, and the cap twice.
        EXPECT_EQ(solid.m_aTri.size(), 12 + 8 * 3 + 2 * solid.m_aCap[0].aTri.size());
    }
}

TEST(TriSolidCut, TetrahedronCaps) {
    struct Case {
        double edge;
        std::size_t capTriangles;  // 0: just check the divided outline
    };
    // At half height the outline's edges are half as long: 50 for the first case, below the
    // dividing length of 80, and 100 for the second, above it.
    for (const Case c : {Case{100, 1}, Case{200, 0}}) {
        SCOPED_TRACE(c.edge);
        CYqTriSolid solid;
        AddFaces(solid, Tetrahedron(c.edge));
        // The whole volume is taken before the cut, while m_aTri holds just the four faces.
        const double whole = Volume({[&] {
            std::vector<Tri*> all;
            for (const auto& t : solid.m_aTri) all.push_back(t.get());
            return all;
        }()});
        CGeoVector n(0, 0, 1);
        CGeoVertex P(0, 0, TetraHeight(c.edge) / 2);
        solid.Cut_By_Plane(n, P);
        ASSERT_EQ(solid.m_aCap.size(), 1u);
        const auto& cap = solid.m_aCap[0].aTri;
        if (c.capTriangles == 1) {
            ASSERT_EQ(cap.size(), 1u);
            ASSERT_EQ(solid.m_aPositiveSolid.size(), 1u);
            ASSERT_EQ(solid.m_aNegativeSolid.size(), 1u);
            const auto& pos = solid.m_aPositiveSolid[0];
            const auto& neg = solid.m_aNegativeSolid[0];
            // The part above the plane is a tetrahedron of half the size, so it has an eighth of
            // the volume.
            EXPECT_NEAR(Volume(pos), whole / 8, whole * 1e-12);
            EXPECT_NEAR(Volume(neg), whole * 7 / 8, whole * 1e-12);
            ExpectWatertight(pos);
            ExpectWatertight(neg);
            // The cap in the positive solid, its reversed copy in the negative.
            EXPECT_NE(std::find(pos.aTri.begin(), pos.aTri.end(), cap[0]), pos.aTri.end());
            // FormSolid adds the reversed copies last, and one cap triangle makes one copy, so it
            // is at the back.
            const Tri* copy = solid.m_aTri.back().get();
            EXPECT_NE(std::find(neg.aTri.begin(), neg.aTri.end(), copy), neg.aTri.end());
            EXPECT_EQ(copy->V[0], cap[0]->V[2]);
            EXPECT_EQ(copy->V[2], cap[0]->V[0]);
        } else {
            // Each outline edge of 100 is divided in two: the cap holds the
            // three corners and the three edge midpoints.
            std::set<const CGeoVertex*> capVertices;
            for (const Tri* t : cap) capVertices.insert(t->V, t->V + 3);
            EXPECT_EQ(capVertices.size(), 6u);
            const double h = 100 * std::sqrt(3.0) / 2.0;
            // These are the midpoints of the three sloping edges, where the plane at half height
            // crosses them; z is left out of the comparison below.
            const CGeoVertex a(50, h / 3, 0), b(150, h / 3, 0), top(100, h / 3 + h, 0);
            for (const CGeoVertex& mid : {(a + b) * 0.5, (b + top) * 0.5, (top + a) * 0.5}) {
                bool found = false;
                for (const CGeoVertex* v : capVertices)
                    found |= std::hypot(v->x - mid.x, v->y - mid.y) < 1e-6;
                EXPECT_TRUE(found) << mid.x << " " << mid.y;
            }
        }
    }
}

TEST(TriSolidCut, PlaneMissingTheSolid) {
    CYqTriSolid solid;
    AddFaces(solid, Cube());
    std::vector<std::vector<CGeoVertex*>> outlines;
    CGeoVector n(0, 0, 1);
    // The plane lies below the cube and n points up, so the whole cube is on the positive side and
    // keeps its 12 triangles.
    CGeoVertex P(0, 0, -2);
    solid.Cut_By_Plane(n, P, outlines);
    EXPECT_TRUE(outlines.empty());
    EXPECT_TRUE(solid.m_aCap.empty());
    ASSERT_EQ(solid.m_aPositiveSolid.size(), 1u);
    EXPECT_TRUE(solid.m_aNegativeSolid.empty());
    EXPECT_EQ(solid.m_aPositiveSolid[0].aTri.size(), 12u);
    EXPECT_NEAR(Volume(solid.m_aPositiveSolid[0]), 1.0, 1e-12);
}

TEST(TriSolidCut, PlaneThroughEdgesKeepsOneSegmentOfEach) {
    // The diagonal plane x = y holds the cube's vertical edges at (0, 0)
    // and (1, 1); the triangles on each side of them record them twice.
    CYqTriSolid solid;
    AddFaces(solid, Cube());
    std::vector<std::vector<CGeoVertex*>> outlines;
    // The positive side is the half with y greater than x.
    CGeoVector n(-std::sqrt(0.5), std::sqrt(0.5), 0);
    CGeoVertex P(0, 0, 0);
    solid.Cut_By_Plane(n, P, outlines);
    ASSERT_EQ(outlines.size(), 1u);
    const auto& loop = outlines[0];
    EXPECT_EQ(loop.front(), loop.back());
    const std::set<CGeoVertex*> distinct(loop.begin(), loop.end() - 1);
    EXPECT_EQ(distinct.size(), loop.size() - 1);  // no vertex visited twice
    // The four outline edges are recorded by two triangles each; one of each pair is left, so the
    // chain closes after four vertices.
    EXPECT_EQ(distinct.size(), 4u);  // the plane holds the top and bottom diagonals too
    ASSERT_EQ(solid.m_aPositiveSolid.size(), 1u);
    ASSERT_EQ(solid.m_aNegativeSolid.size(), 1u);
}

TEST(TriSolidCut, PlaneHoldingAFace) {
    CYqTriSolid solid;
    AddFaces(solid, Cube());
    CGeoVector n(0, 0, 1);
    CGeoVertex P(0, 0, 0);
    solid.Cut_By_Plane(n, P);
    ASSERT_EQ(solid.m_aCoplanarTri.size(), 2u);
    // The bottom face is first in the list from Cube, so its two triangles have the indices 0 and
    // 1.
    EXPECT_EQ(solid.m_aCoplanarTri[0], solid.m_aTri[0].get());
    EXPECT_EQ(solid.m_aCoplanarTri[1], solid.m_aTri[1].get());
    // The coplanar face joins every fill that reaches it: that of the cube
    // and that of the cap over the face's border, which lies on no cut edge
    // and so forms a solid of its own with the face.
    ASSERT_EQ(solid.m_aPositiveSolid.size(), 2u);
    EXPECT_TRUE(solid.m_aNegativeSolid.empty());
    EXPECT_NEAR(Volume(solid.m_aPositiveSolid[0]), 1.0, 1e-12);
    ExpectWatertight(solid.m_aPositiveSolid[0]);
    ASSERT_EQ(solid.m_aCap.size(), 1u);
    std::set<Tri*> cap(solid.m_aCap[0].aTri.begin(), solid.m_aCap[0].aTri.end());
    cap.insert(solid.m_aCoplanarTri.begin(), solid.m_aCoplanarTri.end());
    const std::set<Tri*> second(solid.m_aPositiveSolid[1].aTri.begin(),
                                solid.m_aPositiveSolid[1].aTri.end());
    EXPECT_EQ(second, cap);
    // The cap and the face both lie at z = 0, so their triangles enclose nothing.
    EXPECT_NEAR(Volume(solid.m_aPositiveSolid[1]), 0.0, 1e-12);
}

TEST(TriSolidCut, OpenBoxGetsNoCapAndAnOpenOutline) {
    CGeoVector n(0, 0, 1);
    CGeoVertex P(0, 0, 0.5);
    // The box without its top and its x = 0 wall: the plane meets it in
    // an open chain over three walls.
    CYqTriSolid solid;
    std::vector<Face> faces = Cube(false);
    // Without the top, the last two triangles are the x = 0 wall.
    faces.erase(faces.end() - 2, faces.end());
    AddFaces(solid, faces);
    std::vector<std::vector<CGeoVertex*>> outlines;
    solid.Cut_By_Plane(n, P, outlines);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_NE(outlines[0].front(), outlines[0].back());
    // The plane crosses three walls of two triangles each: six segments in a row have seven
    // vertices.
    EXPECT_EQ(outlines[0].size(), 7u);  // four wall edges and three diagonals
    // A fresh solid is used because the first one has already been split.
    CYqTriSolid capped;
    AddFaces(capped, faces);
    capped.Cut_By_Plane(n, P);
    // The chain's last vertex does not occur earlier in it, so no loop is found to cap.
    EXPECT_TRUE(capped.m_aCap.empty());
}

// Convex hull faces of points in general position, outward.
std::vector<Face> Hull(const std::vector<CGeoVertex>& p) {
    // Tries each triple of points and keeps those with all other points on one side. This takes
    // about the fourth power of the number of points, which is fine for 24.
    std::vector<Face> faces;
    const std::size_t m = p.size();
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = i + 1; j < m; ++j)
            for (std::size_t k = j + 1; k < m; ++k) {
                const CGeoVector nrm = CGeoVector(p[j] - p[i]) ^ CGeoVector(p[k] - p[i]);
                int above = 0, below = 0;
                for (std::size_t q = 0; q < m; ++q) {
                    if (q == i || q == j || q == k) continue;
                    (nrm * CGeoVector(p[q] - p[i]) > 0 ? above : below)++;
                }
                // No point above means the normal of i, j, k already faces outward; with none
                // below, two corners are swapped to turn it round.
                if (above == 0)
                    faces.push_back({p[i], p[j], p[k]});
                else if (below == 0)
                    faces.push_back({p[i], p[k], p[j]});
            }
    return faces;
}

TEST(TriSolidCut, RandomHullsByRandomPlanesKeepVolume) {
    // The fixed seed repeats the same generator sequence on each run, so a failing round can be
    // reproduced.
    std::mt19937 rng(20261219);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::vector<CGeoVertex> points;
        while (points.size() < 24) {
            CGeoVector d(unit(rng), unit(rng), unit(rng));
            // Very short vectors are skipped, as normalizing them would magnify rounding. The rest
            // are moved onto a sphere of radius 10, which makes each point a corner of the hull.
            if (d.Length() < 0.1) continue;
            d.Normalize();
            points.emplace_back(10 * d.x, 10 * d.y, 10 * d.z);
        }
        CYqTriSolid solid;
        // Odd rounds use a bound box, which with limits of 11 holds the whole sphere.
        if (round % 2) solid.SetBoundBox(-11, -11, -11, 11, 11, 11);
        AddFaces(solid, Hull(points));
        solid.FormSolidMe();
        const double whole = Volume(solid.m_aSolid[0]);
        ExpectWatertight(solid.m_aSolid[0]);

        CGeoVector n(unit(rng), unit(rng), unit(rng));
        n.Normalize();
        // P is at most 4 * sqrt(3), about 6.9, from the centre, so the plane passes well inside
        // the sphere of radius 10.
        CGeoVertex P(4 * unit(rng), 4 * unit(rng), 4 * unit(rng));
        solid.Cut_By_Plane(n, P);
        double sum = 0;
        for (const auto* side : {&solid.m_aPositiveSolid, &solid.m_aNegativeSolid})
            for (const auto& part : *side) {
                sum += Volume(part);
                // A positive volume shows that the part's triangles, caps included, face outward
                // on both sides of the cut.
                EXPECT_GT(Volume(part), 0);
                ExpectWatertight(part);
            }
        EXPECT_NEAR(sum, whole, whole * 1e-9);
        // A plane cuts a convex body into at most two pieces, so a second solid on one side would
        // mean a broken link between triangles.
        EXPECT_EQ(solid.m_aPositiveSolid.size(), 1u);
        EXPECT_EQ(solid.m_aNegativeSolid.size(), 1u);
    }
}

TEST(TriSolidCut, FewerThanThreeTrianglesGetNoSolids) {
    CYqTriSolid solid;
    solid.Add(CGeoVertex(0, 0, -1), CGeoVertex(1, 0, 1), CGeoVertex(0, 1, 1));
    CGeoVector n(0, 0, 1);
    CGeoVertex P(0, 0, 5);
    // FormSolid stops early with one triangle, but the cut still reports 1; the result therefore
    // does not tell whether solids were formed.
    EXPECT_EQ(solid.Cut_By_Plane(n, P), 1);
    EXPECT_TRUE(solid.m_aPositiveSolid.empty());
    EXPECT_TRUE(solid.m_aNegativeSolid.empty());
}

TEST(TriSolidCut, ReplacedTrianglesJoinALaterCut) {
    CYqTriSolid solid;
    AddFaces(solid, Cube());
    CGeoVector n(0, 0, 1);
    CGeoVertex P(0, 0, 0.3);
    solid.Cut_By_Plane(n, P);
    // Clears the groups and caps of the first cut and resets the states, but the triangles stay in
    // m_aTri, the replaced ones included.
    solid.IniMe();
    const std::size_t before = solid.m_aTri.size();
    CGeoVertex Q(0, 0, 0.6);
    solid.Cut_By_Plane(n, Q);
    // The side triangle (0,0,0), (1,0,0), (1,0,1), replaced by the first
    // cut, is split again: its lower piece ends on its own diagonal.
    const CGeoVertex v0(0, 0, 0), v1(1, 0, 0), a(0.6, 0, 0.6);
    bool found = false;
    // Looking from the old count on leaves out triangles that were there before the second cut.
    for (std::size_t t = before; t < solid.m_aTri.size(); ++t) {
        const Tri& tri = *solid.m_aTri[t];
        // The third corner lies above the plane z = 0.6, so the piece below that keeps the bottom
        // edge is V0, V1 and the crossing on V0-V2, in that order.
        found |= *tri.V[0] == v0 && *tri.V[1] == v1 && *tri.V[2] == a;
    }
    EXPECT_TRUE(found);
}

}  // namespace
