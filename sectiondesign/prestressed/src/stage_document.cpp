// The check sections of a prestressed member's calculation document
// (shear, losses, capacity, crack resistance, crack width, principal
// stresses) and the result lines of its prompt, written from the
// stage-check record.

#include <cmath>
#include <deque>
#include <string>

#include <calcframe/easy_input.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>

#include "sectiondesign/stage_check.h"

using calcframe::FormatTyped;

namespace {

// Each verdict closes its coloured run, so the colour ends with it.
constexpr const char* kHolds = "\x01" "02满足~";
// The literal is split after \x01 because a hex escape takes in every hex digit that follows it.
// Written in one piece, \x0106 would be read as a single escape and the digits 06 would be lost
// from the text.
constexpr const char* kFails = "\x01" "06不满足~";
constexpr const char* kSeparator = "\n-----------------------------------------------------------\n";
// The clause numbers in the format strings below, such as 5.5.1 and 8.4.5, are quoted together
// with this name, so naming another code here means changing them too.
constexpr const char* kCode = "混凝土规范";

const char* Verdict(bool holds) { return holds ? kHolds : kFails; }

// A section heading: bold at height 24, the previous height put back.
void Heading(CRTF& rtf, const char* format, const std::string& number) {
    // Only the height is saved. Bold is simply switched off at the end, so text that follows a
    // heading is not bold even if it was before.
    const int height = rtf.GetCurZiGao();
    rtf.SetCurBold(1);
    rtf.SetCurZiGao(24);
    rtf.InsertText(format, number);
    rtf.SetCurZiGao(height);
    rtf.SetCurBold(0);
}

// A sub-heading "n.k…" in bold at margin 2; the body follows at margin 4.
void SubHeading(CRTF& rtf, const char* format, const std::string& number, int part, int bodyMargin = 4) {
    // The margin has to be set before the text it applies to. Number "2" and part 1 print as
    // "2.1". The body margin stays in force after the return, and the callers rely on that for the
    // lines they write next.
    rtf.SetCurLeftMargin(2);
    rtf.SetCurBold(1);
    rtf.InsertText(format, number + "." + std::to_string(part));
    rtf.SetCurBold(0);
    rtf.SetCurLeftMargin(bodyMargin);
}

// The sections call this after Pop_ENV, so margin 0 holds whatever margin Pop_ENV puts back, and
// both the separator and the next section start at the left edge.
void EndSection(CRTF& rtf) {
    rtf.SetCurLeftMargin(0);
    rtf.InsertText(kSeparator);
}

// A two-column table of the document; the numbers live as long as it.
class StageTable {
public:
    void Text(const std::string& label, const std::string& text) { table_.AddText(label, text); }
    // Takes the value by copy, so callers may pass temporaries such as a difference of two
    // stresses. The cell is given the address of the stored copy, not of the argument.
    void Number(const std::string& label, double value, const char* format) {
        values_.push_back(value);
        table_.AddDouble(label, &values_.back(), format);
    }
    void Insert(CRTF& rtf) { rtf.InsertTable(&table_, 6, 120, 0, 1, 1); }

private:
    CEasyInput table_{120, 80};
    // A deque is needed because the cells hold addresses of its elements. push_back on a deque
    // leaves existing elements where they are, while a vector could reallocate and leave the
    // earlier cells pointing at freed memory.
    std::deque<double> values_;
};

// The stored grade counts from 0: 0 prints as grade one, and any other value prints as grade two.
// The tests on m_nCrackGrade further down use the stored number, not the printed one.
const char* GradeText(int grade) { return grade == 0 ? "一级抗裂" : "二级抗裂"; }

}  // namespace

// Writes the sections in a fixed order. The four that are always present take the numbers 2 to 5,
// and the two optional ones depend on whether their item lists hold anything.
int CBeamYYLStageCheck::CreatJSS_Stage(CRTF& rtf) {
    rtf.SetCurLeftMargin(0);
    JSS_Jian(rtf, "2");
    JSS_SunShi(rtf, "3");
    JSS_ChengZai(rtf, "4");
    JSS_KangLie(rtf, "5");
    // Holds the last number used. It is raised only when a section is really written, so no gap
    // appears: the principal stress section is 7 after a crack width section and 6 without one.
    int last = 5;
    if (!m_LieFeng.empty()) JSS_LieFeng(rtf, std::to_string(++last));
    if (!m_XJM.empty()) JSS_XieLa(rtf, std::to_string(++last));
    return 1;
}

