// Triangles against rays, planes and other triangles.
#include "spacekernel/space_math.h"

#include "vector_ops.h"

#include <cmath>

using namespace spacekernel;

// Finds where the line through R0 and R1 meets the triangle's plane, then tests that point in
// triangle coordinates. Returns -1 for a triangle of almost no area, 0 for a miss, 1 for a hit and
// 2 for a ray lying in the plane; 2 says nothing about whether the ray reaches the triangle. R1
// only gives the direction, so hits beyond it count. Use point only after a 1: it is written
// before the inside test, so a 0 may leave it changed.
int CYqSpaceMath::Test_Intersect_Ray_And_Triangle_3D(const CGeoVertex& R0, const CGeoVertex& R1,
                                                     const CGeoVertex& T0, const CGeoVertex& T1,
                                                     const CGeoVertex& T2, CGeoVertex& point) {
    const CGeoVertex u = T1 - T0, v = T2 - T0;
    const CGeoVector n = Vec(u) ^ Vec(v);
    if (n * n < kEps) return -1;
    const CGeoVertex dir = R1 - R0;
    // Vec(R0, T0) is R0 - T0. With T0 at z = 0, n = (0, 0, 1), R0 at z = 2 and R1 at z = 1, a = -2
    // and b = -1, so r = 2 and point lands at z = 0.
    const double a = -(n * Vec(R0, T0));
    const double b = n * Vec(dir);
    if (std::fabs(b) < kEps) return std::fabs(a) < kEps ? 2 : 0;
    const double r = a / b;
    if (r < 0.0) return 0;
    point = R0 + dir * r;

    const double uu = Dot(u, u), uv = Dot(u, v), vv = Dot(v, v);
    const CGeoVertex w = point - T0;
    const double wu = Dot(w, u), wv = Dot(w, v);
    // D equals minus the squared length of n, so the area test above keeps it from being zero.
    // With u = (1, 0, 0), v = (0, 1, 0) and w = (0.25, 0.5, 0), D = -1, s = 0.25 and t = 0.5; s +
    // t = 0.75 is inside.
    const double D = uv * uv - uu * vv;
    const double s = (uv * wv - vv * wu) / D;
    if (s < 0.0 || s > 1.0) return 0;
    const double t = (uv * wu - uu * wv) / D;
    if (t < 0.0 || s + t > 1.0) return 0;
    return 1;
}

// Sorts the vertices by their side of the plane. Returns 0 when the triangle lies wholly on one
// side, 1 when it lies in the plane, and 2 with the cut in a and b; a and b are set only for 2.
int CYqSpaceMath::Test_Intersect_Tri_And_Plane_3D(const CGeoVertex& T0, const CGeoVertex& T1,
                                                  const CGeoVertex& T2, const CGeoVertex& V,
                                                  const CGeoVector& n, CGeoVertex& a,
                                                  CGeoVertex& b) {
    const CGeoVertex* T[3] = {&T0, &T1, &T2};
    const int side[3] = {PointToPlane(T0, V, n), PointToPlane(T1, V, n), PointToPlane(T2, V, n)};
    // The point where the edge X -> Y crosses the plane; left as it is when
    // the edge does not cross.
    auto crossing = [&](int x, int y, CGeoVertex& out) {
        Test_Intersect_Seg_And_Plane_3D(*T[x], *T[y], V, n, out);
    };

    int onPlane = 0;
    for (int s : side) onPlane += (s == 0);
    if (onPlane == 3) return 1;

    if (onPlane == 2) {
        const int off = side[0] != 0 ? 0 : (side[1] != 0 ? 1 : 2);
        const int first = off == 0 ? 1 : 0;
        const int second = off == 2 ? 1 : 2;
        a = *T[first];
        b = *T[second];
        return 2;
    }

    if (onPlane == 1) {
        const int on = side[0] == 0 ? 0 : (side[1] == 0 ? 1 : 2);
        const int j = on == 0 ? 1 : 0;
        const int k = on == 2 ? 1 : 2;
        a = *T[on];
        // The triangle touches the plane at one vertex only, so the cut shrinks to a point and a
        // equals b.
        if (side[j] == side[k]) {
            b = *T[on];
        } else {
            crossing(j, k, b);
        }
        return 2;
    }

    if (side[0] == side[1] && side[1] == side[2]) return 0;
    // One vertex alone on its side, the other two (j < k) on the other.
    const int alone = side[0] == side[1] ? 2 : (side[0] == side[2] ? 1 : 0);
    const int j = alone == 0 ? 1 : 0;
    const int k = alone == 2 ? 1 : 2;
    crossing(j, alone, a);
    crossing(k, alone, b);
    return 2;
}

namespace {

// z of a point at (x, y) on the common line L0 -> L1, interpolated along x,
// along y when the line runs across x, and left as it is when the line is
// vertical.
void SetZOnLine(const CGeoVertex& L0, const CGeoVertex& L1, CGeoVertex& p) {
    const double dx = L1.x - L0.x, dy = L1.y - L0.y;
    if (std::fabs(dx) >= CYqSpaceMath::kEps) {
        p.z = L0.z + (L1.z - L0.z) / dx * (p.x - L0.x);
    } else if (std::fabs(dy) >= CYqSpaceMath::kEps) {
        p.z = L0.z + (L1.z - L0.z) / dy * (p.y - L0.y);
    }
}

}  // namespace

// Each triangle is cut by the other's plane. Both cuts lie on the line shared by the two planes,
// so the triangles meet where the cuts overlap. Any early result other than 2 is passed on before
// c or d is written.
int CYqSpaceMath::Test_Intersect_Tri_And_Tri_3D(const CGeoVertex& A0, const CGeoVertex& A1,
                                                const CGeoVertex& A2, const CGeoVertex& B0,
                                                const CGeoVertex& B1, const CGeoVertex& B2,
                                                CGeoVertex& c, CGeoVertex& d) {
    CGeoVector nA, nB;
    CGeoVertex vA, vB;
    if (!PlaneFromPoints(Vec(A0), Vec(A1), Vec(A2), nA, vA) ||
        !PlaneFromPoints(Vec(B0), Vec(B1), Vec(B2), nB, vB))
        return -1;

    CGeoVertex L0, L1;
    const int planes = Test_Insersect_Plane_And_Plane_3D(vA, nA, vB, nB, L0, L1);
    if (planes != 2) return planes;

    CGeoVertex h, g, f, e;
    const int aCut = Test_Intersect_Tri_And_Plane_3D(A0, A1, A2, vB, nB, h, g);
    if (aCut != 2) return aCut;
    const int bCut = Test_Intersect_Tri_And_Plane_3D(B0, B1, B2, vA, nA, f, e);
    if (bCut != 2) return bCut;

    const int overlap = Test_Insertsect_Seg_And_Seg_2D(h, g, f, e, c, d);
    if (overlap == 0) return 0;
    SetZOnLine(L0, L1, c);
    // A single common point fills only c, so d is copied from it and the caller can read both ends
    // after a 2.
    if (overlap == 1) {
        d = c;
    } else {
        SetZOnLine(L0, L1, d);
    }
    return 2;
}
