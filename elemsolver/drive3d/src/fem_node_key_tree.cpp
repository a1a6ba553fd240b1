#include "elemsolver/fem_node_key_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "elemsolver/fem_node.h"
#include "elemsolver/tree_compare.h"

namespace elemsolver {

namespace {

int CoarseOf(int k, int size) { return k >= 0 ? k / size : -((-k + size - 1) / size); }

// The tree nodes carry copies of the keys (x in a; y and z in b, each
// offset by 2^25 in 26 bits), so that a descent answers from the tree node
// without reading the finite-element node. Keys beyond ±2^25 (335 km) are
// not copied (a is NaN) and leave the answer to the comparison.
constexpr std::int64_t kKeyOffset = std::int64_t{1} << 25;

BraidedTreeRank RankNodeKeys(CFemNode* node) {
    const int* k = node->m_nKey;
    for (int a = 0; a < 3; ++a)
        if (k[a] <= -kKeyOffset || k[a] >= kKeyOffset) return {std::numeric_limits<double>::quiet_NaN(), 0.0};
    const std::int64_t packed = ((k[1] + kKeyOffset) << 26) | (k[2] + kKeyOffset);
    return {static_cast<double>(k[0]), static_cast<double>(packed)};
}

int OrderNodeKeyRanks(const BraidedTreeRank& key, const BraidedTreeRank& item) {
    if (std::isnan(key.a) || std::isnan(item.a)) return 0;
    const auto unpack = [](const BraidedTreeRank& r, int* k) {
        const auto packed = static_cast<std::int64_t>(r.b);
        k[0] = static_cast<int>(r.a);
        k[1] = static_cast<int>((packed >> 26) - kKeyOffset);
        k[2] = static_cast<int>((packed & ((std::int64_t{1} << 26) - 1)) - kKeyOffset);
    };
    int k[3], i[3];
    unpack(key, k);
    unpack(item, i);
    // "Equal" is confirmed by the comparison itself (0 asks it).
    return CompareNodeKeys(k, i, G_nNodeKeyTol);
}

}  // namespace

FemNodeKeyTree::FemNodeKeyTree() : m_tree(CompareFemNodeKeyStored, RankNodeKeys, OrderNodeKeyRanks) {}

std::uint64_t FemNodeKeyTree::CellOf(int kx, int ky, int kz) {
    // 21 bits an axis hold keys of ±10 km in hundredths; wider keys only
    // share cells, which the comparison sorts out.
    const auto part = [](int k) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(k) & 0x1fffffu); };
    return part(kx) << 42 | part(ky) << 21 | part(kz);
}

bool FemNodeKeyTree::Before(std::uint32_t a, std::uint32_t b) const {
    if (a == b) return false;
    // Lift the deeper one to the other's depth, remembering the side it
    // came up from: when it reaches the other, it hung in that one's left
    // (before) or right (after) subtree.
    std::uint8_t fromA = 0, fromB = 0;
    while (m_entries[a].depth > m_entries[b].depth) {
        fromA = m_entries[a].side;
        a = m_entries[a].parent;
    }
    if (a == b) return fromA == 0;
    while (m_entries[b].depth > m_entries[a].depth) {
        fromB = m_entries[b].side;
        b = m_entries[b].parent;
    }
    if (a == b) return fromB == 1;
    while (m_entries[a].parent != m_entries[b].parent) {
        a = m_entries[a].parent;
        b = m_entries[b].parent;
    }
    return m_entries[a].side == 0;
}

CFemNode* FemNodeKeyTree::Insert(CFemNode* node, int linear) {
    const auto place = m_tree.Locate(node);
    if (place.equal) return nullptr;
    if (linear && FindLinear(node)) return nullptr;
    // The first node hangs right of the head: the root, at depth 0.
    Entry entry{node, kNone, 0, kNone, 0};
    if (place.parent->item) {
        entry.parent = m_entryOf.at(place.parent->item);
        entry.depth = m_entries[entry.parent].depth + 1;
        entry.side = place.side < 0 ? 0 : 1;
    }
    m_tree.InsertAt(node, place);
    const auto at = static_cast<std::uint32_t>(m_entries.size());
    const auto [cell, fresh] = m_cells.try_emplace(CellOf(node->m_nKey[0], node->m_nKey[1], node->m_nKey[2]), at);
    if (!fresh) {
        entry.nextInCell = cell->second;
        cell->second = at;
    }
    m_entries.push_back(entry);
    m_entryOf.emplace(node, at);
    ++m_coarse[CellOf(CoarseOf(node->m_nKey[0], kCoarse), CoarseOf(node->m_nKey[1], kCoarse),
                      CoarseOf(node->m_nKey[2], kCoarse))];
    return node;
}

CFemNode* FemNodeKeyTree::FindLinear(CFemNode* key) const {
    const int t = G_nNodeKeyTol;
    if (t < 0 || m_entries.empty()) return nullptr;
    const long long side = 2LL * t + 1;
    // A wide tolerance reaches more cells than there are nodes: the walk
    // itself is then the cheaper answer.
    if (side * side * side > 4LL * static_cast<long long>(m_entries.size()) + 27) return m_tree.FindLinear(key);
    std::uint32_t best = kNone;
    for (int dx = -t; dx <= t; ++dx)
        for (int dy = -t; dy <= t; ++dy)
            for (int dz = -t; dz <= t; ++dz) {
                const auto cell = m_cells.find(CellOf(key->m_nKey[0] + dx, key->m_nKey[1] + dy, key->m_nKey[2] + dz));
                if (cell == m_cells.end()) continue;
                for (std::uint32_t at = cell->second; at != kNone; at = m_entries[at].nextInCell) {
                    if (CompareFemNodeKeyStored(key, m_entries[at].node) != 0) continue;
                    if (best == kNone || Before(at, best)) best = at;
                }
            }
    return best == kNone ? nullptr : m_entries[best].node;
}

bool FemNodeKeyTree::MayHaveNear(const int* key, int reach, int reachZ) const {
    const int reaches[3] = {reach, reach, reachZ};
    int lo[3], hi[3];
    for (int a = 0; a < 3; ++a) {
        lo[a] = CoarseOf(key[a] - reaches[a], kCoarse);
        hi[a] = CoarseOf(key[a] + reaches[a], kCoarse);
        // A wide reach covers many cells: leave the answer to the tree.
        if (hi[a] - lo[a] > 2) return true;
    }
    for (int x = lo[0]; x <= hi[0]; ++x)
        for (int y = lo[1]; y <= hi[1]; ++y)
            for (int z = lo[2]; z <= hi[2]; ++z)
                if (m_coarse.count(CellOf(x, y, z))) return true;
    return false;
}

void FemNodeKeyTree::RemoveAll() {
    m_tree.RemoveAll();
    m_entries.clear();
    m_entryOf.clear();
    m_cells.clear();
    m_coarse.clear();
}

}  // namespace elemsolver
