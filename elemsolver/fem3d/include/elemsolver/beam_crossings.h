#pragma once
// Beams that cross without a common node: every pair of segments that
// get_break_point says meet at a point away from all four ends. A box grid
// picks the candidate pairs; the pairs come out in the order of a scan of
// all pairs (first index, then second).

#include <vector>

#include "calcframe/geo_types.h"

#include "elemsolver_export.h"

namespace elemsolver {

struct BeamSegment {
    int number;  // the element number, carried for the caller
    CFPoint a, b;
};

struct BeamCrossing {
    std::size_t first, second;  // indices into the segments, first < second
    CFPoint at;
};

ELEMSOLVER_EXPORT std::vector<BeamCrossing> FindBeamCrossings(const std::vector<BeamSegment>& beams, float tol);

}  // namespace elemsolver
