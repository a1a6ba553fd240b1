// Checks of a description before it is meshed: ranges of the switches and
// counts, repeated points, index ranges, polygon orientation and area, and
// crossing polygon edges.

#include <calcframe/messages.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <winport/format.h>

#include "core_access.h"
#include "elemsolver/fem_messages.h"
#include "elemsolver/tri_generator.h"

namespace elemsolver {

namespace {

using tricore::kDescriptionMinAngle;
using tricore::kDescriptionMinArea;
using tricore::kDescriptionMinLength;
using tricore::WithinRange;
constexpr int kLevel = 200;

// 1 when no two listed edges cross; else the first crossing pair is
// reported ("<what>a ~ b与线段c ~ d相交!", point numbers from 1) and 0.
int no_crossing(const std::vector<CTriPoint>& points, const std::vector<int>& from, const std::vector<int>& to,
                double tolerance, const char* what) {
    std::size_t first = 0, second = 0;
    if (!tricore::FirstEdgeCrossing(tricore::EdgeSegments(points, from, to), tolerance, first, second)) return 1;
    const std::string text = winport::Format("%s%d ~ %d与线段%d ~ %d相交!", what, from[first] + 1, to[first] + 1,
                                             from[second] + 1, to[second] + 1);
    tell_js_msg(kLevel, "%s", text.c_str());
    return 0;
}

}  // namespace

int CTriGenerator::ValidData() {
    std::string& error = m_strError;
    error.clear();
    if (!WithinRange(m_nNumberOfPoints, 3, 100000)) error += "m_nNumberOfPoints应该在(3~100000)范围内!\n";
    if (m_nArea != 0 && m_nArea != 1) error += "m_nArea只能为0或1!\n";
    if (m_nArea == 1 && !WithinRange(m_fAreaConstraint, kDescriptionMinArea, 10000.0)) {
        error += "m_fAreaConstraint应该在(0.0001f~10000.0f)范围内!\n";
    }
    if (m_nAngle != 0 && m_nAngle != 1) error += "m_nAngle只能为0或1!\n";
    if (m_nAngle == 1 && !WithinRange(m_fAngleConstraint, kDescriptionMinAngle, 30.0)) {
        error += "m_fAngleConstraint应该在(0.01f~30.0f)范围内!\n";
    }
    if (m_nDiv != 0 && m_nDiv != 1) error += "m_nDiv只能为0或1!\n";
    if (m_nDiv == 1 && !WithinRange(m_fDivLen, kDescriptionMinLength, 10000.0)) error += "m_fDivLen应该在(0.001f~10000.0f)范围内!\n";
    if (m_nDivSegment != 0 && m_nDivSegment != 1) error += "m_nDivSegment只能为0或1!\n";
    if (m_nSteiner != 0 && m_nSteiner != 1) error += "m_nSteiner只能为0或1!\n";
    if (m_nSteiner == 1 && !WithinRange(m_nNumberOfSteiners, 0, 100000)) {
        error += "m_nNumberOfSteiners应该在(0~100000)范围内!\n";
    }
    if (!WithinRange(m_nNumberOfInnerSegments, 0, 10000)) error += "m_nNumberOfInnerSegments应该在(0~10000)范围内!\n";
    if (!WithinRange(m_nRegions, 1, 10000)) error += "m_nRegions应该在(1~10000)范围内!\n";
    // Counts beyond their lists would be read past the lists' ends.
    if (m_nNumberOfPoints > static_cast<int>(m_cPoint.size()) ||
        m_nNumberOfInnerSegments > static_cast<int>(m_cSegment.size()) ||
        m_nRegions > static_cast<int>(m_cRegion.size())) {
        error += "输入数据个数与列表长度不符!\n";
    }

    const std::size_t points = static_cast<std::size_t>(std::clamp(m_nNumberOfPoints, 0, static_cast<int>(m_cPoint.size())));
    bool repeated = false;
    if (error.empty()) {
        repeated = tricore::HasRepeatedPoint(tricore::PointCoordinates(m_cPoint, points));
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
        if (!WithinRange(static_cast<double>(outline.m_cPointIndex.size()), 3, 10000)) {
            error += "多边形轮廓节点数应该在[3~10000]范围内!\n";
        } else if (!all_in_range(outline.m_cPointIndex)) {
            error += "多边形轮廓节点编号越界!\n";
        }
    }
    for (int i = 1; i < regions; ++i) {
        const CRegion& region = m_cRegion[static_cast<std::size_t>(i)];
        if (!WithinRange(region.m_nflag, 0, 2)) error += "区域m_nflag越界!\n";
        if (!WithinRange(region.m_fAreaConstraint, kDescriptionMinLength, 10000.0)) {
            error += "区域m_fAreaConstraint应该在(0.001f~10000.0f)范围内!\n";
        }
        if (!WithinRange(static_cast<double>(region.m_cPointIndex.size()), 3, 10000)) {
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
    return tricore::DistinctEdges({&m_cRegion[0].m_cPointIndex}, from, to);
}

int CTriGenerator::FormRegionBoundary(std::vector<int>& from, std::vector<int>& to) {
    std::vector<const std::vector<int>*> polygons;
    for (int i = 1; i < m_nRegions; ++i) polygons.push_back(&m_cRegion[static_cast<std::size_t>(i)].m_cPointIndex);
    return tricore::DistinctEdges(polygons, from, to);
}

double CTriGenerator::AreaPolygon(int n, const std::vector<int>& indices) {
    return tricore::SignedPolygonArea(tricore::PolygonCorners(m_cPoint, indices, n));
}

void CTriGenerator::ChangClockwise(int n, std::vector<int>& indices) {
    for (int k = 0; k < n / 2; ++k) {
        std::swap(indices[static_cast<std::size_t>(k)], indices[static_cast<std::size_t>(n - 1 - k)]);
    }
}

int CTriGenerator::IsValidSegments(const std::vector<CTriSegment>& segments) {
    std::vector<tricore::CrossingSegment> checked;
    for (const CTriSegment& s : segments) {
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
