#pragma once
// Plane clipping in double precision for the slice weights: a simple
// polygon (convex or not) cut by half-planes. Non-convex input may leave
// zero-width bridges along a cutting line; they add nothing to the signed
// area and first moments, which is all the weights use.

namespace gravitymodel::detail {

struct PlanePoint {
    double x = 0, y = 0;
};

// Keeps the part of `in` (n points) on the left of the directed line a→b
// (on it counts as inside), written to `out`, which has room for n + 1
// points. Returns the count kept.
int ClipLeftOf(const PlanePoint* in, int n, PlanePoint a, PlanePoint b, PlanePoint* out);

// Twice the signed area and the matching first moments (×6) of a ring.
struct RingMoments {
    double area2 = 0, mx6 = 0, my6 = 0;
};
RingMoments MomentsOf(const PlanePoint* ring, int n);

}  // namespace gravitymodel::detail
