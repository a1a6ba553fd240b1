// The two calculation documents of a completed run: the brief one with the
// conditions and the per-span forces and reinforcement, the detailed one
// with the section tables in between.

#include <algorithm>
#include <string>

#include <calcframe/globals.h>
#include <calcframe/js_data_base.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_fen_xi.h"
#include "elasticbedbeam/djl_jie_mian.h"

namespace {

// Writes the two calculation documents, brief and detailed, from the same data and results.
// WriteDocuments opens one document per level and WriteDocument fills it in order: title,
// conditions, section tables for the detailed level only, then the per-span forces and
// reinforcement. If the data, results or document is absent, the methods write nothing more and
// still return 1, so the return value does not tell whether anything was printed.
constexpr const char* kDocumentRule = "----------------------------------------------------------------------\n";

// A type outside the name table gets the name at entry 0, so the table must hold at least one
// entry.
const std::string& ShapeName(int type) {
    const bool named = type >= 0 && type < static_cast<int>(G_strJieMianName.size());
    return G_strJieMianName[static_cast<std::size_t>(named ? type : 0)];
}

// One bar line: "###" in red where the bars pass the balanced limit. True
// when a "###" was written.
bool WriteBarLine(CRTF* doc, const char* name, const float* area, const int* over) {
    bool flagged = false;
    doc->InsertText("  %10s  ", name);
    for (int place = 0; place < 3; ++place) {
        // The mark takes the same width of 10 as a number, which keeps the left, middle and right
        // columns aligned.
        if (over[place]) {
            doc->SetCurColor(6);
            doc->InsertText("%10s  ", "###");
            flagged = true;
        } else {
            doc->InsertText("%10.1f  ", area[place]);
        }
        // Back to the normal colour after each place, so that red does not run into the next
        // number or line.
        doc->SetCurColor(1);
    }
    doc->InsertText("\n");
    return flagged;
}

}  // namespace

int CDJLFenXi::WriteDocuments() {
    if (!m_pData) return 1;
    for (int detailed = 0; detailed < 2; ++detailed) {
        // Work path and file name are joined with nothing between them, so a separator has to be
        // part of one of the two strings.
        const std::string path =
            calcframe::FormatTyped("%s%s", G_strWorkPath, m_pData->GetJssFileName(detailed));
        CRTF doc;
        doc.Open(path);
        WriteDocument(&doc, detailed);
        doc.Close();
    }
    return 1;
}

int CDJLFenXi::WriteDocument(CRTF* doc, int detailed) {
    if (!doc || !m_pData) return 1;
    doc->SetCurLeftMargin(16);
    doc->SetCurZiGao(36);
    doc->InsertText(detailed ? "详细计算书\n" : "简明计算书\n");
    // Margin and character size go back to body values here, because the title's settings would
    // otherwise carry on into the conditions.
    doc->SetCurLeftMargin(0);
    doc->SetCurZiGao(21);
    m_pData->WriteConditions(doc);
    if (detailed) WriteSectionResults(doc);
    WriteKuaResults(doc, detailed);
    return 1;
}

