// Segments and lines in the xy-plane (perp products over x and y; squared
// lengths and written points in 3D).
#include "spacekernel/space_math.h"

#include "vector_ops.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace spacekernel;

int CYqSpaceMath::Test_Insertsect_Seg_And_Seg_2D(const CGeoVertex& S0, const CGeoVertex& S1,
                                                 const CGeoVertex& Q0, const CGeoVertex& Q1,
                                                 CGeoVertex& i0, CGeoVertex& i1) {
    const CGeoVertex u = S1 - S0, v = Q1 - Q0, w = S0 - Q0;
    const double D = Perp(u, v);
    if (std::fabs(D) >= kEps) {
        const double s = Perp(v, w) / D;
        const double t = Perp(u, w) / D;
        if (s < 0.0 || s > 1.0 || t < 0.0 || t > 1.0) return 0;
        i0 = S0 + u * s;
        return 1;
    }
    if (std::fabs(Perp(u, w)) > kEps || std::fabs(Perp(v, w)) > kEps) return 0;  // parallel

    // A segment with no extent in the plane (a vertical one) is a point here,
    // whatever its length along z.
    const bool sPoint = u.x * u.x + u.y * u.y <= kEps;
    const bool qPoint = v.x * v.x + v.y * v.y <= kEps;
    if (sPoint && qPoint) {
        if (CGeoVertex(S0.x, S0.y, 0.0) != CGeoVertex(Q0.x, Q0.y, 0.0)) return 0;
        i0 = S0;
        return 1;
    }
    if (sPoint) {
        if (!Is_Point_In_Seg_2D(S0, Q0, Q1)) return 0;
        i0 = S0;
        return 1;
    }
    if (qPoint) {
        if (!Is_Point_In_Seg_2D(Q0, S0, S1)) return 0;
        i0 = Q0;
        return 1;
    }

    // Collinear: the ends of S0S1 as parameters along Q0Q1.
    const CGeoVertex w2 = S1 - Q0;
    double t0, t1;
    if (std::fabs(v.x) > kEps) {
        t0 = w.x / v.x;
        t1 = w2.x / v.x;
    } else {
        t0 = w.y / v.y;
        t1 = w2.y / v.y;
    }
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > 1.0 || t1 < 0.0) return 0;
    t0 = std::max(t0, 0.0);
    t1 = std::min(t1, 1.0);
    i0 = Q0 + v * t0;
    if (std::fabs(t0 - t1) > kEps) {
        i1 = Q0 + v * t1;
        return 2;
    }
    return 1;
}

int CYqSpaceMath::Is_Point_In_Seg_2D(const CGeoVertex& P, const CGeoVertex& S0,
                                     const CGeoVertex& S1) {
    auto between = [](double p, double a, double b) {
        return std::min(a, b) <= p && p <= std::max(a, b);
    };
    if (std::fabs(S0.x - S1.x) > kEps) return between(P.x, S0.x, S1.x);
    return between(P.y, S0.y, S1.y);
}

int CYqSpaceMath::Test_Insertsect_Seg_And_Line_2D(const CGeoVertex& S0, const CGeoVertex& S1,
                                                  const CGeoVertex& L0, const CGeoVertex& L1,
                                                  CGeoVertex& point) {
    const CGeoVertex u = S1 - S0, v = L1 - L0, w = S0 - L0;
    const double D = Perp(u, v);
    if (std::fabs(D) >= kEps) {
        const double s = Perp(v, w) / D;
        if (s < 0.0 || s > 1.0) return 0;
        point = S0 + u * s;
        return 1;
    }
    if (std::fabs(Perp(u, w)) > kEps || std::fabs(Perp(v, w)) > kEps) return 0;

    const bool sPoint = Dot(u, u) <= kEps;
    const bool lPoint = Dot(v, v) <= kEps;
    if (!sPoint && !lPoint) return 2;  // the segment lies on the line
    if (sPoint && !lPoint) {
        point = S0;
        return 1;
    }
    if (!sPoint) return 0;  // no line to lie on
    if (S0 != L0) return 0;
    point = S0;
    return 1;
}
