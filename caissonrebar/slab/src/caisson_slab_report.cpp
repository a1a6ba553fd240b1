// The slab's report chapters: sizes and combination results, detailed
// crack tables, and the final crack tables of both directions with the
// group and combination that govern each width.

#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <gravitychecks/mt_action.h>
#include <quaytables/rtf_table.h>

#include "../../spanreport/src/colour_markup.h"
#include "caissonrebar/caisson_slab.h"

namespace {

// Position, moment, As, Ate, ρte, σs, bars, width.
constexpr int kFinalCrackW[8] = {1100, 1600, 1050, 1050, 1050, 1050, 1150, 1050};
// Position, group, combination.
constexpr int kCaseW[3] = {1100, 3000, 3000};

// Bold is switched on between a push and a pop of the text environment, so whatever is written
// after the heading returns to the style that was current before it.
void SlabHeading(CRTF* rtf, const std::string& text) {
    rtf->Push_ENV();
    rtf->SetCurBold(1);
    rtf->InsertText("%s", text);
    rtf->Pop_ENV();
}

// One row of the final tables: its name, the crack record and the case.
struct FinalRow {
    std::string name;
    CMTCrackRes crack;
    // Group and combination are zero-based indices. The default -1 means that no case governs the
    // row, and AddCraftNumTable prints it as "---".
    int group = -1;
    int comb = -1;
};

// One CrackIndex value reads all three parallel arrays, which keeps a width together with the
// group and combination that produced it. Rows that are later compared by width therefore carry
// their own case along.
FinalRow FromRecord(std::string name, const CMTRCSpanFinal& final, int row, int position, int face) {
    const int i = CMTRCSpanFinal::CrackIndex(row, position, face);
    return {std::move(name), final.m_Crack[i], final.m_nCrackCraft[i], final.m_nCrackComb[i]};
}

}  // namespace

void CGRQWRCCaissonSlab::Out_JSS(CRTF* rtf, const std::vector<CGRQWActionCombination*>* actionCombs,
                                 int chapter) const {
    if (!rtf) return;
    const int rowParam = rtf->GetRowParam();
    const std::string prefix = chapter != 0 ? calcframe::FormatTyped("%d.", chapter) : std::string();
    const int groups = Groups();
    bool sized = false;
    for (int i = 0; i < groups; ++i) {
        const auto& combs = m_Combs[static_cast<std::size_t>(i)];
        // The size table is printed once, taken from the front combination of the first group that
        // has any. When every group is empty there is no size chapter at all.
        if (!sized && !combs.empty()) {
            SlabHeading(rtf, calcframe::FormatTyped("\n%s1 尺寸\n", prefix));
            combs.front().Out_JSS_SizeTable(rtf, rowParam, bHasToe);
            sized = true;
        }
        std::string S = prefix + "2";
        // The results title is written on the first pass only, because both groups share it. S is
        // rebuilt on each pass, so the group suffix does not pile up.
        if (i == 0) SlabHeading(rtf, calcframe::FormatTyped("%s 组合结果\n", S));
        if (groups == 2) {
            S += calcframe::FormatTyped(".%d", i + 1);
            SlabHeading(rtf, calcframe::FormatTyped("%s工艺%d\n", S, i + 1));
        }
        for (std::size_t j = 0; j < combs.size(); ++j) {
            const int number = static_cast<int>(j) + 1;
            SlabHeading(rtf, calcframe::FormatTyped("%s.%d 组合%d\n", S, number, number));
            if (actionCombs) {
                const auto& actions = actionCombs[i];
                // A list of actions may be shorter than the results or hold null entries. Such a
                // combination still gets its heading and tables, just without the description of
                // its actions.
                if (j < actions.size() && actions[j]) actions[j]->OutJSS(rtf, 1);
            }
            combs[j].Out_JSS(rtf, rowParam, bHasToe, bOutAsv);
        }
    }
}

// The caller supplies the whole prefix here. With "4" and two groups the second group is titled
// "4.2" and its first combination "4.2.1". With one group that combination is "4.1".
void CGRQWRCCaissonSlab::Out_JSS_Detail_CrackTable(CRTF* rtf, int rowParam, const std::string& prefix) const {
    if (!rtf) return;
    const int groups = Groups();
    for (int g = 1; g <= groups; ++g) {
        std::string S = prefix;
        if (groups == 2) {
            S += calcframe::FormatTyped(".%d", g);
            SlabHeading(rtf, calcframe::FormatTyped("%s 工艺%d\n", S, g));
        }
        const auto& combs = m_Combs[static_cast<std::size_t>(g - 1)];
        for (std::size_t j = 0; j < combs.size(); ++j) {
            const int number = static_cast<int>(j) + 1;
            SlabHeading(rtf, calcframe::FormatTyped("%s.%d 组合%d\n", S, number, number));
            // Kind 2 is the seismic combination, for which cracks are not calculated. It keeps its
            // heading and number, with a sentence in place of the table, so the numbering stays in
            // step with Out_JSS.
            if (combs[j].CombKind() == 2)
                rtf->InsertText("地震组合不计算裂缝\n");
            else
                combs[j].Out_JSS__Detail_CrackTable(rtf, rowParam, bHasToe);
        }
    }
}

