#include "winport/large_memory.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace winport {

namespace {

std::size_t RoundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

// The C heap maps a block of more than 32 MiB on its own and unmaps it
// when it is given back (smaller ones it keeps, raising its thresholds as
// it sees them come back), so the next solve of the same size would touch
// every page afresh (on virtual machines the first touch of fresh memory
// can take longer than the solve's arithmetic). The last few such blocks
// given back are kept, within a total, for the next requests of their
// sizes.
constexpr std::size_t kKeptFromBytes = std::size_t{32} << 20;
constexpr std::size_t kKeptBlocks = 4;
constexpr std::size_t kKeptBytes = std::size_t{1} << 30;

struct KeptBlocks {
    std::mutex mutex;
    std::array<void*, kKeptBlocks> blocks{};  // oldest first
    std::array<std::size_t, kKeptBlocks> sizes{};
    std::size_t count = 0;
    std::size_t bytes = 0;

    void* Take(std::size_t size) {
        const std::lock_guard lock(mutex);
        for (std::size_t k = count; k-- > 0;)
            if (sizes[k] == size) {
                void* block = blocks[k];
                Remove(k);
                return block;
            }
        return nullptr;
    }
    // Keeps the block (none when it alone exceeds the total); gives back the
    // blocks that no longer fit.
    void Keep(void* block, std::size_t size) {
        std::array<void*, kKeptBlocks + 1> released{};
        std::size_t releasedCount = 0;
        if (size > kKeptBytes) {
            released[releasedCount++] = block;
        } else {
            const std::lock_guard lock(mutex);
            while (count == kKeptBlocks || bytes + size > kKeptBytes) {
                released[releasedCount++] = blocks[0];
                Remove(0);
            }
            blocks[count] = block;
            sizes[count++] = size;
            bytes += size;
        }
        for (std::size_t k = 0; k < releasedCount; ++k) std::free(released[k]);
    }

private:
    void Remove(std::size_t k) {
        bytes -= sizes[k];
        for (std::size_t i = k + 1; i < count; ++i) {
            blocks[i - 1] = blocks[i];
            sizes[i - 1] = sizes[i];
        }
        --count;
    }
};

KeptBlocks& Kept() {
    static KeptBlocks kept;
    return kept;
}

}  // namespace

void* AllocateLarge(std::size_t bytes) {
    if (bytes < kLargeBlockBytes) return std::malloc(bytes == 0 ? 1 : bytes);
    const std::size_t size = RoundUp(bytes, kLargeBlockBytes);
    if (size < bytes) return nullptr;
    if (size > kKeptFromBytes)
        if (void* kept = Kept().Take(size)) return kept;
    // Only whole aligned 2 MiB runs can lie on large pages.
    void* block = std::aligned_alloc(kLargeBlockBytes, size);
    if (!block) return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(block, size, MADV_HUGEPAGE);  // advice only: without it the block still works
#endif
    return block;
}

void FreeLarge(void* block, std::size_t bytes) {
    const std::size_t size = RoundUp(bytes, kLargeBlockBytes);
    if (block && size >= bytes && size > kKeptFromBytes)
        Kept().Keep(block, size);
    else
        std::free(block);
}

}  // namespace winport
