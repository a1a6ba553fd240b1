#pragma once
// The uniform area load q along theta on a CElePlanTri3 (tag 21). GetEquLoad gives 0 on another
// element class.
#include "elemsolver/plan_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanTri3_MianLoad : public CPlanAreaLoadRecord {
public:
    static constexpr int kType = 21;
    CPlanTri3_MianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* out) override;
};
