// Circular columns in eccentric compression: 1000 generated sections
// (D 400-1500 mm, N 10-80 % of the squash load, e0 0.05-1.0·D), designed by
// the 1998 rules, beside one evaluation of the section's force equations
// (the α solve and Round_Nu) at the designed area. Goal: the mean design
// takes at most 1.5 × (one evaluation) × (the steps a plain grow-by-1.2-
// then-halve search from A·ρmin needs to reach the design's area within
// 0.5 mm², counted per case). Exits non-zero on a miss.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <calcframe/messages.h>
#include <calcframe/numerics/bisection.h>
#include <sectiondesign/pj_column_98.h>
#include <sectiondesign/round_section.h>

namespace {

constexpr int kCases = 1000;
constexpr double kGoal = 1.5;
constexpr float kFc = 14.3f, kFy = 360, kCover = 40, kRouMin = 0.005f;

struct Case {
    float D, N, M;  // mm, N (compression), N·mm
    float area = 0;  // designed total steel
    int steps = 0;   // steps of the plain search
};

PJ_COLUMN_GangGong98 Rules() {
    PJ_COLUMN_GangGong98 rules;
    rules.Ini(30, 3, 1, kRouMin, 0, static_cast<int>(kCover));
    Con_Prop con;
    con.fcuk = 30;
    con.fc = kFc;
    con.ft = 1.43f;
    rules.SetCustomCon(con);
    Rein_Prop steel;
    steel.n = 3;
    steel.fy = steel.fy1 = kFy;
    steel.Es = 2e5f;
    rules.SetCustomReinZ(steel);
    return rules;
}

void Design(PJ_COLUMN_GangGong98& rules, const Case& c) {
    rules.set_value(c.M, 0, 0, 0, -c.N, c.D / 2, c.D / 2, c.D, 4 * c.D, 0, 1, 2, 1, COLUMNJM_YX, 0);
    rules.PianLaYa();
}

double Residual(double alfa) { return Round_FunAlfa(static_cast<float>(alfa)); }

// One evaluation of the force equations at the area: whether it suffices.
bool Sufficient(const Case& c, float area, float aita) {
    const float r = c.D / 2;
    Round_SetParam(c.N, kFc, kFy, kFy, r, r, area);
    const double alfa = two_divide_equ(Residual, 0, 1);
    if (JS_ERROR_CODE != 0) return false;
    return c.N <= Round_Nu(area, static_cast<float>(alfa), r, kCover, aita, c.M / c.N, kFc, kFy);
}

// A plain grow-by-1.2-then-halve search from A·ρmin: its steps to a
// bracket of 0.5 mm² around the smallest sufficient area.
int PlainSearchSteps(const Case& c, float aita) {
    float x = kRouMin * std::numbers::pi_v<float> * c.D * c.D / 4;
    int steps = 1;
    if (Sufficient(c, x, aita)) return steps;
    float low = x, high = x;
    while (!Sufficient(c, high, aita)) {
        low = high;
        high *= 1.2f;
        ++steps;
    }
    ++steps;
    while (high - low > 0.5f) {
        const float mid = (low + high) / 2;
        (Sufficient(c, mid, aita) ? high : low) = mid;
        ++steps;
    }
    return steps;
}

std::vector<Case> MakeCases() {
    std::mt19937 rng(20261218);
    std::uniform_real_distribution<float> diameter(400, 1500), share(0.1f, 0.8f), eccentricity(0.05f, 1.0f);
    PJ_COLUMN_GangGong98 rules = Rules();
    std::vector<Case> cases;
    for (int i = 0; i < kCases; ++i) {
        Case c;
        c.D = diameter(rng);
        const float area = std::numbers::pi_v<float> * c.D * c.D / 4;
        const float squash = kFc * area + kFy * kRouMin * area;
        c.N = share(rng) * squash;
        c.M = eccentricity(rng) * c.D * c.N;
        Design(rules, c);
        c.area = static_cast<float>(rules.As);
        c.steps = PlainSearchSteps(c, static_cast<float>(rules.aitaRound));
        cases.push_back(c);
    }
    return cases;
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = MakeCases();
    return cases;
}

void Designs(benchmark::State& state) {
    PJ_COLUMN_GangGong98 rules = Rules();
    for (auto _ : state) {
        for (const Case& c : Cases()) {
            Design(rules, c);
            benchmark::DoNotOptimize(rules.As);
        }
        calcframe::ResetMessageState();
    }
}

void Evaluations(benchmark::State& state) {
    for (auto _ : state)
        for (const Case& c : Cases()) benchmark::DoNotOptimize(Sufficient(c, c.area, 1.0f));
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

BENCHMARK(Designs)->Unit(benchmark::kMillisecond);
BENCHMARK(Evaluations)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    double steps = 0;
    for (const Case& c : Cases()) steps += c.steps;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    const double designs = recorder.seconds["Designs"];
    const double evaluations = recorder.seconds["Evaluations"];
    if (designs <= 0 || evaluations <= 0) {
        std::printf("bench_columnround: run every case (no filter) to check the goal\n");
        return 1;
    }
    // Both in milliseconds per 1000 cases.
    const double perEvaluation = evaluations / kCases;
    const double budget = perEvaluation * steps;
    const double ratio = designs / budget;
    std::printf("designs per second: %.0f\n", kCases / (designs / 1000));
    std::printf("plain search: %.1f steps per case on average\n", steps / kCases);
    std::printf("design / (evaluation x plain steps) = %.3f (goal <= %.1f)\n", ratio, kGoal);
    std::printf("%s\n", ratio <= kGoal ? "goal met" : "goal missed");
    return ratio <= kGoal ? 0 : 1;
}
