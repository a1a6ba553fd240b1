#pragma once

#include "quaytables_export.h"

namespace quaytables {

// Piecewise-linear interpolation in the table (x, y) of n points at x0, in
// single precision. The abscissae may ascend or descend. Outside the table
// the end segment is extended in every mode (0 and 2 are what the callers
// pass); a caller that must stay within the table clamps the result.
// n = 1 gives y[0], n < 1 gives 0.
QUAYTABLES_EXPORT float MT_liner_inter(const float* x, const float* y, int n, float x0, int mode);

}  // namespace quaytables
