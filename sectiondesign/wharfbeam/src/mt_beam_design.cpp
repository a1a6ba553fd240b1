// The wharf-beam calculator's tendon design: the stirrups over the cases,
// the search through the tendon diameters, the checks it runs and the
// area-based design steps per case.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <drawpens/gang_jin.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>

#include "sectiondesign/mt_beam_sec_calc.h"

using namespace beamres;

namespace {

// The area of count tendons (slab: one every 1000 / count mm, per metre)
// of diameter d, as their notation gives it.
double NotationArea(bool slab, int count, double d) {
    CGangJin g;
    g.m_nGrade = 3;
    g.d1 = d;
    if (slab) {
        g.m_nType = GJ_SPACED;
        // Integer division drops the remainder, so the spacing is whole millimetres: 6 tendons per
        // metre give 166, and the area then follows from that spacing and not from the count. A
        // count below 1 gives -1, the mark for no tendons.
        g.s1 = count < 1 ? -1 : 1000 / count;
    } else {
        g.n1 = count;
    }
    return g.Area();
}

}  // namespace

// Runs the driver once per load case with shear as the one load and keeps the largest stirrup
// total. Moment and torsion are zeroed in the shared member data and not put back, and m_fV is
// left at the last case's shear, so a later step must set the loads it needs.
int CMTBeamSecCalc::CalAsvs() {
    CLiangJMData& d = *m_pData;
    CLiangJMResult& r = *m_pResult;
    d.m_fM = 0;
    d.m_fT = 0;
    m_dAsvsMax = 0;
    for (int s = 0; s < m_nCaseCount; ++s) {
        d.m_fV = static_cast<float>(m_dV[s]);
        m_pDriver->CalAsvs();
        // The comparison is strict: of two cases with equal totals the earlier one keeps its
        // GouZao flag, and the flag stays as it was when no case has a total above zero.
        if (TotalStirrups(r) > m_dAsvsMax) {
            m_dAsvsMax = TotalStirrups(r);
            m_nShearGouZao = GouZao(r, kGouZaoStirrups);
        }
        // A failed section is sticky. Once a case sets the flag to something other than 1, later
        // cases no longer write it, so a passing case 3 can't hide a failing case 2.
        if (m_bShearSectionOk == 1) m_bShearSectionOk = ShearOk(Section(r));
    }
    m_GuJin = r.m_XuanJin.m_GuJin;
    return 1;
}

// Copies the losses that don't depend on the case out of the result into members. CheckTopAp and
// the composite stages add their own fifth loss to them later, so this has to run before those
// sums are formed.
void CMTBeamSecCalc::CalSigmalExceptSigmal5() {
    m_pDriver->CalSigmalExceptSigmal5();
    CLiangJMResult& r = *m_pResult;
    for (int g = 0; g < 2; ++g) {
        m_dSigmal1[g] = Sigmal1(r, g);
        m_dSigmal3[g] = Sigmal3(r, g);
        m_dSigmal4[g] = ResultSigmal4(r, g);
    }
}

// Tests the bottom tendons over case 1 and up; case 0 belongs to CheckTopAp. The first failure
// ends the loop, with -3 for cracking and -2 for capacity. Within a case cracking is tested first,
// so a case that fails both reports -3. With a single case the loop is empty and the tendons are
// accepted.
int CMTBeamSecCalc::CheckBotAp() {
    CLiangJMData& d = *m_pData;
    CLiangJMResult& r = *m_pResult;
    CBeamYYLData& y = *m_pYYLData;
    y.m_dBaseStrengthRatio = m_dT[0];
    m_pCalc->m_bBotTension[0] = 1;
    for (int s = 1; s < m_nCaseCount; ++s) {
        // The ratio and the fifth-loss flag of the case go into stage slot 0, which all cases
        // share, so this comes before any driver check of the case.
        TakeCase(s);
        if (m_bCheck[kBotCrack]) {
            m_dSigmaCk[s] = m_dSigmaCq[s] = 0;
            y.m_dMk = std::fabs(m_dMk[s][0]);
            if (!m_pDriver->CheckAnticrackBotAp()) return -3;
        }
        if (m_bCheck[kCapacity]) {
            d.m_fM = static_cast<float>(m_dM[s][0]);
            // The case's own losses replace those left in the section record by the previous case,
            // before the capacity is checked.
            for (int g = 0; g < 2; ++g) Loss(Section(r), 1, g) = m_dLoss[s][g];
            if (!m_pDriver->CheckFlexualCapacity()) return -2;
        }
    }
    return 1;
}

