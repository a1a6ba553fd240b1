// The row of a property list that belongs to a value.

#include <cmath>

#include "piermodel/pile_database.h"

namespace {

int RowOf(const double* values, int count, int mode, double x, double tol) {
    if (!values || count < 2) return -1;
    // Mode 0 rounds away from zero between ascending neighbours, once neither end is within tol:
    // for {-100, 0, 200}, x = -40 gives row 0 and x = 50 gives row 2.
    if (mode == 0) {
        for (int i = 0; i + 1 < count; ++i) {
            const double lo = values[i];
            const double hi = values[i + 1];
            const bool inside = lo < x && x < hi;
            if (std::fabs(lo - x) < tol) return i;
            if (x < 0 && inside) return i;
            if (std::fabs(hi - x) < tol) return i + 1;
            if (x > 0 && inside) return i + 1;
        }
        return -1;
    }
    if (mode == 1) {
        // The last value is not tested, so mode 1 never returns its row; {300, 200, 100} with x =
        // 250 gives row 1.
        for (int i = 0; i + 1 < count; ++i)
            if (values[i] + tol < x) return i;
        return -1;
    }
    return -1;
}

}  // namespace

int FindNextItem(const double* values, int count, int mode, double x, double* out, double tol) {
    const int row = RowOf(values, count, mode, x, tol);
    if (row >= 0 && out) *out = values[row];
    return row;
}
