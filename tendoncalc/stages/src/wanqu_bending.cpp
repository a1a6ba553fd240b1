// Bending capacity and crack resistance of the normal section: ξb, the
// stress block in its three forms, the steel ratios and the crack grades.

#include <algorithm>
#include <cmath>
#include <limits>

#include "bending_stage.h"
#include "stage_detail.h"
#include "tendoncalc/wanqu_jisuan.h"

using tendoncalc::detail::kFlexEps;
using tendoncalc::detail::Put;
using tendoncalc::detail::Ratio;
using tendoncalc::detail::Warn;

namespace {

// The entries are matched to the fields of BendingTexts by position, so their order must follow
// the struct. The capacity and x texts each take one number; the last two take x and its limit.
const tendoncalc::detail::BendingTexts kTexts1998{
    "x=(f`y~A`s~-f`y~^'~A`s~^'~+f`py~A`p~+(σ`p0~^'~-f`py~^'~)A`p~^'~)/(f`c~b)=%.3f(mm)。",
    "x=(f`y~A`s~-f`y~^'~A`s~^'~+f`py~A`p~+(σ`p0~^'~-f`py~^'~)A`p~^'~)/(f`c~b`f~^')=%.3f(mm)。",
    "x=(f`y~A`s~-f`y~^'~A`s~^'~+f`py~A`p~+(σ`p0~^'~-f`py~^'~)A`p~^'~-f`c~(b`f~^'~-b)h`f~^'~)/(f`c~b)=%.3f(mm)。",
    "M=(1/γ`d~)[f`c~bx(h`0~-x/2)+f`y~^'~A`s~^'~(h`0~-a`s~^'~)-(σ`p0~^'~-f`py~^'~)A`p~^'~(h`0~-a`p~^'~)]=%.3f(kN·m)",
    "M=(1/γ`d~)[f`c~bx(h`0~-x/2)+f`c~(b`f~^'~-b)h`f~^'~(h`0~-h`f~^'~/2)+f`y~^'~A`s~^'~(h`0~-a`s~^'~)-(σ`p0~^'~-f`py~^'~)A`p~^'~(h`0~-a`p~^'~)]=%.3f(kN·m)",
    "M=(1/γ`d~)[f`py~A`p~(h-a`p~-a`s~^'~)+f`y~A`s~(h-a`s~-a`s~^'~)+(σ`p0~^'~-f`py~^'~)A`p~^'~(a`p~^'~-a`s~^'~)]=%.3f(kN·m)",
    "M=(1/γ`d~)[f`py~A`p~(h-a`p~-a^'~)+f`y~A`s~(h-a`s~-a^'~)]=%.3f(kN·m)",
    "    混凝土受压区高度不符合适用条件 x=%.2f > ξ`b~h`0~= %.2f\n",
    "    混凝土受压区高度 x = %.3f < 2a' = %.3f !\n",
};

}  // namespace

