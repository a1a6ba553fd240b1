// The structure tables over the default caisson, breast wall and bed.

#include <gtest/gtest.h>

#include "gravitymodel/structure_tables.h"
#include "table_page.h"

#include <ui/requests.h>
#include <winport/format.h>

using namespace gravitymodel;
using gm_test::ColumnTexts;
using Texts = std::vector<std::string>;

// The calls below depend on their order: the table reads the caisson through a plain pointer, the
// row numbers shift with the position row, and the messages checked near the end are those
// collected by the page since the start.
TEST(GmInputTableStructure, CaissonSizesAndCellCounts) {
    gm_test::TablePage page;
    CGRQWChenXiang_JuXing c;
    c.CalZQB();
    c.CalHQB();
    CGRQWChenXiangTable t;
    ASSERT_TRUE(t.Create({0, 0, 500, 400}, &page, 1500));
    t.m_pChenXiang = &c;
    // Without the position row the table has ten rows and starts with the bottom width. With it
    // the distance to the quay front goes on top and the later rows move down by one, so the
    // longitudinal cell count is committed in row 11 and not in row 10.
    t.m_bNoPosition = 1;
    EXPECT_EQ(t.ReSetCellData(), 10);
    EXPECT_EQ(t.GetHangLieString(1, 1), "底宽(m)");
    EXPECT_EQ(t.GetHangLieString(10, 3), "横腔个数");
    EXPECT_EQ(t.GetCell(1, 2)->TipText(), "包括前后趾长度");
    t.m_bNoPosition = 0;
    EXPECT_EQ(t.ReSetCellData(), 11);
    EXPECT_EQ(t.GetHangLieString(1, 1), "距码头前沿距离(m)");
    EXPECT_EQ(t.GetHangLieString(1, 3), "---");
    EXPECT_FALSE(t.CommitText(11, 2, "9"));  // 1 … 8 cells

    // A row width typed by hand goes back to the equal widths after any
    // size edit (3.75 on the default caisson).
    const double equal = c.m_HQB[0];
    EXPECT_NEAR(equal, 3.75, 1e-9);
    CGRQWChenXiangHQTable widths;
    widths.m_pChenXiang = &c;
    widths.UpdateTable();
    ASSERT_TRUE(widths.CommitText(1, 2, "4.0")) << widths.LastRefusal();
    EXPECT_EQ(c.m_HQB[0], 4.0);
    // The three widths keep their sum of 3 · 3.75 = 11.25. With 4.0 typed for the first and 3.75
    // still in the second, the last becomes 3.5.
    EXPECT_NEAR(c.m_HQB[2], 3 * equal - 4.0 - c.m_HQB[1], 1e-9);  // the last takes what is left
    // A Text cell and not a number cell, because this width follows from the others and can't be
    // typed.
    EXPECT_EQ(widths.GetCell(1, 4)->GetType(), CETCell::Type::Text);  // the last width, refilled
    EXPECT_EQ(widths.GetHangLieString(1, 4), winport::Format("%.3f", c.m_HQB[2]));
    ASSERT_TRUE(t.CommitText(3, 2, "19"));  // the height
    EXPECT_NEAR(c.m_HQB[0], equal, 1e-9);
    // The height is the only edit so far that was accepted on a table of this page: the 9 cells
    // were refused and the width table was never created on it. One edit gives two messages, the
    // data change before the refresh.
    EXPECT_EQ(page.Messages(), (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh}));

    // n_L resizes the opening sets: front n_L, transverse n_W, longitudinal n_L.
    ASSERT_TRUE(t.CommitText(11, 2, "4"));
    EXPECT_EQ(c.m_OpensQB.SegmentCount, 4);
    EXPECT_EQ(c.m_OpensHGQ[0].SegmentCount, c.m_nHQ);
    EXPECT_EQ(c.m_OpensZGQ[0].SegmentCount, 4);

    // The flag is set on the caisson and not through the table, so the cell's state can follow
    // only after UpdateTable.
    c.m_bZGBVary = 1;
    t.UpdateTable();
    EXPECT_EQ(t.GetCell(5, 4)->GetState(), 0);
}

