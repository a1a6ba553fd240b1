// Local changes of the mesh: shell edges on triangle sides, edge flips,
// point insertion with Delaunay flips, cavity retriangulation and point
// deletion.
//
// A shell edge bonded to a triangle side runs opposite to it: for the side
// a -> b the shell edge in the triangle's slot has origin b and
// destination a.

#include "tri_message.h"

namespace tricore {

namespace {
void set_side_shell(const OrientedTri& side, const OrientedShellEdge& shell, Word* dummyShell) {
    if (shell.shell == dummyShell) {
        side.clear_tri_shell(dummyShell);
    } else {
        side.bond_tri_shell(shell);
    }
}
}  // namespace

void CTriangulator::insert_shell_edge(const OrientedTri& t, int mark) {
    const Point org = t.org();
    const Point dest = t.dest();
    if (point_marker(org) == 0) point_marker(org) = mark;
    if (point_marker(dest) == 0) point_marker(dest) = mark;
    OrientedShellEdge existing = t.tri_shell();
    if (existing.shell == m_dummyShell) {
        OrientedShellEdge created;
        make_shell_edge(created);
        created.set_shell_org(dest);
        created.set_shell_dest(org);
        t.bond_tri_shell(created);
        t.sym().bond_tri_shell(created.shell_reverse());
        created.marker() = mark;
        if (m_nVerbose > 2) {
            tri_message(3, "  Inserting new ");
            print_shell_edge(created);
        }
    } else if (existing.marker() == 0) {
        existing.marker() = mark;
    }
}

void CTriangulator::flip_edge(OrientedTri& t) {
    const Point right = t.org();
    const Point left = t.dest();
    const Point bottom = t.apex();
    const OrientedTri top = t.sym();
    const Point far = top.apex();

    const OrientedTri topLeft = top.lprev().sym();
    const OrientedTri topRight = top.lnext().sym();
    const OrientedTri bottomLeft = t.lnext().sym();
    const OrientedTri bottomRight = t.lprev().sym();
    OrientedShellEdge topLeftShell, topRightShell, bottomLeftShell, bottomRightShell;
    if (m_bCheckSegments) {
        topLeftShell = top.lprev().tri_shell();
        topRightShell = top.lnext().tri_shell();
        bottomLeftShell = t.lnext().tri_shell();
        bottomRightShell = t.lprev().tri_shell();
    }

    // Turn the quadrilateral a quarter turn counterclockwise.
    t.lnext().bond(bottomRight);
    t.lprev().bond(topRight);
    top.lnext().bond(topLeft);
    top.lprev().bond(bottomLeft);
    if (m_bCheckSegments) {
        set_side_shell(t.lnext(), bottomRightShell, m_dummyShell);
        set_side_shell(t.lprev(), topRightShell, m_dummyShell);
        set_side_shell(top.lnext(), topLeftShell, m_dummyShell);
        set_side_shell(top.lprev(), bottomLeftShell, m_dummyShell);
    }
    t.set_org(far);
    t.set_dest(bottom);
    t.set_apex(right);
    top.set_org(bottom);
    top.set_dest(far);
    top.set_apex(left);
    if (m_nVerbose > 2) {
        tri_message(3, "  Edge flip results in left ");
        print_triangle(top);
        tri_message(3, "  and right ");
        print_triangle(t);
    }
}

void CTriangulator::copy_triangle_values(const OrientedTri& from, const OrientedTri& to) {
    for (int i = 0; i < attribute_slots(); ++i) tri_attribute(to, i) = tri_attribute(from, i);
    if (m_bVarArea) area_bound(to) = area_bound(from);
}

// `to` takes over the outer neighbour and the shell edge of side `from`.
void CTriangulator::move_outer_side(const OrientedTri& from, const OrientedTri& to) {
    const OrientedTri neighbour = from.sym();
    const OrientedShellEdge shell = m_bCheckSegments ? from.tri_shell() : OrientedShellEdge{m_dummyShell, 0};
    to.bond(neighbour);
    if (m_bCheckSegments) set_side_shell(to, shell, m_dummyShell);
}

// A flip during insertion also evens out the two triangles' values.
void CTriangulator::flip_with_averaging(OrientedTri& t) {
    const OrientedTri top = t.sym();
    flip_edge(t);
    for (int i = 0; i < attribute_slots(); ++i) {
        const double mean = 0.5 * (tri_attribute(t, i) + tri_attribute(top, i));
        tri_attribute(t, i) = tri_attribute(top, i) = mean;
    }
    if (m_bVarArea) {
        const double a = area_bound(t);
        const double b = area_bound(top);
        const double bound = (a <= 0.0 || b <= 0.0) ? -1.0 : 0.5 * (a + b);
        area_bound(t) = area_bound(top) = bound;
    }
}

// Splits the triangle of `located` (a -> b, apex c) into three at p. On
// return `located` is the side a -> b with apex p.
void CTriangulator::split_inside(Point p, const OrientedTri& located) {
    const Point a = located.org();
    const Point b = located.dest();
    const Point c = located.apex();
    OrientedTri right, left;
    make_triangle(right);
    make_triangle(left);
    copy_triangle_values(located, right);
    copy_triangle_values(located, left);
    right.set_org(b);
    right.set_dest(c);
    right.set_apex(p);
    left.set_org(c);
    left.set_dest(a);
    left.set_apex(p);
    move_outer_side(located.lnext(), right);
    move_outer_side(located.lprev(), left);
    located.set_apex(p);
    located.lnext().bond(right.lprev());
    located.lprev().bond(left.lnext());
    right.lnext().bond(left.lprev());
    if (m_bCheckSegments) {
        located.lnext().clear_tri_shell(m_dummyShell);
        located.lprev().clear_tri_shell(m_dummyShell);
    }
    if (m_nVerbose > 2) {
        tri_message(3, "  Updating top ");
        print_triangle(located);
        tri_message(3, "  Creating left ");
        print_triangle(left);
        tri_message(3, "  Creating right ");
        print_triangle(right);
    }
}

// Splits the triangle of `located` (a -> b, apex c) and the one across, if
// any, at p on the edge a -b. On return `located` is the new side b -> c
// with apex p, the start of the circling about p.
void CTriangulator::split_on_edge(Point p, OrientedTri& located, OrientedShellEdge* split, LocateResult where) {
    const Point a = located.org();
    const Point b = located.dest();
    const Point c = located.apex();
    const OrientedTri across = located.sym();
    const bool hasAcross = !is_outer_space(across) && where == LOC_ON_EDGE;

    OrientedTri newRight;
    make_triangle(newRight);
    copy_triangle_values(located, newRight);
    newRight.set_org(p);
    newRight.set_dest(b);
    newRight.set_apex(c);
    move_outer_side(located.lnext(), newRight.lnext());
    located.set_dest(p);
    located.lnext().bond(newRight.lprev());
    if (m_bCheckSegments) located.lnext().clear_tri_shell(m_dummyShell);

    OrientedTri newAcross;
    if (hasAcross) {
        const Point d = across.apex();
        make_triangle(newAcross);
        copy_triangle_values(across, newAcross);
        newAcross.set_org(p);
        newAcross.set_dest(a);
        newAcross.set_apex(d);
        move_outer_side(across.lnext(), newAcross.lnext());
        across.set_dest(p);
        across.lnext().bond(newAcross.lprev());
        if (m_bCheckSegments) across.lnext().clear_tri_shell(m_dummyShell);
        located.bond(newAcross);
        newRight.bond(across);
    } else {
        newRight.dissolve(m_dummyTri);
        ++m_nHullSize;
    }

    if (split) {
        // Cut the shell edge at p: it keeps its origin u, a new shell edge
        // covers p -> v and takes over the continuation beyond v.
        const OrientedShellEdge cut = *split;
        const Point u = cut.shell_org();
        const Point v = cut.shell_dest();
        const OrientedShellEdge beyondV = cut.shell_reverse().shell_link();
        OrientedShellEdge rest;
        make_shell_edge(rest);
        rest.set_shell_org(p);
        rest.set_shell_dest(v);
        rest.marker() = cut.marker();
        cut.set_shell_dest(p);
        cut.shell_reverse().bond_shells(rest);
        if (beyondV.shell != m_dummyShell) rest.shell_reverse().bond_shells(beyondV);

        auto attach = [&](const OrientedTri& side) {
            const OrientedShellEdge piece = (side.org() == u || side.dest() == u) ? cut : rest;
            side.bond_tri_shell(piece.shell_org() == side.dest() ? piece : piece.shell_reverse());
        };
        attach(located);
        attach(newRight);
        if (hasAcross) {
            attach(across);
            attach(newAcross);
        }
    }

    if (m_nVerbose > 2) {
        tri_message(3, "  Updating bottom left ");
        print_triangle(located);
        if (hasAcross) {
            tri_message(3, "  Updating top left ");
            print_triangle(across);
            tri_message(3, "  Creating top right ");
            print_triangle(newAcross);
        }
        tri_message(3, "  Creating bottom right ");
        print_triangle(newRight);
    }
    located = newRight.lnext();
}

// Circles about p over the edges opposite it, flipping those that are not
// locally Delaunay. `start` (an edge with apex p) must be the first edge
// counterclockwise after the hull when p lies on the hull. On return it is a
// side with origin p.
InsertResult CTriangulator::restore_delaunay_around(Point p, OrientedTri& start, int segmentFlaws,
                                                    int triangleFlaws) {
    InsertResult result = INS_DONE;
    OrientedTri edge = start;
    const Point firstRight = edge.org();
    for (;;) {
        const Point right = edge.org();
        const Point left = edge.dest();
        bool doFlip = false;
        if (m_bCheckSegments && has_shell(edge)) {
            if (segmentFlaws && test_encroachment(edge.tri_shell()) > 0) result = INS_ENCROACHES;
        } else {
            const OrientedTri across = edge.sym();
            if (!is_outer_space(across)) {
                const Point far = across.apex();
                if (is_box_corner(left)) {
                    doFlip = orientation_test(p, right, far) > 0.0;
                } else if (is_box_corner(right)) {
                    doFlip = orientation_test(far, left, p) > 0.0;
                } else if (!is_box_corner(far)) {
                    doFlip = incircle_test(left, p, right, far) > 0.0;
                }
            }
        }
        if (doFlip) {
            flip_with_averaging(edge);
            edge = edge.lprev();
            continue;
        }
        if (triangleFlaws) test_triangle_quality(edge);
        const OrientedTri next = edge.lnext().sym();
        if (is_outer_space(next)) break;
        edge = next.lnext();
        if (edge.org() == firstRight) break;
    }
    start = edge.lprev();
    return result;
}

InsertResult CTriangulator::insert_point(Point p, OrientedTri& t, OrientedShellEdge* split, int segmentFlaws,
                                         int triangleFlaws) {
    if (m_nVerbose > 1) tri_message(3, "  Inserting (%.12g, %.12g).\n", p[0], p[1]);
    OrientedTri located;
    LocateResult where;
    if (split) {
        located = t;
        where = LOC_ON_EDGE;
    } else if (!t.tri) {
        located = outer_space().sym();
        where = locate_point(p, located);
    } else {
        located = t;
        where = walk_to_point(p, located);
    }

    if (where == LOC_ON_VERTEX) {
        t = m_recentTri = located;
        return INS_DUPLICATE;
    }
    if ((where == LOC_ON_EDGE || where == LOC_OUTSIDE) && m_bCheckSegments && !split) {
        const OrientedShellEdge broken = located.tri_shell();
        if (broken.shell != m_dummyShell) {
            if (segmentFlaws) {
                const bool splittable =
                    m_nNoBisect == 0 ||
                    (m_nNoBisect == 1 && where == LOC_ON_EDGE && !is_outer_space(located.sym()));
                if (splittable) *static_cast<OrientedShellEdge*>(pool_alloc(m_badSegments)) = broken;
            }
            t = m_recentTri = located;
            return INS_ON_SEGMENT;
        }
    }

    // A point outside is taken as lying on the boundary edge found.
    if (where == LOC_INSIDE) {
        split_inside(p, located);
    } else {
        split_on_edge(p, located, split, where);
    }
    const InsertResult result = restore_delaunay_around(p, located, segmentFlaws, triangleFlaws);
    t = m_recentTri = located;
    return result;
}

// The fan of triangles about the origin d of `first` up to `last` (edges - 1
// triangles with the outer vertices v0 = dest(first) .. v(edges-1) =
// apex(last)) becomes the Delaunay triangulation of the polygon v0 ..
// v(edges-1) plus, with doFlip, the single fan triangle (d, v0, v(edges-1)),
// returned in `last` as the side d -> v0. Without doFlip the fan is left as
// two triangles about the chosen vertex.
void CTriangulator::triangulate_polygon(OrientedTri& first, OrientedTri& last, int edges, int doFlip,
                                        int triangleFlaws) {
    const Point leftBase = last.apex();
    const Point rightBase = first.dest();
    if (m_nVerbose > 2) {
        tri_message(3, "  Triangulating interior polygon at edge\n");
        tri_message(3, "    (%.12g, %.12g) (%.12g, %.12g)\n", leftBase[0], leftBase[1], rightBase[0], rightBase[1]);
    }
    OrientedTri candidate = first.onext();
    OrientedTri bestEdge = candidate;
    Point best = candidate.dest();
    int bestNumber = 1;
    for (int i = 2; i <= edges - 2; ++i) {
        candidate = candidate.onext();
        const Point vertex = candidate.dest();
        if (incircle_test(leftBase, rightBase, best, vertex) > 0.0) {
            bestEdge = candidate;
            best = vertex;
            bestNumber = i;
        }
    }
    if (m_nVerbose > 2) tri_message(3, "    Connecting edge to (%.12g, %.12g)\n", best[0], best[1]);

    OrientedTri leftFan = first;
    if (bestNumber > 1) {
        leftFan = bestEdge.oprev();
        triangulate_polygon(first, leftFan, bestNumber + 1, 1, triangleFlaws);
    }
    if (bestNumber < edges - 2) {
        OrientedTri rightFan = last;
        triangulate_polygon(bestEdge, rightFan, edges - bestNumber, 1, triangleFlaws);
    }
    if (doFlip) {
        OrientedTri diagonal = leftFan.lprev();
        flip_edge(diagonal);
        if (triangleFlaws) test_triangle_quality(diagonal);
        last = diagonal.sym().lprev();
    } else {
        last = leftFan;
    }
}

void CTriangulator::delete_point(OrientedTri& t) {
    const Point deleted = t.org();
    if (m_nVerbose > 1) tri_message(3, "  Deleting (%.12g, %.12g).\n", deleted[0], deleted[1]);
    int degree = 0;
    OrientedTri around = t;
    do {
        ++degree;
        around = around.onext();
    } while (around != t);

    if (degree > 3) {
        OrientedTri first = t.onext();
        OrientedTri last = t.oprev();
        triangulate_polygon(first, last, degree, 0, m_nNoBisect == 0);
    }
    // Three triangles remain about the point: t's and the two beside it.
    const OrientedTri leftTri = t.onext();
    const OrientedTri rightTri = t.oprev();
    const Point neighbour = rightTri.dest();
    move_outer_side(rightTri.lnext(), t);
    move_outer_side(leftTri.lnext(), t.lprev());
    t.set_org(neighbour);
    if (m_nNoBisect == 0) test_triangle_quality(t);
    triangle_dealloc(leftTri.tri);
    triangle_dealloc(rightTri.tri);
    point_dealloc(deleted);
}

}  // namespace tricore
