// Switch r: the mesh is rebuilt from a given triangle list (a previous
// output) instead of being constructed, with its segments as shell edges.

#include <cstdint>
#include <unordered_map>

#include "tri_message.h"

namespace tricore {

namespace {

// The sides of the rebuilt triangles by their directed ends: the two
// triangles sharing a side find each other, and segments find their sides.
struct SideKey {
    // Ends are compared by address, not by coordinates, so two point records at the same place
    // give different sides.
    const double* from;
    const double* to;
    bool operator==(const SideKey&) const = default;
};

struct SideKeyHash {
    std::size_t operator()(const SideKey& key) const {
        const auto a = reinterpret_cast<std::uintptr_t>(key.from);
        const auto b = reinterpret_cast<std::uintptr_t>(key.to);
        // Scaling one end before the xor keeps the hash dependent on direction. A plain xor would
        // make both directions of an interior side collide, and both are stored.
        return std::hash<std::uintptr_t>()(a * 0x9E3779B97F4A7C15ull ^ b);
    }
};

using SideMap = std::unordered_map<SideKey, OrientedTri, SideKeyHash>;

}  // namespace

// Works in three passes: build the triangles and join shared sides, attach the given segments,
// then give the remaining hull sides a shell edge. The points must already be loaded, as corners
// are looked up by number. Returns the number of hull edges.
int CTriangulator::rebuild_from_triangles(const TriIORecord& in) {
    if (in.numberOfCorners < 3) {
        tri_message(3, "Error:  Triangles must have at least 3 points.\n");
        fail_run();
    }
    m_nInTriangles = in.numberOfTriangles;
    m_nInSegments = m_bPslg ? in.numberOfSegments : 0;
    m_nTriAttribs = in.numberOfTriangleAttributes;
    init_tri_shell_pools();
    if (!m_bQuiet) tri_message(3, "Reconstructing mesh.\n");

    auto point_of = [&](int number) -> Point {
        // With first number 1 and 4 points, numbers 1 to 4 are accepted, while 0 and 5 yield null.
        if (number < m_nFirstNumber || number >= m_nFirstNumber + m_nInPoints) return nullptr;
        return point_by_number(number);
    };

    if (m_nVerbose) tri_message(3, "  Assembling triangles.\n");
    const auto corners = static_cast<std::size_t>(in.numberOfCorners);
    const auto attribs = static_cast<std::size_t>(m_nTriAttribs);
    SideMap sides;
    // Each triangle adds up to three directed sides, so reserving them now avoids rehashing during
    // the loop.
    sides.reserve(3 * static_cast<std::size_t>(m_nInTriangles));
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_nInTriangles); ++i) {
        // The list holds a fixed number of corners per triangle: with 6 corners, the triangle at i
        // = 2 starts at element 12.
        const int* numbers = &in.triangleList[i * corners];
        Point corner[3];
        for (int c = 0; c < 3; ++c) {
            corner[c] = point_of(numbers[c]);
            if (!corner[c]) {
                tri_message(3, "Error:  Triangle %d has an invalid vertex index.\n",
                            static_cast<int>(i) + m_nFirstNumber);
                fail_run();
            }
        }
        // Higher-order corners are not part of the rebuilt mesh.
        for (std::size_t c = 3; c < corners; ++c) {
            const Point extra = point_of(numbers[c]);
            // A mid-side node is usually listed by two triangles; the marker check skips a point
            // that is already dead. An invalid extra number is ignored, unlike an invalid main
            // corner.
            if (extra && point_marker(extra) != DEAD_POINT_MARKER) point_dealloc(extra);
        }
        OrientedTri t;
        make_triangle(t);
        t.set_org(corner[0]);
        t.set_dest(corner[1]);
        t.set_apex(corner[2]);
        for (std::size_t a = 0; a < attribs; ++a) {
            tri_attribute(t, static_cast<int>(a)) = in.triangleAttributeList[i * attribs + a];
        }
        // A limit of -1 means none, since test_triangle_quality ignores bounds that are not
        // positive.
        if (m_bVarArea) area_bound(t) = in.triangleAreaList.empty() ? -1.0 : in.triangleAreaList[i];
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{t.tri, k};
            // Neighbours run along their common side in opposite directions: triangles 1 2 3 and 3
            // 2 4 share 2 to 3 and 3 to 2. The first triangle finds nothing and the second makes
            // the bond, so the triangles must be listed with the same sense of rotation.
            const auto twin = sides.find({side.dest(), side.org()});
            if (twin != sides.end()) side.bond(twin->second);
            sides.emplace(SideKey{side.org(), side.dest()}, side);
        }
    }

    // Hull edges are counted in two places: here for given segments, and in the final walk for
    // hull sides that have no segment.
    int hullSize = 0;
    if (m_bPslg) {
        if (m_nVerbose) tri_message(3, "  Marking segments in triangulation.\n");
        for (int i = 0; i < m_nInSegments; ++i) {
            const auto index = static_cast<std::size_t>(i);
            const Point end1 = point_of(in.segmentList[2 * index]);
            const Point end2 = point_of(in.segmentList[2 * index + 1]);
            if (!end1 || !end2) {
                tri_message(3, "Error:  Segment %d has an invalid vertex index.\n", i + m_nFirstNumber);
                fail_run();
            }
            const int marker = in.segmentMarkerList.empty() ? 0 : in.segmentMarkerList[index];
            OrientedShellEdge shell;
            make_shell_edge(shell);
            shell.set_shell_org(end1);
            shell.set_shell_dest(end2);
            shell.marker() = marker;
            bool onHull = false;
            // A shell edge in a side's slot runs opposite to the side.
            if (const auto side = sides.find({end2, end1}); side != sides.end()) {
                side->second.bond_tri_shell(shell);
                // The triangles are already joined, so a side that still faces outer space is on
                // the hull.
                onHull = is_outer_space(side->second.sym());
            }
            if (const auto side = sides.find({end1, end2}); side != sides.end()) {
                side->second.bond_tri_shell(shell.shell_reverse());
                onHull = onHull || is_outer_space(side->second.sym());
            }
            if (onHull) {
                // Hull edges and their ends never keep marker 0, but a nonzero marker from the
                // input is preserved.
                if (shell.marker() == 0) shell.marker() = 1;
                if (point_marker(end1) == 0) point_marker(end1) = 1;
                if (point_marker(end2) == 0) point_marker(end2) = 1;
                ++hullSize;
            }
        }
    }
    // Every side without a twin lies on the hull (walked in pool order, so
    // that the output does not depend on where the records lie).
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        for (int k = 0; k < 3; ++k) {
            const OrientedTri side{tri, k};
            if (!is_outer_space(side.sym())) continue;
            // Gives outer space a link back into the mesh. Each hull side overwrites the last, so
            // the final one in pool order remains.
            m_dummyTri[0] = side.encode();
            // This side was counted in the segment pass; counting it again would make the hull
            // size too large.
            if (has_shell(side)) continue;
            insert_shell_edge(side, 1);
            ++hullSize;
        }
    }
    return hullSize;
}

}  // namespace tricore
