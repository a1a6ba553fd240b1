// The element tree's rank: a tree that ranks elements answers every insert
// and lookup as the tree that compares them only.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "elemsolver/braided_search_tree.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/tree_compare.h"
#include "support/truss_bar.h"

namespace {

std::vector<CFemElement*> Braid(const BraidedSearchTree<CFemElement*>& tree) {
    std::vector<CFemElement*> items;
    tree.ForEach([&](CFemElement* e) { items.push_back(e); });
    return items;
}

TEST(DriveH2DElementTree, RankedTreeAnswersAsTheComparingTree) {
    // Node numbers at the ends of the rank's 30-bit fields and beyond them,
    // node counts beyond its 3-bit field, few numbers so that elements
    // share leading nodes and whole node lists.
    const int numbers[] = {INT_MIN, -5, -1, 0, 1, 2, 3, 7, (1 << 30) - 3, (1 << 30) - 2, (1 << 30) - 1, 1 << 30, INT_MAX};
    std::vector<std::unique_ptr<CFemNode>> nodes;
    for (int n : numbers) {
        nodes.push_back(std::make_unique<CFemNode>(3));
        nodes.back()->m_nNum = n;
    }
    std::mt19937 random(3);
    std::uniform_int_distribution<int> count(0, 8), node(0, static_cast<int>(nodes.size()) - 1), number(0, 2);
    std::vector<std::unique_ptr<femtest::TrussBar>> elements;
    for (int i = 0; i < 800; ++i) {
        auto e = std::make_unique<femtest::TrussBar>();
        const int n = i < 400 ? count(random) % 4 + 1 : count(random);
        for (int k = 0; k < n; ++k) e->m_nodes.push_back(nodes[static_cast<std::size_t>(node(random))].get());
        e->m_nNum = number(random);
        elements.push_back(std::move(e));
    }

    // The rank never orders two elements against the comparison.
    for (const auto& a : elements)
        for (const auto& b : elements) {
            const std::int64_t ra = RankFemElementNodes(a.get()), rb = RankFemElementNodes(b.get());
            if (ra < rb) ASSERT_LT(CompareFemElementNodes(a.get(), b.get()), 0);
            if (ra > rb) ASSERT_GT(CompareFemElementNodes(a.get(), b.get()), 0);
        }

    BraidedSearchTree<CFemElement*> plain(CompareFemElementNodes);
    BraidedSearchTree<CFemElement*> ranked(CompareFemElementNodes, RankFemElementNodes);
    int refused = 0;
    for (const auto& e : elements) {
        CFemElement* kept = plain.Insert(e.get(), 0);
        ASSERT_EQ(ranked.Insert(e.get(), 0), kept);
        refused += kept ? 0 : 1;
    }
    EXPECT_GT(refused, 0);  // equal elements were met
    EXPECT_EQ(ranked.Count(), plain.Count());
    EXPECT_EQ(Braid(ranked), Braid(plain));
    for (const auto& e : elements) {
        EXPECT_EQ(ranked.Find(e.get()), plain.Find(e.get()));
        EXPECT_EQ(ranked.FindLinear(e.get()), plain.FindLinear(e.get()));
    }
    // Emptied and refilled, the ranked tree starts over.
    ranked.RemoveAll();
    EXPECT_TRUE(ranked.IsEmpty());
    EXPECT_EQ(ranked.Insert(elements[0].get(), 0), elements[0].get());
    EXPECT_EQ(Braid(ranked), std::vector<CFemElement*>{elements[0].get()});
}

}  // namespace
