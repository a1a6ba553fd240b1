// Shear capacity with the stirrups, principal stresses of the inclined
// section and the long-term deflection with the prestress camber.

#include <algorithm>
#include <cmath>

#include <calcframe/messages.h>
#include <calcframe/numerics/clamp_to_int.h>

#include "shear_stage.h"
#include "stage_detail.h"
#include "tendoncalc/wanqu_jisuan.h"

using tendoncalc::detail::kFlexEps;
using tendoncalc::detail::Put;
using tendoncalc::detail::Ratio;
using tendoncalc::detail::Warn;

// Runs the report stages of a prestressed bending member: shear strength with stirrups, principal
// stresses at up to three levels of the web, and long-term deflection less camber. The small
// lookups hand their results back through reference arguments; the depth factor here, sqrt(800/h),
// falls from 1.0 at 800 mm to about 0.853 at 1100 mm and stays constant outside that range. Each
// stage raises the shared section counter for its heading and writes its figures and verdict to
// rtf. Sheer_Capability works with a changed fc and puts the old value back before it returns.
int CWanQuJiSuan::JiSuan_alfah(int h, double& alfah) {
    const int held = std::clamp(h, 800, 1100);
    alfah = std::sqrt(800.0 / held);
    return 1;
}

// Above grade 50 the strength becomes fc·sqrt(23.5/fc), so it grows with the square root of fc:
// 27.5 gives about 25.4. The max with 0 keeps a negative ratio out of the square root.
int CWanQuJiSuan::Get_Sheer_fc(int grade, double fc, double& result) {
    result = grade <= 50 ? fc : fc * std::sqrt(std::max(Ratio(23.5, fc), 0.0));
    return 1;
}

// The coefficient drops linearly between web ratios 4 and 6, so hb = 5 gives 0.225. The two outer
// branches meet the line at its ends, 0.25 and 0.2.
int CWanQuJiSuan::Get_Sheer_alfa(double hb, double& alfa) {
    if (hb < 4 + kFlexEps)
        alfa = 0.25;
    else if (hb <= 6 - kFlexEps)
        alfa = 0.25 - 0.025 * (hb - 4);
    else
        alfa = 0.2;
    return 1;
}

int CWanQuJiSuan::Get_hb(double& hb) {
    const CWanQuData* d = WanQuData();
    if (!d) return 1;
    // Web height over width: the effective depth less the compression flange for type 1, the clear
    // height between both flanges for type 2. Another type leaves hb as the caller set it.
    switch (d->nSectionType) {
        case 0: hb = Ratio(dH0, d->dB); break;
        case 1: hb = Ratio(dH0 - d->dCompFlangeH, d->dB); break;
        case 2: hb = Ratio(d->dH - d->dTensionFlangeH - d->dCompFlangeH, d->dB); break;
        default: break;
    }
    return 1;
}

// The limit comes out in the unit of span, so 12000 mm gives 15 mm for type 0. An unlisted type
// leaves limit untouched.
int CWanQuJiSuan::Get_NdLimit(int type, double span, double& limit) {
    switch (type) {
        case 0: limit = span / 800; break;
        case 1: limit = span / 600; break;
        case 2: limit = span / 300; break;
        default: break;
    }
    return 1;
}

// Sums the moments of the prestress forces about the centroid, using the net-section
// eccentricities unless the member is pretensioned. Tension-side tendons add to the upward camber,
// compression-side ones reduce it, and the shrinkage and creep terms act the opposite way.
int CWanQuJiSuan::JS_f2(double span, double& f2) {
    const bool net = !Pretensioned();
    const double ep = net ? dEpn : dEp0, epC = net ? dEpnC : dEp0C;
    const double es = net ? dEsn : dEs0, esC = net ? dEsnC : dEs0C;
    const double npA = (sigcon - sigmaL) * Ap, npB = (sigconC - dSigLC) * dApC;
    double sum = npA * ep - npB * epC - dSigL5 * As * es;
    if (dApC > 1e-5) sum += dSigL5C * dAsC * esC;
    // With M for the sum, this is M·l²/(4·Ec·I0), twice the elastic camber M·l²/(8·Ec·I0) of a
    // simple beam under a constant moment.
    f2 = Ratio(span * span * sum, 4 * Ec * dI0);
    return 1;
}

