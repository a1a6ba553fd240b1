// The recursive polygon splitter: ear, vertex split or new point at the
// vertex of smallest angle, whichever gives the better triangles.

#include "elemsolver/tri_polygon_splitter.h"

#include <calcframe/geo_crossing.h>
#include <calcframe/geo_measure.h>
#include <calcframe/messages.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace elemsolver {

namespace {
// Marks a way that cannot be taken and starts the searches for a minimum; it lies far above the
// 180 degrees a quality can reach.
constexpr double kImpossible = 1e7;
constexpr double kCrossTolerance = 0.00001;

std::size_t at(int k) { return static_cast<std::size_t>(k); }

double length(CTriVertex a, CTriVertex b) { return get_dist(a.x, a.y, b.x, b.y); }

// Largest minus smallest angle in degrees: 0 for an equilateral triangle.
float quality(CTriVertex p, CTriVertex q, CTriVertex r) {
    // Lower is better: a triangle with angles 90, 45 and 45 scores 45.
    return max_angle_of_tri(p.x, p.y, q.x, q.y, r.x, r.y) - min_angle_of_tri(p.x, p.y, q.x, q.y, r.x, r.y);
}
}  // namespace

void CTriPolygonSplitter::Clear() {
    m_cVertex.clear();
    m_cTri.clear();
    m_cPolygon.clear();
}

int CTriPolygonSplitter::Triangulate() {
    const auto start = std::chrono::steady_clock::now();
    // Four new points per polygon vertex, 24 for a hexagon, shared by the whole recursion. The
    // budget is what bounds it, since a new point leaves the polygon as long as before.
    m_nPointsLeft = 4 * static_cast<int>(m_cPolygon.size());
    const int result = SplitPolygon(m_cPolygon);
    m_nTime = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    return result;
}

void CTriPolygonSplitter::AddTri(int a, int b, int c) {
    if (!IsProperTri(a, b, c)) tell_error(0, "!");
    m_cTri.push_back({a, b, c});
}

float CTriPolygonSplitter::TriQuality(int a, int b, int c) const {
    return quality(m_cVertex[at(a)], m_cVertex[at(b)], m_cVertex[at(c)]);
}

bool CTriPolygonSplitter::IsProperTri(int a, int b, int c) const {
    const CTriVertex p = m_cVertex[at(a)], q = m_cVertex[at(b)], r = m_cVertex[at(c)];
    const double perimeter = length(p, q) + length(p, r) + length(q, r);
    // The limit grows with the mean side length: sides 3, 4 and 5 give 0.0001 * 12 / 3 = 0.0004.
    return det_tri(p.x, p.y, q.x, q.y, r.x, r.y) >= 0.0001 * perimeter / 3;
}

// The Corner holds positions in the polygon, not vertex numbers. On a tie the first vertex wins.
CTriPolygonSplitter::Corner CTriPolygonSplitter::SmallestAngleVertex(const std::vector<int>& polygon) const {
    const int n = static_cast<int>(polygon.size());
    Corner best;
    double smallest = kImpossible;
    for (int i = 0; i < n; ++i) {
        const int prev = (i + n - 1) % n, next = (i + 1) % n;
        const CTriVertex a = m_cVertex[at(polygon[at(prev)])], b = m_cVertex[at(polygon[at(i)])],
                         c = m_cVertex[at(polygon[at(next)])];
        const double angle = get_two_line_angle(a.x, a.y, b.x, b.y, c.x, c.y);
        if (angle < smallest) {
            smallest = angle;
            best = {prev, i, next};
        }
    }
    return best;
}

