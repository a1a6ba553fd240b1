// Checks of a description before it is meshed: ranges of the switches and
// counts, repeated points, index ranges, polygon orientation and area, and
// crossing polygon edges.

#include <calcframe/messages.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <winport/format.h>

#include "core_access.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/tri_generator.h"

namespace elemsolver {

namespace {

using tricore::WithinRange;
constexpr int kLevel = 200;

// 1 when no two listed edges cross; else the first crossing pair is
// reported ("<what>a ~ b与线段c ~ d相交!", point numbers from 1) and 0.
int no_crossing(const std::vector<CTriPoint>& points, const std::vector<int>& from, const std::vector<int>& to,
                double tolerance, const char* what) {
    // Positions in the edge lists, not point indices; from and to translate them for the message.
    std::size_t first = 0, second = 0;
    if (!tricore::FirstEdgeCrossing(tricore::EdgeSegments(points, from, to), tolerance, first, second)) return 1;
    const std::string text = winport::Format("%s%d ~ %d与线段%d ~ %d相交!", what, from[first] + 1, to[first] + 1,
                                             from[second] + 1, to[second] + 1);
    tell_js_msg(kLevel, "%s", text.c_str());
    return 0;
}

}  // namespace

// Collects all findings in m_strError instead of stopping at the first, then sends them as one
// message. The later steps index the lists directly and rely on a result of 1 here.
int CTriGenerator::ValidData() {
    std::string& error = m_strError;
    error.clear();
    // Filled by position, so the order must follow the fields of DescriptionControls.
    const tricore::DescriptionControls controls{m_nNumberOfPoints, m_nArea,       m_fAreaConstraint,
                                                m_nAngle,          m_fAngleConstraint, m_nDiv,
                                                m_fDivLen,         m_nDivSegment, m_nSteiner,
                                                m_nNumberOfSteiners, m_nNumberOfInnerSegments, m_nRegions};
    tricore::AppendControlFindings(controls, error, [](tricore::ControlStep) {});
    // Counts beyond their lists would be read past the lists' ends.
    if (m_nNumberOfPoints > static_cast<int>(m_cPoint.size()) ||
        m_nNumberOfInnerSegments > static_cast<int>(m_cSegment.size()) ||
        m_nRegions > static_cast<int>(m_cRegion.size())) {
        error += "输入数据个数与列表长度不符!\n";
    }

    // A negative or oversized count has already been noted but checking goes on, so the clamp
    // keeps the reads inside the list. With 0 points neither branch reads point 0.
    const std::size_t points = static_cast<std::size_t>(std::clamp(m_nNumberOfPoints, 0, static_cast<int>(m_cPoint.size())));
    bool repeated = false;
    if (error.empty()) {
        repeated = tricore::HasRepeatedPoint(tricore::PointCoordinates(m_cPoint, points));
    } else {
        // After an earlier failure only point 0 is compared with the rest.
        for (std::size_t j = 1; j < points && !repeated; ++j) {
            // Exact comparison: points a tiny distance apart count as different, while -0.0 equals
            // 0.0.
            repeated = m_cPoint[0].x == m_cPoint[j].x && m_cPoint[0].y == m_cPoint[j].y;
        }
    }
    if (repeated) error += "输入点重复，请检查!\n";

    // The outline is checked only when m_nRegions lists it.
    const int regions = std::clamp(m_nRegions, 0, static_cast<int>(m_cRegion.size()));
    std::optional<tricore::PolygonView> outline;
    // The view points at the region's own index list, so m_cRegion must not change until the
    // numbering check is done.
    if (regions > 0) outline = {&m_cRegion[0].m_cPointIndex, m_cRegion[0].m_nflag, m_cRegion[0].m_fAreaConstraint};
    std::vector<tricore::PolygonView> polygons;
    for (int i = 1; i < regions; ++i) {
        const CRegion& region = m_cRegion[static_cast<std::size_t>(i)];
        polygons.push_back({&region.m_cPointIndex, region.m_nflag, region.m_fAreaConstraint});
    }
    std::vector<std::pair<int, int>> segmentEnds;
    const int segments = std::clamp(m_nNumberOfInnerSegments, 0, static_cast<int>(m_cSegment.size()));
    for (int i = 0; i < segments; ++i) {
        segmentEnds.emplace_back(m_cSegment[static_cast<std::size_t>(i)].p1, m_cSegment[static_cast<std::size_t>(i)].p2);
    }
    // Indices are judged against the stated point count, not the clamped one. With a count of 2,
    // an outline 0, 1, 2, 3 is out of range although four points are listed.
    tricore::AppendNumberingFindings(outline ? &*outline : nullptr, polygons, segmentEnds, m_nNumberOfPoints, error);
    if (error.empty()) return 1;
    tell_error(kLevel, error);
    return 0;
}

// Needs a description that passed ValidData, since region 0 is read without a check. A clockwise
// outline is reversed in place, which later steps then see.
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
    // Built after a possible reversal, so the edges and the point numbers in a message follow the
    // counterclockwise order.
    FormEdgeBoundary(from, to);
    return no_crossing(m_cPoint, from, to, 0.01, "多边形线段");
}

