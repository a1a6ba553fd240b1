// The design-data tables: rows, limits and the rules that run after an
// edit, through the grid's edit protocol.

#include <gtest/gtest.h>

#include "gravitymodel/design_tables.h"
#include "gravitymodel/option_lists.h"
#include "table_page.h"

using namespace gravitymodel;
using gm_test::ColumnTexts;
using Texts = std::vector<std::string>;

// The test follows one dependent value: choosing the grade writes the factor into the data and
// refills the table, so the factor's row shows it without another UpdateTable.
TEST(GmInputTableDesign, BaseInformationGradeSetsTheFactor) {
    gm_test::TablePage page;
    CMTBaseInfo info;
    CMTBaseInfoTable t;
    ASSERT_TRUE(t.Create({0, 0, 500, 300}, &page, 1300));
    // Without data attached the fill reports 0 instead of building rows.
    EXPECT_EQ(t.ReSetCellData(), 0);
    t.m_pBaseInfo = &info;
    t.UpdateTable();
    EXPECT_EQ(t.m_nHangNum, 10);
    EXPECT_EQ(t.GetHangLieString(5, 1), "码头结构安全等级");
    EXPECT_EQ(t.GetCell(3, 2)->GetState(), 2);  // port type read-only
    // Choose takes a position counted from 0, so 2 is the third entry.
    ASSERT_TRUE(t.Choose(5, 2, 2)) << t.LastRefusal();  // "三级"
    EXPECT_DOUBLE_EQ(info.ImportanceFactor, 0.9);
    EXPECT_EQ(t.GetHangLieString(6, 2), "0.900");  // refilled
    EXPECT_EQ(page.Messages(), (std::vector<unsigned>{ui::kMsgRefresh}));
    ASSERT_TRUE(t.Choose(10, 2, 1));
    EXPECT_EQ(info.RailCount, 3);  // the number of the text, not its index
    EXPECT_FALSE(t.CommitText(6, 2, "100001"));
}

// Choosing a scale in column 2 overwrites the speed beside it. The choices start at scale 0, so
// the position in the list equals the scale, and row 2 stands for Winds[1].
TEST(GmInputTableDesign, WindScaleSetsTheSpeed) {
    CMTGongCheng project;
    CMTWindInfoTable t;
    t.m_pGongCheng = &project;
    t.UpdateTable();
    EXPECT_EQ(t.ColumnTitle(3), "设计风速\n(m/s)");
    EXPECT_EQ(t.m_nHangHeight, 32);
    struct Case {
        int scale;
        double speed;
    };
    // Scales 11 and 12 share 32.6 because the last scale is open upward ("> 32.6") and so takes
    // its lower bound as the speed.
    for (const Case& c : std::vector<Case>{{11, 32.6}, {12, 32.6}, {6, 13.8}, {0, 0.2}}) {
        ASSERT_TRUE(t.Choose(2, 2, c.scale)) << t.LastRefusal();
        EXPECT_DOUBLE_EQ(project.Winds[1].Speed, c.speed) << c.scale;
    }
    // The scales' table in the prompt, as the table view gets it.
    EXPECT_EQ(t.GetSource()->TipText(1, 3), "风级划分表\n");
    const ui::TipTable tip = t.GetSource()->TipTableAt(1, 3);
    EXPECT_EQ(tip.heads, (Texts{"风力等级", "相当风速(m/s)"}));
    // Scales 0 to 12 make 13 rows, so rows[12] is the last one.
    ASSERT_EQ(tip.rows.size(), 13u);
    EXPECT_EQ(tip.rows[12], (Texts{"12", "> 32.6"}));
    EXPECT_TRUE(t.GetSource()->TipTableAt(1, 2).empty());
}

