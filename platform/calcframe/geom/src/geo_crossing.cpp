/*
 * Answers plane questions about points, segments, lines, arcs and convex polygons: whether one
 * lies on or meets another, where they meet, and where a perpendicular lands. The templates in the
 * unnamed namespace do the work on top of the helpers in geo_internal.h, and the exported
 * functions choose float or double and forward to them. Float overloads narrow tol first, because
 * the templates deduce a single type from all their arguments. Nothing is kept between calls;
 * results leave through the return value and the reference parameters.
 */
#include "calcframe/geo_crossing.h"

#include <algorithm>

#include "geo_internal.h"

using namespace calcframe::detail;

namespace {

// Measures to the nearest point of the segment, so the accepted zone is rounded by tol at both
// ends, and a segment without length acts as a point.
template <class T>
int PointOnSegment(T px, T py, T ax, T ay, T bx, T by, T tol) {
    return NearestOnSegment(px, py, ax, ay, bx, by).dist <= tol ? 1 : 0;
}

// Checks on which side of each edge the point falls and accepts it when no two sides disagree, so
// either winding works, but the outline must be convex. In the square (0,0), (2,0), (2,2), (0,2)
// the point (1,1) gives 2 at each edge and is inside; (3,1) gives 2, then -2, and is outside.
template <class T>
int PointInConvex(T px, T py, int n, const T* xs, const T* ys, T tol) {
    if (n <= 0) return 0;
    bool left = false, right = false;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        // A point within tol of an edge counts as inside, even if it is slightly outside the
        // outline. This must come before the verdict on sides.
        if (PointOnSegment(px, py, xs[i], ys[i], xs[j], ys[j], tol)) return 1;
        const T side = Cross(xs[j] - xs[i], ys[j] - ys[i], px - xs[i], py - ys[i]);
        if (side > 0) left = true;
        if (side < 0) right = true;
    }
    // One or two vertices enclose nothing, so for them only the edge test above can give 1.
    return (n >= 3 && !(left && right)) ? 1 : 0;
}

template <class T>
int SegmentMeetsConvex(int n, const T* xs, const T* ys, T p0x, T p0y, T p1x, T p1y, T tol) {
    // The ends are tested first because a segment wholly inside the polygon may cross no edge, and
    // the loop below would miss it.
    if (PointInConvex(p0x, p0y, n, xs, ys, tol) || PointInConvex(p1x, p1y, n, xs, ys, tol))
        return 1;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        if (MeetSegments(p0x, p0y, p1x, p1y, xs[i], ys[i], xs[j], ys[j], tol).kind != 0) return 1;
    }
    return 0;
}

// Folds a point meeting and a collinear overlap into the same 1; for an overlap, x and y are its
// end nearest a0. Without a meeting they keep their old values.
template <class T>
int PointOfSegments(T a0x, T a0y, T a1x, T a1y, T b0x, T b0y, T b1x, T b1y, T& x, T& y, T tol) {
    const SegmentMeeting<T> m = MeetSegments(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, tol);
    if (m.kind == 0) return 0;
    x = m.x;
    y = m.y;
    return 1;
}

// Line a is unbounded in both modes; bIsSegment limits b only. For a through (0,0), (2,0) and b
// from (3,-1) to (3,1), denom is 4, u is 0.5 and t is 1.5, giving (3,0), beyond a1 yet accepted.
// When 0 is returned, x and y are unchanged.
template <class T>
int LinesMeet(T a0x, T a0y, T a1x, T a1y, T b0x, T b0y, T b1x, T b1y, T& x, T& y, T tol,
              bool bIsSegment) {
    const T d1x = a1x - a0x, d1y = a1y - a0y, d2x = b1x - b0x, d2y = b1y - b0y;
    const T len1 = std::hypot(d1x, d1y), len2 = std::hypot(d2x, d2y);
    // Two points within tol define no line.
    if (len1 <= tol || len2 <= tol) return 0;
    const T denom = Cross(d1x, d1y, d2x, d2y);
    // Coincident lines end here too, as they share no single point.
    if (Parallel(denom, len1, len2)) return 0;
    const T ex = b0x - a0x, ey = b0y - a0y;
    const T u = Cross(ex, ey, d1x, d1y) / denom;
    // u is a fraction of b, so it is scaled by len2 to compare with the length tol. With len2 10
    // and tol 0.1, a u of 1.005 lies at 10.05 and still passes.
    if (bIsSegment && (u * len2 < -tol || u * len2 > len2 + tol)) return 0;
    const T t = Cross(ex, ey, d2x, d2y) / denom;
    x = a0x + t * d1x;
    y = a0y + t * d1y;
    return 1;
}

