// The in-core active-column variant of the symmetric solver: the profile
// ends up holding the normalised L^T with the pivots on the diagonal.

#include <algorithm>
#include <cmath>
#include <vector>

#include "elemsolver/fem_fun.h"
#include "elemsolver/fem_messages.h"
#include "profile_index.h"
#include "skyline_kernels.h"

using namespace elemsolver;

// Columns are reduced left to right: column j uses only the finished columns of its profile, from
// TopOf(m, j) on, so the order cannot change. Equations count from 1, and base makes the addresses
// relative to the block.
int CFemFun::tri_symmetri_one_block_ldlt(double* A, int, const int* b, const SkylineAddress* m, const int*, double*) {
    tell_js_msg(100, "正在做因子化分解......");
    const int first = b[0] + 1, last = b[1];
    const SkylineAddress base = m[b[0]];
    auto K = [&](int r, int j) -> double& { return A[At(m, r, j, base)]; };
    // The loop below starts at first + 1, so this pass is the only guard on the first pivot.
    for (int j = first; j <= last; ++j)
        if (std::fabs(K(j, j)) < m_fTol) K(j, j) = kPivotFloor;
    for (int j = first + 1; j <= last; ++j) {
        ReportProgress(j - first, last - first);
        const int top = TopOf(m, j);
        for (int r = top; r < j; ++r) {  // g(r), kept in K(r, j)
            double sum = 0.0;
            for (int d = std::max(top, TopOf(m, r)); d < r; ++d) sum += K(d, r) * K(d, j);
            K(r, j) -= sum;
        }
        // The division waits until all g of the column are known, since the sums above need them
        // undivided. With pivot 4, g = 2 and diagonal 3, L becomes 0.5 and the diagonal 3 - 2 *
        // 0.5 = 2.
        for (int r = top; r < j; ++r) {
            const double g = K(r, j);
            K(r, j) = g / K(r, r);
            K(j, j) -= g * K(r, j);
        }
        if (std::fabs(K(j, j)) < m_fTol) K(j, j) = kPivotFloor;
    }
    return 1;
}

int CFemFun::back_symmetri_one_block_ldlt(const double* A, int ld, const int* b, const SkylineAddress* m, const int*,
                                          const double*, int nc, double* rhs, int*) {
    tell_js_msg(100, "正在回代......");
    const int first = b[0] + 1, last = b[1];
    const SkylineAddress base = m[b[0]];
    auto L = [&](int r, int j) { return A[At(m, r, j, base)]; };
    for (int c = 0; c < nc; ++c) {
        // Shifted by one so that x[j] takes equation j from 1: with ld = 5, c = 1 gives x[1] =
        // rhs[5].
        double* x = rhs + static_cast<std::ptrdiff_t>(c) * ld - 1;
        for (int j = first; j <= last; ++j) {
            double sum = 0.0;
            for (int d = TopOf(m, j); d < j; ++d) sum += L(d, j) * x[d];
            x[j] -= sum;
        }
        for (int j = first; j <= last; ++j) x[j] /= L(j, j);
        // Once x[j] is final, its share is taken from the rows above it.
        for (int j = last; j > first; --j)
            for (int d = TopOf(m, j); d < j; ++d) x[d] -= L(d, j) * x[j];
    }
    return 1;
}
