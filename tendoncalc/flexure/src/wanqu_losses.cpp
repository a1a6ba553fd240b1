// The loss stage of the flexural member: the losses of every prestressing
// row, their stages and the code minimum, σl5, the report section, the
// precompression the later stages read, and staged tensioning.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>

#include "flexure_detail.h"
#include "tendoncalc/wanqu_jisuan.h"

using tendoncalc::detail::kFlexEps;
using tendoncalc::detail::QuotientOrZero;

namespace {

// Computes how much of the jacking stress each prestressing row loses and what precompression is
// left in the concrete. PreLoss passes each row's geometry to the inherited loss routine through
// fields of the member, averages the first-stage losses by steel area, adds the second stage and
// limits the totals before it writes the report. PreLoss5 needs those averages, which it uses
// through JiSuan_Sigmapc_rou. The stress methods also read centroids, inertias and eccentricities,
// so cross_area must have run before them. PatchPull reuses the loss routine for rows tensioned
// one after another.
constexpr double kDeg = std::numbers::pi / 180;

// The angle change θ from the tensioning end to the section of a curved
// tendon (degrees): beyond the arc's low point the whole end angle.
double AngleChange(const CGJRow& row) {
    const double r = row.fPTRadius;
    if (r < kFlexEps) return 0;
    const double alpha = row.fPTAngle;
    // s is the sine of the angle still left at the section. With r = 10000, an end angle of 30°
    // and a distance of 2500, s = 0.5 − 0.25 = 0.25 and θ = 30 − 14.48 = 15.52°. The min below
    // keeps asin in its domain when the distance is negative.
    const double s = std::sin(alpha * kDeg) - row.fPTJackDist / r;
    if (s >= kFlexEps) return alpha - std::asin(std::min(s, 1.0)) / kDeg;
    return alpha;
}

}  // namespace

