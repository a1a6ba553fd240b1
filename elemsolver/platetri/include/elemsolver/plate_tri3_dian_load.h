#pragma once
// The point load P at (x, y) on a CElePlateTri3 (tag 63). GetEquLoad gives 0 on another
// element class.
#include "elemsolver/plate_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateTri3_DianLoad : public CPlatePointLoadRecord {
public:
    static constexpr int kType = 63;
    CPlateTri3_DianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* p) override;
};