namespace tendoncalc::detail {

// Finds the compression depth x from the balance of forces, then takes moments for the capacity
// and replaces it when x lies outside its limits. The verdicts go to the report alone: the return
// is 1 even when a check fails.
int BendingStage(CWanQuJiSuan& c, int& section, CRTF* rtf, const BendingTexts& texts, double alpha1,
                 bool byGammaD) {
    const CWanQuData* d = c.WanQuData();
    if (!d) return 1;
    const bool post = d->nTensionMethod != 0;
    const double b = d->dB, h = d->dH, bf = d->dCompFlangeB, hf = d->dCompFlangeH;
    const double h0 = c.dH0, ap = c.dApEdge, apC = c.dApEdgeC, as = c.dAsEdge, asC = c.dAsEdgeC;
    const double Ap = c.Ap, ApC = c.dApC, As = c.As, AsC = c.dAsC;
    const double fcb = alpha1 * c.fc;
    const double sigpcC = c.Get_Stress(1, -c.dEpnC);
    // X is the stress the compression-side tendons keep at failure, σ'p0 - f'py. A positive X
    // means they still pull, so X·ApC counts as tension in the balance and lowers the moment.
    double X = c.sigconC - c.dSigLC - c.fpyc;
    if (post) X += c.alphaEp * sigpcC;
    double aC = c.dAEdgeC;
    if (ApC < kFlexEps || X < kFlexEps) aC = asC;
    const double ksib = c.Get_ksib();

    const bool flanged = d->nSectionType == 1 || d->nSectionType == 2;
    // The block stays inside the flange when the net tension is below what the whole flange can
    // carry. With fcb = 10, bf = 600 and hf = 100 that is 600 kN: a tension of 480 kN fits and
    // gives x = 480000 / 6000 = 80 mm. The section then works as a rectangle of width bf.
    const bool fits = flanged && c.fpy * Ap + c.fy * As < fcb * bf * hf + c.fyc * AsC - X * ApC + kFlexEps;
    const bool rect = !flanged || fits;
    const double w = fits ? bf : b;

    Put(rtf, "\n");
    ++section;
    Put(rtf, "%d、 正截面抗弯承载力计算 \n", section);
    Put(rtf, "\n");

    // M is held in single precision; a γd that is not positive leaves no
    // capacity rather than dividing by zero.
    const float gd = byGammaD ? static_cast<float>(d->dGammaDBending) : 1.0f;
    // The bracket is clamped before the cast because converting a double beyond the float range is
    // undefined. The second clamp covers a γd below 1, where the division can overflow again.
    auto finish = [&](double bracket) {
        constexpr double kMax = std::numeric_limits<float>::max();
        const float m = static_cast<float>(std::clamp(bracket, -kMax, kMax));
        if (!(gd > kFlexEps)) return 0.0;
        return std::clamp(static_cast<double>(m / gd), -kMax, kMax);
    };
    const double tension = X * ApC + c.fpy * Ap + c.fy * As - c.fyc * AsC;
    auto moment = [&](double x) {
        // Moments are taken about the level of h0, the resultant of the tension steel, so that
        // steel has no term here. In the web form the flange overhangs are added apart, with their
        // own arm h0 - hf / 2.
        double sum = (h0 - asC) * c.fyc * AsC + (h0 - x / 2) * (rect ? w : b) * fcb * x - (h0 - apC) * X * ApC;
        if (!rect) sum += (h0 - hf / 2) * (bf - b) * fcb * hf;
        return finish(sum);
    };
    // In the web form the overhangs carry their share first. With b = 300, bf = 600, hf = 100 and
    // fcb = 10, a tension of 800 kN leaves 500 kN to the web, so x = 500000 / 3000 = 167 mm.
    const double x = rect ? Ratio(tension, w * fcb) : Ratio(tension - (bf - b) * fcb * hf, b * fcb);
    double M = moment(x);
    c.vars.SetVar("KXB.RTF.x", "实际受压区高度x", rect ? (fits ? texts.xFlangeFit : texts.xRect) : texts.xWeb, x);
    const std::string_view mText = rect ? texts.mRect : texts.mWeb;
    c.vars.SetVar("KXB.RTF.Mjs", "抗弯承载力", mText, M / 1e6);
    Put(rtf, "    混凝土受压区高度：%s\n", c.vars["KXB.RTF.x"]);

    const double xb = ksib * h0;
    // Beyond ξb·h0 the tension steel would not reach its strength, so the capacity is held at the
    // value for x = ξb·h0. M and its stored text are replaced together, which keeps the printed
    // capacity equal to the one compared with the design moment.
    if (x > xb) {
        Put(rtf, texts.overLine, x, xb);
        Warn(rtf, 4, "截面尺寸超筋，请加大截面尺寸和增强混凝土等级。\n");
        Put(rtf, "\n");
        Put(rtf, "    按x=ξ`b~h`0~验算抗弯承载力。\n");
        M = moment(xb);
        c.vars.SetVar("KXB.RTF.Mjs", "抗弯承载力", mText, M / 1e6);
    }
    // This test uses the x from the balance, not the limited xb, and its capacity overrides the
    // earlier ones. Moments are now taken about the compression steel, so neither x nor fc enters
    // M.
    if (x < 2 * aC) {
        Put(rtf, texts.twoALine, x, 2 * aC);
        if (X >= kFlexEps) {
            M = finish((apC - asC) * X * ApC + (h - as - asC) * c.fy * As + (h - ap - asC) * c.fpy * Ap);
            c.vars.SetVar("KXB.RTF.Mjs", "抗弯承载力", texts.mTwoAsC, M / 1e6);
        } else {
            M = finish((h - as - aC) * c.fy * As + (h - ap - aC) * c.fpy * Ap);
            c.vars.SetVar("KXB.RTF.Mjs", "抗弯承载力", texts.mTwoA, M / 1e6);
        }
    }
    Put(rtf, "    抗弯承载力：%s\n", c.vars["KXB.RTF.Mjs"]);
    Put(rtf, "\n");

    const double mu = M / 1e6, md = tendoncalc::detail::DesignMoment(*d);
    if (mu >= md) {
        Put(rtf, "    抗弯承载力 M=%.2f(kN·m) > 弯矩荷载作用效应 M=%.2f(kN·m) \n", mu, md);
        Put(rtf, "    承载力计算符合要求。\n");
    } else {
        Put(rtf, "    抗弯承载力 M=%.2f(kN·m) < 弯矩荷载作用效应 M=%.2f(kN·m)。\n", mu, md);
        Warn(rtf, 4, "承载力计算不符合要求。 \n");
    }

    const double area = c.Get_PJJMArea();
    // Post-tensioned members leave the compression-side tendons out of the compression ratio,
    // while the tension ratio includes tendons for both methods.
    const double rho = (Ap + As) / area, rhoC = (post ? AsC : ApC + AsC) / area;
    Put(rtf, "\n");
    if (rho >= c.dRhoMin) {
        Put(rtf, "    受拉区钢筋配筋率ρ=%.3f%% > 最小配筋率ρ`min~=%.3f%%。", rho * 100, c.dRhoMin * 100);
        Put(rtf, " 满足最小配筋率的要求。\n");
    } else {
        Put(rtf, "    受拉区钢筋配筋率ρ=%.3f%% < 最小配筋率ρ`min~=%.3f%%。", rho * 100, c.dRhoMin * 100);
        Warn(rtf, 1, "不满足最小配筋率的要求。\n");
    }
    if (rhoC >= c.dRhoMinC) {
        Put(rtf, "    受压区钢筋配筋率ρ=%.3f%% > 最小配筋率 ρ`min~=%.3f%%。", rhoC * 100, c.dRhoMinC * 100);
        Put(rtf, " 满足最小配筋率的要求。\n");
    } else {
        Put(rtf, "    受压区钢筋配筋率ρ=%.3f%% < 最小配筋率 ρ`min~=%.3f%%。", rhoC * 100, c.dRhoMinC * 100);
        Warn(rtf, 1, "不满足最小配筋率的要求。\n");
    }
    return 1;
}

}  // namespace tendoncalc::detail

