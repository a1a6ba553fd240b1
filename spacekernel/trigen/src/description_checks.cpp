// Checks of a description before it is meshed: ranges of the controls and
// counts, repeated points, point numbers, polygon orientation and area, and
// crossing polygon edges.

#include <calcframe/geo_crossing.h>
#include <calcframe/geo_measure.h>
#include <calcframe/messages.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include <winport/format.h>

#include "spacekernel/tri_generator.h"

namespace SpaceCore {

namespace {

// The lower bounds are single-precision constants widened to double:
// 0.0001f and 0.01f lie just below their decimals, 0.001f just above.
constexpr double kMinArea = static_cast<double>(0.0001f);
constexpr double kMinAngle = static_cast<double>(0.01f);
constexpr double kMinLength = static_cast<double>(0.001f);
constexpr int kMessageLevel = 200;

bool within(double value, double low, double high) { return value >= low && value <= high; }

bool same_xy(const CTriPoint& a, const CTriPoint& b) { return a.x == b.x && a.y == b.y; }

// Whether any two of the first `count` points have exactly equal x and y.
bool has_repeated_point(const std::vector<CTriPoint>& points, std::size_t count) {
    struct Hash {
        std::size_t operator()(const std::pair<double, double>& xy) const {
            // -0.0 and 0.0 are equal: hash them alike.
            const std::size_t hx = std::hash<double>()(xy.first + 0.0);
            const std::size_t hy = std::hash<double>()(xy.second + 0.0);
            return hx * 0x9E3779B97F4A7C15ull ^ hy;
        }
    };
    std::unordered_set<std::pair<double, double>, Hash> seen;
    seen.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!seen.insert({points[i].x, points[i].y}).second) return true;
    }
    return false;
}

// Candidate pairs for the crossing test come from a uniform grid of about
// one cell per edge: an edge is entered in every cell that its bounding box,
// widened by the tolerance, touches, and two edges can only meet within the
// tolerance when their widened boxes overlap.
class EdgeGrid {
public:
    struct Box {
        float x0, y0, x1, y1;
    };

    explicit EdgeGrid(const std::vector<Box>& boxes) : boxes_(boxes) {
        if (boxes.empty()) return;
        Box all = boxes[0];
        double extent = 0;
        for (const Box& b : boxes) {
            all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
            extent += std::max(b.x1 - b.x0, b.y1 - b.y0);
        }
        x0_ = all.x0;
        y0_ = all.y0;
        const double width = std::max(static_cast<double>(all.x1) - all.x0, 0.0);
        const double height = std::max(static_cast<double>(all.y1) - all.y0, 0.0);
        // Cells about as large as an average edge, and not many more cells
        // than edges.
        const double bySize = extent / static_cast<double>(boxes.size());
        const double byCount = std::sqrt(std::max(width * height, 1e-300) / static_cast<double>(boxes.size()));
        cell_ = std::max({bySize, byCount, 1e-30});
        columns_ = static_cast<int>(std::min(width / cell_, 4096.0)) + 1;
        rows_ = static_cast<int>(std::min(height / cell_, 4096.0)) + 1;
        cell_ = std::max(width / columns_, height / rows_);
        if (!(cell_ > 0)) cell_ = 1;

        starts_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
        for_cells(boxes, [&](std::size_t cell, std::size_t) { ++starts_[cell + 1]; });
        for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
        entries_.resize(starts_.back());
        std::vector<std::size_t> fill(starts_.begin(), starts_.end() - 1);
        for_cells(boxes, [&](std::size_t cell, std::size_t edge) { entries_[fill[cell]++] = edge; });
    }

