/*
 * Tests the unsymmetric skyline solver, where the upper and lower triangles are kept as two sets
 * of blocks with the same layout. SolveUnsymmetric lays out the blocks, writes both triangles,
 * then calls tri_not_symmetri and back_not_symmetri in that order, through numbered block files or
 * two open streams. Solutions are compared with a dense solve or with the symmetric solver. File
 * failures show in the global JS_ERROR_CODE, which has to be 0 at the start because
 * back_not_symmetri does nothing once it is set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "calcframe/globals.h"
#include "elemsolver/fem_fun.h"
#include "support/profile_matrix.h"
#include "support/scratch_work.h"
#include "support/skyline_runs.h"

namespace unsymmetric_test {

namespace {

using namespace femtest;

// unique_ptr calls its deleter for non-null pointers only, so fclose does not get a null stream
// from here.
struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

class CountingFun : public CFemFun {
public:
    int Out_ErrorU_Msg(int equation, double*) override {
        ++reports;
        lastEquation = equation;
        return 0;
    }
    int reports = 0;
    int lastEquation = 0;
};

// Writes the blocks (to block files 2k - 1 and 2k, or to the two open
// files), factors and solves; empty on failure.
std::vector<double> SolveUnsymmetric(CFemFun& fun, const ProfileMatrix& p, int S,
                                     std::vector<double> rhs, int nc, std::FILE* upper = nullptr,
                                     std::FILE* lower = nullptr) {
    const BlockLayout l = MakeLayout(fun, p, S);
    for (int k = 1; k <= l.B; ++k) {
        const auto up = UpperBlock(p, l.b, k, S), low = LowerBlock(p, l.b, k, S);
        if (upper) {
            // Block k starts (k - 1) * S doubles into its stream, whatever part of a block is
            // used.
            std::fseek(upper, static_cast<long>(k - 1) * S * 8, SEEK_SET);
            std::fwrite(up.data(), 8, S, upper);
            std::fseek(lower, static_cast<long>(k - 1) * S * 8, SEEK_SET);
            std::fwrite(low.data(), 8, S, lower);
        } else if (fun.WriteStiffFile(up.data(), S, 2 * k - 1) != S ||
                   fun.WriteStiffFile(low.data(), S, 2 * k) != S) {
            return {};
        }
    }
    std::vector<double> D(static_cast<std::size_t>(p.n) + 1);
    // Back substitution runs only after a successful factorization and needs its D; it overwrites
    // rhs, which is returned as the solution.
    if (!fun.tri_not_symmetri(upper, lower, l.B, p.n, S, l.b.data(), p.address.data(), D.data()) ||
        !fun.back_not_symmetri(upper, lower, l.B, p.n, S, l.b.data(), p.address.data(), D.data(),
                               nc, rhs.data()))
        return {};
    return rhs;
}

// Starts a test with JS_ERROR_CODE at 0, so a code left by another test cannot stop its solves.
struct ErrorCodeGuard {
    calcframe::Scoped<int> code{JS_ERROR_CODE, 0};
};

TEST(UnsymmetricTest, MatchesDenseLuOverSeveralBlocks) {
    ScratchWork work;
    ErrorCodeGuard guard;
    std::mt19937 rng(11);
    const int n = 40, nc = 2;
    const ProfileMatrix p = RandomProfile(rng, n, 7, false);
    const int S = std::max(TallestColumn(p), p.address[n] / 4);
    const auto rhs = RandomVector(rng, n * nc);
    const auto expected = DenseSolve(p.dense, n, rhs, nc);
    {
        CFemFun fun;
        ASSERT_GE(MakeLayout(fun, p, S).B, 3);
        EXPECT_LT(RelativeError(SolveUnsymmetric(fun, p, S, rhs, nc), expected), 1e-10);
        EXPECT_TRUE(std::filesystem::exists(fun.WorkFolder().Path() + "DIAG_STF.FB"));
    }
    CFemFun fun;
    File upper(std::tmpfile()), lower(std::tmpfile());
    EXPECT_LT(RelativeError(SolveUnsymmetric(fun, p, S, rhs, nc, upper.get(), lower.get()),
                            expected),
              1e-10);
    EXPECT_EQ(JS_ERROR_CODE, 0);
    EXPECT_TRUE(work.CurrentFolderUnchanged());
}

TEST(UnsymmetricTest, SymmetricMatrixGivesTheSkylineSolution) {
    ScratchWork work;
    ErrorCodeGuard guard;
    std::mt19937 rng(12);
    const ProfileMatrix p = RandomProfile(rng, 25, 5);
    const int S = TallestColumn(p) + 10;
    const auto rhs = RandomVector(rng, 25);
    // Two objects keep the block files apart: file 2 is the second block in the symmetric run, but
    // the lower part of block 1 in the unsymmetric one.
    CFemFun a, b;
    EXPECT_LT(RelativeError(SolveUnsymmetric(a, p, S, rhs, 1), SolveBlocked(b, p, S, rhs, 1)),
              1e-12);
}

TEST(UnsymmetricTest, MechanismIsFlooredAndReportedOnce) {
    ScratchWork work;
    ErrorCodeGuard guard;
    std::vector<int> top{0};
    for (int j = 1; j <= 8; ++j) top.push_back(std::max(1, j - 1));
    ProfileMatrix p = EmptyProfile(top);
    for (int j = 1; j <= 8; ++j) {
        p(j, j) = 3.0;
        if (j > 1) {
            p(j - 1, j) = -1.0;
            p(j, j - 1) = -0.5;
        }
    }
    // The 2 x 2 block of twos gives a second pivot of 2 - 2 * 2 / 2 = 0, at equations 3 and 7.
    // With S = 4 the blocks are columns 1-2, 3-4, 5-6 and 7-8, so both pairs cross a boundary.
    for (const int q : {2, 6}) {  // equations q and q + 1 move together, freely
        p(q - 1, q) = p(q, q - 1) = p(q + 1, q + 2) = p(q + 2, q + 1) = 0.0;
        p(q, q) = p(q + 1, q + 1) = 2.0;
        p(q, q + 1) = p(q + 1, q) = 2.0;
    }
    std::vector<double> rhs(8, 1.0);
    // Elimination leaves 3 - 1 = 2 on equation 3, so a load that is not zero is divided by the
    // floored pivot and must still give a finite value.
    rhs[2] = 3.0;
    CountingFun fun;
    const auto x = SolveUnsymmetric(fun, p, 4, rhs, 1);
    ASSERT_EQ(x.size(), 8u);
    EXPECT_EQ(fun.reports, 1);
    EXPECT_EQ(fun.lastEquation, 3);
    for (const double value : x) EXPECT_TRUE(std::isfinite(value));
    EXPECT_EQ(JS_ERROR_CODE, 0);
}

TEST(UnsymmetricTest, FileFailuresGiveZeroAndSetTheErrorCode) {
    ScratchWork work;
    ErrorCodeGuard guard;
    std::mt19937 rng(13);
    const ProfileMatrix p = RandomProfile(rng, 12, 3, false);
    const int S = p.address[12];
    {  // the pivot file cannot be written
        CFemFun fun;
        // A folder under the pivot file's name makes opening that file for writing fail.
        std::filesystem::create_directory(fun.WorkFolder().FilePath("DIAG_STF.FB"));
        EXPECT_TRUE(SolveUnsymmetric(fun, p, S, RandomVector(rng, 12), 1).empty());
        EXPECT_NE(JS_ERROR_CODE, 0);
    }
    // The guard covers the whole test, so the code left by the first part is cleared by hand;
    // otherwise the check after the next call could pass on the old value.
    JS_ERROR_CODE = 0;
    {  // the block files were never written
        CFemFun fun;
        const BlockLayout l = MakeLayout(fun, p, S);
        std::vector<double> D(13), x(12, 1.0);
        EXPECT_EQ(fun.tri_not_symmetri(nullptr, nullptr, l.B, 12, S, l.b.data(), p.address.data(),
                                       D.data()),
                  0);
        EXPECT_NE(JS_ERROR_CODE, 0);
        // With the error code set nothing more is done.
        EXPECT_EQ(fun.back_not_symmetri(nullptr, nullptr, l.B, 12, S, l.b.data(),
                                        p.address.data(), D.data(), 1, x.data()),
                  0);
        EXPECT_EQ(x, std::vector<double>(12, 1.0));
    }
}

TEST(UnsymmetricTest, AssemblySplitsUpperAndLower) {
    CFemFun fun;
    const ProfileMatrix p = EmptyProfile({0, 1, 1, 2});
    const BlockLayout l = MakeLayout(fun, p, p.address[3]);
    const int eqs[2] = {2, 3};
    const double Ke[4] = {1, 2, 3, 4};  // (2,2) (2,3) / (3,2) (3,3)
    std::vector<double> upper(5, 0.0), lower(5, 0.0);
    fun.sum_not_symmetri(1, Ke, 2, eqs, upper.data(), lower.data(), l.b.data(), p.address.data(),
                         l.t.data());
    // Column 3 begins at index 3: upper holds K(2, 3) = 2 there and lower holds K(3, 2) = 3. The
    // diagonals 1 and 4 stand in both, and the first two entries involve equation 1, which the
    // element does not touch.
    EXPECT_EQ(upper, (std::vector<double>{0, 0, 1, 2, 4}));
    EXPECT_EQ(lower, (std::vector<double>{0, 0, 1, 3, 4}));
}

}  // namespace

}  // namespace unsymmetric_test
