// The composite wharf member's design: the base steps on the precast view
// with the composite case folded out, the composite stages' checks and the
// cast-in-place top steel.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <calcframe/messages.h>
#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/beam_yyl_calc.h>
#include <sectiondesign/liang_jm_ji_suan.h>
#include <sectiondesign/yyl_data.h>

#include "diehe_fold.h"
#include "sectiondesign/mt_diehe_beam_sec_calc.h"

using namespace beamres;
using sectiondesign::wharf::CompositeFold;

namespace {

// The composite stages of the calculator and the member's stage records:
// j = 0 the final stage 0, j = 1 stage 2 (the first layer).
constexpr int kCompStage[2] = {0, 2};

}  // namespace

// Adds the composite stages to the plain check and returns the same codes, -2 for capacity and -3
// for cracking. A precast failure returns at once, before any composite stage is tried.
int CMTDieHeBeamSecCalc::CheckBotAp() {
    SetYZData();
    int result = 0;
    {
        CompositeFold fold(*this, CompositeFold::Mode::kLoads);
        result = CMTBeamSecCalc::CheckBotAp();
    }
    // Passing the code on unchanged lets the search in Calc treat precast and composite failures
    // alike and step to the next diameter.
    if (result <= 0) return result;
    CLiangJMData& d = Data();
    CLiangJMResult& r = Result();
    CBeamYYLData& y = YYLData();
    SetDHData(2);
    Driver().SetZJToYYLCal(r.m_XuanJin);
    y.m_dBaseStrengthRatio = m_dT[0];
    for (int j = 0; j < (TwoLayers() ? 2 : 1); ++j) {
        const int stage = kCompStage[j];
        YYLCalc().m_bBotTension[stage] = 1;
        // Ratio, fifth-loss flag and loads are stored under the stage's own slot, so they must be
        // set before the stage's first check.
        y.m_dStageRatio[stage] = m_dCompRatio[j];
        y.m_bStageSigmal5[stage] = m_bCompSigmal5[j];
        if (stage == 0) {
            d.m_dM2G = m_dM2G[0];
            d.m_dM2Q = m_dM2Q[0];
        } else {
            d.m_dM1G[1] = m_dM1G[1][0];
            d.m_dM1Q[1] = m_dM1Q[1][0];
        }
        for (int g = 0; g < 2; ++g) Loss(Stage(r, stage), 1, g) = m_dCompLoss[j][g];
        // Capacity comes before cracking here, the reverse of the plain check, so a stage failing
        // both reports -2.
        if (m_bCheck[kCapacity] && !Driver().CheckFlexualCapacity()) return -2;
        if (m_bCheck[kBotCrack]) {
            d.m_dM2Gk = m_dM2Gk[0];
            SetDHData(0);
            if (!YYLCalc().CheckAnticrackBotAp(stage, Gamma(Stage(r, stage)))) return -3;
        }
    }
    return result;
}

// The plain check reads case 0 alone, so setting the precast view is enough and no case has to be
// folded out.
int CMTDieHeBeamSecCalc::CheckTopAp() {
    SetYZData();
    return CMTBeamSecCalc::CheckTopAp();
}

// Designs the precast member first and then the cast-in-place top steel. -5 means that the top
// steel failed, and it replaces whatever code the tendon search gave.
int CMTDieHeBeamSecCalc::Calc() {
    SetYZData();
    int result = CMTBeamSecCalc::Calc();
    CLiangJMData& d = Data();
    CLiangJMResult& r = Result();
    SetDHData(0);
    Driver().CalGamma(1);
    // Overwrites the gamma the plain design stored for stage 0 with that of stage 1, so the
    // area-based steps called later use this one.
    m_dGamma = Gamma(Stage(r, 1));
    // Evaluated even after a failed tendon search. With the crack width check off, CalTopAs isn't
    // called and the layers keep the areas already in the result.
    if (m_bCheck[kCrackWidth] && CalTopAs() != 1) {
        result = -5;
        tell_error(0, "计算上侧(现浇层)裂缝失败!");
    }
    if (result <= 0) {
        // A failed design leaves no layer bars behind: texts, member areas and the areas in the
        // result are all cleared, so an earlier run's values can't show up.
        for (int i = 0; i < 2; ++i) {
            m_LayerBars[i].m_szOneEdgePJ.clear();
            m_LayerBars[i].m_dArea = 0;
            m_dLayerArea[i] = 0;
            SideTotal(r, i + 2) = 0;
        }
        return result;
    }
    for (int i = 0; i < m_nLayerCount && i < 2; ++i) {
        // Layer 0 goes with the final stage 0 and layer 1 with stage 2.
        Driver().CalGamma(i == 0 ? 0 : 2);
        m_dLayerGamma[i] = Gamma(Stage(r, i == 0 ? 0 : 2));
        const double dia = d.m_nZJD[i + 2];
        const double one = std::numbers::pi * dia * dia / 4;
        // Area over the area of one bar gives the number of bars: at 16 mm one bar has 201 mm², so
        // 1005 mm² make 5. A diameter of 0 gives no bars instead of a division by zero.
        SetLayerBars(i, one > 0 ? SideTotal(r, i + 2) / one : 0.0);
    }
    // The plain design already ran this step, but before the layer bars were known; it is repeated
    // now that they are set.
    CalFlexualCapacityAp();
    return result;
}

