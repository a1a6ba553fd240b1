#pragma once
// The point load P at (x, y) on a CElePlateQua4 (tag 131); the angle (in
// degrees) only turns the drawn arrow. GetEquLoad gives 0 on another
// element class.
#include "elemsolver/fem_loads.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateQua4_DianLoad : public CFemEleLoad {
public:
    static constexpr int kType = 131;
    CPlateQua4_DianLoad() { m_nType = kType; }
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetEquLoad(CFemElement* element, double* p) override;
    double m_fP = 0.0;
    double m_fX = 0.0, m_fY = 0.0;
    double m_fAngle = 0.0;
};
