#pragma once
// CMTDieHeBeamSecCalc: a prestressed precast wharf member with one or two
// cast-in-place layers on top (a composite beam or slab strip). The cases
// of the base describe the precast member alone; the service state is the
// composite section in its stages 0 (all layers) and, with two layers, 2
// (the first layer). The member data is switched between the precast view
// (SetYZData) and the composite view (SetDHData); the base steps run on the
// precast view with the composite case folded out.
//
// Further places on the landed records (see CMTBeamSecCalc's table):
//
//   | input / place                          | landed member                             |
//   |----------------------------------------|-------------------------------------------|
//   | layer i: width, height                 | m_dLayerB[i], m_dLayerH[i]                |
//   | layer i: bars (bar side i + 2): grade, | m_nZJGrade, m_nZJDMin/D/DMax, m_nZJNum,   |
//   | diameter, count, distance              | m_dAs of side i + 2                       |
//   | layer i: bar value (fifth record)      | m_dCover[i + 2]                           |
//   | layer i: concrete grade                | m_nConGrades[i + 1]                       |
//   | row r: V1G, V1Q, M1G, M1Q, M1Gk, M1Qk, | m_dV1G[r], m_dV1Q[r], m_dM1G[r], ...,     |
//   | their torsion fields                   | m_dT1G[r], m_dT1Q[r]                      |
//   | V2G, V2Q, M2G, M2Q, M2Gk, M2Qq, T2G, T2Q| m_dV2G, ..., m_dM2Qq, m_dT2G, m_dT2Q     |
//   | two-layer flag                         | m_bCrossBeam                              |
//   | characteristic second-stage live moment| CBeamYYLData::m_dM2Qk                     |
//   | composite stage j (0, 2): ratio, σl5   | m_dStageRatio, m_bStageSigmal5,           |
//   | flag, relaxation and creep factors     | m_dRelaxFactor, m_dShrinkFactor of it     |

#include <sectiondesign/mt_beam_sec_calc.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT CMTDieHeBeamSecCalc : public CMTBeamSecCalc {
public:
    CMTDieHeBeamSecCalc() = default;
    ~CMTDieHeBeamSecCalc() override = default;

    void Initialize() override;
    // The base design on the precast view, then the cast-in-place top
    // steel: −5 (with its message) when it cannot hold the crack widths.
    int Calc() override;
    int CheckingCalc() override;
    void SaveResFile(calcframe::TextFile* f) override;

    // ---- inputs ----
    int m_nLayerCount = 1;
    double m_dLayerH[2] = {}, m_dLayerB[2] = {};
    double m_dLayerBarDist[2] = {};
    double m_dLayerBarValue[2] = {};
    int m_nLayerBarCount[2] = {2, 2};
    int m_nLayerConGrade[2] = {};
    int m_nLayerBarGrade[2] = {};
    int m_nLayerBarDia[2] = {};
    double m_dV1G[2] = {}, m_dV1Q[2] = {};            // per row
    double m_dM1G[2][2] = {}, m_dM1Q[2][2] = {};      // [row][sign]
    double m_dM1Gk[2][2] = {}, m_dM1Qk[2][2] = {};
    double m_dV2G = 0, m_dV2Q = 0;
    double m_dM2G[2] = {}, m_dM2Q[2] = {};            // per sign
    double m_dM2Gk[2] = {}, m_dM2Qk[2] = {}, m_dM2Qq[2] = {};
    double m_dCompCrackM3[2] = {};
    // Per composite stage (0, 2).
    int m_bCompSigmal5[2] = {1, 1};
    double m_dCompRatio[2] = {1.0, 1.0};
    double m_dCompRelax[2] = {1.0, 1.0}, m_dCompCreep[2] = {1.0, 1.0};

    // ---- results ----
    double m_dLayerArea[2] = {};
    CZongJinOneEdge m_LayerBars[2];
    double m_dLayerGamma[2] = {};
    double m_dCompGamma[2] = {};
    // Per composite stage: the precast section at transfer of the stage.
    double m_dPreA0[2] = {}, m_dPreY0[2] = {}, m_dPreI0[2] = {}, m_dPreW0[2] = {};
    double m_dCompSigmal5[2][2] = {};
    int m_bCompSigmapcOk[2][2] = {};
    double m_dCompLoss[2][2] = {};
    double m_dCompSigmap0[2] = {}, m_dCompSigmapc[2] = {};
    double m_dCompNp0[2] = {}, m_dCompEp0[2] = {};
    // Per stage and sign: Mu, its two verdicts.
    double m_dCompMu[2][2] = {};
    int m_bCompKsiOk[2][2] = {{1, 1}, {1, 1}}, m_bCompMuOk[2][2] = {{1, 1}, {1, 1}};
    double m_dStage2Width = 0, m_dStage2Stress = 0;
    int m_bStage2WidthOk = 1, m_bStage2StressOk = 1;
    double m_dFinalWidth[3] = {}, m_dFinalStress[3] = {};
    int m_bFinalWidthOk[3] = {1, 1, 1}, m_bFinalStressOk[3] = {1, 1, 1};
    double m_dCompSigmaCk[2] = {}, m_dCompSigmaCq[2] = {};
    int m_bCompBotCrackOk[2] = {1, 1};
    double m_dCompA0[2] = {}, m_dCompY0[2] = {}, m_dCompI0[2] = {}, m_dCompW0[2] = {};
    double m_dStage1CrackAp = 0, m_dFinalCrackAp = 0;
    double m_dStage2Sigmapc = 0, m_dStage0Sigmapc = 0;
    double m_dFinalCapacityAp = 0;
    double m_dCompCapacity[2][3] = {};  // stage 0, stage 2: bottom Ap, top Ap, Mu

protected:
    int CalAsvs() override;
    int CheckBotAp() override;
    int CheckTopAp() override;
    int CalAnticrackBotAp() override;
    int CalBotSigmapc() override;
    int CalFlexualCapacityBotAp() override;
    int CalTopAs() override;
    int CalAnticrackTopAp() override;
    int CalFlexualCapacityAp() override;
    // The layer's top bars from a count per beam or bars per metre: a
    // slab's spacing 1000 / count truncated, a beam's count rounded up;
    // none without a count or a diameter.
    void SetLayerBars(int layer, double count);

private:
    // The precast view: composite kinds back to beam and slab, no layers.
    void SetYZData();
    // The composite view with the load set 0, 1 or 2.
    void SetDHData(int loadSet);
    // The prestress input's ratios and factors of the composite stages.
    void TakeCompositeStages();
    bool TwoLayers() const { return m_nLayerCount > 1; }
};
