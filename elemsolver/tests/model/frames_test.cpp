// Frames solved through Calculate and checked against hand solutions.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "calcframe/messages.h"
#include "support/model_builders.h"
#include "support/scratch_work.h"

namespace {

using namespace femtest;

// Shared pattern of these tests: build a small model by hand, link elements to nodes with
// SetNodeInElement, solve with Calculate, combine the load cases into displacements with Out_Disp,
// then compare with a closed-form answer. Displacements and reactions belong to the factors of the
// latest Out_Disp, so that call comes before they are read. SetUp clears the message state because
// it is shared between tests, and the mechanism test counts the warnings it finds there.
class FemFramesTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }
    ScratchWork work_;
};

// Two bars meeting at C(4, 3), pinned at A(0, 0) and B(4, 0), C pulled
// by 10 along x; A also carries a load of (1, 2); node D is used by no bar.
void BuildTwoBarTruss(TestModel& model) {
    MakePlaneTruss(model);
    // Bars, loads and reactions name nodes from 1 in the order of the AddNode calls, while m_nodes
    // is indexed from 0: A is node 1 and m_nodes[0], C is node 3 and m_nodes[2].
    Fix(AddNode(model, 0, 0), {0, 1});
    Fix(AddNode(model, 4, 0), {0, 1});
    AddNodeLoad(AddNode(model, 4, 3), 1, {10, 0});
    AddNodeLoad(AddNode(model, 9, 9), 1, {5, 5});
    AddNodeLoad(*model.m_nodes[0], 1, {1, 2});
    AddBar(model, 1, 3, 1000);
    AddBar(model, 2, 3, 1000);
}

TEST_F(FemFramesTest, DeterminateTrussGivesDisplacementsForcesAndReactions) {
    TestModel model;
    BuildTwoBarTruss(model);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    // Out_Disp takes one factor per load case; with a single case the address of one double is
    // enough.
    const double one = 1.0;
    ASSERT_EQ(model.Out_Disp(&one), 1);

    // N_AC = 12.5 (tension), N_BC = -7.5; u_C from the two elongations.
    const CFemNode& c = *model.m_nodes[2];
    // The elongations are 12.5 * 5 / 1000 = 0.0625 for AC and -7.5 * 3 / 1000 = -0.0225 for BC. BC
    // is vertical, so v = -0.0225; along AC, 0.8 u + 0.6 v = 0.0625 then gives u = 0.095.
    EXPECT_NEAR(c.m_fDisp[0], 0.095, 1e-12);
    EXPECT_NEAR(c.m_fDisp[1], -0.0225, 1e-12);
    double forces[4];
    ASSERT_EQ(model.m_elements[0]->GetJieDianLi(forces), 1);
    // Entries 2 and 3 are the force at the bar's second end along the global axes: 12.5 * (0.8,
    // 0.6) = (10, 7.5).
    EXPECT_NEAR(forces[2], 10.0, 1e-9);
    EXPECT_NEAR(forces[3], 7.5, 1e-9);
    ASSERT_EQ(model.m_elements[1]->GetJieDianLi(forces), 1);
    EXPECT_NEAR(forces[3], -7.5, 1e-9);

    // Reactions: the loaded support gives its bar forces minus its load.
    double a[6], b[6];
    ASSERT_EQ(model.GetNodeZhiFanLi(1, a), 1);
    ASSERT_EQ(model.GetNodeZhiFanLi(2, b), 1);
    EXPECT_NEAR(a[0], -10.0 - 1.0, 1e-9);
    EXPECT_NEAR(a[1], -7.5 - 2.0, 1e-9);
    EXPECT_NEAR(b[0], 0.0, 1e-9);
    EXPECT_NEAR(b[1], 7.5, 1e-9);
    // Global equilibrium: the supports must balance the pull at C and the load placed directly on
    // A. The load on the unused node D takes no part in the sum.
    EXPECT_NEAR(a[0] + b[0] + 10.0 + 1.0, 0.0, 1e-9);
    EXPECT_NEAR(a[1] + b[1] + 2.0, 0.0, 1e-9);

    // The unused node has no equations and does not move.
    const CFemNode& d = *model.m_nodes[3];
    EXPECT_EQ(d.m_nEq[0], -1);
    EXPECT_EQ(d.m_nEq[1], -1);
    EXPECT_EQ(d.m_fDisp[0], 0.0);
    // C's two freedoms are the only equations: both freedoms of A and of B are fixed, and D has
    // none.
    EXPECT_EQ(model.m_nEquationNum, 2);
}

