// Settlement kernel against its bare work, on a 25-layer borehole with
// 0.5 m sub-layers, a trapezoidal base load, a horizontal strip and 40 side
// strips:
//  - JiSuanFinal ≤ 3 × rows × loads × 2 stress-kernel calls;
//  - JiSuanSomeTime ≤ 3 × rows × loads × (3 kernel calls + one GetUz);
//  - QianJin per node-step ≤ 2 × a plain three-point update over a vector.
// Each time is the best of several runs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include <gravitychecks/additional_stress.h>
#include <gravitychecks/chen_jiang.h>
#include <gravitychecks/consolidation.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 7;

// Keeps the shortest of the runs, since interruptions by other work can only lengthen a run. The
// starting value of 1e300 is replaced by the first run. The work is repeated on the same captured
// objects, so whatever it changes is still there in the next run unless it resets it itself.
double BestSeconds(const std::function<void()>& work) {
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

CMTChenJiangJiSuan MakeCalculation() {
    CMTChenJiangJiSuan calc;
    gravitymodel::CMTBZZK hole;
    hole.TopElev = 0.0;
    hole.Position = 2.0;
    hole.LayerCount = 25;
    for (int i = 0; i < 25; ++i) {
        gravitymodel::CMTBZDC& layer = hole.Layers[static_cast<std::size_t>(i)];
        // The hole's top is at 0 and each layer is 3 m thick: layer 0 ends at -3 and layer 24 at
        // -75.
        layer.BottomElev = -3.0 * (i + 1);
        // Marks layers 5, 11, 17 and 23 as drains.
        layer.IsDrainLayer = i % 6 == 5 ? 1 : 0;
        layer.Cv = 0.001 + 0.0001 * i;
        layer.EpCurve.Pressures = {0, 50, 100, 200, 400, 800, 1600};
        layer.EpCurve.VoidRatios = {1.1, 1.05, 1.0, 0.94, 0.88, 0.82, 0.76};
    }
    calc.SetDiCeng(hole);
    calc.m_dShuiWei = 1.0;
    calc.m_dFenCengH = 0.5;
    calc.m_dYingLiBi = 0.1;
    calc.AddChuiZhiTiaoLoad(-8, 16, 0, 220, 160, 0, 90 * 86400.0);
    calc.AddShuiPingLoad(-8, 16, 0, 25, 0, 90 * 86400.0);
    for (int i = 0; i < 40; ++i) {
        // The strips alternate sides and move outward: i = 0 gives -9, i = 1 gives 10.5, i = 2
        // gives -12 and i = 39 gives 67.5.
        const double x = i % 2 ? 9.0 + 1.5 * i : -9.0 - 1.5 * i;
        const double p = 20 + i;
        // Every third strip (i = 0, 3, 6 and so on) gets half the intensity as its second value,
        // 20 and 10 for i = 0; the others get two equal values. The last argument is day 60 + i in
        // seconds, at most day 99, so it lies before the 200 days measured in main.
        calc.AddChuiZhiTiaoLoad(x, 1.5, 0, p, i % 3 ? p : 0.5 * p, 30 * 86400.0, 60 * 86400.0 + i * 86400.0);
    }
    return calc;
}

// Only kind 2 uses both intensities, and kind 3 has no width. Every kind outside 0 to 3 falls
// through to the horizontal formula, so a new kind needs its own case here or the baseline would
// count the wrong kernel.
double Kernel(const gravitymodel::CMTChenJiangLoad& load, double h, double x) {
    switch (load.Kind) {
        case 0: return CAdditionalStress::Get_SigmaZ_JuXingTiao(load.q1, load.Width, h, x);
        case 1: return CAdditionalStress::Get_SigmaZ_SanJiaoXingTiao(load.q1, load.Width, h, x);
        case 2: return CAdditionalStress::Get_SigmaZ_TiXingTiao(load.q1, load.q2, load.Width, h, x);
        case 3: return CAdditionalStress::Get_SigmaZ_JiZhongLi(load.q1, h, x);
        default: return CAdditionalStress::Get_SigmaZ_ShuiPingLi(load.q1, load.Width, h, x);
    }
}

}  // namespace

