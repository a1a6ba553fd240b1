// The solve of a machinery sweep.

#include "machine_sweep.h"

namespace deckharness {

// Solves a whole sweep in one calculation and collects its results. SolveSweep gives each
// placement a load case of its own and adds one case with all wheels, then selects the cases in
// turn and reads them. ReadStations and ReadPoints take the values of the selected case, so
// SetCurWZ has to come before them. The points run along x first: index 7 lies at 3/6 of Lx and
// 2/3 of Ly.
std::array<std::array<double, 2>, 10> SweepPoints(double lx, double ly) {
    std::array<std::array<double, 2>, 10> p{};
    for (int i = 0; i < 10; ++i) p[static_cast<std::size_t>(i)] = {lx * (i % 5 + 1) / 6.0, ly * (i / 5 + 1) / 3.0};
    return p;
}

namespace {

StationValues ReadStations(const CJuXingBanJSFem& s) {
    StationValues v{};
    v[0] = {s.m_fMid[0], s.m_fMid[1], s.m_fMid[2], s.m_fMid[3], s.m_fMidW};
    // Edge e goes to row e + 1, since row 0 is the centre.
    for (int e = 0; e < 4; ++e)
        v[static_cast<std::size_t>(e + 1)] = {s.m_fEdgeMx[e], s.m_fEdgeMy[e], s.m_fEdgeQx[e], s.m_fEdgeQy[e],
                                              s.m_fEdgeW[e]};
    return v;
}

PointValues ReadPoints(CJuXingBanJSFem& s) {
    PointValues v{};
    const auto points = SweepPoints(s.m_fLx, s.m_fLy);
    for (std::size_t i = 0; i < points.size(); ++i) {
        double mx = 0, my = 0, qx = 0, qy = 0;
        s.GetMidNeiLi(points[i][0], points[i][1], mx, my, qx, qy);
        v[i] = {mx, my, s.GetMidWeiYi(points[i][0], points[i][1])};
    }
    return v;
}

}  // namespace

bool SolveSweep(CJuXingBanJSFem& slab, const std::vector<MachinePlacement>& placements, SweepResult& result,
                std::string& reason) {
    if (placements.empty() || placements.size() > static_cast<std::size_t>(kMaxPlacements)) {
        reason = "the sweep has " + std::to_string(placements.size()) + " placements (1 … 2000 are solved)";
        return false;
    }
    // A load left over here would act beside the wheels and spoil the comparison of the summed
    // cases with the joint one.
    slab.m_cMBHZ.clear();
    slab.m_cJZHZ.clear();
    slab.m_cXHZ.clear();
    slab.m_cJBHZ.clear();
    slab.m_fGama = 0;
    // The joint case takes the index after the last placement: three placements use cases 0 to 2,
    // the joint one is 3, and the case count is 4.
    const int together = static_cast<int>(placements.size());
    for (int i = 0; i < together; ++i) {
        AddWheelPatches(placements[static_cast<std::size_t>(i)], i, slab);
        AddWheelPatches(placements[static_cast<std::size_t>(i)], together, slab);
    }
    slab.m_nGKNum = together + 1;
    if (slab.JiSuan() != 1) {
        reason = "the calculation failed";
        return false;
    }
    // Cleared only after a successful solve, so a failure leaves the caller's result alone. The
    // zeros in governing make placement 0 the first least and greatest.
    result = {};
    for (int i = 0; i < together; ++i) {
        slab.SetCurWZ(i);
        result.stations.push_back(ReadStations(slab));
        result.points.push_back(ReadPoints(slab));
        const StationValues& v = result.stations.back();
        for (std::size_t st = 0; st < 5; ++st)
            for (std::size_t q = 0; q < 5; ++q) {
                auto& g = result.governing[st][q];
                // The comparisons are strict and signed: on a tie the earlier placement stays.
                if (v[st][q] < result.stations[static_cast<std::size_t>(g[0])][st][q]) g[0] = i;
                if (v[st][q] > result.stations[static_cast<std::size_t>(g[1])][st][q]) g[1] = i;
            }
    }
    // The slab is left on the joint case; a caller that wants one placement must select it again.
    slab.SetCurWZ(together);
    result.together = ReadPoints(slab);
    return true;
}

}  // namespace deckharness