int CBeamYYLStageCheck::JSS_Jian(CRTF& rtf, const std::string& number) {
    Heading(rtf, "%s 斜截面受剪承载力计算\n", number);
    rtf.Push_ENV();
    SubHeading(rtf, "%s 受剪截面验算\n", number, 1);
    rtf.InsertText("依据%s5.5.1规定：\n", kCode);
    // A single-stage member uses slot 0 of the per-stage arrays. Otherwise slot 0 is the precast
    // section and slot 1 the composite one.
    const int stages = m_bSingle ? 1 : 2;
    for (int s = 0; s < stages; ++s) {
        double V = std::fabs(m_dV);
        if (!m_bSingle) {
            rtf.InsertText("(%d)%s截面验算：\n", s + 1, s == 0 ? "预制" : "叠合");
            // The construction live load V1Q counts only in the first stage and is replaced by V2G
            // and V2Q in the second. With V1G=50, V1Q=20, V2G=30 and V2Q=60 the lines show 70 and
            // 140 kN. The absolute value is taken of the sum, so parts of opposite sign cancel
            // first.
            V = s == 0 ? std::fabs(m_dV1G + m_dV1Q) : std::fabs(m_dV1G + m_dV2G + m_dV2Q);
        }
        // The result is read from the record and not worked out again from the two printed
        // numbers. The relation sign and the verdict both follow this one flag, so they cannot
        // contradict each other.
        const bool ok = m_dSectionOk[s] != 0;
        // The limit is divided by 1000 to print in kN, while the shear forces are already held in
        // kN.
        rtf.InsertText("V=%.2f(kN)%s(1/γ`d~)0.25β`c~f`c~bh`0~=%.2f(kN)截面%s\n", V, ok ? "＜" : "≥",
                       m_dVlim[s] / 1000, Verdict(ok));
    }
    SubHeading(rtf, "%s 受剪承载力计算\n", number, 2);
    // Both routines write at margin 4, which the sub-heading above has left in force.
    if (m_bSingle) {
        JSS_GuJin(rtf);
    } else {
        JSS_GuJin_JieDuan(rtf, 0);
        JSS_GuJin_JieDuan(rtf, 1);
    }
    rtf.InsertText("\n");
    if (m_bSingle) {
        // A single-stage member has its governing stirrup area in the field that otherwise belongs
        // to the precast section. The composite area is not printed for it.
        rtf.InsertText("抗剪计算面积:%s", FormatTyped("max(A`sv~，A`sv构造~)=%.0f(mm^2~/m)\n", m_dAsvPrecast));
    } else {
        rtf.InsertText("预制截面抗剪计算面积Asv2:%.0f(mm^2~/m)\n", m_dAsvPrecast);
        rtf.InsertText("叠合截面抗剪计算面积Asv3:%.0f(mm^2~/m)\n", m_dAsvComposite);
    }
    if (m_bAsb) rtf.InsertText("弯起钢筋面积:%.0f(mm^2~/m)\n", m_dAsb);
    rtf.Pop_ENV();
    EndSection(rtf);
    return 1;
}

// Writes the stirrup calculation of one stage, where s is 0 for the precast and 1 for the
// composite section. It selects the slot of each per-stage array as well as the clause and the
// forces quoted, so no other value may be passed.
int CBeamYYLStageCheck::JSS_GuJin_JieDuan(CRTF& rtf, int s) {
    rtf.InsertText("(%d)根据%s", s + 1, kCode);
    rtf.InsertText(s == 0 ? "5.5.4.1 预制截面受剪箍筋计算\n" : "8.4.5 叠合截面受剪箍筋计算\n");
    rtf.InsertText("γ`d~=%.2f; β`h~=%.2f; f`t~=%.2f(N/mm^2~); b=%.0f(mm); h=%.0f(mm);\n", m_dGammaD, m_dBetah[s],
                   m_dft[s], m_db[s], m_dh[s]);
    if (s == 0) rtf.InsertText("N`p0~=%.2f(kN); ", m_dNp0Stirrup[0]);
    rtf.InsertText("f`yv~=%.2f(N/mm^2~); h`0~=%.0f(mm);\n", m_dfyv, m_dh0[s]);
    // With bent-up bars the composite stage ends after the bar data. The force, computed area and
    // minimum ratio lines below are then written for the precast stage only.
    if (s == 1 && m_bAsb) {
        rtf.InsertText("f`y~=%.2f(N/mm^2~); A`sb~=%.0f(mm^2~); α`s~=%.2f(°);\n", m_dfy, m_dAsb, m_dAlphas);
        return 1;
    }
    // The forces listed here are the same ones whose sum JSS_Jian checks against the section limit
    // for this stage. They print with their signs, whereas JSS_Jian prints the absolute value.
    if (s == 0) {
        rtf.InsertText("V`1G~+V`1Q~=%.2f(kN);\n", m_dV1G + m_dV1Q);
        rtf.InsertText("由V`1G~+V`1Q~计算而得到的抗剪计算面积A`sv2~:%.0f(mm^2~/m)\n", m_dAsv2);
    } else {
        rtf.InsertText("V`1G~=%.2f(kN); V`2G~=%.2f(kN); V`2Q~=%.2f(kN);\n", m_dV1G, m_dV2G, m_dV2Q);
        rtf.InsertText("由V`1G~+V`2G~+V`2Q~计算而得到的抗剪计算面积A`sv3~:%.0f(mm^2~/m)\n", m_dAsv3);
    }
    // The ratio is stored as a fraction, so 0.0015 prints as 0.15%. The doubled percent sign
    // yields a single one in the text.
    rtf.InsertText("最小配筋率ρ`svmin~=%.2f%%\n", m_dRhoSvMin * 100);
    rtf.InsertText(s == 0 ? "抗剪构造面积A`sv构造1~:ρ`svmin~A=%.0f(mm^2~/m)\n"
                          : "抗剪构造面积A`sv构造2~:ρ`svmin~A=%.0f(mm^2~/m)\n",
                   m_dAsvMin[s]);
    return 1;
}

