// The segment's nodes, lookups, continuous-beam lines, derived values and
// regeneration.

#include <gtest/gtest.h>

#include <piermodel/pdqw_jiegouduan.h>

#include "segment/segment_support.h"

namespace {

// With 8 axes each way a new segment has 8 × 8 = 64 grid nodes. A last argument of 0 leaves out
// the outermost axes, so 6 × 6 = 36 remain. Points get their nodes after those of the grid, so
// grid indices do not move when a point is added.
TEST(PmSegmentGeometry, NodesOfANewSegment) {
    CPDQWJieGouDuan seg;
    std::vector<double> xs, ys;
    EXPECT_EQ(seg.GetZhouXianJiaoDianAry(xs, ys, 1), 64);
    ASSERT_EQ(xs.size(), 64u);
    // Index 9 is 8 + 1, the second axis in both directions, so it shows the first spacings, 2.0
    // and 1.8. Index 63 is the far corner, where all spacings add up to 39.0 and 29.6.
    EXPECT_DOUBLE_EQ(xs[9], 2.0);
    EXPECT_DOUBLE_EQ(ys[9], 1.8);
    EXPECT_DOUBLE_EQ(xs[63], 39.0);
    EXPECT_DOUBLE_EQ(ys[63], 29.6);
    EXPECT_EQ(seg.GetZhouXianJiaoDianAry(xs, ys, 0), 36);
    EXPECT_EQ(xs.size(), 36u);
    double x = 0, y = 0;
    ASSERT_TRUE(seg.GetNodeXY(9, x, y));
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 1.8);

    // Points follow the grid; a point beyond the axes has no node.
    seg.AddDuanZhouXian(1, 2, 3, 1.5);
    // Kind 0 puts the point on a longitudinal axis. Axis 9 is outside 0 to 7, yet the point is
    // still stored.
    seg.AddDuanZhouXian(0, 9, 3, 1.5);
    EXPECT_EQ(seg.GetZhouXianJiaoDianAry(xs, ys, 1), 64);
    // The return value counts grid nodes only, while the arrays also get an entry per point: 64 +
    // 2. An array entry therefore does not prove that a node exists, since GetNodeXY refuses index
    // 65 below.
    EXPECT_EQ(xs.size(), 66u);
    ASSERT_TRUE(seg.GetNodeXY(64, x, y));
    // Transverse axis 3 is at 2 + 7 + 7 = 16.0. The point lies 1.5 past longitudinal axis 2, at
    // 1.8 + 5.2 + 1.5 = 8.5.
    EXPECT_DOUBLE_EQ(x, 16.0);
    EXPECT_DOUBLE_EQ(y, 8.5);
    EXPECT_FALSE(seg.GetNodeXY(65, x, y));
    EXPECT_FALSE(seg.GetNodeXY(66, x, y));
    EXPECT_FALSE(seg.GetNodeXY(-1, x, y));
    EXPECT_EQ(seg.GetJiaoDianIndex(8, 0), -1);
}

// The results are indices into the segment's point list, sorted by distance from the starting axis
// and not by the order of adding. Both kinds share that one numbering, so the kind 0 point in the
// middle takes index 1.
TEST(PmSegmentGeometry, PointsInOrderOfDistance) {
    CPDQWJieGouDuan seg;
    seg.AddDuanZhouXian(1, 2, 3, 2.5);
    seg.AddDuanZhouXian(0, 2, 3, 0.5);  // the other kind
    seg.AddDuanZhouXian(1, 2, 3, 1.0);
    std::vector<int> out;
    // The H lookup takes the transverse axis first and the Z lookup the longitudinal one, the
    // reverse of each other. Distance 1.0 (index 2) comes before 2.5 (index 0).
    EXPECT_EQ(seg.GetDZXAryH(3, 2, out), 2);
    EXPECT_EQ(out, (std::vector<int>{2, 0}));
    EXPECT_EQ(seg.GetDZXAryZ(2, 3, out), 1);
    EXPECT_EQ(out, (std::vector<int>{1}));
}

