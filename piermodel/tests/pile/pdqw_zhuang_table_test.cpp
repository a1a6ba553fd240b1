// The pile table without a window: rows by caption, formats, limits and
// states, and what each edit does to the pile, with the pile database
// answered by the ShaftCatalog stand-in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <winport/message_box.h>

#include "piermodel/pdqw_zhuang_table.h"
#include "piermodel/pile_database.h"

namespace pdqw_zhuang_table_test {

// Rows count from 1, which leaves 0 free to mean that no row has the caption. Edits can add and
// remove rows, so tests look the row up again after an edit that may change the layout. Captions
// must match exactly, including the leading spaces of the piece rows.
int RowOf(CPDQWZhuangTable& t, const std::string& caption) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (t.GetHangLieString(r, 1) == caption) return r;
    return 0;
}

std::vector<std::string> Captions(CPDQWZhuangTable& t) {
    std::vector<std::string> captions;
    for (int r = 1; r <= t.m_nHangNum; ++r) captions.push_back(t.GetHangLieString(r, 1));
    return captions;
}

// The table points at the pile of this same object, so a copied Fixture would go on editing the
// pile of the original. The top is put at 2, which with the default tip at -28 gives a length of
// 30. Tests set their working values first and then call ReSetCellData to build the rows.
struct Fixture {
    Fixture() {
        pile.CalXYZ(0, 0, 2);
        table.m_pZhuang = &pile;
        // The table keeps its own type number beside the pile's. A test that changes the type
        // directly on the pile must set both.
        table.m_nZhuangXing = pile.ZX;
    }
    CPDQWZhuang pile;
    CPDQWZhuangTable table;
};

TEST(PmPileTable, SquarePileRowsAndCentreInput) {
    Fixture f;
    f.pile.XOFF = 1;
    // The working angle and radius disagree with XOFF on purpose: 2 · cos 30° is 1.732, not 1.
    // This shows which of the two sources a row displays.
    f.table.m_dPianZhuanJiao = 30;
    f.table.m_dPianZhuanBanJing = 2;
    CPDQWZhuangTable& t = f.table;
    ASSERT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(Captions(t), (std::vector<std::string>{"桩心输入方式", "桩心偏转角(度)", "桩心偏转半径(m)", "桩底标高(m)",
                                                     "是否直桩", "坡比", "桩类型", "桩宽(mm)"}));
    EXPECT_EQ(t.ColumnWidth(1), 120);
    EXPECT_EQ(t.ColumnWidth(2), 133);
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "桩心偏转角(度)"), 2), "30.000");
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "桩底标高(m)"), 2), "-28.000");
    // A vertical pile shows dashes, yet PB keeps its value, which comes back as 4.000 once the
    // pile is set to rake.
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "坡比"), 2), "---");
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "桩宽(mm)"), 2), "820");
    EXPECT_EQ(t.GetCell(RowOf(t, "桩类型"), 2)->ChoiceTexts().size(), 8u);
    EXPECT_TRUE(t.GetCell(RowOf(t, "桩心偏转角(度)"), 2)->TipText().empty());  // no hint picture

    // Offsets: the three offset rows, with hints when a picture is given.
    t.m_nTiShiBmp = 321;
    ASSERT_TRUE(t.Toggle(RowOf(t, "桩心输入方式"), 2));
    EXPECT_EQ(f.pile.Off, 1);
    const int along = RowOf(t, "桩心纵向偏移(m)");
    ASSERT_NE(along, 0);
    EXPECT_EQ(t.GetHangLieString(along, 2), "1.000");
    EXPECT_EQ(t.GetCell(along, 2)->TipText(), "桩心距桩帽形心纵向距离，上正下负");
    EXPECT_EQ(t.GetCell(along, 2)->TipBitmap(), 321);
    EXPECT_NE(RowOf(t, "桩心横向偏移(m)"), 0);
    EXPECT_NE(RowOf(t, "桩水平偏转角(度)"), 0);

    // Back to radius and angle: the working values show, the offsets stay
    // until the angle or radius row is edited.
    ASSERT_TRUE(t.Toggle(RowOf(t, "桩心输入方式"), 2));
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "桩心偏转角(度)"), 2), "30.000");
    // With a picture set, a cell without a hint carries one full-width space instead of the empty
    // text seen before.
    EXPECT_EQ(t.GetCell(RowOf(t, "桩心偏转角(度)"), 2)->TipText(), "　");
    EXPECT_EQ(f.pile.XOFF, 1.0);
    // Committing the angle recomputes both offsets from angle and radius: 2 · cos 90° and 2 · sin
    // 90°. The cosine is not exactly zero in floating point, hence the tolerance.
    ASSERT_TRUE(t.CommitText(RowOf(t, "桩心偏转角(度)"), 2, "90"));
    EXPECT_NEAR(f.pile.XOFF, 0.0, 1e-12);
    EXPECT_NEAR(f.pile.YOFF, 2.0, 1e-12);

    // Raking: the batter cell with its stored value and limits.
    ASSERT_TRUE(t.Toggle(RowOf(t, "是否直桩"), 2));
    const int batter = RowOf(t, "坡比");
    EXPECT_EQ(t.GetHangLieString(batter, 2), "4.000");
    EXPECT_FALSE(t.CommitText(batter, 2, "0.05"));
    EXPECT_TRUE(t.CommitText(batter, 2, "6"));
    EXPECT_EQ(f.pile.PB, 6.0);
}