// The single-stage counterpart of JSS_GuJin_JieDuan. It reads slot 0 of the per-stage arrays, and
// bent-up bars add a line here without cutting the rest short.
int CBeamYYLStageCheck::JSS_GuJin(CRTF& rtf) {
    rtf.InsertText("根据%s5.5.4.1 截面受剪箍筋计算\n", kCode);
    rtf.InsertText("γ`d~=%.2f; β`h~=%.2f; f`t~=%.2f(N/mm^2~); b=%.0f(mm); h=%.0f(mm);", m_dGammaD, m_dBetah[0],
                   m_dft[0], m_db[0], m_dh[0]);
    rtf.InsertText("\n");
    rtf.InsertText("N`p0~=%.2f(kN); f`yv~=%.2f(N/mm^2~); h`0~=%.0f(mm);", m_dNp0Stirrup[0], m_dfyv, m_dh0[0]);
    rtf.InsertText("\n");
    if (m_bAsb) {
        rtf.InsertText("f`y~=%.2f; A`sb~=%.0f(mm^2~); α`s~=%.2f(°);", m_dfy, m_dAsb, m_dAlphas);
        rtf.InsertText("\n");
    }
    rtf.InsertText("由V计算而得到的抗剪计算面积A`sv~:%.0f(mm^2~)\n", m_dAsvSingle);
    rtf.InsertText("最小配筋率ρ`svmin~=%.2f%%\n", m_dRhoSvMin * 100);
    rtf.InsertText("抗剪构造面积A`sv构造~：ρ`svmin~A=%.0f(mm^2~/m)\n", m_dAsvMin[0]);
    return 1;
}

