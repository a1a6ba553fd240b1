#pragma once
// The first crossing among a list of segments, found without comparing
// every pair: a sweep over the segments' boxes (widened by a reach that
// covers the meeting test's tolerance) picks the candidate pairs, and the
// caller's test decides. The pair reported is the one a scan of all pairs
// in list order would report first: smallest first index, then second.

#include <cstddef>
#include <functional>
#include <vector>

namespace elemsolver {

struct CrossingSegment {
    double ax = 0, ay = 0, bx = 0, by = 0;
    int from = 0;  // point numbers of the ends: pairs sharing one are skipped
    int to = 0;
};

// meets(i, j) with i < j. True and the pair when some candidate meets.
bool FindFirstCrossing(const std::vector<CrossingSegment>& segments, double reach,
                       const std::function<bool(std::size_t, std::size_t)>& meets, std::size_t& first,
                       std::size_t& second);

}  // namespace elemsolver
