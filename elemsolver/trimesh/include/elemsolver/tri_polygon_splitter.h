#pragma once
// A compact mesher of one simple counterclockwise polygon: it splits off
// triangles at the vertex of smallest angle, choosing between an ear, a
// split towards another vertex and a new interior point by triangle
// quality. Interior points are appended to m_cVertex; at most four per
// polygon point are added, after which only ears and vertex splits remain.

#include <vector>

#include "elemsolver/tri_generator.h"

#include "elemsolver_export.h"

namespace elemsolver {

struct CTriVertex {
    float x = 0;
    float y = 0;
};

class ELEMSOLVER_EXPORT CTriPolygonSplitter {
public:
    CTriPolygonSplitter() = default;
    ~CTriPolygonSplitter() { Clear(); }

    // Empties the points, the triangles and the polygon.
    void Clear();
    // Splits m_cPolygon, timed into m_nTime; 1 when split completely.
    int Triangulate();
    // 1 when the polygon (indices into m_cVertex) was split completely, 0
    // when this level or any level below failed.
    int SplitPolygon(const std::vector<int>& polygon);

    std::vector<CTriTri> m_cTri;  // the output triangles
    int m_nTime = 0;
    std::vector<CTriVertex> m_cVertex;
    std::vector<int> m_cPolygon;

private:
    struct Corner {
        int prev = 0, at = 0, next = 0;  // positions in the polygon list
    };
    void AddTri(int a, int b, int c);
    float TriQuality(int a, int b, int c) const;
    Corner SmallestAngleVertex(const std::vector<int>& polygon) const;
    bool DiagonalIsFree(const std::vector<int>& polygon, CTriVertex s, CTriVertex t, int i, int j) const;
    bool IsProperTri(int a, int b, int c) const;
    double EarScore(const std::vector<int>& polygon, const Corner& corner) const;
    double VertexSplitScore(const std::vector<int>& polygon, const Corner& corner, int& best) const;
    double NearestEdgeDistance(const std::vector<int>& polygon, const Corner& corner, CTriVertex p) const;
    double NewPointScore(const std::vector<int>& polygon, const Corner& corner, CTriVertex& best) const;

    int m_nPointsLeft = 0;  // interior points still allowed in this run
};

}  // namespace elemsolver
