// A 2D domain whose lines come out of loop order, some straight ones
// reversed, one of them an arc: the container links them into the loop, so
// that the measures pair each point with its own line, and keeps the line
// identifiers as given.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "calcframe/messages.h"
#include "elemsolver/fem_data_easy2d.h"

namespace {

// An L, its corners in loop order; the top of its upper arm, from corner 4
// to 5, a half circle about (0.5, 2) bulging out through (0.5, 2.5) (an
// arc turns counter-clockwise from its first point to its second).
constexpr double kL[6][2] = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};
constexpr double kBulge = std::numbers::pi / 8.0;  // the half circle's area

// A model of the L's lines in the order given, line k from corner k to
// k + 1 or, when `reversed` names it, the other way; linked.
std::unique_ptr<CFemDataEasy2D> LModel(const std::vector<int>& order, const std::vector<int>& reversed) {
    auto model = std::make_unique<CFemDataEasy2D>();
    for (int k = 0; k < 6; ++k) {
        auto point = std::make_unique<CJsNode>();
        point->m_nID = k + 1, point->m_fx = kL[k][0], point->m_fy = kL[k][1];
        model->m_cNode.push_back(std::move(point));
    }
    auto domain = std::make_unique<CJsDomain>();
    domain->m_nID = 1;
    for (const int k : order) {
        const bool back = std::find(reversed.begin(), reversed.end(), k) != reversed.end();
        auto line = std::make_unique<CJsLine>();
        line->m_nID = 10 + k;
        line->m_nNodeID[0] = back ? (k + 1) % 6 + 1 : k + 1;
        line->m_nNodeID[1] = back ? k + 1 : (k + 1) % 6 + 1;
        if (k == 4) line->m_bArc = 1, line->m_fxc = 0.5, line->m_fyc = 2.0;
        domain->m_cLineID.push_back(line->m_nID);
        model->m_cLine.push_back(std::move(line));
    }
    model->m_cDomain.push_back(std::move(domain));
    EXPECT_EQ(model->SetPtrByID(), 1);
    return model;
}

struct Measures {
    double area = 0, perimeter = 0, cx = 0, cy = 0;
    std::vector<int> inside;
};

Measures Measure(CJsDomain& d) {
    Measures m;
    d.GetInfo(&m.area, &m.perimeter, &m.cx, &m.cy, nullptr, nullptr);
    // In each arm, in the bulge, in the notch, beyond the long arm.
    for (const auto& [x, y] : {std::pair{2.5, 0.5}, {0.5, 1.5}, {0.5, 2.3}, {2.0, 1.5}, {3.5, 0.5}})
        m.inside.push_back(d.PointInDomain(x, y));
    return m;
}

TEST(FemPlaneDomainLineOrder, ShuffledLinesMeasureAsTheLoop) {
    // The rectangle 3 x 1, the square 1 x 1 above its left end, the half disc.
    const double area = 4.0 + kBulge;
    const double cx = (3.0 * 1.5 + 0.5 + kBulge * 0.5) / area;
    const double cy = (3.0 * 0.5 + 1.5 + kBulge * (2.0 + 2.0 / (3.0 * std::numbers::pi))) / area;
    const double perimeter = 9.0 + std::numbers::pi * 0.5;
    const std::vector<int> expectedInside = {1, 1, 1, 0, 0};
    const struct {
        const char* what;
        std::vector<int> order, reversed;
    } cases[] = {{"in order", {0, 1, 2, 3, 4, 5}, {}}, {"shuffled", {0, 3, 5, 1, 4, 2}, {3, 1}},
                 {"shuffled, first reversed", {2, 4, 0, 5, 3, 1}, {2, 0, 5}}};
    for (const auto& c : cases) {
        auto model = LModel(c.order, c.reversed);
        CJsDomain& d = *model->m_cDomain.front();
        const Measures m = Measure(d);
        EXPECT_NEAR(std::fabs(m.area), area, 1e-5) << c.what;
        EXPECT_NEAR(m.perimeter, perimeter, 1e-5) << c.what;
        EXPECT_NEAR(m.cx, cx, 1e-5) << c.what;
        EXPECT_NEAR(m.cy, cy, 1e-5) << c.what;
        EXPECT_EQ(m.inside, expectedInside) << c.what;
        // Each line joins its point to the next, and the identifiers keep
        // the order the file gave.
        ASSERT_EQ(d.m_cLine.size(), d.m_cNode.size()) << c.what;
        for (std::size_t k = 0; k < d.m_cLine.size(); ++k) {
            const CJsLine& line = *d.m_cLine[k];
            const CJsNode* from = d.m_cNode[k];
            const CJsNode* to = d.m_cNode[(k + 1) % d.m_cNode.size()];
            EXPECT_TRUE((line.m_pNode[0] == from && line.m_pNode[1] == to) ||
                        (line.m_pNode[0] == to && line.m_pNode[1] == from))
                << c.what << ", line " << k;
        }
        std::vector<int> ids;
        for (const int k : c.order) ids.push_back(10 + k);
        EXPECT_EQ(d.m_cLineID, ids) << c.what;
    }
}

TEST(FemPlaneDomainLineOrder, LinesOfTwoLoopsAreRefused) {
    calcframe::ResetMessageState();
    auto model = std::make_unique<CFemDataEasy2D>();
    const double corners[8][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {3, 0}, {3, 1}, {2, 1}};
    for (int k = 0; k < 8; ++k) {
        auto point = std::make_unique<CJsNode>();
        point->m_nID = k + 1, point->m_fx = corners[k][0], point->m_fy = corners[k][1];
        model->m_cNode.push_back(std::move(point));
    }
    auto domain = std::make_unique<CJsDomain>();
    for (int k = 0; k < 8; ++k) {
        auto line = std::make_unique<CJsLine>();
        line->m_nID = k + 1;
        line->m_nNodeID[0] = k + 1;
        line->m_nNodeID[1] = k < 4 ? (k + 1) % 4 + 1 : (k - 3) % 4 + 5;
        domain->m_cLineID.push_back(line->m_nID);
        model->m_cLine.push_back(std::move(line));
    }
    model->m_cDomain.push_back(std::move(domain));
    EXPECT_EQ(model->SetPtrByID(), 0);
    bool told = false;
    for (const auto& m : calcframe::Messages()) told = told || m.text.find("区域内的线构不成封闭区域") != std::string::npos;
    EXPECT_TRUE(told);
}

}  // namespace
