#pragma once
// Test-only dense solution of small element models, independent of the
// model's skyline path: elements assembled as T^T K T with their loads as
// T^T f per load case, node loads, fixed freedoms and springs, solved with
// gaussj. The displacements of the factored combination go into the nodes
// and the factors to the elements, so element results can be read after.

#include <initializer_list>
#include <memory>
#include <vector>

#include "elemsolver/fem_element.h"
#include "elemsolver/fem_node.h"

namespace femtest {

class DenseAssembler {
public:
    // freedomMap: the global freedom (0..5) of each node position.
    explicit DenseAssembler(std::vector<int> freedomMap, int caseCount = 1);

    CFemNode& AddNode(double x, double y, double z = 0.0);
    // Binds the element to the 1-based nodes and keeps it.
    template <class E>
    E& Add(std::unique_ptr<E> element, std::initializer_list<int> nodeNumbers) {
        E& added = *element;
        Bind(std::move(element), nodeNumbers);
        return added;
    }
    void Fix(int node, std::initializer_list<int> positions);
    void Spring(int node, int position, double stiffness);
    void NodeLoad(int node, int position, int loadCase, double value);

    // Solves every case and combines them with the factors (empty: 1 for
    // each case). 0 when the system is singular or a load gives none.
    int Solve(std::vector<double> factors = {});
    // The solution of one case at a node position.
    double CaseDisplacement(int loadCase, int node, int position) const;

    std::vector<std::unique_ptr<CFemNode>> m_nodes;
    std::vector<std::unique_ptr<CFemElement>> m_elements;

private:
    void Bind(std::unique_ptr<CFemElement> element, std::initializer_list<int> nodeNumbers);
    int Index(int node, int position) const { return (node - 1) * static_cast<int>(freedomMap_.size()) + position; }

    std::vector<int> freedomMap_;
    int caseCount_;
    std::vector<int> fixed_;
    std::vector<double> springs_;
    std::vector<double> nodeLoads_;  // caseCount_ x freedoms, case-major
    std::vector<double> solution_;   // freedoms x caseCount_
    std::vector<double> factors_;
};

}  // namespace femtest
