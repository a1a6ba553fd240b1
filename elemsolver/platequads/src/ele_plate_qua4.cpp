// The thin plate quadrilateral: record, stiffness, moments, load maxima and
// its loads.
#include "elemsolver/ele_plate_qua4.h"

#include <cmath>
#include <memory>

#include "../../beams/src/beam_element_common.h"
#include "elemsolver/fem_node.h"
#include "elemsolver/plate_element_common.h"
#include "elemsolver/plate_qua4.h"
#include "elemsolver/plate_qua4_dian_load.h"
#include "elemsolver/plate_qua4_mian_load.h"
#include "elemsolver/plate_qua4_xian_load.h"
#include "elemsolver/record_io.h"

using namespace elemsolver;

namespace {
// Factory that LoadData hands to beams::ReadLoads: a record tag from 131 to 133 becomes a default
// load object of the matching class, and another tag gives null. A new load class needs its own
// case here before its records can be read back.
std::unique_ptr<CFemEleLoad> MakeLoad(int tag) {
    switch (tag) {
        case CPlateQua4_DianLoad::kType: return std::make_unique<CPlateQua4_DianLoad>();
        case CPlateQua4_XianLoad::kType: return std::make_unique<CPlateQua4_XianLoad>();
        case CPlateQua4_MianLoad::kType: return std::make_unique<CPlateQua4_MianLoad>();
        default: return nullptr;
    }
}
}  // namespace

int CElePlateQua4::LoadData(std::FILE* file) {
    double values[3];
    // The fields are read in the order SaveData writes them, and the || chain stops at the first
    // failure. E, ν and t pass through the local buffer, so a read that fails here does not reach
    // those three members.
    if (!LoadBase(file) || !ReadInt32(file, m_nNum) || !ReadDoubles(file, values, 3) ||
        !ReadInt32s(file, m_nNodeNum, 4))
        return 0;
    m_fE = values[0], m_fMu = values[1], m_fT = values[2];
    // The class name in this message is the element's own wording.
    return beams::ReadLoads(file, *this, "读入第%d号CElePlateQua4Qua4的第%d个荷载时类型错误 !", MakeLoad);
}

int CElePlateQua4::SaveData(std::FILE* file) {
    const double values[3] = {m_fE, m_fMu, m_fT};
    return SaveBase(file) && WriteInt32(file, m_nNum) && WriteDoubles(file, values, 3) &&
                   WriteInt32s(file, m_nNodeNum, 4) && beams::WriteLoads(file, *this)
               ? 1
               : 0;
}

int CElePlateQua4::GetNodeFreeMap(int* map) {
    // Unknowns 0, 1, 2 of a node (w, θx, θy) go to node freedoms 2, 3, 4. The stiffness, load and
    // displacement arrays of the element use the same order, three entries per node.
    map[0] = 2, map[1] = 3, map[2] = 4;
    return 1;
}

int CElePlateQua4::GetNodeXYZ(double* x, double* y, double* z) {
    // Needs the four node pointers in m_nodes to be set; they are followed without a test.
    for (std::size_t i = 0; i < 4; ++i) x[i] = m_nodes[i]->m_x, y[i] = m_nodes[i]->m_y, z[i] = m_nodes[i]->m_z;
    return 1;
}

int CElePlateQua4::GetNodeXY(double* x, double* y) {
    double z[4];
    return GetNodeXYZ(x, y, z);
}

double CElePlateQua4::GetMaxDisp() {
    double u[12];
    GetGlobalDisp(u);
    double largest = 0.0;
    // Runs over all twelve entries, rotations included, so a rotation of 0.02 outweighs a
    // deflection of 0.001; CElePlateQua4thick compares the deflections alone.
    for (double v : u)
        if (std::fabs(v) > largest) largest = std::fabs(v);
    return largest;
}

int CElePlateQua4::GetEleStiff(double* K) {
    double x[4], y[4];
    GetNodeXY(x, y);
    // K must have room for 144 values; Get_Stiff clears it before summing, so the caller need not.
    CPlateQua4().Get_Stiff(K, x, y, m_fE, m_fMu, m_fT);
    return 1;
}

