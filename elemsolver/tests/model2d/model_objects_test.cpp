// Objects of the 2D calculation model: defaults, line geometry, boundary
// order, the rectangle test and domain measures against closed forms.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "beams/beam_test_support.h"
#include "elemsolver/js_members.h"
#include "elemsolver/js_objects.h"

namespace {

using namespace femtest;
constexpr double kPi = std::numbers::pi;

class FemJsModelTest : public ::testing::Test {
protected:
    void SetUp() override { calcframe::ResetMessageState(); }

    CJsNode* Point(int id, double x, double y) {
        points_.push_back(std::make_unique<CJsNode>());
        points_.back()->m_nID = id, points_.back()->m_fx = x, points_.back()->m_fy = y;
        return points_.back().get();
    }
    CJsNode* ById(int id) {
        for (const auto& p : points_)
            if (p->m_nID == id) return p.get();
        return nullptr;
    }
    CJsLine* Line(int a, int b, bool arc = false, double xc = 0.0, double yc = 0.0) {
        lines_.push_back(std::make_unique<CJsLine>());
        CJsLine& line = *lines_.back();
        line.m_nNodeID[0] = a, line.m_nNodeID[1] = b;
        line.m_pNode[0] = ById(a), line.m_pNode[1] = ById(b);
        line.m_bArc = arc, line.m_fxc = xc, line.m_fyc = yc;
        return &line;
    }
    // A domain of the lines, its points linked in boundary order.
    std::unique_ptr<CJsDomain> Domain(std::vector<CJsLine*> lines) {
        auto domain = std::make_unique<CJsDomain>();
        domain->m_cLine = lines;
        std::vector<int> ids;
        if (domain->LineArrayToNodeArray(lines, ids))
            for (int id : ids) domain->m_cNode.push_back(ById(id));
        return domain;
    }

    std::vector<std::unique_ptr<CJsNode>> points_;
    std::vector<std::unique_ptr<CJsLine>> lines_;
};

TEST_F(FemJsModelTest, DefaultsOfTheObjects) {
    CJsLineGouJian member;
    EXPECT_EQ(member.m_fAlfa, 1.0);
    EXPECT_EQ(member.m_fE, 0.0);
    CJsMianLoad load;
    EXPECT_EQ(load.m_nDaoHeType, -1);
    elemsolver::CRegion region;
    EXPECT_EQ(region.m_nflag, 1);
    EXPECT_EQ(region.m_fAreaConstraint, 1.0);
    CJsNodeLoad a;
    a.m_fP[1] = 3.0, a.m_nID = 4;
    const CJsNodeLoad b(a);
    EXPECT_EQ(b.m_fP[1], 3.0);
    EXPECT_EQ(b.m_nID, 4);
}

TEST_F(FemJsModelTest, BoundaryOrderOfClosedChains) {
    Point(1, 0, 0), Point(2, 1, 0), Point(3, 1, 1), Point(4, 0, 1);
    CJsLine *l12 = Line(1, 2), *l23 = Line(2, 3), *l34 = Line(3, 4), *l41 = Line(4, 1);
    CJsDomain domain;
    std::vector<int> ids;
    ASSERT_EQ(domain.LineArrayToNodeArray({l12, l23, l34, l41}, ids), 1);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    ids.clear();
    ASSERT_EQ(domain.LineArrayToNodeArray({l12, l34, l23, l41}, ids), 1);
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 4, 3}));
    // A lens of two arcs between the same points.
    CJsLine *upper = Line(1, 2, true, 0.5, -1.0), *lower = Line(2, 1, true, 0.5, 1.0);
    ids.clear();
    ASSERT_EQ(domain.LineArrayToNodeArray({upper, lower}, ids), 1);
    EXPECT_EQ(ids, (std::vector<int>{2, 1}));
    // Not closed: the message, and the output stays untouched.
    ids = {99};
    EXPECT_EQ(domain.LineArrayToNodeArray({l12, l23, l34}, ids), 0);
    EXPECT_EQ(ids, std::vector<int>{99});
    EXPECT_EQ(CountMessages("出错：设置域上线排序时，区域未封闭"), 1);
    // Even ends but two separate rings.
    Point(5, 5, 5), Point(6, 6, 5);
    CJsLine *l56 = Line(5, 6), *l65 = Line(6, 5);
    EXPECT_EQ(domain.LineArrayToNodeArray({l12, l23, l34, l41, l56, l65}, ids), 0);
    EXPECT_EQ(CountMessages("出错：区域内的线构不成封闭区域"), 1);
    // Equal ends fail the closure test.
    CJsDomain loop;
    loop.m_cLine = {Line(3, 3)};
    EXPECT_EQ(loop.isClosed(), 0);
}

