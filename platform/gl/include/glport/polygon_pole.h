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

    // A box of section w × h centred on the axis from (x1, y1, z1) to
    // (x2, y2, z2). A vertical axis has w along x and h along y; any other
    // has w horizontal across the axis and h in the axis's vertical plane.
    // False, with the solid left empty, for w or h ≤ 0 or coincident points.
    bool FormCuboid(double w, double h, double x1, double y1, double z1, double x2, double y2, double z2);
    // The same for an isosceles trapezoid of height h, wBottom wide at its
    // lower side and wTop at its upper one (a vertical axis: along x, the
    // lower side towards −y), the axis through its mid-height. False, empty,
    // for h ≤ 0, both widths ≤ 0, a negative width or coincident points.
    bool FormTrapePole_Isoceles(double wBottom, double wTop, double h, double x1, double y1, double z1, double x2,
                                double y2, double z2);
    // The convex profile (ys[i], zs[i]) of n points in the yz plane, in
    // either turning sense, extruded along x from x1 to x2. False, empty, for
    // fewer than 3 points, a profile without area or x1 = x2.
    bool FormPrism(int n, const double* ys, const double* zs, double x1, double x2);
};
