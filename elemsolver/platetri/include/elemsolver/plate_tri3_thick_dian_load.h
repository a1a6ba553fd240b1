#pragma once
// The point load P at (x, y); its rotation entries are 0 on a CElePlateTri3thick (tag 67). GetEquLoad gives 0 on another
// element class.
#include "elemsolver/plate_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CPlateTri3thick_DianLoad : public CPlatePointLoadRecord {
public:
    static constexpr int kType = 67;
    CPlateTri3thick_DianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* p) override;
};
