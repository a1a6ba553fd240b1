// The segment's data: defaults, adds with their duplicate rules, deletes
// with their dependants, construction methods and the JGD element.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <markupio/xml_load_save.h>
#include <piermodel/pdqw_jiegouduan.h>
#include <piermodel/pdqw_mjstate.h>
#include <piermodel/read_check.h>

#include "segment/segment_support.h"

namespace {

// The two offsets are what tells piles on one cap apart, so the tests below set nothing else.
CPDQWZhuang PileAt(double xoff, double yoff) {
    CPDQWZhuang p;
    p.XOFF = xoff;
    p.YOFF = yoff;
    return p;
}

TEST(PmSegment, NewSegmentDefaults) {
    CPDQWJieGouDuan seg;
    EXPECT_EQ(seg.tag, 0);
    EXPECT_EQ(seg.platformId, 1);
    EXPECT_EQ(seg.SGQGZ, 1);
    EXPECT_EQ(seg.xzxNum, 8);
    EXPECT_EQ(seg.yzxNum, 8);
    // Seven spacings make eight axes. The short first and last ones are the overhangs outside the
    // inner axes, and the sizes below are the plain sums, with 1.8 + 5 × 5.2 + 1.8 = 29.6 across.
    EXPECT_EQ(seg.HZX.m_aJianJu, (std::vector<double>{2.0, 7.0, 7.0, 7.0, 7.0, 7.0, 2.0}));
    EXPECT_EQ(seg.ZZX.m_aJianJu, (std::vector<double>{1.8, 5.2, 5.2, 5.2, 5.2, 5.2, 1.8}));
    double dx = 0, dy = 0;
    seg.GetSize(dx, dy);
    EXPECT_DOUBLE_EQ(dx, 39.0);  // 2 + 5 × 7 + 2
    EXPECT_DOUBLE_EQ(dy, 29.6);
    EXPECT_DOUBLE_EQ(seg.GetDX(), 39.0);
    // The limit counts GBK bytes, two for each of these characters, so 15 of the 20 remain.
    seg.SetBH("结构段名称结构段名称结构段名称结构段名称");  // 40 GBK bytes
    EXPECT_EQ(seg.BH, "结构段名称结构段名称结构段名称");     // 30 bytes, no half character
}

// Each add copies the template's values into a new member, gives it its position and returns it. A
// refusal returns null and leaves the list and its count unchanged, so callers must check the
// result before using it. What counts as a duplicate differs between the kinds of member.
TEST(PmSegment, AddsRefuseDuplicates) {
    CPDQWJieGouDuan seg;
    CPDQWZhuangMao cap;
    cap.L = 3.3;
    cap.show3 = 1;
    CPDQWZhuangMao* first = seg.AddZhuangMao(2, 3, &cap);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->L, 3.3);
    EXPECT_EQ(first->show3, 1);
    EXPECT_EQ(first->BD, 0);
    EXPECT_EQ(first->ZZXID, 2);
    EXPECT_EQ(first->HZXID, 3);
    EXPECT_EQ(seg.AddZhuangMao(2, 3, &cap), nullptr);
    EXPECT_EQ(seg.ZM.size(), 1u);
    EXPECT_EQ(seg.NZM, 1);
    ASSERT_NE(seg.AddZhuangMao(3, 3, &cap), nullptr);
    // The tag is the place in the list at the time of adding, counted from 0.
    EXPECT_EQ(seg.ZM[1]->tag, 1);

    // Piles: the offsets count as the same within 0.01 m.
    const CPDQWZhuang base = PileAt(0.4, -0.3);
    ASSERT_NE(seg.AddZhuang(0, &base), nullptr);
    // Both offsets differ from the first pile's by 0.005, which is inside the tolerance, so the
    // pile is the same one.
    const CPDQWZhuang near = PileAt(0.405, -0.295);
    EXPECT_EQ(seg.AddZhuang(0, &near), nullptr);
    // The x offset differs by 0.02 and the y offset not at all. One offset outside the tolerance
    // is enough to make a new pile.
    const CPDQWZhuang apart = PileAt(0.42, -0.3);
    CPDQWZhuang* taken = seg.AddZhuang(0, &apart);
    ASSERT_NE(taken, nullptr);
    // The refused pile used up no tag, so this second stored pile gets 1.
    EXPECT_EQ(taken->tag, 1);
    EXPECT_NE(seg.AddZhuang(1, &near), nullptr);  // another cap
    EXPECT_EQ(seg.NZ, 3);

