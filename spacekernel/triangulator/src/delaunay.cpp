// The construction dispatcher and the removal of the bounding triangles
// that the divide-and-conquer and sweepline constructions leave around the
// hull.

#include "exact_arithmetic_on.h"
#include "tri_message.h"

namespace tricore {

int CTriangulator::build_delaunay() {
    m_nTriAttribs = 0;
    init_tri_shell_pools();
    if (!m_bQuiet) {
        tri_message(3, "%s", m_bIncremental  ? "Constructing Delaunay triangulation by incremental method.\n"
                             : m_bSweepline ? "Constructing Delaunay triangulation by sweepline method.\n"
                                            : "Constructing Delaunay triangulation by divide-and-conquer method.\n");
    }
    // Plain floating-point predicates can contradict each other on nearly
    // cocircular or collinear points and leave a mesh that is not Delaunay
    // or not even valid; the adaptive ones cost little where they are not
    // needed. At tolerance 0 they are exact.
    const ExactArithmeticOn exact(m_bNoExact);
    if (m_bIncremental) return build_incremental();
    if (m_bSweepline) return build_sweepline();
    return build_divide_and_conquer();
}

// The bounding triangles form a ring around the hull; `startGhost` is one of
// them, oriented with its origin at its hull edge's origin and its
// destination at the missing corner.
int CTriangulator::remove_ghosts(OrientedTri& startGhost) {
    if (m_nVerbose) tri_message(3, "  Removing ghost triangles.\n");
    // Point location starts later from the hull triangle found here.
    const OrientedTri firstHullSide = startGhost.lprev().sym();
    m_dummyTri[0] = firstHullSide.apex() ? firstHullSide.encode() : reinterpret_cast<Word>(m_dummyTri);

    int hullSize = 0;
    OrientedTri ghost = startGhost;
    do {
        ++hullSize;
        const OrientedTri inside = ghost.lprev().sym();
        // A collinear input has bounding triangles on both sides of its
        // edges and no triangle inside.
        if (inside.apex()) {
            if (!m_bPslg && point_marker(inside.org()) == 0) point_marker(inside.org()) = 1;
            inside.dissolve(m_dummyTri);
        }
        const OrientedTri next = ghost.lnext().sym();
        triangle_dealloc(ghost.tri);
        ghost = next;
    } while (ghost.tri != startGhost.tri);
    return hullSize;
}

}  // namespace tricore
