// A sweep along x over the segments' boxes: each segment meets only the
// still-open boxes whose x range reaches it.

#include "elemsolver/edge_crossing.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace elemsolver {

namespace {
struct Box {
    double xmin, xmax, ymin, ymax;
};
}  // namespace

// Visits the segments by the left edge of their boxes and tests each against the boxes still open.
// When nothing meets, first and second keep the caller's values.
bool FindFirstCrossing(const std::vector<CrossingSegment>& segments, double reach,
                       const std::function<bool(std::size_t, std::size_t)>& meets, std::size_t& first,
                       std::size_t& second) {
    const std::size_t n = segments.size();
    std::vector<Box> boxes(n);
    for (std::size_t i = 0; i < n; ++i) {
        const CrossingSegment& s = segments[i];
        // Room for rounding of coordinates far from the origin as well.
        const double margin =
            reach + 1e-6 * (1.0 + std::max({std::fabs(s.ax), std::fabs(s.ay), std::fabs(s.bx), std::fabs(s.by)}));
        boxes[i] = {std::min(s.ax, s.bx) - margin, std::max(s.ax, s.bx) + margin, std::min(s.ay, s.by) - margin,
                    std::max(s.ay, s.by) + margin};
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return boxes[a].xmin < boxes[b].xmin; });

    bool found = false;
    std::vector<std::size_t> open;
    for (const std::size_t current : order) {
        const Box& box = boxes[current];
        // Left edges only grow from here on, so a box that ends before this one cannot reach any
        // later one either.
        std::erase_if(open, [&](std::size_t other) { return boxes[other].xmax < box.xmin; });
        const CrossingSegment& s = segments[current];
        for (const std::size_t other : open) {
            if (boxes[other].ymax < box.ymin || boxes[other].ymin > box.ymax) continue;
            const CrossingSegment& t = segments[other];
            if (t.from == s.from || t.from == s.to || t.to == s.from || t.to == s.to) continue;
            // The sweep visits segments by position, not by list index, so the pair is put in
            // order before meets sees it.
            const std::size_t i = std::min(current, other);
            const std::size_t j = std::max(current, other);
            // The sweep may find a later pair first, so it goes on after a hit. With (2, 5) found,
            // (3, 4) is skipped without a test, while (1, 7) is still tested and can replace it.
            if (found && (i > first || (i == first && j > second))) continue;
            if (!meets(i, j)) continue;
            found = true;
            first = i;
            second = j;
        }
        // Added after the loop, so a segment is never paired with itself.
        open.push_back(current);
    }
    return found;
}

}  // namespace elemsolver