    // The edges after `edge` whose boxes overlap its box, in increasing
    // order, into `out` (`seen` marks those already taken for this edge).
    void later_neighbours(std::size_t edge, std::vector<std::size_t>& out, std::vector<std::size_t>& seen) const {
        out.clear();
        const Box& b = boxes_[edge];
        const CellRange r = range_of(b);
        for (int row = r.row0; row <= r.row1; ++row) {
            for (int column = r.column0; column <= r.column1; ++column) {
                const std::size_t cell = static_cast<std::size_t>(row) * columns_ + column;
                for (std::size_t k = starts_[cell]; k < starts_[cell + 1]; ++k) {
                    const std::size_t other = entries_[k];
                    if (other <= edge || seen[other] == edge + 1) continue;
                    seen[other] = edge + 1;
                    const Box& o = boxes_[other];
                    if (o.x0 <= b.x1 && b.x0 <= o.x1 && o.y0 <= b.y1 && b.y0 <= o.y1) out.push_back(other);
                }
            }
        }
        std::sort(out.begin(), out.end());
    }

private:
    struct CellRange {
        int column0, row0, column1, row1;
    };
    int clamp_index(double value, int count) const {
        return static_cast<int>(std::clamp(std::floor(value / cell_), 0.0, static_cast<double>(count - 1)));
    }
    CellRange range_of(const Box& b) const {
        return {clamp_index(static_cast<double>(b.x0) - x0_, columns_), clamp_index(static_cast<double>(b.y0) - y0_, rows_),
                clamp_index(static_cast<double>(b.x1) - x0_, columns_), clamp_index(static_cast<double>(b.y1) - y0_, rows_)};
    }
    template <class Visit>
    void for_cells(const std::vector<Box>& boxes, Visit visit) const {
        for (std::size_t edge = 0; edge < boxes.size(); ++edge) {
            const CellRange r = range_of(boxes[edge]);
            for (int row = r.row0; row <= r.row1; ++row) {
                for (int column = r.column0; column <= r.column1; ++column) {
                    visit(static_cast<std::size_t>(row) * columns_ + column, edge);
                }
            }
        }
    }

    const std::vector<Box>& boxes_;
    double x0_ = 0, y0_ = 0, cell_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<std::size_t> starts_;
    std::vector<std::size_t> entries_;
};

// The first pair (in list order) of edges without a common point that
// meet within the tolerance, as indices into the lists. The test runs in
// single precision, as the stored outlines were checked.
bool first_crossing(const std::vector<CTriPoint>& points, const std::vector<int>& from, const std::vector<int>& to,
                    double tolerance, std::size_t& first, std::size_t& second) {
    auto coordinates = [&](int number) {
        const CTriPoint& p = points[static_cast<std::size_t>(number)];
        return std::pair<float, float>(static_cast<float>(p.x), static_cast<float>(p.y));
    };
    // Boxes widened by the tolerance and by a margin for the rounding of
    // the single-precision distances.
    std::vector<EdgeGrid::Box> boxes;
    boxes.reserve(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        const auto [ax, ay] = coordinates(from[i]);
        const auto [bx, by] = coordinates(to[i]);
        const float scale = std::max({std::fabs(ax), std::fabs(ay), std::fabs(bx), std::fabs(by), 1.0f});
        const auto widen = static_cast<float>(tolerance) + 1e-5f * scale;
        boxes.push_back({std::min(ax, bx) - widen, std::min(ay, by) - widen, std::max(ax, bx) + widen,
                         std::max(ay, by) + widen});
    }
    const EdgeGrid grid(boxes);
    std::vector<std::size_t> candidates;
    std::vector<std::size_t> seen(from.size(), 0);
    for (std::size_t i = 0; i < from.size(); ++i) {
        const auto [ax, ay] = coordinates(from[i]);
        const auto [bx, by] = coordinates(to[i]);
        grid.later_neighbours(i, candidates, seen);
        for (std::size_t j : candidates) {
            if (from[j] == from[i] || from[j] == to[i] || to[j] == from[i] || to[j] == to[i]) continue;
            const auto [cx, cy] = coordinates(from[j]);
            const auto [dx, dy] = coordinates(to[j]);
            float x = 0, y = 0;
            if (JH_GetInterPoint_LineSection(ax, ay, bx, by, cx, cy, dx, dy, x, y, tolerance)) {
                first = i;
                second = j;
                return true;
            }
        }
    }
    return false;
}

