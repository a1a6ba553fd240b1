// Wall openings: one opening split at a level, the openings of a segment and
// of a wall, checks, outlines and records.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "gm_test_support.h"
#include "gravitymodel/wall_opens.h"

namespace {

using namespace gravitymodel;

// Checks the volumes that wall openings take out of a caisson wall, divided at a level given as a
// depth from the top. The tests build up from one opening shape, through a list of openings
// stacked in a segment, to a wall whose segments share one list or have their own. Lists refer to
// a shared table of sizes by index, so the same table has to be passed to the volume and check
// calls. Drawings are checked mainly by their entity counts, and records by loading them back,
// including an older layout and refused input.
TEST(GmOpeningShape, VolumeSplitOverASweep) {
    // The four cut corners take 4·0.2²/2 = 0.08 off the rectangle, leaving V = 0.4·0.72 = 0.288.
    const CGRQWCXOpen o;  // 0.8 × 1.0, chamfer 0.2
    const double t = 0.4, V = t * (0.8 * 1.0 - 2 * 0.04);
    double up, down;
    CDPoint cu, cd;
    o.GetV(0, t, up, cu, down, cd);
    EXPECT_EQ(up, 0);
    EXPECT_NEAR(down, V, 1e-12);
    o.GetV(1.0, t, up, cu, down, cd);
    EXPECT_NEAR(up, V, 1e-12);
    EXPECT_EQ(down, 0);
    double previous = -1;
    // The offset of 0.0005 puts the first level inside the 0.001 band at the top edge, and a later
    // one, 0.8005, inside the band at the lower chamfer.
    for (double e = 0.0005; e < 1.0; e += 0.01) {
        o.GetV(e, t, up, cu, down, cd);
        EXPECT_NEAR(up + down, V, 1e-12) << e;
        EXPECT_GE(up, previous - 1e-12) << e;
        previous = up;
        // The opening is symmetric, so the moments of both parts add up to V at half its height.
        EXPECT_NEAR(up * cu.z + down * cd.z, V * 0.5, 1e-9) << e;
        // The part above is the area of the opening above the level.
        const double c = 0.2, l = 0.4;
        double area;
        // The bands must match the code under test: at 0.0005 the part above counts as empty, and
        // at 0.8005 the straight-sided formula still holds, 0.2·1.2/2 + 0.8·0.6005 = 0.6004. Exact
        // limits would differ by far more than 1e-12.
        if (e <= 0.001) area = 0;
        else if (e < c) area = e * (l + (l + 2 * e)) / 2;
        else if (e <= 0.8 + 0.001) area = c * (l + 0.8) / 2 + 0.8 * (e - c);
        else if (e < 0.999) area = 0.8 - 0.08 - (1 - e) * (l + (l + 2 * (1 - e))) / 2;
        else area = 0.72;
        EXPECT_NEAR(up, t * area, 1e-12) << e;
    }
    CGRQWCXOpen plain;
    plain.Chamfer = 0;
    plain.GetV(0.25, 1, up, cu, down, cd);
    EXPECT_NEAR(up, 0.8 * 0.25, 1e-12);
    EXPECT_NEAR(cu.z, 0.125, 1e-12);
}

TEST(GmOpeningShape, OutlineDetailAndCheck) {
    CGRQWCXOpen o;
    auto c = CBase_SGT::NewMemDxf();
    o.Draw(c.get(), 10, 5, 1, 0);
    ASSERT_EQ(c->GetEntityCount(), 8);
    const auto& first = static_cast<const ACAD_LINE&>(*c->m_aEntity[0]);
    // The given point is the centre of the opening: the top edge lies at 5 + 1.0/2, and its left
    // end at 10 - 0.4/2.
    EXPECT_FLOAT_EQ(first.p1.x, 9.8f);  // left end of the top edge
    EXPECT_FLOAT_EQ(first.p1.y, 5.5f);
    EXPECT_FLOAT_EQ(first.p2.x, 10.2f);
    o.Chamfer = 0;
    auto plain = CBase_SGT::NewMemDxf();
    o.Draw(plain.get(), 0, 0, 1, 0);
    EXPECT_EQ(plain->GetEntityCount(), 4);

    o.Chamfer = 0.2;
    auto detail = CBase_SGT::NewMemDxf();
    o.Draw(detail.get(), 0, 0, 2, 1);
    std::vector<std::string> texts;
    for (const auto& e : detail->m_aEntity)
        if (e->GetType() == DXF_DIMENSION) texts.push_back(static_cast<const ACAD_DIMENSION&>(*e).text);
    // The dimensions give the true size in thousandths, so the drawing scale of 2 does not change
    // them.
    EXPECT_EQ(texts, (std::vector<std::string>{"800", "1000", "200", "200"}));

    EXPECT_EQ(o.CheckData(1, 1), 1);
    calcframe::ResetMessageState();
    // Two chamfers of 0.45 need 0.9, more than the width of 0.8.
    o.Chamfer = 0.45;
    EXPECT_EQ(o.CheckData(1, 1), 0);
    EXPECT_EQ(o.GetHigh(0), 1.0);
    EXPECT_EQ(o.Getwidth(2), 0.8);
    EXPECT_EQ(CGRQWCXOpenBase().Getwidth(1), 0.1);
}

// Size 0 is the default chamfered opening, size 1 a plain rectangle. Both have the area 0.72,
// since 0.8·1.0 - 0.08 = 1.2·0.6, but their heights differ, so the order of sizes moves the
// openings below.
std::vector<CGRQWCXOpen> Sizes() {
    std::vector<CGRQWCXOpen> s(2);
    s[1].Width = 1.2;
    s[1].Height = 0.6;
    s[1].Chamfer = 0;
    return s;
}

// Three openings need three size indices but only two gaps. From the wall top they span 0.5 to
// 1.5, 2.0 to 2.6 and 3.1 to 4.1.
CGRQWCXOpens Column() {
    CGRQWCXOpens l;
    l.HasOpens = 1;
    l.Count = 3;
    l.TopOffset = 0.5;
    l.Gaps = {0.5, 0.5};
    l.SizeIndices = {0, 1, 0};
    return l;
}

TEST(GmOpeningList, VolumesChecksAndColumns) {
    const std::vector<CGRQWCXOpen> sizes = Sizes();
    CGRQWCXOpens l = Column();
    double up = 7, down = 7;
    CDPoint cu, cd;
    // The volumes start at 7 to show that GetV replaces them and does not add to them.
    std::vector<CGRQWDeadWeightRes> records;
    // A level above the wall top (depth −1): every opening is under water.
    l.GetV(-1, 0.4, sizes, up, cu, down, cd, records);
    const double total = 0.4 * (0.72 + 0.72 + 1.2 * 0.6);
    EXPECT_NEAR(down, total, 1e-12);
    EXPECT_EQ(up, 0);
    EXPECT_EQ(records.size(), 3u);
    // Second opening from 2.0 to 2.6 below the top: a level at 2.3 halves it.
    l.GetV(2.3, 0.4, sizes, up, cu, down, cd, records);
    // The half above the level is 0.3 high. Its centroid depth is counted from the wall top, not
    // from the opening: 2.0 + 0.15 = 2.15.
    EXPECT_NEAR(records[1].VAbove, 0.4 * 1.2 * 0.3, 1e-12);
    EXPECT_NEAR(records[1].CAbove.z, 2.15, 1e-12);
    EXPECT_NEAR(up + down, total, 1e-12);
    // Columns multiply the volumes: a level below the openings gives 3·0.864 = 2.592.
    l.SeveralColumns = 1;
    l.Columns = 3;
    l.GetV(10, 0.4, sizes, up, cu, down, cd, records);
    EXPECT_NEAR(up, 3 * total, 1e-12);

    // The openings reach 0.5 + 1 + 0.5 + 0.6 + 0.5 + 1 = 4.1 below the top:
    // a wall of 3.5 is too short although each opening alone would fit.
    EXPECT_EQ(l.CheckData(3, 4.2, sizes), 1);
    EXPECT_EQ(l.CheckData(3, 3.5, sizes), 0);
    EXPECT_EQ(l.CheckData(1.0, 4.2, sizes), 0);  // 1.2 wide in a 1.0 segment
    l.SizeIndices[2] = 7;                         // no such size
    EXPECT_EQ(l.CheckData(3, 9, sizes), 0);
    // The opening with the invalid index is skipped and gets no record. Three columns are still
    // set, so the two records also show that they count the openings of one column.
    l.GetV(-1, 0.4, sizes, up, cu, down, cd, records);
    EXPECT_EQ(records.size(), 2u);

    // A list without openings returns before writing, so the caller must set the volumes
    // beforehand. GetV_ZGB of a wall, in contrast, clears them.
    CGRQWCXOpens none;
    up = down = 5;
    none.GetV(0, 1, sizes, up, cu, down, cd, records);
    EXPECT_EQ(up, 5);
    EXPECT_EQ(down, 5);
}

TEST(GmOpeningList, RecordsOfBothVersions) {
    CGRQWCXOpens l = Column();
    l.ColumnGap = 0.45;
    auto w = calcframe::TextFile::ToMemory();
    ASSERT_EQ(l.Save_Data(w.get()), 1);
    CGRQWCXOpens back;
    auto r = calcframe::TextFile::FromBytes(w->Bytes() + "NEXT\n");
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    EXPECT_EQ(back.Gaps, l.Gaps);
    EXPECT_EQ(back.SizeIndices, l.SizeIndices);
    EXPECT_EQ(back.ColumnGap, 0.45);
    EXPECT_EQ(gm_test::NextLine(r.get()), "NEXT\n");
    // Saving the loaded list again compares the whole record byte for byte, including fields not
    // checked one by one.
    auto again = calcframe::TextFile::ToMemory();
    back.Save_Data(again.get());
    EXPECT_EQ(again->Bytes(), w->Bytes());

    // Version 1: one uniform gap (third value) and size 0 everywhere.
    CGRQWCXOpens old;
    // A count of 3 spreads the single gap 0.25 over two entries. Reading NEXT afterwards shows
    // that this layout has no further lines for gaps or sizes.
    auto v1 = calcframe::TextFile::FromBytes("## older list\r\n1\r\n1,0\r\n0.6,3,0.25,1,0,0.5,0.3\r\nNEXT\r\n");
    ASSERT_EQ(old.Load_Data(v1.get()), 1);
    EXPECT_EQ(old.Count, 3);
    EXPECT_EQ(old.Gaps, (std::vector<double>{0.25, 0.25}));
    EXPECT_EQ(old.SizeIndices, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(gm_test::NextLine(v1.get()), "NEXT\n");
    // A hostile count is refused without allocating for it.
    auto huge = calcframe::TextFile::FromBytes("2\n1,0\n0.5,2000000000,0.3,1,0,0.5,0.3\n");
    EXPECT_EQ(old.Load_Data(huge.get()), 0);
    // The refused record must leave the list loaded before it intact.
    EXPECT_EQ(old.Count, 3);
}

TEST(GmOpeningWall, AllAlikeHorizontalPositionsAndRecord) {
    const std::vector<CGRQWCXOpen> sizes = Sizes();
    CGRQWWallOpens wall;
    double up = 9, down = 9;
    CDPoint cu, cd;
    wall.GetV_ZGB(0, 0.4, sizes, up, cu, down, cd);
    EXPECT_EQ(up + down, 0);

    wall.HasOpens = 1;
    wall.SegmentCount = 4;
    wall.SetOpens(2, Column());  // all alike: list 0
    // One list stands for the four segments, so its volume is multiplied by 4 while only one set
    // of records is kept: 4·0.864 = 3.456.
    wall.GetV_ZGB(10, 0.4, sizes, up, cu, down, cd);
    const double one = 0.4 * (0.72 + 0.72 + 0.72);
    EXPECT_NEAR(up, 4 * one, 1e-12);
    EXPECT_EQ(wall.RecordsZGB.size(), 1u);
    // Half the wall thickness of 0.4.
    EXPECT_EQ(cu.x, 0.2);

    // From here SetOpens stores by index: the single opening goes to list 1, and list 0 keeps the
    // column set before.
    wall.AllAlike = 0;
    CGRQWCXOpens single;
    single.HasOpens = 1;
    single.ColumnOffset = 0.5;
    wall.SetOpens(1, single);
    wall.SegmentCount = 2;
    // Two segments lie between three walls. x counts from the inner face of the first wall, so
    // walls[0] does not enter and segment 1 starts at 3.0 + 0.3.
    const double walls[] = {0.4, 0.3, 0.3};
    const double widths[] = {3.0, 4.0};
    wall.GetV_HGB(10, 0.4, walls, widths, sizes, up, cu, down, cd);
    ASSERT_EQ(wall.RecordsHGB.size(), 2u);
    // Segment 0: one column in its middle (1.5); segment 1 starts at 3.3,
    // its opening at 3.3 + 2 + 0.5.
    EXPECT_NEAR(wall.RecordsHGB[0].CAbove.x, 1.5, 1e-12);
    EXPECT_NEAR(wall.RecordsHGB[1].CAbove.x, 5.8, 1e-12);
    const double v0 = wall.RecordsHGB[0].VAbove, v1 = wall.RecordsHGB[1].VAbove;
    // The wall's centroid is weighted by volume: 0.864 at 1.5 and 0.288 at 5.8 give 2.575.
    EXPECT_NEAR(cu.x, (v0 * 1.5 + v1 * 5.8) / (v0 + v1), 1e-12);

    auto w = calcframe::TextFile::ToMemory();
    ASSERT_EQ(wall.Save_Data(w.get()), 1);
    CGRQWWallOpens back;
    auto r = calcframe::TextFile::FromBytes(w->Bytes());
    ASSERT_EQ(back.Load_Data(r.get()), 1);
    EXPECT_EQ(back.Lists[1].ColumnOffset, 0.5);
    EXPECT_EQ(back.SegmentCount, 2);
    // Nine segments are refused, and the count already loaded stays 2.
    auto nine = calcframe::TextFile::FromBytes("1\n1,0,9\n");
    EXPECT_EQ(back.Load_Data(nine.get()), 0);
    EXPECT_EQ(back.SegmentCount, 2);
    auto v0rec = calcframe::TextFile::FromBytes("0\n");
    EXPECT_EQ(back.Load_Data(v0rec.get()), 0);

    // Drawings of the set: each segment's openings in front view.
    auto canvas = CBase_SGT::NewMemDxf();
    // The shapes are plain pointers into sizes, which must outlive the drawing calls.
    const CGRQWCXOpenBase* shape = &sizes[0];
    std::vector<std::vector<const CGRQWCXOpenBase*>> shapes(2, std::vector<const CGRQWCXOpenBase*>{shape, shape, shape});
    wall.Draw(widths, walls, shapes, canvas.get(), 0, 0, 1);
    // Segment 0 has three openings and segment 1 has one. The shapes passed here are the chamfered
    // size throughout, so an outline takes eight lines.
    EXPECT_EQ(canvas->GetEntityCount(), 8 * 3 + 8);
    auto side = CBase_SGT::NewMemDxf();
    wall.Draw_CMT(0, shapes[0], side.get(), 0, 0, 1);
    EXPECT_EQ(side->GetEntityCount(), 3 * 7);  // rectangle, two diagonals, hatch
    auto plan = CBase_SGT::NewMemDxf();
    wall.Draw_PMT(plan.get(), 0, 0, widths, walls, 0, {shape, shape}, 1);
    // One figure of seven entities for each of the two segments.
    EXPECT_EQ(plan->GetEntityCount(), 2 * 7);
}

}  // namespace
