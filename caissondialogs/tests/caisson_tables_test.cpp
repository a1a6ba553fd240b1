/*
 * Checks the caisson grids and the report tables by driving them without a dialog. A test binds
 * plain local variables to a table, builds it with ReSetCellData, then edits through CommitText or
 * Toggle and reads back both the cell texts and the variables. The variables are declared before
 * the table, so they outlive the pointers it holds. The last test writes the corbel and chamber
 * tables into a CRTF document and reads them back with Tables and CellText.
 */
#include <array>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <caissondialogs/caisson_tables.h>
#include <caissondialogs/dialog_runs.h>
#include <caissondialogs/opening_tables.h>
#include <calcframe/rtf.h>
#include <gravitymodel/niutui.h>

namespace caisson_tables_test {

namespace doc = calcframe::doc;

// Copies the tables in document order and skips blocks of other kinds, so an index counts tables
// and not blocks.
std::vector<doc::Table> Tables(const CRTF& writer) {
    std::vector<doc::Table> tables;
    for (const doc::Block& block : writer.GetDocument().blocks)
        if (const auto* table = std::get_if<doc::Table>(&block)) tables.push_back(*table);
    return tables;
}

// Joins the runs of all paragraphs without a separator; a cell without text gives an empty string,
// which the tests use to recognise absent values.
std::string CellText(const doc::Cell& cell) {
    std::string text;
    for (const doc::Paragraph& p : cell.paragraphs)
        for (const doc::Run& run : p.runs) text += run.text;
    return text;
}

// Backing data for a CNiuTuiTable: four switches but three corbels, because the two partition
// switches share the inner corbel.
struct CorbelItems {
    std::array<int, 4> switches{};
    std::array<gravitymodel::CGRQWNiuTui, 3> corbels;

    // Hands out raw addresses of the members, so this object must neither move nor end while the
    // table is in use.
    void Bind(CNiuTuiTable& t) {
        t.m_pFrontWall = &switches[0];
        t.m_pRearWall = &switches[1];
        t.m_pTransverse = &switches[2];
        t.m_pLongitudinal = &switches[3];
        t.m_pFrontCorbel = &corbels[0];
        t.m_pRearCorbel = &corbels[1];
        t.m_pInnerCorbel = &corbels[2];
    }
};

TEST(CdTableCorbels, RowsFollowTheSwitches) {
    CorbelItems items;
    CNiuTuiTable table;
    // Still unbound, so the build refuses with 0.
    EXPECT_EQ(table.ReSetCellData(), 0);
    items.Bind(table);
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 3);
    EXPECT_EQ(table.ColumnCount(), 4);
    EXPECT_EQ(table.ColumnTitle(1), "牛腿位置");
    EXPECT_EQ(table.ColumnTitle(4), "牛腿根部高(m)");
    EXPECT_EQ(table.GetHangLieString(1, 1), "前壁外侧");
    EXPECT_EQ(table.GetHangLieString(2, 1), "后壁外侧");
    EXPECT_EQ(table.GetHangLieString(3, 1), "内隔墙");
    // All switches off: disabled rows with their texts only.
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(table.GetCell(row, 2), nullptr);
        EXPECT_FALSE(table.IsCellEditable(row, 1));
    }
    // Either partition switch brings the partition row.
    items.switches[0] = 1;
    // The transverse switch stays 0, so row 3 has to appear on the longitudinal one alone.
    items.switches[3] = 1;
    // The switches were set behind the table's back, so it must be rebuilt by hand before its
    // cells show them.
    table.ReSetCellData();
    EXPECT_EQ(table.GetHangLieString(1, 2), "0.250");
    EXPECT_EQ(table.GetHangLieString(3, 4), "0.500");
    EXPECT_EQ(table.GetCell(2, 2), nullptr);
    ASSERT_TRUE(table.CommitText(3, 2, "0.75"));
    EXPECT_DOUBLE_EQ(items.corbels[2].Width, 0.75);
    // End height above root height is only advised against.
    ASSERT_TRUE(table.CommitText(1, 3, "2.5"));
    EXPECT_DOUBLE_EQ(items.corbels[0].EndHeight, 2.5);
    // A negative height is refused, unlike the end height above, which was stored although it
    // exceeds the root height.
    EXPECT_FALSE(table.CommitText(1, 4, "-1"));
}

