#pragma once
// Solids and measures shared by the solid boolean tests.

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include <calcframe/geo_types.h>

#include "spacekernel/solid_bool_model.h"

namespace solidtest {

using Point = CGeoVertex;

// Adds the triangle with its normal turned away from the interior point.
inline void AddOutward(CYQSBObject3D& s, const Point& a, const Point& b, const Point& c,
                       const Point& interior) {
    const CGeoVector n =
        CGeoVector(b.x - a.x, b.y - a.y, b.z - a.z) ^ CGeoVector(c.x - a.x, c.y - a.y, c.z - a.z);
    const CGeoVector out(a.x - interior.x, a.y - interior.y, a.z - interior.z);
    if (n * out >= 0) s.AddFace(a, b, c);
    else s.AddFace(a, c, b);
}

// The box as 12 outward triangles, indexed over its extent. The first face
// is the bottom triangle (x0,y0,z0), (x1,y1,z0), (x1,y0,z0).
inline void MakeBox(CYQSBObject3D& s, double x0, double y0, double z0, double x1, double y1,
                    double z1) {
    s.SetOctaTreeBound(x0, y0, z0, x1, y1, z1);
    const auto P = [&](int i, int j, int k) {
        return Point(i ? x1 : x0, j ? y1 : y0, k ? z1 : z0);
    };
    const Point centre((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
    const int tris[12][3][3] = {
        {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}},  // bottom
        {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}}, {{0, 0, 1}, {1, 1, 1}, {0, 1, 1}},  // top
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {{0, 0, 0}, {1, 0, 1}, {0, 0, 1}},  // front
        {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}}, {{0, 1, 0}, {1, 1, 1}, {1, 1, 0}},  // back
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}}, {{0, 0, 0}, {0, 1, 1}, {0, 1, 0}},  // left
        {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, {{1, 0, 0}, {1, 1, 1}, {1, 0, 1}},  // right
    };
    for (const auto& t : tris)
        AddOutward(s, P(t[0][0], t[0][1], t[0][2]), P(t[1][0], t[1][1], t[1][2]),
                   P(t[2][0], t[2][1], t[2][2]), centre);
}

// The xz-triangle (-0.5, 0.25), (1.5, 0.25), (0.5, 1.25) extruded over
// y in [-0.3, 1.7] (volume 2).
inline void MakePrism(CYQSBObject3D& s) {
    const double y0 = -0.3, y1 = 1.7;
    s.SetOctaTreeBound(-0.5, y0, 0.25, 1.5, y1, 1.25);
    const std::array<std::array<double, 2>, 3> xz{{{-0.5, 0.25}, {1.5, 0.25}, {0.5, 1.25}}};
    const auto P = [&](int k, double y) { return Point(xz[k][0], y, xz[k][1]); };
    const Point centre(0.5, (y0 + y1) / 2, 0.25 + 1.0 / 3);
    AddOutward(s, P(0, y0), P(1, y0), P(2, y0), centre);
    AddOutward(s, P(0, y1), P(1, y1), P(2, y1), centre);
    for (int k = 0; k < 3; ++k) {
        const int n = (k + 1) % 3;
        AddOutward(s, P(k, y0), P(n, y0), P(n, y1), centre);
        AddOutward(s, P(k, y0), P(n, y1), P(k, y1), centre);
    }
}

// Signed volume by the divergence theorem, measured from the origin o.
inline double Volume(const CYQSBObject3D& s, const Point& o = Point()) {
    double sum = 0;
    for (const auto& f : s.faces) {
        const CGeoVector a(f->V1->x - o.x, f->V1->y - o.y, f->V1->z - o.z);
        const CGeoVector b(f->V2->x - o.x, f->V2->y - o.y, f->V2->z - o.z);
        const CGeoVector c(f->V3->x - o.x, f->V3->y - o.y, f->V3->z - o.z);
        sum += a * (b ^ c);
    }
    return sum / 6;
}

// Sum of the faces' area vectors; zero for a closed surface.
inline CGeoVector AreaVectorSum(const CYQSBObject3D& s) {
    CGeoVector sum;
    for (const auto& f : s.faces) {
        const CGeoVector a(f->V2->x - f->V1->x, f->V2->y - f->V1->y, f->V2->z - f->V1->z);
        const CGeoVector b(f->V3->x - f->V1->x, f->V3->y - f->V1->y, f->V3->z - f->V1->z);
        const CGeoVector n = a ^ b;
        sum.x += n.x / 2;
        sum.y += n.y / 2;
        sum.z += n.z / 2;
    }
    return sum;
}

// Edge structure of a surface after merging points within 1e-5.
struct Topology {
    int vertices = 0;
    int edges = 0;
    int faces = 0;
    // Every directed edge occurs once and its reverse once.
    bool closed = true;
};

inline Topology Analyse(const CYQSBObject3D& s) {
    std::vector<Point> points;
    const auto id = [&](const CYQSBVertex* v) {
        const Point p = v->GetPosition();
        for (std::size_t k = 0; k < points.size(); ++k)
            if (points[k] == p) return static_cast<int>(k);
        points.push_back(p);
        return static_cast<int>(points.size() - 1);
    };
    std::map<std::pair<int, int>, int> directed;
    Topology t;
    for (const auto& f : s.faces) {
        const int a = id(f->V1), b = id(f->V2), c = id(f->V3);
        ++directed[{a, b}];
        ++directed[{b, c}];
        ++directed[{c, a}];
        ++t.faces;
    }
    for (const auto& [edge, count] : directed) {
        const auto reverse = directed.find({edge.second, edge.first});
        if (count != 1 || reverse == directed.end() || reverse->second != 1) t.closed = false;
    }
    t.vertices = static_cast<int>(points.size());
    t.edges = static_cast<int>(directed.size() / 2);
    return t;
}

}  // namespace solidtest
