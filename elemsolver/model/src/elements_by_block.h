#pragma once
// The blocked assembly's lists: the elements with an equation among the
// columns of each block, in model order (the order of the sums in the
// store), with every element's equations.

#include <cstddef>
#include <memory_resource>
#include <vector>

#include "elemsolver/element_node_lists.h"
#include "elemsolver/fem_base.h"
#include "fetch_ahead.h"
#include "work_arena.h"

namespace elemsolver {

// The equations of every element are read once, from the preparation's
// table where the lists give them (not through the element and node
// objects, which lie anywhere in memory), and the elements listed per
// block, so that the assembly walks each block's elements alone. The lists
// are counted before they are filled, each made once at its size, on an
// arena of their own (of a megabyte or more at tens of thousands of
// elements: on the C heap they would be fresh memory, a fault for every
// 4 KiB page).
class ElementsByBlock {
public:
    // For the model's present numbering and blocks (m_blockBounds, two or
    // more); `lists` must have read the numbered equations. Throws
    // std::bad_alloc.
    ElementsByBlock(const CFemBase& model, const ElementNodeLists& lists);
    ElementsByBlock(const ElementsByBlock&) = delete;
    ElementsByBlock& operator=(const ElementsByBlock&) = delete;

    // add(j, equations) for each element j (0-based) of block b (1-based);
    // stops at the first false.
    template <class Add>
    bool ForEachOf(const CFemBase& model, int b, Add&& add) {
        const auto k = static_cast<std::size_t>(b);
        const int* listed = elements_.data() + blockStarts_[k - 1];
        const auto count = static_cast<std::size_t>(blockStarts_[k] - blockStarts_[k - 1]);
        for (std::size_t at = 0; at < count; ++at) {
            // The element's stiffness reads its nodes' coordinates.
            const auto elementAt = [&](std::size_t ahead) {
                return model.m_elements[static_cast<std::size_t>(listed[ahead])].get();
            };
            FetchAhead(at, count, elementAt, [](const CFemNode& node) { return &node.m_x; });
            const auto j = static_cast<std::size_t>(listed[at]);
            scratch_.assign(equations_.begin() + starts_[j], equations_.begin() + starts_[j + 1]);
            if (!add(static_cast<int>(j), scratch_)) return false;
        }
        return true;
    }

private:
    // With the total of the elements' equations, counted before.
    ElementsByBlock(const CFemBase& model, const ElementNodeLists& lists, std::size_t equations);
    // block(k) for each block k (1-based, increasing) holding an equation
    // of element j.
    template <class Block>
    void ForEachBlockOf(const int* bounds, int blocks, std::size_t j, Block&& block);

    WorkArena arena_;
    std::pmr::vector<int> equations_, starts_, elements_, blockStarts_;
    std::vector<int> scratch_, touched_;
};

}  // namespace elemsolver
