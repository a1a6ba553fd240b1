// Results at points of the 3D driver on hand-made shells and beams: the
// shell holding a point (shared edges, the nearest centroid), node
// averages across members by their normals, the reaction weights and the
// beam holding a fraction of a straight or an arc member.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"

namespace results3d_points_test {

using Corner = std::array<double, 3>;

// A driver whose arrays hold the nodes and elements made through it; a
// corner already made is shared.
struct Mesh {
    CFemDataEasy3D model;
    CFemEasy3D driver;
    std::vector<CFemElement*> list;
    Mesh() { driver.m_pFemData = &model; }
    CFemNode* Node(const Corner& c) {
        for (const auto& n : driver.m_nodes)
            if (n->m_x == c[0] && n->m_y == c[1] && n->m_z == c[2]) return n.get();
        auto node = std::make_unique<CFemNode>(6);
        node->m_x = c[0], node->m_y = c[1], node->m_z = c[2];
        node->m_nNum = static_cast<int>(driver.m_nodes.size()) + 1;
        driver.m_nodes.push_back(std::move(node));
        return driver.m_nodes.back().get();
    }
    template <class Element>
    Element* Add(const std::vector<Corner>& corners, int owner = 1) {
        auto element = std::make_unique<Element>();
        for (const auto& c : corners) {
            CFemNode* node = Node(c);
            element->m_nodes.push_back(node);
            node->m_elements.push_back(element.get());
        }
        element->m_nNum = static_cast<int>(driver.m_elements.size()) + 1;
        element->m_nOwnerID = owner;
        Element* made = element.get();
        list.push_back(made);
        driver.m_elements.push_back(std::move(element));
        return made;
    }
    CEleShellTri3Thick* Tri(const std::vector<Corner>& corners, int owner = 1) {
        auto* e = Add<CEleShellTri3Thick>(corners, owner);
        e->m_fE = 3e7, e->m_fMu = 0.3, e->m_fThick = 0.2;
        return e;
    }
    CFemElement* At(double x, double y, double z) {
        CFemElement* found = nullptr;
        driver.GetFemElement(&list, nullptr, found, x, y, z);
        return found;
    }
};

TEST(FemResults3DPoints, SharedEdgeFirstThenNearestCentroidWithinATenth) {
    Mesh m;
    CFemElement* left = m.Tri({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    CFemElement* right = m.Tri({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    CFemElement* quad = m.Add<CEleShellQua4Thick>({{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}});
    EXPECT_EQ(m.At(0.5, 0.5, 0.0), left) << "a shared edge goes to the first in the list";
    EXPECT_EQ(m.At(0.8, 0.8, 0.009), right) << "within 0.01 of the plane";
    EXPECT_EQ(m.At(2.5, 0.2, 0.0), quad);
    // Off the plane: the centroid (2/3, 2/3, 0) of the second answers
    // within 0.1, not beyond.
    EXPECT_EQ(m.At(2.0 / 3, 2.0 / 3, 0.05), right);
    EXPECT_EQ(m.At(2.0 / 3, 2.0 / 3, 0.12), nullptr);
    double out[8] = {1, 1, 1, 1, 1, 1, 1, 1}, reaction = 1.0;
    m.driver.GetMidNeiLi(&m.list, nullptr, out, 5.0, 5.0, 0.0, &reaction);
    for (double v : out) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(reaction, 0.0);
    double disp[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(m.driver.GetMidWeiYi(nullptr, disp, 5.0, 5.0, 0.0, 0, &m.list), 1);
    for (double v : disp) EXPECT_EQ(v, 0.0);
}

// Node averages at the shared node (1, 0, 0) of a shell of member 1 and a
// neighbour: of the same member, of another facing the other way, and of
// another at a right angle.
TEST(FemResults3DPoints, NeighboursEnterTheAverageByTheirNormals) {
    struct Case {
        const char* what;
        std::vector<Corner> neighbour;
        int owner;
        double sign;
    };
    const Case cases[] = {
        {"same member, reversed normal: no sign", {{1, 0, 0}, {2, 0, 0}, {1, -1, 0}}, 1, 1.0},
        {"other member, reversed normal", {{1, 0, 0}, {2, 0, 0}, {1, -1, 0}}, 2, -1.0},
        {"other member, aligned", {{1, 0, 0}, {1, -1, 0}, {2, 0, 0}}, 2, 1.0},
        {"other member at a right angle", {{1, 0, 0}, {2, 0, 0}, {1, 0, 1}}, 2, 0.0},
    };
    for (const Case& c : cases) {
        Mesh m;
        CEleShellTri3Thick* own = m.Tri({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        CEleShellTri3Thick* other = m.Tri(c.neighbour, c.owner);
        for (const auto& n : m.driver.m_nodes)
            for (int d = 0; d < 6; ++d) n->m_fDisp[d] = 1e-3 * (n->m_x + 2 * n->m_y + 3 * n->m_z + d + 1);
        CJsMianGouJian3D member;
        member.m_nID = 1;
        double rowsOwn[24], rowsOther[24], out[8];
        own->GetNodeNeiLi(rowsOwn, 0);
        other->GetNodeNeiLi(rowsOther, 0);
        m.driver.GetNodeNeiLiEven(own, &member, out, 1.0, 0.0, 0.0);
        for (int k = 0; k < 8; ++k) {
            const double expected = (rowsOwn[8 + k] + c.sign * rowsOther[k]) / 2;
            EXPECT_NEAR(out[k], expected, 1e-9 * (1 + std::fabs(rowsOwn[8 + k]))) << c.what << " component " << k;
        }
        EXPECT_GT(std::fabs(rowsOther[0]) + std::fabs(rowsOther[3]), 0.0) << "the neighbour has forces";
    }
}

TEST(FemResults3DPoints, ReactionWeightsSumToOneInsideAndOut) {
    Mesh m;
    // Clockwise in its own frame or not, the weights keep their sum.
    CFemElement* e = m.Tri({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}});
    m.driver.SetLoadCaseNum(2);
    m.driver.LoadCaseFactors()[0] = 0.005;
    m.driver.LoadCaseFactors()[1] = 1.0;
    for (const auto& n : m.driver.m_nodes) n->m_caseValues = {100.0, 10.0 + n->m_x + 3 * n->m_y};
    // Linear values are reproduced, inside and beyond the corners.
    EXPECT_NEAR(m.driver.GetZhiFanLi(e, 0.5, 0.5, 0.0), 12.0, 1e-12);
    EXPECT_NEAR(m.driver.GetZhiFanLi(e, 3.0, 1.0, 0.0), 16.0, 1e-12);
    m.driver.LoadCaseFactors()[1] = 0.01;  // no factor above 0.01: the first case
    EXPECT_NEAR(m.driver.GetZhiFanLi(e, 0.5, 0.5, 0.0), 100.0, 1e-12);
}

TEST(FemResults3DPoints, BeamHoldingAFractionOfStraightAndArcMembers) {
    Mesh m;
    CJsNode3D s, e;
    CJsLine3D line;
    line.m_pNode[0] = &s, line.m_pNode[1] = &e;
    CJsLineGouJian3D member;
    member.m_pJsLine = &line;
    s.m_fx = 0, e.m_fx = 2;
    CFemElement* first = m.Add<CEleBeam3D>({{0, 0, 0}, {1, 0, 0}});
    CFemElement* second = m.Add<CEleBeam3D>({{2, 0, 0}, {1, 0, 0}});
    member.m_cFemEle = {first, second};
    CFemElement* found = nullptr;
    double local = -1.0;
    EXPECT_EQ(m.driver.GetFemElement(&member, found, 0.25, local), 1);
    EXPECT_EQ(found, first);
    EXPECT_NEAR(local, 0.5, 1e-12);
    m.driver.GetFemElement(&member, found, 0.6, local);
    EXPECT_EQ(found, second);
    EXPECT_NEAR(local, 0.8, 1e-12) << "measured from the element's first node";
    EXPECT_EQ(m.driver.GetFemElement(&member, found, 1.5, local), 0);
    EXPECT_EQ(found, nullptr);

    // A quarter arc about the origin from -45° to 45°: through the angle 0.
    const double r = 1.0, q = std::numbers::pi / 4;
    Mesh a;
    s.m_fx = r * std::cos(-q), s.m_fy = r * std::sin(-q);
    e.m_fx = r * std::cos(q), e.m_fy = r * std::sin(q);
    line.m_nLineType = 1, line.m_bArc = 1;
    CFemElement* low = a.Add<CEleBeam3D>({{s.m_fx, s.m_fy, 0}, {1, 0, 0}});
    CFemElement* high = a.Add<CEleBeam3D>({{1, 0, 0}, {e.m_fx, e.m_fy, 0}});
    member.m_cFemEle = {low, high};
    a.driver.GetFemElement(&member, found, 0.1, local);
    EXPECT_EQ(found, low) << "below the angle 0";
    EXPECT_NEAR(local, 0.2, 1e-9);
    a.driver.GetFemElement(&member, found, 0.75, local);
    EXPECT_EQ(found, high);
    EXPECT_NEAR(local, 0.5, 1e-9);
}

}  // namespace results3d_points_test
