// The 3D container: linking by position and through the maps, the hosts
// of area loads, substructures, the pointer check, the data check and the
// structure file with its refusal of damaged files.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "calcframe/globals.h"
#include "calcframe/messages.h"
#include "elemsolver/fem_data_easy3d.h"
#include "model3d/model3d_test_support.h"
#include "winport/message_box.h"
#include "winport/text_file.h"

namespace model3d_container_test {
namespace {

using model3d_test::ReadStream;
using model3d_test::Written;

// Fills a small plate model and takes it through the container's stages: linking IDs to pointers,
// completing the geometry, checking the data, saving and loading. Linking comes first, since the
// later stages are run on linked objects. A fault is told from the return value together with the
// code and text of the messages, which collect in one shared list; tests therefore reset that list
// before they count. The file tests compare whole byte strings, so a change of the stored layout
// shows there at once.
int CountMessages(int code, const std::string& text) {
    int n = 0;
    for (const auto& m : calcframe::Messages()) n += m.code == code && m.text == text;
    return n;
}

// A 4 x 3 plate on a square domain with a hole domain, a beam along its
// first side and loads: point IDs, line IDs and domain IDs are k, 2k, 3k, …
void FillPlate(CFemDataEasy3D& model, int k) {
    // The first four points are the plate's corners; the fifth, (2, 1), lies inside and becomes
    // one end of the hole.
    const double xy[5][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}, {2, 1}};
    for (int i = 0; i < 5; ++i) {
        auto p = std::make_unique<CJsNode3D>();
        // With k = 1 the IDs are 1 to 5, equal to position plus one, and the model can be linked
        // by position. With k = 10 they are 10 to 50 and need the maps.
        p->m_nID = k * (i + 1);
        p->m_fx = xy[i][0];
        p->m_fy = xy[i][1];
        model.m_cNode.push_back(std::move(p));
    }
    // The first four lines close the rectangle. The last two join the same pair of points in
    // opposite directions.
    const int ends[6][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 2}, {2, 5}};
    for (int i = 0; i < 6; ++i) {
        auto l = std::make_unique<CJsLine3D>();
        l->m_nID = k * (i + 1);
        l->m_nNodeID[0] = k * ends[i][0];
        l->m_nNodeID[1] = k * ends[i][1];
        model.m_cLine.push_back(std::move(l));
    }
    // Lines 5 and 6 make a lens of two arcs between points 5 and 2.
    for (int i = 4; i < 6; ++i) {
        // The chord from (2, 1) to (4, 0) has its middle at (3, 0.5); third points 0.1 above and
        // below it make the arcs bulge to opposite sides.
        model.m_cLine[i]->m_nLineType = 1;
        model.m_cLine[i]->m_fThirdPt[0] = 3;
        model.m_cLine[i]->m_fThirdPt[1] = i == 4 ? 0.6 : 0.4;
    }
    auto plate = std::make_unique<CJsDomain3D>();
    // Points, lines and domains reuse the same numbers, so an ID means something only together
    // with its kind.
    plate->m_nID = k;
    plate->m_cLineID = {k, 2 * k, 3 * k, 4 * k};
    auto lens = std::make_unique<CJsDomain3D>();
    lens->m_nID = 2 * k;
    lens->m_cLineID = {5 * k, 6 * k};
    model.m_cDomain.push_back(std::move(plate));
    model.m_cDomain.push_back(std::move(lens));
    auto beam = std::make_unique<CJsLineGouJian3D>();
    // Fixed, unlike the IDs scaled by k: the load with host type 2 below refers to this 7.
    beam->m_nID = 7;
    beam->m_nJsLineID = k;
    // Modulus and section areas have to be positive here, as do the member's modulus and thickness
    // below; the data check refuses a model where one of them is not.
    beam->m_fE = 3e10;
    beam->m_fA[0] = beam->m_fA[1] = 0.1;
    model.m_cLineGJ.push_back(std::move(beam));
    auto member = std::make_unique<CJsMianGouJian3D>();
    member->m_nID = 8;
    member->m_nDomainID = k;
    member->m_cHoleID = {2 * k};
    member->m_fE = 3e10;
    member->m_fThick = 0.3;
    // Pairs of host type and host ID: 0 without a host, 1 a point, 2 the line member 7, 4 the lens
    // domain. The loads get the IDs 100, 101, 102 and 104, which reappear in the data check's
    // messages.
    for (const auto& [host, id] : std::vector<std::pair<int, int>>{{0, 0}, {1, 3 * k}, {2, 7}, {4, 2 * k}}) {
        auto load = std::make_unique<CJsMianLoad3D>();
        load->m_nID = 100 + host;
        load->m_nHostType = host;
        load->m_nHostID = id;
        member->m_cLoad.push_back(std::move(load));
    }
    model.m_cMianGJ.push_back(std::move(member));
}

