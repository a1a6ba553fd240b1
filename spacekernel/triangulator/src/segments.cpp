// Input segments forced into the triangulation as shell edges: tracing
// along existing edges, splitting crossed segments, digging a missing
// segment in by edge flips (or, with switch s, by recursive midpoint
// splitting), and the shell around the convex hull.

#include <cmath>
#include <vector>

#include "tri_message.h"

namespace tricore {

// Forces required segments into a finished triangulation so that each becomes one or more shell
// edges. Each valid pair of endpoints is traced along existing edges from both ends; a gap that is
// left is closed by edge flips or, with m_bSplitSeg, by inserting midpoints. Crossed shell edges
// are split at a new point, and tracing goes on from there. The steps pass a triangle handle along
// whose origin is the last point reached, and they share the point-to-triangle records, the
// Steiner budget and the continuation counter. The hull is enclosed last, after the segments.
// Internal errors are handed up through the return values.
Point CTriangulator::new_point() {
    auto p = static_cast<Point>(pool_alloc(m_points));
    point_marker(p) = 0;
    // The record word is touched only in PSLG runs, here and wherever a new point is filed below.
    if (m_bPslg) point_to_tri(p) = 0;
    return p;
}

bool CTriangulator::near_zero(double value) const {
    // The comparison is strict: with a tolerance of 1e-9, 5e-10 counts as zero but 1e-9 itself
    // does not. Without a tolerance only an exact zero passes.
    return m_fEqualTol > 0.0 ? std::fabs(value) < m_fEqualTol : value == 0.0;
}

bool CTriangulator::triangle_with_origin(Point p, OrientedTri& t) {
    if (m_bPslg) {
        // The recorded triangle may have changed since: use it only while
        // it still has p as a corner.
        const OrientedTri recorded = OrientedTri::decode(point_to_tri(p));
        // Flips may have freed or rebuilt the recorded triangle, so a dead one is refused and a
        // live one is searched for p.
        if (recorded.tri && !recorded.is_dead()) {
            for (int k = 0; k < 3; ++k) {
                const OrientedTri side{recorded.tri, k};
                if (side.org() == p) {
                    t = side;
                    return true;
                }
            }
        }
    }
    // Without a usable record, locate p by a search that starts from a hull side. Only a hit on a
    // vertex counts, because callers go on to use t's origin as the point.
    t = outer_space().sym();
    return locate_point(p, t) == LOC_ON_VERTEX;
}

// The result starts where hullSide ends, so repeated calls walk once round the hull. hullSide must
// itself border outer space: its destination is then a hull point, and the turn is bound to meet
// outer space.
OrientedTri CTriangulator::next_hull_side(const OrientedTri& hullSide) const {
    // Turn clockwise about the destination until the side faces outer space.
    OrientedTri next = hullSide.lnext();
    while (!is_outer_space(next.sym())) next = next.sym().lnext();
    return next;
}

// A bad segment costs a warning and is skipped, while an internal error ends the whole insertion.
// The return value in a PSLG run is the count passed in, skipped segments included.
int CTriangulator::insert_input_segments(const std::vector<int>& segments, const std::vector<int>& markers,
                                         int count) {
    if (m_bPslg) {
        if (!m_bQuiet) tri_message(3, "Inserting segments into Delaunay triangulation.\n");
        if (count > 0) {
            if (m_nVerbose) tri_message(3, "  Inserting PSLG segments.\n");
            // Must come before the first segment, since the endpoint look-ups start from these
            // records. They are not rebuilt between segments; triangle_with_origin checks each one
            // instead.
            map_points_to_triangles();
        }
        // One past the last valid number: with first number 1 and 4 points it is 5, so 1 to 4 are
        // accepted.
        const int endNumber = m_nFirstNumber + m_nInPoints;
        // i counts from 1 for the messages, hence the shifted indices: segment 3 reads entries 4
        // and 5, and marker 2.
        for (int i = 1; i <= count; ++i) {
            const int end1 = segments[static_cast<std::size_t>(2 * i - 2)];
            const int end2 = segments[static_cast<std::size_t>(2 * i - 1)];
            const int marker = markers.empty() ? 0 : markers[static_cast<std::size_t>(i - 1)];
            if (end1 < m_nFirstNumber || end1 >= endNumber) {
                if (!m_bQuiet) tri_message(3, "Warning:  Invalid first endpoint of segment %d in %s.\n", i, "input");
                continue;
            }
            if (end2 < m_nFirstNumber || end2 >= endNumber) {
                if (!m_bQuiet) tri_message(3, "Warning:  Invalid second endpoint of segment %d in %s.\n", i, "input");
                continue;
            }
            const Point p1 = point_by_number(end1);
            const Point p2 = point_by_number(end2);
            // Two different numbers can still name coincident points. Such a segment has no
            // direction, so the orientation tests of the tracing could not steer by it.
            if (same_point(p1, p2)) {
                if (!m_bQuiet) tri_message(3, "Warning:  Endpoints of segment %d are coincident in %s.\n", i, "input");
                continue;
            }
            if (insertsegment(p1, p2, marker) == TRI_INTERNAL_ERROR) return TRI_INTERNAL_ERROR;
        }
    }
    if (m_bConvex || !m_bPslg) {
        if (m_nVerbose) tri_message(3, "  Enclosing convex hull with segments.\n");
        segment_convex_hull();
    }
    return m_bPslg ? count : 0;
}

// Returns 1 once the segment is in place, or TRI_INTERNAL_ERROR. A trace result of 0 means a gap
// is left, so any other result, success or error, is passed straight on.
int CTriangulator::insertsegment(Point p1, Point p2, int marker) {
    if (m_nVerbose > 1) {
        tri_message(3, "  Connecting (%.12g, %.12g) to (%.12g, %.12g).\n", p1[0], p1[1], p2[0], p2[1]);
    }
    auto find_end = [&](Point p, OrientedTri& t) {
        if (triangle_with_origin(p, t)) return true;
        tri_message(3, "Internal error in insertsegment():  Unable to locate PSLG point\n");
        tri_message(3, "  (%.12g, %.12g) in triangulation.\n", p[0], p[1]);
        return false;
    };

    OrientedTri start;
    if (!find_end(p1, start)) return internal_error();
    m_recentTri = start;
    int traced = trace_segment(start, p2, marker);
    if (traced != 0) return traced;
    // The trace may have covered part of the segment already; from here on p1 is the last point it
    // reached, and only the rest is still open.
    p1 = start.org();

    OrientedTri back;
    if (!find_end(p2, back)) return internal_error();
    // Tracing back from p2 shortens the gap from the other side, so the costlier flips or splits
    // have less to do.
    traced = trace_segment(back, p1, marker);
    if (traced != 0) return traced;
    p2 = back.org();

    if (m_bSplitSeg) return conformingedge(p1, p2, marker) == TRI_INTERNAL_ERROR ? internal_error() : 1;
    // Tracing from the far end may have split segments next to p1 and so
    // changed its triangles: turn toward p2 again.
    if (!find_end(p1, start)) return internal_error();
    traced = trace_segment(start, p2, marker);
    if (traced != 0) return traced;
    return force_segment_by_flips(start, p2, marker) == TRI_INTERNAL_ERROR ? internal_error() : 1;
}

// Returns 1 when p2 is reached and 0 when an edge without a shell blocks the way. On 0, t starts
// at the last point reached and t.lnext() is the blocking side, which is where
// force_segment_by_flips begins.
int CTriangulator::trace_segment(OrientedTri& t, Point p2, int marker) {
    for (;;) {
        const int direction = locate_direction(t, p2);
        if (direction == 3) {
            tri_message(3, "Internal error in trace_segment():\n  Tracing toward (%.12g, %.12g) left the mesh.\n",
                        p2[0], p2[1]);
            return internal_error();
        }
        // Both tests for p2 come before the collinear cases: p2 also lies on its own line, so
        // direction 1 or 2 would otherwise carry the trace past the end.
        if (same_point(t.dest(), p2)) {
            insert_shell_edge(t, marker);
            return 1;
        }
        if (same_point(t.apex(), p2)) {
            t = t.lprev();
            insert_shell_edge(t, marker);
            return 1;
        }
        if (direction == 1) {
            // The apex lies on the segment: continue from it.
            t = t.lprev();
            insert_shell_edge(t, marker);
        } else if (direction == 2) {
            // The destination lies on the segment.
            insert_shell_edge(t, marker);
            t = t.lnext();
        } else {
            OrientedTri crossing = t.lnext();
            if (!has_shell(crossing)) return 0;
            // Another segment crosses: split it and go on from the crossing.
            if (segmentintersection(crossing, crossing.tri_shell(), p2) == TRI_INTERNAL_ERROR) {
                return internal_error();
            }
            // crossing now runs from the new point back to t's old origin, so this marks the piece
            // just covered, and the trace continues from the new point.
            insert_shell_edge(crossing, marker);
            t = crossing;
        }
        // The counter is a member and is not reset here, so it adds up over calls instead of
        // bounding each trace by itself.
        if (++m_nRecursionCount > m_nMaxRecursion) {
            tri_message(3, "Internal error in trace_segment():\n  More than %d continuations of segment tracing.\n",
                        m_nMaxRecursion);
            return internal_error();
        }
    }
}

// Turns t about its origin until p2 lies between its two sides. Returns 0 for strictly between, 1
// for the apex on the line, 2 for the destination on it and 3 when the turn leaves the mesh. With
// p1 (0,0), destination (1,0) and apex (0,1), the point (2,3) gives right 3 and left -2, hence 0;
// (-1,2) gives left 1, so t turns counterclockwise.
int CTriangulator::locate_direction(OrientedTri& t, Point p2) {
    const Point p1 = t.org();
    double right = orientation_test(p1, t.dest(), p2);
    double left = orientation_test(p1, t.apex(), p2);
    // A turn about p1 passes each triangle once; more steps mean the plain
    // predicates contradicted each other.
    long stepsLeft = m_triangles.items + 3;
    auto step = [&](OrientedTri next) {
        t = next;
        return !is_outer_space(t) && --stepsLeft > 0;
    };
    if (left > 0.0 && right > 0.0 && is_outer_space(t.onext())) {
        // p2 lies beyond the apex, but the fan ends there: go round the
        // other way.
        do {
            if (!step(t.oprev())) return 3;
            // The old destination is the apex of the next triangle, so its test value is reused.
            // The other two loops carry a value over in the same way.
            left = right;
            right = orientation_test(p1, t.dest(), p2);
        } while (right < 0.0 || left > 0.0);
    } else if (left > 0.0) {
        while (left > 0.0) {
            if (!step(t.onext())) return 3;
            right = left;
            left = orientation_test(p1, t.apex(), p2);
        }
    } else {
        while (right < 0.0) {
            if (!step(t.oprev())) return 3;
            left = right;
            right = orientation_test(p1, t.dest(), p2);
        }
    }
    // The turns end with right >= 0 and left <= 0. A value near zero therefore puts that corner on
    // the ray toward p2, not on its extension behind p1.
    if (near_zero(left)) return 1;
    if (near_zero(right)) return 2;
    return 0;
}

// s is the crossed side, with the segment's near end e1 as its apex. On success s is changed to
// the side from the new point to e1, and both callers build on that.
int CTriangulator::segmentintersection(OrientedTri& s, const OrientedShellEdge& crossed, Point p2) {
    const Point torg = s.org();
    const Point tdest = s.dest();
    const Point e1 = s.apex();
    const double tx = tdest[0] - torg[0], ty = tdest[1] - torg[1];
    const double ex = p2[0] - e1[0], ey = p2[1] - e1[1];
    const double etx = torg[0] - p2[0], ety = torg[1] - p2[1];
    const double denominator = ty * ex - tx * ey;
    if (denominator == 0.0) {
        tri_message(3, "Internal error in segmentintersection():");
        tri_message(3, "  Attempt to find intersection of parallel segments.\n");
        return internal_error();
    }
    // Fraction of the way from torg to tdest. For torg (0,0), tdest (4,0), e1 (1,1) and p2 (1,-1)
    // the denominator is 8 and split is 2 / 8 = 0.25, which gives the point (1,0).
    const double split = (ey * etx - ex * ety) / denominator;
    const Point crossing = new_point();
    // The attributes follow the two coordinates in the point record and are interpolated by the
    // same fraction.
    for (int i = 0; i < 2 + m_nPointAttribs; ++i) crossing[i] = torg[i] + split * (tdest[i] - torg[i]);
    point_marker(crossing) = crossed.marker();
    if (m_nVerbose > 1) {
        tri_message(3, "  Splitting edge (%.12g, %.12g) (%.12g, %.12g) at (%.12g, %.12g).\n", torg[0], torg[1], tdest[0],
                    tdest[1], crossing[0], crossing[1]);
    }
    OrientedShellEdge cut = crossed;
    if (insert_point(crossing, s, &cut, 0, 0) != INS_DONE) {
        tri_message(3, "Internal error in segmentintersection():\n");
        tri_message(3, "  Failure to split a segment.\n");
        return internal_error();
    }
    // Counts down only while positive, so a budget of zero or below stays as it is.
    if (m_nSteinerLeft > 0) --m_nSteinerLeft;
    if (m_bPslg) point_to_tri(crossing) = s.encode();

    // Turn s to the side from the crossing toward e1.
    if (locate_direction(s, e1) == 3) {
        tri_message(3, "Internal error in segmentintersection():\n");
        tri_message(3, "  Topological inconsistency after splitting a segment.\n");
        return internal_error();
    }
    // The turn can stop with e1 at either end of its triangle's far side. onext makes the apex the
    // destination, so s points at e1 in both cases.
    if (s.apex() == e1) {
        s = s.onext();
    } else if (s.dest() != e1) {
        tri_message(3, "Internal error in segmentintersection():\n");
        tri_message(3, "  Topological inconsistency after splitting a segment.\n");
        return internal_error();
    }
    return 1;
}

// Digging: the side crossing the segment always has p1 as its apex; its
// flip joins p1 to the next point `far` beyond it. Each flip finishes one
// triangle on the left or the right of the segment, whose side back toward
// the earlier triangles is then made Delaunay again (restore_delaunay_fan).
int CTriangulator::force_segment_by_flips(OrientedTri& t, Point p2, int marker) {
    for (;;) {
        const Point p1 = t.org();
        OrientedTri crossing = t.lnext();
        bool crossedSegment = false;
        for (;;) {
            // A hull side has no triangle beyond it to flip with.
            if (is_outer_space(crossing.sym())) {
                tri_message(3, "Internal error in force_segment_by_flips():\n  Digging toward (%.12g, %.12g) left the mesh.\n",
                            p2[0], p2[1]);
                return internal_error();
            }
            flip_edge(crossing);  // now far -> p1, apex on the right
            const Point far = crossing.org();
            const OrientedTri leftFan = crossing.sym().lnext();  // far -> left point, apex p1
            if (same_point(far, p2)) break;
            // The sign tells which side of the segment far is on, and the next crossed side joins
            // far to the point opposite. With p1 (0,0), p2 (4,0) and far (2,1) the area is 4, so
            // far is on the left and digging goes on between it and the right point.
            const double area = orientation_test(p1, p2, far);
            if (near_equal(area, 0.0)) break;  // far lies on the segment
            OrientedTri next;
            if (area > 0.0) {
                next = crossing.lprev();
                restore_delaunay_fan(leftFan, true);
            } else {
                next = leftFan;
                restore_delaunay_fan(crossing, false);
            }
            crossing = next;
            // A side with a shell edge must not be flipped away, so it is tested before the loop
            // returns to flip_edge.
            if (has_shell(crossing)) {
                // Another segment crosses: split it there.
                if (segmentintersection(crossing, crossing.tri_shell(), p2) == TRI_INTERNAL_ERROR) {
                    return internal_error();
                }
                crossedSegment = true;
                break;
            }
        }

        insert_shell_edge(crossing, marker);  // between p1 and the point reached
        const Point reached = crossing.org();
        if (!crossedSegment) {
            // The flips that follow can change the triangles, so the edge is remembered by its
            // shell edge and not by a triangle handle.
            const OrientedShellEdge piece = crossing.tri_shell();
            restore_delaunay_fan(crossing.sym().lnext(), true);
            restore_delaunay_fan(crossing, false);
            // The shell edge keeps its sides through the flips.
            t = piece.shell_tri();
            if (t.org() != reached) t = t.sym();
        } else {
            t = crossing;
        }
        if (same_point(reached, p2)) return 1;
        // Existing edges may cover the next stretch. A result of 0 leaves t ready for another
        // round of digging.
        const int traced = trace_segment(t, p2, marker);
        if (traced != 0) return traced;
    }
}

// Checks the side opposite fan's origin and flips it if needed, using a stack in place of
// recursion. Hull sides and shell edges are left alone.
void CTriangulator::restore_delaunay_fan(const OrientedTri& t, bool leftSide) {
    std::vector<OrientedTri> pending{t};
    while (!pending.empty()) {
        const OrientedTri fan = pending.back();
        pending.pop_back();
        OrientedTri side = fan.lnext();
        const OrientedTri near = side.sym();
        if (is_outer_space(near) || has_shell(side)) continue;
        const Point org = fan.org(), dest = fan.dest(), apex = fan.apex();
        const Point farApex = near.apex();
        // The corner of the polygon on this side of the segment.
        const double corner = leftSide ? orientation_test(org, dest, farApex) : orientation_test(farApex, apex, org);
        // At a straight or reflex corner the flip would produce a flat or inverted triangle.
        if (corner <= 0.0) continue;
        // Digging can leave a flat or inverted triangle behind. It has to be flipped whatever the
        // in-circle test says, as that test presumes a counterclockwise triangle. Cocircular
        // points give 0 and stay unflipped.
        const bool nearInverted = orientation_test(near.org(), near.dest(), farApex) <= 0.0;
        if (!nearInverted && incircle_test(org, dest, apex, farApex) <= 0.0) continue;
        flip_edge(side);
        // Both new triangles have their origin at fan's origin again.
        pending.push_back(side.sym());
        pending.push_back(side.lnext());
    }
}

int CTriangulator::conformingedge(Point p1, Point p2, int marker) {
    if (m_nVerbose > 2) {
        tri_message(3, "Forcing segment into triangulation by recursive splitting:\n");
        tri_message(3, "  (%.12g, %.12g) (%.12g, %.12g)\n", p1[0], p1[1], p2[0], p2[1]);
    }
    Point middle = new_point();
    for (int i = 0; i < 2 + m_nPointAttribs; ++i) middle[i] = 0.5 * (p1[i] + p2[i]);
    point_marker(middle) = marker;
    OrientedTri located;  // none: search from the hull
    // With no shell edge passed, a point on a segment is reported as INS_ON_SEGMENT; the second
    // call then names the segment to be split.
    const InsertResult inserted = insert_point(middle, located, nullptr, 0, 0);
    if (inserted == INS_DUPLICATE) {
        if (m_nVerbose > 2) {
            tri_message(3, "  Segment intersects existing point (%.12g, %.12g).\n", middle[0], middle[1]);
        }
        // The existing vertex takes the place of the new point, so no Steiner point is used up.
        point_dealloc(middle);
        middle = located.org();
    } else {
        if (inserted == INS_ON_SEGMENT) {
            if (m_nVerbose > 2) tri_message(3, "  Two segments intersect at (%.12g, %.12g).\n", middle[0], middle[1]);
            OrientedShellEdge crossed = located.tri_shell();
            if (insert_point(middle, located, &crossed, 0, 0) != INS_DONE) {
                tri_message(3, "Internal error in conformingedge():\n");
                tri_message(3, "  Failure to split a segment.\n");
                return internal_error();
            }
        }
        if (m_nSteinerLeft > 0) --m_nSteinerLeft;
        if (m_bPslg) point_to_tri(middle) = located.encode();
    }

    for (const Point end : {p1, p2}) {
        OrientedTri from;
        if (!triangle_with_origin(middle, from)) {
            tri_message(3, "Internal error in conformingedge():\n  Unable to locate (%.12g, %.12g).\n", middle[0],
                        middle[1]);
            return internal_error();
        }
        const int traced = trace_segment(from, end, marker);
        if (traced == TRI_INTERNAL_ERROR) return internal_error();
        // Recursion starts from from.org(), not middle, because the trace may have advanced before
        // it was blocked.
        if (traced == 0 && conformingedge(from.org(), end, marker) == TRI_INTERNAL_ERROR) return internal_error();
    }
    return 1;
}

void CTriangulator::segment_convex_hull() {
    const OrientedTri start = outer_space().sym();
    if (!start.tri || is_outer_space(start)) return;
    OrientedTri hull = start;
    // hull equals start on entry, so the test has to come after the first step.
    do {
        insert_shell_edge(hull, 1);
        hull = next_hull_side(hull);
    } while (hull != start);
}

}  // namespace tricore
