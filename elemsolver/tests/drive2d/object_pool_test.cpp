// The kernel's object memory: blocks by size, reused once freed (also
// across threads), and the model objects drawn from it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "elemsolver/fem_node.h"
#include "elemsolver/object_pool.h"

namespace {

using elemsolver::AllocateObject;
using elemsolver::FreeObject;

TEST(DriveH2DObjectPool, BlocksAreAlignedDistinctAndReusedBySize) {
    // Sizes at and around the class bounds, the largest pooled one and a
    // larger one (global new); each block filled to its size.
    const std::size_t sizes[] = {1, 15, 16, 17, 100, 400, 1023, 1024, 1025, 5000};
    std::vector<std::pair<void*, std::size_t>> blocks;
    for (int round = 0; round < 50; ++round)
        for (std::size_t size : sizes) {
            void* block = AllocateObject(size);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
            std::memset(block, round, size);
            blocks.emplace_back(block, size);
        }
    std::set<void*> distinct;
    for (const auto& [block, size] : blocks) distinct.insert(block);
    EXPECT_EQ(distinct.size(), blocks.size());
    for (std::size_t k = 0; k < blocks.size(); ++k)
        EXPECT_EQ(static_cast<unsigned char*>(blocks[k].first)[blocks[k].second - 1], k / std::size(sizes)) << k;

    // A freed block comes back for a size of its class (17..32 share one),
    // the last freed first.
    void* a = AllocateObject(20);
    void* b = AllocateObject(32);
    FreeObject(a, 20);
    FreeObject(b, 32);
    EXPECT_EQ(AllocateObject(17), b);
    EXPECT_EQ(AllocateObject(31), a);
    FreeObject(a, 31);
    FreeObject(b, 17);
    for (const auto& [block, size] : blocks) FreeObject(block, size);
    FreeObject(nullptr, 16);
}

TEST(DriveH2DObjectPool, ModelObjectsComeFromItAndBlocksMoveBetweenThreads) {
    // A node made on one thread and deleted on another: its block serves
    // the next node of the deleting thread.
    auto node = std::make_unique<CFemNode>(3);
    void* place = node.get();
    std::thread([&] {
        node.reset();
        auto again = std::make_unique<CFemNode>(6);
        EXPECT_EQ(static_cast<void*>(again.get()), place);
        EXPECT_EQ(again->m_nFreeNum, 6);
    }).join();
    // Nodes deleted and made again on this thread reuse their blocks.
    std::vector<std::unique_ptr<CFemNode>> nodes;
    std::set<void*> first;
    for (int k = 0; k < 1000; ++k) {
        nodes.push_back(std::make_unique<CFemNode>(3));
        first.insert(nodes.back().get());
    }
    nodes.clear();
    for (int k = 0; k < 1000; ++k) {
        nodes.push_back(std::make_unique<CFemNode>(3));
        EXPECT_TRUE(first.count(nodes.back().get())) << k;
    }
}

}  // namespace