// The mode decides both which water levels get a row and which wave field a column edits. The same
// column number therefore means different things: column 5 in the first mode is the height of
// Waves[1], column 4 in mode 2 that of Waves[0].
TEST(GmInputTableDesign, WaterLevelModes) {
    gm_test::TablePage page;
    CMTGongCheng project;
    CMTSWInfoTable t;
    ASSERT_TRUE(t.Create({0, 0, 500, 300}, &page, 1301));
    t.m_pGongCheng = &project;
    t.UpdateTable();
    EXPECT_EQ(t.m_nHangNum, 5);
    // The first two levels show dashes in this column in place of a number.
    EXPECT_EQ(ColumnTexts(t, 7), (Texts{"---", "---", "0.000", "0.000", "0.000"}));
    EXPECT_EQ(t.GetCell(1, 5)->TipText(), "波高(m)");
    ASSERT_TRUE(t.CommitText(1, 5, "3.5"));
    EXPECT_EQ(project.ShuiWei[0].Waves[1].Height, 3.5);
    EXPECT_FALSE(t.CommitText(1, 5, "100001"));
    // A page that needs to react to this table can't wait for a message; the accepted 3.5 above
    // sent none.
    EXPECT_TRUE(page.sent.empty());  // this table sends nothing
    EXPECT_FALSE(t.CommitText(1, 6, "0.05"));  // period from 0.1

    t.m_nMode = 2;
    t.UpdateTable();
    // Mode 2 leaves out levels 0 and 3, so a row can't be turned into a level by subtracting 1.
    // Row 2 is level 2, which is where the next commit lands.
    EXPECT_EQ(ColumnTexts(t, 2), (Texts{G_strShuiWei[1], G_strShuiWei[2], G_strShuiWei[4]}));
    ASSERT_TRUE(t.CommitText(2, 4, "1.25"));
    EXPECT_EQ(project.ShuiWei[2].Waves[0].Height, 1.25);
    t.m_nMode = 1;
    t.UpdateTable();
    ASSERT_TRUE(t.CommitText(1, 3, "100"));
    EXPECT_EQ(project.ShuiWei[0].Waves[2].ReturnPeriod, 100);
}

// Four tables are filled without a window. The first three edit the project's own data through
// pointers, while the material table owns its entries.
TEST(GmInputTableDesign, CurrentIceShipsAndMaterials) {
    CMTGongCheng project;
    CMTShuiLiuInfoTable current;
    current.m_pShuiLiu = &project.ShuiLiu;
    current.UpdateTable();
    EXPECT_EQ(current.GetHangLieString(2, 1), "运动粘性系数(10^-4~m^2~/s)");
    ASSERT_TRUE(current.CommitText(1, 2, "30"));
    EXPECT_DOUBLE_EQ(project.ShuiLiu.Values[2], 1.14);  // the viscosity is not recomputed
    EXPECT_FALSE(current.CommitText(4, 2, "91"));       // flood angle within 0 … 90
    EXPECT_TRUE(current.CommitText(6, 2, "170"));
    // Here the row number is the index into Values without a shift, unlike the tables whose row n
    // edits item n - 1.
    EXPECT_EQ(project.ShuiLiu.Values[6], 170);

    CMTBingHZTable ice;
    ice.m_pGongCheng = &project;
    project.IceCount = 0;
    ice.UpdateTable();
    // An empty list is a valid table: no rows, but the titles are still there.
    EXPECT_EQ(ice.m_nHangNum, 0);
    EXPECT_EQ(ice.ColumnTitle(2), "重现期(a）");
    project.IceCount = 2;
    ice.UpdateTable();
    EXPECT_EQ(ice.m_nHangNum, 2);
    EXPECT_FALSE(ice.CommitText(1, 2, "0"));

    CMTShipInfoTable ships;
    ships.m_aShips = {&project.Ships[0], &project.Ships[1]};
    project.Ships[0].Name = "远洋一号";
    project.Ships[1].Name = "远洋二号";
    ships.UpdateTable();
    EXPECT_EQ(ColumnTexts(ships, 2), (Texts{"远洋一号", "远洋二号"}));
    EXPECT_EQ(ships.CheckSame(), 0);
    // The grid accepts a name that is already taken. Duplicates come to light through CheckSame,
    // which returns 1 for them, so a caller has to ask.
    ASSERT_TRUE(ships.CommitText(2, 2, "远洋一号"));
    EXPECT_EQ(ships.CheckSame(), 1);

    CMTMatTable mats;
    mats.m_aMats.push_back(std::make_unique<CMTMaterial_TL>());
    mats.m_aMats.push_back(std::make_unique<CMTMaterial_TL>());
    mats.m_aMats[0]->Name = "块石";
    mats.m_aMats[1]->Name = "砂";
    mats.m_nMode = 1;
    mats.UpdateTable();
    EXPECT_EQ(mats.ColumnCount(), 7);
    EXPECT_EQ(mats.ColumnTitle(6), "内摩擦角(°)\n水上");
    ASSERT_TRUE(mats.CommitText(2, 6, "32"));
    // GetMatData counts from 0, so row 2 is entry 1. The cast is needed to reach FaiAbove, which
    // belongs to the derived material.
    EXPECT_EQ(dynamic_cast<CMTMaterial_TL*>(mats.GetMatData(1))->FaiAbove, 32);
    mats.m_nMode = 7;
    mats.UpdateTable();
    EXPECT_EQ(mats.ColumnCount(), 9);
    // Nine columns don't mean nine cells in a row: in this mode GetCell can return null inside the
    // column range.
    EXPECT_EQ(mats.GetCell(1, 5), nullptr);  // mode 0's cells
    EXPECT_EQ(mats.CheckSame(), 0);
    // The name changes behind the table's back and no refill follows, so the 1 below shows that
    // CheckSame reads the materials and not the cells.
    mats.m_aMats[1]->Name = "块石";
    EXPECT_EQ(mats.CheckSame(), 1);
    mats.DeleteMat(0);
    EXPECT_EQ(mats.m_aMats.size(), 1u);
    // An index past the end gives null, so callers can test the result instead of the size.
    EXPECT_EQ(mats.GetMatData(5), nullptr);
    mats.ClearMatData();
    EXPECT_TRUE(mats.m_aMats.empty());
}

