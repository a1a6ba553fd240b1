#pragma once
// Profile-reducing node order (Sloan). The node graph joins two nodes when
// an element (not a super element) holds both. A pseudo-peripheral pair of
// start and end nodes comes from rooted level structures; nodes are then
// numbered from the start by a priority of distance from the end and
// current degree. Ties are decided by the stated orders: adjacency lists
// hold neighbours in the reverse order of their first insertion, levels
// follow adjacency order, the queue takes new nodes at its front and the
// first of equal priorities wins. Node records, adjacency lists and levels
// lie in flat arrays (one allocation each, not one per node or level).

#include <cstdint>
#include <cstdio>
#include <memory>
#include <memory_resource>
#include <span>
#include <vector>

#include "elemsolver_export.h"

class CFemBase;
class CNodeRenumber;
class ElementNodeLists;

class CRenumberNode {
public:
    CRenumberNode(CNodeRenumber* owner, int index) : m_owner(owner), m_nIndex(index) {}
    virtual ~CRenumberNode() = default;
    CRenumberNode(const CRenumberNode&) = default;
    CRenumberNode& operator=(const CRenumberNode&) = default;

    CNodeRenumber* m_owner;
    int m_nIndex;
    int m_nNewNum = -1;    // 0-based, -1 until numbered
    int m_nStatus = 0;     // 0 inactive, 1 preactive, 2 active, 3 postactive
    int m_nDegree = 0;     // distinct neighbours
    int m_nDistance = -1;  // from the end node
    int m_nPriority = -1;  // the neighbours are the owner's Neighbours(m_nIndex)
};

// A rooted level structure: level 0 holds the root, level k + 1 the
// unvisited neighbours of level k in level and adjacency order.
class CLevelStructure {
public:
    CLevelStructure(CNodeRenumber* owner, int root) : m_owner(owner), m_nRoot(root) {}
    virtual ~CLevelStructure() = default;

    // Builds the levels; with widthLimit > 0 a level that would receive its
    // (widthLimit + 1)-th node clears the structure and gives false.
    bool Build(int widthLimit = 0);
    int Width();
    int Depth() const { return m_nDepth; }
    // The nodes of level k, 0 <= k < Depth().
    std::span<const int> Level(int k) const;

private:
    CNodeRenumber* m_owner;
    int m_nRoot;
    std::vector<int> m_levelNodes;   // level after level
    std::vector<int> m_levelStarts;  // level k is [starts[k], starts[k + 1])
    int m_nWidth = 0;
    int m_nDepth = 0;
};

// The queue of nodes waiting for a number. The next node is the one of
// highest priority, the latest to join among equal ones: a heap on
// (priority, order of joining), each node's place in it kept so that a
// raised priority moves up at once.
class ELEMSOLVER_EXPORT RenumberQueue {
public:
    explicit RenumberQueue(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : m_heap(memory), m_at(memory) {}
    // An empty queue for nodes 0..nodeCount - 1.
    void Reset(int nodeCount);
    bool Empty() const { return m_heap.empty(); }
    void Push(int node, int priority);
    // Adds a nonnegative amount to the priority of a node in the queue.
    void Raise(int node, int amount);
    // Takes the node of highest priority if that exceeds `floor`, else the
    // latest to join.
    int TakeHighest(int floor);

private:
    // Priority first, then the order of joining, in one key: a single
    // comparison per step, which the compiler turns into selects.
    struct Entry {
        std::int64_t key;
        int node;
        int Priority() const { return static_cast<int>(key >> 32); }
        std::uint32_t Joined() const { return static_cast<std::uint32_t>(key); }
        bool operator<(const Entry& other) const { return key < other.key; }
    };
    static std::int64_t Key(int priority, std::uint32_t joined) {
        return static_cast<std::int64_t>(priority) * (std::int64_t{1} << 32) + joined;
    }
    void Place(std::size_t at, const Entry& entry);
    // Places the entry at or above (below) `at`, whose old entry is gone.
    void MoveUp(std::size_t at, Entry entry);
    void MoveDown(std::size_t at, Entry entry);

    // Four children per entry: half the levels of a binary heap, and the
    // children of an entry side by side.
    static constexpr std::size_t kBranches = 4;

    std::pmr::vector<Entry> m_heap;  // the highest first
    std::pmr::vector<int> m_at;      // each node's place in the heap, -1 outside
    std::uint32_t m_nJoined = 0;
};

// The steps taken for every raise, inline where the numbering runs.
inline void RenumberQueue::Place(std::size_t at, const Entry& entry) {
    m_heap[at] = entry;
    m_at[static_cast<std::size_t>(entry.node)] = static_cast<int>(at);
}

inline void RenumberQueue::MoveUp(std::size_t at, Entry entry) {
    while (at > 0) {
        const std::size_t parent = (at - 1) / kBranches;
        if (!(m_heap[parent] < entry)) break;
        Place(at, m_heap[parent]);
        at = parent;
    }
    Place(at, entry);
}

inline void RenumberQueue::Raise(int node, int amount) {
    const auto at = static_cast<std::size_t>(m_at[static_cast<std::size_t>(node)]);
    Entry entry = m_heap[at];
    entry.key += static_cast<std::int64_t>(amount) * (std::int64_t{1} << 32);
    MoveUp(at, entry);
}

class ELEMSOLVER_EXPORT CNodeRenumber {
public:
    // The node records, adjacency and queue take their memory from `memory`
    // (level structures, made and dropped many times, from the heap).
    explicit CNodeRenumber(CFemBase* model, std::pmr::memory_resource* memory = std::pmr::get_default_resource());
    virtual ~CNodeRenumber() = default;
    CNodeRenumber(const CNodeRenumber&) = delete;
    CNodeRenumber& operator=(const CNodeRenumber&) = delete;