// A cantilever of four beams along x, fixed at x = 0, tip load P.
void BuildCantilever(TestModel& model, double EI) {
    MakePlaneFrame(model);
    for (int i = 0; i <= 4; ++i) AddNode(model, i, 0);
    // Freedom indices are 0 and 1 for the translations and 2 for the rotation, so this clamps the
    // end completely.
    Fix(*model.m_nodes[0], {0, 1, 2});
    for (int i = 1; i <= 4; ++i) AddBeam(model, i, i + 1, 1e6, EI);
}

TEST_F(FemFramesTest, CantileverTipDeflectionIsPL3Over3EI) {
    TestModel model;
    const double EI = 2000.0, P = -10.0, L = 4.0;
    BuildCantilever(model, EI);
    AddNodeLoad(*model.m_nodes[4], 1, {0, P, 0});
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    ASSERT_EQ(model.Out_Disp(&one), 1);
    const CFemNode& tip = *model.m_nodes[4];
    // The value is -10 * 64 / 6000 = -0.10667. A load acting only at a node makes the beam
    // solution exact there, so four elements must meet the formula to rounding and not merely
    // approach it.
    EXPECT_NEAR(tip.m_fDisp[1], P * L * L * L / (3 * EI), 1e-12);
    // θ = -dv/dx: rotations and moments turn against the slope's sense.
    EXPECT_NEAR(tip.m_fDisp[2], -P * L * L / (2 * EI), 1e-12);
    double reaction[3];
    ASSERT_EQ(model.GetNodeZhiFanLi(1, reaction), 1);
    EXPECT_NEAR(reaction[1], -P, 1e-9);
    // The clamp moment is P * L = -40, in the same turning sense as the rotation checked above.
    EXPECT_NEAR(reaction[2], P * L, 1e-9);
}

TEST_F(FemFramesTest, InclinedRollerReactionIsInNodeAxes) {
    // Triangle A(0, 0) pinned, B(4, 0) on a roller whose surface rises at
    // 30 degrees (local y fixed), C(2, 2) loaded with (0, -10). Moments
    // about A: 4 R cos(30) = 20.
    TestModel model;
    MakePlaneTruss(model);
    const double angle = std::numbers::pi / 6;
    Fix(AddNode(model, 0, 0), {0, 1});
    // The reference stays usable while more nodes are added, because m_nodes holds pointers to the
    // nodes and not the nodes themselves.
    CFemNode& b = AddNode(model, 4, 0);
    // AddOneCoordinate returns the number of the new system. Once it is stored in m_nCoord, the
    // fixed freedom 1 below means the normal of the inclined surface and no longer global y.
    b.m_nCoord = model.AddOneCoordinate(angle, 0, 0);
    Fix(b, {1});
    AddNodeLoad(AddNode(model, 2, 2), 1, {0, -10});
    AddBar(model, 1, 2, 1000);
    AddBar(model, 1, 3, 1000);
    AddBar(model, 2, 3, 1000);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    ASSERT_EQ(model.Out_Disp(&one), 1);
    double reaction[2];
    ASSERT_EQ(model.GetNodeZhiFanLi(2, reaction), 1);
    EXPECT_NEAR(reaction[0], 0.0, 1e-9);
    // Entry 1 is the force normal to the roller, 5 / cos(30) = 5.7735; entry 0, along the surface,
    // must vanish. The displacements checked next are in global axes, so they are projected onto
    // the normal by hand.
    EXPECT_NEAR(reaction[1], 5.0 / std::cos(angle), 1e-9);
    // B moves along the roller only.
    EXPECT_NEAR(-std::sin(angle) * b.m_fDisp[0] + std::cos(angle) * b.m_fDisp[1], 0.0, 1e-12);
}

