// The slip surface of a circle: points, elevation at x, crossings with a
// polyline and the drawing.

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/geo_crossing.h>
#include <calcframe/geo_measure.h>
#include <calcframe/numerics/interpolation.h>

#include "stabilityarc/ztwd_hua_mian.h"

namespace {

// AddPoint stores the surface as points with one angle each and one arc flag per segment, and the
// queries walk these segments. Arc segments are intersected as arcs between the angles of their
// end points, straight ones as lines. The three arrays must stay in step: n points, n angles, n −
// 1 flags. Centre and radius have to be set before points are added, since the angles are measured
// from them.
constexpr double kSurfaceTol = 0.00001;
constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRadExact = 0.017453292519943295;
constexpr double kDegToRadCross = 0.01745329251994;
constexpr double kPolylineReach = 1000.0;

}  // namespace

void CZTWDHuaMian::Clear() {
    m_Pts.RemoveAll();
    m_bHu.clear();
    m_dJiao.clear();
}

int CZTWDHuaMian::AddPoint(const CDPoint& p, int kind) {
    const int n = m_Pts.GetSize();
    if (n > 0 && m_Pts[n - 1] == p) return 0;
    m_Pts.Add(p);
    // A plain line point gets 0.0 as a placeholder. A point where an arc begins or ends needs one
    // of the other kinds, or the arc would be taken between wrong angles.
    m_dJiao.push_back(kind == kLinePoint ? 0.0 : get_line_angle(m_dXc, m_dYc, p.x, p.y) * kRadToDeg);
    if (n == 0) return 1;
    // The flag describes the segment ending at this point, so the first point adds none.
    m_bHu.push_back(kind == kArcEnd || kind == kArcStart ? 1 : 0);
    return 1;
}

double CZTWDHuaMian::GetY(double x, int upper) const {
    const int n = m_Pts.GetSize();
    if (n == 0) return 0.0;
    double best = 0.0;
    bool any = false;
    const auto offer = [&](double y) {
        // The first candidate is taken whatever its value; compared with the initial 0.0, a lowest
        // elevation of 3 would be lost.
        if (!any || (upper ? y > best : y < best)) best = y;
        any = true;
    };
    bool collected = false;
    for (int i = 0; i + 1 < n; ++i) {
        const CDPoint& a = m_Pts[i];
        const CDPoint& b = m_Pts[i + 1];
        // Segments must run to larger x. At a shared point both neighbours match, and upper
        // decides between their elevations.
        if (!(a.x <= x + kSurfaceTol && x <= b.x + kSurfaceTol)) continue;
        collected = true;
        if (m_bHu[static_cast<std::size_t>(i)] == 1) {
            double xs[2], ys[2];
            // A vertical line reaching 10 beyond the circle is cut with the arc, widened by one
            // degree at each end so that rounding does not lose a crossing at an end point.
            const int found = _JH_GetInterPoint_LineSection_Arc(
                x, m_dYc - m_dR - 10.0, x, m_dYc + m_dR + 10.0, m_dXc, m_dYc, m_dR,
                (m_dJiao[static_cast<std::size_t>(i)] - 1.0) * kDegToRadExact,
                (m_dJiao[static_cast<std::size_t>(i + 1)] + 1.0) * kDegToRadExact, xs, ys, kSurfaceTol);
            for (int k = 0; k < found; ++k) offer(ys[k]);
        } else if (std::fabs(b.x - a.x) >= kSurfaceTol) {
            const float px[2] = {static_cast<float>(a.x), static_cast<float>(b.x)};
            const float py[2] = {static_cast<float>(a.y), static_cast<float>(b.y)};
            offer(liner_inter(px, py, 2, static_cast<float>(x)));
        } else {
            // On a vertical segment interpolation would divide by zero, so an end point is
            // offered: between y 3 and y 8, upper gives 8, otherwise 3.
            offer(upper ? std::max(a.y, b.y) : std::min(a.y, b.y));
        }
    }
    // Beyond the surface the elevation of the nearer end point holds.
    if (!collected) {
        if (x <= m_Pts[0].x + kSurfaceTol) return m_Pts[0].y;
        if (x >= m_Pts[n - 1].x - kSurfaceTol) return m_Pts[n - 1].y;
        return 0.0;
    }
    return any ? best : 0.0;
}

