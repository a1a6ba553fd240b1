// Delaunay refinement: encroached shell edges are split (near a vertex
// shared with another segment, on concentric shells of power-of-two radii),
// and bad triangles get a point at their circumcentre, worst first, until
// the mesh is good or the allowance of added points is used up.

#include <cmath>

#include "tri_message.h"

namespace tricore {

namespace {
// A new point closer than this to a segment end in both coordinates cannot
// be told apart from it: the fixed precision limit of segment splitting.
constexpr double kSplitPrecision = 1e-7;
}  // namespace

// Shared ending of the precision messages in repairencs and split_bad_triangle.
void CTriangulator::precision_hint() {
    tri_message(3, "Try increasing the area criterion and/or reducing the minimum\n");
    tri_message(3, "  allowable angle so that tiny triangles are not created.\n");
}

// Writes the circumcentre to centre and its position relative to org in xi and eta, measured along
// org to dest and org to apex. The result names the shortest edge: 0 for dest to apex, 1 for apex
// to org, 2 for org to dest. The corners must not be collinear, as their doubled area is a
// divisor.
int CTriangulator::circumcentre_of(Point org, Point dest, Point apex, double* centre, double& xi, double& eta) {
    ++m_nCircumcenterCount;
    const double xdo = dest[0] - org[0], ydo = dest[1] - org[1];
    const double xao = apex[0] - org[0], yao = apex[1] - org[1];
    const double dodist = xdo * xdo + ydo * ydo;
    const double aodist = xao * xao + yao * yao;
    double denominator;
    if (m_bNoExact) {
        denominator = 0.5 / (xdo * yao - xao * ydo);
    } else {
        // The orientation test takes the place of the plain cross product, which loses accuracy
        // for nearly flat triangles.
        denominator = 0.5 / orientation_test(dest, apex, org);
        --m_nOrientCount;  // not one of the mesh's orientation tests
    }
    // For (0,0), (2,0), (0,2) both squared lengths are 4 and the denominator is 0.125, so dx = dy
    // = 1 and the centre is (1,1). Then xi = eta = 0.5, half of each edge vector.
    const double dx = -(ydo * aodist - yao * dodist) * denominator;
    const double dy = (xdo * aodist - xao * dodist) * denominator;
    centre[0] = org[0] + dx;
    centre[1] = org[1] + dy;
    xi = (dx * yao - xao * dy) * (2.0 * denominator);
    eta = (xdo * dy - dx * ydo) * (2.0 * denominator);

    const double xda = apex[0] - dest[0], yda = apex[1] - dest[1];
    const double dadist = xda * xda + yda * yda;
    // Ties go against dest to apex, and between the other two in favour of apex to org. In the
    // example above the squares are 4, 4 and 8, so the result is 1.
    if (dodist <= dadist || aodist <= dadist) return aodist <= dodist ? 1 : 2;
    return 0;
}

// Adds to m_badSegments without clearing it, so the pool must be initialised beforehand.
// Orientation 0 is enough, because test_encroachment looks at both sides.
void CTriangulator::queue_encroached_segments() {
    traversal_init(m_shellEdges);
    for (Word* shell = shell_edge_traverse(); shell; shell = shell_edge_traverse()) {
        test_encroachment(OrientedShellEdge{shell, 0});
    }
}

// Needs the bad triangle pool and emptied queues, since test_triangle_quality appends to them.
void CTriangulator::queue_bad_triangles() {
    if (m_nVerbose) tri_message(3, "  Making a list of bad triangles.\n");
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) test_triangle_quality(OrientedTri{tri, 0});
}

// Segments are repaired first, then bad triangles are split worst first, with newly encroached
// segments handled between them. m_nSteinerLeft limits the added points: zero stops the work, and
// a negative value means no limit because it is never counted down. Returns 1, or the result of
// internal_error when a repair fails.
int CTriangulator::refine_quality() {
    if (!m_bQuiet) tri_message(3, "Adding Steiner points to enforce quality.\n");
    pool_init(m_badSegments, static_cast<int>(sizeof(OrientedShellEdge)), 252, POOL_POINTER_WORDS, 0);
    if (m_nVerbose) tri_message(3, "  Looking for encroached segments.\n");
    queue_encroached_segments();
    if (m_nVerbose && m_badSegments.items > 0) tri_message(3, "  Splitting encroached segments.\n");
    // repairencs itself retests just the two halves of a split edge, so the whole mesh is scanned
    // again until no encroached edge is found or the allowance is gone.
    while (m_badSegments.items > 0 && m_nSteinerLeft != 0) {
        if (repairencs(0) == TRI_INTERNAL_ERROR) return internal_error();
        queue_encroached_segments();
    }

    if (m_fMinAngle > 0.0 || m_bVarArea || m_bFixedArea) {
        pool_init(m_badTriangles, static_cast<int>(sizeof(BadTriangle)), 4092, POOL_POINTER_WORDS, 0);
        // The order matters: the queues must be reset before the scan appends to them.
        empty_bad_triangle_queues();
        queue_bad_triangles();
        if (m_nVerbose) tri_message(3, "  Splitting bad triangles.\n");
        while (m_nSteinerLeft != 0) {
            BadTriangle* worst = next_bad_triangle();
            if (!worst) break;
            split_bad_triangle(worst);
            // Encroached segments are cleared before the next triangle is taken, as a rejected
            // circumcentre relies on them being split instead.
            if (m_badSegments.items > 0 && repairencs(1) == TRI_INTERNAL_ERROR) return internal_error();
        }
    }

    // Segments left over with points still allowed cannot get here, so the warning concerns an
    // exhausted allowance.
    if (!m_bQuiet && m_badSegments.items > 0 && m_nSteinerLeft == 0) {
        tri_message(3, "\nWarning:  I ran out of Steiner points, but the mesh has\n");
        if (m_badSegments.items == 1) {
            tri_message(3, "  an encroached segment, and therefore might not be truly\n");
        } else {
            tri_message(3, "  %ld encroached segments, and therefore might not be truly\n", m_badSegments.items);
        }
        tri_message(3, "  Delaunay.  If the Delaunay property is important to you,\n");
        tri_message(3, "  try increasing the number of Steiner points (controlled by\n");
        tri_message(3, "  the -S switch) slightly and try again.\n\n");
    }
    return 1;
}