// The distinct edges of the given polygons, in order: an edge whose ends
// already form a kept edge (either direction) is dropped.
int distinct_edges(const std::vector<const std::vector<int>*>& polygons, std::vector<int>& from, std::vector<int>& to) {
    from.clear();
    to.clear();
    std::unordered_set<std::uint64_t> kept;
    auto key = [](int a, int b) {
        const auto low = static_cast<std::uint32_t>(std::min(a, b));
        const auto high = static_cast<std::uint32_t>(std::max(a, b));
        return (static_cast<std::uint64_t>(low) << 32) | high;
    };
    for (const std::vector<int>* polygon : polygons) {
        const std::size_t n = polygon->size();
        for (std::size_t k = 0; k < n; ++k) {
            const int a = (*polygon)[k];
            const int b = (*polygon)[(k + 1) % n];
            if (!kept.insert(key(a, b)).second) continue;
            from.push_back(a);
            to.push_back(b);
        }
    }
    return static_cast<int>(from.size());
}

}  // namespace

int CTriGenerator::ValidData() {
    std::string& error = m_strError;
    error.clear();
    if (!within(m_nNumberOfPoints, 3, 100000)) error += "m_nNumberOfPoints应该在(3~100000)范围内!\n";
    // Counts beyond their lists would be read past the end.
    const bool pointsShort = m_nNumberOfPoints > static_cast<int>(m_aPoints.size());
    if (pointsShort) error += "m_aPoints中的点数少于m_nNumberOfPoints!\n";
    if (m_nArea != 0 && m_nArea != 1) error += "m_nArea只能为0或1!\n";
    if (m_nArea == 1 && !within(m_fAreaConstraint, kMinArea, 10000.0)) {
        error += "m_fAreaConstraint应该在(0.0001f~10000.0f)范围内!\n";
    }
    if (m_nAngle != 0 && m_nAngle != 1) error += "m_nAngle只能为0或1!\n";
    if (m_nAngle == 1 && !within(m_fAngleConstraint, kMinAngle, 30.0)) {
        error += "m_fAngleConstraint应该在(0.01f~30.0f)范围内!\n";
    }
    if (m_nDiv != 0 && m_nDiv != 1) error += "m_nDiv只能为0或1!\n";
    if (m_nDiv == 1 && !within(m_fDivLen, kMinLength, 10000.0)) error += "m_fDivLen应该在(0.001f~10000.0f)范围内!\n";
    // New outline points are appended after the given ones.
    if (m_nDiv == 1 && !pointsShort && m_nNumberOfPoints != static_cast<int>(m_aPoints.size())) {
        error += "m_nDiv为1时m_aPoints中的点数应等于m_nNumberOfPoints!\n";
    }
    if (m_nDivSegment != 0 && m_nDivSegment != 1) error += "m_nDivSegment只能为0或1!\n";
    if (m_nSteiner != 0 && m_nSteiner != 1) error += "m_nSteiner只能为0或1!\n";
    if (m_nSteiner == 1 && !within(m_nNumberOfSteiners, 0, 100000)) {
        error += "m_nNumberOfSteiners应该在(0~100000)范围内!\n";
    }
    if (!within(m_nNumberOfInnerSegments, 0, 10000)) error += "m_nNumberOfInnerSegments应该在(0~10000)范围内!\n";
    if (m_nNumberOfInnerSegments > static_cast<int>(m_aInnerSegments.size())) {
        error += "m_aInnerSegments中的线段数少于m_nNumberOfInnerSegments!\n";
    }
    if (!within(m_nRegions, 1, 10000)) error += "m_nRegions应该在(1~10000)范围内!\n";
    if (m_nRegions > static_cast<int>(m_aRegions.size())) error += "m_aRegions中的区域数少于m_nRegions!\n";

    // Repeated points: one message at most; after an earlier failure only
    // the first point is compared with the others.
    const std::size_t points = static_cast<std::size_t>(std::clamp(m_nNumberOfPoints, 0, static_cast<int>(m_aPoints.size())));
    bool repeated = false;
    if (error.empty()) {
        repeated = has_repeated_point(m_aPoints, points);
    } else {
        for (std::size_t j = 1; j < points && !repeated; ++j) repeated = same_xy(m_aPoints[0], m_aPoints[j]);
    }
    if (repeated) error += "输入点重复，请检查!\n";

    auto in_range = [&](int number) { return number >= 0 && number < m_nNumberOfPoints; };
    auto all_in_range = [&](const std::vector<int>& list) { return std::all_of(list.begin(), list.end(), in_range); };
    if (!m_aRegions.empty()) {
        const CRegion& outline = m_aRegions[0];
        if (outline.m_nflag != 2) error += "多边形轮廓m_nflag只能为2!\n";
        if (!within(static_cast<double>(outline.m_aPointIndex.size()), 3, 10000)) {
            error += "多边形轮廓节点数应该在[3~10000]范围内!\n";
        } else if (!all_in_range(outline.m_aPointIndex)) {
            error += "多边形轮廓节点编号越界!\n";
        }
    }
    const int regions = std::clamp(m_nRegions, 0, static_cast<int>(m_aRegions.size()));
    for (int i = 1; i < regions; ++i) {
        const CRegion& region = m_aRegions[static_cast<std::size_t>(i)];
        if (!within(region.m_nflag, 0, 2)) error += "区域m_nflag越界!\n";
        if (!within(region.m_fAreaConstraint, kMinLength, 10000.0)) {
            error += "区域m_fAreaConstraint应该在(0.001f~10000.0f)范围内!\n";
        }
        if (!within(static_cast<double>(region.m_aPointIndex.size()), 3, 10000)) {
            error += "区域节点数应该在[3~10000]范围内!\n";
        } else if (!all_in_range(region.m_aPointIndex)) {
            error += "区域节点编号越界!\n";
        }
    }
    const int segments = std::clamp(m_nNumberOfInnerSegments, 0, static_cast<int>(m_aInnerSegments.size()));
    for (int i = 0; i < segments; ++i) {
        const CTriSegment& segment = m_aInnerSegments[static_cast<std::size_t>(i)];
        if (!in_range(segment.p1) || !in_range(segment.p2)) {
            error += "线段端点编号越界!\n";
            break;
        }
    }

    if (error.empty()) return 1;
    tell_error(kMessageLevel, error);
    return 0;
}

