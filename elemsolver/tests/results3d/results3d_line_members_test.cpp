// Results of line members of a solved 3D model: cantilevers along the six
// axis directions against their closed forms, the jump at a concentrated
// load, the fractions and scale of the force diagram, the displacement
// diagram, and the model's own element locator.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "calcframe/dxf_3d.h"
#include "calcframe/dxf_entities.h"
#include "elemsolver/ele_beam3d.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "loads3d/loads3d_models.h"

namespace results3d_line_members_test {

using drive3dtest::ModelBuilder;

constexpr double E = 3e10, I = 1e-3;

void Slender(CJsLineGouJian3D* member) { member->m_fA[0] = member->m_fA[1] = 100.0; }

void TipLoad(ModelBuilder& b, const std::array<double, 3>& force) {
    auto load = std::make_unique<CJsNodeLoad3D>();
    load->m_nGongKuangHao = 1;
    for (int k = 0; k < 3; ++k) load->m_fP[k] = force[static_cast<std::size_t>(k)];
    b.model.m_cNode.back()->m_cLoad.push_back(std::move(load));
}

// The larger bending moment of the two at fraction t, just after it.
double RootMoment(CFemEasy3D& driver, CJsLineGouJian3D* member) {
    double m = 0.0;
    for (int code : {9, 16}) {
        double t = 0.0, before = 1.0, after = 0.0;
        int count = 1;
        driver.GetLgjCurveNeiLi(member, code, &count, &t, &before, &after);
        EXPECT_EQ(before, 0.0) << "nothing before the start";
        m = std::max(m, std::fabs(after));
    }
    return m;
}

TEST(FemResults3DLineMembers, CantileversInEveryDirection) {
    const double L = 4.0, P = -1000.0;
    const std::array<double, 3> dirs[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& d : dirs) {
        ModelBuilder b;
        CJsLineGouJian3D* member = loads3dtest::Cantilever(b, L * d[0], L * d[1], L * d[2], 1.0);
        Slender(member);
        const bool vertical = d[2] != 0.0;
        TipLoad(b, vertical ? std::array<double, 3>{P, 0, 0} : std::array<double, 3>{0, 0, P});
        ASSERT_EQ(b.Prepare(), 1);
        CFemEasy3D driver;
        ASSERT_TRUE(loads3dtest::Solve(driver, b.model));
        driver.LoadCaseFactors()[0] = 1.0;
        driver.Out_DispForLgj(member);
        const double expected = P * L * L * L / (3 * E * I);
        double tip = 0.0, copy = 0.0;
        EXPECT_EQ(driver.GetLgjMidWeiYi(vertical ? 21 : 23, member, &tip, &copy, 1.0, 0), 1);
        EXPECT_NEAR(tip, expected, 1e-4 * std::fabs(expected)) << d[0] << d[1] << d[2];
        EXPECT_EQ(copy, tip);
        double other = 5.0;
        driver.GetLgjMidWeiYi(24, member, &other, nullptr, 1.0, 0);
        EXPECT_EQ(other, 0.0) << "rotations are not served";
        EXPECT_NEAR(RootMoment(driver, member), std::fabs(P) * (L - 0.001), 1e-6 * std::fabs(P) * L);
        double beyond = 5.0;
        EXPECT_EQ(driver.GetLgjMidWeiYi(23, member, &beyond, nullptr, 1.5, 0), 0);
        EXPECT_EQ(beyond, 0.0);
    }
}

struct Loaded {
    ModelBuilder b;
    CJsLineGouJian3D* member = nullptr;
    CFemEasy3D driver;
    // A 3 m member along x fixed at the origin, with a concentrated load at
    // 1.5 m (where the fill puts an element boundary).
    explicit Loaded(double P) {
        member = loads3dtest::Cantilever(b, 3, 0, 0, 1.0);
        Slender(member);
        auto load = std::make_unique<CJsLineLoad3D>();
        load->m_nID = 1;
        load->m_nGongKuangHao = 1;
        load->m_nLoadType = 1;
        load->m_fDist = 1.5;
        load->m_fConcP[2] = P;
        member->m_cLoad.push_back(std::move(load));
        EXPECT_EQ(b.Prepare(), 1);
        EXPECT_TRUE(loads3dtest::Solve(driver, b.model));
    }
};

// The shear code that carries the load.
int ShearCode(CFemEasy3D& driver, CJsLineGouJian3D* member) {
    for (int code : {17, 18}) {
        double before = 0.0, after = 0.0;
        driver.GetLgjMidNeiLi(code, member, &before, &after, 0.25, 0);
        if (std::fabs(after) > 1e-6) return code;
    }
    return 0;
}

int Count(const CDXF_3D& dxf, bool texts) {
    int n = 0;
    for (int i = 0; i < dxf.GetEntityCount(); ++i)
        n += texts ? dynamic_cast<const ACAD_TEXT*>(dxf.GetEntity(i)) != nullptr
                   : dynamic_cast<const ACAD_LINE*>(dxf.GetEntity(i)) != nullptr;
    return n;
}

TEST(FemResults3DLineMembers, ConcentratedLoadJumpAndDiagramFractions) {
    Loaded m(-1000.0);
    const int code = ShearCode(m.driver, m.member);
    ASSERT_NE(code, 0);
    double t[5] = {0.0, 1.0 / 3, 0.5, 2.0 / 3, 1.0}, before[5], after[5];
    int count = 5;
    m.driver.GetLgjCurveNeiLi(m.member, code, &count, t, before, after);
    EXPECT_NEAR(std::fabs(before[2] - after[2]), 1000.0, 1e-6) << "the load's jump";
    EXPECT_NEAR(std::fabs(after[0]), 1000.0, 1e-6);
    EXPECT_EQ(before[0], 0.0);
    EXPECT_EQ(after[4], 0.0);
    EXPECT_NEAR(after[3], 0.0, 1e-6) << "nothing beyond the load";

    // Fractions 0, 1/3, 1/2, 2/3, 1: four segments of three lines, two
    // closing lines and the axis; labels at points 0 and 2 and the end.
    CDXF_3D dxf;
    float options[2] = {2.0f, 3.0f};
    m.driver.DrawLgjNeiLi(code, &dxf, options, nullptr);
    EXPECT_EQ(Count(dxf, false), 15);
    EXPECT_EQ(Count(dxf, true), 3);
    // Scale options[0] / 1000: the first ordinate 2 m off the axis along
    // (cos(α + π/2), cos(β + π/2), cos(γ + π/2)) = (0, -1, -1) for a member
    // along x, a direction of length √2.
    const auto* first = dynamic_cast<const ACAD_LINE*>(dxf.GetEntity(1));
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(std::hypot(first->p1.x - first->p2.x, first->p1.y - first->p2.y, first->p1.z - first->p2.z),
                2000.0 * std::sqrt(2.0), 0.01);
}

TEST(FemResults3DLineMembers, SmallForcesDrawAtScaleOne) {
    Loaded m(-0.2);
    const int code = ShearCode(m.driver, m.member);
    ASSERT_NE(code, 0);
    CDXF_3D dxf;
    float options[2] = {50.0f, 0.0f};
    m.driver.DrawLgjNeiLi(code, &dxf, options, m.member);
    EXPECT_EQ(Count(dxf, true), 0) << "no labels below text height 1";
    const auto* first = dynamic_cast<const ACAD_LINE*>(dxf.GetEntity(1));
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(std::hypot(first->p1.x - first->p2.x, first->p1.y - first->p2.y, first->p1.z - first->p2.z),
                200.0 * std::sqrt(2.0), 0.01) << "scale 1 on the value 0.2";
}

TEST(FemResults3DLineMembers, DisplacementDiagramAndModelLocator) {
    Loaded m(-1000.0);
    CDXF_3D dxf;
    double options[2] = {100.0, 0.5};
    m.driver.DrawLgjWeiYi(23, &dxf, options);
    // 20 segments of two lines, two closing lines; labels at 0, 10 and the end.
    EXPECT_EQ(Count(dxf, false), 42);
    EXPECT_EQ(Count(dxf, true), 3);

    CFemElement* element = nullptr;
    // 1.8 m: inside the element that spans it, measured from its first node.
    double t = 0.6;
    ASSERT_EQ(m.member->GetFemElement(element, t), 1);
    ASSERT_NE(element, nullptr);
    const double a = element->m_nodes[0]->m_x, b = element->m_nodes[1]->m_x;
    EXPECT_TRUE(std::min(a, b) < 1.8 && 1.8 < std::max(a, b));
    EXPECT_NEAR(t, std::fabs(1.8 - a) / std::fabs(b - a), 1e-9);
    t = 1.2;
    element = nullptr;
    EXPECT_EQ(m.member->GetFemElement(element, t), 0);
    EXPECT_EQ(t, 1.2);
    EXPECT_EQ(element, nullptr);
}

}  // namespace results3d_line_members_test
