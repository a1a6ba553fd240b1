// The construction stage (release and lifting), the local compression
// under the anchorages and the preliminary prestressing area.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/messages.h>

#include "local_stage.h"
#include "stage_detail.h"
#include "tendoncalc/wanqu_jisuan.h"

using tendoncalc::detail::kFlexEps;
using tendoncalc::detail::Put;
using tendoncalc::detail::Ratio;
using tendoncalc::detail::Warn;

double CWanQuJiSuan::DiaoZhuang() {
    const CWanQuData* d = WanQuData();
    return d ? d->DiaoYunM_W() : 0.0;
}

// Checks the two edge stresses under prestress alone, then again with the lifting moment added.
// Without tension tendons it stops after the introductory lines.
int CWanQuJiSuan::ConstructionPhase(CRTF* rtf) {
    const CWanQuData* d = WanQuData();
    if (!d) return 1;
    Put(rtf, "\n");
    Put(rtf, "二、施工阶段的验算(预应力施工条件下的应力验算)\n");
    Put(rtf, "\n");
    Put(rtf, "    假定施工阶段不允许出现裂缝。\n");
    Put(rtf, "    截面抵抗矩的塑性系数：γm = %.2f。\n", dGammaM);
    if (Ap <= 0) {
        Put(rtf, "    配置的预应力钢筋为0，程序中断推出。");
        return 1;
    }
    const double M = DiaoZhuang();
    // Just sigmaLI and sigmaLIC come off the jacking stress here, where Get_ksib takes off sigmaL,
    // so the force is the one acting at this early stage.
    const double npA = (sigcon - sigmaLI) * Ap, npB = (sigconC - sigmaLIC) * dApC;
    // The floor keeps the division for e below from failing when the forces cancel.
    const double np = std::max(npA + npB, kFlexEps);
    const bool net = !Pretensioned();
    const double area = net ? An : A0, y = net ? dYn : dY0, inertia = net ? dIn : dI0;
    const double ep = net ? dEpn : dEp0, epC = net ? dEpnC : dEp0C;
    // The compression-side tendons lie across the centroid, so their moment is subtracted. Forces
    // of 1000 kN at 300 mm and 200 kN at 350 mm give e = (300 - 70) / 1200 m = 192 mm.
    const double e = (npA * ep - npB * epC) / np;
    const double h = d->dH;
    // This edge lies opposite the main tendons, where the eccentric force pulls. With np = 1.2e6
    // N, area = 3e5 mm², e = 200 mm, h - y = 500 mm and inertia = 1e10 mm⁴ the stress is 4 - 12 =
    // -8 N/mm², a tension.
    const double sigct = Ratio(np, area) - Ratio((h - y) * np * e, inertia);
    const double sigcc = Ratio(np, area) + Ratio(y * np * e, inertia);
    Put(rtf, "\n");
    Put(rtf, "%d、施工阶段放松钢筋时的验算\n", 1);
    Put(rtf, "\n");
    PrintConstruction(rtf, sigct, sigcc);
    Put(rtf, "\n");
    Put(rtf, "%d、吊装时的验算: 只有计算截面在吊点位置时有效\n", 2);
    Put(rtf, "\n");
    // A positive lifting moment acts in the same sense as the eccentric prestress: it lowers σct
    // and raises σcc.
    PrintConstruction(rtf, sigct - Ratio((h - y) * M, inertia), sigcc + Ratio(y * M, inertia));
    return 1;
}

