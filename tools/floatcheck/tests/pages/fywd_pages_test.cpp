// The floating-stability input page and its sub-pages, without a display:
// the tabs, the cell count that the ballast table follows, the equal
// division's question and the irregular-caisson dialog's cancel.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdlib.h>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <gravitymodel/caisson_dialogs.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "floatcheck/fywd_pages.h"
#include "fywd_test_support.h"

namespace fywd_pages_test {

using namespace floatcheck;

// Drives the floating-stability input page through a strict script backend instead of a display.
// Each test calls Open(), changes something by a table edit, a direct write, a refresh message or
// a button command, and then reads back the data block, a table or the sketch canvas. The page
// works on a raw pointer to the data block that the fixture owns, so both sides see the same
// values. Answers to message boxes are queued on the script before the command that raises the
// box.
class FywdPages : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the page goes before its host window and data
    // block, and the scoped backend before the script it refers to.
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    std::unique_ptr<CFuYouToolData> data = std::make_unique<CFuYouToolData>();
    ui::Window host;
    CDlgFuYouTool page;

    // ASSERT_ macros return without a value, so this helper has to be void. The page receives its
    // data block before CreatePage() and PostCreate(), and both must return 1.
    void Open() {
        fywd_test::MakeBox(data->m_ChenXiang);
        ASSERT_TRUE(host.Create(nullptr, {0, 0, 1000, 700}));
        page.SetObjects(data.get(), nullptr, nullptr);
        ASSERT_EQ(page.CreatePage(&host), 1);
        ASSERT_EQ(page.PostCreate(), 1);
    }
    std::vector<std::string> Tabs() {
        std::vector<std::string> titles;
        for (int i = 0; i < page.GetTabCtrl().GetItemCount(); ++i) titles.push_back(page.GetTabCtrl().GetItemText(i));
        return titles;
    }
    std::vector<double> Widths() const {
        return {data->m_ChenXiang.m_HQB.begin(), data->m_ChenXiang.m_HQB.end()};
    }
    // A page without a canvas counts as zero entities, so the sketch check fails instead of
    // dereferencing null.
    std::size_t SketchEntities() const { return page.GetCanvas() ? page.GetCanvas()->m_aEntity.size() : 0; }
};

TEST_F(FywdPages, TabsSketchAndCellCountFollowedByTheBallastTable) {
    Open();
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"沉箱尺寸", "计算信息"}));
    EXPECT_GT(SketchEntities(), 10u);
    CGRQWFYWDYZTable& ballast = page.BallastPage().m_ballastTable;
    // Cell n stands in column n + 1: three cells end at column 4, and after the change to five
    // they end at column 6.
    EXPECT_NE(ballast.GetHangLieString(1, 4), "---");  // third cell of three
    EXPECT_EQ(ballast.GetHangLieString(1, 5), "---");

    auto& sizes = page.CaissonPage().m_sizeTable;
    // Table rows start at 1, so 0 can mean that the row was not found.
    int countRow = 0;
    for (int row = 1; row <= sizes.m_nHangNum && !countRow; ++row)
        if (sizes.GetHangLieString(row, 3) == "横腔个数") countRow = row;
    ASSERT_GT(countRow, 0);
    // One typed cell has to reach the caisson, the parameters and the ballast table, with no
    // refresh sent by the test.
    ASSERT_TRUE(sizes.CommitText(countRow, 4, "5")) << sizes.LastRefusal();
    EXPECT_EQ(data->m_ChenXiang.m_nHQ, 5);
    EXPECT_EQ(data->m_Param.m_nHengQiang, 5);
    EXPECT_NE(ballast.GetHangLieString(1, 6), "---");
    EXPECT_EQ(ballast.GetHangLieString(1, 7), "---");
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// A count above the parameters' ten heights is cut to ten and reported.
TEST_F(FywdPages, CellCountAboveTenIsBounded) {
    Open();
    // Written past the size table, so the bound has to be applied by the refresh.
    data->m_ChenXiang.m_nHQ = 12;
    page.Send(ui::kMsgRefresh, 0, 0);
    EXPECT_EQ(data->m_Param.m_nHengQiang, CGRQWFuYouWenDingParam::kMaxRows);
}

TEST_F(FywdPages, NoToTheEqualDivisionKeepsEveryWidth) {
    Open();
    // Unequal widths make an unwanted division visible; with equal ones the comparison would pass
    // either way.
    data->m_ChenXiang.m_HQB[0] = 3.0;
    data->m_ChenXiang.m_HQB[1] = 5.0;
    const std::vector<double> before = Widths();
    script.AnswerBox(ui::IDNO, "警告", "均分横腔尺寸会覆盖已经交互的各横腔尺寸，是否继续?");
    page.CaissonPage().SendCommand(kEqualWidthsButtonId);
    EXPECT_EQ(Widths(), before);
    script.AnswerBox(ui::IDYES, "警告");
    page.CaissonPage().SendCommand(kEqualWidthsButtonId);
    EXPECT_DOUBLE_EQ(data->m_ChenXiang.m_HQB[0], data->m_ChenXiang.m_HQB[1]);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// Cancel in the irregular-caisson dialog (the stand-in's answer 2) changes
// neither the tables nor the sketch.
TEST_F(FywdPages, CancelledIrregularDialogChangesNothing) {
    Open();
    // The folder override is a scoped object and has to outlive both button commands below.
    gravitymodel::ScopedCaissonDialogsFolder folder(DIALOGS_STUB_DIR);
    ASSERT_TRUE(folder.Applied());
    ::setenv("CAISSON_STUB_ANSWER", "2", 1);
    ::setenv("CAISSON_STUB_NZQ", "7", 1);
    page.GetCanvas()->Draw_Line(0, 0, 1, 1);  // a mark that only a redraw takes away
    const std::string marked = page.GetCanvas()->WriteDxfBytes();
    const std::string sizes = page.CaissonPage().m_sizeTable.GetHangLieString(1, 2);
    const int columns = data->m_ChenXiang.m_nZQ;
    page.CaissonPage().SendCommand(kIrregularButtonId);
    EXPECT_EQ(data->m_ChenXiang.m_nZQ, columns);
    EXPECT_EQ(page.GetCanvas()->WriteDxfBytes(), marked);  // not redrawn
    EXPECT_EQ(page.CaissonPage().m_sizeTable.GetHangLieString(1, 2), sizes);

    ::setenv("CAISSON_STUB_ANSWER", "1", 1);
    // The same command with answer 1 takes the 7 columns, which shows that the cancel, not an
    // inactive stub, kept the old count.
    page.CaissonPage().SendCommand(kIrregularButtonId);
    EXPECT_EQ(data->m_ChenXiang.m_nZQ, 7);
    EXPECT_NE(page.GetCanvas()->WriteDxfBytes(), marked);
    ::unsetenv("CAISSON_STUB_ANSWER");
    ::unsetenv("CAISSON_STUB_NZQ");
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace fywd_pages_test
