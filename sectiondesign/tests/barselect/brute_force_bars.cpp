/*
 * Filters the list down to the areas of the allowed diameters, then lowers one running minimum
 * over single groups and after that over pairs.
 */
#include "brute_force_bars.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace sdtest {

double LeastProvidedArea(std::span<const int> list, float bound1, float bound2, int rangeMode, double As) {
    const double lo = std::min(bound1, bound2), hi = std::max(bound1, bound2);
    std::vector<double> areas;
    for (int d : list) {
        const bool allowed = rangeMode ? (lo <= d && d <= hi) : (d == bound1 || d == bound2);
        if (allowed) areas.push_back(d * d * std::numbers::pi / 4.0);
    }
    double best = std::numeric_limits<double>::infinity();
    for (double a : areas) {
        double total = 0.0;
        while (total < As) total += a;
        // With As at or below zero the loop adds nothing, so one bar is taken as the smallest
        // group.
        if (total == 0.0) total = a;
        best = std::min(best, total);
    }
    for (std::size_t i = 0; i < areas.size(); ++i)
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            for (int n1 = 1; n1 <= 500; ++n1)
                for (int n2 = 1; n2 <= 500; ++n2) {
                    const double total = n1 * areas[i] + n2 * areas[j];
                    if (total >= As) best = std::min(best, total);
                }
    // Infinity is left only when no diameter was allowed, since a single group gives a finite
    // total.
    return std::isinf(best) ? 0.0 : best;
}

}  // namespace sdtest
