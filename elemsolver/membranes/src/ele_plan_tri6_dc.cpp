// The six-node plane-stress triangle: record, stiffness, mean stresses,
// loads and drawing.
#include "elemsolver/ele_plan_tri6_dc.h"

#include "../../beams/src/beam_drawing.h"
#include "../../beams/src/beam_element_common.h"
#include "calcframe/base_sgt.h"
#include "elemsolver/plan_tri6_dc.h"
#include "elemsolver/plan_tri6_dc_dian_load.h"
#include "elemsolver/plan_tri6_dc_mian_load.h"
#include "elemsolver/plan_tri6_dc_xian_load.h"
#include "elemsolver/record_io.h"
#include "membrane_common.h"
#include "membrane_drawing.h"

using namespace elemsolver;
using namespace elemsolver::membranes;

// Reads and writes the element's record, computes its stiffness and mean stresses, turns its loads
// into nodal loads and draws it. Coordinates and displacements follow the node list, whose first
// three entries are the corners, and the drawing relies on that order. The load classes reach the
// geometry by casting the element they are given back to this class. Matrix and load formulas are
// delegated to CPlanTri6DC, while maxima and drawing steps come from the shared membrane helpers.
int CElePlanTri6DC::LoadData(std::FILE* file) {
    double values[3];
    // The reads run in record order and stop at the first failure. E, nu and t are assigned only
    // after all of them succeed, but the number and node list may already be overwritten when 0 is
    // returned.
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 3) ||
        !ReadInt32s(file, m_nNodeNum, 6))
        return 0;
    m_fE = values[0], m_fMu = values[1], m_fT = values[2];
    return beams::ReadLoads(file, *this, "读入第%d号CElePlanTri6DC的第%d个荷载时类型错误 !",
                            [](int tag) -> std::unique_ptr<CFemEleLoad> {
                                switch (tag) {
                                    case CPlanTri6DC_MianLoad::kType: return std::make_unique<CPlanTri6DC_MianLoad>();
                                    case CPlanTri6DC_XianLoad::kType: return std::make_unique<CPlanTri6DC_XianLoad>();
                                    case CPlanTri6DC_DianLoad::kType: return std::make_unique<CPlanTri6DC_DianLoad>();
                                    default: return nullptr;
                                }
                            });
}

int CElePlanTri6DC::SaveData(std::FILE* file) {
    const double values[3] = {m_fE, m_fMu, m_fT};
    // The order must mirror LoadData, or saved records can no longer be read back; the chain stops
    // at the first failed write.
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, values, 3) &&
                   WriteInt32s(file, m_nNodeNum, 6) && beams::WriteLoads(file, *this)
               ? 1
               : 0;
}

double CElePlanTri6DC::GetMaxDisp() { return LargestDisplacement(*this); }

int CElePlanTri6DC::GetNodeFreeMap(int* map) {
    map[0] = 0, map[1] = 1;
    return 1;
}

// m_nodes must already hold six node pointers, since they are dereferenced without a test.
int CElePlanTri6DC::GetNodeXY(double* x, double* y) {
    NodeXY(*this, 6, x, y);
    return 1;
}

int CElePlanTri6DC::GetEleStiff(double* K) {
    double x[6], y[6];
    GetNodeXY(x, y);
    CPlanTri6DC().stiff_plan_tri(K, x, y, m_fT, m_fE, m_fMu);
    return 1;
}

double CElePlanTri6DC::GetMaxJiZhongLi() { return LargestPoint(*this, CPlanTri6DC_DianLoad::kType); }
// Both end intensities count by magnitude, so a load running from -5 to 3 gives 5.
double CElePlanTri6DC::GetMaxXianLi() { return LargestLine(*this, CPlanTri6DC_XianLoad::kType); }
double CElePlanTri6DC::GetMaxMianLi() { return LargestArea(*this, CPlanTri6DC_MianLoad::kType); }

int CElePlanTri6DC::GetMidNeiLi(double* out) {
    double x[6], y[6], u[12], DB[3][12];
    GetNodeXY(x, y);
    GetGlobalDisp(u);
    // DB already combines elasticity and strain matrices, averaged over the element, so one
    // product with the twelve displacements gives the mean stresses.
    CPlanTri6DC().Get_DB_Mean(DB, x, y, m_fE, m_fMu);
    for (int r = 0; r < 3; ++r) {
        out[r] = 0.0;
        for (int j = 0; j < 12; ++j) out[r] += DB[r][j] * u[j];
    }
    return 1;
}

