#pragma once
// The uniform area load q along theta on a CElePlanQua4RotArea (tag 102). GetEquLoad gives 0 on
// another element class.
#include "elemsolver/plan_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanQua4RotArea_MianLoad : public CPlanAreaLoadRecord {
public:
    static constexpr int kType = 102;
    CPlanQua4RotArea_MianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* out) override;
};
