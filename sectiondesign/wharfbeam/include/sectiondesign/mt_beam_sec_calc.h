#pragma once
// CMTBeamSecCalc: one prestressed precast wharf member (a beam, or a slab
// strip of 1 m) designed and checked through its history, for the wharf
// design programs that fill its inputs and call CalcAndChecking. Case 0 is
// tensioning and release; a slab's case 1 is lifting; the construction case
// k is 1 for a beam and 2 for a slab; the last case (count − 1) carries the
// service crack widths, the inclined-section check and the minimum
// prestress. Every case runs on stage 0 of the calculator (no layers) with
// the case's strength ratio and σl5 flag. Lengths mm, moments kN·m, forces
// kN, stresses N/mm², areas mm² (a slab's per metre).
//
// The object owns the design driver, its member data and result, the
// prestress input and the prestressed beam calculator, linked as the
// driver expects. The inputs reach the landed records as follows (a place
// whose landed member is uncertain is marked "?"):
//
//   | input / place                               | landed member                          |
//   |---------------------------------------------|----------------------------------------|
//   | first record's three integers (1, 0, 1)      | m_bShear, m_bCrack, m_bTorsion ?       |
//   | the option hiding M1 (1), the one after (0)  | m_bSingleM, m_nOptionC                 |
//   | member kind slab / beam, slab option         | m_nKind 2 / 0, m_nSlabType, m_nBeamType|
//   | shape, b, h, flanges, ledge, haunches        | m_nShape, m_fb, m_fh, m_fbf, m_fbf1,   |
//   |                                              | m_fbf2, m_fhf, m_fhf1, m_fhf2, m_fdh,  |
//   |                                              | m_fdh1                                 |
//   | member option (third record's first integer) | m_nOptionA                             |
//   | single reinforcement                         | m_nPJMode                              |
//   | as, a's                                      | m_dAs[0], m_dAs[1]                     |
//   | concrete grade (both fields)                 | m_nConGrade, m_nConGrades[0]           |
//   | bottom, top bar grades; stirrup grade, legs  | m_nZJGrade[0], [1]; m_nGJGrade, m_nGJLegs |
//   | bar diameters (three fields each)            | m_nZJDMin/D/DMax[0], [1]               |
//   | stirrup diameter, spacing (three fields)     | m_nGJD[0..2], m_nGJS[0..2]             |
//   | member options 2 and 3                       | none: kept here, not passed ?          |
//   | bent-up bars                                 | m_Asb                                  |
//   | cover; member value (fifth record's second)  | m_dCover[0]; m_dCover[1]               |
//   | α1, α2, α3 construction, α3 service, limit   | m_fAlpha1, m_fAlpha2, m_dAlpha3C,      |
//   |                                              | m_dAlpha3, m_fWlim                     |
//   | prestressed; bottom and top bar counts       | m_bYYL; m_nZJNum[0], m_nZJNum[1]       |
//   | design M, V, T; crack-check moment           | m_fM, m_fV, m_fT; m_fMq                |
//   | tensioning, steel kind, strength index       | m_nMethod, m_nSteelKind, m_nClass      |
//   | a, l, Δt, over-tensioning and its factor     | m_dAnchorDeform, m_dAnchorDist,        |
//   |                                              | m_dDeltaT, m_bOverTension,             |
//   |                                              | m_dOverTensionFactor                   |
//   | relaxation, detailed losses, φ∞, εcs∞, env.  | m_nRelaxType, m_bTimeLoss, m_dPhi,     |
//   |                                              | m_dEpsCs, m_nEnvKind                   |
//   | total loss given; per group ap, the first    | m_bTotalLossGiven; m_dap, m_nDMin,     |
//   | integer, diameter, count, σcon ratio, given  | m_nD, m_nNum, m_dConCoef,              |
//   | and minimum total loss                       | m_dTotalLoss, m_dMinLoss               |
//   | cracks allowed, crack grade, αct             | m_bCrackAllowed, m_nCrackGrade,        |
//   |                                              | m_dAlphaCt                             |
//   | prestress value (second double after the     | m_dVk ?                                |
//   | cracks-allowed flag)                         |                                        |
//   | design-or-check flag of the prestress input  | m_bDiameterGiven ?                     |
//   | strength ratio at transfer; stage 0's ratio  | m_dBaseStrengthRatio; m_dStageRatio[0],|
//   | and σl5 flag; Mk of the anticrack checks     | m_bStageSigmal5[0]; m_dMk              |

#include <memory>
#include <string>

#include <calcframe/text_file.h>
#include <sectiondesign/anticrack_res.h>
#include <sectiondesign/asb_steel.h>
#include <sectiondesign/bar_records.h>

#include "sectiondesign_export.h"

class CBeamYYLCalc;
class CBeamYYLData;
class CLiangJMData;
class CLiangJMJiSuan;
class CLiangJMResult;

