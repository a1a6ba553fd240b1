// LDL^T factorization and substitution of the symmetric profile, in core
// (one block) and out of core (blocks in files, two in memory at a time).

#include <algorithm>
#include <cmath>

#include <winport/message_box.h>

#include "block_io.h"
#include "elemsolver/fem_fun.h"
#include "elemsolver/fem_messages.h"
#include "calcframe/messages.h"
#include "profile_index.h"
#include "skyline_kernels.h"

using namespace elemsolver;

namespace {

// Progress by position within [first, last]; nothing for a single row.
auto RowProgress(int first, int last) {
    return [first, last](int row) {
        if (last > first) ReportProgress(row - first, last - first);
    };
}

void ShowAbort(const char* text) { winport::MessageBox(nullptr, text, "提示", winport::MB_OK); }

}  // namespace

// Near-zero diagonals are raised to the floor over the whole block first, then FactorRows does the
// elimination, leaving the pivots in D for the substitution. The 1 passed on is the lowest
// equation to eliminate, so here none is held back.
int CFemFun::tri_symmetri_one_block(double* A, int, const int* b, const SkylineAddress* m, const int* t, double* D) {
    tell_js_msg(100, "正在分解......");
    const int first = b[0] + 1, last = b[1];
    const SkylineAddress base = m[b[0]];
    for (int j = first; j <= last; ++j) {
        double& diagonal = A[At(m, j, j, base)];
        if (std::fabs(diagonal) < m_fTol) diagonal = kPivotFloor;
    }
    bool reported = false;
    FactorRows(*this, A, base, first, last, m, t, D, 1, &reported, RowProgress(first, last));
    return 1;
}

// Solves in place: the nc columns of rhs, ld apart, hold loads on entry and solutions on return.
// It needs A and D as the factorization left them, and the forward pass has to finish before the
// backward one starts.
int CFemFun::back_symmetri_one_block(const double* A, int ld, const int* b, const SkylineAddress* m, const int* t,
                                     const double* D, int nc, double* rhs, int*) {
    tell_js_msg(100, "正在回代......");
    const int first = b[0] + 1, last = b[1];
    const SkylineAddress base = m[b[0]];
    ForwardRows(A, base, first, last, m, t, D, nc, ld, rhs, 1, RowProgress(first, last));
    // The rows come in falling order here, so progress is counted from last.
    BackwardRows(A, base, first, last, m, t, D, nc, ld, rhs, 1,
                 [first, last](int row) {
                     if (last > first) ReportProgress(last - row, last - first);
                 });
    return 1;
}

// Takes the blocks in rising order. Each is read into current, reduced by the factored earlier
// blocks F[i] to i - 1 that pass through other, factored within itself and written back. An abort
// or a failed read or write gives 0 and leaves the file with only the blocks before it factored.
int CFemFun::tri_symmetri(std::FILE* file, int B, int, SkylineAddress S, const int* b, const SkylineAddress* m,
                          const int* t, const int* T, const int* F, double* D, double* other, double* current,
                          const ForwardSteps* forward) {
    tell_js_msg(-2, "正在做三角阵分解....");
    bool reported = false;
    for (int i = 1; i <= B; ++i) {
        // The abort flag is looked at once a block, so a block that was begun is finished and
        // written first.
        if (m_nAbort) {
            ShowAbort("在分解时计算被强行终止!");
            return 0;
        }
        tell_js_msg(0, "正在分解第: %d/%d 块", i, B);
        const int first = b[i - 1] + 1, last = b[i];
        const SkylineAddress base = m[b[i - 1]];
        // The block's own entries; the rest of the buffer is not used.
        BlockInPlace block(*this, file, i, S, i);
        // m[last] - base is the number of entries the block holds, which can be less than the
        // buffer size S.
        if (!block.Read(current, m[last] - base)) return 0;
        for (int j = first; j <= last; ++j) {
            double& diagonal = current[At(m, j, j, base)];
            if (std::fabs(diagonal) < m_fTol) {
                // Reported before the floor is put in, so that the message shows the value found.
                tell_error2(0, "分解时第%d块第%d个对角元为%8.4e\n", i, j, diagonal);
                tell_error2(0, "错误!\n");
                tell_js_msg(100, "对角元为0");
                diagonal = kPivotFloor;
            }
        }
        // Zero when no earlier block reaches this one, but then the loop that divides by it does
        // not run. With F[i] = 2 and i = 4, span is 2, and halfway through block 3 the progress is
        // 1.5 of 2.
        const int span = i - F[i];
        for (int k = F[i]; k < i; ++k) {
            const int kFirst = b[k - 1] + 1, kLast = b[k];
            const SkylineAddress kBase = m[b[k - 1]];
            // Only the columns from the block's top T(i) on reduce it.
            const int needed = std::max(kFirst, T[i]);
            // The part read begins where column needed - 1 ends: with kFirst = 11 and T[i] = 15 it
            // starts at m[14] - kBase and leaves columns 11 to 14 on file.
            if (!ReadBlockPart(*this, file, k, other, S, k, m[needed - 1] - kBase, m[kLast] - kBase)) return 0;
            const auto onRow = [&](int j) {
                const double within = last > first ? double(j - first) / (last - first) : 0.0;
                ReportProgress(k - F[i] + within, span);
            };
            ReduceByRows(other, kBase, kFirst, kLast, current, base, first, last, m, t, D, 1, onRow);
        }
        FactorRows(*this, current, base, first, last, m, t, D, 1, &reported, RowProgress(first, last));
        // Doing the forward step while the factored block is in memory saves reading it again
        // later; rising block order is also the order this step needs.
        if (forward) ForwardRows(current, base, first, last, m, t, D, forward->nc, forward->ld, forward->rhs, 1, nullptr);
        // Later blocks read this one back from the file as a factored block, so it has to be
        // written before the next turn.
        if (!block.Write(current, m[last] - base)) return 0;
    }
    return 1;
}

