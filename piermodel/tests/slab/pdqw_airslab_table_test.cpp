// The hollow-core piece table without a window: the two groups side by
// side, rows by hole shape and count, batch checks, and the equal spacings
// following the edits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piermodel/pdqw_airslab_table.h"

namespace pdqw_airslab_table_test {

using Texts = std::vector<std::string>;

// Drives the hollow-core piece table by row and column, with the texts of one group in columns 1
// and 2 and of the other in 3 and 4. The table works directly on the piece that pSlab points to,
// so the pointer is set before the first ReSetCellData and the piece has to outlive the table.
// Changes to the piece or to the batch flags show up in the rows only after another ReSetCellData.
// An edit takes two steps, CommitText to store the value and AfterDataChange to update what
// depends on it.
Texts Column(CPDQWAirSlabTable& t, int column) {
    Texts texts;
    for (int r = 1; r <= t.m_nHangNum; ++r) texts.push_back(t.GetHangLieString(r, column));
    return texts;
}

TEST(PmAirSlabTable, GroupsByShapeAndCount) {
    CPDQWAirSlab piece;
    CPDQWAirSlabTable t;
    t.pSlab = &piece;
    ASSERT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(Column(t, 1), (Texts{"上下板宽差值Δ`B~(mm)", "下边高h`1~(mm)", "上边高h`2~(mm)", "槽宽h`3~(mm)", "槽深t(mm)",
                                   "槽下边距e(mm)"}));
    // The right group has only four rows here, so its column is filled up with empty texts to the
    // length of the left one.
    EXPECT_EQ(Column(t, 3), (Texts{"孔洞数", "孔洞类型", "孔洞直径d(mm)", "d`1~(mm)", "", ""}));
    EXPECT_EQ(t.GetCell(1, 2)->TipText(), "Δ`B~=下板宽-上板宽");
    EXPECT_EQ(t.GetCell(1, 4)->Limits()->second, 100);
    EXPECT_EQ(t.GetCell(2, 4)->ChoiceTexts().size(), 6u);
    EXPECT_EQ(t.ColumnWidth(3), 130);

    piece.Num = 5;
    piece.hole.shape = 2;
    t.ReSetCellData();
    EXPECT_EQ(Column(t, 3), (Texts{"孔洞数", "孔洞类型", "孔洞宽b(mm)", "孔洞高h(mm)", "抹角宽t`1~(mm)", "抹角高t`2~(mm)",
                                   "孔边距c(mm)", "d`1~(mm)"}));
    EXPECT_EQ(t.GetCell(3, 4)->Limits()->second, 499);
    EXPECT_EQ(t.GetCell(5, 4)->Limits()->second, 125);

    t.bBatch = 1;
    t.ReSetCellData();
    EXPECT_EQ(Column(t, 1), (Texts{"是否修改板尺寸", "是否修改榫槽信息"}));
    EXPECT_EQ(Column(t, 3), (Texts{"是否修改孔洞信息", ""}));
    // Switching a check on opens its rows beneath it, indented by two spaces, so the hole count
    // moves to row 2.
    t.bEditHole = 1;
    t.ReSetCellData();
    EXPECT_EQ(t.GetHangLieString(2, 3), "  孔洞数");
}

TEST(PmAirSlabTable, EqualSpacingsFollowTheEdits) {
    CPDQWAirSlab piece;
    piece.Num = 5;
    piece.hole.shape = 1;
    piece.hole.d = 300;
    CPDQWAirSlabTable t;
    t.pSlab = &piece;
    t.ReSetCellData();
    ASSERT_TRUE(t.CommitText(3, 4, "300"));  // the hole width row
    t.AfterDataChange(3, 4);
    ASSERT_EQ(piece.pos.spaces.size(), 4u);
    // (2500 - 290 - 300 - 140) / 4 = 442.5: the width less two edge distances of 145, one hole
    // width and two grooves of 70.
    EXPECT_DOUBLE_EQ(piece.pos.spaces[0], 442.5);
    ASSERT_TRUE(t.CommitText(1, 2, "80"));  // the width difference
    t.AfterDataChange(1, 2);
    // B2 is in metres and the difference in millimetres: 2.5 - 0.08 = 2.42.
    EXPECT_DOUBLE_EQ(piece.B2, 2.42);
    // Values that no calculation would give, so any recalculation is noticed.
    piece.pos.spaces = {1, 2, 3, 4};
    t.AfterDataChange(4, 4);  // the height row leaves the spacings
    EXPECT_EQ(piece.pos.spaces, (std::vector<double>{1, 2, 3, 4}));
    // With equal spacing off, even the width difference row leaves the entered values alone.
    piece.pos.SameSpace = 0;
    t.AfterDataChange(1, 2);
    EXPECT_EQ(piece.pos.spaces, (std::vector<double>{1, 2, 3, 4}));
}

}  // namespace pdqw_airslab_table_test
