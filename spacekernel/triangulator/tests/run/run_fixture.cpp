/*
 * Builds planar inputs, runs the triangulator on them and measures the mesh that comes back. A
 * Pslg collects points and segments, CoreRun::run() flattens it into the input record and hands
 * hole and region edges to the core directly, and the remaining methods read the output record.
 * They therefore describe the last run and need one to have happened. Messages are the exception:
 * they pile up over all runs of one CoreRun. The free functions at the end supply the reference
 * geometry that tests compare the mesh with.
 */
#include "run_fixture.h"

#include <algorithm>
#include <cmath>

namespace tricore::testing {

int Pslg::add_polygon(const std::vector<XY>& corners) {
    const int first = static_cast<int>(points.size());
    const int n = static_cast<int>(corners.size());
    for (const XY& c : corners) points.push_back(c);
    // The remainder closes the ring: four corners added after 8 points give 8-9, 9-10, 10-11 and
    // 11-8.
    for (int k = 0; k < n; ++k) segments.push_back({first + k, first + (k + 1) % n});
    return first;
}

CoreRun::CoreRun(double tolerance) {
    tri.m_fEqualTol = tolerance;
    // The routine holds the address of this object, so a CoreRun has to stay where it was
    // constructed as long as its core can report.
    tri.m_messageRoutine = [this](int level, const std::string& text) { messages.push_back({level, text}); };
}

int CoreRun::run(const std::string& switches, const Pslg& input) {
    in = TriIORecord{};
    out = TriIORecord{};
    vor = TriIORecord{};
    in.numberOfPoints = static_cast<int>(input.points.size());
    for (const XY& p : input.points) {
        in.pointList.push_back(p[0]);
        in.pointList.push_back(p[1]);
    }
    in.numberOfSegments = static_cast<int>(input.segments.size());
    for (const auto& s : input.segments) {
        in.segmentList.push_back(s[0]);
        in.segmentList.push_back(s[1]);
    }
    in.segmentMarkerList = input.segmentMarkers;
    in.numberOfHoles = static_cast<int>(input.holeEdges.size());
    // Only the number of entries matters here, two per hole. The coordinates stay zero, and the
    // holes are located through m_holeEdges below.
    in.holeList.assign(2 * input.holeEdges.size(), 0.0);
    in.numberOfRegions = static_cast<int>(input.regionEdges.size());
    in.regionList.assign(4 * input.regionEdges.size(), 0.0);
    for (std::size_t i = 0; i < input.regionAreas.size() && i < input.regionEdges.size(); ++i) {
        // Each region takes four numbers and its area bound is the last, so region 1 writes index
        // 7. A region without a bound keeps 0.
        in.regionList[4 * i + 3] = input.regionAreas[i];
    }
    tri.m_holeEdges = input.holeEdges;
    tri.m_regionEdges = input.regionEdges;
    return tri.triangulate(switches, in, out, &vor);
}

int CoreRun::rerun(const std::string& switches) {
    in = out;
    // The point markers of the last output are dropped, so the second run starts without them.
    // Hole and region edges set by run() stay in the core.
    in.pointMarkerList.clear();
    out = TriIORecord{};
    vor = TriIORecord{};
    return tri.triangulate(switches, in, out, &vor);
}

std::string CoreRun::text() const {
    std::string all;
    for (const Message& m : messages) all += m.text;
    return all;
}

// Relies on -1 as the "not found" value, so a message recorded with that level would count as
// unsaid. The whole text must match, not a part of it.
bool CoreRun::said(const std::string& message) const { return level_of(message) != -1; }

int CoreRun::level_of(const std::string& message) const {
    for (const Message& m : messages) {
        if (m.text == message) return m.level;
    }
    return -1;
}

XY CoreRun::point(int i) const {
    const auto index = 2 * static_cast<std::size_t>(i);
    // The checked access throws on a bad number, which makes a corrupt corner index fail the test
    // instead of reading past the list.
    return {out.pointList.at(index), out.pointList.at(index + 1)};
}

std::array<int, 3> CoreRun::corners(int t) const {
    // Triangles may be stored with more than three corners. The stride skips the extra ones, and
    // only the first three are returned.
    const auto stride = static_cast<std::size_t>(out.numberOfCorners);
    const auto base = stride * static_cast<std::size_t>(t);
    return {out.triangleList.at(base), out.triangleList.at(base + 1), out.triangleList.at(base + 2)};
}

double CoreRun::area(int t) const {
    const auto c = corners(t);
    const XY a = point(c[0]), b = point(c[1]), d = point(c[2]);
    // Half the cross product of two sides, positive for counterclockwise corners and zero for
    // collinear ones.
    return 0.5 * ((b[0] - a[0]) * (d[1] - a[1]) - (b[1] - a[1]) * (d[0] - a[0]));
}

double CoreRun::total_area() const {
    double sum = 0;
    // Areas are summed with their signs, so an inverted triangle lowers the total and shows up in
    // comparisons with the expected area.
    for (int t = 0; t < triangles(); ++t) sum += area(t);
    return sum;
}

std::set<std::pair<int, int>> CoreRun::edges() const {
    std::set<std::pair<int, int>> all;
    for (int t = 0; t < triangles(); ++t) {
        const auto c = corners(t);
        for (int k = 0; k < 3; ++k) {
            const int a = c[static_cast<std::size_t>(k)], b = c[static_cast<std::size_t>((k + 1) % 3)];
            // An edge shared by two triangles is met twice, in opposite directions. Ordering the
            // ends makes both the same entry.
            all.insert({std::min(a, b), std::max(a, b)});
        }
    }
    return all;
}

std::vector<int> CoreRun::points_on(const XY& a, const XY& b) const {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    // The ends must differ, because t below is divided by this.
    const double length2 = dx * dx + dy * dy;
    std::vector<std::pair<double, int>> found;
    for (int i = 0; i < out.numberOfPoints; ++i) {
        const XY p = point(i);
        const double cross = (p[0] - a[0]) * dy - (p[1] - a[1]) * dx;
        const double t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2;
        // The cross product is the distance from the line times the length, so the limit allows a
        // distance of 1e-9 of the length: 4e-9 for a segment of length 4. The parameter t runs
        // from 0 at a to 1 at b, with slack for round-off at the ends.
        if (std::fabs(cross) <= 1e-9 * length2 && t >= -1e-12 && t <= 1 + 1e-12) found.push_back({t, i});
    }
    // Sorting by t puts the points in order from a to b, which conforms() needs to walk from
    // neighbour to neighbour.
    std::sort(found.begin(), found.end());
    std::vector<int> ordered;
    for (const auto& f : found) ordered.push_back(f.second);
    return ordered;
}

bool CoreRun::conforms(const XY& a, const XY& b) const {
    const std::vector<int> chain = points_on(a, b);
    // The ends are compared exactly: a segment whose end was moved, even within the slack of
    // points_on(), does not conform.
    if (chain.size() < 2 || point(chain.front()) != a || point(chain.back()) != b) return false;
    const auto all = edges();
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
        // With a point m between a and b, the edges a-m and m-b are both required, and an edge a-b
        // alone would fail. The smaller number goes first to match edges().
        if (!all.count({std::min(chain[k], chain[k + 1]), std::max(chain[k], chain[k + 1])})) return false;
    }
    return true;
}