// Prints one block per span with three places: left, middle and right. The heading is number three
// in the detailed document, where the section tables take number two, and number two in the brief
// one.
int CDJLFenXi::WriteKuaResults(CRTF* doc, int detailed) {
    if (!doc || !m_pData || !m_pResult) return 1;
    const CDJLData& d = *m_pData;
    const bool design = d.m_cCanShu.m_bPeiJin != 0;
    doc->InsertText(kDocumentRule);
    doc->InsertText(detailed ? "三、各跨内力配筋计算结果\n" : "二、各跨内力配筋计算结果\n");
    doc->InsertText(kDocumentRule);
    doc->InsertText("    单位说明:    跨长:m   弯矩:kN-m   剪力:kN\n");
    if (design) doc->InsertText("                 纵筋面积:mm^2~     箍筋面积:mm^2~\n");
    doc->InsertText("    \n");
    bool overReinforced = false;
    // Spans and results are paired by index, so the loop stops at the shorter list: 3 spans with 2
    // results print two blocks.
    const std::size_t spans = std::min(d.m_aKua.size(), m_pResult->m_vKuaRes.size());
    for (std::size_t i = 0; i < spans; ++i) {
        const CDJLKua& span = *d.m_aKua[i];
        const CDJLKuaRes& k = m_pResult->m_vKuaRes[i];
        doc->InsertText("跨号：%3d      跨长 = %.3fm       梁截面：%s\n", static_cast<int>(i) + 1, span.m_fLen,
                        ShapeName(span.m_cJieMian.m_nType));
        doc->InsertText("  %10s  %10s  %10s  %10s\n", " ", "左", "中", "右");
        doc->InsertText("  %10s  %10.2f  %10.2f  %10.2f\n", "弯矩(-)：", k.Mneg[0], k.Mneg[1], k.Mneg[2]);
        doc->InsertText("  %10s  %10.2f  %10.2f  %10.2f\n", "弯矩(+)：", k.Mpos[0], k.Mpos[1], k.Mpos[2]);
        doc->InsertText("  %10s  %10.2f  %10.2f  %10.2f\n", "剪   力：", k.V[0], k.V[1], k.V[2]);
        // Without reinforcement design the block ends after the forces, as the bar areas and
        // section checks below belong to the design.
        if (!design) {
            doc->InsertText("\n");
            continue;
        }
        // The non-short-circuit |= matters: with || the lower bar line would not be written once
        // an upper bar had been flagged.
        overReinforced |= WriteBarLine(doc, "上纵筋： ", k.AsTop, k.TopOver);
        overReinforced |= WriteBarLine(doc, "下纵筋： ", k.AsBot, k.BotOver);
        if (d.m_cPeiJin.m_bGuJin == 1)
            doc->InsertText("  %10s  %10.1f  %10.1f  %10.1f\n", "箍  筋： ", k.Av[0], k.Av[1], k.Av[2]);
        doc->InsertText("  %10s  ", "截  面： ");
        for (int place = 0; place < 3; ++place) {
            // Colour 6 marks a section that fails and 2 one that passes; 1 restores the normal
            // text colour.
            doc->SetCurColor(k.SecFail[place] ? 6 : 2);
            doc->InsertText("%10s  ", k.SecFail[place] ? "不足" : "满足");
            doc->SetCurColor(1);
        }
        doc->InsertText("\n");
        doc->InsertText("\n");
    }
    doc->InsertText("\n注：\n");
    doc->InsertText("   %d. 弯矩以梁的下缘受拉为正；\n", 1);
    doc->InsertText("      剪力以使梁截面产生顺时针转动为正。\n");
    doc->InsertText("   %d. 内力值不包括“结构重要性系数γ`0~”和综合分项系数", 2);
    doc->InsertText("。\n");
    if (design) {
        // Notes 1 and 2 are fixed, so the optional ones count on from 3. The shear note becomes 5
        // after the ### note, or 4 when no bar was flagged.
        int note = 3;
        doc->InsertText("   %d. 计算配筋时，已经将此系数考虑进去。\n", note++);
        if (overReinforced) doc->InsertText("   %d. 配筋面积中红色字体“###”表示ξ > ξb 超筋!\n", note++);
        if (!m_bShearDesigned) doc->InsertText("   %d. 配筋计算未进行斜截面抗剪计算，箍筋未设计。\n", note);
    }
    doc->InsertText(kDocumentRule);
    return 1;
}

int CDJLFenXi::WriteSectionResults(CRTF* doc) {
    if (!doc || !m_pData || !m_pResult) return 1;
    const bool cranes = m_pResult->m_nNumMenJi > 0;
    doc->InsertText(kDocumentRule);
    doc->InsertText(cranes ? "二、各跨包络计算结果\n" : "二、各跨计算结果\n");
    doc->InsertText(kDocumentRule);
    // With cranes the spans are printed twice, first with the maximum values and then with the
    // minimum ones. Without cranes a single pass prints the maximum fields as the result.
    const int kinds = cranes ? 2 : 1;
    for (int a = 0; a < kinds; ++a) {
        if (cranes) doc->InsertText("\n%d) %s包络结果", a + 1, a == 0 ? "正" : "负");
        // Sections are numbered through the whole beam and start again for each envelope: with 11
        // sections in span 1, span 2 begins at 12.
        int number = 0;
        for (std::size_t span = 0; span < m_pResult->m_vEnv.size(); ++span) {
            doc->InsertText("\n第 %d 跨详细计算结果", static_cast<int>(span) + 1);
            doc->InsertText("\n截面i    Xi       w       p        QL       QR       ML       MR");
            doc->InsertText("\n        (m)      (mm)    (kN/m)   (kN)     (kN)     (kN-m)   (kN-m)\n");
            for (const CDJLEnvRes& e : m_pResult->m_vEnv[span]) {
                const bool max = a == 0;
                doc->InsertText("%4d ", ++number);
                doc->InsertText("%7.3f ", e.x);
                doc->InsertText("%7.1f ", max ? e.wMax : e.wMin);
                // The order must follow the column headings above: p, QL, QR, ML, MR.
                for (float v : {max ? e.pMax : e.pMin, max ? e.QLMax : e.QLMin, max ? e.QRMax : e.QRMin,
                                max ? e.MLMax : e.MLMin, max ? e.MRMax : e.MRMin})
                    doc->InsertText("%8.2f ", v);
                doc->InsertText("\n");
            }
        }
    }
    doc->InsertText("\n");
    return 1;
}
