// The slab's report chapters: heading numbers by chapter and group count,
// the seismic note, and the final crack tables' row names, ties, columns
// and colours.

#include <regex>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <gravitychecks/mt_action.h>

#include "caissonrebar/caisson_slab.h"
#include "support/report_dump.h"

namespace caisson_slab_report_test {

using crtest::BoldLines;

// The kind is set on both records of the cell, since the slab's crack check reports a cell whose
// two kinds differ.
CGRQWRCCaissonSlabComb Comb(int kind, int rows) {
    CGRQWRCCaissonSlabComb c;
    CGRQWRCCaissonSlabSpan cell;
    cell.m_ZH.m_nKind = cell.m_Comb.m_nKind = kind;
    c.m_Spans.assign(static_cast<std::size_t>(rows), cell);
    return c;
}

std::unique_ptr<CGRQWRCCaissonSlab> Slab(int groups, int combs, int rows) {
    auto slab = std::make_unique<CGRQWRCCaissonSlab>();
    slab->m_nCombGroups = groups;
    // The second combination of a group gets kind 2, which the detail chapter treats as seismic,
    // and the others get kind 0.
    for (int g = 0; g < groups; ++g)
        for (int c = 0; c < combs; ++c) slab->m_Combs[static_cast<std::size_t>(g)].push_back(Comb(c == 1 ? 2 : 0, rows));
    // The finals need one record per cell row, because rows beyond them are skipped by the crack
    // check.
    slab->m_FinalTrans.assign(static_cast<std::size_t>(rows), CMTRCSpanFinal());
    slab->m_FinalLong.assign(static_cast<std::size_t>(rows), CMTRCSpanFinal());
    return slab;
}

TEST(CrSlabReport, HeadingsByChapterAndGroupCount) {
    CGRQWActionCombination named;
    named.name = "持久组合一";
    // The null entry leaves the second combination without an action, and its heading must still
    // appear.
    std::vector<CGRQWActionCombination*> actions = {&named, nullptr};
    const std::vector<CGRQWActionCombination*> lists[2] = {actions, actions};
    auto two = Slab(2, 2, 1);
    CRTF rtf;
    // The last argument is the chapter number put before the headings; the 0 used further down
    // drops it, so numbering starts at 1.
    two->Out_JSS(&rtf, lists, 3);
    EXPECT_EQ(BoldLines(rtf),
              "3.1 尺寸\n3.2 组合结果\n3.2.1工艺1\n3.2.1.1 组合1\n3.2.1.2 组合2\n3.2.2工艺2\n3.2.2.1 组合1\n"
              "3.2.2.2 组合2\n");
    const std::string text = sdtest::DocumentDump(rtf);
    const std::size_t head = text.find("组合名称：持久组合一");
    ASSERT_NE(head, std::string::npos);
    // The order matters here: heading first, then the combination's name, then its table of loads.
    EXPECT_LT(text.find("3.2.1.1 组合1"), head);
    EXPECT_LT(head, text.find("作用标准值表："));

    auto one = Slab(1, 1, 1);
    CRTF plain;
    one->Out_JSS(&plain, nullptr, 0);
    EXPECT_EQ(BoldLines(plain), "1 尺寸\n2 组合结果\n2.1 组合1\n");
}

TEST(CrSlabReport, DetailChapterNotesTheSeismicCombination) {
    auto slab = Slab(2, 2, 1);
    CRTF rtf;
    slab->Out_JSS_Detail_CrackTable(&rtf, 0, "4.3");
    EXPECT_EQ(BoldLines(rtf), "4.3.1 工艺1\n4.3.1.1 组合1\n4.3.1.2 组合2\n4.3.2 工艺2\n4.3.2.1 组合1\n4.3.2.2 组合2\n");
    const std::string text = sdtest::DocumentDump(rtf);
    const std::size_t second = text.find("4.3.1.2 组合2");
    EXPECT_NE(text.find("地震组合不计算裂缝", second), std::string::npos);
    // The first note in the whole text is also the first one after combination 2's heading, so
    // combination 1 carries none.
    EXPECT_EQ(text.find("地震组合不计算裂缝"), text.find("地震组合不计算裂缝", second));
}

void SetCrack(CMTRCSpanFinal& f, int row, int p, int face, double w, int group, int comb, int ok = 1) {
    const int i = CMTRCSpanFinal::CrackIndex(row, p, face);
    f.m_Crack[i].m_dWmax = w;
    // The moment is tied to the width, so a printed 3.000 can be traced to the width 0.3.
    f.m_Crack[i].m_dM = 10 * w;
    f.m_Crack[i].m_bOK = ok;
    f.m_nCrackCraft[i] = group;
    f.m_nCrackComb[i] = comb;
}

TEST(CrSlabReport, FinalCrackRowsTiesAndColumns) {
    // Three rows with a toe, persistent (row 2). Face 0: the toe root ties
    // row 0's first support (row 0's shown), inner support 1 ties (the
    // later row's), inner support 2 the earlier row wider.
    auto slab = Slab(1, 1, 3);
    slab->bHasToe = 1;
    auto& t = slab->m_FinalTrans;
    // The combination numbers differ from record to record, so the number printed, one higher,
    // tells which record won. The toe root and row 0 tie at 0.2, and row 0's combination 0 is
    // printed as 1, not the toe's as 6.
    SetCrack(slab->m_ToeFinalTrans, 2, 2, 0, 0.2, 0, 5);
    SetCrack(t[0], 2, 0, 0, 0.2, 0, 0);
    SetCrack(t[0], 2, 2, 0, 0.1, 0, 1);
    SetCrack(t[1], 2, 0, 0, 0.1, 0, 2);
    SetCrack(t[1], 2, 2, 0, 0.3, 0, 3, 0);
    SetCrack(t[2], 2, 0, 0, 0.25, 0, 4);
    // No row has a mid-span width on face 0, so the toe's own mid-span fills that line and is
    // printed as 7.
    SetCrack(slab->m_ToeFinalTrans, 2, 1, 0, 0.15, 0, 6);
    SetCrack(slab->m_FinalLong[1], 2, 0, 1, 0.05, 0, 7);
    SetCrack(slab->m_FinalLong[1], 2, 2, 1, 0.05, 0, 8);
    CRTF rtf;
    // Type 0 selects the persistent tables, and 1.2 is printed as the third α.
    slab->Out_JSS_Final_CrackTable(&rtf, 0, 1.2);
    const std::string d = crtest::ReportDump(rtf);
    EXPECT_NE(d.find("P 持久组合\nP 单位：弯矩(kN·m)，面积(mm^2~/m)，配筋率(%)，应力(kN/m^2~)，裂缝(mm)\nP α`1~=1.00，α`2~=1.00，α`3~=1.20\nP 横向上侧：\n"),
              std::string::npos)
        << d.substr(0, 400);
    EXPECT_NE(d.find("300: 1100* 位置| 1600* 弯矩准永久值| 1050* A`s~| 1050* A`te~| 1050* ρ`te~| 1050* σ`s~| 1150* 实配| "
                     "1050* Wmax|"),
              std::string::npos);
    // Row names and the cases behind them on face 0 (combination + 1).
    const std::size_t cases = d.find("最大裂缝对应数据:");
    // The width table uses the same row names, so the search below starts from this heading.
    ASSERT_NE(cases, std::string::npos);
    EXPECT_NE(d.find("T\n  300: 1100* 位置| 3000* 组合(序号)|\n  375: 1100 跨中| 3000 7|\n  375: 1100 海边支座| 3000 1|\n"
                     "  375: 1100 内支1| 3000 3|\n  375: 1100 内支2| 3000 4|\n  375: 1100 陆边支座| 3000 ---|\n",
                     cases),
              std::string::npos)
        << d.substr(cases, 600);
    // Inner support 2 shows row 1's 0.3 rather than row 2's 0.25. That record was set as not OK,
    // so its width is wrapped in a colour; the pattern accepts any colour.
    EXPECT_TRUE(std::regex_search(d, std::regex(R"(1100 内支2\| 1600 3\.000\|.*\| 1050 \{#[0-9a-f]{6} 0\.300\}\|)")));
    // Longitudinal rows: 跨中r and 支座r, equal supports give the second.
    EXPECT_NE(d.find("1100 跨中2| 3000 ---|\n  375: 1100 支座2| 3000 9|"), std::string::npos) << d;
    EXPECT_NE(d.find("P 纵向下侧："), std::string::npos);

    // Without rows: no transverse tables, the longitudinal ones headed but
    // empty; two groups add the group column.
    auto empty = Slab(2, 1, 0);
    CRTF none;
    // Type 1 gives the transient tables, whose moment column is headed with the standard value
    // instead of the quasi-permanent one.
    empty->Out_JSS_Final_CrackTable(&none, 1, 1.0);
    const std::string e = crtest::ReportDump(none);
    EXPECT_EQ(e.find("横向"), std::string::npos);
    EXPECT_NE(e.find("短暂组合"), std::string::npos);
    EXPECT_NE(e.find("1600* 弯矩标准值|"), std::string::npos);
    EXPECT_NE(e.find("1100* 位置| 3000* 工艺(序号)| 3000* 组合(序号)|"), std::string::npos);
}

}  // namespace caisson_slab_report_test
