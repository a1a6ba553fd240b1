#pragma once
// The uniform area load q on a CElePlateQua4thickIso (tag 137). GetEquLoad gives 0 on
// another element class.
#include "elemsolver/plate_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateQua4thickIso_MianLoad : public CPlateAreaLoadRecord {
public:
    static constexpr int kType = 137;
    CPlateQua4thickIso_MianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* p) override;
};
