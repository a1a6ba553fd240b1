#pragma once
// CPole3D: a solid of triangles that draws itself through the GL seam. The
// owner fills the vertices (float triples) and the three corner index lists
// (triangle j joins vertices i1[j], i2[j], i3[j]), its colour (RGB, 0 to 1)
// and the display flags.

#include <vector>

#include "glport_export.h"

class GLPORT_EXPORT CPole3D {
public:
    CPole3D() = default;
    virtual ~CPole3D() = default;

    // With m_bShow1 the faces in the colour (GL_TRIANGLES); with m_bShow2
    // their edges in the edge colour (GL_LINES); with m_bShow3 the vertices
    // in the edge colour (GL_POINTS). Corners outside the vertex list are
    // skipped with their triangle.
    virtual void Draw();

    int TriangleCount() const;
    // The three vertex indices of triangle j; false when a corner lies
    // outside the vertex list.
    bool Corners(int j, int& a, int& b, int& c) const;

    std::vector<float> m_aVertex;  // x, y, z of each vertex
    std::vector<int> m_aIndex1;
    std::vector<int> m_aIndex2;
    std::vector<int> m_aIndex3;
    float m_fColor[3] = {0.5f, 0.5f, 0.5f};  // faces, 0 to 1
    int m_bSolid = 1;                        // a closed solid
    int m_bShow1 = 1;
    int m_bShow2 = 1;
    int m_bShow3 = 0;
    float m_fEdgeColor[3] = {0.0f, 0.0f, 0.0f};  // edges and points, 0 to 1
};
