// The two drilling membrane quadrilaterals: stiffness, stresses, loads.
#include "elemsolver/ele_plan_qua4_rot.h"

#include <algorithm>

#include "elemsolver/ele_plan_qua4_rot_area.h"
#include "elemsolver/plan_qua4_rot.h"
#include "elemsolver/plan_qua4_rot_area.h"
#include "elemsolver/plan_qua4_rot_area_dian_load.h"
#include "elemsolver/plan_qua4_rot_area_mian_load.h"
#include "elemsolver/plan_qua4_rot_area_xian_load.h"
#include "elemsolver/plan_qua4_rot_dian_load.h"
#include "elemsolver/plan_qua4_rot_mian_load.h"
#include "elemsolver/plan_qua4_rot_xian_load.h"
#include "elemsolver/plate_element_common.h"

// ---- isoparametric -----------------------------------------------------------------
int CElePlanQua4Rot::GetEleStiff(double* K) {
    // GetNodeXYZ fills three arrays, so z is only a receiver here: the membrane is computed from x
    // and y alone. Four nodes with three freedoms each give twelve element freedoms.
    double x[4], y[4], z[4];
    GetNodeXYZ(x, y, z);
    CPlanQua4Rot().Get_Stiff(K, x, y, m_fE, m_fMu, m_fT);
    return 1;
}

// Stresses come from this element's own displacements only. GetNodeNeiLiEven is the variant that
// averages over the neighbours. The caller must provide room for 12 values.
int CElePlanQua4Rot::GetNodeNeiLi(double* out) {
    double x[4], y[4], u[12], S[4][3];
    GetNodeXY(x, y);
    GetGlobalDisp(u);
    CPlanQua4Rot().stress_PlanQua4Rot_gauss(S, x, y, u, m_fT, m_fE, m_fMu);
    // S is contiguous and row-major, so one flat copy gives out[3 * node + component]. For example
    // txy of the third node, S[2][2], lands in out[8].
    std::copy(&S[0][0], &S[0][0] + 12, out);
    return 1;
}

// Does not go through the node stresses. Get_DB_Mean gives a 3 x 12 matrix that depends on
// geometry and material only, and its product with the twelve displacements gives the three means.
// Thickness is not an input.
int CElePlanQua4Rot::GetMidNeiLi(double* out) {
    double x[4], y[4], u[12], DB[3][12];
    GetNodeXY(x, y);
    GetGlobalDisp(u);
    CPlanQua4Rot().Get_DB_Mean(DB, x, y, m_fE, m_fMu);
    for (int r = 0; r < 3; ++r) {
        // The sum below accumulates into the caller's buffer, which may hold old values, so each
        // entry is cleared first.
        out[r] = 0.0;
        for (int j = 0; j < 12; ++j) out[r] += DB[r][j] * u[j];
    }
    return 1;
}

// The comparison keeps the sign, so this is no measure of magnitude: means of (-50, -10, 5) give
// 5, not 50.
double CElePlanQua4Rot::GetMaxNeiLi() {
    double s[3];
    GetMidNeiLi(s);
    return std::max({s[0], s[1], s[2]});
}

// The two %d take the element number first and the load's position second; keep that order if the
// text changes.
const char* CElePlanQua4Rot::UnknownLoadFormat() const { return "读入第%d号CElePlanQua4Rot的第%d个荷载时类型错误 !"; }

// The caller owns the new load. Null means that the tag is not one this element accepts, and
// UnknownLoadFormat supplies the text for that case.
std::unique_ptr<CFemEleLoad> CElePlanQua4Rot::MakeLoad(int tag) const {
    switch (tag) {
        case CPlanQua4Rot_DianLoad::kType: return std::make_unique<CPlanQua4Rot_DianLoad>();
        case CPlanQua4Rot_MianLoad::kType: return std::make_unique<CPlanQua4Rot_MianLoad>();
        case CPlanQua4Rot_XianLoad::kType: return std::make_unique<CPlanQua4Rot_XianLoad>();
        default: return nullptr;
    }
}

// ---- area coordinates ----------------------------------------------------------------
int CElePlanQua4RotArea::GetEleStiff(double* K) {
    double x[4], y[4], z[4];
    GetNodeXYZ(x, y, z);
    CPlanQua4RotArea().stiff_plan_quarot_area(K, x, y, m_fMu, m_fE, m_fT);
    return 1;
}

int CElePlanQua4RotArea::GetNodeNeiLi(double* out) {
    double x[4], y[4], u[12], S[4][3];
    GetNodeXY(x, y);
    GetGlobalDisp(u);
    CPlanQua4RotArea().stress_plan_qua4_area_rot(S, x, y, u, m_fT, m_fE, m_fMu);
    std::copy(&S[0][0], &S[0][0] + 12, out);
    return 1;
}