// Writes the foot on the line through a and b even when it falls outside the segment; the return
// value tells whether it lies within the segment widened by tol. For (5,2) and the segment (0,0)
// to (4,0), along is 5 and t is 1.25, so the foot is (5,0) and a tol of 0.1 returns 0.
template <class T>
int FootOnSegment(T px, T py, T ax, T ay, T bx, T by, T& fx, T& fy, T tol) {
    const Foot<T> f = NearestOnSegment(px, py, ax, ay, bx, by);
    if (f.len == 0) {
        fx = ax, fy = ay;
        return 1;
    }
    // Uses along rather than the nearest point in f, since that one is clamped to the segment and
    // would hide a foot beyond its ends.
    const T t = f.along / f.len;
    fx = ax + t * (bx - ax);
    fy = ay + t * (by - ay);
    return (f.along >= -tol && f.along <= f.len + tol) ? 1 : 0;
}

// Moves the point along its ray from the centre onto the circle: for centre (0,0), r 2 and point
// (3,4), d is 5 and the foot is (1.2, 1.6). The foot is written even when it lies outside the arc,
// which gives 0.
template <class T>
int FootOnArc(T px, T py, T cx, T cy, T r, T a1, T a2, T& fx, T& fy, T tol) {
    const T d = std::hypot(px - cx, py - cy);
    if (d == 0) {
        // Every point of the circle is as near; report the arc's start.
        fx = cx + r * std::cos(a1);
        fy = cy + r * std::sin(a1);
        return 0;
    }
    fx = cx + r * (px - cx) / d;
    fy = cy + r * (py - cy) / d;
    // Turns the length tol into an angle at this radius; a zero radius gets no play.
    const T slack = r > 0 ? tol / r : T(0);
    return InArcWindow(std::atan2(py - cy, px - cx), a1, a2, slack) ? 1 : 0;
}

}  // namespace

int JH_TestPointIn_LineSection(double px, double py, double ax, double ay, double bx, double by,
                               double tol) {
    return PointOnSegment(px, py, ax, ay, bx, by, tol);
}

int JH_TestPointIn_LineSection(float px, float py, float ax, float ay, float bx, float by,
                               double tol) {
    return PointOnSegment(px, py, ax, ay, bx, by, static_cast<float>(tol));
}

int JH_TestPointIn_TuPolygon(double px, double py, int n, const double* xs, const double* ys,
                             double tol) {
    return PointInConvex(px, py, n, xs, ys, tol);
}

int JH_TestPointIn_TuPolygon(float px, float py, int n, const float* xs, const float* ys,
                             double tol) {
    return PointInConvex(px, py, n, xs, ys, static_cast<float>(tol));
}

int JH_TestCrossRegon_LineSection_TuPolygon(int n, const double* xs, const double* ys, double p0x,
                                            double p0y, double p1x, double p1y, double tol) {
    return SegmentMeetsConvex(n, xs, ys, p0x, p0y, p1x, p1y, tol);
}

int JH_TestCrossRegon_LineSection_TuPolygon(int n, const float* xs, const float* ys, float p0x,
                                            float p0y, float p1x, float p1y, double tol) {
    return SegmentMeetsConvex(n, xs, ys, p0x, p0y, p1x, p1y, static_cast<float>(tol));
}

int JH_GetInterPoint_LineSection(double a0x, double a0y, double a1x, double a1y, double b0x,
                                 double b0y, double b1x, double b1y, double& x, double& y,
                                 double tol) {
    return PointOfSegments(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, x, y, tol);
}

int JH_GetInterPoint_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x, float b0y,
                                 float b1x, float b1y, float& x, float& y, double tol) {
    return PointOfSegments(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, x, y, static_cast<float>(tol));
}

int _JH_GetInterPoint_LineSection(double a0x, double a0y, double a1x, double a1y, double b0x,
                                  double b0y, double b1x, double b1y, double& x, double& y,
                                  double tol) {
    return PointOfSegments(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, x, y, tol);
}