// Row 1 holds three pairs of label and switch: left joint in column 2, right joint in column 4,
// symmetry in column 6. Rows 2 and 3 hold the four sizes, with size 1 at (2, 2) and size 4 at (3,
// 4).
TEST(CdTableChambers, SizesAppearWithAButtJointAndFollowSymmetry) {
    int left = 0, right = 0, symmetric = 0;
    std::array<double, 4> sizes{0.4, 0.3, 0.2, 0.5};
    CDaoLvQiangTable table;
    EXPECT_EQ(table.ReSetCellData(), 0);
    table.m_pButtJoints = {&left, &right};
    table.m_pSymmetric = &symmetric;
    table.m_pSizes = sizes.data();
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 3);
    EXPECT_EQ(table.ColumnCount(), 6);
    EXPECT_EQ(table.GetHangLieString(1, 1), "左侧对头接");
    EXPECT_EQ(table.GetHangLieString(1, 5), "倒滤腔尺寸对称");
    EXPECT_EQ(table.GetHangLieString(3, 3), "倒滤腔尺寸4(m)");
    EXPECT_EQ(table.GetCell(2, 2), nullptr);  // no sizes without a butt joint
    // The symmetry switch is missing as well while both joints are off.
    EXPECT_EQ(table.GetCell(1, 6), nullptr);
    // A butt joint: the size cells appear at once.
    ASSERT_TRUE(table.Toggle(1, 4));
    EXPECT_EQ(right, 1);
    EXPECT_EQ(table.GetHangLieString(2, 2), "0.400");
    EXPECT_EQ(table.GetHangLieString(3, 4), "0.500");
    EXPECT_TRUE(table.IsCellEditable(3, 4));
    // Symmetric: size 4 := size 1, read-only; later edits of size 1 carry
    // over at the next rebuild.
    ASSERT_TRUE(table.Toggle(1, 6));
    EXPECT_DOUBLE_EQ(sizes[3], 0.4);
    EXPECT_FALSE(table.IsCellEditable(3, 4));
    // No explicit rebuild follows: committing size 1 alone must bring 0.6 into size 4 and into its
    // cell text.
    ASSERT_TRUE(table.CommitText(2, 2, "0.6"));
    EXPECT_DOUBLE_EQ(sizes[3], 0.6);
    EXPECT_EQ(table.GetHangLieString(3, 4), "0.600");
}

TEST(CdTableOpenings, SwitchAndChamferList) {
    int opens = 0;
    CKaiKongTable kaiKong;
    EXPECT_EQ(kaiKong.ReSetCellData(), 0);
    kaiKong.m_pHasOpens = &opens;
    ASSERT_EQ(kaiKong.ReSetCellData(), 1);
    EXPECT_EQ(kaiKong.GetHangLieString(1, 1), "开孔");
    EXPECT_EQ(kaiKong.ColumnWidth(2), 119);

    // The chamber limit of 45° corner cuts is half the smaller side.
    using Choices = std::vector<std::string>;
    // Half of 0.3 is 0.15, so 0.1 fits and 0.2 does not.
    EXPECT_EQ(CKongDongChiCunTable::ChamferChoices(2.0, 0.3), (Choices{"0.1"}));
    EXPECT_EQ(CKongDongChiCunTable::ChamferChoices(0.5, 0.5), (Choices{"0.1", "0.2"}));
    // The limit 0.5 equals the fifth step, which must not be lost to rounding.
    EXPECT_EQ(CKongDongChiCunTable::ChamferChoices(1.0, 1.0), (Choices{"0.1", "0.2", "0.3", "0.4", "0.5"}));
    // The limit would be 2, but the list ends after five steps.
    EXPECT_EQ(CKongDongChiCunTable::ChamferChoices(4.0, 4.0).size(), 5u);
    // The limit 0.05 lies below the first step.
    EXPECT_TRUE(CKongDongChiCunTable::ChamferChoices(0.1, 0.15).empty());

    std::vector<gravitymodel::CGRQWCXOpen> sizes(1);
    sizes[0].Height = 2.0;
    sizes[0].Width = 0.3;
    sizes[0].Chamfer = 0.1;
    CKongDongChiCunTable table;
    table.m_pSizes = &sizes;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.GetHangLieString(1, 1), "1");
    // The limit is half of the width 0.3. The next line shows that the limit itself is allowed,
    // and that typed values need not come from the list.
    EXPECT_FALSE(table.CommitText(1, 4, "0.16"));  // beyond 0.15
    EXPECT_TRUE(table.CommitText(1, 4, "0.15"));
}

