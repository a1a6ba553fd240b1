// The flat shell quadrilateral: record, local frame, stiffness, results in
// reference axes and their interpolation at natural coordinates.
#include "elemsolver/ele_shell_qua4_thick.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "../../beams/src/beam_element_common.h"
#include "elemsolver/plan_qua4_rot.h"
#include "elemsolver/quad_natural.h"
#include "elemsolver/record_io.h"
#include "elemsolver/shell_qua4_thick.h"
#include "elemsolver/shell_qua4_thick_dian_load.h"
#include "elemsolver/shell_qua4_thick_mian_load.h"
#include "elemsolver/shell_qua4_thick_xian_load.h"
#include "shell_element_common.h"

using namespace elemsolver;
using namespace elemsolver::shells;

namespace {
// Ties the stored record of the quadrilateral shell to the plane formulas of CShellQua4Thick.
// Stiffness, transformation and results all start from LocalGeometry, so a change to that frame
// shifts them together. Results run from global node displacements through local axes to the
// reference direction, and both averaging and interpolation build on GetNodeNeiLi. The nodes must
// be linked, and hold their displacements, before results are asked for. The factory here turns a
// stored tag into a load with default values and gives null for a tag it does not know.
std::unique_ptr<CFemEleLoad> MakeQuadLoad(int tag) {
    switch (tag) {
        case CShellQua4Thick_DianLoad::kType: return std::make_unique<CShellQua4Thick_DianLoad>();
        case CShellQua4Thick_MianLoad::kType: return std::make_unique<CShellQua4Thick_MianLoad>();
        case CShellQua4Thick_XianLoad::kType: return std::make_unique<CShellQua4Thick_XianLoad>();
        default: return nullptr;
    }
}
}  // namespace

// The read order is the file format and must match SaveData. The chain stops at the first failed
// read and returns 0; by then the base and m_nNum may already be overwritten, while the other
// fields wait until the whole fixed part has arrived.
int CEleShellQua4Thick::LoadData(std::FILE* file) {
    double values[4], directions[6];
    std::int32_t nodes[4];
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 4) || !ReadInt32s(file, nodes, 4) ||
        !ReadDoubles(file, directions, 6))
        return 0;
    m_fE = values[0], m_fMu = values[1], m_fUnitWeight = values[2], m_fThick = values[3];
    std::copy(nodes, nodes + 4, m_nNodeNum);
    std::copy(directions, directions + 3, m_fEdgeDir);
    std::copy(directions + 3, directions + 6, m_fResultDir);
    return beams::ReadLoads(file, *this, "读入第%d号CEleShellQua4Thick的第%d个荷载时类型错误 !", MakeQuadLoad);
}

int CEleShellQua4Thick::SaveData(std::FILE* file) {
    const double values[4] = {m_fE, m_fMu, m_fUnitWeight, m_fThick};
    const double directions[6] = {m_fEdgeDir[0],   m_fEdgeDir[1],   m_fEdgeDir[2],
                                  m_fResultDir[0], m_fResultDir[1], m_fResultDir[2]};
    // The && chain stops at the first failed write, so a result of 0 can leave a partly written
    // record in the file.
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, values, 4) &&
                   WriteInt32s(file, m_nNodeNum, 4) && WriteDoubles(file, directions, 6) &&
                   beams::WriteLoads(file, *this)
               ? 1
               : 0;
}

int CEleShellQua4Thick::GetNodeFreeMap(int* map) {
    for (int k = 0; k < 6; ++k) map[k] = k;
    return 1;
}

int CEleShellQua4Thick::GetNodeXYZ(double* x, double* y, double* z) const {
    for (std::size_t i = 0; i < 4; ++i) x[i] = m_nodes[i]->m_x, y[i] = m_nodes[i]->m_y, z[i] = m_nodes[i]->m_z;
    return 1;
}

void CEleShellQua4Thick::LocalGeometry(double lambda[9], double xl[4], double yl[4], double zl[4]) const {
    shells::LocalGeometry<4>(*this, 3, lambda, xl, yl, zl);
}

// T comes from the same lambda as the stiffness. GetEleStiff leaves K in local axes, so the two
// have to be used together.
int CEleShellQua4Thick::GetEleLamda(double* T) {
    double lambda[9], xl[4], yl[4], zl[4];
    LocalGeometry(lambda, xl, yl, zl);
    BlockTransform<4>(lambda, T);
    return 1;
}

int CEleShellQua4Thick::GetEleStiff(double* K) {
    double lambda[9], xl[4], yl[4], zl[4];
    LocalGeometry(lambda, xl, yl, zl);
    CShellQua4Thick().Get_Stiff_Shell(K, xl, yl, zl, m_fE, m_fMu, m_fThick);
    return 1;
}

double CEleShellQua4Thick::GetMaxDisp() {
    double u[24];
    GetGlobalDisp(u);
    double largest = 0.0;
    for (double v : u) largest = std::max(largest, std::fabs(v));
    // The factor brings the largest component to 2: a largest value of 0.004 gives 500. An element
    // at rest gets 0, which avoids a division by zero.
    m_fDispScale = largest > 0.0 ? 2.0 / largest : 0.0;
    return largest;
}

