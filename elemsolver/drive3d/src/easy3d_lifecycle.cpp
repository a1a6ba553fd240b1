// The driver's lifecycle, its two slots of the kernel, the mesh direction,
// the refresh of combined results and the members that forward to the
// model's space geometry and the surface work with the model tolerance.

#include <algorithm>
#include <cmath>
#include <new>

#include "calcframe/messages.h"
#include "elemsolver/fem_easy3d.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/space3d_helpers.h"
#include "elemsolver/surface3d.h"

// Sets up and tears down the driver's search trees and node pools, and links the driver to the
// surface geometry in elemsolver. Construction runs Init, and destruction runs Clear, which Init
// also uses to back out when memory runs short. The trees hold plain pointers, while the nodes
// themselves belong to m_pendingNodes, m_retainCopies or the node array. RefreshCombinedResults
// compares the load case factors with those of the last output and recombines only after a real
// change. The forwarding members at the end keep no state and differ mainly in whether they hand
// on the model tolerance.
CFemEasy3D::CFemEasy3D() { Init(); }

CFemEasy3D::~CFemEasy3D() { Clear(); }

// Returns 1 when all the trees and pools stand ready. On a failed allocation whatever was built so
// far is dropped through Clear, the error is reported and 0 comes back, so no half-built set of
// trees is left behind.
int CFemEasy3D::Init() {
    try {
        // Ranked by the node count and first node numbers: a descent reads
        // an element only where those agree.
        m_pEleTree = std::make_unique<BraidedSearchTree<CFemElement*>>(CompareFemElementNodes, RankFemElementNodes,
                                                                       OrderFirstRank);
        m_pNodeTree = std::make_unique<elemsolver::FemNodeKeyTree>();
        m_pRetainTree = std::make_unique<BraidedSearchTree<CFemNode*>>(CompareFemNodeKeyRounded);
        m_pFoundTree = std::make_unique<elemsolver::FemNodeKeyTree>();
        m_pZoomOrder = std::make_unique<int[]>(5);
        m_retainCopies.clear();
        m_pendingNodes.clear();
        // At least one slot is kept even when no load case exists. The zeros count as "nothing
        // output yet", so the first refresh with a factor above 0.001 in size combines the
        // results.
        m_fLastFactor.assign(static_cast<std::size_t>(std::max(GetLoadCaseNum(), 1)), 0.0);
    } catch (const std::bad_alloc&) {
        Clear();
        tell_error(6, "有限元初始化时分配内存错");
        return 0;
    }
    return 1;
}

// Can be called repeatedly, and after a failed Init, since resetting an empty pointer does
// nothing. The trees go before the node pools because they point into them, and the base class
// clears its own data last.
int CFemEasy3D::Clear() {
    m_pEleTree.reset();
    m_pNodeTree.reset();
    m_pRetainTree.reset();
    m_pFoundTree.reset();
    m_pZoomOrder.reset();
    m_pChang = nullptr;
    m_retainCopies.clear();
    m_pendingNodes.clear();
    m_cMasterNode.clear();
    CFem3D::Clear();
    return 1;
}

int CFemEasy3D::FreedomCheck() { return 1; }

int CFemEasy3D::DanYuanZiZhong() { return 1; }

