#pragma once
// Stirrups per unit length Asv/s of prestressed beams and slabs, ordinary
// or composite, by JTS 151-2011: the section limit 0.25·βc·fc·b·h0/γd, the
// concrete, prestress and bent-up bar terms and the minimum stirrup ratio.
// The precast (or member) section is index 0, the composite section 1.
// Shears in kN at the input and N inside, Np0 in kN, Asv/s in mm² per
// metre. SetData, then the prestress forces Np0, then Calculate.

#include "sectiondesign_export.h"

class CBeamYYLCalc;
class CLiangJMData;

class SECTIONDESIGN_EXPORT CYYLGuJinCalc {
public:
    CYYLGuJinCalc() = default;
    CYYLGuJinCalc(const CYYLGuJinCalc&) = default;
    CYYLGuJinCalc& operator=(const CYYLGuJinCalc&) = default;
    virtual ~CYYLGuJinCalc() = default;

    // Sections, materials, bent-up bars and shears from the member input;
    // the section areas from the prestress calculator (none: 0). The
    // bottom-tension flags and Np0 stay as the caller set them.
    void SetData(const CLiangJMData& data, const CBeamYYLCalc* calc);
    // Shear of check 0, 1 or 2 (N).
    double GetShear(int check) const;
    // Stirrup demand of section i under the shear x (N).
    double GetAsvs(int section, double x) const;
    // Demands of the composite section of a composite beam and slab.
    double GetAsvsCompositeBeam() const;
    double GetAsvsCompositeSlab() const;
    void CheckSection();
    // 0 only when bent-up bars are present with a negative count; 1.
    int Calculate();

    int m_bBotTen[2] = {1, 1};  // bottom tension at stages 0 and 1
    int m_bYYL = 1;             // prestressed
    int m_nCheckMode = 1;       // precast and composite sections apart
    int m_bNonComposite = 0;    // 1 beams and slabs
    int m_nKind = 0;            // member kind
    double m_dA[2] = {0, 0};    // section areas of stages 1 and 0, mm²
    double m_dGammaD = 1.1;
    double m_dBetah[2] = {0, 0};
    double m_dBetac[2] = {0, 0};
    double m_dft[2] = {0, 0};
    double m_dfc[2] = {0, 0};
    double m_db[2] = {0, 0};
    double m_dh[2] = {0, 0};
    double m_das[2] = {0, 0};
    double m_dNp0[2] = {0, 0};  // kN
    double m_dh0[2] = {0, 0};
    double m_dfyv = 0;
    double m_dfyb = 0;          // bent-up bars
    double m_dRhoSvMin = 0;
    int m_bAsb = 0;
    int m_nAsbNum = 0;
    int m_nAsbD = 0;
    double m_dAsbAngle = 0;     // degrees
    double m_dAsbFactor = 0.8;  // bent-bar factor of composite beams
    double m_dAsb = 0;          // mm²
    double m_dV1G = 0, m_dV1Q = 0, m_dV2G = 0, m_dV2Q = 0, m_dV = 0;
    double m_dAsvsMin[2] = {0, 0};
    double m_dLimit[2] = {0, 0};  // section limits, N
    int m_bSectionOk[2] = {0, 0};
    double m_dAsvs[2] = {0, 0};   // the driver takes the larger
    double m_dAsvsShear = 0;      // from the shear alone (non-composite)
    double m_dDiff[2] = {0, 0};   // provided total (0 here) less Asb
    double m_dAsvsPart[2] = {0, 0};  // precast and composite demands
};
