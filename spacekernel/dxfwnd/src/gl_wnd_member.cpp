// A GL member's geometry, box and vertex arrays.

#include <cfloat>
#include <cmath>

#include "spacekernel/gl_wnd.h"
#include "spacekernel/gou_jian3d.h"

namespace {

// Grows the box to take in one point. On an inverted box the first point becomes both minimum and
// maximum, and fmin and fmax ignore a NaN coordinate.
void Widen(CYqBox3D& box, float x, float y, float z) {
    box.xmin = std::fmin(box.xmin, x);
    box.ymin = std::fmin(box.ymin, y);
    box.zmin = std::fmin(box.zmin, z);
    box.xmax = std::fmax(box.xmax, x);
    box.ymax = std::fmax(box.ymax, y);
    box.zmax = std::fmax(box.zmax, z);
}

// Gives each vertex the same colour, taking three floats per vertex; an incomplete triple at the
// end is dropped. It serves points and edges as well as lines.
void AppendLineVertices(const std::vector<float>& coords, const float* colour,
                        std::vector<GouJianLineVertex>& out) {
    out.clear();
    for (std::size_t i = 0; i + 3 <= coords.size(); i += 3) {
        out.push_back({colour[0], colour[1], colour[2], coords[i], coords[i + 1], coords[i + 2]});
    }
}

}  // namespace

// The box starts inverted, so that a first point at x = 5 sets both xmin and xmax to 5.
CYq3DGouJian::CYq3DGouJian(std::uint32_t colour)
    : m_dwColor(colour), m_Box(DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX) {}

void CYq3DGouJian::AddTri(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                          float z3) {
    Widen(m_Box, x1, y1, z1);
    Widen(m_Box, x2, y2, z2);
    Widen(m_Box, x3, y3, z3);
    m_Tri.insert(m_Tri.end(), {x1, y1, z1, x2, y2, z2, x3, y3, z3});
}

void CYq3DGouJian::AddLine(float x1, float y1, float z1, float x2, float y2, float z2) {
    Widen(m_Box, x1, y1, z1);
    Widen(m_Box, x2, y2, z2);
    m_Line.insert(m_Line.end(), {x1, y1, z1, x2, y2, z2});
}

void CYq3DGouJian::AddPoint(float x, float y, float z) {
    Widen(m_Box, x, y, z);
    m_Point.insert(m_Point.end(), {x, y, z});
}

// Edges do not widen the box, unlike triangles, lines and points.
void CYq3DGouJian::AddEdge(float x1, float y1, float z1, float x2, float y2, float z2) {
    m_Edge.insert(m_Edge.end(), {x1, y1, z1, x2, y2, z2});
}

// Rebuilds the box from the triangles. It is needed after LoadData, which fills the vectors
// without passing through AddTri.
void CYq3DGouJian::CalBox() {
    const double big = FLT_MAX;
    m_Box = CYqBox3D(big, big, big, -big, -big, -big);
    for (std::size_t i = 0; i + 3 <= m_Tri.size(); i += 3) Widen(m_Box, m_Tri[i], m_Tri[i + 1], m_Tri[i + 2]);
}

// Derives the vertex arrays from the coordinates and the colour, so it must run again when either
// changes. FormLists then has to follow, as the lists keep the old vertices.
void CYq3DGouJian::FormArrays() {
    float c[4] = {0, 0, 0, 0};
    RGBToGLColor(m_dwColor, c);
    m_FaceAry.clear();
    for (std::size_t i = 0; i + 9 <= m_Tri.size(); i += 9) {
        const float* p = &m_Tri[i];
        const float ux = p[3] - p[0], uy = p[4] - p[1], uz = p[5] - p[2];
        const float vx = p[6] - p[0], vy = p[7] - p[1], vz = p[8] - p[2];
        // The cross product of two sides. Corners (0,0,0), (2,0,0) and (0,2,0) give (0,0,4), which
        // is scaled to (0,0,1) below.
        float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
        // A triangle with almost no area keeps its tiny raw normal, which avoids a division by
        // zero or nearly zero.
        if (length >= 1e-5f) {
            nx /= length;
            ny /= length;
            nz /= length;
        }
        for (int corner = 0; corner < 3; ++corner) {
            // The three corners share the face's normal, so it is shaded flat. The alpha of 0 has
            // no effect because this array is drawn for opaque members, with blending off.
            m_FaceAry.push_back({c[0], c[1], c[2], 0.0f, nx, ny, nz, p[3 * corner], p[3 * corner + 1],
                                 p[3 * corner + 2]});
        }
    }
    AppendLineVertices(m_Line, c, m_LineAry);
    AppendLineVertices(m_Point, c, m_PointAry);
    float grey[4] = {0, 0, 0, 0};
    RGBToGLColor(kGouJianEdgeColour, grey);
    AppendLineVertices(m_Edge, grey, m_EdgeAry);
}

void CYq3DGouJian::MoveBy(float dx, float dy, float dz) {
    // The edges move along with the faces they outline.
    for (std::vector<float>* coords : {&m_Tri, &m_Line, &m_Point, &m_Edge}) {
        for (std::size_t i = 0; i + 3 <= coords->size(); i += 3) {
            (*coords)[i] += dx;
            (*coords)[i + 1] += dy;
            (*coords)[i + 2] += dz;
        }
    }
}
