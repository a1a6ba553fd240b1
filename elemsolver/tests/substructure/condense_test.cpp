// Static condensation of a substructure into a super element, against the
// dense Schur complement.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "calcframe/messages.h"
#include "support/chain_models.h"
#include "support/model_builders.h"
#include "support/profile_matrix.h"
#include "support/scratch_work.h"

namespace {

using namespace femtest;

// Two nodes with six freedoms each. SchurComplement relies on these equations coming first in the
// numbering.
constexpr int kBoundary = 12;  // two boundary nodes

// Kbb - Kib^T Kii^-1 Kib (nb x nb) and rhs_b - Kib^T Kii^-1 rhs_i.
DenseSystem SchurComplement(const DenseSystem& full, int nb) {
    // Indexes 0 to nb - 1 are the boundary and the ni interior unknowns start at nb, hence the nb
    // + i offsets below.
    const int n = full.n, ni = n - nb;
    // The right-hand sides lie one after another: nb columns of Kib, then the interior load. One
    // call of DenseSolve can then serve stiffness and load together, and x keeps the same layout.
    std::vector<double> kii(ni * ni), columns(static_cast<std::size_t>(ni) * (nb + 1));
    for (int i = 0; i < ni; ++i) {
        for (int j = 0; j < ni; ++j) kii[i * ni + j] = full.K[(nb + i) * n + nb + j];
        for (int c = 0; c < nb; ++c) columns[c * ni + i] = full.K[(nb + i) * n + c];
        columns[nb * ni + i] = full.rhs[nb + i];
    }
    const std::vector<double> x = DenseSolve(kii, ni, columns, nb + 1);
    DenseSystem condensed;
    condensed.n = nb;
    condensed.K.resize(nb * nb);
    condensed.rhs.resize(nb);
    for (int a = 0; a < nb; ++a) {
        condensed.rhs[a] = full.rhs[a];
        // The entry at row nb + i, column a belongs to Kib, so summing over i applies Kib^T. The
        // load solution is the last column of x, which starts at nb * ni.
        for (int i = 0; i < ni; ++i) condensed.rhs[a] -= full.K[(nb + i) * n + a] * x[nb * ni + i];
        for (int c = 0; c < nb; ++c) {
            double v = full.K[a * n + c];
            for (int i = 0; i < ni; ++i) v -= full.K[(nb + i) * n + a] * x[c * ni + i];
            condensed.K[a * nb + c] = v;
        }
    }
    return condensed;
}

struct CondenseCase {
    const char* name;
    // Selects Condense() instead of Calculate() with a super element. Both must give the same
    // matrix and load but leave different files behind.
    bool earlierVariant;
    int blockSize;  // 0: the default, one block
};

TEST(FemCondenseTest, CondensedStiffnessAndLoadAreTheSchurComplement) {
    for (const CondenseCase& c : {CondenseCase{"new, one block", false, 0}, CondenseCase{"new, blocks", false, 60},
                                  CondenseCase{"earlier, one block", true, 0},
                                  CondenseCase{"earlier, blocks", true, 60}}) {
        SCOPED_TRACE(c.name);
        ScratchWork work;
        calcframe::ResetMessageState();
        TestModel a;
        BuildSubstructureA(a);
        // Blocks of 60 doubles are too small for the whole matrix, so the elimination has to work
        // across block borders.
        if (c.blockSize) a.m_nBlockSize = c.blockSize;
        auto super = std::make_unique<CEleSuper3D>();
        super->m_nSuperNum = 7;
        auto load = std::make_unique<CSuper3D_EqLoad>();
        // Condense is told the number of boundary equations, while Calculate gets no such
        // argument.
        const int done = c.earlierVariant ? a.Condense(kBoundary, super.get(), load.get())
                                          : a.Calculate(super.get(), load.get(), nullptr);
        ASSERT_EQ(done, 1);
        // Give up ownership after the success check: the super element now holds the load and
        // deletes it. Had the run failed, the unique_ptr would still free it.
        CSuper3D_EqLoad* owned = load.release();
        ASSERT_EQ(super->m_loads.size(), 1u);
        EXPECT_EQ(super->m_loads[0].get(), owned);
        // The interior equations have been eliminated, so the count drops to the boundary's.
        EXPECT_EQ(a.m_nEquationNum, kBoundary);
        EXPECT_EQ(super->PointCount(), 2);
        if (c.blockSize && !c.earlierVariant) {
            EXPECT_GT(a.m_nBlockNum, 1);
        }

        // The stiffness file sits in the model's private folder; the work
        // files of the condensation are gone.
        const std::string folder = a.WorkFolder().Path();
        // The file name carries m_nSuperNum, so different super elements of one model do not
        // overwrite each other's stiffness.
        EXPECT_EQ(super->m_strStiffFile, folder + "yq_tempsub7.stf");
        EXPECT_TRUE(std::filesystem::exists(super->m_strStiffFile));
        // The left side is the expected presence: true for yq_temp.stf after the earlier variant
        // and false for all other combinations.
        for (const char* gone : {"yq_temp.stf", "yq_stiffII.dat", "yq_stiffInv.dat", "yq_stiffKbi.dat"})
            EXPECT_EQ(c.earlierVariant && std::string(gone) == "yq_temp.stf", std::filesystem::exists(folder + gone))
                << gone;
        EXPECT_EQ(c.earlierVariant, std::filesystem::exists(folder + "yq_temp02.stf"));
        EXPECT_TRUE(work.CurrentFolderUnchanged());
        if (!c.earlierVariant) {
            // The duration depends on the machine; only the line's form is fixed.
            const auto lines = InfoLines();
            const std::regex timing("凝聚分解耗时[0-9]+分[0-9]+秒");
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return std::regex_match(line, timing); }));
        }

        const DenseSystem expected = SchurComplement(AssembleDense(a), kBoundary);
        ASSERT_EQ(super->OpenStiffFile(super->m_strStiffFile, nullptr), 1);
        // get_ee_ij counts from 1 and expected.K from 0 by rows. The pair (2, 2) is compared with
        // K[13], for example.
        for (int i = 1; i <= kBoundary; ++i) {
            for (int j = i; j <= kBoundary; ++j)
                EXPECT_NEAR(super->get_ee_ij(i, j), expected.K[(i - 1) * kBoundary + j - 1], 1e-9) << i << "," << j;
            EXPECT_EQ(super->get_ee_ij(i + 1, i), 0.0);  // the lower triangle is not read
        }
        // get_ee_ij returns just a number, so a failed read has to be asked for separately.
        EXPECT_FALSE(super->ReadFailed());
        super->CloseStiffFile();
        std::vector<double> f(kBoundary);
        owned->GetEquLoad(super.get(), f.data());
        for (int i = 0; i < kBoundary; ++i) EXPECT_NEAR(f[i], expected.rhs[i], 1e-9) << i;
    }
}

TEST(FemCondenseTest, FailedCheckOrBoundaryNotFirstReturnsZero) {
    ScratchWork work;
    {
        TestModel a;
        BuildSubstructureA(a);
        a.m_nodes[2]->m_nCoord = 5;  // no such coordinate system
        CEleSuper3D super;
        CSuper3D_EqLoad load;
        EXPECT_EQ(a.Calculate(&super, &load, nullptr), 0);
        // The super element must not take the load after a failure. Here the load is a local
        // object, and an owner would delete it a second time.
        EXPECT_TRUE(super.m_loads.empty());
    }
    {
        TestModel a;
        BuildSubstructureA(a);
        // The same two nodes are listed, but in swapped order. That alone must stop the
        // condensation, because rows of the condensed matrix are matched to boundary nodes by
        // position.
        std::swap(a.m_boundaryNodes[0], a.m_boundaryNodes[1]);
        CEleSuper3D super;
        CSuper3D_EqLoad load;
        EXPECT_EQ(a.Calculate(&super, &load, nullptr), 0);
        EXPECT_TRUE(super.m_loads.empty());
    }
}

}  // namespace
