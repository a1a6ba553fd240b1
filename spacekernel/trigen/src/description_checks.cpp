// Checks of a description before it is meshed: ranges of the controls and
// counts, repeated points, point numbers, polygon orientation and area, and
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
#include "spacekernel/tri_generator.h"

namespace SpaceCore {

namespace {

constexpr int kMessageLevel = 200;

}  // namespace

int CTriGenerator::ValidData() {
    std::string& error = m_strError;
    error.clear();
    // Counts beyond their lists would be read past the end.
    const bool pointsShort = m_nNumberOfPoints > static_cast<int>(m_aPoints.size());
    const tricore::DescriptionControls controls{m_nNumberOfPoints, m_nArea,       m_fAreaConstraint,
                                                m_nAngle,          m_fAngleConstraint, m_nDiv,
                                                m_fDivLen,         m_nDivSegment, m_nSteiner,
                                                m_nNumberOfSteiners, m_nNumberOfInnerSegments, m_nRegions};
    tricore::AppendControlFindings(controls, error, [&](tricore::ControlStep step) {
        switch (step) {
            case tricore::ControlStep::Points:
                if (pointsShort) error += "m_aPoints中的点数少于m_nNumberOfPoints!\n";
                break;
            case tricore::ControlStep::Division:
                // New outline points are appended after the given ones.
                if (m_nDiv == 1 && !pointsShort && m_nNumberOfPoints != static_cast<int>(m_aPoints.size())) {
                    error += "m_nDiv为1时m_aPoints中的点数应等于m_nNumberOfPoints!\n";
                }
                break;
            case tricore::ControlStep::InnerSegments:
                if (m_nNumberOfInnerSegments > static_cast<int>(m_aInnerSegments.size())) {
                    error += "m_aInnerSegments中的线段数少于m_nNumberOfInnerSegments!\n";
                }
                break;
            case tricore::ControlStep::Regions:
                if (m_nRegions > static_cast<int>(m_aRegions.size())) error += "m_aRegions中的区域数少于m_nRegions!\n";
                break;
        }
    });

    // Repeated points: one message at most; after an earlier failure only
    // the first point is compared with the others.
    const std::size_t points = static_cast<std::size_t>(std::clamp(m_nNumberOfPoints, 0, static_cast<int>(m_aPoints.size())));
    bool repeated = false;
    if (error.empty()) {
        repeated = tricore::HasRepeatedPoint(tricore::PointCoordinates(m_aPoints, points));
    } else {
        for (std::size_t j = 1; j < points && !repeated; ++j) {
            repeated = m_aPoints[0].x == m_aPoints[j].x && m_aPoints[0].y == m_aPoints[j].y;
        }
    }
    if (repeated) error += "输入点重复，请检查!\n";

    // The outline is checked whenever it is listed, even when m_nRegions
    // is out of range.
    std::optional<tricore::PolygonView> outline;
    if (!m_aRegions.empty()) outline = {&m_aRegions[0].m_aPointIndex, m_aRegions[0].m_nflag, m_aRegions[0].m_fAreaConstraint};
    std::vector<tricore::PolygonView> polygons;
    const int regions = std::clamp(m_nRegions, 0, static_cast<int>(m_aRegions.size()));
    for (int i = 1; i < regions; ++i) {
        const CRegion& region = m_aRegions[static_cast<std::size_t>(i)];
        polygons.push_back({&region.m_aPointIndex, region.m_nflag, region.m_fAreaConstraint});
    }
    std::vector<std::pair<int, int>> segmentEnds;
    const int segments = std::clamp(m_nNumberOfInnerSegments, 0, static_cast<int>(m_aInnerSegments.size()));
    for (int i = 0; i < segments; ++i) {
        segmentEnds.emplace_back(m_aInnerSegments[static_cast<std::size_t>(i)].p1, m_aInnerSegments[static_cast<std::size_t>(i)].p2);
    }
    tricore::AppendNumberingFindings(outline ? &*outline : nullptr, polygons, segmentEnds, m_nNumberOfPoints, error);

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
    if (tricore::FirstEdgeCrossing(tricore::EdgeSegments(m_aPoints, from, to), 0.01, first, second)) {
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
    if (tricore::FirstEdgeCrossing(tricore::EdgeSegments(m_aPoints, from, to), 0.00001, first, second)) {
        TriMessage(kMessageLevel, winport::Format("区域的线段%d ~ %d与线段%d ~ %d相交!", from[first] + 1, to[first] + 1,
                                                  from[second] + 1, to[second] + 1));
        return 0;
    }
    return 1;
}

int CTriGenerator::FormEdgeBoundary(std::vector<int>& from, std::vector<int>& to) {
    return tricore::DistinctEdges({&m_aRegions[0].m_aPointIndex}, from, to);
}

int CTriGenerator::FormRegionBoundary(std::vector<int>& from, std::vector<int>& to) {
    std::vector<const std::vector<int>*> polygons;
    const int regions = std::min(m_nRegions, static_cast<int>(m_aRegions.size()));
    for (int i = 1; i < regions; ++i) polygons.push_back(&m_aRegions[static_cast<std::size_t>(i)].m_aPointIndex);
    return tricore::DistinctEdges(polygons, from, to);
}

double CTriGenerator::AreaPolygon(int n, const std::vector<int>& points) {
    return tricore::SignedPolygonArea(tricore::PolygonCorners(m_aPoints, points, n));
}

void CTriGenerator::ChangClockwise(int n, std::vector<int>& points) {
    std::reverse(points.begin(), points.begin() + n);
}

int CTriGenerator::IsValidSegments(const std::vector<CTriSegment>& segments) {
    const std::size_t n = std::min(m_aSegments.size(), segments.size());
    std::vector<tricore::CrossingSegment> checked;
    checked.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const CTriPoint& a = m_aPoints[static_cast<std::size_t>(segments[i].p1)];
        const CTriPoint& b = m_aPoints[static_cast<std::size_t>(segments[i].p2)];
        checked.push_back({a.x, a.y, b.x, b.y, segments[i].p1, segments[i].p2});
    }
    std::size_t first = 0, second = 0;
    if (!tricore::FirstSegmentCrossing(checked, 0.00001, first, second)) return 1;
    TriMessage(kMessageLevel, winport::Format("线段%d ~ %d与线段%d ~ %d相交!", checked[first].from + 1,
                                              checked[first].to + 1, checked[second].from + 1, checked[second].to + 1));
    return 0;
}

}  // namespace SpaceCore
