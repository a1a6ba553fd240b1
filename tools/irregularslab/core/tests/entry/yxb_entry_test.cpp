// The irregular slab's entry run, headless, with stand-in pages,
// calculation and result.

#include <unistd.h>

#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <dialogshell/dlg_base.h>
#include <dialogshell/shell_runner.h>

#include "irregularslab/yxb_entry.h"
#include "yxb_page_stand_ins.h"
#include "yxb_test_support.h"

namespace yxb_entry_test {

namespace fs = std::filesystem;

using yxbtest::FigureStandIn;
using yxbtest::InputStandIn;
using yxbtest::TableStandIn;
using yxbtest::g_seen;
bool g_failAllocation = false;

class CalcStandIn : public CJiSuanBase {
public:
    CalcStandIn() {
        // The run constructs this class itself from a template argument, so a test has no object
        // to configure and sets a global flag instead. Throwing here means that CheckData is never
        // reached.
        if (g_failAllocation) throw std::bad_alloc();
    }
    int CheckData() override {
        const CJsDataBase& d = *m_pData;
        // The order is code, file stem, caption, full name. A title replaces the last part alone:
        // with "示例 异形板" the caption stays 异形板内力计算.
        g_seen.push_back("data " + d.m_strCode + " " + d.m_strFileStem + " " + d.m_strCaption + " " +
                         d.m_strFullName);
        return 1;
    }
    int JiSuan() override { return 1; }
};

class ResultStandIn : public CJsResultBase {
public:
    int LoadData(const std::string&) override { return 0; }
    int SaveData(const std::string&) override { return 1; }
};

int RunSlab(const std::string& folder, const char* title) {
    return irregularslab::RunYxbEntry<InputStandIn, FigureStandIn, TableStandIn, CalcStandIn, ResultStandIn>(
        folder.c_str(), title);
}

class YxbEntryRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The closing slash matters, since the tests append file names directly, as in folder +
        // "temp".
        folder = (fs::temp_directory_path() / ("yxb_entry_" + std::to_string(::getpid()))).string() + "/";
        // A folder left by an earlier process with the same id could hold a stored slab, which
        // would spoil the comparison with default data.
        fs::remove_all(folder);
        fs::create_directories(folder);
        g_seen.clear();
        g_failAllocation = false;
        // Both start values are chosen to be telling: G_guifan has to change to 2011, while
        // G_strWorkPath has to come back as "/before/".
        G_guifan = 98;
        G_strWorkPath = "/before/";
    }
    void TearDown() override {
        fs::remove_all(folder);
        g_failAllocation = false;
    }
    std::string folder;
};

TEST_F(YxbEntryRun, BatchRunWithThreePages) {
    dialogshell::RunOptions options;
    options.folder = folder;
    const auto run = dialogshell::RunHeadless([&] { return RunSlab(folder, ""); }, std::move(options));
    EXPECT_TRUE(run.record.calculated) << dialogshell::DescribeRun(run);
    EXPECT_EQ(run.record.tool, "异形板内力计算");
    EXPECT_EQ(G_guifan, 2011);
    EXPECT_EQ(G_strWorkPath, "/before/");
    // UX-3: the solver's scratch folder goes, and the temp/ folder it made.
    EXPECT_FALSE(fs::exists(folder + "temp"));
    EXPECT_EQ(g_seen, (std::vector<std::string>{"page input", "page figure", "page table",
                                                "data MYXB ZadeZuz_YXB 异形板内力计算 异形板内力计算"}));
    // The data file written at close loads back equal.
    CYxbData fresh;
    // The folder holds no stored slab in this test, so the run is expected to save the same bytes
    // as an untouched CYxbData.
    const std::string expected = yxbtest::Saved(fresh);
    EXPECT_EQ(yxbtest::ReadBytes(folder + "ZadeZuz_YXB.dat"), expected);
    CYxbData back;
    ASSERT_EQ(back.LoadData(folder + "ZadeZuz_YXB.dat"), 1);
    EXPECT_EQ(yxbtest::Saved(back), expected);
}

TEST_F(YxbEntryRun, TitleExistingTempFolderAndAStoredSlab) {
    fs::create_directories(folder + "temp");
    CYxbData full = yxbtest::FullSlab();
    // The file has the name the run itself uses. A run that ignored it and saved default data
    // would change the bytes compared at the end.
    ASSERT_EQ(full.SaveData(folder + "ZadeZuz_YXB.dat"), 1);
    dialogshell::RunOptions options;
    options.folder = folder;
    const auto run = dialogshell::RunHeadless([&] { return RunSlab(folder, "示例 异形板"); }, std::move(options));
    EXPECT_TRUE(run.record.calculated) << dialogshell::DescribeRun(run);
    EXPECT_EQ(run.record.tool, "示例 异形板");
    EXPECT_EQ(g_seen.back(), "data MYXB ZadeZuz_YXB 异形板内力计算 示例 异形板");
    EXPECT_TRUE(fs::is_directory(folder + "temp")) << "a temp/ folder the run found stays";
    EXPECT_EQ(yxbtest::ReadBytes(folder + "ZadeZuz_YXB.dat"), yxbtest::ReadBytes(yxbtest::FixturePath("yxb_full.dat")));
}

TEST_F(YxbEntryRun, AllocationFailureAndEmptyWorkPath) {
    g_failAllocation = true;
    dialogshell::RunOptions options;
    options.folder = folder;
    options.answers = {winport::IDOK};
    const auto run = dialogshell::RunHeadless([&] { return RunSlab(folder, ""); }, std::move(options));
    EXPECT_EQ(run.result, winport::IDCANCEL);
    EXPECT_TRUE(run.clean);  // one box, answered
    // G_guifan is set even when the run fails, and the work path is put back on this way out too.
    EXPECT_EQ(G_guifan, 2011);
    EXPECT_EQ(G_strWorkPath, "/before/");

    // An empty work path: one box, nothing written.
    dialogshell::RunOptions refused;
    refused.answers = {winport::IDOK};
    const auto empty = dialogshell::RunHeadless([&] { return RunSlab("", ""); }, std::move(refused));
    EXPECT_EQ(empty.result, winport::IDCANCEL);
    EXPECT_TRUE(empty.clean);
    EXPECT_EQ(G_strWorkPath, "/before/");
    // With an empty work path, the folder name plus "temp" would be a relative path, so a stray
    // folder would appear in the current directory.
    EXPECT_FALSE(fs::exists("temp"));
}

}  // namespace yxb_entry_test
