#pragma once
// The point load P at (x, y) on a CElePlateQua4thickIso (tag 135). GetEquLoad gives 0 on
// another element class.
#include "elemsolver/plate_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateQua4thickIso_DianLoad : public CPlatePointLoadRecord {
public:
    static constexpr int kType = 135;
    CPlateQua4thickIso_DianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* p) override;
};
