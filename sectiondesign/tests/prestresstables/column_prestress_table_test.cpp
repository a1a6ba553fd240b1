// Prestress settings of a column: rows by content, steel kind and sort, the
// diameter lists, the anticrack rows and their sign rules, the crack-width
// rule and a column without its record.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sectiondesign/prestress_tables.h>

#include "support/grid_snapshot.h"

namespace column_prestress_table_test {

using Rows = std::vector<std::string>;

// Collects the column 1 texts as they stand. Leading blanks belong to a caption, so "  类别" has to
// be written with both blanks in the expected rows.
Rows Captions(const CEasyTableWnd& t) {
    Rows out;
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, 1)) out.push_back(c->Text());
    return out;
}

// Compares whole captions, blanks included, and gives -1 where the row is absent. Some tests use
// that -1 as proof that a row was left out.
int RowOf(const CEasyTableWnd& t, const std::string& caption) {
    for (int r = 1; r <= t.m_nHangNum; ++r)
        if (const CETCell* c = t.GetCell(r, 1); c && c->Text() == caption) return r;
    return -1;
}

// Owns the data, the record and the table, linked by address in the constructor. Tests change the
// record or data directly and then call UpdateTable to bring the rows in line.
struct Column {
    Column() {
        data.pYYLData = &record;
        table.m_pZhuData = &data;
    }
    CColuYYLData record;
    CZhuJMData data;
    CTabYYLZhu table;
};

TEST(SdPrestressTableColumn, RowsByContentAndSteelKind) {
    Column c;
    c.record.m_nContent = 0;
    c.table.UpdateTable();
    EXPECT_EQ(Captions(c.table), (Rows{"配筋计算内容"}));
    EXPECT_EQ(c.table.m_nInt[0], 25);
    // The choice index counts from 0, so 1 is the second entry of the list. The record stores the
    // code 5 and not the index, so the two must not be mixed when a content is set by hand.
    ASSERT_TRUE(c.table.Choose(1, 2, 1));  // stored as code 5
    EXPECT_EQ(c.record.m_nContent, 5);

    // The middle rows are those between the steel kind and the diameter switch. Kinds 0 and 1 ask
    // for class and strength, 2 for class and sort, 3 for sort alone and 4 for nothing.
    const struct {
        int kind;
        Rows middle;
    } cases[] = {
        {0, {"  类别", "  强度标准值fptk(N/mm^2~)"}},
        {1, {"  类别", "  强度标准值fptk(N/mm^2~)"}},
        {2, {"  类别", "  种类"}},
        {3, {"  种类"}},
        {4, {}},
    };
    for (const auto& k : cases) {
        c.record.m_nSteelKind = k.kind;
        c.table.UpdateTable();
        // Three fixed rows, the middle ones, then three more fixed rows: kind 0 gives eight rows
        // and kind 4 gives six.
        Rows expected{"配筋计算内容", "张拉类型", "预应力钢筋类别"};
        expected.insert(expected.end(), k.middle.begin(), k.middle.end());
        expected.insert(expected.end(), {"指定预应力钢筋直径", "张拉控制应力系数", "总的预应力损失(N/mm^2~)"});
        EXPECT_EQ(Captions(c.table), expected) << k.kind;
    }
    // With kind 3 the sort is the one middle row, so it stands at row 4, right after the three
    // fixed rows.
    c.record.m_nSteelKind = 3;
    c.table.UpdateTable();
    EXPECT_EQ(c.table.GetCell(4, 2)->ChoiceTexts(), (Rows{"PSB785", "PSB830", "PSB930", "PSB1080"}));
    // State 2 marks a read-only cell, here the tensioning type.
    EXPECT_EQ(c.table.GetCell(2, 2)->GetState(), 2);
}

TEST(SdPrestressTableColumn, DiameterListsFollowKindAndSort) {
    Column c;
    c.record.m_nContent = 5;
    // Without this switch there is no diameter row to look up, as the rows of the test above show.
    c.record.m_bDiameterGiven = 1;
    c.record.m_nSteelKind = 2;
    c.record.m_nClass = 1;
    c.table.UpdateTable();
    const CETCell* d = c.table.GetCell(RowOf(c.table, "  预应力钢筋直径(mm)"), 2);
    // Stops the test before the pointer is used, since RowOf gives -1 when the row is missing.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ChoiceTexts(), (Rows{"7.1", "9", "10.7", "12.6"}));
    EXPECT_EQ(d->Format(), "%.1f");
    ASSERT_TRUE(d->Limits().has_value());
    EXPECT_EQ(d->Limits()->second, 50);
    // The steel kind stays at 2, so the class alone changes the list from four diameters to nine.
    // The cell is looked up again after each fill instead of using the earlier pointer.
    c.record.m_nClass = 0;
    c.table.UpdateTable();
    EXPECT_EQ(c.table.GetCell(RowOf(c.table, "  预应力钢筋直径(mm)"), 2)->ChoiceTexts().size(), 9u);
    c.record.m_nSteelKind = 0;
    c.table.UpdateTable();
    const CETCell* strand = c.table.GetCell(RowOf(c.table, "  预应力钢筋直径(mm)"), 2);
    EXPECT_EQ(strand->ChoiceTexts().size(), 19u);
    // Kind 0 shows its diameters with two decimals, where kind 2 above used one.
    EXPECT_EQ(strand->Format(), "%.2f");
}

