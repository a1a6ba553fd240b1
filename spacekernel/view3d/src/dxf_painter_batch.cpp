// The batch builders and the drawing of the batch arrays.

#include <algorithm>
#include <cmath>

#include <glport/arrays.h>
#include <glport/hint.h>
#include <glport/lighting.h>
#include <glport/raster_size.h>
#include <glport/state.h>

#include "dxf_painter_context.h"

using spacekernel::view3d::ForEachArcAngle;
using spacekernel::view3d::kDegToRad;

// Collects entities as vertex records and draws them by kind from arrays. The Form methods look up
// the entity's colour, send each vertex through Place and append the records; Place applies the
// last insert's matrix, stored by columns with the translation in elements 12 to 14. DrawBatches
// then cuts the arrays into runs of fixed length, so both sides must agree on the records per
// entity, and the segment options must not change between filling and drawing.
void CDxfPainterGL::Place(double x, double y, double z, float out[3]) const {
    if (m_Inserts.empty()) {
        out[0] = static_cast<float>(x);
        out[1] = static_cast<float>(y);
        out[2] = static_cast<float>(z);
        return;
    }
    const std::array<double, 16>& m = m_Inserts.back().placement;
    out[0] = static_cast<float>(m[0] * x + m[4] * y + m[8] * z + m[12]);
    out[1] = static_cast<float>(m[1] * x + m[5] * y + m[9] * z + m[13]);
    out[2] = static_cast<float>(m[2] * x + m[6] * y + m[10] * z + m[14]);
}

namespace {

void AppendRecord(GLVertexC3V3Array& out, const float rgb[3], const float xyz[3]) {
    out.push_back({rgb[0], rgb[1], rgb[2], xyz[0], xyz[1], xyz[2]});
}

}  // namespace

int CDxfPainterGL::FormPointAry(ACAD_POINT* e, GLVertexC3V3Array& out) {
    float rgb[3], p[3];
    EntityColour(*e, rgb);
    Place(e->pt.x, e->pt.y, e->pt.z, p);
    AppendRecord(out, rgb, p);
    return 1;
}

int CDxfPainterGL::FormLineAry(ACAD_LINE* e, GLVertexC3V3Array& out) {
    float rgb[3], p[3];
    EntityColour(*e, rgb);
    Place(e->p1.x, e->p1.y, e->p1.z, p);
    AppendRecord(out, rgb, p);
    Place(e->p2.x, e->p2.y, e->p2.z, p);
    AppendRecord(out, rgb, p);
    return 1;
}

int CDxfPainterGL::FormArcAry(ACAD_ARC* e, GLVertexC3V3Array& out) {
    float rgb[3], p[3];
    EntityColour(*e, rgb);
    double s = e->startAngle, end = e->endAngle;
    // An arc through 0 degrees is made to run upwards: 350 to 10 becomes 350 to 370.
    if (end < s) end += 360.0;
    // DrawBatches reads each arc as max(1, m_nArcSegments) + 1 records, so this loop has to
    // produce just that many; a different count would shift every later arc in the array.
    ForEachArcAngle(s, end, G_cPainterGLOption.m_nArcSegments, [&](double a) {
        Place(e->center.x + e->radius * std::cos(a * kDegToRad), e->center.y + e->radius * std::sin(a * kDegToRad),
              e->center.z, p);
        AppendRecord(out, rgb, p);
    });
    return 1;
}

int CDxfPainterGL::FormCircleAry(ACAD_CIRCLE* e, GLVertexC3V3Array& out) {
    float rgb[3], p[3];
    EntityColour(*e, rgb);
    // The same holds for circles: 36 segments mean runs of 37 records.
    ForEachArcAngle(0.0, 360.0, G_cPainterGLOption.m_nCircleSegments, [&](double a) {
        Place(e->center.x + e->radius * std::cos(a * kDegToRad), e->center.y + e->radius * std::sin(a * kDegToRad),
              e->center.z, p);
        AppendRecord(out, rgb, p);
    });
    return 1;
}

int CDxfPainterGL::Form3DFaceAryLine(ACAD_3DFACE* e, GLVertexC3V3Array& out) {
    float rgb[3], p[3];
    EntityColour(*e, rgb);
    // The corners stay in their stored order because DrawBatches joins them as a closed loop of
    // four.
    for (const CFPoint& c : e->pts) {
        Place(c.x, c.y, c.z, p);
        AppendRecord(out, rgb, p);
    }
    return 1;
}

namespace spacekernel::view3d {

// Takes (c3 - c1) × (c2 - c1), which points away from the side where the corners run
// counter-clockwise: (0,0,0), (1,0,0), (0,1,0) gives (0, 0, -1). Corners on one line leave n at
// zero instead of dividing by 0.
void FaceNormal(const float c1[3], const float c2[3], const float c3[3], float n[3]) {
    const float a[3] = {c3[0] - c1[0], c3[1] - c1[1], c3[2] - c1[2]};
    const float b[3] = {c2[0] - c1[0], c2[1] - c1[1], c2[2] - c1[2]};
    n[0] = a[1] * b[2] - a[2] * b[1];
    n[1] = a[2] * b[0] - a[0] * b[2];
    n[2] = a[0] * b[1] - a[1] * b[0];
    const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (len > 0.0f)
        for (int i = 0; i < 3; ++i) n[i] /= len;
}

}  // namespace spacekernel::view3d