// Computes ξb = β1 / (c0 + (fpy - σp0) / (εcu·Ep)). With β1 = 0.8, c0 = 1.6, fpy = 1320, σp0 =
// 900, εcu = 0.0033 and Ep = 195000 the strain term is 420 / 643.5 = 0.65 and ξb is 0.36.
double CWanQuJiSuan::Get_ksib() {
    const CWanQuData* d = WanQuData();
    if (!d) return 0;
    const double c0 = d->nSteelKind == 0 ? 1.0 : (d->nConcreteGrade <= 50 ? 1.6 : 1.67);
    const double sigpc = Get_Stress(1, dYn);
    JiSuan_ecu();
    const double lift = Pretensioned() ? 0.0 : alphaEp * sigpc;
    double sigp0 = sigcon - sigmaL + lift;
    const int rowsT = RowCounts()[0];
    // The lowest σp0 among the tension tendon rows governs, as it gives the largest strain term
    // and so the smallest ξb. dRowSigLI needs an entry for each of these rows; at() throws if it
    // is shorter.
    for (int i = 0; i < rowsT; ++i)
        sigp0 = std::min(sigp0, sigcon - dSigLII - dRowSigLI.at(static_cast<std::size_t>(i)) + lift);
    // A σp0 above fpy would make the term negative and raise ξb; the floor keeps ξb below β1 / c0.
    const double t = std::max(Ratio(fpy - sigp0, dEpsCu * Ep), kFlexEps);
    return dBeta1 / (c0 + t);
}

int CWanQuJiSuan::Load_Capability(int& section, CRTF* rtf) {
    return tendoncalc::detail::BendingStage(*this, section, rtf, kTexts1998, 1.0, true);
}

int CWanQuJiSuan::Zjm_KangLie(int& section, CRTF* rtf) {
    const CWanQuData* d = WanQuData();
    if (!d) return 1;
    // Pretensioned members use the transformed section and post-tensioned ones the net section,
    // each with the distance from its own centroid to the checked edge.
    const double sigpc = Pretensioned() ? Get_Stress(0, dY0) : Get_Stress(1, dYn);
    Put(rtf, "\n");
    ++section;
    Put(rtf, "%d、正截面抗裂度验算\n", section);
    Put(rtf, "\n");
    const float ms = d->fMg + d->fPsiF * d->fMq;
    // The moment goes from kN·m to N·mm: with y0 = 400 mm, 500 kN·m and I0 = 1e10 mm⁴ the edge
    // stress is 20 N/mm². A crack grade other than 0 or 1 prints the heading without a check.
    const double sigsc = Ratio(dY0 * ms * 1e6, dI0);
    if (d->nCrackGrade == 0) {
        Crack_LieFeng_A(sigsc, sigpc, rtf);
    } else if (d->nCrackGrade == 1) {
        const float ml = d->fMg + d->fPsiQ * d->fMq;
        Crack_LieFeng_B(sigsc, Ratio(dY0 * ml * 1e6, dI0), sigpc, rtf);
    }
    return 1;
}