// Index of the object in its list, or -1 when the pointer is null or points outside the list.
template <class T>
int PositionOf(const std::vector<std::unique_ptr<T>>& list, const T* item) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item) return static_cast<int>(i);
    return -1;
}

// The links as positions in the lists, comparable across two models.
std::vector<int> Links(const CFemDataEasy3D& m) {
    // Raw pointers of two models can never be equal, so they are turned into positions; two models
    // linked alike then give the same sequence whatever IDs they use.
    std::vector<int> out;
    for (const auto& l : m.m_cLine)
        for (const CJsNode3D* n : l->m_pNode) out.push_back(PositionOf(m.m_cNode, n));
    for (const auto& d : m.m_cDomain) {
        for (const CJsLine3D* l : d->m_cLine) out.push_back(PositionOf(m.m_cLine, l));
        // The markers -10 and -20 close the domain's line and point lists. Without them a link
        // moved from one list to the other could go unnoticed; neither value can be a position or
        // the -1 for no link.
        out.push_back(-10);
        for (const CJsNode3D* n : d->m_cNode) out.push_back(PositionOf(m.m_cNode, n));
        out.push_back(-20);
    }
    for (const auto& g : m.m_cLineGJ) out.push_back(PositionOf(m.m_cLine, g->m_pJsLine));
    for (const auto& a : m.m_cMianGJ) {
        out.push_back(PositionOf(m.m_cDomain, a->m_pDomain));
        for (const CJsDomain3D* h : a->m_cHole) out.push_back(PositionOf(m.m_cDomain, h));
        for (const auto& load : a->m_cLoad) {
            // The three host pointers are written out for every load, so a host stored in the
            // wrong one changes the sequence.
            out.push_back(PositionOf(m.m_cNode, load->m_pHostNode));
            out.push_back(PositionOf(m.m_cLineGJ, load->m_pHostLineGJ));
            out.push_back(PositionOf(m.m_cDomain, load->m_pHostDomain));
        }
    }
    return out;
}

// The maps have to be formed before the pointers are set, because an ID that does not match its
// position is looked up there. Returns the result of the linking, 1 when the links were made.
int Link(CFemDataEasy3D& model) {
    model.FormMapIDAndPtr();
    return model.SetPtrByID();
}

