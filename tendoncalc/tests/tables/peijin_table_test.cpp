// The kinds-of-steel table and the rows table: cells by kind and method,
// the diameter cells of both editions, the row-count limits, the clamp of
// compression-side distances, the messages and the document copy.

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <tendoncalc/wanqu_tables.h>

#include "support/table_rows.h"

namespace peijin_table_test {

using tctest::Lines;

// "kind|text|format|[low,high]|state|{choices}|prompt" of one cell.
std::string Describe(const CETCell* c) {
    // A missing cell reads "none", which keeps it distinct from an empty text cell,
    // "text||||1|{}|".
    if (!c) return "none";
    std::ostringstream s;
    s << sdtest::CellKindName(c->GetType()) << '|' << c->Text() << '|';
    if (c->GetType() == CETCell::Type::Float || c->GetType() == CETCell::Type::Double) s << c->Format();
    s << '|';
    // Limits pass through the stream at six significant digits, so 1000000 reads 1e+06 and a
    // widened 15.2f reads 15.2. Tests that care about the exact bound compare Limits() directly.
    if (const auto l = c->Limits()) s << '[' << l->first << ',' << l->second << ']';
    s << '|' << c->GetState() << "|{";
    for (std::size_t i = 0; i < c->ChoiceTexts().size(); ++i) s << (i ? "," : "") << c->ChoiceTexts()[i];
    s << "}|" << c->TipText();
    return s.str();
}

TEST(TcTablePeiJin, KindsTableCellsByCountAndMethod) {
    CWanQuData d;
    d.nTensionMethod = 1;
    // Kind 4 gives the diameter a plain number cell with limits 8 to 40 and no choice list, which
    // keeps the expected lines short.
    d.nSteelKind = 4;
    d.nRowCount[0] = 2;
    d.nRowCount[1] = 1;
    d.nRowCount[2] = 0;
    d.nRowCount[3] = 3;
    d.fPTDia = 20;
    d.fPCDia = 12;
    CTabWQPeiJin1 t;
    t.m_pData = &d;
    // The table has no window here; filling it needs only the data pointer.
    t.UpdateTable();
    EXPECT_EQ(t.ColumnCount(), 5);
    EXPECT_EQ(t.ColumnWidth(1), 120);
    EXPECT_EQ(t.ColumnWidth(4), 80);
    EXPECT_EQ(t.m_nTitleHeight, 40);
    EXPECT_EQ(t.ColumnTitle(4), "穿钢筋束的\n孔道直径(mm)");
    ASSERT_EQ(t.m_nHangNum, 4);
    const Lines expected{
        "受拉区预应力钢筋|int|2||[0,30]|1|{}||int|7||[0,100]|1|{}||float|70.000|%.3f|[6,1000]|1|{}|"
        "|float|20.0|%.1f|[8,40]|1|{}|",
        "受压区预应力钢筋|int|1||[0,30]|1|{}||int|7||[0,100]|1|{}||float|70.000|%.3f|[0,1000]|1|{}|"
        "|float|12.0|%.1f|[8,40]|1|{}|",
        "受拉区非预应力钢筋|int|0||[0,30]|1|{}||text||||1|{}||text||||1|{}||text||||1|{}|",
        "受压区非预应力钢筋|int|3||[0,30]|1|{}||text||||1|{}||text||||1|{}||int|20||[6,50]|1|{}|",
    };
    for (int r = 1; r <= 4; ++r) {
        std::string line = t.GetCell(r, 1)->Text();
        // Columns 2 to 5 are joined behind the label. The third kind has no rows, so everything
        // after its count is blank text, while the fourth has three rows and shows its integer
        // diameter. The duct limits differ by side: from 6 in tension, from 0 in compression.
        for (int c = 2; c <= 5; ++c) line += "|" + Describe(t.GetCell(r, c));
        EXPECT_EQ(line, expected[static_cast<std::size_t>(r - 1)]) << r;
    }
    // Bound to the kind's fields.
    EXPECT_EQ(t.GetCell(2, 2)->BoundAddress(), &d.nRowCount[1]);
    EXPECT_EQ(t.GetCell(2, 5)->BoundAddress(), &d.fPCDia);
    EXPECT_EQ(t.GetCell(4, 5)->BoundAddress(), &d.nSCDia);

    // Pretensioned: no duct diameters.
    d.nTensionMethod = 0;
    // The cells follow the tension method only after a new fill.
    t.UpdateTable();
    EXPECT_EQ(Describe(t.GetCell(1, 4)), "text||||1|{}|");
    EXPECT_EQ(Describe(t.GetCell(2, 4)), "text||||1|{}|");
}

TEST(TcTablePeiJin, RowCountLimitsKeepTheRowsWithinSixty) {
    CWanQuData d;
    d.nRowCount[0] = 30;
    d.nRowCount[1] = 30;
    d.nRowCount[2] = 0;
    d.nRowCount[3] = 0;
    tctest::Placed<CTabWQPeiJin1, CWanQuData> p(d);
    ASSERT_TRUE(p.created);
    CTabWQPeiJin1& t = p.table;
    // Each limit is the smaller of 30 and what the other kinds leave of 60. The first kind has 60
    // − 30 = 30; the third and fourth have 60 − 60 = 0.
    EXPECT_EQ(t.GetCell(1, 2)->Limits()->second, 30);
    EXPECT_EQ(t.GetCell(3, 2)->Limits()->second, 0);
    EXPECT_EQ(t.GetCell(4, 2)->Limits()->second, 0);
    // A refused entry must leave the bound count untouched.
    EXPECT_FALSE(t.CommitText(3, 2, "1"));
    EXPECT_EQ(d.nRowCount[2], 0);
    // Fewer PC rows free room for the others at the next fill.
    ASSERT_TRUE(t.CommitText(2, 2, "20"));
    // The limits are worked out during the fill. Row 3 now gets 60 − 30 − 20 = 10; without this
    // call it would keep 0 and the entry of 10 below would be refused.
    t.UpdateTable();
    EXPECT_EQ(t.GetCell(3, 2)->Limits()->second, 10);
    EXPECT_EQ(t.GetCell(2, 2)->Limits()->second, 30);
    ASSERT_TRUE(t.CommitText(3, 2, "10"));
    EXPECT_TRUE(d.RowCountsValid());
    // The kinds table sends 0x1611 with its row and itself, then 0x1610, 0x1601.
    ASSERT_GE(p.page.sent.size(), 3u);
    const auto& last = p.page.sent;
    const std::size_t n = last.size();
    // Only the last three messages are examined, because the earlier accepted entry sent its own.
    // The 3 is the grid row just edited.
    EXPECT_EQ(last[n - 3].msg, ui::kMsgRowSelected);
    EXPECT_EQ(last[n - 3].wParam, 3u);
    // The cast to ui::Window* comes before the conversion to an integer, since a base pointer need
    // not have the same address as the derived object.
    EXPECT_EQ(last[n - 3].lParam, reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(&t)));
    EXPECT_EQ(last[n - 2].msg, ui::kMsgDataChanged);
    EXPECT_EQ(last[n - 1].msg, ui::kMsgRefresh);
}

