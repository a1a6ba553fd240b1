// Line members as 3D beams: rigid portions from the cover, releases, self
// weight in every direction, and closed forms of cantilevers.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "elemsolver/beam3d_fenbu_load.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/fem_node.h"
#include "loads3d/loads3d_models.h"

namespace loads3d_beams_test {

using drive3dtest::ModelBuilder;
using loads3dtest::Cantilever;
using loads3dtest::Fill;
using loads3dtest::NodeAt;
using loads3dtest::Solve;

// The cast is unchecked: it holds only for members whose elements are CEleBeam3D. An index past
// the last element throws from at().
const CEleBeam3D& BeamOf(const CJsLineGouJian3D& member, std::size_t k) {
    return static_cast<const CEleBeam3D&>(*member.m_cFemEle.at(k));
}

TEST(FemFill3DBeams, CoverSetsRigidEndsAndStiffOutsideSegments) {
    struct Case {
        double length, pos0, pos1;
        std::size_t elements;
        std::vector<std::array<double, 4>> rigidAndFactor;  // r0, flexible, r1, E factor
    };
    // m_fPos gives the start and the length of the flexible stretch as shares of the member. On
    // length 4, 0.25 and 0.5 leave 1 to 3 flexible, so the first and last elements lie wholly
    // outside it and get 1e5 times the modulus instead of rigid ends. On length 2, 0.3 puts the
    // border at 0.6, inside the first element, which keeps its modulus and takes a rigid start of
    // 0.6.
    const Case cases[] = {
        {4.0, 0.25, 0.5, 4, {{0, 1, 0, 1e5}, {0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1e5}}},
        {2.0, 0.3, 0.7, 2, {{0.6, 0.4, 0, 1}, {0, 1, 0, 1}}},
    };
    for (const Case& c : cases) {
        ModelBuilder b;
        CJsLineGouJian3D* member = b.Beam(b.Straight(b.Point(0, 0, 0), b.Point(c.length, 0, 0), 1.0));
        member->m_fPos[0] = c.pos0;
        member->m_fPos[1] = c.pos1;
        ASSERT_EQ(b.Prepare(), 1);
        CFemEasy3D driver;
        ASSERT_EQ(Fill(driver, b.model), 1);
        ASSERT_EQ(member->m_cFemEle.size(), c.elements);
        for (std::size_t k = 0; k < c.elements; ++k) {
            const CEleBeam3D& beam = BeamOf(*member, k);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(beam.m_fRigid[i], c.rigidAndFactor[k][i], 1e-12) << k;
            EXPECT_DOUBLE_EQ(beam.m_fModulus, member->m_fE * c.rigidAndFactor[k][3]) << k;
            EXPECT_EQ(beam.m_nNum, static_cast<int>(k) + 1);
        }
    }
}

TEST(FemFill3DBeams, HingesReleaseOnlyTheMemberEnds) {
    ModelBuilder b;
    CJsLineGouJian3D* member = b.Beam(b.Straight(b.Point(0, 0, 0), b.Point(3, 0, 0), 1.0));
    member->m_bJiao[0] = member->m_bJiao[1] = 1;
    member->m_fA[1] = 0.3;  // the area grows along the member
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    const std::size_t n = member->m_cFemEle.size();
    // At least three elements, so that one of them touches no member end and must stay unreleased.
    ASSERT_GE(n, 3u);
    for (std::size_t k = 0; k < n; ++k) {
        EXPECT_EQ(BeamOf(*member, k).m_nRelease[0], k == 0 ? 1 : 0) << k;
        EXPECT_EQ(BeamOf(*member, k).m_nRelease[1], k + 1 == n ? 1 : 0) << k;
        // The area is taken at the middle of the element: three elements between 0.1 and 0.3 would
        // get 0.1333, 0.2 and 0.2667.
        EXPECT_NEAR(BeamOf(*member, k).m_fArea, 0.1 + 0.2 * (k + 0.5) / static_cast<double>(n), 1e-12);
    }
    ASSERT_EQ(member->m_cFemNode.size(), n + 1);
    EXPECT_EQ(member->m_cFemNode.back(), NodeAt(driver, 3, 0, 0));
}

TEST(FemFill3DBeams, SelfWeightIsVerticalInEveryDirection) {
    // Members along axes, in plan, inclined and vertical, with and
    // without a roll: the weight loads nothing sideways. 8 * 0.1 = 0.8 per
    // metre: light weights count too.
    const double directions[4][3] = {{3, 0, 0}, {2, 2, 0}, {2, 1, 2}, {0, 0, 3}};
    for (const auto& d : directions)
        for (double roll : {0.0, std::numbers::pi / 6.0}) {
            ModelBuilder b;
            CJsLineGouJian3D* member = Cantilever(b, d[0], d[1], d[2], 0.5);
            member->m_fGama = 8.0;
            // The roll turns the section about the member's own axis; the weight must stay along
            // global Z all the same.
            member->m_fRollAngle = roll;
            ASSERT_EQ(b.Prepare(), 1);
            CFemEasy3D driver;
            ASSERT_TRUE(Solve(driver, b.model));
            const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            const double weight = 8.0 * 0.1 * length;
            const auto r = loads3dtest::ReactionSums(driver);
            EXPECT_NEAR(r[0], 0.0, 1e-9 * weight) << d[0] << d[1] << d[2] << " roll " << roll;
            EXPECT_NEAR(r[1], 0.0, 1e-9 * weight);
            EXPECT_NEAR(r[2], weight, 1e-9 * weight);
            // The weight's moment about the root: the mid-point's arm.
            EXPECT_NEAR(r[3], weight * d[1] / 2.0, 1e-9 * weight * length);
            // The weight W acts downwards at the mid-point, so its moment about the origin is (-W
            // y, W x, 0) and the reactions hold the opposite. For (3, 0, 0) W is 2.4 and r[4] is
            // -3.6.
            EXPECT_NEAR(r[4], -weight * d[0] / 2.0, 1e-9 * weight * length);
        }
}

TEST(FemFill3DBeams, WeightBelowTheToleranceIsNone) {
    ModelBuilder b;
    CJsLineGouJian3D* member = Cantilever(b, 2, 0, 0, 1.0);
    // 0.005 over an area of 0.1 is 0.0005 per metre, which has to leave no load record on any
    // element, while the 0.8 of the test above is kept.
    member->m_fGama = 0.005;
    ASSERT_EQ(b.Prepare(), 1);
    CFemEasy3D driver;
    ASSERT_EQ(Fill(driver, b.model), 1);
    for (const CFemElement* e : member->m_cFemEle) EXPECT_TRUE(e->m_loads.empty());
}

// Vertical displacement of the node at this place. A missing node gives 0, so the comparison with
// a non-zero closed form fails instead of crashing.
double TipDeflection(CFemEasy3D& driver, double x, double y, double z) {
    const CFemNode* tip = NodeAt(driver, x, y, z);
    return tip ? tip->m_fDisp[2] : 0.0;
}

// The beams deform in shear too: a large area makes them slender.
void Slender(CJsLineGouJian3D* member) { member->m_fA[0] = member->m_fA[1] = 100.0; }

TEST(FemFill3DBeams, CantileversMeetTheirClosedForms) {
    // E, I, G and J are not set on the members here: they have to match what the model builder
    // gives them, or the closed forms do not apply.
    const double P = -1000.0, E = 3e10, I = 1e-3, G = 1.2e10, J = 1e-3;
    {
        // The L-shaped cantilever: bending of both legs and the torsion of
        // the first by the second.
        ModelBuilder b;
        const double a = 3.0, c = 2.0;
        CJsNode3D* root = b.Point(0, 0, 0);
        loads3dtest::Fix(root);
        CJsNode3D* corner = b.Point(a, 0, 0);
        CJsNode3D* tip = b.Point(a, c, 0);
        Slender(b.Beam(b.Straight(root, corner, 0.5)));
        Slender(b.Beam(b.Straight(corner, tip, 0.5)));
        auto load = std::make_unique<CJsNodeLoad3D>();
        load->m_nGongKuangHao = 1;
        load->m_fP[2] = P;
        tip->m_cLoad.push_back(std::move(load));
        ASSERT_EQ(b.Prepare(), 1);
        CFemEasy3D driver;
        ASSERT_TRUE(Solve(driver, b.model));
        // With these numbers bending gives 35 P / 9e7, about -0.00039, and the twist of the first
        // leg over the arm c gives 12 P / 1.2e7 = -0.001.
        const double expected = P * (a * a * a + c * c * c) / (3 * E * I) + P * a * c * c / (G * J);
        EXPECT_NEAR(TipDeflection(driver, a, c, 0), expected, 1e-4 * std::fabs(expected));
        const auto r = loads3dtest::ReactionSums(driver);
        EXPECT_NEAR(r[2], -P, 1e-9 * std::fabs(P));
    }
    {
        // Rigid first and last quarters.
        ModelBuilder b;
        const double L = 4.0;
        CJsLineGouJian3D* member = Cantilever(b, L, 0, 0, 1.0);
        Slender(member);
        member->m_fPos[0] = 0.25;
        member->m_fPos[1] = 0.5;
        auto load = std::make_unique<CJsNodeLoad3D>();
        load->m_nGongKuangHao = 1;
        load->m_fP[2] = P;
        // The tip is the last point of the model at this moment; a point added before this line
        // would take the load instead.
        b.model.m_cNode.back()->m_cLoad.push_back(std::move(load));
        ASSERT_EQ(b.Prepare(), 1);
        CFemEasy3D driver;
        ASSERT_TRUE(Solve(driver, b.model));
        // Only the middle half bends: integrating P (L - x)² / (E I) from L / 4 to 3 L / 4 gives
        // (27 - 1) / 64 = 0.40625 of the plain cantilever's deflection. The outer quarters are 1e5
        // times stiffer rather than truly rigid, which adds only about 1.5e-5 of the result.
        const double expected = 0.40625 * P * L * L * L / (3 * E * I);
        EXPECT_NEAR(TipDeflection(driver, L, 0, 0), expected, 1e-3 * std::fabs(expected));
    }
}

}  // namespace loads3d_beams_test
