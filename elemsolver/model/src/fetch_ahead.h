#pragma once
// Fetching ahead in walks over a model's elements.

#include <cstddef>

#include "elemsolver/fem_element.h"
#include "elemsolver/fem_node.h"

namespace elemsolver {

// Element objects, their node lists and their nodes lie anywhere in memory
// (nodes in the order the model was given): in a walk over elements
// 0..n-1, at element k those some places ahead are fetched, elementAt(i)
// giving the i-th and field(node) the part of each node the walk reads.
template <class ElementAt, class Field>
void FetchAhead(std::size_t k, std::size_t n, ElementAt elementAt, Field field) {
    constexpr std::size_t kAhead = 8;
    if (k + 3 * kAhead < n) __builtin_prefetch(elementAt(k + 3 * kAhead));
    if (k + 2 * kAhead < n) __builtin_prefetch(elementAt(k + 2 * kAhead)->m_nodes.data());
    if (k + kAhead < n)
        for (const CFemNode* node : elementAt(k + kAhead)->m_nodes) __builtin_prefetch(field(*node));
}

}  // namespace elemsolver
