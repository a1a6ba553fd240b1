#pragma once
// Piecewise-linear interpolation in single precision. Outside the table the
// end segment is extended (extrapolation); a caller that must stay within
// the table's values clamps the result itself.

#include "calcframe_export.h"

// y of the table (xs, ys) of n points at x. xs ascending or descending;
// the first segment that holds x is used. n = 1 gives ys[0], n < 1 gives 0.
// Two equal neighbouring abscissae never divide: the first point wins.
CALCFRAME_EXPORT float liner_inter(const float* xs, const float* ys, int n, float x);

// y at x on the line through (x1, y1) and (x2, y2); y1 when x1 = x2. Every
// mode extrapolates; the mode is kept for the callers' signature.
CALCFRAME_EXPORT float LinearInsert(float x1, float y1, float x2, float y2, float x, int mode);