TEST(TcTablePeiJin, DiameterCells2011ByKind) {
    const char* tip = "可从下列直径列表中选取：";
    struct Case {
        int kind, grade;
        std::string cell;
    };
    // The diameter is left at its default of 15.2 throughout, so it is displayed even where the
    // choice list does not contain it. Among these cases the grade varies only for kind 2, where
    // it selects the list.
    const Case cases[] = {
        {0, 0,
         "float|15.20|%.2f||1|{5,5.8,6.2,6.5,8,8.6,8.74,9.5,10,10.8,11.1,12,12.7,12.9,15.2,15.7,17.8,18,21.6}|"},
        {1, 0, std::string("float|15.20|%.2f|[1,50]|1|{4,4.8,5,6,6.25,7,8,9,10,12}|") + tip},
        {2, 0, std::string("float|15.2|%.1f|[1,50]|1|{6,7,8,10,11,12,13,14,16}|") + tip},
        {2, 1, std::string("float|15.2|%.1f|[1,50]|1|{7.1,9,10.7,12.6}|") + tip},
        {2, 2, std::string("float|15.2|%.1f|[1,50]|1|{6,7,8,10,12,14}|") + tip},
        {2, 3, std::string("float|15.2|%.1f|[1,50]|1|{6,8,10,12,14,16}|") + tip},
        {3, 0, std::string("float|15.2|%.1f|[1,50]|1|{18,25,32,40,50}|") + tip},
        {4, 0, "float|15.2|%.1f|[8,40]|1|{}|"},
        {5, 0, "none"},
    };
    for (const Case& c : cases) {
        CWanQuData d;
        d.nSteelKind = c.kind;
        d.nSteelGrade = c.grade;
        CTabWQPeiJin1 t;
        t.m_pData = &d;
        t.ClearEasyTable();
        // Places one cell directly, without a full fill. The result is 1 even for kind 5, which
        // gets no cell at all.
        EXPECT_EQ(t.ReSetCellData_YYL_D_2011(nullptr, d.fPTDia, 1, 5), 1);
        EXPECT_EQ(Describe(t.GetCell(1, 5)), c.cell) << c.kind << "," << c.grade;
    }
    // The strand list stores the number chosen.
    CWanQuData d;
    d.nSteelKind = 0;
    tctest::Placed<CTabWQPeiJin1, CWanQuData> p(d);
    ASSERT_TRUE(p.created);
    // Choices count from 0, so index 12 is the thirteenth entry of the strand list, 12.7.
    ASSERT_TRUE(p.table.Choose(1, 5, 12));
    EXPECT_EQ(d.fPTDia, 12.7f);
    // HRB400 takes any value from 8 to 40.
    d.nSteelKind = 4;
    p.table.UpdateTable();
    EXPECT_TRUE(p.table.CommitText(1, 5, "8"));
    EXPECT_TRUE(p.table.CommitText(1, 5, "33.3"));
    EXPECT_EQ(d.fPTDia, 33.3f);
    EXPECT_FALSE(p.table.CommitText(1, 5, "41"));
}

