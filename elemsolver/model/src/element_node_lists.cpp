/*
 * Builds flat tables from which an element's equation numbers can be read without going through
 * the element and node objects. The constructor stores the node indices of elements that are
 * neither super nor diagonal, and one list of freedom positions for all elements whose positions
 * agree. ReadEquations then copies the nodes' equation numbers into one array, so it has to run
 * after the equations are numbered and again when they change. An element with map -1 has no
 * positions list, and ReadFromElement asks such an element directly.
 */
#include "elemsolver/element_node_lists.h"

#include <algorithm>

#include "elemsolver/fem_base.h"
#include "fetch_ahead.h"

namespace {

// A loop of its own: a handful of values, where a library compare costs a call.
bool SameFreedoms(const std::vector<int>& kept, const int* freedoms, int count) {
    // The length is settled first, so the loop stays inside both lists.
    if (static_cast<int>(kept.size()) != count) return false;
    for (int k = 0; k < count; ++k)
        if (kept[static_cast<std::size_t>(k)] != freedoms[k]) return false;
    return true;
}

}  // namespace

ElementNodeLists::ElementNodeLists(CFemBase& model, std::pmr::memory_resource* memory)
    : nodes_(memory), starts_(memory), maps_(memory), positions_(memory), mapStarts_(memory), equations_(memory) {
    const auto& elements = model.m_elements;
    const int nodeCount = static_cast<int>(model.m_nodes.size());
    const int n = model.m_nNodeFreeNum;
    const int* dofMap = model.m_nFreedomMap;
    starts_.reserve(elements.size() + 1);
    // Element e owns nodes_[starts_[e]] up to nodes_[starts_[e + 1]], hence the leading 0 and one
    // entry more than there are elements.
    starts_.push_back(0);
    maps_.reserve(elements.size());
    nodes_.reserve(2 * elements.size());
    mapStarts_.push_back(0);
    std::vector<int> positions, lastFreedoms;
    int lastMap = -1;
    for (std::size_t e = 0; e < elements.size(); ++e) {
        elemsolver::FetchAhead(e, elements.size(), [&](std::size_t ahead) { return elements[ahead].get(); },
                               [](const CFemNode& node) { return &node.m_nNum; });
        CFemElement& element = *elements[e];
        // These elements get an empty node range. starts_ and maps_ still grow by one each, or the
        // entries of later elements would shift.
        if (element.IsSuperEle() || element.IsDiagonalStiff()) {
            starts_.push_back(static_cast<int>(nodes_.size()));
            maps_.push_back(-1);
            continue;
        }
        bool ownNodes = true;
        for (const CFemNode* node : element.m_nodes) {
            // Node numbers count from 1: among 5 nodes, number 5 gives index 4, while 0 and 6 give
            // -1. The pointer comparison below then makes sure that the model's node at that index
            // is this very object.
            const int index = node->m_nNum >= 1 && node->m_nNum <= nodeCount ? node->m_nNum - 1 : -1;
            ownNodes = ownNodes && index >= 0 && model.m_nodes[static_cast<std::size_t>(index)].get() == node;
            nodes_.push_back(index);
        }
        starts_.push_back(static_cast<int>(nodes_.size()));
        // The indices pushed above stay in nodes_, and some may be -1. The map of -1 marks them as
        // not to be used.
        if (!ownNodes) {
            maps_.push_back(-1);
            continue;
        }
        // Elements of one kind share their freedoms: the previous element's
        // list serves while its freedoms are the same.
        const int m = std::max(element.GetNodeFreeNum(), 0);
        const NodeFreeMap freeMap(element, m);
        // Without the test of lastMap, a first element with no freedoms would match the still
        // empty lastFreedoms and take map -1.
        if (lastMap >= 0 && SameFreedoms(lastFreedoms, freeMap.data(), m)) {
            maps_.push_back(lastMap);
            continue;
        }
        lastFreedoms.assign(freeMap.data(), freeMap.data() + m);
        // The node freedom at position p < n whose global index is the
        // element freedom's, first match, as the element's own equation
        // list takes it.
        positions.resize(static_cast<std::size_t>(m));
        for (int k = 0; k < m; ++k) {
            const int* match = std::find(dofMap, dofMap + n, freeMap[k]);
            // With a dofMap of {1, 2, 6}, freedom 6 gets position 2, and freedom 3, which the
            // model lacks, gets -1.
            positions[static_cast<std::size_t>(k)] = match != dofMap + n ? static_cast<int>(match - dofMap) : -1;
        }
        const int lists = static_cast<int>(mapStarts_.size()) - 1;
        int found = -1;
        // Different freedoms can still lead to equal positions, so the stored lists are searched
        // as well. The four-iterator std::equal also rejects lists of unequal length.
        for (int k = 0; k < lists && found < 0; ++k)
            if (std::equal(positions_.begin() + mapStarts_[static_cast<std::size_t>(k)],
                           positions_.begin() + mapStarts_[static_cast<std::size_t>(k) + 1], positions.begin(),
                           positions.end()))
                found = k;
        if (found < 0) {
            positions_.insert(positions_.end(), positions.begin(), positions.end());
            mapStarts_.push_back(static_cast<int>(positions_.size()));
            found = lists;
        }
        lastMap = found;
        maps_.push_back(found);
    }
}

void ElementNodeLists::ReadFromElement(const CFemBase& model, int element, std::vector<int>& equations) {
    CFemElement& read = *model.m_elements[static_cast<std::size_t>(element)];
    // The room must cover what Get_ijk_fr may write. Its return value then cuts the list to the
    // entries in use, and a negative count leaves it empty.
    equations.resize(static_cast<std::size_t>(std::max(read.GetNumFreedom(), 1)));
    equations.resize(static_cast<std::size_t>(
        std::max(read.Get_ijk_fr(equations.data(), model.m_nNodeFreeNum, model.m_nFreedomMap), 0)));
}

void ElementNodeLists::ReadEquations(const CFemBase& model) {
    freedoms_ = std::max(model.m_nNodeFreeNum, 0);
    // Node index i has its equations from i * freedoms_ on: with 3 freedoms, index 4 takes entries
    // 12 to 14.
    equations_.resize(model.m_nodes.size() * static_cast<std::size_t>(freedoms_));
    for (std::size_t i = 0; i < model.m_nodes.size(); ++i)
        std::copy_n(model.m_nodes[i]->m_nEq, freedoms_, equations_.begin() + static_cast<std::ptrdiff_t>(i * freedoms_));
}
