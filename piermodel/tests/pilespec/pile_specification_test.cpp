// The pile type records, their table per kind, and the row
// finder of the property lists.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "piermodel/pile_database.h"
#include "piermodel/pile_specification_table.h"

namespace pile_specification_test {

// Checks the defaults and copying of the pile records, the two-column table that shows one, and
// the row finder for force lists. The table works on a record through m_pPile: ReSetCellData
// builds rows and limits from it, and CommitText writes an accepted cell back into it. A changed
// outer diameter reaches the limits only at the next fill, and the tests refill the table after
// switching record, kind or flags. RowsOf reduces a filled table to plain rows, which ExpectRows
// compares with a list.
constexpr double kLargest = 3.4028234663852886e38;

TEST(PmPileSpecRecords, DefaultsAndCopies) {
    CValueData v;
    EXPECT_EQ(v.value, 0.0);
    EXPECT_EQ(v.has, 1);
    v.value = 12.5;
    v.has = 0;
    CValueData copy(v);
    EXPECT_EQ(copy.value, 12.5);
    EXPECT_EQ(copy.has, 0);

    CPileSpecification p;
    EXPECT_EQ(p.kind, 0);
    EXPECT_TRUE(p.type.empty() && p.model.empty());
    EXPECT_EQ(p.id + p.holeNum + p.steelNum, 0);
    for (double x : {p.outerD, p.innerD, p.thickness, p.area, p.holeD, p.steelD, p.steelDp, p.fptk, p.roul, p.mass,
                     p.inertia, p.sigmaPc})
        EXPECT_EQ(x, 0.0);
    p.kind = 1;
    p.type = "PHC600AB110";
    p.model = "AB";
    p.sigmaPc = 6.5;
    CPileSpecification q;
    q = p;
    EXPECT_EQ(q.kind, 1);
    EXPECT_EQ(q.type, "PHC600AB110");
    EXPECT_EQ(q.model, "AB");
    EXPECT_EQ(q.sigmaPc, 6.5);
}

// One row cut down to what is compared. A cell without limits also ends as 0 and 0, so low and
// high cannot tell the two apart.
struct Row {
    std::string caption;
    std::string format;  // "" for text and integer cells
    double low, high;
};

std::vector<Row> RowsOf(CPileSpecificationTable& t) {
    std::vector<Row> rows;
    for (int r = 1; r <= t.m_nHangNum; ++r) {
        const CETCell* cell = t.GetCell(r, 2);
        Row row{t.GetHangLieString(r, 1), "", 0, 0};
        if (cell->GetType() == CETCell::Type::Double) row.format = cell->Format();
        if (auto limits = cell->Limits()) {
            row.low = limits->first;
            row.high = limits->second;
        }
        rows.push_back(row);
    }
    return rows;
}

void ExpectRows(CPileSpecificationTable& t, const std::vector<Row>& expected) {
    const std::vector<Row> rows = RowsOf(t);
    // Stops before lists of unequal length are indexed. A failed ASSERT leaves only this helper,
    // so the calling test carries on.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].caption, expected[i].caption) << i;
        EXPECT_EQ(rows[i].format, expected[i].format) << expected[i].caption;
        EXPECT_EQ(rows[i].low, expected[i].low) << expected[i].caption;
        EXPECT_EQ(rows[i].high, expected[i].high) << expected[i].caption;
    }
}

TEST(PmPileSpecTable, RowsOfEachKind) {
    CPileSpecification large;
    large.outerD = 1200;
    large.type = "DGZ1200";
    CPileSpecificationTable t;
    t.m_pPile = &large;
    ASSERT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(t.ColumnWidth(1), 300);
    EXPECT_EQ(t.ColumnWidth(2), 100);
    // With outerD 1200 the inner and hole diameters may reach 1200, while the counts of holes and
    // strands start at 1.
    ExpectRows(t, {{"管桩型号", "", 0, 0},
                   {"外径(mm)", "%.2f", 0, kLargest},
                   {"内径(mm)", "%.2f", 0, 1200},
                   {"截面积(m^2~)", "%.4f", 0, kLargest},
                   {"单位长度重量(kN/m)", "%.2f", 0, kLargest},
                   {"截面惯性矩(m^4~)", "%.4f", 0, kLargest},
                   {"预留孔数", "", 1, kLargest},
                   {"预留孔直径(mm)", "%.2f", 0, 1200},
                   {"钢绞线股数", "", 1, kLargest},
                   {"单股钢绞线直径(mm)", "%.2f", 0, kLargest},
                   {"钢绞线抗拉强度标准值(MPa)", "%.2f", 0, kLargest},
                   {"混凝土有效压应力(MPa)", "%.2f", 0, kLargest}});
    EXPECT_EQ(t.GetHangLieString(1, 2), "DGZ1200");
    EXPECT_EQ(t.GetCell(7, 2)->GetType(), CETCell::Type::Int);
    ASSERT_TRUE(t.CommitText(3, 2, "1000"));
    EXPECT_EQ(large.innerD, 1000.0);

    // The outer-diameter limit is taken at the fill.
    large.outerD = 1400;
    EXPECT_EQ(t.GetCell(3, 2)->Limits()->second, 1200.0);
    t.ReSetCellData();
    EXPECT_EQ(t.GetCell(3, 2)->Limits()->second, 1400.0);

    CPileSpecification phc;
    phc.kind = 1;
    t.m_pPile = &phc;
    t.SetWidth(250, 90);
    ASSERT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(t.ColumnWidth(1), 250);
    EXPECT_EQ(t.ColumnWidth(2), 90);
    ExpectRows(t, {{"管桩型号", "", 0, 0},
                   {"外径(mm)", "%.2f", 0, kLargest},
                   {"型号", "", 0, 0},
                   {"壁厚(mm)", "%.2f", 0, kLargest},
                   {"主筋直径(mm)", "%.2f", 0, kLargest},
                   {"主筋数量(根)", "", 0, kLargest},
                   {"主筋中心位置圆直径(mm)", "%.2f", 0, kLargest},
                   {"混凝土有效压应力(MPa)", "%.2f", 0, kLargest},
                   {"单位质量(t/m)", "%.3f", 0, kLargest},
                   {"截面配筋率(%)", "%.2f", 0, kLargest}});
    ASSERT_TRUE(t.CommitText(3, 2, "AB"));
    EXPECT_EQ(phc.model, "AB");

    t.m_bShowType = 0;
    t.ReSetCellData();
    // Without the type row the ten rows become nine and the others move up by one, so a row number
    // such as 3 for the model holds only while the type is shown.
    EXPECT_EQ(t.m_nHangNum, 9);
    EXPECT_EQ(t.GetHangLieString(1, 1), "外径(mm)");

    phc.kind = 3;  // no rows for another kind
    // The fill still gives 1 with an empty table; 0 is the answer for a missing record.
    EXPECT_EQ(t.ReSetCellData(), 1);
    EXPECT_EQ(t.m_nHangNum, 0);
}