// Takes the larger of two demands: the precast cases with the composite one folded out, and the
// composite member under its own shears. Kind, cross-beam flag and number of layers are restored
// at the end because the views set in between change them.
int CMTDieHeBeamSecCalc::CalAsvs() {
    CLiangJMData& d = Data();
    CLiangJMResult& r = Result();
    const int keptKind = d.m_nKind, keptTwo = d.m_bCrossBeam, keptLayers = YYLCalc().m_nLayers;
    if (m_nCaseCount > 1) {
        SetYZData();
        CompositeFold fold(*this, CompositeFold::Mode::kCount);
        CMTBeamSecCalc::CalAsvs();
    } else {
        // With a single case the plain step, which would reset the maximum, is skipped, so it is
        // reset here.
        m_dAsvsMax = 0;
    }
    SetDHData(2);
    // The composite shears go in through the fields per layer below, so the plain loads of the
    // last precast case must not remain.
    d.m_fM = d.m_fT = d.m_fV = 0;
    for (int i = 0; i < m_nLayerCount && i < 2; ++i) {
        d.m_dV1G[i] = m_dV1G[i];
        d.m_dV1Q[i] = m_dV1Q[i];
        d.m_dM1G[i] = d.m_dM1Q[i] = 0;
    }
    d.m_dV2G = m_dV2G;
    d.m_dV2Q = m_dV2Q;
    // The stirrups are taken over just when the composite demand is greater: 1.1 against a precast
    // 0.8 replaces both area and stirrups, 0.7 leaves them.
    if (Driver().CalAsvs() > 0 && TotalStirrups(r) > m_dAsvsMax) {
        m_dAsvsMax = TotalStirrups(r);
        m_GuJin = r.m_XuanJin.m_GuJin;
    }
    d.m_nKind = keptKind;
    d.m_bCrossBeam = keptTwo;
    YYLCalc().m_nLayers = keptLayers;
    return 1;
}

// ---- area-based steps ----

int CMTDieHeBeamSecCalc::CalAnticrackBotAp() {
    int result = 1;
    if (IsSlab() && m_nCaseCount > 2) {
        SetYZData();
        CompositeFold fold(*this, CompositeFold::Mode::kCount);
        result = CMTBeamSecCalc::CalAnticrackBotAp();
    }
    CLiangJMResult& r = Result();
    SetDHData(0);
    Gamma(Stage(r, 0)) = m_dLayerGamma[0];
    Gamma(Stage(r, 1)) = m_dLayerGamma[1];
    const int last = m_nCaseCount - 1;
    // Zeroed before the driver call so that a failure reads 0. Unlike in the plain step a failure
    // doesn't end the method; the final stage is still worked out and the result becomes 0.
    m_dBotApCrack[last] = m_dStage1CrackAp = 0;
    if (Driver().CalAnticrackBotAp(1)) m_dBotApCrack[last] = m_dStage1CrackAp = TendonTotal(r, 0);
    else result = 0;
    m_dFinalCrackAp = 0;
    if (Driver().CalAnticrackBotAp(0)) m_dFinalCrackAp = TendonTotal(r, 0);
    else result = 0;
    return result;
}

