#pragma once
// Named places of the column section record that the column design fills
// beyond the result's own accessors: the prestress losses, the capacity
// check of given steel and the anticrack quantities. The record keeps them
// in fields fixed by position; the driver and everything after it reach
// them only through these names.

#include <sectiondesign/section_result.h>
#include <sectiondesign/zhujm_result.h>

namespace zhures {

// Losses σl1, σl3, σl4, σl5 and the total losses of stages 0 and 1, N/mm².
inline double& Sigmal1(CZhuJMResult& r) { return r.SecRes.m_dValue[0]; }
inline double& Sigmal3(CZhuJMResult& r) { return r.SecRes.m_dValue[1]; }
inline double& Sigmal4(CZhuJMResult& r) { return r.SecRes.m_dValue[2]; }
inline double& Sigmal5(CZhuJMResult& r) { return r.SecRes.m_dValue[3]; }
inline double& TotalLoss(CZhuJMResult& r, int stage) { return r.SecRes.m_dValue[4 + (stage ? 1 : 0)]; }

// Capacity check of the given steel: 1 passed; the rules' success switch
// (1 computed); Nu in kN and Mu in kN·m; the force-state code of a circle.
inline int& CapacityPassed(CZhuJMResult& r) { return r.SecRes.m_bFlags[0]; }
inline int& CapacityComputed(CZhuJMResult& r) { return r.SecRes.m_bFlags[2]; }
inline double& Nu(CZhuJMResult& r) { return r.SecRes.m_dCapacity1; }
inline double& Mu(CZhuJMResult& r) { return r.SecRes.m_dCapacity2; }
inline int& ForceState(CZhuJMResult& r) { return r.SecRes.m_nCase; }

// Anticrack check: the concrete grade at transfer and its fck, ftk, fc, ft,
// Ec; A0, W0, Np0 (kN), σp0, γ; the construction-stage tension and
// compression verdicts (1 passed).
inline double& TransferGrade(CZhuJMResult& r) { return r.SecRes.m_dMaterial[5]; }
inline double& TransferFck(CZhuJMResult& r) { return r.SecRes.m_dMaterial[6]; }
inline double& TransferFtk(CZhuJMResult& r) { return r.SecRes.m_dMaterial[7]; }
inline double& TransferFc(CZhuJMResult& r) { return r.SecRes.m_dMaterial[8]; }
inline double& TransferFt(CZhuJMResult& r) { return r.SecRes.m_dMaterial[9]; }
inline double& TransferEc(CZhuJMResult& r) { return r.SecRes.m_dMaterial[10]; }
inline double& A0(CZhuJMResult& r) { return r.SecRes.m_dFirst[4]; }
inline double& W0(CZhuJMResult& r) { return r.SecRes.m_dValue[6]; }
inline double& Np0(CZhuJMResult& r) { return r.SecRes.m_dNp0[2]; }
inline double& Sigmap0(CZhuJMResult& r) { return r.SecRes.m_dValue[7]; }
inline double& Gamma(CZhuJMResult& r) { return r.SecRes.m_dValue[8]; }
inline int& SigmactPassed(CZhuJMResult& r) { return r.SecRes.m_bState[3]; }
inline int& SigmaccPassed(CZhuJMResult& r) { return r.SecRes.m_bState[4]; }

}  // namespace zhures
