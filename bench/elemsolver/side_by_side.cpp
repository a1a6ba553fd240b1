/*
 * Times the same grid problem with the skyline solver, Eigen's SimplicialLDLT and, when it is
 * built in, CHOLMOD, and compares the median times with fixed goals. One untimed skyline run gives
 * the reference solution, the global matrix and the right-hand side that the peers then solve in
 * alternating rounds. A case whose solutions agree appends its figures to a list shared within the
 * process, and the report reads that list. Registration therefore comes first, then the benchmark
 * run, then the printing.
 */
#include "side_by_side.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/SparseCholesky>
#ifdef QB_HAVE_CHOLMOD
#include <Eigen/CholmodSupport>
#endif

#include "alternating_rounds.h"
#include "calcframe/messages.h"
#include "grid_problem.h"

namespace benchgrid {

namespace {

// The two disagreement messages in SideBySide spell this bound out as text, so they have to change
// along with it.
constexpr double kAgreement = 1e-8;
// The skyline's time (renumbering, assembly, factorization and solution)
// over each peer's (ordering, factorization and solution), at 50k.
constexpr double kGoalOverEigen = 1.0;
// A ratio of 1.6 lets the skyline take 160 ms where CHOLMOD takes 100 ms.
constexpr double kGoalOverCholmod = 1.6;

struct PeerSize {
    const char* label;
    int side;
    int rounds;
};
// The label is also a key: PrintSideBySide finds the case to judge by the text "50k", so renaming
// that entry would leave the goals unchecked.
constexpr PeerSize kPeerSizes[] = {{"5k", 50, 9}, {"50k", 158, 5}, {"200k", 316, 3}};

// Times are in seconds and become milliseconds only when reported. A cholmod of 0 means that
// CHOLMOD was not measured.
struct Outcome {
    const char* label = nullptr;
    double skyline = 0, eigen = 0, cholmod = 0, cholmodAnalysis = 0;
    double skylineFlops = 0, cholmodFlops = 0;
    bool ran = false;
};
std::vector<Outcome>& Outcomes() {
    static std::vector<Outcome> all;
    return all;
}

// CHOLMOD's flop count of a simplicial LL^T (the sum of the squared column
// counts of L) applied to the skyline's envelope: the column of L below
// diagonal i holds every column j >= i whose top is at or above row i.
double EnvelopeFlops(const CFemBase& model) {
    const int n = model.m_nEquationNum;
    // Column j adds one at its top row and takes it back at row j + 1, so the running sum at row i
    // is the number of columns crossing it. The last column writes to n + 1, hence the size n + 2.
    // Heights 1, 2, 2 give running sums 2, 2, 1 and 4 + 4 + 1 = 9 flops.
    std::vector<long long> starts(static_cast<std::size_t>(n) + 2, 0);
    for (int j = 1; j <= n; ++j) {
        const auto height = static_cast<int>(model.m_address[static_cast<std::size_t>(j)] -
                                             model.m_address[static_cast<std::size_t>(j) - 1]);
        ++starts[static_cast<std::size_t>(j - height + 1)];
        --starts[static_cast<std::size_t>(j) + 1];
    }
    double flops = 0;
    long long count = 0;
    for (int i = 1; i <= n; ++i) {
        count += starts[static_cast<std::size_t>(i)];
        flops += double(count) * double(count);
    }
    return flops;
}

// An empty vector is refused, so a contender that left no solution cannot pass as agreeing.
bool Agrees(const Eigen::VectorXd& x, const Eigen::VectorXd& reference) {
    return x.size() == reference.size() && x.size() > 0 && RelativeDifference(x, reference) <= kAgreement;
}

void SideBySide(benchmark::State& state, const PeerSize& size) {
    WorkFolder folder;
    Outcome outcome;
    outcome.label = size.label;
    std::unique_ptr<femtest::TestModel> model;
    // The skyline in core as a user runs it: a fresh model each round,
    // Calculate timed whole.
    auto skyline = [&] {
        calcframe::ResetMessageState();
        // The old model is freed before the next is built; assigning directly would hold both in
        // memory at once.
        model.reset();
        model = MakeGrid(size.side);
        model->m_nBlockSize = INT_MAX;
        return benchrounds::TimeOnce([&] {
            // SkipWithError only marks the state and the lambda still returns a time, so the
            // callers test error_occurred afterwards.
            if (!model->Calculate(nullptr, nullptr, nullptr)) state.SkipWithError("Calculate failed");
        });
    };
    // The peers take the global matrix of the same numbered model.
    skyline();
    if (state.error_occurred()) return;
    const Eigen::VectorXd skylineX = CaseOneSolution(*model);  // before the loads are formed again
    const SparseMatrix matrix = AssembleGlobal(*model);
    const Eigen::VectorXd rhs = CaseOneLoads(*model);
    outcome.skylineFlops = EnvelopeFlops(*model);
    Eigen::VectorXd eigenX, cholmodX;
    // The position in this list is the index into medians below: skyline 0, Eigen 1, CHOLMOD 2.
    std::vector<std::function<double()>> contenders = {skyline, [&] {
        return benchrounds::TimeOnce([&] {
            // A new solver each round makes the ordering part of every measurement instead of
            // reusing an earlier analysis.
            Eigen::SimplicialLDLT<SparseMatrix> solver;
            solver.analyzePattern(matrix);
            solver.factorize(matrix);
            eigenX = solver.solve(rhs);
        });
    }};
#ifdef QB_HAVE_CHOLMOD
    std::vector<double> analyses;
    contenders.push_back([&] {
        Eigen::CholmodSupernodalLLT<SparseMatrix, Eigen::Lower> solver;
        // The analysis is timed apart to get a median of its own, then added back so that the
        // total covers the same steps as Eigen's.
        const double analysis = benchrounds::TimeOnce([&] { solver.analyzePattern(matrix); });
        analyses.push_back(analysis);
        // CHOLMOD fills in this flop count during the analysis, so it is read after
        // analyzePattern.
        outcome.cholmodFlops = solver.cholmod().fl;
        return analysis + benchrounds::TimeOnce([&] {
            solver.factorize(matrix);
            cholmodX = solver.solve(rhs);
        });
    });
#endif
    std::vector<double> medians;
    for (auto _ : state) medians = benchrounds::AlternatingMedians(size.rounds, contenders);
    if (state.error_occurred()) return;
    // eigenX holds the solution of the last round, compared with that of the first, untimed
    // skyline run.
    if (!Agrees(eigenX, skylineX)) {
        state.SkipWithError("Eigen's solution differs from the skyline's by more than 1e-8");
        return;
    }
    outcome.skyline = medians[0];
    outcome.eigen = medians[1];
#ifdef QB_HAVE_CHOLMOD
    if (!Agrees(cholmodX, skylineX)) {
        state.SkipWithError("CHOLMOD's solution differs from the skyline's by more than 1e-8");
        return;
    }
    outcome.cholmod = medians[2];
    outcome.cholmodAnalysis = benchrounds::Median(analyses);
#endif
    outcome.ran = true;
    state.counters["neq"] = model->m_nEquationNum;
    state.counters["skyline_ms"] = 1e3 * outcome.skyline;
    state.counters["eigen_ms"] = 1e3 * outcome.eigen;
    state.counters["cholmod_ms"] = 1e3 * outcome.cholmod;
    Outcomes().push_back(outcome);
}

// The library that provides a symbol to the process, or "none".
std::string LibraryOf(const char* symbol) {
    // RTLD_DEFAULT searches the libraries in the process's normal lookup order, and dladdr then
    // turns the address found back into a file name.
    void* address = dlsym(RTLD_DEFAULT, symbol);
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fname) return "none";
    return info.dli_fname;
}

// Looking the symbol up at run time avoids linking against a particular BLAS or OpenMP. The result
// is null when the symbol is absent, and the cast is unchecked, so Function must match the real
// signature.
template <class Function>
Function* Find(const char* symbol) {
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, symbol));
}