int CBeamYYLStageCheck::JSS_SunShi(CRTF& rtf, const std::string& number) {
    Heading(rtf, "%s 预应力损失\n", number);
    rtf.Push_ENV();
    rtf.SetCurLeftMargin(4);
    // The upper-side lines of the whole section hang on this one switch: when m_bCrackAllowed is
    // set, only the lower side is reported.
    const bool top = !m_bCrackAllowed;
    rtf.InsertText("下侧张拉控制应力：σ`con~=%.2f(N/mm^2~)\n", m_dSigmacon[0]);
    if (top) rtf.InsertText("上侧张拉控制应力：σ^’~`con~=%.2f(N/mm^2~)\n", m_dSigmacon[1]);
    struct Loss {
        int number;
        const char* description;
    };
    // The number is that of the loss itself, not its place in this list. Loss 2 has no entry, and
    // loss 5 follows separately because it needs its intermediate values.
    const Loss losses[3] = {{1, "张拉端锚具变形和钢筋内缩引起的预应力损失：\n"},
                            {3, "混凝土加热养护时，受张拉钢筋与承受拉力的设备之间的温差预应力损失：\n"},
                            {4, "预应力钢筋的应力松弛引起的预应力损失：\n"}};
    int item = 0;
    for (const Loss& loss : losses) {
        // Two counts run side by side, the position in the document and the number of the loss.
        // The second entry therefore reads "(2)" followed by loss 3.
        rtf.InsertText("(%d)第%d项预应力损失\n", ++item, loss.number);
        rtf.InsertText(loss.description);
        // Loss numbers count from 1 and the array from 0, so loss 3 is read from index 2. The
        // first index is the side, 0 lower and 1 upper.
        rtf.InsertText("下侧：σ`l%d~=%.2f(N/mm^2~)\n", loss.number, m_dLoss[0][loss.number - 1]);
        if (top) rtf.InsertText("上侧：σ^’~`l%d~=%.2f(N/mm^2~)\n", loss.number, m_dLoss[1][loss.number - 1]);
    }
    rtf.InsertText("(%d)第%d项预应力损失\n", 4, 5);
    rtf.InsertText("由于砼的收缩徐变引起的预应力损失。\n");
    if (top)
        rtf.InsertText("A`p~=%.0f(mm^2~);A^’~`p~=%.0f(mm^2~);A`s~=%.0f(mm^2~);A^’~`s~=%.0f(mm^2~);A=%.0f", m_dAp,
                       m_dAp1, m_dAs, m_dAs1, m_dA);
    else
        rtf.InsertText("A`p~=%.0f(mm^2~);A^’~`s~=%.0f(mm^2~);A=%.0f", m_dAp, m_dAs1, m_dA);
    rtf.InsertText("\n");
    if (!m_bSingle) rtf.InsertText("施工期第五项预应力损失：\n");
    // Both stages share these two formats, which keeps their lines alike. forceLine takes two
    // numbers and bottomLine seven, and the arguments must keep the order of the symbols in the
    // text.
    const char* forceLine = "N`p0~=%.2f(kN);e`p0~=%.2f(mm);";
    const char* bottomLine =
        "σ`p0~=%.2f(N/mm^2~);y`p~=%.0f(mm^2~);σ`pc~=%.2f(N/mm^2~);\nf^’~`cu~=%.2f(N/mm^2~);ρ=%.2f%%;α`c~=%.2f;f`c~=%.2f(N/mm^2~);";
    rtf.InsertText(forceLine, m_dNp0[0], m_dep0[0]);
    rtf.InsertText("\n");
    // In the arrays with two indexes the first is the stage and the second the side. Names ending
    // in C hold construction stage values by side, and a single-stage member uses them as its only
    // ones.
    rtf.InsertText(bottomLine, m_dSigmap0[0][0], m_dyp[0][0], m_dSigmapcC[0], m_dfcu[0], m_dRho[0][0] * 100,
                   m_dAlphac, m_dfc[0]);
    rtf.InsertText("\n");
    rtf.InsertText("下侧：σ`l5~=%.2f(N/mm^2~)\n", m_dSigmal5C[0]);
    rtf.InsertText("\n");
    if (top) {
        // The upper side has its own stress, distance and reinforcement ratio but shares fcu, αc
        // and fc with the lower side, since both lie in the same concrete at the same stage.
        rtf.InsertText(
            "σ^’~`p0~=%.2f(N/mm^2~);y^’~`p~=%.0f(mm^2~);σ^’~`pc~=%.2f(N/mm^2~);\nf^’~`cu~=%.2f(N/mm^2~);ρ^’~=%.2f%%;α`c~=%.2f;f`c~=%.2f(N/mm^2~);",
            m_dSigmap0[0][1], m_dyp[0][1], m_dSigmapcC[1], m_dfcu[0], m_dRho[0][1] * 100, m_dAlphac, m_dfc[0]);
        rtf.InsertText("\n");
        rtf.InsertText("上侧：σ^’~`l5~=%.2f(N/mm^2~)\n", m_dSigmal5C[1]);
        rtf.InsertText("\n");
    }
    // The service stage is reported for the lower side only, whatever the switch for the upper
    // side says. Its stress, fifth loss and total are single values without a side index.
    if (!m_bSingle) {
        rtf.InsertText("使用期第五项预应力损失：\n");
        rtf.InsertText(bottomLine, m_dSigmap0[1][0], m_dyp[1][0], m_dSigmapcS, m_dfcu[1], m_dRho[1][0] * 100,
                       m_dAlphac, m_dfc[1]);
        rtf.InsertText("\n");
        rtf.InsertText(forceLine, m_dNp0[1], m_dep0[1]);
        rtf.InsertText("\n");
        rtf.InsertText("下侧：σ~`l5~=%.2f(N/mm^2~)\n", m_dSigmal5S);
    }
    rtf.InsertText("(%d)总预应力损失\n", 5);
    if (!m_bSingle) rtf.InsertText("施工期预应力损失：\n");
    // The totals are taken from the record and are not added up from the items printed above, so a
    // change to the list of items does not alter them.
    rtf.InsertText("总的下侧预应力损失：σ`l~=%.2f(N/mm^2~)\n", m_dTotalLossC[0]);
    if (top) rtf.InsertText("总的上侧预应力损失：σ^’~`l~=%.2f(N/mm^2~)\n", m_dTotalLossC[1]);
    if (!m_bSingle) {
        rtf.InsertText("使用期预应力损失：\n");
        rtf.InsertText("总的下侧预应力损失：σ`l~=%.2f(N/mm^2~)\n", m_dTotalLossS);
    }
    rtf.Pop_ENV();
    EndSection(rtf);
    return 1;
}