int CWanQuJiSuan::PreLoss(int& section, CRTF* rtf) {
    CWanQuData* d = WanQuData();
    if (!d) return 1;
    const auto c = RowCounts();
    // The inherited routine takes its row from these four fields of the member, so their own
    // values are kept here and put back after the loops.
    const double savedRadius = d->dCurveRadius, savedDistX = d->dDistX, savedDuct = d->dDuctArea,
                 savedAngle = d->dAngle;
    tendoncalc::RowLosses rowLosses{};
    tendoncalc::PrestressLosses loss{};
    const double unitT = Get_YYLGJ_A(*d, d->fPTDia), unitC = Get_YYLGJ_A(*d, d->fPCDia);
    double weighted = 0, weightedC = 0;
    for (int i = 0; i < c[0]; ++i) {
        const CGJRow& row = d->rows.at(static_cast<std::size_t>(i));
        d->dCurveRadius = row.fPTRadius;
        d->dDistX = row.fPTJackDist;
        d->dDuctArea = d->fPTDuctDia;
        d->dAngle = AngleChange(row);
        CYYL::PreLoss(*d, loss);
        auto& out = rowLosses.at(static_cast<std::size_t>(i));
        // Index 4 is left out because σl5 is found per zone by PreLoss5. The second index is 0 for
        // the tension zone and 1 for the compression zone.
        for (int k : {0, 1, 2, 3, 5}) out.at(static_cast<std::size_t>(k)) = loss[k][0];
        dRowSigLI.at(static_cast<std::size_t>(i)) = sigmaLI;
        // Rows count by steel area: 1000 mm² at 100 and 3000 mm² at 120 average 460000/4000 = 115
        // N/mm². sigmaLI must be read before the next call overwrites it.
        weighted += d->nPTPerBundle * unitT * row.nPTBundles * sigmaLI;
    }
    for (int j = 0; j < c[1]; ++j) {
        // One row record carries both zones' data, so the index restarts at 0 while the results go
        // behind the c[0] tension rows.
        const CGJRow& row = d->rows.at(static_cast<std::size_t>(j));
        d->dDistX = row.fPCJackDist;
        d->dCurveRadius = 0;
        d->dAngle = 0;
        d->dDuctArea = d->fPCDuctDia;
        CYYL::PreLoss(*d, loss);
        auto& out = rowLosses.at(static_cast<std::size_t>(c[0] + j));
        for (int k : {0, 1, 2, 3, 5}) out.at(static_cast<std::size_t>(k)) = loss[k][1];
        dRowSigLI.at(static_cast<std::size_t>(c[0] + j)) = sigmaLIC;
        weightedC += d->nPCPerBundle * unitC * row.nPCBundles * sigmaLIC;
    }
    // Without steel in a zone its first-stage loss stays as the last call left it.
    if (Ap > kFlexEps) sigmaLI = weighted / Ap;
    if (dApC > kFlexEps) sigmaLIC = weightedC / dApC;
    d->dCurveRadius = savedRadius;
    d->dDistX = savedDistX;
    d->dDuctArea = savedDuct;
    d->dAngle = savedAngle;
    // Must follow the averaging: σl5 rests on the precompression from sigmaLI and sigmaLIC, which
    // until then hold a single row's values.
    PreLoss5(dSigL5, dSigL5C);
    if (Pretensioned()) {
        dSigLII = dSigL5;
        dSigLIIC = dSigL5C;
    } else {
        dSigLII = loss[3][0] + dSigL5 + loss[5][0];
        dSigLIIC = loss[3][1] + dSigL5C + loss[5][1];
    }
    sigmaLI = std::max(sigmaLI, 0.0);
    sigmaLIC = std::max(sigmaLIC, 0.0);
    dSigLII = std::max(dSigLII, 0.0);
    dSigLIIC = std::max(dSigLIIC, 0.0);
    sigmaL = sigmaLI + dSigLII;
    dSigLC = sigmaLIC + dSigLIIC;
    // The cap here and the minimum below change only the totals, so the stage values in the report
    // need not add up to them.
    if (sigmaL > sigcon) {
        tell_error1(0, "计算出的拉区总预应力损失σ=%.3f>σcon=%.3f(张拉控制应力)，程序取σ=σcon。", sigmaL, sigcon);
        sigmaL = sigcon;
    }
    if (dSigLC > sigconC) {
        tell_error1(0, "计算出的压区总预应力损失σ=%.3f>σcon=%.3f(压区张拉控制应力)，程序取σ=σcon。", dSigLC,
                    sigconC);
        dSigLC = sigconC;
    }
    // The code's smallest total loss.
    const double least = Pretensioned() ? 100 : 80;
    auto atLeast = [least](double& total) {
        // Returns 1 when the total stands and 0 when it was raised: a post-tensioned 65 becomes 80
        // with 0, while a total of 0 stays and returns 1.
        if (total >= least || total <= 0) return 1;
        total = least;
        return 0;
    };
    // PreLoss_OutPut reads these flags back to choose its wording, so they are set before it runs.
    vars.SetVar("KXB.RTF.LossLa", "受拉区总的损失是否小于规范要求", "%d", atLeast(sigmaL));
    vars.SetVar("KXB.RTF.LossYa", "受压区总的损失是否小于规范要求", "%d", atLeast(dSigLC));
    PreLoss_OutPut(section, rtf, rowLosses);
    return 1;
}