TEST_F(FemFramesTest, MasterSlaveLinkEqualsMergedNode) {
    // Solves the same two-beam cantilever with one shared middle node or with two coincident nodes
    // tied by a relation, and returns the tip's three displacements. It uses EXPECT throughout
    // because the ASSERT macros cannot be used in a function that returns a value.
    auto solve = [](bool linked) {
        TestModel model;
        MakePlaneFrame(model);
        Fix(AddNode(model, 0, 0), {0, 1, 2});
        AddNode(model, 2, 0);
        if (linked) AddNode(model, 2, 0);
        AddNodeLoad(AddNode(model, 5, 0), 1, {3, -10, 4});
        AddBeam(model, 1, 2, 1e4, 500);
        // With the extra node at (2, 0) the second beam runs from 3 to 4 and not from 2 to 3, so
        // the relation is the only connection between the two beams.
        AddBeam(model, linked ? 3 : 2, linked ? 4 : 3, 2e4, 800);
        if (linked) {
            auto relation = std::make_unique<CFemZhuCongGuanXi>();
            relation->m_nMaster = 2;
            relation->m_slaves = {3};
            // All three freedoms of slave 3 follow master 2. Leaving one out would put a release
            // into the joint, and the result would differ from the merged node.
            relation->m_nFreeNum = 3;
            relation->m_nFree[0] = 0;
            relation->m_nFree[1] = 1;
            relation->m_nFree[2] = 2;
            model.m_relations.push_back(std::move(relation));
        }
        EXPECT_EQ(model.SetNodeInElement(), 1);
        EXPECT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
        const double one = 1.0;
        model.Out_Disp(&one);
        const CFemNode& tip = *model.m_nodes.back();
        return std::vector<double>(tip.m_fDisp, tip.m_fDisp + 3);
    };
    const auto merged = solve(false), linked = solve(true);
    // The tolerance is relative to the merged value, with a tiny absolute floor so that a
    // component equal to zero can still pass.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(linked[k], merged[k], 1e-12 * std::fabs(merged[k]) + 1e-15);
}

TEST_F(FemFramesTest, NodalSpringEqualsSpringBar) {
    const double k = 50.0;
    // Both variants hold node 2 in y with stiffness 50, once by a nodal spring and once by a
    // vertical bar. The horizontal bar alone gives no stiffness in y, so without either the model
    // would be a mechanism.
    auto solve = [k](bool spring) {
        TestModel model;
        MakePlaneTruss(model);
        Fix(AddNode(model, 0, 0), {0, 1});
        CFemNode& b = AddNode(model, 2, 0);
        AddNodeLoad(b, 1, {3, -4});
        AddBar(model, 1, 2, 1000);
        if (spring) {
            b.AddYueShu(1, YUESHU_SPRING, k);
        } else {
            Fix(AddNode(model, 2, -1), {0, 1});
            // The bar is 1 long, so a section stiffness of k * 1.0 gives the axial stiffness k.
            AddBar(model, 2, 3, k * 1.0);
        }
        EXPECT_EQ(model.SetNodeInElement(), 1);
        EXPECT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
        const double one = 1.0;
        model.Out_Disp(&one);
        return std::vector<double>(model.m_nodes[1]->m_fDisp, model.m_nodes[1]->m_fDisp + 2);
    };
    const auto withSpring = solve(true), withBar = solve(false);
    // In x only the horizontal bar resists, with 1000 / 2 = 500, so u = 3 / 500 = 0.006; in y, v =
    // -4 / 50 = -0.08.
    EXPECT_NEAR(withSpring[0], 3.0 / 500.0, 1e-12);
    EXPECT_NEAR(withSpring[1], -4.0 / k, 1e-12);
    EXPECT_NEAR(withSpring[0], withBar[0], 1e-12);
    EXPECT_NEAR(withSpring[1], withBar[1], 1e-12);
}

