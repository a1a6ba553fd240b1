#pragma once
// Bookkeeping of one pool of fixed-size records. The pool routines are
// members of CTriangulator, which owns the pools and their allocation budget.
//
// A pool is a chain of blocks; each block starts with a word linking the
// next block, followed by the items from the first aligned address. Freed
// items form a stack (an item's first word links the next freed item) and are
// handed out again before fresh ones; a traversal visits every item handed
// out since the last restart, in allocation order, freed ones included.
//
// Blocks are cut from chunks that double in size as the pool grows (up to
// 64 blocks), so that a large pool lies in few large mappings; the chunks
// are given back together when the pool is released.

#include <cstddef>

#include "tricore/handles.h"

namespace tricore {

enum PoolWordType { POOL_POINTER_WORDS = 0, POOL_DOUBLE_WORDS = 1 };

struct MemoryPool {
    Word* firstBlock = nullptr;
    Word* nowBlock = nullptr;
    Word* nextItem = nullptr;       // next fresh item
    Word* deadItemStack = nullptr;  // top of the stack of freed items
    Word* pathBlock = nullptr;      // traversal position
    Word* pathItem = nullptr;
    int wordType = POOL_POINTER_WORDS;
    int alignBytes = 0;
    int itemBytes = 0;
    int itemWords = 0;
    int itemsPerBlock = 0;
    long items = 0;     // live items
    long maxItems = 0;  // fresh items handed out since the last restart (high-water mark)
    int unallocatedItems = 0;  // fresh items left in the current block
    int pathItemsLeft = 0;     // items left in the traversal block
    Word* chunks = nullptr;         // newest chunk; its first word links the one before
    char* chunkRest = nullptr;      // unused rest of the newest chunk
    std::size_t chunkRestBytes = 0;
    int chunkBlocks = 0;            // blocks the newest chunk was made for
};

}  // namespace tricore
