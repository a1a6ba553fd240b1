#pragma once
// The places of the section data and results that the caisson design
// writes and reads. The section records keep these values at fixed places
// of their file bodies (line and item given below); the caisson code
// reaches them only through these names, so that a field moved in the
// section library breaks here and nowhere else.

#include <sectiondesign/beam_result_access.h>
#include <sectiondesign/liang_jm_data.h>
#include <sectiondesign/liang_jm_result.h>
#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhujm_result.h>

namespace caissonrebar::beamfields {

// Line 1 items 1-4: shear check, calculation mode (0 design, 1 crack
// check), torsion check, flexure check.
inline int& ShearCheck(CLiangJMData& d) { return d.m_bShear; }
inline int& CalcMode(CLiangJMData& d) { return d.m_bCrack; }
inline int& TorsionCheck(CLiangJMData& d) { return d.m_bTorsion; }
inline int& FlexureCheck(CLiangJMData& d) { return d.m_bFlexure; }
// Line 2: member kind (2 a slab), beam type, slab type, shape (0 rectangle).
inline int& MemberKind(CLiangJMData& d) { return d.m_nKind; }
inline int& BeamType(CLiangJMData& d) { return d.m_nBeamType; }
inline int& SlabType(CLiangJMData& d) { return d.m_nSlabType; }
inline int& Shape(CLiangJMData& d) { return d.m_nShape; }
// Line 3 item 3: reinforcement mode.
inline int& DesignMode(CLiangJMData& d) { return d.m_nPJMode; }
// Line 5 items 1-2: the per-face settings (concrete covers), face 0 the
// top side as with the bar edges below.
inline double& FaceSetting(CLiangJMData& d, int face) { return d.m_dCover[1 - face]; }
// Line 6: stirrup grade, concrete grade.
inline int& StirrupGrade(CLiangJMData& d) { return d.m_nGJGrade; }
inline int& ConcreteGrade(CLiangJMData& d) { return d.m_nConGrade; }
// Line 7 item 1: one design moment only.
inline int& SingleMoment(CLiangJMData& d) { return d.m_bSingleM; }
// The force line: design moment (kN·m), design shear (kN); the service
// moment of the crack check.
inline float& DesignMoment(CLiangJMData& d) { return d.m_fM; }
inline float& DesignShear(CLiangJMData& d) { return d.m_fV; }
inline float& ServiceMoment(CLiangJMData& d) { return d.m_fMq; }
// Line 10 items 1-5 (b, h, then the ledger and top-flange sizes) and line
// 11 items 1-5 (the further flange and haunch sizes), mm.
inline float& Width(CLiangJMData& d) { return d.m_fb; }
inline float& Height(CLiangJMData& d) { return d.m_fh; }
inline float& Line10(CLiangJMData& d, int item) {
    float* const items[] = {&d.m_fb, &d.m_fh, &d.m_fbf2, &d.m_fhf2, &d.m_fbf1};
    return *items[item - 1];
}
inline float& Line11(CLiangJMData& d, int item) {
    float* const items[] = {&d.m_fhf1, &d.m_fdh1, &d.m_fbf, &d.m_fhf, &d.m_fdh};
    return *items[item - 1];
}
// The two bar edge distances (mm), the covers the span writes. The caisson
// numbers the top side first: its face 1, the tension face under a
// positive moment, is the beam's bottom side (index 0 of the section
// library's per-side arrays).
inline double& BarEdge(CLiangJMData& d, int i) { return d.m_dAs[1 - i]; }
// The α line: the two section factors and α3.
inline float& Alpha1(CLiangJMData& d) { return d.m_fAlpha1; }
inline float& Alpha2(CLiangJMData& d) { return d.m_fAlpha2; }
inline double& Alpha3(CLiangJMData& d) { return d.m_dAlpha3; }
// The longitudinal-bar grades of the two faces and the first part's
// concrete grade.
inline int& BarGrade(CLiangJMData& d, int face) { return d.m_nZJGrade[face]; }
inline int& PartConcreteGrade(CLiangJMData& d) { return d.m_nConGrades[0]; }
// The two pairs of doubles after the four five-integer lines.
inline double& LayerWidth(CLiangJMData& d, int i) { return d.m_dLayerB[i]; }
inline double& LayerHeight(CLiangJMData& d, int i) { return d.m_dLayerH[i]; }
// The prestress switch and the two integers after it; the attached
// prestress record (not owned by the data).
inline int& Prestress(CLiangJMData& d) { return d.m_bYYL; }
inline CBeamYYLData*& PrestressRecord(CLiangJMData& d) { return d.m_pYYLData; }
inline int& AfterPrestress(CLiangJMData& d, int i) { return i == 0 ? d.m_bCrossBeam : d.m_bCrackBack; }
// The last line's first item.
inline int& BentUpBars(CLiangJMData& d) { return d.m_bAsb; }

// Result places: the required areas (first, second), the stirrups per
// metre, the shear verdict, the stored numbers and the crack values.
// The first is the top side's, as the bar edges.
inline double& AreaFirst(CLiangJMResult& r) { return beamres::TopTotal(r); }
inline double& AreaSecond(CLiangJMResult& r) { return beamres::BottomTotal(r); }
inline float& Stirrups(CLiangJMResult& r) { return beamres::ShearStirrups(r); }
inline int& ShearFlag(CLiangJMResult& r) { return beamres::ShearOk(beamres::Section(r)); }
inline CVarStore& Numbers(CLiangJMResult& r) { return beamres::Bending(beamres::Section(r)); }
inline constexpr const char* kRhoMin = "Wan.rou_min_ya";
inline constexpr const char* kKsi = "Wan.Ksai";
inline double& Ate(CLiangJMResult& r) { return beamres::Ate(beamres::Section(r)); }
inline double& RhoTe(CLiangJMResult& r) { return beamres::RhoTe(beamres::Section(r)); }
inline double& SigmaS(CLiangJMResult& r) { return beamres::SigmaS(beamres::Section(r)); }
inline double& Wmax(CLiangJMResult& r) { return beamres::Wmax(beamres::Section(r)); }
// The two chosen-bar records the crack check reads.
inline CZongJinOneEdge& ChosenBars(CLiangJMResult& r, int i) { return beamres::SelectedEdge(r, i); }

}  // namespace caissonrebar::beamfields

