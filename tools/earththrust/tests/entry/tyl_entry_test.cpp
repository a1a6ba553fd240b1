// The earth-pressure tool's descriptors and its stand-alone run, headless.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <dialogshell/shell_runner.h>

#include "core/et_test_support.h"
#include "earththrust/tyl_entry.h"

namespace fs = std::filesystem;

namespace {

TEST(EtEntryDescriptor, TabsByModeAndCraneRails) {
    CTuYaLiData alone;
    earththrust::DescribeStandAlone(alone);
    EXPECT_EQ(alone.m_strCode, "MTYL");
    EXPECT_EQ(alone.m_strFileStem, "ZadeZuz_TYL");
    EXPECT_EQ(alone.m_strFullName, "土压力计算工具");
    EXPECT_EQ(alone.m_nNumJt, 2);
    EXPECT_EQ(alone.m_strJtTitle[1], "土压力分布图");
    EXPECT_EQ(alone.m_nNumJss, 1);
    ASSERT_EQ(alone.backLayers.layers.size(), 1u);
    EXPECT_DOUBLE_EQ(alone.backLayers.layers[0].thickness, 15.0);

    // A third crane rail adds two figures and one report in either mode (static 3 to 5 and 3 to 4,
    // seismic 2 to 4 and 2 to 3) and puts 工艺1 in front of the first figure's title. At equal rails
    // the seismic run has one figure and one report fewer than the static one.
    struct Case {
        bool seismic;
        int rails, figures, reports;
        const char* firstFigure;
    } cases[] = {{false, 2, 3, 3, "计算简图"},
                 {false, 3, 5, 4, "工艺1计算简图"},
                 {true, 2, 2, 2, "计算简图"},
                 {true, 3, 4, 3, "工艺1计算简图"}};
    for (const Case& c : cases) {
        CTuYaLiData d;
        if (c.seismic)
            earththrust::DescribeHostSeismic(d, c.rails);
        else
            earththrust::DescribeHostStatic(d, c.rails);
        EXPECT_EQ(d.m_nNumJt, c.figures);
        EXPECT_EQ(d.m_nNumJss, c.reports);
        EXPECT_EQ(d.m_strJtTitle[0], c.firstFigure);
        EXPECT_EQ(d.seismic, c.seismic ? 1 : 0);
        EXPECT_EQ(d.m_strFileStem, c.seismic ? "DzTYL" : "JsTYL");
        EXPECT_EQ(d.m_strCode, "MTYL");
    }
}

class EtEntryRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // The trailing slash is needed because file names are appended to the string directly.
        folder = (fs::temp_directory_path() / ("et_entry_" + std::to_string(::getpid()))).string() + "/";
        // Clears what an aborted run with the same process id may have left; copy_file below
        // throws if its target already exists.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The run saves its data file in place, so it works on a copy and the committed fixture
        // stays unchanged.
        fs::copy_file(ettest::Fixture("tyl-default/ZadeZuz_TYL.dat"), folder + "ZadeZuz_TYL.dat");
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string folder;
};

TEST_F(EtEntryRun, BatchRunLeavesDataResultFiguresAndDocument) {
    dialogshell::RunOptions options;
    options.folder = folder;
    const auto run =
        dialogshell::RunHeadless([&] { return earththrust::RunStandAlone(folder.c_str(), ""); }, std::move(options));
    EXPECT_TRUE(run.record.calculated) << dialogshell::DescribeRun(run);
    EXPECT_EQ(run.record.tool, "土压力计算工具");
    // Compares the whole file, so anything written after this one line fails the test.
    EXPECT_EQ(ettest::ReadBytes(folder + "ZadeZuz_TYL.res"), "TYLRes10\n");
    // The data file is saved as it was read, byte for byte.
    EXPECT_EQ(ettest::ReadBytes(folder + "ZadeZuz_TYL.dat"), ettest::ReadBytes(ettest::Fixture("tyl-default/ZadeZuz_TYL.dat")));
    // Indices count from 0: the two figures and one report that DescribeStandAlone announces.
    for (const char* name : {"ZadeZuz_TYL_jt0.dxf", "ZadeZuz_TYL_jt1.dxf", "ZadeZuz_TYL_jss0.rtf"})
        EXPECT_TRUE(fs::exists(folder + name)) << name << "\n" << dialogshell::DescribeRun(run);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("TYLTmp"), std::string::npos);
    const std::string rtf = ettest::ReadBytes(folder + "ZadeZuz_TYL_jss0.rtf");
    // Searches the raw RTF bytes, where ASCII digits and dots stand unescaped.
    EXPECT_NE(rtf.find("2.1.4.1"), std::string::npos);
}

}  // namespace