// Picks one of six codes from the order of the model's extents in x, y and z. Extents of 10, 4 and
// 6 make x the longest with y below z, which gives 4; 10, 6 and 4 give 5. Without a model or
// points the global keeps its earlier value.
void CFemEasy3D::GetMeshDirection() {
    if (!m_pFemData || m_pFemData->m_cNode.empty()) return;
    double lo[3], hi[3];
    for (int k = 0; k < 3; ++k) lo[k] = hi[k] = 0.0;
    bool first = true;
    for (const auto& point : m_pFemData->m_cNode) {
        const double v[3] = {point->m_fx, point->m_fy, point->m_fz};
        for (int k = 0; k < 3; ++k) {
            // The first point seeds both bounds. Starting from the zeros instead would pull the
            // origin into the box: a model from x = 100 to 110 would measure 110 instead of 10.
            lo[k] = first ? v[k] : std::min(lo[k], v[k]);
            hi[k] = first ? v[k] : std::max(hi[k], v[k]);
        }
        first = false;
    }
    const double dx = hi[0] - lo[0], dy = hi[1] - lo[1], dz = hi[2] - lo[2];
    if (dx >= dy && dx >= dz) G_nMeshDirection = dy >= dz ? 5 : 4;
    else if (dx >= dy) G_nMeshDirection = 1;
    else if (dx >= dz) G_nMeshDirection = 3;
    else G_nMeshDirection = dy >= dz ? 2 : 0;
}

// The last factors are stored only when the results are output, so small steps add up: going from
// 1.0 to 1.0005 does nothing, but a further step to 1.0012 differs from the stored 1.0 by more
// than 0.001 and triggers the output.
void CFemEasy3D::RefreshCombinedResults() {
    std::span<double> factors = LoadCaseFactors();
    // A lone load case with a factor of practically zero would combine to nothing, so it counts as
    // 1.0. The span gives access to the factors themselves, so this changes the stored value.
    if (factors.size() == 1 && std::fabs(factors[0]) < 1e-5) factors[0] = 1.0;
    if (m_fLastFactor.size() != factors.size()) m_fLastFactor.assign(factors.size(), 0.0);
    for (std::size_t k = 0; k < factors.size(); ++k) {
        if (std::fabs(factors[k] - m_fLastFactor[k]) > 0.001) {
            Out_Disp(factors.data());
            std::copy(factors.begin(), factors.end(), m_fLastFactor.begin());
            return;
        }
    }
}

// The answer depends on the argument. For a given node, 1 means that no element uses it; for null,
// 1 means that every node in the array has an element, and the first isolated one gives 0. An
// empty array also gives 1.
int CFemEasy3D::IfGuLiDian(CFemNode* node) {
    if (node) return node->m_elements.empty() ? 1 : 0;
    for (const auto& each : m_nodes)
        if (each->m_elements.empty()) return 0;
    return 1;
}

// The model must exist and pass its own ShuJian check with at least 1 before the base class checks
// run.
int CFemEasy3D::CheckData() {
    if (!m_pFemData || m_pFemData->ShuJian(1) < 1) return 0;
    return CFemBase::CheckData();
}

// ---- forwarding with the model tolerance ---------------------------------------

namespace elemsolver::drive3d::lifecycle {
// The fallback of 0.01 lets the forwarding members work before a model is attached.
double ModelTol(const CFemDataEasy3D* model) { return model ? model->m_fTol : 0.01; }
}  // namespace elemsolver::drive3d::lifecycle
using namespace elemsolver::drive3d::lifecycle;

