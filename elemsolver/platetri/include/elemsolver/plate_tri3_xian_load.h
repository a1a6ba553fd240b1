#pragma once
// The line load varying linearly from q1 at (x1, y1) to q2 at (x2, y2) on a CElePlateTri3 (tag 62). GetEquLoad gives 0 on another
// element class.
#include "elemsolver/plate_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateTri3_XianLoad : public CPlateLineLoadRecord {
public:
    static constexpr int kType = 62;
    CPlateTri3_XianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* p) override;
};
