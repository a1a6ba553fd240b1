#pragma once
// The point load on a CEleShellTri3Thick (tag 161): global force and
// moment at a global point, applied in the element's plane. GetEquLoad
// gives 0 on another element class.
#include "elemsolver/shell_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CShellTri3Thick_DianLoad : public CShellPointLoadRecord {
public:
    static constexpr int kType = 161;
    CShellTri3Thick_DianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* f) override;
};