class SECTIONDESIGN_EXPORT CMTBeamSecCalc {
public:
    static constexpr int kMaxCases = 5;
    // Check switches, in the order of m_bCheck.
    enum Check {
        kCrackWidth = 0,
        kInclinedCrack = 1,
        kTopMinimum = 2,
        kBotMinimum = 3,
        kCapacity = 4,
        kTopCrack = 5,
        kBotCrack = 6,
        kChecks = 7,
    };

    // Builds and links the owned objects; the defaults below.
    CMTBeamSecCalc();
    virtual ~CMTBeamSecCalc();
    CMTBeamSecCalc(const CMTBeamSecCalc&) = delete;
    CMTBeamSecCalc& operator=(const CMTBeamSecCalc&) = delete;

    // Initialize; in prestress mode 1 Calc (its result is returned), in
    // mode 2 the given tendons; then CheckingCalc in every mode. 1 when
    // nothing is designed.
    virtual int CalcAndChecking();
    // The inputs into the member data and the prestress input (the case
    // count brought into 1..5 first).
    virtual void Initialize();
    // Designs the tendons: 1 success, 0 the stirrups failed, −2 the
    // capacity, −3 the bottom crack resistance, −4 the top crack resistance
    // at transfer (the code of the last check run).
    virtual int Calc();
    // Computes and checks every case into the result fields; 1.
    virtual int CheckingCalc();
    // The summary of the designed tendon areas; nothing for a null file.
    virtual void SaveResFile(calcframe::TextFile* f);

    // The owned objects, for the caller's inspection.
    CLiangJMJiSuan& Driver() const { return *m_pDriver; }
    CLiangJMData& Data() const { return *m_pData; }
    CLiangJMResult& Result() const { return *m_pResult; }
    CBeamYYLData& YYLData() const { return *m_pYYLData; }
    CBeamYYLCalc& YYLCalc() const { return *m_pCalc; }

