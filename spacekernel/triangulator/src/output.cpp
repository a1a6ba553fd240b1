// The output lists of a run: points, triangles, segments, edges, the
// Voronoi diagram, neighbours, and the mid-side points of second-order
// triangles. Points are numbered from m_nFirstNumber in pool order; the
// writers after write_points read each point's number from its marker.

#include <functional>
#include <unordered_map>

#include "tri_message.h"

namespace tricore {

namespace {

// Triangles numbered from `first` in pool order.
using TriangleNumbers = std::unordered_map<const Word*, int>;

// Maps each live triangle's address to its number. It runs on the triangle pool's single traversal
// cursor, so callers must finish this call before starting their own walk over m_triangles. Dead
// triangles are skipped, so a number minus m_nFirstNumber is also the triangle's row in
// write_triangles.
TriangleNumbers number_triangles(CTriangulator& core) {
    TriangleNumbers numbers;
    numbers.reserve(static_cast<std::size_t>(core.m_triangles.items));
    int number = core.m_nFirstNumber;
    core.traversal_init(core.m_triangles);
    for (Word* tri = core.triangle_traverse(); tri; tri = core.triangle_traverse()) numbers.emplace(tri, number++);
    return numbers;
}

// Each edge once: from the triangle lower in memory, or the only one.
bool owns_edge(const CTriangulator& core, const OrientedTri& side) {
    const OrientedTri across = side.sym();
    // std::less gives a total order even for pointers into different memory chunks, where a plain
    // < promises none. Which of the two triangles reports an edge depends on addresses, but
    // write_edges and write_voronoi apply the same test in the same walk, so row n describes the
    // same edge in both.
    return core.is_outer_space(across) || std::less<const Word*>()(side.tri, across.tri);
}

}  // namespace

// Gives the numbering that write_points leaves behind, for runs that need the numbers without the
// point list. It overwrites the markers, so any boundary markers still wanted must be read first.
void CTriangulator::number_points() {
    int number = m_nFirstNumber;
    traversal_init(m_points);
    for (Point p = point_traverse(); p; p = point_traverse()) point_marker(p) = number++;
}

void CTriangulator::write_points(TriIORecord& out) {
    if (!m_bQuiet) tri_message(3, "Writing points.\n");
    const auto count = static_cast<std::size_t>(m_points.items);
    const auto attribs = static_cast<std::size_t>(m_nPointAttribs);
    // The lists are sized from the live count and i is not checked against it, so point_traverse
    // must return exactly m_points.items points. pool_dealloc lowers that count for each point the
    // walk will skip.
    out.pointList.assign(2 * count, 0.0);
    out.pointAttributeList.assign(count * attribs, 0.0);
    if (m_bNoBoundary) {
        out.pointMarkerList.clear();
    } else {
        out.pointMarkerList.assign(count, 0);
    }
    std::size_t i = 0;
    int number = m_nFirstNumber;
    traversal_init(m_points);
    for (Point p = point_traverse(); p; p = point_traverse(), ++i) {
        out.pointList[2 * i] = p[0];
        out.pointList[2 * i + 1] = p[1];
        for (std::size_t a = 0; a < attribs; ++a) out.pointAttributeList[i * attribs + a] = p[2 + a];
        // The boundary marker has to be copied out before the next statement replaces it with the
        // point's number. A second call would therefore report numbers as markers.
        if (!m_bNoBoundary) out.pointMarkerList[i] = point_marker(p);
        point_marker(p) = number++;
    }
}

void CTriangulator::write_triangles(TriIORecord& out) {
    if (!m_bQuiet) tri_message(3, "Writing triangles.\n");
    const auto count = static_cast<std::size_t>(m_triangles.items);
    // Order 1 gives 2 * 3 / 2 = 3 points per triangle, order 2 gives 3 * 4 / 2 = 6.
    const auto corners = static_cast<std::size_t>((m_nOrder + 1) * (m_nOrder + 2) / 2);
    const auto attribs = static_cast<std::size_t>(m_nTriAttribs);
    out.triangleList.assign(count * corners, 0);
    out.triangleAttributeList.assign(count * attribs, 0.0);
    std::size_t i = 0;
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse(), ++i) {
        const OrientedTri t{tri, 0};
        int* corner = &out.triangleList[i * corners];
        corner[0] = point_marker(t.org());
        corner[1] = point_marker(t.dest());
        corner[2] = point_marker(t.apex());
        // make_triangle leaves the mid-side words zero, so add_midside_points must have filled
        // them before this branch reads them.
        if (m_nOrder > 1) {
            // Mid-side points opposite the origin, destination and apex.
            for (int k = 0; k < 3; ++k) {
                // Side k + 1 lies opposite corner k, wrapping at the end: k = 0, 1, 2 read slots
                // 1, 2, 0, since side 0 runs from origin to destination and faces the apex.
                const int opposite = k == 2 ? 0 : k + 1;
                corner[3 + k] = point_marker(word_point(tri[m_nHighOrderIndex + opposite]));
            }
        }
        for (std::size_t a = 0; a < attribs; ++a) {
            out.triangleAttributeList[i * attribs + a] = tri_attribute(t, static_cast<int>(a));
        }
    }
}

