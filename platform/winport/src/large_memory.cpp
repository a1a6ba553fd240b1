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
    if (size < bytes || size + kLargeBlockBytes < size) return nullptr;
    // Map one large page more than needed and cut the mapping back to an
    // aligned run: only whole aligned 2 MiB runs can lie on large pages.
    void* mapped = mmap(nullptr, size + kLargeBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = RoundUp(start, kLargeBlockBytes);
    if (aligned > start) munmap(mapped, aligned - start);
    const std::size_t tail = start + size + kLargeBlockBytes - (aligned + size);
    if (tail > 0) munmap(reinterpret_cast<void*>(aligned + size), tail);
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(block, size, MADV_HUGEPAGE);  // advice only: without it the block still works
#endif
    return block;
}

void FreeLarge(void* block, std::size_t bytes) {
    if (!block) return;
    if (bytes < kLargeBlockBytes)
        std::free(block);
    else
        munmap(block, RoundUp(bytes, kLargeBlockBytes));
}

}  // namespace winport