TEST(CdTableArrangement, FacesCountsAndLists) {
    gravitymodel::CGRQWWallOpens set;
    set.HasOpens = 1;
    set.AllAlike = 1;
    set.SegmentCount = 3;
    CKongDongPaiLieTable table;
    EXPECT_EQ(table.ReSetCellData(), 0);
    table.m_pOpens = &set;
    ASSERT_EQ(table.ReSetCellData(), 1);
    // Uniform: one row, no "序号"/"开孔", always values.
    EXPECT_EQ(table.m_nHangNum, 1);
    EXPECT_EQ(table.ColumnTitle(1), "");
    EXPECT_EQ(table.ColumnTitle(2), "孔顶距离(m)");
    EXPECT_EQ(table.m_nCountColumn, 3);
    EXPECT_EQ(table.GetHangLieString(1, 5), "点击右侧按钮交互");
    // Hole count 1 → 3: two clear distances of 0.3 and two size choices 0.
    gravitymodel::CGRQWCXOpens& face = set.Lists[0];
    face.SizeIndices = {2};
    // Column 3 equals m_nCountColumn here, so the commit also runs AfterDataChange. There was no
    // gap to repeat, hence 0.3 and size 0 for the new holes, while hole 1 keeps its size 2.
    ASSERT_TRUE(table.CommitText(1, 3, "3"));
    EXPECT_EQ(face.Gaps, (std::vector<double>{0.3, 0.3}));
    EXPECT_EQ(face.SizeIndices, (std::vector<int>{2, 0, 0}));
    // 3 → 5 repeats the last ones; lowering cuts both.
    face.Gaps = {0.3, 0.45};
    face.SizeIndices = {2, 0, 4};
    ASSERT_TRUE(table.CommitText(1, 3, "5"));
    EXPECT_EQ(face.Gaps, (std::vector<double>{0.3, 0.45, 0.45, 0.45}));
    EXPECT_EQ(face.SizeIndices, (std::vector<int>{2, 0, 4, 4, 4}));
    // Two holes need one gap and two sizes, so the lists are cut from the end and the first
    // entries survive.
    ASSERT_TRUE(table.CommitText(1, 3, "2"));
    EXPECT_EQ(face.Gaps, (std::vector<double>{0.3}));
    EXPECT_EQ(face.SizeIndices, (std::vector<int>{2, 0}));
    // The count cell has a lower limit of 1; a face is emptied through its check box instead.
    EXPECT_FALSE(table.CommitText(1, 3, "0"));

    // Not uniform: a row per face; a cleared "开孔" turns the row to "---".
    set.AllAlike = 0;
    set.Lists[1].HasOpens = 1;
    table.ReSetCellData();
    EXPECT_EQ(table.m_nHangNum, 3);
    EXPECT_EQ(table.ColumnTitle(1), "序号");
    EXPECT_EQ(table.GetHangLieString(2, 1), "2");
    EXPECT_EQ(table.GetHangLieString(3, 3), "---");
    EXPECT_EQ(table.GetHangLieString(3, 6), "---");
    ASSERT_TRUE(table.Toggle(2, 2));
    EXPECT_EQ(set.Lists[1].HasOpens, 0);
    // The toggle cleared HasOpens in the record; this rebuild puts the dashes into row 2.
    table.ReSetCellData();
    EXPECT_EQ(table.GetHangLieString(2, 3), "---");
    // SegmentCount is 3, so row 4 has no face.
    EXPECT_EQ(table.FaceOfRow(4), nullptr);
}

