#pragma once
// The point load P at (x, y) along theta (no nodal moments) on a CElePlanTri3Rot (tag 27).
// GetEquLoad gives 0 on another element class.
#include "elemsolver/plan_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlanTri3Rot_DianLoad : public CPlanPointLoadRecord {
public:
    static constexpr int kType = 27;
    CPlanTri3Rot_DianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* out) override;
};
