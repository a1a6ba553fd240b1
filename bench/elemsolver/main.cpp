// Skyline solution of the finite-element model, in core and blocked, on
// shuffled truss grids; each case checks its solution against Eigen's
// SimplicialLDLT to 1e-8.
//
//   bench_elemsolver --benchmark_filter='Skyline/InCore/neq:20k$'
//
// runs one case; run each case in its own process to tell the peaks apart.
// Every skyline case first solves once outside the timing (the cold solve,
// kept as "cold_ms"), so that its rounds run on memory the process already
// holds. After the cases that ran, a summary gives per size the blocked
// time over the in-core one and the shares of the in-core time taken by
// the whole preparation (element lists, renumbering, profile and the
// zeroed store) and by the renumbering and the zeroed store alone, once in
// wall time and once in the thread's CPU time (which leaves out the time
// the thread waits for a core on a shared machine; page faults count in
// both).
//
// The comparison with the peers (Eigen's SimplicialLDLT, CHOLMOD's
// supernodal factorization) is made only by the "SideBySide" cases, which
// time all three in alternating rounds of one process on the same matrix
// (side_by_side.cpp); run them through run_side_by_side.sh, which gives
// CHOLMOD serial OpenBLAS and one thread and pins the process to one core.
// A 300 000-equation grid ("Skyline/Default/neq:300k") must solve with the
// default settings.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <Eigen/SparseCholesky>

#include "calcframe/messages.h"
#include "grid_problem.h"
#include "side_by_side.h"

