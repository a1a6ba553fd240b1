// I sections by the 2011 column rules: 10 000 generated sections and force
// cases (the compression zone in the flange, the web and the tension
// flange, small eccentricity, tension, pure bending; bars and tendons),
// designed by PianLaYa and checked by CheckMCapacity with the designed
// area, beside one residual evaluation of the web check (t_F). The cost
// unit of a case is t_F × n_b with n_b = ⌈log2(h/1e-5)⌉ × the regions the
// routine may try (7 in compression, 3 otherwise). Goals: mean check ≤ 10
// units, mean design ≤ 20 units. Exits non-zero on a miss.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <calcframe/messages.h>
#include <sectiondesign/pj_column_i.h>

namespace {

constexpr int kCases = 10000;
constexpr double kCheckGoal = 10;
constexpr double kDesignGoal = 20;

// One generated section with its force case already set in `rules`. The checks and the residuals
// read `area`, which stays fixed after MakeCases even though Designs runs PianLaYa again on the
// same object.
struct Case {
    std::unique_ptr<PJ_COLUMN_I_GangGong2011> rules;
    double area = 0;  // designed per side (tendons for a prestressed member)
    int regions = 1;
};

// Gives every case the same concrete and steel, so cases differ only in geometry, forces and
// whether the member is prestressed. The custom concrete and bar values are set after Ini.
void Materials(PJ_COLUMN_I_GangGong2011& rules, bool prestressed) {
    if (prestressed) {
        rules.iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
        rules.iZhangLa = 0;
        rules.propP.fy = 1320;
        rules.propP.fy1 = 400;
        rules.propP.Es = 1.95e5f;
        rules.sigma_con = 500;
        rules.sigma_l = 200;
        rules.ap = rules.ap1 = 60;
        rules.sigmaP0Fpy = -100;
    }
    rules.Ini(30, 3, 1, 0.006f, 0, 40);
    Con_Prop con;
    con.fcuk = 30;
    con.fc = 14.3f;
    con.ft = 1.43f;
    rules.SetCustomCon(con);
    Rein_Prop steel;
    steel.n = 3;
    steel.fy = steel.fy1 = 360;
    steel.Es = 2e5f;
    rules.SetCustomReinZ(steel);
}

std::vector<Case> MakeCases() {
    // The fixed seed repeats the same cases on each run, so ratios from different runs can be
    // compared. Adding or reordering a draw changes every case after it.
    std::mt19937 rng(20261218);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Case> cases;
    cases.reserve(kCases);
    for (int i = 0; i < kCases; ++i) {
        Case c;
        c.rules = std::make_unique<PJ_COLUMN_I_GangGong2011>();
        PJ_COLUMN_I_GangGong2011& rules = *c.rules;
        // Prestressed cases have an odd i, so they meet only the odd branches of the switch below:
        // i = 3 gives small tension, 7 gives the web case, 11 gives bending.
        const bool prestressed = i % 4 == 3;
        Materials(rules, prestressed);
        const float b = 150 + 200 * unit(rng);
        const float h = 600 + 900 * unit(rng);
        // Flanges start from the web width b, so they are never narrower than the web and the
        // overhang terms in `area` cannot be negative.
        const float flangeTop = b + 600 * unit(rng);
        const float flangeBottom = b + 600 * unit(rng);
        const float thickTop = 80 + 100 * unit(rng);
        const float thickBottom = 80 + 100 * unit(rng);
        const float area = b * h + (flangeTop - b) * thickTop + (flangeBottom - b) * thickBottom;
        // The factor repeats the fc set in Materials; change both together, or the force shares
        // below no longer refer to this concrete.
        const float squash = 14.3f * area;
        float N = 0;
        float e0 = 0;
        switch (i % 6) {
        case 0: N = -(0.05f + 0.1f * unit(rng)) * squash; e0 = (0.5f + 1.0f * unit(rng)) * h; break;  // flange
        case 1: N = -(0.2f + 0.2f * unit(rng)) * squash; e0 = (0.4f + 0.6f * unit(rng)) * h; break;   // web
        case 2: N = -(0.6f + 0.3f * unit(rng)) * squash; e0 = (0.02f + 0.2f * unit(rng)) * h; break;  // small
        case 3: N = (0.02f + 0.1f * unit(rng)) * squash; e0 = (0.1f + 0.3f * unit(rng)) * h; break;   // small tension
        case 4: N = (0.02f + 0.1f * unit(rng)) * squash; e0 = (0.6f + 1.0f * unit(rng)) * h; break;   // large tension
        default: N = 0; e0 = 0; break;                                                                // bending
        }
        // With an axial force the moment is |N|·e0: squash 4e6 N, N = -1.2e6 and e0 = 500 mm give
        // 6e8 N·mm. Bending has no eccentricity, so its moment is drawn as a share of squash·h/4.
        const float M = N == 0 ? (0.01f + 0.04f * unit(rng)) * squash * h / 4 : std::fabs(N) * e0;
        rules.set_value(M, 0, 0, 0, N, b, h, flangeBottom, thickBottom, flangeTop, thickTop, 3 * h, COLUMNJM_JX, 0);
        rules.PianLaYa();
        c.area = rules.Asx;
        // The negated test also catches NaN. Such a case gets 0.5 % of the gross area, for example
        // 1500 mm² for 300 000 mm², so that the checks still have steel to work with.
        if (!(c.area > 0)) c.area = 0.005 * area;
        c.regions = N < 0 ? 7 : 3;
        cases.push_back(std::move(c));
    }
    calcframe::ResetMessageState();
    return cases;
}

// Built once, on the first call. main makes that call before any benchmark starts, so generating
// and first designing the cases is not timed.
std::vector<Case>& Cases() {
    static std::vector<Case> cases = MakeCases();
    return cases;
}

// The area goes in as bars or as tendons, with null for the other kind; Residuals makes the same
// choice for GetEquation.
int CheckOne(Case& c) {
    PJ_COLUMN_I_GangGong2011& rules = *c.rules;
    return rules.IsPrestressed() ? rules.CheckMCapacity(nullptr, &c.area) : rules.CheckMCapacity(&c.area, nullptr);
}

void Designs(benchmark::State& state) {
    for (auto _ : state) {
        for (Case& c : Cases()) {
            c.rules->PianLaYa();
            benchmark::DoNotOptimize(c.rules->Asx);
        }
        // Clearing inside the timed loop keeps messages from piling up over iterations; its cost
        // counts towards the design time.
        calcframe::ResetMessageState();
    }
}

void Checks(benchmark::State& state) {
    for (auto _ : state) {
        for (Case& c : Cases()) benchmark::DoNotOptimize(CheckOne(c));
        calcframe::ResetMessageState();
    }
}

void Residuals(benchmark::State& state) {
    for (auto _ : state)
        for (Case& c : Cases()) {
            PJ_COLUMN_I_GangGong2011& rules = *c.rules;
            // A fixed trial point, a third of the depth and zero, is enough because only the cost
            // of one evaluation is wanted, not a root.
            double u[2] = {rules.h / 3, 0};
            double F[2] = {0, 0};
            const double* As = rules.IsPrestressed() ? nullptr : &c.area;
            const double* Ap = rules.IsPrestressed() ? &c.area : nullptr;
            rules.GetEquation(LNEQ_I_DA_CHECK_WEB, u, F, As, Ap);
            benchmark::DoNotOptimize(F[0]);
            benchmark::DoNotOptimize(F[1]);
        }
}

// Keeps each run's time for main while still printing the usual table. The times are in the unit
// of the run, milliseconds for the three benchmarks registered below.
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
BENCHMARK(Checks)->Unit(benchmark::kMillisecond);
BENCHMARK(Residuals)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    double steps = 0;
    // Sums n_b over all cases. For h = 1000 mm, log2(1e8) is about 26.6, rounded up to 27
    // halvings, which gives 27 × 7 = 189 units in compression and 81 otherwise.
    for (const Case& c : Cases()) steps += std::ceil(std::log2(c.rules->h / 1e-5)) * c.regions;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    const double designs = recorder.seconds["Designs"];
    const double checks = recorder.seconds["Checks"];
    const double residuals = recorder.seconds["Residuals"];
    // Looking up a name that did not run inserts 0, so a filtered run stops here before the
    // divisions below.
    if (designs <= 0 || checks <= 0 || residuals <= 0) {
        std::printf("bench_columni: run every case (no filter) to check the goals\n");
        return 1;
    }
    // All in milliseconds per kCases cases.
    const double budget = residuals / kCases * steps;
    // A ratio of totals, so cases with more steps weigh more. With residuals at 2 ms and 1.2e6
    // steps the budget is 240 ms, and checks taking 1200 ms score 5.
    const double checkRatio = checks / budget;
    const double designRatio = designs / budget;
    std::printf("sections checked per second: %.0f\n", kCases / (checks / 1000));
    std::printf("n_b: %.1f per case on average\n", steps / kCases);
    std::printf("check / (t_F x n_b) = %.3f (goal <= %.0f)\n", checkRatio, kCheckGoal);
    std::printf("design / (t_F x n_b) = %.3f (goal <= %.0f)\n", designRatio, kDesignGoal);
    const bool met = checkRatio <= kCheckGoal && designRatio <= kDesignGoal;
    std::printf("%s\n", met ? "goals met" : "goal missed");
    return met ? 0 : 1;
}
