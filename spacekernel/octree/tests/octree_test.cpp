/*
 * Tests the box arithmetic first and then the tree built on it: creation, placement by size and
 * depth, search and leaf order. Small trees are checked against cells worked out by hand, while
 * search is compared with a plain scan over 500 seeded random boxes. Items are only addresses to
 * the tree, so most tests use local ints whose values play no part. Two recursive helpers measure
 * levels through the public child access.
 */
#include "spacekernel/octree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

// Level of node below the root (root 0), or -1 when it is not in the tree.
int LevelOf(const CYqOctaNode* from, const CYqOctaNode* node, int level = 0) {
    // Nodes are compared by address, so two cells with equal bounds are still told apart.
    if (from == node) return level;
    if (!from->HasChild()) return -1;
    for (int i = 0; i < 8; ++i) {
        const int found = LevelOf(from->GetChild(i), node, level + 1);
        if (found >= 0) return found;
    }
    return -1;
}

// A leaf counts 0, and empty leaves made by a split count as well as those with items.
int MaxLevel(const CYqOctaNode* node) {
    int deepest = 0;
    if (node->HasChild())
        for (int i = 0; i < 8; ++i) deepest = std::max(deepest, 1 + MaxLevel(node->GetChild(i)));
    return deepest;
}

TEST(OctaBox, MeasuresAndTests) {
    CYqOctaBox box;
    // All six bounds start at 0, so no extent is strictly positive.
    EXPECT_EQ(box.IsValid(), 0);
    box.SetBox(0, 0, 0, 2, 4, 6);
    EXPECT_EQ(box.IsValid(), 1);
    EXPECT_EQ(box.Width(), 2);
    EXPECT_EQ(box.Length(), 4);
    EXPECT_EQ(box.Height(), 6);
    box.Inflate(2, 0, 1);
    EXPECT_EQ(box.xmin, -1);
    EXPECT_EQ(box.xmax, 3);
    EXPECT_EQ(box.zmin, -0.5);
    EXPECT_EQ(box.zmax, 6.5);

    const CYqOctaBox outer(0.0, 0, 0, 10, 10, 10);
    EXPECT_EQ(CYqOctaBox(1.0, 1, 1, 9, 9, 9).IsInside(outer), 1);
    EXPECT_EQ(CYqOctaBox(0.0, 1, 1, 9, 9, 9).IsInside(outer), 0);   // shared face
    EXPECT_EQ(CYqOctaBox(1.0, 1, 1, 9, 9, 10).IsInside(outer), 0);
    EXPECT_EQ(CYqOctaBox(10.0, 5, 5, 12, 6, 6).IsOverlaped(outer), 1);  // touching face
    EXPECT_EQ(CYqOctaBox(10.001, 5, 5, 12, 6, 6).IsOverlaped(outer), 0);
    EXPECT_EQ(CYqOctaBox(2.0f, 2.0f, 2.0f, 3.0f, 3.0f, 3.0f).IsOverlaped(outer), 1);
}

