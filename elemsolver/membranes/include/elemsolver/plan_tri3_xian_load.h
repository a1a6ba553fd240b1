#pragma once
// The line load from q1 at (x1, y1) to q2 at (x2, y2) along theta on a CElePlanTri3 (tag 22).
// GetEquLoad gives 0 on another element class.
#include "elemsolver/plan_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanTri3_XianLoad : public CPlanLineLoadRecord {
public:
    static constexpr int kType = 22;
    CPlanTri3_XianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* out) override;
};
