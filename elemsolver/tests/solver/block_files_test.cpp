// Block files written and rewritten by parts: a zero end left to the file
// system reads back as written, and the blocked factorization changes only
// the entries of each block, leaving the rest of every file as it was.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "elemsolver/fem_fun.h"
#include "support/profile_matrix.h"
#include "support/scratch_work.h"
#include "support/skyline_runs.h"

namespace {

using namespace femtest;

std::vector<double> ReadBack(CFemFun& fun, int count, int k) {
    std::vector<double> read(static_cast<std::size_t>(count), 7.0);
    if (fun.ReadStiffFile(read.data(), count, k) != 1) read.clear();
    return read;
}

bool SameBytes(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST(BlockedSteps, ZeroEndOfABlockFileReadsBackAsWritten) {
    ScratchWork work;
    CFemFun fun;
    constexpr int kCount = 3000;  // several pages, the last 2000 entries zero
    std::vector<double> block(kCount, 0.0);
    for (int i = 0; i < 1000; ++i) block[static_cast<std::size_t>(i)] = 1.0 + i;

    ASSERT_EQ(fun.WriteStiffFile(block.data(), kCount, 1), kCount);
    EXPECT_EQ(std::filesystem::file_size(fun.WorkFolder().FilePath(elemsolver::FemBlockFileName(1))),
              kCount * sizeof(double));
    EXPECT_TRUE(SameBytes(ReadBack(fun, kCount, 1), block));

    // Over a file whose end holds other values, the zeros are written.
    const std::vector<double> earlier(kCount, 2.5);
    ASSERT_EQ(fun.WriteStiffFile(earlier.data(), kCount, 2), kCount);
    ASSERT_EQ(fun.WriteStiffFile(block.data(), kCount, 2), kCount);
    EXPECT_TRUE(SameBytes(ReadBack(fun, kCount, 2), block));

    // A negative zero is not a zero byte pattern: it is kept.
    block.back() = -0.0;
    ASSERT_EQ(fun.WriteStiffFile(block.data(), kCount, 3), kCount);
    EXPECT_TRUE(SameBytes(ReadBack(fun, kCount, 3), block));
}

TEST(BlockedSteps, FactorizationLeavesTheUnusedEndOfEachBlockFile) {
    ScratchWork work;
    std::mt19937 rng(11);
    const ProfileMatrix p = RandomProfile(rng, 60, 9);
    const int S = TallestColumn(p) * 4;
    CFemFun plain, marked;
    const BlockLayout l = MakeLayout(plain, p, S);
    ASSERT_GT(l.B, 2);
    ASSERT_TRUE(WriteBlocks(plain, p, l, S));
    // The same blocks with values in the unused end of every buffer; block
    // 1's file is longer than a block, so it is read and written whole.
    for (int k = 1; k <= l.B; ++k) {
        std::vector<double> block = UpperBlock(p, l.b, k, S);
        const int used = p.address[static_cast<std::size_t>(l.b[k])] - p.address[static_cast<std::size_t>(l.b[k - 1])];
        ASSERT_LE(used, S);
        for (int i = used; i < S; ++i) block[static_cast<std::size_t>(i)] = 99.0 + i;
        if (k == 1) block.resize(static_cast<std::size_t>(S) + 5, 1.0);
        ASSERT_EQ(marked.WriteStiffFile(block.data(), static_cast<int>(block.size()), k), static_cast<int>(block.size()));
    }

    const std::vector<double> rhs = RandomVector(rng, p.n);
    auto solve = [&](CFemFun& fun) {
        std::vector<double> D(static_cast<std::size_t>(p.n) + 1), other(S), current(S), x = rhs;
        const elemsolver::SkylineAddress* m = p.address.data();
        const bool solved =
            fun.tri_symmetri(nullptr, l.B, p.n, S, l.b.data(), m, l.t.data(), l.T.data(), l.F.data(), D.data(),
                             other.data(), current.data()) &&
            fun.back_symmetri(nullptr, l.B, p.n, S, l.b.data(), m, l.t.data(), l.T.data(), l.F.data(), D.data(), 1,
                              x.data(), current.data());
        return solved ? x : std::vector<double>{};
    };
    const std::vector<double> x = solve(plain);
    ASSERT_FALSE(x.empty());
    EXPECT_TRUE(SameBytes(solve(marked), x));

    EXPECT_EQ(std::filesystem::file_size(marked.WorkFolder().FilePath(elemsolver::FemBlockFileName(1))),
              static_cast<std::uintmax_t>(S) * sizeof(double));
    for (int k = 1; k <= l.B; ++k) {
        SCOPED_TRACE(k);
        const std::vector<double> factored = ReadBack(plain, S, k), kept = ReadBack(marked, S, k);
        ASSERT_EQ(kept.size(), static_cast<std::size_t>(S));
        const int used = p.address[static_cast<std::size_t>(l.b[k])] - p.address[static_cast<std::size_t>(l.b[k - 1])];
        EXPECT_EQ(std::memcmp(kept.data(), factored.data(), static_cast<std::size_t>(used) * sizeof(double)), 0);
        for (int i = used; i < S; ++i) ASSERT_EQ(kept[static_cast<std::size_t>(i)], 99.0 + i) << i;
    }
}

}  // namespace
