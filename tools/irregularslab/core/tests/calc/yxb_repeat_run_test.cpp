// Two calculations of one slab in one process give the same model and the
// same numbers: the mesh's node and element order does not depend on what
// ran before.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/text_file.h>

#include "yxb_slab_runs.h"

namespace yxb_repeat_run_test {

// Everything a run leaves: the result file and its three companions (the
// model with its solution, the model data, the contour object).
struct RunBytes {
    std::string result, h2d, fem, chg;
};

RunBytes Calculated(yxbtest::SlabRun& run) {
    RunBytes out;
    EXPECT_EQ(run.Calculate(), 1);
    auto file = calcframe::TextFile::ToMemory();
    EXPECT_EQ(run.result.SaveData(file.get()), 1);
    out.result = file->Bytes();
    EXPECT_TRUE(run.result.FemBytes(out.h2d, out.fem, out.chg));
    return out;
}

TEST(YxbRunRepeat, TwoRunsInOneProcessGiveEqualNumbers) {
    // A slab of every feature: openings, an arc edge, a load of each kind.
    yxbtest::SlabRun first(yxbtest::ExampleSlab("features"));
    const RunBytes a = Calculated(first);
    // The same object again, then a fresh one after other meshing.
    const RunBytes again = Calculated(first);
    yxbtest::SlabRun other(yxbtest::ExampleSlab("circle"));
    Calculated(other);
    yxbtest::SlabRun second(yxbtest::ExampleSlab("features"));
    const RunBytes b = Calculated(second);
    for (const RunBytes* r : {&again, &b}) {
        EXPECT_EQ(r->result, a.result);
        EXPECT_EQ(r->h2d, a.h2d);
        EXPECT_EQ(r->fem, a.fem);
        EXPECT_EQ(r->chg, a.chg);
    }
    EXPECT_GT(a.h2d.size(), 1000u);
}

}  // namespace yxb_repeat_run_test
