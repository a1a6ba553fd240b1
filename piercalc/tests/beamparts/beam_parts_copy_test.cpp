// The parts of a beam calculation: support stiffness against statics,
// copies from the model and the pile values taken from the pile data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <materials/material_lookup.h>

#include "piercalc/beam_parts.h"

namespace beam_parts_copy_test {

// A pile raking by `angle` (radians from the vertical; 0 vertical) with
// axial stiffness k (MN/m).
CGzJs_Pile_of_Liang Raking(double angle, double k) {
    CGzJs_Pile_of_Liang p;
    CPDQWZhuang& z = p.m_JsData.m_Zhuang;
    // PB is the cotangent of the rake: atan(0.25) gives PB = 4. A vertical pile is marked by ZZ =
    // 1 and leaves PB alone, since the tangent of 0 would make the quotient infinite.
    z.ZZ = angle == 0.0 ? 1 : 0;
    if (angle != 0.0) z.PB = 1.0 / std::tan(angle);
    // The rake is held twice, as PB in the pile data and here in degrees and single precision.
    // Both have to describe the same angle, because the support and the pile data may each be
    // asked for it.
    p.m_fAngle = static_cast<float>(angle * 57.29577951308232);
    p.m_dK = k;
    return p;
}

// The vertical stiffness of a node held by two bars, pile 0 leaning to
// -x and pile 1 to +x, with the horizontal freedom condensed out.
double TrussVertical(double a0, double k0, double a1, double k1) {
    double kxx = 0, kxy = 0, kyy = 0;
    // Each row holds a bar's direction cosines and its stiffness. The opposite x signs make the
    // coupling term kxy cancel for a symmetric pair.
    const double bars[2][3] = {{-std::sin(a0), -std::cos(a0), k0}, {std::sin(a1), -std::cos(a1), k1}};
    for (const auto& b : bars) {
        kxx += b[2] * b[0] * b[0];
        kxy += b[2] * b[0] * b[1];
        kyy += b[2] * b[1] * b[1];
    }
    // No horizontal force acts on the node, so kxx·u + kxy·v = 0 and u = -kxy·v / kxx. Putting
    // that into the vertical equation leaves this expression, which needs at least one raking bar
    // to keep kxx above 0. For equal bars kxy is 0 and the result is 2·k·cos²a.
    return kyy - kxy * kxy / kxx;
}

TEST(PcBeamPartsStiffness, ForkOfTwoRakingPilesEqualsTheCondensedTruss) {
    for (const double pb0 : {3.0, 4.0, 6.0, 10.0})
        for (const double pb1 : {2.5, 4.0, 8.0})
            for (const double ratio : {0.2, 1.0, 3.7}) {
                CGzJs_ZM_of_Liang support;
                support.m_nPileNum = 2;
                // The angles as the pile data gives them, in single precision.
                CGzJs_Pile_of_Liang p0 = Raking(std::atan(1.0 / pb0), 800.0);
                // Ratios other than 1 load the two bars unequally, so a formula that only holds
                // for symmetric forks would fail here.
                CGzJs_Pile_of_Liang p1 = Raking(std::atan(1.0 / pb1), 800.0 * ratio);
                support.m_Piles = {p0, p1};
                // The truss comparison only makes sense if the support takes the pair as a fork;
                // otherwise Js_Ky would be adding single piles.
                ASSERT_EQ(support.Have2ChaZhuang(), 1);
                // TrussVertical applies the leaning directions itself, so it must be given
                // magnitudes without a sign.
                const double a0 = std::fabs(p0.m_JsData.GetRuTuAngle());
                const double a1 = std::fabs(p1.m_JsData.GetRuTuAngle());
                const double truss = TrussVertical(a0, 800.0, a1, 800.0 * ratio);
                const float ky = support.Js_Ky();
                // Js_Ky leaves the double result in m_dKy and returns it as a float. The stored
                // value is held to a relative 1e-12, the returned one to float precision.
                EXPECT_NEAR(support.m_dKy, truss, 1e-12 * truss) << pb0 << " " << pb1 << " " << ratio;
                EXPECT_FLOAT_EQ(ky, static_cast<float>(truss));
            }
}

TEST(PcBeamPartsStiffness, SinglesSumAndZeroStiffnessesAndTheVerticalPair) {
    CGzJs_ZM_of_Liang support;
    support.m_nPileNum = 2;
    support.m_Piles = {Raking(0.0, 500.0), Raking(std::atan(0.25), 400.0)};
    // One vertical and one raking pile do not make a fork, so each contributes k·cos²a by itself.
    // With cos²(atan 0.25) = 16/17 the sum is 500 + 376.47 = 876.47.
    EXPECT_EQ(support.Have2ChaZhuang(), 0);
    const double a = std::atan(1.0f / 4.0f);
    EXPECT_NEAR(support.Js_Ky(), 500.0 + std::cos(a) * std::cos(a) * 400.0, 1e-3);

    // Both stiffnesses 0 count as 1e-5 each.
    support.m_Piles = {Raking(std::atan(0.25), 0.0), Raking(std::atan(0.25), 0.0)};
    const double a0 = std::fabs(support.m_Piles[0].m_JsData.GetRuTuAngle());
    // For equal angles this reduces to 2·cos²a·1e-5, about 1.88e-5. The substitute stiffness
    // avoids a division by zero and keeps the result above 0.
    const double expected = std::pow(std::sin(2 * a0), 2) / (2 * std::pow(std::sin(a0), 2) / 1e-5);
    EXPECT_NEAR(support.Js_Ky(), expected, 1e-12);
    EXPECT_GT(support.m_dKy, 0.0);

    // Nearly vertical rakes leave |d| ≤ 1e-5: Ky 0.
    support.m_Piles = {Raking(1e-4, 1e6), Raking(1e-4, 1e6)};
    support.m_Piles[0].m_fAngle = support.m_Piles[1].m_fAngle = 0.01f;
    // A leftover 9 makes sure that the 0 below was written by Js_Ky and is not simply an untouched
    // default.
    support.m_dKy = 9.0;
    EXPECT_EQ(support.Js_Ky(), 0.0f);
    EXPECT_EQ(support.m_dKy, 0.0);
}

TEST(PcBeamPartsCopies, BerthingMemberSizesTheSupport) {
    CPDQWKCGJ member;
    member.B4 = 0.9;
    member.T = 1.2;
    // With EAR set the ears lengthen the support: 1.2 + 0.4 + 0.7 = 2.3. The offset is half their
    // difference, (0.7 - 0.4) / 2 = 0.15, positive when the right ear is the longer.
    member.EAR = 1;
    member.LEAR.BT = 0.4;
    member.REAR.BT = 0.7;
    CGzJs_ZM_of_Liang support;
    EXPECT_EQ(support.BD, 1);
    // A new support starts with one pile. The copy has to empty the list and set the count to 0
    // together, so that the two stay in step.
    ASSERT_EQ(support.m_Piles.size(), 1u);
    support.CopyInfo_KCtoZM(&member);
    EXPECT_NEAR(support.L, 2.3, 1e-6);
    EXPECT_NEAR(support.XOFF, 0.15, 1e-6);
    EXPECT_DOUBLE_EQ(support.B, 0.9);
    EXPECT_EQ(support.m_nPileNum, 0);
    EXPECT_TRUE(support.m_Piles.empty());
    support.H = 2.0;
    EXPECT_NEAR(support.GetVolume(), 0.9 * 2.3 * 2.0, 1e-6);

    // Both ear widths are still filled in; switching EAR off alone must drop them from the length
    // and bring the offset back to exactly 0.
    member.EAR = 0;
    support.CopyInfo_KCtoZM(&member);
    EXPECT_NEAR(support.L, 1.2, 1e-6);
    EXPECT_EQ(support.XOFF, 0.0);
}

TEST(PcBeamPartsCopies, ModelBeamSlabAndCap) {
    CPDQWLiang beam;
    beam.ZXID = 3;
    beam.IDS = 1;
    beam.IDE = 2;
    beam.XS = 1.0;
    beam.YE = 9.0;
    beam.ZS = 2.5;
    beam.ZE = 2.6;
    beam.LS = 0.4;
    // Set to a value other than 0, so that the 0 in the span shows the field was left out.
    beam.WZ = 2;
    CGzJs_LiangKua span;
    span.CopyInfo(&beam);
    EXPECT_EQ(span.ZXID, 3);
    EXPECT_EQ(span.IDE, 2);
    EXPECT_EQ(span.YE, 9.0);
    EXPECT_EQ(span.ZE, 2.6);
    EXPECT_EQ(span.LS, 0.4);
    EXPECT_EQ(span.WZ, 0);  // not copied

    CPDQWBan slab;
    slab.H = 650;
    slab.HLE = 120;
    slab.MB = 1;
    slab.XS = 4.0;
    slab.SLABTYPE = 1;
    // The hole ratio is taken from the first entry of this list, which therefore must not be empty
    // when SLABTYPE is 1.
    slab.pAirSlab.resize(1);
    CGzJs_Grid_of_Liang panel;
    // Both sides hold 1 before the copy, yet the panel ends with 0: CopyBanInfo clears MB rather
    // than copying or keeping it.
    panel.MB = 1;
    panel.CopyBanInfo(&slab);
    EXPECT_EQ(panel.H, 650);
    EXPECT_EQ(panel.HLE, 120);
    EXPECT_EQ(panel.MB, 0);
    EXPECT_EQ(panel.XS, 0.0);       // end points not copied
    EXPECT_EQ(panel.SLABTYPE, 0);   // nor the slab type
    EXPECT_EQ(panel.m_dHoleRatio, slab.pAirSlab[0].GetHoleRatio(0));
    EXPECT_GT(panel.m_dHoleRatio, 0.0);
    // The list still has its entry, but with slab type 0 the ratio goes back to 0 instead of
    // keeping the earlier value.
    slab.SLABTYPE = 0;
    panel.CopyBanInfo(&slab);
    EXPECT_EQ(panel.m_dHoleRatio, 0.0);

    CPDQWZhuangMao cap;
    // A new support has BD = 1, so the 0 found after the copy must come from the cap.
    cap.BD = 0;
    cap.HZXID = 4;
    cap.L = 3.5;
    CGzJs_ZM_of_Liang support;
    support.CopyZMInfo(&cap);
    EXPECT_EQ(support.BD, 0);
    EXPECT_EQ(support.HZXID, 4);
    EXPECT_EQ(support.L, 3.5);
}

TEST(PcBeamPartsCopies, PanelsOrderByNumberThenSecondKey) {
    std::vector<CGzJs_Grid_of_Liang> panels(4);
    // {0, 9} has the largest second key and must still come first, while {1, 5} and {1, 3} share a
    // number and can only be put in order by the second key.
    const int keys[4][2] = {{2, 0}, {1, 5}, {1, 3}, {0, 9}};
    for (int i = 0; i < 4; ++i) {
        panels[static_cast<std::size_t>(i)].m_nGridNo = keys[i][0];
        panels[static_cast<std::size_t>(i)].m_nOrder2 = keys[i][1];
    }
    std::sort(panels.begin(), panels.end(), [](const auto& a, const auto& b) { return (a < b) != 0; });
    const int order[4][2] = {{0, 9}, {1, 3}, {1, 5}, {2, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panels[static_cast<std::size_t>(i)].m_nGridNo, order[i][0]);
        EXPECT_EQ(panels[static_cast<std::size_t>(i)].m_nOrder2, order[i][1]);
    }
}

TEST(PcBeamPartsPile, ModelPileGivesOffsetRakeAndFirstSection) {
    CGzJs_Pile_of_Liang p;
    // No model pile is attached yet, and the call reports this with 0.
    EXPECT_EQ(p.Get_PdQwZhuangCS(0), 0);
    CPDQWZhuang model;
    model.XOFF = 0.3;
    model.YOFF = -0.6;
    model.ZZ = 0;
    model.PB = 5.0;
    model.ALFA = 30.0;
    model.ZX = PDQW_ZHUANG_FANG;
    p.m_pZhuang = &model;
    p.m_Mat.HNT = 40;
    p.m_fLen = 22.0f;
    // Three segments are prepared to show that a concrete pile is cut back to a single one, with
    // m_nJMNum following.
    p.m_JM.resize(3);
    ASSERT_EQ(p.Get_PdQwZhuangCS(0), 1);
    const double alpha = 30.0 * 0.017453292519943295;
    EXPECT_FLOAT_EQ(p.m_fOffset, 0.3f);
    // Argument 0 takes XOFF and the rake's share along x: atan(cos 30° / 5) is about 9.83°.
    // Argument 1 takes YOFF and turns the direction by 90°, which gives atan(0.5 / 5), about
    // 5.71°.
    EXPECT_FLOAT_EQ(p.m_fAngle, static_cast<float>(std::atan(std::cos(alpha) / 5.0) * 57.2958));
    ASSERT_EQ(p.m_JM.size(), 1u);
    EXPECT_EQ(p.m_nJMNum, 1);
    Con_Prop prop{};
    get_rc_property(40, &prop);
    EXPECT_EQ(p.m_JM[0].m_dE, prop.Ec);
    EXPECT_EQ(p.m_JM[0].m_dLen, 22.0);
    ASSERT_EQ(p.Get_PdQwZhuangCS(1), 1);
    EXPECT_FLOAT_EQ(p.m_fOffset, -0.6f);
    EXPECT_FLOAT_EQ(p.m_fAngle, static_cast<float>(std::atan(std::cos(alpha - M_PI / 2) / 5.0) * 57.2958));

    // Two ways of being vertical: the ZZ flag overrides a PB of 4, and a PB near 0 counts as no
    // rake. Without the second rule, dividing by 5e-6 would give an angle of almost 90°.
    for (const double pb : {4.0, 5e-6}) {
        model.ZZ = pb == 4.0 ? 1 : 0;
        model.PB = pb;
        p.Get_PdQwZhuangCS(0);
        EXPECT_EQ(p.m_fAngle, 0.0f) << pb;
    }
    // A steel pile takes the modulus alone.
    model.ZX = PDQW_ZHUANG_GANGGUAN;
    // Area and length differ from what a concrete pile would get (the length would be 22), so
    // overwriting either would show.
    p.m_JM[0].m_dA = 0.07;
    p.m_JM[0].m_dLen = 9.0;
    p.Get_PdQwZhuangCS(0);
    EXPECT_EQ(p.m_JM[0].m_dE, 206000.00381469727);
    EXPECT_EQ(p.m_JM[0].m_dA, 0.07);
    EXPECT_EQ(p.m_JM[0].m_dLen, 9.0);
}

TEST(PcBeamPartsPile, CoreFillAndSelfWeightFromThePileData) {
    CGzJs_Pile_of_Liang p;
    CJsBase_Zhuang& d = p.m_JsData;
    d.m_Zhuang.SetType(PDQW_ZHUANG_YYL_KONGXIN);
    d.m_Zhuang.sect.TYPE = 3;
    d.m_Zhuang.sect.B = 500;
    d.m_Zhuang.sect.H = 300;
    d.m_Zhuang.GX = 1;
    d.m_Zhuang.GXLEN = 20.0;
    d.m_Mat.GAMA = 25.0;
    p.m_fLen = 15.0f;
    // The bore is sect.H = 300 mm, hence the radius of 0.15 m, and the core weighs about 1.767 kN
    // per metre.
    const double core = M_PI * 0.15 * 0.15 * 25.0;  // kN/m
    // The fill cannot be longer than the pile. At 15 m only 15 of the 20 m count, about 26.5 kN;
    // at 25 m the full 20 m count, about 35.3 kN.
    EXPECT_NEAR(p.Get_Pile_GuanXin(), 15.0 * (core * 20.0) / 20.0, 1e-3);
    p.m_fLen = 25.0f;
    EXPECT_NEAR(p.Get_Pile_GuanXin(), core * 20.0, 1e-3);
    EXPECT_EQ(d.m_bGX_SGQ, 0);

    // Self weight γ·L·A plus the core.
    p.m_fLen = 25.0f;
    p.ZhuangModalData_to_Liang();
    const double area = 0.25 - M_PI * 0.15 * 0.15;
    EXPECT_NEAR(p.m_JM[0].m_dA, area, 1e-9);
    // m_fWeight already contains the core: 112.07 + 35.34 = 147.41 kN. m_fWeightGX repeats the
    // core part, so adding the two would count it twice.
    EXPECT_NEAR(p.m_fWeight, 25.0 * 25.0 * area + core * 20.0, 1e-2);
    EXPECT_NEAR(p.m_fWeightGX, core * 20.0, 1e-3);

    // A solid section has no core fill even when flagged.
    d.m_Zhuang.SetType(PDQW_ZHUANG_FANG);
    d.m_Zhuang.sect.TYPE = 0;
    EXPECT_EQ(p.Get_Pile_GuanXin(), 0.0f);

    // The bent values: K from the support stiffness, Ky by the rake.
    d.m_fSupportK = 450000.0f;
    d.m_Zhuang.ZZ = 0;
    d.m_Zhuang.PB = 4.0;
    p.ZhuangJsData_to_Liang_LXL();
    EXPECT_DOUBLE_EQ(p.m_dK, 450.0);
    const double c = std::cos(d.GetRuTuAngle());
    EXPECT_DOUBLE_EQ(p.m_dKy, c * c * 450.0);
}

TEST(PcBeamPartsPile, BentLengthAndSectionFromThePileData) {
    // A vertical square pile: the bent length is the free length and the
    // fixity depth, the self weight γ·L·A.
    CGzJs_Pile_of_Liang p;
    CJsBase_Zhuang& d = p.m_JsData;
    d.m_Zhuang.SetType(PDQW_ZHUANG_FANG);
    d.m_Zhuang.sect.TYPE = 0;
    d.m_Zhuang.sect.B = 500;
    d.m_fDingBG = 4.0f;
    d.m_ZK.DingGaoCheng = -6.0;
    d.m_ft = 3.0f;
    d.m_Mat.GAMA = 25.0;
    d.m_fSupportK = 300000.0f;
    ASSERT_EQ(p.ZhuangJsData_to_Liang(), 1);
    // Free length 4 - (-6) = 10 m plus the fixity depth of 3 m makes 13 m.
    EXPECT_FLOAT_EQ(p.m_fLen, 13.0f);
    EXPECT_NEAR(p.m_JM[0].m_dA, 0.25, 1e-9);
    EXPECT_NEAR(p.m_JM[0].m_dI, std::pow(0.5, 4) / 12, 1e-9);
    EXPECT_NEAR(p.m_fWeight, 25.0 * 13.0 * 0.25, 1e-4);
    EXPECT_EQ(p.m_fWeightGX, 0.0f);
    EXPECT_DOUBLE_EQ(p.m_dK, 300.0);
    EXPECT_DOUBLE_EQ(p.m_dKy, 300.0);

    // A steel pipe takes its service-wall section and the steel weight.
    d.m_Zhuang.SetType(PDQW_ZHUANG_GANGGUAN);
    d.m_Zhuang.sect.TYPE = 4;
    d.m_Zhuang.sect.B = 800;
    d.m_Zhuang.sect.H = 760;
    d.m_Zhuang.GX = 0;
    d.m_fBiHouJS = 16.0f;
    d.m_Mat.GGAMA = 78.0;
    p.ZhuangJsData_to_Liang_PaiJia();
    // The inner diameter follows from the 16 mm service wall, 800 - 2·16 = 768 mm, and not from
    // sect.H = 760, which would mean a wall of 20 mm.
    const double area = M_PI * (0.8 * 0.8 - 0.768 * 0.768) / 4;
    EXPECT_NEAR(p.m_JM[0].m_dA, area, 1e-6);
    EXPECT_NEAR(p.m_fWeight, 78.0 * 13.0 * area, 1e-3);
}

}  // namespace beam_parts_copy_test
