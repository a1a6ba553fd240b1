// Holes, concavities and regions: seeds found next to their seed edges,
// triangles removed by spreading an infection from seed triangles, and
// region numbers and area bounds spread up to the enclosing segments.

#include "tri_message.h"

namespace tricore {

// Flood-fills the triangulation from seed triangles, either to delete what it reaches or to write
// region values into it. Both fills share the pool m_viri as a worklist of triangle addresses: a
// triangle gets its infected mark and is queued here, and a traversal also reaches items appended
// while it runs. The mark keeps a triangle from being queued twice. Seeds must be computed before
// carving, and carving finishes before region values spread, so these go just to surviving
// triangles. Fills stop at shell edges and outer space.
void CTriangulator::queue_virus(const OrientedTri& t) { *static_cast<Word**>(pool_alloc(m_viri)) = t.tri; }

// Fills both seed lists and writes the found coordinates back into the input record. The caller
// must supply holeList with 2 entries per hole and regionList with 4 per region, since they are
// indexed without a check here.
void CTriangulator::seed_holes_and_regions(TriIORecord& in, std::vector<SeedPoint>& holes,
                                           std::vector<RegionSeed>& regions) {
    // Seed edges name their end points by number, so the numbering comes before the first lookup.
    number_points();
    auto seed_left_of = [&](const std::vector<std::array<int, 2>>& edges, int i, const char* kind) {
        SeedPoint seed;
        double xy[2];
        const auto index = static_cast<std::size_t>(i);
        if (index < edges.size() && seed_point_left_of(xy, edges[index][0], edges[index][1])) {
            seed = {xy[0], xy[1], true};
        } else {
            // Never carve from an invented point: this hole or region is
            // left out, and the user is told.
            tri_message(3, "Warning:  No triangle lies left of the seed edge of %s %d in %s.\n", kind, i + 1, "input");
        }
        return seed;
    };

    holes.assign(static_cast<std::size_t>(m_nHoles), SeedPoint{});
    for (int i = 0; i < m_nHoles; ++i) {
        // A hole without a seed keeps its place in the list with found false, and its input
        // coordinates stay as they were. For i = 1 the coordinates go to holeList[2] and
        // holeList[3].
        const SeedPoint seed = seed_left_of(m_holeEdges, i, "hole");
        holes[static_cast<std::size_t>(i)] = seed;
        if (seed.found) {
            in.holeList[static_cast<std::size_t>(2 * i)] = seed.x;
            in.holeList[static_cast<std::size_t>(2 * i + 1)] = seed.y;
        }
    }
    regions.assign(static_cast<std::size_t>(m_nRegions), RegionSeed{});
    for (int i = 0; i < m_nRegions; ++i) {
        RegionSeed& region = regions[static_cast<std::size_t>(i)];
        double* entry = &in.regionList[static_cast<std::size_t>(4 * i)];
        region.at = seed_left_of(m_regionEdges, i, "region");
        if (region.at.found) {
            entry[0] = region.at.x;
            entry[1] = region.at.y;
        }
        // The region number replaces the input attribute even when no seed was found. For i = 1
        // the entry starts at regionList[4], regionList[6] becomes 2, and the area bound is read
        // from regionList[7].
        entry[2] = i + 1;
        region.attribute = entry[2];
        region.maxArea = entry[3];
    }
}

void CTriangulator::carve_holes_and_regions(const std::vector<SeedPoint>& holes,
                                            const std::vector<RegionSeed>& regions) {
    const bool anyHoles = !holes.empty();
    const bool anyRegions = !regions.empty();
    if (!(m_bNoHoles && m_bConvex)) {
        if (!m_bQuiet) tri_message(3, "Removing unwanted triangles.\n");
        if (m_nVerbose && anyHoles) tri_message(3, "  Marking holes for elimination.\n");
    }
    // A null handle here means that the region's seed was not located.
    std::vector<OrientedTri> regionTris(regions.size());
    // With the hull kept convex, no active holes and no regions, nothing below can queue a
    // triangle, so no pool is set up.
    if ((anyHoles && !m_bNoHoles) || !m_bConvex || anyRegions) {
        pool_init(m_viri, static_cast<int>(sizeof(Word*)), 1020, POOL_POINTER_WORDS, 0);
    }
    if (!m_bConvex) infect_unprotected_hull();

    // Seeds are located in the uncarved triangulation, from its first hull
    // side; a seed outside the bounds or not left of that side is ignored.
    const OrientedTri firstHull = outer_space().sym();
    auto locate_seed = [&](const SeedPoint& seed, OrientedTri& t) {
        if (!seed.found || seed.x < m_xMin || seed.x > m_xMax || seed.y < m_yMin || seed.y > m_yMax) return false;
        double xy[2] = {seed.x, seed.y};
        // The test demands a strictly positive orientation: a seed exactly on the line of the
        // first hull side is ignored too.
        if (orientation_test(firstHull.org(), firstHull.dest(), xy) <= 0.0) return false;
        t = firstHull;
        return locate_point(xy, t) != LOC_OUTSIDE;
    };
    if (!m_bNoHoles) {
        for (const SeedPoint& hole : holes) {
            OrientedTri t;
            // A triangle may already be infected from the hull or by an earlier hole. Queuing it
            // again would free it twice in spread_infection().
            if (locate_seed(hole, t) && !t.is_infected()) {
                t.infect();
                queue_virus(t);
            }
        }
    }
    // Region seeds are located while the mesh still has no gaps. The handles stay usable after
    // carving because no triangle is created in between, so a freed record can still be recognised
    // as dead.
    for (std::size_t i = 0; i < regions.size(); ++i) {
        OrientedTri t;
        if (locate_seed(regions[i].at, t)) regionTris[i] = t;
    }

    if (m_viri.items > 0) spread_infection();

    if (anyRegions) {
        if (!m_bQuiet) {
            if (m_bRegionAttrib && m_bVarArea) {
                tri_message(3, "Spreading regional attributes and area constraints.\n");
            } else if (m_bRegionAttrib) {
                tri_message(3, "Spreading regional attributes.\n");
            } else {
                tri_message(3, "Spreading regional area constraints.\n");
            }
        }
        // The new value goes into the slot just past the existing attributes, which is index
        // m_nTriAttribs until the count is raised.
        const bool newAttribute = m_bRegionAttrib && !m_bRefine;
        if (newAttribute) {
            // Triangles that no region reaches must read 0 rather than whatever the slot held.
            traversal_init(m_triangles);
            for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
                tri_attribute(OrientedTri{tri, 0}, m_nTriAttribs) = 0.0;
            }
        }
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const OrientedTri t = regionTris[i];
            // A region whose seed triangle was carved away spreads nothing.
            if (!t.tri || t.is_dead()) continue;
            t.infect();
            queue_virus(t);
            // Marks are cleared after each region, so a later region may enter the same area
            // again: if regions 1 and 2 have seeds in one enclosed area, its triangles end up with
            // attribute 2.
            spread_region_values(regions[i].attribute, regions[i].maxArea);
        }
        // The count is raised after the last region, because spread_region_values() uses it as the
        // slot index.
        if (newAttribute) ++m_nTriAttribs;
    }
    pool_deinit(m_viri);
}

