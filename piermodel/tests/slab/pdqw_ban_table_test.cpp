// The deck slab table without a window: rows by kind, type and batch
// checks, the piece count rebuilding the arrays, piece buttons, and the
// length the unequal pieces take.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ui/messages.h>

#include "piermodel/pdqw_ban_table.h"

namespace pdqw_ban_table_test {

using Texts = std::vector<std::string>;

// Rebuilds the deck slab table for different slabs and modes and compares the captions row by row,
// counting rows from 1. The table edits the slab behind pBan in place, and ReSetCellData may also
// reset slab fields that do not suit the chosen type. Kind, batch flags, expansion and axis names
// are therefore set before it is called. Edits go through CommitText and then AfterDataChange,
// which passes the new value on to the piece arrays.
Texts Captions(CPDQWBanTable& t) {
    Texts captions;
    for (int r = 1; r <= t.m_nHangNum; ++r) captions.push_back(t.GetHangLieString(r, 1));
    return captions;
}

// Finds a row by its caption, so a test need not know its position. Rows start at 1, which leaves
// 0 free to mean that the caption is absent.
int RowOf(CPDQWBanTable& t, const std::string& caption) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (t.GetHangLieString(r, 1) == caption) return r;
    return 0;
}

TEST(PmSlabTable, GeneralSlabRows) {
    CPDQWBan slab;
    CPDQWBanTable t;
    t.pBan = &slab;
    ASSERT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(Captions(t), (Texts{"布板方向", "布板块数", "板间净距(m)", "非布板方向是否搭接", "预制板厚(mm)",
                                  "现浇层厚(mm)", "上轴线偏移(mm)", "下轴线偏移(mm)", "左轴线偏移(mm)",
                                  "右轴线偏移(mm)"}));
    // The same limit of 50 pieces holds when a slab is read from a file.
    EXPECT_EQ(t.GetCell(2, 2)->Limits()->second, 50);
    EXPECT_EQ(t.GetCell(4, 2)->TipText(), "当非布板方向没有梁时，此选项无效。");

    // Hollow-core rows need the support flag, the type and the laying direction together; the end
    // of this test changes only the direction and loses the type.
    slab.SUPPORTAIR = 1;
    slab.FX = 1;
    slab.SLABTYPE = 1;
    // These two values belong to a solid slab. The rebuild sets them to 0 in the slab itself and
    // leaves out the row for the cast layer.
    slab.DJ = 1;
    slab.HXJ = 300;
    t.ReSetCellData();
    EXPECT_EQ(Captions(t), (Texts{"布板方向", "布板块数", "板间净距(m)", "板类型", "空心板信息", "非布板方向是否搭接",
                                  "预制板厚(mm)", "上轴线偏移(mm)", "下轴线偏移(mm)", "左轴线偏移(mm)",
                                  "右轴线偏移(mm)"}));
    EXPECT_EQ(slab.DJ, 0);
    EXPECT_EQ(slab.HXJ, 0);
    EXPECT_EQ(t.GetCell(5, 2)->ButtonCode(), CPDQWBanTable::kSlabButton);
    EXPECT_EQ(t.GetCell(4, 2)->TipText(), "板宽不同不能布置空心板!");  // no segment link

    // The piece count rebuilds the arrays and the pieces.
    ASSERT_TRUE(t.CommitText(2, 2, "3"));
    // The commit stores the count; this call then sizes the widths and the hollow pieces to match
    // it.
    t.AfterDataChange(2, 2);
    EXPECT_EQ(slab.DBK.size(), 3u);
    EXPECT_EQ(slab.pAirSlab.size(), 3u);
    ASSERT_TRUE(t.CommitText(7, 2, "450"));
    t.AfterDataChange(7, 2);
    // The slab thickness is kept in the pieces as well, so an edit has to reach all three.
    for (const CPDQWAirSlab& piece : slab.pAirSlab) EXPECT_EQ(piece.H, 450);

    slab.FX = 0;  // laid in x: no hollow-core pieces
    t.ReSetCellData();
    EXPECT_EQ(slab.SLABTYPE, 0);
}

TEST(PmSlabTable, UnequalPiecesOfKindSeven) {
    CPDQWBan slab;
    slab.SUPPORTAIR = 1;
    slab.SLABTYPE = 1;
    // The count comes before the widths, because changing it fills DBK with default values.
    slab.SetBanNum(2);
    slab.MB = 1;
    slab.DBK = {1.5, 2.0};
    CPDQWBanTable t;
    t.pBan = &slab;
    t.kind = 7;
    // Expansion lists gap, width and hollow-core button for both pieces; with three rows a piece,
    // the second button lands in row 10.
    t.bExpand = 1;
    t.ReSetCellData();
    EXPECT_EQ(Captions(t), (Texts{"布板块数", "板类型", "是否板宽不同", "展开板参数", "  板1--间距(m)", "  板1--宽(m)",
                                  "  板1--空心板信息", "  板2--间距(m)", "  板2--宽(m)", "  板2--空心板信息",
                                  "预制板厚(mm)", "上轴线偏移(mm)", "下轴线偏移(mm)"}));
    // The button code carries the piece number counted from 1, which tells the handler which piece
    // to open.
    EXPECT_EQ(t.GetCell(10, 2)->ButtonCode(), CPDQWBanTable::kPieceButton + 2);
    EXPECT_EQ(t.GetHangLieString(6, 2), "1.500");
    t.totalLength = 5;
    double total = 0, used = 0;
    t.GetDBLength(total, used);
    EXPECT_EQ(total, 5);
    // The first piece has no gap in front of it, so only one gap of 0.3 is added: 3.8 of the 5
    // available.
    EXPECT_DOUBLE_EQ(used, 1.5 + 2.0 + 0.3);
    slab.MB = 0;
    t.GetDBLength(total, used);
    // Equal pieces share out the full length, so all of it counts as used.
    EXPECT_EQ(used, 5);
}

TEST(PmSlabTable, BatchChecksAndEdgeSlabs) {
    CPDQWBan slab;
    CPDQWBanTable t;
    t.pBan = &slab;
    t.bBatch = 1;
    t.ReSetCellData();
    EXPECT_EQ(Captions(t), (Texts{"是否修改布板方式", "是否修改板厚", "是否修改轴线关系"}));
    t.bEditThick = 1;
    // With thickness only, a single row replaces the separate layers, and the check for the axis
    // offsets disappears.
    t.bThickOnly = 1;
    t.ReSetCellData();
    EXPECT_EQ(Captions(t), (Texts{"是否修改布板方式", "是否修改板厚", "  板厚(mm)"}));

    CPDQWBanTable edge;
    edge.pBan = &slab;
    edge.kind = 1;
    edge.ReSetCellData();
    EXPECT_EQ(RowOf(edge, "边板形式"), 1);
    EXPECT_EQ(edge.GetCell(1, 2)->TipText(), "边板是否跨结构段或桩台布置");
    edge.kind = 5;
    // The names become the choices of the axis rows, so they have to be there before the rebuild.
    edge.axisNames = {"A", "B", "C"};
    edge.ReSetCellData();
    EXPECT_EQ(RowOf(edge, "区间板形式"), 1);
    const int start = RowOf(edge, "起始纵轴线号");
    // Stop here if the row is missing, since 0 is not a valid row for GetCell.
    ASSERT_GT(start, 0);
    EXPECT_EQ(edge.GetCell(start, 2)->ChoiceTexts(), (Texts{"A", "B", "C"}));
}

}  // namespace pdqw_ban_table_test
