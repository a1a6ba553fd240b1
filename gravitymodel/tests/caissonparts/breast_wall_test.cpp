// The breast wall: outlines of its shapes, weights against hand values,
// trench, hole and embedding, checks, records and drawing.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/text_file.h>

#include <winport/encoding.h>

#include "gm_test_support.h"
#include "gravitymodel/xiongqiang.h"

namespace {

using namespace gravitymodel;

// Default dimensions with the weights 24 above and 14 below the level set outright, so the hand
// values don't hang on the material's defaults. FrontX and BottomY stay at 0 until a test moves
// them.
CGRQWXiongQiang Wall() {
    CGRQWXiongQiang w;
    w.Material.GamaAbove = 24;
    w.Material.GamaBelow = 14;
    return w;
}

TEST(GmBreastWall, DefaultAreaWeightAndCentroid) {
    CGRQWXiongQiang w = Wall();
    CDPtArray pts;
    // The outline puts y = 0 at the wall's top and counts downwards, so the bottom is at −3.6. The
    // weighing below reports elevations instead, and with BottomY = 0 these are heights above the
    // bottom.
    ASSERT_EQ(w.GetGouJianJiaoDian(pts), 6);
    EXPECT_TRUE(pts[1] == CDPoint(4, 0, 0));
    EXPECT_TRUE(pts[2] == CDPoint(4, -2.1, 0));
    EXPECT_TRUE(pts[3] == CDPoint(5.2, -2.1, 0));
    EXPECT_TRUE(w.Corners[3] == CDPoint(5.2, -3.6, 0));
    EXPECT_TRUE(w.Corners[2] == CDPoint(0, -3.6, 0));
    CMTGouJianGravity g;
    // Level −10 lies below the whole wall, so all of it weighs the above-level 24. Later tests use
    // the same level to keep the 14 out of their sums.
    ASSERT_EQ(w.GetGouJianW(0, -10, g), 1);
    // 4 × 2.1 on 5.2 × 1.5: 16.2 m² of γ 24.
    EXPECT_NEAR(g.W, 388.8, 1e-9);
    EXPECT_NEAR(g.V, 16.2, 1e-12);
    EXPECT_NEAR(g.x, (8.4 * 2 + 7.8 * 2.6) / 16.2, 1e-12);
    // The block centres lie at 1.5 + 2.1/2 = 2.55 and 1.5/2 = 0.75 above the bottom, giving (21.42
    // + 5.85)/16.2 = 1.6833.
    EXPECT_NEAR(g.y, (8.4 * 2.55 + 7.8 * 0.75) / 16.2, 1e-12);
    EXPECT_NEAR(g.x, 2.2889, 1e-4);
    EXPECT_NEAR(g.y, 1.6833, 1e-4);
    EXPECT_EQ(w.GetTopBG(), 3.6);
}

TEST(GmBreastWall, SplitEqualsThePolygonWeighing) {
    CGRQWXiongQiang w = Wall();
    w.BottomY = 2.5;
    // This shape has a slanting back and a cut corner, so the width changes with height and the
    // split has to handle more than plain rectangles.
    w.m_nType = 3;
    w.m_h2 = 0.5;
    w.m_b2 = 0.4;
    w.m_bChamfer = 0.3;
    w.m_hChamfer = 0.2;
    CDPtArray outline;
    w.GetGouJianJiaoDian(outline);
    // Moves the outline from its top-based y to elevations: with the bottom at 2.5 and a height of
    // 3.6 the top must come to 6.1, or the two weighings would be split at different places.
    outline.Offset(CDPoint(0, 2.5 + 3.6, 0));
    // Runs from below the bottom to above the top. The step 0.25 is exact in binary, so the level
    // also meets the bottom 2.5 exactly.
    for (double level = 2.0; level <= 6.5; level += 0.25) {
        CMTGouJianGravity g, p;
        w.GetGouJianW(0, level, g);
        GetW(outline, w.Material, level, 0, p);
        EXPECT_NEAR(g.W, p.W, 1e-9) << level;
        EXPECT_NEAR(g.V1, p.V1, 1e-12) << level;
        EXPECT_NEAR(g.x, p.x, 1e-9) << level;
        EXPECT_NEAR(g.y, p.y, 1e-9) << level;
    }
}

TEST(GmBreastWall, ShapesAndTheBack) {
    CGRQWXiongQiang w = Wall();
    w.m_nType = 0;
    w.FrontX = 1;
    CDPtArray pts, back;
    ASSERT_EQ(w.GetGouJianJiaoDian(pts), 4);
    EXPECT_TRUE(pts[1] == CDPoint(6.2, 0, 0));
    EXPECT_TRUE(pts[3] == CDPoint(1, -3.6, 0));
    // The back runs from the top down to the bottom corner on the right-hand side. A plain
    // rectangle needs two points for it, the stepped shape below four.
    ASSERT_EQ(w.GetQiangBeiJieDian(back), 2);
    EXPECT_TRUE(back[0] == CDPoint(6.2, 0, 0));
    EXPECT_TRUE(back[1] == CDPoint(6.2, -3.6, 0));
    w.m_nType = 1;
    EXPECT_EQ(w.GetGouJianJiaoDian(pts), 4);
    EXPECT_TRUE(pts[1] == CDPoint(5, 0, 0));
    w.m_nType = 3;
    w.m_h2 = 0.5;
    w.m_b2 = 0.4;
    w.m_bChamfer = 0.3;
    w.m_hChamfer = 0.2;
    ASSERT_EQ(w.GetGouJianJiaoDian(pts), 7);
    // With FrontX = 1 the top ends at 1 + 4 = 5. The back then moves out by 0.4 to 5.4, at a depth
    // of 2.1 − 0.5 = 1.6.
    EXPECT_TRUE(pts[2] == CDPoint(5.4, -1.6, 0));
    // The chamfer replaces the corner (1, −3.6) by two points, 0.3 along the bottom and 0.2 up the
    // front, which is why there are seven corners instead of six.
    EXPECT_TRUE(pts[5] == CDPoint(1.3, -3.6, 0));
    EXPECT_TRUE(pts[6] == CDPoint(1, -3.4, 0));
    EXPECT_EQ(w.GetQiangBeiJieDian(back), 4);
    // A one-sided chamfer is ignored by the outline but still checked.
    w.m_hChamfer = 0;
    w.m_bChamfer = 6;
    EXPECT_EQ(w.GetGouJianJiaoDian(pts), 6);
    std::vector<std::string> errors, warnings;
    // CheckData returns 0 when it has reported an error. The width 6 is more than the wall's whole
    // 5.2.
    EXPECT_EQ(w.CheckData(0, errors, warnings), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "错误:胸墙尺寸b必须大于胸墙左下角抹角宽度b'!");
}

TEST(GmBreastWall, TrenchHoleAndEmbedding) {
    const CGRQWXiongQiang plain = Wall();
    CMTGouJianGravity base;
    // Weighs a temporary copy, so that both changed walls below start from the same untouched one.
    CGRQWXiongQiang(plain).GetGouJianW(0, -10, base);

    CGRQWXiongQiang w = plain;
    w.m_bGroove = 1;
    // The trench position is its centre line: 1.0 − 0.6/2 = 0.7 is the left edge expected below.
    w.m_Groove.m_x = 1.0;
    w.m_Groove.m_Width = 0.6;
    w.m_Groove.m_Height = 0.5;
    w.m_bHole = 1;
    w.m_Hole.m_x = 2.5;
    // The hole is placed by its centre, with y measured down from the top. It spans depths 2.4 to
    // 3.2 and so stays inside the lower part, which runs from 2.1 to 3.6.
    w.m_Hole.m_y = 2.8;
    w.m_Hole.m_Width = 1.0;
    w.m_Hole.m_Height = 0.8;
    CMTGouJianGravity g;
    w.GetGouJianW(0, -10, g);
    // The trench takes 0.6 · 0.5 = 0.3 m² and the hole 1.0 · 0.8 = 0.8 m², together 26.4 off the
    // weight.
    EXPECT_NEAR(g.W, base.W - 24 * (0.3 + 0.8), 1e-9);
    CDPtArray outline, trench;
    // The outline comes back with its six corners as if there were no trench, and the trench as a
    // separate polygon of four.
    ASSERT_EQ(w.GetNoGrooveJiaoDian(outline, trench, 0), 6);
    ASSERT_EQ(trench.GetSize(), 4);
    EXPECT_TRUE(trench[1] == CDPoint(0.7, -0.5, 0));
    std::vector<std::string> errors, warnings;
    w.CheckData(0, errors, warnings);
    EXPECT_TRUE(errors.empty());

    // Embedding: the wall gains b × t under its bottom, never more than t.
    CGRQWXiongQiang e = plain;
    e.m_tInsert = 0.5;
    CMTGouJianGravity full, part;
    // Asks for an embedding of 9 but gets the wall's own 0.5: 24 · 5.2 · 0.5 = 62.4 more. The
    // smaller request 0.25 further down is taken as it is and adds 31.2.
    e.GetGouJianW(0, -10, 9, full);
    EXPECT_NEAR(full.W, base.W + 24 * 5.2 * 0.5, 1e-9);
    e.GetGouJianW(0, -10, 0.25, part);
    EXPECT_NEAR(part.W, base.W + 24 * 5.2 * 0.25, 1e-9);
    // Weighing with a smaller depth must leave the stored one alone, or the next weighing would be
    // limited by the wrong value.
    EXPECT_EQ(e.m_tInsert, 0.5);
    CDPtArray inserted;
    e.GetGouJianJiaoDianHaveInsert(0.5, inserted);
    // The embedded part adds two corners to the six, and its bottom lies at −3.6 − 0.5 = −4.1.
    ASSERT_EQ(inserted.GetSize(), 8);
    EXPECT_TRUE(inserted[5] == CDPoint(5.2, -4.1, 0));
    EXPECT_TRUE(inserted[6] == CDPoint(0, -4.1, 0));
}

TEST(GmBreastWall, ChecksOfTrenchAndHole) {
    CGRQWXiongQiang w = Wall();
    w.m_bGroove = 1;
    // Centred at 2.0, the trench would reach from −0.25 to 4.25 and leave the top on both sides.
    // That still counts as one error.
    w.m_Groove.m_x = 2.0;
    w.m_Groove.m_Width = 4.5;  // wider than the 4.0 top
    std::vector<std::string> errors, warnings;
    w.CheckData(0, errors, warnings);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "错误:水电沟不能设置在胸墙范围之外,请调整水电沟的位置!");
    // Turns the bad trench off, so that only the hole can cause errors from here on.
    w.m_bGroove = 0;
    w.m_bHole = 1;
    w.m_Hole.m_x = 2.6;  // touching both faces of the lower part
    w.m_Hole.m_Width = 5.2;
    // The hole spans depths 2.8 to 3.6 and x from 0 to 5.2. Edges lying exactly on the outline are
    // accepted, while the 3.3 below pushes the lower edge to 3.7 and is refused.
    w.m_Hole.m_y = 3.2;
    w.m_Hole.m_Height = 0.8;
    errors.clear();
    w.CheckData(0, errors, warnings);
    EXPECT_TRUE(errors.empty());
    w.m_Hole.m_y = 3.3;  // reaching below the bottom
    w.CheckData(0, errors, warnings);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "错误:孔洞不能设置在胸墙范围之外,请调整孔洞的位置!");
    EXPECT_TRUE(warnings.empty());
}

