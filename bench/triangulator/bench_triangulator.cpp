// Benchmark of the triangulator.
//
// Constructions of the core on uniformly random points in the unit square
// (fixed seeds, generated before timing): divide and conquer, incremental
// insertion, sweepline and divide and conquer with vertical cuts only, each
// with 100 000 and 1 000 000 points; divide and conquer also on 4 000 000
// uniform points, on 1 000 000 points in 100 Gaussian clusters (sigma
// 0.005) and on a 1000 x 1000 grid jittered by 1e-4 of its spacing. Timed:
// filling the point pool, build_delaunay, releasing the mesh. Before the
// timed runs each case triangulates its points once through the entry, at
// tolerance 1e-7 and at 0, and hands the output to the independent
// validator (tests/support/delaunay_validator.h); a case whose mesh fails
// is reported as an error with the validator's finding.
//
// Whole runs:
//  - QualityMeshDriver: SpaceCore::CTriGenerator on the quality domain (a
//    circular outline of radius 50 with 2 000 edges and 50 circular holes of
//    radius 2 with 160 edges each), driver defaults (angle 30, Y) with the
//    area bound 0.05; checks, preparation and the core run are timed.
//  - QualityMeshCore: the same prepared input (segments, hole seed edges,
//    switch string) through triangulate alone.
//  - DescriptionChecks: the driver's checks of the outline and the holes
//    alone, on the quality domain with 10 000, 40 000 and 160 000 edges
//    (every circle with 1, 4 and 16 times its edges); time per edge.
//  - DelaunayEntry: 1 000 000 random points through triangulate with "Qz",
//    output lists included.
// After the loop each whole run checks its result once: the triangle count
// 2n - h - 2 for the hull size h, or the sum of the triangle areas against
// the outline's area minus the holes' (relative 1e-9).
//
// After all cases a summary gives every construction's time, million points
// per second (in wall time and in the process's CPU time) and validity with
// its ratios to divide and conquer on the same points, the driver's time over the core's, and the checks' time per edge.
// Last it judges the goals on the process's CPU time (waiting for a shared
// core left out): divide and conquer at least 1.4 M points/s on 1 000 000
// uniform points, incremental insertion at least 0.9 times and the sweepline
// at least 0.75 times its speed there, every mesh valid. It prints "goals
// met", or each goal missed and exits with 1.
//
//   bench_triangulator [--dump-inputs DIR] [Google Benchmark options]
//
// --dump-inputs DIR writes the inputs so that they can go through another
// mesher, as plain text in the C locale with 17 significant digits:
//  - DIR/uniform_<n>.txt: the number of points, then one line "x y" per point;
//  - DIR/quality_domain.txt: "points N" and N lines "x y"; "polygons M" and
//    M lines "flag area count i1 ... icount" (flag 2 outline, 0 hole; point
//    numbers from 0; the outline first, every polygon counterclockwise);
//    "switches S" with the driver's switch string.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "quality_domain.h"
#include "support/delaunay_validator.h"
#include "spacekernel/tri_generator.h"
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

// 100 Gaussian clusters (sigma 0.005) at uniformly random centres.
Points clustered_points(std::size_t count, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> spread(0.0, 0.005);
    constexpr std::size_t kClusters = 100;
    Points centres(2 * kClusters);
    for (double& v : centres) v = unit(engine);
    Points xy(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t c = i % kClusters;
        xy[2 * i] = centres[2 * c] + spread(engine);
        xy[2 * i + 1] = centres[2 * c + 1] + spread(engine);
    }
    return xy;
}

// A square grid of `count` points (count a square) with spacing h, each
// point moved by up to 1e-4 h along each axis: the columns and rows stay
// within about the default tolerance (1e-7) of straight lines.
Points jittered_grid(std::size_t count, std::uint64_t seed) {
    const auto side = static_cast<std::size_t>(std::llround(std::sqrt(static_cast<double>(count))));
    const double h = 1.0 / static_cast<double>(side);
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<double> jitter(-1e-4 * h, 1e-4 * h);
    Points xy;
    xy.reserve(2 * side * side);
    for (std::size_t i = 0; i < side; ++i)
        for (std::size_t j = 0; j < side; ++j) {
            xy.push_back(static_cast<double>(i) * h + jitter(engine));
            xy.push_back(static_cast<double>(j) * h + jitter(engine));
        }
    return xy;
}