int CTriGenerator::IsValidEdge() {
    std::vector<int>& outline = m_aRegions[0].m_aPointIndex;
    const int n = static_cast<int>(outline.size());
    if (n < 3) {
        TriMessage(kMessageLevel, "多边形边数少于3!");
        return 0;
    }
    const double area = AreaPolygon(n, outline);
    if (area < 0) {
        ChangClockwise(n, outline);
    } else if (area == 0) {
        TriMessage(kMessageLevel, "多边形面积为0!");
        return 0;
    }
    std::vector<int> from, to;
    if (FormEdgeBoundary(from, to) == 0) {
        tell_error(kMessageLevel, "有效多边形不存在!");
        return 0;
    }
    std::size_t first = 0, second = 0;
    if (first_crossing(m_aPoints, from, to, 0.01, first, second)) {
        TriMessage(kMessageLevel, winport::Format("多边形线段%d ~ %d与线段%d ~ %d相交!", from[first] + 1, to[first] + 1,
                                                  from[second] + 1, to[second] + 1));
        return 0;
    }
    return 1;
}

int CTriGenerator::IsValidRegion() {
    const int regions = std::min(m_nRegions, static_cast<int>(m_aRegions.size()));
    for (int i = 1; i < regions; ++i) {
        if (m_aRegions[static_cast<std::size_t>(i)].m_aPointIndex.size() < 3) {
            TriMessage(kMessageLevel, winport::Format("第%d个区域边数少于3!", i + 1));
            return 0;
        }
    }
    for (int i = 1; i < regions; ++i) {
        std::vector<int>& polygon = m_aRegions[static_cast<std::size_t>(i)].m_aPointIndex;
        const int n = static_cast<int>(polygon.size());
        const double area = AreaPolygon(n, polygon);
        if (area < 0) {
            ChangClockwise(n, polygon);
        } else if (area == 0) {
            TriMessage(kMessageLevel, winport::Format("第%d个区域面积为0!", i + 1));
            return 0;
        }
    }
    std::vector<int> from, to;
    if (FormRegionBoundary(from, to) == 0) {
        tell_error(kMessageLevel, "有效区域不存在!");
        return 0;
    }
    std::size_t first = 0, second = 0;
    if (first_crossing(m_aPoints, from, to, 0.00001, first, second)) {
        TriMessage(kMessageLevel, winport::Format("区域的线段%d ~ %d与线段%d ~ %d相交!", from[first] + 1, to[first] + 1,
                                                  from[second] + 1, to[second] + 1));
        return 0;
    }
    return 1;
}

