#include "winport/large_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory_resource>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Sizes on both sides of the large-block threshold, and one not a whole
// number of large pages.
TEST(LargeMemoryTest, BlocksHoldWhatIsWrittenAndLargeOnesAreAligned) {
    for (const std::size_t bytes : {std::size_t{1}, std::size_t{4096}, winport::kLargeBlockBytes - 8,
                                    winport::kLargeBlockBytes, 3 * winport::kLargeBlockBytes + 24}) {
        auto* block = static_cast<std::uint64_t*>(winport::AllocateLarge(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << bytes;
        if (bytes >= winport::kLargeBlockBytes) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % winport::kLargeBlockBytes, 0u) << bytes;
        }
        const std::size_t words = bytes / sizeof(std::uint64_t);
        for (std::size_t i = 0; i < words; ++i) block[i] = i * 2654435761u;
        std::uint64_t mismatches = 0;
        for (std::size_t i = 0; i < words; ++i) mismatches += block[i] != i * 2654435761u;
        EXPECT_EQ(mismatches, 0u) << bytes;
        winport::FreeLarge(block, bytes);
    }
    winport::FreeLarge(nullptr, winport::kLargeBlockBytes);  // nothing to give back
}

// A vector growing across the threshold keeps its values through each move
// to a new block, and a copy holds the same values.
TEST(LargeMemoryTest, VectorsGrowAcrossTheThreshold) {
    std::vector<double, winport::LargeAllocator<double>> values;
    const std::size_t count = 3 * winport::kLargeBlockBytes / sizeof(double);
    for (std::size_t i = 0; i < count; ++i) values.push_back(static_cast<double>(i));
    const std::vector<double, winport::LargeAllocator<double>> copy = values;
    EXPECT_EQ(std::accumulate(copy.begin(), copy.end(), 0.0), 0.5 * double(count) * double(count - 1));
    values.assign(10, 1.5);
    values.shrink_to_fit();
    EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0.0), 15.0);
}

// A block over 32 MiB given back comes back for the next request of its
// rounded size (its pages already in place), not for another size.
TEST(LargeMemoryTest, LargeBlocksGivenBackAreHandedOutAgain) {
    const std::size_t page = winport::kLargeBlockBytes;
    const std::size_t bytes = 20 * page + 24;  // rounds to 21 large pages, 42 MiB
    void* first = winport::AllocateLarge(bytes);
    ASSERT_NE(first, nullptr);
    winport::FreeLarge(first, bytes);
    void* other = winport::AllocateLarge(22 * page);
    EXPECT_NE(other, first);
    void* again = winport::AllocateLarge(21 * page);
    EXPECT_EQ(again, first);
    winport::FreeLarge(again, 21 * page);
    winport::FreeLarge(other, 22 * page);
}

// Zeroed blocks read zero whatever the memory held before: blocks of every
// size class (heap, fresh mappings, kept for reuse) handed out after a block
// of the same size was filled and given back, fully or every third page.
TEST(LargeMemoryTest, ZeroedBlocksReadZeroAfterEarlierContents) {
    const std::size_t page = winport::kLargeBlockBytes;
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{24}, std::size_t{4096 + 8}, page - 8, page,
                                    2 * page + 24, 20 * page + 24}) {
        for (const std::size_t stride : {std::size_t{8}, std::size_t{3 * 4096}}) {
            auto* earlier = static_cast<unsigned char*>(winport::AllocateLarge(bytes));
            ASSERT_NE(earlier, nullptr) << bytes;
            for (std::size_t i = 0; i < bytes; i += stride) earlier[i] = 0xA5;
            if (bytes > 0) earlier[bytes - 1] = 0xA5;
            winport::FreeLarge(earlier, bytes);
            auto* zeroed = static_cast<unsigned char*>(winport::AllocateLargeZeroed(bytes));
            ASSERT_NE(zeroed, nullptr) << bytes;
            std::size_t nonzero = 0;
            for (std::size_t i = 0; i < bytes; ++i) nonzero += zeroed[i] != 0;
            EXPECT_EQ(nonzero, 0u) << bytes << " bytes, stride " << stride;
            if (bytes > 20 * page) {
                EXPECT_EQ(zeroed, earlier) << "a kept block is cleared when handed out again";
            }
            winport::FreeLarge(zeroed, bytes);
        }
    }
}

