// What the two drilling membrane quadrilaterals share.
#include "elemsolver/plan_quadrilateral_element.h"

#include "../../beams/src/beam_element_common.h"
#include "elemsolver/record_io.h"
#include "membrane_common.h"

using namespace elemsolver;

// Reads and writes the record of a quadrilateral, and answers the model's questions about its
// freedoms, coordinates, largest loads and node values. LoadData and SaveData must keep one field
// order: base part, number, three doubles, four node numbers, loads. The coordinate methods read
// the bound node objects, not the stored numbers, so the nodes must be bound first.
int CElePlanQuadrilateral::LoadData(std::FILE* file) {
    double values[3];
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 3) ||
        !ReadInt32s(file, m_nNodeNum, 4))
        return 0;
    // Assigned only after the fixed part has been read in full; on a failed read these three keep
    // their old values, though the number or node numbers may already have changed.
    m_fE = values[0], m_fMu = values[1], m_fT = values[2];
    return beams::ReadLoads(file, *this, UnknownLoadFormat(), [this](int tag) { return MakeLoad(tag); });
}

// The && chain stops at the first failed write and gives 0, leaving what was written before it in
// the file.
int CElePlanQuadrilateral::SaveData(std::FILE* file) {
    const double values[3] = {m_fE, m_fMu, m_fT};
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, values, 3) &&
                   WriteInt32s(file, m_nNodeNum, 4) && beams::WriteLoads(file, *this)
               ? 1
               : 0;
}

double CElePlanQuadrilateral::GetMaxDisp() { return membranes::LargestDisplacement(*this); }

int CElePlanQuadrilateral::GetNodeFreeMap(int* map) {
    // Two in-plane translations and the rotation about z: positions 0, 1, 2 of a node map to
    // global freedoms 0, 1, 5. The caller's array needs room for three.
    map[0] = 0, map[1] = 1, map[2] = 5;
    return 1;
}

int CElePlanQuadrilateral::GetNodeXYZ(double* x, double* y, double* z) {
    membranes::NodeXY(*this, 4, x, y);
    for (int i = 0; i < 4; ++i) z[i] = m_nodes[static_cast<std::size_t>(i)]->m_z;
    return 1;
}

int CElePlanQuadrilateral::GetNodeXY(double* x, double* y) {
    membranes::NodeXY(*this, 4, x, y);
    return 1;
}

// Keeps a running value over the point loads with tag 101, the tag DrawDXF also filters by, so a
// new tag must be changed in both.
double CElePlanQuadrilateral::GetMaxJiZhongLi() {
    return membranes::LargestLoad<CPlanQuaPointLoadRecord>(*this, 101, [](const auto& p, double& m) {
        membranes::KeepLarger(m, p.m_fP);
    });
}

double CElePlanQuadrilateral::GetMaxMianLi() { return membranes::LargestArea(*this, 102); }

// Needs room for 12 doubles, three per node in node order, which is the layout DrawDXF indexes.
int CElePlanQuadrilateral::GetNodeNeiLiEven(double* out) {
    membranes::AverageAtNodes(*this, 4, out);
    return 1;
}