// Tests the line from s to t against the polygon's edges; i and j are the positions of its ends,
// with -1 for an end that is not a polygon vertex. Edges touching an end are left out, since they
// meet the line there and would count as crossings. With 5 vertices, i = 0 and j = 2, only edge 3
// to 4 is tested.
bool CTriPolygonSplitter::DiagonalIsFree(const std::vector<int>& polygon, CTriVertex s, CTriVertex t, int i,
                                         int j) const {
    const int n = static_cast<int>(polygon.size());
    for (int k = 0; k < n; ++k) {
        const int k1 = (k + 1) % n;
        if (k == i || k == j || k1 == i || k1 == j) continue;
        const CTriVertex a = m_cVertex[at(polygon[at(k)])], b = m_cVertex[at(polygon[at(k1)])];
        float x = 0, y = 0;
        if (JH_GetInterPoint_LineSection(s.x, s.y, t.x, t.y, a.x, a.y, b.x, b.y, x, y, kCrossTolerance)) return false;
    }
    return true;
}

double CTriPolygonSplitter::EarScore(const std::vector<int>& polygon, const Corner& c) const {
    const CTriVertex p = m_cVertex[at(polygon[at(c.prev)])], q = m_cVertex[at(polygon[at(c.next)])];
    if (!DiagonalIsFree(polygon, p, q, c.prev, c.next)) return kImpossible;
    return TriQuality(polygon[at(c.prev)], polygon[at(c.at)], polygon[at(c.next)]);
}

// Joins the corner to another vertex, giving two triangles that share that line. best is a
// position in the polygon and is written only when the score is below kImpossible.
double CTriPolygonSplitter::VertexSplitScore(const std::vector<int>& polygon, const Corner& c, int& best) const {
    const int n = static_cast<int>(polygon.size());
    const int prev = polygon[at(c.prev)], i = polygon[at(c.at)], next = polygon[at(c.next)];
    double score = kImpossible;
    for (int k = 0; k < n; ++k) {
        if (k == c.prev || k == c.at || k == c.next) continue;
        const int point = polygon[at(k)];
        const CTriVertex v = m_cVertex[at(point)];
        if (!DiagonalIsFree(polygon, m_cVertex[at(i)], v, c.at, k) ||
            !DiagonalIsFree(polygon, m_cVertex[at(prev)], v, c.prev, k) ||
            !DiagonalIsFree(polygon, m_cVertex[at(next)], v, c.next, k)) {
            continue;
        }
        if (!IsProperTri(prev, i, point) || !IsProperTri(i, next, point)) continue;
        // The worse triangle decides, so scores of 50 and 50 beat 20 and 70.
        const double worse = std::max(TriQuality(prev, i, point), TriQuality(i, next, point));
        if (worse < score) {
            score = worse;
            best = k;
        }
    }
    return score;
}

double CTriPolygonSplitter::NearestEdgeDistance(const std::vector<int>& polygon, const Corner& c,
                                                CTriVertex p) const {
    const int n = static_cast<int>(polygon.size());
    double nearest = kImpossible;
    for (int k = 0; k < n; ++k) {
        const int k1 = (k + 1) % n;
        // The corner's two edges are skipped because the new triangles stand on them.
        if ((k == c.prev && k1 == c.at) || (k == c.at && k1 == c.next)) continue;
        const CTriVertex a = m_cVertex[at(polygon[at(k)])], b = m_cVertex[at(polygon[at(k1)])];
        nearest = std::min(nearest, get_dist_point_segment_2d(p.x, p.y, a.x, a.y, b.x, b.y));
    }
    return nearest;
}

