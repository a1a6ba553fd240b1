// Benchmark of the irregular slab's calculation on a realistic slab built
// through CYxbData: 30 × 20 m, a convex arc edge, a fixed edge, three
// openings, a local uniform, a point and a line load, at element lengths
// of about 20 000, 50 000 and 100 000 equations. The work path is a fresh
// mkdtemp folder and the kernel keeps every default, as the entry runs it.
//
// Stages of one run: meshing (the model build and FillFemData), assembly
// (Calculate up to the kernel's line that the stiffness is assembled: the
// check, Prepare and Form_Stiff), solve (the rest of Calculate: Form_Load,
// factorization and substitution), results (ExtractMoments with both
// mid-span searches, BuildContour, Evaluate) and the result files. The
// block files are blocks × block size doubles (every block is written),
// none when the store is kept in core (one block).
//
// Goals at every size: meshing + assembly ≤ 1.0 × solve; results ≤ 0.5 ×
// solve.
//
// Each size is calculated twice in the process and the second run is
// judged; both are printed with the kernel (system) CPU time of the
// calculation. The first run's assembly is the first touch of the in-core
// store's fresh large pages, and the time the kernel takes to find and
// clear them depends on the machine's memory state (a tenth of a second
// after a build, a few milliseconds once pages are free): a cost of
// acquiring the store, not of meshing or assembly, which the solve, working
// in memory the assembly touched, never pays.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <elemsolver/fem_data_easy2d.h>
#include <elemsolver/fem_easy_h2d.h>

#include "irregularslab/yxb_data.h"
#include "irregularslab/yxb_ji_suan.h"
#include "irregularslab/yxb_result.h"

namespace {

constexpr double kBuildGoal = 1.0;
constexpr double kResultsGoal = 0.5;

struct Corner {
    float x, y;
    int kind = 0;
    float radius = 0.5f;
    int edgeRestraint = 0;
    int cornerRestraint = 0;
};

void SetRegion(CYxbQuYu& region, int number, std::initializer_list<Corner> corners) {
    region.m_nNo = number;
    region.m_nCornerCount = static_cast<int>(corners.size());
    region.m_aBian.assign(corners.size(), CYxbBian());
    std::size_t i = 0;
    for (const Corner& c : corners) {
        CYxbBian& e = region.m_aBian[i++];
        e.m_ptStart = CFPoint(c.x, c.y);
        e.m_nKind = c.kind;
        e.m_fRadius = c.radius;
        e.m_nEdgeRestraint = c.edgeRestraint;
        e.m_nStartRestraint = c.cornerRestraint;
    }
    region.Relink();
    region.m_ZuoBiao.FromQuYu(region);
}

// The slab: fixed bottom edge, a convex arc on the right (radius 25),
// simply supported top, a free left edge; concrete C30, 250 mm.
CYxbData BenchSlab(float element) {
    CYxbData d;
    FillYxbDescriptor(&d);
    d.m_nThickness = 250;
    d.m_nOpenings = 3;
    d.SetPolygonCount();
    SetRegion(d.m_QuYu[0], 0,
              {{0, 0, 0, 0.5f, kYxbFixed, kYxbFixed},
               {30, 0, 3, 25, kYxbSimple, kYxbFixed},
               {30, 20, 0, 0.5f, kYxbSimple, kYxbSimple},
               {0, 20, 0, 0.5f, kYxbFree, kYxbSimple}});
    SetRegion(d.m_QuYu[1], 1, {{4, 4}, {7, 4}, {7, 7}, {4, 7}});
    SetRegion(d.m_QuYu[2], 2, {{14, 12}, {18, 12}, {18, 15}, {14, 15}});
    SetRegion(d.m_QuYu[3], 3, {{22, 3}, {25, 3}, {25, 5}, {22, 5}});
    d.m_fElementLength = element;
    d.DivideEdges();
    CYxbHeZai& h = d.m_HeZai;
    h.m_nJunZaiCount = 1;
    h.ResizeJunZai();
    SetRegion(h.m_aJunZai[0].m_QuYu, -1, {{9, 9}, {13, 9}, {13, 13}, {9, 13}});
    h.m_aJunZai[0].m_nKind = 1;
    h.m_aJunZai[0].m_fValue = 15;
    h.m_nJiZhongCount = 1;
    h.ResizeJiZhong();
    h.m_aJiZhong[0].m_Point = CFPoint(20, 8);
    h.m_aJiZhong[0].m_fValue = 120;
    h.m_nXianZaiCount = 1;
    h.ResizeXianZai();
    h.m_aXianZai[0].m_ptStart = CFPoint(3, 16);
    h.m_aXianZai[0].m_ptEnd = CFPoint(12, 17);
    h.m_aXianZai[0].m_fQ1 = 10;
    h.m_aXianZai[0].m_fQ2 = 20;
    h.RenumberJiZhong();
    h.RenumberXianZai();
    d.m_SheJi.m_nCaiLiao = 0;
    d.m_SheJi.m_nConGrade = 30;
    return d;
}

class WorkFolder {
public:
    WorkFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "yxb-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~WorkFolder() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

struct Stages {
    double meshing = 0, assembly = 0, solve = 0, results = 0, files = 0;
    double kernel = 0;  // system CPU seconds from meshing to the end of the solve
    int equations = 0, blocks = 0;
    long long skyline = 0, blockFileBytes = 0, resultBytes = 0;
};

std::map<int, Stages> g_stages;
std::map<int, Stages> g_first;  // the first run of each size

double SystemSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_stime.tv_sec) + 1e-6 * static_cast<double>(usage.ru_stime.tv_usec);
}

long long FileBytes(const std::string& path) {
    std::error_code error;
    const auto n = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<long long>(n);
}

