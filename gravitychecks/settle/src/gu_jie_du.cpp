/*
 * Closed-form consolidation formulas and their use on one segment. CalUz chooses the drainage path
 * and stress ratio from the segment's drainage flags, then passes them through GetTv and GetUz.
 * The other functions are independent steps for radial drainage, for combining degrees and for
 * converting a degree from stress to strain.
 */
#include <cmath>
#include <numbers>

#include "gravitychecks/consolidation.h"

namespace {

constexpr int kTerzaghiTerms = 99;
constexpr double kPiSquaredOver4 = 2.4674011002723395;
constexpr double kSixteenOverPiSquared = 1.6211389382774044;
// Below this a change of pressure or void ratio counts as none.
constexpr double kNoStrainChange = 1e-12;

}  // namespace

double CMTGuJieDuJiSuan::GetTv(double cv, double t, double H) { return cv * t / (H * H); }

double CMTGuJieDuJiSuan::GetUz(double Tv, double alpha) {
    double sum = 0.0;
    for (int i = 1; i <= kTerzaghiTerms; ++i) {
        const double f = 2.0 * i - 1.0;
        const double sign = i % 2 == 1 ? 1.0 : -1.0;
        // With alpha = 1 the second term vanishes and the factor before the sum becomes 8/π², the
        // uniform-stress case.
        sum += (alpha / (f * f) + sign * 2 * (1 - alpha) / (std::numbers::pi * f * f * f)) *
               std::exp(-f * f * kPiSquaredOver4 * Tv);
    }
    return 1 - kSixteenOverPiSquared / (1 + alpha) * sum;
}

double CMTGuJieDuJiSuan::Getn(double de, double dw) { return de / dw; }

double CMTGuJieDuJiSuan::GetFn(double n) {
    // n must be above 1, because n2 - 1 divides below.
    const double n2 = n * n;
    return n2 * std::log(n) / (n2 - 1) - (3 * n2 - 1) / (4 * n2);
}

double CMTGuJieDuJiSuan::GetUr(double Ch, double t, double Fn, double de) {
    return 1 - std::exp(-8 * Ch * t / (Fn * de * de));
}

double CMTGuJieDuJiSuan::GetUrz(double Uz, double Ur) { return 1 - (1 - Uz) * (1 - Ur); }

double CMTGuJieDuJiSuan::GetUrz1_ep(double U, double p1, double e1, double pt, double et, double p2, double e2) {
    if (std::fabs(e1 - e2) < kNoStrainChange || std::fabs(pt - p1) < kNoStrainChange) return 0.0;
    // When pt = p1 + U * (p2 - p1), U cancels and (e1 - et) / (e1 - e2) remains: void ratios 1.0,
    // 0.93 and 0.9 give 0.7.
    return U * (e1 - et) / (e1 - e2) * (p2 - p1) / (pt - p1);
}

double CMTGuJieDuJiSuan::GetUrz1_elgp(double U, double sigmaz, double sigmac) {
    return std::log10(1 + U * sigmaz / sigmac) / std::log10(1 + sigmaz / sigmac);
}

double CMTPaiShuiCengSeg::CalUz(double cv, double t, double sigmaTop, double sigmaBot) {
    if (m_bPaiShui) {
        m_dHd = m_dHou;
        m_dAlpha = 1.0;
        m_dTv = 0.0;
        return 1.0;
    }
    if (m_bTopPaiShui && m_bBotPaiShui) {
        m_dHd = m_dHou / 2;
        m_dAlpha = 1.0;
    } else if (m_bBotPaiShui) {
        m_dHd = m_dHou;
        m_dAlpha = sigmaBot / sigmaTop;
    } else {
        // Drained at the top (a segment always is once formed).
        m_dHd = m_dHou;
        m_dAlpha = sigmaTop / sigmaBot;
    }
    // The factor 100 turns metres into centimetres, so cv must be in cm² per time unit of t.
    m_dTv = CMTGuJieDuJiSuan::GetTv(cv, t, 100 * m_dHd);
    return CMTGuJieDuJiSuan::GetUz(m_dTv, m_dAlpha);
}
