// What the two membrane triangles share: record, coordinates, load maxima.
#include "elemsolver/plan_triangle_element.h"

#include "../../beams/src/beam_element_common.h"
#include "elemsolver/plan_load_records.h"
#include "elemsolver/record_io.h"
#include "membrane_common.h"

using namespace elemsolver;
using elemsolver::membranes::KeepLarger;

int CElePlanTriangle::LoadData(std::FILE* file) {
    double values[4];
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 4) ||
        !ReadInt32s(file, m_nNodeNum, 3))
        return 0;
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

double CElePlanTriangle::GetMaxJiZhongLi() {
    double largest = 0.0;
    for (const auto& load : m_loads)
        if (load->m_nType == PointTag())
            if (auto* p = dynamic_cast<CPlanPointLoadRecord*>(load.get())) KeepLarger(largest, p->m_fP);
    return largest;
}

double CElePlanTriangle::GetMaxMianLi() {
    double largest = 0.0;
    for (const auto& load : m_loads)
        if (load->m_nType == AreaTag())
            if (auto* q = dynamic_cast<CPlanAreaLoadRecord*>(load.get())) KeepLarger(largest, q->m_fQ);
    return largest;
}

double CElePlanTriangle::GetMaxXianLi() {
    double largest = 0.0;
    for (const auto& load : m_loads)
        if (load->m_nType == LineTag())
            if (auto* q = dynamic_cast<CPlanLineLoadRecord*>(load.get())) {
                KeepLarger(largest, q->m_fQ1);
                KeepLarger(largest, q->m_fQ2);
            }
    return largest;
}
