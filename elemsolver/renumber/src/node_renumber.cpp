#include "elemsolver/node_renumber.h"

#include <algorithm>

#include "elemsolver/fem_base.h"

namespace {

enum Status { kInactive = 0, kPreactive = 1, kActive = 2, kPostactive = 3 };

}  // namespace

void CRenumberNode::AddNeighbour(int j) {
    if (std::find(m_adjacent.begin(), m_adjacent.end(), j) != m_adjacent.end()) return;
    m_adjacent.insert(m_adjacent.begin(), j);
    ++m_nDegree;
}

bool CLevelStructure::Build(int widthLimit) {
    const int n = m_owner->NodeCount();
    m_levels.clear();
    m_nWidth = 0;
    m_nDepth = 0;
    std::vector<char> visited(static_cast<std::size_t>(n), 0);
    std::vector<int> current{m_nRoot};
    visited[static_cast<std::size_t>(m_nRoot)] = 1;
    while (!current.empty()) {
        std::vector<int> next;
        for (int i : current)
            for (int j : m_owner->Node(i).m_adjacent) {
                if (visited[static_cast<std::size_t>(j)]) continue;
                if (widthLimit > 0 && static_cast<int>(next.size()) == widthLimit) {
                    m_levels.clear();
                    return false;
                }
                visited[static_cast<std::size_t>(j)] = 1;
                next.push_back(j);
            }
        m_levels.push_back(std::move(current));
        current = std::move(next);
    }
    m_nDepth = static_cast<int>(m_levels.size());
    return true;
}

int CLevelStructure::Width() {
    if (m_nWidth == 0)
        for (const auto& level : m_levels) m_nWidth = std::max(m_nWidth, static_cast<int>(level.size()));
    return m_nWidth;
}

CNodeRenumber::CNodeRenumber(CFemBase* model)
    : m_nNodes(static_cast<int>(model->m_nodes.size())), m_model(model) {}

void CNodeRenumber::BuildGraph() {
    m_nodes.clear();
    for (int i = 0; i < m_nNodes; ++i) m_nodes.push_back(std::make_unique<CRenumberNode>(this, i));
    std::vector<int> indices;
    for (const auto& element : m_model->m_elements) {
        if (element->IsSuperEle()) continue;
        indices.clear();
        for (const CFemNode* node : element->m_nodes)
            if (node->m_nNum >= 1 && node->m_nNum <= m_nNodes) indices.push_back(node->m_nNum - 1);
        for (std::size_t a = 0; a < indices.size(); ++a)
            for (std::size_t b = a + 1; b < indices.size(); ++b) {
                const int j = indices[a], k = indices[b];
                if (j == k) continue;
                Node(j).AddNeighbour(k);
                Node(k).AddNeighbour(j);
            }
    }
}

void CNodeRenumber::Run(int weightOfDegree, int weightOfDistance) {
    if (weightOfDegree >= 0) m_nWeightOfDegree = weightOfDegree;
    if (weightOfDistance >= 0) m_nWeightOfDistance = weightOfDistance;
    if (static_cast<int>(m_nodes.size()) != m_nNodes) BuildGraph();
    if (m_nWeightOfDegree != 0 || m_nWeightOfDistance != 0)
        NumberSloan();
    else
        NumberIdentity();
    const int profile = MeasureProfile();
    if (m_nBestProfile != 0 && profile >= m_nBestProfile) return;
    m_nBestProfile = profile;
    m_nBestWeightOfDegree = m_nWeightOfDegree;
    m_nBestWeightOfDistance = m_nWeightOfDistance;
    m_bestOrder.assign(static_cast<std::size_t>(m_nNodes), 0);
    for (const auto& node : m_nodes) m_bestOrder[static_cast<std::size_t>(node->m_nNewNum)] = node->m_nIndex;
}

void CNodeRenumber::NumberIdentity() {
    for (const auto& node : m_nodes) {
        node->m_nNewNum = node->m_nIndex;
        node->m_nStatus = kPostactive;
    }
}

void CNodeRenumber::NumberSloan() {
    int next = 0;
    for (const auto& node : m_nodes) {
        node->m_nNewNum = -1;
        node->m_nStatus = kInactive;
    }
    for (const auto& node : m_nodes)
        if (node->m_nDegree == 0) {
            node->m_nNewNum = next++;
            node->m_nStatus = kPostactive;
        }
    while (next < m_nNodes) {
        int start = FindStartNode();
        int end = start;
        FindPseudoPeripheral(start, end);
        m_nStart = start;
        m_nEnd = end;
        SetPriorities(end);
        NumberFrom(start, next);
    }
}

