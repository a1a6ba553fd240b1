/*
 * Implements a plane bar whose stiffness and loads are given in local axes, with a rotation matrix
 * linking them to global ones. Length, and all that divides by or multiplies with it, reads the
 * bound nodes, so binding must come before these calls, while loading and saving need only the
 * stored numbers.
 */
#include "support/truss_bar.h"

#include <cmath>
#include <memory>

#include "elemsolver/fem_node.h"
#include "elemsolver/record_io.h"

using namespace elemsolver;

namespace femtest {

int TrussBar::LoadData(std::FILE* file) {
    std::int32_t count = 0;
    // A load record takes at least 18 bytes: tag 4, id 4, load case 2 and the value 8. The count
    // is checked against this before any load is created.
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadInt32s(file, m_nodeNumbers, 2) ||
        !ReadDouble(file, m_fEA) || !ReadInt32(file, count) || !CountFits(file, count, 18))
        return 0;
    for (int i = 0; i < count; ++i) {
        auto load = std::make_unique<TrussAxialLoad>();
        if (!load->LoadData(file)) return 0;
        m_loads.push_back(std::move(load));
    }
    return 1;
}

int TrussBar::SaveData(std::FILE* file) {
    if (!SaveBase(file) || !WriteInt32(file, m_nNum) || !WriteInt32s(file, m_nodeNumbers, 2) ||
        !WriteDouble(file, m_fEA) || !WriteInt32(file, static_cast<std::int32_t>(m_loads.size())))
        return 0;
    for (const auto& load : m_loads)
        if (!load->SaveData(file)) return 0;
    return 1;
}

int TrussBar::GetNodeFreeMap(int* out) {
    out[0] = 0;
    out[1] = 1;
    return 1;
}

double TrussBar::Length() const {
    return std::hypot(m_nodes[1]->m_x - m_nodes[0]->m_x, m_nodes[1]->m_y - m_nodes[0]->m_y);
}

int TrussBar::GetEleStiff(double* K) {
    const double k = m_fEA / Length();
    // Row by row over Ux, Uy of the first node, then of the second; the Uy rows are zero because
    // the bar has no transverse stiffness. EA = 10 and length 2 give k = 5.
    const double local[16] = {k, 0, -k, 0, 0, 0, 0, 0, -k, 0, k, 0, 0, 0, 0, 0};
    std::copy(local, local + 16, K);
    return 1;
}

int TrussBar::GetEleLamda(double* L) {
    const double length = Length();
    const double c = (m_nodes[1]->m_x - m_nodes[0]->m_x) / length;
    const double s = (m_nodes[1]->m_y - m_nodes[0]->m_y) / length;
    // For nodes at (0, 0) and (3, 4), c = 0.6 and s = 0.8, so the global displacement (3, 4)
    // becomes (5, 0) along the bar.
    const double lambda[16] = {c, s, 0, 0, -s, c, 0, 0, 0, 0, c, s, 0, 0, -s, c};
    std::copy(lambda, lambda + 16, L);
    return 1;
}

int TrussAxialLoad::LoadData(std::FILE* file) {
    return LoadBase(file) && ReadDouble(file, m_fQ) ? 1 : 0;
}

int TrussAxialLoad::SaveData(std::FILE* file) {
    return SaveBase(file) && WriteDouble(file, m_fQ) ? 1 : 0;
}

int TrussAxialLoad::GetEquLoad(CFemElement* element, double* out) {
    // The cast is unchecked: the element must be a TrussBar. With q = 3 and length 4, each end
    // gets 6.
    const double half = m_fQ * static_cast<TrussBar*>(element)->Length() / 2.0;
    out[0] = half;
    out[1] = 0.0;
    out[2] = half;
    out[3] = 0.0;
    return 1;
}

}  // namespace femtest
