// Benchmark of the moving-load beam's machinery stage.
//
// Beams of 10 and 30 equal 6 m spans, all supports hinged, element
// division 0.5 m, moving step 0.2 m; the train is one machine "4*100" /
// "3*1.5", or two such machines 2 m apart.
//
// Stage/n: the influence-line stage (unit actions, one solve, every line
// read) and the machinery sweep with its envelope updates, on one thread.
// Direct/n: the same envelope computed directly, the sound reference any
// direct method has to beat: the same model assembled and factorised
// once, then for every placement of the same search the load vector, one
// substitution and the section forces at every section and support the
// sweep reports (DirectEnvelope). Its extremes must agree with the sweep's.
// A reference that solves every placement as a load case of one Calculate
// and reads no section forces is no bound: any method must read them.
//
// Sweep2/t: the two-machine sweep on 30 spans with t threads (1 and 4), the
// wait a user feels (509 794 placements). Goals: on one thread at most 1.0
// × the direct envelope of the same placements (medians of alternating
// rounds in one process), its extremes agreeing; 4 threads ≥ 2.5 times
// faster than 1, with identical envelopes.
//
// One machine, a guard against regressions: the stage at most 3.5 × direct
// on 30 spans (measured 2.5–3.3; the 10-span ratio is printed too). With
// 1 478 placements the stage pays for what the direct envelope never
// makes: the influence lines' own solve and reading (about 3–5 ms of
// thread CPU) and the sweep's set-up and first placements, while every
// item's extremes form and most items take the full update (the sweep
// about 14–23 ms); the Stage counters give both parts.
//
// Printed: influence-line cases per second and placements × spans per
// second of the stage.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sched.h>
#include <time.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <toolframe/tool_entry_run.h>

#include "movingloadbeam/ldjx_ji_suan.h"

#include "alternating_rounds.h"
#include "direct_envelope.h"
#include "goal_report.h"