// Tests the top tendons in case 0 alone and returns 1 or -4. The losses are rebuilt here from the
// parts stored by CalSigmalExceptSigmal5, not taken from m_dLoss.
int CMTBeamSecCalc::CheckTopAp() {
    CLiangJMData& d = *m_pData;
    CLiangJMResult& r = *m_pResult;
    CBeamYYLData& y = *m_pYYLData;
    y.m_dBaseStrengthRatio = m_dT[0];
    TakeCase(0);
    y.m_dMk = std::fabs(m_dMk[0][0]);
    d.m_fMq = static_cast<float>(std::fabs(m_dMq[0][0]));
    m_pCalc->m_bBotTension[0] = 1;
    for (int g = 0; g < 2; ++g) {
        const double sigmal5 = m_bCaseSigmal5[0] ? m_pCalc->GetSigmal5(0, g, nullptr) : 0.0;
        // A given total loss is taken as it stands, without the minimum. Otherwise the sum counts
        // but can't fall below the minimum: parts adding up to 80 with a minimum of 100 give 100.
        Loss(Section(r), 1, g) = y.m_bTotalLossGiven
                                     ? y.m_dTotalLoss[g]
                                     : std::max(y.m_dMinLoss[g], m_dSigmal1[g] + m_dSigmal3[g] + m_dSigmal4[g] + sigmal5);
    }
    return m_pDriver->CheckAnticrackTopAp() ? 1 : -4;
}

// Designs the tendons by stepping each group along a list of diameters until its check passes.
// Shear, gamma and the losses come first because the checks read them. Returns a positive code on
// success, otherwise -2 or -3 from the bottom check or -4 from the top one.
int CMTBeamSecCalc::Calc() {
    CLiangJMData& d = *m_pData;
    CLiangJMResult& r = *m_pResult;
    CBeamYYLData& y = *m_pYYLData;
    CBeamYYLCalc& calc = *m_pCalc;
    const bool slab = IsSlab();
    SetRealRein(0);
    int code = CalAsvs();
    if (code <= 0) return 0;
    d.m_nZJNum[0] = 0;
    m_pDriver->CalGamma(0);
    m_dGamma = Gamma(Section(r));
    m_pDriver->SetYYLParam(1, &calc);
    CalSigmalExceptSigmal5();

    std::vector<double> db, dt;
    // GetCurApD fills the list and gives the index of the diameter for the present area. For a
    // slab the list is asked for by spacing, which is why the count goes through ListCount.
    std::size_t ib = static_cast<std::size_t>(calc.GetCurApD(calc.m_dAp[0], ListCount(0), db, slab ? 1 : 0));
    std::size_t it = static_cast<std::size_t>(calc.GetCurApD(calc.m_dAp[1], ListCount(1), dt, slab ? 1 : 0));
    // The groups start from the diameters their present areas reach.
    auto take = [&](int g, double dia) {
        // m_nD holds whole millimetres while the area uses the unrounded diameter: 15.2 would be
        // stored as 15, with the area still that of 15.2.
        y.m_nD[g] = static_cast<int>(dia);
        TendonArea(r, g) = NotationArea(slab, y.m_nNum[g], dia);
    };
    if (ib < db.size()) take(0, db[ib]);
    if (it < dt.size()) take(1, dt[it]);

    // Each check either accepts its group or moves its index along its
    // list; a group whose checks are off counts as accepted, and an
    // exhausted list ends the design with the code of its last check.
    const bool checkBottom = m_bCheck[kBotCrack] || m_bCheck[kCapacity];
    const bool checkTop = m_bCheck[kTopCrack] != 0;
    // With both groups' checks off the loop below is not entered, and the starting diameters are
    // accepted with the code CalAsvs returned.
    bool bottomOk = !checkBottom;
    bool topOk = !checkTop;
    const std::size_t passes = db.size() + dt.size() + 1;
    for (std::size_t pass = 0; pass < passes && !(bottomOk && topOk); ++pass) {
        while (!bottomOk && ib < db.size()) {
            take(0, db[ib]);
            // SetRealRein(1) finds each diameter again from the areas in the result, so both areas
            // must be in place before it. The areas it writes back are then copied to the
            // calculator, so that result and calculator agree when the check runs.
            TendonArea(r, 1) = calc.m_dAp[1];
            SetRealRein(1);
            calc.m_dAp[0] = TendonArea(r, 0);
            calc.m_dAp[1] = TendonArea(r, 1);
            code = CheckBotAp();
            if (code > 0) {
                bottomOk = true;
                break;
            }
            ++ib;
            if (ib < db.size()) calc.m_dAp[0] = NotationArea(slab, y.m_nNum[0], db[ib]);
        }
        // Leaving here means that the bottom list ran out, and the code is still that of its last
        // check. Once the bottom is accepted, later passes move the top group alone.
        if (!bottomOk) break;
        if (topOk) break;
        if (it >= dt.size()) {
            code = -4;
            break;
        }
        TendonArea(r, 0) = calc.m_dAp[0];
        take(1, dt[it]);
        SetRealRein(1);
        calc.m_dAp[0] = TendonArea(r, 0);
        calc.m_dAp[1] = TendonArea(r, 1);
        code = CheckTopAp();
        if (code > 0) {
            topOk = true;
            break;
        }
        // With three diameters starting at index 0, three rejections bring the index to 3 and the
        // design ends with -4.
        ++it;
        if (it >= dt.size()) break;
        calc.m_dAp[1] = NotationArea(slab, y.m_nNum[1], dt[it]);
    }
    if (code > 0) {
        // Where cracking of the zone is allowed the top group is dropped before the areas are
        // stored, and SetRealRein(1) then clears its text too.
        if (y.m_bCrackAllowed) TendonArea(r, 1) = 0;
        m_dTendonArea[0] = TendonArea(r, 0);
        m_dTendonArea[1] = TendonArea(r, 1);
        SetRealRein(1);
    }
    // Runs after a failed design as well, because the summary file prints the capacity areas it
    // stores. Its own result doesn't change the code.
    CalFlexualCapacityAp();
    return code;
}