enum class Spread { Uniform, Clustered, JitteredGrid };

const char* spread_name(Spread spread) {
    switch (spread) {
        case Spread::Clustered:
            return "clustered";
        case Spread::JitteredGrid:
            return "jittered";
        case Spread::Uniform:
            break;
    }
    return "uniform";
}

const Points& point_set(std::size_t count, Spread spread = Spread::Uniform) {
    static std::map<std::pair<std::size_t, Spread>, Points> sets;
    const auto key = std::make_pair(count, spread);
    auto found = sets.find(key);
    if (found == sets.end()) {
        const std::uint64_t seed = 20240601u + count;
        Points xy = spread == Spread::Clustered      ? clustered_points(count, seed)
                    : spread == Spread::JitteredGrid ? jittered_grid(count, seed)
                                                     : uniform_points(count, seed);
        found = sets.emplace(key, std::move(xy)).first;
    }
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

// Figures of the finished cases for the summary, by case name.
struct Figures {
    double seconds = 0;  // per iteration
    double count = 0;    // points or edges
    bool valid = true;
    double cpuSeconds = 0;  // per iteration, the process's CPU time (constructions only)
};

std::map<std::string, Figures>& figures() {
    static std::map<std::string, Figures> all;
    return all;
}

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The method's mesh of the points through the entry, judged by the
// validator at both tolerances; empty when valid, else the finding.
std::string validate_method(const char* switches, const Points& xy) {
    for (double tolerance : {1e-7, 0.0}) {
        tricore::CTriangulator tri;
        tri.m_fEqualTol = tolerance;
        std::string messages;
        tri.m_messageRoutine = [&](int, const std::string& text) { messages += text; };
        tricore::TriIORecord in, out;
        in.pointList = xy;
        in.numberOfPoints = static_cast<int>(xy.size() / 2);
        const std::string where = std::string(" at tolerance ") + (tolerance > 0 ? "1e-7" : "0");
        if (tri.triangulate(switches, in, out, nullptr) != 1) return "the run failed" + where + ": " + messages;
        const tricore::validation::MeshVerdict verdict =
            tricore::validation::validate_delaunay(xy, out.triangleList, out.numberOfCorners, tolerance);
        if (!verdict.valid) return verdict.fault + where;
    }
    return {};
}

void run_construction(benchmark::State& state, const char* method, const char* switches,
                      Spread spread = Spread::Uniform) {
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    const Points& xy = point_set(count, spread);
    const std::string name = std::string(method) + (spread == Spread::Uniform ? "" : std::string("/") + spread_name(spread)) +
                             "/" + std::to_string(count);
    const std::string fault = validate_method(switches, xy);
    state.counters["valid"] = fault.empty() ? 1 : 0;
    Figures& mine = figures()[name];
    mine.count = static_cast<double>(count);
    mine.valid = fault.empty();
    if (!fault.empty()) {
        state.SkipWithError(("invalid mesh: " + fault).c_str());
        return;
    }

    tricore::CTriangulator tri;
    BuildResult last;
    double total = 0;
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        last = build_mesh(tri, switches, xy);
        total += seconds_since(start);
        benchmark::DoNotOptimize(last);
    }
    const double cpuTotal = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const long n = static_cast<long>(xy.size() / 2);
    if (last.hull < 3 || last.triangles != 2 * n - last.hull - 2) {
        mine.valid = false;
        state.SkipWithError("triangle count is not 2n - h - 2");
        return;
    }
    mine.seconds = total / static_cast<double>(state.iterations());
    mine.cpuSeconds = cpuTotal / static_cast<double>(state.iterations());
    state.counters["points_per_second"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["hull"] = last.hull;
}

void BM_DivideAndConquer(benchmark::State& state) { run_construction(state, "DivideAndConquer", "Qz"); }
void BM_Incremental(benchmark::State& state) { run_construction(state, "Incremental", "Qzi"); }
void BM_Sweepline(benchmark::State& state) { run_construction(state, "Sweepline", "QzF"); }
void BM_VerticalCuts(benchmark::State& state) { run_construction(state, "VerticalCuts", "Qzl"); }
void BM_DivideAndConquerClustered(benchmark::State& state) {
    run_construction(state, "DivideAndConquer", "Qz", Spread::Clustered);
}
void BM_DivideAndConquerJittered(benchmark::State& state) {
    run_construction(state, "DivideAndConquer", "Qz", Spread::JitteredGrid);
}

BENCHMARK(BM_DivideAndConquer)->Arg(100000)->Arg(1000000)->Arg(4000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DivideAndConquerClustered)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DivideAndConquerJittered)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Incremental)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sweepline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerticalCuts)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

