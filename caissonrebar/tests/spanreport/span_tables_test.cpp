// The design span's report rows: cells, widths, merges and headings of each
// table by combination kind, the label rules and the colour markup.

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <quaytables/rtf_table.h>

#include "caissonrebar/rc_span.h"
#include "support/doc_dump.h"

namespace span_tables_test {

// Runs one table writer at a time on a small hand-made span and compares complete rows as text, so
// a wrong cell, width, merge or heading shows in the string. Span supplies the data, Rows gives
// the writer a fresh document and closes the table, and Dump flattens what was stored. The eight
// widths all differ, so the width printed before a cell tells which slot of kW the writer used and
// whether a slot was skipped.
const int kW[8] = {500, 1500, 1100, 1200, 1300, 1400, 1600, 1700};

// Each row as "cell|cell|…", a cell as "<width>[m<merge>] <text>".
std::string Dump(const CRTF& rtf) {
    std::string out;
    for (const calcframe::doc::Block& block : rtf.GetDocument().blocks) {
        const auto* table = std::get_if<calcframe::doc::Table>(&block);
        if (!table) continue;
        for (const calcframe::doc::Row& row : table->rows) {
            for (const calcframe::doc::Cell& cell : row.cells) {
                out += std::to_string(cell.widthTwips);
                // m1 opens a vertical merge and m2 continues it, which is why the label text
                // appears only in the m1 row; an unmerged cell prints no mark.
                if (cell.vmerge) out += "m" + std::to_string(cell.vmerge);
                out += " ";
                for (const calcframe::doc::Paragraph& p : cell.paragraphs) out += sdtest::DumpRuns(p);
                out += "|";
            }
            out += "\n";
        }
    }
    return out;
}

// Only m_nKind depends on the argument, so two spans of different kinds hold the same numbers and
// any difference in their rows comes from the kind.
CMTRCSpan Span(int kind) {
    CMTRCSpan span;
    span.m_Comb.m_nKind = kind;
    CGRQWGJResultLoad a;
    a.SetName("土压力");
    a.m_dLoad[0] = 10;
    a.m_dLoad[1] = 20;
    a.m_dGamma = 1.35;
    a.m_dPsiC = 0.7;
    a.m_dPsiQ = 0.6;
    // Copied before the changes, so the second action keeps the 20 and the factors of the first
    // and differs only in its name and first value.
    CGRQWGJResultLoad b = a;
    b.SetName("水压力");
    b.m_dLoad[0] = 5;
    span.m_Comb.m_Loads = {a, b};
    span.m_CombN.m_Loads = {b};
    for (int p = 0; p < 3; ++p) {
        span.m_Res.m_M[p].m_dValue = -10.0 * (p + 1);
        // Slot 2 and the short-term value differ by 0.25 at each position, so a printed moment
        // shows which of them a table read: 0.500 or 0.250 at position 0.
        span.m_Res.m_M[p].m_dService[2] = p + 0.5;
        span.m_Res.m_M[p].m_dServiceShort = p + 0.25;
        span.m_Res.m_Rein[p].m_dKsi = 12.5 + p;
        // The fractions test the rounding to whole mm²: 700.4 prints as 700 and 800.6 as 801.
        span.m_Res.m_Rein[p].m_dAsNeed[0] = 700.4 + p;
        span.m_Res.m_Rein[p].m_dAsNeed[1] = 800.6 + p;
    }
    span.m_Res.m_Rein[2].m_bShearOK = 0;
    span.m_Res.m_V[0].m_dValue = 40;
    span.m_Res.m_V[1].m_dValue = -41;
    span.m_Res.m_N.m_dValue = 55;
    span.m_Res.m_N.m_dService[2] = 33;
    span.m_Res.m_N.m_dServiceShort = 44;
    return span;
}

template <class F>
std::string Rows(F&& f) {
    CRTF rtf;
    CRTFTable table(&rtf);
    f(&table);
    // The table has to be closed before the dump, which reads the document in rtf and not the
    // table object.
    table.EndTable();
    return Dump(rtf);
}

TEST(CrSpanReportLoads, ActionRowsCarryTheFactorsOfTheKind) {
    struct Case {
        int kind, noSecond, axial, label;
        const char* rows;
    } cases[] = {
        {0, 0, 0, 1,
         "500m1 2|1500 土压力|1100 10.000|1200 20.000|1300 1.350|1400 0.700|1600 0.600|\n"
         "500m2 |1500 水压力|1100 5.000|1200 20.000|1300 1.350|1400 0.700|1600 0.600|\n"},
        {2, 1, 0, -1,
         "1500 土压力|1100 10.000|1300 1.350|1400 0.700|\n1500 水压力|1100 5.000|1300 1.350|1400 0.700|\n"},
        {1, 0, 1, 0, "500m1 1|1500 水压力|1100 5.000|1200 20.000|1300 1.350|\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const CMTRCSpan span = Span(c.kind);
        EXPECT_EQ(Rows([&](CRTFTable* t) { span.Out_JSS_LoadTable(t, 0, kW, c.label, c.noSecond, c.axial); }),
                  c.rows);
    }
    CMTRCSpan empty = Span(0);
    empty.m_Comb.m_Loads.clear();
    // Without actions there is not even a heading row, so the dump is empty.
    EXPECT_EQ(Rows([&](CRTFTable* t) { empty.Out_JSS_LoadTable(t, 0, kW, 0, 0, 0); }), "");
}

TEST(CrSpanReportLoads, DesignAndServiceLoadRowsTakeTheSlotOfTheKind) {
    // Slot 0 is the design value. The service row takes slot 1 for the transient span and slot 3
    // for the persistent one, giving 11 and 13; distinct numbers expose a wrong slot. A null
    // second array removes its column.
    const double q1[4] = {20, 11, 12, 13}, q2[4] = {30, 21, 22, 23};
    const CMTRCSpan transient = Span(1), persistent = Span(0);
    EXPECT_EQ(Rows([&](CRTFTable* t) { transient.Out_JSS_LoadTableSJ(t, 0, kW, 2, q1, q2); }),
              "500m1 3|1500 承载能力|1100 设计值|1200 20.000|1300 30.000|\n"
              "500m2 |1500 正常使用|1100 标准值|1200 11.000|1300 21.000|\n");
    EXPECT_EQ(Rows([&](CRTFTable* t) { persistent.Out_JSS_LoadTableSJ(t, 0, kW, -1, q1, nullptr); }),
              "1500 承载能力|1100 设计值|1200 20.000|\n1500 正常使用|1100 准永久值|1200 13.000|\n");
}

TEST(CrSpanReportForces, MomentShearAndAxialRows) {
    const CMTRCSpan seismic = Span(2), transient = Span(1);
    // Stands for the other direction and holds the same numbers as the spans above, so its cells
    // repeat theirs. The moment table takes only its positions 1 and 2, hence −20 and −30 under
    // 1600 and 1700.
    const CMTRCSpanRes other = Span(0).m_Res;
    // A seismic combination heads its service row "标准值" but shows the
    // quasi-permanent moments.
    EXPECT_EQ(Rows([&](CRTFTable* t) { seismic.Out_JSS_MTable(t, 0, kW, 0, other.m_M); }),
              "500m1 1|1500 承载能力|1100 设计值|1200 -10.000|1300 -20.000|1400 -30.000|1600 -20.000|1700 -30.000|\n"
              "500m2 |1500 正常使用|1100 标准值|1200 0.500|1300 1.500|1400 2.500|1600 1.500|1700 2.500|\n");
    EXPECT_EQ(Rows([&](CRTFTable* t) { transient.Out_JSS_MTable(t, 0, kW, -1, nullptr); }),
              "1500 承载能力|1100 设计值|1200 -10.000|1300 -20.000|1400 -30.000|\n"
              "1500 正常使用|1100 标准值|1200 0.250|1300 1.250|1400 2.250|\n");
    EXPECT_EQ(Rows([&](CRTFTable* t) { transient.Out_JSS_VTable(t, 0, kW, 4, &other); }),
              "500 5|1500 承载能力|1100 设计值|1200 40.000|1300 -41.000|1400 40.000|1600 -41.000|\n");
    // For the same seismic kind the axial table reads the short-term value, 44, whereas the moment
    // table reads slot 2. The two rules are separate and must not be merged.
    EXPECT_EQ(Rows([&](CRTFTable* t) { seismic.Out_JSS_NTable(t, 0, kW, 0); }),
              "500m1 1|1500 承载能力|1100 设计值|1200 55.000|\n500m2 |1500 正常使用|1100 标准值|1200 44.000|\n");
    EXPECT_EQ(Rows([&](CRTFTable* t) { Span(0).Out_JSS_NTable(t, 0, kW, -1); }),
              "1500 承载能力|1100 设计值|1200 55.000|\n1500 正常使用|1100 准永久值|1200 33.000|\n");
}

TEST(CrSpanReportRein, ReinforcementRowsWithAndWithoutAxialForce) {
    // One axial force serves the whole span and is repeated under the three positions. Shear
    // exists only at the ends, so the middle shows dashes in both shear rows; position 2 is red
    // because Span cleared its m_bShearOK.
    const CMTRCSpan span = Span(0);
    const std::string withAxial =
        Rows([&](CRTFTable* t) { span.Out_JSS_PJTable(t, 0, kW, 0, nullptr, 1); });
    EXPECT_EQ(withAxial,
              "500m1 1|1500 轴力设计值(kN)|1100 55.000|1200 55.000|1300 55.000|\n"
              "500m2 |1500 弯矩设计值(kN·m)|1100 -10.000|1200 -20.000|1300 -30.000|\n"
              "500m2 |1500 剪力设计值(kN)|1100 40.000|1200 ---|1300 -41.000|\n"
              "500m2 |1500 ξ(mm)|1100 12.500|1200 13.500|1300 14.500|\n"
              "500m2 |1500 A`s内~(mm^2~)|1100 700|1200 701|1300 702|\n"
              "500m2 |1500 A`s外~(mm^2~)|1100 801|1200 802|1300 803|\n"
              "500m2 |1500 抗剪验算|1100 {#008000 满足}|1200 ---|1300 {#ff0000 不满足}|\n");
    // In this table the other direction fills three columns, its position 0 included, unlike in
    // the moment table.
    const CMTRCSpanRes other = Span(1).m_Res;
    const std::string noAxial = Rows([&](CRTFTable* t) { span.Out_JSS_PJTable(t, 0, kW, 2, &other, 0); });
    // The merge starts in the moment row; the other direction fills three
    // more columns.
    EXPECT_EQ(noAxial.substr(0, noAxial.find('\n')),
              "500m1 3|1500 弯矩设计值(kN·m)|1100 -10.000|1200 -20.000|1300 -30.000|1400 -10.000|1600 -20.000|"
              "1700 -30.000|");
}

TEST(CrSpanReportCrack, CrackRowsByKindWithTheLabelRules) {
    CMTRCSpan span = Span(1);
    CMTCrackRes& c = span.m_Res.m_Crack[0];  // transient: row 0
    c.m_dN = 1;
    c.m_dM = 2;
    c.m_dAs = 565.5;
    c.m_dAte = 175000;
    c.m_dRouTe = 0.0132;
    c.m_dSigmaS = 150.25;
    c.m_strRein = "E12@200";
    c.m_dWmax = 0.21;
    // The colour follows m_bOK and not the width: position 1 is red because its flag is cleared
    // below. Position 2 is never given a width and prints dashes instead of a number.
    span.m_Res.m_Crack[1].m_dWmax = 0.31;
    span.m_Res.m_Crack[1].m_bOK = 0;
    // The span's own result is passed as the other direction too, so with otherFull 1 the right
    // half must repeat the left. The −2 label prints as 前趾, and 565.5 rounds to 566.
    const std::string rows =
        Rows([&](CRTFTable* t) { span.Out_JSS_Detail_CrackTable(t, 0, kW, 1, 1, -2, &span.m_Res); });
    EXPECT_EQ(rows,
              "500m1 前趾|1500 轴力标准值(kN)|1100 1.000|1200 0.000|1300 0.000|1400 1.000|1600 0.000|1700 0.000|\n"
              "500m2 |1500 弯矩标准值(kN·m)|1100 2.000|1200 0.000|1300 0.000|1400 2.000|1600 0.000|1700 0.000|\n"
              "500m2 |1500 A`s~(mm^2~/m)|1100 566|1200 0|1300 0|1400 566|1600 0|1700 0|\n"
              "500m2 |1500 A`te~(mm^2~/m)|1100 175000|1200 0|1300 0|1400 175000|1600 0|1700 0|\n"
              "500m2 |1500 ρ`te~|1100 0.01|1200 0.00|1300 0.00|1400 0.01|1600 0.00|1700 0.00|\n"
              "500m2 |1500 σ`s~(kPa)|1100 150.250|1200 0.000|1300 0.000|1400 150.250|1600 0.000|1700 0.000|\n"
              "500m2 |1500 实配|1100 E12@200|1200 |1300 |1400 E12@200|1600 |1700 |\n"
              "500m2 |1500 W`max~(mm)|1100 {#008000 0.210}|1200 {#ff0000 0.310}|1300 ---|1400 {#008000 0.210}|"
              "1600 {#ff0000 0.310}|1700 ---|\n");
    // A persistent span reads row 2, heads with quasi-permanent values,
    // leaves the label out for −1 and the other's position 0 for otherFull 0.
    CMTRCSpan persistent = Span(0);
    // Index 6 is row 2, position 0, counting three positions to a row: 2 · 3 + 0.
    persistent.m_Res.m_Crack[6].m_dN = 7;
    const std::string first = Rows([&](CRTFTable* t) {
        persistent.Out_JSS_Detail_CrackTable(t, 0, kW, 1, 0, -1, &persistent.m_Res);
    });
    // Leaving out the other's position 0 also skips the 1400 slot, so its positions 1 and 2 stay
    // under 1600 and 1700 instead of moving left.
    EXPECT_EQ(first.substr(0, first.find('\n')),
              "1500 轴力准永久值(kN)|1100 7.000|1200 0.000|1300 0.000|1600 0.000|1700 0.000|");
    // Without the axial row the table begins with the moments, and a null other leaves just the
    // three columns of the span itself.
    const std::string noAxial =
        Rows([&](CRTFTable* t) { persistent.Out_JSS_Detail_CrackTable(t, 0, kW, 0, 0, -2, nullptr); });
    EXPECT_EQ(noAxial.substr(0, noAxial.find('\n')), "1500 弯矩准永久值(kN·m)|1100 0.000|1200 0.000|1300 0.000|");
}

}  // namespace span_tables_test
