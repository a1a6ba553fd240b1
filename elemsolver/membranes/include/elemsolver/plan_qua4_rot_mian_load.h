#pragma once
// The uniform area load q along theta on a CElePlanQua4Rot (tag 102). GetEquLoad gives 0 on
// another element class.
#include "elemsolver/plan_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanQua4Rot_MianLoad : public CPlanAreaLoadRecord {
public:
    static constexpr int kType = 102;
    CPlanQua4Rot_MianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* out) override;
};