    // ---- inputs ----
    std::string m_strName;
    int m_nMemberKind = 0;         // 1 slab, else beam
    int m_nShape = 0;
    double m_dB = 1000, m_dH = 1000;
    double m_dBotFlangeB = 0, m_dTopFlangeB = 0, m_dLedgeB = 0;
    double m_dBotFlangeH = 0, m_dTopFlangeH = 0, m_dLedgeH = 0;
    double m_dBotHaunch = 0, m_dTopHaunch = 0;
    int m_nCaseCount = 1;          // 1..5 after Initialize
    int m_nMemberOption = 0;
    int m_nSingleRein = 0;
    double m_dAs = 35, m_dAsC = 35;
    int m_nConGrade = 30;
    int m_nBotBarGrade = 1, m_nTopBarGrade = 1, m_nStirrupGrade = 1;
    int m_nStirrupLegs = 2;
    int m_nTopBarDia = 10, m_nBotBarDia = 10, m_nStirrupDia = 10;
    int m_nStirrupSpacing = 200;
    int m_nMemberOption2 = 0;
    CAsbSteel m_Asb;
    int m_nMemberOption3 = 1;
    double m_dCover = 10;
    double m_dMemberValue = 10;
    double m_dAlpha1 = 1.0, m_dAlpha2 = 1.0;
    double m_dAlpha3C = 1.0;                     // cases before the last
    double m_dAlpha3[3] = {1.5, 1.5, 1.5};       // the last case's three widths
    double m_dWlim = 0.8;
    int m_nPrestressMode = 1;      // 0 none, 1 design, 2 check the given tendons
    int m_nMethod = 0;             // 0 pretensioned, 1 post-tensioned
    int m_nTopBarCount = 2;        // slab: per metre
    int m_nSteelKind = 4, m_nSteelClass = 0;
    double m_dap[2] = {35, 35};    // per group (0 bottom, 1 top)
    int m_nGroupInt[2][2] = {{8, 50}, {8, 50}};  // [g][0] into the input, [g][1] unused
    int m_nTendonDia[2] = {10, 10};
    int m_nTendonCount[2] = {2, 2};  // slab: per metre
    int m_bCaseSigmal5[kMaxCases] = {0, 0, 0, 0, 0};
    double m_dAnchorDeform = 0, m_dAnchorDist = 0, m_dDeltaT = 0;
    int m_bOverTension = 0;
    double m_dOverTensionFactor = 1.0;
    int m_nRelaxType = 0, m_bTimeLoss = 0;
    double m_dPhi = 1.0, m_dEpsCs = 0.0001;
    int m_nEnvKind = 1;
    int m_bTotalLossGiven = 0;
    double m_dConCoef[2] = {0.75, 0.75};
    double m_dTotalLoss[2] = {100, 100};
    double m_dMinLoss[2] = {100, 100};
    int m_bCrackAllowed = 1;       // no top tendons
    int m_nCrackGrade = 0;
    double m_dAlphaCt = 1.0;
    double m_dPrestressValue = 0;
    int m_bCheck[kChecks] = {1, 1, 1, 1, 1, 1, 1};
    double m_dM[kMaxCases][2] = {};   // [case][0 bottom in tension, 1 top]
    double m_dV[kMaxCases] = {};
    double m_dMk[kMaxCases][2] = {};
    double m_dVk = 0;
    double m_dMq[kMaxCases][2] = {};
    double m_dCrackM3[2] = {};        // [1]: the last case's second crack-width moment
    double m_dT[kMaxCases] = {0.75, 0.75, 0.75, 0.75, 0.75};
    double m_dSpare[kMaxCases][2] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};

    // ---- results ----
    double m_dGamma = 1.0;
    double m_dAsvsMax = 0;
    int m_nShearGouZao = 0;
    int m_bShearSectionOk = 1;
    CGuJin m_GuJin;
    CZongJinOneEdge m_TopBars;
    double m_dTopBarArea = 0;
    CZongJinOneEdge m_Tendons[2];
    double m_dTendonArea[2] = {};
    CZongJinOneEdge m_SpareBars;
    double m_dSigmaCon[2] = {}, m_dSigmal1[2] = {}, m_dSigmal3[2] = {}, m_dSigmal4[2] = {};
    double m_dSigmal5[kMaxCases][2] = {};
    int m_bSigmapcOk[kMaxCases][2] = {};
    double m_dA0[kMaxCases] = {}, m_dI0[kMaxCases] = {};
    double m_dY0[kMaxCases][2] = {}, m_dW0[kMaxCases][2] = {};
    double m_dLossI[kMaxCases][2] = {}, m_dLoss[kMaxCases][2] = {};
    double m_dSigmap0[kMaxCases][2][2] = {};  // [case][0 first batch, 1 all][group]
    double m_dSigmapc[kMaxCases][2][2] = {};  // [case][0 first batch, 1 all][side]
    double m_dNp0[kMaxCases][2] = {}, m_dEp0[kMaxCases][2] = {};
    double m_dMcr = 0;  // kN·m
    double m_dMu[kMaxCases][2] = {}, m_dKsi[kMaxCases][2] = {}, m_dKsib[kMaxCases][2] = {};
    int m_bKsiOk[kMaxCases][2] = {}, m_bMuOk[kMaxCases][2] = {};
    double m_dSigmaC[kMaxCases] = {}, m_dSigmaT[kMaxCases] = {};
    int m_bBotMinOk = 0;
    int m_bTopMinOk[kMaxCases] = {}, m_bTopCrackOk[kMaxCases] = {}, m_bBotCrackOk[kMaxCases] = {};
    double m_dSigmaCk[kMaxCases] = {}, m_dSigmaCq[kMaxCases] = {};
    int m_nKangLieNum = 0;
    int m_nKangLieValue = 0;
    CMTXJMKangLieRes m_KangLie[4];
    // Crack widths of the cases k .. count − 2 (at s − k), and the last
    // case's three.
    double m_dWidth[kMaxCases] = {}, m_dSteelStress[kMaxCases] = {};
    int m_bWidthOk[kMaxCases] = {}, m_bStressOk[kMaxCases] = {};
    double m_dLastWidth[3] = {}, m_dLastSteelStress[3] = {};
    int m_bLastWidthOk[3] = {}, m_bLastStressOk[3] = {};
    double m_dLastCrackExtra[2] = {};  // Ate and ρte of the first
    double m_dBotApCrack[kMaxCases] = {};
    double m_dBotSigmapc[kMaxCases] = {};
    double m_dBotSigmapcMax = 0;
    double m_dBotApCapacity[kMaxCases] = {};
    double m_dTopApCrack = 0;
    double m_dCapBotAp[kMaxCases] = {}, m_dCapTopAp[kMaxCases] = {};

protected:
    virtual int CalAsvs();
    virtual int CheckBotAp();
    virtual int CheckTopAp();
    virtual int CalAnticrackBotAp();
    virtual int CalBotSigmapc();
    virtual int CalFlexualCapacityBotAp();
    virtual int CalTopAs();
    virtual int CalAnticrackTopAp();
    virtual int CalFlexualCapacityAp();
    // 0 the top bars; 1 the tendons; 2 both, the tendons with their given
    // diameters.
    void SetRealRein(int mode);
    void ClearMemory();
    void CalSigmalExceptSigmal5();

    bool IsSlab() const { return m_nMemberKind == 1; }
    // The first case with a crack width: 2 for a slab, 1 for a beam.
    int CrackCase() const { return IsSlab() ? 2 : 1; }
    // The case's total losses of both groups, as the calculator takes them.
    const double* CaseLosses(int s) const { return m_dLoss[s]; }
    // The count a diameter list takes for a group: a slab's one tendon every
    // 1000 / count mm.
    int ListCount(int group) const;
    // Stage 0 of the prestress input takes the case's ratio and σl5 flag.
    void TakeCase(int s);

    std::unique_ptr<CLiangJMJiSuan> m_pDriver;
    std::unique_ptr<CLiangJMData> m_pData;
    std::unique_ptr<CLiangJMResult> m_pResult;
    std::unique_ptr<CBeamYYLData> m_pYYLData;
    std::unique_ptr<CBeamYYLCalc> m_pCalc;
};