TEST(GmBreastWall, HoleFollowsTheWallPosition) {
    CGRQWXiongQiang w = Wall();
    w.m_bHole = 1;
    w.m_Hole.m_x = 2.5;
    w.m_Hole.m_y = 2.8;
    CMTGouJianGravity at0, at3;
    w.GetGouJianW(0, -10, at0);
    // The hole's x counts from the wall's front. Taken as absolute, 2.5 would lie in front of a
    // wall that now starts at 3, and the centroid would not move by exactly 3.
    w.FrontX = 3;
    w.GetGouJianW(0, -10, at3);
    EXPECT_NEAR(at3.W, at0.W, 1e-9);
    EXPECT_NEAR(at3.x, at0.x + 3, 1e-9);  // the whole wall, hole included, moved
    std::vector<std::string> errors, warnings;
    w.CheckData(0, errors, warnings);
    EXPECT_TRUE(errors.empty());

    auto c = CBase_SGT::NewMemDxf();
    ASSERT_EQ(w.Draw_CMT(c.get(), 10, 20, 2, 0), 1);
    // The hole gives four sides and two cross lines, so entity 10 is the first line of the cross.
    // The count must be asserted first, because the cast below relies on this order.
    ASSERT_EQ(c->GetEntityCount(), 6 + 6);  // outline, then hole and cross
    const auto& cross = static_cast<const ACAD_LINE&>(*c->m_aEntity[10]);
    // Drawn at origin (10, 20) and scale 2, the hole's centre falls at x = 10 + 2 · 5.5 = 21 and y
    // = 20 − 5.6 = 14.4.
    EXPECT_FLOAT_EQ((cross.p1.x + cross.p2.x) / 2, 10 + 2 * (3 + 2.5));
    EXPECT_FLOAT_EQ(cross.p1.y, 20 - 2 * 2.8f);
}

