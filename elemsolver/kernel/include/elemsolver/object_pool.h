#pragma once
// Memory of the kernel's model objects (nodes, elements, loads: every
// CFemObject): blocks of a few sizes cut from large slabs, kept for reuse
// once freed and never handed back to the system. A model of many small
// objects then costs no heap call per object, and a model built again after
// Clear reuses memory that is already mapped. Each thread keeps its own
// free blocks; a block may be freed on any thread.

#include <cstddef>

#include "elemsolver_export.h"

namespace elemsolver {

// Blocks of up to this many bytes come from the slabs; larger ones from
// the global operator new.
inline constexpr std::size_t kPooledObjectBytes = 1024;

// A block of at least the bytes, aligned for any object; throws
// std::bad_alloc when memory runs out.
ELEMSOLVER_EXPORT void* AllocateObject(std::size_t bytes);
// Returns a block of AllocateObject(bytes) with the same bytes.
ELEMSOLVER_EXPORT void FreeObject(void* block, std::size_t bytes) noexcept;

}  // namespace elemsolver
