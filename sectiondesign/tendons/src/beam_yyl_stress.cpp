// The beam calculator's losses, prestress resultant, precompression, load
// stresses and cracking moment.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sectiondesign/beam_yyl_calc.h"

using sectiondesign::PositiveQuotient;

namespace {

constexpr double kMomentToNmm = 1e6;  // kN·m → N·mm

}  // namespace

double CBeamYYLCalc::GetGamma(double gamma) const { return gamma > 1.0 ? gamma : 1.0; }

double CBeamYYLCalc::TendonArea(int n, double d) { return n * std::numbers::pi * d * d / 4.0; }

// A given total loss is returned as it stands, past both the computed sum and the minimum;
// otherwise the group's minimum is a floor, so a sum of 60 against a minimum of 80 gives 80.
double CBeamYYLCalc::TotalLoss(int group, double sum) const {
    const CBeamYYLData& in = Input();
    if (in.m_bTotalLossGiven) return in.m_dTotalLoss[group];
    return std::max(in.m_dMinLoss[group], sum);
}

// σl4 of both groups first: σl5 of either group uses the stage's σl4 of
// both.
void CBeamYYLCalc::StageLosses(int stage) {
    const bool top = HasTopGroup();
    for (int g = 0; g < 2; ++g) m_dSigmal4[stage][g] = g == 1 && !top ? 0.0 : GetSigmal4(stage, g);
    for (int g = 0; g < 2; ++g) {
        if (g == 1 && !top) {
            m_dSigmal5[stage][g] = 0;
            m_dSigmal[stage][g] = 0;
            continue;
        }
        m_dSigmal5[stage][g] = Input().m_bStageSigmal5[stage] ? GetSigmal5(stage, g, nullptr) : 0.0;
        m_dSigmal[stage][g] =
            TotalLoss(g, m_dSigmal1[g] + m_dSigmal3[g] + m_dSigmal4[stage][g] + m_dSigmal5[stage][g]);
    }
}

void CBeamYYLCalc::CalSigmal() {
    // A count outside 0 to 2 leaves the earlier losses as they were; GetSigmal5 accepts the same
    // range of stages.
    if (m_nLayers < 0 || m_nLayers > 2) return;
    m_dSigmal1[0] = GetSigmal1();
    m_dSigmal3[0] = GetSigmal3();
    const bool top = HasTopGroup();
    m_dSigmal1[1] = top ? m_dSigmal1[0] : 0.0;
    m_dSigmal3[1] = top ? m_dSigmal3[0] : 0.0;
    // GetNp0 adds up both groups, so the area of an absent top group has to be zero before
    // StageLosses derives σl5 from the resultant.
    if (!top) m_dAp[1] = 0;
    for (int s = 0; s <= m_nLayers; ++s) StageLosses(s);
}

double CBeamYYLCalc::GetSigmal4(int stage, int group) {
    const CBeamYYLData& in = Input();
    return CYYLCalBase::GetSigmal4(in.GetSigmacon(group, m_dfptk), in.m_dRelaxFactor[std::clamp(stage, 0, 2)]);
}

double CBeamYYLCalc::GetSigmal5(int stage, int group, int* sigmapcOk) const {
    const CBeamYYLData& in = Input();
    // These early returns leave *sigmapcOk unwritten, so the caller must set it beforehand.
    if (stage < 0 || stage > 2 || group < 0 || group > 1) return 0;
    if (!in.m_bStageSigmal5[stage] || (group == 1 && !HasTopGroup())) return 0;
    const double firstLosses[2] = {m_dSigmal1[0] + m_dSigmal3[0] + m_dSigmal4[stage][0],
                                   m_dSigmal1[1] + m_dSigmal3[1] + m_dSigmal4[stage][1]};
    const int layers = SigmapcLayers();
    const double t = StageRatio(stage);
    const double e = Gety0(stage, group, layers, t) - in.m_dap[group];
    // The precompression is taken at the tendon level after σl1, σl3 and σl4 only. Passing 0 for
    // withSigmal5 also stops a loop, since GetNp0 and Getep0 would call this method again. Tension
    // at the tendons counts as zero.
    const double sigmapc = std::max(0.0, GetSigmapc(stage, firstLosses, e, group, 0, t));
    if (sigmapcOk) *sigmapcOk = 0.5 * m_ConProp.fcuk * in.m_dBaseStrengthRatio >= sigmapc ? 1 : 0;
    const double rho = GetRoul(group, layers, t);
    return CYYLCalBase::GetSigmal5(sigmapc, rho, t, in.m_dShrinkFactor[stage]);
}

double CBeamYYLCalc::GetRoul(int group, int withLayers, double t) const {
    group = std::clamp(group, 0, 1);
    return PositiveQuotient(m_dAs[group] + m_dAp[group], GetA0(PrecastStage(), withLayers, t));
}

double CBeamYYLCalc::GetSigmap0(int group, double sigmal) const {
    return Input().GetSigmacon(group, m_dfptk) - sigmal;
}

double CBeamYYLCalc::GetNp0(int stage, const double* sigmal, int withSigmal5) const {
    double np0 = GetSigmap0(0, sigmal[0]) * m_dAp[0] + GetSigmap0(1, sigmal[1]) * m_dAp[1];
    // The σl5 force in the ordinary bars is recomputed from the stored first losses, not from the
    // sigmal argument.
    if (withSigmal5)
        np0 -= GetSigmal5(stage, 0, nullptr) * m_dAs[0] + GetSigmal5(stage, 1, nullptr) * m_dAs[1];
    return np0;
}

