// Memory pools and the allocation budget.

#include <gtest/gtest.h>

#include "tri_fixture.h"

namespace tricore::testing {
namespace {

// Checks item pools first by hand and then through whole triangulation runs: the order in which
// freed items are handed out again, what raw and typed walks pass, and what remains after the
// allocation budget runs out. The first test sets up and releases its own pool, while the later
// ones reach the pools through a fixture's build and judge the run by its result, its messages and
// the pool pointers.
TEST(Pools, FreedItemsComeBackLastInFirstOutAndTraversalKeepsAllocationOrder) {
    CTriangulator tri;
    MemoryPool pool;
    tri.pool_init(pool, 24, 3, POOL_POINTER_WORDS, 0);  // three items per block
    std::vector<void*> items;
    for (int i = 0; i < 5; ++i) items.push_back(tri.pool_alloc(pool));
    EXPECT_EQ(pool.items, 5);
    EXPECT_EQ(pool.maxItems, 5);

    // Freed in the order 1, 3, so the next two allocations return 3 and then 1. The peak stays at
    // 5 because the live count does not pass it.
    tri.pool_dealloc(pool, items[1]);
    tri.pool_dealloc(pool, items[3]);
    EXPECT_EQ(tri.pool_alloc(pool), items[3]);
    EXPECT_EQ(tri.pool_alloc(pool), items[1]);
    EXPECT_EQ(pool.maxItems, 5);

    tri.pool_dealloc(pool, items[2]);
    std::vector<void*> walked;
    tri.traversal_init(pool);
    for (void* item = tri.traverse(pool); item; item = tri.traverse(pool)) walked.push_back(item);
    EXPECT_EQ(walked, items) << "freed item 2 is still passed";

    // Restart forgets the items and keeps both blocks.
    Word* secondBlock = reinterpret_cast<Word*>(pool.firstBlock[0]);
    // The first word of a block links to the next one, so an unchanged link shows that the second
    // block was kept.
    tri.pool_restart(pool);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tri.pool_alloc(pool), items[static_cast<std::size_t>(i)]);
    EXPECT_EQ(reinterpret_cast<Word*>(pool.firstBlock[0]), secondBlock);
    tri.pool_deinit(pool);
}

TEST(Pools, TypedTraversalSkipsFreedTriangles) {
    TriFixture f;
    ASSERT_EQ(f.build("Qz", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 4);
    // The four corners are cocircular, so either diagonal would be Delaunay; the lookup relies on
    // the one from 1 to 3.
    const OrientedTri t = f.find_triangle(0, 1, 3);
    ASSERT_NE(t.tri, nullptr);
    f.tri.triangle_dealloc(t.tri);
    EXPECT_EQ(f.triangles(), (std::vector<Corners>{{1, 2, 3}}));
    OrientedTri again;
    f.tri.make_triangle(again);
    EXPECT_EQ(again.tri, t.tri);
}

TEST(Pools, ExhaustedBudgetEndsTheRunAndReleasesItsStorage) {
    const auto points = random_points(20000, 3);
    TriFixture f;
    f.tri.m_nAllocationBudget = 2'000'000;  // the points fit, the triangles do not
    EXPECT_EQ(f.build("Qz", points), TRI_INTERNAL_ERROR);
    EXPECT_EQ(f.text(), "Error:  Out of memory.\n");
    EXPECT_EQ(f.tri.m_points.firstBlock, nullptr);
    EXPECT_EQ(f.tri.m_triangles.firstBlock, nullptr);
    EXPECT_EQ(f.tri.m_dummyTri, nullptr);

    // The object serves the next run.
    f.tri.m_nAllocationBudget = -1;
    // Messages accumulate across runs, so the earlier error would fail the emptiness check below.
    f.clear_messages();
    EXPECT_GT(f.build("Qz", points), 2);
    EXPECT_TRUE(f.messages.empty());
}

TEST(Pools, ExhaustedBudgetInEveryConstructionFails) {
    const auto points = random_points(5000, 5);
    for (const char* method : {"Qz", "Qzi", "QzF"}) {
        TriFixture f;
        f.tri.m_nAllocationBudget = 600'000;
        EXPECT_EQ(f.build(method, points), TRI_INTERNAL_ERROR) << method;
        EXPECT_EQ(f.count_text("Error:  Out of memory.\n"), 1) << method;
    }
}

}  // namespace
}  // namespace tricore::testing