// ---- area-based steps ----

int CMTBeamSecCalc::CalAnticrackBotAp() {
    CLiangJMData& d = *m_pData;
    CLiangJMResult& r = *m_pResult;
    CBeamYYLData& y = *m_pYYLData;
    for (int s = 1; s < m_nCaseCount; ++s) {
        y.m_dBaseStrengthRatio = m_dT[0];
        TakeCase(s);
        // The driver works on one section record for all cases, so the stored gamma is put back
        // for each of them.
        Gamma(Section(r)) = m_dGamma;
        y.m_dMk = m_dMk[s][0];
        d.m_fMq = static_cast<float>(m_dMq[s][0]);
        m_dBotApCrack[s] = 0;
        if (!m_pDriver->CalAnticrackBotAp(0)) return 0;
        m_dBotApCrack[s] = TendonTotal(r, 0);
    }
    return 1;
}

// Besides the value per case this keeps their maximum, which CalAnticrackTopAp passes to the
// driver and so needs beforehand. The maximum starts at 0, so negative values leave it at 0.
int CMTBeamSecCalc::CalBotSigmapc() {
    CLiangJMData& d = *m_pData;
    CLiangJMResult& r = *m_pResult;
    CBeamYYLData& y = *m_pYYLData;
    m_dBotSigmapcMax = 0;
    for (int s = 1; s < m_nCaseCount; ++s) {
        y.m_dBaseStrengthRatio = m_dT[0];
        TakeCase(s);
        Gamma(Section(r)) = m_dGamma;
        y.m_dMk = m_dMk[s][0];
        d.m_fMq = static_cast<float>(m_dMq[s][0]);
        m_dBotSigmapc[s] = m_pDriver->GetBotSigmapc(0);
        m_dBotSigmapcMax = std::max(m_dBotSigmapcMax, m_dBotSigmapc[s]);
    }
    return 1;
}