TEST(FemModel3DContainer, LinksByPositionEqualLinksThroughMaps) {
    CFemDataEasy3D ordered, mapped;
    FillPlate(ordered, 1);
    FillPlate(mapped, 10);
    int order[3];
    ordered.CheckIDOrder(order);
    // One flag for each of three lists: the sum is 3 when the IDs run 1, 2, 3 in step with the
    // positions throughout, and 0 for the model with tens.
    EXPECT_EQ(order[0] + order[1] + order[2], 3);
    mapped.CheckIDOrder(order);
    EXPECT_EQ(order[0] + order[1] + order[2], 0);
    calcframe::ResetMessageState();
    ASSERT_EQ(Link(ordered), 1);
    // Counted before the second model is linked, which would add the same progress message again.
    EXPECT_EQ(CountMessages(100, "设置面构件指向域的指针结束"), 1);
    ASSERT_EQ(Link(mapped), 1);
    EXPECT_EQ(Links(ordered), Links(mapped));
    const std::vector<int> plateLoop = {0, 1, 2, 3};
    // FillPlate gives the domains line IDs and no points, so these four come from the linking,
    // which reads them off the boundary lines.
    const auto& plate = ordered.m_cDomain[0]->m_cNode;
    ASSERT_EQ(plate.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(plate[i], ordered.m_cNode[plateLoop[i]].get());
    // The lens of two arcs takes the ends of its first line.
    ASSERT_EQ(ordered.m_cDomain[1]->m_cNode.size(), 2u);
    EXPECT_EQ(ordered.m_cDomain[1]->m_cNode[0], ordered.m_cNode[4].get());
    EXPECT_EQ(ordered.m_cLine[2]->m_fTol, 0.01) << "the container's tolerance goes into every line";
    CJsLineGouJian3D* found = nullptr;
    EXPECT_EQ(ordered.FindLineGouJianByLine(ordered.m_cLine[0].get(), &found), 1);
    EXPECT_EQ(found, ordered.m_cLineGJ[0].get());
    EXPECT_EQ(ordered.FindLineGouJianByLine(ordered.m_cLine[1].get(), &found), 0);
    EXPECT_EQ(found, ordered.m_cLineGJ[0].get()) << "untouched when none";
}

TEST(FemModel3DContainer, ByPositionAnIDOutsideTheListIsNotFound) {
    // 0 and 6 are the nearest values outside the valid 1 to 5, one on either side.
    for (const int bad : {0, 6}) {
        CFemDataEasy3D model;
        FillPlate(model, 1);
        // The line's second end is spoilt but the IDs of the lists stay in order, so the linking
        // still goes by position and has to notice the range itself.
        model.m_cLine[1]->m_nNodeID[1] = bad;
        calcframe::ResetMessageState();
        EXPECT_EQ(Link(model), 0) << bad;
        EXPECT_EQ(CountMessages(3, "错误：线上的结点索引无效"), 1);
        // The closing message of this stage is missing: linking stops at the bad line instead of
        // going on to the domains.
        EXPECT_EQ(CountMessages(100, "设置线指向点的指针结束"), 0);
        EXPECT_EQ(model.m_cLine[0]->m_pNode[1], model.m_cNode[1].get()) << "links made before stay";
    }
}

TEST(FemModel3DContainer, MapsTakeTheLaterObjectScansTheFirst) {
    CFemDataEasy3D model;
    FillPlate(model, 10);
    // The new point goes to the end, position 5, while the point that had ID 30 before it stays at
    // position 2. The two checks after linking tell these apart.
    model.m_cNode.push_back(std::make_unique<CJsNode3D>());
    model.m_cNode.back()->m_nID = 30;  // a second point with ID 30 after the first
    ASSERT_EQ(Link(model), 1);
    EXPECT_EQ(model.m_cLine[1]->m_pNode[1], model.m_cNode[5].get()) << "the line's end through the map";
    EXPECT_EQ(model.m_cDomain[0]->m_cNode[2], model.m_cNode[2].get()) << "the domain's point by a scan";
}

TEST(FemModel3DContainer, HolesAndHostsOfAreaLoads) {
    {
        CFemDataEasy3D model;
        FillPlate(model, 1);
        // The first hole has no domain and the second is valid; one bad entry is enough to fail
        // the linking.
        model.m_cMianGJ[0]->m_cHoleID = {99, 2};
        calcframe::ResetMessageState();
        EXPECT_EQ(Link(model), 0);
        EXPECT_EQ(CountMessages(3, "错误：面构件上的域索引无效"), 1);
    }
    for (const int host : {0, 5, 6, 7}) {
        CFemDataEasy3D model;
        FillPlate(model, 1);
        model.m_cMianGJ[0]->m_cLoad[0]->m_nHostType = host;
        // No object has this ID. Host types 0, 5 and 6 accept it, so they are not looked up; type
        // 7 is looked up and refused.
        model.m_cMianGJ[0]->m_cLoad[0]->m_nHostID = 12345;
        calcframe::ResetMessageState();
        EXPECT_EQ(Link(model), host == 7 ? 0 : 1) << host;
        EXPECT_EQ(CountMessages(3, "错误：面上荷载的宿主索引无效"), host == 7 ? 1 : 0);
    }
    CFemDataEasy3D missing;
    FillPlate(missing, 1);
    missing.m_cMianGJ[0]->m_nDomainID = 9;
    calcframe::ResetMessageState();
    EXPECT_EQ(Link(missing), 0);
    // The 0 in the text is the member's position in the list; its ID is 8.
    EXPECT_EQ(CountMessages(3, "错误：面构件0上的域索引无效"), 1);
}

TEST(FemModel3DContainer, SubstructuresTakeAllMembersOnlyWhenAlone) {
    CFemDataEasy3D one;
    FillPlate(one, 1);
    // The substructure names no members. Being the sole one, it receives the beam and the area
    // member during linking; with two, as below, neither receives any.
    one.m_cSubStruct.push_back(std::make_unique<CJsSubStructure3D>());
    ASSERT_EQ(Link(one), 1);
    EXPECT_EQ(one.m_cSubStruct[0]->m_cLineGJ, std::vector<CJsLineGouJian3D*>{one.m_cLineGJ[0].get()});
    EXPECT_EQ(one.m_cSubStruct[0]->m_cMianGJ, std::vector<CJsMianGouJian3D*>{one.m_cMianGJ[0].get()});

    CFemDataEasy3D two;
    FillPlate(two, 1);
    for (int i = 0; i < 2; ++i) two.m_cSubStruct.push_back(std::make_unique<CJsSubStructure3D>());
    ASSERT_EQ(Link(two), 1);
    EXPECT_TRUE(two.m_cSubStruct[0]->m_cLineGJ.empty());
    EXPECT_TRUE(two.m_cSubStruct[1]->m_cMianGJ.empty());
}

// Two full circles bound an annulus: it takes the first circle's two
// points, whether or not the data check has run yet.
TEST(FemModel3DContainer, AnnulusOfTwoCirclesGetsItsBoundaryPoints) {
    CFemDataEasy3D model;
    const double xy[4][2] = {{2, 0}, {-2, 0}, {1, 0}, {-1, 0}};
    for (int i = 0; i < 4; ++i) {
        auto p = std::make_unique<CJsNode3D>();
        p->m_nID = i + 1;
        p->m_fx = xy[i][0];
        p->m_fy = xy[i][1];
        model.m_cNode.push_back(std::move(p));
    }
    for (int i = 0; i < 2; ++i) {
        auto circle = std::make_unique<CJsLine3D>();
        circle->m_nID = i + 1;
        circle->m_nLineType = 2;
        // Points 1 and 2 belong to the outer circle, 3 and 4 to the inner one.
        circle->m_nNodeID[0] = 2 * i + 1;
        circle->m_nNodeID[1] = 2 * i + 2;
        // The third points are (0, 2) and (0, 1), a quarter turn from the ends, so the radii come
        // out as 2 and 1.
        circle->m_fThirdPt[1] = 2 - i;
        model.m_cLine.push_back(std::move(circle));
    }
    auto ring = std::make_unique<CJsDomain3D>();
    ring->m_nID = 1;
    ring->m_nDomainType = 5;
    ring->m_cLineID = {1, 2};
    model.m_cDomain.push_back(std::move(ring));
    // Linking alone has to yield the points, as neither the geometry nor the data check has run at
    // this stage.
    ASSERT_EQ(Link(model), 1);
    ASSERT_EQ(model.m_cDomain[0]->m_cNode.size(), 2u);
    EXPECT_EQ(model.m_cDomain[0]->m_cNode[0]->m_nID, 1);
    EXPECT_EQ(model.m_cDomain[0]->m_cNode[1]->m_nID, 2);
    model.CompleteGeometryInfo();
    // The ends are half a turn apart, yet a line of type 2 gets the full turn.
    EXPECT_EQ(model.m_cLine[1]->m_fArcAngle, 6.283185307179586);
    EXPECT_NEAR(model.m_cLine[1]->m_fR, 1.0, 1e-12);
    EXPECT_EQ(model.ShuJian(1), 1);
    EXPECT_EQ(model.m_cLine[0]->m_nLineType, 2);
}

TEST(FemModel3DContainer, PointerCheckOfCallerLinkedModels) {
    // Catches the message boxes so that the test can read their text. It is declared before the
    // object that installs it and so is destroyed after it.
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend installed(&boxes);
    CFemDataEasy3D model;
    FillPlate(model, 1);
    ASSERT_EQ(Link(model), 1);
    // With this flag at 0, SetPtrByID no longer resolves IDs but checks the pointers that are
    // already there.
    model.m_bLinkByID = 0;
    EXPECT_EQ(model.SetPtrByID(), 1);
    model.m_cMianGJ[0]->m_cHole[0] = nullptr;
    calcframe::ResetMessageState();
    EXPECT_EQ(model.SetPtrByID(), 0);
    // The member is named by its ID, 8, and the hole by its number counted from 1.
    EXPECT_EQ(CountMessages(100, "第8个面构件的第1个动口的域指针为空!"), 1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "发现面构件的动口域指针为空,程序终止!");
    // The missing hole pointer is still there, yet the new box reports the line: lines are checked
    // before area members.
    model.m_cLine[3]->m_pNode[1] = model.m_cLine[3]->m_pNode[0];
    EXPECT_EQ(model.SetPtrByID(), 0);
    EXPECT_EQ(boxes.Shown().back().text, "发现线的端点重合,程序终止!");
    EXPECT_EQ(CountMessages(100, "第4条线的两个端点重合!"), 1);
}

struct CheckCase {
    const char* name;
    // A plain function pointer suffices, since the lambdas in the table capture nothing.
    void (*spoil)(CFemDataEasy3D&);
    const char* text;
};

TEST(FemModel3DContainer, DataCheckStopsAtTheFirstFault) {
    const CheckCase cases[] = {
        {"equal ends", [](CFemDataEasy3D& m) { m.m_cLine[0]->m_nNodeID[1] = 1; }, "错误：线上结点重合[id=1]"},
        {"circle by centre", [](CFemDataEasy3D& m) { m.m_cLine[4]->m_nLineType = 2, m.m_cLine[4]->m_bByCenter = 1; },
         "错误：空间圆的定义方式错误[id=5]"},
        {"spiral by centre", [](CFemDataEasy3D& m) { m.m_cLine[4]->m_nLineType = 3, m.m_cLine[4]->m_bByCenter = 1; },
         "错误：螺旋线的定义方式不允许端点加圆心定义[id=5]"},
        {"division", [](CFemDataEasy3D& m) { m.m_cLine[2]->m_fDivLen = 0.04; }, "错误：线段的指定剖分长度过短[id=3]"},
        {"transferred on real",
         [](CFemDataEasy3D& m) { m.m_cMianGJ[0]->m_cLoad[1]->m_nDaoHeType = 0; },
         "错误：虚构件[id=8]上有非导算荷载[id=101]或导算荷载加在实的面构件上"},
        {"direct on virtual", [](CFemDataEasy3D& m) { m.m_cMianGJ[0]->m_bVirtual = 1; },
         "错误：虚构件[id=8]上有非导算荷载[id=100]或导算荷载加在实的面构件上"},
        {"cylinder", [](CFemDataEasy3D& m) { m.m_cDomain[0]->m_nDomainType = 1; }, "错误：所定义的圆柱面域ID=(1)错误"},
        {"frustum", [](CFemDataEasy3D& m) { m.m_cDomain[0]->m_nDomainType = 2; }, "错误：所定义的圆台面域ID=(1)错误"},
        {"cone", [](CFemDataEasy3D& m) { m.m_cDomain[0]->m_nDomainType = 3; }, "错误：所定义的圆锥面域ID=(1)错误"},
        {"spiral", [](CFemDataEasy3D& m) { m.m_cDomain[0]->m_nDomainType = 4; }, "错误：所定义的螺旋面域ID=(1)错误"},
        {"not finite", [](CFemDataEasy3D& m) { m.m_cNode[2]->m_fYSValue[3] = INFINITY; },
         "错误：点[id=3]的m_fYSValue不是有限数"},
        {"line load not finite",
         [](CFemDataEasy3D& m) {
             // The beam carries no load in FillPlate, so one is added here; its ID 4 is what the
             // message repeats.
             m.m_cLineGJ[0]->m_cLoad.push_back(std::make_unique<CJsLineLoad3D>());
             m.m_cLineGJ[0]->m_cLoad[0]->m_nID = 4;
             m.m_cLineGJ[0]->m_cLoad[0]->m_fLoadLen = NAN;
         },
         "错误：线荷载[id=4]的m_fLoadLen不是有限数"},
        {"area E", [](CFemDataEasy3D& m) { m.m_cMianGJ[0]->m_fE = 0; }, "错误：面构件[id=8]的弹性模量m_fE不大于0"},
        {"area t", [](CFemDataEasy3D& m) { m.m_cMianGJ[0]->m_fThick = -0.3; }, "错误：面构件[id=8]的厚度m_fThick不大于0"},
        {"beam E", [](CFemDataEasy3D& m) { m.m_cLineGJ[0]->m_fE = NAN; }, "错误：线构件[id=7]的m_fE不是有限数"},
        {"beam A", [](CFemDataEasy3D& m) { m.m_cLineGJ[0]->m_fA[1] = 0; }, "错误：线构件[id=7]的截面面积m_fA不大于0"},
        {"coincident third point",
         [](CFemDataEasy3D& m) { m.m_cLine[4]->m_fThirdPt[0] = 2, m.m_cLine[4]->m_fThirdPt[1] = 1; },
         "错误：曲线[id=5]的端点与第三点m_fThirdPt重合"},
        {"collinear", [](CFemDataEasy3D& m) { m.m_cLine[4]->m_fThirdPt[0] = 3, m.m_cLine[4]->m_fThirdPt[1] = 0.5; },
         "错误：曲线[id=5]的端点与第三点m_fThirdPt共线，不能确定圆弧"},
        {"half circle by centre",
         [](CFemDataEasy3D& m) {
             // The centre is put at (3, 0.5), the middle of the chord. Ends and centre are then on
             // one straight line, through which infinitely many planes pass.
             m.m_cLine[4]->m_bByCenter = 1;
             m.m_cLine[4]->m_fCenter[0] = 3, m.m_cLine[4]->m_fCenter[1] = 0.5;
         },
         "错误：曲线[id=5]的端点与圆心m_fCenter共线，不能确定圆弧所在平面"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFemDataEasy3D model;
        FillPlate(model, 1);
        ASSERT_EQ(Link(model), 1);
        model.CompleteGeometryInfo();
        // The unspoilt model has to pass first, so that the later failure can only come from the
        // change the case makes.
        ASSERT_EQ(model.ShuJian(1), 1);
        // Spoiling follows the linking, so pointers made earlier stay. The case of equal ends
        // alters an ID alone and is still found, which shows that the check reads the IDs.
        c.spoil(model);
        calcframe::ResetMessageState();
        // With 0 the same spoilt model passes and no message is left: the total of one message
        // below covers both calls.
        EXPECT_EQ(model.ShuJian(0), 1);
        EXPECT_EQ(model.ShuJian(1), 0);
        EXPECT_EQ(CountMessages(7, c.text), 1);
        EXPECT_EQ(calcframe::Messages().size(), 1u);
    }
    CFemDataEasy3D model;
    FillPlate(model, 1);
    // Type 2 and the arc flag contradict each other on purpose, to see which one gives way.
    model.m_cLine[4]->m_nLineType = 2;
    model.m_cLine[4]->m_bArc = 1;
    ASSERT_EQ(Link(model), 1);
    model.CompleteGeometryInfo();
    EXPECT_EQ(model.ShuJian(1), 1);
    EXPECT_EQ(model.m_cLine[4]->m_nLineType, 1) << "an arc flag makes the line an arc";
    EXPECT_EQ(model.m_cLine[5]->m_bArc, 1) << "an arc gets its flag";
}

std::string SavedPlate() {
    CFemDataEasy3D model;
    FillPlate(model, 1);
    // Values that a new container does not hold, so their return after loading shows that they
    // were really stored.
    model.m_nGauss = 3;
    model.m_fBaseZ = -2.5;
    // The sole substructure, so linking fills it with both members before the model is written.
    model.m_cSubStruct.push_back(std::make_unique<CJsSubStructure3D>());
    Link(model);
    return Written([&](std::FILE* f) { EXPECT_EQ(model.SaveFile(f), 1); });
}

// One point held before: a refused file leaves exactly that.
void ExpectUntouched(const CFemDataEasy3D& model) {
    EXPECT_EQ(model.m_cNode.size(), 1u);
    EXPECT_TRUE(model.m_cLine.empty());
    EXPECT_TRUE(model.m_cMianGJ.empty());
    EXPECT_TRUE(model.m_cSubStruct.empty());
    // The saved plate holds 3 here, so the 0 shows that a refused file does not even leave its
    // settings behind.
    EXPECT_EQ(model.m_nGauss, 0);
}

TEST(FemModel3DStructureFile, StreamRoundTripAndAppend) {
    const std::string bytes = SavedPlate();
    CFemDataEasy3D read;
    ReadStream in(bytes);
    calcframe::ResetMessageState();
    ASSERT_EQ(read.LoadFile(in.get()), 1);
    EXPECT_EQ(CountMessages(100, "装载面构件信息结束"), 1);
    EXPECT_EQ(CountMessages(100, "几何关系映射结束"), 1);
    EXPECT_EQ(read.m_nGauss, 3);
    EXPECT_EQ(read.m_fBaseZ, -2.5);
    CFemDataEasy3D fresh;
    FillPlate(fresh, 1);
    Link(fresh);
    // Loading links the objects too: the result matches a plate filled and linked in memory,
    // without a further call to Link.
    EXPECT_EQ(Links(read), Links(fresh));
    // Writing the loaded model again has to reproduce the stream byte for byte, so a field lost on
    // the way in or out of the stream would show.
    EXPECT_EQ(Written([&](std::FILE* f) { read.SaveFile(f); }), bytes);
    // The same bytes once more into the same container: five points join the five already there.
    ReadStream again(bytes);
    ASSERT_EQ(read.LoadFile(again.get()), 1);
    EXPECT_EQ(read.m_cNode.size(), 10u) << "reading appends";
}

// The stream's sections: settings at 0, counts at 32, points from 56.
TEST(FemModel3DStructureFile, DamagedFilesAreRefusedWhole) {
    const std::string good = SavedPlate();
    // A point takes 136 bytes, so the lines start at 56 + 5 * 136 = 736. The substructure line is
    // text and is searched from the end of the stream.
    const std::size_t points = 56, lines = points + 5 * 136, subLine = good.rfind("1,0,1,1,0\n");
    // The positions below are built on subLine, so the test stops here if the line was not found.
    ASSERT_NE(subLine, std::string::npos);
    struct Damage {
        const char* name;
        std::string bytes;
    };
    // Overwrites as many bytes as the patch has and keeps the length, so the stream differs in
    // that one value and nothing behind it moves.
    auto with = [&](std::size_t at, const std::string& patch) {
        std::string b = good;
        b.replace(at, patch.size(), patch);
        return b;
    };
    using model3d_test::Bytes;
    // Three kinds of damage: streams cut short, counts or numbers that cannot be right, and a text
    // line that is too long. In the last, substr(subLine + 9) skips the nine characters of the
    // line and keeps its line break.
    std::vector<Damage> damages = {{"empty", ""},
                                   {"cut in the settings", good.substr(0, 20)},
                                   {"cut in the counts", good.substr(0, 40)},
                                   {"cut in the points", good.substr(0, points + 100)},
                                   {"cut in the lines", good.substr(0, lines + 10)},
                                   {"cut in the substructure line", good.substr(0, subLine + 4)},
                                   {"cut at the end", good.substr(0, good.size() - 1)},
                                   {"point count -1", with(32, Bytes().I(-1).str())},
                                   {"line count beyond the bytes", with(36, Bytes().I(100000).str())},
                                   {"base level NaN", with(24, Bytes().D(std::nan("")).str())},
                                   {"point x NaN", with(points + 8, Bytes().D(std::nan("")).str())},
                                   {"substructure line of 300 bytes",
                                    good.substr(0, subLine) + std::string(300, '1') + good.substr(subLine + 9)}};
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        CFemDataEasy3D model;
        // A point held from before, to show that a refusal neither removes what was there nor adds
        // what had been read up to the damage.
        model.m_cNode.push_back(std::make_unique<CJsNode3D>());
        ReadStream in(d.bytes);
        calcframe::ResetMessageState();
        EXPECT_EQ(model.LoadFile(in.get()), 0);
        ExpectUntouched(model);
        int refusals = 0;
        // Code 201 marks a refusal, and one is expected for each file wherever the damage lies.
        for (const auto& m : calcframe::Messages()) refusals += m.code == 201;
        EXPECT_EQ(refusals, 1);
    }
}

// Points the global work path to a fresh folder for the life of the object and puts the old value
// back at the end, so that tests do not meet each other's files.
class WorkFolder {
public:
    WorkFolder() {
        // An array and not a string literal, because mkdtemp writes the chosen name over the six X
        // characters.
        char pattern[] = "/tmp/model3d_work_XXXXXX";
        path_ = mkdtemp(pattern);
        saved_ = G_strWorkPath;
        // The closing slash is needed, as the paths below the work folder are appended directly.
        G_strWorkPath = path_ + "/";
    }
    ~WorkFolder() {
        G_strWorkPath = saved_;
        // rmdir removes empty folders only, hence the order: the file, then temp, then the work
        // folder itself.
        std::remove((path_ + "/temp/yq_StructureData.dat").c_str());
        rmdir((path_ + "/temp").c_str());
        rmdir(path_.c_str());
    }
    std::string File() const { return path_ + "/temp/yq_StructureData.dat"; }
    std::string Temp() const { return path_ + "/temp"; }

private:
    std::string path_, saved_;
};

TEST(FemModel3DStructureFile, ExchangeFileOfTheWorkFolder) {
    WorkFolder work;
    CFemDataEasy3D model;
    FillPlate(model, 1);
    // The model is saved without being linked. The call also creates the temp folder, which did
    // not exist in the fresh work folder.
    ASSERT_EQ(model.SaveData(), 1);
    struct stat info {};
    ASSERT_EQ(stat(work.Temp().c_str(), &info), 0);
    // Access for the owner alone; the mask strips the file type bits from the mode.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    std::string bytes;
    ASSERT_TRUE(winport::ReadFileBytes(work.File(), bytes));
    // The exchange file holds the same bytes as SaveFile writes to a stream, with nothing added
    // round them.
    EXPECT_EQ(bytes, Written([&](std::FILE* f) { model.SaveFile(f); }));
    CFemDataEasy3D read;
    EXPECT_EQ(read.LoadData(), 1);
    EXPECT_EQ(read.m_cDomain.size(), 2u);

    // A file whose links fail is read, and the linking's result returned.
    model.m_cLineGJ[0]->m_nJsLineID = 77;
    ASSERT_EQ(model.SaveData(), 1);
    CFemDataEasy3D broken;
    calcframe::ResetMessageState();
    EXPECT_EQ(broken.LoadData(), 0);
    EXPECT_EQ(CountMessages(3, "错误：线构件上的线索引无效"), 1);
    // The objects stay in the container after the 0, unlike with a damaged file, where nothing is
    // taken over.
    EXPECT_EQ(broken.m_cLineGJ.size(), 1u);
}

TEST(FemModel3DStructureFile, NoWorkFolderNoFile) {
    // The path is global and restored by hand in the last line. The checks between are EXPECT,
    // which carry on after a failure, so that line is still reached.
    const std::string saved = G_strWorkPath;
    G_strWorkPath.clear();
    CFemDataEasy3D model;
    FillPlate(model, 1);
    calcframe::ResetMessageState();
    EXPECT_EQ(model.SaveData(), 0);
    EXPECT_EQ(model.LoadData(), 0);
    // One message from the save and one from the load, both with the same text.
    EXPECT_EQ(CountMessages(3, "错误：未设置工作路径，不能读写结构数据文件"), 2);
    // The failed load leaves the model as it was, with its five points.
    EXPECT_EQ(model.m_cNode.size(), 5u);
    G_strWorkPath = saved;
}

}  // namespace
}  // namespace model3d_container_test
