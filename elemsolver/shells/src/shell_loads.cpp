// The flat shells' loads: records and equivalent nodal loads in the
// element's local axes.
#include <cmath>

#include "elemsolver/ele_shell_qua4_thick.h"
#include "elemsolver/ele_shell_tri3_thick.h"
#include "elemsolver/record_io.h"
#include "elemsolver/shell_qua4_thick.h"
#include "elemsolver/shell_qua4_thick_dian_load.h"
#include "elemsolver/shell_qua4_thick_mian_load.h"
#include "elemsolver/shell_qua4_thick_xian_load.h"
#include "elemsolver/shell_tri3_thick.h"
#include "elemsolver/shell_tri3_thick_dian_load.h"
#include "elemsolver/shell_tri3_thick_mian_load.h"
#include "elemsolver/shell_tri3_thick_xian_load.h"
#include "shell_element_common.h"

using namespace elemsolver;
using namespace elemsolver::shells;

// ---- records -------------------------------------------------------------------
int CShellPointLoadRecord::LoadData(std::FILE* file) {
    // The order of this list is the file layout, so it must stay the same as in SaveData: three
    // force components, three moment components, then the load point.
    return LoadFields(file, {&m_fF[0], &m_fF[1], &m_fF[2], &m_fF[3], &m_fF[4], &m_fF[5], &m_fX, &m_fY, &m_fZ});
}

// Values go out in the order LoadData expects; moving one here without moving it there would shift
// every later value of the record.
int CShellPointLoadRecord::SaveData(std::FILE* file) {
    return SaveFields(file, {m_fF[0], m_fF[1], m_fF[2], m_fF[3], m_fF[4], m_fF[5], m_fX, m_fY, m_fZ});
}

// Both ends and the creator pair pass through temporaries, so a read that fails after LoadBase
// returns 0 with the load's own fields as they were.
int CShellLineLoadRecord::LoadData(std::FILE* file) {
    // Read whole before any field changes.
    double values[12], ends[6];
    std::int32_t creator[2];
    if (!LoadBase(file) || !ReadDoubles(file, values, 12) || !ReadInt32s(file, creator, 2) ||
        !ReadDoubles(file, ends, 6))
        return 0;
    std::copy(values, values + 6, m_fStart);
    std::copy(values + 6, values + 12, m_fEnd);
    m_nCreator[0] = creator[0], m_nCreator[1] = creator[1];
    // The end points are stored by coordinate, not by point: both x, both y, then both z. A line
    // from (0, 0, 3) to (4, 0, 3) is read as 0 4 0 0 3 3.
    m_fX[0] = ends[0], m_fX[1] = ends[1], m_fY[0] = ends[2], m_fY[1] = ends[3], m_fZ[0] = ends[4], m_fZ[1] = ends[5];
    return 1;
}

int CShellLineLoadRecord::SaveData(std::FILE* file) {
    const double ends[6] = {m_fX[0], m_fX[1], m_fY[0], m_fY[1], m_fZ[0], m_fZ[1]};
    // The chain stops at the first failed write and returns 0, which leaves the part already
    // written in the file.
    return SaveBase(file) && WriteDoubles(file, m_fStart, 6) && WriteDoubles(file, m_fEnd, 6) &&
                   WriteInt32s(file, m_nCreator, 2) && WriteDoubles(file, ends, 6)
               ? 1
               : 0;
}

// The triangle's area load ends with a 32-bit integer that the quadrilateral's record lacks, so
// the two layouts cannot be read in place of each other.
int CShellTri3Thick_MianLoad::LoadData(std::FILE* file) {
    double values[4];
    std::int32_t normal = 0;
    if (!LoadBase(file) || !ReadDoubles(file, values, 4) || !ReadInt32(file, normal)) return 0;
    m_fQ = values[0], m_fAngle = values[1], m_fW = values[2], m_fP = values[3], m_nNormal = normal;
    return 1;
}

int CShellTri3Thick_MianLoad::SaveData(std::FILE* file) {
    const double values[4] = {m_fQ, m_fAngle, m_fW, m_fP};
    return SaveBase(file) && WriteDoubles(file, values, 4) && WriteInt32(file, m_nNormal) ? 1 : 0;
}

int CShellQua4Thick_MianLoad::LoadData(std::FILE* file) { return LoadFields(file, {&m_fQ, &m_fAngle, &m_fW, &m_fP}); }

int CShellQua4Thick_MianLoad::SaveData(std::FILE* file) { return SaveFields(file, {m_fQ, m_fAngle, m_fW, m_fP}); }

