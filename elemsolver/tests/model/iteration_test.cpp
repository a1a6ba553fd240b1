// Iterative re-solution with saved loads, and stopping a calculation.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <winport/message_box.h>

#include "calcframe/messages.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"

namespace iteration_test {

namespace {

using namespace femtest;

// A cantilever of four beams with a load at its tip.
void BuildCantilever(TestModel& model, double tipLoad) {
    MakePlaneFrame(model);
    for (int i = 0; i <= 4; ++i) AddNode(model, i, 0);
    Fix(*model.m_nodes[0], {0, 1, 2});
    // The axial part is tied to the same parameter, so scaling every saved load by one number
    // matches building the model with another tipLoad.
    AddNodeLoad(*model.m_nodes[4], 1, {0.5 * tipLoad, tipLoad, 0});
    for (int i = 1; i <= 4; ++i) AddBeam(model, i, i + 1, 1e4, 300);
    // The links are made here, so callers may go straight to Calculate.
    model.SetNodeInElement();
}

class FemIterationTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
    ScratchWork work_;
};

// Solves once, scales the saved loads by -3 and solves again as iteration 2. The loads then equal
// those of a tip load of -10 * -3 = 30, so the result must agree with a new model built that way.
TEST_P(FemIterationTest, LaterIterationWithChangedSavedLoadsEqualsAFreshSolve) {
    const int blockSize = GetParam();
    TestModel iterated;
    BuildCantilever(iterated, -10.0);
    iterated.m_nSolveMode = 2;
    iterated.m_nBlockSize = blockSize;
    int iteration = 1;
    ASSERT_EQ(iterated.Calculate(nullptr, nullptr, &iteration), 1);
    // The 12 free freedoms give column heights 1, 2, 3 and then 4, 5, 6 three times, 51 entries in
    // all. That exceeds a block size of 12 but fits easily into 1000000, so both storage paths
    // run.
    EXPECT_EQ(iterated.m_nBlockNum > 1, blockSize < 1000);
    for (double& value : iterated.m_savedLoads) value *= -3.0;
    iteration = 2;
    ASSERT_EQ(iterated.Calculate(nullptr, nullptr, &iteration), 1);

    TestModel fresh;
    BuildCantilever(fresh, 30.0);
    ASSERT_EQ(fresh.Calculate(nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(iterated.m_loads.size(), fresh.m_loads.size());
    for (std::size_t i = 0; i < fresh.m_loads.size(); ++i)
        EXPECT_NEAR(iterated.m_loads[i], fresh.m_loads[i], 1e-12 * std::fabs(fresh.m_loads[i]) + 1e-15) << i;
}

INSTANTIATE_TEST_SUITE_P(InCoreAndBlocked, FemIterationTest, ::testing::Values(1000000, 12));

// No parameter is set in a TEST_F, so GetParam must not be called here; the modes are looped over
// instead.
TEST_F(FemIterationTest, IterationBeforeTheFirstIsRefused) {
    for (int mode : {1, 2}) {
        TestModel model;
        BuildCantilever(model, -10.0);
        model.m_nSolveMode = mode;
        int iteration = 2;
        // Cleared for each mode, or the message left by mode 1 would satisfy the check for mode 2.
        calcframe::ResetMessageState();
        EXPECT_EQ(model.Calculate(nullptr, nullptr, &iteration), 0) << mode;
        EXPECT_TRUE(HasInfo("迭代求解必须从第1次开始 !"));
    }
}

// Sets the model's abort flag from the first progress report.
class AbortingView : public calcframe::MessageView {
public:
    // Keeps only a reference, so the model must outlive the view.
    explicit AbortingView(CFemBase& model) : model_(model) {}
    void Append(const calcframe::Message&) override {}
    void Clear() override {}
    void SetWindowVisible(bool) override {}
    void SetProgress(int) override { model_.m_nAbort = 1; }

private:
    CFemBase& model_;
};

TEST_F(FemIterationTest, AbortFromAProgressReportStopsTheSolution) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend useBoxes(&boxes);
    for (int blockSize : {1000000, 12}) {
        TestModel model;
        BuildCantilever(model, -10.0);
        model.m_nBlockSize = blockSize;
        AbortingView view(model);
        calcframe::SetMessageView(&view);
        // The recorder is shared by both runs; clearing it lets each run expect exactly one box.
        boxes.Clear();
        const int result = model.Calculate(nullptr, nullptr, nullptr);
        // The view is a local of this loop, so it is unregistered before any assertion can leave
        // the function and destroy it.
        calcframe::SetMessageView(nullptr);
        EXPECT_EQ(result, 0) << blockSize;
        ASSERT_EQ(boxes.Shown().size(), 1u) << blockSize;
        // The text shows where the abort was noticed: while forming the stiffness matrix when
        // working in blocks, while solving the equations when everything is in memory.
        EXPECT_EQ(boxes.Shown()[0].text,
                  blockSize < 1000 ? "在形成总刚时计算被强行终止!" : "在求解方程时计算被强行终止!");
    }
}

}  // namespace

}  // namespace iteration_test