// Prints the compression zone and then the bending capacity. Slot 0 is the construction stage, or
// the only stage of a single-stage member, and slot 1 the service stage. The verdicts are stored
// flags, not comparisons made here.
int CBeamYYLStageCheck::JSS_ChengZai(CRTF& rtf, const std::string& number) {
    Heading(rtf, "%s 承载力验算\n", number);
    rtf.Push_ENV();
    SubHeading(rtf, "%s相对受压区验算\n", number, 1);
    if (m_bSingle) {
        rtf.InsertText("相对受压区高度:ξ = %.3f\n", m_dKsi[0]);
        rtf.InsertText("相对受压区高度控制值:ξ`b~ = %.3f\n", m_dKsib[0]);
        rtf.InsertText("%s\n", Verdict(m_bKsiOk[0] != 0));
    } else {
        rtf.InsertText("施工期\n");
        rtf.InsertText("预制-相对受压区高度:ξ = %.3f\n", m_dKsi[0]);
        rtf.InsertText("预制-相对受压区高度控制值:ξ`b~ = %.3f\n", m_dKsib[0]);
        rtf.InsertText("%s\n", Verdict(m_bKsiOk[0] != 0));
        rtf.InsertText("使用期\n");
        rtf.InsertText("相对受压区高度:ξ = %.3f\n", m_dKsi[1]);
        rtf.InsertText("相对受压区高度控制值:ξ`b~ = %.3f\n", m_dKsib[1]);
        rtf.InsertText("%s\n", Verdict(m_bKsiOk[1] != 0));
    }
    SubHeading(rtf, "%s抗弯承载力验算\n", number, 2);
    if (m_bSingle) {
        // Moments are printed without sign, so a hogging moment of -120 shows as 120.00 beside a
        // capacity that is likewise made positive.
        rtf.InsertText("弯矩组合结果:M = %.2f(kN·m)\n", std::fabs(m_dM[0]));
        rtf.InsertText("弯矩承载力设计值:Mu = %.2f(kN·m)\n", std::fabs(m_dMu[0]));
        rtf.InsertText("%s\n", Verdict(m_bMuOk[0] != 0));
    } else {
        rtf.InsertText("施工期\n");
        rtf.InsertText("预制-弯矩组合结果:M = %.2f(kN·m)\n", std::fabs(m_dM[0]));
        rtf.InsertText("预制-弯矩组合结果:M`u~ = %.2f(kN·m)\n", std::fabs(m_dMu[0]));
        rtf.InsertText("%s\n", Verdict(m_bMuOk[0] != 0));
        rtf.InsertText("使用期\n");
        rtf.InsertText("使用期-弯矩组合结果:M = %.2f(kN·m)\n", std::fabs(m_dM[1]));
        rtf.InsertText("使用期-弯矩组合结果:M`u~ = %.2f(kN·m)\n", std::fabs(m_dMu[1]));
        rtf.InsertText("%s\n", Verdict(m_bMuOk[1] != 0));
    }
    rtf.Pop_ENV();
    EndSection(rtf);
    return 1;
}

