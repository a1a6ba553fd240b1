/*
 * Implements distance, comparison and normalising for points and vectors, the in-circle test, and
 * small polygon and edge helpers. One tolerance, kGeoVertexTol, decides when vertices are equal,
 * when a vector is too short to normalise and when a point is on an edge.
 */
#include "calcframe/geo_types.h"

#include <cmath>

#include "calcframe/geo_crossing.h"
#include "calcframe/geo_measure.h"

double CGeoVertex::Distance(const CGeoVertex& o) const { return get_dist(x, y, z, o.x, o.y, o.z); }

// Compares each axis separately, so equality is not transitive: a may equal b and b equal c while
// a differs from c.
bool CGeoVertex::operator==(const CGeoVertex& o) const {
    return std::fabs(x - o.x) <= kGeoVertexTol && std::fabs(y - o.y) <= kGeoVertexTol &&
           std::fabs(z - o.z) <= kGeoVertexTol;
}

// Returns r² minus the squared distance of p from the centre: positive inside, zero on the circle,
// negative outside. Dividing by orient makes the sign independent of winding. Collinear corners
// give -1, and z is ignored.
double CGeoVertex::IsPtIn3PCircle(const CGeoVertex& p, const CGeoVertex& a, const CGeoVertex& b,
                                  const CGeoVertex& c) {
    const double orient = det_tri(a.x, a.y, b.x, b.y, c.x, c.y);
    if (orient == 0.0) return -1.0;
    // The in-circle determinant equals orient · (r² − |p − centre|²).
    const double adx = a.x - p.x, ady = a.y - p.y;
    const double bdx = b.x - p.x, bdy = b.y - p.y;
    const double cdx = c.x - p.x, cdy = c.y - p.y;
    const double ad = adx * adx + ady * ady;
    const double bd = bdx * bdx + bdy * bdy;
    const double cd = cdx * cdx + cdy * cdy;
    const double det =
        adx * (bdy * cd - bd * cdy) - ady * (bdx * cd - bd * cdx) + ad * (bdx * cdy - bdy * cdx);
    return det / orient;
}

double CGeoVector::Length() const { return std::sqrt(Length2()); }

void CGeoVector::Normalize() {
    const double len = Length();
    // Too short to have a reliable direction; the vector is left unchanged, so callers cannot
    // assume unit length.
    if (len < kGeoVertexTol) return;
    x /= len;
    y /= len;
    z /= len;
}

float CFPoint::Distance(const CFPoint& o) const {
    const float dx = x - o.x, dy = y - o.y, dz = z - o.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

CGeoPolygon::CGeoPolygon(int n, const double* xs, const double* ys, const double* zs) {
    // A null zs puts every vertex at z = 0.
    for (int i = 0; i < n; ++i) vertices_.emplace_back(xs[i], ys[i], zs ? zs[i] : 0.0);
}

int CGeoEdge2D::IsVertexOn_InCludeNode(const CGeoVertex& p) const {
    return JudgePointOnLine(a_, b_, p, kGeoVertexTol);
}
