// The axial-tension member's construction stage and the local compression
// under its anchorages.

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include "axial_detail.h"
#include "tendoncalc/zhouxin_jisuan.h"

using tendoncalc::axial::BarArea;
using tendoncalc::axial::Warning;

// Writes the stress check at release: the tendon force left after sigmaLI is taken off, spread
// over StressArea(), against 0.8 of fckPre. It returns 1 whether the check passes or not, so the
// verdict is only in the text. With 1000 N/mm2 left, Ap 1000 mm2 and an area of 50000 mm2, sigcc
// is 20; fckPre 30 gives a limit of 24.
int CZhouXinJiSuan::ConstructionPhase(CRTF* rtf) {
    rtf->InsertText("\n");
    rtf->InsertText("二、施工阶段的验算\n");
    rtf->InsertText("\n");
    rtf->InsertText("    张拉钢筋时混凝土法向应力验算(未考虑构件自重或其它施工荷载) \n");
    rtf->InsertText("\n");
    const double sigcc = (SigconAtTensioning() - sigmaLI) * Ap / StressArea();
    rtf->InsertText("    放张时的混凝土压应力为 σ`cc~ =  %.2f  (N/mm^2~)\n", sigcc);
    const double limit = static_cast<double>(0.8f) * fckPre;
    // The tolerance sits on the limit side, so a stress equal to the limit passes.
    if (limit + 1e-6 > sigcc) {
        rtf->InsertText("    截面混凝土法向压应力σ`cc~ =  %.2f ≤ 0.8f`ck~' =  %.2f  (N/mm^2~) \n", sigcc, limit);
        rtf->InsertText("    混凝土法向应力符合要求。\n");
    } else {
        rtf->InsertText("    截面混凝土法向压应力σ`cc~ =  %.2f > 0.8f`ck~' =  %.2f  (N/mm^2~) \n", sigcc, limit);
        rtf->InsertText(Warning("混凝土法向应力不符合要求。\n"));
    }
    return 1;
}