// ---- loads ----------------------------------------------------------------------
namespace {
// Returns null for a null element or one of another class, and then leaves x and y unset. Callers
// must test the result before using them; they return 0 with out untouched.
CElePlanTri6DC* Tri6Coordinates(CFemElement* element, double x[6], double y[6]) {
    auto* own = dynamic_cast<CElePlanTri6DC*>(element);
    if (own) own->GetNodeXY(x, y);
    return own;
}
}  // namespace

int CPlanTri6DC_MianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[6], y[6];
    if (!Tri6Coordinates(element, x, y)) return 0;
    CPlanTri6DC().eload_plan_tri_mian(out, x, y, m_fQ, m_fTheta);
    return 1;
}

int CPlanTri6DC_XianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[6], y[6];
    if (!Tri6Coordinates(element, x, y)) return 0;
    // The record keeps the end points as separate fields, while the formula takes them as an x
    // pair and a y pair.
    const double xs[2] = {m_fX1, m_fX2}, ys[2] = {m_fY1, m_fY2};
    CPlanTri6DC().eload_plan_tri_xian(out, x, y, m_fQ1, m_fQ2, xs, ys, m_fTheta);
    return 1;
}

int CPlanTri6DC_DianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[6], y[6];
    if (!Tri6Coordinates(element, x, y)) return 0;
    CPlanTri6DC().eload_plan_tri_dian(out, x, y, m_fP, m_fX, m_fY, m_fTheta);
    return 1;
}

// ---- drawing --------------------------------------------------------------------
int CElePlanTri6DC::DrawDXF(int kind, DXF* dxf, float* sizes) {
    // A null or different drawing target ends here with 0, before sizes is read.
    auto* sgt = dynamic_cast<CBase_SGT*>(dxf);
    if (!sgt) return 0;
    double x[6], y[6];
    GetNodeXY(x, y);
    // These two sizes are read for every kind, even those that draw nothing; kind 2 also needs
    // sizes[2], the arrow spacing.
    const float s = sizes[0], h = sizes[1];
    switch (kind) {
        case 0:
            Outline(*sgt, x, y, 3);
            NumberInCircle(*sgt, x, y, 6, m_nNum, s);
            break;
        case 1:
            // The cast gives access to the fields and the tag selects the load type; both must
            // hold for a load to be drawn.
            for (const auto& load : m_loads)
                if (auto* p = dynamic_cast<CPlanPointLoadRecord*>(load.get());
                    p && load->m_nType == CPlanTri6DC_DianLoad::kType)
                    PointLoadArrow(*sgt, p->m_fX, p->m_fY, p->m_fP, p->m_fTheta, s, h);
            break;
        case 2:
            // Labels appear only when h x 1000 exceeds 1: h = 0.003 gives text of height 3, h =
            // 0.001 or less gives none.
            for (const auto& load : m_loads)
                if (auto* q = dynamic_cast<CPlanLineLoadRecord*>(load.get());
                    q && load->m_nType == CPlanTri6DC_XianLoad::kType)
                    LineLoadDiagram(*sgt, {q->m_fX1, q->m_fX2, q->m_fY1, q->m_fY2, q->m_fQ1, q->m_fQ2}, q->m_fTheta,
                                    s, sizes[2], h * 1000.0f > 1.0f, h * 1000.0f, q->m_fTheta);
            break;
        case 3:
            for (const auto& load : m_loads)
                if (auto* q = dynamic_cast<CPlanAreaLoadRecord*>(load.get());
                    q && load->m_nType == CPlanTri6DC_MianLoad::kType)
                    LabelAtCentroid(*sgt, x, y, 3, q->m_fQ, s);
            break;
        case 4: {
            // The corners moved; the mid-side nodes labelled where they are.
            double d[18];
            // Three values are taken per node although the element has two freedoms, because
            // DeformedShape steps through d in threes.
            NodeValues(*this, 6, d);
            DeformedShape(*sgt, x, y, d, 3, 3, 6, s, h * 1000.0f > 1.0f, h * 1000.0f);
            break;
        }
        // An unknown kind draws nothing but still returns 1, so 0 means only that the target was
        // unsuitable.
        default: break;
    }
    return 1;
}
