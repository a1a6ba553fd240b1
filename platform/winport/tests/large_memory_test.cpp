#include "winport/large_memory.h"

#include <cstdint>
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

}  // namespace