// The elemsolver:: prefix is essential: inside the member the bare name finds the member itself,
// and with the same arguments it would call itself without end.
int CFemEasy3D::GetDist_Point_Line(double px, double py, double pz, double ax, double ay, double az, double bx,
                                   double by, double bz, double* out) {
    return elemsolver::GetDist_Point_Line(px, py, pz, ax, ay, az, bx, by, bz, out);
}
int CFemEasy3D::Get3pLamda(double x0, double y0, double z0, double x1, double y1, double z1, double x2, double y2,
                           double z2, double* out) {
    return elemsolver::Get3pLamda(x0, y0, z0, x1, y1, z1, x2, y2, z2, out);
}
double CFemEasy3D::Get_vector_dot_vector(const double* a, const double* b) {
    return elemsolver::Get_vector_dot_vector(a, b);
}
double CFemEasy3D::GetEleLoadonLocalTrap(CJsMianLoad3D* load, double x, double y, double z, const double* cx,
                                         const double* cy, const double* cz, double& out) {
    return elemsolver::GetEleLoadonLocalTrap(load, x, y, z, cx, cy, cz, out);
}
int CFemEasy3D::GetYuanTaiUnroll(CJsMianGouJian3D* m) { return elemsolver::GetYuanTaiUnroll(m, ModelTol(m_pFemData)); }
int CFemEasy3D::GetYuanTaiRoll(CJsMianGouJian3D* m, double x, double y, double z, double* out) {
    return elemsolver::GetYuanTaiRoll(m, x, y, z, out, ModelTol(m_pFemData));
}
int CFemEasy3D::GetQuMianUnroll(CJsMianGouJian3D* m) { return elemsolver::GetQuMianUnroll(m, ModelTol(m_pFemData)); }
int CFemEasy3D::GetQuMianRoll(CJsMianGouJian3D* m, double x, double y, double z, double* out) {
    return elemsolver::GetQuMianRoll(m, x, y, z, out, ModelTol(m_pFemData));
}
int CFemEasy3D::GetColumnUnroll(CJsMianGouJian3D* m) { return elemsolver::GetColumnUnroll(m, ModelTol(m_pFemData)); }
int CFemEasy3D::GetColumnRoll(CJsMianGouJian3D* m, double x, double y, double z, double* out) {
    return elemsolver::GetColumnRoll(m, x, y, z, out, ModelTol(m_pFemData));
}
int CFemEasy3D::GetSpiralUnroll(CJsMianGouJian3D* m) { return elemsolver::GetSpiralUnroll(m, ModelTol(m_pFemData)); }
int CFemEasy3D::GetSpiralRoll(CJsMianGouJian3D* m, double x, double y, double z, double* out) {
    return elemsolver::GetSpiralRoll(m, x, y, z, out, ModelTol(m_pFemData));
}
int CFemEasy3D::GetHoleUnrollVx(CJsMianGouJian3D* m, double* out) {
    return elemsolver::GetHoleUnrollVx(m, out, ModelTol(m_pFemData));
}
int CFemEasy3D::GetHoleUnroll(CJsMianGouJian3D* m, CJsDomain3D* hole) {
    return elemsolver::GetHoleUnroll(m, hole, ModelTol(m_pFemData));
}
int CFemEasy3D::GetLineOnColumnUnroll(CJsMianGouJian3D* m, CJsLine3D* line) {
    return elemsolver::GetLineOnColumnUnroll(m, line, ModelTol(m_pFemData));
}
int CFemEasy3D::PointInColumnDomain(CJsMianGouJian3D* m, CJsDomain3D* region, CJsMianLoad3D* load, double x,
                                    double y, double z, double* vx, double& value) {
    return elemsolver::PointInColumnDomain(m, region, load, x, y, z, vx, value, ModelTol(m_pFemData));
}
// Takes no tolerance, unlike its neighbours, so it does not touch m_pFemData.
int CFemEasy3D::GetDomainPoint(CJsMianGouJian3D* m, double* out) { return elemsolver::GetDomainPoint(m, out); }
int CFemEasy3D::Get3stPoint(CJsMianGouJian3D* m, double* out) {
    return elemsolver::Get3stPoint(m, out, ModelTol(m_pFemData));
}
int CFemEasy3D::GetDomainSvector(CJsMianGouJian3D* m, CEleShellTri3Thick*& e, double* out) {
    return elemsolver::GetDomainSvector(m, e, out, ModelTol(m_pFemData));
}
int CFemEasy3D::GetSpiralSvector(CJsMianGouJian3D* m, CEleShellTri3Thick*& e, double* out) {
    return elemsolver::GetSpiralSvector(m, e, out, ModelTol(m_pFemData));
}
int CFemEasy3D::GetYuanHuanSvector(CJsMianGouJian3D* m, CEleShellTri3Thick*& e, double* out) {
    return elemsolver::GetYuanHuanSvector(m, e, out, ModelTol(m_pFemData));
}