int CZTWDHuaMian::IsHuAt(double x, int def) const {
    const int n = m_Pts.GetSize();
    if (n < 2) return -1;
    // The first point belongs to one segment and takes its flag; inner points join two, so the
    // caller's def decides there.
    if (std::fabs(x - m_Pts[0].x) <= kSurfaceTol) return m_bHu[0];
    for (int i = 1; i + 1 < n; ++i)
        if (std::fabs(x - m_Pts[i].x) <= kSurfaceTol) return def;
    for (int i = 0; i + 1 < n; ++i) {
        const double lo = std::min(m_Pts[i].x, m_Pts[i + 1].x);
        const double hi = std::max(m_Pts[i].x, m_Pts[i + 1].x);
        if (lo < x && x < hi) return m_bHu[static_cast<std::size_t>(i)];
    }
    return -1;
}

int CZTWDHuaMian::CrossPolyline(const CDPtArray& polyline, CDPtArray& out, int prolong) const {
    out.RemoveAll();
    // The copy can be extended while the caller's polyline stays unchanged. As out is emptied
    // before it is made, out must not be the polyline itself.
    CDPtArray line = polyline;
    if (prolong && line.GetSize() > 0) {
        // Both ends are copied before the insertion moves the elements.
        const CDPoint first = line[0];
        const CDPoint last = line[line.GetSize() - 1];
        line.InsertAt(0, CDPoint(first.x - kPolylineReach, first.y, 0.0));
        line.Add(CDPoint(last.x + kPolylineReach, last.y, 0.0));
    }
    const int n = m_Pts.GetSize();
    for (int i = 0; i + 1 < n; ++i) {
        const CDPoint& a = m_Pts[i];
        const CDPoint& b = m_Pts[i + 1];
        for (int j = 0; j + 1 < line.GetSize(); ++j) {
            const CDPoint& p = line[j];
            const CDPoint& q = line[j + 1];
            // A crossing at a shared vertex can be reported for both segments; GetTuTiaoX merges
            // such repeats when it thins out boundaries.
            if (m_bHu[static_cast<std::size_t>(i)] == 1) {
                double xs[2], ys[2];
                const int found = _JH_GetInterPoint_LineSection_Arc(
                    p.x, p.y, q.x, q.y, m_dXc, m_dYc, m_dR, m_dJiao[static_cast<std::size_t>(i)] * kDegToRadCross,
                    m_dJiao[static_cast<std::size_t>(i + 1)] * kDegToRadCross, xs, ys, kSurfaceTol);
                for (int k = 0; k < found; ++k) out.Add(CDPoint(xs[k], ys[k], 0.0));
            } else {
                double x = 0.0, y = 0.0;
                if (_JH_GetInterPoint_LineSection_LineSection(a.x, a.y, b.x, b.y, p.x, p.y, q.x, q.y, x, y,
                                                              kSurfaceTol))
                    out.Add(CDPoint(x, y, 0.0));
            }
        }
    }
    return out.GetSize();
}

void CZTWDHuaMian::Draw(CBase_SGT* canvas, double x0, double y0, double scale) const {
    if (canvas == nullptr) return;
    // The offset from the centre is scaled in double and converted last: with x0 100, scale 2 and
    // centre 10, x 15 lands at 110.
    const auto X = [&](double x) { return static_cast<float>(x0 + scale * (x - m_dXc)); };
    const auto Y = [&](double y) { return static_cast<float>(y0 + scale * (y - m_dYc)); };
    for (int i = 0; i + 1 < m_Pts.GetSize(); ++i) {
        if (m_bHu[static_cast<std::size_t>(i)] == 1) {
            canvas->Draw_Arc(X(m_dXc), Y(m_dYc), static_cast<float>(scale * m_dR),
                             static_cast<float>(m_dJiao[static_cast<std::size_t>(i)]),
                             static_cast<float>(m_dJiao[static_cast<std::size_t>(i + 1)]));
        } else {
            canvas->Draw_Line(X(m_Pts[i].x), Y(m_Pts[i].y), X(m_Pts[i + 1].x), Y(m_Pts[i + 1].y));
        }
    }
}
