#include "winport/large_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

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

// The blocks mapped here directly (fresh zeroed ones, whose pages the
// system hands out cleared); every other large block comes from the C heap.
// Only giving a block back to the system needs to know which it is.
class MappedBlocks {
public:
    bool Add(void* block) {
        const std::lock_guard lock(m_mutex);
        try {
            m_blocks.push_back(block);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    bool Remove(void* block) {
        const std::lock_guard lock(m_mutex);
        const auto found = std::find(m_blocks.begin(), m_blocks.end(), block);
        if (found == m_blocks.end()) return false;
        *found = m_blocks.back();
        m_blocks.pop_back();
        return true;
    }

private:
    std::mutex m_mutex;
    std::vector<void*> m_blocks;
};

MappedBlocks& Mapped() {
    static MappedBlocks mapped;
    return mapped;
}

// Gives a large block of `size` bytes back to the system or the heap.
void ReleaseBlock(void* block, std::size_t size) {
    if (Mapped().Remove(block))
        munmap(block, size);
    else
        std::free(block);
}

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
        std::array<std::size_t, kKeptBlocks + 1> releasedSizes{};
        std::size_t releasedCount = 0;
        if (size > kKeptBytes) {
            released[releasedCount] = block;
            releasedSizes[releasedCount++] = size;
        } else {
            const std::lock_guard lock(mutex);
            while (count == kKeptBlocks || bytes + size > kKeptBytes) {
                released[releasedCount] = blocks[0];
                releasedSizes[releasedCount++] = sizes[0];
                Remove(0);
            }
            blocks[count] = block;
            sizes[count++] = size;
            bytes += size;
        }
        for (std::size_t k = 0; k < releasedCount; ++k) ReleaseBlock(released[k], releasedSizes[k]);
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

// Blocks of whole large pages. The last single-page block given back is
// kept for the next request of one page: an arena made and dropped for
// every calculation then finds its page mapped and touched already (a
// mapping, its large-page fault and its unmapping cost about as much as
// the work the arena serves).
class LargePages final : public std::pmr::memory_resource {
public:
    ~LargePages() override { FreeLarge(m_spare.exchange(nullptr), kLargeBlockBytes); }

private:
    static std::size_t BlockBytes(std::size_t bytes) { return bytes < kLargeBlockBytes ? kLargeBlockBytes : bytes; }
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (alignment > kLargeBlockBytes) throw std::bad_alloc();
        const std::size_t size = BlockBytes(bytes);
        if (size == kLargeBlockBytes)
            if (void* spare = m_spare.exchange(nullptr)) return spare;
        void* block = AllocateLarge(size);
        if (!block) throw std::bad_alloc();
        return block;
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t) override {
        const std::size_t size = BlockBytes(bytes);
        void* none = nullptr;
        if (size == kLargeBlockBytes && m_spare.compare_exchange_strong(none, block)) return;
        FreeLarge(block, size);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::atomic<void*> m_spare{nullptr};
};

KeptBlocks& Kept() {
    static KeptBlocks kept;
    return kept;
}

void AdviseLargePages(void* block, std::size_t size) {
#ifdef MADV_HUGEPAGE
    madvise(block, size, MADV_HUGEPAGE);  // advice only: without it the block still works
#endif
}

// A kept block of `size` bytes, if there is one (only sizes the heap would
// map on their own are kept).
void* TakeKept(std::size_t size) { return size > kKeptFromBytes ? Kept().Take(size) : nullptr; }

// A fresh mapping of `size` bytes (a whole number of large pages) aligned
// to a large page; nullptr when the system has none. Recent systems align
// such mappings by themselves; elsewhere a larger one is cut to fit.
void* MapLargeBlock(std::size_t size) {
    constexpr int kProtection = PROT_READ | PROT_WRITE;
    constexpr int kFlags = MAP_PRIVATE | MAP_ANONYMOUS;
    void* block = mmap(nullptr, size, kProtection, kFlags, -1, 0);
    if (block == MAP_FAILED) return nullptr;
    if (reinterpret_cast<std::uintptr_t>(block) % kLargeBlockBytes == 0) return block;
    munmap(block, size);
    const std::size_t spanned = size + kLargeBlockBytes;
    auto* wider = static_cast<unsigned char*>(mmap(nullptr, spanned, kProtection, kFlags, -1, 0));
    if (wider == MAP_FAILED) return nullptr;
    unsigned char* aligned = wider + (kLargeBlockBytes - reinterpret_cast<std::uintptr_t>(wider) % kLargeBlockBytes) %
                                         kLargeBlockBytes;
    if (aligned > wider) munmap(wider, static_cast<std::size_t>(aligned - wider));
    if (aligned + size < wider + spanned)
        munmap(aligned + size, static_cast<std::size_t>(wider + spanned - (aligned + size)));
    return aligned;
}

}  // namespace

void* AllocateLarge(std::size_t bytes) {
    if (bytes < kLargeBlockBytes) return std::malloc(bytes == 0 ? 1 : bytes);
    const std::size_t size = RoundUp(bytes, kLargeBlockBytes);
    if (size < bytes) return nullptr;
    if (void* kept = TakeKept(size)) return kept;
    // Only whole aligned 2 MiB runs can lie on large pages. The heap may
    // hand out memory it holds already, whose pages need no first touch.
    void* block = std::aligned_alloc(kLargeBlockBytes, size);
    if (block) AdviseLargePages(block, size);
    return block;
}

void* AllocateLargeZeroed(std::size_t bytes) {
    // The C heap's own zeroed form knows which of its memory is fresh.
    if (bytes < kLargeBlockBytes) return std::calloc(1, bytes == 0 ? 1 : bytes);
    const std::size_t size = RoundUp(bytes, kLargeBlockBytes);
    if (size < bytes) return nullptr;
    if (void* kept = TakeKept(size)) {
        std::memset(kept, 0, bytes);
        return kept;
    }
    // A fresh mapping reads as zero: its pages are cleared by the system on
    // their first touch, with their first use, and nothing here asks which
    // pages the process holds.
    void* block = MapLargeBlock(size);
    if (!block) return nullptr;
    if (!Mapped().Add(block)) {
        munmap(block, size);
        return nullptr;
    }
    AdviseLargePages(block, size);
    return block;
}

std::pmr::memory_resource* LargePageResource() {
    Mapped();  // made first, so that it outlives the resource, which gives its page back at exit
    static LargePages resource;
    return &resource;
}

void FreeLarge(void* block, std::size_t bytes) {
    const std::size_t size = RoundUp(bytes, kLargeBlockBytes);
    if (!block) return;
    if (size >= bytes && size > kKeptFromBytes)
        Kept().Keep(block, size);
    else if (bytes >= kLargeBlockBytes)
        ReleaseBlock(block, size);
    else
        std::free(block);
}

}  // namespace winport
