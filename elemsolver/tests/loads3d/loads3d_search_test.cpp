// The element searches of the 3D driver on hand-made elements: a point in
// a triangle or on a beam, the nearest element as the second pass, nothing
// beyond 10 m, segments on edges and inside shells, and the index of all
// elements answering as the scan of the array.

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "elemsolver/ele_beam3d.h"
#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/fill_run3d.h"

namespace loads3d_search_test {

// A driver whose array holds the elements made through it.
struct Elements {
    CFemDataEasy3D model;
    CFemEasy3D driver;
    std::vector<CFemElement*> list;
    Elements() { driver.m_pFemData = &model; }
    CFemNode* Node(double x, double y, double z) {
        auto node = std::make_unique<CFemNode>(6);
        node->m_x = x, node->m_y = y, node->m_z = z;
        node->m_nNum = static_cast<int>(driver.m_nodes.size()) + 1;
        driver.m_nodes.push_back(std::move(node));
        return driver.m_nodes.back().get();
    }
    template <class Element>
    CFemElement* Add(const std::vector<std::array<double, 3>>& corners) {
        auto element = std::make_unique<Element>();
        for (const auto& c : corners) element->m_nodes.push_back(Node(c[0], c[1], c[2]));
        element->m_nNum = static_cast<int>(driver.m_elements.size()) + 1;
        list.push_back(element.get());
        driver.m_elements.push_back(std::move(element));
        return list.back();
    }
    CFemElement* Point(double x, double y, double z, int curved = 0) {
        CFemElement* found = nullptr;
        driver.FindFemElementByPoint(&list, x, y, z, found, curved);
        return found;
    }
    CFemElement* Edge(double x1, double y1, double z1, double x2, double y2, double z2, bool all = false) {
        CFemElement* found = nullptr;
        driver.FindFemElementByEdge(all ? nullptr : &list, x1, y1, z1, x2, y2, z2, found);
        return found;
    }
};

TEST(FemLoads3DSearch, PointInTrianglesThenNearestWithinTenMetres) {
    Elements e;
    CFemElement* left = e.Add<CEleShellTri3Thick>({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    CFemElement* right = e.Add<CEleShellTri3Thick>({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    EXPECT_EQ(e.Point(0.5, 0.5, 0.0), left) << "the shared edge goes to the first in the list";
    EXPECT_EQ(e.Point(0.8, 0.8, 0.005), right);
    // 0.02 above: held by none; the nearest centroid within 10 m answers.
    EXPECT_EQ(e.Point(0.7, 0.7, 0.02), right);
    EXPECT_EQ(e.Point(0.2, 0.2, 0.02), left);
    EXPECT_EQ(e.Point(0.3, 0.3, 10.5), nullptr) << "beyond 10 m nothing is found";
    CFemElement* found = left;
    EXPECT_EQ(e.driver.FindFemElementByPoint(&e.list, 20.0, 0.0, 0.0, found, 0), 0);
    EXPECT_EQ(found, nullptr);
}

TEST(FemLoads3DSearch, PointOnBeamsByTheirLengths) {
    Elements e;
    CFemElement* first = e.Add<CEleBeam3D>({{0, 0, 0}, {1, 0, 0}});
    CFemElement* second = e.Add<CEleBeam3D>({{1, 0, 0}, {2, 0, 0}});
    CFemElement* far = e.Add<CEleBeam3D>({{2.2, 0, 0}, {2.6, 0, 0}});
    EXPECT_EQ(e.Point(1.0, 0, 0), first) << "a common node goes to the first beam";
    EXPECT_EQ(e.Point(2.004, 0, 0), second);
    EXPECT_EQ(e.Point(2.006, 0, 0), far) << "off the beam; the nearest mid-point";
    // A curved member's chord holds points up to L + tol from both ends.
    EXPECT_EQ(e.Point(1.5, 0.6, 0, 1), second);
    EXPECT_EQ(e.Point(1.5, 0.6, 0, 0), second) << "the second pass, mid-point 0.6 away";
}

TEST(FemLoads3DSearch, SegmentsOnEdgesAndInsideShells) {
    Elements e;
    CFemElement* beam = e.Add<CEleBeam3D>({{0, -1, 0}, {0, -3, 0}});
    CFemElement* tri = e.Add<CEleShellTri3Thick>({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    CFemElement* quad = e.Add<CEleShellQua4Thick>({{3, 0, 0}, {5, 0, 0}, {5, 2, 0}, {3, 2, 0}});
    EXPECT_EQ(e.Edge(2, 0, 0, 0, 2, 0), tri) << "an edge by its corners";
    EXPECT_EQ(e.Edge(0.2, 0.2, 0, 0.5, 0.3, 0), tri) << "a segment inside";
    EXPECT_EQ(e.Edge(3.5, 1, 0, 4.5, 1, 0), quad);
    EXPECT_EQ(e.Edge(0, -1.5, 0, 0, -2.5, 0), beam);
    EXPECT_EQ(e.Edge(0, -1.5, 0.02, 0, -2.5, 0), nullptr);
    EXPECT_EQ(e.Edge(6.2, 1, 0, 6.5, 1, 0), nullptr);
}

TEST(FemLoads3DSearch, IndexesAnswerAsTheScan) {
    // A field of shells and beams in random places; pieces of their edges
    // and random segments, searched among all elements and in a list,
    // with and without the fill's indexes.
    Elements e;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(0.0, 20.0), step(-0.8, 0.8);
    for (int k = 0; k < 300; ++k) {
        const double x = at(random), y = at(random), z = at(random) / 10.0;
        if (k % 3 == 0) e.Add<CEleShellTri3Thick>({{x, y, z}, {x + 0.7, y, z}, {x, y + 0.7, z + 0.1}});
        else if (k % 3 == 1) e.Add<CEleShellQua4Thick>({{x, y, z}, {x + 0.6, y, z}, {x + 0.6, y + 0.6, z}, {x, y + 0.6, z}});
        else e.Add<CEleBeam3D>({{x, y, z}, {x + step(random), y + step(random), z + step(random)}});
    }
    std::vector<std::array<double, 6>> segments;
    for (const CFemElement* element : e.list) {
        const CFemNode* a = element->m_nodes[0];
        const CFemNode* b = element->m_nodes[1];
        segments.push_back({a->m_x, a->m_y, a->m_z, (a->m_x + b->m_x) / 2, (a->m_y + b->m_y) / 2, (a->m_z + b->m_z) / 2});
        const double x = at(random), y = at(random), z = at(random) / 10.0;
        segments.push_back({x, y, z, x + step(random), y + step(random), z});
    }
    std::vector<CFemElement*> scanned;
    for (const auto& s : segments) scanned.push_back(e.Edge(s[0], s[1], s[2], s[3], s[4], s[5], true));
    int hits = 0;
    elemsolver::FillRun3D run(e.driver);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const auto& s = segments[k];
        EXPECT_EQ(e.Edge(s[0], s[1], s[2], s[3], s[4], s[5], true), scanned[k]) << k;
        EXPECT_EQ(e.Edge(s[0], s[1], s[2], s[3], s[4], s[5], false), scanned[k]) << "by the list " << k;
        hits += scanned[k] != nullptr;
    }
    EXPECT_GE(hits, 300);
}

}  // namespace loads3d_search_test
