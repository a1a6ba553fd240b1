/*
 * Exercises the symmetric skyline solver from block layout through assembly, factorization and
 * back substitution, in core and with blocks on disk. Column j is stored from its top row down to
 * the diagonal, beginning at address[j - 1]; equations and blocks count from 1, and block k holds
 * columns b[k - 1] + 1 to b[k]. A blocked run makes the layout, writes the block files, factors
 * them with tri_symmetri and then solves with back_symmetri, which needs the same layout, S and D.
 * Results are compared with a dense solve, another solver path or values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include <winport/message_box.h>

#include "calcframe/messages.h"
#include "elemsolver/fem_fun.h"
#include "support/profile_matrix.h"
#include "support/scratch_work.h"
#include "support/skyline_runs.h"

namespace {

using namespace femtest;

// Counts the reports of small pivots.
class CountingFun : public CFemFun {
public:
    // Returning 0 lets the factorization go on, so a test can count the reports and still get a
    // full solution.
    int Out_ErrorU_Msg(int equation, double*) override {
        ++reports;
        lastEquation = equation;
        return 0;
    }
    int reports = 0;
    int lastEquation = 0;
};

// Tops 1, 1, 2, 1, 4, 5: heights 1, 2, 2, 4, 2, 2.
TEST(SkylineTest, BlockInformationOfAHandBuiltProfile) {
    ScratchWork work;
    CFemFun fun;
    const ProfileMatrix p = EmptyProfile({0, 1, 1, 2, 1, 4, 5});
    EXPECT_EQ(p.address, (std::vector<elemsolver::SkylineAddress>{0, 1, 3, 5, 9, 11, 13}));
    // A block takes columns while they fit in 6 entries: columns 1 to 3 use 5, and column 4 would
    // make 9; columns 4 and 5 fill 4 + 2 = 6 exactly; column 6 is left for block 3.
    const BlockLayout l = MakeLayout(fun, p, 6);
    EXPECT_EQ(l.B, 3);
    EXPECT_EQ(l.b, (std::vector<int>{0, 3, 5, 6}));
    EXPECT_EQ(l.t, (std::vector<int>{0, 1, 1, 2, 1, 4, 5}));
    // T is the smallest top among a block's columns and F the block holding that row: block 3 has
    // just column 6 with top 5, and row 5 lies in block 2.
    EXPECT_EQ(l.T, (std::vector<int>{0, 1, 1, 5}));
    EXPECT_EQ(l.F, (std::vector<int>{0, 1, 1, 2}));
    // Equation 6 is a column of block 3; the -1 stands for no equation and must not match a block.
    const int eqs[2] = {6, -1};
    EXPECT_EQ(fun.if_in_this_blk(eqs, 2, 3, l.b.data()), 1);
    EXPECT_EQ(fun.if_in_this_blk(eqs, 2, 2, l.b.data()), 0);
    int B = 0;
    std::vector<int> b;
    EXPECT_EQ(fun.divide_block(p.n, 3, p.address.data(), B, b), 0);  // column 4 is taller
}

TEST(SkylineTest, AssemblyAddsTheUpperTriangleOfOneBlock) {
    CFemFun fun;
    const ProfileMatrix p = EmptyProfile({0, 1, 1, 2, 1, 4, 5});
    const BlockLayout l = MakeLayout(fun, p, 6);
    // Element on equations 5, 2 and a freedom without equation.
    const int eqs[3] = {5, 2, 0};
    // The pair (2, 5) belongs to column 5, the larger equation, so it is block 2 that has to drop
    // it: column 5 starts at row 4.
    const double Ke[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<double> block2(6, 0.0), block1(6, 0.0);
    fun.sum_symmetri(2, Ke, 3, eqs, block2.data(), l.b.data(), p.address.data(), l.t.data());
    fun.sum_symmetri(1, Ke, 3, eqs, block1.data(), l.b.data(), p.address.data(), l.t.data());
    // Block 2 holds column 5 (rows 4, 5): K(5, 5) = 1; (2, 5) is outside the profile.
    EXPECT_EQ(block2, (std::vector<double>{0, 0, 0, 0, 0, 1}));
    // Block 1 holds column 2 (rows 1, 2): K(2, 2) = 5.
    EXPECT_EQ(block1, (std::vector<double>{0, 0, 5, 0, 0, 0}));
}

TEST(SkylineTest, SolversMatchTheDenseSolution) {
    ScratchWork work;
    std::mt19937 rng(20240611);
    // The last size spans several panels of columns with far-apart tops.
    const struct {
        int n, band;
    } sizes[] = {{30, 4}, {37, 7}, {44, 10}, {120, 50}};
    for (const auto& size : sizes) {
        const int n = size.n, nc = 3;
        const ProfileMatrix p = RandomProfile(rng, n, size.band);
        const auto rhs = RandomVector(rng, n * nc);
        const auto expected = DenseSolve(p.dense, n, rhs, nc);
        ASSERT_FALSE(expected.empty());
        CFemFun fun;
        EXPECT_LT(RelativeError(SolveInCore(fun, p, rhs, nc), expected), 1e-10);
        EXPECT_LT(RelativeError(SolveInCore(fun, p, rhs, nc, true), expected), 1e-10);
        // At least the tallest column, since a column must fit in one block; otherwise a fifth of
        // the profile, which gives the three or more blocks checked below.
        const int S = std::max(TallestColumn(p), p.address[n] / 5);
        ASSERT_GE(MakeLayout(fun, p, S).B, 3);
        EXPECT_LT(RelativeError(SolveBlocked(fun, p, S, rhs, nc), expected), 1e-10);
    }
}

TEST(SkylineTest, BlockFilesLiveInThePrivateFolderOnly) {
    ScratchWork work;
    std::mt19937 rng(7);
    const ProfileMatrix p = RandomProfile(rng, 40, 6);
    const int S = std::max(TallestColumn(p), p.address[40] / 4);
    {
        // The inner scope ends the life of fun before the last checks: its folder must be gone
        // with it.
        CFemFun fun;
        EXPECT_FALSE(SolveInCore(fun, p, RandomVector(rng, 40), 1).empty());
        EXPECT_TRUE(fun.WorkFolder().Path().empty());  // in core: no file at all
        const BlockLayout l = MakeLayout(fun, p, S);
        ASSERT_FALSE(SolveBlocked(fun, p, S, RandomVector(rng, 40), 1).empty());
        const std::string folder = fun.WorkFolder().Path();
        ASSERT_EQ(folder.rfind(work.path() + "temp/", 0), 0u);
        std::set<std::string> expected;
        for (int k = 1; k <= l.B; ++k) {
            const std::string name = "yq_tmp" + std::to_string(k) + ".stf";
            expected.insert(name);
            // The last block is padded too, so the size is S doubles whatever part of it is used.
            EXPECT_EQ(std::filesystem::file_size(folder + name), static_cast<std::uintmax_t>(S) * 8);
        }
        EXPECT_EQ(FolderEntries(folder), expected);
        EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);
    }
    EXPECT_TRUE(work.TempEntries().empty());
    EXPECT_TRUE(work.CurrentFolderUnchanged());
}

TEST(SkylineTest, ResubstitutionEqualsRefactorisation) {
    ScratchWork work;
    std::mt19937 rng(99);
    const int n = 36;
    const ProfileMatrix p = RandomProfile(rng, n, 8);
    const int S = std::max(TallestColumn(p), p.address[n] / 3);
    const auto first = RandomVector(rng, n), second = RandomVector(rng, n);

    CFemFun fun;
    const BlockLayout l = MakeLayout(fun, p, S);
    ASSERT_TRUE(WriteBlocks(fun, p, l, S));
    std::vector<double> D(n + 1), other(S), current(S);
    ASSERT_EQ(fun.tri_symmetri(nullptr, l.B, n, S, l.b.data(), p.address.data(), l.t.data(),
                               l.T.data(), l.F.data(), D.data(), other.data(), current.data()),
              1);
    // One factorization serves both right-hand sides: the factors stay in the block files and D,
    // and back_symmetri must leave them as they are, or the second pass would go wrong.
    for (const auto* rhs : {&first, &second}) {
        std::vector<double> x = *rhs;
        ASSERT_EQ(fun.back_symmetri(nullptr, l.B, n, S, l.b.data(), p.address.data(), l.t.data(),
                                    l.T.data(), l.F.data(), D.data(), 1, x.data(), current.data()),
                  1);
        CFemFun fresh;
        // Compared exactly, not within a tolerance: a fresh factorization has to repeat the same
        // arithmetic.
        EXPECT_EQ(x, SolveBlocked(fresh, p, S, *rhs, 1));
    }
}

TEST(SkylineTest, BlocksJoinIntoOnePackedProfile) {
    ScratchWork work;
    std::mt19937 rng(17);
    const ProfileMatrix p = RandomProfile(rng, 20, 5);
    const int S = TallestColumn(p) + 6;
    CFemFun fun;
    const BlockLayout l = MakeLayout(fun, p, S);
    ASSERT_GE(l.B, 2);
    std::FILE* blocks = std::tmpfile();
    // Blocks are written with their unused ends, S doubles apiece, so the joined file must lose
    // the padding between them.
    for (int k = 1; k <= l.B; ++k) std::fwrite(UpperBlock(p, l.b, k, S).data(), 8, S, blocks);
    std::vector<double> buf(S);
    const std::string path = work.path() + "profile.stf";
    ASSERT_EQ(fun.to_one_block(blocks, path.c_str(), l.B, S, l.b.data(), p.address.data(),
                               buf.data()),
              1);
    std::fclose(blocks);
    // Bounds of a single block over columns 1 to n, so UpperBlock returns the whole profile
    // without gaps.
    const std::vector<int> one{0, p.n};
    const auto whole = UpperBlock(p, one, 1, p.address[p.n]);
    std::vector<double> joined(whole.size());
    std::FILE* in = std::fopen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    // One entry more than expected is asked for, so a file that is too long fails as well as a
    // short one.
    EXPECT_EQ(std::fread(joined.data(), 8, joined.size() + 1, in), joined.size());
    std::fclose(in);
    EXPECT_EQ(joined, whole);
    EXPECT_EQ(fun.to_one_block(nullptr, (work.path() + "no/such/x").c_str(), l.B, S, l.b.data(),
                               p.address.data(), buf.data()),
              0);
}

// The prescribed value lands exactly; the rest solves the reduced system.
TEST(SkylineTest, PrescribedValueNearABlockBoundary) {
    ScratchWork work;
    std::mt19937 rng(5);
    const int n = 30, nc = 2;
    const ProfileMatrix p = RandomProfile(rng, n, 6);
    const int S = std::max(TallestColumn(p), p.address[n] / 4);
    const double v = 0.75;
    CFemFun probe;
    const BlockLayout l = MakeLayout(probe, p, S);
    ASSERT_GE(l.B, 3);
    const auto rhs = RandomVector(rng, n * nc);
    // b[1] is the last column of block 1 and b[1] + 1 the first of block 2, so the prescribed
    // equation is tried on either side of the boundary.
    for (const int e : {l.b[1], l.b[1] + 1}) {
        SCOPED_TRACE(e);
        // Reference: equation e removed, its known value moved to the right.
        std::vector<double> reduced, reducedRhs;
        for (int i = 1; i <= n; ++i)
            if (i != e)
                for (int j = 1; j <= n; ++j)
                    if (j != e) reduced.push_back(p(i, j));
        for (int c = 0; c < nc; ++c)
            for (int i = 1; i <= n; ++i)
                if (i != e) reducedRhs.push_back(rhs[c * n + i - 1] - v * p(i, e));
        const auto expected = DenseSolve(reduced, n - 1, reducedRhs, nc);

        for (const bool blocked : {false, true}) {
            CFemFun fun;
            // The in-core run takes the whole profile as its block size, so the layout has one
            // block and the loop below runs once.
            const int size = blocked ? S : p.address[n];
            const BlockLayout lay = MakeLayout(fun, p, size);
            std::vector<double> x = rhs, D(n + 1), other(size), current(size);
            for (int k = 1; k <= lay.B; ++k) {
                auto block = UpperBlock(p, lay.b, k, size);
                // Called for each block, also those without column e, since e can appear as a row
                // in later columns. x is carried from block to block and collects the changes to
                // the right-hand sides.
                ASSERT_EQ(fun.gived_disp_symmetri(k, e, v, block.data(), n, lay.b.data(),
                                                  p.address.data(), lay.t.data(), nc, x.data()),
                          1);
                if (blocked) {
                    ASSERT_EQ(fun.WriteStiffFile(block.data(), size, k), size);
                } else {
                    fun.tri_symmetri_one_block(block.data(), n, lay.b.data(), p.address.data(),
                                               lay.t.data(), D.data());
                    fun.back_symmetri_one_block(block.data(), n, lay.b.data(), p.address.data(),
                                                lay.t.data(), D.data(), nc, x.data());
                }
            }
            // Factorization waits until the last block has been changed and written, as
            // eliminating in one block needs the factors of earlier ones.
            if (blocked) {
                ASSERT_EQ(fun.tri_symmetri(nullptr, lay.B, n, size, lay.b.data(), p.address.data(),
                                           lay.t.data(), lay.T.data(), lay.F.data(), D.data(),
                                           other.data(), current.data()),
                          1);
                ASSERT_EQ(fun.back_symmetri(nullptr, lay.B, n, size, lay.b.data(),
                                            p.address.data(), lay.t.data(), lay.T.data(),
                                            lay.F.data(), D.data(), nc, x.data(), current.data()),
                          1);
            }
            std::vector<double> rest;
            for (int c = 0; c < nc; ++c) {
                EXPECT_EQ(x[c * n + e - 1], v);
                for (int i = 1; i <= n; ++i)
                    if (i != e) rest.push_back(x[c * n + i - 1]);
            }
            EXPECT_LT(RelativeError(rest, expected), 1e-10);
        }
    }
    CFemFun fun;
    std::vector<double> block(S), x(n);
    // Equations count from 1, so equation 0 is refused.
    EXPECT_EQ(fun.gived_disp_symmetri(1, 0, v, block.data(), n, l.b.data(), p.address.data(),
                                      l.t.data(), 1, x.data()),
              0);
}

// Tridiagonal, with equations 4 and 8 each tied rigidly to the one before:
// their pivots vanish, and only the first is reported.
ProfileMatrix Mechanism() {
    std::vector<int> top{0};
    for (int j = 1; j <= 10; ++j) top.push_back(std::max(1, j - 1));
    ProfileMatrix p = EmptyProfile(top);
    for (int j = 1; j <= 10; ++j) {
        p(j, j) = 4.0;
        if (j > 1) p(j - 1, j) = p(j, j - 1) = -1.0;
    }
    // Equations q and q + 1 form the block [1 1; 1 1], cut off from their neighbours, so the
    // second pivot is 1 - 1 * 1 / 1 = 0: equation 4 for q = 3 and equation 8 for q = 7.
    for (const int q : {3, 7}) {
        p(q - 1, q) = p(q, q - 1) = 0.0;
        p(q + 1, q + 2) = p(q + 2, q + 1) = 0.0;
        p(q, q) = p(q + 1, q + 1) = p(q, q + 1) = p(q + 1, q) = 1.0;
    }
    return p;
}

TEST(SkylineTest, SingularDirectionIsReportedOncePerFactorization) {
    ScratchWork work;
    const ProfileMatrix p = Mechanism();
    std::vector<double> rhs(10, 1.0);
    rhs[3] = 2.0;  // no balance along the free direction
    for (const bool blocked : {false, true}) {
        CountingFun fun;
        // With S = 5 the blocks are columns 1-3, 4-5, 6-7, 8-9 and 10, so both tied pairs lie
        // across a block boundary.
        const auto x = blocked ? SolveBlocked(fun, p, 5, rhs, 1) : SolveInCore(fun, p, rhs, 1);
        ASSERT_EQ(x.size(), 10u);
        EXPECT_EQ(fun.reports, 1);
        EXPECT_EQ(fun.lastEquation, 4);
        for (const double value : x) EXPECT_TRUE(std::isfinite(value));
        // Elimination leaves 2 - 1 = 1 on equation 4, which is then divided by a tiny pivot; on
        // equation 8 it leaves 1 - 1 = 0.
        EXPECT_GT(std::fabs(x[3]), 1e6);  // the unsupported direction runs away
    }
}

TEST(SkylineTest, BlockedFactorizationReportsRawZeroDiagonals) {
    ScratchWork work;
    std::vector<int> top{0};
    for (int j = 1; j <= 8; ++j) top.push_back(j);  // diagonal only
    ProfileMatrix p = EmptyProfile(top);
    for (int j = 1; j <= 8; ++j) p(j, j) = j == 5 ? 0.0 : 2.0;
    // Messages are kept outside fun, so entries from earlier tests are cleared before the search
    // below.
    calcframe::ResetMessageState();
    CountingFun fun;
    const auto x = SolveBlocked(fun, p, 3, std::vector<double>(8, 1.0), 1);
    ASSERT_EQ(x.size(), 8u);
    EXPECT_EQ(fun.reports, 0);  // raised to the floor before it became a pivot
    const auto messages = calcframe::Messages();
    const auto has = [&](int code, const std::string& text) {
        return std::any_of(messages.begin(), messages.end(),
                           [&](const auto& m) { return m.code == code && m.text == text; });
    };
    // S = 3 puts equations 4 to 6 in block 2, so the text names block 2 and diagonal 5, with the
    // value it had before it was raised.
    EXPECT_TRUE(has(0, "分解时第2块第5个对角元为0.0000e+00\n"));
    EXPECT_TRUE(has(0, "错误!\n"));
    EXPECT_TRUE(has(calcframe::kInfoCode, "对角元为0"));
}

TEST(SkylineTest, AbortFlagStopsWithAMessageBox) {
    ScratchWork work;
    // Declared before the scoped installer, so it is destroyed after it and outlives its use as
    // the backend.
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend installed(&boxes);
    std::mt19937 rng(3);
    const ProfileMatrix p = RandomProfile(rng, 20, 4);
    const int S = TallestColumn(p) + 4;
    CFemFun fun;
    const BlockLayout l = MakeLayout(fun, p, S);
    ASSERT_TRUE(WriteBlocks(fun, p, l, S));
    std::vector<double> D(21), other(S), current(S), x(20, 1.0);
    // Set after the files are written, so the two zero results come from the abort and not from
    // absent blocks.
    fun.m_nAbort = 1;
    EXPECT_EQ(fun.tri_symmetri(nullptr, l.B, 20, S, l.b.data(), p.address.data(), l.t.data(),
                               l.T.data(), l.F.data(), D.data(), other.data(), current.data()),
              0);
    EXPECT_EQ(fun.back_symmetri(nullptr, l.B, 20, S, l.b.data(), p.address.data(), l.t.data(),
                                l.T.data(), l.F.data(), D.data(), 1, x.data(), current.data()),
              0);
    const auto shown = boxes.Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "在分解时计算被强行终止!");
    EXPECT_EQ(shown[1].text, "在回代时计算被强行终止!");
}

}  // namespace
