// The axial-tension member's report: the head, the input and the service
// stage (bearing capacity, losses, crack resistance).

#include <cmath>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include "axial_detail.h"
#include "tendoncalc/zhouxin_jisuan.h"

using tendoncalc::axial::kSmallFpy;
using tendoncalc::axial::Warning;

namespace {

constexpr const char* kAxialDashes = "-------------------------------------------------------------------\n";

}  // namespace

// Returns 1 even when there is no writer or member and nothing is written. Ini_Data must have run,
// since the sections print areas and strengths held in this object.
int CZhouXinJiSuan::CreateJss(int, CRTF* rtf) {
    if (!rtf || !pData) return 1;
    rtf->InsertText("\n");
    rtf->InsertText(kAxialDashes);
    rtf->InsertText("计算项目: %s\n", pData->m_strCaption);
    rtf->InsertText(kAxialDashes);
    rtf->InsertText("[ 计算条件 ]\n");
    pData->Out_TiaoJian(rtf);
    rtf->InsertText("[ 计算结果 ]\n");
    WorkPhase(rtf);
    ConstructionPhase(rtf);
    if (pData->nTensionMethod != 0) LocalCompress(rtf);
    return 1;
}

int CZhouXinJiSuan::WorkPhase(CRTF* rtf) {
    rtf->InsertText("\n");
    rtf->InsertText("一、使用阶段的计算\n");
    rtf->InsertText("\n");
    // One counter numbers the headings of this stage; each part raises it only when it prints a
    // heading.
    int item = 0;
    ChengZaiLi(rtf, item);
    // Must precede the crack check, which reads the sigmaL and dSigL5 set here.
    PreLoss(rtf, item, *pData);
    Crack_LieFeng(rtf, item);
    return 1;
}

int CZhouXinJiSuan::ChengZaiLi(CRTF* rtf, int& item) {
    const double n = DesignTension();
    ++item;
    rtf->InsertText("%d、承载力计算\n", item);
    rtf->InsertText("\n");
    rtf->InsertText("    承载力主要是确定预应力钢筋的截面面积。\n");
    rtf->InsertText("\n");
    rtf->InsertText("    预应力钢筋截面面积为  %.0f (mm^2~)\n", Ap);
    rtf->InsertText("    非预应力钢筋截面面积为  %.0f (mm^2~)\n", As);
    // The verdict and the area asked for stand on the tension printed,
    // which includes γRE.
    const double capacity = fpy * Ap + fy * As;
    const double divisor = std::fabs(fpy) < kSmallFpy ? static_cast<double>(kSmallFpy) : fpy;
    const double required = (n - fy * As) / divisor;
    // For a positive fpy, comparing areas is the same as comparing N with fpy·Ap + fy·As. Equality
    // passes.
    if (required <= Ap) {
        rtf->InsertText("    轴向拉力设计值 N =  %.3f (kN) < f`py~A`p~+f`y~A`s~=%.3f (kN)\n", n / 1000, capacity / 1000);
        rtf->InsertText("    截面承载力符合要求\n");
    } else {
        rtf->InsertText("    轴向拉力设计值 N =  %.3f (kN) > f`py~A`p~+f`y~A`s~=%.3f (kN)\n", n / 1000, capacity / 1000);
        rtf->InsertText("    预应力钢筋截面面积应为  %.0f (mm^2~) \n", required);
        rtf->InsertText(Warning("截面承载力不符合要求\n"));
    }
    rtf->InsertText("\n");
    // This ratio stands on the gross area, the one ρmin is compared with. Ap = 500 and As = 800 in
    // 200 × 250 give 2.6 %. Falling short adds a warning but does not change the return value.
    const double rho = (Ap + As) / Get_JMArea();
    if (rho < dMinRatio) {
        rtf->InsertText(Warning("实配钢筋配筋率 A`p~+A`s~/A=%.2f %% <  截面最小配筋率 ρ`min~=%.2f%%\n"), 100 * rho,
                        100 * dMinRatio);
    } else {
        rtf->InsertText("    实配钢筋配筋率 A`p~+A`s~/A=%.2f %%\n", 100 * rho);
    }
    return 1;
}

