#pragma once
// The point load P at (x, y) on a CElePlanQua8DCe (tag 111); theta in
// degrees from +x. Record: P, theta, x, y. GetEquLoad gives 0 on another
// element class.
#include "elemsolver/fem_loads.h"

class CPlanQua8DC_DianLoad : public CFemEleLoad {
public:
    static constexpr int kType = 111;
    CPlanQua8DC_DianLoad() { m_nType = kType; }
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetEquLoad(CFemElement* element, double* out) override;
    double m_fP = 0.0;
    double m_fX = 0.0, m_fY = 0.0;
    double m_fTheta = 0.0;  // degrees
};
