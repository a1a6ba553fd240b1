#pragma once
// The routine behind the four polygon booleans.

class CYqPolygonSet;

namespace spacekernel {

// Clipper operation codes of the booleans.
inline constexpr int kPolyDifference = 0;
inline constexpr int kPolyIntersection = 1;
inline constexpr int kPolyXor = 2;
inline constexpr int kPolyUnion = 3;

// C = A op B: 1; 0 for an unknown op (C untouched) or for a coordinate that
// is not finite or lies beyond the grid (C left empty).
int PolygonBoolean(const CYqPolygonSet& A, const CYqPolygonSet& B, CYqPolygonSet& C, int op);

}  // namespace spacekernel
