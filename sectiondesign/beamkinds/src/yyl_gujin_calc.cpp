// Stirrups of prestressed beams and slabs.

#include "sectiondesign/yyl_gujin_calc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <materials/material_lookup.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/pj_beam_2011.h>
#include <sectiondesign/pj_yyl_param.h>

namespace {

// Finds the stirrup area per metre for a plain section, or for both sections of a composite
// member. SetData copies geometry, strengths and forces into paired entries, 0 for the precast
// depth and 1 for the depth with the cast layer. Calculate then checks the section limits, sets
// the bent-up bar area and solves each shear equation for stirrups, never going below the minimum
// ratio. The tension-face flags must be set before SetData, and Np0 before Calculate.
double StirrupBetac(double grade) { return ChaZhiByGrade(grade, 50, 1.0, 80, 0.8); }

double SinDegrees(double angle) { return std::sin(angle * std::numbers::pi / 180); }

}  // namespace

void CYYLGuJinCalc::SetData(const CLiangJMData& d, const CBeamYYLCalc* calc) {
    m_nKind = d.m_nKind;
    m_bYYL = d.m_bYYL;
    m_bNonComposite = d.m_nKind == 0 || d.m_nKind == 2 ? 1 : 0;
    m_dA[0] = calc ? calc->GetA(1) : 0.0;
    m_dA[1] = calc ? calc->GetA(0) : 0.0;
    m_dh[0] = d.m_fh;
    m_dh[1] = d.m_fh + d.m_dLayerH[0];
    // Top tension in the composite section uses the third distance, since its top bars lie in the
    // cast layer.
    m_das[0] = m_bBotTen[0] ? d.m_dAs[0] : d.m_dAs[1];
    m_das[1] = m_bBotTen[1] ? d.m_dAs[0] : d.m_dAs[2];
    for (int i = 0; i < 2; ++i) {
        m_dh0[i] = m_dh[i] - m_das[i];
        m_dBetah[i] = PJ_BEAM_GangGong2011::Get_Betah(static_cast<float>(m_dh0[i]));
    }
    const double grade0 = d.Get_CGrade(0);
    // The composite section takes its ft and fc from the weaker of the two concretes.
    const double lower = std::min(grade0, static_cast<double>(d.Get_CGrade(1)));
    m_dBetac[0] = StirrupBetac(grade0);
    m_dBetac[1] = StirrupBetac(d.Get_CGrade(1));
    const CBeamYYLData* y = d.m_pYYLData;
    const double construction = m_bYYL && y ? y->m_dStageRatio[1] : 1.0;
    const double transfer = m_bYYL && y ? y->m_dBaseStrengthRatio : 1.0;
    m_dft[0] = Getft(grade0 * construction);
    m_dfc[0] = Getfc(grade0 * construction);
    m_dft[1] = Getft(lower * transfer);
    m_dfc[1] = Getfc(lower * transfer);
    m_db[0] = d.m_fb;
    // The narrower of web and layer governs the composite width.
    m_db[1] = std::min(static_cast<double>(d.m_fb), d.m_dLayerB[0]);
    Rein_Prop stirrups;
    d.Get_GJProp(stirrups);
    m_dfyv = stirrups.fy;
    Rein_Prop bent;
    get_rein_property(d.m_Asb.m_nGrade, &bent);
    m_dfyb = bent.fy;
    // Held in single precision, as the code tables give it.
    m_dRhoSvMin = d.Get_GJGrade() == 1 ? 0.0012f : 0.0008f;
    m_bAsb = d.m_bAsb;
    m_nAsbNum = d.m_Asb.m_nNum;
    m_nAsbD = d.m_Asb.m_nD;
    m_dAsbAngle = d.m_Asb.m_dAngle;
    m_dAsbFactor = d.m_Asb.m_dFactor;
    m_dV1G = d.m_dV1G[0];
    m_dV1Q = d.m_dV1Q[0];
    m_dV2G = d.m_dV2G;
    m_dV2Q = d.m_dV2Q;
    m_dV = d.m_fV;
}

