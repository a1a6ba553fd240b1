// Splitting one triangle of the solid by a plane into pieces that lie
// wholly on one side, keeping the triangle's turning sense.

#include <algorithm>

#include "calcframe/geo_types.h"
#include "spacekernel/space_math.h"
#include "spacekernel/tri_solid.h"

namespace YqTriSolidOP {

// The point goes through AddVertex so that two triangles sharing a cut edge can end up with one
// vertex, even if they compute the crossing from opposite ends.
CGeoVertex* CYqTriSolid::Crossing(const CGeoVertex& X, const CGeoVertex& Y, const CGeoVertex& P,
                                  const CGeoVector& n) {
    CGeoVertex p;
    if (CYqSpaceMath::Test_Intersect_Seg_And_Plane_3D(X, Y, P, n, p) != 1) {
        // The ends lie on opposite sides, so the segment crosses the plane
        // even when rounding near the tolerance hides it from the test
        // above: interpolate by the signed distances.
        CGeoVector unit = n;
        unit.Normalize();
        // With distances 2 and -1 the factor is 2 / 3, two thirds of the way from X to Y. Equal
        // distances would divide by zero and give X instead, and the clamp keeps the point on the
        // segment.
        const double d0 = unit * CGeoVector(X - P);
        const double d1 = unit * CGeoVector(Y - P);
        const double t = d0 == d1 ? 0.0 : std::clamp(d0 / (d0 - d1), 0.0, 1.0);
        p = X + (Y - X) * t;
    }
    return AddVertex(p);
}

// Works from the signs of the three corners. The result is 0 or -1 for a triangle clear of the
// plane, 1 for one in it, 3 or 5 for a single corner touching, 4 or 6 for an edge in the plane and
// 2 for a split. a and b stay null for 0, -1 and 1.
int CYqTriSolid::Test_Intersect_Tri_And_Plane_3D(tagTri* T, const CGeoVertex& P,
                                                 const CGeoVector& n, CGeoVertex** a,
                                                 CGeoVertex** b, std::vector<tagTri*>& positive,
                                                 std::vector<tagTri*>& negative) {
    *a = nullptr;
    *b = nullptr;
    CGeoVertex* V0 = T->V[0];
    CGeoVertex* V1 = T->V[1];
    CGeoVertex* V2 = T->V[2];
    tagEdge* E0 = T->E[0];
    tagEdge* E1 = T->E[1];
    tagEdge* E2 = T->E[2];
    const int s0 = CYqSpaceMath::PointToPlane(*V0, P, n);
    const int s1 = CYqSpaceMath::PointToPlane(*V1, P, n);
    const int s2 = CYqSpaceMath::PointToPlane(*V2, P, n);
    const int zeros = (s0 == 0) + (s1 == 0) + (s2 == 0);

    if (zeros == 3) return 1;
    if (zeros == 2) {
        // Two of the signs are zero, so the sum is the sign of the remaining corner.
        const int third = s0 + s1 + s2;
        CGeoVertex* on[2];
        int k = 0;
        if (s0 == 0) on[k++] = V0;
        if (s1 == 0) on[k++] = V1;
        if (s2 == 0) on[k++] = V2;
        *a = on[0];
        *b = on[1];
        return third > 0 ? 4 : 6;
    }

    // Releases the edge just before the piece that reuses it is added.
    auto piece = [&](tagEdge* released, CGeoVertex* x, CGeoVertex* y, CGeoVertex* z,
                     std::vector<tagTri*>& side) {
        // T would otherwise keep its slot on an edge that a piece takes over whole, and the piece
        // could come as a third triangle there. A null edge marks a piece that has no whole edge
        // of T.
        SetEdgeTriToNULL(released, T);
        if (tagTri* t = Add(x, y, z, 0)) side.push_back(t);
    };
    auto sideOf = [&](int s) -> std::vector<tagTri*>& { return s > 0 ? positive : negative; };

    if (zeros == 1) {
        const int on = s0 == 0 ? 0 : (s1 == 0 ? 1 : 2);
        // sa and sb are the signs of the other two corners in corner order. If they are equal, the
        // plane merely touches the triangle and nothing is split.
        const int sa = on == 0 ? s1 : s0;
        const int sb = on == 2 ? s1 : s2;
        CGeoVertex* corner = T->V[on];
        if (sa == sb) {
            *a = corner;
            *b = corner;
            return sa > 0 ? 3 : 5;
        }
        *a = corner;
        // The cut runs from the corner on the plane to B on the opposite edge. That edge is
        // divided, so the two pieces take over the other two edges.
        if (on == 0) {
            CGeoVertex* B = Crossing(*V1, *V2, P, n);
            *b = B;
            piece(E0, V0, V1, B, sideOf(s1));
            piece(E2, V0, B, V2, sideOf(s2));
        } else if (on == 1) {
            CGeoVertex* B = Crossing(*V0, *V2, P, n);
            *b = B;
            if (s0 < 0) {
                piece(E1, B, V1, V2, positive);
                piece(E0, B, V0, V1, negative);
            } else {
                piece(E0, V0, V1, B, positive);
                piece(E1, V1, V2, B, negative);
            }
        } else {
            CGeoVertex* B = Crossing(*V0, *V1, P, n);
            *b = B;
            if (s0 < 0) {
                piece(E1, V1, V2, B, positive);
                piece(E2, V0, B, V2, negative);
            } else {
                piece(E2, V0, B, V2, positive);
                piece(E1, B, V1, V2, negative);
            }
        }
        return 2;
    }

    // No corner lies on the plane from here on, so the signs are either equal or two against one.
    if (s0 == s1 && s1 == s2) return s0 > 0 ? 0 : -1;

    // One corner alone on its side.
    const int alone = s1 == s2 ? 0 : (s0 == s2 ? 1 : 2);
    // A lies on the first cut edge in corner order and B on the second: with V1 alone, A is on
    // V0-V1 and B on V1-V2.
    CGeoVertex *A = nullptr, *B = nullptr;
    if (alone == 0) {
        A = Crossing(*V1, *V0, P, n);
        B = Crossing(*V2, *V0, P, n);
    } else if (alone == 1) {
        A = Crossing(*V0, *V1, P, n);
        B = Crossing(*V2, *V1, P, n);
    } else {
        A = Crossing(*V0, *V2, P, n);
        B = Crossing(*V1, *V2, P, n);
    }
    *a = A;
    *b = B;
    const bool alonePositive = (alone == 0 ? s0 : (alone == 1 ? s1 : s2)) > 0;
    // The lone corner gives one triangle and the four-sided rest two, in the corner order of T. V1
    // positive gives 1 * 2 + 1 = 3.
    switch (alone * 2 + (alonePositive ? 1 : 0)) {
    case 0:  // V0 negative
        piece(nullptr, A, V1, B, positive);
        piece(E1, V1, V2, B, positive);
        piece(nullptr, V0, A, B, negative);
        break;
    case 1:  // V0 positive
        piece(nullptr, V0, A, B, positive);
        piece(nullptr, A, V1, B, negative);
        piece(E1, V1, V2, B, negative);
        break;
    case 3:  // V1 positive
        piece(nullptr, A, V1, B, positive);
        piece(nullptr, V0, A, B, negative);
        piece(E2, V0, B, V2, negative);
        break;
    case 2:  // V1 negative
        piece(nullptr, V0, A, B, positive);
        piece(E2, V0, B, V2, positive);
        piece(nullptr, A, V1, B, negative);
        break;
    // The rest is divided along V1-A here, but along V0-B when V2 is negative, so the pieces
    // differ with the direction of the normal.
    case 5:  // V2 positive
        piece(nullptr, V2, A, B, positive);
        piece(E0, V0, V1, A, negative);
        piece(nullptr, V1, B, A, negative);
        break;
    default:  // V2 negative
        piece(nullptr, V0, B, A, positive);
        piece(E0, V0, V1, B, positive);
        piece(nullptr, A, B, V2, negative);
        break;
    }
    return 2;
}

}  // namespace YqTriSolidOP
