// Quality tests: too small an angle or too large an area queues a triangle
// in one of 64 queues by its key; a shell edge with a vertex inside its
// diametral circle is queued as encroached.

#include <algorithm>
#include <cmath>

#include "tri_message.h"

namespace tricore {

namespace {
// Triangles smaller than this are never refined (the single-precision
// constant 0.0001f).
constexpr double kSmallestRefinedArea = static_cast<double>(0.0001f);
}  // namespace

// Computes the squared cosine of the smallest angle as the key, so a larger key means a sharper
// angle and no root or arccosine is needed for the test. m_fGoodAngle is compared with the key
// directly and must therefore be a squared cosine too. An equilateral triangle gives 0.25.
void CTriangulator::test_triangle_quality(const OrientedTri& t) {
    const Point org = t.org();
    const Point dest = t.dest();
    const Point apex = t.apex();
    const double dxod = org[0] - dest[0], dyod = org[1] - dest[1];
    const double dxda = dest[0] - apex[0], dyda = dest[1] - apex[1];
    const double dxao = apex[0] - org[0], dyao = apex[1] - org[1];
    // These are squared lengths, each named after the corner opposite the edge: apexLen belongs to
    // the edge from org to dest.
    const double apexLen = dxod * dxod + dyod * dyod;
    const double orgLen = dxda * dxda + dyda * dyda;
    const double destLen = dxao * dxao + dyao * dyao;

    // The smallest angle lies opposite the shortest edge.
    double key;
    OrientedTri side1, side2;
    Point corner;
    // Each branch also picks the two sides that meet at the sharpest corner, for the segment check
    // below.
    if (apexLen < orgLen && apexLen < destLen) {
        const double dot = dxda * dxao + dyda * dyao;
        key = dot * dot / (orgLen * destLen);
        side1 = t.lnext();
        side2 = t.lprev();
        corner = apex;
    } else if (orgLen >= destLen) {
        const double dot = dxod * dxda + dyod * dyda;
        key = dot * dot / (apexLen * orgLen);
        side1 = t;
        side2 = t.lnext();
        corner = dest;
    } else {
        const double dot = dxod * dxao + dyod * dyao;
        key = dot * dot / (apexLen * destLen);
        side1 = t;
        side2 = t.lprev();
        corner = org;
    }

    // Between two segments nothing can improve the angle.
    if (m_bUseShellEdges && has_shell(side1) && has_shell(side2)) {
        // A key of 0.9924 corresponds to about 5 degrees. Rounding can lift the key slightly above
        // 1, where acos would give NaN, hence the min.
        if (key > 0.9924 && !m_bQuiet) {
            const double degrees = std::acos(std::sqrt(std::min(key, 1.0))) * 57.29577951308232;
            tri_message(3, "Warning:  Small angle (%.4g degrees) between segments at point\n", degrees);
            tri_message(3, "  (%.12g, %.12g)\n", corner[0], corner[1]);
        }
        // A zero key drops the angle complaint, but the area tests below can still queue the
        // triangle, which then lands in queue 0.
        key = 0.0;
    }

    if (m_bVarArea || m_bFixedArea) {
        // Signed area, positive for counterclockwise corners: (0,0), (1,0), (0,1) gives 0.5. A
        // result under the minimum also skips the angle test, though just when an area limit is in
        // force.
        const double area = 0.5 * (dxod * dyda - dyod * dxda);
        if (area < kSmallestRefinedArea) return;
        if (m_bFixedArea && area > m_fMaxArea) {
            queue_bad_triangle(t, key, apex, org, dest);
        } else if (m_bVarArea && area_bound(t) > 0.0 && area > area_bound(t)) {
            queue_bad_triangle(t, key, apex, org, dest);
        }
    }
    if (key > m_fGoodAngle) queue_bad_triangle(t, key, apex, org, dest);
}

// The corners are stored beside the handle so that split_bad_triangle can tell whether the
// triangle still exists unchanged when its turn comes.
void CTriangulator::queue_bad_triangle(const OrientedTri& t, double key, Point apex, Point org, Point dest) {
    if (m_nVerbose > 2) {
        tri_message(3, "  Queueing bad triangle:\n");
        tri_message(3, "    (%.12g, %.12g) (%.12g, %.12g) (%.12g, %.12g)\n", org[0], org[1], dest[0], dest[1], apex[0],
                    apex[1]);
    }
    // A key of 0.91 goes to queue 49 (160 * 0.31 = 49.6), a key of 1.0 would give 64 and is capped
    // at 63, and keys up to 0.6 share queue 0.
    auto* entry = static_cast<BadTriangle*>(pool_alloc(m_badTriangles));
    *entry = BadTriangle{t, key, org, dest, apex, nullptr};
    // Higher queues hold smaller angles.
    const int queue = key > 0.6 ? std::min(63, static_cast<int>(160.0 * (key - 0.6))) : 0;
    *m_queueTail[static_cast<std::size_t>(queue)] = entry;
    // The tail holds the address of the link to fill next. For an empty queue that is the front
    // pointer itself, so appending needs no special case.
    m_queueTail[static_cast<std::size_t>(queue)] = &entry->next;
}

// Searches from queue 63 down, so sharper angles come first; within a queue the oldest entry wins.
// The entry is unlinked but stays allocated, and the caller must return it to the pool.
BadTriangle* CTriangulator::next_bad_triangle() {
    for (std::size_t queue = 64; queue-- > 0;) {
        BadTriangle* entry = m_queueFront[queue];
        if (!entry) continue;
        m_queueFront[queue] = entry->next;
        // Without this reset the tail would still point into the removed entry, and the next
        // append would be lost.
        if (!entry->next) m_queueTail[queue] = &m_queueFront[queue];
        return entry;
    }
    return nullptr;
}

// Must run before the first append, because queue_bad_triangle writes through the tail pointers.
void CTriangulator::empty_bad_triangle_queues() {
    for (std::size_t queue = 0; queue < 64; ++queue) {
        m_queueFront[queue] = nullptr;
        m_queueTail[queue] = &m_queueFront[queue];
    }
}

// Returns 1 if the vertex on the edge's own side encroaches, 2 for the other side, 3 for both and
// 0 for none. m_badSegments must be initialised, since an encroached edge may be queued here.
int CTriangulator::test_encroachment(const OrientedShellEdge& s) {
    const Point org = s.shell_org();
    const Point dest = s.shell_dest();
    // The apex sees the shell edge under more than 90 degrees.
    auto encroaches = [&](const OrientedTri& side) {
        const Point a = side.apex();
        // This is (a - org) . (a - dest) < 0 multiplied out. For the edge (0,0) to (2,0), apex
        // (1,0.5) gives 2 > 1.25 and encroaches; (1,1) lies on the circle, gives 2 > 2 and does
        // not.
        return a[0] * (org[0] + dest[0]) + a[1] * (org[1] + dest[1]) >
               a[0] * a[0] + org[0] * dest[0] + a[1] * a[1] + org[1] * dest[1];
    };
    const OrientedTri ownSide = s.shell_tri();
    const OrientedTri otherSide = s.shell_reverse().shell_tri();
    int result = 0;
    if (!is_outer_space(ownSide) && encroaches(ownSide)) result += 1;
    if (!is_outer_space(otherSide) && encroaches(otherSide)) result += 2;
    const bool splittable =
        m_nNoBisect == 0 || (m_nNoBisect == 1 && !is_outer_space(ownSide) && !is_outer_space(otherSide));
    // An edge that may not be split is not queued, yet the result still reports it. For results 2
    // and 3 the reversed edge is stored, so an encroaching vertex lies on the stored edge's own
    // side.
    if (result != 0 && splittable) {
        if (m_nVerbose > 2) {
            tri_message(3, "  Queueing encroached segment (%.12g, %.12g) (%.12g, %.12g).\n", org[0], org[1], dest[0],
                        dest[1]);
        }
        *static_cast<OrientedShellEdge*>(pool_alloc(m_badSegments)) = result == 1 ? s : s.shell_reverse();
    }
    return result;
}

}  // namespace tricore