    // Bollards within 0.00001 m, fenders within 0.001 m.
    CPDQWXiChuanZhu bollard;
    bollard.XOFF = 1.0;
    ASSERT_NE(seg.AddXCZ(2, &bollard, 1), nullptr);
    // The difference is 0.000005, half the tolerance. The next add has the same axis and offset
    // but the other edge, and is accepted, so the edge is part of a bollard's identity.
    bollard.XOFF = 1.000005;
    EXPECT_EQ(seg.AddXCZ(2, &bollard, 1), nullptr);
    EXPECT_NE(seg.AddXCZ(2, &bollard, 0), nullptr);
    CPDQWKCGJ member;
    ASSERT_NE(seg.AddKCGJ(2, &member, 0, 1), nullptr);
    EXPECT_EQ(seg.AddKCGJ(2, &member, 0, 1), nullptr);
    CPDQWHuXian fender;
    fender.OFF = 0.5;
    CPDQWHuXian* f = seg.AddHuXian(0, &fender);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->POS, 1);
    // 0.5009 − 0.5 = 0.0009 stays just under the 0.001 limit. The fender's first argument is an
    // index into the members, not an axis number.
    fender.OFF = 0.5009;
    EXPECT_EQ(seg.AddHuXian(0, &fender), nullptr);
    EXPECT_EQ(seg.AddHuXian(1, &fender), nullptr);  // names no member

    // A slab-type member takes the bay starting at its axis; none starts at the last.
    CPDQWKCGJ* slabType = seg.AddKCGJ(0, &member, 1, 0);
    ASSERT_NE(slabType, nullptr);
    EXPECT_EQ(slabType->TYPE, 1);
    // The member's T is replaced by the length of its bay, 2.0 between transverse axes 0 and 1.
    // That is why axis 7, with no bay after it, is refused.
    EXPECT_DOUBLE_EQ(slabType->T, 2.0);
    EXPECT_EQ(seg.AddKCGJ(7, &member, 1, 0), nullptr);
    EXPECT_EQ(seg.NKC, 2);
}

// WZ follows from the direction and from whether the axis is the first, an inner or the last one.
// Transverse beams give 4, 0 and 5, longitudinal ones 2, 1 and 3. The template's own position
// plays no part in the result.
TEST(PmSegment, BeamsTakeTheirPosition) {
    CPDQWJieGouDuan seg;
    CPDQWLiang tpl;
    tpl.sect.B = 650;
    struct Case {
        int zxid, heng, wz;
    };
    for (const Case& c : {Case{0, 1, 4}, Case{3, 1, 0}, Case{7, 1, 5}, Case{0, 0, 2}, Case{4, 0, 1}, Case{7, 0, 3}}) {
        CPDQWLiang* b = seg.AddLiang(c.zxid, 0, 1, 0, 2, c.heng, &tpl);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->WZ, c.wz) << c.zxid << " " << c.heng;
        EXPECT_EQ(b->sect.B, 650);
        // Same direction, axis and ends make a duplicate. Axes 0 and 7 occur in both directions
        // with equal ends and are both taken, so the two lists are checked separately.
        EXPECT_EQ(seg.AddLiang(c.zxid, 0, 1, 0, 2, c.heng, &tpl), nullptr);
    }
    EXPECT_EQ(seg.NHL, 3);
    EXPECT_EQ(seg.NZL, 3);
}

