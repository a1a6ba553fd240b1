// The constant-strain membrane triangle: stiffness, stresses, interpolation.
#include "elemsolver/ele_plan_tri3.h"

#include <cmath>

#include "elemsolver/plan_tri3.h"
#include "elemsolver/plan_tri3_dian_load.h"
#include "elemsolver/plan_tri3_mian_load.h"
#include "elemsolver/plan_tri3_xian_load.h"
#include "elemsolver/plane_stress.h"

// Computes stiffness, stress and displacement of a three-node triangle from its node coordinates
// and its global displacement vector, both fetched again on each call. Displacements run x, y per
// node, so entry 2i is the x value of node i and 2i + 1 its y value. GetNodNeiLi yields the one
// stress state of the element, and GetMidNeiLi extends it with principal values and nodal forces
// from GetEleStiff. The stress and displacement results mean something only once the nodes hold
// solved displacements.
int CElePlanTri3::GetNodeFreeMap(int* map) {
    map[0] = 0, map[1] = 1;
    return 1;
}

int CElePlanTri3::GetEleStiff(double* K) {
    double x[3], y[3];
    GetNodeXY(x, y);
    CPlanTri3().stiff_plan_tri(K, x, y, m_fT, m_fE, m_fMu);
    return 1;
}

int CElePlanTri3::GetNodNeiLi(double* out) {
    double x[3], y[3], u[6];
    GetNodeXY(x, y);
    GetGlobalDisp(u);
    // Constant strain: B = [b; c; c b] / 2A with the signed area.
    const double b[3] = {y[1] - y[2], y[2] - y[0], y[0] - y[1]};
    const double c[3] = {x[2] - x[1], x[0] - x[2], x[1] - x[0]};
    // Nodes (0,0), (1,0), (0,1) give b = {-1, 1, 0}, c = {-1, 0, 1} and twoA = 1. Clockwise order
    // flips b, c and twoA together, so the strains keep their sign; collinear nodes would divide
    // by zero.
    const double twoA = b[0] * c[1] - b[1] * c[0];
    double strain[3] = {};
    for (int i = 0; i < 3; ++i) {
        strain[0] += b[i] * u[2 * i] / twoA;
        strain[1] += c[i] * u[2 * i + 1] / twoA;
        strain[2] += (c[i] * u[2 * i] + b[i] * u[2 * i + 1]) / twoA;
    }
    double D[9];
    PlaneStressD(D, m_fE, m_fMu);
    for (int r = 0; r < 3; ++r) out[r] = D[3 * r] * strain[0] + D[3 * r + 1] * strain[1] + D[3 * r + 2] * strain[2];
    return 1;
}

// The position is ignored because the stress is the same everywhere in the element; out must hold
// 16 values.
int CElePlanTri3::GetMidNeiLi(double* out, double, double) {
    double K[36], u[6], s[3];
    GetEleStiff(K);
    GetGlobalDisp(u);
    GetNodNeiLi(s);
    const double mean = (s[0] + s[1]) / 2;
    // Mohr's circle: stresses 10, 4 and shear 4 give mean 7 and radius 5, hence principal values
    // 12 and 2.
    const double radius = 0.5 * std::sqrt((s[1] - s[0]) * (s[1] - s[0]) + 4 * s[2] * s[2]);
    out[0] = out[1] = out[2] = 0.0;
    out[3] = s[0], out[4] = s[1], out[5] = s[2];
    out[6] = 0.0;  // plane stress
    out[7] = mean + radius;
    out[8] = mean - radius;
    out[9] = radius;
    // Entries 10 to 15 are K u, the nodal forces from the displacements alone, with no load terms
    // subtracted.
    for (int i = 0; i < 6; ++i) {
        out[10 + i] = 0.0;
        for (int j = 0; j < 6; ++j) out[10 + i] += K[6 * i + j] * u[j];
    }
    return 1;
}

int CElePlanTri3::GetMidWeiYi(double* out, double x, double y) {
    double xs[3], ys[3], N[3], u[6];
    GetNodeXY(xs, ys);
    GetGlobalDisp(u);
    CPlanTri3().cal_N(N, xs, ys, x, y);
    out[0] = N[0] * u[0] + N[1] * u[2] + N[2] * u[4];
    out[1] = N[0] * u[1] + N[1] * u[3] + N[2] * u[5];
    return 1;
}

// The results index the out array of GetMidNeiLi, so the two must change together; other kinds
// land on entry 0, which is set to zero there.
int CElePlanTri3::DxfType2NeiLiIndex(int kind) {
    switch (kind) {
        case 12: return 3;
        case 13: return 4;
        case 14: return 5;
        default: return 0;
    }
}

const char* CElePlanTri3::UnknownLoadFormat() const { return "读入第%d号CElePlanTri3的第%d个荷载时类型错误 !"; }

std::unique_ptr<CFemEleLoad> CElePlanTri3::MakeLoad(int tag) const {
    switch (tag) {
        case CPlanTri3_MianLoad::kType: return std::make_unique<CPlanTri3_MianLoad>();
        case CPlanTri3_XianLoad::kType: return std::make_unique<CPlanTri3_XianLoad>();
        case CPlanTri3_DianLoad::kType: return std::make_unique<CPlanTri3_DianLoad>();
        default: return nullptr;
    }
}
