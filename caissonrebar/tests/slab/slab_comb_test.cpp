// The slab combination: the action heading by combination kind, the toe's
// rows first, the detailed crack table's hidden cell column and font, and
// the limit states of its diagrams.

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/rtf.h>

#include "caissonrebar/slab_comb.h"
#include "support/report_dump.h"

namespace slab_comb_test {

// A square 4 × 4 m cell under a uniform 20 kPa. The load is added before CalLoad, which turns it
// into the design pressures, and CalMV then turns those into moments and shears for Poisson's
// ratio 0.2. The row number is zero-based, and the report prints it plus one.
CGRQWRCCaissonSlabSpan Cell(int kind, int row) {
    CGRQWRCCaissonSlabSpan s;
    s.m_dL = 4;
    s.dLy = 4;
    s.nCellNo = row;
    s.m_ZH.m_nKind = kind;
    s.m_Comb.m_nKind = kind;
    CGRQWGJResultLoad load;
    load.SetName("水压力");
    load.m_dGamma = 1.0;
    load.m_dLoad[0] = load.m_dLoad[1] = 20;
    s.m_ZH.AddLoad(load);
    s.CalLoad();
    s.CalMV(0.2);
    return s;
}

// The toe starts as a copy of a cell, so its forces are still a plate's until CalMV runs again
// with the new kind and length. CalLoad is not repeated because the pressures do not depend on
// either change here. With rows = 0 the combination holds the toe alone.
CGRQWRCCaissonSlabComb Comb(int kind, int rows) {
    CGRQWRCCaissonSlabComb c;
    for (int r = 0; r < rows; ++r) c.m_Spans.push_back(Cell(kind, r));
    c.m_Toe = Cell(kind, 0);
    c.m_Toe.nSpanKind = CGRQWRCCaissonSlabSpan::kToe;
    c.m_Toe.dLy = 2;
    c.m_Toe.CalMV(0.2);
    return c;
}

// row1 carries the distinction between the kinds: the second heading row of kind 1 is also the
// tail of kind 0's. The line end in each expected string proves that no further factor column
// follows, so kind 1 stops at the partial factor and kind 2 at the combination factor.
TEST(CrSlabComb, ActionHeadingByCombinationKind) {
    struct Case {
        int kind;
        const char* row1;
        const char* row2;
    } cases[] = {
        {0, "1000B10,10,10,0* 分项| 1000B10,10,10,0* 组合| 1000B10,10,10,0* 准永久|\n",
         "1100B10,0,10,10* (kPa)| 1000B10,0,10,10* 系数| 1000B10,0,10,10* 系数| 1000B10,0,10,10* 系数|\n"},
        {1, "1100B10,10,10,0* q`2~| 1000B10,10,10,0* 分项|\n", "1000B10,0,10,10* 系数|\n"},
        {2, "1000B10,10,10,0* 分项| 1000B10,10,10,0* 组合|\n", "1000B10,0,10,10* 系数| 1000B10,0,10,10* 系数|\n"},
    };
    for (const Case& c : cases) {
        CRTF rtf;
        Comb(c.kind, 2).Out_JSS(&rtf, 0, 1, 1);
        const std::string d = crtest::ReportDump(rtf);
        EXPECT_NE(d.find(std::string("375: 900m1* 箱格号| 2400m1* 作用| 1100B10,10,10,0* q`1~| ")), std::string::npos)
            << d.substr(0, 600);
        EXPECT_NE(d.find(c.row1), std::string::npos) << c.kind << "\n" << d.substr(0, 600);
        EXPECT_NE(d.find(c.row2), std::string::npos) << c.kind;
        // Titles in order; the toe's rows come first in every table.
        std::size_t at = 0;
        // The search resumes at the previous title, so a table out of order is not found and stops
        // the test.
        for (const char* title : {"P 作用标准值表：", "P 组合设计值表：", "P 弯矩表：", "P 剪力表：", "P 配筋表："}) {
            at = d.find(title, at);
            ASSERT_NE(at, std::string::npos) << title;
            // A toe row missing from the report gives npos, the largest value, and fails the
            // comparison below as well.
            const std::size_t toe = d.find("前趾", at), cell = d.find("900m1 1|", at);
            EXPECT_LT(toe, cell) << title;
        }
        // Kind 2 has no serviceability rows in any table.
        EXPECT_EQ(d.find("正常使用") == std::string::npos, c.kind == 2) << c.kind;
    }
    // Without cells the toe's kind heads the table.
    CGRQWRCCaissonSlabComb toeOnly = Comb(1, 0);
    EXPECT_EQ(toeOnly.CombKind(), 1);
    // The first cell's kind 0 now overrides the toe's 1.
    toeOnly.m_Spans.push_back(Cell(0, 0));
    EXPECT_EQ(toeOnly.CombKind(), 0);
}

TEST(CrSlabComb, DetailCrackTableHidesTheCellColumnForOneRowWithoutToe) {
    for (int rows : {1, 2}) {
        for (int withToe : {0, 1}) {
            CRTF rtf;
            Comb(0, rows).Out_JSS__Detail_CrackTable(&rtf, 0, withToe);
            const std::string d = crtest::ReportDump(rtf);
            // The combination holds a toe in all four runs; the flag alone decides whether its row
            // is written and so whether rows must be told apart.
            const bool hidden = rows == 1 && !withToe;
            EXPECT_EQ(d.find("800m1* 箱格号|") == std::string::npos, hidden) << rows << withToe;
            EXPECT_NE(d.find("2130m1* 荷载名称| 3150* 横向| 3150* 纵向|"), std::string::npos);
            EXPECT_EQ(d.find("前趾") != std::string::npos, withToe == 1);
            // The document is kept in a variable because table and name below refer into it.
            const calcframe::doc::Document doc = rtf.GetDocument();
            const auto& table = std::get<calcframe::doc::Table>(doc.blocks.back());
            // Hiding the cell column moves the load name from index 1 to index 0.
            const calcframe::doc::Cell& name = table.rows.back().cells[hidden ? 0 : 1];
            ASSERT_FALSE(name.paragraphs.empty() || name.paragraphs.front().runs.empty());
            // 20 half-points are 10 pt, so the table does not use the writer's height of 21
            // checked below.
            EXPECT_EQ(name.paragraphs.front().runs.front().halfPoints, 20);
        }
    }
    // The writer's own height is back after the table.
    CRTF rtf;
    Comb(0, 1).Out_JSS__Detail_CrackTable(&rtf, 0, 0);
    EXPECT_EQ(rtf.GetCurZiGao(), 21);
}

std::vector<std::string> Texts(const CBase_SGT& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.GetEntityCount(); ++i)
        if (c.GetEntity(i)->GetType() == DXF_TEXT) out.push_back(static_cast<const ACAD_TEXT*>(c.GetEntity(i))->text);
    return out;
}

