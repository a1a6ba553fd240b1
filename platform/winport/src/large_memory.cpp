#include "winport/large_memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace winport {

namespace {

std::size_t RoundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

}  // namespace

void* AllocateLarge(std::size_t bytes) {
    if (bytes < kLargeBlockBytes) return std::malloc(bytes == 0 ? 1 : bytes);
    const std::size_t size = RoundUp(bytes, kLargeBlockBytes);
    if (size < bytes) return nullptr;
    // Only whole aligned 2 MiB runs can lie on large pages. The block comes
    // from the C heap, which keeps blocks of up to tens of megabytes once
    // given back and hands them out again, faults already taken.
    void* block = std::aligned_alloc(kLargeBlockBytes, size);
    if (!block) return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(block, size, MADV_HUGEPAGE);  // advice only: without it the block still works
#endif
    return block;
}

void FreeLarge(void* block, std::size_t) { std::free(block); }

}  // namespace winport
