// The most-dangerous-circle search on the ACADS 1(a) slope (a homogeneous
// 2H:1V slope 10 m high, c′ 3 kPa, φ′ 19.6°, γ 20 kN/m³, no water): a
// given-range search that scans windows of radii and refines them, slices
// 0.5 m wide, stand-alone (every slice base gets its consolidation).
//  - circles, slices and circles × slices per second on 1 and 4 threads,
//    the same best circle and K (same bits) on both;
//  - speed-up on 4 threads ≥ 3.2 (skipped with fewer CPUs to run on);
//  - evaluation time per slice on one thread ≤ 10 × a plain loop that, for
//    the slices of the tool's slice table, clips each slice quadrilateral
//    against every soil polygon of the model (Sutherland–Hodgman), sums
//    γ·area and forms the sliding and resisting moment terms, allocating
//    nothing.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <time.h>

#include <benchmark/benchmark.h>

#include <winport/worker_threads.h>

#include "stabilityarc/zhengti_ji_suan.h"

namespace {

constexpr double kSpeedUpGoal = 3.2;
constexpr double kPerSliceGoal = 10.0;

struct Model {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    CZhengTiWenDingRes res;
    CZhengTiWenDingJiSuan calc;

    explicit Model(int threads) {
        CZhengTiWenDingData& d = data;
        d.m_pDomain = &domain;
        d.m_dGama0 = d.m_dGamaR = d.m_dGamaZH = 1.0;
        d.m_nYingLiFa = 1;
        d.m_bKuaiSu = 0;
        for (gravitymodel::CMTGeoTerrain* line : {&d.m_DiMianXian, &d.m_KaiWaXian}) {
            line->X0 = -10.0;
            line->Y0 = 0.0;
            line->SegCount = 3;
            line->Dx = {10.0, 20.0, 20.0};
            line->Dy = {0.0, 10.0, 0.0};
        }
        d.m_ShuiWeiXian.Y0 = -50.0;
        d.m_DiZhi.HoleCount = 1;
        gravitymodel::CMTBZZK& hole = d.m_DiZhi.Holes[0];
        hole.TopElev = 10.0;
        hole.LayerCount = 1;
        gravitymodel::CMTBZDC& soil = hole.Layers[0];
        soil.BottomElev = -30.0;
        soil.GamaAbove = soil.GamaSat = 20.0;
        soil.CAbove = soil.CBelow = 3.0;
        soil.FaiAbove = soil.FaiBelow = 19.6;
        // A fill pocket beyond every circle (the check wants a fill region).
        int no = 1;
        for (const auto& [x, y] : {std::pair{60.0, 10.0}, std::pair{61.0, 10.0}, std::pair{61.0, 11.0}}) {
            gravitymodel::CDMDiCeng_Node node;
            node.No = no++;
            node.X = x;
            node.Y = y;
            domain.NodesAdd.push_back(node);
        }
        gravitymodel::CDomainTuCeng fill;
        fill.NodeNos = {1, 2, 3};
        domain.Layers.push_back(fill);
        CZTWDHuaDongMian& t = d.m_HuaDongMian[0];
        t.nMuBiao = 0;
        t.bFanWei = 1;
        t.dX1 = -2.0;
        t.dX2 = 4.0;
        t.dY1 = 22.0;
        t.dY2 = 28.0;
        t.dXcStep = 1.0;
        t.dRStep = 0.5;
        t.dTuTiaoB = 0.5;
        calc.m_pData = &data;
        calc.m_pResult = &res;
        calc.m_nSearchThreads = threads;
        calc.PrepareCalculation();
    }
};

// CPU time of the calling thread: the per-slice figures do not depend on
// what else the machine runs.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

struct Run {
    double seconds = 0.0;
    double cpuSeconds = 0.0;  // of the calling thread
    long circles = 0, slices = 0;
    double xc = 0, yc = 0, R = 0, k = 0;
};
Run g_runs[2];

void SearchOn(benchmark::State& state, int threads, Run& out) {
    for (auto _ : state) {
        state.PauseTiming();
        Model model(threads);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadSeconds();
        CZTWDSearchOutcome outcome = model.calc.RunSearch({}, nullptr);
        out.cpuSeconds = ThreadSeconds() - cpuStart;
        out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        out.circles = model.calc.m_SouSuo.m_nCircles;
        out.slices = model.calc.m_SouSuo.m_nSlices;
        out.xc = outcome.xc;
        out.yc = outcome.yc;
        out.R = outcome.R;
        out.k = outcome.k;
    }
    state.counters["circles/s"] = static_cast<double>(out.circles) / out.seconds;
    state.counters["slices/s"] = static_cast<double>(out.slices) / out.seconds;
    state.counters["circlesXslices/s"] =
        static_cast<double>(out.circles) * static_cast<double>(out.slices) / out.seconds;
}

// ---- the plain loop ----
struct P {
    double x, y;
};

// The part of the subject polygon (n points at `from`) inside the convex
// clip polygon: its points, in one of the two buffers (each with room for
// n + clip.size() points), and n becomes their count. The buffers are the
// caller's, so the loop allocates nothing.
const P* Clip(P* from, std::size_t& n, const std::vector<P>& clip, P* to) {
    double area2 = 0.0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const P& a = clip[i];
        const P& b = clip[(i + 1) % clip.size()];
        area2 += a.x * b.y - b.x * a.y;
    }
    const double orientation = area2 >= 0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < clip.size() && n > 0; ++i) {
        const P& a = clip[i];
        const P& b = clip[(i + 1) % clip.size()];
        const auto side = [&](const P& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        std::size_t m = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const P& p = from[k];
            const P& q = from[(k + 1) % n];
            const double d1 = side(p), d2 = side(q);
            const bool pIn = orientation * d1 >= 0, qIn = orientation * d2 >= 0;
            if (pIn != qIn) {
                const double t = d1 / (d1 - d2);
                to[m++] = P{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
            }
            if (qIn) to[m++] = q;
        }
        std::swap(from, to);
        n = m;
    }
    return from;
}