int CDxfPainterGL::Form3DFaceAryFace(ACAD_3DFACE* e, GLVertexC4N3V3Array& out) {
    float rgb[3], c[4][3], n[3];
    EntityColour(*e, rgb);
    for (int i = 0; i < 4; ++i) Place(e->pts[i].x, e->pts[i].y, e->pts[i].z, c[i]);
    // Uses the placed corners, so the normal follows the insert's rotation. The fourth corner has
    // no part in it, and all four records share this normal.
    spacekernel::view3d::FaceNormal(c[0], c[1], c[2], n);
    // Strip order: 0, 3, 1, 2 makes the triangles 0-3-1 and 3-1-2, which together fill the quad.
    // In the stored order 0, 1, 2, 3 they would overlap. The alpha of 0 is not blended, as
    // DrawBatches turns blending off for these records.
    for (int i : {0, 3, 1, 2})
        out.push_back({rgb[0], rgb[1], rgb[2], 0.0f, n[0], n[1], n[2], c[i][0], c[i][1], c[i][2]});
    return 1;
}

namespace {

void DrawRuns(const GLVertexC3V3Array& a, GLenum mode, int run) {
    if (a.empty() || run < 1) return;
    glport::InterleavedArrays(GL_C3F_V3F, 0, a.data());
    // Whole division leaves out an incomplete run at the end: 100 records in runs of 33 give 3
    // runs. One draw call per run keeps neighbouring strips from being joined.
    const int runs = static_cast<int>(a.size()) / run;
    for (int k = 0; k < runs; ++k) glport::DrawArrays(mode, k * run, run);
}

}  // namespace

void CDxfPainterGL::DrawBatches() const {
    const CDxfPainterGLOption& o = G_cPainterGLOption;
    glport::PushAttrib(GL_ALL_ATTRIB_BITS);
    glport::EnableClientState(GL_COLOR_ARRAY);
    glport::EnableClientState(GL_VERTEX_ARRAY);
    glport::EnableClientState(GL_NORMAL_ARRAY);
    spacekernel::view3d::ApplyLineQuality();
    if (!m_aPoint.empty()) {
        // The inner push keeps the point size and the blend and depth settings from reaching the
        // lines drawn next.
        glport::PushAttrib(GL_ALL_ATTRIB_BITS);
        glport::PointSize(3.0f);
        glport::Disable(GL_BLEND);
        glport::Enable(GL_DEPTH_TEST);
        glport::InterleavedArrays(GL_C3F_V3F, 0, m_aPoint.data());
        glport::DrawArrays(GL_POINTS, 0, static_cast<GLsizei>(m_aPoint.size()));
        glport::PopAttrib();
    }
    if (!m_aLine.empty()) {
        glport::InterleavedArrays(GL_C3F_V3F, 0, m_aLine.data());
        glport::DrawArrays(GL_LINES, 0, static_cast<GLsizei>(m_aLine.size()));
    }
    // The max must mirror the count used when the arcs were formed; it also keeps the run length
    // at 2 or more.
    DrawRuns(m_aArc, GL_LINE_STRIP, std::max(1, o.m_nArcSegments) + 1);
    DrawRuns(m_aCircle, GL_LINE_LOOP, std::max(1, o.m_nCircleSegments) + 1);
    if (o.m_n3DFaceStyle == 0) {
        DrawRuns(m_a3DFaceLine, GL_LINE_LOOP, 4);
    } else if (!m_a3DFaceFace.empty()) {
        glport::PushAttrib(GL_ALL_ATTRIB_BITS);
        glport::Enable(GL_DEPTH_TEST);
        glport::Enable(GL_LIGHTING);
        // With lighting on, GL ignores vertex colours unless they are fed into the material.
        glport::Enable(GL_COLOR_MATERIAL);
        glport::Enable(GL_POLYGON_SMOOTH);
        glport::ShadeModel(GL_SMOOTH);
        glport::Disable(GL_BLEND);
        glport::InterleavedArrays(GL_C4F_N3F_V3F, 0, m_a3DFaceFace.data());
        const int runs = static_cast<int>(m_a3DFaceFace.size()) / 4;
        for (int k = 0; k < runs; ++k) glport::DrawArrays(GL_TRIANGLE_STRIP, k * 4, 4);
        glport::PopAttrib();
    }
    if (o.m_nTextStyle == 0 && !m_aText.empty()) {
        glport::InterleavedArrays(GL_C3F_V3F, 0, m_aText.data());
        glport::DrawArrays(GL_LINES, 0, static_cast<GLsizei>(m_aText.size()));
    }
    // PushAttrib does not save client array state, so the arrays are switched off by hand; left
    // on, they would affect later array draws.
    glport::DisableClientState(GL_COLOR_ARRAY);
    glport::DisableClientState(GL_VERTEX_ARRAY);
    glport::DisableClientState(GL_NORMAL_ARRAY);
    glport::PopAttrib();
}