int CNodeRenumber::FindStartNode() {
    if (m_nDiameterQuality == 1) {
        int best = -1, deepest = 0;
        for (const auto& node : m_nodes) {
            if (node->m_nNewNum >= 0) continue;
            CLevelStructure levels(this, node->m_nIndex);
            levels.Build();
            if (best < 0 || levels.Depth() > deepest) {
                best = node->m_nIndex;
                deepest = levels.Depth();
            }
        }
        return best;
    }
    int best = -1;
    for (const auto& node : m_nodes) {
        if (node->m_nNewNum >= 0 || node->m_nDegree <= 0) continue;
        if (best < 0 || node->m_nDegree < Node(best).m_nDegree) {
            best = node->m_nIndex;
            if (node->m_nDegree == 1) break;
        }
    }
    return best;
}

std::vector<int> CNodeRenumber::Candidates(const CLevelStructure& levels) {
    std::vector<int> last = levels.Levels().back();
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

void CNodeRenumber::FindPseudoPeripheral(int& start, int& end) {
    auto rooted = std::make_unique<CLevelStructure>(this, start);
    rooted->Build();
    int height = rooted->Depth();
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
            }
        }
    }
}

void CNodeRenumber::SetPriorities(int end) {
    CLevelStructure levels(this, end);
    levels.Build();
    for (std::size_t k = 0; k < levels.Levels().size(); ++k)
        for (int i : levels.Levels()[k]) {
            CRenumberNode& node = Node(i);
            node.m_nDistance = static_cast<int>(k);
            node.m_nPriority = m_nWeightOfDistance * static_cast<int>(k) -
                               m_nWeightOfDegree * (node.m_nDegree + 1);
            node.m_nStatus = kInactive;
        }
}

int CNodeRenumber::TakeHighestPriority() {
    // From the front of the queue (the vector's back): the first of equal
    // priorities wins.
    std::size_t best = m_queue.size();
    int highest = -m_nWeightOfDegree * (m_nNodes + 1);
    for (std::size_t k = m_queue.size(); k-- > 0;)
        if (Node(m_queue[k]).m_nPriority > highest) {
            highest = Node(m_queue[k]).m_nPriority;
            best = k;
        }
    // Only reachable with a zero degree weight, where the bound is no bound.
    if (best == m_queue.size()) best = m_queue.size() - 1;
    const int p = m_queue[best];
    m_queue.erase(m_queue.begin() + static_cast<std::ptrdiff_t>(best));
    return p;
}

void CNodeRenumber::NumberFrom(int start, int& next) {
    m_queue.assign(1, start);
    Node(start).m_nStatus = kPreactive;
    while (!m_queue.empty()) {
        const int p = TakeHighestPriority();
        CRenumberNode& taken = Node(p);
        if (taken.m_nStatus == kPreactive)
            for (int j : taken.m_adjacent)
                if (Node(j).m_nStatus == kInactive) {
                    Node(j).m_nStatus = kPreactive;
                    m_queue.push_back(j);
                }
        taken.m_nNewNum = next++;
        taken.m_nStatus = kPostactive;
        for (int j : taken.m_adjacent) {
            CRenumberNode& neighbour = Node(j);
            if (neighbour.m_nStatus != kPreactive) continue;
            neighbour.m_nPriority += m_nWeightOfDegree;
            neighbour.m_nStatus = kActive;
            for (int k : neighbour.m_adjacent) {
                CRenumberNode& second = Node(k);
                if (second.m_nStatus == kActive || second.m_nStatus == kPreactive) {
                    second.m_nPriority += m_nWeightOfDegree;
                } else if (second.m_nStatus == kInactive) {
                    second.m_nPriority += m_nWeightOfDegree;
                    m_queue.push_back(k);
                    second.m_nStatus = kPreactive;
                }
            }
        }
    }
}

int CNodeRenumber::MeasureProfile() const {
    int profile = 0;
    for (const auto& node : m_nodes) {
        int lowest = node->m_nNewNum;
        for (int j : node->m_adjacent) lowest = std::min(lowest, Node(j).m_nNewNum);
        profile += node->m_nNewNum - lowest + 1;
    }
    return profile;
}

void CNodeRenumber::PrintNumbers(std::FILE* out) const {
    for (const auto& node : m_nodes) std::fprintf(out, "%8i %8i\n", node->m_nIndex, node->m_nNewNum);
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

long long CNodeRenumber::FullProfile() const {
    return static_cast<long long>(m_nNodes) * (m_nNodes + 1);
}

double CNodeRenumber::ProfilePercent() const {
    return m_nNodes <= 0 ? 0.0 : m_nBestProfile * 100.0 / static_cast<double>(FullProfile());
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
    for (std::size_t k = 0; k < levels.Levels().size(); ++k)
        for (int i : levels.Levels()[k]) Node(i).m_nDistance = static_cast<int>(k);
    m_nDistancesStored = 1;
}