void CZhouXinJiSuan::PreLoss5(tendoncalc::PrestressLosses& loss) {
    const CZhouXinData& d = *pData;
    const bool pre = Pretensioned();
    const double area = StressArea();
    // The section is in uniform tension with its steel shared between two sides, so ρ takes half
    // of it: 1300 / (2 × 43800) is about 0.0148.
    const double rho = (Ap + As) / (2 * area);
    double sigpc = (sigcon - sigmaLI) * Ap / area;
    // The cap keeps σpc/f'cu at 0.5 or below, so the numerator of the next formula cannot exceed
    // 185 pretensioned or 175 post-tensioned.
    if (sigpc > 0.5 * fcuPre) sigpc = 0.5 * fcuPre;
    // Post-tensioned with σpc = 8, f'cu = 40 and ρ = 0.01: (35 + 56) / 1.15 is about 79.1 N/mm².
    const double sigl5 = ((pre ? 45 : 35) + 280 * sigpc / fcuPre) / (1 + 15 * rho);
    loss[4][0] = loss[4][1] = sigl5;
    // The environment and the time act on the value σpc takes only.
    dSigL5 = sigl5;
    if (d.nEnvironment == 0) dSigL5 *= 0.5;
    if (d.nEnvironment == 2) dSigL5 *= 1.3;
    // Zero days means no time correction; the formula itself would give 0 and wipe out the loss.
    // The factor is 0.8 at 60 days, 1 at 120, and approaches 4/3.
    if (d.nDaysToLoad != 0) {
        const double t = d.nDaysToLoad;
        dSigL5 *= 4 * t / (120 + 3 * t);
    }
}

int CZhouXinJiSuan::PreLoss(CRTF* rtf, int& item, CZhouXinData& data) {
    tendoncalc::PrestressLosses loss{};
    CYYL::PreLoss(data, loss);
    // Has to follow the shared step: it reads sigmaLI and puts its own σl5 in row 4 of the table,
    // which the second-stage sum then uses.
    PreLoss5(loss);
    const bool pre = data.nTensionMethod == 0;
    // Row k of the table holds σl(k+1). After transfer a pretensioned member loses only σl5; a
    // post-tensioned one loses σl4, σl5 and σl6.
    const double sigmaLII = pre ? loss[4][0] : loss[3][0] + loss[4][0] + loss[5][0];
    sigmaL = sigmaLI + sigmaLII;
    if (sigmaL > sigcon) {
        tell_error1(0, "计算出的总预应力损失σ=%.3f>σcon=%.3f张拉控制应力，程序取σ=σcon。", sigmaL, sigcon);
        sigmaL = sigcon;
    }
    // The total loss has a lower bound, 100 N/mm² pretensioned and 80 post-tensioned: a computed
    // post-tensioned loss of 65 is taken as 80.
    const double floor = pre ? 100 : 80;
    if (sigmaL < floor) sigmaL = floor;
    // Without tendons there is no prestress to lose. The return comes before the counter rises, so
    // the crack check takes the number this section would have had.
    if (!(Ap > 0)) {
        sigmaLI = 0;
        sigmaL = 0;
        return 1;
    }
    ++item;
    rtf->InsertText("\n");
    rtf->InsertText("%d、预应力损失\n", item);
    rtf->InsertText("\n");
    rtf->InsertText("    张拉端锚具变形和钢筋内缩引起的预应力损失：σ`l1~ = %.2f  (N/mm^2~)\n", loss[0][0]);
    rtf->InsertText("    预应力钢筋与孔道壁之间的摩擦引起的预应力损失：σ`l2~ = %.2f (N/mm^2~)\n", loss[1][0]);
    if (pre)
        rtf->InsertText("    受张拉的钢筋与承受拉力的设备之间的温差引起的预应力损失：σ`l3~ = %.2f  (N/mm^2~)\n",
                        loss[2][0]);
    rtf->InsertText("    预应力钢筋的应力松弛引起的应力损失：σ`l4~ = %.2f (N/mm^2~)\n", loss[3][0]);
    rtf->InsertText("    由于砼的收缩徐变引起的预应力损失：σ`l5~ = %.2f  (N/mm^2~)\n", loss[4][0]);
    if (!pre)
        rtf->InsertText("    用螺旋式预应力钢筋的环形构件的预应力损失：σ`l6~ = %.2f (N/mm^2~)\n", loss[5][0]);
    rtf->InsertText("\n    第一阶段预应力损失：σ`1~ = %.2f (N/mm^2~)", sigmaLI);
    rtf->InsertText("\n    第二阶段预应力损失：σ`2~ = %.2f (N/mm^2~)", sigmaLII);
    // The two stage values above are printed as computed, while this total has been through the
    // bounds, so it need not equal their sum.
    rtf->InsertText("\n    总预应力损失：σ`l~ = %.2f (N/mm^2~) \n", sigmaL);
    return 1;
}

int CZhouXinJiSuan::Crack_LieFeng(CRTF* rtf, int& item) {
    const CZhouXinData& d = *pData;
    // Keeps the two divisions below away from zero; the raised value stays in the object.
    if (A0 < 1e-6) A0 = 1e-6;
    const float shortTerm = d.fNg + d.fNq;
    const float longTerm = d.fPsiQ * d.fNq + d.fNg;
    // Loads alone act on the transformed area A0: 300 + 100 = 400 kN on 46800 mm² gives 8.55
    // N/mm².
    const double sigsc = shortTerm * 1000 / A0;
    const double siglc = longTerm * 1000 / A0;
    ++item;
    rtf->InsertText("\n");
    rtf->InsertText("%d、轴心受拉构件使用阶段的抗裂度验算\n", item);
    rtf->InsertText("\n");
    // Creep and shrinkage put the ordinary bars in compression, which takes dSigL5 · As off the
    // tendon force. For a post-tensioned member with σcon = 1000, sigmaL = 200, Ap = 500, dSigL5 =
    // 80, As = 800 and An = 43800: (400000 − 64000) / 43800 = 7.67 N/mm².
    const double sigpc = ((sigcon - sigmaL) * Ap - dSigL5 * As) / StressArea();
    // Any other grade prints the heading and no check.
    if (d.nCrackGrade == 0) Crack_LieFeng_A(sigsc, sigpc, rtf);
    else if (d.nCrackGrade == 1) Crack_LieFeng_B(sigsc, siglc, sigpc, rtf);
    return 1;
}

