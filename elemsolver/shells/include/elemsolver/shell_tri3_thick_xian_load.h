#pragma once
// The line load on a CEleShellTri3Thick (tag 163): the first three start
// and end values are forces along the line's own axes d (from start to
// end), n = Z x d normalised and t3 = d x n (for a line along ±Z:
// t3 = (0, ±1, 0), n = t3 x d), varying linearly. GetEquLoad gives 0 on
// another element class; a segment of zero length loads nothing.
#include "elemsolver/shell_load_records.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CShellTri3Thick_XianLoad : public CShellLineLoadRecord {
public:
    static constexpr int kType = 163;
    CShellTri3Thick_XianLoad() { m_nType = kType; }
    int GetEquLoad(CFemElement* element, double* f) override;
};