// Walks once round the hull. A side without a shell edge infects its triangle; a side with one is
// a real boundary, so marker 0 on it and its end points becomes 1, while nonzero markers are kept.
void CTriangulator::infect_unprotected_hull() {
    if (m_nVerbose) tri_message(3, "  Marking concavities (external triangles) for elimination.\n");
    const OrientedTri start = outer_space().sym();
    if (!start.tri || is_outer_space(start)) return;
    OrientedTri hull = start;
    do {
        if (!has_shell(hull)) {
            // A triangle with two hull sides is met twice on this walk.
            if (!hull.is_infected()) {
                hull.infect();
                queue_virus(hull);
            }
        } else {
            const OrientedShellEdge shell = hull.tri_shell();
            if (shell.marker() == 0) {
                shell.marker() = 1;
                if (point_marker(hull.org()) == 0) point_marker(hull.org()) = 1;
                if (point_marker(hull.dest()) == 0) point_marker(hull.dest()) = 1;
            }
        }
        hull = next_hull_side(hull);
    } while (hull != start);
}

// Bit 1 of the first shell-edge slot is the infected mark: keep it.
void CTriangulator::clear_shell_keeping_mark(const OrientedTri& side) {
    const bool infected = side.is_infected();
    side.clear_tri_shell(m_dummyShell);
    if (infected) side.infect();
}

bool CTriangulator::all_triangles_infected(const OrientedTri& side) const {
    OrientedTri around = side;
    do {
        if (!around.is_infected()) return false;
        around = around.onext();
    } while (!is_outer_space(around) && around != side);
    // The counterclockwise walk fell off at a hull side, so triangles clockwise of the start are
    // still unseen. oprev() turns the handle after crossing, but the outer space test compares
    // just the record address and still recognises it.
    if (is_outer_space(around)) {
        for (around = side.oprev(); !is_outer_space(around); around = around.oprev()) {
            if (!around.is_infected()) return false;
        }
    }
    return true;
}