// Smooths the result twice: node values are first averaged with the attached elements, then
// weighted at (px, py). The result therefore depends on neighbours and their displacements, not on
// this element alone.
int CElePlanQua4RotArea::GetMidNeiLi(double* out, double px, double py) {
    double x[4], y[4], s[12], N[2][12];
    GetNodeXY(x, y);
    GetNodeNeiLiEven(s);
    CPlanQua4RotArea().cal_N(N, x, y, px, py);
    // Row 0 of N belongs to Ux, and each node takes three columns, so 0, 3, 6 and 9 are the Ux
    // weights of the four nodes. For sy (i = 1) they multiply s[1], s[4], s[7] and s[10].
    for (int i = 0; i < 3; ++i)
        out[i] = N[0][0] * s[i] + N[0][3] * s[3 + i] + N[0][6] * s[6 + i] + N[0][9] * s[9 + i];
    return 1;
}

const char* CElePlanQua4RotArea::UnknownLoadFormat() const {
    return "读入第%d号CElePlanQua4RotArea的第%d个荷载时类型错误 !";
}

// The tags are the same as for the isoparametric element, but the classes differ: each load's
// GetEquLoad accepts only its own element class, so the two factories must not be swapped.
std::unique_ptr<CFemEleLoad> CElePlanQua4RotArea::MakeLoad(int tag) const {
    switch (tag) {
        case CPlanQua4RotArea_DianLoad::kType: return std::make_unique<CPlanQua4RotArea_DianLoad>();
        case CPlanQua4RotArea_MianLoad::kType: return std::make_unique<CPlanQua4RotArea_MianLoad>();
        case CPlanQua4RotArea_XianLoad::kType: return std::make_unique<CPlanQua4RotArea_XianLoad>();
        default: return nullptr;
    }
}

// ---- loads ----------------------------------------------------------------------

int CPlanQua4Rot_DianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[4], y[4];
    // PlateCoordinates both checks the element class and fills x and y. On a mismatch the method
    // returns before the kernel runs, so out gets no load values here.
    if (!elemsolver::plates::PlateCoordinates<CElePlanQua4Rot>(element, x, y)) return 0;
    CPlanQua4Rot().eload_PlanQua4Rot_dian(out, x, y, m_fP, m_fX, m_fY, m_fTheta);
    return 1;
}

int CPlanQua4Rot_MianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[4], y[4];
    if (!elemsolver::plates::PlateCoordinates<CElePlanQua4Rot>(element, x, y)) return 0;
    CPlanQua4Rot().eload_PlanQua4Rot_mian(out, x, y, m_fQ, m_fTheta);
    return 1;
}

int CPlanQua4Rot_XianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[4], y[4];
    if (!elemsolver::plates::PlateCoordinates<CElePlanQua4Rot>(element, x, y)) return 0;
    // The kernel wants the end points as coordinate pairs. Index 0 must stay the end where q1 acts
    // and index 1 the end of q2, or the load's slope would reverse.
    const double xs[2] = {m_fX1, m_fX2}, ys[2] = {m_fY1, m_fY2};
    CPlanQua4Rot().eload_PlanQua4Rot_xian(out, x, y, m_fQ1, m_fQ2, xs, ys, m_fTheta);
    return 1;
}

int CPlanQua4RotArea_DianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[4], y[4];
    if (!elemsolver::plates::PlateCoordinates<CElePlanQua4RotArea>(element, x, y)) return 0;
    CPlanQua4RotArea().eload_plan_quarot_area_dian(out, x, y, m_fP, m_fX, m_fY, m_fTheta);
    return 1;
}

int CPlanQua4RotArea_MianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[4], y[4];
    if (!elemsolver::plates::PlateCoordinates<CElePlanQua4RotArea>(element, x, y)) return 0;
    CPlanQua4RotArea().eload_plan_quarot_area_mian(out, x, y, m_fQ, m_fTheta);
    return 1;
}

int CPlanQua4RotArea_XianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[4], y[4];
    if (!elemsolver::plates::PlateCoordinates<CElePlanQua4RotArea>(element, x, y)) return 0;
    // Same pairing as in the isoparametric line load: first entry with q1, second with q2.
    const double xs[2] = {m_fX1, m_fX2}, ys[2] = {m_fY1, m_fY2};
    CPlanQua4RotArea().eload_plan_quarot_area_xian(out, x, y, m_fQ1, m_fQ2, xs, ys, m_fTheta);
    return 1;
}
