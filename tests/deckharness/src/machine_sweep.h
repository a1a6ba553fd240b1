#pragma once
// One solve for every placement of a sweep: each placement is a load case
// of the slab, and one more case holds every placement's wheels together,
// so that superposition can be checked. After the solve each placement's
// centre and mid-edge values and its values at ten interior points are
// read, and the envelopes found.

#include <array>
#include <string>
#include <vector>

#include "machine_placements.h"
#include "piercalc/ju_xing_ban_fem.h"

namespace deckharness {

inline constexpr int kMaxPlacements = 2000;

// Mx, My, Qx, Qy, w at the centre (index 0) and the middle of edges 0-3.
using StationValues = std::array<std::array<double, 5>, 5>;
// Mx, My, w at the ten points.
using PointValues = std::array<std::array<double, 3>, 10>;

struct SweepResult {
    std::vector<StationValues> stations;  // per placement
    std::vector<PointValues> points;      // per placement
    PointValues together{};               // the case of every wheel
    // Per station and value: the placements of the least and the greatest.
    std::array<std::array<std::array<int, 2>, 5>, 5> governing{};
};

// The ten points: x at 1/6 … 5/6 of Lx, y at 1/3 and 2/3 of Ly.
std::array<std::array<double, 2>, 10> SweepPoints(double lx, double ly);

// Replaces the slab's loads by the placements' wheels, solves once and
// reads every placement; false (with the reason) when the solve fails.
bool SolveSweep(CJuXingBanJSFem& slab, const std::vector<MachinePlacement>& placements, SweepResult& result,
                std::string& reason);

}  // namespace deckharness
