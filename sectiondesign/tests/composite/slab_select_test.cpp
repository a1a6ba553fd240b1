// Bar selection of slabs per metre: the spaced bars of each side, the
// zero tolerance, a failed tendon selection that leaves the others
// attempted, and a plain slab run end to end.

#include <gtest/gtest.h>

#include <string>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <drawpens/gang_jin.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_ji_suan.h>

#include "beamkinds/kinds_members.h"

namespace slab_select_test {

struct SlabDriver {
    calcframe::Scoped<int> edition{G_guifan, 2011};
    CLiangJMData data = kinds_members::Slab();
    CLiangJMResult result;
    CLiangJMJiSuan driver;
    SlabDriver() {
        result.AttachData(&data);
        driver.SetData(&data);
        driver.SetResult(&result);
        calcframe::ResetMessageState();
    }
};

std::string Spaced(int grade, int d, int s) {
    CGangJin bars;
    bars.m_nType = GJ_SPACED;
    bars.m_nGrade = grade;
    bars.n1 = 1;
    bars.d1 = d;
    bars.s1 = s;
    return bars.ToString(0);
}

TEST(SdCompositeSlabSelect, SpacedBarsPerSide) {
    SlabDriver run;
    CLiangJMResult& w = run.driver.m_WorkResult;
    beamres::BottomTotal(w) = 300;
    beamres::TopTotal(w) = 0.0001;
    beamres::SideTotal(w, 2) = 500;  // not a side of a plain slab
    beamres::TotalStirrups(w) = 0;
    CLiangXuanJinRes& sel = run.result.m_XuanJin;
    EXPECT_EQ(run.driver.DieHeBoardJMXuanJin(run.result), 1);
    EXPECT_EQ(sel.m_OneEdge[0].m_szOneEdgePJ, Spaced(3, 8, 167));
    EXPECT_TRUE(sel.m_OneEdge[1].m_szOneEdgePJ.empty());
    EXPECT_TRUE(sel.m_OneEdge[2].m_szOneEdgePJ.empty());
    EXPECT_TRUE(sel.m_GuJin.m_szPJ.empty());

    // A composite slab selects the layer's top too.
    run.data.m_nKind = 3;
    run.data.m_nZJD[2] = 10;
    run.data.m_nZJGrade[2] = 3;
    EXPECT_EQ(run.driver.DieHeBoardJMXuanJin(run.result), 1);
    EXPECT_EQ(sel.m_OneEdge[2].m_szOneEdgePJ, Spaced(3, 10, 157));
}

TEST(SdCompositeSlabSelect, FailedTendonsLeaveTheOthersSelected) {
    SlabDriver run;
    CBeamYYLData tendons;
    tendons.m_nSteelKind = CYYLDataBase::kStrand;
    tendons.m_bDiameterGiven = 1;
    tendons.m_dDiameter = 15.2;
    run.data.m_bYYL = 1;
    run.data.m_pYYLData = &tendons;
    beamres::TendonPlacement(run.result) = 1;
    CLiangJMResult& w = run.driver.m_WorkResult;
    beamres::TendonTotal(w, 0) = 100000;  // more than any spacing gives
    beamres::TopTotal(w) = 300;
    beamres::TotalStirrups(w) = 500;
    EXPECT_EQ(run.driver.DieHeBoardJMXuanJin(run.result), 0);
    EXPECT_EQ(run.result.m_XuanJin.m_BotYYL.m_szOneEdgePJ, "C15.2@70");
    EXPECT_EQ(run.result.m_XuanJin.m_OneEdge[1].m_szOneEdgePJ, Spaced(3, 8, 167));
    EXPECT_FALSE(run.result.m_XuanJin.m_GuJin.m_szPJ.empty());
}

TEST(SdCompositeSlabSelect, PlainSlabEndToEnd) {
    SlabDriver run;
    ASSERT_EQ(run.driver.JiSuan(), 1);
    EXPECT_EQ(beamres::SelectStatus(run.result), 1);
    const double As = beamres::BottomTotal(run.result);
    ASSERT_GT(As, 0);
    std::string expected;
    run.driver.XuanFenBuJin(static_cast<float>(As), 3, 8, expected);
    EXPECT_EQ(run.result.m_XuanJin.m_OneEdge[0].m_szOneEdgePJ, expected);
    // Provided per metre at least the demand.
    EXPECT_GE(run.result.m_XuanJin.m_OneEdge[0].m_dArea, As);
}

}  // namespace slab_select_test
