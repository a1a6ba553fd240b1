#pragma once
// The uniform area load q along theta (no nodal moments) on a CElePlanTri3Rot (tag 25).
// GetEquLoad gives 0 on another element class.
#include "elemsolver/plan_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanTri3Rot_MianLoad : public CPlanAreaLoadRecord {
public:
    static constexpr int kType = 25;
    CPlanTri3Rot_MianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* out) override;
};
