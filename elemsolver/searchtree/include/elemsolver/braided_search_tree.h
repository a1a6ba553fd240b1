#pragma once
// An ordered container of pointers for the model drivers: a binary search
// tree (never rebalanced) whose nodes are also chained in sorted order (the
// braid) on the framework's ring nodes, so that one structure serves lookup
// by a tolerance comparison and walks in order. The head is a sentinel
// without item: the root is its right child and the braid starts and ends
// at it. The tree never deletes its items.

#include <vector>

#include "calcframe/ring_node.h"

template <class T>
struct BraidedTreeNode : Node {
    BraidedTreeNode* left = nullptr;
    BraidedTreeNode* right = nullptr;
    T item{};
};

template <class T>
class BraidedSearchTree {
public:
    // compare(key, item): 0 equal, negative when the key sorts before the
    // item, positive after.
    using Compare = int (*)(T key, T item);

    explicit BraidedSearchTree(Compare compare) : m_compare(compare) { MakeHead(); }
    ~BraidedSearchTree() { DeleteNodes(); }
    BraidedSearchTree(const BraidedSearchTree&) = delete;
    BraidedSearchTree& operator=(const BraidedSearchTree&) = delete;

    // Inserts the item unless an equal one is met on the way down (or, with
    // flag nonzero, anywhere in the braid): then null. The cursor moves to
    // the new node.
    T Insert(T item, int flag) {
        Node* parent = m_head;
        int last = 1;
        for (Node* at = m_head->right; at;) {
            auto* node = static_cast<BraidedTreeNode<T>*>(at);
            last = m_compare(item, node->item);
            if (last == 0) return nullptr;
            parent = node;
            at = last < 0 ? node->left : node->right;
        }
        if (flag && FindLinear(item)) return nullptr;
        auto* node = new BraidedTreeNode<T>;
        node->item = item;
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
        for (BraidedTreeNode<T>* at = m_head->right; at;) {
            const int c = m_compare(key, at->item);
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
        for (Node* at = m_head->next; at != m_head; at = at->next) {
            T item = static_cast<BraidedTreeNode<T>*>(at)->item;
            if (m_compare(key, item) == 0) return item;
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
        DeleteNodes();
        MakeHead();
    }
    // Items inserted since construction or the last RemoveAll.
    int Count() const { return m_count; }

private:
    void MakeHead() {
        m_head = new BraidedTreeNode<T>;
        m_cursor = m_head;
        m_count = 0;
    }
    // With an explicit stack: an unbalanced tree may be as deep as it is
    // long.
    void DeleteNodes() {
        std::vector<BraidedTreeNode<T>*> pending{m_head};
        while (!pending.empty()) {
            BraidedTreeNode<T>* node = pending.back();
            pending.pop_back();
            if (node->left) pending.push_back(node->left);
            if (node->right) pending.push_back(node->right);
            delete node;
        }
        m_head = m_cursor = nullptr;
    }

    BraidedTreeNode<T>* m_head = nullptr;
    BraidedTreeNode<T>* m_cursor = nullptr;
    int m_count = 0;
    Compare m_compare;
};
