// The input page: its four tabs, the sketch with ink, a tab change that
// refreshes the chosen tab without redrawing, and 0x1601 / 0x1610 redrawing.

#include <string>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/resources.h>
#include <ui/requests.h>
#include <ui/backend.h>
#include <ui/messages.h>
#include <ui/script_backend.h>
#include <ui/user_input.h>

#include "irregularslab/yxb_input_page.h"
#include "irregularslab/yxb_pictures.h"
#include "irregularslab/yxb_ji_suan.h"
#include "irregularslab/yxb_result.h"
#include "yxb_test_support.h"

namespace yxb_input_page_test {

class YxbPageInput : public ::testing::Test {
protected:
    void SetUp() override {
        calc.m_pData = &data;
        calc.m_pResult = &result;
        input.SetObjects(&data, &calc, &result);
        ASSERT_EQ(input.CreatePage(nullptr), 1);
        ASSERT_EQ(input.PostCreate(), 1);
    }
    ui::ScriptBackend script{ui::ScriptBackend::Mode::Strict};
    ui::ScopedBackend installed{script};
    CYxbData data = yxbtest::FullSlab();
    CYxbResult result;
    CYxbJiSuan calc;
    CDlgYxbShuRu input;
};

TEST_F(YxbPageInput, FourTabsAndASketch) {
    ASSERT_EQ(input.GetPageCount(), 4);
    EXPECT_EQ(input.GetPageTitle(0), "基本信息");
    EXPECT_EQ(input.GetPageTitle(1), "荷载信息1");
    EXPECT_EQ(input.GetPageTitle(2), "荷载信息2");
    EXPECT_EQ(input.GetPageTitle(3), "计算参数");
    ASSERT_NE(input.GetCanvas(), nullptr);
    EXPECT_GT(input.GetCanvas()->GetEntityCount(), 10);
    EXPECT_EQ(input.m_switches.m_nHangNum, 4);
    // The sub-pages reach the page as their grandparent.
    EXPECT_EQ(input.m_jiHe.GetParent()->GetParent(), &input);
}

TEST_F(YxbPageInput, TabChangeRefreshesWithoutRedrawing) {
    const std::string sketch = input.GetCanvas()->WriteDxfBytes();
    // A point load added behind the grids shows once its tab is chosen; the
    // sketch shows it only once redrawn.
    data.m_HeZai.m_nJiZhongCount = 3;
    data.m_HeZai.ResizeJiZhong();
    input.Show(ui::ShowCmd::Show);  // the shell shows the page
    ASSERT_TRUE(ui::UserInput::Select(input.GetTabCtrl(), 2));
    EXPECT_EQ(input.m_heZai2.m_points.m_nHangNum, 3);
    EXPECT_EQ(input.GetCanvas()->WriteDxfBytes(), sketch);
    // 0x1610 and 0x1601 redraw.
    input.Send(ui::kMsgDataChanged, 0, 0);
    EXPECT_NE(input.GetCanvas()->WriteDxfBytes(), sketch);
    input.GetCanvas()->Draw_Line(0, 0, 1, 1);  // a mark that only a redraw takes away
    const std::string marked = input.GetCanvas()->WriteDxfBytes();
    data.m_InputSet.m_nCornerNo = 0;
    input.Send(ui::kMsgRefresh, 0, 0);
    EXPECT_NE(input.GetCanvas()->WriteDxfBytes(), marked);
    EXPECT_EQ(input.m_switches.GetCell(4, 2)->IsChecked(), false);
}

}  // namespace yxb_input_page_test

namespace yxb_input_page_test {

// The pictures embedded in this test module reach the toolkit's images.
TEST(YxbPagePictures, RegisteredUnderTheirNumbers) {
    calcframe::ResourceScope scope("IrregularSlabCoreTests");
    EXPECT_EQ(RegisterYxbPictures(), 4);
    for (const char* name : {"141", "142", "160", "161"}) EXPECT_NE(ui::FindImage(name), nullptr) << name;
}

}  // namespace yxb_input_page_test
