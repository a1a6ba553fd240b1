// A line member's elements by station: what it finds is what a scan of the
// member's list finds, for beams of a straight and an arc line in any list
// order, with tiny and overlapping beams, and after the list is refilled.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "elemsolver/drive2d_common.h"
#include "elemsolver/ele_beam_h2d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/js_members.h"

namespace {

struct Member {
    CJsNode ends[2];
    CJsLine line;
    CJsLineGouJian member;
    FemNodeList nodes;
    FemElementList elements;

    Member(double x0, double y0, double x1, double y1, bool arc, double xc = 0.0, double yc = 0.0) {
        ends[0].m_fx = x0, ends[0].m_fy = y0, ends[1].m_fx = x1, ends[1].m_fy = y1;
        line.m_pNode[0] = &ends[0], line.m_pNode[1] = &ends[1];
        line.m_bArc = arc, line.m_fxc = xc, line.m_fyc = yc;
        member.m_pJsLine = &line;
    }
    CFemNode* Node(double x, double y) {
        nodes.push_back(std::make_unique<CFemNode>(3));
        nodes.back()->m_x = x, nodes.back()->m_y = y;
        return nodes.back().get();
    }
    void Beam(CFemNode* a, CFemNode* b) {
        elements.push_back(std::make_unique<CEleBeamH2D>());
        elements.back()->m_nodes = {a, b};
        member.m_cFemEle.push_back(elements.back().get());
    }
    // The member divided at the relative places along its line, the beams
    // listed in the given order.
    void Divide(const std::vector<double>& places, std::vector<std::size_t> order) {
        std::vector<CFemNode*> division;
        for (double t : places) {
            double x = 0, y = 0;
            line.GetXY(t, &x, &y);
            division.push_back(Node(x, y));
        }
        for (std::size_t k : order) Beam(division[k], division[k + 1]);
    }
    template <class Holds>
    CFemElement* Scan(Holds holds) const {
        for (CFemElement* e : member.m_cFemEle)
            if (holds(*e)) return e;
        return nullptr;
    }
};

// Points on the line, at the division and between, and beside it.
void ExpectAsTheScan(Member& m, std::mt19937& random, int& found) {
    std::uniform_real_distribution<double> unit(0.0, 1.0), off(-0.002, 0.002);
    const int arc = m.line.m_bArc;
    for (int k = 0; k < 400; ++k) {
        double x = 0, y = 0;
        m.line.GetXY(k % 4 == 0 ? std::round(unit(random) * 40.0) / 40.0 : unit(random), &x, &y);
        if (k % 5 == 0) x += off(random), y += off(random);
        const auto byPoint = [&](CFemElement& e) { return elemsolver::ElementHoldsPoint(e, x, y, 1e-5, arc); };
        const CFemElement* expected = m.Scan(byPoint);
        EXPECT_EQ(m.member.Stations().First(m.member.m_cFemEle, x, y, byPoint), expected) << k;
        const double x2 = x + off(random) * 50.0, y2 = y + off(random) * 50.0;
        const auto byEdge = [&](CFemElement& e) {
            return elemsolver::ElementHoldsPoint(e, x, y, 0.001, 0) && elemsolver::ElementHoldsPoint(e, x2, y2, 0.001, 0);
        };
        EXPECT_EQ(elemsolver::MemberElementByEdge(m.member, x, y, x2, y2), m.Scan(byEdge)) << k;
        found += expected != nullptr;
    }
}

TEST(MemberStations, FindsWhatTheListScanFinds) {
    std::mt19937 random(3);
    struct Case {
        double x0, y0, x1, y1;
        bool arc;
        double xc, yc;
    };
    const std::vector<Case> cases = {
        {0.0, 0.0, 10.0, 0.0, false, 0, 0},     // along x
        {2.0, 5.0, -3.0, -7.0, false, 0, 0},    // slanted, backwards
        {0.0, 0.0, 0.0, 4.0, false, 0, 0},      // along y
        {4.0, 0.0, -4.0, 0.0, true, 0.0, 0.0},  // half circle
        {3.0, 0.0, 0.0, 3.0, true, 0.0, 0.0},   // quarter circle
    };
    int found = 0;
    for (const Case& c : cases) {
        // Forty beams of uneven length with two tiny ones, in shuffled order,
        // and one long beam over the first half listed last.
        std::vector<double> places{0.0};
        for (int k = 1; k < 40; ++k) places.push_back(k == 7 ? places.back() + 1e-5 : k / 40.0 + 0.004 * std::sin(k));
        places.push_back(places.back() + 2e-4);
        places.push_back(1.0);
        std::sort(places.begin(), places.end());
        std::vector<std::size_t> order(places.size() - 1);
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::shuffle(order.begin(), order.end(), random);
        Member m(c.x0, c.y0, c.x1, c.y1, c.arc, c.xc, c.yc);
        m.Divide(places, order);
        if (!c.arc) {
            double xm = 0, ym = 0;
            m.line.GetXY(0.5, &xm, &ym);
            m.Beam(m.Node(c.x0, c.y0), m.Node(xm, ym));
        }
        ExpectAsTheScan(m, random, found);

        // Refilled to the same length in the same storage: the next search
        // sees the new beams.
        m.member.ClearElements();
        std::reverse(order.begin(), order.end());
        m.Divide(places, order);
        if (!c.arc) m.Beam(m.nodes.front().get(), m.nodes[1].get());
        ExpectAsTheScan(m, random, found);
    }
    EXPECT_GT(found, 1500);
}

}  // namespace