void CWanQuJiSuan::PrintConstruction(CRTF* rtf, double sigct, double sigcc) {
    // With γm = 1.5 and ftk = 2.4 the tension limit is 2.52 N/mm², so σct = -2 passes and -3
    // fails.
    const double t = 0.7 * dGammaM * ftk, c = 0.85 * fck;
    // Compression is positive: the edge is in tension only when σct < 0.
    const double tension = sigct < 0 ? -sigct : sigct;
    if (sigct < 0 && tension > t) {
        Put(rtf, "    施工阶段计算截面边缘的混凝土拉应力：σ`ct~ = %.2f > 0.7γf`tk~' = %.2f (N/mm^2~)\n", tension, t);
        Warn(rtf, 4, "验算表明不满足要求。\n");
    } else {
        Put(rtf, "    施工阶段计算截面边缘的混凝土拉应力：σ`ct~ = %.2f ≤ 0.7γf`tk~' = %.2f (N/mm^2~)\n", tension, t);
        Put(rtf, "    验算表明满足要求。\n");
    }
    if (sigcc > c) {
        Put(rtf, "    施工阶段计算截面边缘的混凝土压应力：σ`cc~ = %.2f > 0.85f`ck~' = %.2f (N/mm^2~)\n", sigcc, c);
        Warn(rtf, 4, "验算表明不满足要求。\n");
    } else {
        Put(rtf, "    施工阶段计算截面边缘的混凝土压应力：σ`cc~ = %.2f ≤ 0.85f`ck~' = %.2f (N/mm^2~)\n", sigcc, c);
        Put(rtf, "    验算表明满足要求。\n");
    }
}

