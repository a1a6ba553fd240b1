/*
 * Reads and writes the loads on nodes and elements, each record starting with the object header
 * and the case number. Element loads hand their own values to LoadFields and SaveFields as lists,
 * which go after that common start. The two lists of a load must name the same fields in the same
 * order, since the record holds bare values.
 */
#include "elemsolver/fem_loads.h"

#include <algorithm>
#include <vector>

#include "elemsolver/record_io.h"

using namespace elemsolver;

int CFemNodeLoad::LoadData(std::FILE* file) {
    return LoadBase(file) && ReadInt16(file, m_nCase) &&
                   ReadDoubles(file, m_fValue, kFemMaxNodeFreedoms)
               ? 1
               : 0;
}

int CFemNodeLoad::SaveData(std::FILE* file) {
    return SaveBase(file) && WriteInt16(file, m_nCase) &&
                   WriteDoubles(file, m_fValue, kFemMaxNodeFreedoms)
               ? 1
               : 0;
}

int CFemNodeLoad::GetLoadFenLiang(double* out) {
    // Copies the full array length, so out needs kFemMaxNodeFreedoms places even for a node with
    // fewer freedoms.
    std::copy_n(m_fValue, kFemMaxNodeFreedoms, out);
    return 1;
}

int CFemEleLoad::LoadBase(std::FILE* file) {
    return CFemObject::LoadBase(file) && ReadInt16(file, m_nCase) ? 1 : 0;
}

int CFemEleLoad::SaveBase(std::FILE* file) {
    return CFemObject::SaveBase(file) && WriteInt16(file, m_nCase) ? 1 : 0;
}

int CFemEleLoad::LoadFields(std::FILE* file, std::initializer_list<double*> fields) {
    // Read whole before any field changes, so that a short record leaves
    // the load as it was.
    std::vector<double> values(fields.size());
    if (!LoadBase(file) || !ReadDoubles(file, values.data(), static_cast<int>(values.size()))) return 0;
    auto value = values.begin();
    for (double* field : fields) *field = *value++;
    return 1;
}

int CFemEleLoad::SaveFields(std::FILE* file, std::initializer_list<double> fields) {
    const std::vector<double> values(fields);
    return SaveBase(file) && WriteDoubles(file, values.data(), static_cast<int>(values.size())) ? 1 : 0;
}
