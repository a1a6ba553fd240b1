#pragma once
// Dense linear solvers on row-major matrices of doubles. Both return 1 on
// success and 0 when the system cannot be solved; on 0 every argument is
// left as it was.

#include "calcframe_export.h"

// Gauss-Jordan elimination with full pivoting. a (n x n) is replaced by its
// inverse and b (n x m) by the solution X of a * X = b. m may be 0 with b
// null (inverse only). Returns 0 on an exactly zero pivot (singular a) and
// for n < 1, m < 0 or a missing array.
CALCFRAME_EXPORT int gaussj(double* a, int n, double* b, int m);

// Solves A * X = B by elimination with row pivoting on a copy of A; X is
// left in B (n x m) and A is not changed. Put the identity in B to get the
// inverse. Returns 0 when a pivot's magnitude is below tol, and for n < 1,
// m < 1 or a missing array.
CALCFRAME_EXPORT int GetInverse(const double* A, double* B, int n, int m, double tol);
