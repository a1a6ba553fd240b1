/*
 * Builds nodes with repeatable displacements and links them with elements in both directions. The
 * links are raw pointers, so the nodes must outlive any use of the elements bound to them.
 */
#include "drawings/drawing_nodes.h"

#include <cmath>

namespace femtest {

DrawingNodes::DrawingNodes(std::initializer_list<std::initializer_list<double>> xyz, int dofs) {
    int i = 0;
    for (const auto& p : xyz) {
        auto node = std::make_unique<CFemNode>(static_cast<char>(dofs));
        const double* c = p.begin();
        node->m_x = c[0], node->m_y = p.size() > 1 ? c[1] : 0.0, node->m_z = p.size() > 2 ? c[2] : 0.0;
        node->m_nNum = i + 1;
        // For example, value 2 of node index 1 is 0.01 sin(6).
        for (int k = 0; k < dofs; ++k) node->m_fDisp[k] = 0.01 * std::sin(1.0 + 3 * i + k);
        nodes_.push_back(std::move(node));
        ++i;
    }
}

void DrawingNodes::Bind(CFemElement& element, const std::vector<int>& indices) {
    for (int i : indices) {
        element.m_nodes.push_back(nodes_[i].get());
        nodes_[i]->m_elements.push_back(&element);
    }
}

}  // namespace femtest
