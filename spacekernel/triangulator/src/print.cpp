// Trace dumps of one triangle or one shell edge.

#include "tri_message.h"

namespace tricore {

namespace {
// Plain characters, not pointers: no relocated data in the library.
constexpr char kCornerNames[3][7] = {"Origin", "Dest  ", "Apex  "};
}

// Neighbour and shell slots are listed by their raw word index, while the corners follow t.orient.
// The index in brackets is the word's place in the record: 0 to 2 are encoded neighbours, 3 to 5
// corner points, 6 to 8 shell edges.
void CTriangulator::print_triangle(const OrientedTri& t) {
    tri_message(3, "triangle x%lx with orientation %d:\n", record_address(t.tri), t.orient);
    for (int k = 0; k < 3; ++k) {
        const OrientedTri neighbour = OrientedTri::decode(t.tri[k]);
        if (neighbour.tri == m_dummyTri) {
            tri_message(3, "    [%d] = Outer space\n", k);
        } else {
            tri_message(3, "    [%d] = x%lx  %d\n", k, record_address(neighbour.tri), neighbour.orient);
        }
    }
    // The order must match kCornerNames: origin, destination, apex. With orient 0 the words are 4,
    // 5 and 3, so the apex sits in the word numbered like the orientation.
    const int cornerWords[3] = {kPlus1Mod3[t.orient] + 3, kMinus1Mod3[t.orient] + 3, t.orient + 3};
    for (int i = 0; i < 3; ++i) {
        const Point corner = word_point(t.tri[cornerWords[i]]);
        if (!corner) {
            tri_message(3, "    %s[%d] = NULL\n", kCornerNames[i], cornerWords[i]);
        } else {
            tri_message(3, "    %s[%d] = x%lx  (%.12g, %.12g)\n", kCornerNames[i], cornerWords[i],
                        record_address(corner), corner[0], corner[1]);
        }
    }
    if (m_bUseShellEdges) {
        for (int k = 0; k < 3; ++k) {
            const OrientedShellEdge s = OrientedTri{t.tri, k}.tri_shell();
            // Empty shell slots print nothing, unlike a missing neighbour, which is reported as
            // outer space.
            if (s.shell != m_dummyShell) {
                tri_message(3, "    [%d] = x%lx  %d\n", k + 6, record_address(s.shell), s.orient);
            }
        }
    }
    if (m_bVarArea) tri_message(3, "    Area constraint:  %.4g\n", area_bound(t));
}

// Words 0 and 1 link to adjoining shell edges, 2 and 3 hold the end points, 4 and 5 the triangles
// on both sides. Either triangle may be outer space.
void CTriangulator::print_shell_edge(const OrientedShellEdge& s) {
    tri_message(3, "shell edge x%lx with orientation %d and mark %d:\n", record_address(s.shell), s.orient,
                s.marker());
    for (int k = 0; k < 2; ++k) {
        const OrientedShellEdge link = OrientedShellEdge::decode(s.shell[k]);
        if (link.shell == m_dummyShell) {
            tri_message(3, "    [%d] = No shell\n", k);
        } else {
            tri_message(3, "    [%d] = x%lx  %d\n", k, record_address(link.shell), link.orient);
        }
    }
    // Orientation 1 swaps the ends: words 2, 3 become 3, 2. The loop below uses just the first two
    // corner names.
    const int endpointWords[2] = {2 + s.orient, 3 - s.orient};
    for (int i = 0; i < 2; ++i) {
        const Point end = word_point(s.shell[endpointWords[i]]);
        if (!end) {
            tri_message(3, "    %s[%d] = NULL\n", kCornerNames[i], endpointWords[i]);
        } else {
            tri_message(3, "    %s[%d] = x%lx  (%.12g, %.12g)\n", kCornerNames[i], endpointWords[i],
                        record_address(end), end[0], end[1]);
        }
    }
    for (int k = 4; k < 6; ++k) {
        const OrientedTri side = OrientedTri::decode(s.shell[k]);
        if (side.tri == m_dummyTri) {
            tri_message(3, "    [%d] = Outer space\n", k);
        } else {
            tri_message(3, "    [%d] = x%lx  %d\n", k, record_address(side.tri), side.orient);
        }
    }
}

}  // namespace tricore
