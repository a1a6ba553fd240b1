#pragma once
// Memory for large work arrays (solver stores, mesh record pools). Where the
// system offers them, blocks of 2 MiB and more lie on 2 MiB pages: each 4 KiB
// page touched for the first time costs a fault, and on virtual machines
// those faults alone can take longer than the computation that fills the
// array (tens of microseconds each).

#include <cstddef>
#include <memory_resource>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "winport_export.h"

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
WINPORT_EXPORT void* AllocateLarge(std::size_t bytes);
// As AllocateLarge, with every byte zero. Only a kept block is cleared here;
// any other large block is a fresh mapping, whose pages the system clears on
// their first touch, so that clearing comes with their first use instead of
// a second pass.
WINPORT_EXPORT void* AllocateLargeZeroed(std::size_t bytes);
WINPORT_EXPORT void FreeLarge(void* block, std::size_t bytes);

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

// A memory resource handing out blocks of at least kLargeBlockBytes from
// AllocateLarge: the upstream of a short-lived arena
// (std::pmr::monotonic_buffer_resource) for many work arrays at once, whose
// first touch then costs a fault per large page instead of one per 4 KiB
// page of memory the C heap had given back to the system. The last block of
// one large page given back is kept for the next request of one page.
WINPORT_EXPORT std::pmr::memory_resource* LargePageResource();

// A work array of fixed size in large memory, zeroed when made (see
// AllocateLargeZeroed): for stores that are filled sparsely after they are
// made, where a vector's fill would touch every page up front.
template <class T>
class LargeArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>,
                  "all-zero bytes must be a value of T");

public:
    LargeArray() = default;
    // `count` zero values; throws std::bad_alloc when there is no memory.
    explicit LargeArray(std::size_t count) : m_count(count) {
        if (count == 0) return;
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        m_values = static_cast<T*>(AllocateLargeZeroed(count * sizeof(T)));
        if (!m_values) throw std::bad_alloc();
    }
    LargeArray(LargeArray&& other) noexcept
        : m_values(std::exchange(other.m_values, nullptr)), m_count(std::exchange(other.m_count, 0)) {}
    LargeArray& operator=(LargeArray&& other) noexcept {
        if (this != &other) {
            clear();
            m_values = std::exchange(other.m_values, nullptr);
            m_count = std::exchange(other.m_count, 0);
        }
        return *this;
    }
    LargeArray(const LargeArray&) = delete;
    LargeArray& operator=(const LargeArray&) = delete;
    ~LargeArray() { clear(); }

    // Gives the memory back; the array is then empty.
    void clear() noexcept {
        if (m_values) FreeLarge(m_values, m_count * sizeof(T));
        m_values = nullptr;
        m_count = 0;
    }

    T* data() noexcept { return m_values; }
    const T* data() const noexcept { return m_values; }
    std::size_t size() const noexcept { return m_count; }
    bool empty() const noexcept { return m_count == 0; }
    T* begin() noexcept { return m_values; }
    T* end() noexcept { return m_values + m_count; }
    const T* begin() const noexcept { return m_values; }
    const T* end() const noexcept { return m_values + m_count; }
    T& operator[](std::size_t i) noexcept { return m_values[i]; }
    const T& operator[](std::size_t i) const noexcept { return m_values[i]; }

private:
    T* m_values = nullptr;
    std::size_t m_count = 0;
};

}  // namespace winport
