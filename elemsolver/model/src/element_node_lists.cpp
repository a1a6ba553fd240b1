#include "elemsolver/element_node_lists.h"

#include <algorithm>

#include "elemsolver/fem_base.h"

ElementNodeLists::ElementNodeLists(CFemBase& model) {
    const auto& elements = model.m_elements;
    const int nodeCount = static_cast<int>(model.m_nodes.size());
    const int n = model.m_nNodeFreeNum;
    const int* dofMap = model.m_nFreedomMap;
    starts_.reserve(elements.size() + 1);
    starts_.push_back(0);
    maps_.reserve(elements.size());
    nodes_.reserve(2 * elements.size());
    mapStarts_.push_back(0);
    std::vector<int> positions;
    for (std::size_t e = 0; e < elements.size(); ++e) {
        // The element objects, their node lists and their nodes lie anywhere
        // in memory: fetch them ahead of their use.
        if (e + 12 < elements.size()) __builtin_prefetch(elements[e + 12].get());
        if (e + 8 < elements.size()) __builtin_prefetch(elements[e + 8]->m_nodes.data());
        if (e + 4 < elements.size())
            for (const CFemNode* node : elements[e + 4]->m_nodes) __builtin_prefetch(&node->m_nNum);
        CFemElement& element = *elements[e];
        if (element.IsSuperEle()) {
            starts_.push_back(static_cast<int>(nodes_.size()));
            maps_.push_back(-1);
            continue;
        }
        bool ownNodes = true;
        for (const CFemNode* node : element.m_nodes) {
            const int index = node->m_nNum >= 1 && node->m_nNum <= nodeCount ? node->m_nNum - 1 : -1;
            ownNodes = ownNodes && index >= 0 && model.m_nodes[static_cast<std::size_t>(index)].get() == node;
            nodes_.push_back(index);
        }
        starts_.push_back(static_cast<int>(nodes_.size()));
        if (!ownNodes) {
            maps_.push_back(-1);
            continue;
        }
        // The node freedom at position p < n whose global index is the
        // element freedom's, first match, as the element's own equation
        // list takes it.
        const int m = std::max(element.GetNodeFreeNum(), 0);
        const NodeFreeMap freeMap(element);
        positions.resize(static_cast<std::size_t>(m));
        for (int k = 0; k < m; ++k) {
            const int* match = std::find(dofMap, dofMap + n, freeMap[k]);
            positions[static_cast<std::size_t>(k)] = match != dofMap + n ? static_cast<int>(match - dofMap) : -1;
        }
        // Elements share a few distinct lists; the previous one is the likeliest.
        const int lists = static_cast<int>(mapStarts_.size()) - 1;
        int found = -1;
        for (int tried = 0; tried < lists && found < 0; ++tried) {
            const int k = maps_.empty() || maps_.back() < 0 ? lists - 1 - tried : (maps_.back() + tried) % lists;
            const auto first = positions_.begin() + mapStarts_[static_cast<std::size_t>(k)];
            const auto end = positions_.begin() + mapStarts_[static_cast<std::size_t>(k) + 1];
            if (std::equal(first, end, positions.begin(), positions.end())) found = k;
        }
        if (found < 0) {
            positions_.insert(positions_.end(), positions.begin(), positions.end());
            mapStarts_.push_back(static_cast<int>(positions_.size()));
            found = lists;
        }
        maps_.push_back(found);
    }
}