// A cap can be stored on a position that has no node, and the lookup must then pass over it and
// still find later caps. The valid cap is added second to show that the search goes on past the
// bad one.
TEST(PmSegmentGeometry, LookupsSkipMembersWithoutANode) {
    CPDQWJieGouDuan seg;
    CPDQWZhuangMao cap;
    seg.AddZhuangMao(10, 2, &cap);
    seg.AddZhuangMao(3, 2, &cap);
    EXPECT_EQ(seg.GetZhuangMao(10, 2), nullptr);
    EXPECT_EQ(seg.GetZhuangMao(3, 2), seg.ZM[1].get());
    seg.AddZhuangMao(0, &cap);  // a point that does not exist
    EXPECT_EQ(seg.GetZhuangMao(0), nullptr);
}

TEST(PmSegmentGeometry, MissingBayLeavesARecordWithoutBeam) {
    CPDQWJieGouDuan seg;
    pm_test::FrameSegment(seg);
    // Going upwards while deleting skips the beam that moves into slot i. That does no harm here
    // because just one beam matches: a second with the same axis and ends would have been refused
    // when added.
    for (int i = 0; i < static_cast<int>(seg.HL.size()); ++i)
        if (seg.HL[i]->ZXID == 3 && seg.HL[i]->IDS == 2) seg.DeleteLiang(i, 1);
    std::vector<CPDQWLiang*> beams;
    // The plain list holds existing beams, 7 − 1 = 6. The continuous line keeps one record per
    // bay, so it still has 7, and its record index stays equal to the bay's starting axis.
    EXPECT_EQ(seg.GetHengLiangAry(3, beams), 6);
    std::vector<CPDQWLXLXX> line;
    ASSERT_EQ(seg.GetHengLiangLXL(3, line), 7);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(line[k].pLiang == nullptr, k == 2) << k;
    EXPECT_DOUBLE_EQ(line[0].X1, 16.0);
    EXPECT_DOUBLE_EQ(line[0].Y1, 0.0);
    EXPECT_DOUBLE_EQ(line[0].Y2, 1.8);
    EXPECT_DOUBLE_EQ(line[6].Y2, 29.6);
    // The longitudinal beams crossing at axis B, lower and higher side.
    CPDQWLiang *lo = nullptr, *hi = nullptr;
    seg.GetLiangSideJiaoDian(3, 2, 0, &lo, &hi);
    // Record 1 runs from axis 1 to axis 2, so its end is at axis B, index 2. The empty record 2
    // starts at the same node and still carries the crossing beams, because neighbours are filled
    // in whether or not the bay has a beam.
    EXPECT_EQ(line[1].pLiangE[0], lo);
    EXPECT_EQ(line[1].pLiangE[1], hi);
    EXPECT_EQ(line[2].pLiangS[0], lo);
    ASSERT_NE(lo, nullptr);
    EXPECT_EQ(lo->IDE, 3);
    EXPECT_EQ(hi->IDS, 3);
    std::vector<CPDQWLiang*> zong;
    EXPECT_EQ(seg.GetZongLiangAry(2, zong), 7);
    // Nothing runs along the outermost transverse axis. The line vector held 7 records from the
    // call above, so this also shows that the output is emptied on a zero result.
    EXPECT_EQ(seg.GetHengLiangLXL(0, line), 0);
    EXPECT_TRUE(line.empty());
}