int CElePlateQua4::GetMidNeiLi(double* m) {
    double x[4], y[4], u[12], DB[36];
    GetNodeXY(x, y);
    GetGlobalDisp(u);
    // DB is the 3 x 12 area-weighted mean of D B, so its product with the nodal displacements
    // gives one set of three moments for the whole element, not values at a point.
    CPlateQua4().Get_DBMean(DB, x, y, m_fE, m_fMu, m_fT);
    for (int r = 0; r < 3; ++r) {
        m[r] = 0.0;
        for (int c = 0; c < 12; ++c) m[r] += DB[12 * r + c] * u[c];
    }
    return 1;
}

namespace {
// Largest single-precision |field| over the loads of class Load.
template <class Load, class Field>
double Largest(const CFemElement& e, Field field) {
    // The tag is compared before the cast, which passes over loads of another kind. With no
    // matching load the result stays 0.
    double largest = 0.0;
    for (const auto& load : e.m_loads)
        if (load->m_nType == Load::kType)
            if (auto* own = dynamic_cast<const Load*>(load.get())) plates::KeepLarger(largest, field(*own));
    return largest;
}
}  // namespace

double CElePlateQua4::GetMaxJiZhongLi() {
    return Largest<CPlateQua4_DianLoad>(*this, [](const CPlateQua4_DianLoad& l) { return l.m_fP; });
}

double CElePlateQua4::GetMaxMianLi() {
    return Largest<CPlateQua4_MianLoad>(*this, [](const CPlateQua4_MianLoad& l) { return l.m_fQ; });
}

double CElePlateQua4::GetMaxXianLi() {
    // The measure is a alone, the same value the drawn diagram uses; the factor c that eload_xian
    // multiplies in is not part of it.
    return Largest<CPlateQua4_XianLoad>(*this, [](const CPlateQua4_XianLoad& l) { return l.m_fA; });
}

// ---- loads ---------------------------------------------------------------------
int CPlateQua4_DianLoad::LoadData(std::FILE* file) {
    return LoadFields(file, {&m_fP, &m_fX, &m_fY, &m_fAngle});
}

int CPlateQua4_DianLoad::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fP, m_fX, m_fY, m_fAngle});
}

int CPlateQua4_XianLoad::LoadData(std::FILE* file) {
    // The addresses must stand in the order of the values in SaveData: both x come before both y,
    // not end by end.
    return LoadFields(file, {&m_fA, &m_fB, &m_fAngle, &m_fC, &m_fX1, &m_fX2, &m_fY1, &m_fY2});
}

int CPlateQua4_XianLoad::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fA, m_fB, m_fAngle, m_fC, m_fX1, m_fX2, m_fY1, m_fY2});
}

namespace {
// Fills the corner coordinates; on a null result the three GetEquLoad methods below return 0
// before touching p.
CElePlateQua4* Coordinates(CFemElement* element, double x[4], double y[4]) {
    return plates::PlateCoordinates<CElePlateQua4>(element, x, y);
}
}  // namespace

int CPlateQua4_DianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[4], y[4];
    if (!Coordinates(element, x, y)) return 0;
    // eload_dian overwrites the twelve entries of p and ignores the angle, so turning the arrow
    // does not change the load.
    CPlateQua4().eload_dian(p, x, y, m_fP, m_fX, m_fY, m_fAngle);
    return 1;
}

int CPlateQua4_XianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[4], y[4];
    if (!Coordinates(element, x, y)) return 0;
    // The record's ends are regrouped by axis here, since eload_xian takes the x pair and the y
    // pair.
    const double xs[2] = {m_fX1, m_fX2}, ys[2] = {m_fY1, m_fY2};
    CPlateQua4().eload_xian(p, x, y, m_fA, m_fB, xs, ys, m_fC);
    return 1;
}

int CPlateQua4_MianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[4], y[4];
    if (!Coordinates(element, x, y)) return 0;
    CPlateQua4().eload_mian(p, x, y, m_fQ);
    return 1;
}
