#pragma once
// The corners of the elements the 3D load distribution searches: thick
// shell triangles (three), quadrilaterals (four) and 3D beams (two ends).

class CFemElement;

namespace elemsolver::loads3d {

inline constexpr int kTriangle = 160;
inline constexpr int kQuadrilateral = 164;
inline constexpr int kBeam = 70;

// The corner count (0 for another element) with their coordinates.
int ElementCorners(CFemElement& element, double* x, double* y, double* z);

}  // namespace elemsolver::loads3d
