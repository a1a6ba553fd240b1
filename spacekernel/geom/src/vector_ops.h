#pragma once
// Small vector helpers over the framework's point and vector types, used by
// the space mathematics and the plane.

#include <calcframe/geo_types.h>

namespace spacekernel {

inline CGeoVector Vec(const CGeoVertex& p) { return CGeoVector(p); }
inline CGeoVector Vec(const CGeoVertex& a, const CGeoVertex& b) { return CGeoVector(a - b); }
inline CGeoVertex Vtx(const CGeoVector& v) { return CGeoVertex(v.x, v.y, v.z); }
inline double Dot(const CGeoVertex& a, const CGeoVertex& b) { return Vec(a) * Vec(b); }
// Perp product in the xy-plane.
inline double Perp(const CGeoVertex& p, const CGeoVertex& q) { return p.x * q.y - p.y * q.x; }

}  // namespace spacekernel