TEST(PmSegmentGeometry, PointSplitsABay) {
    CPDQWJieGouDuan seg;
    pm_test::FrameSegment(seg);
    for (int i = static_cast<int>(seg.HL.size()) - 1; i >= 0; --i)
        if (seg.HL[i]->ZXID == 3 && seg.HL[i]->IDS == 2) seg.DeleteLiang(i, 1);
    seg.AddDuanZhouXian(1, 2, 3, 2.0);
    CPDQWLiang beam;
    // The beam's ends are given as kind and index pairs: 0, 2 is axis 2, and 1, 0 is point 0. The
    // final 1 makes it transverse.
    seg.AddLiang(3, 0, 2, 1, 0, 1, &beam);  // the second sub-span stays empty
    seg.ReGenGouJinInfo(0, 0);
    std::vector<CPDQWLXLXX> line;
    // One point turns 7 bays into 8 records, because the bay from axis 2 to axis 3 becomes two
    // sub-spans. Later records move up by one, so a record index no longer equals its starting
    // axis.
    ASSERT_EQ(seg.GetHengLiangLXL(3, line), 8);
    const CPDQWLXLXX& a = line[2];
    const CPDQWLXLXX& b = line[3];
    EXPECT_NE(a.pLiang, nullptr);
    EXPECT_EQ(b.pLiang, nullptr);
    EXPECT_NE(a.pLiangS[0], nullptr);
    // No longitudinal beam crosses at the point, so both neighbours are null on either side of it.
    // The outer ends of the two sub-spans lie on axes 2 and 3 and keep theirs.
    EXPECT_EQ(a.pLiangE[0], nullptr);
    EXPECT_EQ(a.pLiangE[1], nullptr);
    EXPECT_EQ(b.pLiangS[0], nullptr);
    EXPECT_EQ(b.pLiangS[1], nullptr);
    EXPECT_NE(b.pLiangE[0], nullptr);
    EXPECT_DOUBLE_EQ(a.Y2, 7.0 + 2.0);
    EXPECT_DOUBLE_EQ(b.Y1, 9.0);
    EXPECT_DOUBLE_EQ(b.Y2, 12.2);

    // The cap on a point of a transverse axis meets its beams.
    CPDQWZhuangMao cap;
    // This overload takes a point index instead of two axis numbers.
    seg.AddZhuangMao(0, &cap);
    CPDQWLiang *zl1 = nullptr, *zl2 = nullptr, *hl1 = nullptr, *hl2 = nullptr;
    seg.GetLiangOnZM(seg.ZM.back().get(), &zl1, &zl2, &hl1, &hl2);
    EXPECT_EQ(hl1, nullptr);  // no beam starts at the point
    // The beam added last ends at the point, so it fills the second transverse slot. The first
    // slot is for a beam that starts there.
    EXPECT_EQ(hl2, seg.HL.back().get());
    EXPECT_EQ(zl1, nullptr);
}

TEST(PmSegmentGeometry, EdgeLinesOfSlabTypeBerthingHaveNoRecords) {
    CPDQWJieGouDuan seg;
    pm_test::FrameSegment(seg);
    std::vector<CPDQWLXLXX> line;
    EXPECT_EQ(seg.GetZongLiangLXL(0, line), 7);
    EXPECT_DOUBLE_EQ(line[6].X2, 39.0);
    // Only the type changes; the edge beams are still in the list. The type alone suppresses the
    // records of axes 0 and 7, while inner axis 3 keeps its 7.
    seg.KCTYPE = 1;
    EXPECT_EQ(seg.GetZongLiangLXL(0, line), 0);
    EXPECT_EQ(seg.GetZongLiangLXL(7, line), 0);
    EXPECT_EQ(seg.GetZongLiangLXL(3, line), 7);
}

