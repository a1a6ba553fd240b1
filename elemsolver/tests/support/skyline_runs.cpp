/*
 * Runs the symmetric solver on a profile matrix in two ways, with the whole profile in one memory
 * block or with blocks passed through files. Both first divide the matrix into a block layout,
 * then factor it, and the back substitution overwrites the right-hand sides using the factors and
 * D.
 */
#include "support/skyline_runs.h"

#include <algorithm>

namespace femtest {

BlockLayout MakeLayout(CFemFun& fun, const ProfileMatrix& p, int S) {
    BlockLayout layout;
    // The assist arrays are built from the division, so it must succeed first. B = 0 marks failure
    // of either step, and both solvers turn it into an empty result.
    if (!fun.divide_block(p.n, S, p.address.data(), layout.B, layout.b) ||
        !fun.get_blk_free_assist_info(layout.B, p.n, layout.b.data(), p.address.data(), layout.t,
                                      layout.T, layout.F))
        layout.B = 0;
    return layout;
}

bool WriteBlocks(CFemFun& fun, const ProfileMatrix& p, const BlockLayout& layout, int S) {
    for (int k = 1; k <= layout.B; ++k) {
        const auto block = UpperBlock(p, layout.b, k, S);
        if (fun.WriteStiffFile(block.data(), S, k) != S) return false;
    }
    return true;
}

std::vector<double> SolveInCore(CFemFun& fun, const ProfileMatrix& p, std::vector<double> rhs,
                                int nc, bool activeColumn) {
    // The last address is the size of the whole profile, so a block this large should take every
    // column; any layout but a single block is refused.
    const auto S = static_cast<int>(p.address[p.n]);
    const BlockLayout layout = MakeLayout(fun, p, S);
    if (layout.B != 1) return {};
    auto block = UpperBlock(p, layout.b, 1, S);
    std::vector<double> D(static_cast<std::size_t>(p.n) + 1, 0.0);
    const int* b = layout.b.data();
    const elemsolver::SkylineAddress* m = p.address.data();
    const int* t = layout.t.data();
    if (activeColumn) {
        fun.tri_symmetri_one_block_ldlt(block.data(), p.n, b, m, t, D.data());
        fun.back_symmetri_one_block_ldlt(block.data(), p.n, b, m, t, D.data(), nc, rhs.data());
    } else {
        fun.tri_symmetri_one_block(block.data(), p.n, b, m, t, D.data());
        fun.back_symmetri_one_block(block.data(), p.n, b, m, t, D.data(), nc, rhs.data());
    }
    return rhs;
}

std::vector<double> SolveBlocked(CFemFun& fun, const ProfileMatrix& p, int S,
                                 std::vector<double> rhs, int nc) {
    const BlockLayout l = MakeLayout(fun, p, S);
    // The factorization receives no matrix entries, only two work buffers of S values, so the
    // blocks must be in their files before it starts.
    if (l.B == 0 || !WriteBlocks(fun, p, l, S)) return {};
    std::vector<double> D(static_cast<std::size_t>(p.n) + 1, 0.0);
    std::vector<double> other(static_cast<std::size_t>(S)), current(static_cast<std::size_t>(S));
    if (!fun.tri_symmetri(nullptr, l.B, p.n, S, l.b.data(), p.address.data(), l.t.data(),
                          l.T.data(), l.F.data(), D.data(), other.data(), current.data()) ||
        !fun.back_symmetri(nullptr, l.B, p.n, S, l.b.data(), p.address.data(), l.t.data(),
                           l.T.data(), l.F.data(), D.data(), nc, rhs.data(), current.data()))
        return {};
    return rhs;
}

elemsolver::SkylineAddress TallestColumn(const ProfileMatrix& p) {
    elemsolver::SkylineAddress tallest = 1;
    // Neighbouring addresses differ by the column's height: 0, 1, 3, 6 give 1, 2 and 3, so the
    // result is 3.
    for (int j = 1; j <= p.n; ++j) tallest = std::max(tallest, p.address[j] - p.address[j - 1]);
    return tallest;
}

}  // namespace femtest
