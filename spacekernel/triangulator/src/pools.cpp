// Memory pools, record layouts, record creation and release, run state.

#include <algorithm>
#include <cstdlib>

#include <winport/large_memory.h>

#include "pool_layout.h"
#include "tri_message.h"

namespace tricore {

namespace {

// Room for the link word, the items and alignBytes of slack, because first_item may have to skip
// up to alignBytes - 1 bytes after the link to reach an aligned address.
std::size_t block_bytes(const MemoryPool& pool) {
    return static_cast<std::size_t>(pool.itemsPerBlock) * static_cast<std::size_t>(pool.itemBytes) +
           sizeof(Word) + static_cast<std::size_t>(pool.alignBytes);
}

// Expects a non-negative a and a positive b: ceil_div(20, 8) is 27 / 8 = 3.
int ceil_div(int a, int b) { return (a + b - 1) / b; }

// Chunks start with two words (link, size) and blocks start on this
// alignment within them, as malloc's blocks would.
constexpr std::size_t kChunkAlign = 16;

}  // namespace

// A negative budget means no limit. Otherwise the request is compared before it is subtracted, so
// the budget can reach 0 but not go below it and turn into "no limit". Freeing a pool credits
// nothing back.
void CTriangulator::charge_allocation(std::size_t bytes) {
    if (m_nAllocationBudget >= 0) {
        if (static_cast<std::uint64_t>(m_nAllocationBudget) < bytes) out_of_memory();
        m_nAllocationBudget -= static_cast<std::int64_t>(bytes);
    }
}

void* CTriangulator::allocate_block(std::size_t bytes) {
    // Charged first, so a request over budget fails before there is a block to leak. The caller
    // owns the result and releases it with std::free.
    charge_allocation(bytes);
    void* block = std::malloc(bytes);
    if (!block) out_of_memory();
    return block;
}

// A block cut from the pool's newest chunk; a new chunk holds twice the
// blocks of the one before (at most 64), so a large pool is a few large
// mappings (on large pages) rather than many small ones.
Word* CTriangulator::pool_new_block(MemoryPool& pool) {
    const std::size_t bytes = block_bytes(pool);
    // Rounding up to 16 keeps each following block in the chunk aligned: a block of 100 bytes
    // takes 112.
    const std::size_t stride = (bytes + kChunkAlign - 1) / kChunkAlign * kChunkAlign;
    // The budget is charged per block handed out, not per chunk mapped, so the doubling of chunks
    // does not use it up early.
    charge_allocation(bytes);
    if (pool.chunkRestBytes < stride) {
        const int blocks = pool.chunkBlocks == 0 ? 1 : std::min(2 * pool.chunkBlocks, 64);
        const std::size_t chunkBytes = kChunkAlign + static_cast<std::size_t>(blocks) * stride;
        auto* chunk = static_cast<Word*>(winport::AllocateLarge(chunkBytes));
        if (!chunk) out_of_memory();
        // Chunks form a list with the newest first. The size is stored as well because FreeLarge
        // needs it in pool_deinit.
        chunk[0] = reinterpret_cast<Word>(pool.chunks);
        chunk[1] = static_cast<Word>(chunkBytes);
        pool.chunks = chunk;
        pool.chunkBlocks = blocks;
        pool.chunkRest = reinterpret_cast<char*>(chunk) + kChunkAlign;
        pool.chunkRestBytes = chunkBytes - kChunkAlign;
    }
    auto* block = reinterpret_cast<Word*>(pool.chunkRest);
    pool.chunkRest += stride;
    pool.chunkRestBytes -= stride;
    // A zero link marks the end of the block chain; pool_alloc tests it to decide whether a new
    // block is needed.
    block[0] = 0;
    return block;
}

void CTriangulator::pool_init(MemoryPool& pool, int itemBytes, int itemsPerBlock, int wordType, int alignment) {
    // Releases whatever the pool held, so a pool can be set up again with another item size. Every
    // pointer into it becomes invalid.
    pool_deinit(pool);
    const int wordSize = wordType == POOL_DOUBLE_WORDS ? static_cast<int>(sizeof(double))
                                                       : static_cast<int>(sizeof(void*));
    pool.wordType = wordType;
    // At least pointer size, since the first word of a freed item holds the free-list link.
    pool.alignBytes = std::max({alignment, wordSize, static_cast<int>(sizeof(void*))});
    // Rounds the item up to whole alignment units: 20 bytes with 8-byte alignment and words become
    // 3 words, 24 bytes. pool_alloc and traverse step by this count, so it must not change while
    // the pool holds items.
    pool.itemWords = ceil_div(itemBytes, pool.alignBytes) * (pool.alignBytes / wordSize);
    pool.itemBytes = pool.itemWords * wordSize;
    pool.itemsPerBlock = itemsPerBlock;
    // The first block is made at once, so traversal_init has a block to start from even while the
    // pool is empty.
    pool.firstBlock = pool_new_block(pool);
    pool_restart(pool);
}

// Forgets all items but keeps the blocks and their links, which pool_alloc then follows again
// before asking for new memory.
void CTriangulator::pool_restart(MemoryPool& pool) {
    pool.items = 0;
    pool.maxItems = 0;
    pool.nowBlock = pool.firstBlock;
    pool.nextItem = first_item(pool.nowBlock, pool.alignBytes);
    pool.unallocatedItems = pool.itemsPerBlock;
    pool.deadItemStack = nullptr;
}

void CTriangulator::pool_deinit(MemoryPool& pool) {
    Word* chunk = pool.chunks;
    while (chunk) {
        // The link lies inside the chunk, so it must be read before the chunk is freed. Blocks
        // need no release of their own because they are parts of chunks.
        Word* before = reinterpret_cast<Word*>(chunk[0]);
        winport::FreeLarge(chunk, static_cast<std::size_t>(chunk[1]));
        chunk = before;
    }
    pool.chunks = nullptr;
    pool.chunkRest = nullptr;
    pool.chunkRestBytes = 0;
    pool.chunkBlocks = 0;
    pool.firstBlock = pool.nowBlock = pool.nextItem = pool.deadItemStack = nullptr;
    pool.pathBlock = pool.pathItem = nullptr;
    pool.items = pool.maxItems = 0;
    pool.unallocatedItems = pool.pathItemsLeft = 0;
}

void* CTriangulator::pool_alloc(MemoryPool& pool) {
    Word* item;
    // The item freed last is reused first. Its old contents are still there apart from the link
    // word, so the creating functions must set every field they rely on. maxItems is not raised on
    // this path: it counts fresh places only.
    if (pool.deadItemStack) {
        item = pool.deadItemStack;
        pool.deadItemStack = reinterpret_cast<Word*>(item[0]);
    } else {
        if (pool.unallocatedItems == 0) {
            // After pool_restart a later block may already be linked here; only at the end of the
            // chain is one allocated.
            Word* next = reinterpret_cast<Word*>(pool.nowBlock[0]);
            if (!next) {
                next = pool_new_block(pool);
                pool.nowBlock[0] = reinterpret_cast<Word>(next);
            }
            pool.nowBlock = next;
            pool.nextItem = first_item(next, pool.alignBytes);
            pool.unallocatedItems = pool.itemsPerBlock;
        }
        item = pool.nextItem;
        pool.nextItem += pool.itemWords;
        --pool.unallocatedItems;
        ++pool.maxItems;
    }
    ++pool.items;
    return item;
}

void CTriangulator::pool_dealloc(MemoryPool& pool, void* item) {
    Word* words = static_cast<Word*>(item);
    // Only the first word is overwritten. The marks that the typed release functions set to show
    // an item is dead must therefore lie beyond it, and be set so that the traversals can skip the
    // item.
    words[0] = reinterpret_cast<Word>(pool.deadItemStack);
    pool.deadItemStack = words;
    --pool.items;
}

// Each pool has one cursor, so two walks over the same pool cannot be nested or interleaved. The
// pool must have been set up by pool_init.
void CTriangulator::traversal_init(MemoryPool& pool) {
    pool.pathBlock = pool.firstBlock;
    pool.pathItem = first_item(pool.pathBlock, pool.alignBytes);
    pool.pathItemsLeft = pool.itemsPerBlock;
}

void* CTriangulator::traverse(MemoryPool& pool) {
    // This test must come before the block change. When the last block is exactly full, pathItem
    // and nextItem meet just past its last item, and following the zero link would leave the pool.
    // Items appended during a walk are still reached, and freed items are returned too.
    if (pool.pathItem == pool.nextItem) return nullptr;
    if (pool.pathItemsLeft == 0) {
        pool.pathBlock = reinterpret_cast<Word*>(pool.pathBlock[0]);
        pool.pathItem = first_item(pool.pathBlock, pool.alignBytes);
        pool.pathItemsLeft = pool.itemsPerBlock;
    }
    Word* item = pool.pathItem;
    pool.pathItem += pool.itemWords;
    --pool.pathItemsLeft;
    return item;
}

void CTriangulator::init_point_pool() {
    const int intsPerDouble = static_cast<int>(sizeof(double) / sizeof(int));
    // Counted in ints, not doubles. With two dimensions and one attribute the marker is int 6, so
    // the record needs 28 bytes. With m_bPslg and 8-byte words the triangle link then goes to word
    // ceil(28 / 8) = 4, and the record grows to 40 bytes.
    m_nPointMarkIndex = (m_nMeshDim + m_nPointAttribs) * intsPerDouble;
    int bytes = (m_nPointMarkIndex + 1) * static_cast<int>(sizeof(int));
    if (m_bPslg) {
        m_nPoint2TriIndex = ceil_div(bytes, static_cast<int>(sizeof(Word)));
        bytes = (m_nPoint2TriIndex + 1) * static_cast<int>(sizeof(Word));
    }
    pool_init(m_points, bytes, 4092, POOL_DOUBLE_WORDS, 0);
}

void CTriangulator::init_tri_shell_pools() {
    const int word = static_cast<int>(sizeof(Word));
    // Words 0 to 2 hold the neighbours, 3 to 5 the corners and, with shell edges, 6 to 8 the shell
    // links. The mid-side points follow, from word 6 or 9.
    m_nHighOrderIndex = 6 + 3 * m_bUseShellEdges;
    // Order 1 without shell edges takes 3 + 3 = 6 words; order 2 with them takes 6 + 6 = 12.
    int bytes = ((m_nOrder + 1) * (m_nOrder + 2) / 2 + (m_nHighOrderIndex - 3)) * word;
    // Attribute and area indices count doubles from the start of the record, so the words before
    // them are rounded up to whole doubles.
    m_nElemAttribIndex = ceil_div(bytes, static_cast<int>(sizeof(double)));
    m_nAreaBoundIndex = m_nElemAttribIndex + m_nTriAttribs + m_bRegionAttrib;
    if (m_bVarArea) {
        bytes = (m_nAreaBoundIndex + 1) * static_cast<int>(sizeof(double));
    } else if (m_nTriAttribs + m_bRegionAttrib > 0) {
        bytes = m_nAreaBoundIndex * static_cast<int>(sizeof(double));
    }
    if ((m_bVoronoi || m_bNeighbors) && bytes < 6 * word + static_cast<int>(sizeof(int))) {
        bytes = 6 * word + static_cast<int>(sizeof(int));
    }
    pool_init(m_triangles, bytes, 4092, POOL_POINTER_WORDS, 4);
    if (m_bUseShellEdges) {
        pool_init(m_shellEdges, 6 * word + static_cast<int>(sizeof(int)), 508, POOL_POINTER_WORDS, 4);
        // Must follow both pool_init calls, which work out the item sizes and alignments that the
        // outer-space records share.
        init_outer_space(m_triangles.itemWords, m_shellEdges.itemWords);
    } else {
        init_outer_space(m_triangles.itemWords, 0);
    }
}

void CTriangulator::init_outer_space(int triWords, int shellWords) {
    m_nTriWords = triWords;
    m_nShellWords = shellWords;
    std::free(m_dummyTriBase);
    std::free(m_dummyShellBase);
    // Cleared before the allocations below, so that if one fails release_run_storage does not free
    // the old records twice.
    m_dummyTriBase = m_dummyShellBase = nullptr;
    m_dummyTri = m_dummyShell = nullptr;

    const int triAlign = m_triangles.alignBytes;
    // The extra bytes let align_up move the start forward. The unaligned base is kept because only
    // that address may be passed to std::free.
    m_dummyTriBase = allocate_block(static_cast<std::size_t>(triWords) * sizeof(Word) + triAlign);
    m_dummyTri = align_up(static_cast<Word*>(m_dummyTriBase), triAlign);
    std::fill(m_dummyTri, m_dummyTri + triWords, Word{0});
    // Outer space is its own neighbour, so a step across a hull edge and beyond still lands on a
    // valid record.
    for (int k = 0; k < 3; ++k) m_dummyTri[k] = reinterpret_cast<Word>(m_dummyTri);

    if (m_bUseShellEdges) {
        const int shellAlign = m_shellEdges.alignBytes;
        m_dummyShellBase = allocate_block(static_cast<std::size_t>(shellWords) * sizeof(Word) + shellAlign);
        m_dummyShell = align_up(static_cast<Word*>(m_dummyShellBase), shellAlign);
        std::fill(m_dummyShell, m_dummyShell + shellWords, Word{0});
        m_dummyShell[0] = m_dummyShell[1] = reinterpret_cast<Word>(m_dummyShell);
        m_dummyShell[4] = m_dummyShell[5] = reinterpret_cast<Word>(m_dummyTri);
        // These words exist only in records laid out with shell edges, hence their place inside
        // this branch.
        for (int k = 6; k < 9; ++k) m_dummyTri[k] = reinterpret_cast<Word>(m_dummyShell);
    }
}

void CTriangulator::make_triangle(OrientedTri& out) {
    Word* tri = static_cast<Word*>(pool_alloc(m_triangles));
    const Word outer = reinterpret_cast<Word>(m_dummyTri);
    tri[0] = tri[1] = tri[2] = outer;
    const int pointWords = (m_nOrder + 1) * (m_nOrder + 2) / 2;
    // Clears the corners and mid-side points, which in a recycled record may be stale. With order
    // 2 and shell edges the range is words 3 to 11; it runs over the shell links at 6 to 8, so
    // those are set afterwards. The corners stay zero, as in a freed triangle, until the caller
    // sets them.
    std::fill(tri + 3, tri + m_nHighOrderIndex - 3 + pointWords, Word{0});
    if (m_bUseShellEdges) tri[6] = tri[7] = tri[8] = reinterpret_cast<Word>(m_dummyShell);
    out = {tri, 0};
    for (int i = 0; i < attribute_slots(); ++i) tri_attribute(out, i) = 0.0;
    if (m_bVarArea) area_bound(out) = -1.0;
}

void CTriangulator::make_shell_edge(OrientedShellEdge& out) {
    Word* shell = static_cast<Word*>(pool_alloc(m_shellEdges));
    shell[0] = shell[1] = reinterpret_cast<Word>(m_dummyShell);
    shell[2] = shell[3] = 0;
    shell[4] = shell[5] = reinterpret_cast<Word>(m_dummyTri);
    out = {shell, 0};
    // The marker needs its own reset because a recycled record still carries the old one.
    out.marker() = 0;
}

void CTriangulator::triangle_dealloc(Word* tri) {
    // Zero corners mark the record dead for triangle_traverse. Words 0 to 2 would not do, since
    // pool_dealloc puts its link in word 0.
    tri[3] = tri[4] = tri[5] = 0;
    pool_dealloc(m_triangles, tri);
}

void CTriangulator::shell_edge_dealloc(Word* shell) {
    shell[2] = shell[3] = 0;
    pool_dealloc(m_shellEdges, shell);
}

void CTriangulator::point_dealloc(Point p) {
    // The marker lies behind the coordinates, so it survives the link that pool_dealloc writes
    // over the start of the point.
    point_marker(p) = DEAD_POINT_MARKER;
    pool_dealloc(m_points, p);
}

void CTriangulator::bad_segment_dealloc(OrientedShellEdge* entry) {
    entry->orient = -1;
    pool_dealloc(m_badSegments, entry);
}

Word* CTriangulator::triangle_traverse() {
    for (;;) {
        Word* tri = static_cast<Word*>(traverse(m_triangles));
        if (!tri || !OrientedTri{tri, 0}.is_dead()) return tri;
    }
}

Word* CTriangulator::shell_edge_traverse() {
    for (;;) {
        Word* shell = static_cast<Word*>(traverse(m_shellEdges));
        if (!shell || !OrientedShellEdge{shell, 0}.is_dead()) return shell;
    }
}

Point CTriangulator::point_traverse() {
    for (;;) {
        Point p = static_cast<Point>(traverse(m_points));
        if (!p || point_marker(p) != DEAD_POINT_MARKER) return p;
    }
}

OrientedShellEdge* CTriangulator::bad_segment_traverse() {
    for (;;) {
        auto* entry = static_cast<OrientedShellEdge*>(traverse(m_badSegments));
        if (!entry || entry->orient != -1) return entry;
    }
}

// Finds a point by its place in the pool, counting dead places too, so it agrees with write_points
// only if no point before it was freed. With first number 1 and 4092 points per block, number 5000
// moves on one block, where first is 4093, and lands at offset 907. The number must belong to an
// allocated place: neither the walk nor the offset is checked.
Point CTriangulator::point_by_number(int number) {
    Word* block = m_points.firstBlock;
    int first = m_nFirstNumber;
    while (number >= first + m_points.itemsPerBlock) {
        block = reinterpret_cast<Word*>(block[0]);
        first += m_points.itemsPerBlock;
    }
    return reinterpret_cast<Point>(first_item(block, m_points.alignBytes) +
                                   static_cast<std::ptrdiff_t>(number - first) * m_points.itemWords);
}

void CTriangulator::free_mesh_memory() { release_run_storage(); }

void CTriangulator::free_box_corners() {
    std::free(m_infPoint1);
    std::free(m_infPoint2);
    std::free(m_infPoint3);
    // std::free accepts null, so clearing the pointers makes a repeated call harmless.
    m_infPoint1 = m_infPoint2 = m_infPoint3 = nullptr;
}

// Every pool is released here whatever the settings were: a pool that was
// never set up in this run has no blocks, so this also serves the end of a
// failed run.
void CTriangulator::release_run_storage() {
    for (MemoryPool* pool : {&m_triangles, &m_shellEdges, &m_points, &m_viri, &m_badSegments, &m_badTriangles}) {
        pool_deinit(*pool);
    }
    std::free(m_dummyTriBase);
    std::free(m_dummyShellBase);
    m_dummyTriBase = m_dummyShellBase = nullptr;
    m_dummyTri = m_dummyShell = nullptr;
    free_box_corners();
    // The remembered triangle lay in a pool that has just been released.
    m_recentTri = {};
    m_queueFront.fill(nullptr);
    // A queue is empty when its tail points at its own front slot, so both arrays must be reset
    // together.
    for (int k = 0; k < 64; ++k) m_queueTail[k] = &m_queueFront[k];
}

// Resets counters and settings but releases no blocks; that is the work of release_run_storage.
void CTriangulator::init_mesh_state() {
    for (MemoryPool* pool : {&m_triangles, &m_shellEdges, &m_points, &m_viri, &m_badSegments, &m_badTriangles}) {
        pool->maxItems = 0;
        pool->itemBytes = 0;
    }
    m_recentTri = {};
    m_nSamples = 1;
    m_bCheckSegments = 0;
    m_nRecursionCount = 0;
    m_nInCircleCount = m_nOrientCount = m_nHyperbolaCount = m_nCircumcenterCount = m_nCircleTopCount = 0;
    // A fixed seed makes random_choice give the same sequence in every run.
    m_nRandomSeed = 1;
    // Sets the splitter and error bounds that the orientation and in-circle tests read, so it must
    // come before the first of them.
    init_exact_arithmetic();
}

// Returns a value from 0 to choices - 1; choices must not be 0. From seed 1 the next seed is 1366
// + 150889 = 152255, and with 10 choices the divisor is 71402 + 1, giving 2. The added 1 keeps the
// largest seed, 714024, at 9 instead of 10. The product stays below 2^32, so a 32-bit unsigned
// does not wrap.
unsigned CTriangulator::random_choice(unsigned choices) {
    m_nRandomSeed = (m_nRandomSeed * 1366u + 150889u) % 714025u;
    return m_nRandomSeed / (714025u / choices + 1u);
}

}  // namespace tricore