// ---- equivalent loads ----------------------------------------------------------
namespace {

// The element's frame and local node coordinates.
template <class Element, int N>
struct Local {
    // N must equal the node count of Element, since the arrays are filled through bare pointers
    // with no length check.
    explicit Local(const Element& e) { e.LocalGeometry(lambda, x, y, z); }
    double lambda[9], x[N], y[N], z[N];
};

// (force, moment) in local axes and the local load point.
void LocalPointLoad(const double lambda[9], const CShellPointLoadRecord& load, double P[6], double point[3]) {
    // Force and moment are separate vectors, so λ is applied to each triple on its own.
    ToLocal(lambda, load.m_fF, P);
    ToLocal(lambda, load.m_fF + 3, P + 3);
    // λ only turns the point and subtracts no origin, just as the shared LocalGeometry treats the
    // nodes. Shifting one of them to node 0 would put load and element in different coordinates.
    const double g[3] = {load.m_fX, load.m_fY, load.m_fZ};
    ToLocal(lambda, g, point);
}

// The in-plane part (qx, qy) of an area load, its magnitude and angle.
struct InPlane {
    double qt = 0.0, angle = 0.0;
};
// Example: (3, -4) gives qt = 5 and, because y is negative, angle = -acos(0.6), about -0.927 rad.
InPlane InPlanePart(double qx, double qy) {
    InPlane part;
    part.qt = std::hypot(qx, qy);
    // InPlaneAngle divides by the magnitude, so a tiny or zero load keeps angle 0 instead.
    if (part.qt > 0.001) part.angle = InPlaneAngle(qx, qy, part.qt);
    return part;
}

// The ends of a line load in local plane coordinates; false for a segment
// of zero length.
bool LocalEnds(const double lambda[9], const CShellLineLoadRecord& load, double xs[2], double ys[2], double d[3]) {
    const double A[3] = {load.m_fX[0], load.m_fY[0], load.m_fZ[0]};
    const double B[3] = {load.m_fX[1], load.m_fY[1], load.m_fZ[1]};
    double a[3], b[3];
    ToLocal(lambda, A, a);
    ToLocal(lambda, B, b);
    // Only the in-plane coordinates are kept, which projects the line onto the element's plane
    // along its normal.
    xs[0] = a[0], xs[1] = b[0], ys[0] = a[1], ys[1] = b[1];
    // d stays in global axes, unlike xs and ys, because LineAxes compares it with global Z. From
    // (0, 0, 3) to (4, 3, 3) it becomes (0.8, 0.6, 0) with L = 5.
    for (int i = 0; i < 3; ++i) d[i] = B[i] - A[i];
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // The test must come before the division. Written in this negated form it also rejects a
    // length that is not a number.
    if (!(L > 0.0)) return false;
    for (int i = 0; i < 3; ++i) d[i] /= L;
    return true;
}

// The line's own axes: n = Z x d normalised and t3 = d x n; along ±Z
// t3 = (0, ±1, 0) and n = t3 x d.
void LineAxes(const double d[3], double n[3], double t3[3]) {
    // Z x d has length sqrt(1 - d[2]²), about 0.0045 at this limit, so closer to the vertical its
    // direction is poorly defined and at the vertical Normalise would divide by zero.
    if (d[2] > 0.99999 || d[2] < -0.99999) {
        t3[0] = 0, t3[1] = d[2] > 0 ? 1 : -1, t3[2] = 0;
        // For d = (0, 0, 1) and for d = (0, 0, -1) this gives n = (1, 0, 0), as t3 changes sign
        // together with d.
        vector_cross_vector(t3, d, n);
        return;
    }
    const double Z[3] = {0, 0, 1};
    // For a line along global X, d = (1, 0, 0), this yields n = (0, 1, 0) and t3 = (0, 0, 1). t3
    // needs no normalising because d and n are perpendicular unit vectors.
    vector_cross_vector(Z, d, n);
    Normalise(n);
    vector_cross_vector(d, n, t3);
}

}  // namespace

// Returns 0 and leaves f untouched when the element is null or not this triangle; otherwise f
// receives 18 local values, six a node.
int CShellTri3Thick_DianLoad::GetEquLoad(CFemElement* element, double* f) {
    auto* shell = dynamic_cast<CEleShellTri3Thick*>(element);
    if (!shell) return 0;
    const Local<CEleShellTri3Thick, 3> local(*shell);
    double P[6], point[3];
    LocalPointLoad(local.lambda, *this, P, point);
    // The formula ignores the local z of the point, so a load off the plane acts at its projection
    // along the normal.
    CShellTri3Thick().eload_dian(f, local.x, local.y, local.z, P, point[0], point[1], point[2]);
    return 1;
}

// Same steps and return values as for the triangle, with four nodes and 24 values in f.
int CShellQua4Thick_DianLoad::GetEquLoad(CFemElement* element, double* f) {
    auto* shell = dynamic_cast<CEleShellQua4Thick*>(element);
    if (!shell) return 0;
    const Local<CEleShellQua4Thick, 4> local(*shell);
    double P[6], point[3];
    LocalPointLoad(local.lambda, *this, P, point);
    CShellQua4Thick().eload_dian(f, local.x, local.y, local.z, P, point[0], point[1], point[2]);
    return 1;
}

