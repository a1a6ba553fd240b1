// The flat shell triangle: record, local frame, stiffness with its
// diagonal check, results in reference axes and their interpolation.
#include "elemsolver/ele_shell_tri3_thick.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "../../beams/src/beam_element_common.h"
#include "calcframe/messages.h"
#include "elemsolver/plan_tri3.h"
#include "elemsolver/record_io.h"
#include "elemsolver/shell_tri3_thick.h"
#include "elemsolver/shell_tri3_thick_dian_load.h"
#include "elemsolver/shell_tri3_thick_mian_load.h"
#include "elemsolver/shell_tri3_thick_xian_load.h"
#include "shell_dof_map.h"
#include "shell_element_common.h"

using namespace elemsolver;
using namespace elemsolver::shells;

namespace {
// Ties the stored record of the triangular shell to the plane formulas of CShellTri3Thick, with
// m_nShellKind choosing which parts carry stiffness. LocalGeometry supplies the one frame that
// stiffness, transformation and results share. Results go from global node displacements to local
// axes, then to the reference direction; averaging and point interpolation reuse them. Nodes must
// be linked before any of this runs. The factory here maps a stored tag to a load with default
// values, or to null when the tag is unknown.
std::unique_ptr<CFemEleLoad> MakeTriangleLoad(int tag) {
    switch (tag) {
        case CShellTri3Thick_DianLoad::kType: return std::make_unique<CShellTri3Thick_DianLoad>();
        case CShellTri3Thick_MianLoad::kType: return std::make_unique<CShellTri3Thick_MianLoad>();
        case CShellTri3Thick_XianLoad::kType: return std::make_unique<CShellTri3Thick_XianLoad>();
        default: return nullptr;
    }
}
}  // namespace

int CEleShellTri3Thick::LoadData(std::FILE* file) {
    double values[4], directions[6];
    std::int32_t nodes[3], kind = 0;
    // The order is the file format and has to stay equal to SaveData's, with the shell kind after
    // the directions and before the loads. The fields other than the base and m_nNum are assigned
    // only once every read here has succeeded.
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 4) || !ReadInt32s(file, nodes, 3) ||
        !ReadDoubles(file, directions, 6) || !ReadInt32(file, kind))
        return 0;
    m_fE = values[0], m_fMu = values[1], m_fUnitWeight = values[2], m_fThick = values[3];
    std::copy(nodes, nodes + 3, m_nNodeNum);
    std::copy(directions, directions + 3, m_fEdgeDir);
    std::copy(directions + 3, directions + 6, m_fResultDir);
    m_nShellKind = kind;
    return beams::ReadLoads(file, *this, "读入第%d号CEleShellTri3Thick的第%d个荷载时类型错误 !", MakeTriangleLoad);
}

int CEleShellTri3Thick::SaveData(std::FILE* file) {
    const double values[4] = {m_fE, m_fMu, m_fUnitWeight, m_fThick};
    const double directions[6] = {m_fEdgeDir[0],   m_fEdgeDir[1],   m_fEdgeDir[2],
                                  m_fResultDir[0], m_fResultDir[1], m_fResultDir[2]};
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, values, 4) &&
                   WriteInt32s(file, m_nNodeNum, 3) && WriteDoubles(file, directions, 6) &&
                   WriteInt32(file, m_nShellKind) && beams::WriteLoads(file, *this)
               ? 1
               : 0;
}

int CEleShellTri3Thick::GetNodeFreeMap(int* map) {
    for (int k = 0; k < 6; ++k) map[k] = k;
    return 1;
}

int CEleShellTri3Thick::GetNodeXYZ(double* x, double* y, double* z) const {
    for (std::size_t i = 0; i < 3; ++i) x[i] = m_nodes[i]->m_x, y[i] = m_nodes[i]->m_y, z[i] = m_nodes[i]->m_z;
    return 1;
}

void CEleShellTri3Thick::LocalGeometry(double lambda[9], double xl[3], double yl[3], double zl[3]) const {
    shells::LocalGeometry<3>(*this, 2, lambda, xl, yl, zl);
}

int CEleShellTri3Thick::GetEleLamda(double* T) {
    double lambda[9], xl[3], yl[3], zl[3];
    LocalGeometry(lambda, xl, yl, zl);
    BlockTransform<3>(lambda, T);
    return 1;
}

// K stays in the element's local axes; GetEleLamda gives the matching transformation. A poor
// diagonal is reported but not altered, and the method still returns 1.
int CEleShellTri3Thick::GetEleStiff(double* K) {
    double lambda[9], xl[3], yl[3], zl[3];
    LocalGeometry(lambda, xl, yl, zl);
    CShellTri3Thick().Get_Stiff_Shell(K, xl, yl, zl, m_fE, m_fMu, m_fThick, m_nShellKind);
    // Only the parts switched on carry stiffness on their diagonals.
    const bool membrane = m_nShellKind == 0 || m_nShellKind == 2, bending = m_nShellKind == 1 || m_nShellKind == 2;
    bool low = false;
    for (int i = 0; i < 18 && !low; ++i) {
        // The remainder gives the dof within its node: i = 8 is dof 2 of node 1, a bending entry,
        // and is skipped when the kind is membrane only.
        const bool inMembrane = kDofSource[i % 6].part == Part::Membrane;
        // K is 18 x 18 by rows, so diagonal entry i sits at 18i + i = 19i, the last at 323.
        // Writing the test as a negated >= makes it catch NaN as well as small and negative
        // values.
        if ((inMembrane ? membrane : bending) && !(K[19 * i] >= 1e-5)) low = true;
    }
    // Node numbers, coordinates and material values are reported ahead of the message itself, so
    // that the element can be identified.
    if (low) {
        for (std::size_t j = 0; j < 3; ++j)
            tell_error2(100, "%d(%g,%g,%g)\n", m_nNodeNum[j], m_nodes[j]->m_x, m_nodes[j]->m_y, m_nodes[j]->m_z);
        tell_error2(100, "E=%g,mu=%g,Thick=%g\n", m_fE, m_fMu, m_fThick);
        tell_error2(100, "壳单元的对角元小于0 !");
    }
    return 1;
}