// Adds the body rows below a heading row the caller has already written, then closes the table.
// The vectors are parallel, so cracks needs at least as many entries as names, and w needs eight
// widths.
void CGRQWRCCaissonSlab::AddTable(CRTFTable& t, const int* w, int rowParam, const std::vector<std::string>& names,
                                  const std::vector<CMTCrackRes>& cracks) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const CMTCrackRes& c = cracks[i];
        t.StartRow(rowParam, 25, 1, 0);
        t.AddCell(w[0], "%s", names[i]);
        t.AddCell(w[1], "%.3f", c.m_dM);
        t.AddCell(w[2], "%.0f", c.m_dAs);
        t.AddCell(w[3], "%.0f", c.m_dAte);
        t.AddCell(w[4], "%.2f", c.m_dRouTe);
        t.AddCell(w[5], "%.3f", c.m_dSigmaS);
        t.AddCell(w[6], "%s", c.m_strRein);
        // A negative width means that there is no crack result and prints as "---", while a width
        // of zero is still printed as a number. The pass and fail constants serve as the format
        // string for the width, so each must accept one double.
        if (c.m_dWmax >= 0)
            t.AddCell(w[7], c.m_bOK ? caissonrebar::kPassValue : caissonrebar::kFailValue, c.m_dWmax);
        else
            t.AddCell(w[7], "---");
        t.EndRow(0);
    }
    t.EndTable();
}

// The companion of AddTable for the governing cases. It also closes the table, and it reads groups
// and combs by the index of names, so neither may be shorter.
void CGRQWRCCaissonSlab::AddCraftNumTable(CRTFTable& t, const int* w, int rowParam,
                                          const std::vector<std::string>& names, const std::vector<int>& groups,
                                          const std::vector<int>& combs) const {
    auto number = [&](int width, int value) {
        // Stored indices start at zero and the report counts from one, so index 0 prints as 1.
        if (value == -1)
            t.AddCell(width, "---");
        else
            t.AddCell(width, "%d", value + 1);
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        t.StartRow(rowParam, 25, 1, 0);
        t.AddCell(w[0], "%s", names[i]);
        // The group column exists only when there are two groups. The heading row in
        // Out_JSS_Final_CrackTable makes the same test, and the two must agree or the cells shift
        // against their headings.
        if (Groups() == 2) number(w[1], groups[i]);
        number(w[2], combs[i]);
        t.EndRow(0);
    }
    t.EndTable();
}

