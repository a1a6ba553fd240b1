// The triangle solid drawn through the seam.

#include "glport/pole3d.h"

#include <algorithm>
#include <utility>

#include <GL/gl.h>

#include "glport/immediate.h"

// The shortest index list decides, so a triangle lacking one of its three indices is not counted.
int CPole3D::TriangleCount() const {
    const std::size_t n = std::min({m_aIndex1.size(), m_aIndex2.size(), m_aIndex3.size()});
    return static_cast<int>(n);
}

// With j out of range the outputs stay untouched; with a bad vertex index they are already
// written, so use them only on true. Seven coordinates make two whole vertices, which allows
// indices 0 and 1.
bool CPole3D::Corners(int j, int& a, int& b, int& c) const {
    if (j < 0 || j >= TriangleCount()) return false;
    const auto at = static_cast<std::size_t>(j);
    a = m_aIndex1[at];
    b = m_aIndex2[at];
    c = m_aIndex3[at];
    const int vertices = static_cast<int>(m_aVertex.size() / 3);
    for (int v : {a, b, c})
        if (v < 0 || v >= vertices) return false;
    return true;
}

// Makes up to three passes, each with its own Begin and End: filled triangles, edges, then points.
// Triangles that Corners rejects are skipped, which keeps vertex within the array.
void CPole3D::Draw() {
    auto vertex = [this](int v) {
        const auto at = static_cast<std::size_t>(v) * 3;
        glport::Vertex3d(m_aVertex[at], m_aVertex[at + 1], m_aVertex[at + 2]);
    };
    const int n = TriangleCount();
    int a = 0, b = 0, c = 0;
    if (m_bShow1) {
        glport::Color3f(m_fColor[0], m_fColor[1], m_fColor[2]);
        glport::Begin(GL_TRIANGLES);
        for (int j = 0; j < n; ++j)
            if (Corners(j, a, b, c)) {
                vertex(a);
                vertex(b);
                vertex(c);
            }
        glport::End();
    }
    if (m_bShow2) {
        glport::Color3f(m_fEdgeColor[0], m_fEdgeColor[1], m_fEdgeColor[2]);
        glport::Begin(GL_LINES);
        for (int j = 0; j < n; ++j)
            if (Corners(j, a, b, c)) {
                // Edges are drawn per triangle, so one shared by two triangles is sent twice.
                for (auto [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
                    vertex(p);
                    vertex(q);
                }
            }
        glport::End();
    }
    if (m_bShow3) {
        glport::Color3f(m_fEdgeColor[0], m_fEdgeColor[1], m_fEdgeColor[2]);
        glport::Begin(GL_POINTS);
        // Visits vertices whether or not a triangle uses them. Testing v + 2 leaves out an
        // incomplete last vertex and stays correct for an empty array.
        for (std::size_t v = 0; v + 2 < m_aVertex.size(); v += 3) vertex(static_cast<int>(v / 3));
        glport::End();
    }
}
