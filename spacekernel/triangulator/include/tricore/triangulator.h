#pragma once
// CTriangulator: the 2D Delaunay triangulator core.
//
// One object serves one run at a time and keeps only its settings, exchange
// records and seed tables between runs; the pools, outer space and queues
// live for one run. There is no global or static mutable state: every
// setting (equality tolerance, message routine, recursion limit) is a member.
//
// Routines that can end a run (exhausted memory, fatal input) show their
// message and throw the private detail::RunFailure. The run boundary,
// run_guarded(), catches it, releases the run's storage and returns
// TRI_INTERNAL_ERROR; nothing is thrown out of a guarded run.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <winport/large_memory.h>

#include "tricore/handles.h"
#include "tricore/memory_pool.h"
#include "tricore/tri_io.h"

namespace tricore {

inline constexpr int TRI_INTERNAL_ERROR = -3333;
// The marker of a freed point.
inline constexpr int DEAD_POINT_MARKER = -1073741824;

enum LocateResult { LOC_INSIDE = 0, LOC_ON_EDGE = 1, LOC_ON_VERTEX = 2, LOC_OUTSIDE = 3 };
enum InsertResult { INS_DONE = 0, INS_ENCROACHES = 1, INS_ON_SEGMENT = 2, INS_DUPLICATE = 3 };

// A queued triangle of poor quality; the corners tell later whether the
// triangle has changed since it was queued.
struct BadTriangle {
    OrientedTri tri;
    double key = 0;  // squared cosine of the smallest angle (0: between two segments)
    Point org = nullptr;
    Point dest = nullptr;
    Point apex = nullptr;
    BadTriangle* next = nullptr;
};

// A hole or region seed: a point inside the triangle left of its seed
// edge, or not found when no triangle has that edge.
struct SeedPoint {
    double x = 0;
    double y = 0;
    bool found = false;
};

struct RegionSeed {
    SeedPoint at;
    double attribute = 0;  // the region number given to its triangles
    double maxArea = 0;    // the area bound of its triangles (<= 0: none)
};

// A circle event of the sweepline (x key below every point's): the front
// triangle whose left point's arc closes.
struct SweepEvent {
    double xkey = 0;
    double ykey = 0;
    Word circleTri = 0;
    SweepEvent* nextFree = nullptr;
    int heapPosition = 0;
};

namespace detail {
// Ends a run after its message; caught only by run_guarded().
struct RunFailure {};
}  // namespace detail

// Receives every message text unchanged, with its level (3 for the core's
// own texts, 200 for the driver's errors).
using MessageRoutine = std::function<void(int level, const std::string& text)>;

class CTriangulator {
public:
    CTriangulator();
    ~CTriangulator();
    CTriangulator(const CTriangulator&) = delete;
    CTriangulator& operator=(const CTriangulator&) = delete;

    // ---- entry -----------------------------------------------------------
    // One run: reads the switches and `in`, fills `out` (and `vorOut` when
    // given). 1 success, 0 nothing left after carving, TRI_INTERNAL_ERROR on
    // an internal failure. `in` receives the hole and region seeds.
    int triangulate(const std::string& switches, TriIORecord& in, TriIORecord& out, TriIORecord* vorOut);
    // triangulate(m_szSwitches, m_in, m_out, m_vorOut); on success m_result
    // takes over the output arrays.
    int run_triangulate();
    // Frees the arrays of m_in, m_vorOut and m_result.
    void release_arrays();
    void load_input_points(const TriIORecord& in);
    int rebuild_from_triangles(const TriIORecord& in);

    // ---- output ----------------------------------------------------------
    void number_points();
    void write_points(TriIORecord& out);
    void write_triangles(TriIORecord& out);
    void write_segments(TriIORecord& out);
    void write_edges(TriIORecord& out);
    void write_voronoi(TriIORecord& vor);
    void write_neighbours(TriIORecord& out);
    void add_midside_points();
    void print_statistics();
    void mesh_quality_statistics();

    // ---- segments ----------------------------------------------------------
    int insert_input_segments(const std::vector<int>& segments, const std::vector<int>& markers, int count);
    int insertsegment(Point p1, Point p2, int marker);
    // t has origin p1; on return (0) the triangle where tracing stopped.
    int trace_segment(OrientedTri& t, Point p2, int marker);
    int locate_direction(OrientedTri& t, Point p2);
    int segmentintersection(OrientedTri& s, const OrientedShellEdge& crossed, Point p2);
    int force_segment_by_flips(OrientedTri& t, Point p2, int marker);
    // t has its origin at the newest point of one side of a forced segment.
    void restore_delaunay_fan(const OrientedTri& t, bool leftSide);
    int conformingedge(Point p1, Point p2, int marker);
    void segment_convex_hull();

