#pragma once
// The uniform area load q on a CElePlateQua4 (tag 133). GetEquLoad gives 0
// on another element class.
#include "elemsolver/plate_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateQua4_MianLoad : public CPlateAreaLoadRecord {
public:
    static constexpr int kType = 133;
    CPlateQua4_MianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* p) override;
};
