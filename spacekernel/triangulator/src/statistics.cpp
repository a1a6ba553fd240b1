// The statistics shown at the end of a run without Q: counts, and with V
// the mesh quality, the memory used and the operation counts.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "tri_message.h"

namespace tricore {

namespace {
// Prints the closing report of a run: the totals first and, when verbose, the mesh quality, peak
// memory and operation counts. The totals are read from the pools and counters that the earlier
// stages filled, so it belongs after the mesh is complete. The quality part makes one pass over
// the triangles, gathering extremes and two histograms before it prints them.
constexpr int kAspectClasses = 16;
// Upper bounds of the aspect-ratio classes; the last class is open.
constexpr std::array<double, kAspectClasses - 1> kAspectBounds = {1.5, 2.0,   2.5,   3.0,    4.0,    6.0,     10.0, 15.0,
                                                                  25.0, 50.0, 100.0, 300.0, 1000.0, 10000.0, 100000.0};
// 180 / pi, as std::acos returns radians.
constexpr double kDegreesPerRadian = 57.29577951308232;
}  // namespace

void CTriangulator::print_statistics() {
    tri_message(3, "\nStatistics:\n\n");
    tri_message(3, "  Input points: %d\n", m_nInPoints);
    if (m_bRefine) tri_message(3, "  Input triangles: %d\n", m_nInTriangles);
    if (m_bPslg) {
        tri_message(3, "  Input segments: %d\n", m_nInSegments);
        if (!m_bRefine) tri_message(3, "  Input holes: %d\n", m_nHoles);
    }
    tri_message(3, "\n  Mesh points: %ld\n", m_points.items);
    tri_message(3, "  Mesh triangles: %ld\n", m_triangles.items);
    // The cast matches the argument to %ld whatever integer type the member has.
    tri_message(3, "  Mesh edges: %ld\n", static_cast<long>(m_nEdges));
    // The same hull count is printed under either label; with segments or refinement the outline
    // need not be convex.
    if (m_bPslg || m_bRefine) {
        tri_message(3, "  Mesh boundary edges: %ld\n", static_cast<long>(m_nHullSize));
        tri_message(3, "  Mesh segments: %ld\n\n", m_shellEdges.items);
    } else {
        tri_message(3, "  Mesh convex hull edges: %ld\n\n", static_cast<long>(m_nHullSize));
    }
    if (m_nVerbose == 0) return;

    mesh_quality_statistics();

    tri_message(3, "Memory allocation statistics:\n\n");
    tri_message(3, "  Maximum number of points: %ld\n", m_points.maxItems);
    tri_message(3, "  Maximum number of triangles: %ld\n", m_triangles.maxItems);
    if (m_bUseShellEdges) tri_message(3, "  Maximum number of segments: %ld\n", m_shellEdges.maxItems);
    if (m_bQuality) {
        tri_message(3, "  Maximum number of encroached segments: %ld\n", m_badSegments.maxItems);
        tri_message(3, "  Maximum number of bad triangles: %ld\n", m_badTriangles.maxItems);
    }
    // Sums each pool's peak item count times its item size, so 100 items of 48 bytes add 4800. The
    // pools may peak at different times, and the pools' own overhead is not included, hence
    // "approximate".
    long bytes = 0;
    for (const MemoryPool* pool : {&m_points, &m_triangles, &m_shellEdges, &m_viri, &m_badSegments, &m_badTriangles}) {
        bytes += pool->maxItems * pool->itemBytes;
    }
    tri_message(3, "  Approximate heap memory use (bytes): %ld\n\n", bytes);

    tri_message(3, "Algorithmic statistics:\n\n");
    tri_message(3, "  Number of incircle tests: %ld\n", m_nInCircleCount);
    tri_message(3, "  Number of orientation tests: %ld\n", m_nOrientCount);
    // These two counters are raised by the sweep's own tests, so they are shown only for that
    // method.
    if (m_bSweepline) {
        tri_message(3, "  Number of right-of-hyperbola tests: %ld\n", m_nHyperbolaCount);
        tri_message(3, "  Number of circle top computations: %ld\n", m_nCircleTopCount);
    }
    if (m_bQuality || m_bVoronoi) tri_message(3, "  Number of circumcenter computations: %ld\n", m_nCircumcenterCount);
    tri_message(3, "\n");
}

void CTriangulator::mesh_quality_statistics() {
    // Minima start at the largest double and maxima at 0, so the first triangle replaces them.
    // With no triangles the starting values are what gets printed.
    double smallestArea = std::numeric_limits<double>::max(), largestArea = 0;
    double shortestEdge = std::numeric_limits<double>::max(), longestEdge = 0;
    double shortestAltitude = std::numeric_limits<double>::max(), largestAspect = 0;
    double smallestAngle = 180, largestAngle = 0;
    std::array<long, kAspectClasses> aspectClasses{};
    std::array<long, 18> angleClasses{};

    // The traversal keeps its position in the pool, so it must be reset before the first
    // triangle_traverse call.
    traversal_init(m_triangles);
    for (Word* tri = triangle_traverse(); tri; tri = triangle_traverse()) {
        const OrientedTri t{tri, 0};
        const Point corner[3] = {t.org(), t.dest(), t.apex()};
        double length[3];
        for (int k = 0; k < 3; ++k) {
            const Point a = corner[k];
            const Point b = corner[(k + 1) % 3];
            // Side k runs from corner k to corner k + 1, so the corner opposite it is k + 2,
            // modulo 3.
            length[k] = std::hypot(b[0] - a[0], b[1] - a[1]);
        }
        const double area = 0.5 * std::fabs((corner[1][0] - corner[0][0]) * (corner[2][1] - corner[0][1]) -
                                            (corner[1][1] - corner[0][1]) * (corner[2][0] - corner[0][0]));
        const double longest = *std::max_element(length, length + 3);
        const double shortest = *std::min_element(length, length + 3);
        // The shortest altitude stands on the longest side. A 3-4-5 triangle has area 6, so its
        // altitude is 12 / 5 = 2.4 and its aspect ratio 5 / 2.4, about 2.08.
        const double altitude = longest > 0 ? 2.0 * area / longest : 0.0;
        // A flat triangle gets an infinite ratio, which falls into the open last class without a
        // division by zero.
        const double aspect = altitude > 0 ? longest / altitude : std::numeric_limits<double>::infinity();
        smallestArea = std::min(smallestArea, area);
        largestArea = std::max(largestArea, area);
        shortestEdge = std::min(shortestEdge, shortest);
        longestEdge = std::max(longestEdge, longest);
        shortestAltitude = std::min(shortestAltitude, altitude);
        largestAspect = std::max(largestAspect, aspect);
        // Finds the first bound above the ratio: 2.08 gives class 2, from 2 to 2.5. A ratio equal
        // to a bound goes into the class that starts there.
        const auto aspectClass = std::upper_bound(kAspectBounds.begin(), kAspectBounds.end(), aspect) - kAspectBounds.begin();
        ++aspectClasses[static_cast<std::size_t>(aspectClass)];

        for (int k = 0; k < 3; ++k) {
            // The angle opposite side k (law of cosines).
            const double a = length[k], b = length[(k + 1) % 3], c = length[(k + 2) % 3];
            // Rounding can push the quotient just outside -1 to 1, where acos has no result, so it
            // is clamped. If a neighbouring side has length zero, the angle is taken as 0.
            const double cosine = b > 0 && c > 0 ? std::clamp((b * b + c * c - a * a) / (2 * b * c), -1.0, 1.0) : 1.0;
            const double angle = std::acos(cosine) * kDegreesPerRadian;
            smallestAngle = std::min(smallestAngle, angle);
            largestAngle = std::max(largestAngle, angle);
            // Classes are 10 degrees wide: 90 goes into class 9. Exactly 180 would give 18, so the
            // clamp keeps it in the last class, 17.
            ++angleClasses[static_cast<std::size_t>(std::clamp(static_cast<int>(angle / 10.0), 0, 17))];
        }
    }

    tri_message(3, "Mesh quality statistics:\n\n");
    tri_message(3, "  Smallest area: %16.5g   |  Largest area: %16.5g\n", smallestArea, largestArea);
    tri_message(3, "  Shortest edge: %16.5g   |  Longest edge: %16.5g\n", shortestEdge, longestEdge);
    tri_message(3, "  Shortest altitude: %12.5g   |  Largest aspect ratio: %8.5g\n\n", shortestAltitude, largestAspect);
    tri_message(3, "  Triangle aspect ratio histogram:\n");
    // Each class starts at the bound of the one before; the last class has no upper bound and is
    // printed without one.
    double lower = 0;
    for (std::size_t k = 0; k < aspectClasses.size(); ++k) {
        if (k < kAspectBounds.size()) {
            tri_message(3, "  %8g - %-8g:  %8ld\n", lower, kAspectBounds[k], aspectClasses[k]);
            lower = kAspectBounds[k];
        } else {
            tri_message(3, "  %8g -         :  %8ld\n", lower, aspectClasses[k]);
        }
    }
    tri_message(3, "\n  Smallest angle: %15.5g   |  Largest angle: %15.5g\n\n", smallestAngle, largestAngle);
    tri_message(3, "  Angle histogram:\n");
    for (std::size_t k = 0; k < angleClasses.size(); ++k) {
        // The casts turn the std::size_t index into the int that %3d expects.
        tri_message(3, "  %3d - %3d degrees:  %8ld\n", static_cast<int>(10 * k), static_cast<int>(10 * k + 10),
                    angleClasses[k]);
    }
    tri_message(3, "\n");
}

}  // namespace tricore
