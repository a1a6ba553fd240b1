// The nearest point of a line-arc segment to a point.

#include <algorithm>
#include <cmath>

#include "ldjxkit/ldjx_curve.h"
#include "ldjxkit/ldjx_plane.h"

namespace {

// Ignores z. The differences are taken in double, which keeps digits that a float subtraction
// could round away.
double PlaneDistance(const CFPoint& a, const CFPoint& b) {
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

}  // namespace

int CLdjxCurve::PointAtFraction(float t, CFPoint* out) const {
    if (!out) return 0;
    PointAt(t, out, nullptr, nullptr);
    return 1;
}

// A degenerate segment answers with its midpoint, a point beside the chord with its foot on the
// line or arc, and anything else with the nearer end; on a tie the end point wins.
float CLdjxCurve::DistanceTo(const CFPoint& point, CFPoint* nearest, float* fraction) const {
    CFPoint at;
    float t = 0.5f;
    auto answer = [&](const CFPoint& foot, float where, double distance) {
        if (nearest) *nearest = foot;
        if (fraction) *fraction = where;
        return static_cast<float>(distance);
    };
    if (std::fabs(m_fRadius) < m_fTol || std::fabs(m_fLength) < m_fTol) {
        PointAtFraction(t, &at);
        return answer(at, t, PlaneDistance(point, at));
    }
    const double d0 = PlaneDistance(point, m_ptStart), d1 = PlaneDistance(point, m_ptEnd);
    const double L = m_fChord;
    // By the law of cosines, both conditions hold when neither angle at the chord's ends is
    // obtuse, so the perpendicular foot falls within the chord.
    const bool overChord = d0 * d0 + L * L - d1 * d1 >= 0 && L * L + d1 * d1 - d0 * d0 >= 0;
    if (overChord && !IsArc() && L > 0) {
        // Heron's product; rounding makes it slightly negative for a point
        // on (or nearly on) the line.
        const double s = (d0 + d1 + L) / 2;
        // For d0 = d1 = 5 and L = 6, s is 8, the area 12 and the distance 4; t is then √(25 − 16)
        // / 6 = 0.5.
        const double area = std::sqrt(std::max(0.0, s * (s - d0) * (s - d1) * (s - L)));
        const double distance = 2 * area / L;
        t = static_cast<float>(std::sqrt(std::fabs(d0 * d0 - distance * distance)) / L);
        PointAtFraction(t, &at);
        return answer(at, t, distance);
    }
    if (overChord && IsArc()) {
        float direction = 0.0f, sweep = 0.0f;
        DistanceAndAngle(m_ptCentre, point, nullptr, &direction, 0.0f);
        // The foot lies where the ray from the centre through the point meets the circle. If that
        // direction is outside the sweep, control falls through to the ends.
        if (IsAngleBetween(m_fStartAngle, m_fEndAngle, direction, m_nClockwise, &sweep)) {
            at = CFPoint(static_cast<float>(m_ptCentre.x + m_fRadius * std::cos(direction)),
                         static_cast<float>(m_ptCentre.y + m_fRadius * std::sin(direction)), m_ptStart.z);
            return answer(at, sweep, PlaneDistance(point, at));
        }
    }
    return d0 < d1 ? answer(m_ptStart, 0.0f, d0) : answer(m_ptEnd, 1.0f, d1);
}