// stress_shell expects local displacements, so the global vector is turned by lambda first. Its
// results are in local axes too and are turned within the plane by the cosine and sine from
// ReferenceAxis. The caller's array must hold 32 values, eight a node.
int CEleShellQua4Thick::GetNodeNeiLi(double* out, int kind) {
    double lambda[9], xl[4], yl[4], zl[4], d[24], u[24], r[32];
    LocalGeometry(lambda, xl, yl, zl);
    GetGlobalDisp(d);
    TurnTriples<4>(lambda, d, u);
    CShellQua4Thick().stress_shell(r, xl, yl, zl, u, m_fThick, m_fE, m_fMu, kind);
    double c, s;
    ReferenceAxis(lambda, m_fResultDir, m_fEdgeDir, c, s);
    TurnResults(4, c, s, true, r, out);
    return 1;
}

int CEleShellQua4Thick::GetNodeNeiLiEven(double* out) {
    double own[32];
    GetNodeNeiLi(own, 0);
    plates::AverageAtNodes(*this, 8, own, [](CFemElement* e, double* values) {
        // A neighbour of another class is refused. One of the same class contributes results of
        // kind 0, the kind used for this element's own values, so like is averaged with like.
        if (e->m_nType != kType) return false;
        auto* same = dynamic_cast<CEleShellQua4Thick*>(e);
        return same && same->GetNodeNeiLi(values, 0);
    }, out);
    return 1;
}

namespace {
// The bilinear weights at the natural coordinates of the point's
// projection into the plane; false when those cannot be found or lie
// outside the element (beyond 1 + 1e-5).
bool NaturalWeights(const CEleShellQua4Thick& e, double X, double Y, double Z, double N[4]) {
    double lambda[9], xl[4], yl[4], zl[4], p[3], xi = 0, eta = 0;
    e.LocalGeometry(lambda, xl, yl, zl);
    const double g[3] = {X, Y, Z};
    ToLocal(lambda, g, p);
    if (!CPlanQua4Rot::NaturalCoordinates(xl, yl, p[0], p[1], xi, eta)) return false;
    constexpr double kLimit = 1.0 + 1e-5;
    // The margin keeps points on an edge or corner that rounding has pushed just outside: 1.000005
    // passes, 1.0001 does not.
    if (std::fabs(xi) > kLimit || std::fabs(eta) > kLimit) return false;
    // At the element's centre both coordinates are 0 and each of the four nodes weighs 1/4.
    for (int i = 0; i < 4; ++i) N[i] = (1 + xi * kXiNode[i]) * (1 + eta * kEtaNode[i]) / 4;
    return true;
}
}  // namespace

int CEleShellQua4Thick::GetMidNeiLi(double* out, double X, double Y, double Z) {
    double N[4], v[32];
    // The output is cleared before the point is tested, so a point outside the element yields
    // eight zeros together with the return value 0.
    std::fill(out, out + 8, 0.0);
    // The weights are found first because a rejected point then costs no stress computation.
    if (!NaturalWeights(*this, X, Y, Z, N)) return 0;
    GetNodeNeiLi(v, 0);
    for (int k = 0; k < 8; ++k)
        for (int n = 0; n < 4; ++n) out[k] += N[n] * v[8 * n + k];
    return 1;
}

// Interpolates the six displacement components in global axes, without turning them into the
// element's frame. A point outside gives zeros and 0, as in GetMidNeiLi.
int CEleShellQua4Thick::GetMidWeiYi(double* out, double X, double Y, double Z) {
    double N[4], u[24];
    std::fill(out, out + 6, 0.0);
    if (!NaturalWeights(*this, X, Y, Z, N)) return 0;
    GetGlobalDisp(u);
    for (int k = 0; k < 6; ++k)
        for (int n = 0; n < 4; ++n) out[k] += N[n] * u[6 * n + k];
    return 1;
}

// This method and the two after it each run the whole LargestShellLoads pass and keep one field of
// its result, so a caller wanting all three values pays for three passes.
double CEleShellQua4Thick::GetMaxFenBuLi() {
    return LargestShellLoads<CShellQua4Thick_DianLoad, CShellQua4Thick_MianLoad, CShellQua4Thick_XianLoad>(*this)
        .spread;
}

double CEleShellQua4Thick::GetMaxJiZhongLi() {
    return LargestShellLoads<CShellQua4Thick_DianLoad, CShellQua4Thick_MianLoad, CShellQua4Thick_XianLoad>(*this)
        .point;
}

double CEleShellQua4Thick::GetMaxMianLi() {
    return LargestShellLoads<CShellQua4Thick_DianLoad, CShellQua4Thick_MianLoad, CShellQua4Thick_XianLoad>(*this).area;
}

int CEleShellQua4Thick::DxfType2NeiLiIndex(int kind) const { return ResultIndex(kind); }
