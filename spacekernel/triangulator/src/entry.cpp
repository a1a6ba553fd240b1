// The entry of a run: input points, construction or rebuilding, segments,
// holes and regions, refinement, outputs, and the end of the run.

#include <algorithm>

#include "tri_message.h"

namespace tricore {

namespace {
// Swapping with an empty temporary hands the storage back at once, whereas clear() would keep the
// capacity.
template <class T>
void release(std::vector<T>& list) {
    std::vector<T>().swap(list);
}

// Compares in signed 64 bits. A negative count makes the result false for every list, so callers
// clamp such counts or test for them separately.
template <class T>
bool shorter_than(const std::vector<T>& list, long long count) {
    return static_cast<long long>(list.size()) < count;
}
}  // namespace

// Every code returned by triangulate_steps, early ones included, passes through free_mesh_memory.
// The mesh is gone afterwards, so results must already be in `out` and `vorOut`.
int CTriangulator::triangulate(const std::string& switches, TriIORecord& in, TriIORecord& out,
                               TriIORecord* vorOut) {
    return run_guarded([&] {
        init_mesh_state();
        parse_switches(switches);
        const int result = triangulate_steps(in, out, vorOut);
        free_mesh_memory();
        return result;
    });
}

// Returns 1 once m_result holds the new mesh. On TRI_INTERNAL_ERROR, or on 0 when carving left no
// triangles, m_result keeps what it held before.
int CTriangulator::run_triangulate() {
    m_out = TriIORecord{};
    m_vorOut.pointList.clear();
    m_vorOut.pointAttributeList.clear();
    m_vorOut.edgeList.clear();
    m_vorOut.normalList.clear();
    const int result = triangulate(m_szSwitches, m_in, m_out, &m_vorOut);
    if (result == TRI_INTERNAL_ERROR || result == 0) return result;
    // The result takes over the arrays; m_out keeps its counts.
    m_result = std::move(m_out);
    return 1;
}

// Only the lists are emptied; the counts beside them stay and no longer describe them. Running
// again without refilling m_in therefore fails in check_input_lists.
void CTriangulator::release_arrays() {
    release(m_in.pointList);
    release(m_in.segmentList);
    release(m_in.regionList);
    release(m_in.holeList);
    release(m_vorOut.pointList);
    release(m_vorOut.pointAttributeList);
    release(m_vorOut.edgeList);
    release(m_vorOut.normalList);
    release(m_result.pointList);
    release(m_result.pointAttributeList);
    release(m_result.pointMarkerList);
    release(m_result.triangleList);
    release(m_result.triangleAttributeList);
    release(m_result.neighborList);
    release(m_result.segmentList);
    release(m_result.segmentMarkerList);
    release(m_result.edgeList);
    release(m_result.edgeMarkerList);
    release(m_result.holeList);
    release(m_result.regionList);
}

// The lists must hold what their counts say; a short list ends the run
// instead of being read past its end.
void CTriangulator::check_input_lists(const TriIORecord& in) {
    // Widened so that the products below cannot overflow int: 1,500,000,000 points need
    // 3,000,000,000 coordinates.
    const long long points = in.numberOfPoints;
    // Markers are optional: an empty list passes, but a partly filled one is rejected.
    bool shortList = in.numberOfPointAttributes < 0 || shorter_than(in.pointList, 2 * points) ||
                     shorter_than(in.pointAttributeList, points * std::max(0, in.numberOfPointAttributes)) ||
                     (!in.pointMarkerList.empty() && shorter_than(in.pointMarkerList, points));
    if (m_bRefine) {
        const long long triangles = std::max(0, in.numberOfTriangles);
        shortList = shortList || shorter_than(in.triangleList, triangles * in.numberOfCorners) ||
                    shorter_than(in.triangleAttributeList, triangles * std::max(0, in.numberOfTriangleAttributes)) ||
                    (m_bVarArea && !in.triangleAreaList.empty() && shorter_than(in.triangleAreaList, triangles));
    }
    if (m_bPslg) {
        const long long segments = std::max(0, in.numberOfSegments);
        shortList = shortList || shorter_than(in.segmentList, 2 * segments) ||
                    (!in.segmentMarkerList.empty() && shorter_than(in.segmentMarkerList, segments));
    }
    // A hole takes two numbers and a region four, so 3 regions need 12 entries. Negative counts
    // are refused here, not clamped, because triangulate_steps copies them on unchanged.
    if (m_bPslg) {
        shortList = shortList || in.numberOfHoles < 0 || in.numberOfRegions < 0 ||
                    shorter_than(in.holeList, 2LL * in.numberOfHoles) ||
                    shorter_than(in.regionList, 4LL * in.numberOfRegions);
    }
    if (shortList) {
        tri_message(3, "Error:  An input list is shorter than its count.\n");
        fail_run();
    }
}

void CTriangulator::load_input_points(const TriIORecord& in) {
    if (in.numberOfPoints < 3) {
        tri_message(3, "Error:  Input must have at least three input points.\n");
        fail_run();
    }
    // Must precede the loop below, which indexes the lists without bounds checks.
    check_input_lists(in);
    m_nInPoints = in.numberOfPoints;
    m_nPointAttribs = in.numberOfPointAttributes;
    init_point_pool();
    const auto attribs = static_cast<std::size_t>(m_nPointAttribs);
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_nInPoints); ++i) {
        // A record holds x, y and then the attributes. With two attributes, point 3 takes list
        // entries 6 and 7 into p[2] and p[3].
        const Point p = new_point();
        p[0] = in.pointList[2 * i];
        p[1] = in.pointList[2 * i + 1];
        for (std::size_t a = 0; a < attribs; ++a) p[2 + a] = in.pointAttributeList[i * attribs + a];
        point_marker(p) = in.pointMarkerList.empty() ? 0 : in.pointMarkerList[i];
        if (i == 0) {
            m_xMin = m_xMax = p[0];
            m_yMin = m_yMax = p[1];
        } else {
            m_xMin = std::min(m_xMin, p[0]);
            m_xMax = std::max(m_xMax, p[0]);
            m_yMin = std::min(m_yMin, p[1]);
            m_yMax = std::max(m_yMax, p[1]);
        }
    }
    // Lies nine widths left of the smallest x: for x from 0 to 10 it is -90.
    m_xMinExtreme = 10 * m_xMin - 9 * m_xMax;
}