// Shear and torsion are zeroed so that the area answers to the moment alone. The first code other
// than 1 stops the loop and is returned, with that case's area left at 0.
int CMTBeamSecCalc::CalFlexualCapacityBotAp() {
    CLiangJMData& d = *m_pData;
    CLiangJMResult& r = *m_pResult;
    CBeamYYLData& y = *m_pYYLData;
    d.m_fV = 0;
    d.m_fT = 0;
    int code = 1;
    for (int s = 1; s < m_nCaseCount; ++s) {
        y.m_dBaseStrengthRatio = m_dT[0];
        TakeCase(s);
        Gamma(Section(r)) = m_dGamma;
        d.m_fM = static_cast<float>(m_dM[s][0]);
        m_dBotApCapacity[s] = 0;
        code = m_pDriver->CalFlexualCapacityBotAp();
        if (code != 1) break;
        m_dBotApCapacity[s] = TendonTotal(r, 0);
    }
    return code;
}

// The plain member has no step for top steel and reports success; the composite member does the
// work in its own version.
int CMTBeamSecCalc::CalTopAs() { return 1; }

// Works on case 0 with the maximum from CalBotSigmapc. m_fM is zeroed for the driver call and
// restored on both outcomes; on failure the stored area is 0, which the summary file then prints.
int CMTBeamSecCalc::CalAnticrackTopAp() {
    CLiangJMData& d = *m_pData;
    CLiangJMResult& r = *m_pResult;
    CBeamYYLData& y = *m_pYYLData;
    const float keptM = d.m_fM;
    d.m_fM = 0;
    y.m_dBaseStrengthRatio = m_dT[0];
    TakeCase(0);
    Gamma(Section(r)) = m_dGamma;
    y.m_dMk = m_dMk[0][0];
    m_dTopApCrack = 0;
    int result = 0;
    if (m_pDriver->CalAnticrackTopAp(m_dBotSigmapcMax, m_dLoss[0][0]) == 1) {
        m_dTopApCrack = TendonTotal(r, 1);
        result = 1;
    }
    d.m_fM = keptM;
    return result;
}

// Runs the full member design per case just to read off the tendon areas, then restores the
// reinforcement, so the tendons accepted by Calc survive. A failed case turns the result to 0 but
// the remaining cases still run. The moment and stage slot 0 keep the last case's values.
int CMTBeamSecCalc::CalFlexualCapacityAp() {
    CLiangJMData& d = *m_pData;
    CLiangJMResult& r = *m_pResult;
    CBeamYYLData& y = *m_pYYLData;
    CLiangXuanJinRes& sel = r.m_XuanJin;
    // What the capacity design changes, put back afterwards.
    double keptNeed[4], keptApNeed[2], keptAp[2];
    std::copy(std::begin(r.m_dAsNeed), std::end(r.m_dAsNeed), keptNeed);
    std::copy(std::begin(r.m_dApNeed), std::end(r.m_dApNeed), keptApNeed);
    std::copy(std::begin(r.m_dAp), std::end(r.m_dAp), keptAp);
    const CZongJinOneEdge keptBottom(sel.m_OneEdge[0]), keptTop(sel.m_OneEdge[1]);
    const CZongJinOneEdge keptBotYYL(sel.m_BotYYL), keptTopYYL(sel.m_TopYYL);
    const int keptGouZao = m_pDriver->m_bGouZao;
    const int keptStep = m_pDriver->m_nCalStep;
    // Switched off for these runs and restored through the same call below; a new early return in
    // between would leave the driver with the changed settings.
    m_pDriver->EnableGouZao(0);
    m_pDriver->m_nCalStep = 2;
    int result = 1;
    for (int s = 1; s < m_nCaseCount; ++s) {
        d.m_fM = static_cast<float>(m_dM[s][0]);
        y.m_dBaseStrengthRatio = m_dT[0];
        TakeCase(s);
        if (m_pDriver->Cal_LiangJM() != 1) result = 0;
        m_dCapBotAp[s] = TendonTotal(r, 0);
        m_dCapTopAp[s] = TendonTotal(r, 1);
    }
    m_pDriver->EnableGouZao(keptGouZao);
    m_pDriver->m_nCalStep = keptStep;
    std::copy(std::begin(keptNeed), std::end(keptNeed), r.m_dAsNeed);
    std::copy(std::begin(keptApNeed), std::end(keptApNeed), r.m_dApNeed);
    std::copy(std::begin(keptAp), std::end(keptAp), r.m_dAp);
    sel.m_OneEdge[0] = keptBottom;
    sel.m_OneEdge[1] = keptTop;
    sel.m_BotYYL = keptBotYYL;
    sel.m_TopYYL = keptTopYYL;
    return result;
}
