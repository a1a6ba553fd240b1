// The result file and its two model files: written whole, read into a
// fresh result, refused whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "calc/ldjx_calc_support.h"

namespace result_files_test {

using ldjxtest::BeamRun;
using ldjxtest::ReadBytes;
using ldjxtest::WriteBytes;

struct ModelSize {
    std::size_t nodes, elements, loads, lines;
    bool operator==(const ModelSize&) const = default;
};
ModelSize SizeOf(CLdjxResult& r) {
    return {r.Driver().m_nodes.size(), r.Driver().m_elements.size(), r.Driver().m_loads.size(), r.Model().m_cLine.size()};
}

TEST(LxlResult, ThreeFilesWrittenAndReadBack) {
    BeamRun run;
    run.Spans(2, 6.0f, 0.75f);
    run.data.m_fDeadAll = 10.0f;
    ASSERT_EQ(run.Calculate(), 1);
    const std::string path = run.folder.File("ZadeZuz_LDJX.res");
    ASSERT_EQ(run.result.SaveData(path), 1);
    EXPECT_EQ(ReadBytes(path), "DockBench_YXXResult_V1.0\n");
    EXPECT_TRUE(std::filesystem::exists(path + ".h2d"));
    EXPECT_TRUE(std::filesystem::exists(path + ".fem"));

    CLdjxResult fresh;
    ASSERT_EQ(fresh.LoadData(path), 1);
    EXPECT_EQ(SizeOf(fresh), SizeOf(run.result));
    EXPECT_EQ(fresh.Driver().m_loads, run.result.Driver().m_loads);
    EXPECT_EQ(fresh.bModified(), 0);
    // A second load replaces the model, it does not add to it.
    ASSERT_EQ(fresh.LoadData(path), 1);
    EXPECT_EQ(SizeOf(fresh), SizeOf(run.result));

    // Refused whole: the result stays as it was.
    const ModelSize before = SizeOf(fresh);
    const std::string h2d = ReadBytes(path + ".h2d");
    struct Damage {
        const char* name;
        std::function<void()> apply;
    } damages[] = {
        {"wrong tag", [&] { WriteBytes(path, "DockBench_YXXResult_V2.0\n"); }},
        {"cut model file", [&] { WriteBytes(path + ".h2d", h2d.substr(0, h2d.size() / 2)); }},
        {"missing model file", [&] { std::filesystem::remove(path + ".h2d"); }},
        {"missing text model", [&] { std::filesystem::remove(path + ".fem"); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        ASSERT_EQ(run.result.SaveData(path), 1);
        d.apply();
        EXPECT_EQ(fresh.LoadData(path), 0);
        EXPECT_EQ(SizeOf(fresh), before);
    }
    // A folder that cannot be written: 0.
    EXPECT_EQ(run.result.SaveData(run.folder.File("missing/ZadeZuz_LDJX.res")), 0);
}

}  // namespace result_files_test
