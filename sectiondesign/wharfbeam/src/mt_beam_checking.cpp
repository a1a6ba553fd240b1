// The wharf-beam calculator's check of every case: the transformed section,
// the losses and the precompression per case, the cracking moment, then per
// case and moment the capacity, the transfer stresses, the minimum steel,
// the crack resistance, the inclined section and the crack widths.

#include <algorithm>
#include <cmath>

#include <materials/material_props.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>

#include "sectiondesign/mt_beam_sec_calc.h"

using namespace beamres;

// Works in two passes over the cases. The first computes section values, losses and precompression
// for each case; the second feeds each case's two moments to the driver and copies its answers
// into the result fields at once, because the next run reuses the same record. Member data,
// prestress input and calculator are shared by all steps, so every case is put in place by
// TakeCase before anything is computed for it. A switch in m_bCheck that is off skips its check.
int CMTBeamSecCalc::CheckingCalc() {
    CLiangJMData& d = *m_pData;
    CLiangJMResult& r = *m_pResult;
    CBeamYYLData& y = *m_pYYLData;
    CBeamYYLCalc& calc = *m_pCalc;
    CBeamSectionResult& rec = Section(r);
    d.m_nZJNum[0] = 0;
    // In this mode no design has run, so the stirrups, the real bars and γ are produced here. In
    // the other modes m_dGamma is used as it stands.
    if (m_nPrestressMode == 2) {
        CalAsvs();
        SetRealRein(2);
        m_pDriver->CalGamma(0);
        m_dGamma = Gamma(rec);
        CalFlexualCapacityAp();
    }
    m_pDriver->SetYYLParam(0, &calc);
    CalSigmalExceptSigmal5();
    m_pDriver->SetZJToYYLCal(r.m_XuanJin);
    for (int g = 0; g < 2; ++g) {
        m_dSigmal4[g] = calc.GetSigmal4(0, g);
        m_dSigmaCon[g] = y.GetSigmacon(g, calc.m_dfptk);
    }
    // The base ratio is that of case 0, the release, whatever case is being computed; TakeCase
    // changes only the ratio of stage 0.
    y.m_dBaseStrengthRatio = m_dT[0];

    for (int s = 0; s < m_nCaseCount; ++s) {
        TakeCase(s);
        const double t = m_dT[s];
        m_dA0[s] = calc.GetA0(0, 1, t);
        m_dI0[s] = calc.GetI0(0, 1, t);
        for (int p = 0; p < 2; ++p) {
            m_dY0[s][p] = calc.Gety0(0, p, 1, t);
            // A y0 of zero or less gives a section modulus of 0 instead of a division by zero.
            m_dW0[s][p] = m_dY0[s][p] > 0 ? m_dI0[s] / m_dY0[s][p] : 0.0;
        }
        for (int g = 0; g < 2; ++g) {
            if (m_bCaseSigmal5[s]) {
                m_dSigmal5[s][g] = calc.GetSigmal5(0, g, &m_bSigmapcOk[s][g]);
            } else {
                // Without the σl5 flag the loss is 0 and its stress verdict counts as passed.
                m_dSigmal5[s][g] = 0;
                m_bSigmapcOk[s][g] = 1;
            }
            const double base = m_dSigmal1[g] + m_dSigmal3[g] + m_dSigmal4[g];
            if (y.m_bTotalLossGiven) {
                // A given total loss serves as both first-batch and total loss, so σl5 has no
                // effect on it.
                m_dLossI[s][g] = m_dLoss[s][g] = y.m_dTotalLoss[g];
            } else {
                // The minimum applies to each sum separately. With a minimum of 100, a base of 80
                // and σl5 of 45, the first-batch loss is 100 and the total 125.
                m_dLossI[s][g] = std::max(y.m_dMinLoss[g], base);
                m_dLoss[s][g] = std::max(y.m_dMinLoss[g], base + m_dSigmal5[s][g]);
            }
            m_dSigmap0[s][0][g] = calc.GetSigmap0(g, m_dLossI[s][g]);
            m_dSigmap0[s][1][g] = calc.GetSigmap0(g, m_dLoss[s][g]);
        }
        // This needs its own loop, since the calculator takes the losses of both groups together
        // and they are complete only now.
        for (int p = 0; p < 2; ++p) {
            m_dSigmapc[s][0][p] = calc.GetSigmapc(0, m_dLossI[s], m_dY0[s][p], p, 0, t);
            m_dSigmapc[s][1][p] = calc.GetSigmapc(0, m_dLoss[s], m_dY0[s][p], p, 1, t);
        }
        m_dNp0[s][0] = calc.GetNp0(0, m_dLossI[s], 0);
        m_dNp0[s][1] = calc.GetNp0(0, m_dLoss[s], 1);
        m_dEp0[s][0] = calc.Getep0(0, m_dNp0[s][0], m_dLossI[s], 0, t);
        m_dEp0[s][1] = calc.Getep0(0, m_dNp0[s][1], m_dLoss[s], 1, t);
    }
    const int last = m_nCaseCount - 1;
    // Cracking is judged with the last case's total losses; 1e-6 turns N·mm into kN·m.
    m_dMcr = calc.GetMcr(0, m_dGamma, m_dLoss[last]) * 1e-6;

    const int k = CrackCase();
    Rein_Prop bottomBars;
    d.Get_ZJProp(0, bottomBars);
    for (int s = 0; s < m_nCaseCount; ++s) {
        TakeCase(s);
        const double t = m_dT[s];
        for (int e = 0; e < 2; ++e) {
            if (m_bCheck[kCapacity]) {
                d.m_fM = static_cast<float>(m_dM[s][e]);
                // The case's total losses go into the record before the driver runs, so the
                // capacity belongs to this case and not to the one before.
                for (int g = 0; g < 2; ++g) Loss(rec, 1, g) = m_dLoss[s][g];
                m_pDriver->CheckFlexualCapacity();
                m_dMu[s][e] = Mu(rec);
                m_dKsi[s][e] = Ksi(rec);
                m_dKsib[s][e] = Ksib(rec);
                m_bKsiOk[s][e] = m_dKsi[s][e] <= m_dKsib[s][e] ? 1 : 0;
                // The moment is passed with its sign but judged by its size: −20 needs a capacity
                // of at least 20.
                m_bMuOk[s][e] = m_dMu[s][e] >= std::fabs(m_dM[s][e]) ? 1 : 0;
            }
            calc.m_bBotTension[0] = e == 0 ? 1 : 0;
            d.m_fMq = static_cast<float>(std::fabs(m_dMq[s][e]));
            const double M = std::fabs(m_dMk[s][e]);
            if (e == 0) {
                // The stresses at transfer concern a slab's release and lifting, cases 0 and 1,
                // but only a beam's release, case 0.
                const bool transferCase = IsSlab() ? s < 2 : s == 0;
                if (m_bCheck[kTopCrack] && transferCase)
                    calc.GetTopAnticrackSigmac(M, t, m_dLoss[s], m_dSigmaC[s], m_dSigmaT[s]);
                if (m_bCheck[kBotMinimum] && s == last) m_bBotMinOk = m_pDriver->CheckBotApmin(m_dLoss[s][0]);
                if (m_bCheck[kTopMinimum]) m_bTopMinOk[s] = m_pDriver->CheckTopApmin(M, t);
                // The two crack-resistance checks below take no moment argument and read Mk from
                // the prestress input, so it must be set before them.
                y.m_dMk = M;
                if (m_bCheck[kTopCrack]) m_bTopCrackOk[s] = m_pDriver->CheckAnticrackTopAp();
                // Cleared first, so that a switched-off bottom check leaves zeros and not the
                // stresses of an earlier run.
                m_dSigmaCk[s] = m_dSigmaCq[s] = 0;
                if (m_bCheck[kBotCrack]) {
                    m_bBotCrackOk[s] = m_pDriver->CheckAnticrackBotAp();
                    m_dSigmaCk[s] = SigmaCk(rec);
                    m_dSigmaCq[s] = SigmaCq(rec);
                }
                if (s == last && m_bCheck[kInclinedCrack]) {
                    m_nKangLieValue = m_pDriver->CheckShearAnticrack(m_dVk, r);
                    m_nKangLieNum = r.m_nKangLieNum;
                    // m_KangLie holds four entries, so the copy stops there even if the driver
                    // reports more.
                    for (int i = 0; i < r.m_nKangLieNum && i < 4; ++i) m_KangLie[i] = r.m_KangLie[i];
                }
            } else if (s >= k && m_bCheck[kCrackWidth]) {
                // Runs one crack width with its own α3 and moment, replacing the m_fMq set above.
                // A width or stress exactly at its limit passes.
                auto width = [&](double alpha3, double moment, double& w, double& sigma, int& wOk, int& sOk) {
                    d.m_dAlpha3 = alpha3;
                    d.m_fMq = static_cast<float>(moment);
                    m_pDriver->Cal_LieFeng(0);
                    w = Wmax(rec);
                    sigma = SigmaS(rec);
                    wOk = w <= m_dWlim ? 1 : 0;
                    sOk = bottomBars.fyk >= sigma ? 1 : 0;
                };
                if (s == last) {
                    const double moments[3] = {m_dMk[s][1], m_dCrackM3[1], m_dMq[s][1]};
                    for (int i = 0; i < 3; ++i) {
                        width(m_dAlpha3[i], moments[i], m_dLastWidth[i], m_dLastSteelStress[i], m_bLastWidthOk[i],
                              m_bLastStressOk[i]);
                        // Ate and ρte are kept from the first run only, and must be read before
                        // the second run overwrites them.
                        if (i == 0) {
                            m_dLastCrackExtra[0] = Ate(rec);
                            m_dLastCrackExtra[1] = RhoTe(rec);
                        }
                    }
                } else {
                    // Stored from index 0: a beam's case 1 and a slab's case 2 both land in
                    // m_dWidth[0].
                    width(m_dAlpha3C, m_dMk[s][1], m_dWidth[s - k], m_dSteelStress[s - k], m_bWidthOk[s - k],
                          m_bStressOk[s - k]);
                }
            }
        }
    }
    // Returned even when checks fail; the verdicts are in the Ok fields.
    return 1;
}
