/*
 * Decides whether a list of triangles is a Delaunay triangulation of the convex hull of its
 * points, and names the first fault found. It checks each triangle by itself, then that every
 * point is used or duplicated, then counts and areas against a hull it computes separately, and
 * last the edges between neighbours. Later steps rely on earlier ones: corners must be in range
 * before coordinates are read, and the hull needs the used points sorted without duplicates. All
 * decisions about turns and circles go through one set of exact predicates.
 */
#include "delaunay_validator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <set>

#include "tricore/triangulator.h"

namespace tricore::validation {

namespace {

// The triangulator's adaptive predicates, exact: tolerance 0 and the
// adaptive stages switched on.
class ExactPredicates {
public:
    ExactPredicates() {
        core_.m_fEqualTol = 0.0;
        core_.m_bNoExact = 0;
        // Has to run before the first predicate, since it computes the error bounds and the
        // splitter that the adaptive stages use.
        core_.init_exact_arithmetic();
    }
    int orientation(const double* a, const double* b, const double* c) {
        return sign(core_.orientation_test(mutable_point(a), mutable_point(b), mutable_point(c)));
    }
    int incircle(const double* a, const double* b, const double* c, const double* d) {
        return sign(core_.incircle_test(mutable_point(a), mutable_point(b), mutable_point(c), mutable_point(d)));
    }

private:
    // The predicates only read their points.
    static Point mutable_point(const double* p) { return const_cast<Point>(p); }
    // Reduces a determinant to -1, 0 or 1. Only its sign is used by the callers.
    static int sign(double value) { return (value > 0) - (value < 0); }
    CTriangulator core_;
};

// The formats use %ld, which is why the numbers are passed as long. Unused ones stay 0 and are
// ignored, and text beyond the buffer is cut off.
std::string describe(const char* format, long a, long b = 0, long c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

struct DirectedEdge {
    std::uint64_t key;  // origin << 32 | destination
    int apex;
    // The apex takes no part in the order. Equal directed edges thus end up side by side after
    // sorting, and a search can use any apex.
    bool operator<(const DirectedEdge& other) const { return key < other.key; }
};

std::uint64_t edge_key(int from, int to) {
    // The detour through 32 unsigned bits keeps a number from spreading its sign into the other
    // half. Edge 1 -> 2 becomes 4294967298, that is 2^32 + 2.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32 | static_cast<std::uint32_t>(to);
}

// The hull chains over points sorted by x, then y. Keeping collinear points
// (popping on right turns only) the union of both chains is every point on
// the hull's boundary; popping on collinear points too gives the corners.
std::vector<int> hull_chain(const std::vector<int>& sorted, const double* xy, ExactPredicates& exact,
                            bool keepCollinear, bool upper) {
    std::vector<int> chain;
    auto at = [&](int i) { return xy + 2 * static_cast<std::ptrdiff_t>(i); };
    auto visit = [&](int i) {
        while (chain.size() >= 2) {
            const int turn = exact.orientation(at(chain[chain.size() - 2]), at(chain.back()), at(i));
            // A left turn keeps the last point. A straight run keeps it only on request, and
            // otherwise it is popped and the turn before it is tested again.
            if (turn > 0 || (keepCollinear && turn == 0)) break;
            chain.pop_back();
        }
        chain.push_back(i);
    };
    if (upper) {
        // Walking from right to left lets the same left-turn rule build the upper side.
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) visit(*it);
    } else {
        for (int i : sorted) visit(i);
    }
    return chain;
}

}  // namespace

MeshVerdict validate_delaunay(const std::vector<double>& xy, const std::vector<int>& corners, int stride,
                              double tolerance) {
    MeshVerdict verdict;
    const int n = static_cast<int>(xy.size() / 2);
    // A stride of zero would divide by zero here. It gives no triangles and is rejected below
    // together with strides under 3.
    const long triangles = stride > 0 ? static_cast<long>(corners.size()) / stride : 0;
    verdict.triangles = triangles;
    auto at = [&](int i) { return xy.data() + 2 * static_cast<std::ptrdiff_t>(i); };
    auto fail = [&](std::string fault) {
        // The verdict goes back with the counts gathered so far, so a failure still reports them.
        verdict.fault = std::move(fault);
        return verdict;
    };
    if (stride < 3 || triangles == 0) return fail("no triangles");

    ExactPredicates exact;
    std::vector<char> used(static_cast<std::size_t>(n), 0);
    std::vector<DirectedEdge> edges;
    edges.reserve(3 * static_cast<std::size_t>(triangles));
    long double area = 0;
    for (long t = 0; t < triangles; ++t) {
        const int* c = &corners[static_cast<std::size_t>(t * stride)];
        for (int k = 0; k < 3; ++k) {
            // Comes before any use of the corners, because at() does not check its index.
            if (c[k] < 0 || c[k] >= n) return fail(describe("triangle %ld has a corner %ld out of range", t, c[k]));
        }
        // Zero is rejected too, so triangles with collinear corners fail along with clockwise
        // ones.
        if (exact.orientation(at(c[0]), at(c[1]), at(c[2])) <= 0) {
            return fail(describe("triangle %ld is not counter-clockwise", t));
        }
        const double* a = at(c[0]);
        const double* b = at(c[1]);
        const double* d = at(c[2]);
        // Coordinates are taken relative to a in extended precision, which limits the round-off in
        // the sum that is compared with the hull below.
        area += 0.5L * ((static_cast<long double>(b[0]) - a[0]) * (static_cast<long double>(d[1]) - a[1]) -
                        (static_cast<long double>(b[1]) - a[1]) * (static_cast<long double>(d[0]) - a[0]));
        for (int k = 0; k < 3; ++k) {
            used[static_cast<std::size_t>(c[k])] = 1;
            // With counterclockwise triangles the neighbour across an edge walks it the other way.
            // This is what the pairing of edges at the end rests on.
            edges.push_back({edge_key(c[k], c[(k + 1) % 3]), c[(k + 2) % 3]});
        }
    }

    // The used points in x, then y order; exact duplicates count once.
    std::vector<int> sorted;
    for (int i = 0; i < n; ++i) {
        if (used[static_cast<std::size_t>(i)]) sorted.push_back(i);
    }
    auto by_x_then_y = [&](int i, int j) {
        return at(i)[0] < at(j)[0] || (at(i)[0] == at(j)[0] && at(i)[1] < at(j)[1]);
    };
    std::sort(sorted.begin(), sorted.end(), by_x_then_y);
    for (std::size_t k = 1; k < sorted.size(); ++k) {
        // After sorting, each point must be strictly greater than the one before it. If it is not,
        // both have the same coordinates.
        if (!by_x_then_y(sorted[k - 1], sorted[k])) {
            return fail(describe("points %ld and %ld coincide and both are corners", sorted[k - 1], sorted[k]));
        }
    }
    verdict.usedPoints = static_cast<int>(sorted.size());
    for (int i = 0; i < n; ++i) {
        if (used[static_cast<std::size_t>(i)]) continue;
        const double x = at(i)[0], y = at(i)[1];
        // Skips straight to the first used point that is not too far left. This works because the
        // list is sorted by x, and the loop then stops once x is too far right.
        auto first = std::partition_point(sorted.begin(), sorted.end(),
                                          [&](int j) { return at(j)[0] < x - tolerance; });
        bool duplicate = false;
        for (auto it = first; it != sorted.end() && at(*it)[0] <= x + tolerance && !duplicate; ++it) {
            duplicate = std::fabs(at(*it)[1] - y) <= tolerance;
        }
        // An unused point is accepted only near a used one, within the tolerance in x and in y.
        // With tolerance 0 it must be an exact duplicate.
        if (!duplicate) return fail(describe("point %ld is not in the mesh", i));
    }

    std::vector<int> boundary = hull_chain(sorted, xy.data(), exact, true, false);
    const std::vector<int> upperBoundary = hull_chain(sorted, xy.data(), exact, true, true);
    boundary.insert(boundary.end(), upperBoundary.begin(), upperBoundary.end());
    std::sort(boundary.begin(), boundary.end());
    // The two chains share their end points, and collinear points can be in both, so repeats are
    // dropped before counting.
    verdict.hullPoints = static_cast<int>(std::unique(boundary.begin(), boundary.end()) - boundary.begin());
    // Holds for any triangulation of n points with h on the hull's boundary. A square with its
    // centre has n = 5 and h = 4, hence 4 triangles.
    if (triangles != 2L * verdict.usedPoints - 2 - verdict.hullPoints) {
        return fail(describe("%ld triangles, not 2n - 2 - h with n = %ld, h = %ld", triangles, verdict.usedPoints,
                             verdict.hullPoints));
    }

    std::vector<int> hull = hull_chain(sorted, xy.data(), exact, false, false);
    const std::vector<int> upperHull = hull_chain(sorted, xy.data(), exact, false, true);
    // The lower chain ends where the upper one starts, and the upper ends where the lower starts.
    // Dropping the last point of each gives a closed ring without repeats.
    hull.pop_back();
    hull.insert(hull.end(), upperHull.begin(), upperHull.end() - 1);
    long double hullArea = 0;
    for (std::size_t k = 0; k < hull.size(); ++k) {
        const double* p = at(hull[k]);
        const double* q = at(hull[(k + 1) % hull.size()]);
        hullArea += 0.5L * (static_cast<long double>(p[0]) * q[1] - static_cast<long double>(q[0]) * p[1]);
    }
    // Catches gaps and overlaps that leave the triangle count right. The limit is relative to the
    // hull's area, to allow for round-off in the sums.
    if (std::fabs(static_cast<double>(area - hullArea)) > 1e-12 * static_cast<double>(hullArea)) {
        char text[160];
        std::snprintf(text, sizeof text, "the triangles cover %.15g, the hull %.15g", static_cast<double>(area),
                      static_cast<double>(hullArea));
        return fail(text);
    }

    std::sort(edges.begin(), edges.end());
    long hullEdges = 0;
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const int from = static_cast<int>(edges[k].key >> 32);
        const int to = static_cast<int>(edges[k].key & 0xffffffffu);
        // Two triangles on the same side of an edge overlap. Sorting has made such twins
        // neighbours, so looking one ahead is enough.
        if (k + 1 < edges.size() && edges[k + 1].key == edges[k].key) {
            return fail(describe("edge %ld -> %ld belongs to two triangles", from, to));
        }
        const auto reverse = std::lower_bound(edges.begin(), edges.end(), DirectedEdge{edge_key(to, from), 0});
        // No triangle on the other side means that the edge is on the border of the mesh.
        if (reverse == edges.end() || reverse->key != edge_key(to, from)) {
            ++hullEdges;
            continue;
        }
        // The condition from < to tests each inner edge once instead of from both sides. Corners
        // on a common circle give 0 and pass. With a tolerance above 0 the circle test is left
        // out.
        if (tolerance == 0 && from < to && exact.incircle(at(from), at(to), at(edges[k].apex), at(reverse->apex)) > 0) {
            return fail(describe("edge %ld - %ld is not locally Delaunay", from, to));
        }
    }
    // Around the hull there are as many edges as points, collinear points included. More border
    // edges than that would mean a crack inside the mesh.
    if (hullEdges != verdict.hullPoints) {
        return fail(describe("%ld edges on the boundary, %ld points on the hull", hullEdges, verdict.hullPoints));
    }
    verdict.valid = true;
    return verdict;
}

}  // namespace tricore::validation
