// The host-mode input page in the headless shell: its rows, the
// shoulder-block toggle, the cell limits and the page start.

#include <gtest/gtest.h>

#include <filesystem>

#include <calcframe/globals.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <toolframe/tool_entry_run.h>

#include "wavethrust/bll_host_page.h"

namespace {

namespace fs = std::filesystem;
using namespace wavethrust;

TEST(WtHostPage, RowsToggleLimitsAndPageStart) {
    // mkdtemp overwrites the X's in place, so pattern holds the real folder name afterwards and
    // the path with its slash can only be built from it then.
    std::string pattern = (fs::temp_directory_path() / "bllhost-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const std::string folder = pattern + "/";
    // Points into data the shell owns, so it is dereferenced only inside the handler. After the
    // run it is only tested for null, which tells whether the handler reached the page.
    CBoLangLiHostData* seen = nullptr;
    std::string exePath;

    dialogshell::RunOptions options;
    options.strict = true;
    options.folder = folder;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    // A failed ASSERT in here returns from the handler only, not
                                    // from the test; the check on seen after the run still reports
                                    // it.
                                    std::optional<ui::ScriptDialog> page = d.Page(kBllHostTemplate);
                                    ASSERT_TRUE(page);
                                    exePath = G_strExePath;
                                    // The cast is to a reference, so a page of another type throws
                                    // instead of giving null.
                                    auto& input = dynamic_cast<CDlgBLLHostInput&>(page->GetDialog());
                                    seen = input.m_table.m_pData;
                                    ui::ScriptTable table = page->Table(kBllHostPlaceholder);
                                    EXPECT_EQ(input.m_table.m_nHangNum, 3);
                                    // The two columns fit the table's place.
                                    EXPECT_GE(input.m_table.GetRect().Width(), input.m_table.TableArea().cx);
                                    EXPECT_EQ(table.Text(1, 1), "是否有护肩方块");
                                    EXPECT_EQ(table.Text(2, 1), "建筑物前水底坡度i");
                                    EXPECT_EQ(table.Text(3, 1), "是否修改波浪力数据");
                                    // Switching the block on inserts the height as row 2 and moves
                                    // the slope to row 3 and the override to row 4. The row
                                    // numbers below are the new ones.
                                    EXPECT_TRUE(table.Toggle(1, 2));
                                    EXPECT_EQ(input.m_table.m_nHangNum, 4);
                                    EXPECT_EQ(table.Text(2, 1), "护肩高(m)");
                                    // The default height of 1.0, shown with three decimals.
                                    EXPECT_EQ(table.Text(2, 2), "1.000");
                                    EXPECT_TRUE(table.Commit(2, 2, "1.5"));
                                    table.Commit(3, 2, "-1");  // below the limit: refused
                                    EXPECT_EQ(table.Text(3, 2), "0.000");
                                    EXPECT_TRUE(table.Toggle(4, 2));
                                    // The cells write straight into the data.
                                    const CBLSectionData& s = seen->m_section;
                                    // Read before OK is clicked, so the values cannot have come
                                    // from a transfer on closing.
                                    EXPECT_EQ(s.m_ext.HasShoulderBlock, 1);
                                    EXPECT_EQ(s.m_ext.ShoulderBlockHeight, 1.5);
                                    EXPECT_EQ(s.m_ext.BedSlope, 0.0);
                                    EXPECT_EQ(s.m_nOverride, 1);
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    const auto run = dialogshell::RunHeadless(
        [&] {
            // RunToolShell takes the guard, so it is made before the shell starts and lives until
            // the shell has returned.
            toolframe::WorkPathGuard guard(folder.c_str());
            auto data = std::make_unique<CBoLangLiHostData>();
            BoLangLiHostDescriptor(*data, 0);
            toolframe::ShellMode mode;
            mode.standAlone = 0;
            // The base calculation class is enough, because the handler never presses the
            // calculate button. Ownership of the data passes to the shell here.
            return toolframe::RunToolShell<CDlgBLLHostInput, CJiSuanBase, CBoLangLiHostRes>(std::move(data), guard,
                                                                                           mode);
        },
        std::move(options));
    EXPECT_TRUE(seen) << dialogshell::DescribeRun(run);
    EXPECT_FALSE(exePath.empty());
    EXPECT_EQ(exePath.back(), '/');

    fs::remove_all(pattern);
}

}  // namespace
