// The picture choice, the prestress predicate and, in a headless run, the
// prestress box, the selection tab's switches and the strength ratios kept
// as given.

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/shell_runner.h>
#include <ui/dialog.h>

#include "columnsection/zjm_entry.h"
#include "columnsection/zjm_pages.h"
#include "columnsection/zjm_templates.h"
#include "qbtest/scratch_folder.h"

namespace zjm_pages_test {

CZhuJMData Section(int shape, int kind = 0) {
    CZhuJMData d;
    d.nJMType = shape;
    d.nGouJianType = kind;
    return d;
}

TEST(ZjmPicture, ChoiceByShapeAndNoneForTheISection) {
    const char* names[] = {"IDR_WMF_ZJM_JX", "IDR_WMF_ZJM_YX", "IDR_WMF_ZJM_HX", "IDR_WMF_ZJM_YKFX", ""};
    for (int shape = 0; shape < 5; ++shape) EXPECT_EQ(zjmpage::PictureName(Section(shape)), names[shape]) << shape;
}

TEST(ZjmSwitch, PrestressOnlyForAPrecastPileOfShapeZeroOrThree) {
    EXPECT_TRUE(zjmpage::PrestressAllowed(Section(0)));
    EXPECT_TRUE(zjmpage::PrestressAllowed(Section(3)));
    for (int shape : {1, 2, 4}) EXPECT_FALSE(zjmpage::PrestressAllowed(Section(shape))) << shape;
    EXPECT_FALSE(zjmpage::PrestressAllowed(Section(0, 1)));
}

// A run on a fresh folder holding `data` (none: the default data), driven
// by the handler on the shell.
void RunZjm(const std::function<void(ui::ScriptDialog& shell)>& steps, const std::string& dataText = {}) {
    const qbtest::ScratchFolder scratch("zjm-pages-run");
    const std::filesystem::path& folder = scratch.dir();
    const std::string path = folder.string() + "/";
    if (!dataText.empty()) {
        FILE* f = std::fopen((path + "ZadeZuz_ZJM.dat").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(dataText.data(), 1, dataText.size(), f);
        std::fclose(f);
    }
    dialogshell::RunOptions options;
    options.folder = path;
    options.handlers.push_back({kDlgJiSuanId, [&](ui::ScriptDialog& d) {
                                    steps(d);
                                    EXPECT_TRUE(d.Click(ui::IDOK));
                                }});
    dialogshell::RunHeadless([&] { return RunZjmEntry(path.c_str(), ""); }, std::move(options));
}

TEST(ZjmPage, DefaultRectangleOffersPrestressAndTheButtonFollowsTheTick) {
    RunZjm([](ui::ScriptDialog& shell) {
        auto design = shell.Page(zjmpage::kDesignPageId);
        ASSERT_TRUE(design.has_value());
        EXPECT_TRUE(design->Item(zjmpage::kYylCheckId)->IsEnabled());
        EXPECT_EQ(design->Checked(zjmpage::kYylCheckId), 0);
        EXPECT_FALSE(design->Item(zjmpage::kYylButtonId)->IsEnabled());
        EXPECT_TRUE(design->Check(zjmpage::kYylCheckId, true));
        EXPECT_TRUE(design->Item(zjmpage::kYylButtonId)->IsEnabled());
        EXPECT_TRUE(shell.Page(zjmpage::kSelectionPageId).has_value());
        EXPECT_TRUE(shell.Page(zjmpage::kInputPageId).has_value());
    });
}

// Showing the pages writes no switch and no ratio: the run takes the tool's
// rules on its own copy (ApplyZjmRunRules), the base ratio of the prestress
// record too.
TEST(ZjmPage, ShowingThePagesKeepsTheSwitchesAsGiven) {
    CZjmToolData data;
    DescribeZjm(data);
    data.bJianJS = 0;
    data.bZhengJMJS = 0;
    data.bYYL = 1;
    data.bLieFeng = 0;
    data.bLieFengPJ = 0;
    data.pYYLData->m_dTransferRatio = 0.8;
    data.pYYLData->m_dBaseStrengthRatio = 1.0;

    CDlgZhuJMXuanJin selection;
    selection.m_pData = &data;
    selection.OnInitDialog();
    EXPECT_EQ(data.bJianJS, 0);
    EXPECT_EQ(data.bZhengJMJS, 0);

    CDlgZhuJMSheJi design;
    design.m_pData = &data;
    design.RefreshGrids();
    EXPECT_DOUBLE_EQ(data.pYYLData->m_dBaseStrengthRatio, 1.0);
    EXPECT_EQ(data.bLieFengPJ, 0);

    // A ring cannot be prestressed: the data keeps its switch, the ratio stays.
    data.nJMType = 2;
    data.pYYLData->m_dBaseStrengthRatio = 1.0;
    design.RefreshGrids();
    EXPECT_EQ(data.bYYL, 1);
    EXPECT_EQ(data.bLieFengPJ, 0);
    EXPECT_DOUBLE_EQ(data.pYYLData->m_dBaseStrengthRatio, 1.0);
}

// Button cells of the grades table that pick nothing leave the data alone.
TEST(ZjmPick, OtherCodesChangeNoData) {
    CZjmToolData data;
    DescribeZjm(data);
    CDlgZhuJMSheJi design;
    design.m_pData = &data;
    const CCustomJMData before = data.CustomRC;
    for (int code : {20120620, 20120621, 20140418}) {
        EXPECT_EQ(design.OnCellButton(0, code), 0);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(data.CustomRC.m_strConName[i], before.m_strConName[i]);
        EXPECT_EQ(data.CustomRC.m_strZJName[0], before.m_strZJName[0]);
        EXPECT_EQ(data.CustomRC.m_strGJName, before.m_strGJName);
        EXPECT_EQ(data.CustomRC.m_ZJProp[0].fy, before.m_ZJProp[0].fy);
    }
}

}  // namespace zjm_pages_test
