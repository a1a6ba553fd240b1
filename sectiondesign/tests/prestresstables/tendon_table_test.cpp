// The tendon table: rows by member kind, cracks allowed, the diameter and
// total-loss switches and document mode; steel kind 4 on every build.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/globals.h>
#include <sectiondesign/prestress_tables.h>

#include "support/grid_snapshot.h"

namespace tendon_table_test {

using Rows = std::vector<std::string>;

// Every caption of columns 1 and 3, row by row, empty ones left out.
Rows Captions(const CEasyTableWnd& t) {
    Rows out;
    for (int r = 1; r <= t.m_nHangNum; ++r)
        for (int c : {1, 3})
            if (const CETCell* cell = t.GetCell(r, c); cell && !cell->Text().empty()) out.push_back(cell->Text());
    return out;
}

// Searches both caption columns and gives the row alone, so two captions side by side yield the
// same number.
int RowOf(const CEasyTableWnd& t, const std::string& caption) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        for (int c : {1, 3})
            if (const CETCell* cell = t.GetCell(r, c); cell && cell->Text() == caption) return r;
    return -1;
}

class SdPrestressTableTendons : public ::testing::Test {
protected:
    calcframe::Scoped<int> edition{G_guifan, 2011};
};

TEST_F(SdPrestressTableTendons, ColumnInputAndDocument) {
    CColuYYLData record;
    // 0 here and 1 in the next line are values that the fill must replace: it writes 4 and 0 back
    // into the record.
    record.m_nSteelKind = 0;
    record.m_bTimeLoss = 1;
    record.m_dTransferRatio = 0.8;
    CTabYYL t;
    // A new table has no valid member kind and no record, and then reports 0. Both are set before
    // the next call.
    EXPECT_EQ(t.m_nMemberKind, -1);
    EXPECT_EQ(t.ReSetCellData(), 0);
    t.m_nMemberKind = 3;
    t.m_pYYLData = &record;
    EXPECT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(record.m_nSteelKind, 4);
    EXPECT_EQ(record.m_bTimeLoss, 0);
    EXPECT_EQ(t.GetCell(1, 4)->Text(), "冷拉HRB400");
    EXPECT_EQ(Captions(t),
              (Rows{"张拉方法", "预应力钢筋类别", "张拉控制应力系数", "单侧预应力钢筋根数", "预应力钢筋最小直径(mm)",
                    "张拉端锚具变形和钢筋内缩值(mm)", "张拉端至锚固端之间的距离(m)", "混凝土加热养护时的温差(℃)",
                    "采用超张拉", "施加预应力时混凝土强度比(放张期)", "施加预应力时混凝土强度比(吊运期)",
                    "施加预应力时混凝土强度比(施工期)", "指定预应力总损失", "预应力总损失(N/mm^2~)", "裂缝控制等级",
                    "混凝土拉应力限制系数"}));
    const CETCell* count = t.GetCell(RowOf(t, "单侧预应力钢筋根数"), 2);
    ASSERT_TRUE(count->Limits().has_value());
    EXPECT_EQ(count->Limits()->first, 2);
    EXPECT_EQ(count->Limits()->second, 100);
    const CETCell* coef = t.GetCell(2, 2);
    EXPECT_EQ(coef->TipTableData().title, "表6.1.2：");
    EXPECT_NE(coef->TipText().find("表6.1.2：\n"), std::string::npos);
    EXPECT_EQ(t.GetCell(RowOf(t, "裂缝控制等级"), 4)->TipTableData().title, "表3.3.4：");
    // The transfer ratio is already 0.8, so the untouched 1.0 shows that nothing was copied.
    EXPECT_EQ(record.m_dBaseStrengthRatio, 1.0);  // input mode leaves it

    // Document mode folds the three stage ratios into one row. The two switches set with it turn
    // the loss row into the minimum loss and ask for an actual diameter.
    t.m_nDocMode = 1;
    record.m_bTotalLossGiven = 0;
    record.m_bDiameterGiven = 1;
    t.UpdateTable();
    EXPECT_EQ(RowOf(t, "施加预应力时混凝土强度比(放张期)"), -1);
    EXPECT_EQ(RowOf(t, "施加预应力时混凝土强度比(吊运期)"), -1);
    EXPECT_NE(RowOf(t, "施加预应力时混凝土强度比"), -1);
    EXPECT_NE(RowOf(t, "预应力最小损失(N/mm^2~)"), -1);
    EXPECT_NE(RowOf(t, "预应力钢筋直径(mm)"), -1);
    EXPECT_EQ(record.m_dBaseStrengthRatio, 0.8);  // the transfer ratio copied
}

TEST_F(SdPrestressTableTendons, BeamSidesAndStages) {
    CBeamYYLData record;
    CTabYYL t;
    t.m_nMemberKind = 2;
    t.m_pYYLData = &record;
    t.UpdateTable();
    const int stage = RowOf(t, "施加预应力时混凝土强度比(施工期1)");
    ASSERT_NE(stage, -1);
    // Both construction stages sit in one row, one caption in column 1 and the other in column 3.
    EXPECT_EQ(RowOf(t, "施加预应力时混凝土强度比(施工期2)"), stage);
    EXPECT_NE(RowOf(t, "预制截面上侧张拉控制应力系数"), -1);
    EXPECT_NE(RowOf(t, "预制截面上侧预应力钢筋根数"), -1);
    EXPECT_NE(RowOf(t, "预制截面上侧预应力总损失(N/mm^2~)"), -1);
    EXPECT_NE(RowOf(t, "混凝土竖向压应力(N/mm^2~)"), -1);

    // With cracks allowed and kind 0 the upper-side rows vanish.
    record.m_bCrackAllowed = 1;  // the lower side alone
    t.m_nMemberKind = 0;
    t.UpdateTable();
    EXPECT_EQ(RowOf(t, "预制截面上侧张拉控制应力系数"), -1);
    EXPECT_EQ(RowOf(t, "预制截面上侧预应力钢筋根数"), -1);
    const int coefRow = RowOf(t, "预制截面下侧张拉控制应力系数");
    // The right half of the row, where a second caption could stand, is left blank instead of
    // keeping the text of the earlier fill.
    EXPECT_EQ(t.GetCell(coefRow, 3)->Text(), "");
    EXPECT_NE(RowOf(t, "施加预应力时混凝土强度比"), -1);
    EXPECT_EQ(t.GetCell(2, 1)->Text(), "预拉区允许出现裂缝");
}

}  // namespace tendon_table_test
