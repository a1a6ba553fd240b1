#include <cmath>

#include "calcframe/geo_crossing.h"
#include "calcframe/geo_measure.h"
#include "calcframe/geo_region.h"
#include "geo_edge.h"
#include "geo_internal.h"

using namespace calcframe::detail;

namespace calcframe::detail {

EdgeGeom DescribeEdge(const CDomainEdge& edge, const CDomainEdge& next) {
    EdgeGeom g{edge.x, edge.y, next.x, next.y, false, edge.cx, edge.cy, 0.0, 0.0, 0.0};
    if (!edge.arc) return g;
    g.r = std::hypot(g.sx - g.cx, g.sy - g.cy);
    if (g.r <= 0.0) return g;
    g.arc = true;
    g.t0 = std::atan2(g.sy - g.cy, g.sx - g.cx);
    const double te = std::atan2(g.ey - g.cy, g.ex - g.cx);
    const bool ccw = edge.dir == 1;
    double sweep = To2Pi(ccw ? te - g.t0 : g.t0 - te);
    // An arc back to its own start is a whole circle.
    if (sweep == 0.0 && std::hypot(g.ex - g.sx, g.ey - g.sy) <= 1e-9 * (1.0 + g.r))
        sweep = kTwoPi<double>;
    g.t1 = ccw ? g.t0 + sweep : g.t0 - sweep;
    return g;
}

}  // namespace calcframe::detail

namespace {

const CDomainEdge& Next(int i, int n, const CDomainEdge* edges) { return edges[(i + 1) % n]; }

// ∮ x dy − y dx / 2 along one edge.
double AreaTerm(const EdgeGeom& g) {
    if (!g.arc) return (g.sx * g.ey - g.ex * g.sy) / 2.0;
    const double r = g.r;
    return (r * r * (g.t1 - g.t0) + r * g.cx * (std::sin(g.t1) - std::sin(g.t0)) -
            r * g.cy * (std::cos(g.t1) - std::cos(g.t0))) /
           2.0;
}

// ∮ x² dy and ∮ y² dx along one edge.
void MomentTerms(const EdgeGeom& g, double& x2dy, double& y2dx) {
    if (!g.arc) {
        x2dy = (g.ey - g.sy) * (g.sx * g.sx + g.sx * g.ex + g.ex * g.ex) / 3.0;
        y2dx = (g.ex - g.sx) * (g.sy * g.sy + g.sy * g.ey + g.ey * g.ey) / 3.0;
        return;
    }
    const double r = g.r, cx = g.cx, cy = g.cy;
    auto fx = [&](double t) {
        const double s = std::sin(t);
        return cx * cx * r * s + 2.0 * cx * r * r * (t / 2.0 + std::sin(2.0 * t) / 4.0) +
               r * r * r * (s - s * s * s / 3.0);
    };
    auto fy = [&](double t) {
        const double c = std::cos(t);
        return -(cy * cy * r * -c + 2.0 * cy * r * r * (t / 2.0 - std::sin(2.0 * t) / 4.0) +
                 r * r * r * (-c + c * c * c / 3.0));
    };
    x2dy = fx(g.t1) - fx(g.t0);
    y2dx = fy(g.t1) - fy(g.t0);
}

double DistanceToEdge(const EdgeGeom& g, double u, double v) {
    if (!g.arc) return get_dist_point_segment_2d(u, v, g.sx, g.sy, g.ex, g.ey);
    const double lo = g.t0 < g.t1 ? g.t0 : g.t1;
    const double hi = g.t0 < g.t1 ? g.t1 : g.t0;
    const double d = std::hypot(u - g.cx, v - g.cy);
    if (d > 0.0 && InArcWindow(std::atan2(v - g.cy, u - g.cx), lo, hi, 0.0))
        return std::fabs(d - g.r);
    return std::fmin(std::hypot(u - g.sx, v - g.sy), std::hypot(u - g.ex, v - g.ey));
}

// Whether a coordinate difference alone puts (u, v) beyond tol of (x, y):
// the distance is never below either difference.
bool FarFrom(double u, double v, double x, double y, double tol) {
    return std::fabs(u - x) > tol || std::fabs(v - y) > tol;
}

// The distance d of a point from an arc's centre as the point test uses it:
// std::hypot, taken only where the squared distance leaves open how d
// compares with r - tol, r and r + tol (the margin of 1e-9 is far beyond the
// rounding of either).
class CentreDistance {
public:
    CentreDistance(const EdgeGeom& g, double u, double v, double tol) : m_g(g), m_u(u), m_v(v), m_tol(tol) {
        if (!g.arc || !(tol < 0.5 * g.r)) return;
        const double du = u - g.cx, dv = v - g.cy, square = du * du + dv * dv;
        const double inner = g.r - tol, outer = g.r + tol;
        if (square < inner * inner * (1.0 - 1e-9)) m_side = -1;
        else if (square > outer * outer * (1.0 + 1e-9)) m_side = 1;
    }
    // |d - r| > tol.
    bool OffCircle() { return m_side != 0 || std::fabs(Value() - m_g.r) > m_tol; }
    // d >= r.
    bool NotInside() { return m_side > 0 || (m_side == 0 && Value() >= m_g.r); }

private:
    double Value() {
        if (m_value < 0.0) m_value = std::hypot(m_u - m_g.cx, m_v - m_g.cy);
        return m_value;
    }
    const EdgeGeom& m_g;
    double m_u, m_v, m_tol;
    int m_side = 0;  // -1: d < r - tol; 1: d > r + tol; 0: measure
    double m_value = -1.0;
};

// DistanceToEdge(g, u, v) <= tol, skipping the measure where the point is
// plainly far: beyond a segment's box by more than rounding can explain, or
// off an arc's circle and away from both its ends (then neither the arc
// nor an end is within tol, whatever the angle).
bool NearEdge(const EdgeGeom& g, double u, double v, double tol, CentreDistance& centre) {
    if (!g.arc) {
        const double reach = tol + 1e-6;
        if (u < std::fmin(g.sx, g.ex) - reach || u > std::fmax(g.sx, g.ex) + reach ||
            v < std::fmin(g.sy, g.ey) - reach || v > std::fmax(g.sy, g.ey) + reach)
            return false;
    } else if (centre.OffCircle() && FarFrom(u, v, g.sx, g.sy, tol) &&
               FarFrom(u, v, g.ex, g.ey, tol)) {
        return false;
    }
    return DistanceToEdge(g, u, v) <= tol;
}

// Winding of the loop "arc, then chord back" about (u, v): ±1 inside the
// circular segment between arc and chord, else 0.
int SegmentWinding(const EdgeGeom& g, double u, double v, CentreDistance& centre) {
    if (centre.NotInside()) return 0;
    const bool ccw = g.t1 > g.t0;
    const bool whole = std::fabs(g.t1 - g.t0) >= kTwoPi<double>;
    if (!whole) {
        const double side = det_tri(g.sx, g.sy, g.ex, g.ey, u, v);
        // A counter-clockwise arc lies right of its chord, a clockwise one left.
        if (ccw ? side >= 0.0 : side <= 0.0) return 0;
    }
    return ccw ? 1 : -1;
}

// Winding number of the polygon of chords about (u, v).
int ChordWinding(int n, const CDomainEdge* edges, double u, double v) {
    int w = 0;
    for (int i = 0; i < n; ++i) {
        const CDomainEdge& a = edges[i];
        const CDomainEdge& b = Next(i, n, edges);
        const double side = det_tri(a.x, a.y, b.x, b.y, u, v);
        if (a.y <= v) {
            if (b.y > v && side > 0.0) ++w;
        } else if (b.y <= v && side < 0.0) {
            --w;
        }
    }
    return w;
}

}  // namespace

