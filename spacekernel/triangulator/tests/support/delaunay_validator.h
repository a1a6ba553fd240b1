#pragma once
// A check of a Delaunay triangulation that trusts nothing of the
// triangulator but its exact predicates: the convex hull by Andrew's
// monotone chain, the triangle count 2n - 2 - h, every triangle
// counter-clockwise, the total area against the hull's, every edge used at
// most once per direction, every boundary edge on the hull, and (for exact
// runs) the empty-circle property on every interior edge. Shared by the
// tests and the benchmark.

#include <string>
#include <vector>

namespace tricore::validation {

struct MeshVerdict {
    bool valid = false;
    std::string fault;     // the first check that failed; empty when valid
    long triangles = 0;
    int hullPoints = 0;    // points on the hull's boundary, collinear ones included
    int usedPoints = 0;    // distinct points that are triangle corners
};

// xy: x, y per point; corners: `stride` entries per triangle, the first
// three its corners (0-based indices into xy). A point left out of the mesh
// is accepted only when it lies within `tolerance` of a corner in both
// coordinates (a duplicate the triangulator dropped). At tolerance 0 the
// mesh must be Delaunay; above it, a valid triangulation of the hull.
MeshVerdict validate_delaunay(const std::vector<double>& xy, const std::vector<int>& corners, int stride,
                              double tolerance);

}  // namespace tricore::validation
