/*
 * Cuts a ring by one half-plane and sums signed moments over a ring's edges, so the direction a
 * ring runs in shows in the sign of its area.
 */
#include "convex_clip.h"

namespace gravitymodel::detail {

int ClipLeftOf(const PlanePoint* in, int n, PlanePoint a, PlanePoint b, PlanePoint* out) {
    if (n <= 0) return 0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const auto side = [&](const PlanePoint& p) { return dx * (p.y - a.y) - dy * (p.x - a.x); };
    int m = 0;
    PlanePoint p = in[n - 1];
    double dp = side(p);
    for (int k = 0; k < n; ++k) {
        const PlanePoint q = in[k];
        const double dq = side(q);
        const bool pIn = dp >= 0, qIn = dq >= 0;
        if (pIn != qIn) {
            // One distance is negative and the other not, so the divisor cannot be zero; distances
            // 2 and −6 give t = 0.25, a quarter of the way to q.
            const double t = dp / (dp - dq);
            out[m++] = PlanePoint{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
        }
        if (qIn) out[m++] = q;
        p = q;
        dp = dq;
    }
    return m < 3 ? 0 : m;
}

RingMoments MomentsOf(const PlanePoint* ring, int n) {
    RingMoments r;
    for (int i = 0; i < n; ++i) {
        const PlanePoint& p = ring[i];
        const PlanePoint& q = ring[i + 1 < n ? i + 1 : 0];
        const double c = p.x * q.y - q.x * p.y;
        r.area2 += c;
        r.mx6 += (p.x + q.x) * c;
        r.my6 += (p.y + q.y) * c;
    }
    return r;
}

}  // namespace gravitymodel::detail