    // ---- holes and regions -------------------------------------------------
    void seed_holes_and_regions(TriIORecord& in, std::vector<SeedPoint>& holes, std::vector<RegionSeed>& regions);
    void carve_holes_and_regions(const std::vector<SeedPoint>& holes, const std::vector<RegionSeed>& regions);
    void infect_unprotected_hull();
    void spread_infection();
    void spread_region_values(double attribute, double area);

    // ---- refinement --------------------------------------------------------
    int refine_quality();
    int repairencs(int flaws);
    void split_bad_triangle(BadTriangle* entry);
    // Returns which side is shortest: 0 dest-apex, 1 apex-org, 2 org-dest.
    int circumcentre_of(Point org, Point dest, Point apex, double* centre, double& xi, double& eta);
    void queue_encroached_segments();
    void queue_bad_triangles();
    void precision_hint();

    // Runs one step of a run. An internal failure (exhausted memory or
    // budget, a fatal input) has shown its message; the run's storage is then
    // released and the result is TRI_INTERNAL_ERROR.
    template <class Step>
    int run_guarded(Step&& step) noexcept;

    // ---- messages --------------------------------------------------------
    template <class... Args>
    void tri_message(int level, const char* format, const Args&... args);
    void show_message(int level, const std::string& text);
    int internal_error() const { return TRI_INTERNAL_ERROR; }
    [[noreturn]] void fail_run();
    [[noreturn]] void out_of_memory();

    // ---- settings --------------------------------------------------------
    void parse_switches(const std::string& switches);

    // ---- pools -----------------------------------------------------------
    void* allocate_block(std::size_t bytes);
    void charge_allocation(std::size_t bytes);
    Word* pool_new_block(MemoryPool& pool);
    void pool_init(MemoryPool& pool, int itemBytes, int itemsPerBlock, int wordType, int alignment);
    void pool_restart(MemoryPool& pool);
    void pool_deinit(MemoryPool& pool);
    void* pool_alloc(MemoryPool& pool);
    void pool_dealloc(MemoryPool& pool, void* item);
    void traversal_init(MemoryPool& pool);
    void* traverse(MemoryPool& pool);

    void init_point_pool();
    void init_tri_shell_pools();
    void init_outer_space(int triWords, int shellWords);
    void make_triangle(OrientedTri& out);
    void make_shell_edge(OrientedShellEdge& out);
    void triangle_dealloc(Word* tri);
    void shell_edge_dealloc(Word* shell);
    void point_dealloc(Point p);
    void bad_segment_dealloc(OrientedShellEdge* entry);
    Word* triangle_traverse();
    Word* shell_edge_traverse();
    Point point_traverse();
    OrientedShellEdge* bad_segment_traverse();
    Point point_by_number(int number);
    void free_mesh_memory();
    // Everything a run may hold: the seven pools, outer space, the box.
    void release_run_storage();
    void init_mesh_state();
    unsigned random_choice(unsigned choices);

    // ---- record fields ---------------------------------------------------
    int& point_marker(Point p) const { return reinterpret_cast<int*>(p)[m_nPointMarkIndex]; }
    Word& point_to_tri(Point p) const { return reinterpret_cast<Word*>(p)[m_nPoint2TriIndex]; }
    double& tri_attribute(const OrientedTri& t, int i) const {
        return reinterpret_cast<double*>(t.tri)[m_nElemAttribIndex + i];
    }
    double& area_bound(const OrientedTri& t) const { return reinterpret_cast<double*>(t.tri)[m_nAreaBoundIndex]; }
    OrientedTri outer_space() const { return {m_dummyTri, 0}; }
    bool is_outer_space(const OrientedTri& t) const { return t.tri == m_dummyTri; }
    bool has_shell(const OrientedTri& t) const { return t.tri_shell().shell != m_dummyShell; }
    bool is_box_corner(Point p) const { return p == m_infPoint1 || p == m_infPoint2 || p == m_infPoint3; }

