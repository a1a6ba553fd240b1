// The field records of the membrane triangles' loads.
#include "elemsolver/plan_load_records.h"

#include "elemsolver/record_io.h"

using namespace elemsolver;

int CPlanAreaLoadRecord::LoadData(std::FILE* file) {
    double v[2];
    if (!LoadBase(file) || !ReadDoubles(file, v, 2)) return 0;
    m_fQ = v[0], m_fTheta = v[1];
    return 1;
}
int CPlanAreaLoadRecord::SaveData(std::FILE* file) {
    const double v[2] = {m_fQ, m_fTheta};
    return SaveBase(file) && WriteDoubles(file, v, 2) ? 1 : 0;
}

int CPlanLineLoadRecord::LoadData(std::FILE* file) {
    double v[7];
    if (!LoadBase(file) || !ReadDoubles(file, v, 7)) return 0;
    m_fQ1 = v[0], m_fQ2 = v[1], m_fTheta = v[2], m_fX1 = v[3], m_fX2 = v[4], m_fY1 = v[5], m_fY2 = v[6];
    return 1;
}
int CPlanLineLoadRecord::SaveData(std::FILE* file) {
    const double v[7] = {m_fQ1, m_fQ2, m_fTheta, m_fX1, m_fX2, m_fY1, m_fY2};
    return SaveBase(file) && WriteDoubles(file, v, 7) ? 1 : 0;
}

int CPlanPointLoadRecord::LoadData(std::FILE* file) {
    double v[4];
    if (!LoadBase(file) || !ReadDoubles(file, v, 4)) return 0;
    m_fP = v[0], m_fTheta = v[1], m_fX = v[2], m_fY = v[3];
    return 1;
}
int CPlanPointLoadRecord::SaveData(std::FILE* file) {
    const double v[4] = {m_fP, m_fTheta, m_fX, m_fY};
    return SaveBase(file) && WriteDoubles(file, v, 4) ? 1 : 0;
}

int CPlanQuaPointLoadRecord::LoadData(std::FILE* file) {
    double v[6];
    if (!LoadBase(file) || !ReadDoubles(file, v, 6)) return 0;
    m_fP = v[0], m_fTheta = v[5], m_fX = v[2], m_fY = v[4];
    return 1;
}
int CPlanQuaPointLoadRecord::SaveData(std::FILE* file) {
    const double v[6] = {m_fP, m_fTheta, m_fX, m_fY, m_fY, m_fTheta};
    return SaveBase(file) && WriteDoubles(file, v, 6) ? 1 : 0;
}

int CPlanQuaLineLoadRecord::LoadData(std::FILE* file) {
    double v[8];
    if (!LoadBase(file) || !ReadDoubles(file, v, 8)) return 0;
    m_fQ1 = v[0], m_fQ2 = v[1], m_fTheta = v[2], m_fFactor = v[3];
    m_fX1 = v[4], m_fX2 = v[5], m_fY1 = v[6], m_fY2 = v[7];
    return 1;
}
int CPlanQuaLineLoadRecord::SaveData(std::FILE* file) {
    const double v[8] = {m_fQ1, m_fQ2, m_fTheta, m_fFactor, m_fX1, m_fX2, m_fY1, m_fY2};
    return SaveBase(file) && WriteDoubles(file, v, 8) ? 1 : 0;
}