namespace tendoncalc::detail {

// Compares the anchorage force with the section-size limit, then with the capacity of plain or
// confined concrete. A failed size check does not end the stage.
int LocalStage(CWanQuJiSuan& c, CRTF* rtf, const LocalForm& form, const std::array<int, 4>& counts,
               LocalFactorsOf factors) {
    CWanQuData* d = c.WanQuData();
    if (!d || !d->bLocalCompression) return 0;
    Put(rtf, "\n");
    Put(rtf, form.heading);
    Put(rtf, "\n");
    int k = 1;
    Put(rtf, "%d、端部受压区截面尺寸验算\n", k);
    Put(rtf, "\n");
    const double al = d->dAl, ab = d->dAb;
    double betaL = 0;
    if (al > kFlexEps) {
        // For Al = 40000 and Ab = 160000 mm², βl is √4 = 2. Without a usable Al an error is
        // reported and the stage goes on with βl = 0.
        betaL = std::sqrt(std::fabs(ab / al));
    } else {
        tell_error1(0, "弯曲构件局压计算时计算底面积错误!");
    }
    const LocalFactors f = factors(c, betaL);
    // Over-tensioning raises the jacking stress of this stage only.
    const double sigcon = d->nOverTension ? c.sigcon * d->dOverTensionFactor : c.sigcon;
    const double Fl = 1.2 * d->dGamma0 * sigcon * c.Ap;
    int bundlesT = 0, bundlesC = 0;
    for (int i = 0; i < counts[0]; ++i) bundlesT += d->rows.at(static_cast<std::size_t>(i)).nPTBundles;
    for (int j = 0; j < counts[1]; ++j) bundlesC += d->rows.at(static_cast<std::size_t>(j)).nPCBundles;
    // Ducts take away bearing area. Two 55 mm ducts remove about 4750 mm², leaving 35250 of 40000.
    // If nothing is left, the tiny area set below lets the report continue with capacities near
    // zero.
    double aln = al - std::numbers::pi / 4 * d->fPTDuctDia * d->fPTDuctDia * bundlesT -
                 std::numbers::pi / 4 * d->fPCDuctDia * d->fPCDuctDia * bundlesC;
    if (aln < kFlexEps) {
        tell_error1(0, "砼局部受压面积小于孔道面积!");
        aln = kFlexEps;
    }
    const double fcl = c.fc * d->dStrengthRatio;
    const double Fs = f.size * f.bearing * fcl * aln;
    Put(rtf, "    局部受压面上作用的局部压力设计值  F`l~ = 1.2γ`0~σ`con~A`p~ = %.2f(kN)。\n", Fl / 1000);
    Put(rtf, form.sizeLine, Fs / 1000);
    if (Fs <= Fl + kFlexEps) {
        Put(rtf, "    截面尺寸限值 %.2f < 局部压力设计值 F`l~ = %.2f (kN)\n", Fs / 1000, Fl / 1000);
        Warn(rtf, 4, "局部受压面积不符合要求。\n");
    } else {
        Put(rtf, "    截面尺寸限值 %.2f ≥ 局部压力设计值 F`l~ = %.2f (kN) \n", Fs / 1000, Fl / 1000);
        Put(rtf, "    局部受压截面尺寸符合要求。\n");
    }
    Put(rtf, "\n");
    ++k;
    Put(rtf, "%d、局部受压承载力验算\n", k);

    const int kind = d->nIndirectForm == 1 || d->nIndirectForm == 2 ? d->nIndirectForm : 0;
    double acor = 0, betaCor = 0, rhoV = 0, count = 0;
    if (kind == 1) {
        const LocGJ1& g1 = d->aGrid[0];
        const LocGJ1& g2 = d->aGrid[1];
        const double l1 = g1.fLength, l2 = g2.fLength, s = g1.fSpacing;
        acor = std::min(l1 * l2, ab);
        betaCor = al > kFlexEps ? std::sqrt(std::max(acor / al, 0.0)) : 0.0;
        // Without spacing or core area there is no steel ratio to form, so the stage ends here
        // before dividing by zero.
        if (s * acor < kFlexEps) return 0;
        // Volume of steel in one mesh over the core volume per spacing. Four 50.3 mm² bars each
        // way, 200 mm long, with a 200 × 200 core and s = 50 give 80480 / 2000000 = 0.040.
        rhoV = (g1.nCount * c.GJ_area(g1.nDiameter) * l1 + g2.nCount * c.GJ_area(g2.nDiameter) * l2) / (acor * s);
        count = std::floor(std::min(l1, l2) / s);
    } else if (kind == 2) {
        const double dcor = d->spiral.fCoreDiameter, s = d->spiral.fPitch, bar = d->spiral.nDiameter;
        acor = std::min(static_cast<double>(std::numbers::pi_v<float> / 4) * dcor * dcor, ab);
        betaCor = al > kFlexEps ? std::sqrt(std::max(acor / al, 0.0)) : 0.0;
        if (dcor * s < kFlexEps) return 0;
        // The same ratio for a spiral, 4·(π·bar² / 4) / (dcor·s): an 8 mm bar, a 200 mm core and a
        // 50 mm pitch give 0.020.
        rhoV = std::numbers::pi * bar * bar / (dcor * s);
        count = std::floor(dcor / s);
    }
    // One more than the whole spacings, and at least 4: 200 / 50 gives 5, while 100 / 50 gives 3
    // and is raised to 4.
    count = std::max(count + 1, 4.0);

    // Steel whose core is smaller than the loaded area cannot confine it, so the member is checked
    // as plain concrete.
    if (kind == 0 || acor < al) {
        const double fu = f.capacity * f.bearing * fcl * aln;
        if (kind != 0) Put(rtf, "    间接钢筋核芯面积 A`cor~ = %.2f < 局部受压面积 A`l~ = %.2f (mm^2~)\n", acor, al);
        if (fu > Fl + kFlexEps) {
            Put(rtf, form.plainPass, fu / 1000, Fl / 1000);
            Put(rtf, "    局部受压承载力满足要求。");
        } else {
            Put(rtf, form.plainFail, fu / 1000, Fl / 1000);
            Warn(rtf, 4, "局部受压承载力不满足要求。");
        }
        return 0;
    }
    const double fu = f.capacity * (f.bearing * fcl + 2 * f.alpha * rhoV * betaCor * c.fy) * aln;
    Put(rtf, form.indirectLine, fu / 1000);
    if (fu <= Fl) {
        Put(rtf, "    局压设计值 F`l~ = %.2f(kN) > 局压承载力 = %.2f (kN)\n", Fl / 1000, fu / 1000);
        Warn(rtf, 4, "局部受压计算的承载力不满足要求。\n");
        return 1;
    }
    Put(rtf, "    局压设计值 F`l~ = %.2f(kN) ≤ 局压承载力 = %.2f (kN)\n", Fl / 1000, fu / 1000);
    Put(rtf, kind == 1 ? "    方格网钢筋应最少配置 %.0f 片 \n" : "    螺旋式钢筋应最少配置 %.0f 圈 \n", count);
    Put(rtf, "    局部受压计算的承载力满足要求。\n");
    return 1;
}

}  // namespace tendoncalc::detail