// Extends the plain step's maximum by the composite stages, so CalAnticrackTopAp works with the
// largest value of all of them.
int CMTDieHeBeamSecCalc::CalBotSigmapc() {
    if (IsSlab() && m_nCaseCount > 2) {
        SetYZData();
        CompositeFold fold(*this, CompositeFold::Mode::kCount);
        CMTBeamSecCalc::CalBotSigmapc();
    }
    CLiangJMResult& r = Result();
    CBeamYYLData& y = YYLData();
    CBeamYYLCalc& calc = YYLCalc();
    SetDHData(0);
    // Stages 0 and 1 exist for one layer as well; stage 2 needs the second.
    const int stages = TwoLayers() ? 3 : 2;
    for (int stage = 0; stage < stages; ++stage) {
        CBeamSectionResult& rec = Stage(r, stage);
        for (int g = 0; g < 2; ++g) {
            if (y.m_bTotalLossGiven) {
                Loss(rec, 1, g) = y.m_dTotalLoss[g];
            } else {
                calc.m_dSigmal5[stage][g] = calc.GetSigmal5(stage, g, nullptr);
                // The loss goes to the calculator and to the stage record in one statement. Both
                // are filled for all stages before the first GetBotSigmapc call below.
                Loss(rec, 1, g) = calc.m_dSigmal[stage][g] = std::max(
                    y.m_dMinLoss[g], m_dSigmal1[g] + m_dSigmal3[g] + m_dSigmal4[g] + calc.m_dSigmal5[stage][g]);
            }
        }
    }
    const int last = m_nCaseCount - 1;
    m_dBotSigmapc[last] = Driver().GetBotSigmapc(1);
    m_dBotSigmapcMax = std::max(m_dBotSigmapcMax, m_dBotSigmapc[last]);
    if (TwoLayers()) {
        m_dStage2Sigmapc = Driver().GetBotSigmapc(2);
        m_dBotSigmapcMax = std::max(m_dBotSigmapcMax, m_dStage2Sigmapc);
    }
    m_dStage0Sigmapc = Driver().GetBotSigmapc(0);
    m_dBotSigmapcMax = std::max(m_dBotSigmapcMax, m_dStage0Sigmapc);
    return 1;
}

// Works through both columns of moments, the second just when the first succeeded. On failure the
// last case and the final area are both 0, and the driver's code is returned.
int CMTDieHeBeamSecCalc::CalFlexualCapacityBotAp() {
    if (IsSlab() && m_nCaseCount > 2) {
        SetYZData();
        CompositeFold fold(*this, CompositeFold::Mode::kCount);
        CMTBeamSecCalc::CalFlexualCapacityBotAp();
    }
    CLiangJMData& d = Data();
    CLiangJMResult& r = Result();
    SetDHData(0);
    // Loads one column of both first-stage rows and of the second-stage moments, so that no part
    // of the other column stays in the data.
    auto loads = [&](int p) {
        for (int row = 0; row < 2; ++row) {
            d.m_dM1G[row] = m_dM1G[row][p];
            d.m_dM1Q[row] = m_dM1Q[row][p];
        }
        d.m_dM2G = m_dM2G[p];
        d.m_dM2Q = m_dM2Q[p];
    };
    loads(0);
    int result = Driver().CalFlexualCapacityBotAp();
    if (result == 1) {
        loads(1);
        result = Driver().CalFlexualCapacityBotAp();
    }
    const int last = m_nCaseCount - 1;
    m_dBotApCapacity[last] = m_dFinalCapacityAp = result == 1 ? TendonTotal(r, 0) : 0.0;
    return result;
}

// Runs the driver for the same three pairs of moment and alpha value as the crack width check, on
// the second column, where the top is in tension. A failed pair turns the result to 0 without
// stopping the others. Calc then reads the layers' areas from the result.
int CMTDieHeBeamSecCalc::CalTopAs() {
    CLiangJMData& d = Data();
    CBeamYYLData& y = YYLData();
    SetDHData(1);
    d.m_dAlpha3C = m_dAlpha3C;
    d.m_dM1Gk[1] = m_dM1Gk[1][1];
    d.m_dM1Qk[1] = m_dM1Qk[1][1];
    d.m_dM2G = m_dM2G[1];
    d.m_dM2Q = m_dM2Q[1];
    d.m_dM2Gk = m_dM2Gk[1];
    const double moments[3] = {m_dM2Qk[1], m_dCompCrackM3[1], m_dM2Qq[1]};
    int result = 1;
    for (int k = 0; k < 3; ++k) {
        d.m_dAlpha3 = m_dAlpha3[k];
        y.m_dM2Qk = moments[k];
        if (k == 2) d.m_dM2Qq = moments[k];
        if (Driver().CalCompositeTopAs() != 1) result = 0;
    }
    return result;
}