TEST(OctaBox, SplitFollowsTheChildOrderAndTheLooseFactor) {
    const CYqOctaBox parent(0.0, 0, 0, 10, 20, 40);
    CYqOctaBox child[8];
    parent.Split(child, 0.2f);
    // Which half each child takes along x, y, z (1: high).
    const int high[8][3] = {{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1},
                            {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (int i = 0; i < 8; ++i) {
        // 10 * 1.2 / 2 = 6, and likewise 12 and 24. A tolerance is needed because 0.2f is not
        // exactly 0.2.
        EXPECT_NEAR(child[i].Width(), 6, 1e-6);
        EXPECT_NEAR(child[i].Length(), 12, 1e-6);
        EXPECT_NEAR(child[i].Height(), 24, 1e-5);
        // The side shared with the parent is copied by Split, so it can be compared exactly.
        EXPECT_EQ(high[i][0] ? child[i].xmax : child[i].xmin, high[i][0] ? 10 : 0) << i;
        EXPECT_EQ(high[i][1] ? child[i].ymax : child[i].ymin, high[i][1] ? 20 : 0) << i;
        EXPECT_EQ(high[i][2] ? child[i].zmax : child[i].zmin, high[i][2] ? 40 : 0) << i;
    }
    // Without looseness the cells are plain halves that meet at 5, 10 and 20.
    parent.Split(child, 0.0f);
    EXPECT_EQ(child[2].xmin, 5);
    EXPECT_EQ(child[2].ymin, 10);
    EXPECT_EQ(child[2].zmin, 20);
    EXPECT_EQ(child[4].xmax, 5);
}

TEST(OctaTree, CreateInflatesTheRootAndStartsEmpty) {
    CYqOctaTree tree;
    EXPECT_EQ(tree.GetMaxDepth(), 10);
    // The default is the double 0.2; after Create the factor has passed through a float and would
    // miss this tolerance.
    EXPECT_NEAR(tree.GetLooseFactor(), 0.2, 1e-15);
    EXPECT_EQ(tree.m_nItemCount, -1);
    int item = 0;
    // Nothing happens before Create.
    EXPECT_EQ(tree.GetRootNode(), nullptr);
    EXPECT_EQ(tree.Insert(&item, 1, 1, 1, 2, 2, 2), nullptr);
    std::vector<CYqOctaNode*> found;
    tree.Search(0, 0, 0, 10, 10, 10, found);
    std::vector<CYqOctaBox> leaves;
    tree.GetBox(leaves);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(leaves.empty());

    tree.Create(0, 0, 0, 10, 20, 30, 5, 0.2f);
    const CYqOctaNode* root = tree.GetRootNode();
    ASSERT_NE(root, nullptr);
    // Extents 10, 20 and 30 grow by 2, 4 and 6, half on each side, giving -1..11, -2..22 and
    // -3..33.
    EXPECT_NEAR(root->xmin, -1, 1e-6);
    EXPECT_NEAR(root->xmax, 11, 1e-6);
    EXPECT_NEAR(root->ymin, -2, 1e-6);
    EXPECT_NEAR(root->zmax, 33, 1e-5);
    EXPECT_EQ(root->HasChild(), 0);
    EXPECT_EQ(tree.GetMaxDepth(), 5);

    // Create again: a new empty tree.
    ASSERT_NE(tree.Insert(&item, 1, 1, 1, 2, 2, 2), nullptr);
    // Destroys the old nodes, so root now dangles and the checks below ask the tree for its root
    // again.
    tree.Create(0, 0, 0, 10, 10, 10, 5, 0.2f);
    EXPECT_EQ(tree.GetRootNode()->HasChild(), 0);
    EXPECT_EQ(tree.GetRootNode()->HasData(), 0);
}

TEST(OctaTree, InsertPlacesItemsByDepthAndSize) {
    int a = 0, b = 0, c = 0;
    {
        CYqOctaTree tree;
        tree.Create(0, 0, 0, 10, 10, 10, 0, 0.2f);
        // With depth 0 the descent stops before any split, so even a point stays in the root.
        EXPECT_EQ(tree.Insert(&a, 1, 1, 1, 1, 1, 1), tree.GetRootNode());
        EXPECT_EQ(tree.Insert(&b, 5, 5, 5, 6, 6, 6), tree.GetRootNode());
        EXPECT_EQ(tree.GetRootNode()->HasChild(), 0);
        EXPECT_EQ(tree.GetRootNode()->GetData(), (std::vector<void*>{&a, &b}));
    }
    {
        CYqOctaTree tree;
        tree.Create(0, 0, 0, 10, 10, 10, 1, 0.2f);
        const CYqOctaNode* node = tree.Insert(&a, 1, 1, 1, 1, 1, 1);
        EXPECT_EQ(tree.GetRootNode()->HasChild(), 1);
        EXPECT_EQ(LevelOf(tree.GetRootNode(), node), 1);
        // The root is -1..11 and its children are 7.2 wide, so low halves span -1..6.2 and high
        // halves 3.8..11. The point at 1 lies outside every high half, which leaves child 4 alone.
        EXPECT_EQ(node, tree.GetRootNode()->GetChild(4));  // low x, low y, low z
        EXPECT_EQ(MaxLevel(tree.GetRootNode()), 1);
    }
    {
        CYqOctaTree tree;
        tree.Create(0, 0, 0, 10, 10, 10, 6, 0.2f);
        // A point descends to the deepest level.
        const CYqOctaNode* point = tree.Insert(&a, 3, 3, 3, 3, 3, 3);
        EXPECT_EQ(LevelOf(tree.GetRootNode(), point), 6);
        // 60 % of the root's extent along x fits no child: it stays in the root,
        // which is split all the same.
        const CYqOctaNode* root = tree.GetRootNode();
        // A child covers 60 % of the root, the low one 0..60 % and the high one 40..100 %. An item
        // from 20 to 80 % sticks out of both: it runs from 1.4 to 8.6, while the halves are
        // -1..6.2 and 3.8..11.
        const double w = root->Width();
        const float x0 = static_cast<float>(root->xmin + 0.2 * w);
        const float x1 = static_cast<float>(root->xmin + 0.8 * w);
        EXPECT_EQ(tree.Insert(&b, x0, 1, 1, x1, 2, 2), root);
        std::vector<CYqOctaNode*> found;
        // The query covers the whole root, so both the deepest node and the root must be returned.
        tree.Search(-100, -100, -100, 100, 100, 100, found);
        std::set<void*> items;
        for (const CYqOctaNode* n : found)
            for (void* item : n->GetData()) items.insert(item);
        EXPECT_EQ(items, (std::set<void*>{&a, &b}));
    }
    {
        // Loose 0.5 makes the root (-2.5 .. 12.5) exact in floats. An item
        // touching its face is refused and not stored.
        CYqOctaTree tree;
        tree.Create(0, 0, 0, 10, 10, 10, 6, 0.5f);
        EXPECT_EQ(tree.Insert(&c, -2.5f, 1, 1, 2, 2, 2), nullptr);
        EXPECT_EQ(tree.Insert(&c, 1, 1, 1, 2, 2, 12.5f), nullptr);
        // The refusal comes before any splitting, so the root is still a leaf.
        EXPECT_EQ(tree.GetRootNode()->HasChild(), 0);
        EXPECT_NE(tree.Insert(&c, -2.4f, 1, 1, 2, 2, 2), nullptr);
    }
}

TEST(OctaTree, SearchFindsEveryOverlappingItemAndAppends) {
    std::mt19937 gen(42);
    std::uniform_real_distribution<float> corner(0, 100), size(0, 8);
    struct Item {
        CYqOctaBox box;
    };
    // Sized once and never grown, because the tree keeps the addresses of its elements.
    std::vector<Item> items(500);
    CYqOctaTree tree;
    // Corners reach 100 and sizes 8, so no item goes past 108. The root is -11..121 after
    // inflation, and every insertion must succeed.
    tree.Create(0, 0, 0, 110, 110, 110, 10, 0.2f);
    for (Item& item : items) {
        const float x = corner(gen), y = corner(gen), z = corner(gen);
        // Braces fix the order of the three size draws from left to right; in parentheses it would
        // be unspecified, and the boxes could differ between compilers.
        item.box = CYqOctaBox{x, y, z, x + size(gen), y + size(gen), z + size(gen)};
        // The bounds came from floats, so casting them back loses nothing and the tree sees the
        // same box as the scan below.
        ASSERT_NE(tree.Insert(&item, static_cast<float>(item.box.xmin), static_cast<float>(item.box.ymin),
                              static_cast<float>(item.box.zmin), static_cast<float>(item.box.xmax),
                              static_cast<float>(item.box.ymax), static_cast<float>(item.box.zmax)),
                  nullptr);
    }
    for (int q = 0; q < 100; ++q) {
        const float x = corner(gen), y = corner(gen), z = corner(gen), s = 2 * size(gen);
        const CYqOctaBox query(x, y, z, x + s, y + s, z + s);
        std::vector<CYqOctaNode*> found;
        tree.Search(x, y, z, x + s, y + s, z + s, found);
        // Search returns nodes, not items, so this set may also hold items that miss the query.
        // Only a missing item is an error.
        std::set<const void*> candidates;
        for (const CYqOctaNode* node : found) {
            EXPECT_EQ(node->HasData(), 1);
            EXPECT_EQ(node->IsOverlaped(query), 1);
            candidates.insert(node->GetData().begin(), node->GetData().end());
        }
        // The scan over all items is the reference: whatever touches the query must be among the
        // candidates.
        for (const Item& item : items) {
            if (item.box.IsOverlaped(query)) {
                EXPECT_TRUE(candidates.count(&item)) << q;
            }
        }

        // Starts from the first result, so the second search must leave that part in place and add
        // the same nodes in the same order.
        std::vector<CYqOctaNode*> twice = found;
        tree.Search(x, y, z, x + s, y + s, z + s, twice);
        ASSERT_EQ(twice.size(), 2 * found.size());
        EXPECT_TRUE(std::equal(found.begin(), found.end(), twice.begin() + found.size()));
    }
}

TEST(OctaTree, GetBoxListsLeavesDepthFirstInChildOrder) {
    CYqOctaTree tree;
    tree.Create(0, 0, 0, 10, 10, 10, 2, 0.0f);
    int item = 0;
    // With loose 0 the item fits child 4, 0..5, and then that cell's own child 4, 0..2.5. Two
    // splits leave 7 + 8 = 15 leaves.
    tree.Insert(&item, 1, 1, 1, 1.5f, 1.5f, 1.5f);  // splits the root and child 4
    std::vector<CYqOctaBox> leaves{CYqOctaBox(9.0, 9, 9, 9, 9, 9)};
    tree.GetBox(leaves);
    ASSERT_EQ(leaves.size(), 1u + 15u);
    EXPECT_EQ(leaves[0].xmin, 9);  // appended after what was there
    // Children 0..3 of the root, then child 4's eight children, then 5..7.
    EXPECT_EQ(leaves[1].zmin, 5);
    // Entries 5 to 12 are child 4's children: the first is low in x, 0..2.5, and the last is high,
    // 2.5..5. Entry 13 is the root's child 5, low in x and high in y.
    EXPECT_EQ(leaves[5].xmax, 2.5);
    EXPECT_EQ(leaves[12].xmax, 5);
    EXPECT_EQ(leaves[12].xmin, 2.5);
    EXPECT_EQ(leaves[13].xmin, 0);
    EXPECT_EQ(leaves[13].ymin, 5);
}

}  // namespace