int CTriGenerator::FormEdgeBoundary(std::vector<int>& from, std::vector<int>& to) {
    return distinct_edges({&m_aRegions[0].m_aPointIndex}, from, to);
}

int CTriGenerator::FormRegionBoundary(std::vector<int>& from, std::vector<int>& to) {
    std::vector<const std::vector<int>*> polygons;
    const int regions = std::min(m_nRegions, static_cast<int>(m_aRegions.size()));
    for (int i = 1; i < regions; ++i) polygons.push_back(&m_aRegions[static_cast<std::size_t>(i)].m_aPointIndex);
    return distinct_edges(polygons, from, to);
}

double CTriGenerator::AreaPolygon(int n, const std::vector<int>& points) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const CTriPoint& a = m_aPoints[static_cast<std::size_t>(points[static_cast<std::size_t>(i)])];
        const CTriPoint& b = m_aPoints[static_cast<std::size_t>(points[static_cast<std::size_t>((i + 1) % n)])];
        sum += det_tri(0.0, 0.0, a.x, a.y, b.x, b.y);
    }
    return 0.5 * sum;
}

void CTriGenerator::ChangClockwise(int n, std::vector<int>& points) {
    std::reverse(points.begin(), points.begin() + n);
}

int CTriGenerator::IsValidSegments(const std::vector<CTriSegment>& segments) {
    const std::size_t n = std::min(m_aSegments.size(), segments.size());
    constexpr double kTolerance = 0.00001;
    auto point = [&](int number) { return m_aPoints[static_cast<std::size_t>(number)]; };
    for (std::size_t i = 0; i < n; ++i) {
        const CTriSegment& s = segments[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            const CTriSegment& t = segments[j];
            if (t.p1 == s.p1 || t.p1 == s.p2 || t.p2 == s.p1 || t.p2 == s.p2) continue;
            const CTriPoint a = point(s.p1), b = point(s.p2), c = point(t.p1), d = point(t.p2);
            double x = 0, y = 0;
            if (!JH_GetInterPoint_LineSection(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, x, y, kTolerance)) continue;
            // A meeting at (or next to) an end point is not a crossing.
            const CTriPoint ends[4] = {a, b, c, d};
            const bool atEnd = std::any_of(std::begin(ends), std::end(ends),
                                           [&](const CTriPoint& p) { return get_dist(x, y, p.x, p.y) < kTolerance; });
            if (atEnd) continue;
            TriMessage(kMessageLevel,
                       winport::Format("线段%d ~ %d与线段%d ~ %d相交!", s.p1 + 1, s.p2 + 1, t.p1 + 1, t.p2 + 1));
            return 0;
        }
    }
    return 1;
}

}  // namespace SpaceCore
