#pragma once
// The uniform area load q on a CElePlateTri3thick (tag 65). GetEquLoad gives 0 on another
// element class.
#include "elemsolver/plate_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateTri3thick_MianLoad : public CPlateAreaLoadRecord {
public:
    static constexpr int kType = 65;
    CPlateTri3thick_MianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* p) override;
};