// Splits queued segments until none remain or the allowance is gone. flaws is handed to
// insert_point for both of its last arguments: 0 in the first phase, 1 once bad triangles are
// being split.
int CTriangulator::repairencs(int flaws) {
    // Retesting the halves can queue new entries during the walk, so the pool is walked again
    // until it is empty.
    while (m_badSegments.items > 0 && m_nSteinerLeft != 0) {
        traversal_init(m_badSegments);
        for (OrientedShellEdge* entry = bad_segment_traverse(); entry && m_nSteinerLeft != 0;
             entry = bad_segment_traverse()) {
            // Copied first, because the entry goes back to the pool on the next line.
            const OrientedShellEdge s = *entry;
            bad_segment_dealloc(entry);
            // The shell edge may have been deleted since it was queued.
            if (s.is_dead()) continue;

            const Point org = s.shell_org();
            const Point dest = s.shell_dest();
            // Is either end shared with another segment? Look at the other
            // sides of the triangles along the shell edge (each runs
            // opposite to the shell edge's direction bonded to it).
            bool orgShared = false, destShared = false;
            const OrientedTri own = s.shell_tri();  // dest -> org
            if (!is_outer_space(own)) {
                // own runs from dest to org, so its next side starts at org and its previous side
                // ends at dest. For the other triangle below the roles are swapped.
                if (has_shell(own.lnext())) orgShared = true;
                if (has_shell(own.lprev())) destShared = true;
            }
            const OrientedTri other = s.shell_reverse().shell_tri();  // org -> dest
            if (!is_outer_space(other)) {
                if (has_shell(other.lnext())) destShared = true;
                if (has_shell(other.lprev())) orgShared = true;
            }

            double split = 0.5;
            // With both ends shared, or neither, the edge is halved. If both were shared, each
            // half keeps just one of those ends, and later splits use the shells.
            if (orgShared != destShared) {
                const double length = std::hypot(dest[0] - org[0], dest[1] - org[1]);
                // Finds the power of two within a factor of root 2 of the length and cuts at half
                // of it from the shared end. Length 10 gives 8, so split is 0.4 and the cut lies 4
                // from org, or 0.6 if dest is the shared end. Segments meeting at a vertex are
                // thus cut at matching radii and stop encroaching upon each other in turn.
                double shell = 1.0;
                while (length > std::sqrt(2.0) * shell) shell *= 2.0;
                while (length < (std::sqrt(2.0) / 2.0) * shell) shell *= 0.5;
                split = shell / (2.0 * length);
                if (destShared) split = 1.0 - split;
            }

            const Point middle = new_point();
            // Attributes follow the two coordinates in the point record, so one loop interpolates
            // both.
            for (int i = 0; i < 2 + m_nPointAttribs; ++i) middle[i] = (1.0 - split) * org[i] + split * dest[i];
            point_marker(middle) = s.marker();
            if (m_nVerbose > 1) {
                tri_message(3, "  Splitting edge (%.12g, %.12g) (%.12g, %.12g) at (%.12g, %.12g).\n", org[0], org[1],
                            dest[0], dest[1], middle[0], middle[1]);
            }
            auto indistinct = [&](Point end) {
                return std::fabs(middle[0] - end[0]) < kSplitPrecision && std::fabs(middle[1] - end[1]) < kSplitPrecision;
            };
            // Going on with a point that coincides with an end would split ever shorter edges
            // without progress.
            if (indistinct(org) || indistinct(dest)) {
                tri_message(3, "Error:  Ran out of precision at (%.12g, %.12g).\n", middle[0], middle[1]);
                tri_message(3, "I attempted to split a segment to a smaller size than can\n");
                tri_message(3, "  be accommodated by the finite precision of floating point\n");
                tri_message(3, "  arithmetic.\n");
                precision_hint();
                return internal_error();
            }

            // The insertion starts at a triangle that has this edge as a side. On the hull one
            // side is outer space, so the other one is used.
            OrientedTri located = is_outer_space(own) ? other : own;
            // insert_point receives a pointer to this copy, leaving s as it was for the retest at
            // the end.
            OrientedShellEdge cut = s;
            const InsertResult inserted = insert_point(middle, located, &cut, flaws, flaws);
            // Encroaching on another segment is acceptable here, since the point has to go in
            // anyway. The remaining results mean that the segment was not split.
            if (inserted != INS_DONE && inserted != INS_ENCROACHES) {
                tri_message(3, "Internal error in repairencs():\n");
                tri_message(3, "  Failure to split a segment.\n");
                return internal_error();
            }
            if (m_bPslg) point_to_tri(middle) = located.encode();
            if (m_nSteinerLeft > 0) --m_nSteinerLeft;
            // The shell edge now ends at the new point; its other half
            // continues beyond it.
            test_encroachment(s);
            test_encroachment(s.shell_reverse().shell_link());
        }
    }
    // The pool is reset only when empty; entries left by an exhausted allowance are kept for the
    // closing warning in refine_quality.
    if (m_badSegments.items == 0) pool_restart(m_badSegments);
    return 1;
}

