// A GL member's display lists and drawing.

#include <cmath>

#include <glport/arrays.h>
#include <glport/depth.h>
#include <glport/frame.h>
#include <glport/hint.h>
#include <glport/immediate.h>
#include <glport/lighting.h>
#include <glport/lists.h>
#include <glport/raster_size.h>
#include <glport/selection.h>
#include <glport/state.h>

#include "spacekernel/gl_wnd.h"
#include "spacekernel/gou_jian3d.h"

namespace {

// Chooses vertex arrays over immediate calls in DrawMe. Transparent members send their faces as
// immediate calls either way.
constexpr bool kDrawFromArrays = true;
constexpr bool kDrawEdges = true;

// Computes the same normal as FormArrays, including the 1e-5 limit. The two must stay in step, or
// opaque and transparent faces would be lit by different rules.
void FaceNormal(const float* p, float n[3]) {
    const float ux = p[3] - p[0], uy = p[4] - p[1], uz = p[5] - p[2];
    const float vx = p[6] - p[0], vy = p[7] - p[1], vz = p[8] - p[2];
    n[0] = uy * vz - uz * vy;
    n[1] = uz * vx - ux * vz;
    n[2] = ux * vy - uy * vx;
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (length >= 1e-5f) {
        for (int i = 0; i < 3; ++i) n[i] /= length;
    }
}

void ImmediateItems(GLenum primitive, const std::vector<float>& coords) {
    glport::Begin(primitive);
    for (std::size_t i = 0; i + 3 <= coords.size(); i += 3) glport::Vertex3d(coords[i], coords[i + 1], coords[i + 2]);
    glport::End();
}

void ImmediateTriangles(const std::vector<float>& tri) {
    glport::Begin(GL_TRIANGLES);
    for (std::size_t i = 0; i + 9 <= tri.size(); i += 9) {
        float n[3];
        FaceNormal(&tri[i], n);
        glport::Normal3fv(n);
        for (int c = 0; c < 3; ++c) glport::Vertex3d(tri[i + 3 * c], tri[i + 3 * c + 1], tri[i + 3 * c + 2]);
    }
    glport::End();
}

// The stride of 0 means tightly packed vertices, so Vertex must consist of just the floats of the
// format, in its order: 10 for GL_C4F_N3F_V3F and 6 for GL_C3F_V3F.
template <class Vertex>
void ArrayItems(GLenum format, GLenum primitive, const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return;
    glport::InterleavedArrays(format, 0, vertices.data());
    glport::DrawArrays(primitive, 0, GLsizei(vertices.size()));
}

}  // namespace

CYq3DGouJian::~CYq3DGouJian() {
    // A base of 0 means no lists were made, as for a member that was read from a file but never
    // added to a window. Otherwise the context that owns the lists must be current.
    if (m_nListBase != 0) glport::DeleteLists(m_nListBase, 3);
}

// Records three lists: faces, lines and points at the base, edges at base + 1, and the pickable
// shape at base + 2. The vertices are copied while compiling, so later changes to the arrays do
// not show until this runs again. GL_COMPILE_AND_EXECUTE also draws the member at once.
void CYq3DGouJian::FormLists() {
    glport::NewList(m_nListBase, GL_COMPILE_AND_EXECUTE);
    DrawMe(GL_RENDER, 0);
    glport::EndList();
    glport::NewList(m_nListBase + 1, GL_COMPILE_AND_EXECUTE);
    DrawMe(GL_RENDER, 1);
    glport::EndList();
    glport::NewList(m_nListBase + 2, GL_COMPILE_AND_EXECUTE);
    DrawMe(GL_SELECT, 0);
    glport::EndList();
}

