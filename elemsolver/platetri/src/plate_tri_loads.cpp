// The plate triangles' loads: field records and equivalent nodal loads.
#include <algorithm>

#include "elemsolver/ele_plate_tri3.h"
#include "elemsolver/ele_plate_tri3_thick.h"
#include "elemsolver/plate_element_common.h"
#include "elemsolver/plate_tri3.h"
#include "elemsolver/plate_tri3_dian_load.h"
#include "elemsolver/plate_tri3_mian_load.h"
#include "elemsolver/plate_tri3_thick.h"
#include "elemsolver/plate_tri3_thick_dian_load.h"
#include "elemsolver/plate_tri3_thick_mian_load.h"
#include "elemsolver/plate_tri3_thick_xian_load.h"
#include "elemsolver/plate_tri3_xian_load.h"
#include "elemsolver/record_io.h"
#include "plate_load_factory.h"

using namespace elemsolver;

// ---- records ------------------------------------------------------------------
int CPlateAreaLoadRecord::LoadData(std::FILE* file) { return LoadBase(file) && ReadDouble(file, m_fQ) ? 1 : 0; }
int CPlateAreaLoadRecord::SaveData(std::FILE* file) { return SaveBase(file) && WriteDouble(file, m_fQ) ? 1 : 0; }

// The order of this list is the record layout: both intensities, then both x, then both y.
// SaveData must list the same members in the same order, or saved loads come back with their
// values exchanged.
int CPlateLineLoadRecord::LoadData(std::FILE* file) {
    return LoadFields(file, {&m_fQ1, &m_fQ2, &m_fX1, &m_fX2, &m_fY1, &m_fY2});
}
int CPlateLineLoadRecord::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fQ1, m_fQ2, m_fX1, m_fX2, m_fY1, m_fY2});
}

int CPlatePointLoadRecord::LoadData(std::FILE* file) {
    return LoadFields(file, {&m_fP, &m_fX, &m_fY});
}
int CPlatePointLoadRecord::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fP, m_fX, m_fY});
}

// ---- equivalent nodal loads -------------------------------------------------------
namespace {
template <class Element>
Element* Coordinates(CFemElement* element, double x[3], double y[3]) {
    return plates::PlateCoordinates<Element>(element, x, y);
}
}  // namespace

// Coordinates fills x and y and gives the element as the thin plate type. On null the method
// returns 0 before p is touched; otherwise the element's own Formulas() object computes the nodal
// loads.
int CPlateTri3_MianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[3], y[3];
    CElePlateTri3* plate = Coordinates<CElePlateTri3>(element, x, y);
    if (!plate) return 0;
    plate->Formulas().eload_plate_Q_TGC_9(p, x, y, m_fQ);
    return 1;
}

int CPlateTri3_XianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[3], y[3];
    CElePlateTri3* plate = Coordinates<CElePlateTri3>(element, x, y);
    if (!plate) return 0;
    // Regroups the members by quantity: index 0 is the end with m_fQ1 at (m_fX1, m_fY1), index 1
    // the end with m_fQ2 at (m_fX2, m_fY2).
    const double q[2] = {m_fQ1, m_fQ2}, xs[2] = {m_fX1, m_fX2}, ys[2] = {m_fY1, m_fY2};
    plate->Formulas().eload_plate_L_TGC_9(p, x, y, q, xs, ys);
    return 1;
}

int CPlateTri3_DianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[3], y[3];
    CElePlateTri3* plate = Coordinates<CElePlateTri3>(element, x, y);
    if (!plate) return 0;
    plate->Formulas().eload_plate_P_TGC_9(p, x, y, m_fP, m_fX, m_fY);
    return 1;
}

int CPlateTri3thick_MianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[3], y[3];
    // The pointer serves only as a type check here, since the thick formulas come from a temporary
    // CPlateTri3thick and not from the element as in the thin loads.
    if (!Coordinates<CElePlateTri3thick>(element, x, y)) return 0;
    CPlateTri3thick().eload_plate_Q_TCGC_T9(p, x, y, m_fQ);
    return 1;
}

int CPlateTri3thick_XianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[3], y[3];
    if (!Coordinates<CElePlateTri3thick>(element, x, y)) return 0;
    const double q[2] = {m_fQ1, m_fQ2}, xs[2] = {m_fX1, m_fX2}, ys[2] = {m_fY1, m_fY2};
    CPlateTri3thick().eload_plate_L_TCGC_T9(p, x, y, q, xs, ys);
    return 1;
}

int CPlateTri3thick_DianLoad::GetEquLoad(CFemElement* element, double* p) {
    double x[3], y[3];
    if (!Coordinates<CElePlateTri3thick>(element, x, y)) return 0;
    // The record stores one value, m_fP, and its position, so the last two arguments are fixed at
    // zero.
    CPlateTri3thick().eload_plate_P_TCGC_T9(p, x, y, m_fP, m_fX, m_fY, 0.0, 0.0);
    return 1;
}

// ---- by tag --------------------------------------------------------------------
namespace elemsolver::platetri {
namespace {
// Returns the base pointer type, which lets every case of the switch below share one return form.
template <class Load>
std::unique_ptr<CFemEleLoad> Make() {
    return std::make_unique<Load>();
}
}  // namespace

// Works in two steps: the tag must first be one of the three the calling element accepts, then the
// switch picks the class. With the thin plate's tags passed in, CPlateTri3thick_MianLoad::kType
// stops at the first test, although the switch has a case for it. The caller owns the new load and
// must expect null for a refused tag.
std::unique_ptr<CFemEleLoad> MakePlateLoad(int tag, int areaTag, int lineTag, int pointTag) {
    if (tag != areaTag && tag != lineTag && tag != pointTag) return nullptr;
    // The six kType values have to stay distinct, as equal case labels do not compile. A new load
    // class needs a case here as well as a tag that its element passes in.
    switch (tag) {
        case CPlateTri3_MianLoad::kType: return Make<CPlateTri3_MianLoad>();
        case CPlateTri3_XianLoad::kType: return Make<CPlateTri3_XianLoad>();
        case CPlateTri3_DianLoad::kType: return Make<CPlateTri3_DianLoad>();
        case CPlateTri3thick_MianLoad::kType: return Make<CPlateTri3thick_MianLoad>();
        case CPlateTri3thick_XianLoad::kType: return Make<CPlateTri3thick_XianLoad>();
        case CPlateTri3thick_DianLoad::kType: return Make<CPlateTri3thick_DianLoad>();
        // Reached when the caller accepts a tag that none of these six classes carries.
        default: return nullptr;
    }
}
}  // namespace elemsolver::platetri