void CTriangulator::write_segments(TriIORecord& out) {
    if (!m_bQuiet) tri_message(3, "Writing segments.\n");
    const auto count = static_cast<std::size_t>(m_shellEdges.items);
    out.segmentList.assign(2 * count, 0);
    // With boundary markers switched off the list is left empty rather than full of zeros, and the
    // loop below must then not index it.
    if (m_bNoBoundary) {
        out.segmentMarkerList.clear();
    } else {
        out.segmentMarkerList.assign(count, 0);
    }
    std::size_t i = 0;
    traversal_init(m_shellEdges);
    for (Word* shell = shell_edge_traverse(); shell; shell = shell_edge_traverse(), ++i) {
        const OrientedShellEdge s{shell, 0};
        out.segmentList[2 * i] = point_marker(s.shell_org());
        out.segmentList[2 * i + 1] = point_marker(s.shell_dest());
        if (!m_bNoBoundary) out.segmentMarkerList[i] = s.marker();
    }
}

void CTriangulator::write_edges(TriIORecord& out) {
    if (!m_bQuiet) tri_message(3, "Writing edges.\n");
    out.edgeList.clear();
    out.edgeMarkerList.clear();
    // Only a capacity hint of two point numbers per edge; push_back still grows the list if
    // m_nEdges is too low.
    out.edgeList.reserve(2 * static_cast<std::size_t>(m_nEdges));
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{tri, k};
            if (!owns_edge(*this, side)) continue;
            out.edgeList.push_back(point_marker(side.org()));
            out.edgeList.push_back(point_marker(side.dest()));
            if (m_bNoBoundary) continue;
            // With shell edges the marker comes from the segment lying on this side, or is 0 where
            // there is none. Without them the marker only tells hull edges (1) from inner ones
            // (0).
            if (m_bUseShellEdges) {
                out.edgeMarkerList.push_back(has_shell(side) ? side.tri_shell().marker() : 0);
            } else {
                out.edgeMarkerList.push_back(is_outer_space(side.sym()) ? 1 : 0);
            }
        }
    }
}

