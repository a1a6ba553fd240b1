#pragma once
// Memory of the kernel's model objects (nodes, elements, loads: every
// CFemObject): blocks of a few sizes cut from large slabs, kept for reuse
// once freed and never handed back to the system. A model of many small
// objects then costs no heap call per object, and a model built again after
// Clear reuses memory that is already mapped. Each thread keeps its own
// free blocks; a block may be freed on any thread.

#include <cstddef>
#include <vector>

namespace elemsolver {

// Blocks of up to this many bytes come from the slabs; larger ones from
// the global operator new.
inline constexpr std::size_t kPooledObjectBytes = 1024;

// A block of at least the bytes, aligned for any object; throws
// std::bad_alloc when memory runs out.
void* AllocateObject(std::size_t bytes);
// Returns a block of AllocateObject(bytes) with the same bytes.
void FreeObject(void* block, std::size_t bytes) noexcept;

// An allocator on the object memory, for the small lists every node and
// element holds (no heap call per list).
template <class T>
struct ObjectAllocator {
    using value_type = T;
    ObjectAllocator() noexcept = default;
    template <class U>
    ObjectAllocator(const ObjectAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateObject(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { FreeObject(block, n * sizeof(T)); }
    friend bool operator==(const ObjectAllocator&, const ObjectAllocator&) noexcept { return true; }
};

// A std::vector in the object memory.
template <class T>
using ObjectList = std::vector<T, ObjectAllocator<T>>;

}  // namespace elemsolver
