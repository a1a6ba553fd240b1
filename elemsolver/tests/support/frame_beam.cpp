/*
 * Computes a plane beam's stiffness in its own axes and the matrix that turns global displacements
 * into those axes. Both depend on the node coordinates, so m_nodes must be bound first; loading a
 * record fills only the node numbers. The two nodes must lie apart, because the length is a
 * divisor in both.
 */
#include "support/frame_beam.h"

#include <algorithm>
#include <cmath>

#include "elemsolver/fem_node.h"
#include "elemsolver/record_io.h"

using namespace elemsolver;

namespace femtest {

int FrameBeam::LoadData(std::FILE* file) {
    return LoadBase(file) && ReadInt32(file, m_nNum) && ReadInt32s(file, m_nodeNumbers, 2) &&
                   ReadDouble(file, m_fEA) && ReadDouble(file, m_fEI)
               ? 1
               : 0;
}

int FrameBeam::SaveData(std::FILE* file) {
    // The fields go out in the order LoadData reads them, and the first failed write ends the
    // chain with 0.
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteInt32s(file, m_nodeNumbers, 2) &&
                   WriteDouble(file, m_fEA) && WriteDouble(file, m_fEI)
               ? 1
               : 0;
}

int FrameBeam::GetNodeFreeMap(int* out) {
    out[0] = 0;
    out[1] = 1;
    // The third element freedom is global freedom 5, the same map MakePlaneFrame sets.
    out[2] = 5;
    return 1;
}

double FrameBeam::Length() const {
    return std::hypot(m_nodes[1]->m_x - m_nodes[0]->m_x, m_nodes[1]->m_y - m_nodes[0]->m_y);
}

int FrameBeam::GetEleStiff(double* K) {
    const double L = Length();
    const double a = m_fEA / L, b = 12 * m_fEI / (L * L * L), c = 6 * m_fEI / (L * L), d = 4 * m_fEI / L,
                 e = 2 * m_fEI / L;
    const double local[36] = {
        a,  0,  0,  -a, 0,  0,   //
        0,  b,  c,  0,  -b, c,   //
        0,  c,  d,  0,  -c, e,   //
        -a, 0,  0,  a,  0,  0,   //
        0,  -b, -c, 0,  b,  -c,  //
        0,  c,  e,  0,  -c, d,
    };
    std::copy(local, local + 36, K);
    return 1;
}

int FrameBeam::GetEleLamda(double* L) {
    const double length = Length();
    const double c = (m_nodes[1]->m_x - m_nodes[0]->m_x) / length;
    const double s = (m_nodes[1]->m_y - m_nodes[0]->m_y) / length;
    std::fill(L, L + 36, 0.0);
    for (int node = 0; node < 2; ++node) {
        // Each node has a 3 x 3 block on the diagonal of the 6 x 6 matrix: the second starts at 18
        // + 3 = 21. Steps of 6 go down one row, so block[14] is its row 2, column 2.
        double* block = L + node * 3 * 6 + node * 3;
        block[0] = c;
        block[1] = s;
        block[6] = -s;
        block[7] = c;
        block[14] = 1.0;
    }
    return 1;
}

}  // namespace femtest
