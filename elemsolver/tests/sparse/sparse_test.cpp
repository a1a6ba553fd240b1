// The sparse column-store path and the memory-sized skyline entry against
// the skyline solution.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <winport/message_box.h>

#include "calcframe/messages.h"
#include "elemsolver/available_memory.h"
#include "support/chain_models.h"
#include "support/model_builders.h"
#include "support/profile_matrix.h"
#include "support/scratch_work.h"

namespace {

using namespace femtest;

// A 6 x 4 truss grid with two load cases, prescribed displacements,
// springs and a master-slave pair.
void BuildRichGrid(TestModel& model) {
    BuildGrid(model, 6, 4, 5);
    model.SetLoadCaseNum(2);
    // Master and slave are found by position, so the tie does not depend on how the grid numbers
    // its nodes.
    int master = 0, slave = 0;
    for (const auto& node : model.m_nodes) {
        if (node->m_x == 5 && node->m_y == 0) node->AddYueShu(1, YUESHU_GIVEN_DISP, -0.01);
        if (node->m_x == 2 && node->m_y == 3) node->AddYueShu(0, YUESHU_GIVEN_DISP, 0.004);
        if (node->m_x == 3 && node->m_y == 2) node->AddYueShu(1, YUESHU_SPRING, 300.0);
        if (node->m_x == 4 && node->m_y == 2) master = node->m_nNum;
        if (node->m_x == 4 && node->m_y == 3) slave = node->m_nNum;
        // The load goes to case 2, which gives the two right-hand sides different values and would
        // show a mix-up of cases.
        if (node->m_x == 1) AddNodeLoad(*node, 2, {0.3, -0.7});
    }
    auto tie = std::make_unique<CFemZhuCongGuanXi>();
    tie->m_nMaster = master;
    tie->m_slaves = {slave};
    tie->m_nFreeNum = 2;
    tie->m_nFree[0] = 0;
    tie->m_nFree[1] = 1;
    model.m_relations.push_back(std::move(tie));
}

TEST(FemSparseTest, SparseAndMemorySizedSolutionsEqualTheSkyline) {
    ScratchWork work;
    TestModel reference;
    BuildRichGrid(reference);
    // The reference is a separate model built the same way, because a solve overwrites m_loads
    // with the displacements.
    ASSERT_EQ(reference.Calculate(nullptr, nullptr, nullptr), 1);

    TestModel sparse;
    BuildRichGrid(sparse);
    ASSERT_EQ(sparse.Calculate_New(), 1);
    EXPECT_LT(RelativeError(sparse.m_loads, reference.m_loads), 1e-9);
    // The column store is working memory of the solve and has to be empty again once the answer is
    // in m_loads.
    EXPECT_TRUE(sparse.m_sparseColumns.empty());

    // Both values of the first argument must lead to the same displacements.
    for (const int inCore : {1, 0}) {
        SCOPED_TRACE(inCore);
        TestModel sized;
        BuildRichGrid(sized);
        ASSERT_EQ(sized.Calculate_New_Test(inCore, 0, 0, 0), 1);
        EXPECT_LT(RelativeError(sized.m_loads, reference.m_loads), 1e-10);
    }
}

TEST(FemSparseTest, CancelledEntriesAndPrescribedEquationsLeaveNoCoupling) {
    TestModel model;
    // A column lists pairs of zero-based row and value for the upper triangle, while equation
    // numbers passed in start at 1. Equations 1 and 3 therefore fill columns[0] and columns[2],
    // and the coupling -1 appears once, as row 0 of columns[2].
    std::vector<_StiffOneColumn> columns(3);
    double K[4] = {2.0, -1.0, -1.0, 2.0};
    int equations[2] = {1, 3};
    ASSERT_EQ(model.sum_symmetri_New(K, 2, equations, columns.data()), 1);
    EXPECT_EQ(columns[2], (_StiffOneColumn{{0, -1.0}, {2, 2.0}}));
    // Adding the negated matrix brings each sum to zero. Such entries must be erased, not kept as
    // stored zeros, so both columns end up empty.
    double cancel[4] = {-2.0, 1.0, 1.0, -2.0};
    model.sum_symmetri_New(cancel, 2, equations, columns.data());
    EXPECT_TRUE(columns[0].empty());
    EXPECT_TRUE(columns[2].empty());

    // Equation 2 couples with 1 (its own column) and 3 (a later column).
    columns = {{{0, 4.0}}, {{0, -1.0}, {1, 4.0}}, {{1, -2.0}, {2, 4.0}}};
    std::vector<double> loads = {1.0, 1.0, 1.0, 0.0, 0.0, 0.0};  // two cases
    // Equation 2 is set to 0.5. Its couplings move to the loads: 1 - (-1)(0.5) = 1.5 for equation
    // 1 and 1 - (-2)(0.5) = 2 for equation 3. Its own row becomes diagonal 1 with load 0.5. The
    // second case starts from zeros and gets 0.5, 0.5 and 1.
    ASSERT_EQ(model.gived_disp_symmetri_New(2, 0.5, 3, columns.data(), 2, loads.data()), 1);
    EXPECT_EQ(columns[0], (_StiffOneColumn{{0, 4.0}}));
    EXPECT_EQ(columns[1], (_StiffOneColumn{{1, 1.0}}));
    EXPECT_EQ(columns[2], (_StiffOneColumn{{2, 4.0}}));
    EXPECT_EQ(loads, (std::vector<double>{1.5, 0.5, 2.0, 0.5, 0.5, 1.0}));
    // Equation numbers start at 1, so 0 is refused.
    EXPECT_EQ(model.gived_disp_symmetri_New(0, 1.0, 3, columns.data(), 2, loads.data()), 0);
}

TEST(FemSparseTest, MechanismIsFlooredAndReportedOnce) {
    ScratchWork work;
    calcframe::ResetMessageState();
    TestModel model;
    MakePlaneTruss(model);
    Fix(AddNode(model, 0, 0), {0, 1});
    AddNode(model, 1, 0);
    AddNode(model, 2, 0);
    AddBar(model, 1, 2, 100.0);
    AddBar(model, 2, 3, 100.0);
    AddNodeLoad(*model.m_nodes[2], 1, {1.0, 0.0});
    model.SetNodeInElement();
    ASSERT_EQ(model.Calculate_New(), 1);  // Uy of nodes 2 and 3 has no stiffness
    // Two diagonals are zero but one message is expected, so matches are counted and not merely
    // looked for.
    int warnings = 0;
    for (const auto& message : calcframe::Messages())
        if (message.text.find("三角分解时，结构总刚矩阵对角元") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    // The fixed freedoms of node 1 take no equation, so index 2 follows Ux and Uy of node 2. The
    // value is 1/100 + 1/100.
    EXPECT_NEAR(model.m_loads[2], 0.02, 1e-12);  // Ux of node 3: two bars of 100 in series
}

// The solver sets 100 000 000 bytes aside, so 10 bytes remain, which the message shows as 0M.
long long TinyMemory() { return 100000000 + 10; }

TEST(FemSparseTest, TooLittleMemoryStopsWithItsMessage) {
    ScratchWork work;
    calcframe::ResetMessageState();
    // The recording backend keeps the text of a message box, so the test can read it.
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    elemsolver::SetAvailableMemorySource(TinyMemory);
    TestModel model;
    BuildRichGrid(model);
    const int result = model.Calculate_New();
    // Reset the memory source before any check: it is shared state, and a failing ASSERT would
    // leave the small value in force for later tests.
    elemsolver::SetAvailableMemorySource(nullptr);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "系统可用0M内存，计算需要0M内存，内存不足!");
    EXPECT_TRUE(HasInfo("形成刚度阵时出错 !"));
}

TEST(FemSparseTest, SmallMemoryChoosesBlocksWithTheSameAnswer) {
    ScratchWork work;
    TestModel reference;
    BuildFullChain(reference);
    ASSERT_EQ(reference.Calculate(nullptr, nullptr, nullptr), 1);
    // A quarter of 100 000 000 + 1 600 bytes is 50 doubles a block.
    elemsolver::SetAvailableMemorySource([] { return 100000000LL + 1600; });
    TestModel sized;
    BuildFullChain(sized);
    // The first argument is 1 here too, yet the small memory still has to split the matrix into
    // several blocks.
    const int result = sized.Calculate_New_Test(1, 0, 0, 0);
    elemsolver::SetAvailableMemorySource(nullptr);
    ASSERT_EQ(result, 1);
    EXPECT_EQ(sized.m_nBlockSize, 50);
    // The chain needs more than 50 doubles, so a single block would mean that the limit was
    // ignored.
    EXPECT_GT(sized.m_nBlockNum, 1);
    EXPECT_LT(RelativeError(sized.m_loads, reference.m_loads), 1e-10);
}

}  // namespace
