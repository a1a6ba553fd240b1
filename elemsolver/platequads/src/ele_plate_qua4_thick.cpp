// The TACQ plate quadrilateral: record, stiffness, nodal results and
// their interpolation.
#include "elemsolver/ele_plate_qua4_thick.h"

#include <cmath>
#include <memory>

#include "../../beams/src/beam_element_common.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plate_element_common.h"
#include "elemsolver/plate_qua4_thick.h"
#include "elemsolver/plate_qua4_thick_dian_load.h"
#include "elemsolver/plate_qua4_thick_mian_load.h"
#include "elemsolver/plate_qua4_thick_xian_load.h"
#include "elemsolver/record_io.h"

using namespace elemsolver;

namespace {
// Gives an empty load object for the tag of one of the three load classes of this element, null
// for another tag. The tags differ from case to case, as the switch requires, and LoadData passes
// this function to beams::ReadLoads.
std::unique_ptr<CFemEleLoad> MakeThickLoad(int tag) {
    switch (tag) {
        case CPlateQua4thick_MianLoad::kType: return std::make_unique<CPlateQua4thick_MianLoad>();
        case CPlateQua4thick_XianLoad::kType: return std::make_unique<CPlateQua4thick_XianLoad>();
        case CPlateQua4thick_DianLoad::kType: return std::make_unique<CPlateQua4thick_DianLoad>();
        default: return nullptr;
    }
}
}  // namespace

int CElePlateQua4thick::LoadData(std::FILE* file) {
    // Four values are read here, one more than for CElePlateQua4, and the thickness is the last of
    // them, after m_fK. SaveData must keep the same order, or a saved record comes back with its
    // values exchanged.
    double values[4];
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 4) ||
        !ReadInt32s(file, m_nNodeNum, 4))
        return 0;
    m_fE = values[0], m_fMu = values[1], m_fK = values[2], m_fT = values[3];
    return beams::ReadLoads(file, *this, "读入第%d号CElePlateQua4thick的第%d个荷载时类型错误 !", MakeThickLoad);
}

int CElePlateQua4thick::SaveData(std::FILE* file) {
    const double values[4] = {m_fE, m_fMu, m_fK, m_fT};
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, values, 4) &&
                   WriteInt32s(file, m_nNodeNum, 4) && beams::WriteLoads(file, *this)
               ? 1
               : 0;
}

int CElePlateQua4thick::GetNodeFreeMap(int* map) {
    map[0] = 2, map[1] = 3, map[2] = 4;
    return 1;
}

int CElePlateQua4thick::GetNodeXY(double* x, double* y) {
    for (std::size_t i = 0; i < 4; ++i) x[i] = m_nodes[i]->m_x, y[i] = m_nodes[i]->m_y;
    return 1;
}

double CElePlateQua4thick::GetMaxDisp() {
    double u[12];
    GetGlobalDisp(u);
    double largest = 0.0;
    // Looks at entries 0, 3, 6 and 9, the deflections; the rotations have another unit and stay
    // out of the comparison.
    for (int i = 0; i < 4; ++i)
        if (std::fabs(u[3 * i]) > largest) largest = std::fabs(u[3 * i]);
    return largest;
}

int CElePlateQua4thick::GetEleStiff(double* K) {
    double x[4], y[4];
    GetNodeXY(x, y);
    // The thickness comes before E and ν here, while CPlateQua4::Get_Stiff takes it last. The
    // parameters are plain doubles, so a wrong order would still compile.
    CPlateQua4thick().stiff_plate_local_TACQ(K, x, y, m_fT, m_fE, m_fMu);
    return 1;
}

int CElePlateQua4thick::GetNodeNeiLi(double* S) {
    double x[4], y[4], u[12];
    GetNodeXY(x, y);
    GetGlobalDisp(u);
    // S receives 20 values, five for each node in turn, so Qx of the third node is S[2 * 5 + 3] =
    // S[13].
    CPlateQua4thick().stress_plate_TACQ(S, x, y, u, m_fT, m_fE, m_fMu);
    return 1;
}

int CElePlateQua4thick::GetNodeNeiLiEven(double* S) {
    double own[20];
    GetNodeNeiLi(own);
    // Called for the elements met at the nodes. It answers false for one of another type or class,
    // whose results would not have these five components; own holds this element's values, worked
    // out beforehand.
    plates::AverageAtNodes(*this, 5, own, [](CFemElement* e, double* values) {
        if (e->m_nType != kType) return false;
        auto* same = dynamic_cast<CElePlateQua4thick*>(e);
        return same && same->GetNodeNeiLi(values);
    }, S);
    return 1;
}

