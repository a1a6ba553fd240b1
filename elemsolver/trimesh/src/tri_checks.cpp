// Checks of a description before it is meshed: ranges of the switches and
// counts, repeated points, index ranges, polygon orientation and area, and
// crossing polygon edges.

#include <calcframe/geo_crossing.h>
#include <calcframe/geo_measure.h>
#include <calcframe/messages.h>

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include <winport/format.h>

#include "elemsolver/edge_crossing.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/tri_generator.h"

namespace elemsolver {

namespace {

// Lower bounds are single-precision constants widened to double.
constexpr double kMinArea = static_cast<double>(0.0001f);
constexpr double kMinAngle = static_cast<double>(0.01f);
constexpr double kMinLength = static_cast<double>(0.001f);
constexpr int kLevel = 200;

bool within(double value, double low, double high) { return value >= low && value <= high; }

struct PointHash {
    std::size_t operator()(const std::pair<double, double>& xy) const {
        // Adding 0.0 turns -0.0 into 0.0, which compares equal to it.
        const std::size_t hx = std::hash<double>()(xy.first + 0.0);
        const std::size_t hy = std::hash<double>()(xy.second + 0.0);
        return hx * 0x9E3779B97F4A7C15ull ^ hy;
    }
};

bool any_repeated(const std::vector<CTriPoint>& points, std::size_t count) {
    std::unordered_set<std::pair<double, double>, PointHash> seen;
    seen.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!seen.insert({points[i].x, points[i].y}).second) return true;
    }
    return false;
}

// The first crossing pair of the listed edges as the float test sees it.
bool first_crossing(const std::vector<CTriPoint>& points, const std::vector<int>& from, const std::vector<int>& to,
                    double tolerance, std::size_t& first, std::size_t& second) {
    std::vector<CrossingSegment> segments(from.size());
    for (std::size_t k = 0; k < from.size(); ++k) {
        const CTriPoint& a = points[static_cast<std::size_t>(from[k])];
        const CTriPoint& b = points[static_cast<std::size_t>(to[k])];
        segments[k] = {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                       static_cast<float>(b.y),  from[k],                 to[k]};
    }
    auto meets = [&](std::size_t i, std::size_t j) {
        const CrossingSegment& s = segments[i];
        const CrossingSegment& t = segments[j];
        float x = 0, y = 0;
        return JH_GetInterPoint_LineSection(static_cast<float>(s.ax), static_cast<float>(s.ay),
                                            static_cast<float>(s.bx), static_cast<float>(s.by),
                                            static_cast<float>(t.ax), static_cast<float>(t.ay),
                                            static_cast<float>(t.bx), static_cast<float>(t.by), x, y, tolerance) != 0;
    };
    return FindFirstCrossing(segments, tolerance, meets, first, second);
}

// 1 when no two listed edges cross; else the first crossing pair is
// reported ("<what>a ~ b与线段c ~ d相交!", point numbers from 1) and 0.
int no_crossing(const std::vector<CTriPoint>& points, const std::vector<int>& from, const std::vector<int>& to,
                double tolerance, const char* what) {
    std::size_t first = 0, second = 0;
    if (!first_crossing(points, from, to, tolerance, first, second)) return 1;
    const std::string text = winport::Format("%s%d ~ %d与线段%d ~ %d相交!", what, from[first] + 1, to[first] + 1,
                                             from[second] + 1, to[second] + 1);
    tell_js_msg(kLevel, "%s", text.c_str());
    return 0;
}