int CWanQuJiSuan::PrimaryStress(double sx, double sy, double tau, CRTF* rtf) {
    // Mohr's circle with tension positive. For sx = -5, sy = 0, tau = 2 the centre is -2.5 and the
    // radius 3.20, giving tp = 0.70 and cp = -5.70.
    const double mid = (sx + sy) / 2, half = (sx - sy) / 2;
    const double radius = std::sqrt(half * half + tau * tau);
    const double tp = mid + radius, cp = mid - radius;
    const CWanQuData* d = WanQuData();
    // Without data the grade becomes -1, which skips the tension check just as grades other than 0
    // and 1 do; the compression check still runs.
    const int grade = d ? d->nCrackGrade : -1;
    bool ok = true;
    if (grade == 0 || grade == 1) {
        const double limit = (grade == 0 ? 0.85 : 0.95) * ftk;
        const char* const pass = grade == 0 ? "    混凝土主拉应力 σ`tp~ = %.2f ≤ 0.85f`tk~ = %.2f(N/mm^2~)\n"
                                            : "    混凝土主拉应力 σ`tp~ = %.2f ≤ 0.95f`tk~ = %.2f(N/mm^2~)\n";
        const char* const fail = grade == 0 ? "混凝土主拉应力 σ`tp~ = %.2f > 0.85f`tk~ = %.2f(N/mm^2~)\n"
                                            : "混凝土主拉应力 σ`tp~ = %.2f > 0.95f`tk~ = %.2f(N/mm^2~)\n";
        if (tp <= limit) {
            Put(rtf, pass, tp, limit);
        } else {
            Warn(rtf, 4, fail, tp, limit);
            ok = false;
        }
    }
    const double limitC = 0.6 * fck;
    if (std::fabs(cp) > limitC) {
        Warn(rtf, 4, "混凝土主压应力 σ`cp~ = %.2f，|%.2f| > 0.6f`ck~ = %.2f(N/mm^2~)\n", cp, cp, limitC);
        ok = false;
    } else {
        Put(rtf, "    混凝土主压应力 σ`cp~ = %.2f，|%.2f| ≤ 0.6f`ck~ = %.2f(N/mm^2~)\n", cp, cp, limitC);
    }
    if (ok)
        Put(rtf, "    斜截面抗裂度验算满足要求。\n");
    else
        Warn(rtf, 4, "斜截面抗裂度验算不满足要求。\n");
    return ok ? 1 : 0;
}