    // The node records and their adjacency from the model's elements, read
    // afresh or as read for the rest of the preparation.
    void BuildGraph();
    void BuildGraph(const ElementNodeLists& lists);
    // Numbers the nodes (Sloan when a weight is nonzero, else the model's
    // own order) and keeps the order when its profile is the first or a
    // strictly smaller one. A negative weight keeps the current value.
    void Run(int weightOfDegree, int weightOfDistance);
    // The best profile kept (0: none) and its order (node index by new
    // number; empty when none). A profile grows with the square of the
    // node count and passes 2^31 near 80 000 nodes in a poor order.
    std::int64_t GetProfile() const { return m_nBestProfile; }
    const std::vector<int>& GetOrder() const { return m_bestOrder; }

    int NodeCount() const { return m_nNodes; }
    CRenumberNode& Node(int index) { return m_nodes[static_cast<std::size_t>(index)]; }
    const CRenumberNode& Node(int index) const { return m_nodes[static_cast<std::size_t>(index)]; }
    // The neighbours of a node, latest first insertion first.
    std::span<const int> Neighbours(int index) const {
        const auto at = static_cast<std::size_t>(index);
        return {m_adjacency.data() + m_adjacencyStarts[at], m_adjacency.data() + m_adjacencyStarts[at + 1]};
    }
    int StartNode() const { return m_nStart; }
    int EndNode() const { return m_nEnd; }

    // ---- Debugging aids ----------------------------------------------------
    // "%8i %8i\n" node index and new number, for every node.
    void PrintNumbers(std::FILE* out = stdout) const;
    // "%8i %8i\n" position and node index of the best order (nothing when
    // none is kept).
    void PrintOrder(std::FILE* out = stdout) const;
    void PrintParameters(std::FILE* out = stdout) const;
    // The best profile as a percentage of the full triangle n (n + 1);
    // 0 for no nodes.
    double ProfilePercent() const;
    std::int64_t FullProfile() const;
    // Depth of the level structure rooted at the deepest start node.
    int DeepestDepth();
    // Stores every node's distance from the end node, once.
    void StoreDistances();

    int m_nDiameterQuality = 0;  // 1: the deepest node starts

private:
    void NumberIdentity();
    void NumberSloan();
    int FindStartNode();
    // Also gives the level structure rooted at the end node when the search
    // built it whole (else none).
    std::unique_ptr<CLevelStructure> FindPseudoPeripheral(int& start, int& end);
    std::vector<int> Candidates(const CLevelStructure& levels);
    void SortByDegree(std::vector<int>& nodes, int lo, int hi);
    int Partition(std::vector<int>& nodes, int lo, int hi);
    // Distances and priorities from the end node's level structure, built
    // here unless given.
    void SetPriorities(int end, const CLevelStructure* endLevels);
    void NumberFrom(int start, int& next);

    int m_nNodes;
    CFemBase* m_model;
    std::pmr::memory_resource* m_memory;
    std::pmr::vector<CRenumberNode> m_nodes;
    std::pmr::vector<int> m_adjacency;        // every node's neighbours, node after node
    std::pmr::vector<int> m_adjacencyStarts;  // where each node's neighbours begin
    int m_nStart = 0;
    int m_nEnd = 0;
    RenumberQueue m_queue;
    int m_nWeightOfDistance = 1;
    int m_nWeightOfDegree = 2;
    std::int64_t m_nBestProfile = 0;
    std::int64_t m_nModelOrderProfile = 0;  // of the model's own order, found with the graph
    std::int64_t m_nSloanProfile = 0;       // of the last Sloan numbering, summed while numbering
    int m_nBestWeightOfDegree = 0;
    int m_nBestWeightOfDistance = 0;
    int m_nDistancesStored = 0;
    std::vector<int> m_bestOrder;
};