namespace {

constexpr double kStageGoal = 3.5;
constexpr double kTwoMachineGoal = 1.0;
constexpr int kRounds = 9;
constexpr int kTwoMachineRounds = 3;
// The direct extremes agree with the sweep's to this part of the largest
// magnitude of their quantity: the two round differently on a model whose
// stubs are 10⁴ times stiffer than the beam (they differ by about 1e-8); a
// wrong sign or side rule differs by whole percent.
constexpr double kAgreement = 1e-7;
constexpr double kThreadGoal = 2.5;

// A prepared beam: data, result and a calculation run once.
struct Beam {
    Beam(int spans, int machines, int threads) : guard(Folder().c_str()) {
        data.m_nKua = spans;
        for (int i = 0; i < spans; ++i) data.m_kua[static_cast<std::size_t>(i)].SetDefault();
        data.m_bSelfWeight = 0;
        data.m_fDeadAll = 10.0f;
        CLdjxJiXie& jx = data.m_jiXie;
        jx.m_nCount = machines;
        jx.m_strForce[0] = jx.m_strForce[1] = "4*100";
        jx.m_strSpacing[0] = jx.m_strSpacing[1] = "3*1.5";
        jx.m_fMinGap = 2.0f;
        jx.m_fMinStep = 0.2f;
        jx.m_fDivLen = 0.5f;
        jx.Update();
        data.Prepare();
        calc.m_pData = &data;
        calc.m_pResult = &result;
        calc.m_nThreads = threads;
        ok = calc.JiSuan() == 1;
    }
    static std::string Folder() {
        static const std::string folder = [] {
            std::string pattern = "/tmp/bench-ldjx-XXXXXX";
            return std::string(::mkdtemp(pattern.data()) ? pattern + "/" : "/tmp/");
        }();
        return folder;
    }
    toolframe::WorkPathGuard guard;
    CLdjxData data;
    CLdjxResult result;
    CLdjxJiSuan calc;
    bool ok = false;
};

Beam& OneMachine(int spans) {
    static std::map<int, std::unique_ptr<Beam>> beams;
    auto& b = beams[spans];
    if (!b) b = std::make_unique<Beam>(spans, 1, 1);
    return *b;
}

Beam& TwoMachines() {
    static const std::unique_ptr<Beam> beam = std::make_unique<Beam>(30, 2, 1);
    return *beam;
}

std::map<std::string, double> g_extra;

double ThreadSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void Stage(benchmark::State& state) {
    Beam& beam = OneMachine(static_cast<int>(state.range(0)));
    if (!beam.ok) state.SkipWithError("run failed");
    double lines = 0.0;
    double linesCpu = 1e30, sweepCpu = 1e30;
    for (auto _ : state) {
        const double c0 = ThreadSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        beam.calc.CalInfluenceLines();
        const auto t1 = std::chrono::steady_clock::now();
        const double c1 = ThreadSeconds();
        beam.calc.CalMachineryNeiLi();
        const auto t2 = std::chrono::steady_clock::now();
        linesCpu = std::min(linesCpu, c1 - c0);
        sweepCpu = std::min(sweepCpu, ThreadSeconds() - c1);
        lines = std::chrono::duration<double>(t1 - t0).count();
        g_extra["lines/" + std::to_string(state.range(0))] = lines;
        g_extra["sweep/" + std::to_string(state.range(0))] = std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["placements"] = static_cast<double>(beam.calc.m_nPlacements);
    state.counters["lines"] = beam.result.m_yxx.m_nLines;
    // The best thread CPU time of each part (a loaded machine stretches the wall time).
    state.counters["lines_cpu_ms"] = 1e3 * linesCpu;
    state.counters["sweep_cpu_ms"] = 1e3 * sweepCpu;
}

// The deviation of the direct extremes from the sweep's, per span count.
std::map<int, double> g_deviation;

void Direct(benchmark::State& state) {
    const int spans = static_cast<int>(state.range(0));
    Beam& beam = OneMachine(spans);
    DirectEnvelope direct;
    if (!direct.Build(beam.data, beam.result.m_sections)) state.SkipWithError("model failed");
    long long placed = 0;
    for (auto _ : state) placed = direct.Run();
    if (placed != beam.calc.m_nPlacements) state.SkipWithError("placements differ from the sweep's");
    g_deviation[spans] = direct.DeviationFrom(beam.result.m_cases[static_cast<std::size_t>(beam.data.m_jiXie.m_nCase)]);
    state.counters["placements"] = static_cast<double>(placed);
}

std::map<int, CLdjxCaseResult> g_sweepEnvelopes;
// Process CPU seconds and wall seconds of each two-machine sweep: their
// ratio is the cores the run actually had.
std::map<int, std::pair<double, double>> g_sweepCpu;

void Sweep2(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    Beam* beam = &TwoMachines();
    beam->calc.m_nThreads = threads;
    for (auto _ : state) {
        const std::clock_t c0 = std::clock();
        const auto t0 = std::chrono::steady_clock::now();
        beam->calc.CalMachineryNeiLi();
        g_sweepCpu[threads] = {static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC,
                               std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count()};
    }
    g_sweepEnvelopes[threads] = beam->result.m_cases[static_cast<std::size_t>(beam->data.m_jiXie.m_nCase)];
    state.counters["placements"] = static_cast<double>(beam->calc.m_nPlacements);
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

bool SameEnvelopes(const CLdjxCaseResult& a, const CLdjxCaseResult& b) {
    if (a.m_section.size() != b.m_section.size() || a.m_support.size() != b.m_support.size()) return false;
    for (std::size_t k = 0; k < a.m_section.size(); ++k)
        if (std::memcmp(&a.m_section[k], &b.m_section[k], sizeof(CLdjxEnvelope)) != 0) return false;
    for (std::size_t k = 0; k < a.m_support.size(); ++k)
        if (std::memcmp(&a.m_support[k], &b.m_support[k], sizeof(CLdjxEnvelope)) != 0) return false;
    return true;
}

}  // namespace

BENCHMARK(Stage)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Direct)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Sweep2)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    auto seconds = [&](const std::string& name) { return recorder.seconds[name]; };
    const double one = seconds("Sweep2/1/iterations:1"), four = seconds("Sweep2/4/iterations:1");
    if (!g_deviation.contains(10) || !g_deviation.contains(30) || one <= 0 || four <= 0) {
        std::printf("bench_movingloadbeam: run every case (no filter) to check the goals\n");
        return 1;
    }
    for (int n : {10, 30}) {
        const Beam& b = OneMachine(n);
        const double lines = g_extra["lines/" + std::to_string(n)];
        const double sweep = g_extra["sweep/" + std::to_string(n)];
        std::printf("%d spans: %.0f influence-line cases/s, %.3g placements x spans/s\n", n,
                    b.result.m_yxx.m_nLines / lines, static_cast<double>(b.calc.m_nPlacements) * n / sweep);
    }
    const bool identical = SameEnvelopes(g_sweepEnvelopes[1], g_sweepEnvelopes[4]);
    for (int t : {1, 4})
        std::printf("two machines, %d thread(s): %.2f s CPU in %.2f s, %.2f cores used\n", t, g_sweepCpu[t].first,
                    g_sweepCpu[t].second, g_sweepCpu[t].first / g_sweepCpu[t].second);
    const bool agree = g_deviation[10] <= kAgreement && g_deviation[30] <= kAgreement;
    std::printf("direct extremes against the sweep's: %.2g (10 spans), %.2g (30 spans) of the largest (%s)\n",
                g_deviation[10], g_deviation[30], agree ? "agree" : "DIFFERENT");
    // The stage and the direct envelope in alternating rounds, medians.
    std::map<int, double> ratio;
    for (int n : {10, 30}) {
        Beam& beam = OneMachine(n);
        DirectEnvelope direct;
        direct.Build(beam.data, beam.result.m_sections);
        const auto [stage, reference] = benchrounds::AlternatingPair(
            kRounds,
            [&] {
                beam.calc.CalInfluenceLines();
                beam.calc.CalMachineryNeiLi();
            },
            [&] { direct.Run(); });
        ratio[n] = stage / reference;
        std::printf("%d spans: stage %.2f ms, direct %.2f ms (medians of %d alternating rounds), stage / direct = %.3f%s\n",
                    n, 1e3 * stage, 1e3 * reference, kRounds, ratio[n], n == 30 ? " (goal <= 3.5)" : "");
    }
    // Two machines on one thread against the direct envelope of the same
    // placements, alternating rounds.
    Beam& two = TwoMachines();
    two.calc.m_nThreads = 1;
    DirectEnvelope twoDirect;
    const bool twoBuilt = twoDirect.Build(two.data, two.result.m_sections) == 1;
    long long twoPlaced = 0;
    const auto [twoSweep, twoReference] = benchrounds::AlternatingPair(
        kTwoMachineRounds, [&] { two.calc.CalMachineryNeiLi(); }, [&] { twoPlaced = twoDirect.Run(); });
    const double twoDeviation =
        twoBuilt ? twoDirect.DeviationFrom(two.result.m_cases[static_cast<std::size_t>(two.data.m_jiXie.m_nCase)]) : 1.0;
    const double twoRatio = twoSweep / twoReference;
    std::printf("two machines, 1 thread: sweep %.0f ms, direct %.0f ms (medians of %d alternating rounds), sweep / "
                "direct = %.3f (goal <= %.1f); extremes %.2g of the largest\n",
                1e3 * twoSweep, 1e3 * twoReference, kTwoMachineRounds, twoRatio, kTwoMachineGoal, twoDeviation);
    std::printf("two machines, 1 thread / 4 threads = %.3f (goal >= %.1f), envelopes %s\n", one / four, kThreadGoal,
                identical ? "identical" : "DIFFERENT");
    benchrounds::GoalReport report("bench_movingloadbeam");
    report.Holds("direct extremes differ from the sweep's", agree && twoDeviation <= kAgreement);
    report.Holds("two machines: the direct placements differ from the sweep's", twoPlaced == two.calc.m_nPlacements);
    report.AtMost("one machine, stage / direct, 30 spans", ratio[30], kStageGoal);
    report.AtMost("two machines, sweep / direct on one thread", twoRatio, kTwoMachineGoal);
    cpu_set_t mask;
    CPU_ZERO(&mask);
    const int cpus = ::sched_getaffinity(0, sizeof mask, &mask) == 0 ? CPU_COUNT(&mask) : 0;
    report.Holds("two machines, 1 thread / 4 threads below the goal (the process may use " + std::to_string(cpus) +
                     " CPUs)",
                 one / four >= kThreadGoal);
    report.Holds("envelopes of 1 and 4 threads differ", identical);
    return report.Finish();
}
