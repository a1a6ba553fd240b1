#pragma once
// The wharf members of the tests and of the tendon harness: a pretensioned
// beam and a slab strip with their cases, filled as a wharf program fills
// the calculator.

#include <sectiondesign/mt_beam_sec_calc.h>
#include <sectiondesign/yyl_data.h>

namespace sdtest::wharf {

// A pretensioned rectangular beam 400 × 800, C40, strand 1860, three cases
// (release, construction, service) with growing moments.
inline void Beam(CMTBeamSecCalc& c) {
    c.m_nMemberKind = 0;
    c.m_dB = 400;
    c.m_dH = 800;
    c.m_nConGrade = 40;
    c.m_nBotBarGrade = c.m_nTopBarGrade = c.m_nStirrupGrade = 2;
    c.m_nSteelKind = CYYLDataBase::kStrand;
    c.m_nSteelClass = 6;
    c.m_nTendonDia[0] = c.m_nTendonDia[1] = 9;
    c.m_nTendonCount[0] = 6;
    c.m_nTendonCount[1] = 2;
    c.m_dap[0] = c.m_dap[1] = 60;
    c.m_dAnchorDeform = 5;
    c.m_dAnchorDist = 30;
    c.m_nCaseCount = 3;
    const double M[3] = {60, 150, 300};
    for (int s = 0; s < 3; ++s) {
        c.m_dM[s][0] = M[s];
        c.m_dMk[s][0] = M[s] / 1.3;
        c.m_dMq[s][0] = M[s] / 1.5;
        c.m_dM[s][1] = -20;
        c.m_dMk[s][1] = 15;
        c.m_dMq[s][1] = 10;
        c.m_dV[s] = 100 + 50 * s;
        c.m_dT[s] = s == 0 ? 0.75 : 1.0;
    }
    c.m_dVk = 150;
    c.m_dCrackM3[1] = 12;
}

// A slab strip 1000 × 250 with four cases (release, lifting, construction,
// service).
inline void Slab(CMTBeamSecCalc& c) {
    Beam(c);
    c.m_nMemberKind = 1;
    c.m_dB = 1000;
    c.m_dH = 250;
    c.m_nTendonCount[0] = 8;
    c.m_nTopBarCount = 5;
    c.m_nCaseCount = 4;
    const double M[4] = {10, 20, 60, 90};
    for (int s = 0; s < 4; ++s) {
        c.m_dM[s][0] = M[s];
        c.m_dMk[s][0] = M[s] / 1.3;
        c.m_dMq[s][0] = M[s] / 1.5;
        c.m_dV[s] = 50;
        c.m_dT[s] = s == 0 ? 0.75 : 1.0;
    }
}

}  // namespace sdtest::wharf
