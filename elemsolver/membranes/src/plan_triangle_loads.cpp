// Equivalent nodal loads of the membrane triangles' loads.
#include "elemsolver/ele_plan_tri3.h"
#include "elemsolver/ele_plan_tri3_rot.h"
#include "elemsolver/plan_tri3.h"
#include "elemsolver/plan_tri3_dian_load.h"
#include "elemsolver/plan_tri3_mian_load.h"
#include "elemsolver/plan_tri3_rot.h"
#include "elemsolver/plan_tri3_rot_dian_load.h"
#include "elemsolver/plan_tri3_rot_mian_load.h"
#include "elemsolver/plan_tri3_rot_xian_load.h"
#include "elemsolver/plan_tri3_xian_load.h"
#include "elemsolver/plate_element_common.h"

// Turns each triangle load record into equivalent nodal loads. All six methods take the same path:
// PlateCoordinates checks the element against the expected class and fills the corner coordinates,
// then a temporary kernel object computes the loads into out. When that first step fails the
// method gives 0 without calling the kernel, so out is not written by it. Each load class is tied
// to one triangle class, and a new load must name the matching element type.
int CPlanTri3_MianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[3], y[3];
    if (!elemsolver::plates::PlateCoordinates<CElePlanTri3>(element, x, y)) return 0;
    CPlanTri3().eload_plan_tri_mian(out, x, y, m_fQ, m_fTheta);
    return 1;
}

int CPlanTri3_XianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[3], y[3];
    if (!elemsolver::plates::PlateCoordinates<CElePlanTri3>(element, x, y)) return 0;
    // The kernel wants the coordinates grouped by axis, not by point: a load from (1,0) to (3,2)
    // becomes xs = {1, 3} and ys = {0, 2}. Index 0 goes with m_fQ1 and index 1 with m_fQ2, so the
    // ends must not be swapped in one array alone.
    const double xs[2] = {m_fX1, m_fX2}, ys[2] = {m_fY1, m_fY2};
    CPlanTri3().eload_plan_tri_xian(out, x, y, m_fQ1, m_fQ2, xs, ys, m_fTheta);
    return 1;
}

int CPlanTri3_DianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[3], y[3];
    if (!elemsolver::plates::PlateCoordinates<CElePlanTri3>(element, x, y)) return 0;
    CPlanTri3().eload_plan_tri_dian(out, x, y, m_fP, m_fX, m_fY, m_fTheta);
    return 1;
}

// From here on the element type is CElePlanTri3Rot and the kernel CPlanTri3Rot; the two must
// change together.
int CPlanTri3Rot_MianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[3], y[3];
    if (!elemsolver::plates::PlateCoordinates<CElePlanTri3Rot>(element, x, y)) return 0;
    CPlanTri3Rot().eload_plan_trirot_mian(out, x, y, m_fQ, m_fTheta);
    return 1;
}

int CPlanTri3Rot_XianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[3], y[3];
    if (!elemsolver::plates::PlateCoordinates<CElePlanTri3Rot>(element, x, y)) return 0;
    const double xs[2] = {m_fX1, m_fX2}, ys[2] = {m_fY1, m_fY2};
    CPlanTri3Rot().eload_plan_trirot_xian(out, x, y, m_fQ1, m_fQ2, xs, ys, m_fTheta);
    return 1;
}

int CPlanTri3Rot_DianLoad::GetEquLoad(CFemElement* element, double* out) {
    double x[3], y[3];
    if (!elemsolver::plates::PlateCoordinates<CElePlanTri3Rot>(element, x, y)) return 0;
    // The kernel takes one argument more than its CPlanTri3 counterpart; it is fixed at 0.0 and no
    // field of the record feeds it.
    CPlanTri3Rot().eload_plan_trirot_dian(out, x, y, m_fP, m_fX, m_fY, m_fTheta, 0.0);
    return 1;
}