int CBeamYYLStageCheck::JSS_KangLie(CRTF& rtf, const std::string& number) {
    Heading(rtf, "%s 抗裂验算\n", number);
    rtf.Push_ENV();
    // Each stage heading is written once, when the first item of that stage turns up. Its number
    // is fixed at .1 or .2, so a member with service items only starts with .2.
    bool constructionHeaded = false, serviceHeaded = false;
    for (const CYYLKangLieItem& item : m_KangLie) {
        rtf.SetCurLeftMargin(2);
        // The stage code of an item runs opposite to the array slots used elsewhere: 0 here means
        // service, while slot 0 of m_dM or m_bMuOk means construction.
        const bool service = item.m_nStage == 0;
        if (!m_bSingle && !service && !constructionHeaded) {
            SubHeading(rtf, "%s施工期\n", number, 1);
            constructionHeaded = true;
        }
        if (!m_bSingle && service && !serviceHeaded) {
            SubHeading(rtf, "%s使用期\n", number, 2);
            serviceHeaded = true;
        }
        rtf.SetCurLeftMargin(4);
        // The side code is 1 for the lower side, whereas the loss arrays keep the lower side at
        // index 0. This is why the loss below is picked with bottom ? 0 : 1 and not with the code
        // itself.
        const bool bottom = item.m_nSide == 1;
        StageTable t;
        t.Text("抗裂等级", GradeText(m_nCrackGrade));
        t.Text("位置", bottom ? "下侧" : "上侧");
        if (m_bSingle) {
            t.Number("弯矩标准值M(kN·m)", m_dMk, "%0.2f");
            // The quasi-permanent moment matters only for stored grade 1, so grade 0 leaves the
            // row out.
            if (m_nCrackGrade == 1) t.Number("弯矩准永久值(kN·m)", m_dMq, "%0.2f");
        } else {
            t.Number("施工期自重弯矩标准值M`1Gk~(kN·m)", m_dM1Gk, "%0.2f");
            if (!service) t.Number("施工期活荷载弯矩标准值M`1Qk~(kN·m)", m_dM1Qk, "%0.2f");
            if (service) {
                t.Number("使用期自重弯矩标准值M`2Gk~(kN·m)", m_dM2Gk, "%0.2f");
                t.Number("使用期活载弯矩标准值M`2Qk~(kN·m)", m_dM2Qk, "%0.2f");
                if (m_nCrackGrade == 1) t.Number("使用期准永久值M`2Qq~(kN·m)", m_dM2Qq, "%0.2f");
            }
        }
        t.Number("σ`p0~(N/mm^2~)", item.m_dSigmap0, "%0.2f");
        t.Number("预应力钢筋合力N`p0~(kN)", item.m_dNp0, "%0.2f");
        t.Number("截面重心距预应力合力点距离e`p0~(mm)", item.m_dep0, "%0.0f");
        t.Number("换算截面面积A`0~(mm^2~)", item.m_dA0, "%0.0f");
        t.Number("截面重心到计算处距离y`0~(mm)", item.m_dy0, "%0.0f");
        t.Number("换算截面惯性矩I`0~(mm^4~)", item.m_dI0, "%0.0f");
        t.Number("换算截面弹性抵抗矩W`0~(mm^3~)", item.m_dW0, "%0.0f");
        // The values marked 01 are extra section properties that only the service stage of a
        // two-stage member prints, next to the properties marked 0.
        if (!m_bSingle && service) {
            t.Number("换算截面面积A`01~(mm^2~)", item.m_dA01, "%0.0f");
            t.Number("截面重心到计算处距离y`01~(mm)", item.m_dy01, "%0.0f");
            t.Number("换算截面惯性矩I`01~(mm^4~)", item.m_dI01, "%0.0f");
            t.Number("换算截面弹性抵抗矩W`01~(mm^3~)", item.m_dW01, "%0.0f");
        }
        // The service stage of a two-stage member has one total loss for both sides. In all other
        // cases the total is chosen by side.
        const double loss = service && !m_bSingle ? m_dTotalLossS : m_dTotalLossC[bottom ? 0 : 1];
        t.Number("预应力损失σ`l~(N/mm^2~)", loss, "%0.2f");
        // The lower side is checked for net tension, the upper side for compression and tension
        // separately, so the two branches print different rows and use different verdict
        // functions.
        if (bottom) {
            t.Number("法向拉应力σ`ck~(N/mm^2~)", item.m_dSigmack, "%0.2f");
            t.Number("预压应力σ`pc~(N/mm^2~)", item.m_dSigmapc, "%0.2f");
            t.Number("σ`ck~-σ`pc~", item.m_dSigmack - item.m_dSigmapc, "%0.2f");
            // Grade 0 admits no net tension. Grade 1 admits αct·γ·ftk: with 0.7, 1.5 and 2.2 that
            // is 2.31, so σck=12.0 and σpc=10.5 leave 1.5, which is within this limit but not
            // within zero.
            if (m_nCrackGrade == 0) {
                t.Text("σ`ck~-σ`pc~≤0", Verdict(BottomHolds(item)));
            } else {
                t.Number("α`ct~", m_dAlphact, "%0.2f");
                t.Number("γ", item.m_dGamma, "%0.2f");
                t.Number("f`tk~(N/mm^2~)", item.m_dftk, "%0.2f");
                t.Number("α`ct~γf`tk~", m_dAlphact * item.m_dGamma * item.m_dftk, "%0.2f");
                t.Text("σ`ck~-σ`pc~≤α`ct~γf`tk~", Verdict(BottomHolds(item)));
                // The quasi-permanent check is a second condition for grade 1 and applies only in
                // the service stage of a two-stage member.
                if (service && !m_bSingle) {
                    t.Number("准永久组合法向拉应力σ`cq~(N/mm^2~)", item.m_dSigmacq, "%0.2f");
                    t.Number("σ`cq~-σ`pc~", item.m_dSigmacq - item.m_dSigmapc, "%0.2f");
                    t.Text("σ`cq~-σ`pc~≤0", Verdict(QuasiPermanentHolds(item)));
                }
            }
        } else {
            t.Number("混凝土压应力σ`cc~(N/mm^2~)", item.m_dSigmacc, "%0.2f");
            t.Number("0.85f^’~`ck~(N/mm^2~)", 0.85 * item.m_dfck, "%0.2f");
            t.Text(std::string("σ`cc~") + "≤" + "0.85f^’~`ck~", Verdict(TopCompressionHolds(item)));
            t.Number("混凝土拉应力σ`ct~(N/mm^2~)", item.m_dSigmact, "%0.2f");
            t.Number("γ", item.m_dGamma, "%0.2f");
            t.Number("f^’~`tk~(N/mm^2~)", item.m_dftk, "%0.2f");
            // The factor in the label and the one in the value below are chosen by the same switch
            // and must be changed together. With γ=1.5 and ftk=2.2 the limit is 4.62 for 1.4 and
            // 2.31 for 0.7. The label is used again in the condition row.
            const char* limitLabel = m_bCrackAllowed ? "1.4γf^’~`tk~(N/mm^2~)" : "0.7γf^’~`tk~(N/mm^2~)";
            t.Number(limitLabel, (m_bCrackAllowed ? 1.4 : 0.7) * item.m_dGamma * item.m_dftk, "%0.2f");
            t.Text(std::string("σ`ct~") + "≤" + limitLabel, Verdict(TopTensionHolds(item)));
        }
        // The table has to be inserted while it still exists. It is built anew in each pass, so
        // rows of one item do not run into the next.
        t.Insert(rtf);
        rtf.InsertText("\n");
    }
    rtf.Pop_ENV();
    EndSection(rtf);
    return 1;
}

