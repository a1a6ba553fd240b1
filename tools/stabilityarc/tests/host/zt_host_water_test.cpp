// The water line taken from the host project's design water levels.

#include <gtest/gtest.h>

#include <gravitymodel/grqw_gongcheng.h>

#include "stabilityarc/zhengti_data.h"

namespace zt_host_water_test {

TEST(ZtHostWater, LevelLineAtTheChosenWaterLevel) {
    gravitymodel::CGRQWGongCheng project;
    project.ShuiWei[2].Elevation = 0.59;
    CZhengTiWenDingData d;
    d.m_DiMianXian.X0 = -7.5;
    d.m_ShuiWeiXian.SegCount = 3;
    d.m_ShuiWeiXian.Dy[2] = 4.0;
    d.m_nShuiWei = 2;
    d.ResetShuiWeiXian();  // no project: nothing changes
    EXPECT_EQ(d.m_ShuiWeiXian.SegCount, 3);

    d.m_pGongCheng = &project;
    d.ResetShuiWeiXian();
    EXPECT_DOUBLE_EQ(d.m_ShuiWeiXian.X0, -7.5);
    EXPECT_DOUBLE_EQ(d.m_ShuiWeiXian.Y0, 0.59);
    EXPECT_EQ(d.m_ShuiWeiXian.SegCount, 1);
    EXPECT_DOUBLE_EQ(d.m_ShuiWeiXian.Dx[0], 1.0);
    EXPECT_DOUBLE_EQ(d.m_ShuiWeiXian.Dy[0], 0.0);
    EXPECT_DOUBLE_EQ(d.m_ShuiWeiXian.Dy[2], 0.0);  // the other segments cleared

    // A level index from a file outside the five levels changes nothing.
    d.m_ShuiWeiXian.Y0 = 9.0;
    for (int bad : {-1, 5}) {
        d.m_nShuiWei = bad;
        d.ResetShuiWeiXian();
        EXPECT_DOUBLE_EQ(d.m_ShuiWeiXian.Y0, 9.0) << bad;
    }
}

}  // namespace zt_host_water_test