// With a single row the first width is also the last one, which takes what is left, so column 2
// holds a Text cell and the columns after it are empty.
TEST(GmInputTableStructure, OneCellRow) {
    CGRQWChenXiang_JuXing c;
    c.m_nHQ = 1;
    c.CalHQB();
    CGRQWChenXiangHQTable widths;
    widths.m_pChenXiang = &c;
    widths.UpdateTable();
    EXPECT_EQ(widths.GetCell(1, 2)->GetType(), CETCell::Type::Text);
    EXPECT_EQ(widths.GetHangLieString(1, 3), "---");
    EXPECT_EQ(widths.ColumnTitle(2), "1");
    EXPECT_EQ(widths.ColumnTitle(3), "");

    CGRQWChenXiangZGBHTable thick;
    // Without a thickness array the fill stops and returns 0.
    EXPECT_EQ(thick.ReSetCellData(), 0);
    // The table works on the caisson's own array, so the caisson must outlive it. The number of
    // walls is one less than the number of rows: one row has none and shows dashes in all columns,
    // three rows have two, in columns 2 and 3, and column 4 is a dash again.
    thick.m_pThickness = c.m_ZGB_T.data();
    thick.m_nRows = 1;
    thick.m_bVary = 1;
    ASSERT_EQ(thick.ReSetCellData(), 1);
    for (int col = 2; col <= 8; ++col) EXPECT_EQ(thick.GetHangLieString(1, col), "---");
    thick.m_nRows = 3;
    thick.UpdateTable();
    EXPECT_EQ(thick.GetCell(1, 3)->GetType(), CETCell::Type::Double);
    EXPECT_EQ(thick.GetHangLieString(1, 4), "---");
}

// The rows depend on the shape, so a row number is valid only for the shape and switches set at
// that moment: the embedding depth is row 6 for shape 0 and row 10 for shape 3.
TEST(GmInputTableStructure, BreastWallRowsByShape) {
    CGRQWXiongQiang w;
    w.m_nType = 0;
    CGRQWXiongQiangTable t;
    t.m_pXiongQiang = &w;
    t.UpdateTable();
    EXPECT_EQ(ColumnTexts(t, 1),
              (Texts{"胸墙形式", "胸墙尺寸b(m)", "胸墙尺寸h(m)", "胸墙左下角抹角宽b^'~(m)", "胸墙左下角抹角高h^'~(m)",
                     "胸墙嵌入主体结构的深度t(m)", "嵌入沉箱部分的自重系数", "考虑水电沟", "考虑孔洞"}));
    EXPECT_EQ(t.GetCell(2, 2)->TipBitmap(), 18017);
    // The shape choice shows its pictures; every picture the table names is registered.
    EXPECT_EQ(t.GetSource()->ChoiceImages(1, 2), (Texts{"bmp18000", "bmp18001", "bmp18002", "bmp18003"}));
    for (int id : {18000, 18001, 18002, 18003, 18011, 18013, 18014, 18015, 18016, 18017, 18018, 18019}) {
        auto png = ui::FindImage("bmp" + std::to_string(id));
        ASSERT_TRUE(png) << id;
        EXPECT_EQ((*png)[1], 'P') << id;  // "\x89PNG"
    }
    EXPECT_EQ(t.GetCell(6, 2)->GetState(), 2);  // embedding read-only
    EXPECT_FALSE(t.CommitText(6, 2, "0.5"));
    // Setting the flag changes no cell by itself. The refill that follows the shape choice picks
    // it up, which is why row 10 takes a value below without an UpdateTable here.
    t.m_bAllowInsert = 1;
    ASSERT_TRUE(t.Choose(1, 2, 3));  // shape 3 refills
    EXPECT_EQ(t.m_nHangNum, 13);
    EXPECT_EQ(t.GetCell(2, 2)->TipBitmap(), 18015);
    ASSERT_TRUE(t.CommitText(10, 2, "0.5")) << t.GetHangLieString(10, 1);
    EXPECT_EQ(w.m_tInsert, 0.5);

    // The trench's centre from its edge distance.
    ASSERT_TRUE(t.Toggle(12, 2));
    // Switching the trench on adds its rows below the switch. The title is asserted first, so that
    // the commits can't land in other rows if the layout changes.
    ASSERT_EQ(t.GetHangLieString(15, 1), "水电沟边距码头前沿距离(m)");
    ASSERT_TRUE(t.CommitText(14, 2, "0.6"));
    ASSERT_TRUE(t.CommitText(15, 2, "1.5"));
    // The table shows the distance to the trench's edge but the wall stores its centre: half the
    // width 0.6 plus 1.5 gives 1.8.
    EXPECT_DOUBLE_EQ(w.m_Groove.m_x, 0.3 + 1.5);
    EXPECT_EQ(t.GetCell(15, 2)->TipBitmap(), 18014);
}