    // ---- predicates ------------------------------------------------------
    void init_exact_arithmetic();
    double orientation_test(Point a, Point b, Point c);
    double incircle_test(Point a, Point b, Point c, Point d);
    double orientation_adapt(Point a, Point b, Point c, double sum);
    double incircle_adapt(Point a, Point b, Point c, Point d, double permanent);
    int expansion_sum(int elen, const double* e, int flen, const double* f, double* h) const;
    int scale_expansion(int elen, const double* e, double b, double* h) const;
    double estimate_expansion(int elen, const double* e) const;
    // Within the equality tolerance (0: only equal values); inline, since
    // sorting compares with it on every step.
    bool near_equal(double a, double b) const { return std::fabs(a - b) <= m_fEqualTol; }
    bool same_point(Point a, Point b) const { return near_equal(a[0], b[0]) && near_equal(a[1], b[1]); }

    // ---- trace dumps -----------------------------------------------------
    void print_triangle(const OrientedTri& t);
    void print_shell_edge(const OrientedShellEdge& s);

    // ---- Delaunay construction -------------------------------------------
    int build_delaunay();
    int build_divide_and_conquer();
    // Splits the points at `median` in the exact order along `axis` (ties
    // by the other coordinate): none before it after any from it on.
    void partition_at_median(Point* array, int n, int median, int axis);
    // Triangulates a part cut as the arrangement left it; `dividers` runs
    // through the left part's size of every part cut, in preorder.
    void triangulate_points(Point* array, int n, int axis, const int*& dividers, OrientedTri& farLeft,
                            OrientedTri& farRight);
    void join_triangulations(OrientedTri& farLeft, OrientedTri& innerLeft, OrientedTri& innerRight,
                             OrientedTri& farRight, int axis);
    int remove_ghosts(OrientedTri& startGhost);
    int build_incremental();
    // The points in the order incremental insertion takes them.
    winport::LargeVector<Point> insertion_order();
    void create_bounding_box();
    int remove_bounding_box();
    int build_sweepline();
    // Flips every side that is not locally Delaunay, until none is.
    void flip_to_delaunay();
    int right_of_hyperbola(const OrientedTri& front, Point p);
    double circle_top(Point a, Point b, Point c, double ccw);

    // ---- quality tests and checks ----------------------------------------
    void test_triangle_quality(const OrientedTri& t);
    void queue_bad_triangle(const OrientedTri& t, double key, Point apex, Point org, Point dest);
    BadTriangle* next_bad_triangle();
    void empty_bad_triangle_queues();
    int test_encroachment(const OrientedShellEdge& s);
    void check_consistency();
    void check_delaunay_property();

    // ---- point location and insertion ------------------------------------
    void map_points_to_triangles();
    LocateResult walk_to_point(Point p, OrientedTri& t);
    LocateResult locate_point(Point p, OrientedTri& t);
    // A point inside the triangle on the left of the edge from the point
    // numbered `from` to the point numbered `to`; false when there is none.
    bool seed_point_left_of(double out[2], int from, int to);
    void insert_shell_edge(const OrientedTri& t, int mark);
    void flip_edge(OrientedTri& t);
    InsertResult insert_point(Point p, OrientedTri& t, OrientedShellEdge* split, int segmentFlaws,
                              int triangleFlaws);
    void triangulate_polygon(OrientedTri& first, OrientedTri& last, int edges, int doFlip, int triangleFlaws);
    void delete_point(OrientedTri& t);
    // A fresh point record with marker 0 and no triangle.
    Point new_point();
    // A side with origin p (or a point near-equal to p); false when p is
    // not a vertex of the triangulation.
    bool triangle_with_origin(Point p, OrientedTri& t);
    OrientedTri next_hull_side(const OrientedTri& hullSide) const;

    // ---- data ------------------------------------------------------------
    TriIORecord m_in;
    TriIORecord m_out;
    TriIORecord m_result;
    TriIORecord m_vorOut;
    std::string m_szSwitches = "pz";
    std::vector<std::array<int, 2>> m_holeEdges;    // per hole, two input point numbers
    std::vector<std::array<int, 2>> m_regionEdges;  // per region, two input point numbers
    int m_nMaxRecursion = 10;
    // Continuations of segment tracing in the current run (reset per run).
    int m_nRecursionCount = 0;

    // Settings kept between runs.
    double m_fEqualTol = 1e-7;
    MessageRoutine m_messageRoutine;
    // Bytes that pool blocks and outer space may still take; negative: no
    // limit. Lowering it makes allocation fail like exhausted memory.
    std::int64_t m_nAllocationBudget = -1;

    MemoryPool m_triangles, m_shellEdges, m_points, m_viri, m_badSegments, m_badTriangles;
    std::array<BadTriangle*, 64> m_queueFront{};
    std::array<BadTriangle**, 64> m_queueTail{};

