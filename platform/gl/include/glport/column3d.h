#pragma once
// CColumn3D: a round column between two axis points, as a closed solid of
// flat facets.

#include "glport/pole3d.h"

#include "glport_export.h"

class GLPORT_EXPORT CColumn3D : public CPole3D {
public:
    // Replaces the vertices and triangles with a column of radius r from p1
    // to p2 (x, y, z each): n facets spread over `sweep` degrees around the
    // axis, closed by a cap at each end; a sweep below 360 is a sector whose
    // two flat sides meet at the axis. The facets' corners lie on the circle,
    // so the cross-section is the inscribed n-gon (or its part). Faces are
    // wound counter-clockwise seen from outside. False, with the solid left
    // empty, for r ≤ 0, n < 3 (n < 1 for a sector), a sweep ≤ 0 or
    // coincident points.
    bool FormColumn(double r, const double p1[3], const double p2[3], double sweep, int n);
    // The same tapering from radius r1 at p1 to r2 at p2 (a frustum of n
    // facets for a full sweep); false, left empty, also for r1 or r2 ≤ 0.
    bool FormTaper(double r1, double r2, const double p1[3], const double p2[3], double sweep, int n);
};
