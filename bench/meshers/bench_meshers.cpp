// Benchmark of the two meshers of SpaceKernel, run on one core:
//   taskset -c 2 bench_meshers [Google Benchmark options]
// - Scattered: 100 000 uniform points in a 1000 m square through
//   CYqGradedMesh_ScaPt (quadtree, every Add_Vertex, Delaunay) against the
//   triangulator core's triangulate "Qz" on the same points. Goal: at most
//   6 times the core's time (measured 6.4–7.5 on a loaded machine: every
//   Add_Vertex searches the quadtree for a duplicate before the
//   triangulation, about 27 % of the run). Advisory: the same with 1 000
//   short random constraint edges.
// - Graded: CYqGradedMesh on the unit square with a uniform spacing giving
//   about 2 000 and 8 000 kept elements. The front is classified anew over
//   every element after each new node: quadratic by design, and its time on
//   a shared machine says more about the machine. Goal (a guard, judged by
//   counts, not by time): the elements its classification passes visit for
//   8 000 against 2 000 at most 1.1 × the square of the kept elements' ratio
//   (16 for four times as many). Its times are printed beside, with no goal.
//   Advisory: its time against the driver's quality mesh of the square
//   (minimum angle 30, area bound the graded mesh's mean element area).
// The scattered goal is timed in alternating rounds (medians); the closing
// line says "goals met" or lists the missed goals and the program exits
// with 1.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "alternating_rounds.h"
#include "calcframe/geo_types.h"
#include "goal_report.h"
#include "spacekernel/graded_mesh.h"
#include "spacekernel/graded_mesh_scapt.h"
#include "spacekernel/tri_generator.h"
#include "tricore/triangulator.h"

namespace {

constexpr int kScatteredPoints = 100000;
// Spacings giving about 2 000 and 8 000 kept elements on the unit square.
constexpr double kCoarseF = 0.0346;
constexpr double kFineF = 0.0170;

const std::vector<float>& UniformPoints() {
    static const std::vector<float> xy = [] {
        std::mt19937_64 engine(20261219);
        std::uniform_real_distribution<float> metres(0.0f, 1000.0f);
        std::vector<float> out(2 * kScatteredPoints);
        for (float& v : out) v = metres(engine);
        return out;
    }();
    return xy;
}

// Short random constraint edges (up to 10 m).
const std::vector<float>& RandomConstraints() {
    static const std::vector<float> ends = [] {
        std::mt19937_64 engine(2133);
        std::uniform_real_distribution<float> metres(10.0f, 990.0f), offset(-5.0f, 5.0f);
        std::vector<float> out;
        for (int i = 0; i < 1000; ++i) {
            const float x = metres(engine), y = metres(engine);
            out.insert(out.end(), {x, y, x + offset(engine), y + offset(engine)});
        }
        return out;
    }();
    return ends;
}

long ScatteredRun(bool constraints) {
    const std::vector<float>& xy = UniformPoints();
    CYqGradedMesh_ScaPt mesh;
    mesh.CreateQuadTree(0, 0, 1000, 1000);
    for (int i = 0; i < kScatteredPoints; ++i) mesh.Add_Vertex(xy[2 * i], xy[2 * i + 1]);
    if (constraints) {
        const std::vector<float>& c = RandomConstraints();
        for (std::size_t i = 0; i < c.size(); i += 4) mesh.Add_Edge_YS(c[i], c[i + 1], c[i + 2], c[i + 3]);
    }
    mesh.Delaunay();
    return mesh.NumOfTriangels();
}

long CoreRun() {
    const std::vector<float>& xy = UniformPoints();
    tricore::CTriangulator tri;
    tricore::TriIORecord in, out;
    in.pointList.assign(xy.begin(), xy.end());
    in.numberOfPoints = kScatteredPoints;
    tri.triangulate("Qz", in, out, nullptr);
    return out.numberOfTriangles;
}

struct GradedResult {
    int kept = 0;
    double meanArea = 0;
    long long visits = 0;  // elements of the classification passes
};

GradedResult GradedRun(double F) {
    CYqGradedMesh mesh;
    CGeoPolygon square;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}})
        square.AddVertex(CGeoVertex(x, y));
    mesh.Add_PolyGon(square, F, 1);
    mesh.PouFen();
    GradedResult result;
    for (int e = 0; e < mesh.Get_Triangle_Num(); ++e) {
        int i, j, k;
        if (mesh.Get_Triangle_Value(e, i, j, k) == 0) ++result.kept;
    }
    result.meanArea = result.kept ? 1.0 / result.kept : 0;
    result.visits = mesh.ClassifyVisits();
    return result;
}

