// The groups of section lines a placement cannot move: the thresholds
// against the bounds of one loaded span (the sweep that skips such groups
// is held against the item-by-item update in sweep_test.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "movingloadbeam/ldjx_line_groups.h"
#include "movingloadbeam/ldjx_sweep.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every line of a two-section slice (one group) with the same extremes;
// one loaded span whose coefficients are all 1, its first weight w: every
// line's bound is w.
bool GroupOpens(double m, double M, double sm, double sM, double w) {
    constexpr std::size_t block = 2, lines = 3 * block;
    const std::vector<double> rows(4 * lines, 1.0);
    CLdjxLineGroups groups;
    groups.Build(rows.data(), lines, 1, block);
    std::vector<double> threshold[3];
    for (auto& t : threshold) t.resize(lines);
    for (std::size_t j = 0; j < lines; ++j)
        CLdjxLineGroups::LineThresholds(m, M, sm, sM, threshold[0][j], threshold[1][j], threshold[2][j]);
    const double* line[3] = {threshold[0].data(), threshold[1].data(), threshold[2].data()};
    groups.RefreshAll(line);
    CLdjxSweepSide side;
    side.m_spans.push_back({0, {w, 0.0, 0.0, 0.0}});
    groups.Bound(side, nullptr);
    char open = 2;
    groups.Open(&open);
    return open != 0;
}

}  // namespace

TEST(LxlLineGroups, OpenUnlessEveryLineKeepsBothExtremes) {
    struct Case {
        const char* what;
        double m, M, sm, sM, w;
        bool open;
    };
    for (const Case& c : {Case{"clear of both extremes", -100.0, 100.0, 50.0, 50.0, 10.0, false},
                          Case{"may reach the minimum", -5.0, 100.0, 50.0, 50.0, 10.0, true},
                          Case{"may reach the maximum", -100.0, 5.0, 50.0, 50.0, 10.0, true},
                          Case{"beyond the minimum's tie", -10.0 + 2e-6, 100.0, 50.0, 50.0, 10.0, true},
                          Case{"ties, second clearly below both", 0.0, 0.0, 50.0, 50.0, 1e-7, false},
                          Case{"ties, second may tie", 0.0, 0.0, 5e-8, 50.0, 1e-7, true},
                          Case{"no extreme yet", kNaN, kNaN, kNaN, kNaN, 1e-7, true}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GroupOpens(c.m, c.M, c.sm, c.sM, c.w), c.open);
    }
}
