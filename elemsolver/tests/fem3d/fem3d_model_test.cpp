// CFem3D: the model file with every element kind, node binding, hinge
// treatment, the crossing beams' warning, closed forms of space frames and
// the model drawings.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "calcframe/dxf_3d.h"
#include "calcframe/geo_crossing.h"
#include "calcframe/messages.h"
#include "elemsolver/beam_crossings.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/ele_super3d.h"
#include "elemsolver/fem_3d.h"
#include "elemsolver/fem_node.h"
#include "support/model_builders.h"
#include "support/record_bytes.h"
#include "support/scratch_work.h"
#include "symbols/entity_log.h"
#include "winport/message_box.h"

namespace fem3d_model_test {

namespace {

using namespace femtest;

class Fem3DModelTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
    ScratchWork work_;
};

constexpr double kE = 2e8, kG = 8e7, kI = 1e-4, kJ = 2e-4, kA = 1e5;

CEleBeam3D& AddBeam3D(CFem3D& model, int a, int b, int release1 = 0, int release2 = 0) {
    auto beam = std::make_unique<CEleBeam3D>();
    beam->m_nNum = static_cast<int>(model.m_elements.size()) + 1;
    beam->m_nNodeNum[0] = a, beam->m_nNodeNum[1] = b;
    beam->m_nRelease[0] = release1, beam->m_nRelease[1] = release2;
    beam->m_fArea = kA, beam->m_fTorsion = kJ, beam->m_fIy = kI, beam->m_fIz = kI;
    beam->m_fModulus = kE, beam->m_fShearModulus = kG;
    CEleBeam3D& added = *beam;
    model.m_elements.push_back(std::move(beam));
    return added;
}

template <class Shell>
Shell& AddShell(CFem3D& model, std::initializer_list<int> nodes, double t) {
    auto shell = std::make_unique<Shell>();
    shell->m_nNum = static_cast<int>(model.m_elements.size()) + 1;
    shell->m_fE = 3e7, shell->m_fMu = 0.2, shell->m_fThick = t;
    std::copy(nodes.begin(), nodes.end(), shell->m_nNodeNum);
    Shell& added = *shell;
    model.m_elements.push_back(std::move(shell));
    return added;
}

bool Reported(int code, const std::string& text) {
    for (const calcframe::Message& m : calcframe::Messages())
        if (m.code == code && m.text == text) return true;
    return false;
}

std::string SavedModel(CFem3D& model) {
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(model.SaveData(file), 1);
    std::rewind(file);
    std::string bytes;
    for (int c; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<char>(c));
    std::fclose(file);
    return bytes;
}

int LoadModel(CFem3D& model, const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    const int result = model.LoadData(file);
    std::fclose(file);
    return result;
}

// Nodes 1..6 and one element of each kind: two beams, a triangle, a
// quadrilateral and a super element.
void BuildEveryKind(CFem3D& model) {
    for (int i = 0; i < 6; ++i) AddNode(model, i % 3, i / 3, 0.5 * i);
    Fix(*model.m_nodes[0], {0, 1, 2, 3, 4, 5});
    AddNodeLoad(*model.m_nodes[5], 1, {0, 0, -3, 0, 0, 0});
    AddBeam3D(model, 1, 2, 0, 1).m_fBeta = 0.25;
    AddBeam3D(model, 2, 3);
    AddShell<CEleShellTri3Thick>(model, {1, 2, 5}, 0.3);
    AddShell<CEleShellQua4Thick>(model, {2, 3, 6, 5}, 0.4);
    auto super = std::make_unique<CEleSuper3D>();
    super->m_nID = 9;
    model.m_elements.push_back(std::move(super));
}

// The second beam's record with the older form: no format marker, no
// thermal factor.
std::string WithOldBeamRecord(const std::string& file, CEleBeam3D& beam) {
    const std::string record = Saved(beam);
    const std::size_t at = file.find(record);
    EXPECT_NE(at, std::string::npos);
    constexpr std::size_t kMarker = 12 + 56 + 8;  // head, seven doubles, node numbers
    const std::string old = record.substr(0, kMarker) + record.substr(kMarker + 4, record.size() - kMarker - 4 - 8);
    return file.substr(0, at) + old + file.substr(at + record.size());
}

TEST_F(Fem3DModelTest, ModelFileWithEveryElementKindReadsAndWritesBack) {
    CFem3D model;
    BuildEveryKind(model);
    const std::string bytes = SavedModel(model);

    CFem3D read;
    ASSERT_EQ(LoadModel(read, bytes), 1);
    ASSERT_EQ(read.m_elements.size(), 5u);
    const int tags[] = {70, 70, 160, 164, 1};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(read.m_elements[i]->m_nType, tags[i]) << i;
    EXPECT_EQ(SavedModel(read), bytes);
    // Bound: each element once at each of its nodes.
    EXPECT_EQ(read.m_elements[3]->m_nodes.size(), 4u);
    EXPECT_EQ(read.m_nodes[1]->m_elements.size(), 4u);  // two beams, both shells

    const std::string old = WithOldBeamRecord(bytes, static_cast<CEleBeam3D&>(*model.m_elements[1]));
    ASSERT_LT(old.size(), bytes.size());
    CFem3D legacy;
    ASSERT_EQ(LoadModel(legacy, old), 1);
    EXPECT_EQ(SavedModel(legacy), bytes);
}

TEST_F(Fem3DModelTest, UnknownTagRefusedAndModelUnchanged) {
    CFem3D model;
    BuildEveryKind(model);
    std::string bytes = SavedModel(model);
    const std::string record = Saved(*model.m_elements[1]);
    const std::size_t at = bytes.find(record);
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 99;  // the tag, little-endian
    CFem3D read;
    AddNode(read, 7, 7, 7);
    EXPECT_EQ(LoadModel(read, bytes), 0);
    EXPECT_TRUE(Reported(201, "类型错误在 CFem3D::LoadElement "));
    EXPECT_EQ(read.m_nodes.size(), 1u);
    EXPECT_TRUE(read.m_elements.empty());
}

TEST_F(Fem3DModelTest, NodeNumberOutOfRange) {
    for (int bad : {0, 4}) {
        calcframe::ResetMessageState();
        CFem3D model;
        for (int i = 0; i < 3; ++i) AddNode(model, i, 0, 0);
        AddShell<CEleShellTri3Thick>(model, {1, 2, bad}, 0.2);
        EXPECT_EQ(model.SetNodeInElement(), 0) << bad;
        EXPECT_TRUE(Reported(201, "CFem3D::SetNodeInElement 时单元节点编号超界!")) << bad;
    }
}

TEST_F(Fem3DModelTest, HingeTreatmentFixesRotationsOfReleasedBeamEndsOnly) {
    CFem3D model;
    for (int i = 0; i < 5; ++i) AddNode(model, i, 0, 0);
    AddNode(model, 3, 1, 0);
    model.m_nodes[1]->AddYueShu(3, YUESHU_SPRING, 5.0);
    AddBeam3D(model, 1, 2, 0, 1);  // released at node 2
    AddBeam3D(model, 2, 3, 1, 0);  // released at node 2
    AddBeam3D(model, 3, 4, 0, 1);  // node 3 held by this beam, node 4 released
    AddShell<CEleShellTri3Thick>(model, {4, 5, 6}, 0.2);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.DealJiaoJie(), 1);
    auto kinds = [&](int node) {
        const CFemNode& n = *model.m_nodes[static_cast<std::size_t>(node - 1)];
        return std::array<int, 3>{n.m_nYueShu[3], n.m_nYueShu[4], n.m_nYueShu[5]};
    };
    constexpr std::array<int, 3> kFixed{2, 2, 2}, kFree{0, 0, 0};
    EXPECT_EQ(kinds(1), kFree);
    EXPECT_EQ(kinds(2), kFixed);
    EXPECT_EQ(kinds(3), kFree);
    EXPECT_EQ(kinds(4), kFree);  // a shell node keeps its rotations
    EXPECT_EQ(kinds(6), kFree);