namespace {

using namespace benchgrid;

constexpr double kAgreement = 1e-8;

// Each case is timed over several rounds (each on a fresh model) and its
// median kept: a single round swings by up to a third from run to run on a
// shared machine.
struct Size {
    const char* label;
    int side;
    int rounds;
};
constexpr Size kSizes[] = {{"5k", 50, 7}, {"20k", 100, 3}, {"50k", 158, 3}};

// Seconds per case for the summary, by case name.
std::map<std::string, double>& Seconds() {
    static std::map<std::string, double> all;
    return all;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

// Wall and thread CPU time from construction.
class Stopwatch {
public:
    double Wall() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count(); }
    double Cpu() const { return ThreadCpuSeconds() - cpu_; }

private:
    std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
    double cpu_ = ThreadCpuSeconds();
};

// The wall and thread CPU times of a case's rounds; keeps their medians
// under `name` and `name@cpu`.
class Timings {
public:
    void Add(const Stopwatch& watch) { Add(watch.Wall(), watch.Cpu()); }
    void Add(double wall, double cpu) {
        wall_.push_back(wall);
        cpu_.push_back(cpu);
    }
    void Keep(const std::string& name) {
        if (wall_.empty()) return;
        Seconds()[name] = Median(wall_);
        Seconds()[name + "@cpu"] = Median(cpu_);
    }

private:
    static double Median(std::vector<double>& values) {
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }
    std::vector<double> wall_, cpu_;
};

void ReportModel(benchmark::State& state, CFemBase& model) {
    const Profiles profiles = NotedProfiles();
    state.counters["neq"] = model.m_nEquationNum;
    state.counters["node_profile_before"] = static_cast<double>(profiles.before);
    state.counters["node_profile_after"] = static_cast<double>(profiles.after);
    state.counters["skyline_entries"] = model.m_address.empty() ? 0.0 : double(model.m_address.back());
}

void Check(benchmark::State& state, const Eigen::VectorXd& x, const Eigen::VectorXd& reference) {
    if (x.size() == 0 || reference.size() != x.size()) {
        state.SkipWithError("no solution to compare");
        return;
    }
    const double difference = RelativeDifference(x, reference);
    state.counters["difference"] = difference;
    if (!(difference <= kAgreement)) state.SkipWithError("solutions differ by more than 1e-8");
}

// Solves a fresh model once, outside the timing, and keeps its wall time
// as the counter "cold_ms": that solve takes the process's first touch of
// the memory a solve of this size needs (on a virtual machine each page
// fault costs microseconds, hundreds of milliseconds at 50k), which the
// peers' cases, running after it on memory given back, do not pay.
void ColdSolve(benchmark::State& state, int side, bool inCore) {
    calcframe::ResetMessageState();
    auto model = MakeGrid(side);
    if (inCore) model->m_nBlockSize = INT_MAX;
    const Stopwatch watch;
    model->Calculate(nullptr, nullptr, nullptr);
    state.counters["cold_ms"] = 1e3 * watch.Wall();
}

// What the goal of the preparation names, alone, on fresh checked models:
// the numbering of the freedoms with its renumbering (which reads the
// elements itself) and the zeroed in-core store with its pivots; the
// skyline addresses between them are not timed. False when the numbering
// alone does not give the profile of the solve (`profile` entries).
bool TimeRenumberingAndStore(const std::string& name, int side, std::int64_t rounds, int profile) {
    Timings timings;
    for (std::int64_t round = 0; round < rounds; ++round) {
        calcframe::ResetMessageState();
        auto fresh = MakeGrid(side);
        if (!fresh->CheckData()) return false;
        for (std::size_t k = 0; k < fresh->m_nodes.size(); ++k) fresh->m_nodes[k]->m_nNum = static_cast<int>(k) + 1;
        for (std::size_t k = 0; k < fresh->m_elements.size(); ++k)
            fresh->m_elements[k]->m_nNum = static_cast<int>(k) + 1;
        const Stopwatch numbering;
        if (!fresh->Form_Freedom_ID()) return false;
        const double numberingWall = numbering.Wall(), numberingCpu = numbering.Cpu();
        if (!fresh->Form_m() || fresh->m_address.back() != profile) return false;
        const Stopwatch zeroing;
        const CFemBase::WorkArray store(static_cast<std::size_t>(profile));
        const CFemBase::WorkArray pivots(static_cast<std::size_t>(fresh->m_nEquationNum) + 1);
        timings.Add(numberingWall + zeroing.Wall(), numberingCpu + zeroing.Cpu());
    }
    timings.Keep(name + "/renumber");
    return true;
}

void Skyline(benchmark::State& state, const std::string& name, int side, bool inCore) {
    WorkFolder folder;
    ColdSolve(state, side, inCore);
    std::unique_ptr<femtest::TestModel> model;
    int solved = 1;
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        calcframe::ResetMessageState();
        model.reset();  // each round finds the memory the previous one left
        model = MakeGrid(side);
        if (inCore) model->m_nBlockSize = INT_MAX;
        state.ResumeTiming();
        const Stopwatch watch;
        solved = model->Calculate(nullptr, nullptr, nullptr) && solved;
        timings.Add(watch);
    }
    const long long peak = PeakRssBytes();
    if (!solved) {
        state.SkipWithError("Calculate failed");
        return;
    }
    ReportModel(state, *model);
    // One block is solved in core in a buffer of the profile; more blocks
    // keep two buffers of the block size and one file per block.
    const auto entries = static_cast<double>(model->m_address.back());
    const bool blocked = model->m_nBlockNum > 1;
    state.counters["blocks"] = model->m_nBlockNum;
    state.counters["store_bytes"] = blocked ? 2.0 * model->m_nBlockSize * 8 : entries * 8;
    state.counters["file_bytes"] = blocked ? double(model->m_nBlockNum) * model->m_nBlockSize * 8 : 0.0;
    state.counters["peak_rss_bytes"] = double(peak);
    {
        const Eigen::VectorXd x = CaseOneSolution(*model);
        const Eigen::SimplicialLDLT<SparseMatrix> reference(AssembleGlobal(*model));
        Check(state, x, reference.solve(CaseOneLoads(*model)));
    }
    timings.Keep(name);
    if (inCore) {
        // The preparation alone on a fresh, checked model: element lists,
        // renumbering, the profile and the zeroed in-core store. It runs,
        // as the timed solve did, with no other model and no reference
        // factor alive, so that it finds the memory the solve found.
        const elemsolver::SkylineAddress profile = model->m_address.back();
        model.reset();
        Timings preparations;
        for (std::int64_t round = 0; round < state.iterations(); ++round) {
            calcframe::ResetMessageState();
            auto fresh = MakeGrid(side);
            fresh->m_nBlockSize = INT_MAX;
            if (!fresh->CheckData()) return;
            const Stopwatch watch;
            if (!fresh->Prepare()) return;
            preparations.Add(watch);
        }
        preparations.Keep(name + "/prepare");
        if (!TimeRenumberingAndStore(name, side, state.iterations(), profile))
            state.SkipWithError("the numbering alone gave another profile");
    }
}

