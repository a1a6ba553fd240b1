// Benchmark of the 2D mesh generator against the triangulator core alone.
//
// GeneratorQuality: elemsolver::CTriGenerator::Generator on the quality
// domain (a circular outline of 2 000 edges, 50 circular holes of 160
// edges), defaults with the area bound 0.05: checks, preparation and the
// core run are timed. CoreQuality: the same prepared input (segments, hole
// seed edges, switch string) through the core's triangulate alone. Both
// check once that the mesh covers the outline minus the holes.
//
// Goal: the generator costs at most 1.3 times the core.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "elemsolver/tri_generator.h"
#include "quality_domain.h"
#include "tricore/triangulator.h"

namespace {

constexpr double kGeneratorGoal = 1.3;
constexpr char kSwitches[] = "QpazAYa0.05000q30.00000";

bool covers(double area) {
    const double expected = bench::quality_domain().meshArea;
    return std::fabs(area - expected) <= 1e-9 * expected;
}

void GeneratorQuality(benchmark::State& state) {
    const bench::QualityDomain& domain = bench::quality_domain();
    elemsolver::CTriGenerator generator;
    int result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        generator.Init();
        for (std::size_t i = 0; i < domain.xy.size(); i += 2) generator.m_cPoint.push_back({domain.xy[i], domain.xy[i + 1], 0});
        generator.m_nNumberOfPoints = static_cast<int>(generator.m_cPoint.size());
        for (const bench::Polygon& polygon : domain.polygons) {
            elemsolver::CRegion region;
            region.m_cPointIndex = polygon.points;
            region.m_nflag = polygon.flag;
            generator.m_cRegion.push_back(region);
        }
        generator.m_nRegions = static_cast<int>(generator.m_cRegion.size());
        generator.m_fAreaConstraint = 0.05;
        state.ResumeTiming();
        result = generator.Generator();
    }
    double area = 0;
    for (int t = 0; t < generator.m_nNumberOfTriangles; ++t) {
        const elemsolver::CTriTri tri = generator.gettriangle(t);
        const elemsolver::CTriPoint a = generator.getpoint(tri.p1), b = generator.getpoint(tri.p2),
                                    c = generator.getpoint(tri.p3);
        area += 0.5 * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    if (result != 1 || !covers(area)) state.SkipWithError("the mesh does not cover the outline minus the holes");
}

void CoreQuality(benchmark::State& state) {
    const bench::QualityDomain& domain = bench::quality_domain();
    tricore::CTriangulator core;
    core.m_fEqualTol = 0.0;
    tricore::TriIORecord out;
    int result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tricore::TriIORecord in;
        in.pointList = domain.xy;
        in.numberOfPoints = static_cast<int>(domain.xy.size() / 2);
        core.m_holeEdges.clear();
        for (const bench::Polygon& polygon : domain.polygons) {
            const std::size_t n = polygon.points.size();
            for (std::size_t k = 0; k < n; ++k) {
                in.segmentList.push_back(polygon.points[k]);
                in.segmentList.push_back(polygon.points[(k + 1) % n]);
            }
            if (polygon.flag == 0) core.m_holeEdges.push_back({polygon.points[0], polygon.points[1]});
        }
        in.numberOfSegments = static_cast<int>(in.segmentList.size() / 2);
        in.numberOfHoles = static_cast<int>(core.m_holeEdges.size());
        in.holeList.assign(2 * static_cast<std::size_t>(in.numberOfHoles), 0.0);
        out = tricore::TriIORecord{};
        state.ResumeTiming();
        result = core.triangulate(kSwitches, in, out, nullptr);
    }
    double area = 0;
    for (int t = 0; t < out.numberOfTriangles; ++t) {
        const int* c = &out.triangleList[static_cast<std::size_t>(out.numberOfCorners) * static_cast<std::size_t>(t)];
        const double* a = &out.pointList[2 * static_cast<std::size_t>(c[0])];
        const double* b = &out.pointList[2 * static_cast<std::size_t>(c[1])];
        const double* d = &out.pointList[2 * static_cast<std::size_t>(c[2])];
        area += 0.5 * ((b[0] - a[0]) * (d[1] - a[1]) - (b[1] - a[1]) * (d[0] - a[0]));
    }
    if (result != 1 || !covers(area)) state.SkipWithError("the mesh does not cover the outline minus the holes");
}

class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred) seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

BENCHMARK(GeneratorQuality)->Unit(benchmark::kMillisecond);
BENCHMARK(CoreQuality)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    const double generator = recorder.seconds["GeneratorQuality"];
    const double core = recorder.seconds["CoreQuality"];
    if (generator <= 0 || core <= 0) {
        std::printf("bench_drive2d: run every case (no filter) to check the goal\n");
        return 1;
    }
    const double ratio = generator / core;
    const bool met = ratio <= kGeneratorGoal;
    std::printf("generator / core = %.3f (goal <= %.1f)\n", ratio, kGeneratorGoal);
    std::printf("%s\n", met ? "goal met" : "goal missed");
    return met ? 0 : 1;
}
