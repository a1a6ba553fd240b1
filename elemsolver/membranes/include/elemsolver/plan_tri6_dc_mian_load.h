#pragma once
// The uniform area load q along theta (a third of q A at each mid-side node) on a CElePlanTri6DC
// (tag 121). GetEquLoad gives 0 on another element class.
#include "elemsolver/plan_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanTri6DC_MianLoad : public CPlanAreaLoadRecord {
public:
    static constexpr int kType = 121;
    CPlanTri6DC_MianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* out) override;
};
