#pragma once
// Interval overlap and pyramid volume.

#include "quaytables_export.h"

// 1 when the intervals a and b (ends in either order) share a positive
// length; then overlap holds its ends (ascending) and fractions their
// positions as fractions of a, from a[0] towards a[1]. 0 otherwise, the
// outputs unchanged.
QUAYTABLES_EXPORT int HaveIntersection(const double a[2], const double b[2], double overlap[2], double fractions[2]);

// Volume of a pyramid of the base area and height (base·h/3); writes the
// height of its centroid above the base (h/4) when centroidHeight is given.
QUAYTABLES_EXPORT double GetV_Tetrahedron(double baseArea, double height, double* centroidHeight);
