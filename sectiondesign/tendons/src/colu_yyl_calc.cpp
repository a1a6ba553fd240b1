/*
 * Computes a prestressed column's losses, transformed section, precompression and crack checks,
 * and searches for a tendon diameter that passes them. CalSigmal stores the losses, which GetNp0
 * and GetSigmapc turn into concrete stress for the checks. The stored losses depend on the current
 * tendon area, so CheckAnticrack refreshes them before it compares stresses. GetAnticrackAp drives
 * that check once per candidate diameter. Section properties are zero for an invalid section, and
 * quotients over them then become zero too.
 */
#include "sectiondesign/colu_yyl_calc.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <materials/material_lookup.h>

using sectiondesign::PositiveQuotient;

namespace {

constexpr double kColuPi = std::numbers::pi;
constexpr double kColuMomentToNmm = 1e6;  // kN·m → N·mm
constexpr double kColuForceToN = 1000;    // kN → N

}  // namespace

// A null pointer or data of another type falls back to one shared default object, so callers can
// read fields without checking.
const CColuYYLData& CColuYYLCalc::Input() const {
    static const CColuYYLData kUnsetInput;
    const auto* in = dynamic_cast<const CColuYYLData*>(m_pYYLData);
    return in ? *in : kUnsetInput;
}

bool CColuYYLCalc::SectionValid() const {
    // At least two tendons per side are needed because the spacing divides by n − 1 and the steel
    // ratio by 4n − 4.
    return m_dB > 0 && m_dH > 0 && m_dd0 < m_dB && Input().m_nNum >= 2;
}

double CColuYYLCalc::TransferRatio() const { return Input().m_dTransferRatio; }

bool CColuYYLCalc::HasCrackGrade() const { return Input().m_nCrackGrade == 0 || Input().m_nCrackGrade == 1; }

double CColuYYLCalc::GetGamma(double gammaM) const {
    const CColuYYLData& in = Input();
    // Pure axial load, with Nk nonzero and Mk zero, has no stress gradient to justify a plasticity
    // factor above 1.
    const double gamma = in.m_dNk != 0 && in.m_dMk == 0 ? 1.0 : gammaM;
    return std::max(gamma, 1.0);
}

double CColuYYLCalc::GetA() const { return m_dB * m_dH - kColuPi * m_dd0 * m_dd0 / 4; }

double CColuYYLCalc::GetAlfaEs() const {
    return PositiveQuotient(m_dEs, GetEc(m_ConProp.fcuk * TransferRatio()));
}

double CColuYYLCalc::GetA0() const {
    if (!SectionValid()) return 0;
    // GetA already counts the concrete at the steel's place, so each steel area enters with its
    // modular ratio less one.
    return GetA() + (GetAlfaEs() - 1) * m_dAs + (GetAlfaEp(TransferRatio()) - 1) * m_dAp;
}

// The tendons of the two rows at ±(B/2 − ap) and of the two side columns
// between them, spaced s along each side.
double CColuYYLCalc::GetW0() const {
    if (!SectionValid()) return 0;
    const int n = Input().m_nNum;
    const double ap = Input().m_dap;
    const double alfa = GetAlfaEp(TransferRatio()) - 1;
    const double c = kColuPi * m_dd * m_dd / 4;
    // With B = 400, ap = 50 and n = 4 the spacing is 100 and the outer arm 150.
    const double s = (m_dB - 2 * ap) / (n - 1);
    const double arm = m_dB / 2 - ap;
    const double inertia = m_dB * m_dB * m_dB * m_dH / 12 - kColuPi * std::pow(m_dd0, 4) / 64;
    const double rows = alfa * n * c * arm * arm;
    double columns = 0;
    // Corner tendons belong to the rows, so a column holds n − 2. The factor 2 pairs tendons above
    // and below the axis: n = 4 gives one pair at arm 50.
    for (int i = 1; i <= n / 2 - 1; ++i) columns += 2 * alfa * c * (arm - i * s) * (arm - i * s);
    // The middle tendon of an odd n sits on the axis, so its arm is zero up to rounding: for n =
    // 5, 150 − 2·75.
    if (n % 2 == 1) columns += alfa * c * (arm - (n / 2) * s) * (arm - (n / 2) * s);
    const double own = alfa * (kColuPi * std::pow(m_dd, 4) / 64) * (4 * n - 4);
    return (2 * (rows + columns) + inertia + own) / (m_dB / 2);
}

void CColuYYLCalc::CalSigmal(int /*stage*/) {
    const CColuYYLData& in = Input();
    m_dSigmal1 = GetSigmal1();
    m_dSigmal3 = GetSigmal3();
    m_dSigmal4 = GetSigmal4();
    // σl5 reads the three losses stored just above, so it has to come last.
    m_dSigmal5 = GetSigmal5(nullptr);
    m_dSigmal = in.m_bTotalLossGiven ? in.m_dTotalLoss
                                     : std::max(in.m_dMinLoss, m_dSigmal1 + m_dSigmal3 + m_dSigmal4 + m_dSigmal5);
}

double CColuYYLCalc::GetSigmal4() const {
    return CYYLCalBase::GetSigmal4(Input().GetSigmacon(m_dfptk), Input().m_dRelaxFactor);
}

double CColuYYLCalc::GetRoul() const {
    if (!SectionValid()) return 0;
    const int n = Input().m_nNum;
    // This is the steel of one side: a quarter of As and n of the 4n − 4 tendons, corners
    // included. For n = 4 that is a third of Ap.
    return PositiveQuotient(m_dAs / 4 + n * m_dAp / (4 * n - 4), GetA0());
}

