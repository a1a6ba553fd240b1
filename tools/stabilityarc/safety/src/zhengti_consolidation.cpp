// Degree of consolidation at a slice base under the fill's surcharges.

#include <gravitychecks/chen_jiang.h>

#include "stabilityarc/zhengti_data.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kAboveTol = 0.00001;

}  // namespace

// Replaces the loads in the calculator, so it can be called again without doubling them. It is
// needed once per calculator, before the GuJieDu overload that takes one.
void CZhengTiWenDingData::PrepareGuJie(CMTChenJiangJiSuan& calc) const {
    calc.m_bDiCengPaiShui = m_bDiCengPaiShui;
    calc.m_Loads.clear();
    for (const gravitymodel::CMTChenJiangLoad& load : m_GuJieHeZai) {
        gravitymodel::CMTChenJiangLoad inSeconds = load;
        // The times are converted on a copy, so m_GuJieHeZai stays in days: day 30 becomes 2592000
        // seconds.
        inSeconds.StartDay = load.StartDay * kSecondsPerDay;
        inSeconds.EndDay = load.EndDay * kSecondsPerDay;
        calc.AddSideLoad(inSeconds);
    }
}

// For a single point: it builds the borehole and the calculator itself, after the tests that need
// neither.
double CZhengTiWenDingData::GuJieDu(double x, double y, double t, CZTWDTuTiao* slice) const {
    if (IsHostMode()) return 1.0;
    if (m_KaiWaXian.Get_XsY(x, 0) - kAboveTol < y) return 1.0;
    gravitymodel::CMTBZZK hole;
    m_PouMian.GenAnyZKData(x, hole);
    CMTChenJiangJiSuan calc;
    PrepareGuJie(calc);
    return GuJieDu(x, y, t, hole, calc, slice);
}

double CZhengTiWenDingData::GuJieDu(double x, double y, double t, const gravitymodel::CMTBZZK& hole,
                                    CMTChenJiangJiSuan& calc, CZTWDTuTiao* slice) const {
    if (IsHostMode()) return 1.0;
    const double excavation = m_KaiWaXian.Get_XsY(x, 0);
    // Above the excavation line there is nothing to consolidate.
    if (excavation - kAboveTol < y) return 1.0;

    // The calculator may be reused from point to point, so the records of the previous point are
    // cleared before new ones are made.
    calc.ClearRecords();
    calc.m_dJiChuBG = excavation;
    calc.m_dShuiWei = m_ShuiWeiXian.Get_XsY(x, 0);
    calc.SetDiCeng(hole);
    calc.m_DiCeng.Position = x;
    const double seconds = t * kSecondsPerDay;
    const double u = calc.JiSuanUz(y, seconds);
    // The slice is filled only when a degree was computed; the early returns of 1.0 leave it as it
    // was. Its time is stored in seconds.
    if (slice != nullptr) {
        slice->m_dGjX = x;
        slice->m_dGjY = y;
        slice->m_dGjT = seconds;
        slice->m_dGjH = calc.m_dLastH;
        slice->m_dGjCv = calc.m_dLastCv;
        slice->m_dGjGamaAB = calc.m_dLastAlpha;
        slice->m_dGjUz = u;
        slice->m_GjP0 = calc.m_P0;
        slice->m_GjP1 = calc.m_P1;
        slice->m_GjTi = calc.m_T;
        slice->m_GjTv = calc.m_Tv;
        slice->m_GjSigma = calc.m_Sigma;
        slice->m_GjUzi = calc.m_Uz;
        slice->m_GjM = calc.m_m;
        slice->m_GjN = calc.m_n;
    }
    return u;
}
