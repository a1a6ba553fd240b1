#pragma once
// The line load from (x1, y1) to (x2, y2), intensity q1 to q2 linearly,
// on a CElePlateQua4thickIso (tag 136); the segment is not clipped to the
// element. GetEquLoad gives 0 on another element class.
#include "elemsolver/plate_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateQua4thickIso_XianLoad : public CPlateLineLoadRecord {
public:
    static constexpr int kType = 136;
    CPlateQua4thickIso_XianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* p) override;
};