double CColuYYLCalc::GetSigmal5(int* sigmapcOk) const {
    const CColuYYLData& in = Input();
    const double sigmapc = GetSigmapc(m_dSigmal1 + m_dSigmal3 + m_dSigmal4, 0);
    if (sigmapcOk) *sigmapcOk = sigmapc <= 0.5 * m_ConProp.fcuk * in.m_dBaseStrengthRatio ? 1 : 0;
    return CYYLCalBase::GetSigmal5(sigmapc, GetRoul(), TransferRatio(), in.m_dShrinkFactor);
}

double CColuYYLCalc::GetSigmap0(double sigmal) const { return Input().GetSigmacon(m_dfptk) - sigmal; }

double CColuYYLCalc::GetNp0(double sigmal, int withSigmal5) const {
    double np0 = GetSigmap0(sigmal) * m_dAp;
    // Takes the stored σl5, so CalSigmal must have run for the present tendon area.
    if (withSigmal5) np0 -= m_dSigmal5 * m_dAs;
    return np0;
}

double CColuYYLCalc::GetSigmapc(double sigmal, int withSigmal5) const {
    return PositiveQuotient(GetNp0(sigmal, withSigmal5), GetA0());
}

double CColuYYLCalc::GetSigmac(double N, double M) const {
    // Tension is positive and N counts as compression: 10 from bending less 5 from N leaves 5. The
    // sign of M is dropped because the section is symmetric.
    return PositiveQuotient(std::fabs(M) * kColuMomentToNmm, GetW0()) - PositiveQuotient(N * kColuForceToN, GetA0());
}

double CColuYYLCalc::GetSigmam(double N) const {
    return PositiveQuotient(N * kColuForceToN - GetNp0(m_dSigmal, 1), GetA0());
}

int CColuYYLCalc::CheckSigmact(double sigmal, double r, double gamma, double* value) const {
    double sigmact = 0;
    int pass = 1;
    // Other crack grades skip the check: the method passes and reports a stress of 0.
    if (HasCrackGrade()) {
        const CColuYYLData& in = Input();
        sigmact = PositiveQuotient(std::fabs(in.m_dMk) * kColuMomentToNmm, GetW0()) -
                  (PositiveQuotient(in.m_dNk * kColuForceToN, GetA0()) + GetSigmapc(sigmal, 1));
        pass = 0.7 * gamma * Getftk(m_ConProp.fcuk * r) >= sigmact ? 1 : 0;
    }
    if (value) *value = sigmact;
    return pass;
}

int CColuYYLCalc::CheckSigmacc(double sigmal, double r, double* value) const {
    double sigmacc = 0;
    int pass = 1;
    if (HasCrackGrade()) {
        const CColuYYLData& in = Input();
        sigmacc = PositiveQuotient(std::fabs(in.m_dMk) * kColuMomentToNmm, GetW0()) +
                  PositiveQuotient(in.m_dNk * kColuForceToN, GetA0()) + GetSigmapc(sigmal, 1);
        pass = 0.85 * Getfck(m_ConProp.fcuk * r) >= sigmacc ? 1 : 0;
    }
    if (value) *value = sigmacc;
    return pass;
}

int CColuYYLCalc::CheckAnticrack(double r, double gamma) {
    const CColuYYLData& in = Input();
    CalSigmal(1);
    const double sigmapc = GetSigmapc(m_dSigmal, 1);
    const double sigmack = GetSigmac(in.m_dNk, in.m_dMk);
    bool anticrack = true;
    if (in.m_nCrackGrade == 0) {
        // Grade 0 allows no net tension; grade 1 allows it up to ftk·γ·αct under Nk and Mk, but
        // none under Nq and Mq. Other grades pass here.
        anticrack = sigmack <= sigmapc;
    } else if (in.m_nCrackGrade == 1) {
        const double ftk = Getftk(m_ConProp.fcuk * r);
        anticrack = sigmack - sigmapc <= ftk * gamma * in.m_dAlphaCt && GetSigmac(m_dNq, m_dMq) <= sigmapc;
    }
    bool tension = true, compression = true;
    if (in.m_nStressCheck >= 0 && in.m_nStressCheck <= 2) {
        tension = CheckSigmact(m_dSigmal, r, gamma, nullptr) == 1;
        compression = CheckSigmacc(m_dSigmal, r, nullptr) == 1;
    }
    // The message describes the latest call only, so after a failed search it concerns the last
    // diameter tried.
    m_strMessage.clear();
    if (!anticrack)
        m_strMessage += in.m_nCrackGrade == 1 ? "\t6.3.1-2、6.3.1-3 不满足要求！\n" : "\t6.3.1-1 不满足要求！\n";
    if (!tension) m_strMessage += "\t6.1.7-2 不满足要求！\n";
    if (!compression) m_strMessage += "\t6.1.7-3 不满足要求！\n";
    return anticrack && tension && compression ? 1 : 0;
}

int CColuYYLCalc::GetAnticrackAp(double r, double gamma) {
    if (!SectionValid() || !m_pYYLData) return 0;
    const CColuYYLData& in = Input();
    const int count = 4 * in.m_nNum - 4;
    std::vector<double> diameters;
    m_pYYLData->Get_Rein_DAry(diameters);
    // Candidates are tried in list order and the first that passes wins. m_dd and m_dAp keep the
    // last diameter tried, even when none passes.
    for (double d : diameters) {
        if (d < in.m_nDMin) continue;
        m_dd = d;
        // The corners are shared between sides, so n = 4 makes 12 tendons; at d = 20 they total
        // about 3770 mm².
        m_dAp = d * d * count * kColuPi / 4;
        if (CheckAnticrack(r, gamma)) return 1;
    }
    return 0;
}
