#pragma once
// Building blocks shared by the geometry sources, written once for float
// and double.

#include <cmath>
#include <limits>
#include <numbers>

namespace calcframe::detail {

template <class T>
inline constexpr T kTwoPi = static_cast<T>(2.0 * std::numbers::pi);

template <class T>
T Cross(T ux, T uy, T vx, T vy) {
    return ux * vy - uy * vx;
}

// Brings an angle into [0, 2π).
template <class T>
T To2Pi(T a) {
    a = std::fmod(a, kTwoPi<T>);
    if (a < 0) a += kTwoPi<T>;
    return a >= kTwoPi<T> ? T(0) : a;
}

// Counter-clockwise sweep from a1 to a2; a whole turn when they differ by a
// non-zero multiple of 2π.
template <class T>
T ArcSweep(T a1, T a2) {
    const T sweep = To2Pi(a2 - a1);
    return (sweep == 0 && a1 != a2) ? kTwoPi<T> : sweep;
}

// Whether direction `a` lies in the arc a1 → a2 (counter-clockwise), with
// `slack` radians of play at both ends.
template <class T>
bool InArcWindow(T a, T a1, T a2, T slack) {
    const T sweep = ArcSweep(a1, a2);
    const T d = To2Pi(a - a1);
    return d <= sweep + slack || d >= kTwoPi<T> - slack;
}

template <class T>
struct Foot {
    T x, y;   // nearest point of the segment
    T along;  // signed distance of the perpendicular foot from the start
    T len;    // segment length
    T dist;   // distance from the point to the nearest point
};

// The point of segment a–b nearest to p.
template <class T>
Foot<T> NearestOnSegment(T px, T py, T ax, T ay, T bx, T by) {
    const T dx = bx - ax, dy = by - ay;
    const T len = std::sqrt(dx * dx + dy * dy);
    Foot<T> f{ax, ay, 0, len, 0};
    if (len > 0) {
        f.along = ((px - ax) * dx + (py - ay) * dy) / len;
        const T t = f.along < 0 ? T(0) : (f.along > len ? T(1) : f.along / len);
        f.x = ax + t * dx;
        f.y = ay + t * dy;
    }
    f.dist = std::hypot(px - f.x, py - f.y);
    return f;
}

// Whether two directions are parallel, relative to their lengths.
template <class T>
bool Parallel(T cross, T len1, T len2) {
    return std::fabs(cross) <= T(64) * std::numeric_limits<T>::epsilon() * len1 * len2;
}

// Meeting of two segments within tol: kind 0 none, 1 a point, 2 collinear
// overlap longer than tol (x, y its end nearest a0). A near miss reports
// the point of segment a nearest to b.
template <class T>
struct SegmentMeeting {
    int kind = 0;
    T x = 0, y = 0;
};

template <class T>
SegmentMeeting<T> MeetSegments(T a0x, T a0y, T a1x, T a1y, T b0x, T b0y, T b1x, T b1y, T tol) {
    SegmentMeeting<T> m;
    const T d1x = a1x - a0x, d1y = a1y - a0y, d2x = b1x - b0x, d2y = b1y - b0y;
    const T len1 = std::hypot(d1x, d1y), len2 = std::hypot(d2x, d2y);
    if (len1 > 0 && len2 > 0) {
        const T denom = Cross(d1x, d1y, d2x, d2y);
        const T ex = b0x - a0x, ey = b0y - a0y;
        if (!Parallel(denom, len1, len2)) {
            const T t = Cross(ex, ey, d2x, d2y) / denom;
            const T u = Cross(ex, ey, d1x, d1y) / denom;
            if (t >= 0 && t <= 1 && u >= 0 && u <= 1) {
                m.kind = 1;
                m.x = a0x + t * d1x;
                m.y = a0y + t * d1y;
                return m;
            }
        } else if (std::fabs(Cross(d1x, d1y, ex, ey)) / len1 <= tol) {
            const T len1sq = len1 * len1;
            const T tb0 = (ex * d1x + ey * d1y) / len1sq;
            const T tb1 = ((b1x - a0x) * d1x + (b1y - a0y) * d1y) / len1sq;
            const T lo = std::fmax(T(0), std::fmin(tb0, tb1));
            const T hi = std::fmin(T(1), std::fmax(tb0, tb1));
            if ((hi - lo) * len1 > tol) {
                m.kind = 2;
                m.x = a0x + lo * d1x;
                m.y = a0y + lo * d1y;
                return m;
            }
        }
    }
    // No proper crossing: the segments are nearest at an end of one of them.
    const Foot<T> ends[4] = {NearestOnSegment(a0x, a0y, b0x, b0y, b1x, b1y),
                             NearestOnSegment(a1x, a1y, b0x, b0y, b1x, b1y),
                             NearestOnSegment(b0x, b0y, a0x, a0y, a1x, a1y),
                             NearestOnSegment(b1x, b1y, a0x, a0y, a1x, a1y)};
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (ends[i].dist < ends[best].dist) best = i;
    if (ends[best].dist > tol) return m;
    m.kind = 1;
    if (best == 0) {
        m.x = a0x, m.y = a0y;
    } else if (best == 1) {
        m.x = a1x, m.y = a1y;
    } else {
        m.x = ends[best].x, m.y = ends[best].y;
    }
    return m;
}

// Meeting points of the circle (cx, cy, r) and the segment p0–p1 within
// tol, in order along the segment; returns their number (0–2).
template <class T>
int CircleSegmentPoints(T cx, T cy, T r, T p0x, T p0y, T p1x, T p1y, T tol, T* xs, T* ys) {
    const T dx = p1x - p0x, dy = p1y - p0y;
    const T len = std::hypot(dx, dy);
    if (len == 0) {
        if (std::fabs(std::hypot(p0x - cx, p0y - cy) - r) > tol) return 0;
        xs[0] = p0x, ys[0] = p0y;
        return 1;
    }
    const T ux = dx / len, uy = dy / len;
    // Foot of the centre on the line, as a distance along the segment.
    const T s0 = (cx - p0x) * ux + (cy - p0y) * uy;
    const T h = std::fabs(Cross(ux, uy, cx - p0x, cy - p0y));
    int count = 0;
    auto keep = [&](T s) {
        if (s < -tol || s > len + tol) return;
        const T sc = s < 0 ? T(0) : (s > len ? len : s);
        xs[count] = p0x + sc * ux;
        ys[count] = p0y + sc * uy;
        ++count;
    };
    if (h > r + tol) return 0;
    if (h >= r) {
        keep(s0);  // touching within tol
        return count;
    }
    const T half = std::sqrt(r * r - h * h);
    keep(s0 - half);
    if (half > tol / 2) keep(s0 + half);
    return count;
}

}  // namespace calcframe::detail