// The edges of the polygons, each undirected edge once, in order.
int distinct_edges(const std::vector<const std::vector<int>*>& polygons, std::vector<int>& from,
                   std::vector<int>& to) {
    from.clear();
    to.clear();
    std::unordered_set<std::uint64_t> kept;
    for (const std::vector<int>* polygon : polygons) {
        const std::size_t n = polygon->size();
        for (std::size_t k = 0; k < n; ++k) {
            const int a = (*polygon)[k];
            const int b = (*polygon)[(k + 1) % n];
            const auto low = static_cast<std::uint32_t>(std::min(a, b));
            const auto high = static_cast<std::uint32_t>(std::max(a, b));
            if (!kept.insert((static_cast<std::uint64_t>(low) << 32) | high).second) continue;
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
    if (m_nDivSegment != 0 && m_nDivSegment != 1) error += "m_nDivSegment只能为0或1!\n";
    if (m_nSteiner != 0 && m_nSteiner != 1) error += "m_nSteiner只能为0或1!\n";
    if (m_nSteiner == 1 && !within(m_nNumberOfSteiners, 0, 100000)) {
        error += "m_nNumberOfSteiners应该在(0~100000)范围内!\n";
    }
    if (!within(m_nNumberOfInnerSegments, 0, 10000)) error += "m_nNumberOfInnerSegments应该在(0~10000)范围内!\n";
    if (!within(m_nRegions, 1, 10000)) error += "m_nRegions应该在(1~10000)范围内!\n";
    // Counts beyond their lists would be read past the lists' ends.
    if (m_nNumberOfPoints > static_cast<int>(m_cPoint.size()) ||
        m_nNumberOfInnerSegments > static_cast<int>(m_cSegment.size()) ||
        m_nRegions > static_cast<int>(m_cRegion.size())) {
        error += "输入数据个数与列表长度不符!\n";
    }

    const std::size_t points = static_cast<std::size_t>(std::clamp(m_nNumberOfPoints, 0, static_cast<int>(m_cPoint.size())));
    bool repeated = false;
    if (error.empty()) {
        repeated = any_repeated(m_cPoint, points);
    } else {
        // After an earlier failure only point 0 is compared with the rest.
        for (std::size_t j = 1; j < points && !repeated; ++j) {
            repeated = m_cPoint[0].x == m_cPoint[j].x && m_cPoint[0].y == m_cPoint[j].y;
        }
    }
    if (repeated) error += "输入点重复，请检查!\n";

    auto in_range = [&](int index) { return index >= 0 && index < m_nNumberOfPoints; };
    auto all_in_range = [&](const std::vector<int>& list) { return std::all_of(list.begin(), list.end(), in_range); };
    const int regions = std::clamp(m_nRegions, 0, static_cast<int>(m_cRegion.size()));
    if (regions > 0) {
        const CRegion& outline = m_cRegion[0];
        if (outline.m_nflag != 2) error += "多边形轮廓m_nflag只能为2!\n";
        if (!within(static_cast<double>(outline.m_cPointIndex.size()), 3, 10000)) {
            error += "多边形轮廓节点数应该在[3~10000]范围内!\n";
        } else if (!all_in_range(outline.m_cPointIndex)) {
            error += "多边形轮廓节点编号越界!\n";
        }
    }
    for (int i = 1; i < regions; ++i) {
        const CRegion& region = m_cRegion[static_cast<std::size_t>(i)];
        if (!within(region.m_nflag, 0, 2)) error += "区域m_nflag越界!\n";
        if (!within(region.m_fAreaConstraint, kMinLength, 10000.0)) {
            error += "区域m_fAreaConstraint应该在(0.001f~10000.0f)范围内!\n";
        }
        if (!within(static_cast<double>(region.m_cPointIndex.size()), 3, 10000)) {
            error += "区域节点数应该在[3~10000]范围内!\n";
        } else if (!all_in_range(region.m_cPointIndex)) {
            error += "区域节点编号越界!\n";
        }
    }
    const int segments = std::clamp(m_nNumberOfInnerSegments, 0, static_cast<int>(m_cSegment.size()));
    for (int i = 0; i < segments; ++i) {
        const CTriSegment& segment = m_cSegment[static_cast<std::size_t>(i)];
        if (!in_range(segment.p1) || !in_range(segment.p2)) {
            error += "线段端点编号越界!\n";
            break;
        }
    }
    if (error.empty()) return 1;
    tell_error(kLevel, error);
    return 0;
}

int CTriGenerator::IsValidEdge() {
    std::vector<int>& outline = m_cRegion[0].m_cPointIndex;
    const int n = static_cast<int>(outline.size());
    const double area = AreaPolygon(n, outline);
    if (area < 0) {
        ChangClockwise(n, outline);
    } else if (area == 0) {
        tell_js_msg(kLevel, "%s", "多边形面积为0!");
        return 0;
    }
    std::vector<int> from, to;
    FormEdgeBoundary(from, to);
    return no_crossing(m_cPoint, from, to, 0.01, "多边形线段");
}

int CTriGenerator::IsValidRegion() {
    for (int i = 1; i < m_nRegions; ++i) {
        std::vector<int>& polygon = m_cRegion[static_cast<std::size_t>(i)].m_cPointIndex;
        const int n = static_cast<int>(polygon.size());
        const double area = AreaPolygon(n, polygon);
        if (area < 0) {
            ChangClockwise(n, polygon);
        } else if (area == 0) {
            tell_js_msg(kLevel, "第%d个区域面积为0!", i + 1);
            return 0;
        }
    }
    std::vector<int> from, to;
    FormRegionBoundary(from, to);
    return no_crossing(m_cPoint, from, to, 0.00001, "区域的线段");
}

int CTriGenerator::FormEdgeBoundary(std::vector<int>& from, std::vector<int>& to) {
    return distinct_edges({&m_cRegion[0].m_cPointIndex}, from, to);
}

int CTriGenerator::FormRegionBoundary(std::vector<int>& from, std::vector<int>& to) {
    std::vector<const std::vector<int>*> polygons;
    for (int i = 1; i < m_nRegions; ++i) polygons.push_back(&m_cRegion[static_cast<std::size_t>(i)].m_cPointIndex);
    return distinct_edges(polygons, from, to);
}

double CTriGenerator::AreaPolygon(int n, const std::vector<int>& indices) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const CTriPoint& a = m_cPoint[static_cast<std::size_t>(indices[static_cast<std::size_t>(i)])];
        const CTriPoint& b = m_cPoint[static_cast<std::size_t>(indices[static_cast<std::size_t>((i + 1) % n)])];
        sum += det_tri(0.0, 0.0, a.x, a.y, b.x, b.y);
    }
    return 0.5 * sum;
}

