#pragma once
// CPolygonPole: a straight prism between two axis points, as a closed solid.

#include "glport/pole3d.h"

#include "glport_export.h"

class GLPORT_EXPORT CPolygonPole : public CPole3D {
public:
    // Replaces the vertices and triangles with a square prism of side a,
    // centred on the axis from p1 to p2 (x, y, z each), closed by a cap at
    // each end and wound counter-clockwise seen from outside. The square's
    // sides run along the axis frame of CColumn3D (the first across the
    // axis and horizontal, unless the axis is vertical: then along x).
    // False, with the solid left empty, for a ≤ 0 or coincident points.
    bool FormCube(double a, const double p1[3], const double p2[3]);
};
