#pragma once
// The point load on a CEleShellQua4Thick (tag 165): global force and
// moment at a global point, applied in the element's plane. GetEquLoad
// gives 0 on another element class.
#include "elemsolver/shell_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CShellQua4Thick_DianLoad : public CShellPointLoadRecord {
public:
    static constexpr int kType = 165;
    CShellQua4Thick_DianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* f) override;
};
