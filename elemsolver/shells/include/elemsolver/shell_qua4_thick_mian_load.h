#pragma once
// The uniform area load on a CEleShellQua4Thick (tag 166): w along global
// Z, q and p both along the element normal e3. GetEquLoad writes the
// direction of the in-plane part from local x into the angle field
// (radians; 0 when that part is not above 0.001), which the record stores.
// GetEquLoad gives 0 on another element class.
//
// Record after the load base: q, angle, w, p (double).
#include "elemsolver/fem_loads.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CShellQua4Thick_MianLoad : public CFemEleLoad {
public:
    static constexpr int kType = 166;
    CShellQua4Thick_MianLoad() { m_nType = kType; }
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetEquLoad(CFemElement* element, double* f) override;
    // The load's parts along the element normal (q + p) and along global Z
    // (w), and the one of the two larger in size: what the drawings label
    // and scale by.
    double AlongNormal() const { return m_fQ + m_fP; }
    double AlongGlobalZ() const { return m_fW; }
    double CarriedIntensity() const;

    double m_fQ = 0.0;
    double m_fAngle = 0.0;
    double m_fW = 0.0;
    double m_fP = 0.0;
    double m_fSpare = 0.0;  // neither stored nor used
};
