#include "membranes/membrane_fixture.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calcframe/dxf.h"
#include "calcframe/dxf_entities.h"

namespace femtest {

std::string TextPositions(const DXF& drawing, const std::string& text) {
    std::string out;
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(drawing.GetEntity(i)); t && t->text == text) {
            char line[64];
            std::snprintf(line, sizeof line, "%.1f,%.1f\n", t->pt.x, t->pt.y);
            out += line;
        }
    return out;
}

void LinearField::Stress(double E, double nu, double s[3]) const {
    const double f0 = E / (1 - nu * nu);
    s[0] = f0 * (b + nu * f);
    s[1] = f0 * (f + nu * b);
    s[2] = f0 * (1 - nu) / 2 * (c + e);
}

CFemNode& MembraneMesh::Node(double x, double y) {
    m_nodes.push_back(std::make_unique<CFemNode>(3));
    CFemNode& node = *m_nodes.back();
    node.m_x = x, node.m_y = y, node.m_nNum = static_cast<int>(m_nodes.size());
    return node;
}

void MembraneMesh::Bind(std::unique_ptr<CFemElement> element, std::initializer_list<int> nodes, bool listAtNodes) {
    for (int n : nodes) {
        element->m_nodes.push_back(m_nodes[static_cast<std::size_t>(n)].get());
        if (listAtNodes) m_nodes[static_cast<std::size_t>(n)]->m_elements.push_back(element.get());
    }
    element->m_nNum = static_cast<int>(m_elements.size()) + 1;
    m_elements.push_back(std::move(element));
}

void MembraneMesh::Impose(const LinearField& field) {
    for (auto& node : m_nodes) {
        node->m_fDisp[0] = field.U(node->m_x, node->m_y);
        node->m_fDisp[1] = field.V(node->m_x, node->m_y);
        node->m_fDisp[2] = field.Theta();
    }
}

double MembraneMesh::SolvePatch(const std::vector<int>& boundary, const LinearField& field) {
    const int dofs = m_elements.front()->GetNodeFreeNum();
    const int n = static_cast<int>(m_nodes.size()) * dofs;
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n, n);
    for (auto& element : m_elements) {
        const int size = element->GetNumFreedom();
        std::vector<double> Ke(static_cast<std::size_t>(size * size));
        element->GetEleStiff(Ke.data());
        std::vector<int> index;
        for (CFemNode* node : element->m_nodes)
            for (int d = 0; d < dofs; ++d) index.push_back((node->m_nNum - 1) * dofs + d);
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j) K(index[i], index[j]) += Ke[static_cast<std::size_t>(i * size + j)];
    }
    Impose(field);
    Eigen::VectorXd u(n);
    std::vector<int> known, unknown;
    for (int k = 0; k < n; ++k) {
        const int node = k / dofs;
        u[k] = m_nodes[static_cast<std::size_t>(node)]->m_fDisp[k % dofs];
        const bool fixed = std::find(boundary.begin(), boundary.end(), node) != boundary.end();
        (fixed ? known : unknown).push_back(k);
    }
    Eigen::MatrixXd Kuu(unknown.size(), unknown.size());
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(static_cast<Eigen::Index>(unknown.size()));
    for (std::size_t i = 0; i < unknown.size(); ++i) {
        for (std::size_t j = 0; j < unknown.size(); ++j) Kuu(i, j) = K(unknown[i], unknown[j]);
        for (int k : known) rhs[i] -= K(unknown[i], k) * u[k];
    }
    const Eigen::VectorXd solved = Kuu.fullPivLu().solve(rhs);
    for (std::size_t i = 0; i < unknown.size(); ++i) {
        u[unknown[i]] = solved[i];
        m_nodes[static_cast<std::size_t>(unknown[i] / dofs)]->m_fDisp[unknown[i] % dofs] = solved[i];
    }
    return (Kuu * solved - rhs).cwiseAbs().maxCoeff();
}

}  // namespace femtest