int CWanQuJiSuan::PreLoss_OutPut(int& section, CRTF* rtf, const tendoncalc::RowLosses& rowLosses) {
    // Counted before the test, so later sections keep their numbers when there is no writer.
    ++section;
    const CWanQuData* d = WanQuData();
    if (!rtf || !d) return 1;
    const auto c = RowCounts();
    const bool withPC = c[1] > 0;
    auto loss = [&](int row, int k) { return rowLosses.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(k)); };
    rtf->InsertText("\n");
    rtf->InsertText("%d、预应力损失\n", section);
    rtf->InsertText("\n");
    if (withPC) {
        rtf->InsertText("    受拉区张拉控制应力为 σ`con~ = %.2ff`ptk~ = %.2f(N/mm^2~)\n", d->dSigconCoef, sigcon);
        rtf->InsertText("    受压区张拉控制应力为 σ`con~ = %.2ff`ptk~ = = %.2f(N/mm^2~)\n", d->fSigconCoefC, sigconC);
    } else {
        rtf->InsertText("    张拉控制应力为 σ`con~ = %.2ff`ptk~  = %.2f(N/mm^2~)\n", d->dSigconCoef, sigcon);
    }
    int item = 0;
    auto heading = [&](const char* title, const char* explanation) {
        rtf->InsertText("\n");
        rtf->InsertText(title, ++item);
        rtf->InsertText("\n");
        rtf->InsertText(explanation);
    };
    // One loss by rows: a single row plainly, several numbered; the
    // compression zone's rows after the tension zone's when it has any.
    auto rowsOf = [&](int k, const char* symbol, const char* symbolC) {
        auto zone = [&](int first, int count, const char* sym) {
            if (count == 1) {
                // The symbol becomes part of the format string, so it must not contain a percent
                // sign.
                rtf->InsertText(std::string("    ") + sym + " = %.2f(N/mm^2~)\n", loss(first, k));
            } else {
                for (int r = 0; r < count; ++r)
                    rtf->InsertText(std::string("    第%d排：") + sym + " = %.2f(N/mm^2~)\n", r + 1, loss(first + r, k));
            }
        };
        if (withPC) rtf->InsertText("    受拉区：\n");
        zone(0, c[0], symbol);
        if (withPC) {
            rtf->InsertText("    受压区：\n");
            zone(c[0], c[1], symbolC);
        }
    };
    heading("(%d)第一项预应力损失\n", "    张拉端锚具变形和钢筋内缩引起的预应力损失。\n");
    rowsOf(0, "σ`l1~", "σ`l1~^'~");
    if (!Pretensioned()) {
        heading("(%d)第二项预应力损失\n", "    预应力钢筋与孔道壁之间的摩擦系数引起的预应力损失。\n");
        rowsOf(1, "σ`l2~", "σ`l2~^'~");
    } else {
        heading("(%d)第三项预应力损失\n", "    受张拉的钢筋与承受拉力的设备之间的温差引起的预应力损失。\n");
        rtf->InsertText("    σ`l3~ = %.2f(N/mm^2~)\n", loss(0, 2));
    }
    heading("(%d)第四项预应力损失\n", "    预应力钢筋的应力松弛引起的预应力损失。\n");
    rtf->InsertText("    σ`l4~ = %.2f (N/mm^2~)\n", loss(0, 3));
    heading("(%d)第五项预应力损失\n", "    由于砼的收缩徐变引起的预应力损失。\n");
    if (withPC) {
        rtf->InsertText("    受拉区为：σ`l5~ = %.2f(N/mm^2~)\n", dSigL5);
        rtf->InsertText("    受压区为：σ`l5~^'~ = %.2f(N/mm^2~)\n", dSigL5C);
    } else {
        rtf->InsertText("    σ`l5~ = %.2f(N/mm^2~)\n", dSigL5);
    }
    if (!Pretensioned() && d->bSpiralRing == 1) {
        heading("(%d)第六项预应力损失\n", "    螺旋式预应力配筋的构件预应力损失。\n");
        rtf->InsertText("    σ`l6~ = %.2f(N/mm^2~)\n", loss(0, 5));
    }
    rtf->InsertText("\n");
    rtf->InsertText("(%d)预应力损失组合\n", ++item);
    rtf->InsertText("\n");
    const bool tensionStands = std::atoi(vars["KXB.RTF.LossLa"].c_str()) != 0;
    const bool compressionStands = std::atoi(vars["KXB.RTF.LossYa"].c_str()) != 0;
    if (!withPC) {
        rtf->InsertText("    第一阶段预应力损失为：σ`1~ = %.2f (N/mm^2~) \n", sigmaLI);
        rtf->InsertText("    第二阶段预应力损失为：σ`2~ = %.2f (N/mm^2~) \n", dSigLII);
        if (!tensionStands)
            rtf->InsertText("    总的预应力损失小于规范规定的限值，取为限值：σ`l~ = %.2f (N/mm^2~) \n", sigmaL);
        else
            rtf->InsertText("    总的预应力损失为：σ`l~ = %.2f (N/mm^2~) \n", sigmaL);
        return 1;
    }
    rtf->InsertText("    第一阶段受拉区预应力损失为：σ`1~ = %.2f (N/mm^2~) \n", sigmaLI);
    rtf->InsertText("    第一阶段受压区预应力损失为：σ`1~^'~ = %.2f (N/mm^2~) \n", sigmaLIC);
    rtf->InsertText("\n");
    rtf->InsertText("    第二阶段受拉区预应力损失为：σ`2~ = %.2f (N/mm^2~) \n", dSigLII);
    rtf->InsertText("    第二阶段受压区预应力损失为：σ`2~^'~ = %.2f (N/mm^2~) \n", dSigLIIC);
    rtf->InsertText("\n");
    if (!tensionStands)
        rtf->InsertText("    总的受拉区预应力损失小于规范规定的限值，取为限值：σ`l~ = %.2f (N/mm^2~) \n", sigmaL);
    else
        rtf->InsertText("    总的受拉区预应力损失为：σ`l~ = %.2f (N/mm^2~) \n", sigmaL);
    if (!compressionStands)
        rtf->InsertText("    总的受压区预应力损失小于规范规定的限值，取为限值：σ`l~^'~ = %.2f (N/mm^2~) \n", dSigLC);
    else
        rtf->InsertText("    总的受压区预应力损失为：σ`l~^'~ = %.2f (N/mm^2~) \n", dSigLC);
    return 1;
}

