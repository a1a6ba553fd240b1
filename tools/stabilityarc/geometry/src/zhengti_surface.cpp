// The slip surface of a trial circle: its crossings with the ground and the
// interlayer, an arc broken by the interlayer stretch, and the vertical cut
// on the land side.

#include <algorithm>
#include <cmath>

#include <calcframe/geo_crossing.h>

#include "stabilityarc/zhengti_data.h"

namespace {

// FormHuaMian builds the surface from left to right out of the crossings that CircleCross returns
// in ascending x. It starts at the leftmost ground crossing, follows the arc, leaves it for the
// interlayer where that applies, and ends on the ground at the right, by the arc or by a vertical
// cut. It reads m_DiMianXianFan, which must be set beforehand. A circle with fewer than two ground
// crossings yields a surface without points, for which the slice code forms no slices.
constexpr double kCrossTol = 0.00001;
constexpr double kProlong = 100000.0;

}  // namespace

int CZhengTiWenDingData::CircleCross(double xc, double yc, double R, const gravitymodel::CMTGeoTerrain& line,
                                     CDPtArray& out, int prolong, int keepFirst) const {
    out.RemoveAll();
    std::vector<CDPoint> vertices;
    for (int i = 0; i <= line.SegCount; ++i) vertices.emplace_back(line.Get_Xi(i), line.Get_Yi(i), 0.0);
    if (prolong && vertices.size() >= 2) {
        // Level continuations outward from both end vertices.
        const auto outward = [](const CDPoint& end, const CDPoint& next) {
            // The direction comes from the neighbouring vertex, so it suits the reversed ground
            // line as well: an end at 0 next to 5 is continued to −100000, an end at 5 next to 0
            // to 100005.
            const double dir = end.x > next.x ? 1.0 : -1.0;
            return CDPoint(end.x + dir * kProlong, end.y, 0.0);
        };
        // Both continuations are computed before the insertion, which shifts the indices.
        const CDPoint before = outward(vertices.front(), vertices[1]);
        const CDPoint after = outward(vertices.back(), vertices[vertices.size() - 2]);
        vertices.insert(vertices.begin(), before);
        vertices.push_back(after);
    }
    std::vector<CDPoint> found;
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        double xs[2], ys[2];
        const int n = _JH_GetInterPoint_Circle_LineSection(xc, yc, R, vertices[i].x, vertices[i].y, vertices[i + 1].x,
                                                           vertices[i + 1].y, xs, ys, kCrossTol);
        for (int k = 0; k < n; ++k) {
            const CDPoint p(xs[k], ys[k], 0.0);
            // A point where the circle passes through a vertex is found on
            // both segments: with keepFirst only the first one stays.
            if (keepFirst && std::any_of(found.begin(), found.end(), [&p](const CDPoint& q) { return q == p; }))
                continue;
            found.push_back(p);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const CDPoint& a, const CDPoint& b) { return a.x < b.x; });
    for (const CDPoint& p : found) out.Add(p);
    return out.GetSize();
}

void CZhengTiWenDingData::FormHuaMian(double xc, double yc, double R, CZTWDHuaMian& surface) const {
    surface.Clear();
    // Centre and radius go in before the first AddPoint, which computes each point's angle from
    // them.
    surface.m_dXc = xc;
    surface.m_dYc = yc;
    surface.m_dR = R;
    CDPtArray ground;
    if (CircleCross(xc, yc, R, m_DiMianXianFan, ground, 1, 1) < 2) return;
    surface.AddPoint(ground[0], CZTWDHuaMian::kArcStart);

    if (m_nJiSuanFa == 1 && m_bJiaCeng) {
        CDPtArray layer;
        if (CircleCross(xc, yc, R, m_JiaCengXian, layer, 0, 1) >= 2) {
            const CDPoint first = layer[0];
            const CDPoint last = layer[layer.GetSize() - 1];
            surface.AddPoint(first, CZTWDHuaMian::kArcEnd);
            // Interlayer vertices strictly between the two crossings are added; the loop stops at
            // the first one past the end, so they must run in ascending x. With crossings at 3 and
            // 12, vertices 0, 5, 10, 15 contribute 5 and 10.
            for (int i = 0; i <= m_JiaCengXian.SegCount; ++i) {
                const double x = m_JiaCengXian.Get_Xi(i);
                if (!(x > first.x || std::fabs(x - first.x) <= kCrossTol)) continue;
                if (!(x < last.x - kCrossTol)) break;
                surface.AddPoint(CDPoint(x, m_JiaCengXian.Get_Yi(i), 0.0), CZTWDHuaMian::kLinePoint);
            }
            // The segment is straight, yet its angle is kept because an arc may start from this
            // point.
            surface.AddPoint(last, CZTWDHuaMian::kLineEndWithAngle);
            if (last.y > yc) {
                const double xr = xc + R;
                surface.AddPoint(CDPoint(xr, m_JiaCengXian.Get_XsY(xr, 0), 0.0), CZTWDHuaMian::kLinePoint);
                surface.AddPoint(CDPoint(xr, m_DiMianXian.Get_XsY(xr, 0), 0.0), CZTWDHuaMian::kLinePoint);
                return;
            }
        }
    }

    const CDPoint entry = ground[ground.GetSize() - 1];
    // Above the centre the arc would turn back towards smaller x, while GetY expects segments
    // running to larger x. It therefore stops at its rightmost point and rises vertically: centre
    // (10, 20) and R 15 give (25, 20), then the ground at x 25.
    if (entry.y > yc) {
        const double xr = xc + R;
        surface.AddPoint(CDPoint(xr, yc, 0.0), CZTWDHuaMian::kArcEnd);
        surface.AddPoint(CDPoint(xr, m_DiMianXian.Get_XsY(xr, 0), 0.0), CZTWDHuaMian::kLinePoint);
    } else {
        surface.AddPoint(entry, CZTWDHuaMian::kArcEnd);
    }
}
