// Area meshing of the 3D driver: structured grids, triangulation with its
// retries, the mesh invariants on shared lines and openings, shells with
// their loads, and the nodes of rigid plates.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "calcframe/messages.h"
#include "calcframe/random_order.h"
#include "drive3d/drive3d_models.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/run_message_box.h"
#include "elemsolver/shell_qua4_thick_mian_load.h"
#include "elemsolver/shell_tri3_thick_mian_load.h"
#include "elemsolver/tri_generator.h"
#include "winport/message_box.h"

namespace drive3d_meshing_test {

// Meshes area members and judges the result by what the elements show: covered area, shared edges
// and nodes, thickness and loads. Most tests build a model, call Prepare and let MeshModel run
// every stage. Tests of retries and limits start the driver themselves and call single stages,
// with a generator that fails on purpose or holds a made-up point count. Messages and random
// numbers are process-wide, so tests reset the sink before counting lines and seed before
// jittering. Message boxes are answered or counted by a recording backend.
double ShellTriangleArea(const CFemElement& e) {
    const CFemNode* a = e.m_nodes[0];
    const CFemNode* b = e.m_nodes[1];
    const CFemNode* c = e.m_nodes[2];
    const double u[3] = {b->m_x - a->m_x, b->m_y - a->m_y, b->m_z - a->m_z};
    const double v[3] = {c->m_x - a->m_x, c->m_y - a->m_y, c->m_z - a->m_z};
    // The cross product of two edges from the same corner; half its length is the area. This holds
    // in any plane and for either node order.
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    return 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
}

// Reads the first three nodes of each element, so it measures triangles only; a four-node shell
// would count with half its quadrilateral. A gap makes the sum too small and an overlap too large.
// A member without elements gives 0.
double MeshedArea(const CJsMianGouJian3D& member) {
    double sum = 0.0;
    for (const CFemElement* e : member.m_cFemEle) sum += ShellTriangleArea(*e);
    return sum;
}

// Edges used by one shell only that do not lie on the member's outline
// (given as segments in the plane z = const).
int LoneInnerEdges(const CJsMianGouJian3D& member, const std::vector<std::array<double, 4>>& outline) {
    // The two nodes are ordered by address, so an edge run a to b in one shell and b to a in its
    // neighbour falls on the same key. An inner edge of a closed mesh reaches 2.
    std::map<std::pair<const CFemNode*, const CFemNode*>, int> uses;
    for (const CFemElement* e : member.m_cFemEle)
        for (std::size_t k = 0; k < e->m_nodes.size(); ++k) {
            const CFemNode* a = e->m_nodes[k];
            // The modulo adds the edge from the last node back to the first and works for three or
            // four nodes alike.
            const CFemNode* b = e->m_nodes[(k + 1) % e->m_nodes.size()];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    const auto onOutline = [&outline](const CFemNode* n) {
        for (const auto& s : outline) {
            // Distance to the endless line through the segment: the cross product divided by the
            // segment's length. Segments must not have length zero.
            const double d = std::fabs((s[2] - s[0]) * (n->m_y - s[1]) - (s[3] - s[1]) * (n->m_x - s[0])) /
                             std::hypot(s[2] - s[0], s[3] - s[1]);
            // Limits the hit to the segment itself. The tolerance is needed because the box of a
            // horizontal or vertical segment has no width in one direction.
            const bool within = n->m_x >= std::min(s[0], s[2]) - 1e-6 && n->m_x <= std::max(s[0], s[2]) + 1e-6 &&
                                n->m_y >= std::min(s[1], s[3]) - 1e-6 && n->m_y <= std::max(s[1], s[3]) + 1e-6;
            if (d < 1e-6 && within) return true;
        }
        return false;
    };
    int unshared = 0;
    // A single use is accepted when both ends lie on the outline, be it on one segment or on two
    // different ones.
    for (const auto& [edge, count] : uses)
        if (count == 1 && !(onOutline(edge.first) && onOutline(edge.second))) ++unshared;
    return unshared;
}

// Matches a part of the text and keeps the order of the sink. Earlier messages count too, so a
// caller that needs an exact number must reset the sink first.
std::vector<std::string> SinkLinesWith(const std::string& part) {
    std::vector<std::string> out;
    for (const auto& m : calcframe::Messages())
        if (m.text.find(part) != std::string::npos) out.push_back(m.text);
    return out;
}

TEST(FemDrive3DMeshing, PlainRectangleGetsTheStructuredGrid) {
    // At 0.5 the sides get 8 and 4 pieces: 9 by 5 points and 32 cells of two triangles, 64 in all.
    // At 0.52 one side differs from the others, the structured grid is not used and the
    // triangulator meshes the member.
    for (double side : {0.5, 0.52}) {
        drive3dtest::ModelBuilder b;
        CJsDomain3D* d = b.Rect(0, 0, 0, 4, 2);
        b.model.m_cLine[1]->m_fDivLen = side;
        b.Shell(d);
        ASSERT_EQ(b.Prepare(), 1);
        CFemEasy3D driver;
        CFemEasy3D::Generators generators;
        ASSERT_EQ(drive3dtest::MeshModel(driver, b.model, generators), 1);
        const auto& member = *b.model.m_cMianGJ[0];
        // Both ways must succeed at the first attempt, so neither result comes from a retry.
        EXPECT_EQ(driver.m_nMeshTry, 1);
        EXPECT_EQ(generators[0]->m_nRegular, side == 0.5 ? 1 : 0) << side;
        if (side == 0.5) {
            EXPECT_EQ(generators[0]->m_nNumberOfPoints, 9 * 5);
            EXPECT_EQ(member.m_cFemEle.size(), 64u);
        } else {
            EXPECT_DOUBLE_EQ(driver.m_fAreaFactor, 1.2);
        }
        EXPECT_NEAR(MeshedArea(member), 8.0, 1e-9);
        EXPECT_TRUE(drive3dtest::NumberingHolds(driver));
    }
}

// A generator whose core fails with a given status on every run.
class AlwaysFailingGenerator : public elemsolver::CTriGeneratorRegular {
public:
    explicit AlwaysFailingGenerator(int status) : m_status(status) {}
    // Produces no mesh; it counts the run and keeps the angle limit in force at that moment. Entry
    // k - 1 of angles thus belongs to run k.
    int GenerateMesh(int) override {
        ++runs;
        angles.push_back(m_fAngleConstraint);
        return m_status;
    }
    int runs = 0;
    std::vector<double> angles;

private:
    int m_status;
};

TEST(FemDrive3DMeshing, CoreFailureIsRetriedWithDisturbancesThenGivenUp) {
    drive3dtest::ModelBuilder b;
    CJsDomain3D* d = b.Rect(0, 0, 0, 4, 2);
    // The odd division of one side rules out the structured grid, so the member reaches the
    // generator whose failures are counted.
    b.model.m_cLine[1]->m_fDivLen = 0.52;
    CJsMianGouJian3D* member = b.Shell(d);
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    drive3dtest::StartDriver(driver, b.model);
    AlwaysFailingGenerator generator(-3333);
    calcframe::ResetMessageState();
    // The driver gives up with -10 after the first run and 500 repeats, and leaves the id and kind
    // of the failing member behind.
    EXPECT_EQ(driver.MeshAreaMember(&generator, member), -10);
    EXPECT_EQ(generator.runs, 501);
    EXPECT_EQ(driver.m_nMeshTry, 501);
    EXPECT_EQ(driver.m_nErrMianGJID, member->m_nID);
    EXPECT_EQ(driver.m_nErrMianGJKind, member->m_nMianKind);
    // Run k is attempt k: 30 degrees from the generator's Init until the
    // disturbances begin at attempt 201.
    EXPECT_DOUBLE_EQ(generator.angles[199], 30.0);
    EXPECT_DOUBLE_EQ(generator.angles[200], 25.0);
    // The rectangle has four corners, so a line between opposite ones can be made; after 501
    // attempts it must be there.
    EXPECT_NE(member->m_pDisturbLine, nullptr);
    const auto remesh = SinkLinesWith("Need Remesh");
    // A line is written at every hundredth attempt, 100 to 500, not at each one.
    ASSERT_EQ(remesh.size(), 5u);
    EXPECT_EQ(remesh.front(), "Need Remesh, ID=1, TryTime=100");
    EXPECT_EQ(remesh.back(), "Need Remesh, ID=1, TryTime=500");
    // Four lines for a member with four corners: the corners are written out once in 501 attempts.
    EXPECT_EQ(SinkLinesWith("角点坐标").size(), 4u);
}

TEST(FemDrive3DMeshing, OversizedMeshIsKeptOnlyWhenTheUserSaysYes) {
    for (int answer : {winport::IDNO, winport::IDYES}) {
        drive3dtest::ModelBuilder b;
        CJsDomain3D* d = b.Rect(0, 0, 0, 4, 2);
        b.model.m_cLine[1]->m_fDivLen = 0.52;
        CJsMianGouJian3D* member = b.Shell(d);
        ASSERT_EQ(b.Prepare(), 1);
        CFemEasy3D driver;
        drive3dtest::StartDriver(driver, b.model);
        AlwaysFailingGenerator generator(-4444);
        winport::RecordingMessageBoxBackend boxes;
        winport::ScopedMessageBoxBackend scoped(&boxes);
        // The answer has to wait in the queue before the call, since the box opens and closes
        // inside MeshAreaMember.
        boxes.QueueAnswer(answer);
        EXPECT_EQ(driver.MeshAreaMember(&generator, member), answer == winport::IDYES ? 1 : -10);
        // The question comes after 101 runs, and either answer ends the retries: yes turns the
        // failure into 1, no into -10.
        EXPECT_EQ(generator.runs, 101);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "剖分面构件时结点超过10000,是否继续?");
    }
}

// A mesh of more than 10 000 points ends the node collection; Init keeps
// the meshing counters.
TEST(FemDrive3DMeshing, MeshOverTenThousandPointsStopsTheNodes) {
    drive3dtest::ModelBuilder b;
    b.Shell(b.Rect(0, 0, 0, 1, 1));
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    drive3dtest::StartDriver(driver, b.model);
    CFemEasy3D::Generators generators;
    generators.push_back(std::make_unique<elemsolver::CTriGeneratorRegular>());
    // One above the limit. Only the count is set and no mesh was generated, so the refusal rests
    // on the number alone.
    generators[0]->m_nNumberOfPoints = 10001;
    calcframe::ResetMessageState();
    EXPECT_EQ(driver.AddTriAnglePoint(generators), -3333);
    EXPECT_EQ(SinkLinesWith("剖分总结点数超过10000").size(), 1u);
    // The values are written before Init so that a reset there would show in the checks after it.
    driver.m_nMeshTry = 7;
    driver.m_fAreaFactor = 1.2;
    driver.m_fMeshZoom = 1e5;
    driver.Init();
    EXPECT_EQ(driver.m_nMeshTry, 7);
    EXPECT_DOUBLE_EQ(driver.m_fAreaFactor, 1.2);
    EXPECT_DOUBLE_EQ(driver.m_fMeshZoom, 1e5);
}

TEST(FemDrive3DMeshing, LongOutlineIsRefusedWithOneBoxPerRun) {
    drive3dtest::ModelBuilder b;
    // The outline is 2 * (100.1 + 0.1) = 200.4 long, about 2004 points at a division of 0.1 and
    // well over the limit of 1000.
    CJsDomain3D* d = b.Rect(0, 0, 0, 100.1, 0.1, 0.1);
    CJsMianGouJian3D* member = b.Shell(d);
    for (auto& line : b.model.m_cLine) line->m_fDivLen = 0.1;
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    drive3dtest::StartDriver(driver, b.model);
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    calcframe::ResetMessageState();
    // The scope marks one run. Both refusals below happen inside it, so the second one returns 0
    // without showing the outline box again.
    elemsolver::BoxRunScope run;
    elemsolver::CTriGeneratorRegular generator;
    EXPECT_EQ(driver.FormMianPouFenData(&generator, member, 0, 1), 0);
    EXPECT_EQ(driver.FormMianPouFenData(&generator, member, 1, 2), 0);
    int outlineBoxes = 0;
    // Boxes are counted by their text, so a different box shown in the same run does not disturb
    // the result.
    for (const auto& box : boxes.Shown()) outlineBoxes += box.text == "剖分边界点数大于1000, 超过限制!" ? 1 : 0;
    EXPECT_EQ(outlineBoxes, 1);
    EXPECT_FALSE(SinkLinesWith("剖分边界点数大于1000").empty());
}

// Two members meeting along a line, one with a square opening: the shells
// cover each member less its opening, share the nodes of the common line
// and leave no inner edge with one shell, also when the second member's
// outline was jittered for the triangulator.
TEST(FemDrive3DMeshing, MembersShareTheirLineAndCoverTheirArea) {
    for (bool jitter : {false, true}) {
        // Fixed seeds make the jitter and the random choices repeat from run to run.
        calcframe::SeedRandom(jitter ? 5 : 3);
        drive3dtest::ModelBuilder b;
        CJsNode3D* p[6] = {b.Point(0, 0, 0), b.Point(3, 0, 0), b.Point(6, 0, 0),
                           b.Point(6, 2, 0), b.Point(3, 2, 0), b.Point(0, 2, 0)};
        // One line object serves both domains. The left outline follows it from p[1] to p[4] and
        // the right one back from p[4] to p[1], so the shared nodes must not depend on the
        // direction.
        CJsLine3D* shared = b.Straight(p[1], p[4], 0.4);
        CJsDomain3D* left = b.Domain(0, {b.Straight(p[0], p[1], 0.4), shared, b.Straight(p[4], p[5], 0.4),
                                         b.Straight(p[5], p[0], 0.4)});
        CJsDomain3D* right = b.Domain(0, {b.Straight(p[1], p[2], 0.4), b.Straight(p[2], p[3], 0.4),
                                          b.Straight(p[3], p[4], 0.4), shared});
        // The opening covers x from 1 to 2 and y from 0.5 to 1.5. It takes 1 from the left
        // member's area of 3 * 2 = 6.
        CJsDomain3D* hole = b.Rect(1, 0.5, 0, 1, 1, 0.4);
        b.Shell(left)->m_cHoleID = {hole->m_nID};
        b.Shell(right);
        ASSERT_EQ(b.Prepare(), 1);
        CFemEasy3D driver;
        CFemEasy3D::Generators generators;
        if (!jitter) {
            ASSERT_EQ(drive3dtest::MeshModel(driver, b.model, generators), 1);
        } else {
            // Mesh the left member as usual, then form the right one as a
            // late retry after core failures does: its outline jittered.
            ASSERT_EQ(drive3dtest::MeshModel(driver, b.model, generators), 1);
            CFemEasy3D again;
            drive3dtest::StartDriver(again, b.model);
            // A second driver starts with no nodes of the first. The model points go in before the
            // lines and the lines before the members, so each stage finds the nodes it has to
            // share.
            for (const auto& point : b.model.m_cNode) again.MakeSharedNode(point->m_fx, point->m_fy, point->m_fz);
            // Scratch space for the call; the nodes themselves stay with the driver.
            std::vector<CFemNode*> division;
            for (const auto& line : b.model.m_cLine) again.AddLineSFemNode3D(line.get(), division);
            for (std::size_t k = 0; k < 2; ++k) ASSERT_EQ(again.MeshAreaMember(generators[k].get(), b.model.m_cMianGJ[k].get()), 1);
            // Puts the driver into the state after failed attempts. With the attempt number passed
            // below, it makes the outline be jittered although the real meshing succeeded.
            again.m_nMeshStatus = -3333;
            again.m_nMeshTry = 150;
            // The generator still holds the mesh made a few lines above and has to be emptied
            // before new input is formed.
            generators[1]->Init();
            ASSERT_EQ(again.FormMianPouFenData(generators[1].get(), b.model.m_cMianGJ[1].get(), 1, 150), 1);
            // Shows that the jitter took place; without it the rest of this branch would only
            // repeat the plain case.
            EXPECT_FALSE(b.model.m_cMianGJ[1]->m_cMeshBuffer.empty());
            again.m_nMeshTry = 1;
            ASSERT_EQ(generators[1]->GenerateMesh(0), 1);
            // The points of both generators are gathered before the nodes are arranged, and shells
            // come last because they hold pointers to those nodes.
            ASSERT_EQ(again.AddTriAnglePoint(generators), 1);
            ASSERT_EQ(again.ArrangeFemNode(generators), 1);
            for (std::size_t k = 0; k < 2; ++k) again.MakeMemberShells(generators[k].get(), b.model.m_cMianGJ[k].get());
            const auto& l = *b.model.m_cMianGJ[0];
            const auto& r = *b.model.m_cMianGJ[1];
            // The member already had shells from the first driver. An area of 5 instead of 10 also
            // shows that these were replaced, not added to.
            EXPECT_NEAR(MeshedArea(l), 6.0 - 1.0, 1e-9);
            EXPECT_NEAR(MeshedArea(r), 6.0, 0.05);  // the jitter shifts its inside points only
            std::set<const CFemNode*> onShared[2];
            for (int k = 0; k < 2; ++k)
                for (const CFemElement* e : b.model.m_cMianGJ[static_cast<std::size_t>(k)]->m_cFemEle)
                    for (const CFemNode* n : e->m_nodes)
                        if (std::fabs(n->m_x - 3.0) < 1e-9) onShared[k].insert(n);
            // The sets hold addresses, so equality means the very same nodes. The line of length 2
            // at 0.4 has 5 pieces and therefore at least 6 nodes.
            EXPECT_EQ(onShared[0], onShared[1]);
            EXPECT_GE(onShared[0].size(), 6u);
            EXPECT_TRUE(drive3dtest::NumberingHolds(again));
            continue;
        }
        const auto& l = *b.model.m_cMianGJ[0];
        const auto& r = *b.model.m_cMianGJ[1];
        EXPECT_NEAR(MeshedArea(l), 6.0 - 1.0, 1e-9);
        EXPECT_NEAR(MeshedArea(r), 6.0, 1e-9);
        // The four sides of the opening are listed too, since edges there rightly belong to one
        // shell only.
        EXPECT_EQ(LoneInnerEdges(l, {{{0, 0, 3, 0}}, {{3, 0, 3, 2}}, {{3, 2, 0, 2}}, {{0, 2, 0, 0}}, {{1, 0.5, 2, 0.5}},
                                         {{2, 0.5, 2, 1.5}}, {{2, 1.5, 1, 1.5}}, {{1, 1.5, 1, 0.5}}}),
                  0);
        // The common line at x = 3 counts as outline here, because only the shells of this one
        // member are examined.
        EXPECT_EQ(LoneInnerEdges(r, {{{3, 0, 6, 0}}, {{6, 0, 6, 2}}, {{6, 2, 3, 2}}, {{3, 2, 3, 0}}}), 0);
        for (const CFemElement* e : l.m_cFemEle) {
            double cx = 0.0, cy = 0.0;
            for (const CFemNode* n : e->m_nodes) {
                cx += n->m_x / 3.0;
                cy += n->m_y / 3.0;
            }
            // The centroid test finds a triangle inside the opening, which the area sum alone
            // could miss if a gap elsewhere made up for it.
            EXPECT_FALSE(cx > 1.0 && cx < 2.0 && cy > 0.5 && cy < 1.5);
        }
        std::set<const CFemNode*> onShared[2];
        for (int k = 0; k < 2; ++k)
            for (const CFemElement* e : b.model.m_cMianGJ[static_cast<std::size_t>(k)]->m_cFemEle)
                for (const CFemNode* n : e->m_nodes)
                    if (std::fabs(n->m_x - 3.0) < 1e-9) onShared[k].insert(n);
        EXPECT_EQ(onShared[0], onShared[1]);
        EXPECT_TRUE(drive3dtest::NumberingHolds(driver));
    }
}

// Water pressure of host type 6 loads, self weight by the element's own
// thickness in a thickness region, and the element kind switch.
TEST(FemDrive3DMeshing, ShellLoadsFollowWaterAndOwnThickness) {
    const struct {
        int flag;
        double pressure;
    } waters[] = {{0, 29400.0}, {1, -29400.0}};
    for (const auto& w : waters) {
        drive3dtest::ModelBuilder b;
        CJsDomain3D* d = b.Rect(0, 0, 2, 1, 1);
        CJsMianGouJian3D* m = b.Shell(d, 0.2, 25000.0);
        m->m_bHorizontal = 1;
        auto water = std::make_unique<CJsMianLoad3D>();
        water->m_nHostType = 6;
        water->m_fQValue = 5.0;
        water->m_nQFlag = w.flag;
        m->m_cLoad.push_back(std::move(water));
        ASSERT_EQ(b.Prepare(), 1);
        CFemEasy3D driver;
        CFemEasy3D::Generators generators;
        ASSERT_EQ(drive3dtest::MeshModel(driver, b.model, generators), 1);
        ASSERT_FALSE(m->m_cFemEle.empty());
        for (const CFemElement* e : m->m_cFemEle) {
            ASSERT_EQ(e->m_loads.size(), 1u);
            const auto* load = dynamic_cast<const CShellTri3Thick_MianLoad*>(e->m_loads[0].get());
            ASSERT_NE(load, nullptr);
            EXPECT_DOUBLE_EQ(load->m_fP, w.pressure);
            // Weight per area is 25000 * 0.2 = 5000, negative because it acts downwards. It sits
            // in the same load object as the pressure, hence the single load per element.
            EXPECT_DOUBLE_EQ(load->m_fW, -25000.0 * 0.2);
        }
    }
    drive3dtest::ModelBuilder b;
    CJsDomain3D* d = b.Rect(0, 0, 0, 4, 4);
    CJsDomain3D* region = b.Rect(1, 1, 0, 2, 2);
    // A domain listed among the member's holes is a thickness region, not an opening, once it has
    // its own thickness. The meshed area below therefore stays at the full 16.
    region->m_fRegionThick = 0.3;
    CJsMianGouJian3D* m = b.Shell(d, 0.2, 25000.0);
    m->m_cHoleID = {region->m_nID};
    // A value for K leads to one message per shell, which is counted at the end of this part.
    m->m_fK = 1.0;
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    CFemEasy3D::Generators generators;
    calcframe::ResetMessageState();
    ASSERT_EQ(drive3dtest::MeshModel(driver, b.model, generators), 1);
    int inside = 0;
    for (const CFemElement* e : m->m_cFemEle) {
        const auto* shell = dynamic_cast<const CEleShellTri3Thick*>(e);
        double cx = 0.0, cy = 0.0;
        for (const CFemNode* n : e->m_nodes) {
            cx += n->m_x / 3.0;
            cy += n->m_y / 3.0;
        }
        // The region's outline is no mesh line: a triangle belongs to the
        // region by its centroid.
        int project = 0;
        const bool in = region->PointInDomain(cx, cy, 0.0, &project) == 1;
        inside += in ? 1 : 0;
        EXPECT_DOUBLE_EQ(shell->m_fThick, in ? 0.3 : 0.2);
        const auto* load = dynamic_cast<const CShellTri3Thick_MianLoad*>(e->m_loads[0].get());
        // Inside the region the weight is -25000 * 0.3 = -7500, outside it -5000.
        EXPECT_DOUBLE_EQ(load->m_fW, -25000.0 * shell->m_fThick);
    }
    // Makes sure the region was met at all; otherwise the checks in the loop would hold with one
    // thickness everywhere.
    EXPECT_GT(inside, 0);
    EXPECT_NEAR(MeshedArea(*m), 16.0, 1e-9);
    EXPECT_EQ(SinkLinesWith("地基弹性系数K").size(), m->m_cFemEle.size());

    drive3dtest::ModelBuilder other;
    other.Shell(other.Rect(0, 0, 0, 2, 2));
    // With this element kind the meshing still succeeds, but the member gets no shells.
    other.model.m_eEleType3 = 162;
    ASSERT_EQ(other.Prepare(), 1);
    CFemEasy3D second;
    ASSERT_EQ(drive3dtest::MeshModel(second, other.model, generators), 1);
    EXPECT_TRUE(other.model.m_cMianGJ[0]->m_cFemEle.empty());
}

TEST(FemDrive3DMeshing, QuadrilateralGridTakesWaterOnlyFromWaterLoads) {
    drive3dtest::ModelBuilder b;
    b.model.m_nDivType = 2;
    CJsMianGouJian3D* m = b.Shell(b.Rect(0, 0, 0, 2, 1));
    // Quadrilaterals need both the model's division type 2 and this permission of the member.
    m->m_bQuadAllowed = 1;
    auto other = std::make_unique<CJsMianLoad3D>();
    // An ordinary load with a value of its own. It must not turn up as pressure in the elements,
    // which is why m_fP is expected to be 0.
    other->m_nHostType = 0;
    other->m_fQ = -1000.0;
    m->m_cLoad.push_back(std::move(other));
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    CFemEasy3D::Generators generators;
    ASSERT_EQ(drive3dtest::MeshModel(driver, b.model, generators), 1);
    ASSERT_EQ(m->m_bQuadMeshed, 1);
    // The 2 by 1 rectangle at a division of 0.5 has 4 by 2 cells, each one element instead of two
    // triangles.
    ASSERT_EQ(m->m_cFemEle.size(), 8u);
    for (const CFemElement* e : m->m_cFemEle) {
        const auto* load = dynamic_cast<const CShellQua4Thick_MianLoad*>(e->m_loads[0].get());
        ASSERT_NE(load, nullptr);
        EXPECT_DOUBLE_EQ(load->m_fP, 0.0);
    }
    // Opposite sides divided differently: triangulated instead.
    drive3dtest::ModelBuilder uneven;
    uneven.model.m_nDivType = 2;
    CJsMianGouJian3D* u = uneven.Shell(uneven.Rect(0, 0, 0, 2, 1));
    u->m_bQuadAllowed = 1;
    // Only one side is divided more finely, so it has more nodes than the side opposite and no
    // regular grid can join them.
    uneven.model.m_cLine[2]->m_fDivLen = 0.25;
    ASSERT_EQ(uneven.Prepare(), 1);
    CFemEasy3D second;
    ASSERT_EQ(drive3dtest::MeshModel(second, uneven.model, generators), 1);
    EXPECT_EQ(u->m_bQuadMeshed, 0);
    EXPECT_NEAR(MeshedArea(*u), 2.0, 1e-9);
}

TEST(FemDrive3DMeshing, RigidPlateListsCornersThenInnerLineNodes) {
    drive3dtest::ModelBuilder b;
    CJsNode3D* a = b.Point(0, 0, 0);
    CJsNode3D* c = b.Point(3, 0, 0);
    CJsNode3D* e = b.Point(0, 3, 0);
    CJsDomain3D* d = b.Domain(0, {b.Straight(a, c), b.Straight(c, e), b.Straight(e, a)});
    for (auto& line : b.model.m_cLine) {
        line->m_bNoDivide = 1;
        // With free division switched off, the sides still get their fixed points: two at the
        // thirds of each side. Three corners and 3 * 2 inner nodes make the 9 expected below.
        line->m_cFixedDivPoint = {1.0 / 3.0, 2.0 / 3.0};
    }
    CJsMianGouJian3D* plate = b.Shell(d);
    // A plate of this type lists the nodes on its outline and gets no elements.
    plate->m_nPlateType = 2;
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    CFemEasy3D::Generators generators;
    ASSERT_EQ(drive3dtest::MeshModel(driver, b.model, generators), 1);
    ASSERT_EQ(plate->m_cFemNode.size(), 9u);
    EXPECT_TRUE(plate->m_cFemEle.empty());
    // The corners must fill the first three places in the order of the outline; the nodes within
    // the sides follow.
    const double corners[3][2] = {{0, 0}, {3, 0}, {0, 3}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(plate->m_cFemNode[static_cast<std::size_t>(k)]->m_x, corners[k][0], 1e-9);
        EXPECT_NEAR(plate->m_cFemNode[static_cast<std::size_t>(k)]->m_y, corners[k][1], 1e-9);
    }
    for (const CFemNode* n : plate->m_cFemNode) EXPECT_NE(n, nullptr);
}

}  // namespace drive3d_meshing_test
