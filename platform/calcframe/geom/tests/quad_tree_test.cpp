/*
 * Compares the quad tree's search with a brute-force overlap test over 1000 boxes and 200 queries
 * from a fixed seed, so runs are repeatable. The search yields nodes, whose items are only
 * candidates: extra ones are allowed, a missed overlap is not.
 */
#include "calcframe/quad_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "winport/crt.h"

namespace {

struct Item {
    double x1, y1, x2, y2;
};

// Bounds are inclusive, so boxes that only touch overlap and must be found too.
bool Overlap(const Item& a, const Item& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

Item RandomBox(winport::WinRandom& rnd, double extent) {
    const double x = rnd.Next() / 32767.0 * 120.0 - 10.0;  // some outside the tree's box
    const double y = rnd.Next() / 32767.0 * 120.0 - 10.0;
    const double w = rnd.Next() / 32767.0 * extent, h = rnd.Next() / 32767.0 * extent;
    return {x, y, x + w, y + h};
}

}  // namespace

TEST(GeomQuadTree, DefaultOptions) {
    EXPECT_EQ(G_cCADPlatOption.m_nTreeDepth, 10);
    EXPECT_FLOAT_EQ(G_cCADPlatOption.m_fLooseFactor, 0.2f);
}

TEST(GeomQuadTree, SearchFindsEveryOverlappingBox) {
    winport::WinRandom rnd(12345);
    std::vector<Item> items;
    for (int i = 0; i < 1000; ++i) items.push_back(RandomBox(rnd, i % 10 == 0 ? 30.0 : 2.0));
    CYqQuadTree tree;
    std::vector<const CYqQuadTreeNode*> nodes;
    EXPECT_EQ(tree.Insert(&items[0], 0, 0, 1, 1), 0);  // before Create
    tree.Create(0, 0, 100, 100, G_cCADPlatOption.m_nTreeDepth, G_cCADPlatOption.m_fLooseFactor);
    // The tree hands back these addresses as void pointers, so the vector must not grow or move
    // after this loop.
    for (Item& it : items) ASSERT_EQ(tree.Insert(&it, it.x1, it.y1, it.x2, it.y2), 1);

    std::size_t deepest = 0;
    for (int q = 0; q < 200; ++q) {
        const Item query = RandomBox(rnd, 10.0);
        tree.Search(query.x1, query.y1, query.x2, query.y2, nodes);
        std::set<const Item*> found;
        for (const CYqQuadTreeNode* node : nodes) {
            deepest = std::max(deepest, static_cast<std::size_t>(node->level));
            for (void* p : node->items) found.insert(static_cast<const Item*>(p));
        }
        for (const Item& it : items) {
            if (Overlap(it, query)) {
                ASSERT_TRUE(found.count(&it)) << q;
            }
        }
        // At least one item must be left out per query; returning everything would otherwise pass.
        EXPECT_LT(found.size(), items.size());
    }
    // Some visited node must lie at level 3 or deeper, which shows that the tree really
    // subdivides.
    EXPECT_GE(deepest, 3u);
}
