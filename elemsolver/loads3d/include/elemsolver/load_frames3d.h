#pragma once
// The frames the 3D load distribution hands its values through: a line's
// frame E (rows e1 along the line, e2 = Z x e1, e3 = e1 x e2; along the
// vertical e3 = ±Y), and the turns between E, global axes, a beam's local
// axes and the (d, n, t3) axes of a shell edge piece.

#include "elemsolver_export.h"

namespace elemsolver::loads3d {

// E of the line from p0 to p1 (rows).
ELEMSOLVER_EXPORT void LineFrame(const double* p0, const double* p1, double* E);
// Rows * v (global into the frame), and its transpose (frame into global).
ELEMSOLVER_EXPORT void IntoRows(const double* rows, const double* v, double* out);
ELEMSOLVER_EXPORT void FromRows(const double* rows, const double* v, double* out);
// A six-value set (forces, moments) turned the same ways.
ELEMSOLVER_EXPORT void SetIntoRows(const double* rows, const double* v, double* out);
ELEMSOLVER_EXPORT void SetFromRows(const double* rows, const double* v, double* out);

}  // namespace elemsolver::loads3d
