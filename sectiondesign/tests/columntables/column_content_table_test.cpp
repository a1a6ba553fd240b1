// Calculation content of a column: the crack-width rows by shape, member
// type and prestress, the sign alignment and the cover truncation.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sectiondesign/column_tables.h>

#include "support/grid_snapshot.h"

namespace column_content_table_test {

using Rows = std::vector<std::string>;

Rows Captions(const CEasyTableWnd& t) {
    Rows out;
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, 1)) out.push_back(c->Text());
    return out;
}

TEST(SdColumnTableContent, CrackRowsOfAnOrdinaryColumn) {
    CZhuJMData d;
    d.bLieFeng = 1;
    d.fCover = 35.6f;
    d.fN = -800;
    d.fNq = 500;
    d.fM1 = 0;
    d.fMq = -40;  // no design moment: kept
    CTabNeiRongZhu t;
    t.m_pZhuData = &d;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"裂缝宽度计算", "最大裂缝宽限值(mm)", "砼保护层厚度(mm)", "轴力准永久值N`q~(kN)",
                                 "弯矩准永久值M`q~(kN.m)", "构件受力特征系数", "钢筋形状影响系数", "荷载影响系数",
                                 "裂缝反算配筋"}));
    // Kept as given: the run rounds the cover and signs the forces.
    EXPECT_EQ(d.fCover, 35.6f);
    EXPECT_EQ(d.fNq, 500.0f);
    EXPECT_EQ(d.fMq, -40.0f);
    EXPECT_EQ(d.fMq2, CZhuJMData().fMq2);
    EXPECT_EQ(t.GetCell(1, 2)->GetState(), 1);
    EXPECT_EQ(t.GetCell(2, 2)->ChoiceTexts().size(), 3u);
    EXPECT_EQ(t.GetTableState(), 1);

    ASSERT_TRUE(t.Toggle(1, 2));  // the switch rebuilds the rows
    EXPECT_EQ(d.bLieFeng, 0);
    EXPECT_EQ(Captions(t), (Rows{"裂缝宽度计算"}));
}

TEST(SdColumnTableContent, ReadOnlyOffForOtherColumns) {
    const struct {
        int type, shape;
    } cases[] = {{0, 2}, {0, 3}, {0, 4}, {0, 1}};
    for (const auto& k : cases) {
        CZhuJMData d;
        d.nGouJianType = k.type;
        d.nJMType = k.shape;
        d.bLieFeng = 1;
        CTabNeiRongZhu t;
        t.m_pZhuData = &d;
        t.UpdateTable();
        EXPECT_EQ(Captions(t), (Rows{"裂缝宽度计算"})) << k.shape;
        EXPECT_EQ(t.GetCell(1, 2)->GetState(), 2) << k.shape;
        EXPECT_EQ(d.bLieFeng, 1) << k.shape;  // the run takes it off
    }
    CZhuJMData pile;
    pile.nGouJianType = 1;
    pile.nJMType = 1;
    pile.bLieFeng = 1;
    CTabNeiRongZhu t;
    t.m_pZhuData = &pile;
    t.UpdateTable();
    EXPECT_EQ(t.GetCell(1, 2)->GetState(), 1);
    EXPECT_EQ(pile.bLieFeng, 1);
}

TEST(SdColumnTableContent, PrestressedColumnsShowTheAnticrackRowsOnly) {
    CColuYYLData record;
    CZhuJMData d;
    d.bYYL = 1;
    d.bLieFeng = 1;
    d.pYYLData = &record;
    CTabNeiRongZhu t;
    t.m_pZhuData = &d;
    t.UpdateTable();
    EXPECT_EQ(t.m_nHangNum, 0);  // the settings table holds the anticrack rows
    t.m_nAntiCrackInContent = 1;
    t.UpdateTable();
    EXPECT_EQ(Captions(t), (Rows{"裂缝控制等级", "轴力标准值N`k~(kN)", "弯矩标准值M`k~(kN.m)"}));
    // The inherited crack-width rule is idle while the rows are placed here.
    ASSERT_TRUE(t.CommitText(2, 2, "100"));
    EXPECT_EQ(d.bLieFeng, 1);

    d.pYYLData = nullptr;  // marked prestressed without a record: ordinary rows
    t.UpdateTable();
    EXPECT_EQ(Captions(t)[0], "裂缝宽度计算");
}

}  // namespace column_content_table_test