TEST(PmPileTable, DatabaseTypesFillTheSection) {
    // The folder must be in place before the table looks up types.
    pier::ScopedShaftCatalogFolder folder(PM_SHAFT_STANDIN_FOLDER);
    ASSERT_TRUE(folder.Applied());
    Fixture f;
    CPDQWZhuangTable& t = f.table;
    t.ReSetCellData();
    // One choice runs the whole chain: the pile's type, the shape code, the first name in the
    // database, then the section read for that name. The inner diameter follows as 500 - 2 · 100 =
    // 300.
    ASSERT_TRUE(t.Choose(RowOf(t, "桩类型"), 2, 4));  // "PHC桩"
    EXPECT_EQ(f.pile.GetType(), PDQW_ZHUANG_PHC);
    EXPECT_EQ(f.pile.sect.TYPE, 4);
    EXPECT_EQ(f.pile.PileType, "PHC500A100");  // the first type of the database
    EXPECT_EQ(f.pile.sect.B, 500.0);
    EXPECT_EQ(t.m_dBiHou, 100.0);
    EXPECT_EQ(f.pile.sect.H, 300.0);
    const int type = RowOf(t, "桩型");
    ASSERT_NE(type, 0);
    EXPECT_EQ(t.GetCell(type, 2)->ChoiceTexts(),
              (std::vector<std::string>{"PHC500A100", "PHC600AB110", "PHC800B110"}));
    const int outer = RowOf(t, "桩外径(mm)");
    const int wall = RowOf(t, "壁厚(mm)");
    EXPECT_EQ(t.GetCell(outer, 2)->GetState(), 2);
    EXPECT_EQ(t.GetCell(wall, 2)->GetState(), 2);
    EXPECT_EQ(t.GetHangLieString(wall, 2), "100");
    // The outer diameter must exceed two walls: 2 · 100 + 1 = 201.
    EXPECT_EQ(t.GetCell(outer, 2)->Limits()->first, 201.0);
    EXPECT_EQ(t.GetCell(wall, 2)->Limits()->second, 499.0);

    ASSERT_TRUE(t.CommitText(RowOf(t, "桩型"), 2, "PHC600AB110"));
    EXPECT_EQ(f.pile.sect.B, 600.0);
    // The wall in this type is 110, so the inner diameter is 600 - 2 · 110 = 380.
    EXPECT_EQ(f.pile.sect.H, 380.0);

    // A large tubular pile: the wall from the two diameters.
    ASSERT_TRUE(t.Choose(RowOf(t, "桩类型"), 2, 5));
    EXPECT_EQ(f.pile.PileType, "DGZ1200");
    EXPECT_EQ(f.pile.sect.B, 1200.0);
    // (1200 - 1000) / 2.
    EXPECT_EQ(t.m_dBiHou, 100.0);
    EXPECT_EQ(f.pile.sect.H, 1000.0);

    // A type the database does not hold keeps the section; a rebuild puts
    // the first type back.
    f.pile.PileType = "DGZ1400";
    t.UpdateSection();
    EXPECT_EQ(f.pile.sect.B, 1400.0);
    f.pile.PileType = "nowhere";
    t.UpdateSection();
    EXPECT_EQ(f.pile.sect.B, 1400.0);
    t.ReSetCellData();
    EXPECT_EQ(f.pile.PileType, "DGZ1200");
    EXPECT_EQ(f.pile.sect.B, 1200.0);
}

