// The backfill weights of a caisson section: the three regions weighed with
// one homogeneous soil above water, against areas worked out by hand.

#include <gtest/gtest.h>

#include "gravitymodel/domain_weight.h"
#include "gravitymodel/tianliao.h"

namespace {

using namespace gravitymodel;

constexpr double kGamma = 18;

// A caisson section at the levels of the default project (top 6.1, bed top
// −17) whose soil model is one layer of γ 18 over the whole section.
struct Section : CGRQWDuanMian_ChenXiang {
    Section() {
        CreateZTJieGou(CX_JuXing);
        TopLevel = 6.1;
        SeabedLevel = -17;
        BedTopLevel = -17;
        UpdateDuanMianModel();
        CSoilLayerDomain& d = DiCeng.SoilDomain;
        d.NodesFix = {{1, -100, -100}, {2, 100, -100}, {3, 100, 100}, {4, -100, 100}};
        d.NodesAdd.clear();
        CDomainTuCeng soil;
        soil.NodeNos = {1, 2, 3, 4};
        soil.GamaAbove = kGamma;
        soil.GamaSat = 20;
        soil.GamaBelow = 9;
        d.Layers = {soil};
    }
};

constexpr double kDry = -50;  // water level below every region

// Default section: wall front 0, top 6.1, back face (4, 0), (4, −2.1),
// (5.2, −2.1), (5.2, −3.6) below the top; slab over x 0 … 12.4 from 1.7 to
// 2.5 (the wall stands on it); caisson from −17 to 1.7, box 12.4 wide.
TEST(GmBackfill, RegionsOfTheDefaultSection) {
    Section s;
    CGRQWTianLiao t(&s);
    EXPECT_EQ(t.GetSoilLayerDomain(), &s.DiCeng.SoilDomain);
    CMTGouJianGravity behind, top, toe;
    t.GetGouJianW_XQUp(0, kDry, behind);
    // The step of the back face: x 4 … 5.2, y 4.0 … 6.1: 1.2 · 2.1.
    EXPECT_NEAR(behind.V, 2.52, 1e-9);
    EXPECT_NEAR(behind.W, 2.52 * kGamma, 1e-9);
    EXPECT_NEAR(behind.V1, 2.52, 1e-9);
    EXPECT_NEAR(behind.x, 4.6, 1e-9);
    EXPECT_NEAR(behind.y, 5.05, 1e-9);
    // From the wall's lowest back point to the slab's rear end, up to the
    // wall top: x 5.2 … 12.4, y 2.5 … 6.1.
    t.GetGouJianW_CXUp(0, kDry, top);
    EXPECT_NEAR(top.V, 7.2 * 3.6, 1e-9);
    EXPECT_NEAR(top.W, 7.2 * 3.6 * kGamma, 1e-9);
    // No rear toe: zeros, the rest of the record untouched.
    toe.W = toe.V = toe.V1 = toe.V2 = 5;
    toe.x = 3;
    t.GetGouJianW_HZUp(0, kDry, toe);
    EXPECT_EQ(toe.W + toe.V + toe.V1 + toe.V2, 0);
    EXPECT_EQ(toe.x, 3);

    // Under water the submerged weight: the same area at γ′ 9.
    CMTGouJianGravity wet;
    t.GetGouJianW_XQUp(0, 100, wet);
    EXPECT_NEAR(wet.W, 2.52 * 9, 1e-9);
    EXPECT_NEAR(wet.V2, 2.52, 1e-9);
}

TEST(GmBackfill, RearToeWithAndWithoutACorbelOverIt) {
    Section s;
    s.ChenXiang->m_ToeH.m_Len = 1;
    s.ChenXiang->m_ToeH.m_HRoot = 0.8;
    s.ChenXiang->m_ToeH.m_HEnd = 0.4;
    {
        // Box 11.4 wide, toe to 12.4: caisson points from the slab top
        // (11.4, 1.7), (11.4, −16.2), (12.4, −16.6), (12.4, −17); the slab's
        // rear end lies a toe length behind c0 (D = T): the strip over the
        // toe up to c0's level, 1 wide, 17.9 high at the wall and 18.3 at
        // the tip.
        CGRQWTianLiao t(&s);
        CMTGouJianGravity toe;
        t.GetGouJianW_HZUp(0, kDry, toe);
        EXPECT_NEAR(toe.V, (17.9 + 18.3) / 2, 1e-9);
        EXPECT_NEAR(toe.W, toe.V * kGamma, 1e-9);
    }
    // A rear corbel 1.5 wide (root 0.5, end 0.25) covers the 1 m toe: the
    // pocket under it, closed at x 12.4 where the corbel's underside
    // (12.9, 1.45)–(11.4, 1.2) stands at 1.45 − 0.25/3: 1 wide, 17.4 high at
    // the wall and 17.9667 at the tip (single precision).
    s.ChenXiang->m_bNT_HB = 1;
    s.ChenXiang->m_NT_HB.Width = 1.5;
    CGRQWTianLiao t(&s);
    CMTGouJianGravity toe;
    t.GetGouJianW_HZUp(0, kDry, toe);
    EXPECT_NEAR(toe.V, (17.4 + 1.45 - 0.25 / 3 + 16.6) / 2, 1e-5);
}

TEST(GmBackfill, WallOffTheSlabAndWallBeyondTheCaisson) {
    // The wall raised 0.5 off the slab: the caisson-top region runs from the
    // wall's bottom (5.2, 3.0) to the slab's true top (12.4, 2.5), closing
    // at the wall top 6.6: 7.2 wide, 3.6 high at the wall, 4.1 at the slab.
    // Slab points lifted by the wall's bottom instead would give 7.2 · 3.6.
    Section s;
    s.XiongQiang.BottomY = 3.0;
    CGRQWTianLiao raised(&s);
    CMTGouJianGravity top;
    raised.GetGouJianW_CXUp(0, kDry, top);
    EXPECT_NEAR(top.V, 7.2 * (3.6 + 4.1) / 2, 1e-9);

    // The wall's back face at x 13.2, landward of the caisson's rear top
    // corner (12.4): nothing on the caisson top.
    Section far;
    far.XiongQiang.FrontX = 8;
    CGRQWTianLiao t(&far);
    top.W = top.V = 1;
    t.GetGouJianW_CXUp(0, kDry, top);
    EXPECT_EQ(top.W, 0);
    EXPECT_EQ(top.V, 0);
    // A later change of the section's wall is not seen by the backfill.
    CGRQWTianLiao before(&s);
    s.XiongQiang.m_b1 = 5.2;
    CMTGouJianGravity behind;
    before.GetGouJianW_XQUp(0, kDry, behind);
    EXPECT_NEAR(behind.V, 2.52, 1e-9);
}

TEST(GmBackfill, EmptyRegionWeighsAsTheDomainGives) {
    Section s;
    CGRQWTianLiao t(&s);
    CMTGouJianGravity out;
    out.W = 7;
    out.Name = "x";
    t.GetGouJianW_Domain(0, 1.0, CDPtArray(), s.DiCeng.SoilDomain, out);
    const CMTGouJianGravity expected = GetDomainW_new(CDPtArray(), CDPtArray(), s.DiCeng.SoilDomain, 0, nullptr);
    EXPECT_EQ(out.W, expected.W);
    EXPECT_EQ(out.V, expected.V);
    EXPECT_EQ(out.Name, expected.Name);
}

}  // namespace