// Piles refer to caps, and fenders to members, by list index. Deleting an owner must therefore
// remove its dependants and lower every higher index by one, or the ones left would point to the
// wrong owner.
TEST(PmSegment, DeletesTakeTheirDependants) {
    CPDQWJieGouDuan seg;
    CPDQWZhuangMao cap;
    for (int k = 0; k < 3; ++k) seg.AddZhuangMao(1, k + 1, &cap);
    for (int k = 0; k < 3; ++k)
        for (double off : {0.0, 0.5}) {
            const CPDQWZhuang p = PileAt(off, 0);
            seg.AddZhuang(k, &p);
        }
    // Piles 0 to 5 sit in pairs on caps 0, 1 and 2. Piles 2 and 3 go with cap 1, and cap 2 becomes
    // cap 1, so piles 4 and 5 now carry ZMID 1.
    seg.DeleteZhuangMao(1);
    ASSERT_EQ(seg.Z.size(), 4u);
    EXPECT_EQ(seg.Z[0]->ZMID, 0);
    EXPECT_EQ(seg.Z[2]->ZMID, 1);
    EXPECT_EQ(seg.Z[3]->ZMID, 1);
    // Since tags keep their old values, a tag cannot be used as a list index after a delete.
    EXPECT_EQ(seg.Z[2]->tag, 4);  // tags are not renumbered
    EXPECT_EQ(seg.NZM, 2);
    EXPECT_EQ(seg.NZ, 4);

    CPDQWKCGJ member;
    seg.AddKCGJ(1, &member, 0, 1);
    seg.AddKCGJ(2, &member, 0, 1);
    CPDQWHuXian fender;
    for (int k : {0, 1, 0, 1}) {
        // Each fender gets its own offset, as a repeated one on the same member would be refused
        // and the counts below would not hold.
        fender.OFF += 0.1;
        seg.AddHuXian(k, &fender);
    }
    seg.DeleteKCGJ(0);
    ASSERT_EQ(seg.HUXIAN.size(), 2u);
    for (const auto& h : seg.HUXIAN) EXPECT_EQ(h->KCGJ, 0);
    EXPECT_EQ(seg.NKC, 1);
    EXPECT_EQ(seg.NHX, 2);
}

// The list names positions as they were before the call, so the result may not depend on its
// order. Deleting 0 and then 2 one after the other would miss, because pile 2 has moved to slot 1
// by then.
TEST(PmSegment, ListDeletesTakeEachIndexOnce) {
    struct Case {
        std::vector<int> list;
        std::vector<double> left;  // XOFF of the piles left
    };
    // Case {1, 1} would also take the third pile if the repeat were carried out, as that pile
    // moves into slot 1. In the last case 5 and −1 name no pile and are passed over.
    for (const Case& c : {Case{{0, 2}, {1}}, Case{{2, 0}, {1}}, Case{{1, 1}, {0, 2}}, Case{{5, -1, 1}, {0, 2}}}) {
        CPDQWJieGouDuan seg;
        for (double off : {0.0, 1.0, 2.0}) {
            const CPDQWZhuang p = PileAt(off, 0);
            seg.AddZhuang(0, &p);
        }
        seg.DeleteZhuang(c.list);
        std::vector<double> left;
        for (const auto& p : seg.Z) left.push_back(p->XOFF);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(seg.NZ, static_cast<int>(c.left.size()));
    }
}

