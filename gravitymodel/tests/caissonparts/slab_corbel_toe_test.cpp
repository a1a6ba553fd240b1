// Caisson bases, cover slab, corbels and toes: splits at a level against
// the independent polygon weighing, hand values, records and drawings.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "gm_test_support.h"
#include "gravitymodel/gaiban.h"
#include "gravitymodel/niutui.h"
#include "gravitymodel/zhuti_jiegou.h"

namespace {

using namespace gravitymodel;

// Checks how a caisson's cover slab, corbel and toe are divided by a horizontal level into a part
// above it and a part below it. The closed formulas are set against GetW, which weighs the same
// section as a polygon; giving Unit a zero on one side lets the other side be weighed alone. Slab
// and toe levels run upward, while corbel depths run downward from the top, so that comparison
// flips signs. Other tests pin hand values, empty shapes, the order of drawn lines, and records
// saved to memory and loaded into a second object.
CMTMaterial_GJ Unit(double above, double below) {
    CMTMaterial_GJ m;
    m.GamaAbove = above;
    m.GamaBelow = below;
    return m;
}

// Smallest concrete caisson: fixed dimensions and no behaviour of its own, so the results below
// come from the base class. The top level, for example, is BottomY + GetH() = -16 + 18.5 = 2.5.
class TestCaisson : public CGRQWChenXiangBase {
public:
    double GetH() const override { return 18.5; }
    double GetB() const override { return 10; }
    double GetL() const override { return 15; }
    double GetLBX() const override { return 0; }
    double GetBTop() const override { return 10; }
    double Get_RBX_NoBack() const override { return 0; }
    CHENXIANG_TYPE GetChenXiangType() override { return CX_JuXing; }
};

TEST(GmCaissonBase, DefaultsOfTheBases) {
    TestCaisson c;
    c.BottomY = -16;
    EXPECT_EQ(c.MaterialIndex, 1);
    EXPECT_DOUBLE_EQ(c.GetTopBG(), 2.5);
    // Non-zero starting values show that the call really writes the zeros.
    double a = 7, b = 8;
    c.Get_DBBZ_WZ(a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    // The base drawings report success even without a canvas.
    EXPECT_EQ(c.Draw_PMT(nullptr, 0, 0, 1, 0), 1);
    EXPECT_EQ(c.Draw_CMT(nullptr, 0, 0, 1, 0), 1);
    // The base weighing returns 0 and leaves the caller's result alone, so the 3 must survive.
    CMTGouJianGravity g;
    g.W = 3;
    EXPECT_EQ(c.GetGouJianW(0, 0, g), 0);
    EXPECT_EQ(g.W, 3);
    auto f = calcframe::TextFile::ToMemory();
    ASSERT_EQ(c.Save_Data(f.get()), 1);
    TestCaisson back;
    auto r = calcframe::TextFile::FromBytes(f->Bytes());
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    EXPECT_EQ(back.BottomY, -16);
}

TEST(GmCoverSlab, SplitEqualsThePolygonWeighing) {
    CGRQWGaiBan s;
    s.FrontX = 1.5;
    s.BottomY = 2;
    s.Material = Unit(25, 15);
    // The same slab as a polygon: the default width 12.4 and thickness 0.8 put its corners at 1.5
    // + 12.4 = 13.9 and 2 + 0.8 = 2.8.
    const CDPtArray rect = gm_test::Polygon({{1.5, 2}, {13.9, 2}, {13.9, 2.8}, {1.5, 2.8}});
    // Levels below the slab, on its bottom, twice inside, on its top and above it. At 2.3 the
    // split is V1 = 12.4·0.5 = 6.2 and V2 = 12.4·0.3 = 3.72, so W = 6.2·25 + 3.72·15 = 210.8.
    for (double level : {1.0, 2.0, 2.3, 2.5, 2.8, 3.5}) {
        for (int natural : {0, 1}) {
            CMTGouJianGravity g, w;
            ASSERT_EQ(s.GetGouJianW(natural, level, g), 1);
            // With the natural flag set, the part under the level also weighs 25 instead of 15,
            // hence equal unit weights for the reference.
            GetW(rect, natural ? Unit(25, 25) : Unit(25, 15), level, 0, w);
            EXPECT_NEAR(g.W, w.W, 1e-9) << level;
            EXPECT_NEAR(g.V1, w.V1, 1e-9) << level;
            EXPECT_NEAR(g.V2, w.V2, 1e-9) << level;
            EXPECT_NEAR(g.x, w.x, 1e-9) << level;
            EXPECT_NEAR(g.y, w.y, 1e-9) << level;
        }
    }
    CMTGouJianGravity g;
    s.GetGouJianW(0, 2.8, g);  // level at the top: all wet
    EXPECT_DOUBLE_EQ(g.V2, 12.4 * 0.8);
    EXPECT_EQ(g.V1, 0);
    s.GetGouJianW(0, 2, g);  // at the bottom: all dry
    EXPECT_DOUBLE_EQ(g.V1, 12.4 * 0.8);
    // Centroid of the dry part, here the whole slab: 2 + 0.8/2.
    EXPECT_DOUBLE_EQ(g.c1.y, 2.4);
    s.GetGouJianW(0, 9, g);
    EXPECT_DOUBLE_EQ(g.W, 12.4 * 0.8 * 15);
    EXPECT_EQ(g.Gama2, 15);
}

TEST(GmCoverSlab, NoSlabAndWeightlessMaterial) {
    CGRQWGaiBan s;
    s.Width = 0;
    EXPECT_EQ(s.IsHave(), 0);
    EXPECT_EQ(s.GetH(), 0);
    s.BottomY = 3;
    EXPECT_EQ(s.GetTopBG(), 3);
    CMTGouJianGravity g;
    // The marks tell written fields from untouched ones: with no slab the call still returns 1 and
    // clears the weight and volumes, but leaves the centroid.
    g.W = g.V = g.V1 = g.V2 = 9;
    g.x = 4;
    ASSERT_EQ(s.GetGouJianW(0, 0, g), 1);
    EXPECT_EQ(g.W + g.V + g.V1 + g.V2, 0);
    EXPECT_EQ(g.x, 4);
    // A weightless material leaves a finite centroid: that of the volume.
    CGRQWGaiBan light;
    light.Material = Unit(0, 0);
    // Dividing moments by weight would give 0/0 here, so the centroid has to come from volumes:
    // half the 0.8 thickness, although the level cuts the slab at 0.3.
    ASSERT_EQ(light.GetGouJianW(0, 0.3, g), 1);
    EXPECT_EQ(g.W, 0);
    EXPECT_DOUBLE_EQ(g.y, 0.4);
}

TEST(GmCoverSlab, CornersDrawingAndRecord) {
    CGRQWGaiBan s;
    s.FrontX = 2;
    s.Corners[0].y = 7;
    CDPtArray pts;
    ASSERT_EQ(s.GetGouJianJiaoDian(pts), 4);
    // x is FrontX + width = 2 + 12.4, and y lies one thickness below zero.
    EXPECT_TRUE(pts[2] == CDPoint(14.4, -0.8, 0));
    EXPECT_EQ(s.Corners[1].x, 14.4);
    EXPECT_EQ(s.Corners[0].y, 7);  // y left as it was

    auto c = CBase_SGT::NewMemDxf();
    ASSERT_EQ(s.Draw_CMT(c.get(), 1, 1, 0.5), 1);
    ASSERT_EQ(c->GetEntityCount(), 4);
    // The casts and indices rely on the drawing order: the bottom edge comes first and the left
    // edge last.
    const auto& bottom = static_cast<const ACAD_LINE&>(*c->m_aEntity[0]);
    const auto& left = static_cast<const ACAD_LINE&>(*c->m_aEntity[3]);
    // FrontX does not enter this drawing: 1 + 12.4·0.5 = 7.2. The slab rises from the given point,
    // so its top is at 1 + 0.8·0.5 = 1.4.
    EXPECT_FLOAT_EQ(bottom.p2.x, 7.2f);
    EXPECT_FLOAT_EQ(left.p1.y, 1.4f);

    s.Width = 11;
    s.Thickness = 0.6;
    auto f = calcframe::TextFile::ToMemory();
    ASSERT_EQ(s.Save_Data(f.get()), 1);
    CGRQWGaiBan back;
    // The extra line proves that loading stops right after the slab's own record.
    auto r = calcframe::TextFile::FromBytes(f->Bytes() + "NEXT\n");
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    EXPECT_EQ(back.Width, 11);
    EXPECT_EQ(back.Thickness, 0.6);
    EXPECT_EQ(back.MaterialIndex, 1);
    EXPECT_EQ(gm_test::NextLine(r.get()), "NEXT\n");
}

TEST(GmCorbel, VolumeTable) {
    const CGRQWNiuTui c;  // 0.25 wide, 0.5 at the root, 0.25 at the tip
    double up, down;
    CDPoint cu(9, 9, 9), cd(9, 9, 9);
    // Above the cut lies a rectangle 0.25 × 0.25, below it a triangle of area 0.25·0.25/2 = 1/32.
    // The triangle's centroid is a third of the width from the wall, at depth 0.25 + 0.25/3 = 1/3.
    c.GetV(0.25, 1, up, cu, down, cd);  // depth = hmin: the whole triangle below
    EXPECT_DOUBLE_EQ(up, 1.0 / 16);
    EXPECT_DOUBLE_EQ(down, 1.0 / 32);
    EXPECT_DOUBLE_EQ(cd.x, 1.0 / 12);
    EXPECT_DOUBLE_EQ(cd.z, 1.0 / 3);
    EXPECT_EQ(cd.y, 9);  // only x and z are written
    EXPECT_DOUBLE_EQ(cu.x, 0.125);
    EXPECT_DOUBLE_EQ(cu.z, 0.125);

    CDPoint a(5, 5, 5), b(6, 6, 6);
    // Nothing lies above depth 0, so the upper centroid keeps its marks; a caller must check the
    // volume before using it.
    c.GetV(0, 2, up, a, down, b);
    EXPECT_EQ(up, 0);
    EXPECT_DOUBLE_EQ(down, 2 * (0.25 * 0.25 + 0.25 * 0.25 / 2));
    EXPECT_TRUE(a == CDPoint(5, 5, 5));
    c.GetV(0.5, 2, up, a, down, b);
    EXPECT_EQ(down, 0);
    EXPECT_DOUBLE_EQ(up, 0.1875);
    EXPECT_TRUE(b == CDPoint(b.x, 6, b.z));

    CGRQWNiuTui flat;
    // Equal heights leave no sloping part, so nothing may be divided by their difference. The
    // lower rectangle runs from 0.1 to 0.4, with its middle at 0.25.
    flat.RootHeight = flat.EndHeight = 0.4;
    flat.GetV(0.1, 1, up, a, down, b);
    EXPECT_DOUBLE_EQ(up, 0.025);
    EXPECT_DOUBLE_EQ(b.z, 0.25);  // half way down the lower rectangle
    EXPECT_DOUBLE_EQ(b.x, 0.125);

    CGRQWNiuTui none;
    none.Width = 0;
    CDPoint keep(1, 2, 3);
    none.GetV(0.1, 1, up, keep, down, keep);
    EXPECT_EQ(up + down, 0);
    EXPECT_TRUE(keep == CDPoint(1, 2, 3));
    // Length 0: no volume and no NaN centroid.
    c.GetV(0.3, 0, up, keep, down, keep);
    EXPECT_EQ(up + down, 0);
    EXPECT_TRUE(keep == CDPoint(1, 2, 3));
}

TEST(GmCorbel, PartsRecombineOverASweep) {
    CGRQWNiuTui c;
    c.Width = 0.6;
    c.RootHeight = 0.9;
    c.EndHeight = 0.3;
    double vu, vd, total = 0;
    CDPoint cu, cd, whole;
    // A level above the corbel puts everything below it, which yields the full volume 2·(0.6·0.3 +
    // 0.6·0.6/2) = 0.72 and its centroid as references for the sweep.
    c.GetV(-1, 2, vu, cu, total, whole);
    double previousUp = -1;
    for (double depth = -0.1; depth <= 1.0; depth += 0.05) {
        c.GetV(depth, 2, vu, cu, vd, cd);
        EXPECT_NEAR(vu + vd, total, 1e-12) << depth;
        EXPECT_GE(vu, previousUp - 1e-12);
        previousUp = vu;
        // An empty part has no centroid of its own, so moments are compared only where both parts
        // exist.
        if (vu > 0 && vd > 0) {
            EXPECT_NEAR((vu * cu.x + vd * cd.x) / total, whole.x, 1e-12) << depth;
            EXPECT_NEAR((vu * cu.z + vd * cd.z) / total, whole.z, 1e-12) << depth;
        }
    }
}

TEST(GmCorbel, SplitEqualsThePolygonWeighing) {
    CGRQWNiuTui c;
    c.Width = 0.6;
    c.RootHeight = 0.9;
    c.EndHeight = 0.3;
    // The section with y = −depth: top at 0, root at the wall face x = 0.
    const CDPtArray section = gm_test::Polygon({{0, 0}, {0.6, 0}, {0.6, -0.3}, {0, -0.9}});
    // The sweep stays inside the section because an empty part would leave its centroid unset.
    for (double depth = 0.05; depth < 0.9; depth += 0.05) {
        double vu, vd;
        CDPoint cu, cd;
        c.GetV(depth, 1, vu, cu, vd, cd);
        CMTGouJianGravity above, below;
        // The depth becomes the level -depth, and the centroid's y is negated again below.
        GetW(section, Unit(1, 0), -depth, 0, above);
        GetW(section, Unit(0, 1), -depth, 0, below);
        EXPECT_NEAR(vu, above.V1, 1e-12) << depth;
        EXPECT_NEAR(vd, below.V2, 1e-12) << depth;
        EXPECT_NEAR(cu.x, above.x, 1e-9) << depth;
        EXPECT_NEAR(cu.z, -above.y, 1e-9) << depth;
        EXPECT_NEAR(cd.x, below.x, 1e-9) << depth;
        EXPECT_NEAR(cd.z, -below.y, 1e-9) << depth;
    }
}

TEST(GmCorbel, DrawingAndRecord) {
    CGRQWNiuTui c;
    auto canvas = CBase_SGT::NewMemDxf();
    c.Draw(canvas.get(), 1, 2);
    ASSERT_EQ(canvas->GetEntityCount(), 4);
    const auto& last = static_cast<const ACAD_LINE&>(*canvas->m_aEntity[3]);
    // The canvas y runs upward, so the root corner is at 2 - 0.5.
    EXPECT_FLOAT_EQ(last.p1.y, 1.5f);  // root corner back to the top
    EXPECT_FLOAT_EQ(last.p2.y, 2.0f);

    c.Width = 0.35;
    auto f = calcframe::TextFile::ToMemory();
    ASSERT_EQ(c.Save_Data(f.get()), 1);
    EXPECT_EQ(f->Bytes(), "1\n0.350000,0.500000,0.250000\n");
    CGRQWNiuTui back;
    auto r = calcframe::TextFile::FromBytes(f->Bytes());
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    EXPECT_EQ(back.Width, 0.35);
    // An unknown version must be refused before any value is stored, so the width stays 0.35 and
    // not 9.
    auto v0 = calcframe::TextFile::FromBytes("0\n9,9,9\n");
    EXPECT_EQ(back.Load_Data(v0.get()), 0);
    EXPECT_EQ(back.Width, 0.35);
    EXPECT_EQ(back.Load_Data(nullptr), 0);
}

TEST(GmToe, DefaultSplitAndEmptyToes) {
    const CGRQWToe t;  // 1.0 long, 0.8 at the root, 0.4 at the tip
    double va, vb;
    CDPoint ca, cb;
    t.GetV(0.6, 3, va, ca, vb, cb);
    // The top falls from 0.8 to 0.4 over 1.0, so it crosses 0.6 at x = 0.5. The triangle above is
    // 0.5·0.2/2 = 0.05 of a section of 0.6.
    EXPECT_DOUBLE_EQ(va, 0.05 * 3);
    EXPECT_DOUBLE_EQ(vb, 0.55 * 3);
    CGRQWToe none;
    none.m_Len = 0;
    none.GetV(0.2, 3, va, ca, vb, cb);
    EXPECT_EQ(va + vb, 0);
    CGRQWToe flat;
    flat.m_HRoot = flat.m_HEnd = 0;
    EXPECT_EQ(flat.IsHave(), 0);
    flat.GetV(0, 3, va, ca, vb, cb);  // no section: no NaN centroid
    EXPECT_EQ(va, 0);
    // The first split left ca.x at 0.5/3, so an empty toe resets the centroid to zero, where the
    // corbel leaves it alone.
    EXPECT_EQ(ca.x, 0);
}

TEST(GmToe, SplitEqualsThePolygonWeighing) {
    CGRQWToe t;
    t.m_Len = 1.6;
    t.m_HRoot = 0.9;
    t.m_HEnd = 0.35;
    const CDPtArray section = gm_test::Polygon({{0, 0}, {1.6, 0}, {1.6, 0.35}, {0, 0.9}});
    // The sweep starts under the toe and ends over its root, so it also covers the cases with one
    // part empty.
    for (double level = -0.2; level <= 1.1; level += 0.05) {
        double va, vb;
        CDPoint ca, cb;
        t.GetV(level, 1, va, ca, vb, cb);
        // Weighing the above part alone (γ′ = 0) and the below part alone.
        CMTGouJianGravity above, below;
        GetW(section, Unit(1, 0), level, 0, above);
        GetW(section, Unit(0, 1), level, 0, below);
        EXPECT_NEAR(va, above.V1, 1e-12) << level;
        EXPECT_NEAR(vb, below.V2, 1e-12) << level;
        // For an empty or very thin part the centroid is a quotient of near-zero numbers, so it is
        // not compared.
        if (va > 1e-9) {
            EXPECT_NEAR(ca.x, above.x, 1e-9) << level;
            EXPECT_NEAR(ca.y, above.y, 1e-9) << level;
        }
        if (vb > 1e-9) {
            EXPECT_NEAR(cb.x, below.x, 1e-9) << level;
            EXPECT_NEAR(cb.y, below.y, 1e-9) << level;
        }
    }
}

TEST(GmToe, Record) {
    CGRQWToe t;
    t.m_Len = 2;
    auto f = calcframe::TextFile::ToMemory();
    ASSERT_EQ(t.SaveData(f.get()), 1);
    CGRQWToe back;
    // The 5 differs from the default 1, the refused record's 1 and the saved 2, so the checks show
    // which value was kept.
    back.m_Len = 5;
    auto v0 = calcframe::TextFile::FromBytes("0\n1,1,1\n");
    EXPECT_EQ(back.LoadData(v0.get()), 0);
    EXPECT_EQ(back.m_Len, 5);
    // Loading has to skip the leading comment line and accept its CRLF ending.
    auto r = calcframe::TextFile::FromBytes("## a toe\r\n" + f->Bytes());
    ASSERT_EQ(back.LoadData(r.get()), 1);
    EXPECT_EQ(back.m_Len, 2);
    EXPECT_EQ(back.SaveData(nullptr), 0);
}

}  // namespace
