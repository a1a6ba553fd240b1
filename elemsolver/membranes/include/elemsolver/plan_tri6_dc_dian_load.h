#pragma once
// The point load P at (x, y) along theta on a CElePlanTri6DC (tag 123). GetEquLoad gives 0 on
// another element class.
#include "elemsolver/plan_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanTri6DC_DianLoad : public CPlanPointLoadRecord {
public:
    static constexpr int kType = 123;
    CPlanTri6DC_DianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* out) override;
};
