/*
 * Describes a flat outline through any number of shared corner points and derives its plane, area
 * and centre from them. Corners exist in two forms: integer reference pairs, which SaveData and
 * LoadData handle, and the pointers in m_aPt, which the geometry and drawing use. LoadData
 * replaces the references alone and clears m_bParamsCalculated, so the pointers must be resolved
 * and OnCalcParameters run before area and plane match the new record. Unresolved corners are
 * skipped by CalExtent but stop the calculation and the drawing altogether.
 */
#include <algorithm>
#include <cmath>

#include <calcframe/field_scan.h>
#include <calcframe/geo_measure.h>
#include <calcframe/text_file.h>
#include <glport/immediate.h>
#include <glport/matrix.h>
#include <glport/raster_size.h>
#include <glport/selection.h>
#include <glport/state.h>

#include "member_draw.h"
#include "member_geometry.h"
#include "member_record.h"
#include "spacekernel/gou_jian3d.h"
#include "spacekernel/space_math.h"

CGjPolygon3D::CGjPolygon3D(CYqCADDataBase* document) { m_pCADDataBase = document; }

CGjPolygon3D& CGjPolygon3D::operator=(const CGjPolygon3D& o) {
    CGouJian3D::operator=(o);
    m_aPt = o.m_aPt;
    m_aPtRef1 = o.m_aPtRef1;
    m_aPtRef2 = o.m_aPtRef2;
    m_Centroid = o.m_Centroid;
    for (int i = 0; i < 3; ++i) m_dNormal[i] = o.m_dNormal[i];
    m_dPlaneD = o.m_dPlaneD;
    m_dArea = o.m_dArea;
    return *this;
}

// An index out of range is pulled to the nearest end: with four corners, -1 gives the first and 9
// the last. The result is null for an empty outline, and also where the chosen corner is not
// resolved yet, so callers have to test it.
CGjPoint3D* CGjPolygon3D::GetPt(int i) const {
    if (m_aPt.empty()) return nullptr;
    return m_aPt[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(m_aPt.size()) - 1))];
}

void CGjPolygon3D::GetNormal(double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = m_dNormal[i];
}

void CGjPolygon3D::CalExtent() {
    // The box starts inside out, so the first resolved corner replaces both its low and its high
    // values.
    double lo[3] = {members::kHugeExtent, members::kHugeExtent, members::kHugeExtent};
    double hi[3] = {-members::kHugeExtent, -members::kHugeExtent, -members::kHugeExtent};
    for (const CGjPoint3D* p : m_aPt) {
        if (!p) continue;
        const double c[3] = {p->m_Pt.x, p->m_Pt.y, p->m_Pt.z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], c[k]);
            hi[k] = std::max(hi[k], c[k]);
        }
    }
    SetExtent(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
}

void CGjPolygon3D::OnCalcParameters() {
    const int n = static_cast<int>(m_aPt.size());
    // Fewer than three corners span no plane; the earlier results and the flag are left alone.
    if (n < 3) return;
    if (std::find(m_aPt.begin(), m_aPt.end(), nullptr) != m_aPt.end()) {
        m_bParamsCalculated = 0;  // the corners are not resolved yet
        return;
    }
    CGeoVector normal(m_dNormal[0], m_dNormal[1], m_dNormal[2]);
    // The plane rests on corner 0 and its two neighbours alone, so these three must not lie on one
    // line, and the other corners are taken to lie in the same plane. The normal goes in with its
    // stored value.
    CYqSpaceMath::PlaneFromPoints(members::ToVector(m_aPt.front()->m_Pt), members::ToVector(m_aPt[1]->m_Pt),
                                  members::ToVector(m_aPt.back()->m_Pt), normal, m_dPlaneD);
    m_dNormal[0] = normal.x;
    m_dNormal[1] = normal.y;
    m_dNormal[2] = normal.z;

    std::vector<double> x(m_aPt.size()), y(m_aPt.size()), z(m_aPt.size());
    for (std::size_t i = 0; i < m_aPt.size(); ++i) {
        x[i] = m_aPt[i]->m_Pt.x;
        y[i] = m_aPt[i]->m_Pt.y;
        z[i] = m_aPt[i]->m_Pt.z;
    }
    // The outline is measured in a coordinate plane and scaled back by the matching normal
    // component, which requires a normal of unit length. With normal (0, 0.6, 0.8) and an xy
    // projection of 8, the area is 8 / 0.8 = 10. The later tests replace that result when x or y
    // is the larger component, since dividing by the largest one loses the least accuracy. The
    // threshold keeps a nearly vertical face from being divided by almost zero.
    double s = std::fabs(normal.z);
    if (s > members::kProjectionThreshold) m_dArea = area_poli(n, x.data(), y.data()) / s;
    if (std::fabs(normal.x) > s) {
        s = std::fabs(normal.x);
        m_dArea = area_poli(n, y.data(), z.data()) / s;
    }
    if (std::fabs(normal.y) > s) {
        s = std::fabs(normal.y);
        m_dArea = area_poli(n, x.data(), z.data()) / s;
    }

    // The centre is the plain mean of the corners, not the centre of the area, so an extra corner
    // on an edge shifts it: x values 0, 4, 4, 0 give 2, while 0, 4, 4, 4, 0 give 2.4. Sums run in
    // float, so large coordinates are rounded at each addition.
    float sum[3] = {static_cast<float>(x[0]), static_cast<float>(y[0]), static_cast<float>(z[0])};
    for (std::size_t i = 1; i < m_aPt.size(); ++i) {
        sum[0] += static_cast<float>(x[i]);
        sum[1] += static_cast<float>(y[i]);
        sum[2] += static_cast<float>(z[i]);
    }
    const float count = static_cast<float>(n);
    m_Centroid = CFPoint(sum[0] / count, sum[1] / count, sum[2] / count);
}

