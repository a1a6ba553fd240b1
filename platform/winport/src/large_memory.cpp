#include "winport/large_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// Zeroes the first `bytes` of a large block the heap handed out, a whole
// number of pages long. The pages the process holds are cleared; the others
// read as zero on their first touch once given up, which for a page never
// touched costs nothing (and drops a page of swap with its old contents).
void ClearLargeBlock(void* block, std::size_t bytes) {
    auto* first = static_cast<unsigned char*>(block);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) {
        std::memset(first, 0, bytes);
        return;
    }
    const auto page = static_cast<std::size_t>(pageSize);
    const std::size_t pages = (bytes + page - 1) / page;
    // The residency of a window of pages at a time.
    constexpr std::size_t kWindow = 4096;
    std::array<unsigned char, kWindow> resident{};
    for (std::size_t start = 0; start < pages; start += kWindow) {
        const std::size_t count = std::min(kWindow, pages - start);
        unsigned char* at = first + start * page;
        if (mincore(at, count * page, resident.data()) != 0) {
            std::memset(at, 0, std::min(count * page, bytes - start * page));
            continue;
        }
        for (std::size_t i = 0; i < count;) {
            const bool held = (resident[i] & 1) != 0;
            std::size_t end = i + 1;
            while (end < count && ((resident[end] & 1) != 0) == held) ++end;
            unsigned char* from = at + i * page;
            const std::size_t span = (end - i) * page;
            if (held || madvise(from, span, MADV_DONTNEED) != 0)
                std::memset(from, 0, std::min(span, static_cast<std::size_t>(first + bytes - from)));
            i = end;
        }
    }
}

// A block of at least `bytes` >= kLargeBlockBytes: one kept for reuse
// (`reused`), else a fresh one aligned to and advised onto large pages.
void* ObtainLargeBlock(std::size_t bytes, bool& reused) {
    reused = false;
    const std::size_t size = RoundUp(bytes, kLargeBlockBytes);
    if (size < bytes) return nullptr;
    if (size > kKeptFromBytes)
        if (void* kept = Kept().Take(size)) {
            reused = true;
            return kept;
        }
    // Only whole aligned 2 MiB runs can lie on large pages.
    void* block = std::aligned_alloc(kLargeBlockBytes, size);
    if (!block) return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(block, size, MADV_HUGEPAGE);  // advice only: without it the block still works
#endif
    return block;
}

}  // namespace

void* AllocateLarge(std::size_t bytes) {
    if (bytes < kLargeBlockBytes) return std::malloc(bytes == 0 ? 1 : bytes);
    bool reused = false;
    return ObtainLargeBlock(bytes, reused);
}

void* AllocateLargeZeroed(std::size_t bytes) {
    // The C heap's own zeroed form knows which of its memory is fresh.
    if (bytes < kLargeBlockBytes) return std::calloc(1, bytes == 0 ? 1 : bytes);
    bool reused = false;
    void* block = ObtainLargeBlock(bytes, reused);
    if (!block) return nullptr;
    if (reused)
        std::memset(block, 0, bytes);
    else
        ClearLargeBlock(block, bytes);
    return block;
}

std::pmr::memory_resource* LargePageResource() {
    static LargePages resource;
    return &resource;
}

void FreeLarge(void* block, std::size_t bytes) {
    const std::size_t size = RoundUp(bytes, kLargeBlockBytes);
    if (block && size >= bytes && size > kKeptFromBytes)
        Kept().Keep(block, size);
    else
        std::free(block);
}

}  // namespace winport
