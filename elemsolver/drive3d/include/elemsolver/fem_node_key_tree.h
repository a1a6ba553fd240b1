#pragma once
// The 3D driver's node trees: a braided tree of finite-element nodes by
// their stored integer keys (CompareFemNodeKeyStored) with an index by
// exact key beside it. The index answers FindLinear, the first node of the
// braid within the key tolerance, without walking the braid: it looks in
// the key cells the tolerance reaches and takes, of the nodes there that
// the comparison finds equal, the one the braid meets first (told by the
// nodes' ways down from the root, fixed once inserted since the tree grows
// only at its leaves). The tree owns no node.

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

    void Reset() { m_tree.Reset(); }
    bool IsLast() const { return m_tree.IsLast(); }
    CFemNode* Next() { return m_tree.Next(); }
    bool IsEmpty() const { return m_tree.IsEmpty(); }
    int Count() const { return m_tree.Count(); }
    void Items(std::vector<CFemNode*>& out) const { m_tree.Items(out); }
    void RemoveAll();
    const BraidedSearchTree<CFemNode*>& Tree() const { return m_tree; }

private:
    struct Entry {
        CFemNode* node;
        std::vector<std::uint8_t> way;  // sides from the root: 0 left, 1 right
    };
    static std::uint64_t CellOf(int kx, int ky, int kz);
    // Whether entry a comes before entry b in the braid.
    bool Before(const Entry& a, const Entry& b) const;

    BraidedSearchTree<CFemNode*> m_tree;
    std::vector<Entry> m_entries;
    std::unordered_map<const CFemNode*, std::size_t> m_entryOf;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_cells;
};

}  // namespace elemsolver
