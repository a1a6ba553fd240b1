#pragma once
// CYqPolygonSet: an ordered list of plane polygons, each with a flag (1 a
// hole, 0 an outer contour; other values are kept as given), and the
// booleans and line cut that take and give such sets.
//
// A polygon is a closed ring: its last vertex joins its first, which is not
// repeated. The booleans read x and y only and decide inside by the even-odd
// rule over all contours of an operand, so input flags and orientation do
// not change a result. Results have z = 0, outer contours counter-clockwise
// with flag 0 and holes clockwise with flag 1, each outer contour followed by
// its holes and the islands inside them.

#include <vector>

#include <calcframe/geo_types.h>

#include "spacekernel_export.h"

class SPACEKERNEL_EXPORT CYqPolygonSet {
public:
    CYqPolygonSet() = default;
    // Copies keep x, y and flags; z becomes 0.
    CYqPolygonSet(const CYqPolygonSet& other);
    CYqPolygonSet& operator=(const CYqPolygonSet& other);
    virtual ~CYqPolygonSet();

    // The n points (x[k], y[k], 0): 1, or 0 (nothing added) when n < 0 or an
    // array is missing while n > 0.
    int Add_Polygon(int n, const double* x, const double* y, int flag);
    // A copy of the polygon's vertices, z kept: 1.
    int Add_Polygon(const CGeoPolygon& polygon, int flag);
    void Clear_PolygonSet();

    int Get_PolygonCount() const;
    // 1 with polygon i assigned to `out`; 0 (out untouched) for an invalid i.
    int GetGeoPolygon(int i, CGeoPolygon& out) const;

    // The three readers below clamp i (and j) into range: below 0 is the
    // first, beyond the end the last. On an empty set (or a polygon without
    // vertices for the vertex read) they give 0 and leave outputs untouched.
    int IsPolygoniHole(int i) const;
    int Get_Polygoni_Vertex_Count(int i) const;
    void Get_Polygoni_Vertexj_XY(int i, int j, double& x, double& y) const;

private:
    struct Entry {
        CGeoPolygon polygon;
        int flag = 0;
    };
    const Entry* Clamped(int i) const;

    std::vector<Entry> entries_;
};

// C = A ∩ B, A ∪ B, A − B, A xor B. 1; 0 (C left empty) when a coordinate is
// not finite or too large for the clipper's grid. C may be A or B.
SPACEKERNEL_EXPORT int PolyA_InterSect_PolyB(const CYqPolygonSet& A, const CYqPolygonSet& B, CYqPolygonSet& C);
SPACEKERNEL_EXPORT int PolyA_Union_PolyB(const CYqPolygonSet& A, const CYqPolygonSet& B, CYqPolygonSet& C);
SPACEKERNEL_EXPORT int PolyA_Difference_PolyB(const CYqPolygonSet& A, const CYqPolygonSet& B, CYqPolygonSet& C);
SPACEKERNEL_EXPORT int PolyA_Xor_PolyB(const CYqPolygonSet& A, const CYqPolygonSet& B, CYqPolygonSet& C);

// Appends to C (not cleared) the pieces of P on the two sides of the line
// through (x1, y1) and (x2, y2), each with flag 0; returns 1. Built for a
// line that crosses a convex polygon at most twice: the piece after the
// first crossing comes first, the piece holding vertex 0 last; a line that
// misses P appends P whole. With more crossings the pieces on the side of
// vertex 0 are joined into one polygon along the line, and each piece on
// the other side is appended separately.
SPACEKERNEL_EXPORT int PolyA_ClipBy_LineB(const CGeoPolygon& P, double x1, double y1, double x2, double y2,
                       CYqPolygonSet& C);