namespace tendoncalc::detail {

double ShearNp0(CWanQuJiSuan& c) {
    const CWanQuData* d = c.WanQuData();
    const bool post = d && d->nTensionMethod != 0;
    // The concrete stress at the tendon level enters for post-tensioning; pretensioned members add
    // nothing here. The compression-side eccentricity is negated because those tendons lie across
    // the centroid.
    const double sigpc = post ? c.Get_Stress(1, c.dEpn) : 0.0;
    const double sigpcC = post ? c.Get_Stress(1, -c.dEpnC) : 0.0;
    double np0 = (c.sigcon - c.sigmaL + c.alphaEp * sigpc) * c.Ap +
                 (c.sigconC - c.dSigLC + c.alphaEp * sigpcC) * c.dApC - c.dSigL5 * c.As;
    if (c.dApC > 1e-5) np0 -= c.dSigL5C * c.dAsC;
    // The cap uses c.fc, so a caller that changes fc has to do so before this call, as
    // Sheer_Capability does. There is no lower bound.
    return std::min(np0, static_cast<double>(0.3f) * c.fc * c.A0);
}

int InclinedCrackStage(CWanQuJiSuan& c, int& section, CRTF* rtf, double m, double v) {
    const CWanQuData* d = c.WanQuData();
    if (!d) return 1;
    Put(rtf, "\n");
    ++section;
    Put(rtf, "%d、斜截面抗裂度验算\n", section);
    Put(rtf, "\n");
    if (c.dI0 < kFlexEps) {
        tell_error1(0, "斜截面抗裂度计算中, 换算截面惯性矩I0 为零: 请检查截面信息。");
        // Keeps the divisions below finite. The member itself is overwritten, so later
        // calculations on the same object see 1 as well.
        c.dI0 = 1;
    }
    double S0 = 0, S1 = 0, S2 = 0, sig0 = 0, sig1 = 0, sig2 = 0;
    const int type = d->nSectionType;
    c.Get_S0(type, S0, S1, S2, sig0, sig1, sig2);
    // Converts kN·m and kN to N·mm and N. F times a distance is then the bending stress, and K
    // times a first moment of area is the shear stress V·S/(b·I0).
    const double F = m * 1e6 / c.dI0, K = Ratio(v * 1000, d->dB * c.dI0);
    Put(rtf, "    换算截面重心位置处：\n");
    // Bending stress is zero at the centroid, so only the prestress part sig0 is passed.
    c.PrimaryStress(sig0, 0, K * S0, rtf);
    if (type == 1 || type == 2) {
        Put(rtf, "\n");
        Put(rtf, "    上翼缘与腹板交界处：\n");
        // dY0 is measured from the bottom edge, so levels above the centroid come out negative, as
        // compression: dY0 = 480, depth 1000 and flange 150 give an arm of -370 mm.
        c.PrimaryStress(F * (c.dY0 - d->dH + d->dCompFlangeH) + sig1, 0, K * S1, rtf);
    }
    if (type == 2) {
        Put(rtf, "\n");
        Put(rtf, "    下翼缘与腹板交界处：\n");
        c.PrimaryStress(F * (c.dY0 - d->dTensionFlangeH) + sig2, 0, K * S2, rtf);
    }
    return 1;
}

int DeflectionStage(CWanQuJiSuan& c, int& section, CRTF* rtf, double bl) {
    const CWanQuData* d = c.WanQuData();
    if (!d) return 1;
    Put(rtf, "\n");
    ++section;
    Put(rtf, "%d、挠度变形验算\n", section);
    Put(rtf, "\n");
    const double l = d->fSpan * 1000.0;
    double f2 = 0;
    c.JS_f2(l, f2);
    const float ml = std::fabs(d->fMg + d->fPsiQ * d->fMq);
    // With l in mm and bl in N·mm² the result is in mm: 5/48, 400 kN·m, 12 m and 1e15 give 6.0 mm.
    const double f1 = Ratio(d->fDeflCoef * ml * 1e6 * l * l, bl);
    const double f = f1 - f2;
    double limit = 0;
    CWanQuJiSuan::Get_NdLimit(d->nSectionType, l, limit);
    Put(rtf, "    长期刚度  B`l~ = %.2f (kN·m^2~)\n", bl * 1e-9);
    Put(rtf, "    荷载长期效应组合下的构件挠度   f`1~ = %.2f (mm)(向下为正)\n", f1);
    Put(rtf, "    长期荷载作用下的预应力反拱值  f`2~ = %.2f (mm)(向上为正)\n", f2);
    Put(rtf, "    经计算,挠度变形值为 f = f`1~ - f`2~ = %.2f (mm)(向下为正)\n", f);
    // Compares the signed value, so a net upward camber passes whatever its size.
    if (limit + kFlexEps > f) {
        Put(rtf, "    按照规范要求,  f < [f] = %.2f (mm)\n", limit);
        Put(rtf, "    满足挠度变形要求. \n");
    } else {
        Put(rtf, "    按照规范要求,  f > [f] = %.2f (mm)\n", limit);
        Warn(rtf, 4, "不满足挠度变形要求。\n");
    }
    Put(rtf, "    注意: 当计算截面位于构件正中时, 此项计算才有意义。\n");
    return 1;
}

}  // namespace tendoncalc::detail

