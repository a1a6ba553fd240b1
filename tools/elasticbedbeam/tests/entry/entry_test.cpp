// The entry through the headless shell: the descriptor, the work path and
// design-code edition of the call, the crane-run dialog as the
// calculation's run, confirmed or abandoned, and the result 1 either way.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdlib.h>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/script_backend.h>

#include "elasticbedbeam/djl_crane_anim.h"
#include "elasticbedbeam/djl_entry.h"

namespace entry_test {

namespace fs = std::filesystem;
using namespace elasticbedbeam;

class DjlEntry : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "djl-entry-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern + "/";
        fs::copy_file(std::string(DJL_FIXTURES) + "/djl-onecrane/ZadeZuz_DJL.dat", folder + "ZadeZuz_DJL.dat");
    }
    void TearDown() override { fs::remove_all(folder); }

    // The shell: Calculate with the crane dialog driven by `crane`, then OK.
    dialogshell::HeadlessRun Run(const char* title, std::function<void(ui::ScriptDialog&)> crane) {
        dialogshell::RunOptions options;
        options.strict = true;
        options.handlers.push_back({kDlgJiSuanId, [this](ui::ScriptDialog& d) {
                                        editionInside = G_guifan;
                                        pathInside = G_strWorkPath;
                                        d.Click(kShellCalculateId);
                                        EXPECT_TRUE(d.Click(ui::IDOK));
                                    }});
        options.handlers.push_back({kCraneAnimTemplate, std::move(crane)});
        return dialogshell::RunHeadless([&] { return RunDJLTool(folder.c_str(), title); }, std::move(options));
    }

    std::string folder;
    int editionInside = 0;
    std::string pathInside;
};

TEST(DjlEntryDescriptor, NamesFilesAndTabs) {
    CDJLData data;
    SetDJLDescriptor(&data);
    EXPECT_EQ(data.m_strCode, "DJL");
    EXPECT_EQ(data.m_strCaption, "弹性地基梁计算");
    EXPECT_EQ(data.m_strFileStem, "ZadeZuz_DJL");
    EXPECT_EQ(data.m_strFullName, "弹性地基梁计算工具");
    const int flags[10] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(data.m_nFlag[i], flags[i]) << i;
    ASSERT_EQ(data.m_nNumJt, 4);
    EXPECT_EQ(data.m_strJtTitle[2], "最不利位置查询");
    ASSERT_EQ(data.m_nNumJss, 2);
    EXPECT_EQ(data.m_strJssTitle[0], "简明计算书");
    EXPECT_EQ(data.m_strJssTitle[1], "详细计算书");
}

// The cranes stepped on the fake clock and confirmed: the documents are
// written, the work path restored, edition 2011 during the call.
TEST_F(DjlEntry, CalculatedThroughTheCraneRun) {
    calcframe::Scoped<std::string> before(G_strWorkPath, std::string("/earlier/"));
    G_guifan = 2002;
    int steps = 0;
    const auto run = Run("", [&](ui::ScriptDialog& d) {
        EXPECT_EQ(d.Caption(), "门机位置示意图");
        EXPECT_FALSE(d.IsEnabled(ui::IDOK));
        EXPECT_FALSE(d.IsVisible(kM2EditId));  // one crane
        d.Backend().AdvanceTime(std::chrono::milliseconds(60 * 500));
        steps = static_cast<CDJLCraneAnimDlg&>(d.GetDialog()).m_run.Step();
        EXPECT_TRUE(d.IsEnabled(ui::IDOK));
        EXPECT_FALSE(d.IsEnabled(ui::IDCANCEL));
        EXPECT_TRUE(d.Click(ui::IDOK));
    });
    EXPECT_EQ(run.result, 1) << dialogshell::DescribeRun(run);
    EXPECT_TRUE(run.clean) << dialogshell::DescribeRun(run);
    EXPECT_EQ(run.record.tool, "弹性地基梁计算工具");
    EXPECT_TRUE(run.record.calculated);
    EXPECT_GT(steps, 0);
    EXPECT_EQ(editionInside, 2011);
    EXPECT_EQ(pathInside, folder);
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    for (const char* name : {"ZadeZuz_DJL_jss0.rtf", "ZadeZuz_DJL_jss1.rtf", "ZadeZuz_DJL_jt3.dxf", "ZadeZuz_DJL.res"})
        EXPECT_TRUE(fs::exists(folder + name)) << name;
}

// "返回" abandons the run: no documents, the quiet depth as found, and the
// entry still answers 1.
TEST_F(DjlEntry, AbandonedRunWritesNoDocuments) {
    calcframe::ResetMessageState();
    const int depth = calcframe::QuietDepth();
    const auto run = Run("弹性地基梁", [](ui::ScriptDialog& d) {
        d.Backend().AdvanceTime(std::chrono::milliseconds(1000));
        EXPECT_TRUE(d.Click(kBackId));
    });
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(run.record.tool, "弹性地基梁");
    EXPECT_FALSE(run.record.calculated);
    EXPECT_EQ(calcframe::QuietDepth(), depth);
    EXPECT_FALSE(fs::exists(folder + "ZadeZuz_DJL_jss0.rtf"));
    EXPECT_FALSE(fs::exists(folder + "ZadeZuz_DJL_jss1.rtf"));
}

}  // namespace entry_test
