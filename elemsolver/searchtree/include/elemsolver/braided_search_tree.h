#pragma once
// An ordered container of pointers for the model drivers: a binary search
// tree (never rebalanced) whose nodes are also chained in sorted order (the
// braid) on the framework's ring nodes, so that one structure serves lookup
// by a tolerance comparison and walks in order. The head is a sentinel
// without item: the root is its right child and the braid starts and ends
// at it. The tree never deletes its items.
//
// A tree may be given a rank as well: two numbers of each item and an order
// on them that answers -1 or 1 only where the comparison of the items would
// give the same, and 0 where it cannot tell. The tree keeps each item's
// rank in its own node, so that a descent reads an item only where the
// ranks leave the decision open; every answer stays the comparison's. An
// item's rank must not change while it is in the tree.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "calcframe/ring_node.h"

struct BraidedTreeRank {
    double a = 0.0, b = 0.0;
};

// One cache line each: a descent reads one line per level.
template <class T>
struct alignas(64) BraidedTreeNode : Node {
    BraidedTreeNode* left = nullptr;
    BraidedTreeNode* right = nullptr;
    T item{};
    BraidedTreeRank rank;
};

template <class T>
class BraidedSearchTree {
public:
    // compare(key, item): 0 equal, negative when the key sorts before the
    // item, positive after.
    using Compare = int (*)(T key, T item);
    using Rank = BraidedTreeRank (*)(T item);
    using RankOrder = int (*)(const BraidedTreeRank& key, const BraidedTreeRank& item);

    explicit BraidedSearchTree(Compare compare, Rank rank = nullptr, RankOrder rankOrder = nullptr)
        : m_compare(compare), m_rank(rank), m_rankOrder(rank ? rankOrder : nullptr) {
        MakeHead();
    }
    BraidedSearchTree(const BraidedSearchTree&) = delete;
    BraidedSearchTree& operator=(const BraidedSearchTree&) = delete;

    // Inserts the item unless an equal one is met on the way down (or, with
    // flag nonzero, anywhere in the braid): then null. The cursor moves to
    // the new node.
    T Insert(T item, int flag) {
        const BraidedTreeRank rank = RankOf(item);
        Node* parent = m_head;
        int last = 1;
        for (BraidedTreeNode<T>* node = m_head->right; node;) {
            last = Order(item, rank, node);
            if (last == 0) return nullptr;
            parent = node;
            node = last < 0 ? node->left : node->right;
        }
        if (flag && FindLinear(item)) return nullptr;
        BraidedTreeNode<T>* node = NewNode();
        node->item = item;
        node->rank = rank;
        auto* p = static_cast<BraidedTreeNode<T>*>(parent);
        if (last < 0) {
            p->left = node;
            p->prev->insert(node);
        } else {
            p->right = node;
            p->insert(node);
        }
        m_cursor = node;
        ++m_count;
        return item;
    }

    // The equal item by descent (the cursor moves to it), or null.
    T Find(T key) {
        const BraidedTreeRank rank = RankOf(key);
        for (BraidedTreeNode<T>* at = m_head->right; at;) {
            const int c = Order(key, rank, at);
            if (c == 0) {
                m_cursor = at;
                return at->item;
            }
            at = c < 0 ? at->left : at->right;
        }
        return nullptr;
    }

    // The first item of the braid equal to the key, or null; the cursor
    // stays.
    T FindLinear(T key) const {
        const BraidedTreeRank rank = RankOf(key);
        for (Node* at = m_head->next; at != m_head; at = at->next) {
            const auto* node = static_cast<const BraidedTreeNode<T>*>(at);
            if (Order(key, rank, node) == 0) return node->item;
        }
        return nullptr;
    }

    void Reset() { m_cursor = m_head; }
    // True when the cursor stands on the last item of a tree with items.
    bool IsLast() const { return m_cursor != m_head && m_cursor->next == m_head; }
    // One step along the braid: the item there, null back at the head.
    T Next() {
        m_cursor = static_cast<BraidedTreeNode<T>*>(m_cursor->next);
        return m_cursor == m_head ? nullptr : m_cursor->item;
    }
    bool IsEmpty() const { return m_head->next == m_head; }
    template <class Function>
    void ForEach(Function function) const {
        for (Node* at = m_head->next; at != m_head; at = at->next) function(static_cast<BraidedTreeNode<T>*>(at)->item);
    }
    // Back to the just-constructed state; the items stay.
    void RemoveAll() {
        m_chunks.clear();
        m_chunkUsed = 0;
        MakeHead();
    }
    // Items inserted since construction or the last RemoveAll.
    int Count() const { return m_count; }

private:
    BraidedTreeRank RankOf(T item) const { return m_rank ? m_rank(item) : BraidedTreeRank{}; }
    int Order(T key, const BraidedTreeRank& rank, const BraidedTreeNode<T>* node) const {
        if (m_rankOrder)
            if (const int order = m_rankOrder(rank, node->rank)) return order;
        return m_compare(key, node->item);
    }
    void MakeHead() {
        m_head = NewNode();
        m_cursor = m_head;
        m_count = 0;
    }
    // Tree nodes come from chunks that grow with the tree and go all at
    // once: no allocation per item, and no walk of a tree that may be as
    // deep as it is long when it is emptied.
    BraidedTreeNode<T>* NewNode() {
        if (m_chunks.empty() || m_chunkUsed == m_chunkSize) {
            m_chunkSize = m_chunks.empty() ? kFirstChunk : std::min(2 * m_chunkSize, kLargestChunk);
            m_chunks.push_back(std::make_unique<BraidedTreeNode<T>[]>(m_chunkSize));
            m_chunkUsed = 0;
        }
        return &m_chunks.back()[m_chunkUsed++];
    }

    static constexpr std::size_t kFirstChunk = 16;
    static constexpr std::size_t kLargestChunk = 4096;
    std::vector<std::unique_ptr<BraidedTreeNode<T>[]>> m_chunks;
    std::size_t m_chunkSize = 0;
    std::size_t m_chunkUsed = 0;
    BraidedTreeNode<T>* m_head = nullptr;
    BraidedTreeNode<T>* m_cursor = nullptr;
    int m_count = 0;
    Compare m_compare;
    Rank m_rank;
    RankOrder m_rankOrder;
};