// The plain step needs the precast view. Afterwards the composite kind, cross-beam flag and layers
// are set from the member itself, not from saved values, so the data leaves here in the composite
// view whatever it was before.
int CMTDieHeBeamSecCalc::CalAnticrackTopAp() {
    CLiangJMData& d = Data();
    SetYZData();
    const int result = CMTBeamSecCalc::CalAnticrackTopAp();
    d.m_nKind = IsSlab() ? 3 : 1;
    d.m_bCrossBeam = TwoLayers() ? 1 : 0;
    YYLCalc().m_nLayers = m_nLayerCount;
    return result;
}

// Fills the capacity areas in two parts: the precast cases through the plain step, then the
// composite stages from a single run of the driver. The value returned is that of the composite
// run.
int CMTDieHeBeamSecCalc::CalFlexualCapacityAp() {
    CLiangJMData& d = Data();
    CLiangJMResult& r = Result();
    CLiangXuanJinRes& sel = r.m_XuanJin;
    const int keptKind = d.m_nKind, keptTwo = d.m_bCrossBeam, keptLayers = YYLCalc().m_nLayers;
    SetYZData();
    {
        CompositeFold fold(*this, CompositeFold::Mode::kCount);
        CMTBeamSecCalc::CalFlexualCapacityAp();
    }
    // What the composite capacity design changes, put back afterwards.
    double keptNeed[4], keptApNeed[2], keptAp[2];
    std::copy(std::begin(r.m_dAsNeed), std::end(r.m_dAsNeed), keptNeed);
    std::copy(std::begin(r.m_dApNeed), std::end(r.m_dApNeed), keptApNeed);
    std::copy(std::begin(r.m_dAp), std::end(r.m_dAp), keptAp);
    // Copies of all four edges and both tendon groups, since the run below goes over the whole
    // composite section; the plain step saves just two edges.
    CZongJinOneEdge keptEdges[6] = {sel.m_OneEdge[0], sel.m_OneEdge[1], sel.m_OneEdge[2],
                                    sel.m_OneEdge[3], sel.m_BotYYL,     sel.m_TopYYL};
    SetDHData(0);
    for (int row = 0; row < 2; ++row) {
        d.m_dM1G[row] = m_dM1G[row][0];
        d.m_dM1Q[row] = m_dM1Q[row][0];
    }
    d.m_dM2G = m_dM2G[0];
    d.m_dM2Q = m_dM2Q[0];
    const int keptStep = Driver().m_nCalStep;
    Driver().m_nCalStep = 2;
    const int result = Driver().Cal_LiangJM() == 1 ? 1 : 0;
    // Restored right after the run so that no later step works with the changed setting.
    Driver().m_nCalStep = keptStep;
    CBeamSectionResult& final0 = Stage(r, 0);
    m_dCompCapacity[0][0] = StageBottomAp(final0);
    m_dCompCapacity[0][1] = StageTopAp(final0);
    m_dCompCapacity[0][2] = Mu(final0);
    const int last = m_nCaseCount - 1;
    // The fold kept the last case out of the plain step, so its entries come from stage 1 of the
    // composite run.
    m_dCapBotAp[last] = StageBottomAp(Stage(r, 1));
    m_dCapTopAp[last] = StageTopAp(Stage(r, 1));
    if (TwoLayers()) {
        CBeamSectionResult& s2 = Stage(r, 2);
        m_dCompCapacity[1][0] = StageBottomAp(s2);
        m_dCompCapacity[1][1] = StageTopAp(s2);
        m_dCompCapacity[1][2] = Mu(s2);
    }
    std::copy(std::begin(keptNeed), std::end(keptNeed), r.m_dAsNeed);
    std::copy(std::begin(keptApNeed), std::end(keptApNeed), r.m_dApNeed);
    std::copy(std::begin(keptAp), std::end(keptAp), r.m_dAp);
    for (int i = 0; i < 4; ++i) sel.m_OneEdge[i] = keptEdges[i];
    sel.m_BotYYL = keptEdges[4];
    sel.m_TopYYL = keptEdges[5];
    // The views set above changed these three; the caller gets back the view it came with.
    d.m_nKind = keptKind;
    d.m_bCrossBeam = keptTwo;
    YYLCalc().m_nLayers = keptLayers;
    return result;
}
