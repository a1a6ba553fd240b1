// Crossings with circles and arcs, and the meeting of two segments in space.

#include <algorithm>

#include "calcframe/geo_crossing.h"
#include "geo_internal.h"

using namespace calcframe::detail;

namespace {

// Finds where the segment meets the full circle, then keeps the points whose direction from the
// centre lies in the counter-clockwise window a1 to a2. The filter preserves their order along the
// segment.
template <class T>
int SegmentArcPoints(T p0x, T p0y, T p1x, T p1y, T cx, T cy, T r, T a1, T a2, T* xs, T* ys, T tol) {
    T cxs[2], cys[2];
    const int found = CircleSegmentPoints(cx, cy, r, p0x, p0y, p1x, p1y, tol, cxs, cys);
    // InArcWindow wants its play in radians, so the length tol is divided by the radius: tol 0.01
    // at r 2 gives 0.005. A zero radius gets no play, which avoids the division.
    const T slack = r > 0 ? tol / r : T(0);
    int count = 0;
    for (int i = 0; i < found; ++i) {
        if (!InArcWindow(std::atan2(cys[i] - cy, cxs[i] - cx), a1, a2, slack)) continue;
        xs[count] = cxs[i];
        ys[count] = cys[i];
        ++count;
    }
    return count;
}

}  // namespace

// Takes the whole circle with no angle window. Up to two points come back in order from p0, so xs
// and ys need room for two.
int _JH_GetInterPoint_Circle_LineSection(double cx, double cy, double r, double p0x, double p0y,
                                         double p1x, double p1y, double* xs, double* ys,
                                         double tol) {
    return CircleSegmentPoints(cx, cy, r, p0x, p0y, p1x, p1y, tol, xs, ys);
}

int _JH_GetInterPoint_Circle_LineSection(float cx, float cy, float r, float p0x, float p0y,
                                         float p1x, float p1y, float* xs, float* ys, double tol) {
    return CircleSegmentPoints(cx, cy, r, p0x, p0y, p1x, p1y, static_cast<float>(tol), xs, ys);
}

int _JH_GetInterPoint_LineSection_Arc(double p0x, double p0y, double p1x, double p1y, double cx,
                                      double cy, double r, double a1, double a2, double* xs,
                                      double* ys, double tol) {
    return SegmentArcPoints(p0x, p0y, p1x, p1y, cx, cy, r, a1, a2, xs, ys, tol);
}

int _JH_GetInterPoint_LineSection_Arc(float p0x, float p0y, float p1x, float p1y, float cx,
                                      float cy, float r, float a1, float a2, float* xs, float* ys,
                                      double tol) {
    return SegmentArcPoints(p0x, p0y, p1x, p1y, cx, cy, r, a1, a2, xs, ys, static_cast<float>(tol));
}

int JH_TestCross_LineSection_Arc(double p0x, double p0y, double p1x, double p1y, double cx,
                                 double cy, double r, double a1, double a2, double tol) {
    double xs[2], ys[2];
    return SegmentArcPoints(p0x, p0y, p1x, p1y, cx, cy, r, a1, a2, xs, ys, tol) > 0 ? 1 : 0;
}

// Returns 1 only when the segments pass within tol of each other away from all four ends; on 0, at
// is left unchanged.
int get_break_point(const CFPoint& a0, const CFPoint& a1, const CFPoint& b0, const CFPoint& b1,
                    float tol, CFPoint& at) {
    // Nearest points a0 + s·d1 and b0 + t·d2 of the two segments.
    const float d1x = a1.x - a0.x, d1y = a1.y - a0.y, d1z = a1.z - a0.z;
    const float d2x = b1.x - b0.x, d2y = b1.y - b0.y, d2z = b1.z - b0.z;
    const float rx = a0.x - b0.x, ry = a0.y - b0.y, rz = a0.z - b0.z;
    const float a = d1x * d1x + d1y * d1y + d1z * d1z;
    const float e = d2x * d2x + d2y * d2y + d2z * d2z;
    // A segment without length has no interior to break, and this test also keeps the divisions by
    // e and a below from dividing by zero.
    if (a <= 0.0f || e <= 0.0f) return 0;
    const float b = d1x * d2x + d1y * d2y + d1z * d2z;
    const float c = d1x * rx + d1y * ry + d1z * rz;
    const float f = d2x * rx + d2y * ry + d2z * rz;
    const float denom = a * e - b * b;
    // For a from (0,0,0) to (4,0,0) and b from (1,-1,0) to (1,3,0), denom is 256, s is 64/256 =
    // 0.25 and t is 4/16 = 0.25, so both nearest points are (1,0,0). Parallel segments have no
    // single answer, so s starts at a0.
    float s = denom > 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
    float t = (b * s + f) / e;
    // The nearest point of b is now one of its ends, so s has to be fitted again to that end.
    if (t < 0.0f || t > 1.0f) {
        t = std::clamp(t, 0.0f, 1.0f);
        s = std::clamp((b * t - c) / a, 0.0f, 1.0f);
    }
    const CFPoint pa(a0.x + s * d1x, a0.y + s * d1y, a0.z + s * d1z);
    const CFPoint pb(b0.x + t * d2x, b0.y + t * d2y, b0.z + t * d2z);
    if (pa.Distance(pb) > tol) return 0;
    const CFPoint mid((pa.x + pb.x) / 2, (pa.y + pb.y) / 2, (pa.z + pb.z) / 2);
    // Touching at an end is not a break. The midpoint is at most tol/2 from either nearest point,
    // so a pair that rests on a segment end is rejected here.
    for (const CFPoint* end : {&a0, &a1, &b0, &b1})
        if (mid.Distance(*end) <= tol) return 0;
    at = mid;
    return 1;
}
