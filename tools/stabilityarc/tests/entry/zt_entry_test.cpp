// The stability tool's descriptors, the default example (a regression
// anchor for the circle and its factor) and the stand-alone run, headless.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include <dialogshell/shell_runner.h>
#include <gravitymodel/duanmian.h>

#include "stabilityarc/zhengti_ji_suan.h"
#include "stabilityarc/ztwd_entry.h"

namespace zt_entry_test {

namespace fs = std::filesystem;

TEST(ZtEntryDescriptor, StandAloneAndHost) {
    CZhengTiWenDingData alone, host;
    stabilityarc::DescribeStandAlone(alone);
    stabilityarc::DescribeHost(host);
    // Both descriptors must agree on everything in this loop; only the file stem and the full
    // name, checked after it, tell them apart.
    for (const CZhengTiWenDingData* d : {&alone, &host}) {
        EXPECT_EQ(d->m_strCode, "ZTWD");
        EXPECT_EQ(d->m_strCaption, "整体稳定计算");
        EXPECT_EQ(d->m_nFlag[0], 1);
        EXPECT_EQ(d->m_nFlag[1], 0);
        EXPECT_EQ(d->m_nFlag[4], 0);
        EXPECT_EQ(d->m_nFlag[7], 1);
        ASSERT_EQ(d->m_nNumJt, 1);
        EXPECT_EQ(d->m_strJtTitle[0], "整体稳定结果简图");
        ASSERT_EQ(d->m_nNumJss, 1);
        EXPECT_EQ(d->m_strJssTitle[0], "计算书");
    }
    EXPECT_EQ(alone.m_strFileStem, "ZadeZuz_ZTWD");
    EXPECT_EQ(alone.m_strFullName, "整体稳定计算工具");
    EXPECT_EQ(host.m_strFileStem, "JiSuanZTWD");
    EXPECT_EQ(host.m_strFullName, "整体稳定计算");
}

// The default example as the entry builds it: on a caisson section's domain.
struct DefaultExample {
    // The order matters: the nodes need the domain pointer, and the fixed nodes are rebuilt last
    // so that they follow the example's lines and not the defaults.
    DefaultExample() {
        data.m_pDomain = &section.DiCeng.SoilDomain;
        data.AddDefaultNodes();
        data.SetDefaultExample();
        data.RebuildFixedNodes();
    }
    // Declared before data, which points into it, so it is built first and destroyed last. A
    // copied DefaultExample would still point at the original's section.
    gravitymodel::CGRQWDuanMian_ChenXiang section;
    CZhengTiWenDingData data;
};

TEST(ZtEntryDefaultExample, TheExampleAsGiven) {
    DefaultExample e;
    const CZhengTiWenDingData& d = e.data;
    EXPECT_EQ(d.m_HuaDongMian[0].nMuBiao, 1);
    EXPECT_DOUBLE_EQ(d.m_HuaDongMian[0].dXc, 14.0);
    EXPECT_DOUBLE_EQ(d.m_HuaDongMian[0].dYc, 17.0);
    EXPECT_DOUBLE_EQ(d.m_HuaDongMian[0].dR, 27.0);
    EXPECT_EQ(d.m_DiMianXian.SegCount, 4);
    EXPECT_DOUBLE_EQ(d.m_DiMianXian.Get_Yi(4), 18.0);
    EXPECT_EQ(d.m_KaiWaXian.SegCount, 3);
    EXPECT_DOUBLE_EQ(d.m_ShuiWeiXian.Y0, -3.0);
    EXPECT_DOUBLE_EQ(d.m_dJiSuanT, 30.0);
    ASSERT_EQ(d.m_DiZhi.HoleCount, 3);
    const double positions[] = {-10.0, 20.0, 50.0};
    for (std::size_t i = 0; i < 3; ++i) {
        const gravitymodel::CMTBZZK& hole = d.m_DiZhi.Holes[i];
        EXPECT_DOUBLE_EQ(hole.Position, positions[i]);
        EXPECT_DOUBLE_EQ(hole.TopElev, 7.0);
        ASSERT_EQ(hole.LayerCount, 3);
        EXPECT_DOUBLE_EQ(hole.Layers[2].BottomElev, -20.0);
    }
    const gravitymodel::CSoilLayerDomain& domain = *d.m_pDomain;
    ASSERT_EQ(domain.NodesAdd.size(), 2u);
    // The same 18 as the ground line's elevation at index 4 above; a fresh default node has 0
    // here.
    EXPECT_DOUBLE_EQ(domain.NodesAdd[1].Y, 18.0);
    ASSERT_EQ(domain.Layers.size(), 2u);
    EXPECT_EQ(domain.Layers[0].Name, "地层1");
    // Positive numbers name added nodes, zero and negative ones the fixed nodes taken from the
    // lines.
    EXPECT_EQ(domain.Layers[0].NodeNos, (std::vector<int>{1, -1, 0, -5, -6, -7}));
    EXPECT_DOUBLE_EQ(domain.Layers[1].LoadStartDay, 20.0);
    EXPECT_DOUBLE_EQ(domain.Layers[1].LoadEndDay, 30.0);
}

// The example's circle and its factor, the same on every run.
TEST(ZtEntryDefaultExample, RepeatedRunsGiveTheSameCircleAndFactor) {
    std::vector<double> factors;
    for (int run = 0; run < 2; ++run) {
        // Everything is built anew in each pass, so the second run cannot lean on state left by
        // the first.
        DefaultExample e;
        CZhengTiWenDingJiSuan calc;
        CZhengTiWenDingRes res;
        calc.m_pData = &e.data;
        calc.m_pResult = &res;
        ASSERT_EQ(calc.CheckData(), 1);
        ASSERT_EQ(calc.JiSuan(), 1);
        // The calculation must leave the given circle as it was set.
        EXPECT_DOUBLE_EQ(e.data.m_HuaDongMian[0].dXc, 14.0);
        EXPECT_DOUBLE_EQ(e.data.m_HuaDongMian[0].dR, 27.0);
        factors.push_back(res.m_dK[0]);
    }
    // The two runs must match exactly; only the comparison with the recorded factor allows a
    // tolerance, half a unit in the ninth decimal.
    EXPECT_EQ(factors[0], factors[1]);
    EXPECT_NEAR(factors[0], 1.029132043, 5e-9);
}

class ZtEntryRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder. The
        // closing slash is needed because file names are appended directly.
        folder = (fs::temp_directory_path() / ("zt_entry_" + std::to_string(::getpid()))).string() + "/";
        // Clears what an earlier process with the same id may have left, since the first test
        // relies on a fresh folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    dialogshell::HeadlessRun Run(const char* title) {
        dialogshell::RunOptions options;
        options.folder = folder;
        // The same folder goes to the shell's options and to the tool itself, so both work in one
        // place.
        return dialogshell::RunHeadless([&] { return stabilityarc::RunStandAlone(folder.c_str(), title); },
                                        std::move(options));
    }
    std::string folder;
};

