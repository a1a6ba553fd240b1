// The 2011 edition's checks of the flexural member: bending with α1 and
// without γd, the two crack-control grades on the characteristic and
// quasi-permanent combinations, shear with βh and βc, inclined cracks,
// deflection, the anchorage zone and the preliminary tension force.

#include <algorithm>
#include <cmath>

#include "../../stages/src/bending_stage.h"
#include "../../stages/src/local_stage.h"
#include "../../stages/src/shear_stage.h"
#include "../../stages/src/stage_detail.h"
#include "tendoncalc/wanqu_jisuan_2011.h"

using tendoncalc::detail::kFlexEps;
using tendoncalc::detail::Put;
using tendoncalc::detail::Ratio;
using tendoncalc::detail::Warn;

namespace {

// Judges the member against its limit states and writes the verdicts to the report. Bending,
// inclined cracking, deflection and local compression hand this class's coefficients, stiffness or
// texts to shared stage functions, while normal-section cracking and shear are worked out here.
// The checks read stored members such as dY0, dI0, dH0 and dGammaM, so the preparation, the losses
// and cross_area come first. PreReinforce stands apart: it estimates a force from a trial depth of
// its own.
const tendoncalc::detail::BendingTexts kTexts2011{
    "x=(f`y~A`s~-f`y~^'~A`s~^'~+f`py~A`p~+(σ`p0~^'~-f`py~^'~)A`p~^'~)/(α`1~f`c~b)=%.3f(mm)。",
    "x=(f`y~A`s~-f`y~^'~A`s~^'~+f`py~A`p~+(σ`p0~^'~-f`py~^'~)A`p~^'~)/(α`1~f`c~b`f~^'~)=%.3f(mm)。",
    "x=(f`y~A`s~-f`y~^'~A`s~^'~+f`py~A`p~+(σ`p0~^'~-f`py~^'~)A`p~^'~-α`1~f`c~(b`f~^'~-b)h`f~^'~)/(α`1~f`c~b)=%.3f(mm)。",
    "M`u~=α`1~f`c~bx(h`0~-x/2)+f`y~^'~A`s~^'~(h`0~-a`s~^'~)-(σ`p0~^'~-f`py~^'~)A`p~^'~(h`0~-a`p~^'~)=%.3f(kN·m)",
    "M`u~=α`1~f`c~bx(h`0~-x/2)+α`1~f`c~(b`f~^'~-b)h`f~^'~(h`0~-h`f~^'~/2)+f`y~^'~A`s~^'~(h`0~-a`s~^'~)-(σ`p0~^'~-f`py~^'~)A`p~^'~(h`0~-a`p~^'~)=%.3f(kN·m)",
    "M`u~=f`py~A`p~(h-a`p~-a`s~^'~)+f`y~A`s~(h-a`s~-a`s~^'~)+(σ`p0~^'~-f`py~^'~)A`p~^'~(a`p~^'~-a`s~^'~)=%.3f(kN·m)",
    "M`u~=f`py~A`p~(h-a`p~-a^'~)+f`y~A`s~(h-a`s~-a^'~)=%.3f(kN·m)",
    "    混凝土受压区高度不符合适用条件 x=%.2f > ξ`b~h`0~= %.2f(mm)\n",
    "    混凝土受压区高度 x = %.3f < 2a' = %.3f \n",
};

// The cast is unchecked, so c must really be a CWanQuJiSuan_2011, as the *this from Localcompress
// is. 1.35 and 0.9 have to agree with the factors printed in that method's texts.
tendoncalc::detail::LocalFactors Factors2011(CWanQuJiSuan& c, double betaL) {
    const auto& e = static_cast<const CWanQuJiSuan_2011&>(c);
    return {e.Get_Betac() * betaL, 1.35, 0.9, e.Get_Alfa()};
}

}  // namespace

int CWanQuJiSuan_2011::Load_Capability(int& section, CRTF* rtf) {
    return tendoncalc::detail::BendingStage(*this, section, rtf, kTexts2011, Get_Alfa1(), false);
}