// Builds or rebuilds the mesh, then changes it, then counts and writes it. The order matters
// because the counts are read from the pools after the last change.
int CTriangulator::triangulate_steps(TriIORecord& in, TriIORecord& out, TriIORecord* vorOut) {
    load_input_points(in);
    m_nHullSize = m_bRefine ? rebuild_from_triangles(in) : build_delaunay();
    // The box corners serve construction only; clearing the pointers keeps later steps from
    // reaching freed corners.
    m_infPoint1 = m_infPoint2 = m_infPoint3 = nullptr;

    if (m_bUseShellEdges) {
        m_bCheckSegments = 1;
        if (!m_bRefine) {
            // The return value is either the number of segments or the error code, so it is tested
            // before being stored.
            const int inserted = insert_input_segments(in.segmentList, in.segmentMarkerList, in.numberOfSegments);
            if (inserted == TRI_INTERNAL_ERROR) return inserted;
            m_nInSegments = inserted;
        }
    }

    if (m_bPslg) {
        m_nHoles = in.numberOfHoles;
        m_nRegions = in.numberOfRegions;
        if (!m_bRefine) {
            std::vector<SeedPoint> holes;
            std::vector<RegionSeed> regions;
            seed_holes_and_regions(in, holes, regions);
            carve_holes_and_regions(holes, regions);
            // Holes can consume the whole mesh; the run then ends with 0 before anything is
            // written to `out`.
            if (m_triangles.items == 0) {
                tri_message(200, "没有可剖分的区域!");
                return 0;
            }
        }
    } else {
        m_nHoles = m_nRegions = 0;
    }

    if (m_bQuality && refine_quality() == TRI_INTERNAL_ERROR) return TRI_INTERNAL_ERROR;

    // Three sides per triangle count inner edges twice and hull edges once, so adding the hull
    // makes every edge count twice. A square of two triangles gives (6 + 4) / 2 = 5.
    m_nEdges = static_cast<int>((3 * m_triangles.items + m_nHullSize) / 2);
    // Comes before m_points.items is read, so that added points are included in the output count.
    if (m_nOrder > 1) add_midside_points();
    if (!m_bQuiet) tri_message(3, "\n");

    out.numberOfPoints = static_cast<int>(m_points.items);
    out.numberOfPointAttributes = m_nPointAttribs;
    out.numberOfTriangles = static_cast<int>(m_triangles.items);
    // Order 1 gives 3 corners, order 2 gives 6.
    out.numberOfCorners = (m_nOrder + 1) * (m_nOrder + 2) / 2;
    out.numberOfTriangleAttributes = m_nTriAttribs;
    out.numberOfEdges = m_nEdges;
    // Without shell edges the hull edges stand in as the segments.
    out.numberOfSegments = m_bUseShellEdges ? static_cast<int>(m_shellEdges.items) : m_nHullSize;
    TriIORecord* voronoi = m_bVoronoi ? vorOut : nullptr;
    if (voronoi) {
        // The Voronoi diagram has one vertex per triangle and one edge per mesh edge.
        voronoi->numberOfPoints = out.numberOfTriangles;
        voronoi->numberOfPointAttributes = m_nPointAttribs;
        voronoi->numberOfEdges = m_nEdges;
    }

    if (m_bNoPointsOut) {
        if (!m_bQuiet) tri_message(3, "NOT writing points.\n");
        // Later outputs refer to points by number, so numbering is needed even when the points are
        // not written.
        number_points();
    } else {
        write_points(out);
    }
    if (m_bNoTrianglesOut) {
        if (!m_bQuiet) tri_message(3, "NOT writing triangles.\n");
    } else {
        write_triangles(out);
    }
    if (m_bPslg || m_bConvex) {
        if (m_bNoSegmentsOut) {
            if (!m_bQuiet) tri_message(3, "NOT writing segments.\n");
        } else {
            write_segments(out);
            out.numberOfHoles = m_nHoles;
            out.numberOfRegions = m_nRegions;
            if (m_bPslg) {
                out.holeList = in.holeList;
                out.regionList = in.regionList;
            } else {
                out.holeList.clear();
                out.regionList.clear();
            }
        }
    }
    if (m_bEdgesOut) write_edges(out);
    if (voronoi) write_voronoi(*voronoi);
    if (m_bNeighbors) write_neighbours(out);
    if (!m_bQuiet) print_statistics();
    // The checks run after the outputs are filled, and their findings do not change the return
    // value.
    if (m_bCheck) {
        check_consistency();
        check_delaunay_property();
    }
    return 1;
}

}  // namespace tricore
