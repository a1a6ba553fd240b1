#pragma once
// What the area members and the vertical driver's contour field read from
// an area element: its three values at a point and the value of a kind.

class CFemElement;

namespace elemsolver {

// The component of the three values a result kind selects: 6 -> 2, 9 -> 1,
// every other kind 0 (7 -> 0 as the plates' moment, sx of the plane
// triangles).
int AreaForceComponent(int kind);

// The plane stresses (sx, sy, txy) of a plane triangle (20: its constant
// stresses; 24: node-averaged stresses interpolated at the point); false,
// zeros, for another element.
bool PlaneTriangleStresses(CFemElement& element, double x, double y, double* out);

}  // namespace elemsolver