void PrintPeerThreads() {
    std::printf("peer BLAS: %s", LibraryOf("dgemm_").c_str());
    if (auto* config = Find<char*()>("openblas_get_config")) std::printf(" (%s)", config());
    if (auto* threads = Find<int()>("openblas_get_num_threads")) std::printf(", %d BLAS thread(s)", threads());
    if (auto* parallel = Find<int()>("openblas_get_parallel"))
        std::printf(", %s", parallel() == 0 ? "sequential build" : "threaded build");
    if (auto* limit = Find<int()>("omp_get_thread_limit")) std::printf(", OpenMP thread limit %d", limit());
    if (auto* most = Find<int()>("omp_get_max_threads")) std::printf(", OpenMP max threads %d", most());
    std::printf("\n");
}

}  // namespace

void RegisterSideBySide() {
    for (const PeerSize& size : kPeerSizes) {
        const std::string name = std::string("SideBySide/neq:") + size.label;
        // The lambda keeps a reference and runs after this function has returned, which works
        // because kPeerSizes has static storage. One iteration is enough, as the rounds are
        // repeated inside SideBySide.
        benchmark::RegisterBenchmark(name.c_str(), [&size](benchmark::State& s) { SideBySide(s, size); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

bool PrintSideBySide() {
    if (Outcomes().empty()) return true;
    PrintPeerThreads();
    std::printf("\nSide by side (medians of alternating rounds, wall time; CHOLMOD: supernodal, analysis included)\n");
    std::printf("%-6s %12s %12s %12s %14s %14s %16s %14s %14s %10s\n", "neq", "skyline ms", "Eigen ms", "CHOLMOD ms",
                "analysis ms", "skyline/Eigen", "skyline/CHOLMOD", "skyline flops", "CHOLMOD flops", "flop ratio");
    bool met = true, checked = false;
    for (const Outcome& o : Outcomes()) {
        const double overEigen = o.skyline / o.eigen;
        // Without a CHOLMOD time the ratio is printed as 0 and the goal for it is not applied
        // below.
        const double overCholmod = o.cholmod > 0 ? o.skyline / o.cholmod : 0.0;
        const double flopRatio = o.cholmodFlops > 0 ? o.skylineFlops / o.cholmodFlops : 0.0;
        std::printf("%-6s %12.1f %12.1f %12.1f %14.1f %14.2f %16.2f %14.3g %14.3g %10.2f\n", o.label, 1e3 * o.skyline,
                    1e3 * o.eigen, 1e3 * o.cholmod, 1e3 * o.cholmodAnalysis, overEigen, overCholmod, o.skylineFlops,
                    o.cholmodFlops, flopRatio);
        // Comparing as strings tests the text, not the pointers. Only this case can clear met, so
        // the result stays true when it did not run.
        if (std::string(o.label) == "50k") {
            checked = true;
            met = met && overEigen <= kGoalOverEigen;
            if (o.cholmod > 0) met = met && overCholmod <= kGoalOverCholmod;
        }
    }
    std::printf("goals at 50k: skyline/Eigen <= %.1f, skyline/CHOLMOD <= %.1f: %s\n", kGoalOverEigen, kGoalOverCholmod,
                !checked ? "not checked (the 50k case did not run)" : met ? "goals met" : "goal missed");
    return met;
}

}  // namespace benchgrid
