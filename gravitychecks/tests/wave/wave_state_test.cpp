// Wave state, bed type and standing-wave clause choice at their edges.

#include <gtest/gtest.h>

#include <cmath>

#include <gravitychecks/bo_lang_li_ji_suan.h>

#include "wave_test_support.h"

namespace wave_state_test {

namespace {

using Calc = CBoLangLiJiSuan_JTS145_2_2013;
using gcwave_test::Lines;
using gcwave_test::Text;

// Text ends every line with a newline, so a part without one has to lie within a single line of
// the report.
bool Has(const CRTF& w, const std::string& part) { return Text(w).find(part) != std::string::npos; }

TEST(GcWaveTexts, StatesAndClausesAreTheCodesTexts) {
    EXPECT_EQ(G_strWaveState[0], "立波");
    EXPECT_EQ(G_strWaveState[1], "远破波");
    EXPECT_EQ(G_strWaveState[2], "近破波");
    EXPECT_EQ(G_strJTS145Clause.size(), 50u);
    EXPECT_EQ(G_strJTS145Clause.front(), "JTS145-2-2013");
    EXPECT_EQ(G_strJTS145Clause.back(), "8.3.6.1");
    struct Named {
        int index;
        const char* text;
    };
    // Spot checks spread over the table: an entry added or dropped before a tested position shifts
    // the texts behind it, and the reports would then cite the wrong clause.
    for (const Named& n : {Named{jts145::k8_1_2, "8.1.2"}, Named{jts145::k8_1_2_1_1, "8.1.2.1 (1)"},
                           Named{jts145::k8_1_3_2_4, "8.1.3.2 (4)"}, Named{jts145::k8_1_4, "8.1.4"},
                           Named{jts145::k8_1_4_1_4, "8.1.4.1 (4)"}, Named{jts145::k8_1_4_2, "8.1.4.2"},
                           Named{jts145::k8_1_6_1_4, "8.1.6.1 (4)"}, Named{jts145::k8_1_6_3_2, "8.1.6.3 (2)"},
                           Named{jts145::k8_1_9, "8.1.9"}, Named{jts145::k8_1_9_eq3, "8.1.9-3"},
                           Named{jts145::k8_1_9_1_3, "8.1.9.1 (3)"}})
        EXPECT_EQ(G_strJTS145Clause[n.index], n.text) << n.index;
    EXPECT_EQ(G_strJTS145Clause[31], G_strJTS145Clause[32]);  // "8.1.4.2" twice
}

// T for a wanted T* at depth d (g 9.8).
double PeriodFor(double Tx, double d) { return Tx / std::sqrt(9.8 / d); }

// Rows sit on or close to a limit of the decision, so a changed comparison or tolerance shows up
// by name. Heights are written as d over the wanted ratio: 10 / 1.7 = 5.882 m gives d/H 1.7.
TEST(GcWaveState, DecisionEdges) {
    struct Case {
        const char* name;
        double H, T, d, d1, i;
        int state, bed;
        const char* line;  // a line the report must hold ("" none)
    };
    // Rows that also pass this depth as d1 have no raised bed and so expect bed type 0.
    const double d = 10;
    const Case cases[] = {
        {"T* just below 8 counts as 8", d / 1.9, PeriodFor(8 - 5e-6, d), d, d, 0, 0, 0, "T* = 8.000 >= 8"},
        {"d/H 1.7, T* >= 8, i 0.1", d / 1.7, PeriodFor(9, d), d, d, 0.1, 1, 0, "i = 0.100 <= 1/10"},
        {"d/H 1.7, T* >= 8, i within tolerance", d / 1.7, PeriodFor(9, d), d, d, 0.100005, 1, 0, ""},
        {"d/H 1.7, T* >= 8, i beyond", d / 1.7, PeriodFor(9, d), d, d, 0.1001, -1, 0, "条件超出规范范围，无法判断!"},
        {"d/H 1.7, T* < 8 compares i exactly", d / 1.7, PeriodFor(5, d), d, d, 0.100005, -1, 0, "i = 0.100 > 1/10"},
        {"d/H 2, T* < 8", d / 2, PeriodFor(5, d), d, d, 0, 0, 0, "d = 10.000 >= 2H = 10.000"},
        {"no water over the bed", 2, 5, d, 0, 0, 2, 1, "d = 10.000m, d1 = 0.000m"},
        {"d1 = d", 2, 5, d, d, 0, 0, 0, "d1/d = 1.000 > 2/3"},
        {"d1/d = 2/3: medium bed", 2, 5, 9, 6, 0, 0, 2, "1/3 < d1/d = 0.667 <= 2/3"},
        {"medium bed, d1 < 1.8H", 4, 5, 9, 6, 0, 2, 2, "d1 = 6.000 < 1.8H = 7.200"},
        {"d1/d = 1/3: high bed", 2, 5, 9, 3, 0, 0, 1, "d1 = 3.000 >= 1.5H = 3.000"},
        {"high bed, d1 < 1.5H", 2.5, 5, 9, 3, 0, 2, 1, "d1/d = 0.333 <= 1/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 99 is no bed type, so a call that leaves the output unwritten is noticed.
        int bed = 99;
        CRTF w;
        EXPECT_EQ(Calc::GetWaveState(c.H, c.T, c.d, c.d1, c.i, &w, 9.8, &bed), c.state);
        EXPECT_EQ(bed, c.bed);
        if (*c.line) {
            EXPECT_TRUE(Has(w, c.line)) << Text(w);
        }
        // The given values on one line, the tests and the state on the next.
        EXPECT_EQ(Lines(w).size(), 2u) << Text(w);
        // State −1 has no text in G_strWaveState; using it as an index would read outside the
        // array.
        if (c.state >= 0) {
            EXPECT_TRUE(Lines(w).back().ends_with("；波态为：" + G_strWaveState[c.state])) << Text(w);
        }
        // The result does not depend on the writer.
        int quiet = 99;
        EXPECT_EQ(Calc::GetWaveState(c.H, c.T, c.d, c.d1, c.i, nullptr, 9.8, &quiet), c.state);
        EXPECT_EQ(quiet, c.bed);
    }
}

// A refusal has to show in three ways: the result −2, a bed type that still holds 99 and a
// document without lines.
TEST(GcWaveState, InvalidInputPrintsNothingAndKeepsTheBedType) {
    for (double H : {9.99e-6, 2.0}) {
        // Breaks one limit at a time: H 9.99e-6 goes with a valid depth of 10, H 2 with a depth of
        // exactly 1e-5, which is already refused.
        const double d = H == 2.0 ? 1e-5 : 10;
        int bed = 99;
        CRTF w;
        EXPECT_EQ(Calc::GetWaveState(H, 5, d, 8, 0, &w, 9.8, &bed), -2);
        EXPECT_EQ(bed, 99);
        EXPECT_TRUE(Lines(w).empty());
    }
    // H equal to the tolerance still decides a state; the clause refuses it.
    EXPECT_NE(Calc::GetWaveState(1e-5, 5, 10, 10, 0, nullptr, 9.8, nullptr), -2);
    EXPECT_EQ(Calc::GetStandWaveGuiFan(MT_WAVE_STANDING, 1e-5, 30, 10, nullptr), -2);
}

TEST(GcWaveClause, ChoiceEdges) {
    struct Case {
        const char* name;
        MT_WAVE_STATE state;
        double H, L, d;
        int clause;
        const char* line;
    };
    // The rows step across the limits of d/L and L/H. H = 100 / 30 = 3.333 puts L/H on 30 and is
    // still accepted, while 100 / 30.0001 is just beyond and gives −1.
    const Case cases[] = {
        {"shallow", MT_WAVE_STANDING, 2, 100, 10, 0, "按规范8.1.2条计算。"},
        {"d/L 0.13 lies between the clauses", MT_WAVE_STANDING, 2, 100, 13, -1, "不在规范规定的范围"},
        {"L/H 30 exactly", MT_WAVE_STANDING, 100.0 / 30, 100, 15, 1, "H/L = 0.033 , d/L = 0.150"},
        {"L/H beyond 30", MT_WAVE_STANDING, 100.0 / 30.0001, 100, 15, -1, "不在规范规定的范围"},
        {"d/L 0.3", MT_WAVE_STANDING, 1, 20, 6, 2, "d/L 在(0.2,0.5)区间，按规范8.1.4条计算。"},
        {"d/L 0.5", MT_WAVE_STANDING, 1, 20, 10, 2, "按规范8.1.4.2条d/L≥ 0.5的情况计算。"},
        {"far-breaking prints its ratios", MT_WAVE_FAR_BREAKING, 2, 40, 4, -1, "L = 40.000, L/H = 20.000, d/L = 0.100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRTF w;
        EXPECT_EQ(Calc::GetStandWaveGuiFan(c.state, c.H, c.L, c.d, &w), c.clause);
        EXPECT_TRUE(Has(w, c.line)) << Text(w);
        EXPECT_EQ(Calc::GetStandWaveGuiFan(c.state, c.H, c.L, c.d, nullptr), c.clause);
    }
    // The two comma forms of clauses 1 and 2; the ratios and the clause
    // share one line.
    CRTF one, two;
    // 3.4 / 20 = 0.17 leads to the text of clause index 1, 6 / 20 = 0.3 to that of index 2. H/L is
    // 0.05 in both, so up to there the lines differ only in the separator after it: a spaced ASCII
    // comma in the first, a full-width comma in the second.
    Calc::GetStandWaveGuiFan(MT_WAVE_STANDING, 1, 20, 3.4, &one);
    Calc::GetStandWaveGuiFan(MT_WAVE_STANDING, 1, 20, 6, &two);
    ASSERT_EQ(Lines(one).size(), 1u);
    ASSERT_EQ(Lines(two).size(), 1u);
    EXPECT_TRUE(Lines(one).front().starts_with("L = 20.000, H/L = 0.050 , d/L = 0.170；H/L ≥ 1/30")) << Text(one);
    EXPECT_TRUE(Lines(two).front().starts_with("L = 20.000, H/L = 0.050，d/L = 0.300；H/L ≥ 1/30")) << Text(two);
    // A near-breaking wave has no clause and prints nothing.
    CRTF near;
    // The result −1 is shared with the far-breaking row above, which does print its ratios; only
    // the document tells the two apart.
    EXPECT_EQ(Calc::GetStandWaveGuiFan(MT_WAVE_NEAR_BREAKING, 2, 40, 4, &near), -1);
    EXPECT_TRUE(Lines(near).empty());
}

// Follows one set of inputs through the chain of wave length, T*, wave state and clause, so the
// first failing line tells which step moved.
TEST(GcWaveClause, DefaultExampleIsAStandingWaveByClause814) {
    // H 2, T 5, d 10, d1 8, i 0: T* = 5·√0.98 = 4.9497 < 8, d/H = 5 >= 2.
    const double L = gcwave_test::WaveLength(5, 10);
    EXPECT_NEAR(L, 36.5628, 1e-4);
    EXPECT_NEAR(Calc::GetTx_8124(5, 10, 9.8), 4.9497, 1e-4);
    int bed = -1;
    const int state = Calc::GetWaveState(2, 5, 10, 8, 0, nullptr, 9.8, &bed);
    EXPECT_EQ(state, MT_WAVE_STANDING);
    // d1/d = 8 / 10 = 0.8 is above 2/3, so the bed is low and counts as type 0.
    EXPECT_EQ(bed, 0);
    // 10 / 36.5628 = 0.2735 lies between 0.2 and 0.5, the range that selects index 2.
    EXPECT_NEAR(10 / L, 0.27350, 1e-5);
    EXPECT_EQ(Calc::GetStandWaveGuiFan(MT_WAVE_STANDING, 2, L, 10, nullptr), 2);
}

// Covers the middle and both clamps: 2 − (2 − 1)·0.5 = 1.5 at T* 8.5, T* 7 is raised to 8 and
// gives a = 2, T* 12 is lowered to 9 and gives b = 1.
TEST(GcWaveClause, StraightLineBetweenPeriodEightAndNine) {
    EXPECT_DOUBLE_EQ(Calc::GetXTx_81216(2, 1, 8.5), 1.5);
    EXPECT_DOUBLE_EQ(Calc::GetXTx_81216(2, 1, 7), 2);
    EXPECT_DOUBLE_EQ(Calc::GetXTx_81216(2, 1, 12), 1);
}

}  // namespace

}  // namespace wave_state_test