int CZhouXinJiSuan::Crack_LieFeng_A(double sigsc, double sigpc, CRTF* rtf) {
    rtf->InsertText("    按一级抗裂度构件计算。\n");
    rtf->InsertText("    荷载效应的短期组合下抗裂验算边缘的混凝土的法向应力σ`sc~ =   %.2f  (N/mm^2~)\n", sigsc);
    rtf->InsertText("    扣除全部预应力损失后在抗裂验算边缘混凝土的预压应力 σ`pc~ =  %.2f  (N/mm^2~)\n", sigpc);
    // No net tension is allowed, and exactly zero already counts as failing. With 8.55 against
    // 7.67 the check fails by 0.88 N/mm².
    if (sigsc - sigpc < 0) {
        rtf->InsertText("    混凝土法向拉应力合力值 σ`sc~ - σ`pc~ = %.2f(N/mm^2~)< 0 。 \n", sigsc - sigpc);
        rtf->InsertText("    构件验算证明不出现裂缝 \n");
        return 1;
    }
    rtf->InsertText("    混凝土法向拉应力合力 σ`sc~ - σ`pc~ =  %.2f(N/mm^2~) > 0 。\n", sigsc - sigpc);
    rtf->InsertText(Warning("构件可能出现裂缝，不满足要求。\n"));
    return 0;
}

int CZhouXinJiSuan::Crack_LieFeng_B(double sigsc, double siglc, double sigpc, CRTF* rtf) {
    if (ftk < 1e-6) {
        tell_error(0, "    砼的抗裂强度有误。");
        ftk = 10.0;
    }
    rtf->InsertText("    按B级抗裂度构件计算。\n");
    rtf->InsertText("    荷载效应的短期组合下抗裂验算边缘的混凝土法向应力σ`sc~ =   %.2f  (N/mm^2~)\n", sigsc);
    rtf->InsertText("    荷载效应的长期组合下抗裂验算边缘的混凝土法向应力σ`lc~ =   %.2f  (N/mm^2~)\n", siglc);
    rtf->InsertText("    扣除全部预应力损失后抗裂验算边缘的混凝土预压应力 σ`pc~ =  %.2f  (N/mm^2~)\n", sigpc);
    // Under the short-term loads tension up to this limit is accepted: 0.88 passes against 1.0 ×
    // 2.01.
    const double limit = pData->dAlphaCt * ftk;
    bool holds = true;
    rtf->InsertText("    在荷载效应的短期组合下\n");
    if (sigsc - sigpc < limit) {
        rtf->InsertText("    混凝土法向拉应力合力值 σ`sc~ - σ`pc~ =  %.2f  < α`ct~γf`tk~  =  %.2f  (N/mm^2~)\n",
                        sigsc - sigpc, limit);
        rtf->InsertText("    满足要求。\n");
    } else {
        rtf->InsertText("    混凝土法向拉应力合力值 σ`sc~ - σ`pc~ =  %.2f  > α`ct~γf`tk~  =  %.2f  (N/mm^2~)\n",
                        sigsc - sigpc, limit);
        rtf->InsertText(Warning("不满足要求。\n"));
        holds = false;
    }
    rtf->InsertText("    在荷载效应的长期组合下\n");
    // The long-term loads may leave no tension at all. With ψ = 0.5 they are 350 kN, or 7.48
    // N/mm², and 7.48 − 7.67 is negative, so this part passes.
    if (siglc - sigpc < 0) {
        rtf->InsertText("    混凝土法向拉应力合力值 σ`lc~ - σ`pc~ =  %.2f  <  0  (N/mm^2~)\n", siglc - sigpc);
        rtf->InsertText("    满足要求。\n");
    } else {
        rtf->InsertText("    混凝土法向拉应力合力值 σ`lc~ - σ`pc~ =  %.2f  >  0  (N/mm^2~)\n", siglc - sigpc);
        rtf->InsertText(Warning("不满足要求。\n"));
        holds = false;
    }
    // Both combinations are printed in full even after the first fails; the member passes only
    // when both hold.
    if (holds) rtf->InsertText("    构件抗裂度验算满足要求。 \n");
    else rtf->InsertText(Warning("构件抗裂度验算不满足要求。\n"));
    return holds ? 1 : 0;
}
