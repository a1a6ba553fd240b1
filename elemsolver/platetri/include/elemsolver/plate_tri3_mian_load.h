#pragma once
// The uniform area load q on a CElePlateTri3 (tag 61). GetEquLoad gives 0 on another
// element class.
#include "elemsolver/plate_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateTri3_MianLoad : public CPlateAreaLoadRecord {
public:
    static constexpr int kType = 61;
    CPlateTri3_MianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* p) override;
};