void CGRQWRCCaissonSlab::Out_JSS_Final_CrackTable(CRTF* rtf, int transient, double alpha3) const {
    if (!rtf) return;
    const int rowParam = rtf->GetRowParam();
    // The row passed to CrackIndex: 0 selects the transient results and 2 the persistent ones.
    // Every record read below uses it.
    const int D = transient ? 0 : 2;
    rtf->InsertText("%s", transient ? "短暂组合\n" : "持久组合\n");
    rtf->InsertText("单位：弯矩(kN·m)，面积(mm^2~/m)，配筋率(%%)，应力(kN/m^2~)，裂缝(mm)\n");
    rtf->InsertText("α`1~=%.2f，α`2~=%.2f，α`3~=%.2f\n", m_dSecFactor[0], m_dSecFactor[1], alpha3);
    // The smaller character height holds for all the tables below and is undone by the last pop.
    // The lines above are written before the push and keep the caller's size.
    rtf->Push_ENV();
    rtf->SetCurZiGao(20);
    // The order must follow the face index t used in both loops: 0 is the upper face and 1 the
    // lower.
    const char* const faces[2] = {"上侧", "下侧"};
    const char* const heads[8] = {"位置", transient ? "弯矩标准值" : "弯矩准永久值", "A`s~", "A`te~", "ρ`te~",
                                  "σ`s~", "实配", "Wmax"};

    // Splits the rows into the parallel vectors that the two table writers take. Both tables are
    // filled from the same vectors in the same order, so line k of the second names the case
    // behind line k of the first.
    auto tables = [&](const std::vector<FinalRow>& rows) {
        std::vector<std::string> names;
        std::vector<CMTCrackRes> cracks;
        std::vector<int> groups, combs;
        for (const FinalRow& r : rows) {
            names.push_back(r.name);
            cracks.push_back(r.crack);
            groups.push_back(r.group);
            combs.push_back(r.comb);
        }
        CRTFTable main(rtf);
        rtf->Push_ENV();
        rtf->SetCurBold(1);
        main.StartRow(rowParam, 20, 1, 0);
        for (int c = 0; c < 8; ++c) main.AddCell(kFinalCrackW[c], "%s", heads[c]);
        main.EndRow(0);
        rtf->SetCurBold(0);
        AddTable(main, kFinalCrackW, rowParam, names, cracks);
        rtf->Pop_ENV();
        rtf->InsertText("\n");
        rtf->InsertText("最大裂缝对应数据:\n");
        CRTFTable cases(rtf);
        rtf->SetCurBold(1);
        cases.StartRow(rowParam, 20, 1, 0);
        cases.AddCell(kCaseW[0], "位置");
        if (Groups() == 2) cases.AddCell(kCaseW[1], "工艺(序号)");
        cases.AddCell(kCaseW[2], "组合(序号)");
        cases.EndRow(0);
        rtf->SetCurBold(0);
        AddCraftNumTable(cases, kCaseW, rowParam, names, groups, combs);
        rtf->InsertText("\n");
    };

    const std::size_t n = m_FinalTrans.size();
    // The transverse part needs at least one cell row, since it reads the first and the last
    // record directly. The longitudinal part below is written either way.
    if (n > 0) {
        // The toe joins a copy of the list, so it takes part in the mid-span search without
        // changing the positions of m_FinalTrans that the support rows rely on.
        std::vector<CMTRCSpanFinal> working = m_FinalTrans;
        if (bHasToe) working.push_back(m_ToeFinalTrans);
        for (int t = 0; t < 2; ++t) {
            std::vector<FinalRow> rows;
            int holder = -1;
            FinalRow mid{"跨中", GetMaxCrackByType(working, D, 1, t, &holder)};
            // The search yields a crack record and, through holder, the position of the record it
            // came from. Reading the row again from that record adds the group and combination. If
            // holder stays -1 the row keeps its "---" case.
            if (holder >= 0) mid = FromRecord("跨中", working[static_cast<std::size_t>(holder)], D, 1, t);
            rows.push_back(mid);
            const FinalRow first = FromRecord("海边支座", m_FinalTrans[0], D, 0, t);
            const FinalRow toe = FromRecord("海边支座", m_ToeFinalTrans, D, 2, t);
            // The toe's back end and the first cell row's front end meet at this support, so the
            // wider crack is shown. With 0.18 for the toe and 0.15 for the first row the toe's
            // record is used; on a tie the first row's is.
            rows.push_back(bHasToe && toe.crack.m_dWmax > first.crack.m_dWmax ? toe : first);
            // Inner support s lies between cell rows s - 1 and s, so position 2 of the former is
            // compared with position 0 of the latter. Three cell rows give two inner supports; a
            // single one gives none.
            for (std::size_t s = 1; s < n; ++s) {
                const std::string name = calcframe::FormatTyped("内支%d", static_cast<int>(s));
                const FinalRow before = FromRecord(name, m_FinalTrans[s - 1], D, 2, t);
                const FinalRow after = FromRecord(name, m_FinalTrans[s], D, 0, t);
                rows.push_back(before.crack.m_dWmax > after.crack.m_dWmax ? before : after);
            }
            rows.push_back(FromRecord("陆边支座", m_FinalTrans[n - 1], D, 2, t));
            rtf->InsertText("横向%s：\n", faces[t]);
            tables(rows);
        }
    }
    // Each longitudinal record gives two rows, its mid-span and the wider of its left and right
    // supports. Two records therefore print as 跨中1, 支座1, 跨中2, 支座2. On equal widths the right
    // support is taken.
    for (int t = 0; t < 2; ++t) {
        rtf->Push_ENV();
        rtf->SetCurBold(0);
        rtf->SetCurLeftMargin(2);
        rtf->InsertText("纵向%s：\n", faces[t]);
        rtf->Pop_ENV();
        std::vector<FinalRow> rows;
        for (std::size_t r = 0; r < m_FinalLong.size(); ++r) {
            const int number = static_cast<int>(r) + 1;
            const CMTRCSpanFinal& f = m_FinalLong[r];
            rows.push_back(FromRecord(calcframe::FormatTyped("%s%d", "跨中", number), f, D, 1, t));
            const FinalRow left = FromRecord(calcframe::FormatTyped("%s%d", "支座", number), f, D, 0, t);
            const FinalRow right = FromRecord(calcframe::FormatTyped("%s%d", "支座", number), f, D, 2, t);
            rows.push_back(left.crack.m_dWmax > right.crack.m_dWmax ? left : right);
        }
        tables(rows);
    }
    rtf->Pop_ENV();
}