double Area(const P* p, std::size_t n) {
    double a = 0.0;
    for (std::size_t i = 0; i < n; ++i) a += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return std::fabs(a) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("search/threads:1", [](benchmark::State& s) { SearchOn(s, 1, g_runs[0]); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("search/threads:4", [](benchmark::State& s) { SearchOn(s, 4, g_runs[1]); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    bool ok = true;
    const Run& one = g_runs[0];
    const Run& four = g_runs[1];
    const bool same = std::memcmp(&one.xc, &four.xc, sizeof one.xc) == 0 &&
                      std::memcmp(&one.yc, &four.yc, sizeof one.yc) == 0 &&
                      std::memcmp(&one.R, &four.R, sizeof one.R) == 0 && std::memcmp(&one.k, &four.k, sizeof one.k) == 0;
    std::printf("circles %ld, slices %ld; best circle (%.3f, %.3f) R %.3f, K %.4f\n", one.circles, one.slices, one.xc,
                one.yc, one.R, one.k);
    for (const auto& [name, run] : {std::pair{"1 thread ", &one}, std::pair{"4 threads", &four}})
        std::printf("%s: %.3f s, %.0f circles/s, %.0f slices/s, %.3g circles x slices/s\n", name, run->seconds,
                    run->circles / run->seconds, run->slices / run->seconds,
                    static_cast<double>(run->circles) * static_cast<double>(run->slices) / run->seconds);
    std::printf("same result on 1 and 4 threads: %s\n", same ? "yes" : "NO");
    ok = ok && same;
    // Wall time: the pool's threads share the work. A machine busy with
    // other work shows less than the search can do.
    const double speedUp = one.seconds / four.seconds;
    if (winport::WorkerThreadCount() < 4) {
        std::printf("speed-up on 4 threads %.2f (fewer than 4 CPUs to run on: goal %.1f skipped)\n", speedUp,
                    kSpeedUpGoal);
    } else {
        std::printf("speed-up on 4 threads %.2f (goal >= %.1f)\n", speedUp, kSpeedUpGoal);
        ok = ok && speedUp >= kSpeedUpGoal;
    }

    // The plain loop over the best circle's slices and the model's soil polygons.
    Model model(1);
    model.calc.m_SouSuo.CircleK(0, one.xc, one.yc, one.R);
    const std::vector<CZTWDTuTiao>& slices = model.res.m_TuTiao[0];
    std::vector<std::vector<P>> polygons;
    std::vector<double> gammas;
    for (const gravitymodel::CSoilLayerDomain* domain : {&model.data.m_YuanTu, &model.domain})
        for (int i = 0; i < static_cast<int>(domain->Layers.size()); ++i) {
            std::vector<double> xs, ys;
            domain->GetLayerNode(i, xs, ys);
            std::vector<P> polygon;
            for (std::size_t k = 0; k < xs.size(); ++k) polygon.push_back({xs[k], ys[k]});
            polygons.push_back(std::move(polygon));
            gammas.push_back(domain->Layers[static_cast<std::size_t>(i)].GamaAbove);
        }
    const double tanFai = std::tan(19.6 * 0.017453292519943295);
    volatile double sink = 0.0;
    const int repeats = 2000;
    // Two buffers for the clip, made once: a quadrilateral clipped by a
    // convex polygon gains at most one point per edge.
    std::size_t largest = 0;
    for (const auto& polygon : polygons) largest = std::max(largest, polygon.size());
    std::vector<P> first(4 + largest), second(4 + largest);
    const double cpuStart = ThreadSeconds();
    for (int rep = 0; rep < repeats; ++rep) {
        double sliding = 0.0, resisting = 0.0;
        for (const CZTWDTuTiao& t : slices) {
            const P quad[4] = {{t.m_dX1, t.m_dYDing1}, {t.m_dX2, t.m_dYDing2}, {t.m_dX2, t.m_dYDi2},
                               {t.m_dX1, t.m_dYDi1}};
            double w = 0.0;
            for (std::size_t k = 0; k < polygons.size(); ++k) {
                std::copy(quad, quad + 4, first.data());
                std::size_t n = 4;
                const P* part = Clip(first.data(), n, polygons[k], second.data());
                w += gammas[k] * Area(part, n);
            }
            const double b = t.m_dX2 - t.m_dX1, s = (t.m_dYDi2 - t.m_dYDi1) / b;
            const double a = t.m_dYc - (t.m_dYDi1 + t.m_dYDi2) / 2;
            sliding += w * s * a;
            resisting += (w * tanFai + t.m_dC * b * (1 + s * s)) * a;
        }
        sink = sink + sliding + resisting;
    }
    const double plainPerSlice =
        (ThreadSeconds() - cpuStart) / (static_cast<double>(repeats) * static_cast<double>(slices.size()));
    const double toolPerSlice = one.cpuSeconds / static_cast<double>(one.slices);
    const double ratio = toolPerSlice / plainPerSlice;
    std::printf("per slice (thread CPU time): tool %.3g s, plain clip loop %.3g s (%zu soil polygons), ratio %.1f "
                "(goal <= %.0f)\n",
                toolPerSlice, plainPerSlice, polygons.size(), ratio, kPerSliceGoal);
    ok = ok && ratio <= kPerSliceGoal;
    std::printf("%s\n", ok ? "all goals met" : "GOAL MISSED");
    return ok ? 0 : 1;
}