// Substitutes forward through blocks 1 to B, then backward from B to 1, changing rhs in place.
// group and groups serve the message alone, and the abort flag is looked at in the forward loop
// only.
int CFemFun::back_symmetri(std::FILE* file, int B, int ld, SkylineAddress S, const int* b, const SkylineAddress* m,
                           const int* t, const int*, const int*, const double* D, int nc, double* rhs, double* buf,
                           const int* group, const int* groups, bool forwardDone) {
    if (group && groups)
        tell_js_msg(0, "正在做第 %d/%d 组向量的向前回代....", *group, *groups);
    else
        tell_js_msg(0, "正在做向量的向前回代....");
    for (int i = 1; i <= B; ++i) {
        if (m_nAbort) {
            ShowAbort("在回代时计算被强行终止!");
            return 0;
        }
        tell_js_msg(0, "正在回代 -> : %d/%d块", i, B);
        // With forwardDone nothing is read in this loop, so buf must come in holding the factored
        // block B, which the backward loop uses without reading it.
        if (forwardDone) continue;
        if (!ReadBlock(*this, file, i, buf, S, i)) return 0;
        ForwardRows(buf, m[b[i - 1]], b[i - 1] + 1, b[i], m, t, D, nc, ld, rhs, 1, nullptr);
    }
    if (group && groups)
        tell_js_msg(0, "正在做第 %d/%d 组向量的向后回代....", *group, *groups);
    else
        tell_js_msg(0, "正在做向量的向后回代....");
    for (int i = B; i >= 1; --i) {
        tell_js_msg(0, "正在回代 <- : %d/%d块", i, B);
        // The forward steps (here or in the factorization) ended with block
        // B in the buffer.
        if (i < B && !ReadBlock(*this, file, i, buf, S, i)) return 0;
        BackwardRows(buf, m[b[i - 1]], b[i - 1] + 1, b[i], m, t, D, nc, ld, rhs, 1, nullptr);
    }
    return 1;
}

// Eliminates only the equations above nb and leaves the first nb as the condensed system. The
// order of blocks is that of tri_symmetri, with lowest = nb + 1 handed to the kernels as the first
// equation to eliminate.
int CFemFun::tri_symmetri_condense(std::FILE* file, int B, int, SkylineAddress S, const int* b, const SkylineAddress* m,
                                   const int* t, const int*, const int* F, double* D, double* buf, double* buf2,
                                   int nb) {
    const int lowest = nb + 1;
    for (int i = 1; i <= B; ++i) {
        // A block that ends at or before nb has nothing to eliminate. With nb = 10, a block of
        // equations 1 to 10 is passed over, while one of 8 to 14 is worked on from 11.
        if (b[i] < lowest) continue;
        if (!ReadBlock(*this, file, i, buf2, S, i)) return 0;
        const int first = b[i - 1] + 1, last = b[i];
        const SkylineAddress base = m[b[i - 1]];
        // Diagonals of the kept equations are not raised, whatever their size.
        for (int j = std::max(first, lowest); j <= last; ++j) {
            double& diagonal = buf2[At(m, j, j, base)];
            if (std::fabs(diagonal) < m_fTol) diagonal = kPivotFloor * GetKey();
        }
        for (int k = F[i]; k < i; ++k) {
            // The same test as for block i: an earlier block made up of kept equations alone takes
            // no part in the reduction.
            if (b[k] < lowest) continue;
            if (!ReadBlock(*this, file, k, buf, S, k)) return 0;
            ReduceByRows(buf, m[b[k - 1]], b[k - 1] + 1, b[k], buf2, base, first, last, m, t, D,
                         lowest, nullptr);
        }
        FactorRows(*this, buf2, base, first, last, m, t, D, lowest, nullptr, nullptr);
        if (!WriteBlock(*this, file, i, buf2, S, i)) return 0;
    }
    return 1;
}

// The substitution that goes with tri_symmetri_condense: nb must be the same in both, since the
// blocks passed over and the lowest equation follow from it. Blocks are read from the file in both
// directions, block B included.
int CFemFun::back_symmetri_condense(std::FILE* file, int B, int ld, SkylineAddress S, const int* b,
                                    const SkylineAddress* m, const int* t, const int*, const int*, const double* D,
                                    int nc, double* rhs, double* buf, int nb) {
    const int lowest = nb + 1;
    tell_js_msg(0, "正在做向量向前回代....");
    for (int i = 1; i <= B; ++i) {
        if (b[i] < lowest) continue;
        tell_js_msg(0, "正在回代 ->: %d/%d块", i, B);
        if (!ReadBlock(*this, file, i, buf, S, i)) return 0;
        ForwardRows(buf, m[b[i - 1]], b[i - 1] + 1, b[i], m, t, D, nc, ld, rhs, lowest, nullptr);
    }
    tell_js_msg(0, "正在做向量向后回代....");
    for (int i = B; i >= 1; --i) {
        if (b[i] < lowest) continue;
        tell_js_msg(0, "正在回代 <- : %d/%d块", i, B);
        if (!ReadBlock(*this, file, i, buf, S, i)) return 0;
        BackwardRows(buf, m[b[i - 1]], b[i - 1] + 1, b[i], m, t, D, nc, ld, rhs, lowest, nullptr);
    }
    return 1;
}