namespace caissonrebar::columnfields {

// Line 1: shear and normal-section checks.
inline int& ShearCheck(CZhuJMData& d) { return d.bJianJS; }
inline int& NormalCheck(CZhuJMData& d) { return d.bZhengJMJS; }
// Line 3 values 1-2: member type, section shape (0 rectangle).
inline int& MemberType(CZhuJMData& d) { return d.nGouJianType; }
inline int& Shape(CZhuJMData& d) { return d.nJMType; }
// Line 4 value 1: symmetric reinforcement.
inline int& Symmetric(CZhuJMData& d) { return d.bDuiChengPJ; }
// Line 5: calculation length (m) and the further value.
inline float& Length(CZhuJMData& d) { return d.fL0; }
inline float& FurtherValue(CZhuJMData& d) { return d.fCover; }
// Line 6 values 2-4: main-bar, stirrup and concrete grades.
inline int& BarGrade(CZhuJMData& d) { return d.nZJGrade; }
inline int& StirrupGrade(CZhuJMData& d) { return d.nGJGrade; }
inline int& ConcreteGrade(CZhuJMData& d) { return d.nCGrade; }
// Line 7: seismic switch and its spare.
inline int& Seismic(CZhuJMData& d) { return d.bKangZhen; }
inline int& Line7Spare(CZhuJMData& d) { return d.nReserved3; }
// Line 8: N, M, the third value, V, the fifth value.
inline float& DesignAxial(CZhuJMData& d) { return d.fN; }
inline float& DesignMoment(CZhuJMData& d) { return d.fM1; }
inline float& ForceThird(CZhuJMData& d) { return d.fM2; }
inline float& DesignShear(CZhuJMData& d) { return d.fV1; }
inline float& ForceFifth(CZhuJMData& d) { return d.fV2; }
// Line 9: force record count, service axial force, the second service
// value; the single service-moment line.
inline int& ForceRecords(CZhuJMData& d) { return d.nNeiLiNum; }
inline float& ServiceAxial(CZhuJMData& d) { return d.fNq; }
inline float& ServiceSecond(CZhuJMData& d) { return d.fMq2; }
inline float& ServiceMoment(CZhuJMData& d) { return d.fMq; }
// Line 10: b, h (mm).
inline float& Width(CZhuJMData& d) { return d.fB; }
inline float& Height(CZhuJMData& d) { return d.fH; }
// Line 12 value 2, line 16 value 2.
inline int& SideBars(CZhuJMData& d) { return d.bSideGouZao; }
inline int& FaceDirection(CZhuJMData& d) { return d.nPJFangXiang; }
// The "%d,%f" line value 1: calculation mode (0 design, 1 crack check).
inline int& CalcMode(CZhuJMData& d) { return d.bLieFeng; }
// The α line.
inline float& Alpha1(CZhuJMData& d) { return d.fAlfa1; }
inline float& Alpha2(CZhuJMData& d) { return d.fAlfa2; }
inline float& Alpha3(CZhuJMData& d) { return d.fAlfa3; }
// The bar edge distances (mm): first, second.
inline float& BarEdge(CZhuJMData& d, int i) { return i == 0 ? d.asXia : d.asShang; }
// The prestress switch and the integer after its block; the attached
// prestress record (not owned by the data).
inline int& Prestress(CZhuJMData& d) { return d.bYYL; }
inline CColuYYLData*& PrestressRecord(CZhuJMData& d) { return d.pYYLData; }
inline int& AfterPrestress(CZhuJMData& d) { return d.bLieFengPJ; }

// Result places: first and second required areas, stirrups, the shear
// verdict, the crack values and the two chosen-bar records.
inline double& AreaFirst(CZhuJMResult& r) { return r.AsReqShang; }
inline double& AreaSecond(CZhuJMResult& r) { return r.AsReqXia; }
inline double& Stirrups(CZhuJMResult& r) { return r.Av; }
inline int& ShearFlag(CZhuJMResult& r) { return r.SectionOk(); }
inline double& Ate(CZhuJMResult& r) { return r.Ate(); }
inline double& RhoTe(CZhuJMResult& r) { return r.RhoTe(); }
inline double& SigmaS(CZhuJMResult& r) { return r.SigmaSk(); }
inline double& Wmax(CZhuJMResult& r) { return r.Wmax(); }
inline CZongJinOneEdge& ChosenBars(CZhuJMResult& r, int i) { return i == 0 ? r.XuanJin.ZJShang : r.XuanJin.ZJXia; }
// The faces the crack check reads (the data's face direction).
inline int& CrackDirection(CZhuJMResult& r) { return r.nLieFengDir; }

}  // namespace caissonrebar::columnfields