    // A shell at node 2 added later: the second call gives back what the
    // first fixed, the spring included.
    AddShell<CEleShellTri3Thick>(model, {2, 3, 6}, 0.2);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.DealJiaoJie(), 1);
    EXPECT_EQ(kinds(2), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(model.m_nodes[1]->m_fYueShu[3], 5.0);
}

// A frame of beams crossing in a plane, fixed at every node.
void AddFixedNode(CFem3D& model, double x, double y, double z) {
    Fix(AddNode(model, x, y, z), {0, 1, 2, 3, 4, 5});
}

TEST_F(Fem3DModelTest, CrossingBeamsWarnWithNumbersAndPoint) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    CFem3D model;
    AddFixedNode(model, 0, 0, 0), AddFixedNode(model, 2, 2, 0), AddFixedNode(model, 0, 2, 0),
        AddFixedNode(model, 2, 0, 0), AddFixedNode(model, 4, 4, 0);
    AddBeam3D(model, 1, 2), AddBeam3D(model, 3, 4), AddBeam3D(model, 2, 5);  // 1 and 2 cross; 1 and 3 share node 2
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.CheckData(), 1);  // the default answer: Yes
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "警告：\n    两杆件相交而未在交点断开，请判断是否计算模型有错误 !\n"
              "      杆件1与杆件2交点坐标:(1.00 1.00 0.00)\n"
              "      如果确实为模型错误，请利用“简图线断线功能”将这两条线在交点打断!\n\n是否继续计算 ?");
    EXPECT_EQ(boxes.Shown()[0].flags & winport::MB_TYPEMASK, winport::MB_YESNO);

    boxes.Clear();
    boxes.QueueAnswer(winport::IDNO);
    EXPECT_EQ(model.CheckData(), 0);

    // Sharing an end only: no box.
    boxes.Clear();
    model.m_elements.erase(model.m_elements.begin() + 1);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    EXPECT_EQ(model.CheckData(), 1);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(Fem3DModelTest, TwentyFiveCrossingsListTheFirstNineteen) {
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    CFem3D model;
    // Five beams along x at y = 1..5 and five along y at x = 1..5.
    for (int i = 1; i <= 5; ++i) AddFixedNode(model, 0, i, 0), AddFixedNode(model, 6, i, 0);
    for (int i = 1; i <= 5; ++i) AddFixedNode(model, i, 0, 0), AddFixedNode(model, i, 6, 0);
    for (int i = 0; i < 10; ++i) AddBeam3D(model, 2 * i + 1, 2 * i + 2);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.CheckData(), 1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const std::string text = boxes.Shown()[0].text;
    int lines = 0;
    for (std::size_t at = 0; (at = text.find("交点坐标", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 19);
    EXPECT_NE(text.find("杆件1与杆件6交点坐标:(1.00 1.00 0.00)"), std::string::npos);
    EXPECT_NE(text.find("杆件4与杆件9交点坐标:(4.00 4.00 0.00)\n      如果"), std::string::npos);  // the 19th
}

TEST(Fem3DModelCrossings, BoxGridFindsWhatTheScanOfAllPairsFinds) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(0.0f, 20.0f), step(-3.0f, 3.0f);
    std::vector<elemsolver::BeamSegment> beams;
    for (int i = 0; i < 400; ++i) {
        const CFPoint a(at(random), at(random), i % 3 ? 0.0f : at(random) * 0.05f);
        beams.push_back({i + 1, a, CFPoint(a.x + step(random), a.y + step(random), a.z)});
    }
    beams.push_back({401, CFPoint(0, 0, 0), CFPoint(20, 20, 0)});  // one long beam across
    const float tol = 0.01f;
    std::vector<std::pair<std::size_t, std::size_t>> scan;
    for (std::size_t j = 0; j < beams.size(); ++j)
        for (std::size_t k = j + 1; k < beams.size(); ++k) {
            CFPoint p;
            if (get_break_point(beams[j].a, beams[j].b, beams[k].a, beams[k].b, tol, p)) scan.emplace_back(j, k);
        }
    ASSERT_GT(scan.size(), 50u);
    const auto found = elemsolver::FindBeamCrossings(beams, tol);
    ASSERT_EQ(found.size(), scan.size());
    for (std::size_t i = 0; i < scan.size(); ++i) {
        EXPECT_EQ(found[i].first, scan[i].first) << i;
        EXPECT_EQ(found[i].second, scan[i].second) << i;
    }
}

// The L of two members a (along x) and b (along y) at right angles,
// clamped at the origin, a vertical load P at the tip.
TEST_F(Fem3DModelTest, LShapedCantileverTipDeflection) {
    const double a = 2.0, b = 1.5, P = -10.0;
    CFem3D model;
    Fix(AddNode(model, 0, 0, 0), {0, 1, 2, 3, 4, 5});
    AddNode(model, a, 0, 0);
    AddNodeLoad(AddNode(model, a, b, 0), 1, {0, 0, P, 0, 0, 0});
    AddBeam3D(model, 1, 2), AddBeam3D(model, 2, 3);
    model.LoadCaseFactors()[0] = 1.0;
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.DealJiaoJie(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(model.Out_Disp(nullptr), 1);
    const double hand = P * (a * a * a + b * b * b) / (3 * kE * kI) + P * a * b * b / (kG * kJ);
    EXPECT_NEAR(model.m_nodes[2]->m_fDisp[2], hand, 1e-6 * std::fabs(hand));
}

// A portal with its girder released at one end: no end moment there, and
// the reactions balance the load.
TEST_F(Fem3DModelTest, PortalWithReleasedGirderEnd) {
    const double h = 3.0, L = 4.0, H = 5.0, V = -7.0;
    CFem3D model;
    Fix(AddNode(model, 0, 0, 0), {0, 1, 2, 3, 4, 5});
    AddNodeLoad(AddNode(model, 0, 0, h), 1, {H, 0, V, 0, 0, 0});
    AddNode(model, L, 0, h);
    Fix(AddNode(model, L, 0, 0), {0, 1, 2, 3, 4, 5});
    AddBeam3D(model, 1, 2), AddBeam3D(model, 2, 3, 0, 1), AddBeam3D(model, 4, 3);
    model.LoadCaseFactors()[0] = 1.0;
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.DealJiaoJie(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(model.Out_Disp(nullptr), 1);
    auto& girder = static_cast<CEleBeam3D&>(*model.m_elements[1]);
    double f[6];
    ASSERT_EQ(girder.GetMidNeiLi(f, L), 1);
    for (int k = 3; k < 6; ++k) EXPECT_NEAR(f[k], 0.0, 1e-9) << k;
    ASSERT_EQ(girder.GetMidNeiLi(f, 0.0), 1);
    EXPECT_GT(std::fabs(f[4]) + std::fabs(f[5]), 1e-3);  // the held end does carry a moment

    std::vector<CFemNode*> supports;
    ASSERT_EQ(model.Get_ZhiFanLi(nullptr, 0, supports), 1);
    ASSERT_EQ(supports.size(), 2u);
    const double applied[3] = {H, 0, V};
    // The stiff axial and shear terms (A large) leave round-off of about
    // 1e-7 relative in the sums.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(supports[0]->m_fReaction[k] + supports[1]->m_fReaction[k], -applied[k], 1e-6 * std::fabs(H))
            << k;
}

// A small frame with a shell for the drawings: a column on a support and a
// triangle at its top.
void BuildDrawnFrame(CFem3D& model) {
    Fix(AddNode(model, 0, 0, 0), {0, 1, 2, 3, 4, 5});
    AddNodeLoad(AddNode(model, 0, 0, 2), 1, {4, 0, 0, 0, 0, 0});
    AddNode(model, 1, 0, 2), AddNode(model, 0, 1, 2);
    Fix(*model.m_nodes[2], {2}), Fix(*model.m_nodes[3], {2});
    AddBeam3D(model, 1, 2);
    AddShell<CEleShellTri3Thick>(model, {2, 3, 4}, 0.2);
}

TEST_F(Fem3DModelTest, SketchAndReactionDrawings) {
    CFem3D model;
    BuildDrawnFrame(model);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    // One case of factor 0 is drawn with factor 1.
    ASSERT_EQ(model.LoadCaseFactors()[0], 0.0);

    auto sketch = NewMem3DDxf();
    ASSERT_EQ(model.Draw_JianTu(sketch.get(), nullptr), 1);
    const std::string log = EntityLog(*sketch);
    EXPECT_NE(log.find("TEXT \"(0.000,0.000,0.000)\""), std::string::npos) << log;  // the support symbols
    EXPECT_NE(log.find("PLINE 0.0,0.0,0.0 0.0,0.0,2000.0 c1"), std::string::npos) << log;  // the beam
    EXPECT_NE(log.find(" c4\n"), std::string::npos) << log;  // the triangle
    EXPECT_EQ(sketch->GetCurColor(), NewMem3DDxf()->GetCurColor());

    auto reactions = NewMem3DDxf();
    ASSERT_EQ(model.Draw_ZhiFanLi(reactions.get(), 0), 1);
    EXPECT_EQ(model.LoadCaseFactors()[0], 1.0);
    const std::string reactionLog = EntityLog(*reactions);
    // The base carries -4 across and the moment 8 of the top load.
    EXPECT_NE(reactionLog.find("TEXT \"-4.0,"), std::string::npos) << reactionLog;
    EXPECT_NE(reactionLog.find("h100.0"), std::string::npos) << reactionLog;
}

TEST_F(Fem3DModelTest, LoadAndResultDrawings) {
    CFem3D model;
    BuildDrawnFrame(model);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);

    auto loads = NewMem3DDxf();
    loads->SetCurColor(5);
    ASSERT_EQ(model.Draw_HeZai(loads.get()), 1);
    const std::string loadLog = EntityLog(*loads);
    EXPECT_NE(loadLog.find(" c1\n"), std::string::npos) << loadLog;  // the node load
    EXPECT_EQ(loads->GetCurColor(), 5);

    auto shape = NewMem3DDxf();
    ASSERT_EQ(model.Draw_Disp(shape.get(), 0, 1.0f, nullptr), 1);
    EXPECT_EQ(model.LoadCaseFactors()[0], 1.0);  // the single case of factor 0 drawn with 1
    EXPECT_NE(EntityLog(*shape).find(" c1\n"), std::string::npos);
    // The column bends under the top load: its moment diagram (kind 9, Mz
    // or My by the section axes) is drawn for one of the two axes.
    std::string diagrams;
    for (int kind : {8, 9}) {
        auto forces = NewMem3DDxf();
        ASSERT_EQ(model.Draw_NeiLi(kind, forces.get(), 0), 1);
        diagrams += EntityLog(*forces);
    }
    EXPECT_NE(diagrams.find(" c1\n"), std::string::npos);
}

TEST_F(Fem3DModelTest, PartSketchColoursShellsByThickness) {
    CFem3D model;
    for (int i = 0; i < 4; ++i) AddNode(model, i % 2, i / 2, 0);
    AddShell<CEleShellTri3Thick>(model, {1, 2, 3}, 0.3);
    AddShell<CEleShellQua4Thick>(model, {1, 2, 4, 3}, 1.2);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    auto dxf = NewMem3DDxf();
    dxf->SetCurColor(7);
    dxf->Push_ENV();
    std::vector<CFemElement*> both{model.m_elements[0].get(), model.m_elements[1].get()};
    ASSERT_EQ(model.Draw_PartJianTu(dxf.get(), both), 1);
    EXPECT_EQ(dxf->GetCurColor(), 7);  // the caller's state restored
    const std::string log = EntityLog(*dxf);
    EXPECT_NE(log.find(" c0\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" c2\n"), std::string::npos) << log;
}

}  // namespace

}  // namespace fem3d_model_test
