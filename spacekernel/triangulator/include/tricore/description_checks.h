#pragma once
// The checks of a mesh description that every generator over this core
// makes alike: value ranges, repeated points, polygon area and orientation,
// the distinct edges of polygons and the first crossing among edges. Each
// generator keeps its own messages and passes its own tolerances.

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tricore {

// The lower bounds of a description's controls: single-precision constants
// widened to double (0.0001f and 0.01f lie just below their decimals,
// 0.001f just above).
inline constexpr double kDescriptionMinArea = static_cast<double>(0.0001f);
inline constexpr double kDescriptionMinAngle = static_cast<double>(0.01f);
inline constexpr double kDescriptionMinLength = static_cast<double>(0.001f);

inline bool WithinRange(double value, double low, double high) { return value >= low && value <= high; }

// The controls and counts of a description, as its generator holds them.
struct DescriptionControls {
    int points = 0;
    int area = 1;
    double areaBound = 0;
    int angle = 1;
    double angleBound = 0;
    int divide = 0;
    double divideLength = 0;
    int divideSegments = 1;
    int steiner = 0;
    int steiners = 0;
    int innerSegments = 0;
    int regions = 0;
};

// The points after which a generator may add findings of its own.
enum class ControlStep { Points, Division, InnerSegments, Regions };

// Appends a line to `error` for every control or count out of its range,
// in a fixed order; after(step) runs after each step's lines.
void AppendControlFindings(const DescriptionControls& controls, std::string& error,
                           const std::function<void(ControlStep)>& after);

// A polygon of a description: its point numbers, flag and area bound.
struct PolygonView {
    const std::vector<int>* numbers = nullptr;
    int flag = 0;
    double areaBound = 0;
};

// Appends the findings of the outline's flag and corners (when given),
// of every further polygon's flag, area bound and corners, and of the
// segments' end numbers, each against `points` numbered points.
void AppendNumberingFindings(const PolygonView* outline, const std::vector<PolygonView>& polygons,
                             const std::vector<std::pair<int, int>>& segmentEnds, int points, std::string& error);

// A segment between two numbered points of a description.
struct CrossingSegment {
    double ax = 0, ay = 0, bx = 0, by = 0;
    int from = 0;  // point numbers of the ends: pairs sharing one are skipped
    int to = 0;
};

// The first pair (i < j, smallest i, then j) of segments without a common
// point for which meets(i, j) holds; a grid over the segments' boxes,
// widened by `reach`, picks the candidates. True and the pair when found.
bool FindFirstCrossing(const std::vector<CrossingSegment>& segments, double reach,
                       const std::function<bool(std::size_t, std::size_t)>& meets, std::size_t& first,
                       std::size_t& second);

// The first pair of polygon edges that meet within the tolerance, the
// meeting tested in single precision as stored outlines were checked.
bool FirstEdgeCrossing(const std::vector<CrossingSegment>& edges, double tolerance, std::size_t& first,
                       std::size_t& second);

// The first pair of segments that cross away from their ends (a meeting
// within the tolerance of an end point is none), tested in double precision.
bool FirstSegmentCrossing(const std::vector<CrossingSegment>& segments, double tolerance, std::size_t& first,
                          std::size_t& second);

// The distinct edges of the polygons, in order: an edge whose ends already
// form a kept edge (either direction) is dropped. Returns their count.
int DistinctEdges(const std::vector<const std::vector<int>*>& polygons, std::vector<int>& from, std::vector<int>& to);

// The signed area of the polygon: positive counterclockwise.
double SignedPolygonArea(const std::vector<std::pair<double, double>>& corners);

// Whether any two of the points have exactly equal x and y.
bool HasRepeatedPoint(const std::vector<std::pair<double, double>>& points);

// The description's points (any record with x and y) as coordinate pairs.
template <class Point>
std::vector<std::pair<double, double>> PointCoordinates(const std::vector<Point>& points, std::size_t count) {
    std::vector<std::pair<double, double>> xy;
    xy.reserve(count);
    for (std::size_t i = 0; i < count; ++i) xy.emplace_back(points[i].x, points[i].y);
    return xy;
}

// The corners of the polygon over the first n point numbers.
template <class Point>
std::vector<std::pair<double, double>> PolygonCorners(const std::vector<Point>& points, const std::vector<int>& numbers,
                                                      int n) {
    std::vector<std::pair<double, double>> corners;
    corners.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Point& p = points[static_cast<std::size_t>(numbers[static_cast<std::size_t>(i)])];
        corners.emplace_back(p.x, p.y);
    }
    return corners;
}

// The edges from[k] -> to[k] over the points, as crossing segments.
template <class Point>
std::vector<CrossingSegment> EdgeSegments(const std::vector<Point>& points, const std::vector<int>& from,
                                          const std::vector<int>& to) {
    std::vector<CrossingSegment> edges(from.size());
    for (std::size_t k = 0; k < from.size(); ++k) {
        const Point& a = points[static_cast<std::size_t>(from[k])];
        const Point& b = points[static_cast<std::size_t>(to[k])];
        edges[k] = {a.x, a.y, b.x, b.y, from[k], to[k]};
    }
    return edges;
}

}  // namespace tricore