TEST(TcTablePeiJin, DiameterCells1998ByKindAndGrade) {
    struct Case {
        int kind, grade;
        float dia;
        std::string cell;
        float after;
    };
    // The last column is the stored diameter after the call, because placing the cell can change
    // it. Kind 1 with grade 2 turns 7 into 5 and shows the cell in state 2; grade 3 places no cell
    // and leaves 7 alone.
    const Case cases[] = {
        {0, 0, 10, "float|10|%.0f|[4,12]|1|{}|", 10},
        {0, 1, 10, "float|10|%.0f|[4,25]|1|{}|", 10},
        {0, 2, 30, "float|30|%.0f|[28,40]|1|{}|", 30},
        {0, 4, 30, "float|30|%.0f|[4,40]|1|{}|", 30},
        {1, 0, 8, "float|8|%.0f|[4,12]|1|{}|", 8},
        {1, 1, 5, "float|5|%.0f||1|{4,5,6}|", 5},
        {1, 2, 7, "float|5|%.0f||2|{}|", 5},
        {1, 3, 7, "none", 7},
        {2, 0, 8.2f, "float|8.2|%.1f||1|{6.0,8.2,10.0}|", 8.2f},
        {3, 0, 5, "float|5|%.0f|[4,9]|1|{}|", 5},
        {4, 0, 12, "float|12.0|%.1f|[9.5,15.2]|1|{}|", 12},
    };
    for (const Case& c : cases) {
        CWanQuData d;
        d.nSteelKind = c.kind;
        d.nSteelGrade = c.grade;
        d.fPTDia = c.dia;
        CTabWQPeiJin1 t;
        t.m_pData = &d;
        EXPECT_EQ(t.ReSetCellData_YYL_D(nullptr, d.fPTDia, 1, 5), 1);
        EXPECT_EQ(Describe(t.GetCell(1, 5)), c.cell) << c.kind << "," << c.grade;
        EXPECT_EQ(d.fPTDia, c.after) << c.kind << "," << c.grade;
    }
    CWanQuData d;
    d.nSteelKind = 4;
    CTabWQPeiJin1 t;
    t.m_pData = &d;
    t.ReSetCellData_YYL_D(nullptr, d.fPTDia, 1, 5);
    // The bound is a float widened to double, slightly below 15.2, so comparing with the double
    // literal would fail.
    EXPECT_EQ(t.GetCell(1, 5)->Limits()->second, static_cast<double>(15.2f));
}