// Takes an entry already unlinked by next_bad_triangle, tries to insert the circumcentre, and
// frees the entry whatever the outcome.
void CTriangulator::split_bad_triangle(BadTriangle* entry) {
    OrientedTri t = entry->tri;
    const Point org = entry->org;
    const Point dest = entry->dest;
    const Point apex = entry->apex;
    // Earlier insertions may have removed or reshaped the triangle, or reused its record.
    // Comparing the corners with those saved at queueing skips such outdated entries.
    if (!t.is_dead() && t.org() == org && t.dest() == dest && t.apex() == apex) {
        if (m_nVerbose > 1) {
            tri_message(3, "  Splitting this triangle at its circumcenter:\n");
            tri_message(3, "    (%.12g, %.12g) (%.12g, %.12g) (%.12g, %.12g)\n", org[0], org[1], dest[0], dest[1], apex[0],
                        apex[1]);
        }
        bool errorFlag = false;
        auto on_vertex_warning = [&](Point p) {
            // In quiet mode errorFlag stays false, which also suppresses the longer explanation
            // below.
            if (m_bQuiet) return;
            tri_message(3, "Warning:  New point (%.12g, %.12g) falls on existing vertex.\n", p[0], p[1]);
            errorFlag = true;
        };
        const Point centre = new_point();
        double xi = 0, eta = 0;
        const int shortest = circumcentre_of(org, dest, apex, centre, xi, eta);
        // For tiny triangles rounding can put the centre exactly on a corner, so this is caught
        // before the mesh is touched.
        if (same_point(centre, org) || same_point(centre, dest) || same_point(centre, apex)) {
            on_vertex_warning(centre);
            point_dealloc(centre);
        } else {
            for (int i = 2; i < 2 + m_nPointAttribs; ++i) {
                // Linear interpolation over the triangle's plane. The centre of an obtuse triangle
                // lies outside it, so the values can go beyond those at the corners.
                centre[i] = org[i] + xi * (dest[i] - org[i]) + eta * (apex[i] - org[i]);
            }
            // Turns t so that its base is the shortest edge; for 2 it already is. The angle
            // opposite that edge is acute, so the circumcentre lies on the triangle's side of it,
            // which gives the search a valid start.
            if (shortest == 0) {
                t = t.lnext();
            } else if (shortest == 1) {
                t = t.lprev();
            }
            // No segment is being split, hence the null pointer. t is updated by the call and
            // afterwards serves as a handle at the new point.
            switch (insert_point(centre, t, nullptr, 1, 1)) {
            case INS_DONE:
                if (m_bPslg) point_to_tri(centre) = t.encode();
                // The allowance is charged just for a point that stays; the other outcomes leave
                // it unchanged.
                if (m_nSteinerLeft > 0) --m_nSteinerLeft;
                break;
            case INS_ENCROACHES:
                // The encroached segments are split instead.
                delete_point(t);
                break;
            case INS_ON_SEGMENT: point_dealloc(centre); break;
            case INS_DUPLICATE:
                on_vertex_warning(centre);
                point_dealloc(centre);
                break;
            }
        }
        if (errorFlag) {
            if (m_nVerbose) {
                tri_message(3, "  The new point is at the circumcenter of triangle\n");
                tri_message(3, "    (%.12g, %.12g) (%.12g, %.12g) (%.12g, %.12g)\n", org[0], org[1], dest[0], dest[1],
                            apex[0], apex[1]);
            }
            tri_message(3, "This probably means that I am trying to refine triangles\n");
            tri_message(3, "  to a smaller size than can be accommodated by the finite\n");
            tri_message(3, "  precision of floating point arithmetic.  (You can be\n");
            tri_message(3, "  sure of this if I fail to terminate.)\n");
            precision_hint();
        }
    }
    pool_dealloc(m_badTriangles, entry);
}

}  // namespace tricore
