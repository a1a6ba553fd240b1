#include "elemsolver/node_renumber.h"

#include <algorithm>

#include "elemsolver/element_node_lists.h"
#include "elemsolver/fem_base.h"

namespace {

enum Status { kInactive = 0, kPreactive = 1, kActive = 2, kPostactive = 3 };

// visit(node, neighbour) for every neighbour insertion, in the order the
// elements make them: for each pair j before k of an element, (j, k) then
// (k, j). Nodes outside the numbering (-1) take no part.
template <class Visit>
void ForEachInsertion(const ElementNodeLists& lists, Visit&& visit) {
    for (int e = 0; e < lists.ElementCount(); ++e) {
        const std::span<const int> nodes = lists.Nodes(e);
        for (std::size_t a = 0; a < nodes.size(); ++a)
            for (std::size_t b = a + 1; b < nodes.size(); ++b) {
                const int j = nodes[a], k = nodes[b];
                if (j == k || j < 0 || k < 0) continue;
                visit(j, k);
                visit(k, j);
            }
    }
}

}  // namespace

bool CLevelStructure::Build(int widthLimit) {
    const int n = m_owner->NodeCount();
    m_levelStarts.assign(1, 0);
    m_nWidth = 0;
    m_nDepth = 0;
    std::vector<char> visited(static_cast<std::size_t>(n), 0);
    // Every neighbour is written behind the list and kept only when it is
    // new: whether it is new follows no pattern, so the walk does not branch
    // on it (one slot beyond the n nodes takes the last write).
    m_levelNodes.resize(static_cast<std::size_t>(n) + 1);
    int* const nodes = m_levelNodes.data();
    nodes[0] = m_nRoot;
    visited[static_cast<std::size_t>(m_nRoot)] = 1;
    std::size_t count = 1;
    // The current level is [first, end) of the node list; the next one
    // grows behind it.
    for (std::size_t first = 0, end = 1; first < end; first = end, end = count) {
        m_levelStarts.push_back(static_cast<int>(end));
        for (std::size_t at = first; at < end; ++at) {
            for (const int j : m_owner->Neighbours(nodes[at])) {
                nodes[count] = j;
                count += visited[static_cast<std::size_t>(j)] == 0;
                visited[static_cast<std::size_t>(j)] = 1;
            }
            if (widthLimit > 0 && count - end > static_cast<std::size_t>(widthLimit)) {
                m_levelNodes.clear();
                m_levelStarts.assign(1, 0);
                return false;
            }
        }
    }
    m_levelNodes.resize(count);
    m_nDepth = static_cast<int>(m_levelStarts.size()) - 1;
    return true;
}

std::span<const int> CLevelStructure::Level(int k) const {
    const auto first = static_cast<std::size_t>(m_levelStarts[static_cast<std::size_t>(k)]);
    const auto end = static_cast<std::size_t>(m_levelStarts[static_cast<std::size_t>(k) + 1]);
    return std::span<const int>(m_levelNodes).subspan(first, end - first);
}

int CLevelStructure::Width() {
    if (m_nWidth == 0)
        for (int k = 0; k < m_nDepth; ++k) m_nWidth = std::max(m_nWidth, static_cast<int>(Level(k).size()));
    return m_nWidth;
}

CNodeRenumber::CNodeRenumber(CFemBase* model, std::pmr::memory_resource* memory)
    : m_nNodes(static_cast<int>(model->m_nodes.size())),
      m_model(model),
      m_memory(memory),
      m_nodes(memory),
      m_adjacency(memory),
      m_adjacencyStarts(memory),
      m_queue(memory) {}

void CNodeRenumber::BuildGraph() { BuildGraph(ElementNodeLists(*m_model, m_memory)); }