// A point changes how its stretch between two axes is divided, so beams laid for the old division
// are removed. The caller has to add the new sub-spans.
TEST(PmSegment, PointsCutTheBeamsOfTheirStretch) {
    CPDQWJieGouDuan seg;
    CPDQWLiang beam;
    seg.AddLiang(2, 0, 3, 0, 4, 0, &beam);
    seg.AddLiang(2, 0, 4, 0, 5, 0, &beam);
    seg.AddLiang(3, 0, 3, 0, 4, 0, &beam);  // another axis
    ASSERT_NE(seg.AddDuanZhouXian(0, 2, 3, 2.5), nullptr);
    ASSERT_EQ(seg.ZL.size(), 2u);
    // The beam from axis 3 to axis 4 covered the new point and went. The one from axis 4 to axis 5
    // on the same axis moved to the front, and the beam on axis 3 was left alone.
    EXPECT_EQ(seg.ZL[0]->IDS, 4);
    EXPECT_EQ(seg.ZL[1]->ZXID, 3);
    // Beams to and from the point; a point within 0.01 is refused and cuts nothing.
    seg.AddLiang(2, 0, 3, 1, 0, 0, &beam);
    seg.AddLiang(2, 1, 0, 0, 4, 0, &beam);
    EXPECT_EQ(seg.AddDuanZhouXian(0, 2, 3, 2.505), nullptr);
    EXPECT_EQ(seg.ZL.size(), 4u);
    ASSERT_NE(seg.AddDuanZhouXian(0, 2, 3, 4.0), nullptr);
    // Both sub-spans go, even the one from axis 3 to the point at 2.5, which does not reach 4.0.
    // The whole stretch is cleared, not just the part that is divided.
    EXPECT_EQ(seg.ZL.size(), 2u);
    EXPECT_EQ(seg.NDZX, 2);

    // Deleting a point takes its caps (with their piles) and beams, and
    // renumbers the later ones.
    CPDQWZhuangMao cap;
    seg.AddZhuangMao(0, &cap);
    seg.AddZhuangMao(1, &cap);
    const CPDQWZhuang pile;
    seg.AddZhuang(0, &pile);
    seg.AddZhuang(1, &pile);
    // This beam starts at point 1, so it has to survive the delete with its start renumbered.
    seg.AddLiang(2, 1, 1, 0, 5, 0, &beam);
    seg.DeleteDZX(0);
    ASSERT_EQ(seg.ZM.size(), 1u);
    EXPECT_EQ(seg.ZM[0]->DZXID, 0);
    // The renumbering runs through two levels: cap 1 now refers to point 0, and because cap 0 is
    // gone too, its pile refers to cap 0.
    ASSERT_EQ(seg.Z.size(), 1u);
    EXPECT_EQ(seg.Z[0]->ZMID, 0);
    ASSERT_EQ(seg.ZL.size(), 3u);
    // The start index has gone from 1 to 0. No beam was left at the deleted point, so all three
    // stay.
    EXPECT_EQ(seg.ZL[2]->IDS, 0);
}

// A slab is given by two pairs of axes. It is refused when it has one pair in common with an
// existing slab and overlaps it in the other. Touching at an axis is not an overlap.
TEST(PmSegment, SlabsMayNotOverlap) {
    CPDQWJieGouDuan seg;
    CPDQWBan slab;
    slab.H = 420;
    CPDQWBan* first = seg.AddBan(1, 2, 2, 4, &slab);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->H, 420);
    EXPECT_EQ(first->pJGD, &seg);
    // In the second pair, 3 to 5 overlaps 2 to 4 between 3 and 4, and 1 to 3 on the next line does
    // so between 2 and 3.
    EXPECT_EQ(seg.AddBan(1, 2, 3, 5, &slab), nullptr);
    EXPECT_EQ(seg.AddBan(1, 2, 1, 3, &slab), nullptr);
    EXPECT_EQ(seg.AddBan(0, 3, 2, 4, &slab), nullptr);  // same transverse pair, containing
    // 4 to 6 only meets 2 to 4 at axis 4, so neighbouring slabs can share a beam line.
    EXPECT_NE(seg.AddBan(1, 2, 4, 6, &slab), nullptr);
    EXPECT_NE(seg.AddBan(2, 3, 3, 5, &slab), nullptr);  // shares neither pair
    EXPECT_EQ(seg.NB, 3);
}

TEST(PmSegment, ConstructionMethodsOfTheBeams) {
    CPDQWJieGouDuan seg;
    CPDQWLiang beam;
    seg.AddLiang(2, 0, 1, 0, 2, 1, &beam);
    // The axes are chosen to match the rails: 1 and 3 for the first state's defaults, and 5 for
    // the second.
    for (int axis : {1, 3, 5}) seg.AddLiang(axis, 0, 1, 0, 2, 0, &beam);
    seg.HLSG = 1;
    seg.ZLSG = 1;
    seg.GDLSG = 0;
    // Without any state no axis carries a rail, so every longitudinal beam takes ZLSG and GDLSG
    // has no effect.
    seg.UpdateLiangSGFF(nullptr, nullptr);
    EXPECT_EQ(seg.HL[0]->SGFF, 1);
    for (const auto& b : seg.ZL) EXPECT_EQ(b->SGFF, 1);
    CPDQWMJState second;
    second.GDHQ = 5;
    // Axis 6 has no beam, so of the second state's rails only axis 5 changes a beam, ZL[2].
    second.GDHH = 6;
    seg.UpdateLiangSGFF(nullptr, &second);
    EXPECT_EQ(seg.ZL[0]->SGFF, 1);
    EXPECT_EQ(seg.ZL[2]->SGFF, 0);
    CPDQWMJState first;  // rails on 1 and 3
    seg.UpdateLiangSGFF(&first, &second);
    for (const auto& b : seg.ZL) EXPECT_EQ(b->SGFF, 0);
}

