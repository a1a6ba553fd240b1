// The entry sequence through the headless shell with page doubles: the
// title, the work path on every way out, the order in which the objects
// go, and an exception stopped at the entry.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <dialogshell/dlg_base.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/dialog.h>

#include "movingloadbeam/ldjx_entry.h"
#include "support/ldjx_page_doubles.h"
#include "support/ldjx_test_files.h"

namespace entry_test {

// What the doubles saw when they went, in order.
std::vector<std::string> g_gone;

void Gone(const std::string& who) { g_gone.push_back(who + (G_strWorkPath == "/earlier/" ? " restored" : " open")); }

using ldjxtest::FigurePageDouble;
using ldjxtest::InputPageDouble;
using ldjxtest::TablePageDouble;

class CalcDouble : public CJiSuanBase {
public:
    ~CalcDouble() override { Gone("calculation"); }
};

class ResultDouble : public CJsResultBase {
public:
    ~ResultDouble() override { Gone("result"); }
    int SaveData(const std::string&) override { return 1; }
};

class ThrowingCalc : public CJiSuanBase {
public:
    ThrowingCalc() { throw std::runtime_error("no calculation"); }
};

class LxlEntry : public ::testing::Test {
protected:
    void SetUp() override {
        g_gone.clear();
        ldjxtest::g_pageGone = [](const char* page) { Gone(page); };
    }
    void TearDown() override { ldjxtest::g_pageGone = nullptr; }
    dialogshell::HeadlessRun Run(int button, const char* title) {
        dialogshell::RunOptions options;
        options.folder = folder.Path();
        options.handlers.push_back({kDlgJiSuanId, [button](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(button)); }});
        return dialogshell::RunHeadless(
            [&] {
                return RunLdjxEntry<InputPageDouble, FigurePageDouble, TablePageDouble, CalcDouble, ResultDouble>(
                    folder.Path().c_str(), title);
            },
            std::move(options));
    }
    ldjxtest::TempFolder folder;
    calcframe::Scoped<std::string> earlier{G_strWorkPath, std::string("/earlier/")};
};

TEST_F(LxlEntry, TitleWorkPathAndTheOrderObjectsGo) {
    auto run = Run(ui::IDOK, "");
    EXPECT_EQ(run.result, ui::IDOK);
    EXPECT_EQ(run.record.tool, "流动机械最不利位置确定");
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    // The data went and the work path came back before the pages went.
    EXPECT_EQ(g_gone, (std::vector<std::string>{"figure restored", "table restored", "result restored",
                                                "calculation restored", "input restored"}));

    run = Run(ui::IDCANCEL, "  ");
    EXPECT_EQ(run.result, ui::IDCANCEL);
    EXPECT_EQ(run.record.tool, "  ");
    EXPECT_EQ(G_strWorkPath, "/earlier/");
}

TEST_F(LxlEntry, AnExceptionEndsTheEntryWithZero) {
    dialogshell::RunOptions options;
    options.folder = folder.Path();
    const auto run = dialogshell::RunHeadless(
        [&] {
            return RunLdjxEntry<InputPageDouble, FigurePageDouble, TablePageDouble, ThrowingCalc, ResultDouble>(
                folder.Path().c_str(), "");
        },
        std::move(options));
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(G_strWorkPath, "/earlier/");
    EXPECT_EQ(g_gone, (std::vector<std::string>{"input open"}));
    bool boxShown = false;
    for (const std::string& line : run.transcript) boxShown |= line.find("无法继续运行") != std::string::npos;
    EXPECT_TRUE(boxShown) << dialogshell::DescribeRun(run);
    // A program that ran it does not take it for a finished calculation.
    EXPECT_TRUE(run.record.stopped);
    EXPECT_FALSE(run.record.calculated);
    EXPECT_NE(run.record.stop.find("无法继续运行"), std::string::npos) << run.record.stop;
}

}  // namespace entry_test