// Gives every inner polygon the counterclockwise order and stops at the first one without area.
// Polygons reversed before that stay reversed.
int CTriGenerator::IsValidRegion() {
    for (int i = 1; i < m_nRegions; ++i) {
        std::vector<int>& polygon = m_cRegion[static_cast<std::size_t>(i)].m_cPointIndex;
        const int n = static_cast<int>(polygon.size());
        const double area = AreaPolygon(n, polygon);
        if (area < 0) {
            ChangClockwise(n, polygon);
        } else if (area == 0) {
            // The outline counts as number 1, so the first inner polygon is reported as 2.
            tell_js_msg(kLevel, "第%d个区域面积为0!", i + 1);
            return 0;
        }
    }
    std::vector<int> from, to;
    FormRegionBoundary(from, to);
    return no_crossing(m_cPoint, from, to, 0.00001, "区域的线段");
}

int CTriGenerator::FormEdgeBoundary(std::vector<int>& from, std::vector<int>& to) {
    return tricore::DistinctEdges({&m_cRegion[0].m_cPointIndex}, from, to);
}

// Pools the edges of all inner polygons in one list, so that a crossing between two polygons is
// found the same way as one within a polygon.
int CTriGenerator::FormRegionBoundary(std::vector<int>& from, std::vector<int>& to) {
    std::vector<const std::vector<int>*> polygons;
    for (int i = 1; i < m_nRegions; ++i) polygons.push_back(&m_cRegion[static_cast<std::size_t>(i)].m_cPointIndex);
    return tricore::DistinctEdges(polygons, from, to);
}

// Positive for counterclockwise corners; the callers reverse a polygon when the result is
// negative.
double CTriGenerator::AreaPolygon(int n, const std::vector<int>& indices) {
    return tricore::SignedPolygonArea(tricore::PolygonCorners(m_cPoint, indices, n));
}

void CTriGenerator::ChangClockwise(int n, std::vector<int>& indices) {
    // Swaps from both ends towards the middle: 0, 1, 2, 3 becomes 3, 2, 1, 0, and with an odd n
    // the middle index stays. n must not exceed the list's length.
    for (int k = 0; k < n / 2; ++k) {
        std::swap(indices[static_cast<std::size_t>(k)], indices[static_cast<std::size_t>(n - 1 - k)]);
    }
}

int CTriGenerator::IsValidSegments(const std::vector<CTriSegment>& segments) {
    std::vector<tricore::CrossingSegment> checked;
    for (const CTriSegment& s : segments) {
        // The size becomes a double before 1 is subtracted, so an empty list gives an upper limit
        // of -1 and not a huge unsigned value. A bad index returns 0 without a message.
        if (!WithinRange(s.p1, 0, static_cast<double>(m_cPoint.size()) - 1) ||
            !WithinRange(s.p2, 0, static_cast<double>(m_cPoint.size()) - 1)) {
            return 0;
        }
        const CTriPoint& a = m_cPoint[static_cast<std::size_t>(s.p1)];
        const CTriPoint& b = m_cPoint[static_cast<std::size_t>(s.p2)];
        checked.push_back({a.x, a.y, b.x, b.y, s.p1, s.p2});
    }
    std::size_t first = 0, second = 0;
    if (!tricore::FirstSegmentCrossing(checked, 0.00001, first, second)) return 1;
    tell_js_msg(kLevel, "线段%d ~ %d与线段%d ~ %d相交!", checked[first].from + 1, checked[first].to + 1,
                checked[second].from + 1, checked[second].to + 1);
    return 0;
}

}  // namespace elemsolver