int main() {
    const CMTChenJiangJiSuan prototype = MakeCalculation();
    // Writing the sums to a volatile keeps the optimiser from removing the baseline loops.
    volatile double sink = 0;

    // Final settlement.
    CMTChenJiangRes res;
    CMTChenJiangJiSuan calc = prototype;
    // Must run before the baselines, which loop over the rows it leaves in res.
    const double final = BestSeconds([&] { calc.JiSuanFinal(res); });
    const std::size_t rows = res.m_aRes.size();
    const std::size_t loads = prototype.m_Loads.size();
    const double position = prototype.m_DiCeng.Position;
    const double bareFinal = BestSeconds([&] {
        double sum = 0;
        for (const CMTChenJiangResOne& row : res.m_aRes)
            for (const gravitymodel::CMTChenJiangLoad& load : prototype.m_Loads) {
                const double x = position - load.x;
                // One call for each end of the row, at m_dBG and m_dBG + m_dHou; the sign turns an
                // elevation into a depth below the hole's top at 0.
                sum += Kernel(load, -(row.m_dBG + row.m_dHou), x) + Kernel(load, -row.m_dBG, x);
            }
        sink = sum;
    });

    // Settlement at a time: records cleared before each run.
    const double t = 200 * 86400.0;
    CMTChenJiangJiSuan timed = prototype;
    CMTChenJiangRes atTime = res;
    const double someTime = BestSeconds([&] {
        for (std::vector<double>* records : {&timed.m_P0, &timed.m_P1, &timed.m_T, &timed.m_Tv, &timed.m_Sigma,
                                             &timed.m_Uz, &timed.m_m, &timed.m_n, &timed.m_Ks})
            records->clear();
        timed.JiSuanSomeTime(t, atTime);
    });
    const double bareSomeTime = BestSeconds([&] {
        double sum = 0;
        for (const CMTChenJiangResOne& row : res.m_aRes)
            for (const gravitymodel::CMTChenJiangLoad& load : prototype.m_Loads) {
                const double x = position - load.x;
                // Depth of the row's middle; the other two kernel calls are taken 1 m above and
                // below it.
                const double h = -(row.m_dBG + row.m_dHou / 2);
                sum += Kernel(load, h, x) + Kernel(load, h - 1, x) + Kernel(load, h + 1, x);
                // The first argument depends on the running sum, so the call cannot be computed
                // once ahead of the loop. It hardly moves: a sum of 1 gives 0.05005.
                sum += CMTGuJieDuJiSuan::GetUz(0.05 + 1e-4 * sum / (1 + sum), 1.0);
            }
        sink = sum;
    });

    // Finite differences.
    constexpr int kNodes = 2001;
    constexpr int kSteps = 2000;
    CGuJieDuJiSuan_CFF cff;
    cff.m_dCengH[0] = 20.0;
    cff.m_dCengCv[0] = 1e-8;
    cff.m_nJieDian = kNodes;
    cff.Prepare_Pz();
    // std::fill sets only the elements m_pP already has, so it stands after Prepare_Pz.
    std::fill(cff.m_pP.begin(), cff.m_pP.end(), 100.0);
    cff.Prepare_Uz();
    const double fd = BestSeconds([&] { cff.QianJin(kSteps); });
    std::vector<double> u(kNodes, 0.0);
    std::vector<double> u0(kNodes, 100.0);
    const double r = 0.2;
    const double bareFd = BestSeconds([&] {
        for (int step = 0; step < kSteps; ++step) {
            // The weights 0.2, 0.2 and 0.6 add up to 1, and r stays below the explicit scheme's
            // stability limit of 0.5. Between neighbours 0 and 100, a node at 100 becomes 80. The
            // loop skips both end nodes, so j - 1 and j + 1 stay in range.
            for (std::size_t j = 1; j + 1 < u.size(); ++j) u[j] = r * (u0[j + 1] + u0[j - 1]) + (1 - 2 * r) * u0[j];
            // Exchanges the buffers without copying; the newest values are then in u0, which is
            // why the sink reads u0.
            std::swap(u, u0);
        }
        sink = u0[kNodes / 2];
    });

    const double ratioFinal = final / bareFinal;
    const double ratioSomeTime = someTime / bareSomeTime;
    const double ratioFd = fd / bareFd;
    std::printf("settlement: %zu rows x %zu loads\n", rows, loads);
    std::printf("  JiSuanFinal %.3f ms, 2 kernel calls per row and load %.3f ms, ratio %.2f (goal <= 3)\n",
                final * 1e3, bareFinal * 1e3, ratioFinal);
    std::printf("  JiSuanSomeTime %.3f ms, 3 kernel calls + GetUz per row and load %.3f ms, ratio %.2f (goal <= 3)\n",
                someTime * 1e3, bareSomeTime * 1e3, ratioSomeTime);
    std::printf("  QianJin %.3f ns per node-step, plain three-point update %.3f ns, ratio %.2f (goal <= 2)\n",
                fd * 1e9 / (kNodes * kSteps), bareFd * 1e9 / (kNodes * kSteps), ratioFd);
    // A ratio that is not a number fails its comparison too, so it ends in exit status 1.
    return ratioFinal <= 3 && ratioSomeTime <= 3 && ratioFd <= 2 ? 0 : 1;
}