namespace {
// values (stride per node) weighted at (px, py) by the w entries of the
// thin-limit deflection shape functions.
void Interpolate(CElePlateQua4thick& e, const double* values, int stride, int count, double px, double py,
                 double* out) {
    // The order matters: cal_abc supplies the geometry from which SetLAt finds the area
    // coordinates, and form_N_TACQ evaluates at those stored coordinates. Passing t = ν = 0
    // selects the thin limit whatever the thickness of the element.
    double x[4], y[4], N[12];
    e.GetNodeXY(x, y);
    CPlateQua4thick formula;
    formula.cal_abc(x, y);
    formula.SetLAt(x, y, px, py);
    formula.form_N_TACQ(N, x, y, 0.0, 0.0);
    // Entries 0, 3, 6, 9 of N belong to the nodal deflections and serve as the weights. With
    // stride 5 and c = 2 they weight values[2], [7], [12] and [17], the four nodal Mxy.
    for (int c = 0; c < count; ++c)
        out[c] = N[0] * values[c] + N[3] * values[stride + c] + N[6] * values[2 * stride + c] +
                 N[9] * values[3 * stride + c];
}
}  // namespace

int CElePlateQua4thick::GetMidNeiLi(double* m, double px, double py) {
    double values[20];
    GetNodeNeiLi(values);
    // m takes five values, in the component order of GetNodeNeiLi.
    Interpolate(*this, values, 5, 5, px, py, m);
    return 1;
}

int CElePlateQua4thick::GetMidNeiLiEven(double* m, double px, double py) {
    double values[20];
    // Differs from GetMidNeiLi in starting from the values averaged with neighbouring elements.
    GetNodeNeiLiEven(values);
    Interpolate(*this, values, 5, 5, px, py, m);
    return 1;
}

int CElePlateQua4thick::GetMidWeiYi(double* d, double px, double py) {
    double u[12];
    GetGlobalDisp(u);
    // With stride 3, w, θx and θy are interpolated separately, from their own nodal values; the
    // nodal rotations do not enter d[0].
    Interpolate(*this, u, 3, 3, px, py, d);
    return 1;
}

double CElePlateQua4thick::GetMaxFenBuLi() {
    return plates::LargestAreaOrLineLoad(*this, CPlateQua4thick_MianLoad::kType, CPlateQua4thick_XianLoad::kType);
}

double CElePlateQua4thick::GetMaxJiZhongLi() { return plates::LargestPointLoad(*this, CPlateQua4thick_DianLoad::kType); }

// Component index within the five values per node (Mx, My, Mxy, Qx, Qy) for a drawing kind. A kind
// not listed falls to 0, that is Mx.
int CElePlateQua4thick::DxfType2NeiLiIndex(int kind) const {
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
// Null for another element class; the load methods below then return 0 and leave p as it was.
CElePlateQua4thick* ThickCoordinates(CFemElement* element, double x[4], double y[4]) {
    return plates::PlateCoordinates<CElePlateQua4thick>(element, x, y);
}
}  // namespace

int CPlateQua4thick_MianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[4], y[4];
    if (!ThickCoordinates(element, x, y)) return 0;
    CPlateQua4thick().eload_plate_Q_TACQ(p, x, y, m_fQ);
    return 1;
}

int CPlateQua4thick_XianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[4], y[4];
    if (!ThickCoordinates(element, x, y)) return 0;
    // The two intensities are paired with the two ends by index, so q[0] belongs to (m_fX1, m_fY1)
    // and q[1] to (m_fX2, m_fY2).
    const double q[2] = {m_fQ1, m_fQ2}, xs[2] = {m_fX1, m_fX2}, ys[2] = {m_fY1, m_fY2};
    CPlateQua4thick().eload_plate_L_TACQ(p, x, y, q, xs, ys);
    return 1;
}

int CPlateQua4thick_DianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[4], y[4];
    if (!ThickCoordinates(element, x, y)) return 0;
    // The load classes pass on the plan coordinates unchanged; finding the point within the
    // element is left to the formula class.
    CPlateQua4thick().eload_plate_P_TACQ(p, x, y, m_fP, m_fX, m_fY);
    return 1;
}