TEST_F(FemFramesTest, PrescribedDisplacementIsReproducedExactly) {
    TestModel model;
    MakePlaneTruss(model);
    Fix(AddNode(model, 0, 0), {0, 1});
    CFemNode& b = AddNode(model, 2, 0);
    b.AddYueShu(0, YUESHU_GIVEN_DISP, 0.01);
    Fix(b, {1});
    AddBar(model, 1, 2, 1000);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    ASSERT_EQ(model.Out_Disp(&one), 1);
    // Compared without tolerance: the given value has to come back bit for bit, not as the result
    // of a division in the solver.
    EXPECT_EQ(b.m_fDisp[0], 0.01);
    double reaction[2];
    ASSERT_EQ(model.GetNodeZhiFanLi(2, reaction), 1);
    // The force needed to hold the displacement is the bar's stiffness times the movement: 1000 /
    // 2 * 0.01 = 5.
    EXPECT_NEAR(reaction[0], 1000 * 0.01 / 2, 1e-9);
}

TEST_F(FemFramesTest, FreedomWithoutElementKeepsItsOwnDiagonal) {
    // Truss bars in a frame model: no bar reaches the rotations, so each
    // rotation's column holds its diagonal alone; springs hold them.
    TestModel model;
    MakePlaneFrame(model);
    Fix(AddNode(model, 0, 0), {0, 1, 2});
    CFemNode& b = AddNode(model, 2, 0);
    Fix(b, {1});
    b.AddYueShu(2, YUESHU_SPRING, 40.0);
    AddNodeLoad(b, 1, {5, 0, 8});
    AddBar(model, 1, 2, 1000);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const double one = 1.0;
    ASSERT_EQ(model.Out_Disp(&one), 1);
    // The two freedoms are uncoupled: the bar gives 5 * 2 / 1000 = 0.01 along x, and the spring
    // alone gives 8 / 40 = 0.2 for the rotation.
    EXPECT_NEAR(b.m_fDisp[0], 5.0 * 2 / 1000, 1e-12);
    EXPECT_NEAR(b.m_fDisp[2], 8.0 / 40.0, 1e-12);
}

TEST_F(FemFramesTest, MechanismIsSolvedWithOneWarningNamingTheFreedom) {
    // Pinned at node 1 only: the beam may turn about it.
    TestModel model;
    MakePlaneFrame(model);
    // The rotation of node 1 is left free and becomes equation 1; node 2 takes equations 2 to 4.
    // The rigid turn shows up at the last pivot, which is why the warning names U[4] and the third
    // freedom of the node at (2, 0, 0).
    Fix(AddNode(model, 0, 0), {0, 1});
    AddNodeLoad(AddNode(model, 2, 0), 1, {1, 0, 0});
    AddBeam(model, 1, 2, 1000, 100);
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    std::vector<std::string> warnings;
    for (const auto& line : InfoLines())
        if (line.find("警告") != std::string::npos) warnings.push_back(line);
    ASSERT_EQ(warnings.size(), 1u);
    // rfind with position 0 tests for a prefix. The text stops at the equals sign because the
    // pivot value printed after it is only rounding residue.
    EXPECT_EQ(warnings[0].rfind("\n\n警告：\n\n    三角分解时，结构总刚矩阵对角元U[4]=", 0), 0u);
    EXPECT_NE(warnings[0].find("    2.请检查节点(2.000 0.000 0.000)的第3个自由度(θz)是否未被约束。\n"),
              std::string::npos);
    EXPECT_NE(warnings[0].find("    3.请检查结构是否为可动体系。\n"), std::string::npos);
    const double one = 1.0;
    ASSERT_EQ(model.Out_Disp(&one), 1);
    // The load pulls along the beam, so the free turn about node 1 does not disturb this result: 1
    // * 2 / 1000 = 0.002.
    EXPECT_NEAR(model.m_nodes[1]->m_fDisp[0], 1.0 * 2 / 1000, 1e-12);
}