int CWanQuJiSuan::Crack_LieFeng_A(double sigsc, double sigpc, CRTF* rtf) {
    Put(rtf, "    按A级抗裂度构件计算。\n");
    Put(rtf, "    荷载效应短期组合下抗裂验算边缘的混凝土法向应力σ`sc~ = %.2f(N/mm^2~)\n", sigsc);
    Put(rtf, "    扣除全部预应力损失后在抗裂验算边缘混凝土的预压应力 σ`pc~ = %.2f(N/mm^2~)\n", sigpc);
    Put(rtf, "\n");
    if (sigsc - sigpc <= kFlexEps) {
        Put(rtf, "    混凝土法向拉应力合力值 σ`sc~ - σ`pc~ = %.2f(N/mm^2~)< 0 。", sigsc - sigpc);
        Put(rtf, " 抗裂度计算满足要求。\n");
        return 1;
    }
    Put(rtf, "    混凝土法向拉应力合力值 σ`sc~ - σ`pc~ = %.2f(N/mm^2~)>0。", sigsc - sigpc);
    Warn(rtf, 1, "抗裂度计算不满足要求。\n");
    return 0;
}

int CWanQuJiSuan::Crack_LieFeng_B(double sigsc, double siglc, double sigpc, CRTF* rtf) {
    Put(rtf, "    按B级抗裂度构件计算。\n");
    Put(rtf, "    荷载效应的短期组合下抗裂验算边缘的混凝土法向应力σ`sc~ = %.2f(N/mm^2~)\n", sigsc);
    Put(rtf, "    荷载效应的长期组合下抗裂验算边缘的混凝土法向应力σ`lc~ = %.2f(N/mm^2~)\n", siglc);
    Put(rtf, "    扣除全部预应力损失后抗裂验算边缘的混凝土预压应力 σ`pc~ = %.2f(N/mm^2~)\n", sigpc);
    Put(rtf, "\n");
    Put(rtf, "    在荷载效应的短期组合下\n");
    Put(rtf, "        受拉区混凝土塑性影响系数：γ = %.2f。\n", dGammaM);
    const CWanQuData* d = WanQuData();
    // The short-term limit allows some tension: αct = 0.3, γ = 1.5 and ftk = 2.4 give 1.08 N/mm².
    // The long-term check below allows none, and a difference of exactly 0 fails it. Both checks
    // are printed even if the first one fails.
    const double r = (d ? d->dAlphaCt : 0) * dGammaM * ftk;
    bool ok = true;
    if (sigsc - sigpc < r) {
        Put(rtf, "        混凝土法向拉应力合力值 σ`sc~ - σ`pc~ = %.2f < α`ct~γf`tk~ = %.2f(N/mm^2~)。", sigsc - sigpc, r);
        Put(rtf, " 满足要求。\n");
    } else {
        Put(rtf, "        混凝土法向拉应力合力值 σ`sc~ - σ`pc~ =  %.2f > α`ct~γf`tk~ = %.2f(N/mm^2~)。", sigsc - sigpc, r);
        Warn(rtf, 1, "不满足要求。\n");
        ok = false;
    }
    Put(rtf, "    在荷载效应的长期组合下\n");
    if (siglc - sigpc < 0) {
        Put(rtf, "        混凝土法向拉应力合力值 σ`lc~ - σ`pc~ = %.2f < 0(N/mm^2~)。", siglc - sigpc);
        Put(rtf, " 满足要求。\n");
    } else {
        Put(rtf, "        混凝土法向拉应力合力值 σ`lc~ - σ`pc~ =  %.2f > 0(N/mm^2~)。", siglc - sigpc);
        Warn(rtf, 1, "不满足要求。\n");
        ok = false;
    }
    Put(rtf, "\n");
    if (ok)
        Put(rtf, "    正截面抗裂度验算满足要求。\n");
    else
        Warn(rtf, 4, "正截面抗裂度验算不满足要求。\n");
    return ok ? 1 : 0;
}

int CWanQuJiSuan::Mu_VS_Mcr(double mu, CRTF* rtf) {
    const double sigpc = Get_Stress(Pretensioned() ? 0 : 1, dYn);
    // The cracking moment uses up the precompression and then γ·ftk at the edge. The result is in
    // N·mm, so mu must be too: (3.6 + 8)·1e10 / 400 = 2.9e8, or 290 kN·m.
    const double mcr = Ratio((dGammaM * ftk + sigpc) * dI0, dY0);
    if (mu < mcr) Put(rtf, "    构件极限承载力小于开裂弯矩! ");
    return 1;
}
