#pragma once
// Memory for large work arrays (solver stores, mesh record pools). Where the
// system offers them, blocks of 2 MiB and more lie on 2 MiB pages: each 4 KiB
// page touched for the first time costs a fault, and on virtual machines
// those faults alone can take longer than the computation that fills the
// array (tens of microseconds each).

#include <cstddef>
#include <new>
#include <vector>

namespace winport {

// Blocks from this size on are mapped on their own, aligned to and advised
// onto large pages; smaller ones come from the ordinary heap.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{2} << 20;

// `bytes` of memory with unspecified contents, aligned for any object;
// nullptr when the system has none. Give it back with FreeLarge and the same
// size. Of the blocks over 32 MiB given back, which the C heap would return
// to the system, the last four (at most 1 GiB together) are kept, their
// pages in place, and handed out again for the next requests of their
// rounded sizes.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes);

// An allocator over AllocateLarge, for std::vector of work arrays.
template <class T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <class U>
    LargeAllocator(const LargeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        void* block = AllocateLarge(n * sizeof(T));
        if (!block) throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t n) noexcept { FreeLarge(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const LargeAllocator<U>&) const noexcept {
        return true;
    }
};

template <class T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

}  // namespace winport
