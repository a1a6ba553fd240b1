#pragma once
// The 3D driver's node trees: a braided tree of finite-element nodes by
// their stored integer keys (CompareFemNodeKeyStored) with an index by
// exact key beside it. The index answers FindLinear, the first node of the
// braid within the key tolerance, without walking the braid: it looks in
// the key cells the tolerance reaches and takes, of the nodes there that
// the comparison finds equal, the one the braid meets first (told by the
// nodes' places in the tree, fixed once inserted since the tree grows only
// at its leaves). The tree owns no node.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "elemsolver/braided_search_tree.h"

#include "elemsolver_export.h"

class CFemNode;

namespace elemsolver {

class ELEMSOLVER_EXPORT FemNodeKeyTree {
public:
    FemNodeKeyTree();
    FemNodeKeyTree(const FemNodeKeyTree&) = delete;
    FemNodeKeyTree& operator=(const FemNodeKeyTree&) = delete;

    // Inserts the node unless an equal one is met on the way down or, with
    // linear nonzero, anywhere in the braid: then null.
    CFemNode* Insert(CFemNode* node, int linear);
    CFemNode* Find(CFemNode* key) { return m_tree.Find(key); }
    // What a walk of the braid from its first node returns.
    CFemNode* FindLinear(CFemNode* key) const;

    // Whether a node's keys lie within reach (x, y) and reachZ (z) of the
    // keys, told by coarse cells: false means none does; true, one may.
    bool MayHaveNear(const int* key, int reach, int reachZ) const;

    void Reset() { m_tree.Reset(); }
    bool IsLast() const { return m_tree.IsLast(); }
    CFemNode* Next() { return m_tree.Next(); }
    bool IsEmpty() const { return m_tree.IsEmpty(); }
    int Count() const { return m_tree.Count(); }
    void Items(std::vector<CFemNode*>& out) const { m_tree.Items(out); }
    void RemoveAll();
    const BraidedSearchTree<CFemNode*>& Tree() const { return m_tree; }

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    // A node with its place in the tree: its parent's entry and the side it
    // hangs on (0 left, 1 right), its depth, and the next node of its cell.
    struct Entry {
        CFemNode* node;
        std::uint32_t parent;
        std::uint32_t depth;
        std::uint32_t nextInCell;
        std::uint8_t side;
    };
    static std::uint64_t CellOf(int kx, int ky, int kz);
    // Whether entry a comes before entry b in the braid.
    bool Before(std::uint32_t a, std::uint32_t b) const;

    BraidedSearchTree<CFemNode*> m_tree;
    std::vector<Entry> m_entries;
    std::unordered_map<const CFemNode*, std::uint32_t> m_entryOf;
    std::unordered_map<std::uint64_t, std::uint32_t> m_cells;  // first entry of each key cell
    // Nodes per cell of kCoarse keys a side.
    static constexpr int kCoarse = 8;
    std::unordered_map<std::uint64_t, int> m_coarse;
};

}  // namespace elemsolver
