#pragma once
// The line load q1 to q2 along theta on a CElePlanQua4Rot (tag 103). GetEquLoad gives 0 on
// another element class.
#include "elemsolver/plan_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanQua4Rot_XianLoad : public CPlanQuaLineLoadRecord {
public:
    static constexpr int kType = 103;
    CPlanQua4Rot_XianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* out) override;
};
