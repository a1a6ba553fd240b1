#pragma once
// Plane clipping in double precision for the slice weights: a layer's ring
// (simple, convex or not) cut by the half-planes of convex pieces. A
// non-convex ring may leave zero-width bridges along a cutting line; they
// add nothing to the signed area and first moments, which is all the
// weights use.

#include <vector>

namespace gravitymodel::detail {

struct PlanePoint {
    double x = 0, y = 0;
};

// Twice the signed area of a ring and its first moments (×6): the centroid
// is (mx6, my6) / (3·area2).
struct RingMoments {
    double area2 = 0, mx6 = 0, my6 = 0;
    RingMoments& operator+=(const RingMoments& o) {
        area2 += o.area2;
        mx6 += o.mx6;
        my6 += o.my6;
        return *this;
    }
    RingMoments& operator-=(const RingMoments& o) {
        area2 -= o.area2;
        mx6 -= o.mx6;
        my6 -= o.my6;
        return *this;
    }
};
RingMoments MomentsOf(const PlanePoint* ring, int n);

// A convex piece of a quadrilateral, counter-clockwise, counted `sign`
// times (−1 only where a concave outline is taken as two triangles of
// which one overlaps the outside).
struct ConvexPiece {
    PlanePoint p[4];
    int n = 0;
    double sign = 1.0;
};

// The quadrilateral's region by the even-odd rule as convex pieces: itself
// when convex, its two loops split where its edges cross when it is a bow
// tie, else the two triangles of the diagonal from its first point, signed
// by their turn. The count of pieces (0 for a region of no area).
int ConvexPiecesOf(const PlanePoint quad[4], ConvexPiece pieces[2]);

// A ring cut by half-planes in turn: two buffers that trade places, grown
// only when a ring needs more room than any before it.
class RingClipper {
public:
    void Load(const PlanePoint* ring, int n);
    // Keeps the part on the left of the directed line a→b (on it counts as
    // inside); nothing is left when fewer than three points remain. A line
    // of no length keeps everything.
    void KeepLeftOf(PlanePoint a, PlanePoint b);
    // Keeps the part inside the piece.
    void KeepInside(const ConvexPiece& piece);
    const PlanePoint* Points() const { return ring_.data(); }
    int Size() const { return n_; }
    RingMoments Moments() const { return MomentsOf(ring_.data(), n_); }

private:
    std::vector<PlanePoint> ring_, next_;
    int n_ = 0;
};

}  // namespace gravitymodel::detail