void CNodeRenumber::BuildGraph(const ElementNodeLists& lists) {
    m_nodes.clear();
    m_nodes.reserve(static_cast<std::size_t>(m_nNodes));
    for (int i = 0; i < m_nNodes; ++i) m_nodes.emplace_back(this, i);
    // Two passes over the insertions: the first counts each node's, the
    // second puts them in place in the order they are made; then each
    // node's list keeps the first insertion of every neighbour, latest
    // first, compacted in place.
    std::pmr::vector<int> starts(static_cast<std::size_t>(m_nNodes) + 1, 0, m_memory);
    ForEachInsertion(lists, [&starts](int node, int) { ++starts[static_cast<std::size_t>(node) + 1]; });
    for (int i = 0; i < m_nNodes; ++i) starts[static_cast<std::size_t>(i) + 1] += starts[static_cast<std::size_t>(i)];
    m_adjacency.assign(static_cast<std::size_t>(starts.back()), 0);
    std::pmr::vector<int> fill(starts.begin(), starts.end() - 1, m_memory);
    ForEachInsertion(lists, [this, &fill](int node, int neighbour) {
        m_adjacency[static_cast<std::size_t>(fill[static_cast<std::size_t>(node)]++)] = neighbour;
    });
    std::pmr::vector<int>& seenBy = fill;  // reused: which node last kept each neighbour
    std::fill(seenBy.begin(), seenBy.end(), -1);
    m_adjacencyStarts.assign(static_cast<std::size_t>(m_nNodes) + 1, 0);
    // The profile of the model's own order comes with the walk: a node's
    // lowest neighbour (or itself) starts its row.
    m_nModelOrderProfile = 0;
    std::size_t kept = 0;
    for (int i = 0; i < m_nNodes; ++i) {
        const std::size_t first = kept;
        int lowest = i;
        for (int at = starts[static_cast<std::size_t>(i)]; at < starts[static_cast<std::size_t>(i) + 1]; ++at) {
            const int j = m_adjacency[static_cast<std::size_t>(at)];
            if (seenBy[static_cast<std::size_t>(j)] == i) continue;
            seenBy[static_cast<std::size_t>(j)] = i;
            m_adjacency[kept++] = j;
            lowest = std::min(lowest, j);
        }
        m_nModelOrderProfile += static_cast<std::int64_t>(i - lowest) + 1;
        std::reverse(m_adjacency.begin() + static_cast<std::ptrdiff_t>(first),
                     m_adjacency.begin() + static_cast<std::ptrdiff_t>(kept));
        m_adjacencyStarts[static_cast<std::size_t>(i)] = static_cast<int>(first);
        m_adjacencyStarts[static_cast<std::size_t>(i) + 1] = static_cast<int>(kept);
        m_nodes[static_cast<std::size_t>(i)].m_nDegree = static_cast<int>(kept - first);
    }
    m_adjacency.resize(kept);
}

void CNodeRenumber::Run(int weightOfDegree, int weightOfDistance) {
    if (weightOfDegree >= 0) m_nWeightOfDegree = weightOfDegree;
    if (weightOfDistance >= 0) m_nWeightOfDistance = weightOfDistance;
    if (static_cast<int>(m_nodes.size()) != m_nNodes) BuildGraph();
    std::int64_t profile = m_nModelOrderProfile;
    if (m_nWeightOfDegree != 0 || m_nWeightOfDistance != 0) {
        NumberSloan();
        profile = m_nSloanProfile;
    } else {
        NumberIdentity();
    }
    if (m_nBestProfile != 0 && profile >= m_nBestProfile) return;
    m_nBestProfile = profile;
    m_nBestWeightOfDegree = m_nWeightOfDegree;
    m_nBestWeightOfDistance = m_nWeightOfDistance;
    m_bestOrder.assign(static_cast<std::size_t>(m_nNodes), 0);
    for (const auto& node : m_nodes) m_bestOrder[static_cast<std::size_t>(node.m_nNewNum)] = node.m_nIndex;
}

void CNodeRenumber::NumberIdentity() {
    for (auto& node : m_nodes) {
        node.m_nNewNum = node.m_nIndex;
        node.m_nStatus = kPostactive;
    }
}

void CNodeRenumber::NumberSloan() {
    int next = 0;
    m_queue.Reset(m_nNodes);  // each part empties it again
    for (auto& node : m_nodes) {
        node.m_nNewNum = -1;
        node.m_nStatus = kInactive;
    }
    // The profile is summed while the nodes are numbered: a node's row
    // starts at the first number given to it or to a neighbour, which is
    // when it becomes active, or its own number when it is taken before.
    m_nSloanProfile = 0;
    for (auto& node : m_nodes)
        if (node.m_nDegree == 0) {
            node.m_nNewNum = next++;
            node.m_nStatus = kPostactive;
            m_nSloanProfile += 1;
        }
    while (next < m_nNodes) {
        int start = FindStartNode();
        int end = start;
        const std::unique_ptr<CLevelStructure> endLevels = FindPseudoPeripheral(start, end);
        m_nStart = start;
        m_nEnd = end;
        SetPriorities(end, endLevels.get());
        NumberFrom(start, next);
    }
}

int CNodeRenumber::FindStartNode() {
    if (m_nDiameterQuality == 1) {
        int best = -1, deepest = 0;
        for (const auto& node : m_nodes) {
            if (node.m_nNewNum >= 0) continue;
            CLevelStructure levels(this, node.m_nIndex);
            levels.Build();
            if (best < 0 || levels.Depth() > deepest) {
                best = node.m_nIndex;
                deepest = levels.Depth();
            }
        }
        return best;
    }
    int best = -1;
    for (const auto& node : m_nodes) {
        if (node.m_nNewNum >= 0 || node.m_nDegree <= 0) continue;
        if (best < 0 || node.m_nDegree < Node(best).m_nDegree) {
            best = node.m_nIndex;
            if (node.m_nDegree == 1) break;
        }
    }
    return best;
}