double CPointInDomain::Get_Area(int n, const CDomainEdge* edges) {
    double area = 0.0;
    for (int i = 0; i < n; ++i) area += AreaTerm(DescribeEdge(edges[i], Next(i, n, edges)));
    return area;
}

double CPointInDomain::Get_ZhouChang(int n, const CDomainEdge* edges) {
    double length = 0.0;
    for (int i = 0; i < n; ++i) {
        const EdgeGeom g = DescribeEdge(edges[i], Next(i, n, edges));
        length += g.arc ? g.r * std::fabs(g.t1 - g.t0) : std::hypot(g.ex - g.sx, g.ey - g.sy);
    }
    return length;
}

void CPointInDomain::Get_Centroid(int n, const CDomainEdge* edges, double& u, double& v) {
    u = v = 0.0;
    if (n <= 0) return;
    double area = 0.0, mx = 0.0, my = 0.0;
    for (int i = 0; i < n; ++i) {
        const EdgeGeom g = DescribeEdge(edges[i], Next(i, n, edges));
        double x2dy = 0.0, y2dx = 0.0;
        MomentTerms(g, x2dy, y2dx);
        area += AreaTerm(g);
        mx += x2dy / 2.0;
        my -= y2dx / 2.0;
    }
    if (area != 0.0) {
        u = mx / area;
        v = my / area;
        return;
    }
    for (int i = 0; i < n; ++i) {
        u += edges[i].x;
        v += edges[i].y;
    }
    u /= n;
    v /= n;
}

namespace {

// Point_In_Domain over the edges, each described by describe(i).
template <class Describe>
int InDomain(int n, const CDomainEdge* edges, double u, double v, double tol, Describe describe) {
    if (n <= 0) return 0;
    int winding = ChordWinding(n, edges, u, v);
    for (int i = 0; i < n; ++i) {
        const EdgeGeom& g = describe(i);
        CentreDistance centre(g, u, v, tol);
        if (NearEdge(g, u, v, tol, centre)) return 1;
        if (g.arc) winding += SegmentWinding(g, u, v, centre);
    }
    return winding != 0 ? 1 : 0;
}

}  // namespace

int CPointInDomain::Point_In_Domain(int n, const CDomainEdge* edges, double u, double v,
                                    double tol) {
    EdgeGeom g{};
    return InDomain(n, edges, u, v, tol, [&](int i) -> const EdgeGeom& {
        g = DescribeEdge(edges[i], Next(i, n, edges));
        return g;
    });
}

CDomainProbe::CDomainProbe(const std::vector<CDomainEdge>& edges) : m_edges(edges) {
    const int n = static_cast<int>(m_edges.size());
    m_geom.reserve(m_edges.size());
    for (int i = 0; i < n; ++i) m_geom.push_back(DescribeEdge(m_edges[i], Next(i, n, m_edges.data())));
}

CDomainProbe::~CDomainProbe() = default;

int CDomainProbe::Contains(double u, double v, double tol) const {
    return InDomain(static_cast<int>(m_edges.size()), m_edges.data(), u, v, tol,
                    [&](int i) -> const EdgeGeom& { return m_geom[static_cast<std::size_t>(i)]; });
}
