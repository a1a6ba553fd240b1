// The unsymmetric path on symmetric models: the same answers as the
// symmetric skyline, both stores in block files, failures reported.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "calcframe/messages.h"
#include "support/model_builders.h"
#include "support/profile_matrix.h"
#include "support/scratch_work.h"

namespace {

using namespace femtest;

// A 6 x 4 truss grid with two load cases, prescribed displacements at
// both ends of the profile, springs and a node turned by a rigid link.
void BuildConstrainedGrid(TestModel& model) {
    BuildGrid(model, 6, 4, 11);
    model.m_nRenumber = 1;
    model.SetLoadCaseNum(2);
    // Nodes are picked by coordinates because BuildGrid lists them in shuffled order, so a list
    // position does not name a fixed grid point.
    for (const auto& node : model.m_nodes) {
        if (node->m_x == 5 && node->m_y == 3) node->AddYueShu(1, YUESHU_GIVEN_DISP, -0.01);
        if (node->m_x == 3 && node->m_y == 0) node->AddYueShu(1, YUESHU_GIVEN_DISP, 0.02);
        if (node->m_x == 1 && node->m_y == 2) node->AddYueShu(0, YUESHU_GIVEN_DISP, 0.005);
        if (node->m_x == 4 && node->m_y == 1) node->AddYueShu(0, YUESHU_SPRING, 250.0);
        // Row y = 3 gives case 2 loads of its own, while BuildGrid's loads are all in case 1. The
        // row includes (5, 3), whose position 1 is prescribed above.
        if (node->m_y == 3) AddNodeLoad(*node, 2, {0.5, 2.0});
    }
}

// A load whose equivalent loads cannot be computed.
class FailingLoad : public CFemEleLoad {
public:
    int LoadData(std::FILE*) override { return 0; }
    int SaveData(std::FILE*) override { return 0; }
    int GetEquLoad(CFemElement*, double*) override { return 0; }
};

// Solves the constrained grid on one path and returns m_loads, which the tests compare as the
// solution. A blockSize of 0 keeps the model's own setting. On failure the result is empty and
// *blocks keeps its old value.
std::vector<double> Solve(int symmetric, int blockSize, int* blocks = nullptr) {
    TestModel model;
    BuildConstrainedGrid(model);
    model.m_nSymmetry = symmetric;
    if (blockSize) model.m_nBlockSize = blockSize;
    if (!model.Calculate(nullptr, nullptr, nullptr)) return {};
    if (blocks) *blocks = model.m_nBlockNum;
    return model.m_loads;
}

TEST(FemUnsymTest, SymmetricModelSolvedUnsymmetricallyEqualsTheSymmetricPath) {
    ScratchWork work;
    const std::vector<double> expected = Solve(1, 0);
    // Without this check two failing runs would pass: both vectors would be empty, and
    // RelativeError of two empty vectors is 0.
    ASSERT_FALSE(expected.empty());
    for (const int blockSize : {0, 120, 60}) {
        SCOPED_TRACE(blockSize);
        int blocks = 0;
        const std::vector<double> got = Solve(0, blockSize, &blocks);
        ASSERT_EQ(got.size(), expected.size());
        // The run with the model's own block size may fit in one block. The sizes 120 and 60 must
        // give at least three, so that results carried across blocks are covered.
        if (blockSize) {
            EXPECT_GT(blocks, 2);
        }
        EXPECT_LT(RelativeError(got, expected), 1e-10);
    }
}

TEST(FemUnsymTest, OneBlockStillWritesBothStores) {
    ScratchWork work;
    TestModel model;
    BuildConstrainedGrid(model);
    model.m_nSymmetry = 0;
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(model.m_nBlockNum, 1);
    const std::string folder = model.WorkFolder().Path();
    EXPECT_TRUE(std::filesystem::exists(folder + "yq_tmp1.stf"));
    EXPECT_TRUE(std::filesystem::exists(folder + "yq_tmp2.stf"));
    EXPECT_FALSE(std::filesystem::exists(folder + "yq_tmp3.stf"));
    EXPECT_TRUE(work.CurrentFolderUnchanged());
}

TEST(FemUnsymTest, FailedLoadIsNotReportedAsSuccess) {
    ScratchWork work;
    // Clears earlier messages, so a line left by another test cannot satisfy HasInfo below.
    calcframe::ResetMessageState();
    TestModel model;
    BuildConstrainedGrid(model);
    model.m_nSymmetry = 0;
    // One failing load on one element is enough: the grid is otherwise the one the other tests
    // solve.
    model.m_elements[0]->m_loads.push_back(std::make_unique<FailingLoad>());
    EXPECT_EQ(model.Calculate(nullptr, nullptr, nullptr), 0);
    EXPECT_TRUE(HasInfo("形成荷载向量时出错 !"));
}

}  // namespace
