#pragma once
// CYqPlane3D: the plane n * X + d = 0, the normal kept as given (the
// framework vector it derives from), with a three-way side test.

#include <calcframe/geo_types.h>

#include "spacekernel_export.h"

class SPACEKERNEL_EXPORT CYqPlane3D : public CGeoVector {
public:
    double d = 0.0;

    CYqPlane3D() = default;
    CYqPlane3D(const CGeoVector& n, double constant) : CGeoVector(n), d(constant) {}
    // The plane through point with normal n.
    CYqPlane3D(const CGeoVector& n, const CGeoVertex& point);
    // The plane through three points with the unit normal of
    // (p2 - p1) x (p3 - p1). Degenerate points leave the normal as far as it
    // was computed and d = 0 (a zero normal for coincident points).
    CYqPlane3D(const CGeoVertex& p1, const CGeoVertex& p2, const CGeoVertex& p3);

    // Sign of n * P + d beyond 1e-5 (not divided by |n|): 1 on the side the
    // normal points to, -1 on the other, 0 on the plane.
    int IsPointOnMe(const CGeoVertex& P) const;
};
