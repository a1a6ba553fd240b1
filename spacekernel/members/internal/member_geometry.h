#pragma once
// Geometry shared by the triangle and the polygon.

#include <calcframe/geo_types.h>

#include <vector>

#include "spacekernel/dpoint.h"
#include "spacekernel/gou_jian3d.h"

namespace members {

inline CGeoVector ToVector(const CDPoint& p) { return CGeoVector(p.x, p.y, p.z); }

// The start of a min/max sweep: an inverted box.
inline constexpr double kHugeExtent = 1.7976931348623157e308;
// A normal z component at or below this does not pick the x-y projection.
inline constexpr double kProjectionThreshold = 1e-5;

// The member's extent: the union of the triangles' stored extents, from
// the inverted box.
void UnionOfTriangleExtents(CGouJian3D& member, const std::vector<CGjTri3D*>& triangles);

}  // namespace members
