/*
 * Checks what a settlement calculation writes out: the settlement table, the table of additional
 * stresses per load, and the sketch of stress and settlement diagrams. The output is not compared
 * as a file; helpers pull tables, paragraphs, polylines and texts back out of the writer's
 * document or the canvas. Rows are either made by hand, so that expected figures follow from
 * simple void ratios, or come from a small calculation with recording switched on. In the latter
 * case the records are flat vectors whose order ties them to the table rows.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <gravitychecks/chen_jiang.h>

#include "settle_test_support.h"

namespace settlement_report_test {

namespace doc = calcframe::doc;

// Runs are joined without a separator and paragraphs with a line break, so a two-line heading
// reads as "Ks\n(σz/P)".
std::string CellText(const doc::Cell& cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.paragraphs.size(); ++i) {
        if (i) text += "\n";
        for (const doc::Run& run : cell.paragraphs[i].runs) text += run.text;
    }
    return text;
}

std::vector<doc::Table> Tables(const CRTF& writer) {
    std::vector<doc::Table> tables;
    for (const doc::Block& block : writer.GetDocument().blocks)
        if (const auto* table = std::get_if<doc::Table>(&block)) tables.push_back(*table);
    return tables;
}

std::vector<std::string> Paragraphs(const CRTF& writer) {
    std::vector<std::string> lines;
    for (const doc::Block& block : writer.GetDocument().blocks)
        if (const auto* paragraph = std::get_if<doc::Paragraph>(&block)) {
            std::string text;
            for (const doc::Run& run : paragraph->runs) text += run.text;
            lines.push_back(text);
        }
    return lines;
}

// Builds a row by hand. The strain degree urz1 is the one the table and GetCur use for the
// settlement at a time; the other degrees keep their defaults.
CMTChenJiangResOne Row(double bottom, double h, double sigmaz, double sigmac, double e1, double e2, double urz1) {
    CMTChenJiangResOne row;
    row.m_dBG = bottom;
    row.m_dHou = h;
    row.m_dSigmaz = sigmaz;
    row.m_dSigmac = sigmac;
    row.m_de1 = e1;
    row.m_de2 = e2;
    row.m_dUrz1 = urz1;
    return row;
}

CMTChenJiangRes TwoRows() {
    CMTChenJiangRes res;
    res.m_aRes = {Row(-1.0, 1.0, 20.0, 40.0, 0.96, 0.94, 0.5), Row(-2.0, 1.0, 15.0, 48.0, 0.952, 0.937, 0.25)};
    return res;
}

TEST(GcSettleReport, SettlementTable) {
    for (int noTime : {0, 1}) {
        SCOPED_TRACE(noTime);
        const CMTChenJiangRes res = TwoRows();
        CRTF writer;
        writer.SetCurLeftMargin(5);
        ASSERT_EQ(res.OutJss(&writer, 1.1, noTime), 1);
        const std::vector<doc::Table> tables = Tables(writer);
        ASSERT_EQ(tables.size(), 1u);
        const std::vector<doc::Row>& rows = tables[0].rows;
        ASSERT_EQ(rows.size(), 4u);
        // The last three columns hold the degree and the settlements at a time; noTime leaves them
        // out.
        const std::size_t columns = noTime ? 9 : 12;
        for (const doc::Row& row : rows) {
            ASSERT_EQ(row.cells.size(), columns);
            EXPECT_EQ(row.leftTwips, doc::MmToTwips(4));
            EXPECT_EQ(row.cells[0].widthTwips, 600);
            EXPECT_EQ(row.cells[8].widthTwips, 900);
        }
        EXPECT_EQ(CellText(rows[0].cells[3]), "σc");
        EXPECT_EQ(CellText(rows[1].cells[7]), "形(mm)");
        // The heading is spread over two table rows meant to read as one, so the edge where they
        // meet has width 0 on both sides and the outer edges keep 10.
        EXPECT_EQ(rows[0].cells[1].borders[3], 0);
        EXPECT_EQ(rows[0].cells[1].borders[1], 10);
        EXPECT_EQ(rows[1].cells[1].borders[1], 0);
        EXPECT_EQ(rows[1].cells[1].borders[3], 10);
        // (e1 − e2)/(1 + e1) times 1 m, in mm and with the factor 1.1: about 11.2 for the first
        // row and 8.5 for the second.
        const double s1 = 1.1 * (0.96 - 0.94) / 1.96 * 1000;
        const double s2 = 1.1 * (0.952 - 0.937) / 1.952 * 1000;
        const std::vector<std::string> first = {"1", "-1.00", "1.00", "40.000", "20.000", "0.960", "0.940"};
        for (std::size_t c = 0; c < first.size(); ++c) EXPECT_EQ(CellText(rows[2].cells[c]), first[c]) << c;
        EXPECT_EQ(CellText(rows[2].cells[7]), calcframe::FormatTyped("%.1f", s1));
        // Column 8 is the running total down the rows, so the last row holds the final settlement,
        // about 19.7.
        EXPECT_EQ(CellText(rows[3].cells[8]), calcframe::FormatTyped("%.1f", s1 + s2));
        if (!noTime) {
            EXPECT_EQ(CellText(rows[3].cells[9]), "0.250");
            EXPECT_EQ(CellText(rows[3].cells[10]), calcframe::FormatTyped("%.1f", s2 * 0.25));
            // The running total at the time: 11.22·0.5 + 8.45·0.25, about 7.7 mm. GetCur returns
            // metres, hence the 1000.
            EXPECT_EQ(CellText(rows[3].cells[11]), calcframe::FormatTyped("%.1f", res.GetCur(1.1) * 1000));
        }
        const std::vector<std::string> lines = Paragraphs(writer);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), calcframe::FormatTyped("最终沉降: %.1f(mm)", s1 + s2));
    }
}

TEST(GcSettleReport, EmptySettlementTable) {
    CMTChenJiangRes res;
    CRTF writer;
    EXPECT_EQ(res.OutJss(&writer, 1.0, 0), 1);
    EXPECT_TRUE(Tables(writer).empty());
    // Without rows a single word takes the table's place, and the closing line with the total is
    // still written.
    EXPECT_EQ(Paragraphs(writer), (std::vector<std::string>{"无", "最终沉降: 0.0(mm)"}));
    EXPECT_EQ(res.OutJss(nullptr, 1.0, 0), 1);
}

// Two loads recorded at the top and bottom of each of the rows down to the
// calculation depth.
CMTChenJiangJiSuan RecordedCalculation(int midPoint) {
    CMTChenJiangJiSuan calc;
    calc.SetDiCeng(settle_test_support::Borehole(0.0, {{-3.0}}, 1.0));
    // Recording has to be on before JiSuanFinal runs, since the records are made during that
    // calculation; OutJssTest just prints them.
    calc.m_bRecord = 1;
    calc.m_bMidPoint = midPoint;
    calc.AddChuiZhiTiaoLoad(0, 4, 0, 0, 80, 0, 0);
    calc.AddShuiPingLoad(-1, 3, 0, 20, 0, 0);
    return calc;
}

TEST(GcSettleReport, AdditionalStressTableTwoPoints) {
    CMTChenJiangJiSuan calc = RecordedCalculation(0);
    CMTChenJiangRes res;
    calc.JiSuanFinal(res);
    ASSERT_EQ(res.m_aRes.size(), 3u);
    // Three sub-layers, two points (top and bottom), two loads. The load changes fastest in the
    // records, then the point, then the sub-layer.
    ASSERT_EQ(calc.m_m.size(), 3u * 2 * 2);
    CRTF writer;
    ASSERT_EQ(calc.OutJssTest(&writer), 1);
    const std::vector<doc::Table> tables = Tables(writer);
    ASSERT_EQ(tables.size(), 1u);
    const std::vector<doc::Row>& rows = tables[0].rows;
    ASSERT_EQ(rows.size(), 1u + 3 * 2 * 2);
    EXPECT_EQ(CellText(rows[0].cells[7]), "Ks\n(σz/P)");
    EXPECT_EQ(rows[0].cells[7].widthTwips, 1200);
    // Sub-layer 2 (i = 1): top point rows then bottom point rows.
    const std::vector<std::string> labels = {"σz1", "σz1", "σz2", "σz2"};
    const std::vector<std::string> kinds = {"三角形", "水平", "三角形", "水平"};
    for (std::size_t r = 0; r < 4; ++r) {
        // Skips the heading and the four rows of sub-layer 1.
        const doc::Row& row = rows[1 + 4 + r];
        // Point number times two loads, plus the load. Sub-layer 2 owns points 2 and 3, so r = 3
        // gives (1 + 2)·2 + 1 = 7.
        const std::size_t index = (r / 2 + 2) * 2 + r % 2;
        ASSERT_EQ(row.cells.size(), 8u);
        EXPECT_EQ(CellText(row.cells[0]), "2");
        // The sub-layer number is one cell merged downwards over its four rows: 1 starts the merge
        // and 2 continues it.
        EXPECT_EQ(row.cells[0].vmerge, r == 0 ? 1 : 2);
        EXPECT_EQ(CellText(row.cells[1]), labels[r]);
        EXPECT_EQ(CellText(row.cells[2]), kinds[r]);
        EXPECT_EQ(CellText(row.cells[3]), calcframe::FormatTyped("%.2f", calc.m_m[index]));
        EXPECT_EQ(CellText(row.cells[4]), calcframe::FormatTyped("%.2f", calc.m_n[index]));
        EXPECT_EQ(CellText(row.cells[7]), calcframe::FormatTyped("%.3f", calc.m_Ks[index]));
    }
    // Top of sub-layer 2 is 1 m deep: n = 1/4 for the triangle.
    EXPECT_EQ(CellText(rows[5].cells[4]), "0.25");
    // These two columns show the triangle's end pressures, 0 and 80. The 1/4 before them is the
    // borehole's position 1 within the strip from 0 to 4.
    EXPECT_EQ(CellText(rows[5].cells[5]), "0.000");
    EXPECT_EQ(CellText(rows[5].cells[6]), "80.000");
}

TEST(GcSettleReport, AdditionalStressTableMiddle) {
    CMTChenJiangJiSuan calc = RecordedCalculation(1);
    CMTChenJiangRes res;
    calc.JiSuanFinal(res);
    CRTF writer;
    calc.OutJssTest(&writer);
    const std::vector<doc::Table> tables = Tables(writer);
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].rows.size(), 1u + res.m_aRes.size() * 2);
    // With one point per sub-layer the column of point labels drops out, and the load kind moves
    // from column 2 to column 1.
    EXPECT_EQ(tables[0].rows[0].cells.size(), 7u);
    EXPECT_EQ(CellText(tables[0].rows[0].cells[1]), "荷载类型");
    EXPECT_EQ(CellText(tables[0].rows[2].cells[1]), "水平");
    // The last record's row closes the table: a second table stands apart.
    calc.OutJssTest(&writer);
    EXPECT_EQ(Tables(writer).size(), 2u);
    // Nothing recorded: no table.
    CMTChenJiangJiSuan quiet = RecordedCalculation(1);
    quiet.m_bRecord = 0;
    quiet.JiSuanFinal(res);
    CRTF empty;
    EXPECT_EQ(quiet.OutJssTest(&empty), 1);
    EXPECT_TRUE(empty.GetDocument().blocks.empty());
    EXPECT_EQ(quiet.OutJssTest(nullptr), 1);
}

TEST(GcSettleReport, UnknownLoadKindKeepsRecordsAligned) {
    CMTChenJiangJiSuan calc = RecordedCalculation(1);
    gravitymodel::CMTChenJiangLoad odd;
    odd.Kind = 7;
    odd.q1 = 30;
    // Inserted between the triangle and the horizontal strip, so that a load recording nothing
    // would shift the strip's values into the wrong row.
    calc.m_Loads.insert(calc.m_Loads.begin() + 1, odd);
    CMTChenJiangRes res;
    calc.JiSuanFinal(res);
    // One point per sub-layer times three loads; the odd load must fill its place in all five
    // vectors.
    const std::size_t count = res.m_aRes.size() * 3;
    for (const std::vector<double>* records : {&calc.m_m, &calc.m_n, &calc.m_P0, &calc.m_P1, &calc.m_Ks})
        EXPECT_EQ(records->size(), count);
    CRTF writer;
    calc.OutJssTest(&writer);
    const std::vector<doc::Table> tables = Tables(writer);
    ASSERT_EQ(tables.size(), 1u);
    const std::vector<doc::Row>& rows = tables[0].rows;
    ASSERT_EQ(rows.size(), 1 + count);
    EXPECT_EQ(CellText(rows[2].cells[1]), "");
    EXPECT_EQ(CellText(rows[2].cells[2]), "0.00");
    // The odd load has no name and zero factors, but its pressure q1 is still shown.
    EXPECT_EQ(CellText(rows[2].cells[4]), "30.000");
    // The horizontal strip's row still shows the horizontal strip's values.
    EXPECT_EQ(CellText(rows[3].cells[1]), "水平");
    EXPECT_EQ(CellText(rows[3].cells[4]), "20.000");
}

// The pointers refer to entities held by the canvas and must not outlive it. They keep the drawing
// order, which the sketch test relies on to tell the diagrams apart.
std::vector<const ACAD_POLYLINE*> Polylines(const CBase_SGT& canvas) {
    std::vector<const ACAD_POLYLINE*> lines;
    for (int i = 0; i < canvas.GetEntityCount(); ++i)
        if (const auto* line = dynamic_cast<const ACAD_POLYLINE*>(canvas.GetEntity(i))) lines.push_back(line);
    return lines;
}

std::vector<std::string> Texts(const CBase_SGT& canvas) {
    std::vector<std::string> texts;
    for (int i = 0; i < canvas.GetEntityCount(); ++i)
        if (const auto* text = dynamic_cast<const ACAD_TEXT*>(canvas.GetEntity(i))) texts.push_back(text->text);
    return texts;
}

TEST(GcSettleReport, SketchDiagrams) {
    const CMTChenJiangRes res = TwoRows();
    std::unique_ptr<CBase_SGT> canvas = CBase_SGT::NewMemDxf();
    canvas->SetCurColor(5);
    // Colour 5 is saved here and 7 set after it. Draw_JianTu restores the saved state itself, so a
    // caller pushes before the call and does not pop afterwards.
    canvas->Push_ENV();
    canvas->SetCurColor(7);
    ASSERT_EQ(res.Draw_JianTu(canvas.get(), 1.0, 10.0, 0.0, 0.25, 1.0), 2.0);
    // The caller's saved state is back and used up.
    EXPECT_EQ(canvas->GetCurColor(), 5);
    EXPECT_EQ(canvas->Pop_ENV(), 0);

    const std::vector<const ACAD_POLYLINE*> lines = Polylines(*canvas);
    ASSERT_EQ(lines.size(), 3u);
    // Values are plotted at mid-row, −0.5 and −1.5; the last value is then carried down to the
    // bottom at −2 and the line returns to the axis.
    const std::vector<double> E = {-0.5, -0.5, -1.5, -2.0, -2.0};
    for (const ACAD_POLYLINE* line : lines) {
        ASSERT_EQ(line->vertices.size(), E.size());
        for (std::size_t i = 0; i < E.size(); ++i) EXPECT_FLOAT_EQ(line->vertices[i].y, E[i]);
    }
    // σc0 = 40 > σz0 = 20: the self-weight diagram spans 2 units at the
    // first row, the additional-stress diagram half of that.
    const std::vector<double> S = {0, 1.0, 0.75, 0.75, 0};
    // Both stress diagrams share the scale 2/40 per kPa: 20 and 15 become 1.0 and 0.75, 40 and 48
    // become 2.0 and 2.4. A deeper row can therefore reach beyond 2.
    const std::vector<double> R = {0, 2.0, 2.4, 2.4, 0};
    const double s1 = (0.96 - 0.94) / 1.96 * 1000;
    const double s2 = (0.952 - 0.937) / 1.952 * 1000;
    // The smaller quotient belongs to the larger settlement, here s1 with f about 0.392.
    const double f = 4 / s2 > 4 / s1 ? 4 / s1 : 4 / s2;  // 4 / the largest settlement
    // Settlements go to the left, starting 2 units away from the axis: the largest reaches −4 − 2
    // = −6 and the second about −5.01.
    const std::vector<double> Q = {0, -f * s1 - 2, -f * s2 - 2, -f * s2 - 2, 0};
    for (std::size_t i = 0; i < E.size(); ++i) {
        EXPECT_NEAR(lines[0]->vertices[i].x, 10 + S[i], 1e-5) << i;
        EXPECT_NEAR(lines[1]->vertices[i].x, 10 + R[i], 1e-5) << i;
        EXPECT_NEAR(lines[2]->vertices[i].x, 10 + Q[i], 1e-5) << i;
    }
    EXPECT_EQ(lines[0]->GetColor(), 1);
    EXPECT_EQ(lines[1]->GetColor(), 2);
    EXPECT_EQ(lines[2]->GetColor(), 3);
    const std::vector<std::string> texts = Texts(*canvas);
    const std::vector<std::string> expectedTexts = {"附加应力(kPa)", "自重应力(kPa)", "本层沉降(mm)", "20.000", "15.000",
                                                    "40.000",        "48.000",        calcframe::FormatTyped("%.1f", s1)};
    // The texts are looked up in any order, so this fixes their wording and number format but not
    // their positions.
    for (const std::string& expected : expectedTexts)
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

TEST(GcSettleReport, SketchWithNegativeStressAndNothingToDraw) {
    CMTChenJiangRes res = TwoRows();
    res.m_aRes[1].m_dSigmaz = -5.0;
    std::unique_ptr<CBase_SGT> canvas = CBase_SGT::NewMemDxf();
    canvas->Push_ENV();
    // The same two rows returned 2 with both stresses positive; the negative one in the second row
    // makes it 4.
    EXPECT_EQ(res.Draw_JianTu(canvas.get(), 1.0, 0.0, 0.0, 0.25, 1.0), 4.0);
    CMTChenJiangRes empty;
    std::unique_ptr<CBase_SGT> blank = CBase_SGT::NewMemDxf();
    // Without rows nothing is drawn and the result is 0, the same value as for a null canvas.
    EXPECT_EQ(empty.Draw_JianTu(blank.get(), 1.0, 0.0, 0.0, 0.25, 1.0), 0.0);
    EXPECT_EQ(blank->GetEntityCount(), 0);
    EXPECT_EQ(res.Draw_JianTu(nullptr, 1.0, 0.0, 0.0, 0.25, 1.0), 0.0);
}

}  // namespace settlement_report_test
