// Longitudinal bar selection (grades 2 and 3, 12-32 mm, every listed
// diameter between) for 200 requirements of 50-50 000 mm², beside trying
// every arrangement on the same requirements. Goals: the selection takes at
// most 1/20 of the brute force's time, and an unsatisfiable request (100
// trials) at most 100 times a satisfiable one. Exits non-zero on a miss.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <sectiondesign/bar_select.h>

#include "brute_force_bars.h"

namespace {

constexpr int kRequirements = 200;
constexpr double kBruteForceGoal = 1.0 / 20.0;
constexpr double kUnsatisfiableGoal = 100.0;

struct Request {
    int grade;
    float As;
};

std::vector<Request> Requests() {
    std::vector<Request> out;
    for (int k = 0; k < kRequirements; ++k)
        out.push_back({k % 2 ? 3 : 2, static_cast<float>(50.0 * std::pow(1000.0, k / (kRequirements - 1.0)))});
    return out;
}

int Select(int grade, float b1, float b2, float As) {
    CXuanZongJin sel;
    sel.m_nGrade = grade, sel.m_fD1 = b1, sel.m_fD2 = b2, sel.m_nRangeMode = 1;
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    return XuanZongJin_ByAs(sel, As, &n1, &d1, &n2, &d2, static_cast<int>(std::min(b1, b2)));
}

void Selection(benchmark::State& state) {
    const auto requests = Requests();
    for (auto _ : state)
        for (const Request& r : requests) benchmark::DoNotOptimize(Select(r.grade, 12, 32, r.As));
}

void BruteForce(benchmark::State& state) {
    const auto requests = Requests();
    for (auto _ : state)
        for (const Request& r : requests)
            benchmark::DoNotOptimize(
                sdtest::LeastProvidedArea(sectiondesign::barlists::kL15, 12, 32, 1, static_cast<double>(r.As)));
}

// Bounds no list holds: all 100 trials run and find nothing.
void Unsatisfiable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Select(1, 25, 28, 5000));
}

class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

BENCHMARK(Selection)->Unit(benchmark::kMillisecond);
BENCHMARK(BruteForce)->Unit(benchmark::kMillisecond);
BENCHMARK(Unsatisfiable)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    const double selection = recorder.seconds["Selection"];
    const double brute = recorder.seconds["BruteForce"];
    // Units differ per case: bring both to milliseconds.
    const double unsatisfiableMs = recorder.seconds["Unsatisfiable"] / 1000.0;
    if (selection <= 0 || brute <= 0 || unsatisfiableMs <= 0) {
        std::printf("bench_barselect: run every case (no filter) to check the goals\n");
        return 1;
    }
    const double perRequest = selection / kRequirements;
    const double ratio = selection / brute;
    const double unsatisfiable = unsatisfiableMs / perRequest;
    const bool met = ratio <= kBruteForceGoal && unsatisfiable <= kUnsatisfiableGoal;
    std::printf("selection / brute force = %.4f (goal <= %.4f)\n", ratio, kBruteForceGoal);
    std::printf("unsatisfiable / satisfiable request = %.2f (goal <= %.0f)\n", unsatisfiable, kUnsatisfiableGoal);
    std::printf("%s\n", met ? "goals met" : "goal missed");
    return met ? 0 : 1;
}
