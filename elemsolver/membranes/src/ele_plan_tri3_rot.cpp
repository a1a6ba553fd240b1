// The membrane triangle with drilling rotations: stiffness, node stresses,
// their averages and interpolation.
#include "elemsolver/ele_plan_tri3_rot.h"

#include "elemsolver/plan_tri3.h"
#include "elemsolver/plan_tri3_rot.h"
#include "elemsolver/plan_tri3_rot_dian_load.h"
#include "elemsolver/plan_tri3_rot_mian_load.h"
#include "elemsolver/plan_tri3_rot_xian_load.h"
#include "membrane_common.h"

// Gives the triangle a third freedom per node, global freedom 5, so its displacement and stress
// arrays hold nine values, three per node. Stresses pass through three stages: GetNodeNeiLi
// computes the element's own node values, GetNodeNeiLiEven averages them with those of neighbours,
// and GetMidNeiLi interpolates the averages at a point. Displacements skip the averaging and go
// straight to the same interpolation.
int CElePlanTri3Rot::GetNodeFreeMap(int* map) {
    map[0] = 0, map[1] = 1, map[2] = 5;
    return 1;
}

int CElePlanTri3Rot::GetEleStiff(double* K) {
    double x[3], y[3];
    GetNodeXY(x, y);
    CPlanTri3Rot().stiff_plan_trirot(K, x, y, m_fT, m_fE, m_fMu);
    return 1;
}

int CElePlanTri3Rot::GetNodeNeiLi(double* out) {
    double x[3], y[3], u[9];
    GetNodeXY(x, y);
    GetGlobalDisp(u);
    CPlanTri3Rot().stress_plan_tri3_rot(out, x, y, u, m_fT, m_fE, m_fMu);
    return 1;
}

// The average is unweighted: 10 here and 14 in a single neighbour give 12. It calls GetNodeNeiLi
// on the neighbours, so their displacements must be solved too.
int CElePlanTri3Rot::GetNodeNeiLiEven(double* out) {
    elemsolver::membranes::AverageAtNodes(*this, 3, out);
    return 1;
}

namespace {
// Linear interpolation of three values per node at (px, py).
void Interpolate(CElePlanTri3Rot& e, const double* values, double px, double py, double* out) {
    double x[3], y[3], N[3];
    e.GetNodeXY(x, y);
    // The shape functions come from the plain triangle, so the node rotations add no curvature to
    // the interpolated displacements.
    CPlanTri3().cal_N(N, x, y, px, py);
    for (int i = 0; i < 3; ++i) out[i] = N[0] * values[i] + N[1] * values[3 + i] + N[2] * values[6 + i];
}
}  // namespace

int CElePlanTri3Rot::GetMidNeiLi(double* out, double x, double y) {
    double s[9];
    GetNodeNeiLiEven(s);
    Interpolate(*this, s, x, y, out);
    return 1;
}

int CElePlanTri3Rot::GetMidWeiYi(double* out, double x, double y) {
    double u[9];
    GetGlobalDisp(u);
    // The third output is the interpolated rotation, so out needs room for three values.
    Interpolate(*this, u, x, y, out);
    return 1;
}

// The index refers to the three values of GetMidNeiLi; kind 12 has no case of its own and reaches
// 0 through the default.
int CElePlanTri3Rot::DxfType2NeiLiIndex(int kind) {
    switch (kind) {
        case 13: return 1;
        case 14: return 2;
        default: return 0;
    }
}

const char* CElePlanTri3Rot::UnknownLoadFormat() const { return "读入第%d号CElePlanTri3Rot的第%d个荷载时类型错误 !"; }

std::unique_ptr<CFemEleLoad> CElePlanTri3Rot::MakeLoad(int tag) const {
    switch (tag) {
        case CPlanTri3Rot_MianLoad::kType: return std::make_unique<CPlanTri3Rot_MianLoad>();
        case CPlanTri3Rot_XianLoad::kType: return std::make_unique<CPlanTri3Rot_XianLoad>();
        case CPlanTri3Rot_DianLoad::kType: return std::make_unique<CPlanTri3Rot_DianLoad>();
        default: return nullptr;
    }
}
