// The named results and document texts of the JTS 151-2011 flexure designs.

#include <cmath>
#include <string>

#include <coderules/flexure_vars.h>
#include <coderules/rule_common.h>
#include "sectiondesign/pj_beam_2011.h"

using calcframe::FormatTyped;
using coderules::kColourMark;
using coderules::kFullSpace;

namespace {

// Which of the three text forms a tendon case takes: no tendons, tendons
// given (As found), or ordinary bars given (Ap found).
enum class Form { Plain, FindAs, FindAp };

// Cases 1 and 3 come with the tension tendons given, so the ordinary bars are the unknown; the
// other nonzero cases give the bars and find the tendons.
Form TensionForm(int yylCase) {
    if (yylCase == 0) return Form::Plain;
    return (yylCase == 1 || yylCase == 3) ? Form::FindAs : Form::FindAp;
}

// Same split for the compression side, with 4 in place of 3: case 3 finds bars in tension but
// tendons in compression, case 4 the reverse, case 1 bars on both sides and case 2 tendons on
// both.
Form CompressionForm(int yylCase) {
    if (yylCase == 0) return Form::Plain;
    return (yylCase == 1 || yylCase == 4) ? Form::FindAs : Form::FindAp;
}

}  // namespace

// Runs after the design has settled As, Ap, As1, Ap1 and the bGouZao and bChaoXian1 flags, since
// it reads those and turns them into variables and texts. mainArea is the computed area before any
// raise to the minimum, total the area the tension ratio is taken from when tendons are present,
// and total1 the compression-side area compared with its minimum.
void PJ_BEAM_GangGong2011::VarSet_Bent(float ksi, double mainArea, double total, int single,
                                       double total1) {
    const double A0 = GetA(0);
    const double A1 = GetA(1);
    As_calc = mainArea;
    // Each face has its own reference area, so the tension minimum uses GetA(0) and the
    // compression minimum GetA(1).
    As_min = A0 * rou_min;
    As1_min = A1 * rou_min_ya;
    if (single) As1_calc = 0;

    using coderules::SetFlexureFlag;
    SetFlexureFlag(varWan, "Wan.bDanJin", single ? 1 : 0);
    SetFlexureFlag(varWan, "Wan.bChaoJinYa", 0);
    // A single design has no computed compression steel, so that side is always reported as
    // minimum steel.
    SetFlexureFlag(varWan, "Wan.bGouZaoYa", single ? 1 : bGouZao2);
    SetFlexureFlag(varWan, "Wan.bChaoJM", single ? bChaoXian1 : 0);
    SetFlexureFlag(varWan, "Wan.bChaoJinLa", 0);
    if (single) SetFlexureFlag(varWan, "Wan.bChaoJin", 0);
    SetFlexureFlag(varWan, "Wan.bGouZaoLa", bGouZao1);
    coderules::SetFlexureValues(varWan, ksi, Ksaib, single ? h0 : h - as, rou_min, rou_min_ya,
                                single ? rou_max : rou_max_sj);
    varWan.SetVar("Wan.Area", "计算配筋率所用的面积", "%.0f", A0);

    // Tension side.
    const Form form = TensionForm(iYYLCase);
    // As a percentage: 600 mm² on an A0 of 150000 mm² gives 0.40. With tendons the ratio counts
    // total instead of the one area just found.
    const double r = (form == Form::Plain ? mainArea : total) / A0 * 100;
    const double m = rou_min * 100;
    std::string text;
    // The minimum-steel text is tested first, so it wins when bChaoXian1 is set as well.
    if (bGouZao1) {
        // Stays null only for Form::Plain, which formats its own text; the two calls after the
        // switches skip that form.
        const char* fmt = nullptr;
        if (single) {
            switch (form) {
            case Form::Plain:
                text = FormatTyped("As=ξα`1~f`c~bh`0~/f`y~=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% "
                                   "按构造配筋As=%.0fmm^2~",
                                   mainArea, r, m, As);
                break;
            case Form::FindAs: fmt = "Ap = %.0fmm^2~，As=(ξα`1~f`c~bh`0~ - f`py~Ap)/f`y~=%.0fmm^2~  "
                                     "ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~";
                break;
            case Form::FindAp: fmt = "As = %.0fmm^2~，Ap=(ξα`1~f`c~bh`0~ - f`y~As)/f`py~=%.0fmm^2~  "
                                     "ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋Ap=%.0fmm^2~";
                break;
            }
        } else {
            switch (form) {
            case Form::Plain:
                text = FormatTyped("As=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~",
                                   mainArea, r, m, As);
                break;
            case Form::FindAs:
                fmt = "Ap=%.0fmm^2~，As=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋As=%.0fmm^2~";
                break;
            case Form::FindAp:
                fmt = "As=%.0fmm^2~，Ap=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋Ap=%.0fmm^2~";
                break;
            }
        }
        // Both forms share one argument order: the given area, the computed area, the ratio, the
        // minimum and the area finally adopted. A changed format string has to keep it.
        if (form == Form::FindAs) text = FormatTyped(fmt, Ap, mainArea, r, m, As);
        if (form == Form::FindAp) text = FormatTyped(fmt, As, mainArea, r, m, Ap);
    } else if (bChaoXian1) {
        text = std::string(kFullSpace) + kColourMark + "超ξ`b~ 超筋";
    } else {
        // Formatted once and passed on through %s, so its own percent signs are already resolved
        // when the outer text is built.
        const std::string tail = FormatTyped("ρ=%.2f%% > ρ`min~=%.2f%%", r, m);
        switch (form) {
        case Form::Plain:
            text = FormatTyped(single ? "A`s~=ξα`1~f`c~bh`0~/f`y~=%.0fmm^2~  %s"
                                      : "A`s~=%.0fmm^2~  %s ",
                               mainArea, tail);
            break;
        case Form::FindAs:
            text = FormatTyped(single ? "A`p~=%.0fmm^2~，A`s~=(ξα`1~f`c~bh`0~-f`py~A`p~)/f`y~=%.0fmm^2~  %s"
                                      : "A`p~=%.0fmm^2~，A`s~=%.0fmm^2~  %s ",
                               Ap, mainArea, tail);
            break;
        case Form::FindAp:
            text = FormatTyped(single ? "A`s~=%.0fmm^2~，A`p~=(ξα`1~f`c~bh`0~-f`y~A`s~)/f`py~=%.0fmm^2~  %s"
                                      : "A`s~=%.0fmm^2~，A`p~=%.0fmm^2~  %s ",
                               As, mainArea, tail);
            break;
        }
    }
    varWan.SetText("Wan.RTF.As", form == Form::FindAp ? "受拉侧预应力配筋mm2" : "受拉侧配筋mm2",
                   text);

    // Compression side (double reinforcement only).
    if (!single) {
        const Form cform = CompressionForm(iYYLCase);
        const double m1 = rou_min_ya * 100;
        std::string text1;
        const char* label = "受压侧配筋mm2";
        // Within 0.1 mm² of the minimum counts as minimum steel. With A1 = 150000 and rou_min_ya =
        // 0.002 the minimum is 300 mm²: a total1 of 300.05 takes the else branch, 300.2 this one.
        if (std::fabs(A1 * rou_min_ya - total1) >= 0.1) {
            const std::string tail = FormatTyped("ρ=%.2f%% > ρ`min~=%.2f%%", As1 / A1 * 100, m1);
            switch (cform) {
            case Form::Plain: text1 = FormatTyped("As'=%.0fmm^2~  %s", As1, tail); break;
            case Form::FindAs:
                text1 = FormatTyped("Ap'=%.0fmm^2~，As'=%.0fmm^2~  %s", Ap1, As1, tail);
                break;
            case Form::FindAp:
                text1 = FormatTyped("As'=%.0fmm^2~，Ap'=%.0fmm^2~  %s", As1, Ap1, tail);
                break;
            }
        } else {
            const double r1 = total1 / A1 * 100;
            switch (cform) {
            case Form::Plain:
                text1 = FormatTyped(
                    "As'=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% 按构造配筋As'=%.0fmm^2~", As1, r1,
                    m1, As1);
                break;
            case Form::FindAs:
                text1 = FormatTyped("Ap'=%.0fmm^2~，As'=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% "
                                    "按构造配筋As'=%.0fmm^2~",
                                    Ap1, As1, r1, m1, As1);
                break;
            case Form::FindAp:
                text1 = FormatTyped("As'=%.0fmm^2~，Ap'=%.0fmm^2~  ρ=%.2f%% <= ρ`min~=%.2f%% "
                                    "按构造配筋Ap'=%.0fmm^2~",
                                    As1, Ap1, r1, m1, Ap1);
                label = "受压侧预应力配筋mm2";
                break;
            }
        }
        varWan.SetText("Wan.RTF.As1", label, text1);
    }

    varWan.SetText("Wan.RTF.Ksai", "相对受压区高度ξ与ξb的对比",
                   single ? coderules::KsaiSingleText(ksi, Ksaib, eps, bChaoXian1 != 0)
                          : coderules::KsaiDoubleText(ksi, Ksaib));
}