std::vector<int> CNodeRenumber::Candidates(const CLevelStructure& levels) {
    const std::span<const int> deepest = levels.Level(levels.Depth() - 1);
    std::vector<int> last(deepest.begin(), deepest.end());
    SortByDegree(last, 0, static_cast<int>(last.size()) - 1);
    std::vector<int> kept;
    int keptDegree = 0;
    for (int i : last)
        if (Node(i).m_nDegree != keptDegree) {
            kept.push_back(i);
            keptDegree = Node(i).m_nDegree;
        }
    return kept;
}

void CNodeRenumber::SortByDegree(std::vector<int>& nodes, int lo, int hi) {
    if (lo >= hi) return;
    const int p = Partition(nodes, lo, hi);
    SortByDegree(nodes, lo, p - 1);
    SortByDegree(nodes, p + 1, hi);
}

int CNodeRenumber::Partition(std::vector<int>& nodes, int lo, int hi) {
    auto degree = [&](int at) { return Node(nodes[static_cast<std::size_t>(at)]).m_nDegree; };
    const int pivot = degree(hi);
    int i = hi;
    int j = lo;
    for (;; ++j) {
        if (degree(j) < pivot) continue;
        do --i;
        while (degree(i) > pivot && i != lo);
        if (j >= i) break;
        std::swap(nodes[static_cast<std::size_t>(j)], nodes[static_cast<std::size_t>(i)]);
    }
    std::swap(nodes[static_cast<std::size_t>(j)], nodes[static_cast<std::size_t>(hi)]);
    return j;
}

std::unique_ptr<CLevelStructure> CNodeRenumber::FindPseudoPeripheral(int& start, int& end) {
    auto rooted = std::make_unique<CLevelStructure>(this, start);
    rooted->Build();
    int height = rooted->Depth();
    std::unique_ptr<CLevelStructure> endLevels;
    for (bool restarted = true; restarted;) {
        restarted = false;
        int widthBound = m_nNodes;
        for (int u : Candidates(*rooted)) {
            auto candidate = std::make_unique<CLevelStructure>(this, u);
            if (!candidate->Build(widthBound)) continue;
            const int depth = candidate->Depth(), width = candidate->Width();
            if (width < widthBound && depth > height) {
                start = u;
                height = depth;
                rooted = std::move(candidate);
                restarted = true;
                break;
            }
            if (width < widthBound) {
                widthBound = width;
                end = u;
                endLevels = std::move(candidate);
            }
        }
    }
    return endLevels;
}

void CNodeRenumber::SetPriorities(int end, const CLevelStructure* endLevels) {
    CLevelStructure built(this, end);
    if (!endLevels) built.Build();
    const CLevelStructure& levels = endLevels ? *endLevels : built;
    for (int k = 0; k < levels.Depth(); ++k)
        for (const int i : levels.Level(k)) {
            CRenumberNode& node = Node(i);
            node.m_nDistance = k;
            node.m_nPriority = m_nWeightOfDistance * k -
                               m_nWeightOfDegree * (node.m_nDegree + 1);
            node.m_nStatus = kInactive;
        }
}

void RenumberQueue::Reset(int nodeCount) {
    m_heap.clear();
    m_heap.reserve(static_cast<std::size_t>(nodeCount));  // grown once
    m_at.assign(static_cast<std::size_t>(nodeCount), -1);
    m_nJoined = 0;
}

inline void RenumberQueue::MoveDown(std::size_t at, Entry entry) {
    // The hole goes down along the highest children to the bottom, and the
    // entry (mostly one from the bottom) moves up from there: no step waits
    // on a comparison with the entry, whose outcome follows no pattern.
    // Keys are unique, so which node is taken does not depend on how the
    // heap is laid out.
    const std::size_t size = m_heap.size();
    for (;;) {
        const std::size_t first = kBranches * at + 1;
        if (first >= size) break;
        std::size_t child = first;
        for (std::size_t other = first + 1; other < std::min(first + kBranches, size); ++other)
            child = m_heap[child] < m_heap[other] ? other : child;
        Place(at, m_heap[child]);
        at = child;
    }
    MoveUp(at, entry);
}

void RenumberQueue::Push(int node, int priority) {
    const Entry entry{Key(priority, m_nJoined++), node};
    m_heap.push_back(entry);
    MoveUp(m_heap.size() - 1, entry);
}

