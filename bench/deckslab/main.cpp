// The machinery sweep of a 12 x 10 m slab, edges simply supported, thick
// triangles, at divisions 0.25 m and 0.5 m: the default tyre crane of a
// free one-machine case stepped by 1.0 m (90 placements), each placement a
// load case of one solve. Timed: the solve (JiSuan: meshing, assembly, one
// factorisation, every substitution) and the placements (SetCurWZ and the
// ten points of each); beside them, in alternating rounds, the bare stress
// pass of every case of the same solved model (Out_Disp of one case, then GetNodeNeiLi of
// every element), which any contour field of a case has to make.
// Goal: solve + placements <= 1.5 x (solve + N x stress pass) at both
// divisions. Printed, advisory: the same with 342 placements (0.5 m steps).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <elemsolver/fem_easy_h2d.h>
#include <elemsolver/fem_node.h>
#include <elemsolver/plate_tri_element.h>

#include "alternating_rounds.h"
#include "goal_report.h"
#include "machine_placements.h"
#include "piercalc/ju_xing_ban_fem.h"
#include "piercalc/load_set.h"

namespace {


struct Figures {
    int placements = 0;
    int triangles = 0;
    double solve = 0, placing = 0, stress = 0;
    double Ratio() const { return (solve + placing) / (solve + placements * stress); }
};

std::map<std::pair<int, int>, Figures> g_figures;  // (division mm, step mm)

void Slab(CJuXingBanJSFem& s, double division) {
    s.m_fLx = 12;
    s.m_fLy = 10;
    s.m_fThick = 0.3;
    s.m_fE = 3.0e7;
    s.m_fMju = 0.2;
    s.m_fGama = 0;
    s.m_fDivLen = division;
    s.m_bThin = 0;
    for (int& edge : s.m_nYS) edge = 1;
}

std::vector<deckharness::MachinePlacement> Placements(float step) {
    const CBanHeZai set;
    const CLJGK free("bench", 1, 0, -1);
    return deckharness::PlaceCase(free, 0, set.m_aJX, step, step, {}, 12, 10);
}

// Out_Disp of one case and the nodal forces of every plate element.
void StressPass(CFemEasyH2D& fem, int loadCase) {
    std::vector<double> factors(static_cast<std::size_t>(fem.GetLoadCaseNum()), 0.0);
    factors[static_cast<std::size_t>(loadCase)] = 1.0;
    fem.Out_Disp(factors.data());
    double values[5 * 4];
    for (const auto& e : fem.m_elements)
        if (auto* plate = dynamic_cast<CElePlateTriangle*>(e.get())) {
            plate->GetNodeNeiLi(values);
            benchmark::DoNotOptimize(values[0]);
        }
}

void Sweep(benchmark::State& state) {
    const double division = static_cast<double>(state.range(0)) / 1000.0;
    const float step = static_cast<float>(state.range(1)) / 1000.0f;
    const auto placements = Placements(step);
    const int n = static_cast<int>(placements.size());
    Figures f;
    f.placements = n;
    for (auto _ : state) {
        // The solve, on a fresh slab each round.
        std::vector<double> solves;
        std::unique_ptr<CJuXingBanJSFem> slab;
        for (int round = 0; round < 3; ++round) {
            slab = std::make_unique<CJuXingBanJSFem>();
            Slab(*slab, division);
            for (int i = 0; i < n; ++i) deckharness::AddWheelPatches(placements[static_cast<std::size_t>(i)], i, *slab);
            slab->m_nGKNum = n;
            int solved = 0;
            solves.push_back(benchrounds::TimeOnce([&] { solved = slab->JiSuan(); }));
            if (solved != 1) {
                state.SkipWithError("the solve failed");
                return;
            }
        }
        f.solve = benchrounds::Median(solves);
        CJuXingBanJSFem& s = *slab;
        for (const auto& e : s.m_pFem->m_elements) f.triangles += dynamic_cast<CElePlateTriangle*>(e.get()) ? 1 : 0;
        const std::array<double, 2> at[10] = {{2, 10.0 / 3}, {4, 10.0 / 3}, {6, 10.0 / 3}, {8, 10.0 / 3},
                                              {10, 10.0 / 3}, {2, 20.0 / 3}, {4, 20.0 / 3}, {6, 20.0 / 3},
                                              {8, 20.0 / 3}, {10, 20.0 / 3}};
        // Both contenders take about as long, so that the alternation evens
        // out the machine's slow spells: the placements, and N stress passes.
        const int rounds = state.range(1) == 1000 ? 3 : 1;
        const auto medians = benchrounds::AlternatingMedians(
            rounds, {[&] {
                          return benchrounds::TimeOnce([&] {
                              for (int i = 0; i < n; ++i) {
                                  s.SetCurWZ(i);
                                  for (const auto& p : at) {
                                      double mx = 0, my = 0, qx = 0, qy = 0;
                                      s.GetMidNeiLi(p[0], p[1], mx, my, qx, qy);
                                      benchmark::DoNotOptimize(mx + s.GetMidWeiYi(p[0], p[1]));
                                  }
                              }
                          });
                      },
                      [&] {
                          return benchrounds::TimeOnce([&] {
                              for (int i = 0; i < n; ++i) StressPass(*s.m_pFem, i);
                          });
                      }});
        f.placing = medians[0];
        f.stress = medians[1] / n;
        state.SetIterationTime(f.solve + f.placing);
    }
    g_figures[{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}] = f;
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string a, b, c;
    in >> a >> b >> c;
    return a + " " + b + " " + c;
}

}  // namespace

// Division and search step in mm: 90 placements (the goal), 342 (advisory).
BENCHMARK(Sweep)
    ->Args({250, 1000})
    ->Args({500, 1000})
    ->Args({250, 500})
    ->Args({500, 500})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    benchrounds::GoalReport report("bench_deckslab");
    for (const int division : {250, 500}) {
        const auto goal = g_figures.find({division, 1000});
        if (!report.Holds(std::to_string(division) + " mm division was not run (run without a filter)",
                          goal != g_figures.end()))
            continue;
        for (const int step : {1000, 500}) {
            const auto it = g_figures.find({division, step});
            if (it == g_figures.end()) continue;
            const Figures& f = it->second;
            std::printf("division %.2f m, %d triangles, N %d: solve %.1f ms, placements %.1f ms (%.2f ms each), "
                        "stress pass %.2f ms; (solve + placements) / (solve + N x stress) = %.3f%s\n",
                        division / 1000.0, f.triangles, f.placements, f.solve * 1e3, f.placing * 1e3,
                        f.placing * 1e3 / f.placements, f.stress * 1e3, f.Ratio(),
                        step == 1000 ? " (goal <= 1.5)" : " (advisory)");
        }
        report.AtMost("division " + std::to_string(division) + " mm ratio", goal->second.Ratio(), 1.5);
    }
    std::printf("load average %s\n", LoadAverage().c_str());
    return report.Finish();
}