// The result tells which branch was reported, not whether the member passed: 1 comes only from the
// reinforced branch, even when its capacity is too small. 0 covers a skipped check, a failed size
// check, unusable reinforcement and plain concrete.
int CZhouXinJiSuan::LocalCompress(CRTF* rtf) {
    CZhouXinData& d = *pData;
    if (d.bLocalCompression == 0) return 0;
    int item = 0;
    rtf->InsertText("\n");
    rtf->InsertText("三、锚具下局部受压验算\n");
    rtf->InsertText("\n");
    rtf->InsertText("%d、端部受压区截面尺寸验算\n", ++item);
    // For Ab 90000 and Al 40000 this is 1.5. The absolute value keeps the root real if one area is
    // negative.
    const double betaL = std::sqrt(std::fabs(d.dAb / d.dAl));
    double betaC = 1.0;
    Get_eta(d, betaC);
    const double fl = 1.2 * d.dGamma0 * SigconAtTensioning() * Ap;
    double aln = d.dAl - d.dDuctArea;
    if (aln < 1e-6) {
        // The floor lets the report go on with a resistance near zero, so an ordinary tendon force
        // then fails the size check.
        aln = 1e-6;
        tell_error1(0, "砼局部受压面积小于孔道面积!");
    }
    const double r1 = 1.35 * betaC * betaL * fcPre * aln;
    rtf->InsertText("    局部受压面上作用的局部压力设计值  F`l~ = 1.2γ`0~σ`con~A`p~ = %.2f(kN)。\n", fl / 1000);
    rtf->InsertText("    1.35β`c~β`l~f`c~A`ln~= %.2f(kN)。\n", r1 / 1000);
    if (fl + 1e-6 < r1) {
        rtf->InsertText("    截面尺寸限值 %.2f ≥ 局部压力设计值 F`l~ = %.2f (kN) \n", r1 / 1000, fl / 1000);
        rtf->InsertText("    局部受压截面尺寸符合要求。\n");
    } else {
        rtf->InsertText("    截面尺寸限值 %.2f < 局部压力设计值 F`l~ = %.2f (kN)\n", r1 / 1000, fl / 1000);
        rtf->InsertText(Warning("局部受压截面尺寸不符合要求。\n"));
        // The capacity part is left out once the section itself is too small.
        return 0;
    }
    rtf->InsertText("\n");
    rtf->InsertText("%d、局部受压承载力验算\n", ++item);
    rtf->InsertText("\n");

    double acor = 0, rhoV = 0, betaCor = 0, m = 0;
    if (d.nIndirectForm == 1) {
        const LocGJ1& t = d.aGrid[0];
        const LocGJ1& l = d.aGrid[1];
        acor = std::min(static_cast<double>(t.fLength) * l.fLength, d.dAb);
        betaCor = std::sqrt(acor / d.dAl);
        if (l.fSpacing * acor < 1e-6) return 0;
        // Volume of steel per volume of core: five bars of 50 mm2 and length 200 each way, spacing
        // 50 and core 40000 give 100000 / 2000000 = 0.05.
        rhoV = (t.nCount * BarArea(t.nDiameter) * t.fLength + l.nCount * BarArea(l.nDiameter) * l.fLength) /
               (l.fSpacing * acor);
        m = std::floor(std::min(t.fLength, l.fLength) / t.fSpacing);
    } else if (d.nIndirectForm == 2) {
        const LocGJ2& s = d.spiral;
        acor = std::min(0.7853981633974483 * s.fCoreDiameter * s.fCoreDiameter, d.dAb);
        betaCor = std::sqrt(acor / d.dAl);
        if (s.fCoreDiameter * s.fPitch < 1e-6) return 0;
        rhoV = 4 * BarArea(s.nDiameter) / (s.fCoreDiameter * s.fPitch);
        m = std::floor(s.fCoreDiameter / s.fPitch);
    }
    // Four intervals need five layers; two would need three, which is raised to four.
    const double minimum = std::max(m + 1, 4.0);
    double alpha = 1.0;
    Get_ZheJianXS(d, alpha);
    const double r2 = 0.9 * (betaC * betaL * fcPre + 2 * alpha * rhoV * betaCor * fy) * aln;
    if (acor >= d.dAl && d.nIndirectForm != 0) {
        rtf->InsertText("    间接钢筋的承载力 0.9(β`c~β`l~f`c~+2αρ`v~β`cor~f`y~)A`ln~ = %.2f (kN) \n", r2 / 1000);
        if (r2 > fl) {
            rtf->InsertText("    局压设计值 %.2f(kN) ≤ 局压承载力 F`l~ = %.2f (kN)\n", fl / 1000, r2 / 1000);
            if (d.nIndirectForm == 1) rtf->InsertText("    方格网钢筋应最少配置 %.0f 片 \n", minimum);
            else rtf->InsertText("    螺旋式钢筋应最少配置 %.0f 圈 \n", minimum);
            rtf->InsertText("    局部受压计算的承载力满足要求。\n");
        } else {
            rtf->InsertText("    局压设计值 %.2f(kN) > 局压承载力 F`l~ = %.2f (kN)\n", fl / 1000, r2 / 1000);
            rtf->InsertText(Warning("局部受压计算的承载力不满足要求。\n"));
        }
        return 1;
    }
    // This is two thirds of r1, so a load of 1200 kN can pass the size limit of 1350 kN and still
    // fail here at 900 kN.
    const double r3 = 0.9 * betaL * betaC * fcPre * aln;
    if (d.nIndirectForm != 0)
        rtf->InsertText("    间接钢筋核芯面积 A`cor~ = %.2f < 局部受压面积 A`l~ = %.2f (mm^2~)\n", acor, d.dAl);
    if (fl + 1e-6 < r3) {
        rtf->InsertText("    素混凝土局部受压承载力 0.9β`c~β`l~f`c~A`ln~ = %.2f (kN) ≥ 局部压力设计值 F`l~。 \n", r3 / 1000);
        rtf->InsertText("    局部受压承载力满足要求。");
    } else {
        rtf->InsertText(Warning("局部受压承载力不满足要求。"));
    }
    return 0;
}