double CoreRun::smallest_angle(int t) const {
    const auto c = corners(t);
    double smallest = 180;
    for (int k = 0; k < 3; ++k) {
        const XY p = point(c[static_cast<std::size_t>(k)]);
        const XY q = point(c[static_cast<std::size_t>((k + 1) % 3)]);
        const XY r = point(c[static_cast<std::size_t>((k + 2) % 3)]);
        const double ux = q[0] - p[0], uy = q[1] - p[1], vx = r[0] - p[0], vy = r[1] - p[1];
        // Using both cross and dot product keeps very small and very flat angles accurate and
        // needs no side lengths. Perpendicular sides have a dot product of 0 and give 90.
        const double angle = std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy) * 180.0 / M_PI;
        smallest = std::min(smallest, angle);
    }
    return smallest;
}

XY CoreRun::centroid(int t) const {
    const auto c = corners(t);
    XY sum{0, 0};
    for (int corner : c) {
        sum[0] += point(corner)[0] / 3;
        sum[1] += point(corner)[1] / 3;
    }
    return sum;
}

bool inside_polygon(const XY& p, const std::vector<XY>& polygon) {
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is tested first. An
    // empty polygon skips the loop and contains nothing.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const XY& a = polygon[i];
        const XY& b = polygon[j];
        // Counts edges crossed by a ray to the right. An edge counts only if its ends lie on
        // different sides of the ray's height, which also rules out a division by zero. From (2,
        // 2) in the square 1..3 only the edge at x = 3 is crossed, so the point is inside.
        if ((a[1] > p[1]) != (b[1] > p[1]) && p[0] < (b[0] - a[0]) * (p[1] - a[1]) / (b[1] - a[1]) + a[0]) {
            inside = !inside;
        }
    }
    return inside;
}

// Counterclockwise from the lower left corner, provided that x0 < x1 and y0 < y1. Hole edges and
// signed areas depend on this order.
std::vector<XY> rectangle(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Half the sum of the cross products of consecutive corners, positive when counterclockwise. A 10
// by 6 rectangle at the origin sums 0 + 60 + 60 + 0 and gives 60.
double polygon_area(const std::vector<XY>& polygon) {
    double sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const XY& a = polygon[i];
        const XY& b = polygon[(i + 1) % polygon.size()];
        sum += a[0] * b[1] - a[1] * b[0];
    }
    return 0.5 * sum;
}

}  // namespace tricore::testing