void CWanQuJiSuan::PreLoss5(double& sigl5, double& sigl5C) {
    // These zeros are also the result for a tensioning method other than 0 and 1, which returns
    // early below.
    sigl5 = sigl5C = 0;
    const CWanQuData* d = WanQuData();
    if (!d) return;
    double sigpc = 0, sigpcC = 0, rho = 0, rhoC = 0;
    JiSuan_Sigmapc_rou(sigpc, sigpcC, rho, rhoC);
    const double k = d->nConcreteGrade <= 50 ? 1.0 : std::sqrt(QuotientOrZero(23.5, fc));
    double shrink = 0;
    if (d->nTensionMethod == 0)
        shrink = 45;
    else if (d->nTensionMethod == 1)
        shrink = 25;
    else
        return;
    // With k = 1, σpc = 10, fcuPre = 40, shrink = 25 and ρ = 0.01 this is (55 + 25)/1.15 = 69.6
    // N/mm², which environment 0 then halves. A zero fcuPre leaves only the shrink term.
    sigl5 = (220 * k * QuotientOrZero(sigpc, fcuPre) + shrink) / (1 + 15 * rho);
    sigl5C = (220 * k * QuotientOrZero(sigpcC, fcuPre) + shrink) / (1 + 15 * rhoC);
    const double climate = d->nEnvironment == 0 ? 0.5 : d->nEnvironment == 2 ? 1.3 : 1.0;
    sigl5 *= climate;
    sigl5C *= climate;
    const int j = d->nDaysToLoad;
    if (j != 0) {
        // The factor grows with the days: 28 give 112/204 = 0.55 and 120 give 1. Zero days skip
        // it, since the quotient would wipe out the loss.
        const double time = QuotientOrZero(4.0 * j, 120.0 + 3.0 * j);
        sigl5 *= time;
        sigl5C *= time;
    }
    if (sigl5 < kFlexEps) sigl5 = 0;
    if (sigl5C < kFlexEps) sigl5C = 0;
}

int CWanQuJiSuan::JiSuan_Sigmapc_rou(double& sigpc, double& sigpcC, double& rho, double& rhoC) {
    // A post-tensioned force acts on the net section, a pretensioned one on the transformed
    // section; area, level, inertia and eccentricities must switch together.
    const bool net = !Pretensioned();
    const double area = net ? An : A0, y = net ? dYn : dY0, inertia = net ? dIn : dI0;
    const double ep = net ? dEpn : dEp0, epC = net ? dEpnC : dEp0C;
    const double forceT = (sigcon - sigmaLI) * Ap, forceC = (sigconC - sigmaLIC) * dApC;
    const double np = forceT + forceC;
    // The zones' forces lie on opposite sides of the centroid, hence the minus. A force near or
    // below zero gets a tiny eccentricity instead of a division.
    const double e = np < kFlexEps ? kFlexEps : (forceT * ep - forceC * epC) / np;
    const double axial = QuotientOrZero(np, area), bending = QuotientOrZero(np * e * y, inertia);
    // A force of 1000 kN on 200000 mm² gives 5 N/mm²; with e = 200, y = 400 and an inertia of
    // 2·10¹⁰ bending adds 4, so the zones get 9 and 1. The loop below then holds both between 0
    // and half of fcuPre.
    sigpc = axial + bending;
    sigpcC = axial - bending;
    rho = QuotientOrZero(Ap + As, area);
    rhoC = QuotientOrZero(dApC + dAsC, area);
    const double limit = 0.5 * fcuPre;
    for (double* s : {&sigpc, &sigpcC}) {
        if (*s < kFlexEps) *s = 0;
        *s = std::min(*s, limit);
    }
    return 1;
}

