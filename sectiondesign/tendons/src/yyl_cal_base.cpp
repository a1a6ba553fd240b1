/*
 * Holds the loss formulas and small helpers that the beam and column calculators share. The
 * derived classes supply control stress, precompression and steel ratio, and the steel kind,
 * method and time option in the input choose the branch. Without input data the loss methods
 * return 0.
 */
#include "sectiondesign/yyl_cal_base.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/messages.h>
#include <materials/material_lookup.h>

namespace sectiondesign {

// Only the denominator is tested, so a negative numerator keeps its sign; a zero result may also
// mean an undefined section.
double PositiveQuotient(double num, double den) { return den > 0 ? num / den : 0.0; }

}  // namespace sectiondesign

namespace {

constexpr double kDefaultAnchorDist = 10.0;  // m, replaces a distance of 0
constexpr double kYylLossTol = 1e-6;
constexpr int kYylPretensioned = 0;

bool IsPrestressBarKind(int kind) {
    return kind == CYYLDataBase::kSteelBar || kind == CYYLDataBase::kThreadedBar || kind == CYYLDataBase::kColdDrawn;
}

}  // namespace

double CYYLCalBase::GetAlfaEp(double ratio) const {
    return sectiondesign::PositiveQuotient(m_dEp, GetEc(m_ConProp.fcuk * ratio));
}

double CYYLCalBase::GetMcr(double sigmapc, double gamma, double ftk, double W0) const {
    return (sigmapc + gamma * ftk) * W0;
}

double CYYLCalBase::GetSigmal1() {
    if (!m_pYYLData) return 0;
    if (std::fabs(m_pYYLData->m_dAnchorDist) < kYylLossTol) {
        // The default is written back into the input, so later calls use 10 m without another
        // message. A 5 mm deformation then gives 5/10000·200000 = 100 N/mm².
        m_pYYLData->m_dAnchorDist = kDefaultAnchorDist;
        tell_error1(1, "张拉端到锚固端的距离为 0! 程序自动按%.3fm处理！", kDefaultAnchorDist);
    }
    return m_pYYLData->m_dAnchorDeform / (m_pYYLData->m_dAnchorDist * 1000.0) * m_dEp;
}

double CYYLCalBase::GetSigmal3() const {
    if (!m_pYYLData || m_pYYLData->m_nMethod != kYylPretensioned) return 0;
    return 2.0 * m_pYYLData->m_dDeltaT;
}

double CYYLCalBase::GetSigmal4(double sigmacon, double k) const {
    if (!m_pYYLData) return 0;
    const CYYLDataBase& in = *m_pYYLData;
    double loss = 0;
    if (IsPrestressBarKind(in.m_nSteelKind)) {
        loss = (in.m_bOverTension ? 0.035 : 0.05) * sigmacon;
    } else if (in.m_nSteelKind == CYYLDataBase::kStrand || in.m_nSteelKind == CYYLDataBase::kWire) {
        const double r = sectiondesign::PositiveQuotient(sigmacon, m_dfptk);
        if (r <= 0.5) {
            loss = 0;
        } else if (in.m_nRelaxType == 0) {
            loss = 0.4 * (r - 0.5) * sigmacon;
            if (in.m_bOverTension) loss *= in.m_dOverTensionFactor;
        } else if (in.m_nRelaxType == 1) {
            // Both formulas meet at r = 0.7, where each gives 0.025·σcon, so the tolerance causes
            // no jump. At r = 0.75 the second gives 0.035·σcon.
            if (r < 0.7 + kYylLossTol) {
                loss = 0.125 * (r - 0.5) * sigmacon;
            } else if (r < static_cast<double>(0.8f) + kYylLossTol) {
                loss = 0.2 * (r - 0.575) * sigmacon;
            } else {
                tell_error1(1, "计算应力松弛引起的损失σl4：张拉控制应力σcon=%.3f>0.8fptk。不满足规范要求。取损失为0。",
                            sigmacon);
                loss = 0;
            }
        }
    }
    if (loss < 0) return 0;
    return in.m_bTimeLoss ? loss * k : loss;
}

double CYYLCalBase::GetAlfac(double ratio) const {
    // For fc = 27.5 this gives √0.84 ≈ 0.917.
    if (m_ConProp.fcuk * ratio > 50 && m_ConProp.fc > 0) return std::sqrt(23.1 / m_ConProp.fc);
    return 1.0;
}

double CYYLCalBase::GetSigmal5(double sigmapc, double rho, double ratio, double k) const {
    if (!m_pYYLData) return 0;
    const CYYLDataBase& in = *m_pYYLData;
    const double alfac = GetAlfac(ratio);
    const double fcu = m_ConProp.fcuk * in.m_dBaseStrengthRatio;
    // The formula is applied only up to half the strength; GetSigmal5 in the derived classes
    // reports an excess through sigmapcOk.
    sigmapc = std::min(sigmapc, 0.5 * fcu);
    double loss = 0;
    if (!in.m_bTimeLoss) {
        const double c = in.m_nMethod == kYylPretensioned ? 45.0 : 25.0;
        // Pretensioned, with σpc = 10, fcu = 40, αc = 1 and ρ = 0.01: (45 + 55)/1.15 = 87, which
        // environment 0 halves and 2 raises to 113.
        loss = (c + 220.0 * alfac * sectiondesign::PositiveQuotient(sigmapc, fcu)) / (1.0 + 15.0 * rho);
        if (in.m_nEnvKind == 0) loss *= 0.5;
        else if (in.m_nEnvKind == 2) loss *= 1.3;
    } else {
        loss = k * (0.9 * GetAlfaEp(ratio) * sigmapc * in.m_dPhi + m_dEp * in.m_dEpsCs) / (1.0 + 15.0 * rho);
    }
    return loss < kYylLossTol ? 0.0 : loss;
}

// Returns the index of the first diameter whose area reaches Ap, not the diameter. Index 0 also
// comes back when none does or the list is empty, so callers cannot tell these apart.
int CYYLCalBase::GetCurApD(double Ap, int n, std::vector<double>& diameters, int mode) const {
    diameters.clear();
    if (!m_pYYLData) return 0;
    m_pYYLData->Get_Rein_DAry(diameters);
    for (std::size_t i = 0; i < diameters.size(); ++i) {
        const double one = std::numbers::pi * diameters[i] * diameters[i] / 4.0;
        double area = 0;
        if (mode == 0) area = n * one;
        else if (mode == 1 && n > 0) area = 1000.0 / n * one;
        if (area >= Ap) return static_cast<int>(i);
    }
    return 0;
}
