// Moments and safety factor of a route's slices.

#include "stabilityarc/zhengti_ji_suan.h"

namespace {

// γ0·M_sd at or below this: nothing slides.
constexpr double kNoSliding = 0.00001;

}  // namespace

double CZhengTiWenDingRes::ComputeK(std::vector<CZTWDTuTiao>& slices, double mqt, double& msd, double& mr) const {
    msd = 0.0;
    mr = 0.0;
    for (CZTWDTuTiao& slice : slices) {
        msd += slice.GetMsd(m_dGamaZH);
        // The seismic term is a design value as it stands (not × γs).
        if (m_bDiZhen) msd += slice.GetMsdDiZhen(m_dKesi, m_dKH, m_dY0, m_dYmax);
        if (m_nYingLiFa == 1) slice.UpdateKongYa();
        if (m_bJianDan) {
            mr += m_nYingLiFa == 1 ? slice.GetMRYouJian(m_dGamaR) : slice.GetMRZongJian();
        } else {
            mr += m_nYingLiFa == 1 ? slice.GetMRYouFuHe(m_dGamaR) : slice.GetMRZongFuHe(m_dGamaR);
        }
    }
    msd += mqt;
    if (m_dGama0 * msd > kNoSliding) return (mr / m_dGamaR) / (m_dGama0 * msd);
    return kZtwdNoResult;
}

double CZhengTiWenDingRes::JiSuanK(int r) {
    const auto route = static_cast<std::size_t>(r);
    return ComputeK(m_TuTiao[route], m_dMqt[route], m_dMsd[route], m_dMR[route]);
}
