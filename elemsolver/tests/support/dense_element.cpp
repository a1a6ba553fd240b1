/*
 * Provides an element that hands out a stored matrix, and the helpers that put it into a space
 * model. The model must already hold the nodes, because they are looked up by number when the
 * element is added. The element is then tied to its nodes in both directions, while the model owns
 * it.
 */
#include "support/dense_element.h"

#include <algorithm>
#include <memory>

#include "elemsolver/fem_node.h"

namespace femtest {

int DenseElement::GetEleStiff(double* K) {
    std::copy(m_matrix.begin(), m_matrix.end(), K);
    return 1;
}

void MakeSpaceModel(CFemBase& model) {
    model.m_nNodeFreeNum = 6;
    for (int k = 0; k < 6; ++k) model.m_nFreedomMap[k] = k;
}

DenseElement& AddDense(CFemBase& model, std::initializer_list<int> nodes, std::vector<double> matrix) {
    auto element = std::make_unique<DenseElement>();
    element->m_matrix = std::move(matrix);
    for (int k : nodes) {
        CFemNode* node = model.m_nodes[static_cast<std::size_t>(k - 1)].get();
        element->m_nodes.push_back(node);
        node->m_elements.push_back(element.get());
    }
    DenseElement& added = *element;
    model.m_elements.push_back(std::move(element));
    return added;
}

std::vector<double> SpaceSpring(double stiffness, int twist) {
    double k[36] = {};
    for (int i = 0; i < 6; ++i) {
        k[i * 6 + i] = stiffness * (4.0 + i);
        // Couples i with one other freedom: twist 0 pairs neighbours, twist 2 hits each pair
        // twice, and twist 5 gives j == i and no coupling. Off-diagonal terms in a row sum to at
        // most 1 against a diagonal of at least 4, so k stays positive definite.
        const int j = (i + 1 + twist) % 6;
        if (j != i) {
            k[i * 6 + j] += stiffness * 0.5;
            k[j * 6 + i] += stiffness * 0.5;
        }
    }
    std::vector<double> K(144, 0.0);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            K[i * 12 + j] = K[(i + 6) * 12 + j + 6] = k[i * 6 + j];
            K[i * 12 + j + 6] = K[(i + 6) * 12 + j] = -k[i * 6 + j];
        }
    return K;
}

}  // namespace femtest
