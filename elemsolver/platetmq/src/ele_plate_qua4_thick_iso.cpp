// The TMQ plate quadrilateral: record, stiffness, nodal results and their
// interpolation, and its loads.
#include "elemsolver/ele_plate_qua4_thick_iso.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "../../beams/src/beam_element_common.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plan_qua4_rot.h"
#include "elemsolver/plate_element_common.h"
#include "elemsolver/plate_qua4_thick_iso.h"
#include "elemsolver/plate_qua4_thick_iso_dian_load.h"
#include "elemsolver/plate_qua4_thick_iso_mian_load.h"
#include "elemsolver/plate_qua4_thick_iso_xian_load.h"
#include "elemsolver/record_io.h"

using namespace elemsolver;

namespace {
// Factory handed to beams::ReadLoads: a load can only be restored from a record when its tag has a
// case here; any other tag gives nullptr.
std::unique_ptr<CFemEleLoad> MakeIsoLoad(int tag) {
    switch (tag) {
        case CPlateQua4thickIso_MianLoad::kType: return std::make_unique<CPlateQua4thickIso_MianLoad>();
        case CPlateQua4thickIso_XianLoad::kType: return std::make_unique<CPlateQua4thickIso_XianLoad>();
        case CPlateQua4thickIso_DianLoad::kType: return std::make_unique<CPlateQua4thickIso_DianLoad>();
        default: return nullptr;
    }
}
}  // namespace

int CElePlateQua4thickIso::LoadData(std::FILE* file) {
    double values[4];
    // The read order mirrors SaveData, and the two must change together. The four doubles pass
    // through a local array, so a record that breaks off early leaves E, ν, k and t as they were,
    // while the element number may already be replaced.
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 4) ||
        !ReadInt32s(file, m_nNodeNum, 4))
        return 0;
    m_fE = values[0], m_fMu = values[1], m_fK = values[2], m_fT = values[3];
    return beams::ReadLoads(file, *this, "读入第%d号CElePlateQua4thickIso的第%d个荷载时类型错误 !", MakeIsoLoad);
}

int CElePlateQua4thickIso::SaveData(std::FILE* file) {
    const double values[4] = {m_fE, m_fMu, m_fK, m_fT};
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, values, 4) &&
                   WriteInt32s(file, m_nNodeNum, 4) && beams::WriteLoads(file, *this)
               ? 1
               : 0;
}

int CElePlateQua4thickIso::GetNodeFreeMap(int* map) {
    // Same order (w, θx, θy) as the three rows per node in K and in the load vectors; permuting
    // the map alone would assemble rotations into the deflection.
    map[0] = 2, map[1] = 3, map[2] = 4;
    return 1;
}

int CElePlateQua4thickIso::GetNodeXY(double* x, double* y) {
    for (std::size_t i = 0; i < 4; ++i) x[i] = m_nodes[i]->m_x, y[i] = m_nodes[i]->m_y;
    return 1;
}

double CElePlateQua4thickIso::GetMaxDisp() {
    double u[12];
    GetGlobalDisp(u);
    double largest = 0.0;
    // Stride 3 picks u[0], u[3], u[6] and u[9], the deflections: w = 0.001, -0.004, 0, 0.002 gives
    // 0.004.
    for (int i = 0; i < 4; ++i) largest = std::max(largest, std::fabs(u[3 * i]));
    return largest;
}

int CElePlateQua4thickIso::GetEleStiff(double* K) {
    double x[4], y[4];
    GetNodeXY(x, y);
    // The formula object keeps scratch fields, so a fresh one per call stops elements from sharing
    // an evaluation point or edge table.
    CPlateQua4thickIso().stiff_plate_local_TMQ(K, x, y, m_fT, m_fE, m_fMu);
    return 1;
}

int CElePlateQua4thickIso::GetNodeNeiLi(double* S) {
    double x[4], y[4], u[12];
    GetNodeXY(x, y);
    GetGlobalDisp(u);
    CPlateQua4thickIso().stress_plate_TMQ(S, x, y, u, m_fT, m_fE, m_fMu);
    return 1;
}

int CElePlateQua4thickIso::GetNodeNeiLiEven(double* S) {
    double own[20];
    GetNodeNeiLi(own);
    // Refusing other classes keeps their values out of the mean, which matters beside a TACQ
    // quadrilateral, whose moments have the opposite sign. The callback asks for GetNodeNeiLi
    // because the averaged version would call back into its neighbours without end.
    plates::AverageAtNodes(*this, 5, own, [](CFemElement* e, double* values) {
        if (e->m_nType != kType) return false;
        auto* same = dynamic_cast<CElePlateQua4thickIso*>(e);
        return same && same->GetNodeNeiLi(values);
    }, S);
    return 1;
}

