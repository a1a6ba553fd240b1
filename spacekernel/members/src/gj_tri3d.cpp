/*
 * Describes a triangle on three shared corner points, with its plane, area and centre, and serves
 * as the building block of the mesh code. OnCalcParameters needs the three corners resolved; it
 * fills the cached values and then enters the triangle in each corner's list of linked members. A
 * mesh sums these cached areas and centres, so the triangles have to be calculated before it.
 * Loading restores references, normal and centre but not the area, and clears m_bParamsCalculated.
 */
#include <algorithm>
#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/geo_measure.h>
#include <calcframe/text_file.h>

#include "member_geometry.h"
#include "member_record.h"
#include "spacekernel/gou_jian3d.h"
#include "spacekernel/space_math.h"

CGjTri3D::CGjTri3D(CYqCADDataBase* document) { m_pCADDataBase = document; }

CGjTri3D& CGjTri3D::operator=(const CGjTri3D& o) {
    CGouJian3D::operator=(o);
    // One loop serves the corners and the normal, as each has three entries. The corner points are
    // shared with the source, and this operator does not enter the copy in their linked lists.
    for (int i = 0; i < 3; ++i) {
        m_pPt[i] = o.m_pPt[i];
        m_nPtRef1[i] = o.m_nPtRef1[i];
        m_nPtRef2[i] = o.m_nPtRef2[i];
        m_dNormal[i] = o.m_dNormal[i];
    }
    m_Centroid = o.m_Centroid;
    m_dPlaneD = o.m_dPlaneD;
    m_dArea = o.m_dArea;
    return *this;
}

void CGjTri3D::CalExtent() {
    if (!m_pPt[0] || !m_pPt[1] || !m_pPt[2]) return;
    const CDPoint& a = m_pPt[0]->m_Pt;
    const CDPoint& b = m_pPt[1]->m_Pt;
    const CDPoint& c = m_pPt[2]->m_Pt;
    SetExtent(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z}),
              std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z}));
}

void CGjTri3D::OnCalcParameters() {
    if (!m_pPt[0] || !m_pPt[1] || !m_pPt[2]) {
        m_bParamsCalculated = 0;  // the corners are not resolved yet
        return;
    }
    const CDPoint& a = m_pPt[0]->m_Pt;
    const CDPoint& b = m_pPt[1]->m_Pt;
    const CDPoint& c = m_pPt[2]->m_Pt;
    CGeoVector n(m_dNormal[0], m_dNormal[1], m_dNormal[2]);
    CYqSpaceMath::PlaneFromPoints(members::ToVector(a), members::ToVector(b), members::ToVector(c), n, m_dPlaneD);
    m_dNormal[0] = n.x;
    m_dNormal[1] = n.y;
    m_dNormal[2] = n.z;

    // Signed area of the projection onto the plane most nearly facing the normal.
    double s = std::fabs(n.z);
    // The normal must have unit length for the division to recover the true size. With normal
    // (0.8, 0, 0.6) the xy result is computed first, then replaced because 0.8 > 0.6: a yz
    // projection of 4 gives 4 / 0.8 = 5. If no component passes its test, the earlier area stays.
    if (s > members::kProjectionThreshold) m_dArea = area_tri(a.x, a.y, b.x, b.y, c.x, c.y) / s;
    if (std::fabs(n.x) > s) {
        s = std::fabs(n.x);
        m_dArea = area_tri(a.y, a.z, b.y, b.z, c.y, c.z) / s;
    }
    if (std::fabs(n.y) > s) {
        s = std::fabs(n.y);
        m_dArea = area_tri(a.x, a.z, b.x, b.z, c.x, c.z) / s;
    }

    const double third = 0.3333333333333333;
    // For a triangle the mean of the corners is also the centre of the area: x values 0, 0 and 3
    // give 1.
    m_Centroid = CFPoint(static_cast<float>((a.x + b.x + c.x) * third), static_cast<float>((a.y + b.y + c.y) * third),
                         static_cast<float>((a.z + b.z + c.z) * third));
    // The corners keep a plain pointer to this object, so it must neither move nor be destroyed
    // while their lists are in use. An early return above leaves the lists untouched.
    for (CGjPoint3D* corner : m_pPt) corner->m_aLinkedGouJian.push_back(this);
}

CDPoint CGjTri3D::GetCentroid() { return CDPoint(m_Centroid.x, m_Centroid.y, m_Centroid.z); }
int CGjTri3D::QueryBasicType() { return 16; }

// Indexes below 0 give the first corner and those above 2 the last; the result is null while that
// corner is unresolved.
CGjPoint3D* CGjTri3D::GetPt(int i) const { return m_pPt[std::clamp(i, 0, 2)]; }

void CGjTri3D::GetNormal(double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = m_dNormal[i];
}

int CGjTri3D::SaveData(calcframe::TextFile* file) {
    if (CGouJian3D::SaveData(file) == 0) return 0;
    // The two references of a corner stand side by side, corner after corner, and LoadData scans
    // them in the same interleaved order.
    file->Printf("%d,%d,%d,%d,%d,%d\n", m_nPtRef1[0], m_nPtRef2[0], m_nPtRef1[1], m_nPtRef2[1], m_nPtRef1[2],
                 m_nPtRef2[2]);
    file->Printf("%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", double(m_Centroid.x), double(m_Centroid.y),
                 double(m_Centroid.z), m_dNormal[0], m_dNormal[1], m_dNormal[2], m_dPlaneD, m_dUserValue);
    return 1;
}

int CGjTri3D::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    calcframe::NonFiniteWatch watch;
    members::BaseRecord base(*this);
    int r1[3] = {m_nPtRef1[0], m_nPtRef1[1], m_nPtRef1[2]};
    int r2[3] = {m_nPtRef2[0], m_nPtRef2[1], m_nPtRef2[2]};
    float centroid[3] = {m_Centroid.x, m_Centroid.y, m_Centroid.z};
    double normal[3] = {m_dNormal[0], m_dNormal[1], m_dNormal[2]};
    double d = m_dPlaneD;
    std::string line;
    if (!members::ReadBase(file, base) || !members::ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%d,%d\n", &r1[0], &r2[0], &r1[1], &r2[1], &r1[2], &r2[2]);
    if (!members::ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%g,%g,%g,%g,%g\n", &centroid[0], &centroid[1], &centroid[2], &normal[0],
                       &normal[1], &normal[2], &d, &base.userValue);
    // Tested after both lines are scanned, so a bad value in either one rejects the record before
    // any member changes.
    if (!watch.First().empty()) return 0;
    base.ApplyTo(*this);
    for (int i = 0; i < 3; ++i) {
        m_nPtRef1[i] = r1[i];
        m_nPtRef2[i] = r2[i];
        m_dNormal[i] = normal[i];
    }
    m_Centroid = CFPoint(centroid[0], centroid[1], centroid[2]);
    m_dPlaneD = d;
    m_bParamsCalculated = 0;
    return 1;
}
