#pragma once
// Nodes owned by a drawing test, with made-up displacements, bound to the
// elements built on them.
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "elemsolver/fem_element.h"
#include "elemsolver/fem_node.h"

namespace femtest {

class DrawingNodes {
public:
    // Nodes at (x, y, z) with dofs values each, displacement k of node i
    // 0.01 sin(1 + 3 i + k).
    DrawingNodes(std::initializer_list<std::initializer_list<double>> xyz, int dofs);
    CFemNode& operator[](int i) { return *nodes_[i]; }
    // Binds element to the nodes of the given indices, listing it at them.
    void Bind(CFemElement& element, const std::vector<int>& indices);

private:
    std::vector<std::unique_ptr<CFemNode>> nodes_;
};

}  // namespace femtest