TEST(PmSegmentGeometry, SupportElevations) {
    CPDQWJieGouDuan seg;
    CPDQWZhuangMao cap;
    cap.LEVEL = 1.6;
    cap.H = 1.5;
    // A support's top is LEVEL + H: 1.6 + 1.5 = 3.1 here and 1.6 + 1.7 = 3.3 for the later caps.
    // The two differ so that start and end elevations cannot be confused.
    seg.AddZhuangMao(2, 2, &cap);
    cap.H = 1.7;
    seg.AddZhuangMao(2, 3, &cap);
    seg.AddZhuangMao(0, 2, &cap);
    seg.AddZhuangMao(0, 3, &cap);
    CPDQWLiang beam;
    // Section sizes are in millimetres and elevations in metres, so this height enters the sums
    // below as 1.2.
    beam.sect.H = 1200;
    beam.DKS = 0.02;
    seg.AddLiang(2, 0, 2, 0, 3, 0, &beam);
    seg.AddLiang(0, 0, 2, 0, 3, 0, &beam);  // front edge beam
    seg.AddLiang(2, 0, 2, 0, 3, 1, &beam);  // transverse beam with one cap
    seg.AddLiang(5, 0, 2, 0, 3, 0, &beam);  // no cap: unchanged
    seg.ZL[2]->ZS = seg.ZL[2]->ZE = -4;
    seg.QBL = 3.25;
    seg.CalLiangDiBG();
    EXPECT_DOUBLE_EQ(seg.ZL[0]->ZS, 3.1);
    EXPECT_DOUBLE_EQ(seg.ZL[0]->ZE, 3.3);
    // The caps under this beam would give 3.3 at both ends. On axis 0 the segment's QBL takes
    // precedence over them.
    EXPECT_DOUBLE_EQ(seg.ZL[1]->ZS, 3.25);
    EXPECT_DOUBLE_EQ(seg.ZL[1]->ZE, 3.25);
    EXPECT_DOUBLE_EQ(seg.HL[0]->ZS, 3.1);
    // A beam with a cap at one end only takes that cap's top for both ends, so it lies level.
    EXPECT_DOUBLE_EQ(seg.HL[0]->ZE, 3.1);
    EXPECT_DOUBLE_EQ(seg.ZL[2]->ZS, -4);

    // Resting on the transverse beams: its height, pad and support.
    seg.XHL = 1;
    seg.AddLiang(3, 0, 1, 0, 2, 1, &beam);  // transverse beam on axis 3 from B to C
    seg.CalLiangDiBG();
    EXPECT_DOUBLE_EQ(seg.HL[1]->ZE, 3.3);  // its one cap, (C, 3)
    EXPECT_DOUBLE_EQ(seg.ZL[0]->ZE, 3.3 + 1.2);  // at that beam's end: DKE
    // At transverse axis 2 the beam starts, so the start pad DKS is added: 3.1 + 1.2 + 0.02 =
    // 4.32. A support on the transverse beam's own elevation means those beams must be worked out
    // before the longitudinal ones.
    EXPECT_DOUBLE_EQ(seg.ZL[0]->ZS, 3.1 + 1.2 + 0.02);
}

TEST(PmSegmentGeometry, PileTopsAndBerthingHeights) {
    CPDQWJieGouDuan seg;
    CPDQWZhuangMao cap;
    cap.XOFF = 0.2;
    seg.AddZhuangMao(1, 2, &cap);
    CPDQWZhuang pile;
    pile.XOFF = 0.5;
    seg.AddZhuang(0, &pile);
    CPDQWKCGJ member;
    seg.AddKCGJ(2, &member, 0, 1);
    seg.QBL = 3.0;
    seg.CalDerivedValues();
    EXPECT_DOUBLE_EQ(seg.Z[0]->Z, 1.6);
    // Offsets add up along the chain: the node at 2 + 7 = 9.0, the cap's 0.2, then the pile's 0.5,
    // giving 9.7. The pile top takes its height from the cap's LEVEL.
    EXPECT_NEAR(seg.Z[0]->X, 9.0 + 0.2 + 0.5, 1e-12);
    // The member at transverse axis 2 finds the front cap (1, 2). Its value is the stacked height
    // of cap and member less the segment's QBL.
    EXPECT_NEAR(seg.KC[0]->QBL, member.H2 + member.H1 + cap.H + cap.LEVEL - 3.0, 1e-12);
}

