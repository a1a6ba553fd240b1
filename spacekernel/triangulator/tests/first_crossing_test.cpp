// The grid search for the first crossing against a scan of all pairs kept
// here, on random segment sets: same verdict and same pair.

#include <gtest/gtest.h>

#include <calcframe/geo_crossing.h>

#include <random>

#include "tricore/description_checks.h"

namespace first_crossing_test {
using tricore::CrossingSegment;
using tricore::FindFirstCrossing;
namespace {

// The verdict on a single pair, made with coordinates narrowed to float. The scan and the grid
// search both use it, so a disagreement can only come from the search. The crossing point itself
// is discarded.
bool Meets(const CrossingSegment& s, const CrossingSegment& t, double tolerance) {
    float x = 0, y = 0;
    return JH_GetInterPoint_LineSection(static_cast<float>(s.ax), static_cast<float>(s.ay), static_cast<float>(s.bx),
                                        static_cast<float>(s.by), static_cast<float>(t.ax), static_cast<float>(t.ay),
                                        static_cast<float>(t.bx), static_cast<float>(t.by), x, y, tolerance) != 0;
}

// Defines what "first" means: the lowest i, and for that i the lowest j above it. If nothing
// crosses, first and second are left untouched.
bool ScanAllPairs(const std::vector<CrossingSegment>& s, double tolerance, std::size_t& first, std::size_t& second) {
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = i + 1; j < s.size(); ++j) {
            // Neighbours in a chain meet at their common end point, which is no crossing; they are
            // recognised by point number, not by coordinates.
            if (s[j].from == s[i].from || s[j].from == s[i].to || s[j].to == s[i].from || s[j].to == s[i].to) continue;
            if (!Meets(s[i], s[j], tolerance)) continue;
            first = i;
            second = j;
            return true;
        }
    return false;
}

TEST(FirstCrossing, GridSearchAgreesWithPairwiseScan) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> coordinate(0.0, 100.0);
    std::uniform_real_distribution<double> step(-3.0, 3.0);
    int crossings = 0;
    for (int trial = 0; trial < 300; ++trial) {
        // Closed random walks (polygon-like chains sharing end points), some
        // touching within the tolerance, some far apart.
        std::vector<CrossingSegment> segments;
        int number = 0;
        const int chains = 1 + trial % 4;
        for (int c = 0; c < chains; ++c) {
            double x = coordinate(random), y = coordinate(random);
            const int first = number;
            // Triangles cannot cross themselves: some sets have no crossing.
            const int sides = trial % 3 == 0 ? 3 : 3 + static_cast<int>(random() % 30);
            for (int k = 0; k < sides; ++k) {
                const double spread = 1 + trial % 5;
                const bool closing = k + 1 == sides;
                // A segment's number equals its index in the vector, as both grow by one per
                // segment, so first also finds the segment whose start closes the chain.
                const double nx = closing ? segments[static_cast<std::size_t>(first)].ax : x + step(random) * spread;
                const double ny = closing ? segments[static_cast<std::size_t>(first)].ay : y + step(random) * spread;
                const int to = closing ? first : number + 1;
                segments.push_back({x, y, nx, ny, number, to});
                x = nx, y = ny;
                ++number;
            }
        }
        // Odd trials use the coarse tolerance, even ones the fine.
        const double tolerance = trial % 2 ? 0.01 : 0.00001;
        std::size_t i = 0, j = 0, si = 0, sj = 0;
        const bool scanned = ScanAllPairs(segments, tolerance, i, j);
        const bool swept = FindFirstCrossing(
            segments, tolerance, [&](std::size_t a, std::size_t b) { return Meets(segments[a], segments[b], tolerance); },
            si, sj);
        ASSERT_EQ(swept, scanned) << trial;
        // The pair is compared only after a crossing, since without one the indices carry no
        // result.
        if (scanned) {
            ++crossings;
            EXPECT_EQ(si, i) << trial;
            EXPECT_EQ(sj, j) << trial;
        }
    }
    // Both verdicts occur.
    EXPECT_GT(crossings, 20);
    // In every twelfth trial the set is a single triangle, whose sides all share end points. At
    // least 25 of the 300 trials therefore have no crossing, and the count cannot exceed 275.
    EXPECT_LT(crossings, 290);
}

}  // namespace
}  // namespace first_crossing_test