constexpr char kQualitySwitches[] = "QpazAYa0.05000q30.00000";

double mesh_area(const std::vector<double>& xy, const std::vector<int>& corners, int stride, int triangles) {
    double sum = 0;
    for (int t = 0; t < triangles; ++t) {
        const int* c = &corners[static_cast<std::size_t>(stride) * static_cast<std::size_t>(t)];
        const double* a = &xy[2 * static_cast<std::size_t>(c[0])];
        const double* b = &xy[2 * static_cast<std::size_t>(c[1])];
        const double* d = &xy[2 * static_cast<std::size_t>(c[2])];
        sum += 0.5 * ((b[0] - a[0]) * (d[1] - a[1]) - (b[1] - a[1]) * (d[0] - a[0]));
    }
    return sum;
}

void report_triangles(benchmark::State& state, long triangles) {
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["triangles_per_second"] =
        benchmark::Counter(static_cast<double>(triangles), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_QualityMeshDriver(benchmark::State& state) {
    const bench::QualityDomain& domain = bench::quality_domain();
    SpaceCore::CTriGenerator generator;
    int result = 0;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        generator.m_aPoints.clear();
        for (std::size_t i = 0; i < domain.xy.size(); i += 2) generator.m_aPoints.push_back({domain.xy[i], domain.xy[i + 1], 0});
        generator.m_nNumberOfPoints = static_cast<int>(generator.m_aPoints.size());
        generator.m_aRegions.clear();
        for (const bench::Polygon& polygon : domain.polygons) {
            SpaceCore::CRegion region;
            region.m_aPointIndex = polygon.points;
            region.m_nflag = polygon.flag;
            generator.m_aRegions.push_back(region);
        }
        generator.m_nRegions = static_cast<int>(generator.m_aRegions.size());
        generator.m_fAreaConstraint = 0.05;
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        result = generator.Generator();
        total += seconds_since(start);
    }
    std::vector<double> xy;
    std::vector<int> corners;
    for (int i = 0; i < generator.m_nNumberOfPoints; ++i) {
        const SpaceCore::CTriPoint p = generator.getpoint(i);
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    for (int t = 0; t < generator.m_nNumberOfTriangles; ++t) {
        const SpaceCore::CTriTri tri = generator.gettriangle(t);
        corners.insert(corners.end(), {tri.p1, tri.p2, tri.p3});
    }
    const double area = mesh_area(xy, corners, 3, generator.m_nNumberOfTriangles);
    if (result != 1 || std::fabs(area - domain.meshArea) > 1e-9 * domain.meshArea) {
        state.SkipWithError("the mesh does not cover the outline minus the holes");
        return;
    }
    figures()["QualityMeshDriver"] = {total / static_cast<double>(state.iterations()), 0, true};
    report_triangles(state, generator.m_nNumberOfTriangles);
}

// The driver's preparation of the quality domain, made here directly.
tricore::TriIORecord quality_input(std::vector<std::array<int, 2>>& holeEdges) {
    const bench::QualityDomain& domain = bench::quality_domain();
    tricore::TriIORecord in;
    in.pointList = domain.xy;
    in.numberOfPoints = static_cast<int>(domain.xy.size() / 2);
    holeEdges.clear();
    for (const bench::Polygon& polygon : domain.polygons) {
        const std::size_t n = polygon.points.size();
        for (std::size_t k = 0; k < n; ++k) {
            in.segmentList.push_back(polygon.points[k]);
            in.segmentList.push_back(polygon.points[(k + 1) % n]);
        }
        if (polygon.flag == 0) holeEdges.push_back({polygon.points[0], polygon.points[1]});
    }
    in.numberOfSegments = static_cast<int>(in.segmentList.size() / 2);
    in.numberOfHoles = static_cast<int>(holeEdges.size());
    return in;
}

void BM_QualityMeshCore(benchmark::State& state) {
    tricore::CTriangulator tri;
    tri.m_messageRoutine = nullptr;
    tricore::TriIORecord out;
    int result = 0;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tricore::TriIORecord in = quality_input(tri.m_holeEdges);
        in.holeList.assign(2 * static_cast<std::size_t>(in.numberOfHoles), 0.0);
        out = tricore::TriIORecord{};
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        result = tri.triangulate(kQualitySwitches, in, out, nullptr);
        total += seconds_since(start);
    }
    const double area = mesh_area(out.pointList, out.triangleList, out.numberOfCorners, out.numberOfTriangles);
    const double expected = bench::quality_domain().meshArea;
    if (result != 1 || std::fabs(area - expected) > 1e-9 * expected) {
        state.SkipWithError("the mesh does not cover the outline minus the holes");
        return;
    }
    figures()["QualityMeshCore"] = {total / static_cast<double>(state.iterations()), 0, true};
    report_triangles(state, out.numberOfTriangles);
}

// The driver's checks of a description, reached through a derived class.
class CheckedGenerator : public SpaceCore::CTriGenerator {
public:
    explicit CheckedGenerator(const bench::QualityDomain& domain) {
        for (std::size_t i = 0; i < domain.xy.size(); i += 2) m_aPoints.push_back({domain.xy[i], domain.xy[i + 1], 0});
        m_nNumberOfPoints = static_cast<int>(m_aPoints.size());
        for (const bench::Polygon& polygon : domain.polygons) {
            SpaceCore::CRegion region;
            region.m_aPointIndex = polygon.points;
            region.m_nflag = polygon.flag;
            m_aRegions.push_back(region);
        }
        m_nRegions = static_cast<int>(m_aRegions.size());
    }
    int check() { return IsValidEdge() && IsValidRegion(); }
};

void BM_DescriptionChecks(benchmark::State& state) {
    const int edges = static_cast<int>(state.range(0));
    const bench::QualityDomain domain = bench::scaled_quality_domain(edges / 10000);
    CheckedGenerator generator(domain);
    int result = 0;
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        result = generator.check();
        total += seconds_since(start);
    }
    if (result != 1) {
        state.SkipWithError("the checks refused a valid domain");
        return;
    }
    const double seconds = total / static_cast<double>(state.iterations());
    figures()["DescriptionChecks/" + std::to_string(edges)] = {seconds, static_cast<double>(edges), true};
    state.counters["ns_per_edge"] = seconds * 1e9 / edges;
}

