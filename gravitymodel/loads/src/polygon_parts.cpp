/*
 * Cuts a polygon at a horizontal level and measures both pieces, and converts a polygon to a
 * polygon set. SplitAtLevel hands the points to DivideTwo and passes each resulting piece to
 * Measure for area and centroid. A negative cut result is stored and ends the split before either
 * piece is measured.
 */
#include "gravitymodel/polygon_parts.h"

#include <cmath>
#include <vector>

#include <calcframe/geo_measure.h>
#include <quaytables/polyline_cut.h>

namespace gravitymodel::detail {

PolygonPart Measure(const std::vector<CDPoint>& piece) {
    PolygonPart part;
    part.points = static_cast<int>(piece.size());
    // Two points or fewer enclose no area, so such a piece returns with its point count and the
    // default values of PolygonPart.
    if (part.points <= 2) return part;
    std::vector<double> xs, ys;
    for (const CDPoint& p : piece) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    // The absolute value makes the area independent of the direction in which the points run.
    part.area = std::fabs(area_poli(part.points, xs.data(), ys.data()));
    centroid_poli(part.points, xs.data(), ys.data(), part.cx, part.cy);
    return part;
}

bool SplitAtLevel(const CDPtArray& polygon, double level, LevelSplit& out) {
    const std::vector<CDPoint> points(polygon.begin(), polygon.end());
    std::vector<CDPoint> above, below;
    out.result = DivideTwo(points, CDPoint(0, level, 0), CDPoint(10, level, 0), above, below);
    if (out.result < 0) return false;
    out.upper = Measure(above);
    out.lower = Measure(below);
    return true;
}

CYqPolygonSet AsPolygonSet(const CDPtArray& polygon) {
    std::vector<double> xs, ys;
    for (const CDPoint& p : polygon) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    CYqPolygonSet set;
    set.Add_Polygon(static_cast<int>(xs.size()), xs.data(), ys.data(), 0);
    return set;
}

}  // namespace gravitymodel::detail