int _JH_GetInterPoint_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x, float b0y,
                                  float b1x, float b1y, float& x, float& y, double tol) {
    return PointOfSegments(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, x, y, static_cast<float>(tol));
}

// Gives the same result as the two function pairs above, and like them does not tell an overlap
// from a point.
int _JH_GetInterPoint_LineSection_LineSection(double a0x, double a0y, double a1x, double a1y,
                                              double b0x, double b0y, double b1x, double b1y,
                                              double& x, double& y, double tol) {
    return PointOfSegments(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, x, y, tol);
}

int _JH_GetInterPoint_LineSection_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x,
                                              float b0y, float b1x, float b1y, float& x, float& y,
                                              double tol) {
    return PointOfSegments(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, x, y, static_cast<float>(tol));
}

// Unlike its near namesakes, returns the kind of meeting: 1 for a point, 2 for an overlap longer
// than tol. Callers that compare the result with 1 would miss overlaps.
int JH_GetInterPoint_LineSection_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x,
                                             float b0y, float b1x, float b1y, float& x, float& y,
                                             double tol) {
    const SegmentMeeting<float> m =
        MeetSegments(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, static_cast<float>(tol));
    if (m.kind != 0) {
        x = m.x;
        y = m.y;
    }
    return m.kind;
}

int _JH_GetInterPoint_Line_Line(double a0x, double a0y, double a1x, double a1y, double b0x,
                                double b0y, double b1x, double b1y, double& x, double& y,
                                double tol) {
    return LinesMeet(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, x, y, tol, false);
}

int _JH_GetInterPoint_Line_Line(float a0x, float a0y, float a1x, float a1y, float b0x, float b0y,
                                float b1x, float b1y, float& x, float& y, double tol) {
    return LinesMeet(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, x, y, static_cast<float>(tol), false);
}

// The order of the arguments matters: a is the unbounded line and b the segment.
int _JH_GetInterPoint_Line_LineSection(double a0x, double a0y, double a1x, double a1y, double b0x,
                                       double b0y, double b1x, double b1y, double& x, double& y,
                                       double tol) {
    return LinesMeet(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, x, y, tol, true);
}

int _JH_GetInterPoint_Line_LineSection(float a0x, float a0y, float a1x, float a1y, float b0x,
                                       float b0y, float b1x, float b1y, float& x, float& y,
                                       double tol) {
    return LinesMeet(a0x, a0y, a1x, a1y, b0x, b0y, b1x, b1y, x, y, static_cast<float>(tol), true);
}

int JH_GetCuiZu_PointToLineSection(double px, double py, double ax, double ay, double bx, double by,
                                   double& fx, double& fy, double tol) {
    return FootOnSegment(px, py, ax, ay, bx, by, fx, fy, tol);
}

int JH_GetCuiZu_PointToLineSection(float px, float py, float ax, float ay, float bx, float by,
                                   float& fx, float& fy, double tol) {
    return FootOnSegment(px, py, ax, ay, bx, by, fx, fy, static_cast<float>(tol));
}

int JH_GetCuiZu_PointToArc(double px, double py, double cx, double cy, double r, double a1,
                           double a2, double& fx, double& fy, double tol) {
    return FootOnArc(px, py, cx, cy, r, a1, a2, fx, fy, tol);
}

int JH_GetCuiZu_PointToArc(float px, float py, float cx, float cy, float r, float a1, float a2,
                           float& fx, float& fy, double tol) {
    return FootOnArc(px, py, cx, cy, r, a1, a2, fx, fy, static_cast<float>(tol));
}

// Beyond either end this is the distance to that end, not to the line: from (4,4) to the segment
// (0,0) to (1,0) it is 5.
double get_dist_point_segment_2d(double px, double py, double ax, double ay, double bx, double by) {
    return NearestOnSegment(px, py, ax, ay, bx, by).dist;
}

// Does the same calculation as get_dist_point_segment_2d, so a change to one should be carried to
// the other.
double JH_GetMinDist_PointToLineSection(double px, double py, double ax, double ay, double bx,
                                        double by) {
    return NearestOnSegment(px, py, ax, ay, bx, by).dist;
}
