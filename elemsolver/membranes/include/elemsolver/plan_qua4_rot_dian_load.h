#pragma once
// The point load P at (x, y) along theta on a CElePlanQua4Rot (tag 101). GetEquLoad gives 0 on
// another element class.
#include "elemsolver/plan_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanQua4Rot_DianLoad : public CPlanQuaPointLoadRecord {
public:
    static constexpr int kType = 101;
    CPlanQua4Rot_DianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* out) override;
};