CDPoint CGjPolygon3D::GetCentroid() { return CDPoint(m_Centroid.x, m_Centroid.y, m_Centroid.z); }
int CGjPolygon3D::QueryBasicType() { return 17; }

// Writes the base part, a count, one line per reference pair and a closing line; LoadData depends
// on this order. The area is not written.
int CGjPolygon3D::SaveData(calcframe::TextFile* file) {
    if (CGouJian3D::SaveData(file) == 0) return 0;
    file->Printf("%d\n", static_cast<int>(m_aPtRef1.size()));
    // The loop is bounded by the first list alone, so the second is read through RefAt and not by
    // direct index.
    for (std::size_t i = 0; i < m_aPtRef1.size(); ++i)
        file->Printf("%d,%d\n", m_aPtRef1[i], members::RefAt(m_aPtRef2, i));
    file->Printf("%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", double(m_Centroid.x), double(m_Centroid.y),
                 double(m_Centroid.z), m_dNormal[0], m_dNormal[1], m_dNormal[2], m_dPlaneD, m_dUserValue);
    return 1;
}

int CGjPolygon3D::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    calcframe::NonFiniteWatch watch;
    members::BaseRecord base(*this);
    std::vector<int> ref1 = m_aPtRef1, ref2 = m_aPtRef2;
    float centroid[3] = {m_Centroid.x, m_Centroid.y, m_Centroid.z};
    double normal[3] = {m_dNormal[0], m_dNormal[1], m_dNormal[2]};
    double d = m_dPlaneD;
    std::string line;
    if (!members::ReadBase(file, base) || !members::ReadRecordLine(file, line)) return 0;
    int n = static_cast<int>(ref1.size());
    calcframe::vsscanf(line, "%d\n", &n);
    // Must come before the resizes: a negative count turned into size_t would ask for an enormous
    // list.
    if (!members::CountFits(file, n)) return 0;
    ref1.resize(static_cast<std::size_t>(n), 0);
    ref2.resize(static_cast<std::size_t>(n), 0);
    for (std::size_t i = 0; i < ref1.size(); ++i) {
        if (!members::ReadRecordLine(file, line)) return 0;
        calcframe::vsscanf(line, "%d,%d\n", &ref1[i], &ref2[i]);
    }
    if (!members::ReadRecordLine(file, line)) return 0;
    // Here %f fills the float centre and %g the doubles, so format letters and target types have
    // to change together. The user value goes into base, which is why ApplyTo has to wait until
    // this line is read.
    calcframe::vsscanf(line, "%f,%f,%f,%g,%g,%g,%g,%g\n", &centroid[0], &centroid[1], &centroid[2], &normal[0],
                       &normal[1], &normal[2], &d, &base.userValue);
    if (!watch.First().empty()) return 0;
    base.ApplyTo(*this);
    m_aPtRef1 = std::move(ref1);
    m_aPtRef2 = std::move(ref2);
    m_Centroid = CFPoint(centroid[0], centroid[1], centroid[2]);
    for (int i = 0; i < 3; ++i) m_dNormal[i] = normal[i];
    m_dPlaneD = d;
    m_bParamsCalculated = 0;
    return 1;
}

void CGjPolygon3D::DrawGL(unsigned mode, int, int highlighted) {
    if (m_byteStatus == 2 || m_aPt.size() < 3 || (mode != GL_SELECT && mode != GL_RENDER)) return;
    // The edge lambda below dereferences the corners without a test, so one unresolved corner
    // means that nothing is drawn.
    if (std::find(m_aPt.begin(), m_aPt.end(), nullptr) != m_aPt.end()) return;
    const GLbitfield attributes = GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_LINE_BIT | GL_CURRENT_BIT;
    const auto edges = [this] {
        glport::Begin(GL_LINES);
        for (std::size_t i = 0; i < m_aPt.size(); ++i) {
            const CDPoint& a = m_aPt[i]->m_Pt;
            // The remainder closes the outline: with four corners, i = 3 joins corner 3 to corner
            // 0.
            const CDPoint& b = m_aPt[(i + 1) % m_aPt.size()]->m_Pt;
            glport::Vertex3d(a.x, a.y, a.z);
            glport::Vertex3d(b.x, b.y, b.z);
        }
        glport::End();
    };
    if (mode == GL_SELECT) {
        glport::LoadName(m_dwGouJianID);
        glport::PushAttrib(attributes);
        glport::Disable(GL_LIGHTING);
        glport::Disable(GL_TEXTURE_2D);
        glport::LineWidth(3.0f);
        glport::Disable(GL_LINE_SMOOTH);
        edges();
        glport::PopAttrib();
        return;
    }
    static constexpr float kPlain[3] = {0.0f, 0.0f, 1.0f};
    const members::DisplayLook look = members::LookOf(*this, highlighted, 3.0f, 2.0f, 1.0f, kPlain);
    glport::PushAttrib(attributes);
    glport::LineWidth(look.size);
    glport::Color3fv(look.colour);
    glport::Enable(GL_LINE_SMOOTH);
    if (m_pTempMatrix) {
        glport::PushMatrix();
        glport::MultMatrixd(m_pTempMatrix->m);
    }
    edges();
    if (m_pTempMatrix) glport::PopMatrix();
    glport::PopAttrib();
}
