// The slabs of the kernel's object memory and each thread's free blocks.
// Under AddressSanitizer a free block is poisoned, so that a use after
// delete is still reported.

#include "elemsolver/object_pool.h"

#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QB_POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define QB_UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#else
#define QB_POISON(block, bytes) ((void)(block), (void)(bytes))
#define QB_UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace elemsolver {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kClasses = kPooledObjectBytes / kGrain;
constexpr std::size_t kSlabBytes = std::size_t{1} << 18;
constexpr std::size_t kFetchAhead = 4;     // takes
constexpr std::size_t kFetchBytes = 512;   // at most this much of a block

std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }

// Every slab (and every list of free blocks) ever made, for the life of
// the process: blocks move between threads, so no thread may give a slab
// back.
class Slabs {
public:
    char* Make(std::size_t bytes) {
        auto slab = std::make_unique_for_overwrite<char[]>(bytes);
        char* start = slab.get();
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_slabs.push_back(std::move(slab));
        return start;
    }

private:
    std::mutex m_mutex;
    std::vector<std::unique_ptr<char[]>> m_slabs;
};

Slabs& AllSlabs() {
    static Slabs* slabs = new Slabs;  // never destroyed: objects may outlive static destruction
    return *slabs;
}

struct FreeBlock {
    FreeBlock* next;
};

// A class's free blocks as an array: taking one reads the array, not the
// block (a chain through the blocks costs a wait on memory per block, since
// a model frees them in no useful order).
struct FreeStack {
    void** blocks = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;

    bool Push(void* block) noexcept {
        if (size == capacity) {
            const std::size_t grown = capacity == 0 ? 256 : 2 * capacity;
            void** larger = nullptr;
            try {
                larger = reinterpret_cast<void**>(AllSlabs().Make(grown * sizeof(void*)));
            } catch (...) {
                return false;
            }
            if (size > 0) std::memcpy(larger, blocks, size * sizeof(void*));
            blocks = larger;  // the old array stays with the slabs
            capacity = grown;
        }
        blocks[size++] = block;
        return true;
    }
};

// One thread's free blocks by size class (the array, and a chain for those
// the array had no room for) and the rest of its current slab.
struct ThreadBlocks {
    std::array<FreeStack, kClasses> stacks{};
    std::array<FreeBlock*, kClasses> free{};
    char* next = nullptr;
    char* end = nullptr;
};

thread_local ThreadBlocks t_blocks;

}  // namespace

void* AllocateObject(std::size_t bytes) {
    if (bytes > kPooledObjectBytes) return ::operator new(bytes);
    const std::size_t kind = ClassOf(bytes);
    const std::size_t size = (kind + 1) * kGrain;
    ThreadBlocks& blocks = t_blocks;
    FreeStack& stack = blocks.stacks[kind];
    if (stack.size > 0) {
        void* block = stack.blocks[--stack.size];
        // Blocks come back in no useful order: the memory of the block some
        // takes ahead is fetched now (each line the object made there will
        // write), so that it has arrived when that object is made.
        if (stack.size >= kFetchAhead) {
            const char* ahead = static_cast<const char*>(stack.blocks[stack.size - kFetchAhead]);
            for (std::size_t line = 0; line < size && line < kFetchBytes; line += 64) __builtin_prefetch(ahead + line, 1);
        }
        QB_UNPOISON(block, size);
        return block;
    }
    if (FreeBlock* block = blocks.free[kind]) {
        QB_UNPOISON(block, size);
        blocks.free[kind] = block->next;
        return block;
    }
    if (static_cast<std::size_t>(blocks.end - blocks.next) < size) {
        blocks.next = AllSlabs().Make(kSlabBytes);
        blocks.end = blocks.next + kSlabBytes;
        QB_POISON(blocks.next, kSlabBytes);
    }
    void* block = blocks.next;
    blocks.next += size;
    QB_UNPOISON(block, size);
    return block;
}

void FreeObject(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > kPooledObjectBytes) {
        ::operator delete(block);
        return;
    }
    const std::size_t kind = ClassOf(bytes);
    ThreadBlocks& blocks = t_blocks;
    if (!blocks.stacks[kind].Push(block)) {
        auto* free = static_cast<FreeBlock*>(block);
        free->next = blocks.free[kind];
        blocks.free[kind] = free;
    }
    QB_POISON(block, (kind + 1) * kGrain);
}

}  // namespace elemsolver