// A segment that is written, read and written again must give the same bytes. This catches an
// attribute that is written but not read, as well as one whose value changes on the way.
TEST(PmSegment, ElementRoundTrip) {
    const pm_test::ScopedFileVersion version(5);
    CPDQWJieGouDuan seg;
    seg.tag = 3;
    seg.SetBH("JGD3");
    seg.QBL = 3.25;
    seg.HBL = 3.1;
    seg.LBLL = 0.5;
    seg.KCTYPE = 0;
    pm_test::FrameSegment(seg);
    seg.AddDuanZhouXian(1, 2, 3, 2.0);
    CPDQWKCGJ member;
    seg.AddKCGJ(2, &member, 0, 1);
    CPDQWHuXian fender;
    seg.AddHuXian(0, &fender);
    CPDQWXiChuanZhu bollard;
    seg.AddXCZ(3, &bollard, 1);
    CPDQWBan slab;
    seg.AddBan(1, 2, 1, 2, &slab);
    // Reading works out derived values again, so they have to be up to date before the first
    // write. Stale ones would make the second text differ.
    seg.ReGenGouJinInfo(0, 0);
    seg.CalDerivedValues();
    const std::string bytes = pm_test::SegmentXml(seg);
    EXPECT_NE(bytes.find("<JGD ID=\"3\" BH=\"JGD3\" NDZX=\"1\" NZM=\"36\" NZ=\"36\" XHL=\"0\""), std::string::npos);
    // The number format is fixed per attribute: QBL has six decimals, the other lengths just the
    // digits they need.
    EXPECT_NE(bytes.find("QBL=\"3.250000\" HLDBU=\"0\" HLDBD=\"0\" ZLDBL=\"0\" ZLDBR=\"0\" LBLL=\"0.5\" LBLR=\"0\" "
                         "HBL=\"3.1\" SGQGZ=\"1\">"),
              std::string::npos);

    CPDQWJieGouDuan back;
    // The check is not passed to anything; it has to exist before LoadData runs to collect what
    // the reader notes.
    pier::ReadCheck check;
    CYqXMLLoadAndSave xml{std::string_view(bytes)};
    ASSERT_EQ(back.LoadData(&xml), 1);
    EXPECT_TRUE(check.Clean()) << check.First();
    EXPECT_EQ(back.ZM.size(), 36u);
    EXPECT_EQ(back.HUXIAN.size(), 1u);
    // The owner pointer cannot come from the file, so reading has to set it to the new segment.
    EXPECT_EQ(back.BAN[0]->pJGD, &back);
    EXPECT_EQ(pm_test::SegmentXml(back), bytes);
}

// The element ends after NHX. Attributes it lacks are set to 0, not left alone and not given the
// defaults of a new segment: SGQGZ starts at 1 and ends at 0.
TEST(PmSegment, ShortElementReadsTheRestAsZero) {
    const std::string doc =
        "<JGD ID=\"2\" BH=\"A\" NDZX=\"0\" NZM=\"0\" NZ=\"0\" XHL=\"1\" HLSG=\"1\" NHL=\"0\" ZLSG=\"1\" GDLSG=\"1\" "
        "NZL=\"0\" BSG=\"1\" NB=\"0\" DB=\"1\" NKC=\"0\" NXCZ=\"0\" KCTYPE=\"1\" NHX=\"0\"></JGD>";
    CPDQWJieGouDuan seg;
    // Non-zero values go in first, so the zeros below can only come from the read.
    seg.QBL = 9;
    seg.HLDBU = seg.HLDBD = seg.ZLDBL = seg.ZLDBR = 1;
    seg.LBLL = seg.LBLR = seg.HBL = 9;
    CYqXMLLoadAndSave xml{std::string_view(doc)};
    ASSERT_EQ(seg.LoadData(&xml), 1);
    EXPECT_EQ(seg.tag, 2);
    EXPECT_EQ(seg.XHL, 1);
    EXPECT_EQ(seg.KCTYPE, 1);
    EXPECT_EQ(seg.QBL, 0);
    for (int v : {seg.HLDBU, seg.HLDBD, seg.ZLDBL, seg.ZLDBR, seg.SGQGZ}) EXPECT_EQ(v, 0);
    for (double v : {seg.LBLL, seg.LBLR, seg.HBL}) EXPECT_EQ(v, 0);
}

