#include "winport/large_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace winport {

namespace {

std::size_t RoundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

// A large block is cut from a plain heap block one large page longer, at
// its first 2 MiB boundary past room for the heap block's address, which
// is kept just in front of it. (An aligned request would ask the C heap for
// the alignment on top of the size, more than the block it gives back: the
// heap maps every such request afresh and unmaps it again, where a plain
// block given back teaches it to keep blocks of that size, pages in place,
// for the next request.)
void* CutLargeBlock(std::size_t size) {
    if (size > static_cast<std::size_t>(-1) - kLargeBlockBytes) return nullptr;
    void* heapBlock = std::malloc(size + kLargeBlockBytes);
    if (!heapBlock) return nullptr;
    const auto start = RoundUp(reinterpret_cast<std::uintptr_t>(heapBlock) + sizeof(void*), kLargeBlockBytes);
    void* block = reinterpret_cast<void*>(start);
    static_cast<void**>(block)[-1] = heapBlock;
    return block;
}

// A block cut from the heap may begin in memory the heap used before: a
// 2 MiB run of it whose pages are partly in place would have its other
// pages mapped one small page at a time, a fault each (on virtual machines
// several microseconds each, milliseconds per run). Such runs are given up
// whole, so that their first touch maps them as one large page; runs wholly
// in place (the block's own pages from an earlier solve) or wholly fresh
// stay as they are. The contents of a new block are unspecified anyway.
void DropPartlyMappedRuns(void* block, std::size_t size) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (page == 0 || kLargeBlockBytes % page != 0) return;
    const std::size_t perRun = kLargeBlockBytes / page;
    std::vector<unsigned char> inPlace(size / page);
    if (mincore(block, size, inPlace.data()) != 0) return;
    for (std::size_t run = 0; run < size / kLargeBlockBytes; ++run) {
        const auto first = inPlace.begin() + static_cast<std::ptrdiff_t>(run * perRun);
        const auto mapped = static_cast<std::size_t>(
            std::count_if(first, first + static_cast<std::ptrdiff_t>(perRun), [](unsigned char v) { return v & 1; }));
        if (mapped > 0 && mapped < perRun)
            madvise(static_cast<char*>(block) + run * kLargeBlockBytes, kLargeBlockBytes, MADV_DONTNEED);
    }
}

void GiveBackLargeBlock(void* block) {
    if (block) std::free(static_cast<void**>(block)[-1]);
}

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
        for (std::size_t k = 0; k < releasedCount; ++k) GiveBackLargeBlock(released[k]);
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
    void* block = CutLargeBlock(size);
    if (!block) return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(block, size, MADV_HUGEPAGE);  // advice only: without it the block still works
    DropPartlyMappedRuns(block, size);
#endif
    return block;
}

void FreeLarge(void* block, std::size_t bytes) {
    const std::size_t size = RoundUp(bytes, kLargeBlockBytes);
    if (bytes < kLargeBlockBytes)
        std::free(block);
    else if (block && size >= bytes && size > kKeptFromBytes)
        Kept().Keep(block, size);
    else
        GiveBackLargeBlock(block);
}

}  // namespace winport
