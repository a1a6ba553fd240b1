/*
 * Holds one position with a normal and a list of linked members, to which triangles add
 * themselves; lines, polygons and triangles read m_Pt through pointers. A move has two stages:
 * while m_pTempMatrix is set, DrawGL shows the point through it, and ApplyTempMatrix then writes
 * the result into m_Pt and multiplies the matrix into m_pWorldMatrix. Shapes that cache values
 * taken from the point need their own recalculation afterwards.
 */
#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <glport/immediate.h>
#include <glport/matrix.h>
#include <glport/raster_size.h>
#include <glport/selection.h>
#include <glport/state.h>

#include "member_draw.h"
#include "member_record.h"
#include "spacekernel/gou_jian3d.h"

CGjPoint3D::CGjPoint3D(CYqCADDataBase* document) { m_pCADDataBase = document; }

// The linked list is copied as it stands, so the copy names the members linked to the source
// point.
CGjPoint3D& CGjPoint3D::operator=(const CGjPoint3D& o) {
    CGouJian3D::operator=(o);
    m_Pt = o.m_Pt;
    m_dV = o.m_dV;
    for (int i = 0; i < 3; ++i) m_dNormal[i] = o.m_dNormal[i];
    m_aLinkedGouJian = o.m_aLinkedGouJian;
    return *this;
}

// A point has no size, so the same coordinates serve as both corners of the box.
void CGjPoint3D::CalExtent() { SetExtent(m_Pt.x, m_Pt.y, m_Pt.z, m_Pt.x, m_Pt.y, m_Pt.z); }
CDPoint CGjPoint3D::GetCentroid() { return m_Pt; }
int CGjPoint3D::QueryBasicType() { return 1; }

int CGjPoint3D::SaveData(calcframe::TextFile* file) {
    if (CGouJian3D::SaveData(file) == 0) return 0;
    file->Printf("%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", m_Pt.x, m_Pt.y, m_Pt.z, m_dV, m_dNormal[0], m_dNormal[1],
                 m_dNormal[2]);
    return 1;
}

int CGjPoint3D::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    calcframe::NonFiniteWatch watch;
    members::BaseRecord base(*this);
    CDPoint pt = m_Pt;
    double v = m_dV;
    double n[3] = {m_dNormal[0], m_dNormal[1], m_dNormal[2]};
    std::string line;
    if (!members::ReadBase(file, base) || !members::ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g\n", &pt.x, &pt.y, &pt.z, &v, &n[0], &n[1], &n[2]);
    if (!watch.First().empty()) return 0;
    // From here on nothing can fail; the checks must stay above this line so that a rejected
    // record changes no field.
    base.ApplyTo(*this);
    m_Pt = pt;
    m_dV = v;
    for (int i = 0; i < 3; ++i) m_dNormal[i] = n[i];
    return 1;
}

// Makes the temporary move permanent. With no matrix there is nothing to do, which also counts as
// success. The matrix is left set, so a second call moves the point again: a shift of 2 takes x =
// 1 to 3, then to 5. The caller has to drop it once it is applied, or DrawGL adds it on top of the
// new position.
int CGjPoint3D::ApplyTempMatrix() {
    if (!m_pTempMatrix) return 1;
    CGeoVector p(m_Pt.x, m_Pt.y, m_Pt.z);
    m_pTempMatrix->ApplyMatrixToPoint(p);
    m_Pt = CDPoint(p.x, p.y, p.z);
    if (!m_pWorldMatrix) m_pWorldMatrix = new CYqMatrix44;
    m_pWorldMatrix->Multiply(m_pTempMatrix->m);
    return 1;
}

void CGjPoint3D::DrawGL(unsigned mode, int, int highlighted) {
    if (m_byteStatus == 2 || (mode != GL_SELECT && mode != GL_RENDER)) return;
    const GLbitfield attributes = GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_POINT_BIT | GL_CURRENT_BIT;
    if (mode == GL_SELECT) {
        glport::LoadName(m_dwGouJianID);
        // Saved before the first Disable, so that PopAttrib can bring back lighting, texturing and
        // the point settings.
        glport::PushAttrib(attributes);
        glport::Disable(GL_LIGHTING);
        glport::Disable(GL_TEXTURE_2D);
        glport::PointSize(5.0f);
        glport::Disable(GL_POINT_SMOOTH);
        glport::Begin(GL_POINTS);
        glport::Vertex3d(m_Pt.x, m_Pt.y, m_Pt.z);
        glport::End();
        glport::PopAttrib();
        return;
    }
    static constexpr float kPlain[3] = {1.0f, 0.0f, 0.0f};
    const members::DisplayLook look = members::LookOf(*this, highlighted, 6.0f, 5.0f, 3.0f, kPlain);
    glport::PushAttrib(attributes);
    glport::PointSize(look.size);
    glport::Color3fv(look.colour);
    glport::Enable(GL_POINT_SMOOTH);
    if (m_pTempMatrix) {
        glport::PushMatrix();
        glport::MultMatrixd(m_pTempMatrix->m);
    }
    glport::Begin(GL_POINTS);
    // The stored coordinates are sent unchanged and GL applies the temporary matrix, so a preview
    // does not alter m_Pt.
    glport::Vertex3d(m_Pt.x, m_Pt.y, m_Pt.z);
    glport::End();
    if (m_pTempMatrix) glport::PopMatrix();
    glport::PopAttrib();
}
