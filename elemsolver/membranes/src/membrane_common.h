#pragma once
// Pieces the membrane elements share: node coordinates, the float-rounded
// load maxima and node averaging over attached elements of one kind.
#include <cmath>
#include <cstddef>
#include <typeinfo>

#include "elemsolver/fem_element.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plan_load_records.h"

namespace elemsolver::membranes {

// x, y of the element's first n nodes in node-list order.
inline void NodeXY(const CFemElement& e, int n, double* x, double* y) {
    for (int i = 0; i < n; ++i) {
        x[i] = e.m_nodes[static_cast<std::size_t>(i)]->m_x;
        y[i] = e.m_nodes[static_cast<std::size_t>(i)]->m_y;
    }
}

// The first three displacement values of the first n nodes, three a node.
inline void NodeValues(const CFemElement& e, int n, double* d) {
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) d[3 * i + k] = e.m_nodes[static_cast<std::size_t>(i)]->m_fDisp[k];
}

// largest = max(largest, |value| in single precision).
inline void KeepLarger(double& largest, double value) {
    const double rounded = std::fabs(static_cast<double>(static_cast<float>(value)));
    if (rounded > largest) largest = rounded;
}

// The largest |value(load)| over the element's loads of the tag and of
// record class Record, in single precision; 0 without.
template <class Record, class Value>
double LargestLoad(const CFemElement& e, int tag, Value value) {
    double largest = 0.0;
    for (const auto& load : e.m_loads)
        if (load->m_nType == tag)
            if (auto* record = dynamic_cast<const Record*>(load.get())) value(*record, largest);
    return largest;
}
inline double LargestPoint(const CFemElement& e, int tag) {
    return LargestLoad<CPlanPointLoadRecord>(e, tag, [](const auto& p, double& m) { KeepLarger(m, p.m_fP); });
}
inline double LargestArea(const CFemElement& e, int tag) {
    return LargestLoad<CPlanAreaLoadRecord>(e, tag, [](const auto& q, double& m) { KeepLarger(m, q.m_fQ); });
}
inline double LargestLine(const CFemElement& e, int tag) {
    return LargestLoad<CPlanLineLoadRecord>(e, tag, [](const auto& q, double& m) {
        KeepLarger(m, q.m_fQ1);
        KeepLarger(m, q.m_fQ2);
    });
}

// The largest |entry| of the element's global displacement vector.
inline double LargestDisplacement(CFemElement& e) {
    double u[64];
    e.GetGlobalDisp(u);
    double largest = 0.0;
    for (int i = 0; i < e.GetNumFreedom(); ++i) largest = std::fmax(largest, std::fabs(u[i]));
    return largest;
}

// Each node's three stress values averaged over the attached elements of
// the element's tag and class (Element::GetNodeNeiLi, node-major, three per
// node); a node with none keeps the element's own values. The position of
// the node in another element is found by node number (first match, else
// the first node).
template <class Element>
void AverageAtNodes(Element& self, int nodes, double* out) {
    double own[3 * 9], other[3 * 9];
    self.GetNodeNeiLi(own);
    for (int i = 0; i < nodes; ++i) {
        const CFemNode* node = self.m_nodes[static_cast<std::size_t>(i)];
        double sum[3] = {};
        int count = 0;
        for (CFemElement* e : node->m_elements) {
            if (typeid(*e) != typeid(self) || e->m_nType != self.m_nType) continue;
            auto* same = static_cast<Element*>(e);
            ++count;
            const double* values = own;
            if (same != &self) {
                same->GetNodeNeiLi(other);
                values = other;
            }
            int j = 0;
            for (int k = 0; k < nodes; ++k)
                if (same->m_nodes[static_cast<std::size_t>(k)]->m_nNum == node->m_nNum) {
                    j = k;
                    break;
                }
            for (int c = 0; c < 3; ++c) sum[c] += values[3 * j + c];
        }
        for (int c = 0; c < 3; ++c) out[3 * i + c] = count ? sum[c] / count : own[3 * i + c];
    }
}

}  // namespace elemsolver::membranes