TEST(PmPileSpecTable, NoRecordAndReadOnly) {
    CPileSpecificationTable t;
    EXPECT_EQ(t.ReSetCellData(), 0);
    EXPECT_EQ(t.m_nHangNum, 0);
    EXPECT_EQ(t.GetTableState(), 1);

    CPileSpecification phc;
    phc.kind = 1;
    phc.outerD = 600;
    t.m_pPile = &phc;
    t.m_bEditable = 0;
    for (int fill = 0; fill < 2; ++fill) {
        // Set back to 1 each time, so the second pass proves that a refill, not just the first
        // fill, locks the table.
        t.SetTableState(1);
        t.ReSetCellData();
        EXPECT_EQ(t.GetTableState(), 2) << fill;
        EXPECT_FALSE(t.CommitText(2, 2, "700")) << fill;
    }
    EXPECT_EQ(phc.outerD, 600.0);
    t.m_pPile = nullptr;
    EXPECT_EQ(t.ReSetCellData(), 0);
    EXPECT_EQ(t.GetTableState(), 2);
}

TEST(PmPileSpecFindNextItem, AxialForceRows) {
    const double forces[] = {-100, 0, 100, 200};
    // For x at or above 0 the row is the next one not below it, within tol: 50 gives row 2 (100),
    // and 100.000001 still gives row 2. For a negative x it is the row on the side away from 0:
    // -50 gives row 0 (-100). Beyond either end nothing is found, as with 250 and -150.
    const struct {
        double x;
        int row;
    } cases[] = {{150, 3},  {100.000001, 2}, {-50, 0},  {0, 1},    {250, -1}, {-100, 0},
                 {-150, -1}, {200, 3},       {50, 2},   {-1e-6, 0}, {99.99, 2}};
    for (const auto& c : cases) {
        double out = -7;
        EXPECT_EQ(FindNextItem(forces, 4, 0, c.x, &out, 0.00001), c.row) << c.x;
        // On a miss the output keeps its -7, so callers must test the row before using the value.
        EXPECT_EQ(out, c.row >= 0 ? forces[c.row] : -7) << c.x;
    }
    // A small tension takes the tension row before the 0 row matches; an
    // x of 0 between two rows that are not 0 is not found.
    const double noZero[] = {-100, 100};
    double out = -7;
    EXPECT_EQ(FindNextItem(noZero, 2, 0, 0, &out, 0.00001), -1);
    EXPECT_EQ(out, -7);
    // One row is too few even for an exact match, and neither a null list nor a mode of 2 finds
    // anything.
    EXPECT_EQ(FindNextItem(forces, 1, 0, -100, &out, 0.00001), -1);
    EXPECT_EQ(FindNextItem(nullptr, 4, 0, 0, &out, 0.00001), -1);
    EXPECT_EQ(FindNextItem(forces, 4, 2, 150, &out, 0.00001), -1);
    EXPECT_EQ(out, -7);
    EXPECT_EQ(FindNextItem(forces, 4, 0, 150, nullptr, 0.00001), 3);

    // Mode 1: the first row more than tol below x, never the last.
    EXPECT_EQ(FindNextItem(forces, 4, 1, -99.999995, &out, 0.00001), -1);
    EXPECT_EQ(FindNextItem(forces, 4, 1, -99, &out, 0.00001), 0);
    EXPECT_EQ(out, -100);
    const double falling[] = {300, 200, 100};
    EXPECT_EQ(FindNextItem(falling, 3, 1, 250, &out, 0.00001), 1);
    EXPECT_EQ(out, 200);
    EXPECT_EQ(FindNextItem(falling, 3, 1, 50, &out, 0.00001), -1);  // only the last is below
}

}  // namespace pile_specification_test
