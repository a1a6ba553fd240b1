#pragma once
// Test-only drivers of the symmetric solver: the block layout of a profile
// matrix and complete in-core and blocked solutions, as the model runs them.

#include <vector>

#include "elemsolver/fem_fun.h"
#include "support/profile_matrix.h"

namespace femtest {

struct BlockLayout {
    int B = 0;
    std::vector<int> b, t, T, F;
};

BlockLayout MakeLayout(CFemFun& fun, const ProfileMatrix& p, int S);

// Writes every upper block to the solver's block files.
bool WriteBlocks(CFemFun& fun, const ProfileMatrix& p, const BlockLayout& layout, int S);

// Factors and solves nc right-hand sides (stride n); empty on failure.
std::vector<double> SolveInCore(CFemFun& fun, const ProfileMatrix& p, std::vector<double> rhs,
                                int nc, bool activeColumn = false);
std::vector<double> SolveBlocked(CFemFun& fun, const ProfileMatrix& p, int S,
                                 std::vector<double> rhs, int nc);

// The smallest block size that holds the tallest column.
elemsolver::SkylineAddress TallestColumn(const ProfileMatrix& p);

}  // namespace femtest