// In render mode part 0 draws faces, lines and points, part 1 the edges and part 2 both. In select
// mode part is ignored.
void CYq3DGouJian::DrawMe(unsigned mode, int part) {
    float c[4] = {0, 0, 0, 1};
    RGBToGLColor(m_dwColor, c);
    const bool arrays = kDrawFromArrays;
    if (mode == GL_SELECT) {
        // The pick name is on the stack while the shape is drawn, so a hit carries it and
        // GetTopGouJian can look the member up. Edges are left out and give no hit.
        glport::PushName(m_nPickName);
        if (!arrays || m_bTransparent) {
            ImmediateTriangles(m_Tri);
            ImmediateItems(GL_LINES, m_Line);
            ImmediateItems(GL_POINTS, m_Point);
        } else {
            ArrayItems(GL_C4F_N3F_V3F, GL_TRIANGLES, m_FaceAry);
            ArrayItems(GL_C3F_V3F, GL_LINES, m_LineAry);
            ArrayItems(GL_C3F_V3F, GL_POINTS, m_PointAry);
        }
        glport::PopName();
        return;
    }
    if (part == 0 || part == 2) {
        // Saves the state changed below, so that one member's blending, lighting or depth settings
        // do not reach the next.
        glport::PushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_HINT_BIT);
        c[3] = 1.0f;
        glport::Enable(GL_COLOR_MATERIAL);
        if (m_bTransparent) {
            glport::Disable(GL_LIGHTING);
            // With this alpha a face gives 0.6 of its own colour and 0.4 of what lies behind: 1.0
            // over 0.5 becomes 0.8.
            c[3] = 0.6f;
            glport::Enable(GL_BLEND);
            glport::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glport::Hint(GL_POLYGON_SMOOTH_HINT, GL_FASTEST);
            glport::Hint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
            // Blended faces are still tested against depth but do not write it, so they do not
            // hide other transparent faces drawn after them.
            glport::DepthMask(GL_FALSE);
        } else {
            glport::Disable(GL_BLEND);
            glport::Enable(GL_LIGHTING);
        }
        glport::Color4fv(c);
        glport::Hint(GL_LINE_SMOOTH_HINT, GL_NICEST);
        glport::Enable(GL_POLYGON_SMOOTH);
        glport::ShadeModel(GL_SMOOTH);
        // Transparent faces must not use the array: its vertex colours carry alpha 0 and would
        // replace the 0.6 set above.
        if (arrays && !m_bTransparent) ArrayItems(GL_C4F_N3F_V3F, GL_TRIANGLES, m_FaceAry);
        else ImmediateTriangles(m_Tri);
        glport::Disable(GL_BLEND);
        glport::DepthMask(GL_TRUE);
        glport::PopAttrib();

        glport::PushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT);
        glport::Color3fv(c);
        glport::Enable(GL_LINE_SMOOTH);
        glport::LineWidth(1);
        glport::PointSize(1);
        if (arrays) {
            ArrayItems(GL_C3F_V3F, GL_LINES, m_LineAry);
            ArrayItems(GL_C3F_V3F, GL_POINTS, m_PointAry);
        } else {
            ImmediateItems(GL_LINES, m_Line);
            ImmediateItems(GL_POINTS, m_Point);
        }
        glport::PopAttrib();
    }
    if (part == 1 || part == 2) {
        glport::PushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT);
        float grey[4] = {0, 0, 0, 0.5f};
        RGBToGLColor(kGouJianEdgeColour, grey);
        glport::Color4fv(grey);
        glport::Enable(GL_LINE_SMOOTH);
        glport::LineWidth(0.5f);
        if (arrays) ArrayItems(GL_C3F_V3F, GL_LINES, m_EdgeAry);
        else ImmediateItems(GL_LINES, m_Edge);
        glport::PopAttrib();
    }
}

void CYq3DGouJian::CallList(unsigned mode) const {
    // Both drawing and picking go through this check, so a hidden member cannot be picked either.
    if (!m_bVisible || m_nListBase == 0) return;
    glport::CallList(mode == GL_SELECT ? m_nListBase + 2 : m_nListBase);
}

// Does nothing while selecting, as edges take no part in picking.
void CYq3DGouJian::CallEdgeList(unsigned mode) const {
    if (mode != GL_SELECT && m_bVisible && m_nListBase != 0 && kDrawEdges) glport::CallList(m_nListBase + 1);
}
