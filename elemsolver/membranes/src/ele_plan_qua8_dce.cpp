// The four-to-nine-node quadrilateral: record, stiffness, mean stresses,
// loads and drawing.
#include "ele_plan_qua8_dce.h"

#include <algorithm>
#include <cmath>

#include "../../beams/src/beam_drawing.h"
#include "../../beams/src/beam_element_common.h"
#include "calcframe/base_sgt.h"
#include "elemsolver/plan_qua8_dc.h"
#include "elemsolver/record_io.h"
#include "membrane_common.h"
#include "membrane_drawing.h"
#include "plan_qua8_dc_dian_load.h"
#include "plan_qua8_dc_mian_load.h"

using namespace elemsolver;
using namespace elemsolver::membranes;

// The || chain is the read order of the record and stops at the first failure. E, nu and t pass
// through a local array and are set only after the whole fixed part was read, whereas the number,
// node numbers, kind and flags are written directly and may already have changed when 0 is
// returned.
int CElePlanQua8DCe::LoadData(std::FILE* file) {
    double values[3];
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 3) ||
        !ReadInt32s(file, m_nNodeNum, 9) || !ReadInt32(file, m_nKind) || !ReadInt32s(file, m_nFlags, 5))
        return 0;
    m_fE = values[0], m_fMu = values[1], m_fT = values[2];
    // The loads follow the fixed part. The lambda maps a tag to a new, empty load object and
    // returns null for a tag this element does not know.
    return beams::ReadLoads(file, *this, "读入第%d号CElePlanQua8DCe的第%d个荷载时类型错误 !",
                            [](int tag) -> std::unique_ptr<CFemEleLoad> {
                                switch (tag) {
                                    case CPlanQua8DC_DianLoad::kType: return std::make_unique<CPlanQua8DC_DianLoad>();
                                    case CPlanQua8DC_MianLoad::kType: return std::make_unique<CPlanQua8DC_MianLoad>();
                                    default: return nullptr;
                                }
                            });
}

int CElePlanQua8DCe::SaveData(std::FILE* file) {
    const double values[3] = {m_fE, m_fMu, m_fT};
    // Must write the fields in exactly the order LoadData reads them. The conditional binds more
    // loosely than &&, so it covers the whole chain: 1 only if every write succeeded, and nothing
    // more is written after the first failure.
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, values, 3) &&
                   WriteInt32s(file, m_nNodeNum, 9) && WriteInt32(file, m_nKind) && WriteInt32s(file, m_nFlags, 5) &&
                   beams::WriteLoads(file, *this)
               ? 1
               : 0;
}

double CElePlanQua8DCe::GetMaxDisp() { return LargestDisplacement(*this); }

// Two freedoms per node, Ux and Uy, map to global freedoms 0 and 1. With nine nodes this gives the
// 18 displacements used in GetMidNeiLi.
int CElePlanQua8DCe::GetNodeFreeMap(int* map) {
    map[0] = 0, map[1] = 1;
    return 1;
}

// Reads all nine node pointers whatever the kind and flags say, so entries 0 to 8 of m_nodes must
// be set before any stiffness, stress, load or drawing call.
int CElePlanQua8DCe::GetNodeXYZ(double* x, double* y, double* z) {
    NodeXY(*this, 9, x, y);
    for (int i = 0; i < 9; ++i) z[i] = m_nodes[static_cast<std::size_t>(i)]->m_z;
    return 1;
}

int CElePlanQua8DCe::GetEleStiff(double* K) {
    double x[9], y[9], z[9];
    GetNodeXYZ(x, y, z);
    // Kind and flags go to the stiffness, the mean stresses and the nodal loads alike, so that all
    // three work with the same element formulation.
    CPlanQua8DC().Get_Stiff(K, x, y, m_fE, m_fMu, m_fT, m_nKind, m_nFlags);
    return 1;
}

double CElePlanQua8DCe::GetMaxJiZhongLi() {
    return LargestLoad<CPlanQua8DC_DianLoad>(*this, CPlanQua8DC_DianLoad::kType,
                                             [](const auto& p, double& m) { KeepLarger(m, p.m_fP); });
}

double CElePlanQua8DCe::GetMaxMianLi() {
    // Both components of a load compete for the one maximum: a load with m_fQn = 3 and m_fQt = 5
    // gives 5.
    return LargestLoad<CPlanQua8DC_MianLoad>(*this, CPlanQua8DC_MianLoad::kType, [](const auto& q, double& m) {
        KeepLarger(m, q.m_fQn);
        KeepLarger(m, q.m_fQt);
    });
}

// Unlike the drilling quadrilaterals, this element yields four stress values, so out needs room
// for four. Each is one row of the mean D B matrix times the 18 displacements.
int CElePlanQua8DCe::GetMidNeiLi(double* out) {
    double x[9], y[9], z[9], u[18], DB[4][18];
    GetNodeXYZ(x, y, z);
    GetGlobalDisp(u);
    CPlanQua8DC().Get_DB_Mean(DB, x, y, m_fE, m_fMu, m_nKind, m_nFlags);
    for (int r = 0; r < 4; ++r) {
        out[r] = 0.0;
        for (int j = 0; j < 18; ++j) out[r] += DB[r][j] * u[j];
    }
    return 1;
}