TEST_F(FemFramesTest, LoadCasesAndFactors) {
    // Two equal cases give identical vectors; factors 0 give no movement.
    TestModel model;
    BuildTwoBarTruss(model);
    model.SetLoadCaseNum(2);
    AddNodeLoad(*model.m_nodes[2], 2, {10, 0});
    AddNodeLoad(*model.m_nodes[0], 2, {1, 2});
    AddNodeLoad(*model.m_nodes[3], 2, {5, 5});
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    const int neq = model.m_nEquationNum;
    // After Calculate, m_loads holds the solved vectors one case after another, with
    // m_nEquationNum entries each.
    const std::vector<double> first(model.m_loads.begin(), model.m_loads.begin() + neq);
    const std::vector<double> second(model.m_loads.begin() + neq, model.m_loads.end());
    EXPECT_EQ(first, second);
    ASSERT_EQ(model.Out_Disp(nullptr), 1);  // the model's own factors: all 0
    EXPECT_EQ(model.m_nodes[2]->m_fDisp[0], 0.0);
    EXPECT_EQ(model.m_nodes[2]->m_fDisp[1], 0.0);
}

TEST_F(FemFramesTest, TwoHundredFiftyCasesCombine) {
    // Case c pulls the tip down by c; the factors combine cases freely.
    constexpr int kCases = 250;
    TestModel model;
    const double EI = 2000.0, L = 4.0;
    BuildCantilever(model, EI);
    model.SetLoadCaseNum(kCases);
    for (int c = 1; c <= kCases; ++c) AddNodeLoad(*model.m_nodes[4], c, {0, -double(c), 0});
    ASSERT_EQ(model.SetNodeInElement(), 1);
    ASSERT_EQ(model.Calculate(nullptr, nullptr, nullptr), 1);
    std::vector<double> factors(kCases);
    double combined = 0.0;
    for (int c = 1; c <= kCases; ++c) {
        // Gives factors of both signs, such as 0.001 for case 1, 1.002 for case 2 and -0.997 for
        // case 3. A case that is skipped or given its neighbour's factor would change the sum.
        factors[c - 1] = (c % 3) - 1.0 + c * 1e-3;
        // Adds up the tip load that the combination stands for; since the solution is linear, the
        // formula for one load then applies to all 250.
        combined += factors[c - 1] * -c;
    }
    ASSERT_EQ(model.Out_Disp(factors.data()), 1);
    EXPECT_NEAR(model.m_nodes[4]->m_fDisp[1], combined * L * L * L / (3 * EI), 1e-9);
    double reaction[3];
    ASSERT_EQ(model.GetNodeZhiFanLi(1, reaction), 1);
    EXPECT_NEAR(reaction[1], -combined, 1e-7);
    // The model's own store holds one factor per case as well.
    ASSERT_EQ(model.LoadCaseFactors().size(), static_cast<std::size_t>(kCases));
    // The other stored factors are still 0, so only case 250 contributes: -250 * 64 / 6000 =
    // -2.6667.
    model.LoadCaseFactors()[kCases - 1] = 1.0;
    ASSERT_EQ(model.Out_Disp(nullptr), 1);
    EXPECT_NEAR(model.m_nodes[4]->m_fDisp[1], -kCases * L * L * L / (3 * EI), 1e-9);
}

}  // namespace
