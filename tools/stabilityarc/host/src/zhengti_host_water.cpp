// The water line of host mode: level at the chosen design water level.

#include <cstddef>

#include <gravitymodel/grqw_gongcheng.h>

#include "stabilityarc/zhengti_data.h"

void CZhengTiWenDingData::ResetShuiWeiXian() {
    if (m_pGongCheng == nullptr || m_nShuiWei < 0 ||
        static_cast<std::size_t>(m_nShuiWei) >= m_pGongCheng->ShuiWei.size())
        return;
    m_ShuiWeiXian.X0 = m_DiMianXian.X0;
    m_ShuiWeiXian.Y0 = m_pGongCheng->ShuiWei[static_cast<std::size_t>(m_nShuiWei)].Elevation;
    m_ShuiWeiXian.Dx.fill(0.0);
    m_ShuiWeiXian.Dy.fill(0.0);
    m_ShuiWeiXian.SegCount = 1;
    m_ShuiWeiXian.Dx[0] = 1.0;
}
