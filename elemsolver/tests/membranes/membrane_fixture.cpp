/*
 * Builds small membrane meshes in memory and solves them with Eigen, calling only the elements'
 * own stiffness and load routines. Nodes come first, then elements bound to them by index, then
 * Solve or SolvePatch. Displacements stored in the nodes serve as prescribed values on the way in
 * and receive the solution on the way out. Node numbers have to stay equal to index plus one,
 * because the assembly finds its freedoms from them. The element kinds are also registered here
 * for the test model, and text labels can be read back from drawings.
 */
#include "membranes/membrane_fixture.h"

#include <Eigen/Sparse>
#include <Eigen/SparseLU>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "../../membranes/src/ele_plan_qua8_dce.h"
#include "calcframe/dxf.h"
#include "calcframe/dxf_entities.h"
#include "elemsolver/ele_plan_qua4_rot.h"
#include "elemsolver/ele_plan_qua4_rot_area.h"
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/ele_plan_tri6_dc.h"
#include "support/test_model.h"

namespace femtest {

namespace {
// The six membrane elements in the test model.
template <class Element>
ElementKind Kind() {
    // The second function casts without a check, so it may be given only elements made by the
    // first.
    return {[]() -> std::unique_ptr<CFemElement> { return std::make_unique<Element>(); },
            [](CFemElement& e) { return std::span<int>(static_cast<Element&>(e).m_nNodeNum); }};
}
// Registration happens during static initialisation, before the tests run. The chain stops at the
// first call that returns false.
const bool kRegistered = RegisterElementKind(20, Kind<CElePlanTri3>()) &&
                         RegisterElementKind(24, Kind<CElePlanTri3Rot>()) &&
                         RegisterElementKind(100, Kind<CElePlanQua4Rot>()) &&
                         RegisterElementKind(104, Kind<CElePlanQua4RotArea>()) &&
                         RegisterElementKind(110, Kind<CElePlanQua8DCe>()) &&
                         RegisterElementKind(120, Kind<CElePlanTri6DC>());
}  // namespace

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
    // For kField f0 is 1000 / 0.9375 = 1066.67, so sx = 1066.67 * (0.002 + 0.25 * 0.0015) = 2.533.
    // The shear factor f0 (1 - nu) / 2 is the shear modulus, 400.
    const double f0 = E / (1 - nu * nu);
    s[0] = f0 * (b + nu * f);
    s[1] = f0 * (f + nu * b);
    s[2] = f0 * (1 - nu) / 2 * (c + e);
}

CFemNode& MembraneMesh::Node(double x, double y) {
    // Three freedoms are given even where the elements use two, so Impose can always write the
    // rotation.
    m_nodes.push_back(std::make_unique<CFemNode>(3));
    CFemNode& node = *m_nodes.back();
    node.m_x = x, node.m_y = y, node.m_nNum = static_cast<int>(m_nodes.size());
    return node;
}

int MembraneMesh::NodeAt(double x, double y) {
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        if (std::fabs(m_nodes[i]->m_x - x) < 1e-12 && std::fabs(m_nodes[i]->m_y - y) < 1e-12) return static_cast<int>(i);
    Node(x, y);
    return static_cast<int>(m_nodes.size()) - 1;
}

void MembraneMesh::Bind(std::unique_ptr<CFemElement> element, const std::vector<int>& nodes, bool listAtNodes) {
    for (int n : nodes) {
        // The indices must refer to existing nodes. A node given twice appears twice in the
        // element's list, which keeps its positions in step with the element matrix.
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
    Impose(field);
    return Solve([&boundary](const CFemNode& node, int) {
        return std::find(boundary.begin(), boundary.end(), node.m_nNum - 1) != boundary.end();
    });
}

double MembraneMesh::Solve(const std::function<bool(const CFemNode& node, int dof)>& held) {
    // The first element decides for the whole mesh, so all elements must have the same number of
    // freedoms per node. With two, k = 7 is freedom 1 of node index 3.
    const int dofs = m_elements.front()->GetNodeFreeNum();
    const int n = static_cast<int>(m_nodes.size()) * dofs;
    // Solved freedoms are numbered in order; held ones keep -1.
    std::vector<int> number(static_cast<std::size_t>(n), -1);
    int unknowns = 0;
    for (int k = 0; k < n; ++k)
        if (!held(*m_nodes[static_cast<std::size_t>(k / dofs)], k % dofs)) number[static_cast<std::size_t>(k)] = unknowns++;
    auto value = [&](int k) { return m_nodes[static_cast<std::size_t>(k / dofs)]->m_fDisp[k % dofs]; };
    std::vector<Eigen::Triplet<double>> entries;
    Eigen::VectorXd rhs = Eigen::VectorXd::Zero(unknowns);
    for (auto& element : m_elements) {
        const int size = element->GetNumFreedom();
        std::vector<double> Ke(static_cast<std::size_t>(size * size)), Fe(static_cast<std::size_t>(size));
        element->GetEleStiff(Ke.data());
        std::vector<int> index;
        for (CFemNode* node : element->m_nodes)
            for (int d = 0; d < dofs; ++d) index.push_back((node->m_nNum - 1) * dofs + d);
        for (int i = 0; i < size; ++i) {
            const int row = number[static_cast<std::size_t>(index[i])];
            if (row < 0) continue;
            for (int j = 0; j < size; ++j) {
                const double k = Ke[static_cast<std::size_t>(i * size + j)];
                const int col = number[static_cast<std::size_t>(index[j])];
                if (col >= 0)
                    entries.emplace_back(row, col, k);
                else
                    rhs[row] -= k * value(index[j]);
            }
        }
        for (const auto& load : element->m_loads) {
            // Cleared for each load, so that nothing from the previous one is added again.
            std::fill(Fe.begin(), Fe.end(), 0.0);
            load->GetEquLoad(element.get(), Fe.data());
            for (int i = 0; i < size; ++i)
                if (const int row = number[static_cast<std::size_t>(index[i])]; row >= 0) rhs[row] += Fe[static_cast<std::size_t>(i)];
        }
    }
    Eigen::SparseMatrix<double> K(unknowns, unknowns);
    // Entries for the same row and column are summed, which is what assembles the elements. A
    // solved freedom that no element stiffens would leave an empty row and a singular matrix.
    K.setFromTriplets(entries.begin(), entries.end());
    Eigen::SparseLU<Eigen::SparseMatrix<double>> solver(K);
    const Eigen::VectorXd solved = solver.solve(rhs);
    for (int k = 0; k < n; ++k)
        if (const int i = number[static_cast<std::size_t>(k)]; i >= 0)
            m_nodes[static_cast<std::size_t>(k / dofs)]->m_fDisp[k % dofs] = solved[i];
    // This measures only how well the equations were solved; callers compare displacements and
    // stresses to judge the elements. At least one freedom must be solved, as the maximum of an
    // empty vector is undefined.
    return (K * solved - rhs).cwiseAbs().maxCoeff();
}

}  // namespace femtest