double CWanQuJiSuan::Get_Stress(int flag, double y) {
    const double forceT = (sigcon - sigmaL) * Ap, forceC = (sigconC - dSigLC) * dApC;
    // The ordinary steel takes up part of the concrete's shrinkage and creep, so σl5 on its area
    // reduces the prestressing force.
    double np = forceT + forceC - dSigL5 * As;
    if (dApC > 1e-5) np -= dSigL5C * dAsC;
    const bool net = flag == 1;
    const double ep = net ? dEpn : dEp0, epC = net ? dEpnC : dEp0C;
    const double es = net ? dEsn : dEs0, esC = net ? dEsnC : dEs0C;
    const double e = np < kFlexEps ? kFlexEps
                                   : (forceT * ep - forceC * epC - dSigL5 * As * es + dSigL5C * dAsC * esC) / np;
    const double area = net ? An : A0, inertia = net ? dIn : dI0;
    // The sign of y sets the side: bending from a positive e adds compression for positive y and
    // relieves it for negative y.
    return QuotientOrZero(np, area) + QuotientOrZero(y * np * e, inertia);
}

void CWanQuJiSuan::PatchPull(CWanQuData& data, calcframe::TextFile* f) {
    if (f) {
        f->Printf("\n  3. 分批张拉计算: 适用于受拉区或者\n");
        f->Printf("    张拉控制应力一致,每束钢筋所包含的\n");
        f->Printf("    钢筋数一致的受拉区和受压区.\n");
        f->Printf("    注意: 每一排按一批张拉钢筋考虑, \n");
        f->Printf("    其中弯曲角是端部钢筋与水平轴的夹角, \n");
        f->Printf("    计算截面应填入跨中截面的信息. \n");
    }
    const int rowsT = std::clamp(data.nRowCount[0], 0, tendoncalc::kMaxSteelRows);
    if (rowsT == 0) return;
    const double unit = Get_YYLGJ_A(data, data.fPTDia);
    const double k = data.nPTPerBundle;
    std::array<double, tendoncalc::kMaxSteelRows> np{}, nh{};
    tendoncalc::PrestressLosses loss{};
    // Row 0 is tensioned first and so affects no earlier row; its own forces are not needed.
    for (int p = 1; p < rowsT; ++p) {
        const CGJRow& row = data.rows.at(static_cast<std::size_t>(p));
        data.dCurveRadius = row.fPTRadius;
        data.dAngle = row.fPTAngle;
        data.dDistX = row.fPTJackDist;
        CYYL::PreLoss(data, loss);
        dRowSigLI.at(static_cast<std::size_t>(p)) = sigmaLI;
        np.at(static_cast<std::size_t>(p)) = (sigcon - sigmaLI) * k * unit * row.nPTBundles;
        // With no angle or distance the second call gives the stress at the jacking end, and the
        // cosine below takes its horizontal part.
        data.dAngle = 0;
        data.dDistX = 0;
        CYYL::PreLoss(data, loss);
        nh.at(static_cast<std::size_t>(p)) =
            std::cos(row.fPTAngle * kDeg) * (sigcon - sigmaLI) * k * unit * row.nPTBundles;
    }
    for (int q = 0; q + 1 < rowsT; ++q) {
        double stress = 0;
        for (int p = q + 1; p < rowsT; ++p) {
            const double e = std::fabs(data.rows.at(static_cast<std::size_t>(p)).fPTDist - dYn);
            const double a = QuotientOrZero((dYn - data.rows.at(static_cast<std::size_t>(q)).fPTDist) * e, dIn);
            const double n1 = np.at(static_cast<std::size_t>(p)), n2 = nh.at(static_cast<std::size_t>(p));
            // Averages the stress from the force at the section and from the one at the end, each
            // as N/An plus the bending share N·a at row q's level.
            stress += (QuotientOrZero(n1, An) + n1 * a + QuotientOrZero(n2, An) + n2 * a) / 2;
        }
        // Rows tensioned later shorten the concrete and slacken row q, so it is pulled higher by
        // alphaEp times their stress. With 5 N/mm², alphaEp = 6, σcon = 1000 and 700 mm² per
        // bundle the force is 1030·700 N = 721 kN for one bundle.
        const double force = (alphaEp * stress + sigcon) * k * unit;
        if (f) f->Printf("    第%d排钢筋的张拉力应为: %.2f KN. \n", q + 1, force / 1000);
    }
    // No row follows the last one, so σcon applies without an addition; a single row gets just
    // this line.
    if (f) f->Printf("    第%d排钢筋的张拉力应为: %.2f KN. \n", rowsT, sigcon * k * unit / 1000);
}
