// A domain whose lines come out of loop order, some of them reversed, one
// of them an arc: the container links them into the loop, so that its
// measures pair each point with its own line; lines that close no single
// loop are refused with a message.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "calcframe/messages.h"
#include "drive3d/drive3d_models.h"
#include "elemsolver/js_objects3d.h"

namespace domain_line_order_test {

using drive3dtest::ModelBuilder;

// An L in the plane z = 1 (turned about the x axis by 30° when tilted):
// the corners in loop order; the top of its upper arm, from corner 4 to 5,
// a half circle bulging out through (0.5, 2.5).
constexpr double kL[6][2] = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};
constexpr double kBulge = std::numbers::pi / 8.0;  // the half circle's area

std::array<double, 3> Placed(double u, double v, bool tilted) {
    const double c = tilted ? std::cos(std::numbers::pi / 6) : 1.0, s = tilted ? std::sin(std::numbers::pi / 6) : 0.0;
    return {u, v * c, 1.0 + v * s};
}

// The L's lines in the order given, each from corner k to k + 1 or, when
// `reversed` names it, the other way.
CJsDomain3D* LDomain(ModelBuilder& b, const std::vector<int>& order, const std::vector<int>& reversed, bool tilted) {
    CJsNode3D* corner[6];
    for (int k = 0; k < 6; ++k) {
        const auto p = Placed(kL[k][0], kL[k][1], tilted);
        corner[k] = b.Point(p[0], p[1], p[2]);
    }
    std::vector<CJsLine3D*> lines;
    for (const int k : order) {
        const bool back = std::find(reversed.begin(), reversed.end(), k) != reversed.end();
        CJsNode3D* from = corner[k];
        CJsNode3D* to = corner[(k + 1) % 6];
        if (k == 4) {
            const auto top = Placed(0.5, 2.5, tilted);
            lines.push_back(back ? b.Through(to, from, top[0], top[1], top[2]) : b.Through(from, to, top[0], top[1], top[2]));
        } else {
            lines.push_back(back ? b.Straight(to, from) : b.Straight(from, to));
        }
    }
    return b.Domain(0, lines);
}

struct Measures {
    double area = 0, perimeter = 0, c[3] = {};
    std::vector<int> inside;
};

Measures Measure(CJsDomain3D& d, bool tilted) {
    Measures m;
    d.GetInfo(&m.area, &m.perimeter, &m.c[0], &m.c[1], &m.c[2], nullptr, nullptr, nullptr, nullptr);
    // In each arm, in the bulge, in the notch, beyond the long arm.
    for (const auto& [u, v] : {std::pair{2.5, 0.5}, {0.5, 1.5}, {0.5, 2.3}, {2.0, 1.5}, {3.5, 0.5}}) {
        auto p = Placed(u, v, tilted);
        int project = 1;
        m.inside.push_back(d.PointInDomain(p[0], p[1], p[2], &project));
    }
    return m;
}

TEST(FemDomainLineOrder, ShuffledLinesMeasureAsTheLoop) {
    for (const bool tilted : {false, true}) {
        const std::string what = tilted ? "tilted" : "flat";
        ModelBuilder b;
        CJsDomain3D* inOrder = LDomain(b, {0, 1, 2, 3, 4, 5}, {}, tilted);
        CJsDomain3D* shuffled = LDomain(b, {0, 3, 5, 1, 4, 2}, {3, 1, 4}, tilted);
        ASSERT_EQ(b.Prepare(), 1) << what;
        const Measures a = Measure(*inOrder, tilted), s = Measure(*shuffled, tilted);
        // The L (4, centroid (1.25, 0.75)) and the half circle (centroid
        // 2 / 3π above its diameter at v = 2).
        const double area = 4.0 + kBulge;
        const auto centroid = Placed((4.0 * 1.25 + kBulge * 0.5) / area,
                                     (4.0 * 0.75 + kBulge * (2.0 + 2.0 / (3.0 * std::numbers::pi))) / area, tilted);
        for (const Measures* m : {&a, &s}) {
            // Single-precision edges: within 1e-5 of the size.
            EXPECT_NEAR(m->area, area, 1e-5 * area) << what;
            EXPECT_NEAR(m->perimeter, 9.0 + std::numbers::pi / 2.0, 1e-5 * 10.0) << what;
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(m->c[k], centroid[static_cast<std::size_t>(k)], 1e-5 * 3.0) << what;
            EXPECT_EQ(m->inside, (std::vector<int>{1, 1, 1, 0, 0})) << what;
        }
        // Each line starts where the one before ends; the file keeps the
        // order it was given.
        const auto& lines = shuffled->m_cLine;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const CJsLine3D* line = lines[k];
            const CJsLine3D* next = lines[(k + 1) % lines.size()];
            const CJsNode3D* end = shuffled->m_cNode[(k + 1) % lines.size()];
            EXPECT_TRUE(line->m_pNode[0] == shuffled->m_cNode[k] || line->m_pNode[1] == shuffled->m_cNode[k]) << k;
            EXPECT_TRUE(line->m_pNode[0] == end || line->m_pNode[1] == end) << k;
            EXPECT_TRUE(next->m_pNode[0] == end || next->m_pNode[1] == end) << k;
        }
        EXPECT_EQ(shuffled->m_cLineID, (std::vector<int>{7, 8, 9, 10, 11, 12})) << what;
    }
}

TEST(FemDomainLineOrder, LinesOfTwoLoopsAreRefused) {
    ModelBuilder b;
    b.Rect(0, 0, 0, 1, 1);
    b.Rect(5, 0, 0, 1, 1);
    auto both = std::make_unique<CJsDomain3D>();
    both->m_nID = 3;
    for (int id = 1; id <= 8; ++id) both->m_cLineID.push_back(id);
    b.model.m_cDomain.push_back(std::move(both));
    calcframe::ResetMessageState();
    EXPECT_EQ(b.Prepare(), 0);
    std::vector<std::string> said;
    for (const auto& m : calcframe::Messages()) said.push_back(m.text);
    for (const char* text : {"出错：区域内的线构不成封闭区域", "出错：设置域上结点时，区域[2]出错"})
        EXPECT_NE(std::find(said.begin(), said.end(), text), said.end()) << text;
}

}  // namespace domain_line_order_test
