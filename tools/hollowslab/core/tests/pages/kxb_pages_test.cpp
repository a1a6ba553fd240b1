// The input page in a headless run: its four tabs, the sketch and the
// picture with ink, the estimate, and the tabs' refresh after a change.

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/resources.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/dialog.h>

#include "hollowslab/kxb_entry.h"
#include "hollowslab/kxb_pages.h"
#include "qbtest/scratch_folder.h"

namespace kxb_pages_test {

dialogshell::HeadlessRun RunOnInputPage(const std::function<void(CDlgKXBInput& page)>& steps) {
    const qbtest::ScratchFolder scratch("kxb-pages-run");
    const std::filesystem::path& folder = scratch.dir();
    const std::string path = folder.string() + "/";
    dialogshell::RunOptions options;
    options.folder = path;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    auto input = d.Page(prestresskit::kInputPageId);
                                    ASSERT_TRUE(input.has_value());
                                    steps(dynamic_cast<CDlgKXBInput&>(input->GetDialog()));
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    auto run = dialogshell::RunHeadless([&] { return RunKxbEntry(path.c_str(), ""); }, std::move(options));
    return run;
}

TEST(KxbPage, FourTabsSketchPictureAndEstimate) {
    RunOnInputPage([](CDlgKXBInput& page) {
        ASSERT_EQ(page.GetPageCount(), 4);
        EXPECT_EQ(page.GetPageTitle(0), "基本信息");
        EXPECT_EQ(page.GetPageTitle(1), "预应力参数");
        EXPECT_EQ(page.GetPageTitle(2), "配筋信息");
        EXPECT_EQ(page.GetPageTitle(3), "其它信息");
        ASSERT_NE(page.GetCanvas(), nullptr);
        EXPECT_GT(page.GetCanvas()->GetEntityCount(), 0);
        EXPECT_GT(page.m_wmf.GetEntityCount(), 4);
        // Six lines, the fourth the slab's own.
        const std::string& estimate = page.m_steel.m_strEstimate;
        EXPECT_NE(estimate.find("不考虑受压区的预应力钢筋，只考虑非预应力钢筋时估算\r\n"), std::string::npos) << estimate;
        EXPECT_NE(estimate.find("实配受拉区预应力钢筋截面面积为：2800.000(mm2)。\r\n"), std::string::npos) << estimate;
        // The pretensioned slab offers no indirect reinforcement.
        EXPECT_FALSE(page.m_other.GetDlgItem(prestresskit::kIndirectButtonId)->IsVisible());
        // A change of the holes shows in the sketch at the next refresh.
        const int before = page.GetCanvas()->GetEntityCount();
        page.SlabData()->n = 0;
        page.RefreshAll();
        EXPECT_NE(page.GetCanvas()->GetEntityCount(), before);
        EXPECT_EQ(page.m_basic.m_table.m_nHangNum, 14);
    });
}

// A pretensioned slab is told why it has no indirect reinforcement.
TEST(KxbPage, PretensionedSlabHasNoIndirectReinforcement) {
    int form = -1;
    const auto run = RunOnInputPage([&](CDlgKXBInput& page) {
        page.SlabData()->bLocalCompression = 1;
        page.m_other.Refresh();
        EXPECT_FALSE(page.m_other.GetDlgItem(prestresskit::kIndirectButtonId)->IsVisible());
        page.m_other.OnIndirectButton();
        form = page.SlabData()->nIndirectForm;
    });
    EXPECT_EQ(form, 1);
    bool told = false;
    for (const std::string& line : run.transcript) told = told || line.find("对于先张法, 可以不考虑局部受压验算.") != std::string::npos;
    EXPECT_TRUE(told);
}

}  // namespace kxb_pages_test