double CYYLGuJinCalc::GetShear(int check) const {
    // Forces are held in kN and returned in N; a non-composite member ignores the check number.
    if (m_bNonComposite) return std::fabs(m_dV) * 1000;
    switch (check) {
        case 0: return std::fabs(m_dV1G) * 1000;
        case 1: return std::fabs(m_dV1G + m_dV1Q) * 1000;
        default: return std::fabs(m_dV1G + m_dV2G + m_dV2Q) * 1000;
    }
}

double CYYLGuJinCalc::GetAsvs(int i, double x) const {
    const double resistance = m_dfyv * m_dh0[i];
    if (resistance == 0) return 0;
    // What concrete, prestress and bent-up bars leave over goes to stirrups. With γd·V = 330000 N,
    // βh = 1, ft = 1.43, b = 300, h0 = 560, fyv = 270 and neither prestress nor bent bars, (330000
    // - 168168) / 151200 * 1000 gives about 1070 mm²/m. The result is negative when the concrete
    // alone suffices; Calculate lifts it to the minimum.
    const double demand = m_dGammaD * x - 0.7 * m_dBetah[i] * m_dft[i] * m_db[i] * m_dh0[i] -
                          0.05 * m_dNp0[i] * 1000 - SinDegrees(m_dAsbAngle) * 0.8 * m_dfyb * m_dAsb;
    return demand / resistance * 1000;
}

double CYYLGuJinCalc::GetAsvsCompositeBeam() const {
    const double resistance = 0.85 * m_dfyv * m_dh0[1];
    if (!(m_dfyv * m_dh0[1] > 0)) return 0;
    // Unlike GetAsvs, this has no prestress term and no βh.
    const double demand = m_dGammaD * GetShear(2) - 1.2 * m_dft[1] * m_db[1] * m_dh0[1] -
                          SinDegrees(m_dAsbAngle) * m_dAsbFactor * m_dfyb * m_dAsb;
    return demand / resistance * 1000;
}

double CYYLGuJinCalc::GetAsvsCompositeSlab() const { return GetAsvs(1, GetShear(2)); }

void CYYLGuJinCalc::CheckSection() {
    m_dLimit[0] = 0.25 * m_dBetac[0] * m_dfc[0] * m_db[0] * m_dh0[0] / m_dGammaD;
    // Exceeding the limit only clears this flag; Calculate's return value does not reflect it.
    m_bSectionOk[0] = GetShear(1) <= m_dLimit[0] ? 1 : 0;
    if (m_bNonComposite) return;
    m_dLimit[1] = 0.25 * m_dBetac[1] * m_dfc[1] * m_db[1] * m_dh0[1] / m_dGammaD;
    m_bSectionOk[1] = GetShear(2) <= m_dLimit[1] ? 1 : 0;
}

int CYYLGuJinCalc::Calculate() {
    CheckSection();
    int result = 1;
    m_dAsb = 0;
    if (m_bAsb) {
        // A negative bar count returns 0, but the design goes on with no bent-up area.
        if (m_nAsbNum < 0)
            result = 0;
        else
            m_dAsb = m_nAsbNum * std::numbers::pi * m_nAsbD * m_nAsbD / 4;
    }
    // Ratio times width per metre: 0.0012 on 300 mm is 360 mm²/m.
    m_dAsvsMin[0] = m_dRhoSvMin * m_db[0] * 1000;
    m_dAsvsMin[1] = m_dRhoSvMin * m_db[1] * 1000;
    if (m_bNonComposite) {
        m_dAsvsShear = GetAsvs(0, GetShear(0));
        m_dAsvs[0] = std::max(m_dAsvsShear, m_dAsvsMin[0]);
        m_dAsvs[1] = 0;
    } else {
        m_dAsvsPart[0] = GetAsvs(0, GetShear(1));
        m_dAsvsPart[1] = m_nKind == 3 ? GetAsvsCompositeSlab() : GetAsvsCompositeBeam();
        m_dAsvs[0] = std::max(m_dAsvsPart[0], m_dAsvsMin[0]);
        m_dAsvs[1] = std::max(m_dAsvsPart[1], m_dAsvsMin[1]);
    }
    m_dDiff[0] = m_dDiff[1] = 0 - m_dAsb;
    return result;
}
