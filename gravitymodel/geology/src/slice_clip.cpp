/*
 * Splits quadrilaterals into convex pieces, clips rings against them and sums the signed area and
 * first moments of what is left. The pieces come out counter-clockwise, so their inside is the
 * left of each edge, which is the side RingClipper keeps. A ring must be loaded before it is cut,
 * and each cut works on the result of the one before. The clipper does not apply a piece's sign;
 * that falls to whoever adds up the moments.
 */
#include "slice_clip.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace gravitymodel::detail {

namespace {

// Twice the signed area of the triangle a, b, c (> 0 counter-clockwise).
double Turn(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double Sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// Segments a–b and c–d crossing at one point inside both; the point in x.
bool Cross(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c, const PlanePoint& d, PlanePoint& x) {
    const double ac = Turn(a, b, c), ad = Turn(a, b, d);
    // A zero turn makes its product 0, so segments that merely touch or run along one line do not
    // count as crossing.
    if (!(Sign(ac) * Sign(ad) < 0) || !(Sign(Turn(c, d, a)) * Sign(Turn(c, d, b)) < 0)) return false;
    // The turn changes linearly from c to d, so its zero gives the share along c–d. With ac = 2
    // and ad = −6, t is 2 / 8 = 0.25. The opposite signs keep the divisor from being 0.
    const double t = ac / (ac - ad);
    x = PlanePoint{c.x + t * (d.x - c.x), c.y + t * (d.y - c.y)};
    return true;
}

// The triangle as a counter-clockwise piece counted `sign` times; none
// without area.
int AddTriangle(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c, double sign, ConvexPiece* out) {
    // A clockwise triangle has b and c swapped on output. The sign passed in is stored unchanged.
    const double turn = Turn(a, b, c);
    if (turn == 0.0) return 0;
    *out = ConvexPiece{{a, turn > 0 ? b : c, turn > 0 ? c : b, {}}, 3, sign};
    return 1;
}

}  // namespace

// Sums one cross product per edge, including the closing one. The unit square gives area2 = 2 and
// mx6 = 3, so its centroid x is 3 / (3 · 2) = 0.5. An empty ring gives zeros.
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

int ConvexPiecesOf(const PlanePoint quad[4], ConvexPiece pieces[2]) {
    double area2 = 0.0;
    bool left = false, right = false;
    for (int k = 0; k < 4; ++k) {
        const PlanePoint& p = quad[k];
        const PlanePoint& q = quad[(k + 1) % 4];
        area2 += p.x * q.y - q.x * p.y;
        // Turns to both sides mean the outline is concave or crosses itself. Straight corners
        // count for neither.
        const double turn = Turn(p, q, quad[(k + 2) % 4]);
        left = left || turn > 0;
        right = right || turn < 0;
    }
    if (!(left && right)) {
        if (area2 == 0.0) return 0;
        ConvexPiece& piece = pieces[0];
        piece.n = 4;
        piece.sign = 1.0;
        // Reads a clockwise quadrilateral backwards to make the piece counter-clockwise.
        for (int k = 0; k < 4; ++k) piece.p[k] = quad[area2 > 0 ? k : 3 - k];
        return 1;
    }
    PlanePoint x;
    int count = 0;
    if (Cross(quad[0], quad[1], quad[2], quad[3], x)) {
        // The second loop is written after the first only if the first had area; otherwise it
        // takes its place.
        count += AddTriangle(quad[0], x, quad[3], 1.0, pieces + count);
        count += AddTriangle(x, quad[1], quad[2], 1.0, pieces + count);
        return count;
    }
    if (Cross(quad[1], quad[2], quad[3], quad[0], x)) {
        count += AddTriangle(quad[0], quad[1], x, 1.0, pieces + count);
        count += AddTriangle(x, quad[2], quad[3], 1.0, pieces + count);
        return count;
    }
    // A concave outline: its winding, which is ±1 inside it, through two
    // triangles counted by their turn relative to the outline's.
    const double outline = Sign(area2);
    if (outline == 0.0) return 0;
    // For (4,0), (1,1), (0,4), (0,0) the doubled areas are 8 and 16 with signs −1 and +1, leaving
    // 8, the doubled area of the outline.
    count += AddTriangle(quad[0], quad[1], quad[2], outline * Sign(Turn(quad[0], quad[1], quad[2])), pieces + count);
    count += AddTriangle(quad[0], quad[2], quad[3], outline * Sign(Turn(quad[0], quad[2], quad[3])), pieces + count);
    return count;
}

// The buffer does not shrink, so entries past n_ may be left from an earlier ring.
void RingClipper::Load(const PlanePoint* ring, int n) {
    if (ring_.size() < static_cast<std::size_t>(n)) ring_.resize(static_cast<std::size_t>(n));
    std::copy(ring, ring + n, ring_.begin());
    n_ = n;
}

void RingClipper::KeepLeftOf(PlanePoint a, PlanePoint b) {
    if (n_ == 0 || (a.x == b.x && a.y == b.y)) return;
    // Each entry into the half-plane adds a point; a ring enters at most
    // once for every two of its points.
    const std::size_t room = static_cast<std::size_t>(n_ + n_ / 2 + 1);
    if (next_.size() < room) next_.resize(room);
    const double dx = b.x - a.x, dy = b.y - a.y;
    const auto side = [&](const PlanePoint& p) { return dx * (p.y - a.y) - dy * (p.x - a.x); };
    const PlanePoint* in = ring_.data();
    PlanePoint* out = next_.data();
    int m = 0;
    // Starting from the last point makes the closing edge the first one tested.
    PlanePoint p = in[n_ - 1];
    double dp = side(p);
    for (int k = 0; k < n_; ++k) {
        const PlanePoint q = in[k];
        const double dq = side(q);
        const bool pIn = dp >= 0, qIn = dq >= 0;
        // Just one of the two distances is negative here, so dp − dq is not 0. With dp = 3 and dq
        // = −1, the cut lies at 0.75 of the edge.
        if (pIn != qIn) {
            const double t = dp / (dp - dq);
            out[m++] = PlanePoint{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
        }
        if (qIn) out[m++] = q;
        p = q;
        dp = dq;
    }
    // The result becomes the input of the next cut. A pointer taken from Points() before this no
    // longer points at the current ring.
    ring_.swap(next_);
    n_ = m < 3 ? 0 : m;
}

void RingClipper::KeepInside(const ConvexPiece& piece) {
    for (int k = 0; k < piece.n && n_ > 0; ++k) KeepLeftOf(piece.p[k], piece.p[(k + 1) % piece.n]);
}

}  // namespace gravitymodel::detail
