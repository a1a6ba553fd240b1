// The beam calculator's crack-resistance checks and tendon area searches.
// Every search walks a list by index and ends at its last entry.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <materials/material_lookup.h>

#include "sectiondesign/beam_yyl_calc.h"

using sectiondesign::PositiveQuotient;

namespace {

constexpr double kCrackMomentToNmm = 1e6;  // kN·m → N·mm
constexpr double kApminStart = 9 * std::numbers::pi;  // one 6 mm tendon, mm²
constexpr double kApminTol = 5;  // mm²
constexpr int kApminMaxSteps = 200;

}  // namespace

// Grade 0 allows no net tension. Grade 1 allows it up to gamma·m_dAlphaCt·ftk but, in the final
// stage or without layers, none under the quasi-permanent load.
int CBeamYYLCalc::CheckAnticrackBotAp(int stage, double gamma) {
    const CBeamYYLData& in = Input();
    if (in.m_nCrackGrade != 0 && in.m_nCrackGrade != 1) return 0;
    stage = std::clamp(stage, 0, 2);
    // Has to come first: GetSigmapc below reads m_dSigmal[stage], which must match the tendon
    // areas now set.
    StageLosses(stage);
    const double sigmack = GetSigmac(0, stage);
    const int k = TensionSide(stage);
    const double t = StageRatio(stage);
    const double y0 = Gety0(stage, k, 0, t);
    const double sigmapc = GetSigmapc(stage, m_dSigmal[stage], y0, k, 1, t);
    if (in.m_nCrackGrade == 0) return sigmack <= sigmapc ? 1 : 0;

    // The uppermost concrete present at the stage is the tension fibre's
    // when the top is in tension.
    int grade = m_ConProp.fcuk;
    const int layers = LayersAt(stage, 1);
    if (k == 1 && layers > 0) grade = m_LayerCon[layers - 1].fcuk;
    const double ftk = Getftk(grade * t);
    if (sigmack - sigmapc > gamma * in.m_dAlphaCt * ftk) return 0;
    if (LayerCount() == 0 || stage == 0) {
        if (GetSigmac(1, stage) > sigmapc) return 0;
    }
    return 1;
}

// The area already set is tested first, unchanged. Each failure moves one entry up the list and
// writes its area to m_dAp[0], where the last one tried stays if the search fails.
int CBeamYYLCalc::GetAnticrackBotAp(int stage, double gamma) {
    if (TensionSide(stage) == 1) return 1;
    const int n = Input().m_nNum[0];
    std::vector<double> diameters;
    std::size_t i = static_cast<std::size_t>(GetCurApD(m_dAp[0], n, diameters, 0));
    while (true) {
        if (CheckAnticrackBotAp(stage, gamma)) return 1;
        // Written as i + 1 so that an empty list also ends here; size() - 1 would wrap round.
        if (i + 1 >= diameters.size()) return 0;
        ++i;
        m_dAp[0] = TendonArea(n, diameters[i]);
    }
}

void CBeamYYLCalc::GetTopAnticrackSigmac(double M, double t, const double* sigmal, double& sigmac,
                                         double& sigmat) {
    sigmac = 0;
    sigmat = 0;
    const int grade = Input().m_nCrackGrade;
    if (grade != 0 && grade != 1) return;
    const int s = PrecastStage();
    double fibre[2] = {0, 0};
    // Compression is positive. With σpc 8 at the bottom and 1 at the top and a moment stress of 3
    // at both, M > 0 gives 5 and 4, so sigmac is 5 and sigmat −4: a negative sigmat means no
    // tension.
    for (int r = 0; r < 2; ++r) {
        const double y0 = Gety0(s, r, 0, t);
        const double sigmapc = GetSigmapc(s, sigmal, y0, r, 1, t);
        const double sigmaM = PositiveQuotient(std::fabs(M) * kCrackMomentToNmm, GetW0(s, y0, 0, t));
        // A positive moment compresses the top and relieves the bottom.
        const bool relieved = (r == 0) == (M >= 0);
        fibre[r] = relieved ? sigmapc - sigmaM : sigmapc + sigmaM;
    }
    sigmac = std::max(fibre[0], fibre[1]);
    sigmat = -std::min(fibre[0], fibre[1]);
}

int CBeamYYLCalc::CheckTopAnticrackSigmac(double M, double t, double ct, const double* sigmal, double* sigmac,
                                          double* sigmat) {
    double c = 0, tension = 0;
    GetTopAnticrackSigmac(M, t, sigmal, c, tension);
    const double grade = m_ConProp.fcuk * t;
    const double factor = Input().m_bCrackAllowed ? 1.4 : 0.7;
    int result = 1;
    if (tension > factor * ct * Getftk(grade)) result = -2;
    // Runs after the tension test so that it can turn −2 into 0 when both fail. Only 1 is a pass,
    // so callers must not test for nonzero.
    if (c > 0.85 * Getfck(grade)) result = result == -2 ? 0 : -1;
    if (sigmac) *sigmac = c;
    if (sigmat) *sigmat = tension;
    return result;
}

