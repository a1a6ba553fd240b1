// The composite wharf member's check: the base check on the precast view
// with the composite case folded out, then the composite stages.

#include <algorithm>
#include <cmath>

#include <materials/material_props.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>

#include "diehe_fold.h"
#include "sectiondesign/mt_diehe_beam_sec_calc.h"

using namespace beamres;
using sectiondesign::wharf::CompositeFold;

// Runs the plain member's check first and then goes through the composite stages. The value
// returned is that of the plain check; the outcomes of the composite stages are left in the
// m_dComp and m_bComp members and their neighbours, where the caller has to look for them.
int CMTDieHeBeamSecCalc::CheckingCalc() {
    SetYZData();
    int result = 1;
    {
        // The inner braces end the fold's life before the composite stages start, so they don't
        // run on the folded loads.
        CompositeFold fold(*this, CompositeFold::Mode::kLoads);
        result = CMTBeamSecCalc::CheckingCalc();
    }
    CLiangJMData& d = Data();
    CLiangJMResult& r = Result();
    CBeamYYLData& y = YYLData();
    CBeamYYLCalc& calc = YYLCalc();
    SetDHData(2);
    // With given tendons no design has run, so the layer bars, the gammas, the capacity areas and
    // the stirrups are worked out here. After a design, Calc has already done so.
    if (m_nPrestressMode == 2) {
        for (int i = 0; i < m_nLayerCount && i < 2; ++i) {
            const int count = d.m_nZJNum[i + 2];
            // SetLayerBars takes a number of bars, as in Calc. For a slab the input is a spacing,
            // so 150 becomes 6.67 per metre, and a value below 1 becomes 0 bars instead of a
            // division by zero.
            SetLayerBars(i, IsSlab() ? (count < 1 ? 0.0 : 1000.0 / count) : count);
        }
        for (int stage : {1, 0, 2}) Driver().CalGamma(stage);
        CalFlexualCapacityAp();
        CalAsvs();
    }
    Driver().SetZJToYYLCal(r.m_XuanJin);
    // The loop overwrites slots 0 and 2 with the composite ratios; both are put back at the end.
    const double keptRatio[2] = {y.m_dStageRatio[0], y.m_dStageRatio[2]};
    const int stages = TwoLayers() ? 2 : 1;
    for (int j = 0; j < stages; ++j) {
        // j counts this class's composite arrays, stage the slots of the calculator and the
        // result. The final stage comes first, and stage 2 follows just for a member with two
        // layers.
        const int stage = j == 0 ? 0 : 2;
        CBeamSectionResult& rec = Stage(r, stage);
        const double tj = m_dCompRatio[j];
        y.m_dBaseStrengthRatio = m_dT[0];
        // The precast section at the calculator's stage 1, without layers.
        m_dPreA0[j] = calc.GetA0(1, 0, tj);
        m_dPreY0[j] = calc.Gety0(1, 0, 0, tj);
        m_dPreI0[j] = calc.GetI0(1, 0, tj);
        // A zero or negative centroid distance gives a modulus of 0 instead of a division; the
        // composite section below is treated the same way.
        m_dPreW0[j] = m_dPreY0[j] > 0 ? m_dPreI0[j] / m_dPreY0[j] : 0.0;
        for (int g = 0; g < 2; ++g) {
            if (m_bCompSigmal5[j]) {
                m_dCompSigmal5[j][g] = calc.GetSigmal5(stage, g, &m_bCompSigmapcOk[j][g]);
            } else {
                m_dCompSigmal5[j][g] = 0;
                // Without a fifth loss GetSigmal5 isn't called and sets no flag, so the stress
                // check counts as passed.
                m_bCompSigmapcOk[j][g] = 1;
            }
            // The same rule as in CheckTopAp, with this stage's own fifth loss: a given total
            // stands alone, otherwise the minimum is the floor.
            m_dCompLoss[j][g] = y.m_bTotalLossGiven
                                    ? y.m_dTotalLoss[g]
                                    : std::max(y.m_dMinLoss[g], m_dSigmal1[g] + m_dSigmal3[g] + m_dSigmal4[g] +
                                                                    m_dCompSigmal5[j][g]);
        }
        m_dCompSigmap0[j] = calc.GetSigmap0(0, m_dCompLoss[j][0]);
        m_dCompSigmapc[j] = calc.GetSigmapc(1, m_dCompLoss[j], m_dPreY0[j], 0, 1, tj);
        if (j == 0) {
            m_dCompNp0[j] = calc.GetNp0(0, m_dCompLoss[j], 1);
            // Takes the force found on the line above, so the two calls can't be swapped.
            m_dCompEp0[j] = calc.Getep0(0, m_dCompNp0[j], m_dCompLoss[j], 1, tj);
        }
        y.m_dStageRatio[stage] = tj;

        // p picks the column of the moment inputs: 0 puts the bottom in tension, 1 the top. Crack
        // width is checked for p = 1, cracking of the bottom for p = 0.
        for (int p = 0; p < 2; ++p) {
            double M = 0;
            if (stage == 0) {
                d.m_dM2G = m_dM2G[p];
                d.m_dM2Q = m_dM2Q[p];
                // M serves just the comparison with the resistance; the driver reads the parts
                // from the member data. The first-stage dead load counts in column 0 alone: 100,
                // 50 and 80 give 230 there, while column 1 leaves out its first-stage part.
                M = m_dM2G[p] + m_dM2Q[p] + (p == 0 ? m_dM1G[0][p] : 0.0);
            } else {
                d.m_dM1G[1] = m_dM1G[1][p];
                d.m_dM1Q[1] = m_dM1Q[1][p];
                M = m_dM1G[1][p] + m_dM1Q[1][p];
            }
            for (int g = 0; g < 2; ++g) Loss(rec, 1, g) = m_dCompLoss[j][g];
            if (m_bCheck[kCapacity]) {
                Driver().CheckFlexualCapacity();
                m_dCompMu[j][p] = Mu(rec);
                m_bCompKsiOk[j][p] = Ksi(rec) <= Ksib(rec) ? 1 : 0;
                // The absolute value lets a negative moment in the second column be compared with
                // a resistance taken as positive.
                m_bCompMuOk[j][p] = m_dCompMu[j][p] >= std::fabs(M) ? 1 : 0;
            }
            calc.m_bBotTension[stage] = p == 0 ? 1 : 0;
            if (p == 1 && m_bCheck[kCrackWidth]) {
                SetDHData(0);
                Rein_Prop bars;
                // Picks the bars of the layer whose cracks are checked: slot 2 in stage 2, and in
                // the final stage slot 2 with one layer or 3 with two.
                d.Get_ZJProp(stage == 2 ? 2 : 1 + m_nLayerCount, bars);
                // Each call runs the driver on the loads just set and copies width and stress at
                // once, because the next call overwrites the record. The width is held against the
                // limit, the stress against the bars' fyk.
                auto width = [&](double& w, double& sigma, int& wOk, int& sOk) {
                    Driver().Cal_LieFeng(stage);
                    w = Wmax(rec);
                    sigma = SigmaS(rec);
                    wOk = w <= m_dWlim ? 1 : 0;
                    sOk = bars.fyk >= sigma ? 1 : 0;
                };
                if (stage == 2) {
                    d.m_dAlpha3C = m_dAlpha3C;
                    d.m_dM1Gk[1] = m_dM1Gk[1][p];
                    d.m_dM1Qk[1] = m_dM1Qk[1][p];
                    width(m_dStage2Width, m_dStage2Stress, m_bStage2WidthOk, m_bStage2StressOk);
                } else {
                    d.m_dM2Gk = m_dM2Gk[p];
                    const double moments[3] = {m_dM2Qk[p], m_dCompCrackM3[p], m_dM2Qq[p]};
                    // Three pairs of moment and alpha value go through the same two fields one
                    // after the other, each with its own result slot.
                    for (int k = 0; k < 3; ++k) {
                        d.m_dAlpha3 = m_dAlpha3[k];
                        d.m_dM2Qq = moments[k];
                        width(m_dFinalWidth[k], m_dFinalStress[k], m_bFinalWidthOk[k], m_bFinalStressOk[k]);
                    }
                }
            } else if (p == 0) {
                SetDHData(0);
                if (m_bCheck[kBotCrack]) {
                    Driver().Cal_KangLie(stage, &calc);
                    m_dCompSigmaCk[j] = SigmaCk(rec);
                    m_dCompSigmaCq[j] = SigmaCq(rec);
                }
                if (stage == 0) {
                    if (m_bCheck[kBotMinimum]) {
                        m_dMcr = calc.GetMcr(0, Gamma(rec), m_dCompLoss[j]) * 1e-6;
                        m_bBotMinOk = Driver().CheckBotApmin(m_dCompLoss[j][0]);
                    }
                    // The composite inertia and centroid are wanted by either check, so they are
                    // worked out when one of the two is on.
                    if (m_bCheck[kBotCrack] || m_bCheck[kInclinedCrack]) {
                        m_dCompI0[j] = calc.GetI0(0, 1, tj);
                        m_dCompY0[j] = calc.Gety0(0, 0, 1, tj);
                    }
                    if (m_bCheck[kBotCrack]) {
                        m_bCompBotCrackOk[j] = calc.CheckAnticrackBotAp(0, Gamma(Stage(r, 0)));
                        m_dCompA0[j] = calc.GetA0(0, 1, tj);
                        m_dCompW0[j] = m_dCompY0[j] > 0 ? m_dCompI0[j] / m_dCompY0[j] : 0.0;
                    }
                    if (m_bCheck[kInclinedCrack]) {
                        m_nKangLieValue = Driver().CheckShearAnticrack(m_dVk, r);
                        m_nKangLieNum = r.m_nKangLieNum;
                        // At most four entries are copied, while m_nKangLieNum keeps the count as
                        // the result gives it.
                        for (int i = 0; i < r.m_nKangLieNum && i < 4; ++i) m_KangLie[i] = r.m_KangLie[i];
                    }
                } else if (m_bCheck[kBotCrack]) {
                    m_bCompBotCrackOk[j] = calc.CheckAnticrackBotAp(2, Gamma(Stage(r, 2)));
                    m_dCompA0[j] = calc.GetA0(2, 1, tj);
                    m_dCompY0[j] = calc.Gety0(2, 0, 1, tj);
                    m_dCompI0[j] = calc.GetI0(2, 1, tj);
                    m_dCompW0[j] = m_dCompY0[j] > 0 ? m_dCompI0[j] / m_dCompY0[j] : 0.0;
                }
            }
        }
    }
    // Later steps find the stage ratios as they were before the loop; slot 1 is not written by it.
    y.m_dStageRatio[0] = keptRatio[0];
    y.m_dStageRatio[2] = keptRatio[1];
    return result;
}
