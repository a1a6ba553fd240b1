#pragma once
// The traction on a side of a CElePlanQua8DCe (tag 112): qn across the side
// (the tangent turned a quarter clockwise), qt along it, both times the
// factor (1.0); the side from (x1, y1) to (x2, y2) must match an element
// side by the formula's exact tests, else the load gives nothing. The
// third value is stored and never read by the load (the drawing reads it
// as the diagram's angle in degrees). Record: qn, qt, third value, factor,
// x1, x2, y1, y2. GetEquLoad gives 0 on another element class.
#include "elemsolver/fem_loads.h"

class CPlanQua8DC_MianLoad : public CFemEleLoad {
public:
    static constexpr int kType = 112;
    CPlanQua8DC_MianLoad() { m_nType = kType; }
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetEquLoad(CFemElement* element, double* out) override;
    double m_fQn = 0.0, m_fQt = 0.0;
    double m_fThird = 0.0;
    double m_fX1 = 0.0, m_fX2 = 0.0;
    double m_fY1 = 0.0, m_fY2 = 0.0;
    double m_fFactor = 1.0;
};