    double m_xMin = 0, m_xMax = 0, m_yMin = 0, m_yMax = 0;
    double m_xMinExtreme = 0;  // 10 xmin - 9 xmax: the x key of circle events
    int m_nInPoints = 0, m_nInTriangles = 0, m_nInSegments = 0, m_nHoles = 0, m_nRegions = 0;
    int m_nEdges = 0;
    int m_nMeshDim = 2;
    int m_nPointAttribs = 0, m_nTriAttribs = 0;
    int m_nHullSize = 0;
    int m_nTriWords = 0, m_nShellWords = 0;
    int m_nPointMarkIndex = 0, m_nPoint2TriIndex = 0, m_nHighOrderIndex = 0, m_nElemAttribIndex = 0,
        m_nAreaBoundIndex = 0;
    int m_bCheckSegments = 0;
    int m_nSamples = 1;
    unsigned m_nRandomSeed = 1;

    double m_fSplitter = 0, m_fEpsilon = 0;
    double m_fResultErrBound = 0, m_fCcwErrBoundA = 0, m_fCcwErrBoundB = 0, m_fCcwErrBoundC = 0,
           m_fIccErrBoundA = 0, m_fIccErrBoundB = 0, m_fIccErrBoundC = 0;
    long m_nInCircleCount = 0, m_nOrientCount = 0, m_nHyperbolaCount = 0, m_nCircumcenterCount = 0,
         m_nCircleTopCount = 0;

    // Settings read from the switch string.
    int m_bPslg = 0, m_bRefine = 0, m_bQuality = 0, m_bVarArea = 0, m_bFixedArea = 0, m_bRegionAttrib = 0,
        m_bConvex = 0, m_nFirstNumber = 1, m_bEdgesOut = 0, m_bVoronoi = 0, m_bNeighbors = 0,
        m_bNoBoundary = 0, m_bNoSegmentsOut = 0, m_bNoPointsOut = 0, m_bNoTrianglesOut = 0, m_bNoHoles = 0,
        m_bNoExact = 1, m_bIncremental = 0, m_bSweepline = 0, m_bAlternateCuts = 1, m_bSplitSeg = 0,
        m_bCheck = 0, m_bQuiet = 0, m_nVerbose = 0, m_bUseShellEdges = 0, m_nOrder = 1, m_nNoBisect = 0,
        m_nSteiner = -1, m_nSteinerLeft = -1;
    double m_fMinAngle = 0, m_fGoodAngle = 0, m_fMaxArea = -1;

    Point m_infPoint1 = nullptr, m_infPoint2 = nullptr, m_infPoint3 = nullptr;
    Word* m_dummyTri = nullptr;
    void* m_dummyTriBase = nullptr;
    Word* m_dummyShell = nullptr;
    void* m_dummyShellBase = nullptr;
    OrientedTri m_recentTri;

private:
    int attribute_slots() const { return m_nAreaBoundIndex - m_nElemAttribIndex; }
    void copy_triangle_values(const OrientedTri& from, const OrientedTri& to);
    void move_outer_side(const OrientedTri& from, const OrientedTri& to);
    void flip_with_averaging(OrientedTri& t);
    void split_on_edge(Point p, OrientedTri& located, OrientedShellEdge* split, LocateResult where);
    void split_inside(Point p, const OrientedTri& located);
    InsertResult restore_delaunay_around(Point p, OrientedTri& start, int segmentFlaws, int triangleFlaws);
    void make_base_ring(Point* hull, int corners, bool withTriangle, OrientedTri& farLeft, OrientedTri& farRight,
                        int farRightEdge);
    void free_box_corners();
    std::uint64_t walk_step_cap() const;
    bool near_zero(double value) const;
    // Whether p, found on the side or within the tolerance of it, may be
    // inserted on that side (`orientation`: p against the side).
    bool may_split_side(const OrientedTri& side, Point p, double orientation);
    bool all_triangles_infected(const OrientedTri& side) const;
    void clear_shell_keeping_mark(const OrientedTri& side);
    void queue_virus(const OrientedTri& t);
    int triangulate_steps(TriIORecord& in, TriIORecord& out, TriIORecord* vorOut);
    void check_input_lists(const TriIORecord& in);
};

template <class Step>
int CTriangulator::run_guarded(Step&& step) noexcept {
    try {
        return step();
    } catch (const detail::RunFailure&) {
    } catch (const std::bad_alloc&) {
        try {
            show_message(3, "Error:  Out of memory.\n");
        } catch (...) {
        }
    } catch (...) {
    }
    release_run_storage();
    return TRI_INTERNAL_ERROR;
}

}  // namespace tricore
