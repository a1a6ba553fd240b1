// The blocked calculation makes the forward steps of the substitution while
// it factors (each block still in memory): its displacements, block files
// and messages must be those of the steps made one after the other, with
// the substitution reading every block again.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "calcframe/messages.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"

namespace {

using namespace femtest;

struct Outcome {
    std::vector<double> loads;              // the solutions, case after case
    std::vector<std::string> blockFiles;    // bytes of each block file
    std::vector<calcframe::Message> steps;  // messages from the factorization on
    int blocks = 0;
};

void BuildCase(TestModel& model, int blockSize, bool prescribed) {
    BuildGrid(model, 12, 8, 7);
    model.m_nRenumber = 1;
    model.m_nBlockSize = blockSize;
    if (prescribed) model.m_nodes[5]->AddYueShu(0, YUESHU_GIVEN_DISP, 0.001);
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Outcome Collect(TestModel& model) {
    Outcome outcome;
    outcome.loads = model.m_loads;
    outcome.blocks = model.m_nBlockNum;
    for (int k = 1; k <= model.m_nBlockNum; ++k)
        outcome.blockFiles.push_back(FileBytes(model.WorkFolder().FilePath(elemsolver::FemBlockFileName(k))));
    const auto all = calcframe::Messages();
    const auto first = std::find_if(all.begin(), all.end(), [](const calcframe::Message& m) {
        return m.text == "正在做三角阵分解....";
    });
    outcome.steps.assign(first, all.end());
    return outcome;
}

// The whole calculation.
Outcome Calculated(int blockSize, bool prescribed) {
    calcframe::ResetMessageState();
    TestModel model;
    BuildCase(model, blockSize, prescribed);
    if (!model.Calculate(nullptr, nullptr, nullptr)) return {};
    return Collect(model);
}

// The same steps one by one: factorization alone, then both substitution
// passes reading the block files.
Outcome StepByStep(int blockSize, bool prescribed) {
    calcframe::ResetMessageState();
    TestModel model;
    BuildCase(model, blockSize, prescribed);
    if (!model.CheckData() || !model.Prepare() || !model.Form_Stiff(nullptr) || !model.Form_Load() ||
        !model.Deal_Gived_Disp(nullptr))
        return {};
    const int neq = model.m_nEquationNum, B = model.m_nBlockNum, S = model.m_nBlockSize;
    const int nc = static_cast<int>(model.m_loads.size()) / neq;
    const int* b = model.m_blockBounds.data();
    const elemsolver::SkylineAddress* m = model.m_address.data();
    const int* t = model.m_columnTops.data();
    const int* T = model.m_blockTops.data();
    const int* F = model.m_firstBlocks.data();
    double* D = model.m_diagonal.data();
    if (!model.tri_symmetri(nullptr, B, neq, S, b, m, t, T, F, D, model.m_block2.data(), model.m_block.data()) ||
        !model.back_symmetri(nullptr, B, neq, S, b, m, t, T, F, D, nc, model.m_loads.data(), model.m_block.data()))
        return {};
    return Collect(model);
}

TEST(BlockedSteps, ForwardStepsDuringTheFactorizationChangeNothing) {
    ScratchWork work;
    // 200 doubles per block leave blocks reduced by several earlier ones;
    // 1000 a block reduced by its neighbour only.
    for (const int blockSize : {200, 1000})
        for (const bool prescribed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "block size " << blockSize << (prescribed ? ", prescribed" : ""));
            const Outcome calculated = Calculated(blockSize, prescribed);
            const Outcome steps = StepByStep(blockSize, prescribed);
            ASSERT_GT(calculated.blocks, 2);
            ASSERT_EQ(calculated.loads.size(), steps.loads.size());
            ASSERT_FALSE(steps.loads.empty());
            EXPECT_EQ(std::memcmp(calculated.loads.data(), steps.loads.data(), steps.loads.size() * sizeof(double)), 0);
            EXPECT_EQ(calculated.blockFiles, steps.blockFiles);
            EXPECT_EQ(calculated.steps, steps.steps);
            EXPECT_FALSE(steps.steps.empty());
        }
}

// Each block's elements and springs come from lists made once (by the
// preparation, or by the assembly when the blocks were laid out again after
// it), and a block is reduced by its neighbour alone or by several earlier
// ones. Every sum is made in the same order as in core, so the
// displacements are the in-core ones bit for bit (a spring and a prescribed
// displacement included); an element missing from a block's list, or listed
// twice, changes them.
TEST(BlockedSteps, BlockedSolutionsEqualTheInCoreOneBitForBit) {
    ScratchWork work;
    auto build = [](TestModel& model, int blockSize) {
        BuildCase(model, blockSize, true);
        model.m_nodes[40]->AddYueShu(1, YUESHU_SPRING, 250.0);
    };
    auto solve = [&](int blockSize) {
        calcframe::ResetMessageState();
        TestModel model;
        build(model, blockSize);
        return model.Calculate(nullptr, nullptr, nullptr) ? model.m_loads : std::vector<double>{};
    };
    auto solveListedByAssembly = [&](int blockSize) {
        calcframe::ResetMessageState();
        TestModel model;
        build(model, blockSize);
        const bool solved = model.CheckData() && model.Prepare() && model.Form_col() && model.Solve_Muti_Block(nullptr);
        return solved ? model.m_loads : std::vector<double>{};
    };
    // The deepest coupling of a block: i - F(i).
    auto deepest = [&](int blockSize) {
        TestModel model;
        build(model, blockSize);
        if (!model.CheckData() || !model.Prepare()) return -1;
        int depth = 0;
        for (int i = 1; i <= model.m_nBlockNum; ++i) depth = std::max(depth, i - model.m_firstBlocks[i]);
        return depth;
    };
    const std::vector<double> inCore = solve(INT_MAX);
    ASSERT_FALSE(inCore.empty());
    for (const auto& [blockSize, depth] : {std::pair{1000, 1}, std::pair{200, 2}}) {
        SCOPED_TRACE(testing::Message() << "block size " << blockSize);
        EXPECT_EQ(deepest(blockSize), depth);
        for (const std::vector<double>& blocked : {solve(blockSize), solveListedByAssembly(blockSize)}) {
            ASSERT_EQ(blocked.size(), inCore.size());
            EXPECT_EQ(std::memcmp(blocked.data(), inCore.data(), inCore.size() * sizeof(double)), 0);
        }
    }
}

}  // namespace
