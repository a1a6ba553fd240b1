// Point location: the map from points to triangles, walking, sampling, and
// the seed point next to a given edge.

#include <cmath>
#include <utility>

#include "pool_layout.h"
#include "tri_message.h"

namespace tricore {

namespace {
double distance2(const double* a, const double* b) {
    const double dx = a[0] - b[0];
    const double dy = a[1] - b[1];
    return dx * dx + dy * dy;
}

// For p on the line through a and b: whether it lies between them.
bool strictly_between(const double* a, const double* b, const double* p) {
    return (a[0] < p[0]) == (p[0] < b[0]) && (a[1] < p[1]) == (p[1] < b[1]);
}
}  // namespace

void CTriangulator::map_points_to_triangles() {
    if (m_nVerbose) tri_message(3, "    Constructing mapping from points to triangles.\n");
    if (!m_bPslg) return;  // the point records have no triangle word
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        for (int k = 0; k < 3; ++k) {
            const OrientedTri t{tri, k};
            point_to_tri(t.org()) = t.encode();
        }
    }
}

// A walk with consistent predicates visits a triangle at most a few times;
// far more steps than triangles means the plain predicates contradicted
// each other, and the run ends instead of looping.
std::uint64_t CTriangulator::walk_step_cap() const {
    return 16 * static_cast<std::uint64_t>(m_triangles.items) + 1024;
}

// A point on a side exactly is inserted on it, and a point near a segment
// (within the tolerance) counts as on it: insertion then leaves it out and
// reports the segment. A point only near another side is inserted on it
// only when every triangle the split makes is counterclockwise, and never
// on a side of the hull or of the bounding box, where the split would dent
// the hull inwards. Otherwise it goes inside its triangle, which stays a
// valid (if thin) triangle.
bool CTriangulator::may_split_side(const OrientedTri& side, Point p, double orientation) {
    if (orientation == 0.0 || (m_bCheckSegments && has_shell(side))) return true;
    const OrientedTri across = side.sym();
    if (is_outer_space(across)) return false;
    const Point u = side.org();
    const Point v = side.dest();
    const Point c = side.apex();
    const Point d = across.apex();
    if (is_box_corner(c) || is_box_corner(d)) return false;
    return orientation_test(u, p, c) > 0.0 && orientation_test(p, v, c) > 0.0 && orientation_test(v, p, d) > 0.0 &&
           orientation_test(p, u, d) > 0.0;
}

LocateResult CTriangulator::walk_to_point(Point p, OrientedTri& t) {
    if (m_nVerbose > 2) tri_message(3, "  Searching for point (%.12g, %.12g).\n", p[0], p[1]);
    Point org = t.org();
    Point dest = t.dest();
    Point apex = t.apex();
    // The walk looks at the apex and the two sides ahead; a point at the
    // ends of the start side or on it is found here.
    if (same_point(org, p)) return LOC_ON_VERTEX;
    if (same_point(dest, p)) {
        t = t.lnext();
        return LOC_ON_VERTEX;
    }
    if (orientation_test(org, dest, p) == 0.0 && strictly_between(org, dest, p)) return LOC_ON_EDGE;
    const std::uint64_t cap = walk_step_cap();
    for (std::uint64_t step = 0;; ++step) {
        if (step > cap) {
            tri_message(3, "Internal error in walk_to_point():\n  Unable to locate point (%.12g, %.12g).\n", p[0],
                        p[1]);
            fail_run();
        }
        if (m_nVerbose > 2) {
            tri_message(3, "    At (%.12g, %.12g) (%.12g, %.12g) (%.12g, %.12g)\n", org[0], org[1], dest[0], dest[1],
                        apex[0], apex[1]);
        }
        if (same_point(apex, p)) {
            t = t.lprev();
            return LOC_ON_VERTEX;
        }
        const double destOrient = orientation_test(org, apex, p);
        const double orgOrient = orientation_test(apex, dest, p);
        bool moveLeft;
        if (destOrient > 0.0) {
            // Both sides face p. Past a few steps per triangle the choice
            // is random: a walk by a fixed rule can circle forever among
            // the bounding box's triangles or cocircular points.
            if (orgOrient <= 0.0) {
                moveLeft = true;
            } else if (step < 64) {
                moveLeft = (apex[0] - p[0]) * (dest[0] - org[0]) + (apex[1] - p[1]) * (dest[1] - org[1]) > 0.0;
            } else {
                moveLeft = random_choice(2) == 0;
            }
        } else if (orgOrient > 0.0) {
            moveLeft = false;
        } else {
            if (near_equal(destOrient, 0.0) && may_split_side(t.lprev(), p, destOrient)) {
                t = t.lprev();
                return LOC_ON_EDGE;
            }
            if (near_equal(orgOrient, 0.0) && may_split_side(t.lnext(), p, orgOrient)) {
                t = t.lnext();
                return LOC_ON_EDGE;
            }
            return LOC_INSIDE;
        }

        OrientedTri back;
        if (moveLeft) {
            back = t.lprev();
            dest = apex;
        } else {
            back = t.lnext();
            org = apex;
        }
        t = back.sym();
        if (is_outer_space(t)) {
            t = back;
            std::swap(org, dest);
            apex = t.apex();
            if (orientation_test(org, apex, p) < 0.0 && orientation_test(apex, dest, p) < 0.0) return LOC_OUTSIDE;
        } else {
            apex = t.apex();
        }
    }
}

