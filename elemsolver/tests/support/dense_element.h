#pragma once
// Test-only element of six freedoms per node in global axes whose stiffness
// is a given dense matrix, and the builders of space models from it.

#include <array>
#include <initializer_list>
#include <vector>

#include "elemsolver/fem_base.h"
#include "elemsolver/fem_element.h"

namespace femtest {

class DenseElement : public CFemElement {
public:
    int LoadData(std::FILE*) override { return 0; }
    int SaveData(std::FILE*) override { return 0; }
    int GetEleStiff(double* K) override;
    int GetEleLamda(double*) override { return 0; }
    int DrawDXF(int, DXF*, float*) override { return 0; }

    std::vector<double> m_matrix;  // (nodes * 6)^2, row-major
};

// Six freedoms per node, dof map 0..5.
void MakeSpaceModel(CFemBase& model);
// Appends the element on the 1-based nodes and lists it at each node.
DenseElement& AddDense(CFemBase& model, std::initializer_list<int> nodes, std::vector<double> matrix);
// A two-node space spring [k -k; -k k] with a fixed positive definite k
// scaled by `stiffness`; twist changes its couplings.
std::vector<double> SpaceSpring(double stiffness, int twist);

}  // namespace femtest
