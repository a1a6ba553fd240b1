// The wall's report chapters: combination and group titles, the action
// combinations' heads, the seismic note, and the final crack table with
// its governing cases, face titles, ties, unchecked records and colours.

#include <regex>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <gravitychecks/mt_action.h>

#include "caissonrebar/caisson_wall.h"
#include "support/caisson_fixture.h"
#include "support/golden.h"
#include "support/report_dump.h"

namespace wall_report_test {

using crtest::ReportDump;

std::string Fixture(const char* name) { return std::string(CAISSONREBAR_FIXTURES) + "/wallreport/" + name; }

using crtest::BoldLines;

// The fixture wall with two phases in its first combination; with two
// groups the second group repeats the first.
std::unique_ptr<CGRQWRCCaissonWall> TitledWall(int groups) {
    auto wall = cr_fixture::Wall();
    wall->combinations[0][0].phases.push_back(cr_fixture::Phase(4, 0));
    wall->m_nCombGroups = groups;
    if (groups == 2) wall->combinations[1] = wall->combinations[0];
    return wall;
}

TEST(CrWallReport, ForceChapterTitlesByGroupCount) {
    std::vector<CGRQWActionCombination> actions(3);
    for (std::size_t i = 0; i < actions.size(); ++i) actions[i].name = "作用组合" + std::to_string(i + 1);
    std::vector<CGRQWActionCombination*> pointers;
    for (auto& a : actions) pointers.push_back(&a);
    const std::vector<CGRQWActionCombination*> groups[2] = {pointers, pointers};

    for (int g = 1; g <= 2; ++g) {
        auto wall = TitledWall(g);
        CRTF rtf;
        wall->Out_JSS_NeiLi_And_ReinTable(&rtf, groups, "3.2");
        const std::string bold = BoldLines(rtf);
        const std::string one =
            "3.2.1  组合1\n3.2.1.1使用期\n3.2.1.2箱内填料\n3.2.2  组合2\n3.2.2.1沉放\n3.2.3  组合3\n3.2.3.1使用期\n";
        const std::string two = "3.2.1工艺1\n3.2.1.1  组合1\n3.2.1.1.1使用期\n3.2.1.1.2箱内填料\n3.2.1.2  组合2\n"
                                "3.2.1.2.1沉放\n3.2.1.3  组合3\n3.2.1.3.1使用期\n3.2.2工艺2\n3.2.2.1  组合1\n";
        if (g == 1)
            EXPECT_EQ(bold, one);
        else
            EXPECT_EQ(bold.substr(0, two.size()), two);
        // Each combination is headed by its action combination's own lines.
        const std::string text = sdtest::DocumentDump(rtf);
        EXPECT_NE(text.find("组合名称：作用组合3"), std::string::npos);
        const std::size_t head = text.find("组合名称：作用组合2");
        ASSERT_NE(head, std::string::npos);
        EXPECT_LT(text.find("3.2." + std::string(g == 1 ? "2" : "1.2") + "  组合2"), head);
        EXPECT_LT(head, text.find(g == 1 ? "3.2.2.1沉放" : "3.2.1.2.1沉放"));
    }
}

TEST(CrWallReport, DetailChapterTitlesAndTheSeismicNote) {
    auto wall = TitledWall(2);
    CRTF rtf;
    wall->Out_JSS_Detail_CrackTable(&rtf, "4");
    const std::string bold = BoldLines(rtf);
    const std::string expected = "4.1  工艺1\n4.1.1  组合1\n4.1.1.1 使用期\n4.1.1.2 箱内填料\n4.1.2  组合2\n"
                                 "4.1.2.1 沉放\n4.1.3  组合3\n4.2  工艺2\n";
    EXPECT_EQ(bold.substr(0, expected.size()), expected);
    // The third combination is seismic: its title, the note and nothing of
    // its phases.
    const std::string text = sdtest::DocumentDump(rtf);
    const std::size_t third = text.find("4.1.3  组合3");
    ASSERT_NE(third, std::string::npos);
    const std::size_t note = text.find("地震组合不计算裂缝", third);
    ASSERT_NE(note, std::string::npos);
    EXPECT_EQ(text.find('\n', text.find('\n', third) + 1), text.find("\n", note));
    EXPECT_LT(text.find("4.2  工艺2"), std::string::npos);
    EXPECT_GT(text.find("4.2  工艺2"), note);

    // A combination without phases, or whose first phase has no panel, is
    // not taken as seismic; the combination title keeps left margin 2.
    auto single = cr_fixture::Wall();
    single->combinations[0][2].phases.front().lower.spans.clear();
    single->combinations[0][1].phases.clear();
    CRTF plain;
    single->Out_JSS_Detail_CrackTable(&plain, "4");
    const std::string plainText = sdtest::DocumentDump(plain);
    EXPECT_EQ(plainText.find("地震组合不计算裂缝"), std::string::npos);
    EXPECT_NE(plainText.find("4.3.1 使用期"), std::string::npos);
    EXPECT_NE(plainText.find("b l113: 4.2  组合2"), std::string::npos) << plainText.substr(0, 400);
}

// A final record with a checked crack of result row r, position p, face f.
void SetCrack(CMTRCSpanFinal& final, int r, int p, int f, double w, int ok, int group, int comb) {
    const int i = CMTRCSpanFinal::CrackIndex(r, p, f);
    CMTCrackRes& c = final.m_Crack[i];
    c.m_dWmax = w;
    c.m_bOK = ok;
    c.m_dM = 10.0 * w;
    c.m_dN = 100.0 * w;
    c.m_dAs = 1005.3;
    c.m_dAte = 70000;
    c.m_dRouTe = 0.0144;
    c.m_dSigmaS = 123.4567;
    c.m_strRein = "Φ16@200";
    final.m_nCrackCraft[i] = group;
    final.m_nCrackComb[i] = comb;
}

// One strip of two spans and two panels. Row 2 (persistent): mid-span
// widths 0.12 and 0.15 (the wider fails), supports tied at 0.2 between the
// second span's first support (combination 2) and the first span's second
// support (combination 1); face 1 never checked. Row 0 carries wider
// cracks that only transient tables show.
std::unique_ptr<CGRQWRCCaissonWall> CrackedWall(gravitymodel::MT_CX_JIEGOU kind, int groups) {
    auto wall = std::make_unique<CGRQWRCCaissonWall>();
    wall->m_nJieGou = kind;
    wall->m_nCombGroups = groups;
    wall->m_dSecFactor[0] = 0.95;
    wall->m_dSecFactor[1] = 1.05;
    wall->stripFinals.assign(1, std::vector<CMTRCSpanFinal>(2));
    wall->lowerFinalsH.assign(2, CMTRCSpanFinal());
    wall->lowerFinalsV.assign(2, CMTRCSpanFinal());
    auto& s = wall->stripFinals[0];
    SetCrack(s[0], 2, 1, 0, 0.12, 1, 0, 0);
    SetCrack(s[1], 2, 1, 0, 0.15, 0, 1, 2);
    SetCrack(s[0], 2, 2, 0, 0.2, 1, 0, 0);
    SetCrack(s[1], 2, 0, 0, 0.2, 1, 1, 1);
    SetCrack(s[0], 0, 1, 0, 0.5, 1, 0, 0);
    SetCrack(wall->lowerFinalsH[1], 2, 2, 0, 0.3, 1, 1, 0);
    SetCrack(wall->lowerFinalsH[0], 2, 0, 0, 0.3, 1, 0, 1);
    SetCrack(wall->lowerFinalsV[0], 2, 0, 0, 0.4, 1, 0, 0);
    SetCrack(wall->lowerFinalsV[1], 2, 2, 0, 0.25, 1, 1, 1);
    return wall;
}

TEST(CrWallReport, FinalCrackTableMatchesItsDump) {
    // Two groups, persistent: the governing-case tables carry both columns.
    auto wall = CrackedWall(gravitymodel::CX_QianBi, 2);
    CRTF rtf;
    wall->Out_JSS_Final_CrackTable(&rtf, 0, 1.1);
    sdtest::CompareOrRegen(ReportDump(rtf), Fixture("final_crack_persistent.txt"));
}

TEST(CrWallReport, FinalCrackRowsAndCasesByKindAndGroups) {
    // Transient uses row 0 and the standard-value heading; one group keeps
    // only the combination column; the mid-span width of row 0 shows.
    auto wall = CrackedWall(gravitymodel::CX_QianBi, 1);
    CRTF rtf;
    wall->Out_JSS_Final_CrackTable(&rtf, 1, 1.0);
    const std::string dump = ReportDump(rtf);
    EXPECT_NE(dump.find("1480* 弯矩标准值|"), std::string::npos);
    EXPECT_EQ(dump.find("弯矩准永久值"), std::string::npos);
    EXPECT_EQ(dump.find("工艺(序号)"), std::string::npos);
    EXPECT_NE(dump.find("1300* 位置| 3000* 组合(序号)|"), std::string::npos);
    EXPECT_TRUE(std::regex_search(dump, std::regex(R"(900 \{#[0-9a-f]{6} 0\.500\}\|)"))) << dump;

    // Kinds 4 and 5: face names, the axial-force column and no strip number.
    const struct {
        gravitymodel::MT_CX_JIEGOU kind;
        const char* faces[2];
    } kinds[] = {{gravitymodel::CX_HengGe, {"水平左侧", "水平右侧"}},
                 {gravitymodel::CX_ZongGe, {"水平前侧", "水平后侧"}},
                 {gravitymodel::CX_CeBi, {"水平内侧", "水平外侧"}}};
    for (const auto& k : kinds) {
        auto w = CrackedWall(k.kind, 1);
        CRTF out;
        w->Out_JSS_Final_CrackTable(&out, 0, 1.0);
        const std::string d = ReportDump(out);
        const bool axial = k.kind != gravitymodel::CX_CeBi;
        EXPECT_NE(d.find(std::string("P ") + k.faces[0] + "\n"), std::string::npos) << k.kind;
        EXPECT_NE(d.find(std::string("P ") + k.faces[1] + "\n"), std::string::npos) << k.kind;
        EXPECT_EQ(d.find("轴力(kN)，") != std::string::npos, axial) << k.kind;
        EXPECT_EQ(d.find("955* 轴力|") != std::string::npos, axial) << k.kind;
        EXPECT_EQ(d.find("条1") != std::string::npos, !axial) << k.kind;
        if (axial) EXPECT_NE(d.find("1300 跨中| 955 15.000|"), std::string::npos) << d;
    }
}

TEST(CrWallReport, OneFacePrintsNoFaceTitles) {
    auto wall = CrackedWall(gravitymodel::CX_QianBi, 1);
    wall->oneFace = 1;
    CRTF rtf;
    wall->Out_JSS_Final_CrackTable(&rtf, 0, 1.0);
    const std::string d = ReportDump(rtf);
    EXPECT_EQ(d.find("内侧"), std::string::npos);
    EXPECT_EQ(d.find("外侧"), std::string::npos);
    EXPECT_NE(d.find("P 竖向：\n"), std::string::npos);
    // Three crack tables and three case tables: strips, horizontal and
    // vertical panels, one face each.
    std::size_t tables = 0;
    for (std::size_t at = d.find("T\n"); at != std::string::npos; at = d.find("T\n", at + 1)) ++tables;
    EXPECT_EQ(tables, 6u);
}

}  // namespace wall_report_test
