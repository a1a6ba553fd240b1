/*
 * Assembles and solves a small model as one full matrix over every node freedom, fixed ones
 * included. Nodes come first, since elements, supports, springs and loads refer to them by 1-based
 * number and the arrays are sized by the node count. Solve then adds up the elements, imposes the
 * supports, solves all cases at once and writes the factored sum into the nodes. It can be called
 * again, because the stored springs and loads are only read.
 */
#include "support/dense_assembler.h"

#include <algorithm>

#include "calcframe/numerics/linear_solvers.h"
#include "calcframe/numerics/matrix_products.h"

namespace femtest {

DenseAssembler::DenseAssembler(std::vector<int> freedomMap, int caseCount)
    : freedomMap_(std::move(freedomMap)), caseCount_(caseCount) {}

CFemNode& DenseAssembler::AddNode(double x, double y, double z) {
    auto node = std::make_unique<CFemNode>(static_cast<char>(freedomMap_.size()));
    node->m_x = x;
    node->m_y = y;
    node->m_z = z;
    node->m_nNum = static_cast<int>(m_nodes.size()) + 1;
    m_nodes.push_back(std::move(node));
    const std::size_t n = m_nodes.size() * freedomMap_.size();
    fixed_.resize(n, 0);
    springs_.resize(n, 0.0);
    return *m_nodes.back();
}

void DenseAssembler::Bind(std::unique_ptr<CFemElement> element, std::initializer_list<int> nodeNumbers) {
    for (int k : nodeNumbers) element->m_nodes.push_back(m_nodes[k - 1].get());
    element->m_nNum = static_cast<int>(m_elements.size()) + 1;
    m_elements.push_back(std::move(element));
}

void DenseAssembler::Fix(int node, std::initializer_list<int> positions) {
    for (int p : positions) fixed_[Index(node, p)] = 1;
}

void DenseAssembler::Spring(int node, int position, double stiffness) {
    springs_[Index(node, position)] += stiffness;
}

void DenseAssembler::NodeLoad(int node, int position, int loadCase, double value) {
    const std::size_t n = fixed_.size();
    // The offset of a case depends on n, so all nodes must be added before the first load. With
    // two nodes of three freedoms n is 6, and case 2 at node 2, position 1 lands at 6 + 4 = 10.
    nodeLoads_.resize(n * caseCount_, 0.0);
    nodeLoads_[(loadCase - 1) * n + Index(node, position)] += value;
}

int DenseAssembler::Solve(std::vector<double> factors) {
    const int n = static_cast<int>(fixed_.size()), nc = caseCount_;
    std::vector<double> K(n * n, 0.0), F(n * nc, 0.0);
    nodeLoads_.resize(n * nc, 0.0);
    // Turns the case-major loads into one row per freedom and one column per case, the layout
    // passed to gaussj.
    for (int c = 0; c < nc; ++c)
        for (int i = 0; i < n; ++i) F[i * nc + c] = nodeLoads_[c * n + i];
    for (const auto& element : m_elements) {
        const int nf = element->GetNumFreedom(), m = element->GetNodeFreeNum();
        std::vector<double> Ke(nf * nf), T(Ke.size()), G(Ke.size()), f(nf),
            g(f.size());
        std::vector<int> map(std::max(m, 6));
        element->GetNodeFreeMap(map.data());
        // An index of -1 marks an element freedom the model does not have; its stiffness and load
        // terms are dropped.
        std::vector<int> index(nf, -1);
        for (std::size_t a = 0; a < element->m_nodes.size(); ++a)
            for (int k = 0; k < m; ++k) {
                // Matches by global freedom, not by position: with the map {0, 1, 5}, element
                // freedom 5 at node 2 finds position 2 and gets index 3 + 2 = 5.
                const auto at = std::find(freedomMap_.begin(), freedomMap_.end(), map[k]);
                if (at != freedomMap_.end())
                    index[a * m + k] =
                        Index(element->m_nodes[a]->m_nNum, static_cast<int>(at - freedomMap_.begin()));
            }
        element->GetEleStiff(Ke.data());
        const bool turned = element->GetEleLamda(T.data()) != 0;
        if (turned) mut_matrix_lr_1(G.data(), T.data(), Ke.data(), T.data(), nf, nf, nf, nf);
        const std::vector<double>& Kg = turned ? G : Ke;
        for (int i = 0; i < nf; ++i)
            for (int j = 0; j < nf; ++j)
                if (index[i] >= 0 && index[j] >= 0)
                    K[index[i] * n + index[j]] +=
                        Kg[i * nf + j];
        for (const auto& load : element->m_loads) {
            // The buffer is shared by the element's loads, so it is cleared to keep one load out
            // of the next.
            std::fill(f.begin(), f.end(), 0.0);
            // Both failure exits come before solution_ and the node displacements are written, so
            // the results of an earlier Solve stay in place.
            if (!load->GetEquLoad(element.get(), f.data())) return 0;
            if (turned) {
                mut_matrix_1(g.data(), T.data(), f.data(), nf, nf, 1);
                f = g;
            }
            for (int i = 0; i < nf; ++i)
                if (index[i] >= 0)
                    F[index[i] * nc + load->m_nCase - 1] += f[i];
        }
    }
    for (int i = 0; i < n; ++i) {
        K[i * n + i] += springs_[i];
        if (!fixed_[i]) continue;
        // Clearing the column needs no correction of F because the fixed value is 0. The unit
        // diagonal then gives exactly 0 for this freedom and keeps the matrix solvable; a spring
        // on it has no effect.
        for (int j = 0; j < n; ++j) K[i * n + j] = K[j * n + i] = 0.0;
        K[i * n + i] = 1.0;
        for (int c = 0; c < nc; ++c) F[i * nc + c] = 0.0;
    }
    // gaussj replaces F by the solutions, still one column per case.
    if (!gaussj(K.data(), n, F.data(), nc)) return 0;
    solution_ = F;
    // A list that is not empty needs a factor for every case, since the sum below reads nc of
    // them.
    factors_ = factors.empty() ? std::vector<double>(nc, 1.0) : std::move(factors);
    const int m = static_cast<int>(freedomMap_.size());
    for (const auto& node : m_nodes)
        for (int p = 0; p < m; ++p) {
            double sum = 0.0;
            for (int c = 0; c < nc; ++c)
                sum += factors_[c] * solution_[Index(node->m_nNum, p) * nc + c];
            node->m_fDisp[p] = sum;
        }
    for (const auto& element : m_elements) element->SetCaseFactors(factors_.data(), nc);
    return 1;
}

double DenseAssembler::CaseDisplacement(int loadCase, int node, int position) const {
    return solution_[Index(node, position) * caseCount_ + loadCase - 1];
}

}  // namespace femtest
