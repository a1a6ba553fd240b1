// The entry sequence with the real calculation and result through the
// headless shell: the files of a run, and a reopened example recomputed.

#include <gtest/gtest.h>

#include <filesystem>

#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>

#include "movingloadbeam/ldjx_entry.h"
#include "movingloadbeam/ldjx_ji_suan.h"
#include "support/ldjx_page_doubles.h"
#include "support/ldjx_test_files.h"

namespace shell_run_test {

using namespace ldjxtest;

// The result object of the last run, kept for the comparison.
CLdjxCaseResult g_lastCombination;

class KeptResult : public CLdjxResult {
public:
    ~KeptResult() override { g_lastCombination = m_combination[1]; }
};

// A calculation whose second solve fails.
class SecondSolveFails : public CLdjxJiSuan {
public:
    int SolveFem(int cases) override { return ++solves_ == 2 ? 0 : CLdjxJiSuan::SolveFem(cases); }

private:
    int solves_ = 0;
};

// A batch run; with `reopenOnly` the user's run that opens the folder (the
// shell reopens the results beside the data) and cancels.
template <class Calc = CLdjxJiSuan>
dialogshell::HeadlessRun RunOnce(const std::string& folder, bool reopenOnly = false) {
    dialogshell::RunOptions options;
    options.folder = folder;
    if (reopenOnly)
        options.handlers.push_back({kDlgJiSuanId, [](ui::ScriptDialog& d) { EXPECT_TRUE(d.Click(ui::IDCANCEL)); }});
    return dialogshell::RunHeadless(
        [&] {
            return RunLdjxEntry<InputPageDouble, FigurePageDouble, TablePageDouble, Calc, KeptResult>(folder.c_str(),
                                                                                                   "");
        },
        std::move(options));
}

TEST(LxlRunShell, TwoSpanExampleRunsAndReopens) {
    TempFolder folder;
    std::filesystem::copy_file(std::string(LDJX_FIXTURES) + "/lxl-twospan/ZadeZuz_LDJX.dat",
                               folder.File("ZadeZuz_LDJX.dat"));
    auto run = RunOnce(folder.Path());
    EXPECT_TRUE(run.record.calculated) << dialogshell::DescribeRun(run);
    EXPECT_EQ(ReadBytes(folder.File("ZadeZuz_LDJX.res")), "DockBench_YXXResult_V1.0\n");
    for (const char* name : {"ZadeZuz_LDJX.dat", "ZadeZuz_LDJX.res.h2d", "ZadeZuz_LDJX.res.fem"})
        EXPECT_TRUE(std::filesystem::exists(folder.File(name))) << name;
    const CLdjxCaseResult first = g_lastCombination;
    ASSERT_FALSE(first.m_section.empty());
    // M_B of the example: −qL²/8 = −45 kN·m at the middle support (section 8).
    EXPECT_NEAR(first.m_section[8].m_v[2][0][0].m_f[2], -45.0, 0.05);

    g_lastCombination = CLdjxCaseResult{};
    run = RunOnce(folder.Path(), true);
    EXPECT_TRUE(run.record.reopened) << dialogshell::DescribeRun(run);
    ASSERT_EQ(g_lastCombination.m_section.size(), first.m_section.size());
    for (std::size_t k = 0; k < first.m_section.size(); ++k)
        EXPECT_EQ(g_lastCombination.m_section[k].m_v[2][0][0].m_f[2], first.m_section[k].m_v[2][0][0].m_f[2]);

    // A failed solve stops the run and leaves no result file behind.
    std::filesystem::remove(folder.File("ZadeZuz_LDJX.res"));
    run = RunOnce<SecondSolveFails>(folder.Path());
    EXPECT_FALSE(run.record.calculated);
    for (const char* name : {"ZadeZuz_LDJX.res", "ZadeZuz_LDJX.res.h2d", "ZadeZuz_LDJX.res.fem"})
        EXPECT_FALSE(std::filesystem::exists(folder.File(name))) << name << dialogshell::DescribeRun(run);
}

}  // namespace shell_run_test