TEST(PmSegmentGeometry, RegenerationAfterFewerAxes) {
    CPDQWJieGouDuan seg;
    CPDQWBan slab;
    seg.AddBan(3, 6, 1, 2, &slab);
    seg.AddBan(1, 2, 1, 2, &slab);
    CPDQWZhuangMao cap;
    seg.AddZhuangMao(7, 3, &cap);  // last longitudinal axis: stays
    seg.AddZhuangMao(2, 7, &cap);  // last transverse axis: deleted
    seg.AddZhuangMao(7, 4, &cap);
    CPDQWKCGJ member;
    seg.AddKCGJ(7, &member, 0, 1);
    seg.AddKCGJ(2, &member, 0, 1);
    CPDQWHuXian fender;
    seg.AddHuXian(0, &fender);
    seg.SetYZXNum(6);
    seg.SetXZXNum(7);
    // The two arguments shift the whole segment by 1 in x and 2 in y, as the slab's start shows.
    // Members are checked against the new axis counts in the same call, so indices held before it
    // may be out of date.
    seg.ReGenGouJinInfo(1, 2);
    ASSERT_EQ(seg.BAN.size(), 1u);
    EXPECT_EQ(seg.BAN[0]->ZIDS, 1);
    EXPECT_DOUBLE_EQ(seg.BAN[0]->XS, 1 + 2.0);
    EXPECT_DOUBLE_EQ(seg.BAN[0]->YS, 2 + 1.8);
    // Caps: (7, 3) and (7, 4) are beyond 6 axes; (2, 7) beyond the last inner transverse axis.
    EXPECT_EQ(seg.ZM.size(), 0u);
    ASSERT_EQ(seg.KC.size(), 1u);
    EXPECT_EQ(seg.KC[0]->HID, 2);
    ASSERT_EQ(seg.HUXIAN.size(), 1u);  // fenders are left as they were
    EXPECT_EQ(seg.HUXIAN[0]->KCGJ, 0);

    CPDQWJieGouDuan keep;
    keep.AddZhuangMao(7, 3, &cap);
    keep.AddZhuangMao(2, 7, &cap);
    // The axis counts are unchanged here, yet a cap on the last transverse axis goes while one on
    // the last longitudinal axis stays. The two directions have different limits.
    keep.ReGenGouJinInfo(0, 0);
    ASSERT_EQ(keep.ZM.size(), 1u);
    EXPECT_EQ(keep.ZM[0]->ZZXID, 7);
}

TEST(PmSegmentGeometry, NeighboursOfCapsAndBeams) {
    CPDQWJieGouDuan seg;
    pm_test::FrameSegment(seg);
    CPDQWKCGJ member;
    seg.AddKCGJ(2, &member, 1, 1);
    seg.AddKCGJ(3, &member, 1, 1);
    CPDQWZhuangMao* cap = seg.GetZhuangMao(1, 3);
    ASSERT_NE(cap, nullptr);
    CPDQWKCGJ *first = nullptr, *second = nullptr;
    seg.KCTYPE = 1;
    // The slab type spans from HID to HID + 1, so a cap on axis 3 can touch two members, 2 to 3
    // and 3 to 4. With KCTYPE 0 a member stands on one axis and only HID counts.
    EXPECT_EQ(seg.GetKCGJOfZM(cap, &first, &second), 1);
    EXPECT_EQ(first, seg.KC[0].get());   // HID + 1 is the cap's axis
    EXPECT_EQ(second, seg.KC[1].get());  // HID is
    seg.KCTYPE = 0;
    seg.GetKCGJOfZM(cap, &first, &second);
    EXPECT_EQ(first, seg.KC[1].get());
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(seg.GetZMOfKCGJ(seg.KC[0].get()), seg.GetZhuangMao(1, 2));  // slab type: HID or HID + 1

    // The transverse beams under a longitudinal beam, and back.
    CPDQWLiang* zl = nullptr;
    for (auto& b : seg.ZL)
        if (b->ZXID == 2 && b->IDS == 3) zl = b.get();
    ASSERT_NE(zl, nullptr);
    CPDQWLiang *hs = nullptr, *he = nullptr;
    // The 9s are values the call would not give, so a later 0 proves that the outputs were
    // written.
    int headS = 9, headE = 9;
    seg.GetHLOfZL(zl, &hs, headS, &he, headE);
    ASSERT_NE(hs, nullptr);
    // The first beam of axis 3 that starts or ends at B: B-C's predecessor
    // A-B, which ends there.
    EXPECT_EQ(hs->ZXID, 3);
    EXPECT_EQ(hs->IDS, 1);
    // Head 0 says that the transverse beam meets the node with its end, not its start.
    EXPECT_EQ(headS, 0);
    ASSERT_NE(he, nullptr);
    EXPECT_EQ(he->ZXID, 4);
    EXPECT_EQ(headE, 0);
    CPDQWLiang *so = nullptr, *si = nullptr, *eo = nullptr, *ei = nullptr;
    // For each end of the transverse beam the order is first the longitudinal beam that starts
    // there, then the one that ends there.
    seg.GetZLOfHL(hs, &so, &si, &eo, &ei);
    ASSERT_NE(so, nullptr);
    EXPECT_EQ(so->ZXID, 1);  // on A, from axis 3 on
    EXPECT_EQ(so->IDS, 3);
    ASSERT_NE(si, nullptr);
    EXPECT_EQ(si->IDE, 3);
    EXPECT_EQ(eo, zl);  // on B, from axis 3 on
    ASSERT_NE(ei, nullptr);
    EXPECT_EQ(ei->ZXID, 2);
    EXPECT_EQ(ei->IDE, 3);
}

