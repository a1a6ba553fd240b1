// The records of the 3D model objects: hand-built golden bytes per class,
// read and written back byte for byte; every shortened record refused.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "elemsolver/fem_node.h"
#include "elemsolver/js_objects3d.h"
#include "model3d/model3d_test_support.h"

namespace model3d_records_test {
namespace {

using model3d_test::Bytes;
using model3d_test::ReadStream;
using model3d_test::Written;

// Builds the stored record of each 3D model object by hand, 4 bytes per integer and 8 per real,
// and checks the classes' LoadData and SaveData against it. Larger records embed the smaller ones,
// as a node does its loads. Goldens pairs each record with a maker of empty objects, and the
// table-driven tests run through that list for round trips, shortened input and null streams. The
// other tests check single fields, the older line member form, refused values, defaults and a few
// calculations. A change of layout must be made in these builders and in the byte offsets used for
// the damaged records.
std::string NodeLoadBytes(int id) {
    return Bytes().I(5).I(id).I(2).D(1).D(2).D(3).D(4).D(5).D(6).str();
}

// The fixed part is 136 bytes: two integers and six reals (56), six integers (80), six reals
// (128), then the load count and m_bDoubleNode. The loads follow it, so the count of 2 must agree
// with the two records appended.
std::string NodeBytes() {
    Bytes b;
    b.I(1).I(3).D(1.5).D(-2).D(3).D(10).D(0).D(0);
    for (int v : {2, 2, 2, 0, 1, 0}) b.I(v);
    for (double v : {0.0, 0.0, 0.0, 0.0, 500.0, 0.0}) b.D(v);
    b.I(2).I(1);
    return b.str() + NodeLoadBytes(7) + NodeLoadBytes(8);
}

// Near the end, 2 is the number of fixed division points and the 1 after it is m_bDoubleNode; the
// two points, 0.25 and 0.5, close the record.
std::string LineBytes() {
    Bytes b;
    b.I(4).I(11).I(1).I(2).I(1).I(1).I(0).D(1.25).D(2.5).D(1).D(2).D(3).D(4).D(5).D(6).D(0.75).D(0.4).I(0);
    b.D(30).D(-1.5).D(1).D(2).D(3);
    for (int v : {0, 0, 2, 0, 0, 3}) b.I(v);
    for (double v : {0.0, 0.0, 0.0, 0.0, 0.0, 0.01}) b.D(v);
    b.I(2).I(1).D(0.25).D(0.5);
    return b.str();
}

// The 3 at byte 12 is the number of line ids, and 11, 12 and 13 are those ids.
std::string DomainBytes() { return Bytes().I(0).I(21).I(4).I(3).I(1).I(11).I(12).I(13).str(); }

// The loop writes 0.5, 1.5 and so on up to 17.5, so no two of these reals are alike.
std::string LineLoadBytes(int id) {
    Bytes b;
    b.I(1).I(9).I(id).I(3).I(5);
    for (int k = 0; k < 18; ++k) b.D(k + 0.5);
    b.D(1.5).D(2.5).D(7.0);
    return b.str();
}

// A line member in the written form (marker 2) with one load.
std::string LineMemberBytes() {
    // The seventh integer is the marker 2, and the two hinge flags come after it. In the older
    // form the first flag stands in that place and holds 1, which lets a reader tell the forms
    // apart.
    Bytes b;
    b.I(0).I(31).I(1).I(2).I(11).I(0).I(2).I(1).I(1);
    b.D(0.1).D(0.8).D(0.0).D(3e10);
    for (double v : {1e-3, 2e-3, 3e-3, 4e-3, 5e-3, 6e-3}) b.D(v);
    b.D(0.3).D(1.2e10).D(0.0).D(0.2).D(0.25).I(1).D(25.0);
    // The last real, m_fAlfa, comes after the loads and not with the other reals, so it can be
    // read once the loads are through.
    return b.str() + LineLoadBytes(41) + Bytes().D(1.2).str();
}

// The older form: the hinge flags start at the marker's place, no m_fAlfa.
std::string OldLineMemberBytes() {
    // Here the seventh and eighth integers are the hinge flags themselves. There are no loads, and
    // the record ends with its last real.
    Bytes b;
    b.I(0).I(32).I(1).I(1).I(11).I(1).I(1).I(1);
    b.D(0.0).D(1.0).D(0.0).D(2e10);
    for (int k = 0; k < 6; ++k) b.D(1e-3);
    b.D(0.0).D(8e9).D(0.0).D(0.1).D(0.1).I(0).D(0.0);
    return b.str();
}

// The host type 4, the value 3.5 and the host id 21 are checked again after an area member has
// been read.
std::string AreaLoadBytes(int id) {
    return Bytes().I(0).I(id).I(1).I(2).I(4).D(-10).D(-5).D(1).D(2).D(3).D(4).D(3.5).I(0).I(21).I(-1).str();
}

// An area member with two holes, one load and the counts of three nodes
// and two elements of a meshing.
std::string AreaMemberBytes(int feNodes = 3, int feElements = 2) {
    // The node and element counts are bare numbers with no records of their own behind them.
    // Callers pass 0 and 0 to get what is written after a load, when both lists are empty.
    Bytes b;
    b.I(3).I(1).D(5).D(0).D(0);
    for (int v : {2, 2, 2, 0, 0, 0}) b.I(v);
    for (int k = 0; k < 6; ++k) b.D(0.0);
    b.I(0).I(51).I(21).I(2).D(3e10).D(0.2).D(0.0).D(0.3).I(1).I(0).D(25).D(1).D(0).D(0).I(feNodes).I(feElements).I(5);
    b.I(22).I(23);
    return b.str() + AreaLoadBytes(61);
}

// A line of text comes first: type 1, id 9, one line member, one area member, flag 0. The binary
// member records start right after its line break, line members before area members.
std::string SubStructureBytes() { return "1,9,1,1,0\n" + LineMemberBytes() + AreaMemberBytes(); }

// One record with the means to read it. A function stands here instead of an object because the
// tests need a fresh, empty object for each attempt.
struct Golden {
    const char* name;
    std::string bytes;
    std::function<std::unique_ptr<CJsObj3D>()> make;
};

// Each call builds a new T and hands it over as a pointer to the common base, so one loop can
// serve all the classes.
template <class T>
std::function<std::unique_ptr<CJsObj3D>()> Maker() {
    return [] { return std::make_unique<T>(); };
}

// The round-trip test picks out "area member" and "substructure" by these names, so a renamed
// entry must be renamed there too.
std::vector<Golden> Goldens() {
    return {{"node load", NodeLoadBytes(7), Maker<CJsNodeLoad3D>()},
            {"node", NodeBytes(), Maker<CJsNode3D>()},
            {"line", LineBytes(), Maker<CJsLine3D>()},
            {"domain", DomainBytes(), Maker<CJsDomain3D>()},
            {"line load", LineLoadBytes(41), Maker<CJsLineLoad3D>()},
            {"line member", LineMemberBytes(), Maker<CJsLineGouJian3D>()},
            {"area load", AreaLoadBytes(61), Maker<CJsMianLoad3D>()},
            {"area member", AreaMemberBytes(), Maker<CJsMianGouJian3D>()},
            {"substructure", SubStructureBytes(), Maker<CJsSubStructure3D>()}};
}

// Checks the builders themselves: 60 is 3 integers and 6 reals, 136 is 10 and 12, 188 is 5 and 21,
// 88 is 8 and 7.
TEST(FemModel3DRecords, FixedRecordSizes) {
    EXPECT_EQ(NodeLoadBytes(1).size(), 60u);
    EXPECT_EQ(NodeBytes().size(), 136u + 2 * 60u);
    EXPECT_EQ(LineLoadBytes(1).size(), 188u);
    EXPECT_EQ(AreaLoadBytes(1).size(), 88u);
}

// Each golden record reads whole, consumes exactly its bytes, and writes
// back byte for byte (the area member's element counts are written from
// its lists, which the reader leaves empty, so it is compared apart).
TEST(FemModel3DRecords, GoldenRecordsRoundTripExactly) {
    for (const Golden& g : Goldens()) {
        SCOPED_TRACE(g.name);
        // The extra Z shows where reading stopped: a reader that takes one byte too many or too
        // few does not find it next.
        ReadStream in(g.bytes + "Z");
        auto object = g.make();
        ASSERT_EQ(object->LoadData(in.get()), 1);
        EXPECT_EQ(std::fgetc(in.get()), 'Z');
        // The substructure contains an area member, so its output would differ in the same two
        // counts, 0 and 0 instead of 3 and 2.
        if (std::string(g.name) == "area member" || std::string(g.name) == "substructure") continue;
        EXPECT_EQ(Written([&](std::FILE* f) { EXPECT_EQ(object->SaveData(f), 1); }), g.bytes);
    }
}

TEST(FemModel3DRecords, EveryShortenedRecordIsRefused) {
    for (const Golden& g : Goldens())
        for (std::size_t cut = 0; cut < g.bytes.size(); ++cut) {
            SCOPED_TRACE(std::string(g.name) + " cut at " + std::to_string(cut));
            ReadStream in(g.bytes.substr(0, cut));
            EXPECT_EQ(g.make()->LoadData(in.get()), 0);
        }
}

TEST(FemModel3DRecords, NullStreamsGiveZero) {
    for (const Golden& g : Goldens()) {
        // Both calls get a new object, so the save is tested on one that has never been loaded.
        EXPECT_EQ(g.make()->LoadData(nullptr), 0) << g.name;
        EXPECT_EQ(g.make()->SaveData(nullptr), 0) << g.name;
    }
}

TEST(FemModel3DRecords, NodeAndLineFieldsLandInPlace) {
    CJsNode3D node;
    ReadStream nodeIn(NodeBytes());
    ASSERT_EQ(node.LoadData(nodeIn.get()), 1);
    EXPECT_EQ(node.m_dwTmp, 1);
    EXPECT_EQ(node.m_nID, 3);
    EXPECT_EQ(node.m_fy, -2.0);
    EXPECT_EQ(node.m_fAngle[0], 10.0);
    EXPECT_EQ(node.m_eYS[4], 1);
    EXPECT_EQ(node.m_fYSValue[4], 500.0);
    EXPECT_EQ(node.m_bDoubleNode, 1);
    ASSERT_EQ(node.m_cLoad.size(), 2u);
    EXPECT_EQ(node.m_cLoad[1]->m_nID, 8);
    // Both loads carry the same reals 1 to 6, so the id tells them apart and shows that file order
    // is kept.
    EXPECT_EQ(node.m_cLoad[1]->m_fP[5], 6.0);

    CJsLine3D line;
    ReadStream lineIn(LineBytes());
    ASSERT_EQ(line.LoadData(lineIn.get()), 1);
    EXPECT_EQ(line.m_nNodeID[1], 2);
    EXPECT_EQ(line.m_nLineType, 1);
    EXPECT_EQ(line.m_bArc, 1);
    EXPECT_EQ(line.m_bByCenter, 0);
    EXPECT_EQ(line.m_fArcAngle, 1.25);
    EXPECT_EQ(line.m_fR, 2.5);
    EXPECT_EQ(line.m_fThirdPt[2], 6.0);
    EXPECT_EQ(line.m_fDivLen, 0.4);
    EXPECT_EQ(line.m_bSpiralUp, 0);
    EXPECT_EQ(line.m_fSpiralParam, -1.5);
    EXPECT_EQ(line.m_eYS[5], 3);
    EXPECT_EQ(line.m_fYSValue[5], 0.01);
    EXPECT_EQ(line.m_bDoubleNode, 1);
    // The count of 2 sits before m_bDoubleNode and the values after it; reading the two integers
    // in the wrong order would give one point here.
    EXPECT_EQ(line.m_cFixedDivPoint, (std::vector<double>{0.25, 0.5}));
}

TEST(FemModel3DRecords, LineMemberFormsAndAreaMemberCounts) {
    CJsLineGouJian3D now;
    ReadStream nowIn(LineMemberBytes());
    ASSERT_EQ(now.LoadData(nowIn.get()), 1);
    EXPECT_EQ(now.m_bJiao[0], 1);
    EXPECT_EQ(now.m_bJiao[1], 1);
    EXPECT_EQ(now.m_fPos[1], 0.8);
    EXPECT_EQ(now.m_fSec3[1], 6e-3);
    EXPECT_EQ(now.m_fA[1], 0.25);
    EXPECT_EQ(now.m_fAlfa, 1.2);
    ASSERT_EQ(now.m_cLoad.size(), 1u);
    EXPECT_EQ(now.m_cLoad[0]->m_bLocalCoor, 1);
    EXPECT_EQ(now.m_cLoad[0]->m_fExtra, 7.0);

    CJsLineGouJian3D old;
    old.m_fAlfa = 1.0;
    // The integer 77 follows directly. Finding it next proves that the older form was read to its
    // exact end, with no bytes lost to the missing marker or m_fAlfa.
    ReadStream oldIn(OldLineMemberBytes() + Bytes().I(77).str());
    ASSERT_EQ(old.LoadData(oldIn.get()), 1);
    EXPECT_EQ(old.m_bVirtual, 1);
    EXPECT_EQ(old.m_bJiao[0], 1);
    EXPECT_EQ(old.m_bJiao[1], 1);
    EXPECT_EQ(old.m_fE, 2e10);
    // The older record has no m_fAlfa, so the value set before reading must survive.
    EXPECT_EQ(old.m_fAlfa, 1.0);
    std::int32_t next = 0;
    ASSERT_EQ(std::fread(&next, 4, 1, oldIn.get()), 1u);
    EXPECT_EQ(next, 77);
    // Written back, the old form becomes the current one.
    const std::string rewritten = Written([&](std::FILE* f) { old.SaveData(f); });
    // The older record is 164 bytes; the 4-byte marker and the 8-byte m_fAlfa bring it to 176.
    // With no loads, this is the fixed size.
    EXPECT_EQ(rewritten.size(), static_cast<std::size_t>(CJsLineGouJian3D::kRecordBytes));

    CJsMianGouJian3D area;
    ReadStream areaIn(AreaMemberBytes());
    ASSERT_EQ(area.LoadData(areaIn.get()), 1);
    EXPECT_EQ(area.m_nShellType, 3);
    EXPECT_EQ(area.m_fYSAngle[0], 5.0);
    EXPECT_EQ(area.m_nID, 51);
    EXPECT_EQ(area.m_cHoleID, (std::vector<std::int32_t>{22, 23}));
    EXPECT_EQ(area.m_fThick, 0.3);
    EXPECT_EQ(area.m_fAxisRef[0], 1.0);
    EXPECT_EQ(area.m_nMianKind, 5);
    // The record announced three nodes, but reading does not fill the list.
    EXPECT_TRUE(area.m_cFemNode.empty());
    ASSERT_EQ(area.m_cLoad.size(), 1u);
    EXPECT_EQ(area.m_cLoad[0]->m_nHostType, 4);
    EXPECT_EQ(area.m_cLoad[0]->m_fQValue, 3.5);
    EXPECT_EQ(area.m_cLoad[0]->m_nHostID, 21);
    // Written with the counts of its lists: three nodes and two elements.
    CFemNode n1(6), n2(6), n3(6);
    area.m_cFemNode = {&n1, &n2, &n3};
    // The element count is the length of this list, so null entries are enough to produce the 2.
    area.m_cFemEle = {nullptr, nullptr};
    EXPECT_EQ(Written([&](std::FILE* f) { area.SaveData(f); }), AreaMemberBytes());
    area.m_cFemEle.clear();
}

TEST(FemModel3DRecords, SubStructureLineAndMemberCopies) {
    CJsSubStructure3D sub;
    // A line starting with ## may stand before the header; it is skipped and does not come back
    // when the object is saved.
    ReadStream in("## a comment line\n" + SubStructureBytes());
    ASSERT_EQ(sub.LoadData(in.get()), 1);
    EXPECT_EQ(sub.m_nType, 1);
    EXPECT_EQ(sub.m_nID, 9);
    EXPECT_EQ(sub.m_nFlag, 0);
    ASSERT_EQ(sub.m_cLineGJ.size(), 1u);
    ASSERT_EQ(sub.m_cMianGJ.size(), 1u);
    EXPECT_EQ(sub.m_cLineGJ[0]->m_nID, 31);
    EXPECT_EQ(sub.m_cMianGJ[0]->m_nID, 51);
    // The copies' element counts are written from their (empty) lists.
    EXPECT_EQ(Written([&](std::FILE* f) { sub.SaveData(f); }),
              "1,9,1,1,0\n" + LineMemberBytes() + AreaMemberBytes(0, 0));

    // A text line beyond the reader's buffer, or without its five fields.
    for (const std::string& bad : {std::string(300, '1') + "\n", std::string("1,9,1\n")}) {
        CJsSubStructure3D refused;
        ReadStream badIn(bad + LineMemberBytes() + AreaMemberBytes());
        EXPECT_EQ(refused.LoadData(badIn.get()), 0);
    }
}

TEST(FemModel3DRecords, NonFiniteRealsAndImpossibleCountsAreRefused) {
    std::string nanLoad = NodeLoadBytes(7);
    const std::string nan = Bytes().D(std::nan("")).str();
    // Byte 12 comes after three integers and is the start of the first real.
    nanLoad.replace(12, 8, nan);
    ReadStream nanIn(nanLoad);
    EXPECT_EQ(CJsNodeLoad3D().LoadData(nanIn.get()), 0);

    std::string manyLoads = NodeBytes();
    // Byte 128 is the load count, after 56 + 24 + 48 bytes of other fields. The reader runs out of
    // data while looking for the third load.
    manyLoads.replace(128, 4, Bytes().I(3).str());  // three loads announced, two follow
    ReadStream manyIn(manyLoads);
    EXPECT_EQ(CJsNode3D().LoadData(manyIn.get()), 0);

    std::string negative = DomainBytes();
    // Byte 12 is the count of line ids; it turns from 3 to -1.
    negative.replace(12, 4, Bytes().I(-1).str());
    ReadStream negativeIn(negative);
    EXPECT_EQ(CJsDomain3D().LoadData(negativeIn.get()), 0);
}

TEST(FemModel3DObjects, CoordinateKeysAndAreaNodeTolerance) {
    CJsNode3D p;
    p.m_fx = -0.005;
    p.m_fy = 0.004;
    p.m_fz = 12.345;
    // Keys are coordinates in hundredths, rounded with halves going away from zero: -0.5 becomes
    // -1, 0.4 becomes 0 and 1234.5 becomes 1235.
    ASSERT_EQ(p.GetCoorInt(), 1);
    EXPECT_EQ(p.m_nCoorInt[0], -1);
    EXPECT_EQ(p.m_nCoorInt[1], 0);
    EXPECT_EQ(p.m_nCoorInt[2], 1235);

    CJsDomain3D domain;
    domain.m_fTol = 0.5;
    CJsMianGouJian3D member;
    // The merging distance comes from the linked domain, so this must be set before nodes are
    // added.
    member.m_pDomain = &domain;
    CFemNode a(6), atTol(6), closer(6);
    atTol.m_x = 0.5;
    closer.m_y = 0.49;
    EXPECT_EQ(member.AddFemNodeToMGJofQuaEle(&a), 1);
    // A node exactly 0.5 from the first is still new. The next lies 0.49 from the first, which is
    // within the tolerance, so it is not added and the list stays at two.
    EXPECT_EQ(member.AddFemNodeToMGJofQuaEle(&atTol), 1);
    EXPECT_EQ(member.AddFemNodeToMGJofQuaEle(&closer), 0);
    EXPECT_EQ(member.m_cFemNode.size(), 2u);

    double angles[3];
    // The direction from (0, 0, 0) to (1, 1, 0) makes 45 degrees with the x axis and 90 degrees
    // with the z axis; the results are in radians.
    member.Get_Line_Angle3D(angles, 0, 0, 0, 1, 1, 0);
    EXPECT_NEAR(angles[0], std::acos(1 / std::sqrt(2.0)), 1e-15);
    EXPECT_NEAR(angles[2], std::acos(0.0), 1e-15);
}

TEST(FemModel3DObjects, DefaultsAndMemberWiseCopies) {
    CJsMianLoad3D load;
    EXPECT_EQ(load.m_nDaoHeType, -1);
    EXPECT_EQ(load.m_fQValue, -100.0);
    EXPECT_EQ(load.m_nQFlag, 1);
    EXPECT_EQ(load.m_fWaterGama, 9800.0);
    CJsLineGouJian3D member;
    EXPECT_EQ(member.m_fPos[1], 1.0);
    EXPECT_EQ(member.m_fAlfa, 1.0);
    // A new member answers with a tiny negative number and not with 0, so a test for equality with
    // zero would miss it.
    EXPECT_EQ(member.GetMaxDisp(), -1e-300);
    EXPECT_EQ(member.GetMaxNeiLi(0), -1e-300);
    CJsLine3D line;
    EXPECT_EQ(line.m_fR, -1.0);
    // The geometry tests that set no division length rest on this default, for instance 1000 / 0.5
    // = 2000 divisions.
    EXPECT_EQ(line.m_fDivLen, 0.5);
    EXPECT_EQ(line.m_bSpiralUp, 1);
    CJsDomain3D domain;
    EXPECT_EQ(domain.m_fTol, 1e-5);
    EXPECT_EQ(domain.m_fRegionThick, -1.0);
}

}  // namespace
}  // namespace model3d_records_test