TEST_F(ZtEntryRun, FreshFolderGivesTheFilesAndAnEmptyTitleKeepsTheName) {
    const auto run = Run("");
    EXPECT_TRUE(run.record.calculated) << dialogshell::DescribeRun(run);
    EXPECT_EQ(run.record.tool, "整体稳定计算工具");
    // Each name is the stand-alone stem plus a suffix; the 0 in the last two is the index of the
    // single drawing and the single report.
    for (const char* name : {"ZadeZuz_ZTWD.dat", "ZadeZuz_ZTWD.res", "ZadeZuz_ZTWD_jt0.dxf", "ZadeZuz_ZTWD_jss0.rtf"})
        EXPECT_TRUE(fs::exists(folder + name)) << name << "\n" << dialogshell::DescribeRun(run);
    // No working file with ZTWDTmp in its name may remain after the run.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("ZTWDTmp"), std::string::npos);
    // Opened as binary so that the comparison covers the exact bytes: the whole result file is
    // this one line.
    std::ifstream res(folder + "ZadeZuz_ZTWD.res", std::ios::binary);
    std::ostringstream bytes;
    bytes << res.rdbuf();
    EXPECT_EQ(bytes.str(), "ZTWDRes10\n");

    // A second run in the folder the first one filled; a title that is not empty replaces the
    // tool's own name in the record.
    EXPECT_EQ(Run("码头整体稳定").record.tool, "码头整体稳定");
}

}  // namespace zt_entry_test