TEST(PmSegment, ClearedFendersAreNotWritten) {
    CPDQWJieGouDuan seg;
    CPDQWKCGJ member;
    seg.AddKCGJ(2, &member, 0, 1);
    CPDQWHuXian fender;
    seg.AddHuXian(0, &fender);
    EXPECT_NE(pm_test::SegmentXml(seg).find("<HUXIAN"), std::string::npos);
    // After a clear the list is empty while NHX still says 1. Saving sets the count from the list
    // first, so use the list's size, not the count, between the two.
    seg.ClearHuXian();
    EXPECT_EQ(seg.NHX, 1);  // clears leave the counts
    const std::string bytes = pm_test::SegmentXml(seg);
    EXPECT_NE(bytes.find("NHX=\"0\""), std::string::npos);
    EXPECT_EQ(bytes.find("<HUXIAN"), std::string::npos);
    EXPECT_EQ(seg.NHX, 0);
}

// The count in the file is only an upper limit. Reading stops where an element is missing, then
// sets the count to what was read, so a wrong number costs neither memory nor time.
TEST(PmSegment, ListsStopAtTheirFirstMissingElement) {
    const pm_test::ScopedFileVersion version(5);
    CPDQWJieGouDuan seg;
    pm_test::FrameSegment(seg);
    std::string bytes = pm_test::SegmentXml(seg);
    // Claim a million caps: only those in the file are made.
    const std::string count = "NZM=\"36\"";
    bytes.replace(bytes.find(count), count.size(), "NZM=\"1000000\"");
    CPDQWJieGouDuan back;
    pier::ReadCheck check;
    CYqXMLLoadAndSave xml{std::string_view(bytes)};
    ASSERT_EQ(back.LoadData(&xml), 1);
    EXPECT_EQ(back.ZM.size(), 36u);
    EXPECT_EQ(back.NZM, 36);
    // The shortfall is noted but does not fail the load, which still returns 1.
    EXPECT_EQ(check.First(), "缺少元素ZM");
}

TEST(PmSegment, PilesWithoutACapStayAndAreSkipped) {
    const pm_test::ScopedFileVersion version(5);
    // A file with piles and no caps: ZMID becomes −1; the derived values
    // skip the piles, which stay in the list and in the file.
    CPDQWJieGouDuan seg;
    const CPDQWZhuang pile = PileAt(0.3, 0);
    // The add accepts a cap index even though the list of caps is empty.
    seg.AddZhuang(0, &pile);
    // These values match no cap, so finding them again after the read shows that nothing was
    // worked out anew for this pile.
    seg.Z[0]->X = 7;
    seg.Z[0]->Y = 8;
    seg.Z[0]->Z = 9;
    const std::string bytes = pm_test::SegmentXml(seg);
    CPDQWJieGouDuan back;
    CYqXMLLoadAndSave xml{std::string_view(bytes)};
    ASSERT_EQ(back.LoadData(&xml), 1);
    ASSERT_EQ(back.Z.size(), 1u);
    EXPECT_EQ(back.Z[0]->ZMID, -1);
    EXPECT_EQ(back.Z[0]->X, 7);
    EXPECT_EQ(back.Z[0]->Z, 9);
    EXPECT_EQ(back.GetZMOfZhuang(back.Z[0].get()), nullptr);
    EXPECT_NE(pm_test::SegmentXml(back).find("<Z ZMID=\"-1\""), std::string::npos);

    // A cap on a node beyond the axes keeps its pile's top too.
    CPDQWZhuangMao cap;
    back.AddZhuangMao(10, 2, &cap);
    // ZMID is set by hand, as the read left it at −1. Now the pile has a cap, but the cap has no
    // node, and the pile is skipped for that second reason.
    back.Z[0]->ZMID = 0;
    back.CalDerivedValues();
    EXPECT_EQ(back.Z[0]->X, 7);
    EXPECT_EQ(back.GetZMNodeIndex(back.ZM[0].get()), -1);
}

