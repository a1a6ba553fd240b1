/*
 * Checks static condensation of a symmetric skyline matrix stored block by block in files. A small
 * random system, with its boundary equations first, is also condensed densely, and that result
 * serves as the reference. One test runs the chain of separate routines: extract the internal
 * matrix, factor it, solve for the coupling columns group by group, then condense. Others condense
 * in place, recover internal displacements from boundary ones, and solve the internal equations
 * alone. Each stage reads the files and layout arrays of the one before, so the order of calls is
 * fixed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "calcframe/numerics/linear_solvers.h"
#include "elemsolver/fem_fun.h"
#include "support/profile_matrix.h"
#include "support/scratch_work.h"
#include "support/skyline_runs.h"

namespace block_condense_test {

namespace {

using namespace femtest;

struct Closer {
    // A unique_ptr does not call its deleter for a null pointer, so a file that failed to open
    // never reaches fclose.
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// Of 30 equations the first 10 are boundary and the other 20 internal. A block holds 45 values,
// few enough that the matrices here span several blocks.
constexpr int kN = 30, kNb = 10, kNi = kN - kNb, kS = 45;

// Blocks are counted from 1 and have a fixed length of S doubles, so with S = 45 block 2 starts at
// byte 360. The vector must hold at least S values.
bool WriteAt(std::FILE* file, const std::vector<double>& block, int S, int k) {
    return std::fseek(file, static_cast<long>(k - 1) * S * 8, SEEK_SET) == 0 &&
           std::fwrite(block.data(), 8, S, file) == static_cast<std::size_t>(S);
}

std::vector<double> ReadAt(std::FILE* file, int S, int k) {
    std::vector<double> block(static_cast<std::size_t>(S));
    // The seek also satisfies the C rule that a stream open for update needs repositioning between
    // writing and reading.
    std::fseek(file, static_cast<long>(k - 1) * S * 8, SEEK_SET);
    // A short read gives an empty vector, which the caller can test for.
    if (std::fread(block.data(), 8, S, file) != static_cast<std::size_t>(S)) block.clear();
    return block;
}

// A substructure with its boundary equations first, its blocks in a file,
// and the dense condensed matrix and load as the reference.
struct Substructure {
    // Members are initialised in this order, and the later ones need the earlier: the profile
    // draws from the generator, and the layout uses both the solver object and the profile. The
    // fixed seed gives each test the same system.
    std::mt19937 rng{2024};
    ProfileMatrix p = RandomProfile(rng, kN, 8);
    std::vector<double> rhs = RandomVector(rng, kN);
    CFemFun fun;
    BlockLayout l = MakeLayout(fun, p, kS);
    File model{std::tmpfile()};
    std::vector<double> buf = std::vector<double>(kS), buf2 = std::vector<double>(kS);
    std::vector<double> condensed;      // nb x nb
    std::vector<double> condensedRhs;   // nb

    Substructure() {
        for (int k = 1; k <= l.B; ++k) WriteAt(model.get(), UpperBlock(p, l.b, k, kS), kS, k);
        // The load is appended as an eleventh column to the ten coupling columns, so one
        // elimination solves for both.
        std::vector<double> kii(kNi * kNi), x(kNi * (kNb + 1));  // [Kib | rhs_i]
        for (int i = 0; i < kNi; ++i) {
            for (int j = 0; j < kNi; ++j) kii[i * kNi + j] = p(kNb + 1 + i, kNb + 1 + j);
            for (int j = 0; j < kNb; ++j) x[i * (kNb + 1) + j] = p(kNb + 1 + i, j + 1);
            x[i * (kNb + 1) + kNb] = rhs[kNb + i];
        }
        // Overwrites x with Kii^-1 [Kib | rhs_i], which the loops below use.
        gaussj(kii.data(), kNi, x.data(), kNb + 1);
        condensed.assign(kNb * kNb, 0.0);
        condensedRhs.assign(kNb, 0.0);
        // Forms Kbb - Kbi Kii^-1 Kib and rhs_b - Kbi Kii^-1 rhs_i. Kbi is read as the transpose of
        // Kib, which symmetry allows.
        for (int a = 0; a < kNb; ++a) {
            condensedRhs[a] = rhs[a];
            for (int i = 0; i < kNi; ++i)
                condensedRhs[a] -= p(kNb + 1 + i, a + 1) * x[i * (kNb + 1) + kNb];
            for (int c = 0; c < kNb; ++c) {
                double v = p(a + 1, c + 1);
                for (int i = 0; i < kNi; ++i) v -= p(kNb + 1 + i, a + 1) * x[i * (kNb + 1) + c];
                condensed[a * kNb + c] = v;
            }
        }
    }
    const int* b() const { return l.b.data(); }
    const elemsolver::SkylineAddress* m() const { return p.address.data(); }
    const int* t() const { return l.t.data(); }
};

TEST(BlockCondenseTest, ChainedRoutinesGiveTheCondensedMatrixAndLoad) {
    ScratchWork work;
    Substructure s;
    CFemFun& fun = s.fun;
    File kiiFile(std::tmpfile()), inverse(std::tmpfile()), out(std::tmpfile());

    int Bi = 0, G = 0, Bb = 0;
    std::vector<int> bi, ti, Ti, Fi, groups, bb;
    std::vector<elemsolver::SkylineAddress> mi, mb;
    ASSERT_EQ(fun.FormKiiMatrix(s.model.get(), kiiFile.get(), s.l.B, kN, kS, s.b(), s.m(), s.t(),
                                s.buf.data(), s.buf2.data(), kNb, Bi, bi, mi),
              1);
    // Makes sure the internal matrix really is split, so that the work across blocks is exercised.
    EXPECT_GE(Bi, 2);
    ASSERT_EQ(fun.get_blk_free_assist_info(Bi, kNi, bi.data(), mi.data(), ti, Ti, Fi), 1);
    ASSERT_EQ(fun.GetKibInvBlockInfo(groups, G, kS, kNi, kNb), 1);
    // A solved column has 20 values, so 45 / 20 = 2 fit in a block and the 10 boundary columns
    // need 5 groups.
    const int perGroup = kS / kNi;
    EXPECT_EQ(G, (kNb + perGroup - 1) / perGroup);

    std::vector<double> D(kNi + 1);
    // The factorisation has to come before the solves below, which take its file and the array D.
    ASSERT_EQ(fun.tri_symmetri(kiiFile.get(), Bi, kNi, kS, bi.data(), mi.data(), ti.data(),
                               Ti.data(), Fi.data(), D.data(), s.buf.data(), s.buf2.data()),
              1);
    {
        // The condensing call gets no handle for this file, only its fixed name in the work
        // folder. The enclosing scope closes it first, so that buffered data is on disk by then.
        const std::string couplingPath = fun.WorkFolder().FilePath("yq_stiffKbi.dat");
        File coupling(std::fopen(couplingPath.c_str(), "wb+"));
        ASSERT_TRUE(coupling);
        std::vector<double> data(kS);
        for (int g = 1; g <= G; ++g) {
            ASSERT_EQ(fun.FormAssumedLoad(s.model.get(), s.buf.data(), data.data(), s.l.B, kS,
                                          s.b(), groups.data(), s.m(), s.t(), g, kNb, kN),
                      1);
            // The coupling columns must be saved before the solve, which replaces them in the same
            // buffer by Kii^-1 times the columns.
            ASSERT_TRUE(WriteAt(coupling.get(), data, kS, g));
            const int columns = groups[g] - groups[g - 1];
            ASSERT_EQ(fun.back_symmetri(kiiFile.get(), Bi, kNi, kS, bi.data(), mi.data(),
                                        ti.data(), Ti.data(), Fi.data(), D.data(), columns,
                                        data.data(), s.buf.data(), &g, &G),
                      1);
            ASSERT_TRUE(WriteAt(inverse.get(), data, kS, g));
        }
    }
    ASSERT_EQ(fun.FormKbbBlockInfo(Bb, bb, mb, kS, kNb), 1);
    // The full upper triangle of 10 columns has 55 values, more than the 45 of one block.
    EXPECT_GE(Bb, 2);
    // A copy, because the call overwrites the boundary entries with the condensed load.
    std::vector<double> rhs = s.rhs;
    ASSERT_EQ(fun.stiff_load_condense_muti_block_new(
                  s.model.get(), inverse.get(), out.get(), s.l.B, G, kN, kS, s.b(), s.m(), s.t(),
                  s.l.T.data(), s.l.F.data(), groups.data(), s.buf.data(), s.buf2.data(), 1,
                  rhs.data(), kNb, Bb, bb.data(), mb.data()),
              1);
    EXPECT_FALSE(std::filesystem::exists(fun.WorkFolder().Path() + "yq_stiffKbi.dat"));

    for (int k = 1; k <= Bb; ++k) {
        const auto block = ReadAt(out.get(), kS, k);
        ASSERT_FALSE(block.empty());
        // mb[j] is the position of column j's diagonal, counted from 1, with the column stored
        // downwards to it. In the first block the entry (1, 3) is at 6 - 2 - 0 - 1 = 3, counted
        // from 0.
        for (int j = bb[k - 1] + 1; j <= bb[k]; ++j)
            for (int r = 1; r <= j; ++r)
                EXPECT_NEAR(block[mb[j] - (j - r) - mb[bb[k - 1]] - 1],
                            s.condensed[(r - 1) * kNb + j - 1], 1e-12)
                    << r << "," << j;
    }
    for (int j = 0; j < kNb; ++j) EXPECT_NEAR(rhs[j], s.condensedRhs[j], 1e-12) << j;
}

TEST(BlockCondenseTest, EliminationFromTheBottomGivesTheSameResult) {
    ScratchWork work;
    Substructure s;
    CFemFun& fun = s.fun;
    File widened(std::tmpfile());
    int Bc = 0;
    std::vector<int> bc, tc, tops, Tc, Fc;
    std::vector<elemsolver::SkylineAddress> mc;
    ASSERT_EQ(fun.stiff_condense_muti_block_prepare(s.model.get(), widened.get(), s.l.B, kN, kS,
                                                    s.b(), s.m(), s.t(), s.buf.data(),
                                                    s.buf2.data(), Bc, bc, mc, tc),
              1);
    ASSERT_EQ(fun.get_blk_free_assist_info(Bc, kN, bc.data(), mc.data(), tops, Tc, Fc), 1);
    // The column tops returned by the preparation must agree with those derived from its addresses
    // alone.
    EXPECT_EQ(tops, tc);
    std::vector<double> rhs = s.rhs;
    ASSERT_EQ(fun.stiff_load_condense_muti_block(widened.get(), Bc, kN, kS, bc.data(), mc.data(),
                                                 tc.data(), Tc.data(), Fc.data(), s.buf.data(),
                                                 s.buf2.data(), 1, rhs.data(), kNb),
              1);
    for (int j = 1; j <= kNb; ++j) {
        // The condensed matrix stays within the full layout, so the block holding column j has to
        // be looked up first.
        const int k = fun.Get_ini_block(j, bc.data(), Bc);
        const auto block = ReadAt(widened.get(), kS, k);
        // Rows above tc[j] are not stored and count as zero; the dense reference has to be zero
        // there as well.
        for (int r = 1; r <= j; ++r) {
            const double value =
                r >= tc[j] ? block[mc[j] - (j - r) - mc[bc[k - 1]] - 1] : 0.0;
            EXPECT_NEAR(value, s.condensed[(r - 1) * kNb + j - 1], 1e-12) << r << "," << j;
        }
        EXPECT_NEAR(rhs[j - 1], s.condensedRhs[j - 1], 1e-12) << j;
    }
}

TEST(BlockCondenseTest, InternalDisplacementsAreRecovered) {
    ScratchWork work;
    Substructure s;
    const int nc = 2;
    // Both load cases lie one after the other, 30 values each. The boundary entries are the given
    // displacements, and the random internal ones must be replaced by the call.
    std::vector<double> u = RandomVector(s.rng, kN * nc);
    std::vector<double> rhs = RandomVector(s.rng, kN * nc);
    // Reference: u_i = Kii^-1 (rhs_i - Kib u_b).
    std::vector<double> kii(kNi * kNi), ri(kNi * nc);
    for (int i = 0; i < kNi; ++i) {
        for (int j = 0; j < kNi; ++j) kii[i * kNi + j] = s.p(kNb + 1 + i, kNb + 1 + j);
        for (int c = 0; c < nc; ++c) {
            double r = rhs[c * kN + kNb + i];
            for (int q = 0; q < kNb; ++q) r -= s.p(kNb + 1 + i, q + 1) * u[c * kN + q];
            ri[c * kNi + i] = r;
        }
    }
    const auto expected = DenseSolve(kii, kNi, ri, nc);
    // The last address is the total number of stored values, so the second size puts the whole
    // matrix into a single block.
    for (const int S : {kS, static_cast<int>(s.p.address[kN])}) {  // Kii in blocks, then in one block
        SCOPED_TRACE(S);
        CFemFun fun;
        // The layout and the files depend on the block size, so they are built anew for each one.
        const BlockLayout l = MakeLayout(fun, s.p, S);
        File model(std::tmpfile()), kiiFile(std::tmpfile());
        for (int k = 1; k <= l.B; ++k) WriteAt(model.get(), UpperBlock(s.p, l.b, k, S), S, k);
        std::vector<double> buf(S), data(S), x = u;
        ASSERT_EQ(fun.get_sub_struc_ui_muti_block(model.get(), kiiFile.get(), l.B, kN, S,
                                                  l.b.data(), s.p.address.data(), l.t.data(),
                                                  l.T.data(), l.F.data(), buf.data(), data.data(),
                                                  nc, rhs.data(), x.data(), kNb),
                  1);
        std::vector<double> internal;
        for (int c = 0; c < nc; ++c) {
            // Exact equality: the given boundary displacements are input and must come back
            // untouched.
            for (int q = 0; q < kNb; ++q) EXPECT_EQ(x[c * kN + q], u[c * kN + q]);
            for (int i = 0; i < kNi; ++i) internal.push_back(x[c * kN + kNb + i]);
        }
        EXPECT_LT(RelativeError(internal, expected), 1e-10);
    }
}

TEST(BlockCondenseTest, CondensingSolversWorkOnTheInternalEquationsOnly) {
    ScratchWork work;
    Substructure s;
    std::vector<double> kii(kNi * kNi);
    for (int i = 0; i < kNi; ++i)
        for (int j = 0; j < kNi; ++j) kii[i * kNi + j] = s.p(kNb + 1 + i, kNb + 1 + j);
    const std::vector<double> internalRhs(s.rhs.begin() + kNb, s.rhs.end());
    const auto expected = DenseSolve(kii, kNi, internalRhs, 1);
    // The solution vector starts as the complete right-hand side, boundary part included, so that
    // a change to that part would show.
    std::vector<double> D(kN + 1), x = s.rhs;
    // Factors within the model file itself, and the solve after it reads the same file together
    // with D.
    ASSERT_EQ(s.fun.tri_symmetri_condense(s.model.get(), s.l.B, kN, kS, s.b(), s.m(), s.t(),
                                          s.l.T.data(), s.l.F.data(), D.data(), s.buf.data(),
                                          s.buf2.data(), kNb),
              1);
    ASSERT_EQ(s.fun.back_symmetri_condense(s.model.get(), s.l.B, kN, kS, s.b(), s.m(), s.t(),
                                           s.l.T.data(), s.l.F.data(), D.data(), 1, x.data(),
                                           s.buf.data(), kNb),
              1);
    for (int q = 0; q < kNb; ++q) EXPECT_EQ(x[q], s.rhs[q]);
    EXPECT_LT(RelativeError(std::vector<double>(x.begin() + kNb, x.end()), expected), 1e-10);
}

TEST(BlockCondenseTest, GroupAndBlockHelpers) {
    CFemFun fun;
    std::vector<int> groups;
    int G = 0;
    // 10 / 3 = 3 columns fit a group, so 7 columns end at 3, 6 and 7. With columns of 11 values
    // none fits and the call returns 0.
    ASSERT_EQ(fun.GetKibInvBlockInfo(groups, G, 10, 3, 7), 1);  // three columns a group
    EXPECT_EQ(groups, (std::vector<int>{0, 3, 6, 7}));
    EXPECT_EQ(fun.GetKibInvBlockInfo(groups, G, 10, 11, 7), 0);  // a column does not fit
    int Bb = 0;
    std::vector<int> bb;
    std::vector<elemsolver::SkylineAddress> mb;
    // Columns 1 to 3 fill the 6 values exactly. Column 4 takes 4, and since column 5 would bring
    // that to 9, it starts a block of its own.
    ASSERT_EQ(fun.FormKbbBlockInfo(Bb, bb, mb, 6, 5), 1);  // heights 1..5
    EXPECT_EQ(mb, (std::vector<elemsolver::SkylineAddress>{0, 1, 3, 6, 10, 15}));
    EXPECT_EQ(bb, (std::vector<int>{0, 3, 4, 5}));
    const int b[4] = {0, 3, 4, 5};
    EXPECT_EQ(fun.Get_ini_block(4, b, 3), 2);
    // An equation beyond the last block yields 1, the same answer as for one in the first block,
    // so the result does not reveal a number out of range.
    EXPECT_EQ(fun.Get_ini_block(9, b, 3), 1);
}

}  // namespace

}  // namespace block_condense_test
