// Static condensation of a small dense element matrix onto the freedoms
// not listed, and recovery of the listed freedoms afterwards.

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "calcframe/numerics/linear_solvers.h"
#include "elemsolver/fem_fun.h"

namespace {
constexpr double kCondensePivot = 1e-10;
}

// Eliminates the listed freedoms (counted from 0) one after another in the row-wise matrix K and
// the nc loads F, which may be null. With K = {4, 2, 2, 2}, F = {0, 6} and freedom 1 listed, K[0]
// becomes 4 - 2 * 2 / 2 = 2 and F[0] becomes -6. A bad index gives 0, with earlier eliminations
// already made.
int CFemFun::stiff_load_condense_nxn(int n, double* K, int nc, double* F, int count,
                                     const int* list) {
    std::vector<char> listed(static_cast<std::size_t>(std::max(n, 0)), 0);
    for (int i = 0; i < count; ++i) {
        const int p = list[i];
        if (p < 0 || p >= n) return 0;
        listed[p] = 1;  // eliminated from here on, this freedom included
        const double pivot = K[p * n + p];
        if (std::fabs(pivot) > kCondensePivot) {
            for (int j = 0; j < n; ++j) {
                if (listed[j]) continue;
                const double factor = K[j * n + p] / pivot;
                for (int q = 0; q < n; ++q)
                    if (!listed[q]) K[j * n + q] -= K[j * n + p] * K[p * n + q] / pivot;
                if (F)
                    for (int c = 0; c < nc; ++c) F[c * n + j] -= factor * F[c * n + p];
            }
        }
        // Cleared also when the pivot was too small to eliminate. A freedom listed twice then
        // meets a zero pivot and changes nothing more.
        for (int j = 0; j < n; ++j) K[j * n + p] = K[p * n + j] = 0.0;
        if (F)
            for (int c = 0; c < nc; ++c) F[c * n + p] = 0.0;
    }
    return 1;
}

// Solves the listed rows for their displacements, given the others in u. K and F must be the
// uncondensed ones, as condensation zeroes these rows. In the example above u[0] = -6 / 2 = -3, so
// u[1] = (6 + 2 * 3) / 2 = 6.
int CFemFun::get_sub_struc_ui_nxn(int n, const double* K, int nc, const double* F, int count,
                                  const int* list, double* u) {
    if (count <= 0) return 0;
    std::vector<char> listed(static_cast<std::size_t>(std::max(n, 0)), 0);
    for (int a = 0; a < count; ++a) {
        if (list[a] < 0 || list[a] >= n) return 0;
        listed[list[a]] = 1;
    }
    std::vector<double> kcc, rhs;
    try {
        kcc.resize(static_cast<std::size_t>(count) * count);
        rhs.resize(static_cast<std::size_t>(count) * std::max(nc, 1));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (int a = 0; a < count; ++a)
        for (int c2 = 0; c2 < count; ++c2) kcc[a * count + c2] = K[list[a] * n + list[c2]];
    for (int a = 0; a < count; ++a) {
        const int p = list[a];
        for (int c = 0; c < nc; ++c) {
            double r = F ? F[c * n + p] : 0.0;
            for (int q = 0; q < n; ++q)
                if (!listed[q]) r -= K[p * n + q] * u[c * n + q];
            // The right-hand sides are stored by row here, unlike F and u, which keep each load
            // case together.
            rhs[a * nc + c] = r;
        }
    }
    if (!gaussj(kcc.data(), count, rhs.data(), nc)) return 0;
    for (int a = 0; a < count; ++a)
        for (int c = 0; c < nc; ++c) u[c * n + list[a]] = rhs[a * nc + c];
    return 1;
}
