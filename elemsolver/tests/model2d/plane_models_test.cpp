// The plane problem models: element families by tag, binding of appended
// model files, hinge treatment, closed forms through a model file, and the
// model drawings.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "beams/beam_builders.h"
#include "beams/beam_test_support.h"
#include "calcframe/base_sgt.h"
#include "elemsolver/beam_v2d_jizhong_load.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/ele_beam_v2d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fem_plane_models.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"
#include "support/truss_bar.h"
#include "symbols/entity_log.h"

namespace plane_models_test {

namespace {

using namespace femtest;

// A test family in the vertical model: the truss bar, which (like a plane
// triangle) keeps the rotations of its nodes.
const PlaneElementRegistration kTestFamily(
    PlaneModelKind::Vertical, kTrussBarType,
    PlaneElementFamily{[]() -> std::unique_ptr<CFemElement> { return std::make_unique<TrussBar>(); },
                       [](CFemElement& e) { return std::span<int>(static_cast<TrussBar&>(e).m_nodeNumbers); },
                       [](CFemElement&, int) { return true; }});

// The members are built before SetUp runs and destroyed after the test body, so work_ exists for
// the whole of each test, and no test sees the messages of another.
class FemPlaneModelTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
    ScratchWork work_;
};

// Appends a beam between nodes a and b, counted from 1, with a release flag of 1 freeing the
// rotation at that end. The modulus is 1, so the inertia is directly the bending stiffness EI.
template <class Beam>
Beam& AddMember(CFemBase& model, int a, int b, int release1 = 0, int release2 = 0) {
    auto beam = std::make_unique<Beam>();
    beam->m_nNodeNum[0] = a, beam->m_nNodeNum[1] = b;
    beam->m_nRelease[0] = release1, beam->m_nRelease[1] = release2;
    beam->m_fModulus = 1.0, beam->m_fInertia = 1e3;
    // The branches are if constexpr so that each beam type is compiled only with the members it
    // has. The axial stiffness 1e6 is far above the bending stiffness 1e3.
    if constexpr (std::is_same_v<Beam, CEleBeamV2D>) beam->m_fArea = 1e6;
    if constexpr (std::is_same_v<Beam, CEleBeamH2D>) beam->m_fShearModulus = 1.0, beam->m_fTorsion = 1e3;
    // The reference is taken before the move, which leaves beam empty. The object itself stays
    // where it is, so the reference holds as long as the model keeps the element.
    Beam& added = *beam;
    model.m_elements.push_back(std::move(beam));
    return added;
}

CFemNode& Node(CFemBase& model, double x, double y) { return AddNode(model, x, y); }

TEST_F(FemPlaneModelTest, HingeTreatmentFixesRotationsNoElementHolds) {
    CFemH2D h;
    // Nodes are numbered from 1 but stored from 0, so node 2 in the comments is m_nodes[1] in the
    // checks.
    for (int i = 0; i < 4; ++i) Node(h, i, 0);
    AddMember<CEleBeamH2D>(h, 1, 2, 0, 1);
    AddMember<CEleBeamH2D>(h, 2, 3, 1, 0);  // node 2: both ends released
    AddMember<CEleBeamH2D>(h, 3, 4, 0, 1);  // node 3 kept by an unreleased end
    // In the horizontal model directions 1 and 2 are the rotations and 0 is the displacement. Node
    // 2 gets one constraint of each kind to show which of them the treatment overwrites.
    h.m_nodes[1]->AddYueShu(1, YUESHU_SPRING, 5.0);
    h.m_nodes[1]->AddYueShu(2, YUESHU_GIVEN_DISP, 0.01);
    // Works from the node numbers in the elements, as the model has not been bound by
    // SetNodeInElement.
    ASSERT_EQ(h.DealJiaoJie(), 1);
    EXPECT_EQ(h.m_nodes[1]->m_nYueShu[1], YUESHU_FIXED);       // the spring becomes fixed
    EXPECT_EQ(h.m_nodes[1]->m_nYueShu[2], YUESHU_GIVEN_DISP);  // a prescribed one stays
    EXPECT_EQ(h.m_nodes[1]->m_nYueShu[0], YUESHU_FREE);
    EXPECT_EQ(h.m_nodes[2]->m_nYueShu[1], YUESHU_FREE);
    EXPECT_EQ(h.m_nodes[3]->m_nYueShu[1], YUESHU_FIXED);
    EXPECT_EQ(h.m_nodes[3]->m_nYueShu[2], YUESHU_FIXED);

    CFemV2D v;
    for (int i = 0; i < 3; ++i) Node(v, i, 0);
    AddMember<CEleBeamV2D>(v, 1, 2, 0, 1);
    AddMember<CEleBeamV2D>(v, 2, 3, 1, 1);
    // In the vertical model only direction 2 is a rotation. The one beam end at node 3 is
    // released, so the bar alone keeps that rotation free, while node 2 has two released ends and
    // nothing else.
    AddBar(v, 3, 1, 10.0);  // the test family keeps nodes 3 and 1
    ASSERT_EQ(v.DealJiaoJie(), 1);
    EXPECT_EQ(v.m_nodes[0]->m_nYueShu[2], YUESHU_FREE);
    EXPECT_EQ(v.m_nodes[1]->m_nYueShu[2], YUESHU_FIXED);
    EXPECT_EQ(v.m_nodes[2]->m_nYueShu[2], YUESHU_FREE);
}

TEST_F(FemPlaneModelTest, UnknownTagsAndNodeNumbersAreRefused) {
    // A record of tag 60 in a vertical file.
    std::FILE* file = std::tmpfile();
    // The record starts with a four-byte type tag, and the tag is all this file holds: the refusal
    // has to come before any further data is read. The rewind is also what C requires between
    // writing and reading one stream.
    const std::int32_t tag = 60;
    std::fwrite(&tag, 4, 1, file);
    std::rewind(file);
    CFemV2D v;
    EXPECT_EQ(v.LoadElement(1, file), 0);
    std::fclose(file);
    EXPECT_EQ(CountMessages("类型错误在 CFemV2D::LoadElement "), 1);

    CFemH2D h;
    Node(h, 0, 0), Node(h, 1, 0);
    // The model has two nodes, so end number 3 is one past the valid range 1 to 2.
    AddMember<CEleBeamH2D>(h, 1, 3);
    EXPECT_EQ(h.SetNodeInElement(), 0);
    EXPECT_EQ(CountMessages("CFemH2D::SetNodeInElement 时单元节点编号超界!"), 1);
}

TEST_F(FemPlaneModelTest, BindingRebuildsNodeListsAndAttachedElements) {
    CFemV2D v;
    Node(v, 0, 0), Node(v, 2, 0);
    auto& beam = AddMember<CEleBeamV2D>(v, 1, 2);
    auto& bar = AddBar(v, 1, 2, 5.0);  // created through the test family's accessor
    ASSERT_EQ(v.SetNodeInElement(), 1);
    // Binding a second time must rebuild the lists. If it appended, the beam would hold four nodes
    // and node 1 four attached elements instead of two.
    ASSERT_EQ(v.SetNodeInElement(), 1);
    EXPECT_EQ(beam.m_nodes.size(), 2u);
    EXPECT_EQ(bar.m_nodes.size(), 2u);
    EXPECT_EQ(v.m_nodes[0]->m_elements.size(), 2u);
    EXPECT_EQ(v.IfGuLiDian(v.m_nodes[1].get()), 0);
    EXPECT_NE(FindPlaneElement(PlaneModelKind::Vertical, kTrussBarType), nullptr);
    // Families are looked up by model kind and tag together, so the vertical beam's tag finds
    // nothing among the horizontal ones.
    EXPECT_EQ(FindPlaneElement(PlaneModelKind::Horizontal, CEleBeamV2D::kType), nullptr);
}

// A cantilever along x (fixed at node 1) whose tip joins a link to a pinned
// node 3; the link's ends and the cantilever's tip end are released.
void BuildLinkedCantilever(CFemV2D& v, double L, double P, double EI) {
    // The link lies along x and is released at both ends, so it takes no part of a vertical load
    // and the tip moves as that of a plain cantilever. No element holds the rotation of nodes 2
    // and 3, so DealJiaoJie has to run before Calculate.
    Fix(Node(v, 0, 0), {0, 1, 2});
    AddNodeLoad(Node(v, L, 0), 1, {0, P, 0});
    Fix(Node(v, L + 1.0, 0), {0, 1});
    auto& cantilever = AddMember<CEleBeamV2D>(v, 1, 2, 0, 1);
    cantilever.m_fInertia = EI;
    AddMember<CEleBeamV2D>(v, 2, 3, 1, 1);
}

TEST_F(FemPlaneModelTest, ModelFileOfALinkedCantileverSolvesAndAppendsIndependently) {
    const double L = 3.0, P = -6.0, EI = 500.0;
    CFemV2D built;
    BuildLinkedCantilever(built, L, P, EI);
    std::FILE* file = std::tmpfile();
    ASSERT_EQ(built.SaveData(file), 1);

    // Read twice into one model: two independent copies.
    CFemV2D v;
    // The stream stands at its end after the save and again after the first load, so it is rewound
    // before each reading.
    std::rewind(file);
    ASSERT_EQ(v.LoadData(file), 1);
    std::rewind(file);
    ASSERT_EQ(v.LoadData(file), 1);
    std::fclose(file);
    ASSERT_EQ(v.m_nodes.size(), 6u);
    // The second copy's node numbers are shifted by the three nodes already present: its node 1
    // becomes node 4, stored at index 3. The pointers are set without a separate call, so LoadData
    // also binds the model.
    EXPECT_EQ(v.m_elements[2]->m_nodes[0], v.m_nodes[3].get());
    EXPECT_EQ(v.m_elements[0]->m_nodes[0], v.m_nodes[0].get());
    EXPECT_EQ(v.m_nodes[4]->m_elements.size(), 2u);
    ASSERT_EQ(v.DealJiaoJie(), 1);
    EXPECT_EQ(v.m_nodes[2]->m_nYueShu[2], YUESHU_FIXED);
    ASSERT_EQ(v.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    ASSERT_EQ(v.Out_Disp(&one), 1);
    // P L^3 / (3 EI) = -6 * 27 / 1500 = -0.108. The second copy must give the same, as the two
    // share no node.
    EXPECT_NEAR(v.m_nodes[1]->m_fDisp[1], P * L * L * L / (3 * EI), 1e-10);
    EXPECT_NEAR(v.m_nodes[4]->m_fDisp[1], P * L * L * L / (3 * EI), 1e-10);
    for (const auto& line : InfoLines()) EXPECT_EQ(line.find("警告"), std::string::npos) << line;
}

TEST_F(FemPlaneModelTest, DrawingsOfASolvedModel) {
    const double L = 3.0, P = -6.0, EI = 500.0;
    CFemV2D v;
    BuildLinkedCantilever(v, L, P, EI);
    AddLoad<CBeamV2D_JiZhongLoad>(*v.m_elements[0]).m_fP = -2.0;
    // Puts the element load into the same case as the node load, so the reactions below contain
    // both.
    v.m_elements[0]->m_loads[0]->m_nCase = 1;
    // A model built in code is bound by hand, then given its hinge treatment, then solved; the
    // drawings need the results of all three steps.
    ASSERT_EQ(v.SetNodeInElement(), 1);
    v.DealJiaoJie();
    ASSERT_EQ(v.Calculate(nullptr, nullptr, nullptr), 1);

    auto sketch = CBase_SGT::NewMemDxf();
    ASSERT_EQ(v.Draw_JianTu(sketch.get()), 1);
    const std::string log = EntityLog(*sketch);
    EXPECT_NE(log.find("PLINE 0.0,0.0"), std::string::npos) << log;
    EXPECT_NE(log.find(" c4\n"), std::string::npos) << log;  // the sketch colour
    // Compared with a new drawing rather than a number, so the check does not depend on what the
    // starting colour is.
    EXPECT_EQ(sketch->GetCurColor(), CBase_SGT::NewMemDxf()->GetCurColor());  // state restored

    auto loads = CBase_SGT::NewMemDxf();
    ASSERT_EQ(v.Draw_HeZai(loads.get()), 1);
    const std::string loadLog = EntityLog(*loads);
    EXPECT_NE(loadLog.find("TEXT \"-6.00\""), std::string::npos) << loadLog;  // the node load
    EXPECT_NE(loadLog.find("TEXT \"-2.00\""), std::string::npos) << loadLog;  // the element load

    auto reactions = CBase_SGT::NewMemDxf();
    ASSERT_EQ(v.Draw_ZhiFanLi(reactions.get(), 0), 1);
    const std::string reactionLog = EntityLog(*reactions);
    // The whole vertical load ends at the fixed node: 6 from the tip and 2 from the element give
    // 8.00, with no horizontal part. The search text stops before the moment, which is not checked
    // here.
    EXPECT_NE(reactionLog.find("TEXT \"0.00,8.00,"), std::string::npos) << reactionLog;

    // A case outside the model's cases draws nothing.
    auto none = CBase_SGT::NewMemDxf();
    // Cases are counted from 0 in the drawing calls. This model has one, so 1 lies just above the
    // range and -1 just below it. All three calls share one drawing, so a single empty log covers
    // them.
    EXPECT_EQ(v.Draw_Disp(none.get(), 1), 0);
    EXPECT_EQ(v.Draw_NeiLi(7, none.get(), 1), 0);
    EXPECT_EQ(v.Draw_ZhiFanLi(none.get(), -1), 0);
    EXPECT_EQ(EntityLog(*none), "");
    auto shape = CBase_SGT::NewMemDxf();
    // The same calls with case 0 succeed, which shows that the refusals above come from the case
    // number and not from the model.
    EXPECT_EQ(v.Draw_Disp(shape.get(), 0), 1);
    EXPECT_EQ(v.Draw_NeiLi(7, shape.get(), 0), 1);
    EXPECT_NE(EntityLog(*shape).find(" c2\n"), std::string::npos);
}

}  // namespace

}  // namespace plane_models_test