// Signed maximum over all four values: (-8, -2, -5, -1) gives -1.
double CElePlanQua8DCe::GetMaxNeiLi() {
    double s[4];
    GetMidNeiLi(s);
    return *std::max_element(s, s + 4);
}

// ---- loads ----------------------------------------------------------------------
namespace {
// Returns null when the element is null or of another class, and then x and y stay unset, so
// callers must test the result before using them. The typed pointer is returned because the load
// kernels also need the kind and flags.
CElePlanQua8DCe* Qua8Coordinates(CFemElement* element, double x[9], double y[9]) {
    auto* own = dynamic_cast<CElePlanQua8DCe*>(element);
    double z[9];
    if (own) own->GetNodeXYZ(x, y, z);
    return own;
}
}  // namespace

int CPlanQua8DC_DianLoad::LoadData(std::FILE* file) {
    // The list order is the record order and must match SaveFields below. The angle is stored
    // before the position here, though the kernel call in GetEquLoad takes it after.
    return LoadFields(file, {&m_fP, &m_fTheta, &m_fX, &m_fY});
}

int CPlanQua8DC_DianLoad::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fP, m_fTheta, m_fX, m_fY});
}

int CPlanQua8DC_DianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[9], y[9];
    auto* e = Qua8Coordinates(element, x, y);
    if (!e) return 0;
    CPlanQua8DC().eload_bianmem_dian(out, x, y, m_fP, m_fX, m_fY, m_fTheta, e->m_nKind, e->m_nFlags);
    return 1;
}

int CPlanQua8DC_MianLoad::LoadData(std::FILE* file) {
    // Eight values whose order must stay the same as in SaveData; swapping two would still read
    // without error but put numbers in the wrong fields.
    return LoadFields(file, {&m_fQn, &m_fQt, &m_fThird, &m_fFactor, &m_fX1, &m_fX2, &m_fY1, &m_fY2});
}

int CPlanQua8DC_MianLoad::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fQn, m_fQt, m_fThird, m_fFactor, m_fX1, m_fX2, m_fY1, m_fY2});
}

int CPlanQua8DC_MianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[9], y[9];
    auto* e = Qua8Coordinates(element, x, y);
    if (!e) return 0;
    const double xs[2] = {m_fX1, m_fX2}, ys[2] = {m_fY1, m_fY2};
    CPlanQua8DC().eload_bianmem_mian(out, x, y, m_fQn, m_fQt, xs, ys, m_fFactor, e->m_nKind, e->m_nFlags);
    return 1;
}

// ---- drawing --------------------------------------------------------------------
int CElePlanQua8DCe::DrawDXF(int kind, DXF* dxf, float* sizes) {
    // Drawing needs a CBase_SGT. A null pointer or another DXF class gives 0 before any node is
    // read.
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    if (!sgt) return 0;
    double x[9], y[9], z[9];
    GetNodeXYZ(x, y, z);
    // These two sizes are read for every kind, while sizes[2] is read for kind 3 only, so that
    // call needs an array of at least three.
    const float s = sizes[0], h = sizes[1];
    // The drawing reads degrees with pi as 3.14, the diagram with full pi.
    constexpr double kRoughDegree = 3.14 / 180.0, kDegree = 3.141592653589793 / 180.0;
    switch (kind) {
        case 0:
            // Only the first four nodes, the corners, are passed, so the other nodes do not shape
            // the outline.
            Outline(*sgt, x, y, 4);
            NumberAlongEdge(*sgt, x, y, m_nNum, s);
            break;
        case 1:
            // m_loads mixes load classes; the cast picks out the point loads and skips the rest.
            // An angle of 90 degrees becomes 1.57 here.
            for (const auto& load : m_loads)
                if (auto* p = dynamic_cast<CPlanQua8DC_DianLoad*>(load.get()))
                    PointLoadArrow(*sgt, p->m_fX, p->m_fY, p->m_fP, p->m_fTheta * kRoughDegree, s, h * 1000.0f);
            break;
        case 2:
            for (const auto& load : m_loads)
                if (auto* q = dynamic_cast<CPlanQua8DC_MianLoad*>(load.get()))
                    LabelAtCentroid(*sgt, x, y, 3, q->m_fQn, h * 1000.0f);
            break;
        case 3:
            // m_fQn is passed for both ends, so the diagram has constant height. The size flag
            // becomes true once s exceeds 0.0001: s = 0.0002 gives 0.2, above 0.1.
            for (const auto& load : m_loads)
                if (auto* q = dynamic_cast<CPlanQua8DC_MianLoad*>(load.get()))
                    LineLoadDiagram(*sgt, {q->m_fX1, q->m_fX2, q->m_fY1, q->m_fY2, q->m_fQn, q->m_fQn},
                                    q->m_fThird * kDegree, s, sizes[2], s * 1000.0f > 0.1f, s * 1000.0f,
                                    q->m_fThird * kRoughDegree);
            break;
        case 4: {
            double d[27];
            NodeValues(*this, 8, d);
            DeformedShape(*sgt, x, y, d, 4, 8, 8, s, h * 1000.0f > 0.01f, h * 1000.0f);
            break;
        }
        // An unknown kind draws nothing but still returns 1; 0 is kept for the wrong drawing
        // class.
        default: break;
    }
    return 1;
}