int CBeamYYLStageCheck::JSS_LieFeng(CRTF& rtf, const std::string& number) {
    Heading(rtf, "%s 裂缝验算\n", number);
    rtf.Push_ENV();
    for (const CYYLLieFengItem& item : m_LieFeng) {
        const bool construction = item.m_nStage == 1;
        // Unlike the crack resistance section, the stage heading is repeated for each item, so two
        // positions of one stage both carry it.
        if (!m_bSingle) {
            rtf.SetCurBold(1);
            rtf.InsertText(construction ? "%s施工期\n" : "%s使用期\n", number + (construction ? ".1" : ".2"));
            rtf.SetCurBold(0);
        }
        StageTable t;
        t.Text("位置", item.m_strPos);
        // Diameter and area share one cell: 20 and 1256.4 print as "20(1256)".
        t.Text("钢筋直径(实配面积):", FormatTyped("%d(%.0f)", item.m_nD, item.m_dAs));
        if (m_bSingle) {
            // A single-stage member reads slot 1 of m_dAlpha3, the slot of the service stage,
            // although it uses slot 0 of most other per-stage arrays.
            t.Number("α`3~:", m_dAlpha3[1], "%0.2f");
            t.Number("弯矩标准值M:(kN·m)", m_dMk, "%0.2f");
        } else if (construction) {
            t.Number("短暂组合α`3~:", m_dAlpha3[0], "%0.2f");
            t.Number("施工期自重弯矩标准值M`1Gk~(kN·m):", m_dM1Gk, "%0.2f");
            t.Number("施工期活载弯矩标准值M`1Qk~(kN·m):", m_dM1Qk, "%0.2f");
        } else {
            t.Number("短暂组合α`3~:", m_dAlpha3[1], "%0.2f");
            t.Number("使用期自重弯矩标准值M`2Gk~(kN·m):", m_dM2Gk, "%0.2f");
            t.Number("使用期活载弯矩标准值M`2Qk~(kN·m):", m_dM2Qk, "%0.2f");
        }
        t.Number("计算钢筋应力σ`s~(N/mm^2~):", item.m_dSigmas, "%0.2f");
        t.Number("A`te~(mm):", item.m_dAte, "%.0f");
        t.Number("ρ`te~(%):", item.m_dRhote, "%0.2f");
        t.Number("钢筋材料强度标准值f`yk~(N/mm^2~):", item.m_dfyk, "%.0f");
        t.Number("裂缝限值(mm):", m_dWlim, "%.3f");
        t.Number("裂缝(mm):", item.m_dW, "%.3f");
        t.Text("验算", Verdict(WidthHolds(item)));
        t.Insert(rtf);
        rtf.InsertText("\n");
    }
    rtf.Pop_ENV();
    EndSection(rtf);
    return 1;
}