namespace {
// values (stride per node) weighted bilinearly at the natural coordinates
// of (px, py); zeros and false when those cannot be found or lie outside
// the element (beyond 1 + 1e-5).
bool Interpolate(CElePlateQua4thickIso& e, const double* values, int stride, int count, double px, double py,
                 double* out) {
    double x[4], y[4], xi = 0, eta = 0;
    e.GetNodeXY(x, y);
    // Cleared before the search, so a failed search or a point outside leaves zeros instead of old
    // content.
    std::fill(out, out + count, 0.0);
    constexpr double kLimit = 1.0 + 1e-5;
    if (!CPlanQua4Rot::NaturalCoordinates(x, y, px, py, xi, eta) || std::fabs(xi) > kLimit ||
        std::fabs(eta) > kLimit)
        return false;
    CPlateQua4thickIso formula;
    formula.SetPoint(xi, eta);
    double N[12];
    formula.form_N_TMQ(N, x, y);
    // N holds its weights at 0, 3, 6 and 9, whatever the stride of values. At the centre each
    // weight is 1/4, so Mxy (c = 2) becomes the mean of values[2], [7], [12] and [17].
    for (int c = 0; c < count; ++c)
        for (int i = 0; i < 4; ++i) out[c] += N[3 * i] * values[stride * i + c];
    return true;
}
}  // namespace

int CElePlateQua4thickIso::GetMidNeiLi(double* m, double px, double py) {
    double values[20];
    GetNodeNeiLi(values);
    return Interpolate(*this, values, 5, 5, px, py, m) ? 1 : 0;
}

int CElePlateQua4thickIso::GetMidNeiLiEven(double* m, double px, double py) {
    double values[20];
    GetNodeNeiLiEven(values);
    return Interpolate(*this, values, 5, 5, px, py, m) ? 1 : 0;
}

int CElePlateQua4thickIso::GetMidWeiYi(double* d, double px, double py) {
    double u[12];
    GetGlobalDisp(u);
    // The rotations are interpolated with the same weights as w, so d needs room for (w, θx, θy).
    return Interpolate(*this, u, 3, 3, px, py, d) ? 1 : 0;
}

double CElePlateQua4thickIso::GetMaxFenBuLi() {
    return plates::LargestAreaOrLineLoad(*this, CPlateQua4thickIso_MianLoad::kType,
                                         CPlateQua4thickIso_XianLoad::kType);
}

double CElePlateQua4thickIso::GetMaxJiZhongLi() {
    return plates::LargestPointLoad(*this, CPlateQua4thickIso_DianLoad::kType);
}

// Offset within a node's five values. Mx (7) shares 0 with unknown kinds, so a caller has to
// filter the kinds first, as DrawThickQuadrilateral does with its format test.
int CElePlateQua4thickIso::DxfType2NeiLiIndex(int kind) const {
    switch (kind) {
        case 9: return 1;
        case 6: return 2;
        case 19: return 3;
        case 20: return 4;
        default: return 0;
    }
}

// ---- loads ---------------------------------------------------------------------
namespace {
CElePlateQua4thickIso* IsoCoordinates(CFemElement* element, double x[4], double y[4]) {
    return plates::PlateCoordinates<CElePlateQua4thickIso>(element, x, y);
}
}  // namespace

int CPlateQua4thickIso_MianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[4], y[4];
    // On another class p stays untouched. Otherwise the formula overwrites all twelve values of p,
    // so adding up several loads is left to the caller.
    if (!IsoCoordinates(element, x, y)) return 0;
    CPlateQua4thickIso().eload_plate_Q_TMQ(p, x, y, m_fQ);
    return 1;
}

int CPlateQua4thickIso_XianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[4], y[4];
    if (!IsoCoordinates(element, x, y)) return 0;
    const double q[2] = {m_fQ1, m_fQ2}, xs[2] = {m_fX1, m_fX2}, ys[2] = {m_fY1, m_fY2};
    CPlateQua4thickIso().eload_plate_L_TMQ(p, x, y, q, xs, ys);
    return 1;
}

int CPlateQua4thickIso_DianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[4], y[4];
    if (!IsoCoordinates(element, x, y)) return 0;
    // The result is 1 even when the point misses the element; p then holds twelve zeros.
    CPlateQua4thickIso().eload_plate_P_TMQ(p, x, y, m_fP, m_fX, m_fY);
    return 1;
}