TEST(TcTablePeiJin, RowsTableCellsByKind) {
    CWanQuData d;
    d.nTensionMethod = 1;
    d.nRowCount[0] = 2;
    d.nRowCount[1] = 1;
    d.nRowCount[2] = 1;
    d.nRowCount[3] = 0;
    d.rows[1].fPTRadius = 25;
    d.rows[1].fPTAngle = 4;
    CTabWQPeiJin2 t;
    // A new table shows kind 1 until told otherwise. The kind picks the count: kind 1 uses
    // nRowCount[0], so two rows are expected below.
    EXPECT_EQ(t.m_nKind, 1);
    t.m_pData = &d;
    t.UpdateTable();
    EXPECT_EQ(t.ColumnCount(), 6);
    EXPECT_EQ(t.ColumnWidth(1), 67);
    EXPECT_EQ(t.ColumnWidth(2), 65);
    EXPECT_EQ(t.m_nTitleHeight, 44);
    EXPECT_EQ(t.ColumnTitle(4), "曲线筋\n与X轴\n的夹角(度)");
    ASSERT_EQ(t.m_nHangNum, 2);
    EXPECT_EQ(t.GetCell(2, 1)->Text(), "第2排");
    EXPECT_EQ(t.GetCell(2, 2)->BoundAddress(), &d.rows[1].nPTBundles);
    EXPECT_EQ(Describe(t.GetCell(2, 2)), "int|2||[0,20]|1|{}|注意： 本软件限定钢筋数不超过20。");
    EXPECT_EQ(Describe(t.GetCell(2, 3)), "float|25.000|%.3f|[0,1e+06]|1|{}|当配置直线预应力筋时, 请填入0。");
    EXPECT_EQ(t.GetCell(2, 4)->Limits()->second, 30);
    EXPECT_EQ(t.GetCell(2, 4)->BoundAddress(), &d.rows[1].fPTAngle);
    EXPECT_EQ(Describe(t.GetCell(2, 5)), "float|60|%.0f|[1e-06,1e+06]|1|{}|指钢筋重心到边缘的距离。");
    EXPECT_EQ(t.GetCell(2, 5)->Limits()->first, static_cast<double>(1e-6f));
    EXPECT_EQ(Describe(t.GetCell(2, 6)), "float|5.975|%.3f|[1e-06,1e+06]|1|{}|");
    // The smallest distance is accepted: 1e-6f widened to double lies just under 0.000001, so the
    // typed value is within the limit.
    EXPECT_TRUE(t.CommitText(1, 5, "0.000001"));

    // Pretensioned: "0.000" for radius and angle, the stored values kept.
    d.nTensionMethod = 0;
    t.UpdateTable();
    // Radius and angle become fixed text instead of bound cells, so the stored 25 and 4 survive a
    // spell in the other method.
    EXPECT_EQ(Describe(t.GetCell(2, 3)), "text|0.000|||1|{}|");
    EXPECT_EQ(Describe(t.GetCell(2, 4)), "text|0.000|||1|{}|");
    EXPECT_EQ(d.rows[1].fPTRadius, 25.0f);
    EXPECT_EQ(d.rows[1].fPTAngle, 4.0f);

    struct KindCase {
        int kind;
        const char* title1;
        const void* count;
        const void* dist;
        const void* jack;
    };
    // The jack distance exists only for tendons, so the entry for bars has a null pointer and
    // expects a blank cell in column 6.
    const KindCase kinds[] = {
        {2, "压区预应力\n钢筋排数", &d.rows[0].nPCBundles, &d.rows[0].fPCDist, &d.rows[0].fPCJackDist},
        {3, "拉区非预应\n力钢筋排数", &d.rows[0].nSTBars, &d.rows[0].fSTDist, nullptr},
    };
    for (const KindCase& k : kinds) {
        t.m_nKind = k.kind;
        t.UpdateTable();
        EXPECT_EQ(t.ColumnTitle(1), k.title1);
        ASSERT_EQ(t.m_nHangNum, 1) << k.kind;
        EXPECT_EQ(t.GetCell(1, 2)->BoundAddress(), k.count);
        EXPECT_EQ(Describe(t.GetCell(1, 3)), "text||||1|{}|");
        EXPECT_EQ(Describe(t.GetCell(1, 4)), "text||||1|{}|");
        EXPECT_EQ(t.GetCell(1, 5)->BoundAddress(), k.dist);
        // These two kinds need at least 50, unlike kind 1 with its near-zero bound, so 49 is
        // refused.
        EXPECT_EQ(t.GetCell(1, 5)->Limits()->first, 50);
        EXPECT_FALSE(t.CommitText(1, 5, "49")) << k.kind;
        if (k.jack) EXPECT_EQ(t.GetCell(1, 6)->BoundAddress(), k.jack);
        else EXPECT_EQ(Describe(t.GetCell(1, 6)), "text||||1|{}|");
    }
    // A kind without rows, and a kind outside 1..4: an empty table.
    for (int kind : {4, 0, 5}) {
        t.m_nKind = kind;
        // The same table still held a row from the loop above, so this also checks that a fill
        // with nothing to show removes old cells.
        t.UpdateTable();
        EXPECT_EQ(t.m_nHangNum, 0) << kind;
        EXPECT_EQ(t.GetCell(1, 1), nullptr) << kind;
    }
}

