// The braided search tree and its comparators: the documented examples and
// differential tests against brute force.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "elemsolver/braided_search_tree.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/js_objects.h"
#include "elemsolver/tree_compare.h"
#include "support/truss_bar.h"

namespace {

// Exercises a search tree of raw node pointers on hand-made cases, on random points checked
// against a linear scan and on a chain 3000 deep, then checks the comparators and small array
// helpers alone. The tests own the nodes through unique_ptr, so these must outlive their use in
// the tree. Walking the tree is stateful: Reset comes first, then Next for each item, with IsLast
// asked after Next. The keyed comparisons also depend on the globals G_nMeshDirection and
// G_nNodeKeyTol, which keep their values between calls.
std::unique_ptr<CFemNode> At(double x, double y, double z = 0.0) {
    auto node = std::make_unique<CFemNode>(3);
    node->m_x = x, node->m_y = y, node->m_z = z;
    return node;
}

// The loop calls Next before its first test, and IsLast reads false on an empty tree, so an empty
// tree has to return early.
std::vector<CFemNode*> InOrder(BraidedSearchTree<CFemNode*>& tree) {
    std::vector<CFemNode*> items;
    if (tree.IsEmpty()) return items;
    tree.Reset();
    do items.push_back(tree.Next());
    while (!tree.IsLast());
    return items;
}

TEST(FemSearchTreeTest, NodesWithinTheToleranceAreOne) {
    BraidedSearchTree<CFemNode*> tree(CompareFemNodeXY);
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_FALSE(tree.IsLast());
    // b is 0.005 from a and counts as the same point; c is 5 away in y and does not.
    auto a = At(10.0, 0.0), b = At(10.005, 0.0), c = At(10.005, 5.0);
    EXPECT_EQ(tree.Insert(a.get(), 0), a.get());
    tree.Reset();
    EXPECT_EQ(tree.Next(), a.get());
    EXPECT_TRUE(tree.IsLast());
    EXPECT_EQ(tree.Insert(b.get(), 0), nullptr);
    EXPECT_EQ(tree.Insert(c.get(), 0), c.get());
    // c is larger than a in y as well as x and still comes first: the order is the comparator's
    // rule, not plain ascending coordinates.
    EXPECT_EQ(InOrder(tree), (std::vector<CFemNode*>{c.get(), a.get()}));  // inserted before
    // Find returns the stored node that equals the query, not the query itself.
    EXPECT_EQ(tree.Find(b.get()), a.get());
    EXPECT_EQ(tree.Count(), 2);
    tree.RemoveAll();
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.Find(a.get()), nullptr);
}

TEST(FemSearchTreeTest, FlaggedInsertEqualsGreedyDedupeOnRandomClouds) {
    std::mt19937 random(7);
    // 200 points in a square of side 0.2 lie close enough together for many to coincide within the
    // tolerance.
    std::uniform_real_distribution<double> coordinate(0.0, 0.2);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::unique_ptr<CFemNode>> cloud;
        for (int i = 0; i < 200; ++i) {
            const double x = coordinate(random), y = coordinate(random);
            cloud.push_back(At(x, y));
        }
        BraidedSearchTree<CFemNode*> tree(CompareFemNodeXY);
        std::vector<CFemNode*> kept;
        for (const auto& node : cloud) {
            // Equality within a tolerance is not transitive: y values 0, 0.006 and 0.012 match
            // pairwise in sequence, but the first and last differ. What is kept therefore depends
            // on insertion order, and the scan follows the same order as the tree.
            const bool brute = std::none_of(kept.begin(), kept.end(),
                                            [&](CFemNode* k) { return CompareFemNodeXY(node.get(), k) == 0; });
            if (brute) kept.push_back(node.get());
            EXPECT_EQ(tree.Insert(node.get(), 1) != nullptr, brute);
        }
        EXPECT_EQ(tree.Count(), static_cast<int>(kept.size()));
        int visited = 0;
        tree.ForEach([&](CFemNode*) { ++visited; });
        EXPECT_EQ(visited, tree.Count());
    }
}