TEST_F(FemJsModelTest, RectangleTest) {
    Point(1, 0, 0), Point(2, 2, 0), Point(3, 2, 1), Point(4, 0, 1), Point(5, 1, 0);
    // Alternating directions in boundary order: a rectangle.
    auto rect = Domain({Line(1, 2), Line(3, 2), Line(3, 4), Line(1, 4)});
    CFPoint corners[4];
    EXPECT_EQ(rect->isRect(corners), 1);
    // Out of order: not.
    auto shuffled = Domain({Line(1, 2), Line(3, 4), Line(2, 3), Line(4, 1)});
    EXPECT_EQ(shuffled->isRect(nullptr), 0);
    // One side split into two collinear lines: still a rectangle.
    auto split = Domain({Line(1, 5), Line(5, 2), Line(2, 3), Line(3, 4), Line(4, 1)});
    EXPECT_EQ(split->isRect(nullptr), 1);
    // An L shape: six corners, at most four written.
    Point(6, 1, 1), Point(7, 1, 2), Point(8, 0, 2);
    auto ell = Domain({Line(1, 2), Line(2, 3), Line(3, 6), Line(6, 7), Line(7, 8), Line(8, 1)});
    CFPoint four[4];
    EXPECT_EQ(ell->isRect(four), 0);
}

TEST_F(FemJsModelTest, LineGeometry) {
    Point(1, 0, 0), Point(2, 1, 0), Point(3, 0, 1);
    CJsLine* straight = Line(1, 2);
    CJsLine* quarter = Line(2, 3, true, 0.0, 0.0);
    EXPECT_NEAR(straight->GetMidAngle(0.0), 3 * kPi / 2, 1e-6);
    EXPECT_NEAR(straight->GetMidAngle(0.7), 3 * kPi / 2, 1e-6);
    EXPECT_NEAR(quarter->GetMidAngle(0.5), kPi / 4, 1e-6);
    EXPECT_NEAR(quarter->GetLength(), kPi / 2, 1e-6);  // a quarter of a unit circle
    double x, y;
    quarter->GetXY(0.5, &x, &y);
    EXPECT_NEAR(x, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(y, std::sqrt(0.5), 1e-6);
    straight->GetXY(1.5, &x, &y);  // extrapolated
    EXPECT_NEAR(x, 1.5, 1e-12);
    const double c = std::cos(kPi / 3), s = std::sin(kPi / 3);
    EXPECT_EQ(quarter->PointInLine((1 + 5e-5) * c, (1 + 5e-5) * s), 1);
    EXPECT_EQ(quarter->PointInLine((1 + 2e-4) * c, (1 + 2e-4) * s), 0);
    EXPECT_EQ(quarter->PointInLine(-c, s), 0);  // on the circle, off the arc
    EXPECT_EQ(straight->PointInLine(0.5, 5e-5), 1);
    EXPECT_EQ(straight->PointInLine(0.5, 2e-3), 0);
}

TEST_F(FemJsModelTest, HalfDiscMeasuresMatchTheCentroidTable) {
    // Diameter plus arc, radius R: area pi R^2 / 2, perimeter (pi + 2) R,
    // centroid 4R / (3 pi) from the diameter (Beer & Johnston, Statics,
    // table of centroids).
    const double R = 2.0;
    Point(1, R, 0), Point(2, -R, 0);
    CJsLine* arc = Line(1, 2, true, 0.0, 0.0);
    arc->m_fDivLen = 0.5;
    CJsLine* diameter = Line(2, 1);
    diameter->m_fDivLen = 2.0;
    auto half = Domain({arc, diameter});
    half->m_nID = 8;
    ASSERT_EQ(half->m_cNode.size(), 2u);
    EXPECT_NEAR(std::fabs(half->GetArea()), kPi * R * R / 2, 1e-4);
    EXPECT_NEAR(half->GetPerimeter(), (kPi + 2) * R, 1e-4);
    double cx, cy;
    half->GetCentroid(&cx, &cy);
    EXPECT_NEAR(cx, 0.0, 1e-5);
    EXPECT_NEAR(cy, 4 * R / (3 * kPi), 1e-4);
    EXPECT_EQ(half->PointInDomain(0.0, 1.0), 1);
    EXPECT_EQ(half->PointInDomain(0.0, -0.5), 0);
    EXPECT_EQ(CountMessages("domain[8] zhouchang = 10.283185"), 1);
    Point(3, 9, 9);
    CJsLine* third = Line(1, 3);
    third->m_fDivLen = 1.0;
    half->m_cLine.push_back(third);
    EXPECT_EQ(half->GetAreaConstraint(), 2.0);  // (0.5, 2, 1): 2 * 2 / 2
}

}  // namespace
