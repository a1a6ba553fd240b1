// Block division, the block information and the assembly helpers of the
// profile store.

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "block_io.h"
#include "elemsolver/fem_fun.h"
#include "profile_index.h"

using elemsolver::At;
using elemsolver::SkylineAddress;

// Fills blocks greedily: block k owns columns b[k-1]+1 .. b[k], and a new one starts only when
// column j would push the current one past S entries. With m = 0, 1, 3, 5, 8 and S = 4, column 3
// would make 5 entries and column 4 again 5, so b = 0, 2, 3, 4 and B = 3. On failure B keeps its
// old value.
int CFemFun::divide_block(int n, SkylineAddress S, const SkylineAddress* m, int& B, std::vector<int>& b) {
    try {
        b.assign(1, 0);
        SkylineAddress base = 0;
        for (int j = 1; j <= n; ++j) {
            if (m[j] - m[j - 1] > S) return 0;  // a column must fit one block
            if (m[j] - base > S) {
                b.push_back(j - 1);
                base = m[j - 1];
            }
        }
        b.push_back(n);
        B = static_cast<int>(b.size()) - 1;
        return 1;
    } catch (const std::bad_alloc&) {
        b.clear();
        return 0;
    }
}

int CFemFun::get_blk_free_assist_info(int B, int n, const int* b, const SkylineAddress* m, std::vector<int>& t,
                                      std::vector<int>& T, std::vector<int>& F) {
    try {
        t.assign(static_cast<std::size_t>(n) + 1, 0);
        for (int j = 1; j <= n; ++j) t[j] = elemsolver::TopOf(m, j);
        T.assign(static_cast<std::size_t>(B) + 1, 0);
        F.assign(static_cast<std::size_t>(B) + 1, 0);
        for (int k = 1; k <= B; ++k) {
            // T[k] is the lowest row that a column of block k reaches, and F[k] the block holding
            // that equation. The search may stop at p = k because no column's top lies below its
            // own diagonal.
            T[k] = *std::min_element(t.begin() + b[k - 1] + 1, t.begin() + b[k] + 1);
            for (int p = 1; p <= k; ++p)
                if (b[p - 1] < T[k] && T[k] <= b[p]) {
                    F[k] = p;
                    break;
                }
        }
        return 1;
    } catch (const std::bad_alloc&) {
        t.clear();
        T.clear();
        F.clear();
        return 0;
    }
}

// Equation numbers of zero or less never match, since b starts at 0.
int CFemFun::if_in_this_blk(const int* eqs, int count, int k, const int* b) {
    return std::any_of(eqs, eqs + count, [&](int e) { return b[k - 1] < e && e <= b[k]; }) ? 1
                                                                                            : 0;
}

int CFemFun::sum_symmetri(int k, const double* Ke, int a, const int* eqs, double* blk, const int* b,
                          const SkylineAddress* m, const int* t) {
    const SkylineAddress base = m[b[k - 1]];
    for (int p = 0; p < a; ++p)
        for (int q = 0; q < a; ++q) {
            const int r = eqs[p], j = eqs[q];
            // Only the upper triangle is stored, so of the pair (p, q), (q, p) just the one with r
            // <= j is added; two local rows sharing one equation add both terms to its diagonal.
            // Columns of other blocks are skipped, so an element spanning blocks needs a call for
            // each.
            if (r <= 0 || j <= 0 || j < r || j <= b[k - 1] || j > b[k] || r < t[j]) continue;
            blk[At(m, r, j, base)] += Ke[p * a + q];
        }
    return 1;
}

// Row e continues into the columns of later blocks, so the call is needed for block k of e and for
// those after it. Where a later block holds column e, a smaller prescribed equation must be
// handled there first: its entry is then already zero and its right-hand side keeps its value.
int CFemFun::gived_disp_symmetri(int k, int e, double v, double* blk, int ld, const int* b, const SkylineAddress* m,
                                 const int* t, int nc, double* rhs) {
    if (e < 1) return 0;
    const SkylineAddress base = m[b[k - 1]];
    auto rhsAt = [&](int c, int i) -> double& { return rhs[static_cast<std::ptrdiff_t>(c) * ld + i - 1]; };
    if (b[k - 1] < e && e <= b[k]) {
        for (int r = t[e]; r < e; ++r) {
            double& entry = blk[At(m, r, e, base)];
            for (int c = 0; c < nc; ++c) rhsAt(c, r) -= v * entry;
            entry = 0.0;
        }
        blk[At(m, e, e, base)] = 1.0;
        for (int c = 0; c < nc; ++c) rhsAt(c, e) = v;
    }
    for (int j = std::max(e + 1, b[k - 1] + 1); j <= b[k]; ++j) {
        // Column j starts below row e, so it stores no entry there.
        if (t[j] > e) continue;
        double& entry = blk[At(m, e, j, base)];
        for (int c = 0; c < nc; ++c) rhsAt(c, j) -= v * entry;
        entry = 0.0;
    }
    return 1;
}

int CFemFun::to_one_block(std::FILE* in, const char* path, int B, SkylineAddress S, const int* b,
                          const SkylineAddress* m, double* buf) {
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    const std::unique_ptr<std::FILE, Closer> out(std::fopen(path, "wb"));
    if (!out) return 0;
    for (int i = 1; i <= B; ++i) {
        if (!elemsolver::ReadFileBlock(in, buf, S, i)) return 0;
        // Only the block's own entries are written, not S, so the blocks lie end to end and the
        // entry with address m[j] is double m[j] - 1 of the file.
        const auto count = static_cast<std::size_t>(m[b[i]] - m[b[i - 1]]);
        if (std::fwrite(buf, sizeof(double), count, out.get()) != count) return 0;
    }
    return 1;
}