double CTriPolygonSplitter::NewPointScore(const std::vector<int>& polygon, const Corner& c, CTriVertex& best) const {
    const CTriVertex pi = m_cVertex[at(polygon[at(c.at)])], pp = m_cVertex[at(polygon[at(c.prev)])],
                     pn = m_cVertex[at(polygon[at(c.next)])];
    const double a1 = get_line_angle(pi.x, pi.y, pn.x, pn.y);
    double a2 = get_line_angle(pi.x, pi.y, pp.x, pp.y);
    // Brings the direction to prev past the one to next so that the mean lies between them: 300
    // and 60 degrees become 300 and 420, with the bisector at 360 and not 180.
    if (a2 < a1) a2 += 2 * std::numbers::pi;
    const double beta = (a1 + a2) / 2;
    const double d = (length(pi, pn) + length(pi, pp)) / 2;
    double score = kImpossible;
    for (int j = -1; j <= 2; ++j) {
        // With d = 4 the trial points lie 2, 4, 6 and 8 from the corner along the bisector.
        const double r = d + j * d / 2;
        const CTriVertex v{static_cast<float>(pi.x + r * std::cos(beta)), static_cast<float>(pi.y + r * std::sin(beta))};
        // A point closer than d / 2 to another edge is refused, which keeps room for the triangles
        // still to come.
        if (!DiagonalIsFree(polygon, pi, v, c.at, -1) || !DiagonalIsFree(polygon, pp, v, c.prev, -1) ||
            !DiagonalIsFree(polygon, pn, v, c.next, -1) || NearestEdgeDistance(polygon, c, v) < d / 2) {
            continue;
        }
        const double worse = std::max(quality(pp, pi, v), quality(pi, pn, v));
        if (worse < score) {
            score = worse;
            best = v;
        }
    }
    return score;
}

// Cuts off the corner of smallest angle and calls itself on what is left until three vertices
// remain. An ear shortens the polygon by one and a vertex split leaves two shorter ones. On
// failure the triangles already added stay in m_cTri.
int CTriPolygonSplitter::SplitPolygon(const std::vector<int>& polygon) {
    const int n = static_cast<int>(polygon.size());
    if (n < 3) {
        tell_error(0, "剖分时发现小于三条边的情况 !");
        return 0;
    }
    if (n == 3) {
        AddTri(polygon[0], polygon[1], polygon[2]);
        return 1;
    }
    const Corner c = SmallestAngleVertex(polygon);
    const int prev = polygon[at(c.prev)], i = polygon[at(c.at)], next = polygon[at(c.next)];
    const double ear = EarScore(polygon, c);
    int vertex = -1;
    const double split = VertexSplitScore(polygon, c, vertex);
    CTriVertex point;
    const double fresh = m_nPointsLeft > 0 ? NewPointScore(polygon, c, point) : kImpossible;

    enum class Way { Ear, Vertex, Point } way = Way::Ear;
    double chosen = ear;
    // Strict comparisons, so on a tie an ear goes before a vertex split and a split before a new
    // point.
    if (split < chosen) way = Way::Vertex, chosen = split;
    if (fresh < chosen) way = Way::Point, chosen = fresh;
    // Only kImpossible can exceed 180, so this means that no way was open.
    if (chosen > 180) {
        tell_error(0, "构造三角形时出现异常 !");
        return 0;
    }
    if (way == Way::Ear) {
        AddTri(prev, i, next);
        std::vector<int> rest = polygon;
        rest.erase(rest.begin() + c.at);
        return SplitPolygon(rest);
    }
    if (way == Way::Vertex) {
        const int k = polygon[at(vertex)];
        AddTri(prev, i, k);
        AddTri(i, next, k);
        // k round to prev, and next round to k.
        std::vector<int> first, second;
        // With 6 vertices, corner 1 and vertex 4, first is 4, 5, 0 and second is 2, 3, 4.
        for (int p = vertex;; p = (p + 1) % n) {
            first.push_back(polygon[at(p)]);
            if (p == c.prev) break;
        }
        for (int p = c.next;; p = (p + 1) % n) {
            second.push_back(polygon[at(p)]);
            if (p == vertex) break;
        }
        int result = 1;
        // Two points are just an existing edge, with nothing left to fill. The second part is
        // still cut when the first fails.
        if (first.size() > 2 && !SplitPolygon(first)) result = 0;
        if (second.size() > 2 && !SplitPolygon(second)) result = 0;
        return result;
    }
    const int m = static_cast<int>(m_cVertex.size());
    m_cVertex.push_back(point);
    --m_nPointsLeft;
    AddTri(prev, i, m);
    AddTri(i, next, m);
    // The new point takes the corner's place, so the polygon keeps its length while the corner
    // drops out.
    std::vector<int> rest = polygon;
    rest[at(c.at)] = m;
    return SplitPolygon(rest);
}

}  // namespace elemsolver
