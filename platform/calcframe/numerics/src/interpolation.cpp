/*
 * Interpolates linearly in a table of ascending or descending abscissae and extends the end
 * segments beyond it.
 */
#include "calcframe/numerics/interpolation.h"

namespace {

bool Holds(float a, float b, float x) { return a <= b ? (a <= x && x <= b) : (b <= x && x <= a); }

}  // namespace

float LinearInsert(float x1, float y1, float x2, float y2, float x, int /*mode*/) {
    // Equal abscissae give y1 instead of a division by zero; x outside x1..x2 extrapolates.
    if (x1 == x2) return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

float liner_inter(const float* xs, const float* ys, int n, float x) {
    if (n < 1) return 0.0f;
    if (n == 1) return ys[0];
    int segment = -1;
    // The first match wins, so a point shared by two segments is taken from the earlier one.
    for (int i = 0; i + 1 < n && segment < 0; ++i) {
        if (Holds(xs[i], xs[i + 1], x)) segment = i;
    }
    if (segment < 0) {
        // Outside the table: extend the end segment on x's side.
        const bool ascending = xs[0] <= xs[n - 1];
        const bool beforeFirst = ascending ? x < xs[0] : x > xs[0];
        segment = beforeFirst ? 0 : n - 2;
    }
    return LinearInsert(xs[segment], ys[segment], xs[segment + 1], ys[segment + 1], x, 1);
}