TEST(SdPrestressTableColumn, ControlStressAcceptsTheLeastTabledValue) {
    Column c;
    c.record.m_nContent = 5;
    c.table.UpdateTable();
    const int row = RowOf(c.table, "张拉控制应力系数");
    const std::string tip = c.table.GetCell(row, 2)->TipText();
    // A search from the end that may match at position 0 alone tests whether the tip begins with
    // this text.
    EXPECT_EQ(tip.rfind("依据规范表6.1.2\n", 0), 0u);
    EXPECT_NE(tip.find("张拉控制应力值"), std::string::npos);
    // The lower limit is included: 0.4 is taken and stored, 0.39 just below it is refused. 1.01 is
    // refused at the upper side.
    EXPECT_TRUE(c.table.CommitText(row, 2, "0.4"));
    EXPECT_EQ(c.record.m_dConCoef, 0.4);
    EXPECT_FALSE(c.table.CommitText(row, 2, "0.39"));
    EXPECT_FALSE(c.table.CommitText(row, 2, "1.01"));
}

TEST(SdPrestressTableColumn, AnticrackRowsAndSigns) {
    Column c;
    // The ap and anticrack rows hang on this switch. RowsByContentAndSteelKind never sets it and
    // gets neither, though it uses the same content 5.
    c.data.bYYL = 1;
    c.data.fN = -800;
    c.data.fM1 = 300;
    c.record.m_nContent = 5;
    c.record.m_nSteelKind = 4;
    c.record.m_nCrackGrade = 1;
    // 500 stands against the axial force of -800, and -200 below against the moment of 300, so a
    // fill that aligned the signs would be caught.
    c.record.m_dNk = 500;
    c.record.m_dMk = -200;
    c.record.m_dLoad3 = 7;
    c.data.fNq = 500;
    c.data.fMq2 = 9;
    c.table.UpdateTable();
    EXPECT_EQ(Captions(c.table), (Rows{"配筋计算内容", "张拉类型", "预应力钢筋类别", "指定预应力钢筋直径",
                                       "张拉控制应力系数", "总的预应力损失(N/mm^2~)", "a`p~(mm)", "裂缝控制等级",
                                       "砼拉应力限制系数", "轴力标准值N`k~(kN)", "弯矩标准值M`k~(kN.m)",
                                       "轴力准永久值N`q~(kN)", "弯矩准永久值M`q~(kN.m)", "普通钢筋与预应力钢筋的面积比"}));
    // The stored grade counts from 0, so code 1 is shown as 二级.
    EXPECT_EQ(c.table.GetCell(8, 2)->Text(), "二级");
    EXPECT_EQ(c.table.GetCell(9, 2)->Text(), "0.3");
    // A fill signs nothing: the forces stay as given (the run signs them).
    EXPECT_EQ(c.record.m_dNk, 500);
    EXPECT_EQ(c.record.m_dMk, -200);
    EXPECT_EQ(c.data.fNq, 500.0f);
    EXPECT_EQ(c.record.m_dLoad3, 7);
    EXPECT_EQ(c.data.fMq2, 9.0f);

    c.record.m_nCrackGrade = 3;  // shows its number, adds no rows
    c.table.UpdateTable();
    EXPECT_EQ(c.table.GetCell(8, 2)->Text(), "3");
    // Entry 8 is row 9, right after the grade at row 8. At grade 1 that place held the stress
    // coefficient, so this shows that the rows between are gone.
    EXPECT_EQ(Captions(c.table)[8], "普通钢筋与预应力钢筋的面积比");

    c.data.bKangZhen = 1;  // earthquake: no anticrack rows
    c.table.UpdateTable();
    EXPECT_EQ(RowOf(c.table, "裂缝控制等级"), -1);
    // Switched back so that the next fill is governed by the placement flag alone.
    c.data.bKangZhen = 0;
    c.table.m_nAntiCrackInContent = 1;
    c.table.UpdateTable();
    EXPECT_EQ(RowOf(c.table, "裂缝控制等级"), -1);
}

// The crack-width switch starts at 1 and survives with grade 2, or with the grade placed in the
// content table. Grades 0 and 1 held in this table bring it to 0.
TEST(SdPrestressTableColumn, CrackWidthRule) {
    const struct {
        int grade, placement, expected;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {0, 1, 1}};
    for (const auto& k : cases) {
        Column c;
        c.data.bYYL = 1;
        c.data.bLieFeng = 1;
        c.record.m_nContent = 0;
        c.record.m_nCrackGrade = k.grade;
        c.table.m_nAntiCrackInContent = k.placement;
        c.table.UpdateTable();
        // The rule is checked after an edit and not after a bare fill. Index 1 changes the content
        // from 0 to 5, and the switch is read once that edit is done.
        ASSERT_TRUE(c.table.Choose(1, 2, 1));
        EXPECT_EQ(c.data.bLieFeng, k.expected) << k.grade << "/" << k.placement;
    }
}

// A null record and a null data pointer end the same way: the result is 1 and there are no rows. A
// caller has to look at m_nHangNum to tell an empty table.
TEST(SdPrestressTableColumn, PrestressedWithoutRecordGetsNoRows) {
    CZhuJMData d;
    d.bYYL = 1;
    CTabYYLZhu t;
    t.m_pZhuData = &d;
    EXPECT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(t.m_nHangNum, 0);
    CTabYYLZhu none;
    EXPECT_EQ(none.ReSetCellData(), 1);
    EXPECT_EQ(none.m_nHangNum, 0);
}

}  // namespace column_prestress_table_test
