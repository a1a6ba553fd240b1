// Equation numbers, the skyline layout and its block division, and the text
// dumps that show them.

#include <algorithm>
#include <climits>
#include <new>
#include <vector>

#include "elemsolver/available_memory.h"
#include "elemsolver/element_node_lists.h"
#include "elemsolver/fem_base.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/node_renumber.h"
#include "elements_by_block.h"

namespace {

// The node indices in the order of equation numbering: the model's own, or
// the profile-reducing one when it is switched on and found (its graph from
// the lists when given, else from the model's elements).
std::vector<int> NumberingOrder(CFemBase& model, const ElementNodeLists* lists) {
    std::vector<int> order(model.m_nodes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    if (!model.m_nRenumber) return order;
    tell_js_msg(100, "正在优化节点编号...");
    CNodeRenumber renumber(&model, lists ? lists->Memory() : std::pmr::get_default_resource());
    if (lists)
        renumber.BuildGraph(*lists);
    else
        renumber.BuildGraph();
    renumber.Run(0, 0);
    const long long first = renumber.GetProfile();
    renumber.Run(16, 1);
    const long long second = renumber.GetProfile();
    if (second == 0) return order;
    if (first == second)
        tell_js_msg(100, "优化节点编号不需要优化...(%lld)->(%lld)", first, second);
    else
        tell_js_msg(100, "优化节点编号成功...(%lld)->(%lld)", first, second);
    return renumber.GetOrder();
}

}  // namespace

int CFemBase::Form_Freedom_ID() { return NumberFreedoms(nullptr); }

int CFemBase::NumberFreedoms(const ElementNodeLists* lists) {
    const int n = m_nNodeFreeNum;
    for (const auto& node : m_nodes) {
        const bool isolated = IfGuLiDian(node.get()) != 0;
        for (int k = 0; k < n; ++k)
            node->m_nEq[k] = isolated || node->m_nYueShu[k] == YUESHU_FIXED ? -1 : 0;
    }
    auto tiedPositions = [n](const CFemZhuCongGuanXi& relation) {
        std::vector<int> positions;
        for (int j = 0; j < std::clamp(relation.m_nFreeNum, 0, 6); ++j)
            if (relation.m_nFree[j] >= 0 && relation.m_nFree[j] < n) positions.push_back(relation.m_nFree[j]);
        return positions;
    };
    for (const auto& relation : m_relations)
        for (int slave : relation->m_slaves)
            for (int p : tiedPositions(*relation)) m_nodes[static_cast<std::size_t>(slave - 1)]->m_nEq[p] = -1;

    int counter = 1;
    for (int index : NumberingOrder(*this, lists)) {
        CFemNode& node = *m_nodes[static_cast<std::size_t>(index)];
        for (int k = 0; k < n; ++k)
            if (node.m_nEq[k] != -1) node.m_nEq[k] = counter++;
    }
    m_nEquationNum = counter - 1;

    // A slave's tied freedoms share the master's equations, also where the
    // slave itself is fixed.
    for (const auto& relation : m_relations) {
        const CFemNode& master = *m_nodes[static_cast<std::size_t>(relation->m_nMaster - 1)];
        for (int slave : relation->m_slaves)
            for (int p : tiedPositions(*relation))
                m_nodes[static_cast<std::size_t>(slave - 1)]->m_nEq[p] = master.m_nEq[p];
    }
    return 1;
}

int CFemBase::Find_Half_Band(int count, const int* equations, int index) {
    const int e = equations[index];
    int height = 1;
    for (int i = 0; i < count; ++i)
        if (i != index && equations[i] >= 1) height = std::max(height, e - equations[i] + 1);
    return height;
}

int CFemBase::Form_m() {
    try {
        ElementNodeLists lists(*this);
        return FormAddresses(lists);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

int CFemBase::FormAddresses(ElementNodeLists& lists) {
    const int neq = m_nEquationNum;
    if (neq < 0) return 0;
    // Each equation's column height: its distance to the lowest numbered
    // equation of an element that holds it, plus 1 (as Find_Half_Band gives
    // it), the largest over those elements; a super element's within its
    // band limit.
    // `forEach(f)` calls f on each of an element's equations; it is walked
    // twice (for the lowest, then for the heights) instead of copied.
    auto addHeights = [this](auto&& forEach, int limit) {
        int lowest = INT_MAX;
        forEach([&lowest](int e) { lowest = e >= 1 ? std::min(lowest, e) : lowest; });
        elemsolver::SkylineAddress* const heights = m_address.data();
        forEach([heights, lowest, limit](int e) {
            if (e < 1) return;
            int height = e - lowest + 1;
            if (limit > 0) height = std::min(height, limit);
            heights[e] = std::max<elemsolver::SkylineAddress>(heights[e], height);
        });
    };
    try {
        m_address.assign(static_cast<std::size_t>(neq) + 1, 0);
        lists.ReadEquations(*this);
        std::vector<int> equations;
        for (int j = 0; j < lists.ElementCount(); ++j) {
            if (lists.Positions(j).empty()) {
                // Read from the element itself; a diagonal element raises no
                // column (every equation keeps its diagonal below).
                CFemElement& element = *m_elements[static_cast<std::size_t>(j)];
                if (element.IsDiagonalStiff()) continue;
                int limit = 0;
                if (element.IsSuperEle() && !GetSuperEleBandLimit(&element, limit)) return 0;
                ElementNodeLists::ReadFromElement(*this, j, equations);
                addHeights([&equations](auto&& f) { std::for_each(equations.begin(), equations.end(), f); }, limit);
                continue;
            }
            addHeights([&lists, j](auto&& f) { lists.ForEachEquation(j, f); }, 0);
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Every equation keeps its diagonal, also one that no element reaches
    // (a spring or an unused freedom), so that no column borrows another's.
    // The sum cannot overflow (at most neq^2 / 2 + neq with an int neq).
    for (int e = 1; e <= neq; ++e) {
        const auto column = static_cast<std::size_t>(e);
        m_address[column] = m_address[column - 1] + std::max<elemsolver::SkylineAddress>(m_address[column], 1);
    }
    return m_address.back() <= elemsolver::kLargestProfile ? 1 : 0;
}

elemsolver::SkylineAddress CFemBase::SolveBlockSize() const {
    if (m_nBlockSize != kDefaultBlockSize || !m_nSymmetry || m_address.empty()) return m_nBlockSize;
    const elemsolver::SkylineAddress profile = std::max<elemsolver::SkylineAddress>(m_address.back(), 1);
    if (profile <= m_nBlockSize || !elemsolver::FitsInCore(profile, m_nEquationNum, m_nLoadCaseNum, 1))
        return m_nBlockSize;
    return std::max<elemsolver::SkylineAddress>(profile, m_nEquationNum);
}

int CFemBase::Form_col() {
    m_blockElements.reset();
    return divide_block(m_nEquationNum, SolveBlockSize(), m_address.data(), m_nBlockNum, m_blockBounds);
}

int CFemBase::Output_ID(std::FILE* file) {
    for (const auto& node : m_nodes) {
        std::fprintf(file, "%05d : ", node->m_nNum);
        for (int k = 0; k < m_nNodeFreeNum; ++k) std::fprintf(file, "%05d ", node->m_nEq[k]);
        std::fprintf(file, "\n");
    }
    std::fprintf(file, "%s\n", std::string(40, '-').c_str());
    return 1;
}

int CFemBase::Output_m(std::FILE* file) {
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        std::fprintf(file, "%5d: ", static_cast<int>(i) + 1);
        for (int k = 0; k < m_nNodeFreeNum; ++k) {
            const int e = m_nodes[i]->m_nEq[k];
            const bool addressed = e >= 1 && static_cast<std::size_t>(e) < m_address.size();
            std::fprintf(file, "%10lld ",
                         addressed ? static_cast<long long>(m_address[static_cast<std::size_t>(e)]) : 0LL);
        }
        std::fprintf(file, "\n");
    }
    std::fprintf(file, "%s\n", std::string(40, '-').c_str());
    return 1;
}
