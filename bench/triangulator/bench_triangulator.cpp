// Benchmark of the triangulator core's Delaunay constructions on uniformly
// random points in the unit square (fixed seeds, generated before timing):
// divide and conquer with 100 000 and 1 000 000 points, incremental
// insertion and sweepline with 100 000. Timed: filling the point pool,
// build_delaunay, releasing the mesh. After the loop each benchmark checks
// that the triangle count is 2n - h - 2 for the returned hull size h.
//
//   bench_triangulator [--dump-inputs DIR] [Google Benchmark options]
//
// --dump-inputs DIR writes each point set to DIR/uniform_<n>.txt so that the
// same inputs can go through another mesher. The format is plain text: the
// first line holds the number of points, then one line per point with x and
// y separated by one space, each with 17 significant digits ("%.17g", C
// locale).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tricore/triangulator.h"

namespace {

using Points = std::vector<double>;  // x, y per point

Points uniform_points(std::size_t count, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Points xy(2 * count);
    for (double& v : xy) v = unit(engine);
    return xy;
}

const Points& point_set(std::size_t count) {
    static std::map<std::size_t, Points> sets;
    auto found = sets.find(count);
    if (found == sets.end()) found = sets.emplace(count, uniform_points(count, 20240601u + count)).first;
    return found->second;
}

bool dump_points(const std::filesystem::path& folder, std::size_t count) {
    const Points& xy = point_set(count);
    const std::filesystem::path file = folder / ("uniform_" + std::to_string(count) + ".txt");
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) return false;
    std::fprintf(out, "%zu\n", count);
    for (std::size_t i = 0; i < count; ++i) std::fprintf(out, "%.17g %.17g\n", xy[2 * i], xy[2 * i + 1]);
    return std::fclose(out) == 0;
}

// One run of the core as the entry makes it, up to the construction.
struct BuildResult {
    int hull = 0;
    long triangles = 0;
};

BuildResult build_mesh(tricore::CTriangulator& tri, const char* switches, const Points& xy) {
    BuildResult result;
    result.hull = tri.run_guarded([&] {
        tri.init_mesh_state();
        tri.parse_switches(switches);
        const std::size_t count = xy.size() / 2;
        tri.m_nInPoints = static_cast<int>(count);
        tri.init_point_pool();
        tri.m_xMin = tri.m_xMax = xy[0];
        tri.m_yMin = tri.m_yMax = xy[1];
        for (std::size_t i = 0; i < count; ++i) {
            auto p = static_cast<tricore::Point>(tri.pool_alloc(tri.m_points));
            p[0] = xy[2 * i];
            p[1] = xy[2 * i + 1];
            tri.point_marker(p) = 0;
            tri.m_xMin = std::min(tri.m_xMin, p[0]);
            tri.m_xMax = std::max(tri.m_xMax, p[0]);
            tri.m_yMin = std::min(tri.m_yMin, p[1]);
            tri.m_yMax = std::max(tri.m_yMax, p[1]);
        }
        tri.m_xMinExtreme = 10 * tri.m_xMin - 9 * tri.m_xMax;
        return tri.build_delaunay();
    });
    result.triangles = tri.m_triangles.items;
    tri.free_mesh_memory();
    return result;
}

void run_construction(benchmark::State& state, const char* switches) {
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    const Points& xy = point_set(count);
    tricore::CTriangulator tri;
    BuildResult last;
    for (auto _ : state) {
        last = build_mesh(tri, switches, xy);
        benchmark::DoNotOptimize(last);
    }
    const long n = static_cast<long>(count);
    if (last.hull < 3 || last.triangles != 2 * n - last.hull - 2) {
        state.SkipWithError("triangle count is not 2n - h - 2");
        return;
    }
    state.counters["points_per_second"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["hull"] = last.hull;
}

void BM_DivideAndConquer(benchmark::State& state) { run_construction(state, "Qz"); }
void BM_Incremental(benchmark::State& state) { run_construction(state, "Qzi"); }
void BM_Sweepline(benchmark::State& state) { run_construction(state, "QzF"); }

BENCHMARK(BM_DivideAndConquer)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Incremental)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sweepline)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    std::string dumpFolder;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dump-inputs") == 0 && i + 1 < argc) {
            dumpFolder = argv[++i];
        } else {
            args.push_back(argv[i]);
        }
    }
    if (!dumpFolder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(dumpFolder, error);
        for (std::size_t count : {std::size_t{100000}, std::size_t{1000000}}) {
            if (!dump_points(dumpFolder, count)) {
                std::fprintf(stderr, "cannot write the points to %s\n", dumpFolder.c_str());
                return 1;
            }
        }
    }
    int argCount = static_cast<int>(args.size());
    benchmark::Initialize(&argCount, args.data());
    if (benchmark::ReportUnrecognizedArguments(argCount, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