namespace {

constexpr double kGammaDLocal = 1.1;

const tendoncalc::detail::LocalForm kLocal1998{
    "三、锚具下局部受压验算\n",
    "    (1/γ`d~)1.5ηβf`c~A`ln~ = %.2f(kN)。\n",
    "    素混凝土局部受压承载力 (1/γ`d~)(ηβf`c~)A`ln~ = %.2f (kN) ≥ 局部压力设计值 F`l~ = %.2f (kN)。 \n",
    "    素混凝土局部受压承载力 (1/γ`d~)(ηβf`c~)A`ln~ = %.2f (kN) ＜ 局部压力设计值 F`l~ = %.2f (kN)。 \n",
    "    间接钢筋的承载力 (1/γ`d~)(ηβf`c~+2ρ`v~β`cor~f`y~)A`ln~ = %.2f (kN) \n",
};

tendoncalc::detail::LocalFactors Factors1998(CWanQuJiSuan& c, double betaL) {
    double eta = 1;
    if (CWanQuData* d = c.WanQuData()) c.Get_eta(*d, eta);
    return {std::max(betaL * eta, 1.0), 1.5 / kGammaDLocal, 1 / kGammaDLocal, 1.0};
}

}  // namespace

int CWanQuJiSuan::Localcompress(CRTF* rtf) {
    return tendoncalc::detail::LocalStage(*this, rtf, kLocal1998, RowCounts(), Factors1998);
}

// Estimates the tendon force from the moment demand, placing both steel layers at the cover
// distance. It overwrites dH0 with h - c, which BendingStage also reads, so a call between the
// stages changes their result.
double CWanQuJiSuan::PreReinforce(CWanQuData& data) {
    const double c = data.nCover;
    dH0 = data.dH - c;
    const double h0 = dH0, z = h0 - c;
    const float md = (data.fGammaQ * data.fMq + data.fGammaG * data.fMg) * 1e6f;
    const double gd = data.dGammaDBending;
    const double b = data.dB, bf = data.dCompFlangeB, hf = data.dCompFlangeH;
    const double steel = fyc * dAsC;
    // Solves M = b·fc·x·(h0 - x/2) for the smaller root, with t = 2M / (b·fc). For h0 = 550, M =
    // 300 kN·m, b = 300 and fc = 15, t = 133333 and x = 550 - 411 = 139 mm. When no root exists,
    // 2c is used.
    auto depth = [&](double t) {
        const double under = h0 * h0 - t;
        return under >= kFlexEps ? h0 - std::sqrt(under) : 2 * c;
    };
    const double demand = md * gd;
    const bool flanged = data.nSectionType == 1 || data.nSectionType == 2;
    if (!flanged) {
        const double x = depth(Ratio(2 * (demand - steel * z), b * fc));
        return Ratio(steel + b * fc * x, gd);
    }
    const double overhang = std::fabs(bf - b) * hf;
    // If the full flange and the compression steel cannot carry the demand, the block reaches into
    // the web and the overhangs are taken off before solving for x.
    if (steel * z + (h0 - hf / 2) * bf * fc * hf <= demand) {
        const double x = depth(Ratio(2 * (demand - steel * z - (h0 - hf / 2) * overhang * fc), b * fc));
        return Ratio(steel + (overhang + b * x) * fc, gd);
    }
    const double x = depth(Ratio(2 * (demand - steel * z), bf * fc));
    return Ratio(steel + bf * fc * x, gd);
}

// The ordinary tension steel carries its share first and the tendons take the rest; the area is
// negative when that steel alone is enough.
double CWanQuJiSuan::HasYaComman(CWanQuData& data) { return Ratio(PreReinforce(data) - fy * As, fpy); }

// The stages share one section counter, so adding or moving one renumbers the headings after it. A
// 0 from JiBenCanShu ends the run; the later returns are ignored, so a failed check does not stop
// the report.
int CWanQuJiSuan::WorkPhase(CRTF* rtf) {
    int section = 0;
    if (!JiBenCanShu(section, rtf)) return 1;
    PreLoss(section, rtf);
    Load_Capability(section, rtf);
    Zjm_KangLie(section, rtf);
    Sheer_Capability(section, rtf);
    Xjm_KangLie(section, rtf);
    BianXingNaoDu(section, rtf);
    return 1;
}
