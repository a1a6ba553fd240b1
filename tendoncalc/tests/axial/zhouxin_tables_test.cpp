// The axial member's input tables: rows by section, method, anchorage and
// steel kind, the fill's side effects and the grade row.

#include <string>

#include <gtest/gtest.h>

#include "axial_support.h"
#include "support/golden.h"
#include "support/table_rows.h"
#include "tendoncalc/zhouxin_tables.h"

namespace zhouxin_tables_test {

namespace tct = tendoncalc::testing;
using tctest::Labels;
using tctest::Lines;
using tctest::RowLines;
using tctest::RowOf;

// Pairs the address of a field with its name, so a cell bound to that address can be listed by
// name. The addresses belong to this one record, so the bindings must be built from the same
// object the table is filled from. A field missing here has no name to be listed under.
sdtest::Bindings Names(CZhouXinData& d) {
    return {{&d.nSectionType, "nSectionType"}, {&d.nB, "nB"}, {&d.nH, "nH"}, {&d.nD, "nD"},
            {&d.fNg, "fNg"}, {&d.fGammaG, "fGammaG"}, {&d.fNq, "fNq"}, {&d.fGammaQ, "fGammaQ"},
            {&d.fPsiQ, "fPsiQ"}, {&d.nCrackGrade, "nCrackGrade"}, {&d.dGamma0, "dGamma0"},
            {&d.nTensionMethod, "nTensionMethod"}, {&d.nOverTension, "nOverTension"},
            {&d.nSteelKind, "nSteelKind"}, {&d.nAnchorType, "nAnchorType"}, {&d.nShimPlates, "nShimPlates"},
            {&d.nShimGap, "nShimGap"}, {&d.dAnchorSlip, "dAnchorSlip"}, {&d.nSteelGrade, "nSteelGrade"},
            {&d.nRelaxation, "nRelaxation"}, {&d.nDuctType, "nDuctType"},
            {&d.dOverTensionFactor, "dOverTensionFactor"}, {&d.dTendonLength, "dTendonLength"},
            {&d.dCurveRadius, "dCurveRadius"}, {&d.dAngle, "dAngle"}, {&d.dDistX, "dDistX"},
            {&d.dTempDiff, "dTempDiff"}, {&d.nEnvironment, "nEnvironment"}, {&d.nDaysToLoad, "nDaysToLoad"},
            {&d.dSigconCoef, "dSigconCoef"}, {&d.bSpiralRing, "bSpiralRing"}, {&d.dDuctArea, "dDuctArea"},
            {&d.nConcreteGrade, "nConcreteGrade"}, {&d.nRebarGrade, "nRebarGrade"}, {&d.nBarCount, "nBarCount"},
            {&d.nBarDia, "nBarDia"}, {&d.bLocalCompression, "bLocalCompression"}, {&d.dAl, "dAl"},
            {&d.dAb, "dAb"}, {&d.fTendonDia, "fTendonDia"}, {&d.nTendonCount, "nTendonCount"},
            {&d.dStrengthRatio, "dStrengthRatio"}, {&d.nCover, "nCover"}};
}

// Binds a fresh table to the record, fills it and lists its rows. The record is taken by non-const
// reference because filling can write to it: values of rows that do not apply are set to 0, as the
// next tests check.
template <class Table>
Lines Filled(CZhouXinData& d) {
    Table t;
    t.m_pData = &d;
    t.UpdateTable();
    return RowLines(t, Names(d));
}

std::string Joined(const Lines& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Every table of a few members, as one snapshot.
TEST(TcAxialTables, SnapshotsOfDefaultPretensionedAndCircularMembers) {
    std::string snapshot;
    // The record is passed by value, so such resets stay in this copy. The three tables share that
    // copy and are filled in a fixed order, so a later one sees what an earlier one changed;
    // reordering them could alter the snapshot.
    auto add = [&](const char* title, CZhouXinData d) {
        snapshot += std::string("== ") + title + "\n";
        snapshot += Joined(Filled<CTabZhouXinJBCS>(d)) + "--\n";
        snapshot += Joined(Filled<CTabZhouXinYYL>(d)) + "--\n";
        snapshot += Joined(Filled<CTabZhouXinQiTa>(d));
    };
    add("default", CZhouXinData());
    CZhouXinData pre;
    pre.nTensionMethod = 0;
    pre.nAnchorType = 0;
    add("pretensioned, nut anchorage", pre);
    CZhouXinData circle;
    circle.nSectionType = 1;
    circle.nAnchorType = 5;
    circle.dCurveRadius = 20;
    circle.bLocalCompression = 1;
    circle.nSteelKind = 2;
    add("circle, other anchorage, curved, local compression, kind 2", circle);
    sdtest::CompareOrRegen(snapshot, tct::AxialFixture("tables.txt"));
}

TEST(TcAxialTables, RowsFollowTheConditions) {
    CZhouXinData circle;
    circle.nSectionType = 1;
    CTabZhouXinJBCS basic;
    basic.m_pData = &circle;
    basic.UpdateTable();
    EXPECT_EQ(basic.m_nHangNum, 9);
    // RowOf gives -1 for a label that is not in the table. For a circle the width row is gone and
    // the diameter stands in row 2.
    EXPECT_EQ(RowOf(basic, "截面宽度b(mm)"), -1);
    EXPECT_EQ(RowOf(basic, "截面直径D(mm)"), 2);

    CZhouXinData pre;
    // Method 0 is pretensioning. The curve, angle, duct and local compression values are set on
    // purpose, to show that their rows stay hidden even when the record holds something for them.
    pre.nTensionMethod = 0;
    pre.dCurveRadius = 15;
    pre.dAngle = 10;
    pre.dDuctArea = 500;
    pre.bLocalCompression = 1;
    CTabZhouXinYYL yyl;
    yyl.m_pData = &pre;
    yyl.UpdateTable();
    CTabZhouXinQiTa other;
    other.m_pData = &pre;
    other.UpdateTable();
    EXPECT_NE(RowOf(yyl, "砼蒸汽养护时的温差(°C)"), -1);
    for (const char* hidden : {"孔道成型方法", "曲线预应力筋的曲率半径(m)", "曲线筋与X轴的夹角(度)", "是否为配螺旋筋的环形构件",
                               "截面上的孔道面积(mm2)"})
        EXPECT_EQ(RowOf(yyl, hidden), -1) << hidden;
    EXPECT_EQ(RowOf(other, "是否进行局部受压验算"), -1);
    EXPECT_EQ(RowOf(other, "砼局部受压面积Al(mm2)"), -1);
    // Read after both tables were filled, so these checks show that the values are cleared but not
    // by which table.
    EXPECT_EQ(pre.dCurveRadius, 0);
    EXPECT_EQ(pre.dAngle, 0);
    EXPECT_EQ(pre.dDuctArea, 0);

    CZhouXinData straight;  // post-tensioned, radius 0
    // With a radius of 0 the tendon is straight: the radius row stays, so that a radius can be
    // entered, but the angle and distance rows go and the angle of 12 falls back to 0.
    straight.dAngle = 12;
    yyl.m_pData = &straight;
    yyl.UpdateTable();
    EXPECT_NE(RowOf(yyl, "曲线预应力筋的曲率半径(m)"), -1);
    EXPECT_EQ(RowOf(yyl, "曲线筋与X轴的夹角(度)"), -1);
    EXPECT_EQ(RowOf(yyl, "张拉端至计算截面的孔道距离(m)"), -1);
    EXPECT_EQ(straight.dAngle, 0);
    // The same table object is filled again, so rows must be able to come back as well as
    // disappear.
    straight.dCurveRadius = 30;
    yyl.UpdateTable();
    EXPECT_NE(RowOf(yyl, "曲线筋与X轴的夹角(度)"), -1);
    EXPECT_NE(RowOf(yyl, "张拉端至计算截面的孔道距离(m)"), -1);

    struct Anchorage {
        int type;
        bool slip, shims;
    };
    // Type 5 asks for the slip value, type 0 for the number and gap of shim plates, and type 3 for
    // neither. Comparing with -1 turns the row lookup into a yes or no.
    for (const Anchorage a : {Anchorage{5, true, false}, Anchorage{0, false, true}, Anchorage{3, false, false}}) {
        CZhouXinData d;
        d.nAnchorType = a.type;
        yyl.m_pData = &d;
        yyl.UpdateTable();
        EXPECT_EQ(RowOf(yyl, "锚具变形和钢筋内缩值a(mm)") != -1, a.slip) << a.type;
        EXPECT_EQ(RowOf(yyl, "加垫板的块数") != -1, a.shims) << a.type;
        EXPECT_EQ(RowOf(yyl, "每块后加垫板的缝隙(mm)") != -1, a.shims) << a.type;
    }

    CZhouXinData kind2;
    kind2.nSteelKind = 2;
    yyl.m_pData = &kind2;
    yyl.UpdateTable();
    EXPECT_EQ(RowOf(yyl, "松弛类型"), -1);
}

class TcAxialTablesFile : public tct::MemberFolder {};

TEST_F(TcAxialTablesFile, GradeRowShowsTheGradeTheMaterialsAreTakenFrom) {
    CZhouXinData strand;
    CTabZhouXinYYL yyl;
    yyl.m_pData = &strand;
    yyl.UpdateTable();
    // The row index is looked up once and used again after the grade changes; this holds because
    // the grade alters the text of the row, not the set of rows.
    const int row = RowOf(yyl, "预应力钢筋极限抗拉强度标准值(N/mm2)");
    ASSERT_NE(row, -1);
    // The cell is bound to the record's own grade field, while its text is the strength for that
    // grade: the default shows 1670 and index 6 shows 1860.
    EXPECT_EQ(yyl.GetCell(row, 2)->BoundAddress(), &strand.nSteelGrade);
    EXPECT_EQ(yyl.GetCell(row, 2)->Text(), "1670");
    strand.nSteelGrade = 6;
    yyl.UpdateTable();
    EXPECT_EQ(yyl.GetCell(row, 2)->Text(), "1860");

    // A kind-3 member read from a file shows its grade.
    CZhouXinData threaded;
    threaded.nSteelKind = 3;
    threaded.nSteelGrade = 1;
    const std::string path = Path("threaded.dat");
    ASSERT_EQ(threaded.SaveData(path), 1);
    CZhouXinData read;
    ASSERT_EQ(read.LoadData(path), 1);
    yyl.m_pData = &read;
    yyl.UpdateTable();
    // Kind 3 has its grade under another label, so the lookup is done anew.
    const int grade = RowOf(yyl, "预应力钢筋种类");
    ASSERT_NE(grade, -1);
    EXPECT_EQ(yyl.GetCell(grade, 2)->Text(), "PSB830");
    // The over-tensioning row's reaction writes the strength kept in the file.
    yyl.AfterDataChange(2, 2);
    EXPECT_EQ(read.nFptk, 1770);
    // The kind is set straight on the record, not through a cell, so the reaction is called by
    // hand. It takes nFptk from 1770 to 1720, and after the refill neither grade label is left.
    read.nSteelKind = 4;
    yyl.AfterDataChange(2, 2);
    EXPECT_EQ(read.nFptk, 1720);
    yyl.UpdateTable();
    EXPECT_EQ(RowOf(yyl, "预应力钢筋种类"), -1);
    EXPECT_EQ(RowOf(yyl, "预应力钢筋极限抗拉强度标准值(N/mm2)"), -1);
}

// The tables are never given a record. Filling must then still answer 1 and leave no rows; one sum
// covers the three counts, since a row count cannot be negative.
TEST(TcAxialTables, NoDataNoRows) {
    CTabZhouXinJBCS basic;
    CTabZhouXinYYL yyl;
    CTabZhouXinQiTa other;
    EXPECT_EQ(basic.ReSetCellData(), 1);
    EXPECT_EQ(yyl.ReSetCellData(), 1);
    EXPECT_EQ(other.ReSetCellData(), 1);
    EXPECT_EQ(basic.m_nHangNum + yyl.m_nHangNum + other.m_nHangNum, 0);
}

}  // namespace zhouxin_tables_test
