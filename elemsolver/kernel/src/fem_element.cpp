/*
 * Supplies an element's default behaviour and the steps from nodal displacements to nodal forces.
 * GetGlobalDisp gathers the displacements, GetUe turns them by the element's matrix if it has one,
 * and GetJieDianLi multiplies them by the stiffness and takes off the factored loads.
 * SetCaseFactors must run before GetJieDianLi.
 */
#include "elemsolver/fem_element.h"

#include <algorithm>
#include <vector>

#include "calcframe/numerics/matrix_products.h"
#include "elemsolver/fem_node.h"

CFemElement::~CFemElement() = default;

double CFemElement::GetMaxDisp() { return 0.0; }

int CFemElement::IsSuperEle() { return 0; }

double CFemElement::get_ee_ij(int, int) { return 0.0; }

int CFemElement::IsDiagonalStiff() { return 0; }

// Builds the whole nf x nf stiffness and picks out entries i * nf + i; for nf = 12 these are 0,
// 13, 26 and so on.
int CFemElement::GetEleStiffDiagonal(double* d) {
    const auto nf = static_cast<std::size_t>(GetNumFreedom());
    std::vector<double> stiffness(nf * nf);
    GetEleStiff(stiffness.data());
    for (std::size_t i = 0; i < nf; ++i) d[i] = stiffness[i * nf + i];
    return 1;
}

int CFemElement::GetNodeFreeNum() { return 6; }

int CFemElement::GetNodeFreeMap(int* out) {
    for (int i = 0; i < 6; ++i) out[i] = i;
    return 1;
}

int CFemElement::GetNumFreedom() { return static_cast<int>(m_nodes.size()) * GetNodeFreeNum(); }

NodeFreeMap::NodeFreeMap(CFemElement& element) : NodeFreeMap(element, element.GetNodeFreeNum()) {}

// Writes one equation number per node and freedom, node by node, so out needs room for
// GetNumFreedom values.
int CFemElement::Get_ijk_fr(int* out, int n, const int* dofMap) {
    const int m = GetNodeFreeNum();
    const NodeFreeMap freeMap(*this, m);
    int written = 0;
    for (const CFemNode* node : m_nodes)
        for (int k = 0; k < m; ++k) {
            // m_nEq is indexed by the freedom's position in dofMap, not by the freedom itself:
            // with dofMap {0, 1, 5}, freedom 5 reads m_nEq[2] and freedom 3 gives -1.
            const int* match = std::find(dofMap, dofMap + n, freeMap[k]);
            out[written++] = match != dofMap + n ? node->m_nEq[match - dofMap] : -1;
        }
    return written;
}

int CFemElement::LinkNode(const CFemNode* node) const {
    const auto found = std::find(m_nodes.begin(), m_nodes.end(), node);
    return found == m_nodes.end() ? -1 : static_cast<int>(found - m_nodes.begin());
}

int CFemElement::GetGlobalDisp(double* out) {
    const int m = GetNodeFreeNum();
    for (const CFemNode* node : m_nodes)
        for (int k = 0; k < m; ++k) *out++ = node->m_fDisp[k];
    return 1;
}

int CFemElement::GetUe(double* out) {
    const int nf = GetNumFreedom();
    std::vector<double> u(static_cast<std::size_t>(nf));
    std::vector<double> lambda(static_cast<std::size_t>(nf) * nf);
    GetGlobalDisp(u.data());
    if (GetEleLamda(lambda.data()))
        mut_matrix(out, lambda.data(), u.data(), nf, nf, 1);
    else
        std::copy(u.begin(), u.end(), out);
    return 1;
}

// The factored equivalent loads come off before the turn by lambda. On a return of 0, out has not
// been written.
int CFemElement::GetJieDianLi(double* out) {
    if (!m_caseFactors) return 0;
    const int nf = GetNumFreedom();
    const auto size = static_cast<std::size_t>(nf);
    std::vector<double> stiffness(size * size);
    std::vector<double> ue(size);
    std::vector<double> force(size);
    std::vector<double> equivalent(size);
    GetEleStiff(stiffness.data());
    GetUe(ue.data());
    mut_matrix(force.data(), stiffness.data(), ue.data(), nf, nf, 1);
    for (const auto& load : m_loads) {
        if (load->m_nCase < 1 || load->m_nCase > m_nCaseCount) return 0;
        std::fill(equivalent.begin(), equivalent.end(), 0.0);
        if (!load->GetEquLoad(this, equivalent.data())) return 0;
        // Case numbers start at 1, so case 1 takes factor 0 of the array.
        const double factor = m_caseFactors[load->m_nCase - 1];
        for (std::size_t i = 0; i < size; ++i) force[i] -= factor * equivalent[i];
    }
    std::vector<double> lambda(size * size);
    if (GetEleLamda(lambda.data()))
        mut_matrix_1(out, lambda.data(), force.data(), nf, nf, 1);
    else
        std::copy(force.begin(), force.end(), out);
    return 1;
}

void CFemElement::SetCaseFactors(const double* factors, int count) {
    // Only the pointer is kept, so the caller's array must outlive its use here. A null array
    // makes GetJieDianLi return 0.
    m_caseFactors = factors;
    m_nCaseCount = factors ? count : 0;
}