int CBeamYYLStageCheck::JSS_XieLa(CRTF& rtf, const std::string& number) {
    Heading(rtf, "%s 斜截面拉应力计算\n", number);
    rtf.Push_ENV();
    // One table holds the common values and then a block for each checked fibre, so it is inserted
    // after the loop and not inside it.
    StageTable t;
    t.Text("抗裂等级", GradeText(m_nCrackGrade));
    t.Text("时期", "使用期");
    if (m_bSingle) {
        t.Number("标准组合弯矩值M`k~(kN·m)", m_dMk, "%.2f");
    } else {
        t.Number("施工期自重弯矩标准值M`1Gk~(kN·m)", m_dM1Gk, "%.2f");
        t.Number("使用期自重标准值M`2Gk~(kN·m)", m_dM2Gk, "%.2f");
        t.Number("使用期活载弯矩标准值M`2Qk~(kN·m)", m_dM2Qk, "%.2f");
    }
    t.Number("标准组合剪力值V`k~(kN)", m_dVk, "%.2f");
    // The single-stage member again uses slot 0, and a two-stage member slot 1, because this
    // section deals with the service stage alone.
    t.Number("预应力钢筋合力N`p0~(kN)", m_bSingle ? m_dNp0Stirrup[0] : m_dNp0Stirrup[1], "%.2f");
    t.Number("截面重心距预应力合力点距离e`p01~(mm)", m_dep01, "%.0f");
    t.Number("换算截面面积A`01~(mm^2~)", m_dA01, "%.0f");
    t.Number("预制截面重心到计算处距离y`c1~(mm)", m_dyc1, "%.0f");
    t.Number("换算截面惯性矩I`01~(mm^4~)", m_dI01, "%.0f");
    if (!m_bSingle) t.Number("全截面换算截面惯性矩I`0~(mm^4~)", m_dI0, "%.0f");
    t.Number("换算截面弹性抵抗矩W`01~(mm^3~)", m_dW01, "%.0f");
    t.Number("截面宽度b(mm)", m_dbXJM, "%.0f");
    t.Text("", "");
    const bool gradeOne = m_nCrackGrade == 0;
    for (std::size_t i = 0; i < m_XJM.size(); ++i) {
        const CYYLXJMItem& item = m_XJM[i];
        // The first item is labelled as the centroid and the later ones as changes of section
        // numbered from 1, so the order of m_XJM decides the labels.
        t.Text(i == 0 ? std::string("重心处") : FormatTyped("变截面位置%d", static_cast<int>(i)), "");
        t.Number("计算纤维距离截面底部距离y`i~(mm)", item.m_dyi, "%.0f");
        t.Number("全截面重心距离截面底部距离y`c~(mm)", item.m_dyc, "%.0f");
        t.Number("混凝土法向应力σ`pc~(N/mm^2~)", item.m_dSigmapc, "%.2f");
        t.Number("换算截面面积矩S`0~(mm^3~)", item.m_dS0, "%.0f");
        t.Number("混凝土法向应力σ`x~(N/mm^2~)", item.m_dSigmax, "%.2f");
        t.Number("混凝土法向应力σ`y~(N/mm^2~)", item.m_dSigmay, "%.2f");
        t.Number("混凝土剪应力τ(N/mm^2~)", item.m_dTao, "%.2f");
        t.Number("主压应力σ`cp~(N/mm^2~)", item.m_dSigmacp, "%.2f");
        t.Number("主拉应力σ`tp~(N/mm^2~)", item.m_dSigmatp, "%.2f");
        t.Number("f^'~`tk~(N/mm^2~)", item.m_dftk, "%.2f");
        // The factor must match the two label texts below that name it. With ftk=2.40 the tension
        // limit is 2.04 for grade one and 2.28 otherwise.
        const double factor = gradeOne ? 0.85 : 0.95;
        t.Number(gradeOne ? "0.85f^'~`tk~(N/mm^2~)" : "0.95f^'~`tk~(N/mm^2~)", factor * item.m_dftk, "%.2f");
        t.Number("f^'~`ck~(N/mm^2~)", item.m_dfck, "%.2f");
        t.Number("0.6f^'~`ck~(N/mm^2~)", 0.6 * item.m_dfck, "%.2f");
        // This comparison is made here on unrounded values. A stress of 2.284 against a limit of
        // 2.28 prints as 2.28 on both rows and still fails.
        t.Text(gradeOne ? "σ`tp~≤0.85f^'~`tk~" : "σ`tp~≤0.95f^'~`tk~", Verdict(item.m_dSigmatp <= factor * item.m_dftk));
        t.Text("σ`cp~≤0.6f^'~`ck~", Verdict(item.m_dSigmacp <= 0.6 * item.m_dfck));
        // Blank rows separate the blocks, and the last block gets none.
        if (i + 1 < m_XJM.size()) t.Text("", "");
    }
    t.Insert(rtf);
    rtf.InsertText("\n");
    rtf.Pop_ENV();
    EndSection(rtf);
    return 1;
}

int CBeamYYLStageCheck::CreatePrompt_Stage(CRTF& rtf) {
    // For a single-stage member only the first of the two results is used and the second is
    // ignored. Whoever calls this must therefore put the result of the only stage first.
    auto item = [&](const char* text, bool construction, bool service) {
        rtf.InsertText(text);
        if (m_bSingle) {
            rtf.InsertText("%s\n", Verdict(construction));
            return;
        }
        rtf.InsertText("\n");
        rtf.InsertText("  (1)施工期：%s", Verdict(construction));
        rtf.InsertText(" (2)使用期：%s\n", Verdict(service));
    };
    item("1、斜截面抗剪验算：", m_dSectionOk[0] != 0, m_dSectionOk[1] != 0);
    item("2、相对受压区高度：", m_bKsiOk[0] != 0, m_bKsiOk[1] != 0);
    item("3、承载力验算：", m_bMuOk[0] != 0, m_bMuOk[1] != 0);
    item("4、抗裂验算：", PromptCrackResistance(0), PromptCrackResistance(1));
    // The numbers 1 to 5 are part of the texts, so only the last line needs a running number: 6
    // when the crack width line is present, otherwise 5.
    int next = 5;
    if (!m_LieFeng.empty()) {
        // A single-stage member reports its entry as the service line.
        item("5、裂缝验算：", m_bSingle ? PromptCrackWidth(1) : PromptCrackWidth(0), PromptCrackWidth(1));
        next = 6;
    }
    if (!m_XJM.empty()) {
        rtf.InsertText("%d、斜截面拉应力计算:", next);
        rtf.InsertText(" %s", Verdict(PromptInclined()));
    }
    return 1;
}
