// Cell fill: volumes by the cell's empty space less the corbels, weights by
// layer and stage, the drawing and the record.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include "caissonparts/cell_fixture.h"
#include "gm_test_support.h"
#include "gravitymodel/cell_fill.h"

namespace {

using namespace gravitymodel;

// Fills layer 0 only. The three unit weights all differ, so a test can tell from W which of them
// was applied.
CGRQWChenXiangTianLiao OneLayer(double height) {
    CGRQWChenXiangTianLiao f;
    f.ServiceHeight[0] = height;
    f.Material[0].GamaAbove = 18;
    f.Material[0].GamaBelow = 10;
    f.Material[0].GamaSat = 20;
    return f;
}

TEST(GmCellFillWeight, VolumeIsTheEmptySpaceLessTheCorbels) {
    CMTRectCell cell = gm_test::DefaultCell(1);
    const double top = 16.8;  // into the corbel zone (16.5 … 17)
    const CGRQWChenXiangTianLiao f = OneLayer(top);
    const CMTGouJianGravity g = f.GetW(0, -1, 0, &cell, nullptr);
    double up, down, cu, cd;
    CDPoint pu, pd;
    // Measures on a copy, so that working values left in the cell by this call cannot reach the
    // one that was passed to GetW.
    CMTRectCell probe = cell;
    probe.GetV_ExceptNiuTui(-1, up, pu, down, pd, top);
    // Asks for the corbel split at the depth 17 − 16.8 = 0.2 below the cell's top. Only the part
    // below that depth, cd, stands in the fill, and it counts twice because corbels along L come
    // in a pair. The centroids are overwritten, as only the volumes matter here.
    cell.NiuTui.GetV(17 - top, 3.7, cu, pu, cd, pd);
    EXPECT_NEAR(g.V, up - 2 * cd, 1e-9);
    EXPECT_NEAR(g.V1, g.V, 1e-12);  // level below the fill: all above
    EXPECT_NEAR(g.W, 18 * g.V, 1e-9);

    // Wholly below the level: γ′, or the saturated weight when asked.
    EXPECT_NEAR(f.GetW(0, 20, 0, &cell, nullptr).W, 10 * g.V, 1e-9);
    // The first argument picks the weight below the level: 0 takes the 10, and 1 takes the
    // saturated 20. The volume is the same for both.
    EXPECT_NEAR(f.GetW(1, 20, 0, &cell, nullptr).W, 20 * g.V, 1e-9);
}

TEST(GmCellFillWeight, LevelSweepKeepsTheFill) {
    for (int corbels : {0, 1}) {
        CMTRectCell cell = gm_test::DefaultCell(corbels);
        const CGRQWChenXiangTianLiao f = OneLayer(16.8);
        const CMTGouJianGravity all = f.GetW(0, -1, 0, &cell, nullptr);
        // Starts above the possible maximum, so the first comparison passes and the later ones
        // check that the volume above never grows as the level rises.
        double previous = all.V + 1;
        // Goes past the fill's surface at 16.8, so levels inside the corbel zone and above the
        // fill are covered too.
        for (double level = 0; level <= 17.5; level += 0.1) {
            const CMTGouJianGravity g = f.GetW(0, level, 0, &cell, nullptr);
            EXPECT_NEAR(g.V1 + g.V2, all.V, 1e-6) << corbels << " " << level;
            EXPECT_LE(g.V1, previous + 1e-9) << corbels << " " << level;
            previous = g.V1;
            // With one unit weight the centroid is that of the whole fill.
            EXPECT_NEAR((g.V1 * g.c1.y + g.V2 * g.c2.y) / all.V, all.y, 1e-6) << corbels << " " << level;
        }
    }
}

TEST(GmCellFillWeight, HaunchZoneFill) {
    CMTRectCell cell = gm_test::DefaultCell(0);
    // The fill stops at 0.3, below the haunch top at 0.4, so the whole volume lies where the plan
    // still widens with height.
    const CGRQWChenXiangTianLiao f = OneLayer(0.3);
    CMTRectCell probe = cell;
    const double v = probe.GetV_DBJQJ(0.3, nullptr);
    const CMTGouJianGravity above = f.GetW(0, 0, 0, &cell, nullptr);
    EXPECT_NEAR(above.V1, v, 1e-12);
    const CMTGouJianGravity split = f.GetW(0, 0.1, 0, &cell, nullptr);
    // Volumes are taken from the cell floor upwards, so the part below the level is the zone's
    // volume up to 0.1. That is about 0.716 of the total 2.671 m³, and the upper part must be the
    // remaining 1.955.
    EXPECT_NEAR(split.V2, probe.GetV_DBJQJ(0.1, nullptr), 1e-12);
    EXPECT_NEAR(split.V1 + split.V2, v, 1e-12);
    // A level exactly on the surface puts everything below and must leave no sliver above.
    const CMTGouJianGravity at = f.GetW(0, 0.3, 0, &cell, nullptr);
    EXPECT_NEAR(at.V2, v, 1e-12);
    EXPECT_EQ(OneLayer(0).GetW(0, 0, 0, &cell, nullptr).W, 0);
}

TEST(GmCellFillWeight, TwoLayersSumTheirParts) {
    CMTRectCell cell = gm_test::DefaultCell(1);
    CGRQWChenXiangTianLiao f = OneLayer(6);
    f.LayerCount = 2;
    // Index 0 is the upper layer and index 1 the lower one. Each height is the layer's own
    // thickness, so the surface is at 10 + 6 = 16, still below the corbels at 16.5.
    f.ServiceHeight[1] = 10;  // lower layer to 10, upper from 10 to 16
    f.Material[1].GamaAbove = 19;
    f.Material[1].GamaBelow = 9;
    f.ConstructionHeight[1] = 4;
    CMTGouJianGravity parts[2];
    const CMTGouJianGravity g = f.GetW(0, 12, 0, &cell, parts);
    EXPECT_NEAR(g.W, parts[0].W + parts[1].W, 1e-9);
    EXPECT_NEAR(g.V, parts[0].V + parts[1].V, 1e-9);
    const CGRQWChenXiangTianLiao lowerOnly = OneLayer(10);
    EXPECT_NEAR(parts[1].V, lowerOnly.GetW(0, 12, 0, &cell, nullptr).V, 1e-9);
    // Splitting the fill into layers must not change its volume: together they hold what one layer
    // of 16 m would.
    EXPECT_NEAR(g.V, OneLayer(16).GetW(0, 12, 0, &cell, nullptr).V, 1e-9);
    EXPECT_EQ(parts[1].V1, 0);  // the lower layer lies below the level
    // Between the lower layer's top at 10 and the level at 12 the shaft is prismatic, so the upper
    // layer has 2 · 13.795 = 27.59 m³ below the level.
    EXPECT_NEAR(parts[0].V2, 2 * (3.75 * 3.7 - 0.08), 1e-9);
    // Construction stage: its own heights (upper layer 0 unless set).
    const CMTGouJianGravity sg = f.GetW(0, 12, 1, &cell, parts);
    // Only the lower layer has a construction height, 4 m, so the total must match a single layer
    // of that height.
    EXPECT_NEAR(sg.V, OneLayer(4).GetW(0, 12, 0, &cell, nullptr).V, 1e-9);
    EXPECT_EQ(parts[0].W, 0);

    f.ServiceHeight = {0, 0};
    // The array still holds the lower layer of the previous call. With no fill at all the parts
    // must be cleared, not left standing.
    const CMTGouJianGravity none = f.GetW(0, 0, 0, &cell, parts);
    EXPECT_EQ(none.W, 0);
    EXPECT_EQ(parts[1].V, 0);
}

TEST(GmCellFillWeight, OneLayerPartsAndRecord) {
    CMTRectCell cell = gm_test::DefaultCell(0);
    CGRQWChenXiangTianLiao f = OneLayer(5);
    CMTGouJianGravity parts[2];
    // A leftover value in the unused second place: GetW must reset it, so that a caller can add up
    // both parts for any layer count.
    parts[1].W = 7;
    const CMTGouJianGravity g = f.GetW(0, 2, 0, &cell, parts);
    EXPECT_EQ(parts[0].W, g.W);
    EXPECT_EQ(parts[1].W, 0);

    f.Material[0].Name = "块石";
    f.LayerIndex[0] = 3;
    f.ConstructionHeight[0] = 2.5;
    auto w = calcframe::TextFile::ToMemory();
    ASSERT_EQ(f.Save_Data(w.get()), 1);
    CGRQWChenXiangTianLiao back;
    // The extra line shows that the reader stops at the end of its own record.
    auto r = calcframe::TextFile::FromBytes(w->Bytes() + "NEXT\n");
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    EXPECT_EQ(back.Material[0].Name, "块石");
    EXPECT_EQ(back.LayerIndex[0], 3);
    EXPECT_EQ(back.ConstructionHeight[0], 2.5);
    EXPECT_EQ(gm_test::NextLine(r.get()), "NEXT\n");
    auto again = calcframe::TextFile::ToMemory();
    back.Save_Data(again.get());
    EXPECT_EQ(again->Bytes(), w->Bytes());

    // Three layers are refused and leave the fill as it was; none ends the
    // record after its count.
    auto three = calcframe::TextFile::FromBytes("3\n0,1,1\n");
    // The loaded 5 m layer is still there after the refusal, so a count that cannot be held must
    // be rejected before anything is overwritten.
    EXPECT_EQ(back.Load_Data(three.get()), 0);
    EXPECT_EQ(back.LayerCount, 1);
    EXPECT_EQ(back.ServiceHeight[0], 5);
    auto zero = calcframe::TextFile::FromBytes("0\nNEXT\n");
    // A count of zero is a valid record, unlike three. It has no layer lines, so the next line
    // already belongs to someone else.
    EXPECT_EQ(back.Load_Data(zero.get()), 1);
    EXPECT_EQ(gm_test::NextLine(zero.get()), "NEXT\n");
    EXPECT_EQ(back.Load_Data(nullptr), 0);
}

TEST(GmCellFillDraw, SurfaceInsetAndLabel) {
    CMTRectCell cell = gm_test::DefaultCell(0);
    CGRQWChenXiangTianLiao f = OneLayer(0.2);  // within the bottom haunch
    f.Material[0].Name = "块石";
    auto c = CBase_SGT::NewMemDxf();
    c->m_fTextH = 0.3f;
    // Scale 2 draws the 3.75 m width as 7.5 and the 0.2 m fill as 0.4 high.
    f.Draw(c.get(), 1, cell, 0, 0, 2);
    // Just the surface line and the material's name. The cell's own walls are not drawn here.
    ASSERT_EQ(c->GetEntityCount(), 2);
    const auto& line = static_cast<const ACAD_LINE&>(*c->m_aEntity[0]);
    // Inset 2·0.6 − 0.4·0.6/0.4 = 0.6 at drawn height 0.4.
    EXPECT_FLOAT_EQ(line.p1.x, 0.6f);
    EXPECT_FLOAT_EQ(line.p2.x, 7.5f - 0.6f);
    EXPECT_FLOAT_EQ(line.p1.y, 0.4f);
    EXPECT_EQ(static_cast<const ACAD_TEXT&>(*c->m_aEntity[1]).text, "块石");
    auto empty = CBase_SGT::NewMemDxf();
    // Without any fill there is no surface to show, and the name has to be left out as well.
    OneLayer(0).Draw(empty.get(), 1, cell, 0, 0, 1);
    EXPECT_EQ(empty->GetEntityCount(), 0);
}

}  // namespace