void BM_DelaunayEntry(benchmark::State& state) {
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    tricore::CTriangulator tri;
    tricore::TriIORecord in, out;
    in.pointList = point_set(count);
    in.numberOfPoints = static_cast<int>(count);
    int result = 0;
    for (auto _ : state) {
        out = tricore::TriIORecord{};
        result = tri.triangulate("Qz", in, out, nullptr);
    }
    const long n = static_cast<long>(count);
    const long hull = out.numberOfSegments;
    if (result != 1 || out.numberOfTriangles != 2 * n - hull - 2) {
        state.SkipWithError("triangle count is not 2n - h - 2");
        return;
    }
    state.counters["points_per_second"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
    report_triangles(state, out.numberOfTriangles);
}

BENCHMARK(BM_QualityMeshDriver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QualityMeshCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescriptionChecks)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DelaunayEntry)->Arg(1000000)->Unit(benchmark::kMillisecond);

void print_summary() {
    const std::map<std::string, Figures>& all = figures();
    if (all.empty()) return;
    // Wall time, and the process's CPU time, which leaves out waiting for a
    // core on a shared machine.
    std::printf("\nSummary\n%-34s %8s %8s %9s %9s %8s %8s %8s\n", "construction", "seconds", "cpu s", "Mpoints/s",
                "(cpu)", "valid", "vs D&C", "(cpu)");
    for (const char* method : {"DivideAndConquer", "Incremental", "Sweepline", "VerticalCuts"}) {
        for (const char* size : {"100000", "1000000", "clustered/1000000", "jittered/1000000", "4000000"}) {
            const auto found = all.find(std::string(method) + "/" + size);
            if (found == all.end()) continue;
            const Figures& f = found->second;
            const auto base = all.find(std::string("DivideAndConquer/") + size);
            const bool timed = f.seconds > 0;
            std::printf("%-34s %8.3f %8.3f %9.3f %9.3f %8s", (std::string(method) + "/" + size).c_str(), f.seconds,
                        f.cpuSeconds, timed ? f.count / f.seconds / 1e6 : 0.0,
                        timed && f.cpuSeconds > 0 ? f.count / f.cpuSeconds / 1e6 : 0.0, f.valid ? "valid" : "INVALID");
            if (timed && base != all.end() && base->second.seconds > 0 && base->second.cpuSeconds > 0) {
                std::printf(" %8.2f %8.2f", f.seconds / base->second.seconds, f.cpuSeconds / base->second.cpuSeconds);
            }
            std::printf("\n");
        }
    }
    const auto driver = all.find("QualityMeshDriver");
    const auto core = all.find("QualityMeshCore");
    if (driver != all.end() && core != all.end() && core->second.seconds > 0) {
        std::printf("quality mesh: driver %.3f s, core %.3f s, driver / core %.2f\n", driver->second.seconds,
                    core->second.seconds, driver->second.seconds / core->second.seconds);
    }
    for (const auto& [name, f] : all) {
        if (name.rfind("DescriptionChecks/", 0) == 0) {
            std::printf("%-28s %10.3f ms %10.1f ns per edge\n", name.c_str(), f.seconds * 1e3, f.seconds * 1e9 / f.count);
        }
    }
}


