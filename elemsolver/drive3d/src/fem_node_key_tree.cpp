#include "elemsolver/fem_node_key_tree.h"

#include <algorithm>

#include "elemsolver/fem_node.h"
#include "elemsolver/tree_compare.h"

namespace elemsolver {

FemNodeKeyTree::FemNodeKeyTree() : m_tree(CompareFemNodeKeyStored) {}

std::uint64_t FemNodeKeyTree::CellOf(int kx, int ky, int kz) {
    // 21 bits an axis hold keys of ±10 km in hundredths; wider keys only
    // share cells, which the comparison sorts out.
    const auto part = [](int k) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(k) & 0x1fffffu); };
    return part(kx) << 42 | part(ky) << 21 | part(kz);
}

bool FemNodeKeyTree::Before(const Entry& a, const Entry& b) const {
    const std::size_t n = std::min(a.way.size(), b.way.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a.way[i] != b.way[i]) return a.way[i] < b.way[i];
    // One lies below the other: the lower one comes first when it hangs
    // in the upper one's left subtree.
    if (a.way.size() > n) return a.way[n] == 0;
    if (b.way.size() > n) return b.way[n] == 1;
    return false;
}

CFemNode* FemNodeKeyTree::Insert(CFemNode* node, int linear) {
    const auto place = m_tree.Locate(node);
    if (place.equal) return nullptr;
    if (linear && FindLinear(node)) return nullptr;
    Entry entry{node, {}};
    if (place.parent->item) entry.way = m_entries[m_entryOf.at(place.parent->item)].way;
    // The first node hangs right of the head: the root, with no way down.
    if (place.parent->item) entry.way.push_back(place.side < 0 ? 0 : 1);
    m_tree.InsertAt(node, place);
    const std::size_t at = m_entries.size();
    m_entries.push_back(std::move(entry));
    m_entryOf.emplace(node, at);
    m_cells[CellOf(node->m_nKey[0], node->m_nKey[1], node->m_nKey[2])].push_back(at);
    return node;
}

CFemNode* FemNodeKeyTree::FindLinear(CFemNode* key) const {
    const int t = G_nNodeKeyTol;
    if (t < 0 || m_entries.empty()) return nullptr;
    const long long side = 2LL * t + 1;
    // A wide tolerance reaches more cells than there are nodes: the walk
    // itself is then the cheaper answer.
    if (side * side * side > 4LL * static_cast<long long>(m_entries.size()) + 27) return m_tree.FindLinear(key);
    const Entry* best = nullptr;
    for (int dx = -t; dx <= t; ++dx)
        for (int dy = -t; dy <= t; ++dy)
            for (int dz = -t; dz <= t; ++dz) {
                const auto cell = m_cells.find(CellOf(key->m_nKey[0] + dx, key->m_nKey[1] + dy, key->m_nKey[2] + dz));
                if (cell == m_cells.end()) continue;
                for (const std::size_t at : cell->second) {
                    const Entry& entry = m_entries[at];
                    if (CompareFemNodeKeyStored(key, entry.node) != 0) continue;
                    if (!best || Before(entry, *best)) best = &entry;
                }
            }
    return best ? best->node : nullptr;
}

void FemNodeKeyTree::RemoveAll() {
    m_tree.RemoveAll();
    m_entries.clear();
    m_entryOf.clear();
    m_cells.clear();
}

}  // namespace elemsolver