void CTriangulator::write_voronoi(TriIORecord& vor) {
    if (!m_bQuiet) tri_message(3, "Writing Voronoi vertices.\n");
    const auto count = static_cast<std::size_t>(m_triangles.items);
    const auto attribs = static_cast<std::size_t>(m_nPointAttribs);
    vor.pointList.assign(2 * count, 0.0);
    vor.pointAttributeList.assign(count * attribs, 0.0);
    // Built before the walk below starts, because both use the same pool cursor. Voronoi vertex i
    // is the circumcentre of the i-th live triangle, so these numbers also serve as the vertex
    // numbers in the edge list.
    const TriangleNumbers numbers = number_triangles(*this);
    std::size_t i = 0;
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse(), ++i) {
        const OrientedTri t{tri, 0};
        const Point org = t.org(), dest = t.dest(), apex = t.apex();
        double xi = 0, eta = 0;
        circumcentre_of(org, dest, apex, &vor.pointList[2 * i], xi, eta);
        for (std::size_t a = 0; a < attribs; ++a) {
            // xi and eta weigh the steps from the origin to the destination and to the apex, which
            // extends the attribute linearly to the centre. With xi = eta = 0.5 and corner values
            // 10, 20 and 30 the result is 10 + 5 + 10 = 25. A centre outside the triangle gets an
            // extrapolated value.
            vor.pointAttributeList[i * attribs + a] =
                org[2 + a] + xi * (dest[2 + a] - org[2 + a]) + eta * (apex[2 + a] - org[2 + a]);
        }
    }

    if (!m_bQuiet) tri_message(3, "Writing Voronoi edges.\n");
    vor.edgeList.clear();
    vor.normalList.clear();
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{tri, k};
            if (!owns_edge(*this, side)) continue;
            const OrientedTri across = side.sym();
            vor.edgeList.push_back(numbers.at(tri));
            if (is_outer_space(across)) {
                // An infinite ray along the outward normal of the hull edge.
                const Point org = side.org(), dest = side.dest();
                vor.edgeList.push_back(-1);
                // For a counterclockwise triangle above the edge (0,0) to (1,0) this gives (0,-1),
                // pointing away from the mesh. The vector is as long as the edge and is not
                // normalised.
                vor.normalList.push_back(dest[1] - org[1]);
                vor.normalList.push_back(org[0] - dest[0]);
            } else {
                vor.edgeList.push_back(numbers.at(across.tri));
                // Finite edges get a zero vector so that normalList keeps two values per edge and
                // stays in step with edgeList.
                vor.normalList.push_back(0.0);
                vor.normalList.push_back(0.0);
            }
        }
    }
}

void CTriangulator::write_neighbours(TriIORecord& out) {
    if (!m_bQuiet) tri_message(3, "Writing neighbors.\n");
    const TriangleNumbers numbers = number_triangles(*this);
    // Hull sides are never written below, so they keep the -1 set here.
    out.neighborList.assign(3 * static_cast<std::size_t>(m_triangles.items), -1);
    std::size_t i = 0;
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse(), ++i) {
        // Opposite the origin (corner 1), the destination (2), the apex (0).
        constexpr int kSides[3] = {1, 2, 0};
        for (int k = 0; k < 3; ++k) {
            const OrientedTri across = OrientedTri{tri, kSides[k]}.sym();
            // Entry k is the neighbour facing corner k of the same row in write_triangles.
            if (!is_outer_space(across)) out.neighborList[3 * i + static_cast<std::size_t>(k)] = numbers.at(across.tri);
        }
    }
}

// Creates one point per edge and stores it in the triangles on both sides. It must run before
// write_points or number_points: the new points carry boundary markers here and need their numbers
// assigned along with the others. The triangle records must have been laid out for second order,
// or the slots written here do not exist.
void CTriangulator::add_midside_points() {
    if (!m_bQuiet) tri_message(3, "Adding vertices for second-order triangles.\n");
    // New points go after every corner point, never into freed places.
    m_points.deadItemStack = nullptr;
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{tri, k};
            if (!owns_edge(*this, side)) continue;
            const Point org = side.org(), dest = side.dest();
            // Adding points during the walk is harmless to it: the cursor belongs to the triangle
            // pool, and pool blocks never move, so org and dest stay valid when the point pool
            // grows.
            const Point middle = new_point();
            // Attributes follow the two coordinates directly, so one loop averages both.
            for (int i = 0; i < 2 + m_nPointAttribs; ++i) middle[i] = 0.5 * (org[i] + dest[i]);
            const OrientedTri across = side.sym();
            if (m_bUseShellEdges) {
                point_marker(middle) = has_shell(side) ? side.tri_shell().marker() : 0;
            } else {
                point_marker(middle) = is_outer_space(across) ? 1 : 0;
            }
            if (m_nVerbose > 1) tri_message(3, "  Creating (%.12g, %.12g).\n", middle[0], middle[1]);
            tri[m_nHighOrderIndex + k] = point_word(middle);
            // The neighbour sees the same edge under its own side index, so the slot comes from
            // across.orient, not k. The outer-space record is shared by all hull edges and is left
            // alone.
            if (!is_outer_space(across)) across.tri[m_nHighOrderIndex + across.orient] = point_word(middle);
        }
    }
}

}  // namespace tricore