// Top diameters form the outer walk and bottom ones the inner. Only σl5 is worked out anew for
// each pair; m_dSigmal1, m_dSigmal3 and m_dSigmal4[1] must be filled beforehand.
int CBeamYYLCalc::GetAnticrackTopAp(double M, double sigmapcRequired, double ct, const double* /*unused*/) {
    const CBeamYYLData& in = Input();
    const bool top = HasTopGroup();
    // A precast area of 200000 mm² with 100 mm² of top bars needs 300 − 100 = 200 mm² of top
    // tendons.
    if (top) m_dAp[1] = std::max(m_dAp[1], 0.0015 * GetAByPos(0) - m_dAs[1]);
    const int nb = in.m_nNum[0];
    const int nt = in.m_nNum[1];
    std::vector<double> bottomList, topList;
    std::size_t ib = static_cast<std::size_t>(GetCurApD(m_dAp[0], nb, bottomList, 0));
    std::size_t it = static_cast<std::size_t>(GetCurApD(m_dAp[1], nt, topList, 0));
    const double t1 = StageRatio(1);
    // Without a top group its area stays 0 and one pass is made.
    const std::size_t topCount = top ? topList.size() : it + 1;
    for (; it < topCount; ++it) {
        if (top) m_dAp[1] = TendonArea(nt, topList[it]);
        int found = 1;
        // The bottom search restarts at the last bottom diameter tried.
        std::size_t next = ib;
        while (true) {
            if (next >= bottomList.size()) {
                found = 0;
                break;
            }
            ib = next++;
            m_dAp[0] = TendonArea(nb, bottomList[ib]);
            for (int g = 0; g < 2; ++g) {
                m_dSigmal5[1][g] = GetSigmal5(1, g, nullptr);
                m_dSigmal[1][g] = g == 1 && !top ? 0.0
                                                 : TotalLoss(g, m_dSigmal1[g] + m_dSigmal3[g] + m_dSigmal4[1][g] +
                                                                    m_dSigmal5[1][g]);
            }
            if (GetSigmapc(1, m_dSigmal[1], Gety0(1, 0, 0, t1), 0, 1, t1) >= sigmapcRequired) break;
        }
        // found is 0 once the bottom list has run out, so passing here then still ends the search
        // as a failure.
        if (CheckTopAnticrackSigmac(M, t1, ct, m_dSigmal[1], nullptr, nullptr) == 1) return found;
    }
    return 0;
}

double CBeamYYLCalc::GetTopmin(double M, double t, double ct) {
    double rho = 0.0015;
    if (!HasTopGroup()) {
        // The double argument selects the overload that takes a moment, not the one for a load
        // combination.
        const double sigmac = GetSigmac(0, M);
        const double ftk = Getftk(m_ConProp.fcuk * t) * ct;
        const double lower = 0.7 * ftk;
        const double upper = 1.4 * ftk;
        // With ftk 2 the limits are 1.4 and 2.8; a tension of 2.1 lies midway and gives 0.00275.
        // The upper > lower test avoids a zero divisor when ftk is 0.
        if (sigmac > upper) rho = 0.004;
        else if (sigmac >= lower && upper > lower) rho = 0.0015 + 0.0025 * (sigmac - lower) / (upper - lower);
    }
    return rho * GetAByPos(0);
}

double CBeamYYLCalc::GetApmin(int stage, double gamma, const double* sigmal, double M) {
    const int k = TensionSide(stage);
    const double concrete = GetA(stage);
    if (concrete <= 0) return m_dAp[k];
    const double required = std::fabs(M) * kCrackMomentToNmm;
    // Testing an area also sets it, so every way out must leave the wanted value in m_dAp[k].
    auto reaches = [&](double area) {
        m_dAp[k] = area;
        return GetMcr(stage, gamma, sigmal) >= required;
    };
    double low = std::max(m_dAp[k], kApminStart);
    if (reaches(low)) return low;
    double high = concrete;
    if (high <= low || !reaches(high)) {
        // Reached when even the upper bound falls short of |M|, or the start area is not below it;
        // the larger bound is set and returned.
        m_dAp[k] = std::max(high, low);
        return m_dAp[k];
    }
    // Bisection: `low` fails, `high` reaches.
    for (int step = 0; step < kApminMaxSteps && high - low > kApminTol; ++step) {
        const double mid = (low + high) / 2;
        if (reaches(mid)) high = mid;
        else low = mid;
    }
    // The last trial may have been a failing mid, so put back the area known to reach |M|.
    m_dAp[k] = high;
    return high;
}
