#pragma once
// Named places of the beam result. The result record keeps its quantities
// in fields fixed by position (the result file's order); the design driver
// and everything after it reach them only through these names.

#include <calcframe/var_store.h>
#include <sectiondesign/liang_jm_result.h>
#include <sectiondesign/section_result.h>

namespace beamres {

// Required areas the selection covers, by bar side (0 bottom, 1 top, 2 top
// of the first cast-in-place layer, 3 of the second), mm².
inline double& SideTotal(CLiangJMResult& r, int side) { return r.m_dAsNeed[side]; }
inline double& BottomTotal(CLiangJMResult& r) { return r.m_dAsNeed[0]; }
inline double& TopTotal(CLiangJMResult& r) { return r.m_dAsNeed[1]; }
// Tendon totals and tendon areas: 0 bottom, 1 top.
inline double& TendonTotal(CLiangJMResult& r, int group) { return r.m_dApNeed[group]; }
inline double& TendonArea(CLiangJMResult& r, int group) { return r.m_dAp[group]; }
// −1 none, 0 top, 1 bottom, 2 both.
inline int& TendonPlacement(CLiangJMResult& r) { return r.m_nYYLEdges; }
inline int& DesignStatus(CLiangJMResult& r) { return r.m_nCalcStatus; }
inline int& SelectStatus(CLiangJMResult& r) { return r.m_nSelectStatus; }
inline int& DesignMode(CLiangJMResult& r) { return r.m_nFlag; }
inline int& OrdinaryBeam(CLiangJMResult& r) { return r.m_nValue; }
// The chosen bars of a bar side (0 bottom, 1 top): the crack check of given
// steel reads their area and notation.
inline CZongJinOneEdge& SelectedEdge(CLiangJMResult& r, int side) { return r.m_XuanJin.m_OneEdge[side]; }
// Bar-centroid distances used by the design, by bar side.
inline double& SideAs(CLiangJMResult& r, int side) { return r.m_das[side]; }
// Composite members: 1 the precast a′, 2 the composite a′, 3 the composite
// a′ kept after the final stage.
inline double& FinalStageTopAs(CLiangJMResult& r) { return r.m_das[3]; }

// Flexure areas before the combination (mm²), stirrups per metre (mm²/m).
inline float& BottomArea(CLiangJMResult& r) { return r.m_fCompAs[0]; }
inline float& TopArea(CLiangJMResult& r) { return r.m_fCompAs[1]; }
inline float& ShearStirrups(CLiangJMResult& r) { return r.m_fCompAs[2]; }
inline float& BottomFlangeTorsionBars(CLiangJMResult& r) { return r.m_fCompAs[3]; }
inline float& WebTorsionBars(CLiangJMResult& r) { return r.m_fCompAs[4]; }
inline float& TopFlangeTorsionBars(CLiangJMResult& r) { return r.m_fCompAs[5]; }
inline float& TorsionStirrups(CLiangJMResult& r) { return r.m_fCompAs[6]; }
inline float& LedgerTopArea(CLiangJMResult& r) { return r.m_fCompAs[7]; }

// Demands of the selection besides the side totals.
inline float& TotalStirrups(CLiangJMResult& r) { return r.m_fAs[0]; }
inline float& TopFlangeBars(CLiangJMResult& r) { return r.m_fAs[1]; }
inline float& TopFlangeStirrups(CLiangJMResult& r) { return r.m_fAs[2]; }
inline float& BottomFlangeBars(CLiangJMResult& r) { return r.m_fAs[3]; }
inline float& BottomFlangeStirrups(CLiangJMResult& r) { return r.m_fAs[4]; }
inline float& SideBars(CLiangJMResult& r) { return r.m_fAs[5]; }

// Flexure quantities: calculated and minimum area of the bottom, then of
// the top face; calculated and minimum shear stirrups (mm²/m).
inline double& BottomCalcAs(CLiangJMResult& r) { return r.m_dCalcAs[0]; }
inline double& BottomMinAs(CLiangJMResult& r) { return r.m_dCalcAs[1]; }
inline double& TopCalcAs(CLiangJMResult& r) { return r.m_dCalcAs[2]; }
inline double& TopMinAs(CLiangJMResult& r) { return r.m_dCalcAs[3]; }
inline double& CalcStirrups(CLiangJMResult& r) { return r.m_dCalcAsv[0]; }
inline double& MinStirrups(CLiangJMResult& r) { return r.m_dCalcAsv[1]; }

inline float& CapacityMu(CLiangJMResult& r) { return r.m_fCapacity[0]; }
inline float& CapacityVu(CLiangJMResult& r) { return r.m_fCapacity[1]; }
inline float& CapacityTu(CLiangJMResult& r) { return r.m_fCapacity[2]; }
// Capacity codes of a prestressed composite member's check (calculation
// step 3): 0 the composite section, 1 the precast section, 2 a third that
// the check leaves at 1.
inline int& CapacityCode(CLiangJMResult& r, int which) { return which < 2 ? r.m_nValue14[which] : r.m_nValueOne; }

// Losses and control stress of the tendon groups (0 bottom, 1 top).
inline double& Sigmal1(CLiangJMResult& r, int group) { return r.m_dTable[0][0][group]; }
inline double& Sigmal3(CLiangJMResult& r, int group) { return r.m_dTable[0][1][group]; }
inline double& ResultSigmal4(CLiangJMResult& r, int group) { return r.m_dTable[1][0][group]; }
inline double& SigmaCon(CLiangJMResult& r, int group) { return r.m_dTable[1][1][group]; }
// The precast section of a composite stage (slot 0 stage 0, slot 1 stage
// 2): 0 A0, 1 I0, 2 and 3 y0 of the bottom and top fibres, 4 and 5 W0.
inline double& PrecastSection(CLiangJMResult& r, int slot, int field) { return r.m_dWork[5 + 6 * slot + field]; }
// Checks of a prestressed design: Mcr (kN·m) and the verdicts of the top
// minimum steel, the bottom minimum prestress and the top crack resistance.
inline double& Mcr(CLiangJMResult& r) { return r.m_dWork[17]; }
inline double& TopMinOk(CLiangJMResult& r) { return r.m_dWork[18]; }
inline double& BotMinOk(CLiangJMResult& r) { return r.m_dWork[19]; }
inline double& TopAntiCrackOk(CLiangJMResult& r) { return r.m_dWork[20]; }

// Construction-rule flags of bar sides 0 to 3 and (4) the stirrups, kept in
// the driver's working block.
inline constexpr int kGouZaoStirrups = 4;
inline int GouZao(const CLiangJMResult& r, int which) { return static_cast<int>(r.m_dWork[which]); }
inline void SetGouZao(CLiangJMResult& r, int which, int flag) { r.m_dWork[which] = flag; }

// Stores of the result: the two verdict stores, the bending and shear
// totals of the second-moment pass, and the verdict copies of that pass.
inline CVarStore& Verdicts(CLiangJMResult& r) { return r.m_Vars[0]; }
inline CVarStore& Verdicts2(CLiangJMResult& r) { return r.m_Vars[1]; }
inline CVarStore& BendingTotals(CLiangJMResult& r) { return r.m_Vars[2]; }
inline CVarStore& ShearTotals(CLiangJMResult& r) { return r.m_Vars[3]; }
inline CVarStore& SecondVerdicts(CLiangJMResult& r) { return r.m_Vars[4]; }
inline CVarStore& SecondVerdicts2(CLiangJMResult& r) { return r.m_Vars[5]; }

// Section records: the one of a non-composite member, or of a composite
// stage (0 use, 1 precast, 2 precast with the first layer).
inline CBeamSectionResult& Section(CLiangJMResult& r) { return r.m_SectionRes; }
inline CBeamSectionResult& Stage(CLiangJMResult& r, int stage) { return r.m_StageRes[stage]; }

// Places of a section record. The file keeps the bending store, σs, wmax,
// A0, σck, σcq and the width verdict.
inline CVarStore& Bending(CBeamSectionResult& s) { return s.m_Vars[1]; }
inline CVarStore& Shear(CBeamSectionResult& s) { return s.m_Vars[0]; }
// Crack check: effective tension area Ate and ρte (not stored), σs, wmax.
inline double& Ate(CBeamSectionResult& s) { return s.m_dFirst[0]; }
inline double& RhoTe(CBeamSectionResult& s) { return s.m_dFirst[1]; }
inline double& SigmaS(CBeamSectionResult& s) { return s.m_dFirst[2]; }
inline double& Wmax(CBeamSectionResult& s) { return s.m_dFirst[3]; }
inline double& A0(CBeamSectionResult& s) { return s.m_dFirst[4]; }
inline double& SigmaCk(CBeamSectionResult& s) { return s.m_dMaterial[3]; }
inline double& SigmaCq(CBeamSectionResult& s) { return s.m_dMaterial[4]; }
inline int& WidthOk(CBeamSectionResult& s) { return s.m_bState[2]; }
inline double& RhoMin(CBeamSectionResult& s) { return s.m_dSingle; }
inline int& SectionOk(CBeamSectionResult& s) { return s.m_bState[0]; }
inline int& StressOk(CBeamSectionResult& s) { return s.m_bState[1]; }
inline int& ShearOk(CBeamSectionResult& s) { return s.m_bState[3]; }
inline int& BottomChaoJin(CBeamSectionResult& s) { return s.m_bBeamState[0]; }
inline int& TopChaoJin(CBeamSectionResult& s) { return s.m_bBeamState[1]; }
inline int& KsiOk(CBeamSectionResult& s) { return s.m_bBeamState[2]; }
inline int& MuOk(CBeamSectionResult& s) { return s.m_bBeamState[3]; }
inline int& AntiCrackOk(CBeamSectionResult& s) { return s.m_bBeamState[4]; }
inline int& CrackRaised(CBeamSectionResult& s) { return s.m_nSide[0]; }
// 1 when the calculator could not form the crack width (no tension bars, an
// unsupported section): the width counts as failed.
inline int& CrackUncomputed(CBeamSectionResult& s) { return s.m_nSide[1]; }
inline double& Ksi(CBeamSectionResult& s) { return s.m_dPair[0][0]; }
inline double& Ksib(CBeamSectionResult& s) { return s.m_dPair[0][1]; }
inline double& Mu(CBeamSectionResult& s) { return s.m_dPair[1][0]; }
// Required quantities of a composite stage (not stored): bottom As, bottom
// Ap, Asv/s (mm²/m), the top As and top Ap.
inline double& StageBottomAs(CBeamSectionResult& s) { return s.m_dSpare3[0]; }
inline double& StageBottomAp(CBeamSectionResult& s) { return s.m_dSpare3[1]; }
inline double& StageStirrups(CBeamSectionResult& s) { return s.m_dSpare3[2]; }
inline double& StageTopAs(CBeamSectionResult& s) { return s.m_dSpare[0]; }
inline double& StageTopAp(CBeamSectionResult& s) { return s.m_dSpare[1]; }
inline std::string& BottomAreaText(CBeamSectionResult& s) { return s.m_strName[0]; }

// Prestressed members, per stage record: the transformed section (A0 above),
// its fibres and the tendon eccentricities (0 lower, 1 upper), the losses
// and forces after the first batch (which 0) and after all (which 1), the
// strengths of the concrete when the prestress is applied.
inline double& I0(CBeamSectionResult& s) { return s.m_dI0; }
inline double& Y0(CBeamSectionResult& s, int side) { return s.m_dy0[side]; }
inline double& W0(CBeamSectionResult& s, int side) { return s.m_dW0[side]; }
inline double& TendonEcc(CBeamSectionResult& s, int group) { return s.m_dep[group]; }
inline double& Sigmal4(CBeamSectionResult& s, int group) { return s.m_dSigmal4[group]; }
inline double& Sigmal5(CBeamSectionResult& s, int group) { return s.m_dSigmal5[group]; }
inline double& Loss(CBeamSectionResult& s, int which, int group) { return s.m_dLoss[which][group]; }
inline double& Sigmap0(CBeamSectionResult& s, int which, int group) { return s.m_dSigmap0[which][group]; }
// which 0: at the bottom and top tendon levels after the first batch;
// which 1: at the bottom and top fibres after all losses.
inline double& Sigmapc(CBeamSectionResult& s, int which, int side) { return s.m_dSigmapc[which][side]; }
inline double& Np0(CBeamSectionResult& s, int which) { return s.m_dNp0[1 + which]; }  // kN
inline double& Ep0(CBeamSectionResult& s, int which) { return s.m_dep0[which]; }
inline double& Gamma(CBeamSectionResult& s) { return s.m_dMaterial[0]; }
inline double& AlphaC(CBeamSectionResult& s) { return s.m_dMaterial[1]; }
inline double& TendonRho(CBeamSectionResult& s, int group) { return group == 0 ? s.m_dMaterial[2] : s.m_dMaterial[11]; }
inline double& TransferGrade(CBeamSectionResult& s) { return s.m_dMaterial[5]; }
// fck, ftk, fc, ft, Ec of the concrete when the prestress is applied.
inline double& TransferStrength(CBeamSectionResult& s, int which) { return s.m_dMaterial[6 + which]; }
// The top zone under the precast moment: extreme compression and tension,
// their verdicts.
inline double& TopSigmaC(CBeamSectionResult& s) { return s.m_dPair[1][1]; }
inline double& TopSigmaT(CBeamSectionResult& s) { return s.m_dNp0[0]; }
inline int& TopCompressionOk(CBeamSectionResult& s) { return s.m_bState[4]; }
inline int& TopTensionOk(CBeamSectionResult& s) { return s.m_nCase; }
inline std::string& TopAreaText(CBeamSectionResult& s) { return s.m_strName[1]; }

}  // namespace beamres
