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
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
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
    ~BraidedSearchTree() { GiveBackChunks(); }
    BraidedSearchTree(const BraidedSearchTree&) = delete;
    BraidedSearchTree& operator=(const BraidedSearchTree&) = delete;

    // Inserts the item unless an equal one is met on the way down (or, with
    // flag nonzero, anywhere in the braid): then null. The cursor moves to
    // the new node.
    T Insert(T item, int flag) {
        const Place place = Locate(item);
        if (place.equal) return nullptr;
        if (flag && FindLinear(item)) return nullptr;
        return InsertAt(item, place);
    }

    // Insert(item, 0) for a tree whose comparison (with its rank order)
    // orders transitively, as the element trees' by node numbers: an item
    // sorting after the last one goes right of it (the largest item has no
    // right child, and every node on the way down sorts before the item)
    // without a descent, so that items arriving in order cost no walk down
    // the chain they make.
    T InsertOrdered(T item) {
        auto* last = static_cast<BraidedTreeNode<T>*>(m_head->prev);
        if (last == m_head) return Insert(item, 0);
        const BraidedTreeRank rank = RankOf(item);
        if (OrderWith(StoredRankOrder{this}, item, rank, last) <= 0) return Insert(item, 0);
        return InsertAt(item, Place{last, 1, T{}}, &rank);
    }

    // Where a key belongs: the first equal item on the way down, or else the
    // free place (the parent and the side) where Insert puts it.
    struct Place {
        BraidedTreeNode<T>* parent = nullptr;
        int side = 1;
        T equal{};
    };
    Place Locate(T key) const { return Resume(key, RankOf(key), Place{m_head, 1, T{}}, StoredRankOrder{this}); }
    // The way down of a key from a place found earlier for it: the tree
    // grows only at its leaves, so the way from the root still passes it.
    // rankOrder must answer as the tree's rank order (a copy the compiler
    // can inline into the descent).
    template <class RankOrder>
    Place Resume(T key, const BraidedTreeRank& rank, Place place, RankOrder rankOrder) const {
        if (place.equal) return place;
        for (BraidedTreeNode<T>* node = place.side < 0 ? place.parent->left : place.parent->right; node;) {
            const int c = OrderWith(rankOrder, key, rank, node);
            if (c == 0) return {node, 0, node->item};
            place = {node, c, T{}};
            node = ChildOn(node, c);
        }
        return place;
    }
    // Locate for several keys at once (at most kLocateGroup): their descents
    // take turns, each fetching its next node ahead, so that the waits for
    // memory overlap.
    static constexpr std::size_t kLocateGroup = 16;
    template <class RankOrder>
    void LocateGroup(const T* keys, const BraidedTreeRank* ranks, std::size_t n, Place* out,
                     RankOrder rankOrder) const {
        BraidedTreeNode<T>* at[kLocateGroup];
        std::size_t active = 0;
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = Place{m_head, 1, T{}};
            at[i] = m_head->right;
            if (at[i]) ++active;
        }
        while (active > 0) {
            for (std::size_t i = 0; i < n; ++i) {
                BraidedTreeNode<T>* node = at[i];
                if (!node) continue;
                const int c = OrderWith(rankOrder, keys[i], ranks[i], node);
                if (c == 0) {
                    out[i] = {node, 0, node->item};
                    at[i] = nullptr;
                    --active;
                    continue;
                }
                out[i] = {node, c, T{}};
                at[i] = ChildOn(node, c);
                if (at[i]) {
                    __builtin_prefetch(at[i]);
                } else {
                    --active;
                }
            }
        }
    }
    // Puts the item at a free place that Locate found for it (or for a key
    // of the same order) in the tree as it is now; the cursor moves to it.
    // rank, when given, is the item's rank.
    T InsertAt(T item, const Place& place, const BraidedTreeRank* rank = nullptr) {
        BraidedTreeNode<T>* node = NewNode();
        node->item = item;
        node->rank = rank ? *rank : RankOf(item);
        BraidedTreeNode<T>* p = place.parent;
        if (place.side < 0) {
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
    BraidedTreeRank RankOf(T item) const { return m_rank ? m_rank(item) : BraidedTreeRank{}; }

    // Inserts the items as Insert(item, 0) would one after the other, when
    // the comparison orders them strictly and no item is equal to another or
    // to an item of the tree: the tree then has the nodes, the shape and the
    // braid those inserts give, without a descent of the whole tree per
    // item. (A descent of the items already there finds each item's free
    // place; the items sharing one place form the tree their order of
    // arrival makes, the earliest on top.) False, with nothing changed,
    // when an item equals another or one of the tree; the cursor moves to
    // the last item.
    // ranks, when given, are the items' ranks (as the tree's rank function
    // gives them), known to the caller without reading the items.
    bool InsertRun(const std::vector<T>& items, const std::vector<BraidedTreeRank>* knownRanks = nullptr) {
        const std::size_t n = items.size();
        if (n == 0) return true;
        struct Ranked {
            BraidedTreeRank rank;
            std::size_t index;
        };
        std::vector<Ranked> order(n);
        for (std::size_t i = 0; i < n; ++i) order[i] = {knownRanks ? (*knownRanks)[i] : RankOf(items[i]), i};
        auto compare = [&](const Ranked& a, const Ranked& b) {
            return OrderItems(items[a.index], a.rank, items[b.index], b.rank);
        };
        auto sortedStrictly = [&] {
            for (std::size_t k = 1; k < n; ++k)
                if (compare(order[k - 1], order[k]) >= 0) return false;
            return true;
        };
        // Ranks whose first number grows with the order (as a count and node
        // numbers do) are sorted by that number, cheaply, and each run of
        // equal ones in the tree's order; the check decides, and a full sort
        // in the tree's order follows when it fails.
        SortByFirstRank(order);
        for (std::size_t first = 0; first < n;) {
            std::size_t end = first + 1;
            while (end < n && order[end].rank.a == order[first].rank.a) ++end;
            if (end - first > 1)
                std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(first),
                                 order.begin() + static_cast<std::ptrdiff_t>(end),
                                 [&](const Ranked& a, const Ranked& b) { return compare(a, b) < 0; });
            first = end;
        }
        if (!sortedStrictly()) {
            std::stable_sort(order.begin(), order.end(),
                             [&](const Ranked& a, const Ranked& b) { return compare(a, b) < 0; });
            if (!sortedStrictly()) return false;
        }
        std::vector<BraidedTreeRank> ranks(n);
        std::vector<std::size_t> sorted(n);
        for (std::size_t k = 0; k < n; ++k) {
            sorted[k] = order[k].index;
            ranks[order[k].index] = order[k].rank;
        }
        // The free place of each item among the nodes there now: its parent
        // and side.
        struct Place {
            BraidedTreeNode<T>* parent;
            int side;
        };
        std::vector<Place> places(n, Place{m_head, 1});
        const bool empty = !m_head->right;  // one place: the root
        for (std::size_t k = 0; k < n && !empty; ++k) {
            const std::size_t i = sorted[k];
            Place place{m_head, 1};
            for (BraidedTreeNode<T>* node = m_head->right; node;) {
                const int c = Order(items[i], ranks[i], node);
                if (c == 0) return false;
                place = {node, c};
                node = c < 0 ? node->left : node->right;
            }
            places[k] = place;
        }
        // The items by place (each place a gap of the braid), in order
        // within one place.
        std::vector<std::size_t> byPlace(n);
        for (std::size_t k = 0; k < n; ++k) byPlace[k] = k;
        if (!empty)
            std::stable_sort(byPlace.begin(), byPlace.end(), [&](std::size_t a, std::size_t b) {
                const Place &p = places[a], &q = places[b];
                if (p.parent != q.parent) return std::less<const void*>()(p.parent, q.parent);
                return (p.side < 0) > (q.side < 0);
            });
        // The nodes are made in the items' order, so that linking them
        // (braid and spines) and walking them later run through memory.
        std::vector<BraidedTreeNode<T>*> made(n);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = sorted[k];
            made[i] = NewNode();
            made[i]->item = items[i];
            made[i]->rank = ranks[i];
        }
        std::vector<std::size_t> spine;  // arrival indices, rising
        for (std::size_t first = 0; first < n;) {
            const Place& place = places[byPlace[first]];
            std::size_t end = first + 1;
            while (end < n && places[byPlace[end]].parent == place.parent &&
                   (places[byPlace[end]].side < 0) == (place.side < 0))
                ++end;
            // The place's tree by arrival, built along its right spine: each
            // item takes the later arrivals it passes as its left subtree and
            // hangs right of the earlier arrival it stops at.
            spine.clear();
            for (std::size_t k = first; k < end; ++k) {
                const std::size_t i = sorted[byPlace[k]];
                BraidedTreeNode<T>* passed = nullptr;
                while (!spine.empty() && i < spine.back()) {
                    passed = made[spine.back()];
                    spine.pop_back();
                }
                made[i]->left = passed;
                if (!spine.empty()) made[spine.back()]->right = made[i];
                spine.push_back(i);
            }
            // The empty child of the place and the braid's gap there.
            Node* before = place.side < 0 ? place.parent->prev : place.parent;
            (place.side < 0 ? place.parent->left : place.parent->right) = made[spine.front()];
            for (std::size_t k = first; k < end; ++k) before = before->insert(made[sorted[byPlace[k]]]);
            first = end;
        }
        m_cursor = made[n - 1];
        m_count += static_cast<int>(n);
        return true;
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
    // The items in braid order, as ForEach visits them. The tree's nodes
    // lie in memory in the order they were made, not in braid order:
    // following the braid from node to node would wait on each one. They
    // are read in memory order instead, and the braid is followed through
    // their places in a compact array.
    void Items(std::vector<T>& out) const {
        using TreeNode = BraidedTreeNode<T>;
        struct Span {
            std::uintptr_t first;  // address of the chunk's first node
            std::size_t start;     // place of that node
        };
        std::vector<Span> spans;
        std::size_t total = 0;
        for (std::size_t c = 0, size = kFirstChunk; c < m_chunks.size(); ++c, size = std::min(2 * size, kLargestChunk)) {
            spans.push_back({reinterpret_cast<std::uintptr_t>(m_chunks[c].get()), total});
            total += c + 1 == m_chunks.size() ? m_chunkUsed : size;
        }
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
        // A node's place: its chunk is the last one starting at or below it
        // (a count without branches over the few chunks).
        auto placeOf = [&spans](const Node* node) {
            const auto at = reinterpret_cast<std::uintptr_t>(node);
            std::size_t below = 0;
            for (const Span& span : spans) below += at >= span.first ? 1 : 0;
            const Span& span = spans[below - 1];
            return span.start + (at - span.first) / sizeof(TreeNode);
        };
        std::vector<std::uint32_t> next(total);
        std::vector<T> items(total);
        for (std::size_t c = 0, size = kFirstChunk; c < m_chunks.size(); ++c, size = std::min(2 * size, kLargestChunk)) {
            const TreeNode* chunk = m_chunks[c].get();
            const std::size_t used = c + 1 == m_chunks.size() ? m_chunkUsed : size;
            const std::size_t start = placeOf(chunk);
            for (std::size_t k = 0; k < used; ++k) {
                next[start + k] = static_cast<std::uint32_t>(placeOf(chunk[k].next));
                items[start + k] = chunk[k].item;
            }
        }
        out.clear();
        out.reserve(static_cast<std::size_t>(m_count));
        const std::size_t head = placeOf(m_head);
        for (std::size_t at = next[head]; at != head; at = next[at]) out.push_back(items[at]);
    }
    // Back to the just-constructed state; the items stay.
    void RemoveAll() {
        GiveBackChunks();
        m_chunkUsed = 0;
        MakeHead();
    }
    // Items inserted since construction or the last RemoveAll.
    int Count() const { return m_count; }

private:
    // A key whose order is the IEEE total order of the doubles: the same as
    // theirs apart from signed zeros, and strict for every value.
    static std::int64_t TotalKey(double value) {
        const auto bits = std::bit_cast<std::int64_t>(value);
        return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
    }
    // Sorts ranked entries by TotalKey of their first rank number: a radix
    // sort of the keys (unsigned, sign bit turned) 11 bits at a time, each
    // pass skipped where all keys share its digit.
    template <class Ranked>
    static void SortByFirstRank(std::vector<Ranked>& order) {
        const std::size_t n = order.size();
        struct Keyed {
            std::uint64_t key;
            std::size_t at;
        };
        std::vector<Keyed> keyed(n), other(n);
        constexpr int kBits = 11, kPasses = (64 + kBits - 1) / kBits;
        constexpr std::size_t kDigits = std::size_t{1} << kBits;
        std::vector<std::size_t> counts(kPasses * kDigits, 0);
        auto digit = [](std::uint64_t key, int pass) { return static_cast<std::size_t>((key >> (pass * kBits)) & (kDigits - 1)); };
        for (std::size_t k = 0; k < n; ++k) {
            const std::uint64_t key =
                static_cast<std::uint64_t>(TotalKey(order[k].rank.a)) ^ (std::uint64_t{1} << 63);
            keyed[k] = {key, k};
            for (int pass = 0; pass < kPasses; ++pass) ++counts[static_cast<std::size_t>(pass) * kDigits + digit(key, pass)];
        }
        for (int pass = 0; pass < kPasses; ++pass) {
            std::size_t* count = &counts[static_cast<std::size_t>(pass) * kDigits];
            if (count[digit(keyed[0].key, pass)] == n) continue;
            std::size_t sum = 0;
            for (std::size_t d = 0; d < kDigits; ++d) {
                const std::size_t c = count[d];
                count[d] = sum;
                sum += c;
            }
            for (const Keyed& e : keyed) other[count[digit(e.key, pass)]++] = e;
            keyed.swap(other);
        }
        std::vector<Ranked> sorted(n);
        for (std::size_t k = 0; k < n; ++k) sorted[k] = order[keyed[k].at];
        order.swap(sorted);
    }
    // The child on the side of a nonzero answer, chosen by a mask rather
    // than a branch (see LocateGroup).
    static BraidedTreeNode<T>* ChildOn(const BraidedTreeNode<T>* node, int side) {
        const auto left = reinterpret_cast<std::uintptr_t>(node->left);
        const auto right = reinterpret_cast<std::uintptr_t>(node->right);
        const std::uintptr_t toRight = std::uintptr_t{0} - static_cast<std::uintptr_t>(side > 0);
        return reinterpret_cast<BraidedTreeNode<T>*>((left & ~toRight) | (right & toRight));
    }
    // The rank order the tree was given, called through its pointer.
    struct StoredRankOrder {
        const BraidedSearchTree* tree;
        int operator()(const BraidedTreeRank& key, const BraidedTreeRank& item) const {
            return tree->m_rankOrder ? tree->m_rankOrder(key, item) : 0;
        }
    };
    // A rank order declaring kEqualIsFinal true answers as the comparison
    // everywhere, "equal" included: the item is then not read.
    template <class RankOrder>
    int OrderWith(RankOrder rankOrder, T key, const BraidedTreeRank& rank, const BraidedTreeNode<T>* node) const {
        if (const int order = rankOrder(rank, node->rank)) return order;
        if constexpr (requires { RankOrder::kEqualIsFinal; }) {
            if constexpr (RankOrder::kEqualIsFinal) return 0;
        }
        return m_compare(key, node->item);
    }
    int OrderItems(T key, const BraidedTreeRank& keyRank, T item, const BraidedTreeRank& itemRank) const {
        if (m_rankOrder)
            if (const int order = m_rankOrder(keyRank, itemRank)) return order;
        return m_compare(key, item);
    }
    int Order(T key, const BraidedTreeRank& rank, const BraidedTreeNode<T>* node) const {
        return OrderItems(key, rank, node->item, node->rank);
    }
    void MakeHead() {
        m_head = NewNode();
        m_cursor = m_head;
        m_count = 0;
    }
    // Tree nodes come from chunks that grow with the tree and go all at
    // once: no allocation per item, and no walk of a tree that may be as
    // deep as it is long when it is emptied. Chunks of the largest size are
    // handed on to the next tree of the process (SpareChunks), whose memory
    // is then mapped already.
    using Chunk = std::unique_ptr<BraidedTreeNode<T>[]>;
    BraidedTreeNode<T>* NewNode() {
        if (m_chunks.empty() || m_chunkUsed == m_chunkSize) {
            m_chunkSize = m_chunks.empty() ? kFirstChunk : std::min(2 * m_chunkSize, kLargestChunk);
            Chunk chunk = m_chunkSize == kLargestChunk ? TakeSpareChunk() : nullptr;
            if (!chunk) chunk = std::make_unique_for_overwrite<BraidedTreeNode<T>[]>(m_chunkSize);
            m_chunks.push_back(std::move(chunk));
            m_chunkUsed = 0;
        }
        // The node may have served an earlier tree: back to a new one.
        BraidedTreeNode<T>* node = &m_chunks.back()[m_chunkUsed++];
        node->next = node->prev = node;
        node->left = node->right = nullptr;
        node->item = T{};
        node->rank = BraidedTreeRank{};
        return node;
    }
    struct SpareChunks {
        std::mutex mutex;
        std::vector<Chunk> chunks;
    };
    static SpareChunks& Spares() {
        static SpareChunks* spares = new SpareChunks;  // never destroyed: trees may outlive static destruction
        return *spares;
    }
    static Chunk TakeSpareChunk() {
        SpareChunks& spares = Spares();
        const std::lock_guard<std::mutex> lock(spares.mutex);
        if (spares.chunks.empty()) return nullptr;
        Chunk chunk = std::move(spares.chunks.back());
        spares.chunks.pop_back();
        return chunk;
    }
    // The chunks of the largest size go to the spares (up to a bound), the
    // others are freed.
    void GiveBackChunks() noexcept {
        constexpr std::size_t kMostSpares = 128;  // 32 MB of pointer nodes
        std::size_t size = kFirstChunk;
        SpareChunks& spares = Spares();
        const std::lock_guard<std::mutex> lock(spares.mutex);
        for (Chunk& chunk : m_chunks) {
            if (size == kLargestChunk && spares.chunks.size() < kMostSpares) {
                try {
                    spares.chunks.push_back(std::move(chunk));
                } catch (...) {
                }
            }
            size = std::min(2 * size, kLargestChunk);
        }
        m_chunks.clear();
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
