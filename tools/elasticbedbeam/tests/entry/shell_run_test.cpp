// The tool in the headless shell as the engineer meets it: a crane run
// abandoned with "返回" keeps every file of the last finished calculation
// and leaves the window as that calculation left it, and the result
// table's rows follow the figure tab shown.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>
#include <stdlib.h>
#include <string>

#include <calcframe/dxf.h>
#include <calcframe/dxf_wnd.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/controls.h>
#include <ui/script_backend.h>

#include "elasticbedbeam/djl_crane_anim.h"
#include "elasticbedbeam/djl_entry.h"
#include "elasticbedbeam/djl_pages.h"

namespace cancel_test {

namespace fs = std::filesystem;
using namespace elasticbedbeam;

class DjlShellRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "djl-cancel-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern + "/";
        fs::copy_file(std::string(DJL_FIXTURES) + "/djl-onecrane/ZadeZuz_DJL.dat", folder + "ZadeZuz_DJL.dat");
    }
    void TearDown() override { fs::remove_all(folder); }

    // Calculate with the crane dialog driven by `crane`, `then` on the
    // shell, and `close`.
    dialogshell::HeadlessRun Run(std::function<void(ui::ScriptDialog&)> crane, int close,
                                 std::function<void(ui::ScriptDialog&)> then = {}) {
        dialogshell::RunOptions options;
        options.strict = true;
        options.handlers.push_back({kDlgJiSuanId, [close, then](ui::ScriptDialog& d) {
                                        d.Click(kShellCalculateId);
                                        if (then) then(d);
                                        EXPECT_TRUE(d.Click(close));
                                    }});
        options.handlers.push_back({kCraneAnimTemplate, std::move(crane)});
        return dialogshell::RunHeadless([&] { return RunDJLTool(folder.c_str(), ""); }, std::move(options));
    }
    // Every file of the folder with its bytes.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }

    std::string folder;
};

TEST_F(DjlShellRun, BackKeepsTheLastCalculationsFiles) {
    const auto finished = Run(
        [](ui::ScriptDialog& d) {
            d.Backend().AdvanceTime(std::chrono::milliseconds(200 * 500));
            EXPECT_TRUE(d.Click(ui::IDOK));
        },
        ui::IDOK);
    ASSERT_TRUE(finished.record.calculated) << dialogshell::DescribeRun(finished);
    const auto before = Contents();
    // The data, the result, both documents and the figures.
    ASSERT_GE(before.size(), 8u);
    ASSERT_TRUE(before.count("ZadeZuz_DJL.res"));

    for (int close : {ui::IDCANCEL, ui::IDOK}) {
        const auto abandoned = Run(
            [](ui::ScriptDialog& d) {
                d.Backend().AdvanceTime(std::chrono::milliseconds(1500));
                EXPECT_TRUE(d.Click(kBackId));
            },
            close);
        EXPECT_TRUE(abandoned.record.cancelled) << dialogshell::DescribeRun(abandoned);
        EXPECT_FALSE(abandoned.record.calculated);
        if (close == ui::IDCANCEL) {
            EXPECT_EQ(Contents(), before);
        } else {
            // OK saves the data as it stands; every output stays.
            auto after = Contents();
            after.erase("ZadeZuz_DJL.dat");
            auto outputs = before;
            outputs.erase("ZadeZuz_DJL.dat");
            EXPECT_EQ(after, outputs);
        }
    }
}

// The tab titles of the shell and, per figure tab, the drawing it shows
// once selected (which redraws it from the tool's objects).
struct ShellOutputs {
    std::vector<std::string> tabs;
    std::map<std::string, std::string> drawings;
};
ShellOutputs ReadOutputs(ui::ScriptDialog& d) {
    ShellOutputs outputs;
    auto* tabs = dynamic_cast<ui::TabControl*>(d.Item(kShellTabId));
    if (!tabs) return outputs;
    for (int i = 0; i < tabs->GetItemCount(); ++i) {
        outputs.tabs.push_back(tabs->GetItemText(i));
        d.Select(kShellTabId, i);
        if (auto* preview = dynamic_cast<CDxfWnd*>(d.Item(kShellFirstViewId + i)); preview && preview->m_pDxf)
            outputs.drawings[outputs.tabs.back()] = preview->m_pDxf->WriteDxfBytes();
    }
    d.Select(kShellTabId, 0);
    return outputs;
}

