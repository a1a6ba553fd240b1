/*
 * Makes random matrices with a variable profile, packs them into skyline blocks and solves them
 * densely for reference. The profile is set first, because the column tops fix both the addresses
 * and the places that may hold values. The packing functions then read the dense copy through
 * those addresses, so a block and the reference solution come from the same numbers.
 */
#include "support/profile_matrix.h"

#include <algorithm>
#include <cmath>

#include "calcframe/numerics/linear_solvers.h"

namespace femtest {

ProfileMatrix EmptyProfile(const std::vector<int>& top) {
    ProfileMatrix p;
    p.n = static_cast<int>(top.size()) - 1;
    p.top = top;
    p.top[0] = 0;
    p.address.assign(static_cast<std::size_t>(p.n) + 1, 0);
    // Each address is the 1-based place of a diagonal term, the last one stored in its column.
    // Tops 1, 1, 2 give column heights 1, 2, 2 and addresses 0, 1, 3, 5.
    for (int j = 1; j <= p.n; ++j) p.address[j] = p.address[j - 1] + j - p.top[j] + 1;
    p.dense.assign(static_cast<std::size_t>(p.n) * p.n, 0.0);
    return p;
}

ProfileMatrix RandomProfile(std::mt19937& rng, int n, int maxBand, bool symmetric) {
    std::vector<int> top(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 1; j <= n; ++j)
        top[j] = std::uniform_int_distribution<int>(std::max(1, j - maxBand), j)(rng);
    ProfileMatrix p = EmptyProfile(top);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    for (int j = 1; j <= n; ++j)
        for (int r = p.top[j]; r < j; ++r) {
            p(r, j) = value(rng);
            // Row j below the diagonal uses the profile of column j, so the pattern is symmetric
            // even when the values are not.
            p(j, r) = symmetric ? p(r, j) : value(rng);
        }
    // The diagonal is still 0 here, so the sums hold only the other terms. Taking the larger of
    // row and column makes the matrix dominant both ways, also when it is unsymmetric.
    for (int i = 1; i <= n; ++i) {
        double row = 0.0, column = 0.0;
        for (int j = 1; j <= n; ++j) {
            row += std::fabs(p(i, j));
            column += std::fabs(p(j, i));
        }
        p(i, i) = std::max(row, column) + 1.0;
    }
    return p;
}

std::vector<double> UpperBlock(const ProfileMatrix& p, const std::vector<int>& b, int k, int S) {
    std::vector<double> buf(static_cast<std::size_t>(S), 0.0);
    // Places count from the end of the previous block. With addresses 0, 1, 3, 5 and b = {0, 1,
    // 3}, block 2 has base 1 and term (2, 3) goes to 5 - 1 - 1 - 1 = 2. S must cover the block;
    // the rest stays 0.
    const elemsolver::SkylineAddress base = p.address[b[k - 1]];
    for (int j = b[k - 1] + 1; j <= b[k]; ++j)
        for (int r = p.top[j]; r <= j; ++r) buf[p.address[j] - (j - r) - base - 1] = p(r, j);
    return buf;
}

std::vector<double> LowerBlock(const ProfileMatrix& p, const std::vector<int>& b, int k, int S) {
    std::vector<double> buf(static_cast<std::size_t>(S), 0.0);
    const elemsolver::SkylineAddress base = p.address[b[k - 1]];
    // Row i takes the addresses of column i, so both buffers share one layout and each holds the
    // diagonal.
    for (int i = b[k - 1] + 1; i <= b[k]; ++i)
        for (int c = p.top[i]; c <= i; ++c) buf[p.address[i] - (i - c) - base - 1] = p(i, c);
    return buf;
}

std::vector<double> DenseSolve(const std::vector<double>& dense, int n, std::vector<double> rhs,
                               int nc) {
    std::vector<double> a = dense;
    std::vector<double> byRow(static_cast<std::size_t>(n) * nc);
    // rhs keeps each case together, while gaussj takes one row per unknown, so the values are
    // reordered here and put back after the solve.
    for (int c = 0; c < nc; ++c)
        for (int i = 0; i < n; ++i) byRow[i * nc + c] = rhs[c * n + i];
    if (!gaussj(a.data(), n, byRow.data(), nc)) return {};
    for (int c = 0; c < nc; ++c)
        for (int i = 0; i < n; ++i) rhs[c * n + i] = byRow[i * nc + c];
    return rhs;
}

std::vector<double> RandomVector(std::mt19937& rng, int count) {
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<double> v(static_cast<std::size_t>(count));
    for (double& x : v) x = value(rng);
    return v;
}

double RelativeError(const std::vector<double>& a, const std::vector<double>& b) {
    // Infinity fails any tolerance check, so an empty result from a failed solve cannot pass as
    // equal.
    if (a.size() != b.size()) return INFINITY;
    double largest = 0.0, error = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        largest = std::max(largest, std::fabs(b[i]));
        error = std::max(error, std::fabs(a[i] - b[i]));
    }
    return error / (largest > 0.0 ? largest : 1.0);
}

}  // namespace femtest
