#pragma once
// The uniform area load on a CEleShellTri3Thick (tag 162): w along global
// Z, p along the element normal e3, q along e3 when the normal flag is 1
// and along global Z otherwise. GetEquLoad writes the direction of the
// in-plane part from local x into the angle field (radians; 0 when that
// part is not above 0.001), which the record stores. GetEquLoad gives 0 on
// another element class.
//
// Record after the load base: q, angle, w, p (double), the flag (int32).
#include <cstdint>

#include "elemsolver/fem_loads.h"

#include "elemsolver_export.h"

class ELEMSOLVER_EXPORT CShellTri3Thick_MianLoad : public CFemEleLoad {
public:
    static constexpr int kType = 162;
    CShellTri3Thick_MianLoad() { m_nType = kType; }
    int LoadData(std::FILE* file) override;
    int SaveData(std::FILE* file) override;
    int GetEquLoad(CFemElement* element, double* f) override;
    // The load's parts along the element normal (p, and q when the flag is
    // 1) and along global Z (w, and q otherwise), and the one of the two
    // larger in size: what the drawings label and scale by.
    double AlongNormal() const { return (m_nNormal == 1 ? m_fQ : 0.0) + m_fP; }
    double AlongGlobalZ() const { return m_nNormal == 1 ? m_fW : m_fW + m_fQ; }
    double CarriedIntensity() const;

    double m_fQ = 0.0;
    double m_fAngle = 0.0;
    std::int32_t m_nNormal = 0;
    double m_fP = 0.0;
    double m_fW = 0.0;
    double m_fSpare = 0.0;  // neither stored nor used
};
