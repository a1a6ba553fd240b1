#pragma once
// Records of the section quantities a design derived: the common base, the
// beam record (transformed section, prestress forces, stresses and losses)
// and the column record (capacities and the capacity-check passage). The
// section design drivers fill them; copies are member-wise.

#include <string>

#include <calcframe/var_store.h>
#include <sectiondesign/capacity_doc.h>

#include "sectiondesign_export.h"

class PJ_COLUMN_GangGong2011;

class CSectionResult {
public:
    virtual ~CSectionResult() = default;

    // [2] steel stress of the crack-width check, [3] its maximum crack
    // width, [4] the transformed section area A0.
    double m_dFirst[5] = {0, 0, 0, 0, 0};
    // [1] prestress resultant Np0 after the first losses (kN), [2] after
    // all losses.
    double m_dNp0[3] = {0, 0, 0};
    // [3], [4] concrete stress of the anticrack check under characteristic
    // and quasi-permanent loads; [5] the concrete grade when the prestress
    // is applied; [6]-[10] its fck, ftk, fc, ft and Ec.
    double m_dMaterial[12] = {};
    int m_nCase = 0;
    // [2] 1 when the maximum crack width is within the limit.
    int m_bState[5] = {1, 1, 1, 1, 1};
};

class CBeamSectionResult : public CSectionResult {
public:
    double m_dPair[2][2] = {{0, 0}, {0, 0}};
    double m_dSingle = 0;
    double m_dep0[2] = {0, 0};     // eccentricity of Np0 after the first and after all losses
    double m_dI0 = 0;              // transformed second moment
    double m_dy0[2] = {0, 0};      // centroid to the lower and the upper edge
    double m_dW0[2] = {0, 0};      // I0 / y0, lower and upper
    double m_dep[2] = {0, 0};      // y0 less the tendon centroid distance, lower and upper
    double m_dSigmal4[2] = {0, 0};
    double m_dSigmal5[2] = {0, 0};
    double m_dSpare[2] = {0, 0};
    double m_dLoss[2][2] = {{0, 0}, {0, 0}};     // [first, total][lower, upper]
    double m_dSigmap0[2][2] = {{0, 0}, {0, 0}};  // [first, total][lower, upper]
    double m_dSigmapc[2][2] = {{0, 0}, {0, 0}};  // [first, total][lower edge, upper edge]
    double m_dSpare3[3] = {0, 0, 0};
    int m_nSide[2] = {0, 0};
    int m_bBeamState[5] = {1, 1, 1, 1, 1};
    double m_dTolerance = 0.0002;
    std::string m_strName[2];
    CVarStore m_Vars[2];
};

class SECTIONDESIGN_EXPORT CColuSectionResult : public CSectionResult {
public:
    // The rule's capacity results: e, Nu (kN), its success switch, its
    // capacity items, Mu (kN·m), η and ei of its circle, ξ, ξb, σp and the
    // case code. A null rule changes nothing.
    void CopyCapacityRes(const PJ_COLUMN_GangGong2011* rule);

    double m_dValue[11] = {};
    double m_dRuleA = 0;      // a value of the rule's section data
    double m_dCapacity1 = 0;  // the rule's first capacity × 0.001
    int m_nValue = 0;
    int m_bFlags[3] = {1, 1, 1};  // [2] the rule's success switch
    CColuDoc m_Doc;               // the capacity-check passage
    double m_dCapacity2 = 0;      // the rule's second capacity × 1e-6
    double m_dRulePair[2] = {0, 0};
    double m_dCapacity3 = 0;
    double m_dRuleB = 0;  // a single-precision value of the rule, widened
    double m_dCapacity4 = 0;
    int m_nCapacityCode = 0;  // the rule's capacity case
};
