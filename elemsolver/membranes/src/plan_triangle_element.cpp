// What the two membrane triangles share: record, coordinates, load maxima.
#include "elemsolver/plan_triangle_element.h"

#include "../../beams/src/beam_element_common.h"
#include "elemsolver/record_io.h"
#include "membrane_common.h"

using namespace elemsolver;

// Holds the record, coordinates and load maxima common to both triangles. The record carries four
// doubles and three node numbers, with m_fK between m_fMu and m_fT, so it is not interchangeable
// with the quadrilateral's. LoadData and SaveData must list the fields in the same order, or saved
// models no longer load.
int CElePlanTriangle::LoadData(std::FILE* file) {
    double values[4];
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 4) ||
        !ReadInt32s(file, m_nNodeNum, 3))
        return 0;
    // Reached only when the whole fixed part was read; the loads follow and decide the result.
    m_fE = values[0], m_fMu = values[1], m_fK = values[2], m_fT = values[3];
    return beams::ReadLoads(file, *this, UnknownLoadFormat(), [this](int tag) { return MakeLoad(tag); });
}

int CElePlanTriangle::SaveData(std::FILE* file) {
    const double values[4] = {m_fE, m_fMu, m_fK, m_fT};
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, values, 4) &&
                   WriteInt32s(file, m_nNodeNum, 3) && beams::WriteLoads(file, *this)
               ? 1
               : 0;
}

int CElePlanTriangle::GetNodeXY(double* x, double* y) {
    membranes::NodeXY(*this, 3, x, y);
    return 1;
}

// The three maxima take their tags from PointTag, AreaTag and LineTag, as the drawing does, so one
// body serves both triangle classes.
double CElePlanTriangle::GetMaxJiZhongLi() { return membranes::LargestPoint(*this, PointTag()); }
double CElePlanTriangle::GetMaxMianLi() { return membranes::LargestArea(*this, AreaTag()); }
double CElePlanTriangle::GetMaxXianLi() { return membranes::LargestLine(*this, LineTag()); }
