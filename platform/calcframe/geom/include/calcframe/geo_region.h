#pragma once
// Plane regions whose edges are segments or circular arcs.

#include <vector>

#include "calcframe/geo_types.h"

#include "calcframe_export.h"

// One edge of a closed region: it runs from its start point to the start of
// the next edge (the last to the first). An arc edge turns about its centre,
// counter-clockwise when dir is 1, clockwise otherwise; its radius is the
// distance of the start from the centre. An arc whose start is the next
// start is a whole circle.
struct CDomainEdge {
    int kind = 1;
    int arc = 0;
    float cx = 0.0f;
    float cy = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    int dir = 0;
};

// Measures of a region given as n edges.
class CALCFRAME_EXPORT CPointInDomain {
public:
    // Signed area, counter-clockwise positive.
    static double Get_Area(int n, const CDomainEdge* edges);
    // Perimeter.
    static double Get_ZhouChang(int n, const CDomainEdge* edges);
    // Area centroid; a region of zero area gives the mean of the starts.
    static void Get_Centroid(int n, const CDomainEdge* edges, double& u, double& v);
    // 1 when (u, v) lies inside the region or within tol of its outline.
    static int Point_In_Domain(int n, const CDomainEdge* edges, double u, double v, double tol);
};

namespace calcframe::detail {
struct EdgeGeom;
}

// A region whose edges are described once (an arc's radius and angles), for
// testing many points: Contains answers as Point_In_Domain on the same edges.
class CALCFRAME_EXPORT CDomainProbe {
public:
    explicit CDomainProbe(const std::vector<CDomainEdge>& edges);
    ~CDomainProbe();
    CDomainProbe(const CDomainProbe&) = delete;
    CDomainProbe& operator=(const CDomainProbe&) = delete;

    int Contains(double u, double v, double tol) const;

private:
    std::vector<CDomainEdge> m_edges;
    std::vector<calcframe::detail::EdgeGeom> m_geom;
};

// A segment or an arc. Sweep 0: a segment from (x, y) of length len in the
// direction angle. Otherwise an arc about (x, y) of radius len from the
// start angle counter-clockwise through sweep (radians).
struct CALCFRAME_EXPORT CFShape {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float len = 0.0f;
    float angle = 0.0f;
    float sweep = 0.0f;

    // Non-zero when the two shapes meet within tol.
    static int Intersect(const CFShape& a, const CFShape& b, float tol = 1e-5f);
};

// One edge of a CFRegion: it runs from (x, y) to the start of the next
// element. tau is the signed angle from the chord to the tangent at the
// start: 0 a segment; > 0 an arc bulging left of the chord (it turns
// clockwise); < 0 bulging right (counter-clockwise). |tau| is half the sweep.
struct CFShoot {
    float x = 0.0f;
    float y = 0.0f;
    float tau = 0.0f;
};

// A closed outline of segments and arcs.
class CALCFRAME_EXPORT CFRegion {
public:
    std::vector<CFShoot> shoots;

    // 1 when (x, y) lies inside or on an edge.
    int InRegion(double x, double y) const;
    // Meeting points of the shape with the outline (tolerance 1e-5): at most
    // max are written to pts; returns how many there are.
    int Intersect(const CFShape& shape, CFPoint* pts, int max) const;
    // One CDomainEdge per element.
    void ChangeToEdge(std::vector<CDomainEdge>& edges) const;
};
