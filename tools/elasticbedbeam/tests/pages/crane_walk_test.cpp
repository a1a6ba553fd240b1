// The crane walk on its thread: done ahead of the animation, stopped by
// "返回".

#include <gtest/gtest.h>

#include <calcframe/messages.h>

#include "djl_run_support.h"
#include "elasticbedbeam/djl_crane_anim.h"

namespace crane_walk_test {

using State = CDJLCraneRun::State;

// The walk runs ahead of the animation: once it is done the run can be
// finished with no position shown, and the result holds every position.
TEST(DjlCraneWalk, WalkDoneBeforeTheAnimation) {
    DjlCalculated c("djl-onecrane");
    calcframe::ResetMessageState();
    int documents = 0;
    CDJLCraneRun run(&c.data, &c.result);
    run.m_cFenXi.m_onDocuments = [&](CDJLFenXi&) { ++documents; };
    ASSERT_TRUE(run.Start());
    run.WaitForWalk();
    EXPECT_EQ(run.Solved(), run.Count());
    EXPECT_EQ(run.Step(), 0);
    EXPECT_TRUE(run.Poll());
    EXPECT_EQ(run.GetState(), State::Complete);
    EXPECT_EQ(c.result.m_vPosRes.size(), static_cast<std::size_t>(run.Count()));
    EXPECT_TRUE(run.Finish());
    EXPECT_EQ(documents, 1);
}

// "返回" while the walk runs stops it: the positions it solved stay fewer
// than all or all, never more, the result goes back to the one before the
// walk, whatever the walk had solved when it stopped, and nothing is
// finished.
TEST(DjlCraneWalk, AbandonStopsTheWalk) {
    DjlCalculated c("djl-default");
    calcframe::ResetMessageState();
    const std::size_t before = c.result.m_vPosRes.size();
    CDJLCraneRun run(&c.data, &c.result);
    ASSERT_TRUE(run.Start());
    run.Abandon();
    EXPECT_EQ(run.GetState(), State::Abandoned);
    EXPECT_LE(run.Solved(), run.Count());
    EXPECT_EQ(c.result.m_vPosRes.size(), before);
    EXPECT_FALSE(run.Finish());
}

}  // namespace crane_walk_test