int CWanQuJiSuan_2011::Zjm_KangLie(int& section, CRTF* rtf) {
    const CWanQuData* d = WanQuData();
    if (!d) return 1;
    // The prestress at the tension edge is taken on the transformed section for pretensioning and
    // on the net one for post-tensioning; the load stresses below use the transformed section in
    // both cases.
    const double sigpc = Pretensioned() ? Get_Stress(0, dY0) : Get_Stress(1, dYn);
    // Unfactored moments: Mg = 200, Mq = 100 and ψ = 0.6 give 300 and 260. The 1e6 turns kN·m into
    // N·mm, so dY0 = 400 and dI0 = 1.2e10 make sigck 10 N/mm².
    const float mk = d->fMg + d->fMq, mq = d->fPsiQ * d->fMq + d->fMg;
    const double sigck = Ratio(mk * 1e6 * dY0, dI0), sigcq = Ratio(mq * 1e6 * dY0, dI0);
    Put(rtf, "\n");
    ++section;
    Put(rtf, "%d、正截面抗裂度验算\n", section);
    Put(rtf, "\n");
    // A grade other than 0 or 1 gets the heading without a check. A failed check shows in the
    // report, not in the return value.
    if (d->nCrackGrade == 0)
        Crack_LieFeng_1(sigck, sigpc, rtf);
    else if (d->nCrackGrade == 1)
        Crack_LieFeng_2(sigck, sigcq, sigpc, rtf);
    return 1;
}

int CWanQuJiSuan_2011::Crack_LieFeng_1(double sigck, double sigpc, CRTF* rtf) {
    Put(rtf, "    按裂缝控制等级[一级]，进行正截面抗裂验算。\n");
    Put(rtf, "    在作用的标准组合下抗裂验算边缘的混凝土法向应力σ`ck~ = %.2f(N/mm^2~)\n", sigck);
    Put(rtf, "    扣除全部预应力损失后在抗裂验算边缘混凝土的预压应力 σ`pc~ = %.2f(N/mm^2~)\n", sigpc);
    Put(rtf, "\n");
    // Grade one allows no net tension at the edge: 10 from load against 10.5 from prestress leaves
    // -0.5 and passes.
    if (sigck - sigpc <= kFlexEps) {
        Put(rtf, "    混凝土法向拉应力合力值 σ`ck~ - σ`pc~ = %.2f(N/mm^2~)< 0 。", sigck - sigpc);
        Put(rtf, " 抗裂度计算满足要求。\n");
        return 1;
    }
    Put(rtf, "    混凝土法向拉应力合力值 σ`ck~ - σ`pc~ = %.2f(N/mm^2~)>0。", sigck - sigpc);
    Warn(rtf, 1, "抗裂度计算不满足要求。\n");
    return 0;
}