TEST(FemSearchTreeTest, LatticeLookupsAgreeWithBruteForceAndTheBraidIsSorted) {
    std::mt19937 random(11);
    // Within 0.001 in x the rule is an order; y may stray up to 0.01.
    std::uniform_real_distribution<double> jitterX(-0.0009, 0.0009), jitterY(-0.009, 0.009);
    std::vector<std::unique_ptr<CFemNode>> lattice;
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 30; ++j) lattice.push_back(At(i * 0.5, j * 0.5));
    // Sorted input would grow one long chain; shuffling gives the lookups a branching tree.
    std::shuffle(lattice.begin(), lattice.end(), random);
    BraidedSearchTree<CFemNode*> tree(CompareFemNodeXY);
    for (const auto& node : lattice) ASSERT_NE(tree.Insert(node.get(), 0), nullptr);
    for (const auto& node : lattice) {
        const double x = node->m_x + jitterX(random), y = node->m_y + jitterY(random);
        auto query = At(x, y);
        EXPECT_EQ(tree.Find(query.get()), node.get());
    }
    // The middle of a cell is 0.25 from the nearest lattice lines, far outside the tolerance.
    auto away = At(0.25, 0.25);
    EXPECT_EQ(tree.Find(away.get()), nullptr);
    const std::vector<CFemNode*> braid = InOrder(tree);
    ASSERT_EQ(braid.size(), lattice.size());
    for (std::size_t k = 1; k < braid.size(); ++k) EXPECT_LT(CompareFemNodeXY(braid[k - 1], braid[k]), 0) << k;
}

TEST(FemSearchTreeTest, DeepUnbalancedTreeIsDeletedWithoutRecursion) {
    std::vector<std::unique_ptr<CFemNode>> line;
    // Held by pointer so that the destructor runs at the reset below, while the nodes still exist.
    auto tree = std::make_unique<BraidedSearchTree<CFemNode*>>(CompareFemNodeXY);
    for (int i = 0; i < 3000; ++i) {
        line.push_back(At(i * 0.1, 0.0));
        tree->Insert(line.back().get(), 0);  // sorted input: one chain 3000 deep
    }
    EXPECT_EQ(tree->Count(), 3000);
    tree->RemoveAll();
    EXPECT_TRUE(tree->IsEmpty());
    // The emptied tree must accept items again, and its destructor then has one left to release.
    tree->Insert(line[5].get(), 0);
    tree.reset();
}

TEST(FemSearchTreeTest, ElementComparisonUsesNodesThenNumber) {
    std::vector<std::unique_ptr<CFemNode>> nodes;
    for (int i = 1; i <= 3; ++i) {
        nodes.push_back(At(i, 0));
        nodes.back()->m_nNum = i;
    }
    femtest::TrussBar a, b, c;
    a.m_nodes = {nodes[0].get(), nodes[1].get(), nodes[2].get()};
    b.m_nodes = a.m_nodes;
    // Same three nodes in another order: the first agrees, then 2 against 3 decides, hence -1 for
    // a against c.
    c.m_nodes = {nodes[0].get(), nodes[2].get(), nodes[1].get()};
    a.m_nNum = b.m_nNum = c.m_nNum = 4;
    EXPECT_EQ(CompareFemElementNodes(&a, &b), 0);
    EXPECT_EQ(CompareFemElementNodes(&a, &c), -1);
    b.m_nNum = 5;
    EXPECT_EQ(CompareFemElementNodes(&a, &b), -1);
    c.m_nodes.pop_back();
    EXPECT_EQ(CompareFemElementNodes(&a, &c), 1);
    // The numbers are 4 and 5 by now, so the 0 shows that the object id is separate from m_nNum.
    EXPECT_EQ(CompareObjectId(&a, &b), 0);
}

TEST(FemSearchTreeTest, KeyedComparisonsRoundAndFollowTheMeshDirection) {
    // The key is the coordinate times 100, rounded to nearest: 29.96 becomes 30, and the negative
    // mirrors it.
    EXPECT_EQ(NodeKey(0.2996), 30);
    EXPECT_EQ(NodeKey(-0.2996), -30);
    EXPECT_EQ(NodeKey(0.0), 0);
    auto a = At(1.0, 2.0, 3.0), b = At(1.01, 2.0, 3.0), c = At(1.0, 2.5, 2.0);
    EXPECT_EQ(CompareFemNodeKeyRounded(a.get(), b.get()), 0);  // one key apart, tolerance 1
    G_nMeshDirection = 0;                                      // z first
    EXPECT_EQ(CompareFemNodeKeyRounded(a.get(), c.get()), 1);
    G_nMeshDirection = 5;  // x, y, z: y decides
    EXPECT_EQ(CompareFemNodeKeyRounded(a.get(), c.get()), -1);
    G_nMeshDirection = 0;
    // Keys 10 and 12 are 2 apart: different at tolerance 1, equal at tolerance 2.
    a->m_nKey[0] = 10, b->m_nKey[0] = 12;
    EXPECT_EQ(CompareFemNodeKeyStored(a.get(), b.get()), -1);
    G_nNodeKeyTol = 2;
    EXPECT_EQ(CompareFemNodeKeyStored(a.get(), b.get()), 0);
    // The tolerance is global, so it is put back for whatever compares keys next.
    G_nNodeKeyTol = 1;
    EXPECT_EQ(CompareFemNodeXYZ(a.get(), c.get()), -1);
    EXPECT_EQ(CompareFemNodeZXY(a.get(), c.get()), 1);
}

