#pragma once
// The line load on a CEleShellQua4Thick (tag 167): the first three start
// and end values are global force components, varying linearly. GetEquLoad
// gives 0 on another element class; a segment of zero length loads nothing.
#include "elemsolver/shell_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CShellQua4Thick_XianLoad : public CShellLineLoadRecord {
public:
    static constexpr int kType = 167;
    CShellQua4Thick_XianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* f) override;
};