// The goals on the constructions that ran; false when one is missed.
bool judge_goals() {
    const std::map<std::string, Figures>& all = figures();
    std::vector<std::string> missed;
    for (const auto& [name, f] : all) {
        if (!f.valid) missed.push_back(name + ": invalid mesh");
    }
    const auto rate = [&](const char* name) {
        const auto found = all.find(name);
        return found != all.end() && found->second.cpuSeconds > 0 ? found->second.count / found->second.cpuSeconds : 0.0;
    };
    const double divideAndConquer = rate("DivideAndConquer/1000000");
    if (divideAndConquer > 0) {
        if (divideAndConquer < 1.4e6) {
            missed.push_back("DivideAndConquer/1000000: " + std::to_string(divideAndConquer / 1e6) +
                             " M points/s (goal >= 1.4)");
        }
        const std::pair<const char*, double> peers[] = {{"Incremental/1000000", 0.9}, {"Sweepline/1000000", 0.75}};
        for (const auto& [name, share] : peers) {
            const double speed = rate(name);
            if (speed > 0 && speed < share * divideAndConquer) {
                missed.push_back(std::string(name) + ": " + std::to_string(speed / divideAndConquer) +
                                 " of divide and conquer's speed (goal >= " + std::to_string(share) + ")");
            }
        }
    }
    if (missed.empty()) {
        std::printf("goals met\n");
        return true;
    }
    for (const std::string& goal : missed) std::printf("goal missed: %s\n", goal.c_str());
    return false;
}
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
        const std::string domainFile = (std::filesystem::path(dumpFolder) / "quality_domain.txt").string();
        if (!bench::write_domain(domainFile, bench::quality_domain(), kQualitySwitches)) {
            std::fprintf(stderr, "cannot write the domain to %s\n", domainFile.c_str());
            return 1;
        }
    }
    int argCount = static_cast<int>(args.size());
    benchmark::Initialize(&argCount, args.data());
    if (benchmark::ReportUnrecognizedArguments(argCount, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_summary();
    return judge_goals() ? 0 : 1;
}