LocateResult CTriangulator::locate_point(Point p, OrientedTri& t) {
    if (m_nVerbose > 2) {
        tri_message(3, "  Randomly sampling for a triangle near point (%.12g, %.12g).\n", p[0], p[1]);
    }
    double best = distance2(t.org(), p);
    if (m_nVerbose > 2) tri_message(3, "    Boundary triangle has origin (%.12g, %.12g).\n", t.org()[0], t.org()[1]);

    if (m_recentTri.tri && !m_recentTri.is_dead()) {
        const Point recentOrg = m_recentTri.org();
        if (same_point(recentOrg, p)) {
            t = m_recentTri;
            return LOC_ON_VERTEX;
        }
        const double distance = distance2(recentOrg, p);
        if (distance < best) {
            t = m_recentTri;
            best = distance;
            if (m_nVerbose > 2) {
                tri_message(3, "    Choosing recent triangle with origin (%.12g, %.12g).\n", recentOrg[0],
                            recentOrg[1]);
            }
        }
    }

    // More samples as the mesh grows: 11 samples^3 >= triangles.
    while (11LL * m_nSamples * m_nSamples * m_nSamples < m_triangles.items) ++m_nSamples;
    const long perBlockItems = m_triangles.itemsPerBlock;
    const long blocks = (m_triangles.maxItems + perBlockItems - 1) / perBlockItems;
    if (blocks > 0) {
        const long samplesPerBlock = 1 + m_nSamples / blocks;
        const long sampledBlocks = m_nSamples / samplesPerBlock;
        Word* block = m_triangles.firstBlock;
        for (long b = 0; b < sampledBlocks; ++b) {
            const long itemsHere = b == blocks - 1 ? m_triangles.maxItems - perBlockItems * b : perBlockItems;
            for (long s = 0; s < samplesPerBlock; ++s) {
                const unsigned index = random_choice(static_cast<unsigned>(itemsHere));
                const OrientedTri sample{first_item(block, m_triangles.alignBytes) +
                                             static_cast<std::ptrdiff_t>(index) * m_triangles.itemWords,
                                         0};
                if (sample.is_dead()) continue;
                const double distance = distance2(sample.org(), p);
                if (distance < best) {
                    t = sample;
                    best = distance;
                    if (m_nVerbose > 2) {
                        tri_message(3, "    Choosing triangle with origin (%.12g, %.12g).\n", sample.org()[0],
                                    sample.org()[1]);
                    }
                }
            }
            block = reinterpret_cast<Word*>(block[0]);
        }
    }

    const double ahead = orientation_test(t.org(), t.dest(), p);
    if (ahead < 0.0) {
        // Beyond a hull edge there is nothing to walk into; the walk still
        // finds p at one of its ends.
        if (is_outer_space(t.sym())) {
            return same_point(t.org(), p) || same_point(t.dest(), p) ? walk_to_point(p, t) : LOC_OUTSIDE;
        }
        t = t.sym();
    }
    return walk_to_point(p, t);
}

bool CTriangulator::seed_point_left_of(double out[2], int from, int to) {
    auto seed_in = [&](Point third, Point c1, Point c2) {
        out[0] = (2.0 * third[0] + c1[0] + c2[0]) / 4.0;
        out[1] = (2.0 * third[1] + c1[1] + c2[1]) / 4.0;
        return true;
    };
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        const Point c0 = word_point(tri[3]);
        const Point c1 = word_point(tri[4]);
        const Point c2 = word_point(tri[5]);
        const int m0 = point_marker(c0), m1 = point_marker(c1), m2 = point_marker(c2);
        // The corner opposite the edge counts twice.
        if (from == m1 && to == m2) return seed_in(c0, c1, c2);
        if (from == m2 && to == m0) return seed_in(c1, c2, c0);
        if (from == m0 && to == m1) return seed_in(c2, c0, c1);
    }

    // The edge was split by points on it or by crossing segments: use the
    // triangle on the left of its first piece, the shell edge that leaves
    // `from` in the direction of `to`.
    if (!m_bUseShellEdges) return false;
    Point toPoint = nullptr;
    traversal_init(m_points);
    for (Point p = point_traverse(); p && !toPoint; p = point_traverse()) {
        if (point_marker(p) == to) toPoint = p;
    }
    if (!toPoint) return false;
    OrientedShellEdge firstPiece;
    double bestCosine = 0.0;
    traversal_init(m_shellEdges);
    for (Word* shell = shell_edge_traverse(); shell; shell = shell_edge_traverse()) {
        for (int o = 0; o < 2; ++o) {
            const OrientedShellEdge s{shell, o};
            const Point start = s.shell_org();
            const Point end = s.shell_dest();
            if (point_marker(start) != from) continue;
            const double ux = end[0] - start[0], uy = end[1] - start[1];
            const double vx = toPoint[0] - start[0], vy = toPoint[1] - start[1];
            const double lengths = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
            if (lengths == 0.0) continue;
            const double cosine = (ux * vx + uy * vy) / lengths;
            // Collinear up to the rounding of points computed on the edge.
            if (std::fabs(ux * vy - uy * vx) <= 1e-6 * lengths && cosine > bestCosine) {
                bestCosine = cosine;
                firstPiece = s;
            }
        }
    }
    if (!firstPiece.shell) return false;
    // The triangle bonded to the reversed direction has its side running
    // from `from` along the piece.
    const OrientedTri left = firstPiece.shell_reverse().shell_tri();
    if (is_outer_space(left)) return false;
    return seed_in(left.apex(), left.org(), left.dest());
}

}  // namespace tricore