TEST(PmSegment, MissingElementStillComputes) {
    CPDQWJieGouDuan seg;
    pm_test::FrameSegment(seg);
    // A wrong top is planted so that the LEVEL found below proves the calculation ran, although
    // the document held no segment.
    seg.Z[0]->Z = 0;
    CYqXMLLoadAndSave xml{std::string_view("<ZT></ZT>")};
    pier::ReadCheck check;
    EXPECT_EQ(seg.LoadData(&xml), 1);
    EXPECT_EQ(check.First(), "缺少元素JGD");
    // A missing element leaves the present contents in place instead of emptying the segment. Only
    // a null pointer gives 0.
    EXPECT_EQ(seg.ZM.size(), 36u);
    EXPECT_DOUBLE_EQ(seg.Z[0]->Z, seg.ZM[0]->LEVEL);
    EXPECT_EQ(seg.LoadData(nullptr), 0);
    EXPECT_EQ(seg.SaveData(nullptr), 0);
}

TEST(PmSegment, DamagedNumbersAreRefusedAndNoted) {
    const pm_test::ScopedFileVersion version(5);
    CPDQWJieGouDuan seg;
    const CPDQWZhuang pile = PileAt(0.3, 0);
    seg.AddZhuang(0, &pile);
    // An unusual value makes its text easy to find in the output for the replacement below. If the
    // format changed so that a text was not found, std::string::replace would throw rather than
    // let the test pass.
    seg.ZMAT.GAMA = 26.5;
    std::string bytes = pm_test::SegmentXml(seg);
    // The pile's change-point count beyond its five, the pile material's unit weight not finite.
    const std::string changes = "BJMNUM=\"1\"";
    bytes.replace(bytes.find(changes), changes.size(), "BJMNUM=\"9\"");
    const std::string weight = "26.500000";
    bytes.replace(bytes.find(weight), weight.size(), "nan");
    CPDQWJieGouDuan back;
    pier::ReadCheck check;
    CYqXMLLoadAndSave xml{std::string_view(bytes)};
    back.LoadData(&xml);
    const auto faults = check.Faults();
    ASSERT_GE(faults.size(), 2u);
    // Faults are kept in reading order, and the pile material comes before the piles.
    EXPECT_EQ(faults[0], "元素ZMAT不是有限数值");
    EXPECT_EQ(faults[1], "元素Z不是有限数值或变截面数超出范围");
    // A refused element falls back to its defaults, so neither the damaged number nor the 26.5
    // gets in.
    EXPECT_EQ(back.ZMAT.GAMA, CPDQWMat_Zhuang().GAMA);
    ASSERT_EQ(back.Z.size(), 1u);  // kept at its defaults
    EXPECT_EQ(back.Z[0]->BJMNUM, 1);

    // A pile section's size not finite.
    std::string section = pm_test::SegmentXml(seg);
    const std::string size = "B=\"820.000000\"";
    section.replace(section.find(size), size.size(), "B=\"inf\"");
    CPDQWJieGouDuan third;
    pier::ReadCheck sectionCheck;
    CYqXMLLoadAndSave sectionXml{std::string_view(section)};
    third.LoadData(&sectionXml);
    EXPECT_EQ(sectionCheck.First(), "元素Z的SECT不是有限数值");
    ASSERT_EQ(third.Z.size(), 1u);
    EXPECT_EQ(third.Z[0]->sect.B, CPDQWZhuang().sect.B);
    // The offset 0.3 was intact in the file, yet it is dropped as well: a bad section refuses the
    // whole pile, so good and bad values are not mixed.
    EXPECT_EQ(third.Z[0]->XOFF, 0);
}

}  // namespace
