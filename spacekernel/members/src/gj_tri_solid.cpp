/*
 * Stores a body bounded by triangles, with its centre, area and volume, and moves it to and from
 * the text record. The record holds triangle references, centre, user value and volume, but not
 * the area, so m_dArea keeps its earlier value through a load. LoadData leaves the pointers in
 * m_aTri as they are; they have to be matched to the new references elsewhere.
 */
#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "member_geometry.h"
#include "member_record.h"
#include "spacekernel/gou_jian3d.h"

CGjTriSolid::CGjTriSolid(CYqCADDataBase* document) { m_pCADDataBase = document; }

CGjTriSolid& CGjTriSolid::operator=(const CGjTriSolid& o) {
    CGouJian3D::operator=(o);
    // The triangles are shared with the source and not duplicated.
    m_aTri = o.m_aTri;
    m_aTriRef1 = o.m_aTriRef1;
    m_aTriRef2 = o.m_aTriRef2;
    m_Centroid = o.m_Centroid;
    m_dArea = o.m_dArea;
    m_dVolumn = o.m_dVolumn;
    return *this;
}

void CGjTriSolid::CalExtent() { members::UnionOfTriangleExtents(*this, m_aTri); }
CDPoint CGjTriSolid::GetCentroid() { return CDPoint(m_Centroid.x, m_Centroid.y, m_Centroid.z); }
int CGjTriSolid::QueryBasicType() { return 64; }

int CGjTriSolid::SaveData(calcframe::TextFile* file) {
    if (CGouJian3D::SaveData(file) == 0) return 0;
    members::WriteSwappedPairs(file, m_aTriRef2.size(), m_aTriRef1, m_aTriRef2);
    // The user value stands before the volume here, and LoadData scans them in that order.
    file->Printf("%lf,%lf,%lf,%lf,%lf\n", double(m_Centroid.x), double(m_Centroid.y), double(m_Centroid.z),
                 m_dUserValue, m_dVolumn);
    return 1;
}

int CGjTriSolid::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    calcframe::NonFiniteWatch watch;
    members::BaseRecord base(*this);
    std::vector<int> tri1 = m_aTriRef1, tri2 = m_aTriRef2;
    float centroid[3] = {m_Centroid.x, m_Centroid.y, m_Centroid.z};
    double volume = m_dVolumn;
    std::string line;
    if (!members::ReadBase(file, base) || !members::ReadSwappedPairs(file, tri1, tri2) ||
        !members::ReadRecordLine(file, line))
        return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%g,%g\n", &centroid[0], &centroid[1], &centroid[2], &base.userValue, &volume);
    // Last point at which the load can fail; references, centre and volume are still in locals, so
    // a rejected record leaves them unchanged.
    if (!watch.First().empty()) return 0;
    base.ApplyTo(*this);
    m_aTriRef1 = std::move(tri1);
    m_aTriRef2 = std::move(tri2);
    m_Centroid = CFPoint(centroid[0], centroid[1], centroid[2]);
    m_dVolumn = volume;
    return 1;
}