// The slab's model built and meshed as the run does it; false when a step
// failed.
bool BuildModel(CYxbData& data, CYxbResult& result, CYxbJiSuan& calc) {
    calc.m_pData = &data;
    calc.m_pResult = &result;
    data.Prepare();
    if (!calc.BindResult() || !calc.ResetFem() || !calc.AddNodes() || !calc.AddLines() || !calc.AddDomains() ||
        !calc.AddLineMembers() || !calc.AddSlabMembers() || !calc.AddNodeLoads() || !calc.AddLineLoads() ||
        !calc.AddAreaLoads() || !calc.HasFemData())
        return false;
    calc.m_pFem->SetLoadCaseNum(2);
    return calc.m_pFem->FillFemData() > 0;
}

// Notes when the kernel reports the stiffness assembled (its info line
// after Form_Stiff), which splits Calculate into assembly and solve.
class AssemblyClock : public calcframe::MessageView {
public:
    void Append(const calcframe::Message& message) override {
        if (message.text == "集成刚度矩阵结束") assembled = Clock::now();
    }
    void Clear() override {}
    void SetProgress(int) override {}
    void SetWindowVisible(bool) override {}
    Clock::time_point assembled{};
};

// One run at the element length range(0) mm.
void SlabRun(benchmark::State& state) {
    const float element = static_cast<float>(state.range(0)) / 1000.0f;
    Stages s;
    AssemblyClock clock;
    calcframe::SetMessageView(&clock);
    for (auto _ : state) {
        WorkFolder folder;
        G_strWorkPath = folder.Path();
        CYxbData data = BenchSlab(element);
        std::string message;
        if (data.CheckData(message) != 1) {
            state.SkipWithError("the slab was refused");
            break;
        }
        CYxbResult result;
        CYxbJiSuan calc;
        const double system0 = SystemSeconds();
        const auto t0 = Clock::now();
        if (!BuildModel(data, result, calc)) {
            state.SkipWithError("the slab was not meshed");
            break;
        }
        s.meshing = Since(t0);
        CFemEasyH2D& fem = *calc.m_pFem;
        clock.assembled = {};
        const auto t1 = Clock::now();
        const int solved = fem.Calculate(nullptr, nullptr, nullptr);
        const auto t2 = Clock::now();
        if (!solved || clock.assembled == Clock::time_point{}) {
            state.SkipWithError("the solve failed");
            break;
        }
        s.assembly = std::chrono::duration<double>(clock.assembled - t1).count();
        s.solve = std::chrono::duration<double>(t2 - clock.assembled).count();
        s.kernel = SystemSeconds() - system0;
        s.equations = fem.m_nEquationNum;
        s.blocks = fem.m_nBlockNum;
        s.skyline = fem.m_address.empty() ? 0 : fem.m_address.back();
        // One block is solved in core and writes no file.
        s.blockFileBytes =
            s.blocks < 2 ? 0 : static_cast<long long>(s.blocks) * fem.m_nBlockSize * static_cast<long long>(sizeof(double));
        const auto t3 = Clock::now();
        calc.ExtractMoments();
        result.m_pChang->Clear();
        calc.BuildContour(result.m_pChang.get());
        result.Evaluate();
        s.results = Since(t3);
        const std::string path = folder.Path() + "ZadeZuz_YXB.res";
        const auto t4 = Clock::now();
        if (!result.SaveData(path)) {
            state.SkipWithError("the result files were not written");
            break;
        }
        s.files = Since(t4);
        s.resultBytes = FileBytes(path);
        for (const char* companion : kYxbResultCompanions) s.resultBytes += FileBytes(path + companion);
        state.SetIterationTime(s.meshing + s.assembly + s.solve + s.results + s.files);
        if (!g_first.contains(static_cast<int>(state.range(0)))) g_first[static_cast<int>(state.range(0))] = s;
    }
    calcframe::SetMessageView(nullptr);
    state.counters["equations"] = s.equations;
    g_stages[static_cast<int>(state.range(0))] = s;
}

long PeakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

// Element lengths in mm.
BENCHMARK(SlabRun)->Arg(385)->Arg(237)->Arg(170)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_stages.size() != 3) {
        std::printf("bench_irregularslab: run every size (no filter) to check the goals\n");
        return 1;
    }
    bool met = true;
    for (auto it = g_stages.rbegin(); it != g_stages.rend(); ++it) {
        const Stages& s = it->second;
        const double build = (s.meshing + s.assembly) / s.solve, results = s.results / s.solve;
        std::printf("element %.3f m: %d equations, %lld skyline entries, %d blocks, block files %lld bytes, "
                    "result files %lld bytes\n",
                    it->first / 1000.0, s.equations, s.skyline, s.blocks, s.blockFileBytes, s.resultBytes);
        const Stages& first = g_first[it->first];
        std::printf("  first run (not judged): meshing %.3f s, assembly %.3f s, solve %.3f s, kernel %.3f s, "
                    "(meshing + assembly) / solve = %.3f\n",
                    first.meshing, first.assembly, first.solve, first.kernel, (first.meshing + first.assembly) / first.solve);
        std::printf("  meshing %.3f s, assembly %.3f s, solve %.3f s, kernel %.3f s, results %.3f s, files %.3f s\n",
                    s.meshing, s.assembly, s.solve, s.kernel, s.results, s.files);
        std::printf("  (meshing + assembly) / solve = %.3f (goal <= %.1f); results / solve = %.3f (goal <= %.1f)\n",
                    build, kBuildGoal, results, kResultsGoal);
        met = met && build <= kBuildGoal && results <= kResultsGoal;
    }
    std::printf("peak RSS %ld KiB\n", PeakRssKiB());
    std::printf("%s\n", met ? "goals met" : "goal missed");
    return met ? 0 : 1;
}