// UX-3: "返回" in the second calculation of a session: the first one's
// tabs stay, each figure redraws as it was, and the information panel
// stays empty (the run's bed-coefficient trace is not a message for it).
class DjlShellBack : public DjlShellRun {};

TEST_F(DjlShellBack, LeavesTheWindowAsTheLastCalculationLeftIt) {
    ShellOutputs finished, abandoned;
    bool infoShown = true;
    std::string info;
    dialogshell::RunOptions options;
    options.strict = true;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    ASSERT_TRUE(d.Click(kShellCalculateId));
                                    finished = ReadOutputs(d);
                                    ASSERT_TRUE(d.Click(kShellCalculateId));
                                    abandoned = ReadOutputs(d);
                                    infoShown = d.IsVisible(kShellInfoId);
                                    if (auto* panel = dynamic_cast<ui::RichText*>(d.Item(kShellInfoId)))
                                        info = panel->GetPlainText();
                                    EXPECT_TRUE(d.Click(ui::IDCANCEL));
                                }});
    // The first crane run confirmed once done, the second left with "返回".
    options.handlers.push_back({kCraneAnimTemplate, [](ui::ScriptDialog& d) {
                                    d.Backend().AdvanceTime(std::chrono::milliseconds(200 * 500));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    options.handlers.push_back({kCraneAnimTemplate, [](ui::ScriptDialog& d) {
                                    d.Backend().AdvanceTime(std::chrono::milliseconds(1500));
                                    EXPECT_TRUE(d.Click(kBackId));
                                }});
    const auto run = dialogshell::RunHeadless([&] { return RunDJLTool(folder.c_str(), ""); }, std::move(options));
    EXPECT_TRUE(run.record.cancelled) << dialogshell::DescribeRun(run);
    ASSERT_EQ(finished.tabs.size(), 7u) << "the first calculation's tabs";
    EXPECT_EQ(abandoned.tabs, finished.tabs);
    EXPECT_EQ(finished.drawings.size(), 4u);
    for (const auto& [title, drawing] : finished.drawings)
        EXPECT_TRUE(abandoned.drawings[title] == drawing) << title << " drawn otherwise after 返回";
    EXPECT_FALSE(infoShown) << info;
    EXPECT_EQ(info, "");
}

// Each figure tab shown rebuilds the result table: the extreme query's
// force type and extreme, the position query's crane position and M1.
TEST_F(DjlShellRun, ResultTableRowsFollowTheFigureShown) {
    std::vector<std::pair<std::string, int>> seen;
    const auto run = Run(
        [](ui::ScriptDialog& d) {
            d.Backend().AdvanceTime(std::chrono::milliseconds(200 * 500));
            EXPECT_TRUE(d.Click(ui::IDOK));
        },
        ui::IDOK,
        [&](ui::ScriptDialog& d) {
            auto* tabs = dynamic_cast<ui::TabControl*>(d.Item(kShellTabId));
            std::optional<ui::ScriptDialog> page = d.Page(kTablePageTemplate);
            ASSERT_TRUE(tabs && page);
            CDJLResultTable& table = static_cast<CDJLTablePage&>(page->GetDialog()).m_table;
            for (int i = tabs->GetItemCount() - 1; i >= 0; --i) {
                const std::string title = tabs->GetItemText(i);
                if (title != "最不利位置查询" && title != "计算结果查询" && title != "计算简图") continue;
                EXPECT_TRUE(d.Select(kShellTabId, i));
                seen.emplace_back(title, table.m_nHangNum);
                if (title == "计算结果查询") {
                    EXPECT_EQ(table.GetHangLieString(2, 1), "门机位置");
                    EXPECT_EQ(table.GetHangLieString(3, 1), "门机M`1~位置(m)");
                } else if (title == "最不利位置查询") {
                    EXPECT_EQ(table.GetHangLieString(2, 1), "内力类型");
                    EXPECT_EQ(table.GetHangLieString(3, 1), "最大最小");
                }
            }
        });
    ASSERT_TRUE(run.record.calculated) << dialogshell::DescribeRun(run);
    const std::vector<std::pair<std::string, int>> expected = {
        {"计算结果查询", 3}, {"最不利位置查询", 3}, {"计算简图", 1}};
    EXPECT_EQ(seen, expected);
}

}  // namespace cancel_test