// The driver's quality mesh of the square scaled to a side of 100 (its
// area bounds start at 1e-4), so the bound is the unit square's times 1e4;
// -1 when the driver refuses it.
int DriverRun(double areaBound) {
    SpaceCore::CTriGenerator gen;
    gen.m_aPoints = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    gen.m_nNumberOfPoints = 4;
    SpaceCore::CRegion outline;
    outline.m_aPointIndex = {0, 1, 2, 3};
    outline.m_nflag = 2;
    gen.m_aRegions = {outline};
    gen.m_nRegions = 1;
    gen.m_fAngleConstraint = 30.0;
    gen.m_fAreaConstraint = areaBound * 1e4;
    gen.m_nDivSegment = 0;  // the outline may be divided, as the graded mesher's is
    if (gen.Generator() != 1) return -1;
    return gen.m_nNumberOfTriangles;
}

void BM_ScatteredMesher(benchmark::State& state) {
    long triangles = 0;
    for (auto _ : state) triangles = ScatteredRun(state.range(0) != 0);
    state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_TriCoreDelaunay(benchmark::State& state) {
    long triangles = 0;
    for (auto _ : state) triangles = CoreRun();
    state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_GradedMesher(benchmark::State& state) {
    GradedResult result;
    for (auto _ : state) result = GradedRun(state.range(0) == 0 ? kCoarseF : kFineF);
    state.counters["kept"] = result.kept;
}

BENCHMARK(BM_ScatteredMesher)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriCoreDelaunay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GradedMesher)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

constexpr double kScatteredGoal = 6.0;
// Of the square of the kept elements' ratio: the visits grow quadratically.
constexpr double kVisitGoal = 1.1;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    benchrounds::GoalReport goals("bench_meshers");
    const auto [scattered, core] =
        benchrounds::AlternatingPair(7, [] { ScatteredRun(false); }, [] { CoreRun(); });
    const double scatteredRatio = scattered / core;
    std::printf("scattered 100 000 points: %.1f ms, core Qz %.1f ms, ratio %.2f (goal <= %.0f)\n",
                scattered * 1e3, core * 1e3, scatteredRatio, kScatteredGoal);
    goals.AtMost("scattered / core", scatteredRatio, kScatteredGoal);

    const double constrained = benchrounds::TimeOnce([] { ScatteredRun(true); });
    std::printf("advisory: with 1 000 constraints %.1f ms, ratio to core %.2f\n", constrained * 1e3,
                constrained / core);

    const GradedResult coarse = GradedRun(kCoarseF), fine = GradedRun(kFineF);
    const auto [coarseTime, fineTime] =
        benchrounds::AlternatingPair(7, [] { GradedRun(kCoarseF); }, [] { GradedRun(kFineF); });
    std::printf("graded: %d kept elements %.1f ms, %d kept elements %.1f ms, time ratio %.2f (no goal)\n",
                coarse.kept, coarseTime * 1e3, fine.kept, fineTime * 1e3, fineTime / coarseTime);
    const double keptRatio = coarse.kept > 0 ? static_cast<double>(fine.kept) / coarse.kept : 0.0;
    const double visitRatio =
        coarse.visits > 0 ? static_cast<double>(fine.visits) / static_cast<double>(coarse.visits) : 0.0;
    const double visitGoal = kVisitGoal * keptRatio * keptRatio;
    std::printf("graded classification visits: %lld and %lld, ratio %.2f (goal <= %.2f, 1.1 x kept ratio %.2f squared)\n",
                coarse.visits, fine.visits, visitRatio, visitGoal, keptRatio);
    goals.AtMost("graded classification visits(8 000) / visits(2 000)", visitRatio, visitGoal);
    goals.Holds("graded element counts near 2 000 and 8 000",
                coarse.kept > 1500 && coarse.kept < 2500 && fine.kept > 6000 && fine.kept < 10000);

    int driverTriangles = 0;
    const double driverTime =
        benchrounds::TimeOnce([&] { driverTriangles = DriverRun(fine.meanArea); });
    std::printf("advisory: driver quality mesh (angle 30, area %.3g): %d triangles %.1f ms, graded / driver %.2f\n",
                fine.meanArea, driverTriangles, driverTime * 1e3, fineTime / driverTime);
    return goals.Finish();
}