// The rules form a chain: the intensity sets the acceleration, and the acceleration sets both
// angles. An edit in the middle, such as 0.15, changes the angles below it but leaves the
// intensity alone.
TEST(GmInputTableDesign, SeismicRules) {
    CMTDiZhenInfo d;
    CMTDiZhenTable t;
    t.m_pDiZhen = &d;
    t.UpdateTable();
    EXPECT_EQ(ColumnTexts(t, 1), (Texts{"抗震设防烈度", "设计基本地震加速度值(g)", "综合影响系数", "水上地震角θ(°)",
                                        "水下地震角θ(°)"}));
    ASSERT_TRUE(t.Choose(1, 2, 2)) << t.LastRefusal();  // "9度"
    // The stored code is one more than the position chosen: 2 gives 3.
    EXPECT_EQ(d.Intensity, 3);
    EXPECT_DOUBLE_EQ(d.Acceleration, 0.4);
    EXPECT_DOUBLE_EQ(d.AngleAbove, 6.0);
    EXPECT_DOUBLE_EQ(d.AngleBelow, 12.0);
    ASSERT_TRUE(t.CommitText(2, 2, "0.15"));
    EXPECT_DOUBLE_EQ(d.AngleAbove, 2.3);
    EXPECT_DOUBLE_EQ(d.AngleBelow, 4.5);
    d.Intensity = 0;  // a code no choice offers
    // The code was written directly, so the rule that a commit would start is run by hand for row
    // 1, column 2. An unknown code ends at 0.05 with angles 1.5 and 3.0.
    t.AfterDataChange(1, 2);
    EXPECT_DOUBLE_EQ(d.Acceleration, 0.05);
    EXPECT_DOUBLE_EQ(d.AngleAbove, 1.5);
    EXPECT_DOUBLE_EQ(d.AngleBelow, 3.0);
    ASSERT_TRUE(t.CommitText(3, 2, "0.3"));  // the combined factor sets nothing
    EXPECT_DOUBLE_EQ(d.AngleAbove, 1.5);

    t.m_bShort = 1;
    t.UpdateTable();
    // The short form drops the acceleration and the combined factor, so the angles move up from
    // rows 4 and 5 to rows 2 and 3.
    EXPECT_EQ(ColumnTexts(t, 1), (Texts{"抗震设防烈度", "水上地震角θ(°)", "水下地震角θ(°)"}));
    EXPECT_EQ(t.ColumnWidth(1), 150);
    EXPECT_TRUE(t.GetCell(2, 2)->TipText().empty());
}