int RenumberQueue::TakeHighest(int floor) {
    std::size_t at = 0;
    if (m_heap[0].Priority() <= floor)  // none above it: the latest to join
        for (std::size_t k = 1; k < m_heap.size(); ++k)
            if (m_heap[k].Joined() > m_heap[at].Joined()) at = k;
    const int node = m_heap[at].node;
    m_at[static_cast<std::size_t>(node)] = -1;
    const Entry last = m_heap.back();
    m_heap.pop_back();
    if (at == m_heap.size()) return node;
    // The last entry fills the hole, moving up or down to its place.
    if (at > 0 && m_heap[(at - 1) / kBranches] < last)
        MoveUp(at, last);
    else
        MoveDown(at, last);
    return node;
}

void CNodeRenumber::NumberFrom(int start, int& next) {
    // No priority reaches below this bound while the degree weight is
    // positive; with a zero weight the latest to join is taken first.
    const int floor = -m_nWeightOfDegree * (m_nNodes + 1);
    m_queue.Push(start, Node(start).m_nPriority);
    Node(start).m_nStatus = kPreactive;
    while (!m_queue.Empty()) {
        const int p = m_queue.TakeHighest(floor);
        CRenumberNode& taken = Node(p);
        if (taken.m_nStatus == kPreactive)
            for (const int j : Neighbours(p))
                if (Node(j).m_nStatus == kInactive) {
                    Node(j).m_nStatus = kPreactive;
                    m_queue.Push(j, Node(j).m_nPriority);
                }
        const int number = next++;
        // An active node's row started when it became active; a preactive
        // one's starts here.
        m_nSloanProfile += taken.m_nStatus == kActive ? std::int64_t{number} + 1 : 1;
        taken.m_nNewNum = number;
        taken.m_nStatus = kPostactive;
        for (const int j : Neighbours(p)) {
            CRenumberNode& neighbour = Node(j);
            if (neighbour.m_nStatus != kPreactive) continue;
            neighbour.m_nPriority += m_nWeightOfDegree;
            m_queue.Raise(j, m_nWeightOfDegree);
            neighbour.m_nStatus = kActive;
            m_nSloanProfile -= number;
            for (const int k : Neighbours(j)) {
                CRenumberNode& second = Node(k);
                if (second.m_nStatus == kActive || second.m_nStatus == kPreactive) {
                    second.m_nPriority += m_nWeightOfDegree;
                    m_queue.Raise(k, m_nWeightOfDegree);
                } else if (second.m_nStatus == kInactive) {
                    second.m_nPriority += m_nWeightOfDegree;
                    m_queue.Push(k, second.m_nPriority);
                    second.m_nStatus = kPreactive;
                }
            }
        }
    }
}

void CNodeRenumber::PrintNumbers(std::FILE* out) const {
    for (const auto& node : m_nodes) std::fprintf(out, "%8i %8i\n", node.m_nIndex, node.m_nNewNum);
}

void CNodeRenumber::PrintOrder(std::FILE* out) const {
    for (std::size_t i = 0; i < m_bestOrder.size(); ++i)
        std::fprintf(out, "%8i %8i\n", static_cast<int>(i), m_bestOrder[i]);
}

void CNodeRenumber::PrintParameters(std::FILE* out) const {
    std::fprintf(out, "\nCurrent parameter values:\n");
    std::fprintf(out, "  1) weight of degree    = %d\n", m_nWeightOfDegree);
    std::fprintf(out, "  2) weight of distance  = %d\n", m_nWeightOfDistance);
    std::fprintf(out, "  3) diameter quality    = %d\n", m_nDiameterQuality);
}

std::int64_t CNodeRenumber::FullProfile() const {
    return static_cast<std::int64_t>(m_nNodes) * (m_nNodes + 1);
}

double CNodeRenumber::ProfilePercent() const {
    return m_nNodes <= 0 ? 0.0 : static_cast<double>(m_nBestProfile) * 100.0 / static_cast<double>(FullProfile());
}

int CNodeRenumber::DeepestDepth() {
    int deepest = 0;
    for (int i = 0; i < m_nNodes; ++i) {
        CLevelStructure levels(this, i);
        levels.Build();
        deepest = std::max(deepest, levels.Depth());
    }
    return deepest;
}

void CNodeRenumber::StoreDistances() {
    if (m_nDistancesStored || m_nEnd < 0 || m_nEnd >= m_nNodes) return;
    CLevelStructure levels(this, m_nEnd);
    levels.Build();
    for (int k = 0; k < levels.Depth(); ++k)
        for (const int i : levels.Level(k)) Node(i).m_nDistance = k;
    m_nDistancesStored = 1;
}