void CTriGenerator::ChangClockwise(int n, std::vector<int>& indices) {
    for (int k = 0; k < n / 2; ++k) {
        std::swap(indices[static_cast<std::size_t>(k)], indices[static_cast<std::size_t>(n - 1 - k)]);
    }
}

int CTriGenerator::IsValidSegments(const std::vector<CTriSegment>& segments) {
    constexpr double kTolerance = 0.00001;
    std::vector<CrossingSegment> boxes;
    for (const CTriSegment& s : segments) {
        if (!within(s.p1, 0, static_cast<double>(m_cPoint.size()) - 1) ||
            !within(s.p2, 0, static_cast<double>(m_cPoint.size()) - 1)) {
            return 0;
        }
        const CTriPoint& a = m_cPoint[static_cast<std::size_t>(s.p1)];
        const CTriPoint& b = m_cPoint[static_cast<std::size_t>(s.p2)];
        boxes.push_back({a.x, a.y, b.x, b.y, s.p1, s.p2});
    }
    auto meets = [&](std::size_t i, std::size_t j) {
        const CrossingSegment& s = boxes[i];
        const CrossingSegment& t = boxes[j];
        double x = 0, y = 0;
        if (!JH_GetInterPoint_LineSection(s.ax, s.ay, s.bx, s.by, t.ax, t.ay, t.bx, t.by, x, y, kTolerance)) return false;
        // A meeting at (or next to) an end point is no crossing.
        const double ends[4][2] = {{s.ax, s.ay}, {s.bx, s.by}, {t.ax, t.ay}, {t.bx, t.by}};
        return std::none_of(std::begin(ends), std::end(ends),
                            [&](const double* p) { return get_dist(x, y, p[0], p[1]) < kTolerance; });
    };
    std::size_t first = 0, second = 0;
    if (!FindFirstCrossing(boxes, kTolerance, meets, first, second)) return 1;
    tell_js_msg(kLevel, "线段%d ~ %d与线段%d ~ %d相交!", boxes[first].from + 1, boxes[first].to + 1,
                boxes[second].from + 1, boxes[second].to + 1);
    return 0;
}

}  // namespace elemsolver
