#pragma once
// One point of the inclined-section crack-resistance check of a prestressed
// flexural member: the normal stress (prestress minus bending), the vertical
// stress and the shear stress at a height, combined into the principal
// stresses and checked against the concrete strengths. Stresses in N/mm²,
// compression positive; mm, N and N·mm.
//
// The inertia, the composite inertia (for a composite section) and the
// width must be non-zero before CalSigmatpcp; the caller fills them from the
// section properties.

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT CMTXJMKangLieRes {
public:
    double Get_y0() const { return m_dYc - m_dY; }
    double Get_y0_dh() const { return m_dYcDH - m_dY; }
    // σx, τ, σtp and σcp from the inputs.
    void CalSigmatpcp();
    // σtp ≤ k·ftk, k 0.95 for crack grade 1, else 0.85.
    int bSigmatpMZ() const;
    // σcp ≤ 0.6·fck.
    int bSigmacpMZ() const;

    int m_bDieHe = 0;         // composite: the second-stage terms apply
    double m_dY = 0.0;        // height of the point
    double m_dYc = 0.0;       // centroid height of the first-stage section
    double m_dYcDH = 0.0;     // centroid height of the composite section
    double m_dI = 0.0;        // inertia of the first-stage section
    double m_dIDH = 1.0;      // inertia of the composite section
    double m_dSigmapc = 0.0;  // σpc at the point due to prestress
    double m_dM1 = 0.0;       // moment on the first-stage section
    double m_dM2a = 0.0;      // moments on the composite section
    double m_dM2b = 0.0;
    double m_dV = 0.0;
    double m_dS0 = 0.0;       // first moment of the area beyond the point
    double m_db = 0.0;        // width at the point
    short m_nCrackGrade = 0;  // 1: factor 0.95, else 0.85
    double m_dftk = 0.0;
    double m_dfck = 0.0;
    double m_dSigmax = 0.0;
    double m_dSigmay = 0.0;   // vertical compressive stress (input)
    double m_dTao = 0.0;
    double m_dSigmatp = 0.0;  // principal tension, tension positive
    double m_dSigmacp = 0.0;  // principal compression
    int m_bPassed = 1;        // verdict stored by the caller

private:
    void CalSigmax();
    void CalSigmatao();
};