TEST(PmPileTable, MissingDatabaseLeavesTypeAndSection) {
    // The recorder must be declared before the scope object that holds its address, so that it is
    // destroyed after it. Both must exist before ReSetCellData reports the missing database.
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    pier::ScopedShaftCatalogFolder folder("/nonexistent-shaftcatalog/");
    ASSERT_TRUE(folder.Applied());
    Fixture f;
    f.pile.SetType(PDQW_ZHUANG_PHC);
    f.table.m_nZhuangXing = 4;
    // 700 differs from the default side of 820, so a section reset to its defaults would be
    // noticed.
    f.pile.sect.B = 700;
    ASSERT_EQ(f.table.ReSetCellData(), 1);
    EXPECT_EQ(f.pile.PileType, "PHC700A");
    EXPECT_EQ(f.pile.sect.B, 700.0);
    EXPECT_TRUE(f.table.GetCell(RowOf(f.table, "桩型"), 2)->ChoiceTexts().empty());
    // Fatal, because the next line indexes the first box.
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown()[0].text, kPileDatabaseMissingText);
}

TEST(PmPileTable, SteelPipeWithChangingWalls) {
    Fixture f;
    f.pile.SetType(PDQW_ZHUANG_GANGGUAN);
    f.table.m_nZhuangXing = 7;
    f.pile.sect.B = 1000;
    f.pile.sect.H = 960;
    // The working wall is not derived here, so it is set to agree with the section: (1000 - 960) /
    // 2 = 20.
    f.table.m_dBiHou = 20;
    f.table.m_nJieMianShu = 2;
    f.table.m_dJieMianChang[0] = 4;
    f.pile.DBG = -28;
    CPDQWZhuangTable& t = f.table;
    t.ReSetCellData();
    EXPECT_NE(RowOf(t, "壁厚(mm)"), 0);
    // The same rule as for the PHC pile: 2 · 20 + 1.
    EXPECT_EQ(t.GetCell(RowOf(t, "桩外径(mm)"), 2)->Limits()->first, 41.0);
    EXPECT_EQ(t.GetCell(RowOf(t, "桩尖封口类型"), 2)->ChoiceTexts().size(), 5u);
    EXPECT_EQ(t.GetCell(RowOf(t, "桩尖封口类型"), 2)->TipText(), "此选项仅对桩自重计算有影响。");

    // This swaps the single wall row for a count row and a wall and length row for each piece.
    ASSERT_TRUE(t.Toggle(RowOf(t, "是否变截面"), 2));
    const int pieces = RowOf(t, "截面数");
    ASSERT_NE(pieces, 0);
    EXPECT_EQ(t.GetCell(pieces, 2)->ChoiceTexts(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(t.CommitText(pieces, 2, "4"));
    ASSERT_TRUE(t.CommitText(pieces, 2, "3"));
    // Three pieces meet at two change points, and it is the change points that the pile stores.
    EXPECT_EQ(f.pile.BJMNUM, 2);
    EXPECT_EQ(Captions(t), (std::vector<std::string>{"桩心输入方式", "桩心偏转角(度)", "桩心偏转半径(m)", "桩底标高(m)",
                                                     "是否直桩", "坡比", "桩类型", "桩外径(mm)", "是否变截面", "截面数",
                                                     "  截面1壁厚(mm)", "  截面1长度(m)", "  截面2壁厚(mm)",
                                                     "  截面2长度(m)", "  截面3壁厚(mm)", "  截面3长度(m)", "是否灌芯",
                                                     "桩尖封口类型"}));
    // The last piece takes what the others leave, so its length is not entered. With the lengths
    // committed below it would be 30 - 11.75 = 18.25.
    EXPECT_EQ(t.GetHangLieString(RowOf(t, "  截面3长度(m)"), 2), "  由总长度推算");
    ASSERT_TRUE(t.CommitText(RowOf(t, "  截面1长度(m)"), 2, "5.5"));
    ASSERT_TRUE(t.CommitText(RowOf(t, "  截面2长度(m)"), 2, "6.25"));
    EXPECT_EQ(f.pile.s[0], 5.5);
    // Lengths are entered per piece but stored as depths from the top, so the second entry becomes
    // 5.5 + 6.25.
    EXPECT_EQ(f.pile.s[1], 11.75);
    ASSERT_TRUE(t.CommitText(RowOf(t, "  截面3壁厚(mm)"), 2, "11"));
    // The first piece's wall lives in the section itself, so piece 3 uses t[1], not t[2].
    EXPECT_EQ(f.pile.t[1], 11.0);
    EXPECT_FALSE(t.CommitText(RowOf(t, "  截面1壁厚(mm)"), 2, "1000"));
    ASSERT_TRUE(t.CommitText(RowOf(t, "  截面1壁厚(mm)"), 2, "14"));
    // The first wall changes the inner diameter of the section: 1000 - 2 · 14.
    EXPECT_EQ(f.pile.sect.H, 972.0);

    ASSERT_TRUE(t.Toggle(RowOf(t, "是否灌芯"), 2));
    const int core = RowOf(t, "灌芯长度(m)");
    ASSERT_NE(core, 0);
    // Top at 2 less tip at -28.
    EXPECT_EQ(t.GetCell(core, 2)->Limits()->second, 30.0);  // the pile's length
}

TEST(PmPileTable, HollowSquareInnerDiameterLimit) {
    Fixture f;
    f.pile.SetType(PDQW_ZHUANG_KONGXIN_FANG);
    f.table.m_nZhuangXing = 1;
    f.table.ReSetCellData();
    const int inner = RowOf(f.table, "内直径(mm)");
    ASSERT_NE(inner, 0);
    // The inner diameter is capped by the side of the square, 820 by default.
    EXPECT_EQ(f.table.GetCell(inner, 2)->Limits()->second, 820.0);
    EXPECT_NE(RowOf(f.table, "是否灌芯"), 0);
    EXPECT_EQ(RowOf(f.table, "桩尖封口类型"), 0);
}

TEST(PmPileTable, BatchModeGroupsFollowTheirChecks) {
    Fixture f;
    f.pile.SetType(PDQW_ZHUANG_KONGXIN_FANG);
    f.table.m_nZhuangXing = 1;
    f.table.m_dBiHou = 100;
    // In batch mode the table starts with the four check rows alone, and checking one opens the
    // rows of its group below it.
    f.table.m_bPiLiang = 1;
    CPDQWZhuangTable& t = f.table;
    t.ReSetCellData();
    EXPECT_EQ(Captions(t),
              (std::vector<std::string>{"是否修改桩心位置", "是否修改桩底标高", "是否修改坡比", "是否修改桩型"}));
    EXPECT_EQ(t.m_nXiuGaiZhuangXingRow, 4);

    ASSERT_TRUE(t.Toggle(RowOf(t, "是否修改桩底标高"), 2));
    // Row 3 is directly under its check in row 2, so a group opens in place and pushes the later
    // checks down.
    EXPECT_EQ(RowOf(t, "桩底标高(m)"), 3);
    ASSERT_TRUE(t.Toggle(RowOf(t, "是否修改桩型"), 2));
    EXPECT_NE(RowOf(t, "桩类型"), 0);
    // Checking the type group of a hollow pile sets the inner diameter
    // from the working wall.
    EXPECT_EQ(f.pile.sect.H, 620.0);
}

}  // namespace pdqw_zhuang_table_test