// Two gaps make three holes. Row 1 has no gap above it, so row 3 shows the second gap, 0.5.
TEST(CdTableHoles, OneRowPerHole) {
    std::vector<double> gaps{0.3, 0.5};
    CCaptionTable table;
    EXPECT_EQ(table.ReSetCellData(), 0);
    table.m_pGaps = &gaps;
    ASSERT_EQ(table.ReSetCellData(), 1);
    EXPECT_EQ(table.m_nHangNum, 3);
    EXPECT_EQ(table.GetHangLieString(1, 2), "---");
    EXPECT_EQ(table.GetHangLieString(3, 2), "0.500");
    EXPECT_EQ(table.GetHangLieString(2, 3), "点击右侧按钮选择");
}

TEST(CdTableReport, CorbelAndChamberTablesInTheDocument) {
    CorbelItems items;
    CRTF writer;
    // A null writer, null switches or null corbels each give 0; the later count of one table shows
    // that the refused calls added none to this writer.
    EXPECT_EQ(caissondialogs::WriteCorbelTable(nullptr, items.switches.data(), items.corbels.data()), 0);
    EXPECT_EQ(caissondialogs::WriteCorbelTable(&writer, nullptr, items.corbels.data()), 0);
    EXPECT_EQ(caissondialogs::WriteCorbelTable(&writer, items.switches.data(), nullptr), 0);
    ASSERT_EQ(caissondialogs::WriteCorbelTable(&writer, items.switches.data(), items.corbels.data()), 1);
    auto tables = Tables(writer);
    ASSERT_EQ(tables.size(), 1u);
    // The title line and three absent rows.
    ASSERT_EQ(tables[0].rows.size(), 4u);
    EXPECT_EQ(CellText(tables[0].rows[0].cells[0]), "牛腿位置");
    EXPECT_EQ(CellText(tables[0].rows[3].cells[0]), "内隔墙");
    EXPECT_EQ(CellText(tables[0].rows[3].cells[1]), "");

    int joints[2] = {1, 0};
    double sizes[4] = {0.35, 0.3, 0.2, 0.5};
    CRTF second;
    EXPECT_EQ(caissondialogs::WriteChamberTable(nullptr, joints, 1, sizes), 0);
    // The third argument is the symmetry flag: size 4 takes over size 1, so 0.5 becomes 0.35 in
    // the cell and in the array.
    ASSERT_EQ(caissondialogs::WriteChamberTable(&second, joints, 1, sizes), 1);
    tables = Tables(second);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].rows.size(), 3u);  // no title line
    EXPECT_EQ(CellText(tables[0].rows[2].cells[3]), "0.350");
    EXPECT_DOUBLE_EQ(sizes[3], 0.35);  // left in the caller's array
    // Without a butt joint: empty value cells, the array as it was.
    int none[2] = {0, 0};
    double kept[4] = {0.35, 0.3, 0.2, 0.5};
    CRTF third;
    // Symmetry is on here too, but with both joints off size 4 must keep its 0.5.
    caissondialogs::WriteChamberTable(&third, none, 1, kept);
    tables = Tables(third);
    EXPECT_EQ(CellText(tables[0].rows[1].cells[1]), "");
    EXPECT_DOUBLE_EQ(kept[3], 0.5);
}

}  // namespace caisson_tables_test
