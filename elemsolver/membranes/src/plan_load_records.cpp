// The field records of the membrane triangles' loads.
#include "elemsolver/plan_load_records.h"

#include "elemsolver/record_io.h"

using namespace elemsolver;

// Moves the numeric fields of the load records to and from a file in a fixed order. Each load and
// save pair must list its fields identically, because the values carry no names in these lists.
// Line loads store both x values before both y values.
int CPlanAreaLoadRecord::LoadData(std::FILE* file) {
    return LoadFields(file, {&m_fQ, &m_fTheta});
}
int CPlanAreaLoadRecord::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fQ, m_fTheta});
}

int CPlanLineLoadRecord::LoadData(std::FILE* file) {
    return LoadFields(file, {&m_fQ1, &m_fQ2, &m_fTheta, &m_fX1, &m_fX2, &m_fY1, &m_fY2});
}
int CPlanLineLoadRecord::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fQ1, m_fQ2, m_fTheta, m_fX1, m_fX2, m_fY1, m_fY2});
}

int CPlanPointLoadRecord::LoadData(std::FILE* file) {
    return LoadFields(file, {&m_fP, &m_fTheta, &m_fX, &m_fY});
}
int CPlanPointLoadRecord::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fP, m_fTheta, m_fX, m_fY});
}

int CPlanQuaPointLoadRecord::LoadData(std::FILE* file) {
    // The record has six values but only four are kept: entries 1 and 3 are skipped, and theta
    // comes from the last. For 10, 30, 1, 2, 2, 30 this gives P = 10, x = 1, y = 2, theta = 30.
    double v[6];
    if (!LoadBase(file) || !ReadDoubles(file, v, 6)) return 0;
    m_fP = v[0], m_fTheta = v[5], m_fX = v[2], m_fY = v[4];
    return 1;
}
int CPlanQuaPointLoadRecord::SaveData(std::FILE* file) {
    // y and theta are written twice to fill the six positions that LoadData expects.
    return SaveFields(file, {m_fP, m_fTheta, m_fX, m_fY, m_fY, m_fTheta});
}

int CPlanQuaLineLoadRecord::LoadData(std::FILE* file) {
    // The factor sits between the angle and the coordinates, so this record is one value longer
    // than the triangle's line load.
    return LoadFields(file, {&m_fQ1, &m_fQ2, &m_fTheta, &m_fFactor, &m_fX1, &m_fX2, &m_fY1, &m_fY2});
}
int CPlanQuaLineLoadRecord::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fQ1, m_fQ2, m_fTheta, m_fFactor, m_fX1, m_fX2, m_fY1, m_fY2});
}