int CWanQuJiSuan_2011::Crack_LieFeng_2(double sigck, double sigcq, double sigpc, CRTF* rtf) {
    Put(rtf, "    按裂缝控制等级[二级]，进行正截面抗裂验算。\n");
    Put(rtf, "    在作用的标准组合下抗裂验算边缘的混凝土法向应力σ`ck~ = %.2f(N/mm^2~)\n", sigck);
    Put(rtf, "    在作用的准永久组合下抗裂验算边缘的混凝土法向应力σ`cq~ = %.2f(N/mm^2~)\n", sigcq);
    Put(rtf, "    扣除全部预应力损失后抗裂验算边缘的混凝土预压应力 σ`pc~ = %.2f(N/mm^2~)\n", sigpc);
    Put(rtf, "\n");
    Put(rtf, "    在作用的标准组合下\n");
    Put(rtf, "        受拉区混凝土塑性影响系数：γ = %.2f。\n", dGammaM);
    const CWanQuData* d = WanQuData();
    // Grade two tolerates some tension under the characteristic combination, for example 0.5 · 1.4
    // · 2.4 = 1.68 N/mm². dGammaM comes from Get_rm, which has to run first.
    const double limit = (d ? d->dAlphaCt : 0) * dGammaM * ftk;
    bool ok = true;
    if (sigck - sigpc < limit) {
        Put(rtf, "        混凝土法向拉应力合力值 σ`ck~ - σ`pc~ = %.2f < α`ct~γf`tk~ = %.2f(N/mm^2~)。", sigck - sigpc,
            limit);
        Put(rtf, " 满足要求。\n");
    } else {
        Put(rtf, "        混凝土法向拉应力合力值 σ`ck~ - σ`pc~ =  %.2f > α`ct~γf`tk~ = %.2f(N/mm^2~)。", sigck - sigpc,
            limit);
        Warn(rtf, 1, "不满足要求。\n");
        ok = false;
    }
    Put(rtf, "    在作用的准永久组合下\n");
    // The quasi-permanent combination must leave compression, so a difference of exactly 0 fails.
    // It is tested even after a failure above, and the report shows both results.
    if (sigcq - sigpc < 0) {
        Put(rtf, "        混凝土法向拉应力合力值 σ`cq~ - σ`pc~ = %.2f < 0(N/mm^2~)。", sigcq - sigpc);
        Put(rtf, " 满足要求。\n");
    } else {
        Put(rtf, "        混凝土法向拉应力合力值 σ`cq~ - σ`pc~ =  %.2f > 0(N/mm^2~)。", sigcq - sigpc);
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

int CWanQuJiSuan_2011::Sheer_Capability(int& section, CRTF* rtf) {
    CWanQuData* d = WanQuData();
    if (!d) return 1;
    const double gd = d->dGammaDShear;
    const double V = tendoncalc::detail::DesignShear(*d);
    const double np0 = tendoncalc::detail::ShearNp0(*this);
    const double b = d->dB, h0 = dH0;
    const double vc = 0.7 * Get_Betah(h0) * ft * b * h0;
    double hb = 0, alfa = 0;
    // Get_hb comes first because Get_Sheer_alfa takes hb as input.
    Get_hb(hb);
    Get_Sheer_alfa(hb, alfa);
    const double betac = Get_Betac();
    const double vmax = Ratio(alfa * betac * fc * b * h0, gd);
    Put(rtf, "\n");
    ++section;
    Put(rtf, "%d、斜截面抗剪承载力计算\n", section);
    Put(rtf, "\n");
    // Too small a section ends the check before stirrups are computed, and still returns 1.
    if (V > vmax) {
        Put(rtf, "    V = %.2f(kN) > (1/γ`d~)%.2fβ`c~f`c~bh`0~ = %.2f(kN)。\n ", V / 1000, alfa, vmax / 1000);
        Put(rtf, "    β`c~ = %.3f\n ", betac);
        Warn(rtf, 3, "抗剪计算截面尺寸不够, 请考虑加大截面尺寸。\n");
        return 1;
    }
    Put(rtf, "    V = %.2f(kN) ≤ (1/γ`d~)%.2fβ`c~f`c~bh`0~ = %.2f(kN)。\n ", V / 1000, alfa, vmax / 1000);
    Put(rtf, "    β`c~ = %.3f\n ", betac);
    Put(rtf, "   抗剪计算截面尺寸满足要求。\n");
    // Stirrups carry what concrete and prestress leave over, in mm²/mm. V = 500 kN, γd = 1.1, vc =
    // 300 kN, Np0 = 1000 kN, fyv = 300 and h0 = 800 give 200000 / 240000 = 0.833, printed as 833
    // mm²/m. A surplus is held at 0.
    double q = std::max(Ratio(V * gd - vc - 0.05 * np0, dFyv * h0), 0.0);
    if (q >= b * dRhoSvMin) {
        Put(rtf,
            "    计算箍筋截面面积:  A`sv~/s = (Vγ`d~-0.7β`h~f`t~bh`0~-0.05N`p0~)/(f`yv~h`0~) = %.3f(mm^2~/m)\n",
            1000 * q);
    } else {
        Put(rtf, "    计算配箍率 A`v~/bs = %.2f%% < 最小配箍率 ρ`min~ = %.2f%%。", 100 * Ratio(q, b), 100 * dRhoSvMin);
        Put(rtf, "按最小配箍率配筋验算。\n");
        q = b * dRhoSvMin;
        Put(rtf, "    需要箍筋截面面积:  A`sv~/s = %.3f(mm^2~/m)\n", 1000 * q);
    }
    const double provided = GuJinArea(*d);
    Put(rtf, "    实配箍筋截面面积:  A`sv~/s = %.3f(mm^2~/m)\n", provided);
    // Without stirrups neither verdict is written. The provided area is per metre, hence 1000 * q,
    // and kFlexEps lets an exact match pass.
    if (provided > kFlexEps) {
        if (provided + kFlexEps <= 1000 * q)
            Warn(rtf, 4, "箍筋配置不满足要求。\n");
        else
            Put(rtf, "    箍筋配置满足要求。\n");
    }
    return 1;
}

int CWanQuJiSuan_2011::Xjm_KangLie(int& section, CRTF* rtf) {
    const CWanQuData* d = WanQuData();
    if (!d) return 1;
    const float mk = d->fMg + d->fMq, vk = d->fVg + d->fVq;
    return tendoncalc::detail::InclinedCrackStage(*this, section, rtf, mk, vk);
}

int CWanQuJiSuan_2011::BianXingNaoDu(int& section, CRTF* rtf) {
    constexpr double kTheta = 2;
    // Comes to 0.425·Ec·I0, with dI0 from cross_area.
    return tendoncalc::detail::DeflectionStage(*this, section, rtf, 0.85 * Ec * dI0 / kTheta);
}

int CWanQuJiSuan_2011::Localcompress(CRTF* rtf) {
    const CWanQuData* d = WanQuData();
    // The construction check takes up a heading, so the numeral moves from two to three when it is
    // on.
    tendoncalc::detail::LocalForm form{
        d && d->bCheckConstruction ? "三、锚具下局部受压验算\n" : "二、锚具下局部受压验算\n",
        "    1.35β`c~β`l~f`c~A`ln~ = %.2f(kN)。\n",
        "    素混凝土局部受压承载力0.9(β`c~β`l~f`c~)A`ln~ = %.2f (kN) ≥ 局部压力设计值 F`l~ = %.2f (kN)。 \n",
        "    素混凝土局部受压承载力0.9(β`c~β`l~f`c~)A`ln~ = %.2f (kN) ＜ 局部压力设计值 F`l~ = %.2f (kN)。 \n",
        "    间接钢筋的承载力0.9(β`c~β`l~f`c~+2αρ`v~β`cor~f`y~)A`ln~ = %.2f (kN) \n",
    };
    return tendoncalc::detail::LocalStage(*this, rtf, form, RowCounts(), Factors2011);
}

// Solves M = α1·fc·b·x·(h0 - x/2) for x and returns the total compression, which the tension steel
// must balance, in N. It overwrites dH0 with the depth less nCover, so a value from cross_area is
// lost.
double CWanQuJiSuan_2011::PreReinforce(CWanQuData& data) {
    const double c = data.nCover;
    dH0 = data.dH - c;
    const double h0 = dH0;
    const float m = (data.fGammaQ * data.fMq + data.fGammaG * data.fMg) * 1e6f;
    const double a1fc = Get_Alfa1() * fc;
    const double b = data.dB, bf = data.dCompFlangeB, hf = data.dCompFlangeH;
    const double steel = fyc * dAsC, steelMoment = steel * (h0 - c);
    // With h0 = 500 and t = 90000, x is 500 - 400 = 100. A moment too large for a real root gives
    // 2c instead.
    auto depth = [&](double t) {
        const double under = h0 * h0 - t;
        return under >= kFlexEps ? h0 - std::sqrt(under) : 2 * c;
    };
    const bool flanged = data.nSectionType == 1 || data.nSectionType == 2;
    if (!flanged) return steel + a1fc * b * depth(Ratio(2 * (m - steelMoment), a1fc * b));
    const double overhang = std::fabs(bf - b) * hf;
    // If the full flange cannot exceed the moment, compression reaches into the web; otherwise the
    // section acts as a rectangle bf wide.
    if (steelMoment + a1fc * bf * hf * (h0 - hf / 2) <= m) {
        const double x = depth(Ratio(2 * (m - steelMoment - a1fc * overhang * (h0 - hf / 2)), a1fc * b));
        return steel + a1fc * (overhang + b * x);
    }
    return steel + a1fc * bf * depth(Ratio(2 * (m - steelMoment), a1fc * bf));
}
