// The berthing member table without a window: rows by type and switches,
// millimetre display, and the right corbels following the left ones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piermodel/pdqw_kcgj_table.h"

namespace pdqw_kcgj_table_test {

using Texts = std::vector<std::string>;

// Needs a ReSetCellData first, which sets m_nHangNum; rows count from 1 and column 1 holds the
// caption.
Texts Captions(CPDQWKCGJTable& t) {
    Texts captions;
    for (int r = 1; r <= t.m_nHangNum; ++r) captions.push_back(t.GetHangLieString(r, 1));
    return captions;
}

TEST(PmBerthingTable, RowsByTypeAndSwitches) {
    CPDQWKCGJ member;
    CPDQWKCGJTable t;
    t.m_pKCGJ = &member;
    // Takes out the t row. Later rows move up by one, so h is row 5 here but row 6 once the row is
    // back.
    t.m_bHide = 1;
    ASSERT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(Captions(t), (Texts{"b(mm)", "b1(mm)", "b2(mm)", "b4(mm)", "h(mm)", "h1(mm)", "h2(mm)", "h3(mm)"}));
    EXPECT_EQ(t.GetHangLieString(1, 2), "1450");
    EXPECT_EQ(t.GetCell(5, 2)->Limits()->second, 1e6);

    t.m_bHide = 0;
    member.SPC = 1;
    member.EAR = 1;
    t.m_nHintBitmap = 301;
    t.ReSetCellData();
    EXPECT_EQ(Captions(t), (Texts{"b(mm)", "b1(mm)", "b2(mm)", "b4(mm)", "t(mm)", "h(mm)", "h1(mm)", "h2(mm)",
                                  "h3(mm)", "水平撑", "  截面宽(mm)", "  截面高(mm)", "  水平距离(m)", "  竖向距离(m)",
                                  "  牛腿顶宽(mm)", "  牛腿顶高(mm)", "  牛腿底高(mm)", "  牛腿厚(mm)", "前边梁牛腿",
                                  "  顶宽(mm)", "  顶高(mm)", "  底高(mm)", "  牛腿厚(mm)"}));
    // Units differ between neighbouring rows: brace sizes are shown as stored, while corbel sizes
    // are held in metres and multiplied by 1000.
    EXPECT_EQ(t.GetHangLieString(11, 2), "300.000");  // brace sizes already in mm
    EXPECT_EQ(t.GetHangLieString(18, 2), "300.000");  // corbel thickness 0.3 m
    EXPECT_EQ(t.GetCell(13, 2)->TipText(), "水平撑中心距码头前沿距离(m)");
    EXPECT_EQ(t.GetCell(15, 2)->TipBitmap(), 301);
    EXPECT_EQ(t.GetCell(18, 2)->TipBitmap(), 0);

    ASSERT_TRUE(t.CommitText(20, 2, "450"));
    t.AfterDataChange(20, 2);
    EXPECT_DOUBLE_EQ(member.LEAR.BT, 0.45);
    // The table has rows for the left corbel only; AfterDataChange carries the new size over to
    // the right one. Row 16 does the same for the brace's corbels.
    EXPECT_DOUBLE_EQ(member.REAR.BT, 0.45);
    ASSERT_TRUE(t.CommitText(16, 2, "250"));
    t.AfterDataChange(16, 2);
    EXPECT_DOUBLE_EQ(member.REARSPC.HT, 0.25);

    member.SPC = member.EAR = 0;
    t.ReSetCellData();
    // Nine size rows and the two switch rows remain.
    EXPECT_EQ(t.m_nHangNum, 11);
}

}  // namespace pdqw_kcgj_table_test