// Whole strings are compared, so a label with any extra text does not count.
int Count(const std::vector<std::string>& texts, const std::string& text) {
    int n = 0;
    for (const std::string& t : texts) n += t == text;
    return n;
}

TEST(CrSlabComb, DiagramColumnsByLimitState) {
    struct Case {
        int kind;
        int states;
    } cases[] = {{0, 2}, {1, 2}, {2, 1}};
    for (const Case& c : cases) {
        CGRQWRCCaissonSlabComb comb = Comb(c.kind, 3);
        // Set after Comb, whose CalMV would overwrite it. The value is unique in the drawing, so
        // its label proves that kind 1 takes its service moments from m_dServiceShort.
        if (c.kind == 1) comb.m_Spans[0].m_Res.m_M[1].m_dServiceShort = 5.25;
        auto canvas = CBase_SGT::NewMemDxf();
        ASSERT_TRUE(canvas);
        comb.DrawLoadMV(canvas.get(), 0, 0, 100);
        const std::vector<std::string> texts = Texts(*canvas);
        EXPECT_EQ(Count(texts, "承载能力极限状态"), 1);
        EXPECT_EQ(Count(texts, "正常使用极限状态"), c.states - 1) << c.kind;
        EXPECT_EQ(Count(texts, "第3纵排"), c.states);
        // One plan per cell and limit state: 3 × 2 = 6 for kinds 0 and 1, 3 for kind 2. Shears
        // stay at 3 because they are drawn for the ultimate state alone.
        EXPECT_EQ(Count(texts, "弯矩图(kN.m)"), 3 * c.states);
        EXPECT_EQ(Count(texts, "剪力图(kN)"), 3);
        if (c.kind == 1) EXPECT_EQ(Count(texts, "5.250(横向)"), 1);
    }
}

}  // namespace slab_comb_test
