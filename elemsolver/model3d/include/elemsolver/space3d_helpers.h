#pragma once
// Space geometry the 3D driver uses throughout: the foot of a
// perpendicular, the frame through three points, the dot product of unit
// vectors and the bilinear value of an area load over a quadrilateral.

#include "elemsolver_export.h"

class CJsMianLoad3D;

namespace elemsolver {

// out[0..2] = the foot F of the perpendicular from P to the infinite line
// AB, out[3] = |P - F|; 1.
ELEMSOLVER_EXPORT int GetDist_Point_Line(double px, double py, double pz, double ax, double ay, double az, double bx,
                                         double by, double bz, double* out);
// Rows e1 = P0 -> P1, y = z x e1, z = e1 x (P0 -> P2), all unit; 1.
ELEMSOLVER_EXPORT int Get3pLamda(double x0, double y0, double z0, double x1, double y1, double z1, double x2,
                                 double y2, double z2, double* out);
// a . b clamped to [-1, 1]; a vector longer than 1.001 is reported at 100.
ELEMSOLVER_EXPORT double Get_vector_dot_vector(const double* a, const double* b);
// The load's corner values m_fQCoef[0..3] interpolated bilinearly at P over
// the quadrilateral C0..C3 taken as a rectangle (C0 at (-1, -1), C1 at
// (1, -1), C2 at (1, 1), C3 at (-1, 1)); also stored in out.
ELEMSOLVER_EXPORT double GetEleLoadonLocalTrap(const CJsMianLoad3D* load, double x, double y, double z,
                                               const double* cx, const double* cy, const double* cz, double& out);

}  // namespace elemsolver