namespace {

// Compares magnitudes but returns the signed value: (-5, 3) gives -5. On equal size the first
// argument wins, so (2, -2) gives 2.
double LargerInSize(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

// The sign survives, and LargestShellLoads takes this value both for the area maximum and for the
// spread maximum.
double CShellTri3Thick_MianLoad::CarriedIntensity() const { return LargerInSize(AlongNormal(), AlongGlobalZ()); }

double CShellQua4Thick_MianLoad::CarriedIntensity() const { return LargerInSize(AlongNormal(), AlongGlobalZ()); }

// Splits the load into a normal part for the plate and an in-plane part for the membrane. With a0,
// a1, a2 = 0.6, 0, 0.8, a vertical load of -10 and no normal load, qn = -8, qt = 6 and the angle
// is -π.
int CShellTri3Thick_MianLoad::GetEquLoad(CFemElement* element, double* f) {
    auto* shell = dynamic_cast<CEleShellTri3Thick*>(element);
    if (!shell) return 0;
    const Local<CEleShellTri3Thick, 3> local(*shell);
    // The local components of a unit vector along global Z.
    const double a0 = local.lambda[2], a1 = local.lambda[5], a2 = local.lambda[8];
    const double vertical = AlongGlobalZ();
    const double qn = a2 * vertical + AlongNormal();
    const InPlane part = InPlanePart(a0 * vertical, a1 * vertical);
    // The call changes the load itself: m_fAngle now belongs to the element just handled, and a
    // later SaveData writes this angle, not the one loaded.
    m_fAngle = part.angle;
    CShellTri3Thick().eload_mian(f, local.x, local.y, local.z, 0.0, qn, m_fAngle, part.qt);
    return 1;
}

int CShellQua4Thick_MianLoad::GetEquLoad(CFemElement* element, double* f) {
    auto* shell = dynamic_cast<CEleShellQua4Thick*>(element);
    if (!shell) return 0;
    const Local<CEleShellQua4Thick, 4> local(*shell);
    const double a0 = local.lambda[2], a1 = local.lambda[5], a2 = local.lambda[8];
    const double vertical = AlongGlobalZ();
    // The load along the normal adds to qn directly; only the vertical load has to be resolved
    // through λ's third column.
    const double qn = a2 * vertical + AlongNormal();
    const InPlane part = InPlanePart(a0 * vertical, a1 * vertical);
    m_fAngle = part.angle;
    CShellQua4Thick().eload_mian(f, local.x, local.y, local.z, 0.0, qn, m_fAngle, part.qt);
    return 1;
}

int CShellTri3Thick_XianLoad::GetEquLoad(CFemElement* element, double* f) {
    auto* shell = dynamic_cast<CEleShellTri3Thick*>(element);
    if (!shell) return 0;
    const Local<CEleShellTri3Thick, 3> local(*shell);
    double xs[2], ys[2], d[3], n[3], t3[3];
    // Clearing f first lets a line of zero length return success with no load.
    std::fill(f, f + 18, 0.0);
    if (!LocalEnds(local.lambda, *this, xs, ys, d)) return 1;
    LineAxes(d, n, t3);
    double qA[6] = {}, qB[6] = {};
    auto toLocal = [&](const double* s, double* q) {
        double g[3];
        // The triangle reads its intensities along the line's own axes d, n and t3, so they are
        // first put together as a global vector and then turned by λ.
        for (int i = 0; i < 3; ++i) g[i] = s[0] * d[i] + s[1] * n[i] + s[2] * t3[i];
        ToLocal(local.lambda, g, q);
    };
    toLocal(m_fStart, qA);
    toLocal(m_fEnd, qB);
    CShellTri3Thick().eload_line(f, local.x, local.y, local.z, 0.0, qA, qB, xs, ys);
    return 1;
}

// Here the intensities are global components and go straight through λ, whereas the triangle's
// refer to the line's axes; d therefore serves only the length check.
int CShellQua4Thick_XianLoad::GetEquLoad(CFemElement* element, double* f) {
    auto* shell = dynamic_cast<CEleShellQua4Thick*>(element);
    if (!shell) return 0;
    const Local<CEleShellQua4Thick, 4> local(*shell);
    double xs[2], ys[2], d[3];
    std::fill(f, f + 24, 0.0);
    if (!LocalEnds(local.lambda, *this, xs, ys, d)) return 1;
    // ToLocal fills the first three entries; the other three stay zero.
    double qA[6] = {}, qB[6] = {};
    ToLocal(local.lambda, m_fStart, qA);
    ToLocal(local.lambda, m_fEnd, qB);
    CShellQua4Thick().eload_line(f, local.x, local.y, local.z, 0.0, qA, qB, xs, ys);
    return 1;
}