double CBeamYYLCalc::Getep0(int stage, double Np0, const double* sigmal, int withSigmal5, double t) const {
    // Without a compressive resultant there is no meaningful eccentricity, and the division below
    // needs a nonzero Np0.
    if (Np0 <= 0) return 0;
    const int k = TensionSide(stage);
    const int m = 1 - k;
    const double* ap = Input().m_dap;
    const double y0 = Gety0(stage, k, SigmapcLayers(), t);
    // y0 runs from the tension side k, so the other group's lever is measured from the far face
    // and its moment counts negative. With h = 600, y0 = 300, both ap = 50 and forces of 500 and
    // 100 kN, the moment is (500 − 100)·250 and ep0 is 100000/600 = 166.7 mm.
    double moment = GetSigmap0(k, sigmal[k]) * m_dAp[k] * (y0 - ap[k]) -
                    GetSigmap0(m, sigmal[m]) * m_dAp[m] * (m_dh - y0 - ap[m]);
    if (withSigmal5)
        moment -= GetSigmal5(stage, k, nullptr) * m_dAs[k] * (y0 - m_da[k]) -
                  GetSigmal5(stage, m, nullptr) * m_dAs[m] * (m_dh - y0 - m_da[m]);
    return moment / Np0;
}

double CBeamYYLCalc::GetSigmapc(int stage, const double* sigmal, double y, int side, int withSigmal5,
                                double t) const {
    const int layers = SigmapcLayers();
    const double np0 = GetNp0(stage, sigmal, withSigmal5);
    const double ep0 = Getep0(stage, np0, sigmal, withSigmal5, t);
    const double bending = PositiveQuotient(np0 * ep0, GetW0(stage, y, layers, t));
    const double axial = PositiveQuotient(np0, GetA0(stage, layers, t));
    // Eccentricity is positive towards the tension side, so bending adds compression there and
    // relieves the other side; a negative result is tension.
    return side == TensionSide(stage) ? axial + bending : axial - bending;
}

double CBeamYYLCalc::GetSigmac(int combination, int stage) const {
    const CBeamYYLData& in = Input();
    const double t = StageRatio(stage);
    auto stress = [&](int s, double M) {
        // The section properties follow s, while the ratio t stays that of the requested stage,
        // even when stresses of several stages are summed. A moment of 200 kN·m on W0 = 2e7 mm³
        // gives 10 N/mm².
        return PositiveQuotient(M * kMomentToNmm, GetW0(s, Gety0(s, 0, 1, t), 1, t));
    };
    if (LayerCount() == 0) return stress(stage, combination == 0 ? in.m_dMk : m_dMq);
    const double finalMoment = (combination == 0 ? in.m_dM2Qk : m_dM2Qq) + m_dM2Gk;
    const double firstMoment = m_dM1Gk + m_dM1Qk;
    // Only the index is clamped; the switch sees the raw stage, so an unknown one ends in the
    // default and yields 0.
    if (m_bBotTension[std::clamp(stage, 0, 2)]) {
        switch (stage) {
        case 0: {
            // Each moment acts on the section that carried it: first-stage dead load on section 1,
            // the final moment on section 0, and with two layers M2Gk1 on section 2.
            double sigma = stress(1, m_dM1Gk) + stress(0, finalMoment);
            if (LayerCount() == 2) sigma += stress(2, m_dM2Gk1);
            return sigma;
        }
        case 2: return stress(1, m_dM1Gk) + stress(2, m_dM2Gk1 + m_dM2Qk1);
        case 1: return firstMoment > -1e-6 ? stress(1, firstMoment) : 0.0;
        default: return 0;
        }
    }
    if (stage == 0) return stress(0, finalMoment);
    if (stage == 1) return stress(1, firstMoment);
    return 0;
}

double CBeamYYLCalc::GetSigmac(int direction, double M) const {
    const int s = PrecastStage();
    const int k = TensionSide(s);
    const double t = StageRatio(s);
    const double y0 = Gety0(s, k, 0, t);
    const double sigmapc = GetSigmapc(s, m_dSigmal[s], y0, k, 1, t);
    const double bending = PositiveQuotient(M * kMomentToNmm, GetW0(s, y0, 0, t));
    // Tension is positive in both cases. With bending 6 and precompression 4, direction 0 gives 2,
    // the other direction −10. The precompression uses the stored total losses, so CalSigmal has
    // to run first.
    return direction == 0 ? bending - sigmapc : -sigmapc - bending;
}

double CBeamYYLCalc::GetMcr(int stage, double gamma, const double* sigmal) const {
    const int k = TensionSide(stage);
    const double t = StageRatio(stage);
    const double y0 = Gety0(stage, k, 0, t);
    const double sigmapc = GetSigmapc(stage, sigmal, y0, k, 0, t);
    // The result is in N·mm, unlike the load moments in kN·m: (4 + 1.5·2)·2e7 = 1.4e8 N·mm, or 140
    // kN·m.
    return CYYLCalBase::GetMcr(sigmapc, gamma, m_ConProp.ftk, GetW0(stage, y0, 1, t));
}