int CWanQuJiSuan::Sheer_Capability(int& section, CRTF* rtf) {
    CWanQuData* d = WanQuData();
    if (!d) return 1;
    const double savedFc = fc;
    // Has to come before ShearNp0 and the resistance formulas, which read the member fc. Each
    // return after this point must restore savedFc, or later stages would use the altered
    // strength.
    Get_Sheer_fc(d->nConcreteGrade, savedFc, fc);
    const double gd = d->dGammaDShear;
    const double V = tendoncalc::detail::DesignShear(*d);
    const double np0 = tendoncalc::detail::ShearNp0(*this);
    const double b = d->dB, h0 = dH0;
    double alfah = 1;
    JiSuan_alfah(calcframe::ClampToInt(d->dH, 800, 1100), alfah);
    const double vc = 0.07 * alfah * fc * b * h0;
    double hb = 0, alfa = 0;
    Get_hb(hb);
    Get_Sheer_alfa(hb, alfa);
    const double vmax = Ratio(alfa * fc * b * h0, gd);
    Put(rtf, "\n");
    ++section;
    Put(rtf, "%d、斜截面抗剪承载力计算\n", section);
    Put(rtf, "\n");
    if (V > vmax) {
        Put(rtf, "    V = %.2f(kN) > (1/γ`d~)%.2ff`c~bh`0~ = %.2f(kN)。\n ", V / 1000, alfa, vmax / 1000);
        Warn(rtf, 3, "抗剪计算截面尺寸不够, 请考虑加大截面尺寸。\n");
        fc = savedFc;
        return 1;
    }
    Put(rtf, "    V = %.2f(kN) ≤ (1/γ`d~)%.2ff`c~bh`0~ = %.2f(kN)。\n ", V / 1000, alfa, vmax / 1000);
    Put(rtf, "   抗剪计算截面尺寸满足要求。\n");
    // Required stirrup area per mm of length, never below zero. A demand V·gd of 720 kN less 300
    // kN of concrete and 100 kN of prestress leaves 320 kN; with fyv = 210 and h0 = 900 that is
    // about 1.354 mm²/mm, shown as 1354 mm²/m.
    double q = std::max(Ratio(V * gd - vc - 0.05 * np0, 1.25 * dFyv * h0), 0.0);
    if (q < b * dRhoSvMin) {
        Put(rtf, "    计算配箍率 A`v~/bs = %.2f%% < 最小配箍率 ρ`min~ = %.2f%%。", 100 * Ratio(q, b), 100 * dRhoSvMin);
        Put(rtf, "按最小配箍率配筋验算。\n");
        q = b * dRhoSvMin;
        Put(rtf, "    需要箍筋截面面积:  A`sv~/s = %.3f(mm^2~/m)\n", 1000 * q);
    } else {
        Put(rtf,
            "    计算箍筋截面面积:  A`sv~/s = (Vγ`d~-0.07α`h~f`c~bh`0~-0.05N`p0~)/(1.25f`yv~h`0~) = %.3f(mm^2~/m)\n",
            1000 * q);
    }
    const double provided = GuJinArea(*d);
    Put(rtf, "    实配箍筋截面面积:  A`sv~/s = %.3f(mm^2~/m)\n", provided);
    // No stirrups entered means no verdict line, only the required and provided areas.
    if (provided > kFlexEps) {
        if (provided + kFlexEps > 1000 * q)
            Put(rtf, "    箍筋配置满足要求。\n");
        else
            Warn(rtf, 4, "箍筋配置不满足要求。\n");
    }
    fc = savedFc;
    return 1;
}

int CWanQuJiSuan::Xjm_KangLie(int& section, CRTF* rtf) {
    const CWanQuData* d = WanQuData();
    if (!d) return 1;
    // Uses the fPsiF share of the variable load, whereas the deflection stage takes fPsiQ.
    const float ms = d->fMg + d->fPsiF * d->fMq, vs = d->fVg + d->fPsiF * d->fVq;
    return tendoncalc::detail::InclinedCrackStage(*this, section, rtf, ms, vs);
}

int CWanQuJiSuan::BianXingNaoDu(int& section, CRTF* rtf) {
    return tendoncalc::detail::DeflectionStage(*this, section, rtf, 0.425 * Ec * dI0);
}