TEST(PmSegmentGeometry, ClearSpansOfBerthingMembers) {
    CPDQWJieGouDuan seg;
    CPDQWKCGJ member;
    member.T = 1.5;
    seg.AddKCGJ(2, &member, 0, 1);
    double left = 9, right = 9;
    // With no neighbour on the same edge both sides give 0 rather than the distance to the
    // segment's end.
    seg.GetKCGJSPCLen(0, left, right);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
    seg.AddKCGJ(4, &member, 0, 1);
    seg.AddKCGJ(5, &member, 0, 0);  // the other edge
    seg.GetKCGJSPCLen(0, left, right);
    EXPECT_EQ(left, 0);
    // Axes 2 and 4 are at 9.0 and 23.0, 14.0 apart. Half of T comes off at each member, which
    // leaves 12.5.
    EXPECT_DOUBLE_EQ(right, 14.0 - 1.5);
    seg.GetKCGJSPCLen(1, left, right);
    EXPECT_DOUBLE_EQ(left, 14.0 - 1.5);
    // The member on axis 5 is on the other edge. Had it counted, this would be 30.0 − 23.0 − 1.5 =
    // 5.5.
    EXPECT_EQ(right, 0);
    // An index without a member resets the outputs, as left was 12.5 before.
    seg.GetKCGJSPCLen(7, left, right);
    EXPECT_EQ(left, 0);
}

TEST(PmSegmentGeometry, SlabOutlineFromItsSegment) {
    CPDQWJieGouDuan seg;
    pm_test::FrameSegment(seg);
    for (auto& b : seg.ZL) b->sect.BXJ = 400, b->sect.HXJ = 150;
    CPDQWBan tpl;
    tpl.SLABTYPE = 1;
    tpl.WZ = 0;
    tpl.FX = 1;
    tpl.NUM = 2;
    tpl.JJ = 0.2;
    CPDQWBan* slab = seg.AddBan(2, 3, 2, 3, &tpl);
    slab->InitAirSlab(2);
    seg.ReGenGouJinInfo(0, 0);
    double x1, y1, x2, y2;
    slab->GetBanZuoBiao(x1, y1, x2, y2);
    // The outline is in millimetres: axis 2 at 7000 plus half of BXJ 400 gives 7200, and the far
    // side 12200 − 200 = 12000.
    EXPECT_DOUBLE_EQ(y1, 7000 + 200);  // half the lower beam's layer
    EXPECT_DOUBLE_EQ(y2, 12200 - 200);
    EXPECT_EQ(slab->CalAirSlabB(), 1);
    // In metres, the clear width 4.8 less one gap JJ of 0.2 is shared by two slabs: 4.6 / 2 = 2.3.
    EXPECT_NEAR(slab->pAirSlab[0].B1, ((12.0 - 7.2) - 0.2) / 2, 1e-12);
    CPDQWBan alone;
    alone.SLABTYPE = 1;
    EXPECT_EQ(alone.CalAirSlabB(), 0);  // no segment
}

}  // namespace
