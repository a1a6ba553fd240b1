/*
 * Keeps a straight segment between two shared point objects and derives its box, midpoint and
 * length from them. The ends are held as pointers, while the text record carries integer reference
 * pairs, so after LoadData the pointers still have to be set elsewhere before CalExtent,
 * OnCalcParameters or DrawGL have anything to work on. Midpoint and length are cached and saved:
 * GetCentroid answers from the last calculation or load and does not follow a moved end by itself.
 */
#include <algorithm>

#include <calcframe/field_scan.h>
#include <calcframe/geo_measure.h>
#include <calcframe/text_file.h>
#include <glport/immediate.h>
#include <glport/matrix.h>
#include <glport/raster_size.h>
#include <glport/selection.h>
#include <glport/state.h>

#include "member_draw.h"
#include "member_record.h"
#include "spacekernel/gou_jian3d.h"

CGjLine3D::CGjLine3D(CYqCADDataBase* document) { m_pCADDataBase = document; }

// Copies the end pointers and not the points, so both lines then follow the same two point
// objects.
CGjLine3D& CGjLine3D::operator=(const CGjLine3D& o) {
    CGouJian3D::operator=(o);
    m_pStartPt = o.m_pStartPt;
    m_nStartRef1 = o.m_nStartRef1;
    m_nStartRef2 = o.m_nStartRef2;
    m_pEndPt = o.m_pEndPt;
    m_nEndRef1 = o.m_nEndRef1;
    m_nEndRef2 = o.m_nEndRef2;
    m_MidPt = o.m_MidPt;
    m_dLength = o.m_dLength;
    return *this;
}

void CGjLine3D::CalExtent() {
    // With an end missing, the previous extent stays in place.
    if (!m_pStartPt || !m_pEndPt) return;
    const CDPoint& a = m_pStartPt->m_Pt;
    const CDPoint& b = m_pEndPt->m_Pt;
    SetExtent(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::max(a.x, b.x),
              std::max(a.y, b.y), std::max(a.z, b.z));
}

void CGjLine3D::OnCalcParameters() {
    if (!m_pStartPt || !m_pEndPt) {
        m_bParamsCalculated = 0;  // the ends are not resolved yet
        return;
    }
    const CDPoint& a = m_pStartPt->m_Pt;
    const CDPoint& b = m_pEndPt->m_Pt;
    // The mean is formed in double and narrowed to float once at the end: ends at x = 1 and x = 4
    // give 2.5.
    m_MidPt = CFPoint(static_cast<float>((a.x + b.x) * 0.5), static_cast<float>((a.y + b.y) * 0.5),
                      static_cast<float>((a.z + b.z) * 0.5));
    m_dLength = get_dist(a.x, a.y, a.z, b.x, b.y, b.z);
}

CDPoint CGjLine3D::GetCentroid() { return CDPoint(m_MidPt.x, m_MidPt.y, m_MidPt.z); }
int CGjLine3D::QueryBasicType() { return 2; }

int CGjLine3D::SaveData(calcframe::TextFile* file) {
    if (CGouJian3D::SaveData(file) == 0) return 0;
    file->Printf("%d,%d,%d,%d,%lf,%lf,%lf,%lf\n", m_nStartRef1, m_nStartRef2, m_nEndRef1, m_nEndRef2,
                 double(m_MidPt.x), double(m_MidPt.y), double(m_MidPt.z), m_dLength);
    return 1;
}

// Reads into locals and copies them to the object after the last check, so a return of 0 leaves
// the line's own fields as they were. The locals start from the current values, so a field the
// scan does not write keeps its old value.
int CGjLine3D::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    // Must exist before the first read, because its result decides at the end whether the whole
    // record is accepted.
    calcframe::NonFiniteWatch watch;
    members::BaseRecord base(*this);
    int refs[4] = {m_nStartRef1, m_nStartRef2, m_nEndRef1, m_nEndRef2};
    double mid[3] = {m_MidPt.x, m_MidPt.y, m_MidPt.z};
    double length = m_dLength;
    std::string line;
    if (!members::ReadBase(file, base) || !members::ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%d,%d,%g,%g,%g,%g\n", &refs[0], &refs[1], &refs[2], &refs[3], &mid[0],
                       &mid[1], &mid[2], &length);
    if (!watch.First().empty()) return 0;
    base.ApplyTo(*this);
    m_nStartRef1 = refs[0];
    m_nStartRef2 = refs[1];
    m_nEndRef1 = refs[2];
    m_nEndRef2 = refs[3];
    m_MidPt = CFPoint(static_cast<float>(mid[0]), static_cast<float>(mid[1]), static_cast<float>(mid[2]));
    m_dLength = length;
    return 1;
}

void CGjLine3D::DrawGL(unsigned mode, int, int highlighted) {
    if (m_byteStatus == 2 || (mode != GL_SELECT && mode != GL_RENDER)) return;
    if (!m_pStartPt || !m_pEndPt) return;
    const GLbitfield attributes = GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_LINE_BIT | GL_CURRENT_BIT;
    const CDPoint& a = m_pStartPt->m_Pt;
    const CDPoint& b = m_pEndPt->m_Pt;
    if (mode == GL_SELECT) {
        // Must stay outside Begin/End. It replaces the top of the GL name stack, so the caller has
        // to have pushed an entry beforehand.
        glport::LoadName(m_dwGouJianID);
        glport::PushAttrib(attributes);
        glport::Disable(GL_LIGHTING);
        glport::Disable(GL_TEXTURE_2D);
        glport::LineWidth(3.0f);
        glport::Disable(GL_LINE_SMOOTH);
        glport::Begin(GL_LINES);
        glport::Vertex3d(a.x, a.y, a.z);
        glport::Vertex3d(b.x, b.y, b.z);
        glport::End();
        glport::PopAttrib();
        return;
    }
    static constexpr float kPlain[3] = {0.0f, 0.0f, 1.0f};
    const members::DisplayLook look = members::LookOf(*this, highlighted, 5.0f, 3.0f, 2.0f, kPlain);
    glport::PushAttrib(attributes);
    glport::LineWidth(look.size);
    glport::Color3fv(look.colour);
    glport::Enable(GL_LINE_SMOOTH);
    // PushAttrib does not cover the matrix stack, so the matrix needs its own push and pop, both
    // under the same test.
    if (m_pTempMatrix) {
        glport::PushMatrix();
        glport::MultMatrixd(m_pTempMatrix->m);
    }
    glport::Begin(GL_LINES);
    glport::Vertex3d(a.x, a.y, a.z);
    glport::Vertex3d(b.x, b.y, b.z);
    glport::End();
    if (m_pTempMatrix) glport::PopMatrix();
    glport::PopAttrib();
}
