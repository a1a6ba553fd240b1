/*
 * Provides the plane geometry on which the curve and drawing code rests. ArcFromChord builds on
 * the distance, interpolation and offset functions, and IsAngleBetween on NormalizeAngle. Nothing
 * is kept between calls; results go out through references, optional pointers or the return value.
 */
#include "ldjxkit/ldjx_plane.h"

#include <algorithm>
#include <cmath>

int DistanceAndAngle(const CFPoint& p0, const CFPoint& p1, float* distance, float* angle, float tol) {
    const double dx = static_cast<double>(p1.x) - p0.x;
    const double dy = static_cast<double>(p1.y) - p0.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    double a = 0.0;
    if (d > tol) {
        // Rounding can put |dy| / d a hair above 1.
        const double s = std::asin(std::min(1.0, std::fabs(dy) / d));
        // The arcsine covers one quadrant, and the signs of dx and dy choose the rest: dx = −3, dy
        // = 4 gives π − 0.927 = 2.214, and dy = −4 gives π + 0.927 = 4.069.
        if (dx >= 0) a = dy >= 0 ? s : kLdjxTwoPi - s;
        else a = dy >= 0 ? kLdjxPi - s : kLdjxPi + s;
    }
    if (distance) *distance = static_cast<float>(d);
    if (angle) *angle = static_cast<float>(a);
    return 1;
}

int LerpPoint(const CFPoint& p0, const CFPoint& p1, float t, CFPoint& result) {
    result.x = (1 - t) * p0.x + t * p1.x;
    result.y = (1 - t) * p0.y + t * p1.y;
    result.z = (1 - t) * p0.z + t * p1.z;
    return 1;
}

int LerpValue(float a, float b, float t, float& result) {
    result = (1 - t) * a + t * b;
    return 1;
}

int OffsetPointPolar(CFPoint& point, int mode, float a, float b) {
    if (mode == 0) {
        point.x += a;
        point.y += b;
        return 1;
    }
    if (mode == 1) {
        point.x += static_cast<float>(a * std::cos(static_cast<double>(b)));
        point.y += static_cast<float>(a * std::sin(static_cast<double>(b)));
        return 1;
    }
    return 0;
}

// floor rounds down for negative angles too: −π/2 gives −1 turn and becomes 3π/2.
double NormalizeAngle(double angle) { return angle - kLdjxTwoPi * std::floor(angle / kLdjxTwoPi); }

int ArcFromChord(const CFPoint& p0, const CFPoint& p1, float rise, CFPoint& centre, float& radius, float tol) {
    float d = 0, theta = 0;
    DistanceAndAngle(p0, p1, &d, &theta, 1e-7f);
    CFPoint m;
    LerpPoint(p0, p1, 0.5f, m);
    centre = m;
    // The formula below divides by rise, so tol must be positive for a zero rise to end up here.
    if (std::fabs(rise) < tol) {
        constexpr float kFar = 1e30f;
        radius = kFar;
        // The bulge of a positive rise lies at θ − π/2; the centre opposite.
        OffsetPointPolar(centre, 1, kFar, static_cast<float>(rise >= 0 ? theta + kLdjxPi / 2 : theta - kLdjxPi / 2));
        return 1;
    }
    // Goes from the midpoint to the top of the arc, then back by the signed radius. For d = 8 and
    // rise 0.25 the top is 2 away, r = 0.3125 · 8 / 0.5 = 5, and the centre ends 3 beyond the
    // chord. A negative rise turns both steps round.
    OffsetPointPolar(centre, 1, rise * d, static_cast<float>(theta - kLdjxPi / 2));
    const double r = (static_cast<double>(rise) * rise + 0.25) * d / (2.0 * rise);
    radius = static_cast<float>(std::fabs(r));
    OffsetPointPolar(centre, 1, static_cast<float>(r), static_cast<float>(theta + kLdjxPi / 2));
    return 1;
}

bool IsAngleBetween(float a1f, float a2f, float af, int clockwise, float* fraction) {
    double a1 = NormalizeAngle(a1f), a2 = NormalizeAngle(a2f);
    const double a = NormalizeAngle(af);
    if (!clockwise && a1 > a2) a2 += kLdjxTwoPi;
    if (clockwise && a1 < a2) a1 += kLdjxTwoPi;
    bool inside = false;
    double f = 0.0;
    if (std::fabs(a1 - a2) >= 1e-6) {
        double x = a;
        // The raised sweep may pass 2π, so the angle is also tried one turn later. From 6.0 to
        // 0.5, the angle 0.2 matches as 6.483 with fraction 0.483 / 0.783 ≈ 0.617. Without a
        // match, the fraction comes from the unraised angle and may fall outside 0 to 1.
        for (const double candidate : {a, a + kLdjxTwoPi}) {
            if ((candidate - a1) * (candidate - a2) < 0) {
                x = candidate;
                inside = true;
                break;
            }
        }
        f = (x - a1) / (a2 - a1);
    } else if (std::fabs(a - (a1 + a2) / 2) < 1e-6) {
        inside = true;
        f = 0.5;
    } else {
        f = 1e6;
    }
    if (fraction) *fraction = static_cast<float>(f);
    return inside;
}
