// The foundation element and its side-load load.

#include "elasticbedbeam/ele_di_ji_h2d.h"

#include <algorithm>
#include <cstdint>

#include <calcframe/messages.h>
#include <elemsolver/fem_node.h>
#include <elemsolver/record_io.h>

#include "elasticbedbeam/djl_data.h"

// Represents the soil under the beam as one element over all its nodes, with a diagonal stiffness
// and a load from the settlement that side loads add. GetEleStiffDiagonal does the main work: it
// gets each node's stiffness from the data object, keeps it in m_pKs and turns the settlements
// into nodal forces in m_pP. The load class only copies m_pP, so the stiffness must be computed
// before GetEquLoad is called.
int CEleDiJiH2D::LoadData(std::FILE* file) {
    std::int32_t n = 0;
    if (!LoadBase(file) || !elemsolver::ReadInt32(file, n)) return 0;
    if (n <= 0 || !elemsolver::CountFits(file, n, sizeof(std::int32_t))) return 0;
    // Read into a local vector first, so a failed read leaves m_nNode and m_pNodeNo as they were.
    std::vector<int> numbers(static_cast<std::size_t>(n));
    if (!elemsolver::ReadInt32s(file, numbers.data(), n)) return 0;
    m_nNode = n;
    m_pNodeNo = std::move(numbers);
    return 1;
}

int CEleDiJiH2D::SaveData(std::FILE* file) {
    const bool written = SaveBase(file) && elemsolver::WriteInt32(file, m_nNode) &&
                         elemsolver::WriteInt32s(file, m_pNodeNo.data(), static_cast<int>(m_pNodeNo.size()));
    return written ? 1 : 0;
}

int CEleDiJiH2D::GetNodeFreeMap(int* map) {
    map[0] = 2;
    return 1;
}

int CEleDiJiH2D::GetEleStiff(double* K) {
    const auto count = static_cast<std::size_t>(std::max(m_nNode, 0));
    std::fill_n(K, count * count, 0.0);
    std::vector<double> d(count);
    GetEleStiffDiagonal(d.data());
    // Row i, column i of a square matrix: with 3 nodes, entries 0, 4 and 8 are set and the rest
    // stay 0.
    for (std::size_t i = 0; i < count; ++i) K[i * count + i] = d[i];
    return 1;
}

int CEleDiJiH2D::GetEleStiffDiagonal(double* d) {
    const int n = m_nNode;
    const auto count = static_cast<std::size_t>(std::max(n, 0));
    m_pData->m_pTribLen = m_pLen.data();
    m_pKs.assign(count, 0.0);
    m_pData->GetDiJiKDiagonal(n, m_pX.data(), m_pY.data(), m_pArea.data(), m_pKs.data());
    m_pData->m_pTribLen = nullptr;  // the lengths die with the element
    std::copy(m_pKs.begin(), m_pKs.end(), d);

    std::vector<double> settlement(count, 0.0);
    m_pData->GetBianZaiW(n, m_pX.data(), m_pY.data(), settlement.data());
    if (m_pData->m_nTrace == 0 && m_pData->m_nBianZai > 0) {
        tell_error(6, "边载附加沉降{W'}");
        tell_error(-8889, "FALSE");
        for (double value : settlement) tell_error1(0, "%15.5e", value);
        tell_error1(0, "\n ");
        tell_error(-8889, "TRUE");
    }
    m_pP.resize(count);
    // Out_DiJiFanLi forms its reactions with the same KsTimes and m_pKs, then subtracts this
    // force.
    for (std::size_t i = 0; i < count; ++i) m_pP[i] = KsTimes(m_pKs[i], settlement[i]);
    return 1;
}

int CEleDiJiH2D::GetEleLamda(double*) { return 0; }

int CEleDiJiH2D::DrawDXF(int, DXF*, float*) { return 0; }

int CEleDiJiH2D::GetNodeXY(double* x, double* y) {
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        x[i] = m_nodes[i]->m_x;
        y[i] = m_nodes[i]->m_y;
    }
    return 1;
}

int CDiJiH2D_BianZaiLoad::GetEquLoad(CFemElement* element, double* out) {
    if (element == nullptr || element->m_nType != CEleDiJiH2D::kType) return 0;
    const auto& side = static_cast<CEleDiJiH2D*>(element)->m_pP;
    std::copy(side.begin(), side.end(), out);
    return 1;
}