TEST(GmInputTableStructure, FillBedCorbelsAndOpenings) {
    gm_test::TablePage page;
    CGRQWChenXiang_JuXing c;
    c.m_bTLSame = 1;
    c.m_TianLiao[0].LayerCount = 2;
    c.m_TianLiao[0].ServiceHeight[0] = 7.5;
    CGRQWChenXiangTLTable fill;
    fill.m_pChenXiang = &c;
    fill.UpdateTable();
    EXPECT_EQ(ColumnTexts(fill, 1), (Texts{"全部(上)", "全部(下)"}));
    // Filling the table also writes to the caisson: while all rows are alike, the layer height of
    // the first row is copied to the others.
    for (int i = 1; i < c.m_nHQ; ++i) EXPECT_EQ(c.m_TianLiao[static_cast<std::size_t>(i)].ServiceHeight[0], 7.5);
    c.m_bTLSame = 0;
    c.m_TianLiao[1].LayerCount = 1;
    fill.UpdateTable();
    // The first row's two layers take table rows 1 and 2, so the second row starts at 3. With one
    // layer its label needs no upper or lower mark.
    EXPECT_EQ(fill.GetHangLieString(3, 1), "2排");
    EXPECT_EQ(fill.GetCell(1, 4)->TipBitmap(), 18011);

    CGRQWJiChuang bed;
    CGRQWJiChuangTable bedTable;
    bedTable.m_pJiChuang = &bed;
    bedTable.UpdateTable();
    EXPECT_EQ(bedTable.GetHangLieString(2, 1), "基床厚度(m)");
    ASSERT_TRUE(bedTable.Toggle(1, 2));
    EXPECT_EQ(bedTable.GetHangLieString(6, 1), "第2层填料厚度(m)");
    EXPECT_EQ(bedTable.m_nHangNum, 13);
    ASSERT_TRUE(bedTable.CommitText(12, 2, "-1"));  // bottom extensions take any value

    CGRQWChenXiangSetNTTable corbels;
    ASSERT_TRUE(corbels.Create({0, 0, 200, 150}, &page, 1501));
    EXPECT_EQ(corbels.ReSetCellData(), 0);
    // The table edits four separate flags through these pointers; before they are set the fill
    // returns 0.
    corbels.m_pFrontWall = &c.m_bNT_QB;
    corbels.m_pRearWall = &c.m_bNT_HB;
    corbels.m_pTransverse = &c.m_bNT_HGQ;
    corbels.m_pLongitudinal = &c.m_bNT_ZGQ;
    corbels.UpdateTable();
    ASSERT_TRUE(corbels.Toggle(2, 2));
    EXPECT_EQ(c.m_bNT_HB, 1);
    // The fill and bed tables have no page, so this one message comes from the toggle.
    ASSERT_EQ(page.sent.size(), 1u);
    EXPECT_EQ(page.sent[0].msg, ui::kMsgCellButton);
    EXPECT_EQ(page.sent[0].wParam, static_cast<ui::WPARAM>(kCorbelChoiceChanged));

    CGRQWChenXiangOpensTable opens;
    ASSERT_TRUE(opens.Create({0, 0, 500, 300}, &page, 1502));
    opens.m_pHasOpens = &c.m_bOpens;
    opens.m_pRows = &c.m_nHQ;       // 3
    opens.m_pColumns = &c.m_nZQ;    // 5
    opens.m_pFrontWall = &c.m_OpensQB;
    opens.m_pTransverse = c.m_OpensHGQ.data();
    opens.m_pLongitudinal = c.m_OpensZGQ.data();
    c.m_bOpens = 0;
    opens.UpdateTable();
    // One front wall, 5 − 1 = 4 transverse and 3 − 1 = 2 longitudinal partitions. The transverse
    // ones therefore start at row 2, and row 7 is the second longitudinal one.
    ASSERT_EQ(opens.m_nHangNum, 1 + 4 + 2);
    EXPECT_EQ(opens.GetHangLieString(2, 1), "横隔墙1");
    EXPECT_EQ(opens.GetHangLieString(7, 1), "纵隔墙2");
    EXPECT_EQ(opens.GetHangLieString(3, 4), "---");
    c.m_bOpens = 1;
    c.m_OpensQB.HasOpens = 1;
    // This fill also sets the segment counts in the caisson: the front wall gets one per column,
    // 5, and a transverse partition one per row, 3.
    opens.UpdateTable();
    EXPECT_EQ(c.m_OpensQB.SegmentCount, 5);
    EXPECT_EQ(c.m_OpensHGQ[0].SegmentCount, 3);
    EXPECT_EQ(opens.GetHangLieString(1, 4), "点击右侧按钮交互");
    EXPECT_EQ(opens.GetCell(1, 4)->ButtonCode(), kOpensFrontWall);
    EXPECT_EQ(c.m_OpensQB.Lists[0].HasOpens, 1);  // arranged alike: the first group has openings
    // Drops the corbel message and whatever the fills sent, so that the count below covers the
    // button alone.
    page.sent.clear();
    ASSERT_TRUE(opens.PressButton(1, 4));
    ASSERT_EQ(page.sent.size(), 1u);
    EXPECT_EQ(page.sent[0].lParam, static_cast<ui::LPARAM>(kOpensFrontWall));
    EXPECT_EQ(opens.GetHangLieString(2, 3), "---");  // a partition without openings
    ASSERT_TRUE(opens.Toggle(2, 2));
    EXPECT_EQ(opens.GetCell(2, 4)->ButtonCode(), kOpensTransverse);  // refilled

    CGRQWGaiBan slab;
    CGRQWGaiBanTable slabTable;
    slabTable.m_pGaiBan = &slab;
    slabTable.UpdateTable();
    EXPECT_EQ(ColumnTexts(slabTable, 3), (Texts{"---", "板长(m)"}));
}
