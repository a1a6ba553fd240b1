/*
 * Works out the stresses at one point and tests the principal pair against the concrete limits.
 * CalSigmatpcp must run before either check, because the checks only read its stored results.
 */
#include "sectiondesign/anticrack_res.h"

#include <cmath>

void CMTXJMKangLieRes::CalSigmax() {
    m_dSigmax = m_dSigmapc - Get_y0() * m_dM1 / m_dI;
    if (m_bDieHe) m_dSigmax = m_dSigmax - (m_dM2a + m_dM2b) * Get_y0_dh() / m_dIDH;
}

void CMTXJMKangLieRes::CalSigmatao() {
    const double inertia = m_bDieHe ? m_dIDH : m_dI;
    m_dTao = m_dV * m_dS0 / inertia / m_db;
}

void CMTXJMKangLieRes::CalSigmatpcp() {
    CalSigmax();
    CalSigmatao();
    const double mean = (m_dSigmax + m_dSigmay) / 2.0;
    const double half = (m_dSigmax - m_dSigmay) / 2.0;
    const double radius = std::sqrt(half * half + m_dTao * m_dTao);
    // With σx = 8, σy = 0 and τ = 3, mean is 4 and radius 5, so σtp = 1 and σcp = 9.
    m_dSigmatp = radius - mean;
    m_dSigmacp = mean + radius;
}

int CMTXJMKangLieRes::bSigmatpMZ() const {
    const double k = m_nCrackGrade == 1 ? 0.95 : 0.85;
    return m_dSigmatp <= k * m_dftk ? 1 : 0;
}

int CMTXJMKangLieRes::bSigmacpMZ() const { return m_dSigmacp <= 0.6 * m_dfck ? 1 : 0; }