// Works in two passes: the first spreads marks and settles the shell edges while the neighbour
// links are intact, the second cuts links and frees records.
void CTriangulator::spread_infection() {
    if (m_nVerbose) tri_message(3, "  Marking neighbors of marked triangles.\n");
    traversal_init(m_viri);
    for (auto* virus = static_cast<Word**>(traverse(m_viri)); virus; virus = static_cast<Word**>(traverse(m_viri))) {
        const OrientedTri t{*virus, 0};
        if (m_nVerbose > 2) {
            tri_message(3, "    Checking (%.12g, %.12g) (%.12g, %.12g) (%.12g, %.12g)\n", t.org()[0], t.org()[1],
                        t.dest()[0], t.dest()[1], t.apex()[0], t.apex()[1]);
        }
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{t.tri, k};
            const OrientedTri neighbour = side.sym();
            const OrientedShellEdge shell = side.tri_shell();
            const bool hasShell = shell.shell != m_dummyShell;
            // The order of visits does not matter for a shell edge between two doomed triangles.
            // If the first visit finds the neighbour unmarked, the edge is kept for now; when the
            // neighbour is infected by another route, its own visit finds this side marked and
            // frees the edge.
            if (is_outer_space(neighbour) || neighbour.is_infected()) {
                if (hasShell) {
                    // Both sides die: so does the shell edge between them.
                    clear_shell_keeping_mark(side);
                    if (!is_outer_space(neighbour)) clear_shell_keeping_mark(neighbour);
                    shell_edge_dealloc(shell.shell);
                }
            } else if (!hasShell) {
                neighbour.infect();
                queue_virus(neighbour);
                if (m_nVerbose > 2) {
                    tri_message(3, "    Marking (%.12g, %.12g) (%.12g, %.12g) (%.12g, %.12g)\n", neighbour.org()[0],
                                neighbour.org()[1], neighbour.dest()[0], neighbour.dest()[1], neighbour.apex()[0],
                                neighbour.apex()[1]);
                }
            } else {
                // The shell edge stays as part of the new boundary.
                shell.shell[4 + shell.orient] = reinterpret_cast<Word>(m_dummyTri);
                if (shell.marker() == 0) shell.marker() = 1;
                if (point_marker(side.org()) == 0) point_marker(side.org()) = 1;
                if (point_marker(side.dest()) == 0) point_marker(side.dest()) = 1;
            }
        }
    }

    if (m_nVerbose) tri_message(3, "  Deleting marked triangles.\n");
    traversal_init(m_viri);
    for (auto* virus = static_cast<Word**>(traverse(m_viri)); virus; virus = static_cast<Word**>(traverse(m_viri))) {
        const OrientedTri t{*virus, 0};
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{t.tri, k};
            const Point corner = side.org();
            // Neighbouring infected triangles share corners; the dead marker keeps a corner from
            // being freed a second time.
            if (point_marker(corner) != DEAD_POINT_MARKER && all_triangles_infected(side)) {
                if (m_nVerbose > 1) tri_message(3, "    Deleting point (%.12g, %.12g)\n", corner[0], corner[1]);
                point_dealloc(corner);
            }
        }
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{t.tri, k};
            const OrientedTri neighbour = side.sym();
            // Removing a triangle with one hull side and two inner neighbours changes the hull
            // size by -1 + 2 = +1. A side between two doomed triangles adds 1 when the first goes
            // and takes it back when the second finds outer space there.
            if (is_outer_space(neighbour)) {
                --m_nHullSize;
            } else {
                neighbour.dissolve(m_dummyTri);
                ++m_nHullSize;
                // Point location starts from a surviving hull triangle.
                if (!neighbour.is_infected()) m_dummyTri[0] = neighbour.encode();
            }
        }
        triangle_dealloc(t.tri);
    }
    // Empties the worklist, which still holds addresses of freed triangles, before the region
    // fills reuse it.
    pool_restart(m_viri);
}

void CTriangulator::spread_region_values(double attribute, double area) {
    if (m_nVerbose > 1) tri_message(3, "  Marking neighbors of marked triangles.\n");
    traversal_init(m_viri);
    for (auto* virus = static_cast<Word**>(traverse(m_viri)); virus; virus = static_cast<Word**>(traverse(m_viri))) {
        const OrientedTri t{*virus, 0};
        if (m_bRegionAttrib) tri_attribute(t, m_nTriAttribs) = attribute;
        if (m_bVarArea) area_bound(t) = area;
        if (m_nVerbose > 2) {
            tri_message(3, "    Checking (%.12g, %.12g) (%.12g, %.12g) (%.12g, %.12g)\n", t.org()[0], t.org()[1],
                        t.dest()[0], t.dest()[1], t.apex()[0], t.apex()[1]);
        }
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{t.tri, k};
            const OrientedTri neighbour = side.sym();
            // Here the infected mark means "already visited". This relies on no marks being left
            // from carving or from the previous region.
            if (!is_outer_space(neighbour) && !neighbour.is_infected() && !has_shell(side)) {
                neighbour.infect();
                queue_virus(neighbour);
            }
        }
    }
    if (m_nVerbose > 1) tri_message(3, "  Unmarking marked triangles.\n");
    // Marks are removed in a separate pass: clearing them during the fill would let neighbours
    // queue each other again without end.
    traversal_init(m_viri);
    for (auto* virus = static_cast<Word**>(traverse(m_viri)); virus; virus = static_cast<Word**>(traverse(m_viri))) {
        OrientedTri{*virus, 0}.uninfect();
    }
    // Without the restart, the next region's traversal would also revisit this region's triangles
    // and overwrite their values.
    pool_restart(m_viri);
}

}  // namespace tricore
