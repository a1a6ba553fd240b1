#pragma once
// The line load on a CElePlateQua4 (tag 132): a c force per length along
// +z on the segment (x1, y1)-(x2, y2), wherever it lies in the element; b is
// kept in the record and not applied; the angle (degrees) turns the drawn
// diagram. Record order: a, b, angle, c, x1, x2, y1, y2. GetEquLoad gives
// 0 on another element class.
#include "elemsolver/fem_loads.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateQua4_XianLoad : public CFemEleLoad {
public:
    static constexpr int kType = 132;
    CPlateQua4_XianLoad() { m_nType = kType; }
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetEquLoad(CFemElement* element, double* p) override;
    double m_fA = 0.0, m_fB = 0.0;
    double m_fX1 = 0.0, m_fX2 = 0.0;
    double m_fY1 = 0.0, m_fY2 = 0.0;
    double m_fAngle = 0.0;
    double m_fC = 1.0;
};