TEST(GmBreastWall, RecordsOfEveryVersion) {
    CGRQWXiongQiang w = Wall();
    w.Name = "胸墙";
    w.m_nType = 2;
    // The two values differ, so a reader that swapped them would be caught by the checks after
    // loading.
    w.m_b2 = 0.7;
    w.m_h2 = 0.3;
    w.m_kInsert = 0.5;
    w.m_bGroove = 1;
    w.m_Groove.m_Width = 0.45;
    w.m_Hole.m_r7 = 3;
    auto f = calcframe::TextFile::ToMemory();
    ASSERT_EQ(w.Save_Data(f.get()), 1);
    CGRQWXiongQiang back;
    auto r = calcframe::TextFile::FromBytes(f->Bytes());
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    auto again = calcframe::TextFile::ToMemory();
    back.Save_Data(again.get());
    // Saving the loaded wall again must give the same bytes, which also covers the fields that are
    // not compared one by one.
    EXPECT_EQ(again->Bytes(), f->Bytes());
    EXPECT_EQ(back.m_b2, 0.7);
    EXPECT_EQ(back.m_h2, 0.3);

    // Version 0: no weight factor, no trench; version 1 adds the trench.
    const std::string head = ",0.000000,0.000000,1,1\n胸墙\n0,1,24,14,24,1\n混凝土\n";
    const std::string hole = "0\n2,2,0\n1,0.8,1,1\n";
    for (int version : {0, 1}) {
        // The version is the last number of this line. Version 0 ends after the hole, and version
        // 1 has four more lines for the trench.
        std::string text = head + "1,5,3.5,4,1.2,0,0,0,0,0,0,0," + std::to_string(version) + "\n" + hole;
        if (version == 1) text += "1\n0\n1.5,0,0\n0.5,0.6,1,1\n";
        CGRQWXiongQiang old;
        // A value that neither record holds: the reader must set it to 1.0 for old versions, not
        // leave what was there before.
        old.m_kInsert = 7;
        // Records are read as GBK, so the UTF-8 literal with its Chinese names has to be converted
        // first.
        auto o = calcframe::TextFile::FromBytes(winport::Utf8ToGbk(text + "NEXT\r\n").text);
        ASSERT_EQ(old.Load_Data(o.get()), 1);
        EXPECT_EQ(old.m_nType, 1);
        EXPECT_EQ(old.m_h, 3.5);
        EXPECT_EQ(old.m_kInsert, 1.0);
        EXPECT_EQ(old.m_bGroove, version);
        EXPECT_EQ(old.m_Groove.m_Width, version == 1 ? 0.6 : 0.8);
        // The line after the record must still be unread. A reader that took a line too many or
        // too few would upset whatever follows in the same file.
        EXPECT_EQ(gm_test::NextLine(o.get()), "NEXT\n");
    }
    EXPECT_EQ(back.Load_Data(nullptr), 0);
}

}  // namespace