TEST(FemSearchTreeTest, SortedArrayAndSmallHelpers) {
    std::vector<double> v{0.0, 0.5, 1.0};
    // A value within the tolerance of an entry is not added and gives 0. The last argument is 0
    // for ascending arrays and 1 for descending ones.
    EXPECT_EQ(AddOneDouble2SortedArray(v, 0.500004, 0), 0);
    EXPECT_EQ(AddOneDouble2SortedArray(v, 0.25, 0), 1);
    EXPECT_EQ(v, (std::vector<double>{0.0, 0.25, 0.5, 1.0}));
    std::vector<double> empty;
    EXPECT_EQ(AddOneDouble2SortedArray(empty, 3.0, 0), 1);
    EXPECT_EQ(empty, std::vector<double>{3.0});
    // The bisection branch, ascending and descending.
    std::vector<double> many{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(AddOneDouble2SortedArray(many, 6.5, 0), 1);
    EXPECT_EQ(many[7], 6.5);
    EXPECT_EQ(AddOneDouble2SortedArray(many, 3.000001, 0), 0);
    std::vector<double> down{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(AddOneDouble2SortedArray(down, 2.5, 1), 1);
    EXPECT_EQ(down[7], 2.5);
    int t1[3] = {5, 2, 9}, t2[3] = {9, 5, 2};
    RotateMinFirst3(t1);
    RotateMinFirst3(t2);
    // Rotation keeps the cyclic order, so both triples, being turns of the same cycle, end as 2,
    // 9, 5.
    EXPECT_EQ(std::vector<int>(t1, t1 + 3), (std::vector<int>{2, 9, 5}));
    EXPECT_EQ(std::vector<int>(t2, t2 + 3), (std::vector<int>{2, 9, 5}));
    EXPECT_EQ(SegmentCount(1.0f, 0.25f), 4);
    EXPECT_EQ(SegmentCount(0.1f, 1.0f), 1);
    // This tolerance is wider than that of the nodes: 0.04 apart is one point, 0.06 is two.
    CTriPointN p{1.0, 1.0}, q{1.04, 1.0}, r{1.06, 1.0};
    EXPECT_EQ(CompareTriPointXY(&p, &q), 0);
    EXPECT_EQ(CompareTriPointXY(&r, &p), 1);
}

TEST(FemSearchTreeTest, ModelPointAndLineComparisons) {
    CJsNode a, b;
    a.m_fx = 1.0, b.m_fx = 1.005;
    EXPECT_EQ(CompareJsNodeXY(&a, &b), 0);
    b.m_fy = 1.0;
    EXPECT_EQ(CompareJsNodeXY(&a, &b), -1);
    CJsLine l12, l21, l13;
    l12.m_nNodeID[0] = 1, l12.m_nNodeID[1] = 2;
    l21.m_nNodeID[0] = 2, l21.m_nNodeID[1] = 1;
    l13.m_nNodeID[0] = 1, l13.m_nNodeID[1] = 3;
    // The first comparison respects the direction of the line, the second treats 1-2 and 2-1 as
    // one pair.
    EXPECT_EQ(CompareJsLineNodes(&l12, &l21), -1);
    EXPECT_EQ(CompareLineNodePair(&l12, &l21), 0);
    EXPECT_EQ(CompareLineNodePair(&l13, &l21), 1);
    // l21 and l12 both join nodes 1 and 2; the first in the list is returned.
    EXPECT_EQ(FindJsLineByNodes({&l13, &l21, &l12}, 1, 2), &l21);
    EXPECT_EQ(FindJsLineByNodes({&l13}, 2, 3), nullptr);
}

}  // namespace