double CEleShellTri3Thick::GetMaxDisp() {
    double u[18];
    GetGlobalDisp(u);
    double largest = 0.0;
    // Only the three translations of each node count here; entries 3 to 5 are rotations in another
    // unit and stay out of the scale.
    for (int n = 0; n < 3; ++n)
        for (int k = 0; k < 3; ++k) largest = std::max(largest, std::fabs(u[6 * n + k]));
    m_fDispScale = largest > 0.0 ? 2.0 / largest : 0.0;
    return largest;
}

// The result kind is coded differently from m_nShellKind: here 0 means both parts, 1 membrane and
// 2 bending, while the stiffness uses 0 for membrane, 1 for bending and 2 for both. Passing
// m_nShellKind in as kind would select the wrong results.
int CEleShellTri3Thick::GetNodeNeiLi(double* out, int kind) {
    double lambda[9], xl[3], yl[3], zl[3], d[18], u[18], r[24];
    LocalGeometry(lambda, xl, yl, zl);
    GetGlobalDisp(d);
    TurnTriples<3>(lambda, d, u);
    CShellTri3Thick().stress_shell(r, xl, yl, zl, u, m_fThick, m_fE, m_fMu, kind);
    double c, s;
    // The local x axis depends on how the element's own frame lies, so the results are turned to
    // the reference direction before they are compared or averaged with a neighbour's.
    ReferenceAxis(lambda, m_fResultDir, m_fEdgeDir, c, s);
    TurnResults(3, c, s, false, r, out);
    return 1;
}

int CEleShellTri3Thick::GetNodeNeiLiEven(double* out) {
    double own[24];
    GetNodeNeiLi(own, 0);
    plates::AverageAtNodes(*this, 8, own, [](CFemElement* e, double* values) {
        // Returning false leaves out elements of other classes around the node. The neighbours'
        // values are taken unaveraged through GetNodeNeiLi; calling this method there instead
        // would recurse from element to element.
        if (e->m_nType != kType) return false;
        auto* same = dynamic_cast<CEleShellTri3Thick*>(e);
        return same && same->GetNodeNeiLi(values, 0);
    }, out);
    return 1;
}

namespace {
// Area coordinates of the point's projection into the element's plane.
void PlaneWeights(const CEleShellTri3Thick& e, double X, double Y, double Z, double N[3]) {
    double lambda[9], xl[3], yl[3], zl[3], p[3];
    e.LocalGeometry(lambda, xl, yl, zl);
    const double g[3] = {X, Y, Z};
    ToLocal(lambda, g, p);
    // The third local coordinate is dropped, so a point off the plane gets the weights of its
    // projection. Nothing tests whether it lies inside the triangle, unlike the quadrilateral's
    // NaturalWeights.
    CPlanTri3().cal_N(N, xl, yl, p[0], p[1]);
}
}  // namespace

int CEleShellTri3Thick::GetMidNeiLi(double* out, double X, double Y, double Z) {
    double N[3], v[24];
    PlaneWeights(*this, X, Y, Z, N);
    GetNodeNeiLi(v, 0);
    // Outside the triangle this extrapolates linearly: weights 1.2, -0.1, -0.1 on nodal values 10,
    // 20, 30 give 12 - 2 - 3 = 7.
    for (int k = 0; k < 8; ++k) out[k] = N[0] * v[k] + N[1] * v[8 + k] + N[2] * v[16 + k];
    return 1;
}

int CEleShellTri3Thick::GetMidWeiYi(double* out, double X, double Y, double Z) {
    double N[3], u[18];
    PlaneWeights(*this, X, Y, Z, N);
    GetGlobalDisp(u);
    // The components are global and node n starts at entry 6n, hence the offsets 0, 6 and 12.
    for (int k = 0; k < 6; ++k) out[k] = N[0] * u[k] + N[1] * u[6 + k] + N[2] * u[12 + k];
    return 1;
}

double CEleShellTri3Thick::GetMaxFenBuLi() {
    return LargestShellLoads<CShellTri3Thick_DianLoad, CShellTri3Thick_MianLoad, CShellTri3Thick_XianLoad>(*this)
        .spread;
}

double CEleShellTri3Thick::GetMaxJiZhongLi() {
    return LargestShellLoads<CShellTri3Thick_DianLoad, CShellTri3Thick_MianLoad, CShellTri3Thick_XianLoad>(*this)
        .point;
}

// Like the two methods before it, this makes a full pass over the loads and keeps a single field.
double CEleShellTri3Thick::GetMaxMianLi() {
    return LargestShellLoads<CShellTri3Thick_DianLoad, CShellTri3Thick_MianLoad, CShellTri3Thick_XianLoad>(*this).area;
}

// DrawDXF uses this index as an offset into the eight values of a node, after checking the drawing
// kind.
int CEleShellTri3Thick::DxfType2NeiLiIndex(int kind) const { return ResultIndex(kind); }
