// Consistency and Delaunay checks of a finished mesh, with the exact
// predicates on while they run. They only report.

#include <functional>

#include "exact_arithmetic_on.h"
#include "tri_message.h"

namespace tricore {

// Walks every triangle of a finished mesh and prints each broken rule it finds, leaving the
// records as they are. Both checks run alike: traversal_init rewinds a walk whose position the
// object holds, triangle_traverse hands out records until null, and sym() leads across each of the
// three sides. Faults are counted in horrors and printed even when m_bQuiet is set, which silences
// just the heading and the verdict of a mesh without faults.
void CTriangulator::check_consistency() {
    if (!m_bQuiet) tri_message(3, "  Checking consistency of mesh...\n");
    const ExactArithmeticOn exact(m_bNoExact);
    int horrors = 0;
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        const OrientedTri first{tri, 0};
        // Corners run counterclockwise, so the test must be positive; a flat triangle gives 0 and
        // is reported as inverted too.
        if (orientation_test(first.org(), first.dest(), first.apex()) <= 0.0) {
            tri_message(3, "  !! !! Inverted ");
            print_triangle(first);
            ++horrors;
        }
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{tri, k};
            const OrientedTri neighbour = side.sym();
            // Hull sides all lead to the one outer record, which can point back to a single side,
            // so the symmetry test below would fail for the others.
            if (is_outer_space(neighbour)) continue;
            const OrientedTri back = neighbour.sym();
            if (back != side) {
                tri_message(3, "  !! !! Asymmetric triangle-triangle bond:\n");
                if (back.tri == side.tri) tri_message(3, "   (Right triangle, wrong orientation)\n");
                tri_message(3, "    First ");
                print_triangle(side);
                tri_message(3, "    Second (nonreciprocating) ");
                print_triangle(neighbour);
                ++horrors;
            }
            // Two counterclockwise triangles run along their shared edge in opposite directions.
            // Points are compared by identity, not by coordinates. With a mutual bond the mismatch
            // is met from both triangles, so one bad edge adds 2 to horrors.
            if (neighbour.org() != side.dest() || neighbour.dest() != side.org()) {
                tri_message(3, "  !! !! Mismatched edge coordinates between two triangles:\n");
                tri_message(3, "    First mismatched ");
                print_triangle(side);
                tri_message(3, "    Second mismatched ");
                print_triangle(neighbour);
                ++horrors;
            }
        }
    }
    if (horrors == 0) {
        if (!m_bQuiet) tri_message(3, "  In my studied opinion, the mesh appears to be consistent.\n");
    } else if (horrors == 1) {
        tri_message(3, "  !! !! !! !! Precisely one festering wound discovered.\n");
    } else {
        tri_message(3, "  !! !! !! !! %d abominations witnessed.\n", horrors);
    }
}

void CTriangulator::check_delaunay_property() {
    if (!m_bQuiet) tri_message(3, "  Checking Delaunay property of mesh...\n");
    const ExactArithmeticOn exact(m_bNoExact);
    int horrors = 0;
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{tri, k};
            const OrientedTri neighbour = side.sym();
            // Each pair once, from the record lower in memory.
            if (is_outer_space(neighbour) || !std::less<const Word*>()(side.tri, neighbour.tri)) continue;
            const Point apex = side.apex();
            const Point farApex = neighbour.apex();
            // A bounding triangle has a null third corner, which gives the circle test nothing to
            // measure.
            if (!apex || !farApex) continue;
            // An edge held by a segment may stay although the circle test would reject it.
            if (m_bCheckSegments && has_shell(side)) continue;
            // Only a strictly positive result counts: with the edge (1,0) to (0,1) and the apexes
            // (0,0) and (1,1) all four points are cocircular, the result is 0 and either diagonal
            // is valid.
            if (incircle_test(side.org(), side.dest(), apex, farApex) > 0.0) {
                tri_message(3, "  !! !! Non-Delaunay pair of triangles:\n");
                tri_message(3, "    First non-Delaunay ");
                print_triangle(side);
                tri_message(3, "    Second non-Delaunay ");
                print_triangle(neighbour);
                ++horrors;
            }
        }
    }
    if (horrors == 0) {
        if (!m_bQuiet) {
            tri_message(3, "  By virtue of my perceptive intelligence, I declare the mesh Delaunay.\n");
        }
    } else if (horrors == 1) {
        tri_message(3, "  !! !! !! !! Precisely one terrifying transgression identified.\n");
    } else {
        tri_message(3, "  !! !! !! !! %d obscenities viewed with horror.\n", horrors);
    }
}

}  // namespace tricore