// Whether any of the pages of [block, block + bytes) is still mapped.
bool Mapped(void* block, std::size_t bytes) {
    std::vector<unsigned char> resident(bytes / 4096 + 1);
    return mincore(block, bytes, resident.data()) == 0 || errno != ENOMEM;
}

// A fresh zeroed block goes back to the system when it is given back: at
// once, or when a kept one leaves the set of kept blocks for newer ones.
TEST(LargeMemoryTest, ZeroedBlocksGoBackToTheSystem) {
    const std::size_t page = winport::kLargeBlockBytes;
    void* block = winport::AllocateLargeZeroed(3 * page);
    ASSERT_NE(block, nullptr);
    static_cast<unsigned char*>(block)[3 * page - 1] = 1;
    winport::FreeLarge(block, 3 * page);
    EXPECT_FALSE(Mapped(block, 3 * page));

    const std::size_t kept = 31 * page;  // a size no other test keeps
    void* large = winport::AllocateLargeZeroed(kept);
    ASSERT_NE(large, nullptr);
    winport::FreeLarge(large, kept);
    EXPECT_TRUE(Mapped(large, kept));
    for (std::size_t newer = 32; newer < 36; ++newer) {
        void* other = winport::AllocateLarge(newer * page);
        ASSERT_NE(other, nullptr);
        winport::FreeLarge(other, newer * page);
    }
    EXPECT_FALSE(Mapped(large, kept));
}

// A large array is made zeroed, gives its memory back when cleared or
// assigned, and hands it on when moved.
TEST(LargeMemoryTest, LargeArraysAreMadeZeroedAndMoveTheirMemory) {
    const std::size_t count = winport::kLargeBlockBytes / sizeof(double) + 3;
    winport::LargeArray<double> values(count);
    ASSERT_EQ(values.size(), count);
    EXPECT_EQ(std::count(values.begin(), values.end(), 0.0), static_cast<std::ptrdiff_t>(count));
    std::fill(values.begin(), values.end(), 2.5);
    const double* memory = values.data();
    winport::LargeArray<double> moved(std::move(values));
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(values.data(), nullptr);
    EXPECT_EQ(moved.data(), memory);
    EXPECT_EQ(moved[count - 1], 2.5);
    moved = winport::LargeArray<double>(count);
    EXPECT_EQ(std::count(moved.begin(), moved.end(), 0.0), static_cast<std::ptrdiff_t>(count));
    moved.clear();
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(moved.begin(), moved.end());
    EXPECT_TRUE(winport::LargeArray<int>(0).empty());
}

// The large-page resource hands out whole large pages, also for small
// requests, so that an arena over it starts on one; a single page given
// back serves the next request of one page (its contents as left), not a
// larger one.
TEST(LargeMemoryTest, ArenasOverLargePagesHoldTheirValues) {
    std::pmr::memory_resource* pages = winport::LargePageResource();
    auto* block = static_cast<unsigned char*>(pages->allocate(100));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % winport::kLargeBlockBytes, 0u);
    block[winport::kLargeBlockBytes - 1] = 7;  // the whole page is the caller's
    pages->deallocate(block, 100);
    void* larger = pages->allocate(winport::kLargeBlockBytes + 1);
    EXPECT_NE(larger, block);
    auto* again = static_cast<unsigned char*>(pages->allocate(winport::kLargeBlockBytes));
    EXPECT_EQ(again, block);
    EXPECT_EQ(again[winport::kLargeBlockBytes - 1], 7);
    pages->deallocate(again, winport::kLargeBlockBytes);
    pages->deallocate(larger, winport::kLargeBlockBytes + 1);
    EXPECT_TRUE(pages->is_equal(*winport::LargePageResource()));
    EXPECT_FALSE(pages->is_equal(*std::pmr::new_delete_resource()));

    std::pmr::monotonic_buffer_resource arena(pages);
    std::pmr::vector<std::uint64_t> values(&arena);
    const std::size_t count = 3 * winport::kLargeBlockBytes / sizeof(std::uint64_t);  // beyond the first block
    for (std::size_t i = 0; i < count; ++i) values.push_back(i * 2654435761u);
    std::uint64_t mismatches = 0;
    for (std::size_t i = 0; i < count; ++i) mismatches += values[i] != i * 2654435761u;
    EXPECT_EQ(mismatches, 0u);
}

}  // namespace
