#pragma once
// Field records shared by the plate loads: every plate family's area,
// line and point load has one of these layouts after the load base record
// (tag, id, int16 case). Intensities act along +z. The load classes add
// their tag and their equivalent nodal loads; copies keep class and tag.
#include "elemsolver/fem_loads.h"

#include "elemsolver_export.h"

// q, force per unit area.
class ELEMSOLVER_EXPORT CPlateAreaLoadRecord : public CFemEleLoad {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    double m_fQ = 0.0;
};

// q1, q2 (force per length at the two ends); x1, x2; y1, y2 the ends.
class ELEMSOLVER_EXPORT CPlateLineLoadRecord : public CFemEleLoad {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    double m_fQ1 = 0.0, m_fQ2 = 0.0;
    double m_fX1 = 0.0, m_fX2 = 0.0;
    double m_fY1 = 0.0, m_fY2 = 0.0;
};

// P at (x, y).
class ELEMSOLVER_EXPORT CPlatePointLoadRecord : public CFemEleLoad {
public:
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    double m_fP = 0.0;
    double m_fX = 0.0, m_fY = 0.0;
};