// A model past the size where the renumbering's profile of the shuffled
// order passed 2^31: it must solve with the default settings and agree
// with Eigen's solution.
constexpr Size kLarge{"300k", 388, 1};

void LargeDefault(benchmark::State& state, const std::string& name, int side) {
    WorkFolder folder;
    std::unique_ptr<femtest::TestModel> model;
    int solved = 1;
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        calcframe::ResetMessageState();
        model.reset();
        model = MakeGrid(side);
        state.ResumeTiming();
        const Stopwatch watch;
        solved = model->Calculate(nullptr, nullptr, nullptr) && solved;
        timings.Add(watch);
    }
    if (!solved) {
        state.SkipWithError("Calculate failed");
        return;
    }
    ReportModel(state, *model);
    state.counters["blocks"] = model->m_nBlockNum;
    state.counters["peak_rss_bytes"] = double(PeakRssBytes());
    const Eigen::VectorXd x = CaseOneSolution(*model);
    const Eigen::SimplicialLDLT<SparseMatrix> reference(AssembleGlobal(*model));
    Check(state, x, reference.solve(CaseOneLoads(*model)));
    timings.Keep(name);
}

void Register() {
    for (const Size& size : kSizes) {
        const std::string suffix = std::string("/neq:") + size.label;
        const int side = size.side;
        auto tune = [rounds = size.rounds](benchmark::internal::Benchmark* b) {
            b->Iterations(rounds)->Unit(benchmark::kMillisecond)->UseRealTime();
        };
        const std::string inCore = "Skyline/InCore" + suffix, blocked = "Skyline/Blocked" + suffix;
        tune(benchmark::RegisterBenchmark(inCore.c_str(), [=](benchmark::State& s) { Skyline(s, inCore, side, true); }));
        tune(benchmark::RegisterBenchmark(blocked.c_str(),
                                          [=](benchmark::State& s) { Skyline(s, blocked, side, false); }));
    }
    const std::string large = std::string("Skyline/Default/neq:") + kLarge.label;
    benchmark::RegisterBenchmark(large.c_str(), [=](benchmark::State& s) { LargeDefault(s, large, kLarge.side); })
        ->Iterations(kLarge.rounds)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    RegisterSideBySide();
}

void PrintSummary() {
    const std::map<std::string, double>& all = Seconds();
    if (all.empty()) return;
    auto ratio = [&](const std::string& a, const std::string& b) {
        const auto x = all.find(a), y = all.find(b);
        if (x == all.end() || y == all.end() || y->second <= 0) return std::string("     -");
        char text[32];
        std::snprintf(text, sizeof text, "%6.2f", x->second / y->second);
        return std::string(text);
    };
    for (const char* clock : {"", "@cpu"}) {
        const std::string c = clock;
        std::printf("\nSummary (ratios of %s times)\n%-6s %16s %18s %25s\n", c.empty() ? "wall" : "thread CPU", "neq",
                    "blocked/in core", "prepare/in core", "renumber+zero/in core");
        for (const Size& size : kSizes) {
            const std::string suffix = std::string("/neq:") + size.label;
            const std::string inCore = "Skyline/InCore" + suffix;
            std::printf("%-6s %16s %18s %25s\n", size.label, ratio("Skyline/Blocked" + suffix + c, inCore + c).c_str(),
                        ratio(inCore + "/prepare" + c, inCore + c).c_str(),
                        ratio(inCore + "/renumber" + c, inCore + c).c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return PrintSideBySide() ? 0 : 1;
}