TEST(TcTablePeiJin, CompressionSideDistancesClampedAfterAnyEdit) {
    CWanQuData d;
    d.dH = 1200;
    d.nRowCount[0] = 1;
    d.nRowCount[1] = 2;
    // With a depth of 1200, a compression-side distance beyond the depth is reset to half of it:
    // 1300 and 1250 become 600, while 1100 is within the section and stays.
    d.rows[0].fPCDist = 1300;
    d.rows[1].fPCDist = 1100;
    d.rows[0].fSCDist = 1250;
    d.rows[0].fPTDist = 1500;
    d.rows[0].fSTDist = 1400;
    tctest::Placed<CTabWQPeiJin2, CWanQuData> p(d);
    ASSERT_TRUE(p.created);
    p.table.m_nKind = 2;
    p.table.UpdateTable();
    // The edit changes a bundle count in row 2, yet the distance in row 1 is corrected: the clamp
    // covers the data, not just the edited cell.
    ASSERT_TRUE(p.table.CommitText(2, 2, "3"));
    EXPECT_EQ(d.rows[0].fPCDist, 600.0f);
    EXPECT_EQ(d.rows[1].fPCDist, 1100.0f);
    EXPECT_EQ(d.rows[0].fSCDist, 600.0f);  // whatever kind is shown
    EXPECT_EQ(d.rows[0].fPTDist, 1500.0f);  // tension side never clamped
    EXPECT_EQ(d.rows[0].fSTDist, 1400.0f);
    // The whole record is compared, so creating and filling the table must send nothing. The
    // selection message comes last here, whereas the kinds table sends it first.
    EXPECT_EQ(p.page.Messages(),
              (std::vector<unsigned>{ui::kMsgDataChanged, ui::kMsgRefresh, ui::kMsgRowSelected}));
    // An odd depth is halved in double.
    d.dH = 1001;
    // Just above the new depth, so it is reset to 1001/2 = 500.5; whole-number halving would give
    // 500.
    d.rows[0].fPCDist = 1002;
    p.table.CommitText(1, 2, "1");
    EXPECT_EQ(d.rows[0].fPCDist, 500.5f);
}

TEST(TcTablePeiJin, EmptyWithoutDataAndDocumentRowsAreGridRows) {
    CTabWQPeiJin1 noKinds;
    // No data pointer has been set, and the fill must accept that and leave no rows.
    noKinds.UpdateTable();
    EXPECT_EQ(noKinds.m_nHangNum, 0);
    CTabWQPeiJin2 noRows;
    noRows.UpdateTable();
    EXPECT_EQ(noRows.m_nHangNum, 0);

    CWanQuData d;
    d.nRowCount[0] = 3;
    CTabWQPeiJin1 kinds;
    CTabWQPeiJin2 rows;
    kinds.m_pData = &d;
    rows.m_pData = &d;
    for (CEasyTableWnd* t : {static_cast<CEasyTableWnd*>(&kinds), static_cast<CEasyTableWnd*>(&rows)}) {
        CRTF rtf;
        // Neither table was filled beforehand, yet m_nHangNum is above 0 afterwards: inserting the
        // table into the document fills it from its data.
        ASSERT_EQ(rtf.InsertTable(t, 10, 120, 0, 1, 1), 1);
        const calcframe::doc::Document doc = rtf.GetDocument();
        // Both at and get throw when the document is empty or its first block is not a table,
        // which fails the test.
        const auto& table = std::get<calcframe::doc::Table>(doc.blocks.at(0));
        EXPECT_GT(t->m_nHangNum, 0);
        // The title is not counted as a document row, so the two numbers must be equal.
        EXPECT_EQ(static_cast<int>(table.rows.size()), t->m_nHangNum);
    }
}

}  // namespace peijin_table_test
