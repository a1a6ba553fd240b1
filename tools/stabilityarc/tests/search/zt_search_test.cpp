// The search for the most dangerous circle: the rules against a plain
// sequential transcription of the method kept here, the same result for
// every thread count, closed forms and a published slope, cancellation.

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_entities.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "stabilityarc/zhengti_ji_suan.h"
#include "zt_test_support.h"

namespace zt_search_test {

// A calculation on the slope of the φ = 0 example in a c–φ soil (c 10 kPa,
// φ 25°: critical circles of finite depth) with its target set to search.
// The search rules do not depend on the consolidation of slices, which the
// tool computes only stand-alone: the slope is taken as a host's section
// (without a structure), which keeps the sanitizer build fast.
struct Searching {
    // calc is given the addresses of data and res in the constructor, so a Searching has to stay
    // where it was built: a copy would go on computing with the members of its source.
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    CZhengTiWenDingRes res;
    CZhengTiWenDingJiSuan calc;
    explicit Searching(const std::function<void(CZhengTiWenDingData&)>& edit = {}) {
        zttest::Phi0Slope(data, domain, 2.0);
        data.m_bStandAlone = 0;
        // The host form also carries the ground line in reverse order, so it is derived here from
        // the finished ground line.
        data.m_DiMianXianFan = data.m_DiMianXian;
        data.m_DiMianXianFan.Reverse();
        // The layer bottom at −12 is the level GetDiMian returns, and with it the depth limit of
        // the quick search: a centre at y = 20 starts with a largest radius of 32.
        data.m_DiZhi.Holes[0].Layers[0] = zttest::Soil("粉质黏土", -12.0, 18.0, 18.0, 8.0, 10.0, 25.0);
        CZTWDHuaDongMian& t = data.m_HuaDongMian[0];
        t.nMuBiao = 0;
        t.dXcStep = 2.0;
        t.dRStep = 2.0;
        data.m_bKuaiSu = 1;
        // The edit comes after the defaults, so it can override each of them, and before
        // PrepareCalculation, so that the prepared section already contains it.
        if (edit) edit(data);
        calc.m_pData = &data;
        calc.m_pResult = &res;
        calc.PrepareCalculation();
    }
    // Serialises the input, the target circle included. Comparing these bytes shows in one step
    // whether a run changed the data or two runs left the same data.
    std::string DataFile() const {
        auto f = calcframe::TextFile::ToMemory();
        data.SaveData(f.get());
        return f->Bytes();
    }
};

// ---- the method, transcribed plainly: one thread, one circle at a time ----
struct Label {
    // Single precision like the positions of the drawing's text entities; the defaulted ==
    // compares them exactly, with no tolerance.
    float x, y;
    std::string text;
    bool operator==(const Label&) const = default;
};

// Nested scans over one target: Search moves a rectangle, Rect tries a grid of centres in it,
// RadiusScan tries the radii of one centre and K rates one circle. The factor, the validity check,
// the steps and the default rectangle come from the context, so a comparison with it tests the
// search rules and not the slice sums. The context is held by reference and must outlive this
// object.
struct Reference {
    Reference(const CZTWDSouSuo& context, bool quickMode) : s(context), quick(quickMode) {}
    const CZTWDSouSuo& s;
    int r = 0;
    bool quick;
    // Read in quick mode only, as the level that bounds the first window of radii. The caller sets
    // it before Search; RadiusScan does not use it.
    double diMian = 0.0;
    // Grows in the order the centres are visited, over all rectangles of a search, so comparing it
    // as a vector checks the drawing order too.
    std::vector<Label> labels;
    // Rect leaves the largest factor of its own rectangle here; for a search without a given
    // range, Search finally replaces it by the largest over all rectangles.
    double kMax = 0.0;

    // Quick mode rates the circle without the validity check. Otherwise an invalid circle gets
    // 10001, which lies above the 10000 that the callers take as the limit of a real result.
    double K(double x, double y, double R) const {
        CZTWDCircleWork work;
        return quick || s.IsValidCircle(x, y, R) ? s.EvaluateCircle(r, x, y, R, work) : 10001.0;
    }
    const gravitymodel::CMTGeoTerrain& G() const { return s.m_pData->m_DiMianXian; }
    const gravitymodel::CMTGeoTerrain& E() const { return s.m_pData->m_KaiWaXian; }

    // Steps down from rMax and keeps the smallest factor. edge becomes 1 if the largest radius
    // stays the best, which tells Rect that a still larger one may be better. With no usable
    // circle the result is 1e10 and R is rMax.
    double RadiusScan(double x, double y, double rMin, double rMax, double& R, int& edge) const {
        const double px = std::min(G().Get_Xi(0), E().Get_Xi(0)), py = std::max(G().Get_Yi(0), E().Get_Yi(0));
        const double t = std::hypot(x - px, y - py), k = s.RadiusStep(r);
        double best = 1e10;
        R = rMax;
        edge = -1;
        int tried = 0;
        // The window ends at rMin inclusive, radii of 1 or less are not tried, and 1000 tries
        // bound the loop when the step is tiny.
        for (double radius = rMax; radius > 1.0 && radius >= rMin && tried < 1000; ++tried) {
            const double kr = K(x, y, radius);
            if (kr < 10000) {
                // The comparison is strict, so of equal factors the larger radius, tried first, is
                // kept. Any later improvement withdraws the edge mark.
                if (tried == 0) {
                    best = kr;
                    R = radius;
                    edge = 1;
                } else if (kr < best) {
                    best = kr;
                    R = radius;
                    edge = -1;
                }
            }
            double next = radius - k;
            // Puts the radius through the reference point into the sequence whenever a step would
            // jump over it. With t = 25 and a step of 2, 26 is followed by 25 instead of 24, and
            // the steps go on from there to 23 and 21.
            if (radius > t && next < t) next = t;
            radius = next;
        }
        // A single radius is both ends of its window, so being the best there says nothing about
        // larger radii.
        if (tried == 1) edge = -1;
        if (!quick && edge == -1)
            for (double w : {k, k / 10}) {
                // The centre is fixed for the whole pass although R moves with each improvement.
                // With k = 2 the first pass tries R − 0.8 to R + 1.2 by 0.2, the second R − 0.08
                // to R + 0.12 by 0.02 around the new best.
                const double centre = R;
                for (int m = 1; m <= 11; ++m) {
                    const double radius = centre - w / 2 + m * w / 10;
                    const double kr = K(x, y, radius);
                    if (kr < 10000 && kr < best) {
                        best = kr;
                        R = radius;
                    }
                }
            }
        return best;
    }

    // Returns the smallest factor of the grid, or 10001 with xc, yc and R untouched if no centre
    // gives a result. dirX and dirY name the border on which the best centre lies, which is where
    // Search goes next.
    double Rect(double x1, double y1, double x2, double y2, double& xc, double& yc, double& R, int& dirX, int& dirY) {
        const bool range = s.m_pData->m_HuaDongMian[static_cast<std::size_t>(r)].bFanWei != 0;
        const double X = std::max(G().Get_Xi(G().SegCount), E().Get_Xi(E().SegCount));
        const double Y = std::max(G().Get_Yi(G().SegCount), E().Get_Yi(E().SegCount));
        const double h = s.CentreStep(r), k = s.RadiusStep(r);
        // The 0.0001 keeps a whole number of steps from being rounded down: 4 m at a step of 2
        // gives 2 intervals, hence 3 centres. The intervals then stretch to fill the side, so 5 m
        // gives 2 of 2.5 m. There are at least two centres per side.
        const int nx = std::max(1, static_cast<int>((x2 - x1 + 0.0001) / h));
        const int ny = std::max(1, static_cast<int>((y2 - y1 + 0.0001) / h));
        double bestK = 10001.0, largest = 0.0;
        int bi = -1, bj = -1;
        for (int i = 0; i <= nx; ++i) {
            const double x = x1 + i * (x2 - x1) / nx;
            const double yG = std::max(G().Get_XsY(x, 0), G().Get_XsY(x, 1));
            for (int j = 0; j <= ny; ++j) {
                const double y = y1 + j * (y2 - y1) / ny;
                if (y <= yG || (quick && y <= diMian)) continue;
                // A circle smaller than y − yG does not reach the ground straight below its
                // centre, so the scan need not go lower.
                double rMin = std::max(y - yG, k);
                if (rMin < 0.00001) rMin = 1.0;
                double rMax = quick ? y - diMian : std::hypot(x - std::max(X, Y), y);
                if (rMax < rMin) rMax = rMin;
                double kept = 0.0, keptR = 0.0, radius = 0.0;
                bool any = false;
                int edge = -1;
                if (range) {
                    kept = RadiusScan(x, y, rMin, rMax, keptR, edge);
                    any = true;
                } else {
                    // While the largest radius is the best, the window moves outward by a fifth of
                    // its first width: 10 to 30 is followed by 30 to 34, then 34 to 38. It stops
                    // at an inner minimum, at a window without a result or after 100 windows.
                    const double d0 = rMax - rMin;
                    for (int n = 0; n < 100; ++n) {
                        const double kw = RadiusScan(x, y, rMin, rMax, radius, edge);
                        if (kw > 10000) break;
                        if (!any || kw < kept) {
                            kept = kw;
                            keptR = radius;
                            any = true;
                        }
                        if (edge != 1) break;
                        rMin = rMax;
                        rMax += 0.2 * d0;
                    }
                }
                // The factor is narrowed to float before it is compared, kept or printed. The
                // exact comparison with m_dKMin and m_dKMax depends on this rounding.
                const float kc = any ? static_cast<float>(kept) : 1e10f;
                if (kc > 10000) continue;
                // With <= the later of two equal centres wins, that is the one with the larger x,
                // then the larger y. A parallel search has to settle ties in this grid order to
                // give the same circle.
                if (kc <= bestK) {
                    bestK = kc;
                    bi = i;
                    bj = j;
                    xc = x;
                    yc = y;
                    R = keptR;
                }
                if (kc > largest) largest = kc;
                const std::string text = calcframe::FormatTyped("%.3f", kc);
                // The text is 0.3 high; half its width and half its height are taken off so that
                // the label is centred on the circle's centre.
                const float width = CBase_SGT().GetTextWidth(text, 0.3f, 0.75f, "STANDARD");
                labels.push_back({static_cast<float>(x) - width / 2, static_cast<float>(y) - 0.15f, text});
            }
        }
        dirX = bi < 0 ? 0 : (bi == 0 ? -1 : (bi == nx ? 1 : 0));
        dirY = bj < 0 ? 0 : (bj == 0 ? -1 : (bj == ny ? 1 : 0));
        kMax = largest;
        return bestK;
    }

    // Follows the minimum from rectangle to rectangle, at most 50 of them, until it lies inside
    // one. A given range is searched once and not left.
    double Search(double& xc, double& yc, double& R) {
        const CZTWDHuaDongMian& t = s.m_pData->m_HuaDongMian[static_cast<std::size_t>(r)];
        double X1, X2, Y1, Y2, w = 0, d = 0;
        if (t.bFanWei) {
            // The corners of the range may come in either order. Its sides are cut to the extent
            // of the two lines and its bottom to their lowest point, while the top stays as given.
            X1 = std::max(std::min(t.dX1, t.dX2), std::min(G().Get_Xi(0), E().Get_Xi(0)));
            X2 = std::min(std::max(t.dX1, t.dX2), std::max(G().Get_Xi(G().SegCount), E().Get_Xi(E().SegCount)));
            Y1 = std::max(std::min(t.dY1, t.dY2), std::min(G().GetMinY(), E().GetMinY()));
            Y2 = std::max(t.dY1, t.dY2);
        } else {
            double x1, x2, y1, y2;
            s.DefaultRect(x1, x2, y1, y2);
            const double D = y2 - y1;
            // If the default rectangle were 0 to 50 by 0 to 10, D would be 10 and W limited to 20.
            // The search would start on x 0 to 10 and y 5 to 15 and move by 5 and 2.5.
            const double W = std::min(std::max(x2 - x1, D), 2 * D);
            X1 = x1;
            X2 = x1 + W / 2;
            Y1 = y2 - D / 2;
            Y2 = y2 + D / 2;
            w = W / 4;
            d = D / 4;
        }
        double best = 10001.0, largest = 0.0;
        // The circle reported when no centre has a result; best then stays at 10001.
        xc = -5.0;
        yc = 10.0;
        R = 20.0;
        int px = 0, py = 0;
        for (int i = 0; i < 50; ++i) {
            double x = 0, y = 0, radius = 0;
            int dx = 0, dy = 0;
            const double k = Rect(X1, Y1, X2, Y2, x, y, radius, dx, dy);
            if (k <= best) {
                best = k;
                // The first rectangle without a result also passes k <= best, as both are 10001,
                // and must not replace the fallback circle by zeros.
                if (k <= 10000) {
                    xc = x;
                    yc = y;
                    R = radius;
                }
            }
            if (t.bFanWei) return best;
            largest = std::max(largest, kMax);
            if (dx == 0 && dy == 0) break;
            // The next rectangle is a strip that shares the border where the minimum lay: x 0 to
            // 10 becomes 10 to 15 for w = 5. The old border must be copied before the other side
            // moves.
            if (dx == 1) X1 = X2, X2 += w;
            if (dx == -1) X2 = X1, X1 -= w;
            if (dy == 1) Y1 = Y2, Y2 += d;
            // Downward the rectangle stops at y = 1. Once its upper side is there too it has no
            // height left, and the next line ends the search.
            if (dy == -1) Y2 = Y1, Y1 = std::max(Y1 - d, 1.0);
            if (std::fabs(Y2 - Y1) < 0.00001) break;
            // A move straight back to where the search came from, such as (1, 0) followed by (−1,
            // 0), would make it swing between two rectangles.
            if (i > 0 && dx == -px && dy == -py) break;
            px = dx;
            py = dy;
        }
        kMax = largest;
        return best;
    }
};

std::vector<Label> LabelsOf(const CBase_SGT& sketch) {
    std::vector<Label> labels;
    // Entities other than texts are skipped and the sketch's order is kept, since the labels are
    // compared one by one.
    for (int i = 0; i < sketch.GetEntityCount(); ++i) {
        const auto* text = dynamic_cast<const ACAD_TEXT*>(sketch.GetEntity(i));
        if (text == nullptr) continue;
        labels.push_back({text->pt.x, text->pt.y, text->text});
    }
    return labels;
}

TEST(ZtSearchThreads, SameResultForEveryThreadCountAndAsTheMethod) {
    Searching reference;
    Reference method(reference.calc.m_SouSuo, true);
    // Taken from the prepared calculation, so both searches start from the same depth limit.
    method.diMian = reference.calc.GetDiMian();
    EXPECT_DOUBLE_EQ(method.diMian, -12.0);
    double rx = 0, ry = 0, rr = 0;
    const double rk = method.Search(rx, ry, rr);
    ASSERT_LT(rk, 10000.0);

    for (int threads : {1, 2, 3, 4, 8}) {
        // JiSuan writes the circle it finds into the target, so each thread count starts from
        // fresh data and the reference object is never run.
        Searching run;
        run.calc.m_nSearchThreads = threads;
        ASSERT_EQ(run.calc.JiSuan(), 1);
        const CZTWDHuaDongMian& t = run.data.m_HuaDongMian[0];
        // Exact equality is intended: the outcome must not depend on which thread finishes first,
        // not even in the last digit.
        EXPECT_EQ(t.dXc, rx) << threads;
        EXPECT_EQ(t.dYc, ry) << threads;
        EXPECT_EQ(t.dR, rr) << threads;
        EXPECT_EQ(run.calc.m_SouSuo.m_dKMin, rk) << threads;
        EXPECT_EQ(run.calc.m_SouSuo.m_dKMax, method.kMax) << threads;
        ASSERT_NE(run.calc.KSketch(), nullptr);
        EXPECT_EQ(LabelsOf(*run.calc.KSketch()), method.labels) << threads;
        // The best circle is evaluated into the results, as a given circle would be.
        CZTWDCircleWork work;
        EXPECT_EQ(run.res.m_dK[0], run.calc.m_SouSuo.EvaluateCircle(0, rx, ry, rr, work)) << threads;
        // Static so that the file of the first pass survives the later ones; 1 therefore has to
        // stay first in the list of thread counts.
        static std::string firstFile;
        if (threads == 1) firstFile = run.DataFile();
        EXPECT_EQ(run.DataFile(), firstFile) << threads;
    }
}

// The default count (none asked for) is QUAY_THREADS, else the CPUs the
// process may use; either way the outcome is that of one thread.
TEST(ZtWorkerThreads, DefaultCountIsTheVariableOrTheAffinityMask) {
    // A coarse grid: the count of threads is the point here (the result for
    // every count is ZtSearchThreads' point).
    const auto coarse = [](CZhengTiWenDingData& d) {
        d.m_HuaDongMian[0].dXcStep = 6.0;
        d.m_HuaDongMian[0].dRStep = 6.0;
    };
    Searching reference(coarse);
    reference.calc.m_nSearchThreads = 1;
    ASSERT_EQ(reference.calc.JiSuan(), 1);
    const auto expectSame = [&](const Searching& run, int threads) {
        EXPECT_EQ(run.calc.m_SouSuo.m_nThreadsRun, threads);
        EXPECT_EQ(run.calc.m_SouSuo.m_dKMin, reference.calc.m_SouSuo.m_dKMin) << threads;
        EXPECT_EQ(run.res.m_dK[0], reference.res.m_dK[0]) << threads;
        EXPECT_EQ(run.DataFile(), reference.DataFile()) << threads;
    };
    for (const char* value : {"1", "3"}) {
        setenv("QUAY_THREADS", value, 1);
        // m_nSearchThreads is left alone here, so the count has to come from the variable.
        Searching run(coarse);
        ASSERT_EQ(run.calc.JiSuan(), 1);
        expectSame(run, std::atoi(value));
    }
    // The variable takes precedence over the CPU mask, so it must be gone before the mask is
    // tested.
    unsetenv("QUAY_THREADS");
    // Confined to two CPUs (as under `taskset -c 0,1`): two threads.
    cpu_set_t all, two;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    CPU_ZERO(&two);
    // Picks two CPUs out of those allowed now rather than 0 and 1, which the test process itself
    // may be barred from.
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &all)) CPU_SET(cpu, &two), ++taken;
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    Searching confined(coarse);
    const int ran = confined.calc.JiSuan();
    // The full mask is restored before the assertion, which may leave the test early and would
    // otherwise keep the later tests confined.
    sched_setaffinity(0, sizeof all, &all);
    ASSERT_EQ(ran, 1);
    // On a machine with a single allowed CPU the expected count is 1.
    expectSame(confined, std::min(CPU_COUNT(&all), 2));
}

TEST(ZtSearchRules, RadiusScanVisitsTheReferenceRadiusAndMovesItsWindow) {
    Searching run([](CZhengTiWenDingData& d) { d.m_bKuaiSu = 1; });
    const CZTWDSouSuo& s = run.calc.m_SouSuo;
    Reference method(s, true);
    // The reference point P* is (−10, 0): from (5, 20) it lies at 25.
    for (const auto& [rMin, rMax] : {std::pair{10.0, 30.0}, std::pair{20.0, 26.0}, std::pair{2.0, 6.0}}) {
        double R = 0, refR = 0;
        int edge = 0, refEdge = 0;
        // From (5, 20) the slope is more than 15 m away, so the window 2 to 6 covers a scan whose
        // circles do not reach the ground.
        const double k = s.RadiusScan(0, 5.0, 20.0, rMin, rMax, R, edge);
        EXPECT_EQ(k, method.RadiusScan(5.0, 20.0, rMin, rMax, refR, refEdge)) << rMax;
        EXPECT_EQ(R, refR);
        EXPECT_EQ(edge, refEdge);
    }
    // 26, 25 (= t), 23, 21: the smallest K of the window's radii.
    double R = 0;
    int edge = 0;
    const double k = s.RadiusScan(0, 5.0, 20.0, 20.0, 26.0, R, edge);
    double best = 1e10, bestR = 0;
    for (double radius : {26.0, 25.0, 23.0, 21.0}) {
        CZTWDCircleWork work;
        const double kr = s.EvaluateCircle(0, 5.0, 20.0, radius, work);
        if (kr < best) best = kr, bestR = radius;
    }
    EXPECT_EQ(k, best);
    EXPECT_EQ(R, bestR);
    EXPECT_EQ(edge, bestR == 26.0 ? 1 : -1);
    // A window of one radius has no edge.
    s.RadiusScan(0, 5.0, 20.0, 26.0, 26.0, R, edge);
    EXPECT_EQ(edge, -1);
}

TEST(ZtSearchRules, StepsOfNoSizeFromAFileAreTakenAsTheGridLimit) {
    Searching run([](CZhengTiWenDingData& d) {
        CZTWDHuaDongMian& t = d.m_HuaDongMian[0];
        t.dXcStep = 0.0;
        t.dRStep = -1.0;
        t.bFanWei = 1;
        t.dX1 = 4.0;
        t.dX2 = 4.2;
        t.dY1 = 20.0;
        t.dY2 = 20.1;
        t.dTuTiaoB = 5.0;
        d.m_DiZhi.Holes[0].Layers[0].BottomElev = 1.0;  // radii 17 … 19
    });
    // A step of zero or less would give no finite grid. At 0.1 the small range above has 3 × 2
    // centres, which keeps the run short.
    EXPECT_DOUBLE_EQ(run.calc.m_SouSuo.CentreStep(0), 0.1);
    EXPECT_DOUBLE_EQ(run.calc.m_SouSuo.RadiusStep(0), 0.1);
    run.calc.m_nSearchThreads = 2;
    EXPECT_EQ(run.calc.JiSuan(), 1);
    EXPECT_LT(run.res.m_dK[0], 10000.0);
}

TEST(ZtSearchRules, GivenRangeSearchesOneRectangle) {
    Searching run([](CZhengTiWenDingData& d) {
        d.m_bKuaiSu = 0;  // windows of radii and refinement
        CZTWDHuaDongMian& t = d.m_HuaDongMian[0];
        t.bFanWei = 1;
        t.dX1 = 0.0;
        t.dX2 = 4.0;
        t.dY1 = 18.0;
        t.dY2 = 22.0;
    });
    Reference method(run.calc.m_SouSuo, false);
    double x = 0, y = 0, R = 0;
    // Run before JiSuan, which writes its result into the same data that the reference reads.
    const double k = method.Search(x, y, R);
    run.calc.m_nSearchThreads = 3;
    ASSERT_EQ(run.calc.JiSuan(), 1);
    EXPECT_EQ(run.calc.m_SouSuo.m_nQuYu, 0);
    EXPECT_EQ(run.calc.m_SouSuo.m_dKMin, k);
    EXPECT_EQ(run.data.m_HuaDongMian[0].dXc, x);
    // Only centres with a usable circle get a label, so the count also shows that none of the nine
    // failed.
    EXPECT_EQ(method.labels.size(), 9u);  // 3 × 3 centres, all above the ground
}

TEST(ZtSearchCancel, StopBeforeTheEndLeavesTargetAndResults) {
    Searching run;
    const std::string before = run.DataFile();
    std::stop_source stop;
    // Requested before the search starts, so the test does not depend on timing.
    stop.request_stop();
    run.calc.m_nSearchThreads = 4;
    CZTWDSearchOutcome outcome = run.calc.RunSearch(stop.get_token(), nullptr);
    EXPECT_TRUE(outcome.stopped);
    // Clears earlier messages, so that the single message counted below is the one from
    // FinishSearch.
    calcframe::ResetMessageState();
    EXPECT_EQ(run.calc.FinishSearch(std::move(outcome)), 0);
    EXPECT_EQ(run.DataFile(), before);
    EXPECT_TRUE(run.res.m_TuTiao[0].empty());
    EXPECT_DOUBLE_EQ(run.res.m_dK[0], 1.0);
    ASSERT_EQ(calcframe::Messages().size(), 1u);
    EXPECT_EQ(calcframe::Messages()[0].text, "最危险滑弧搜索已取消");
    EXPECT_EQ(calcframe::Messages()[0].code, 100);
}

// F = c·L·R/(W·x̄) of a φ = 0 circle on the slope, by quadrature.
double Phi0ClosedForm(double xc, double yc, double R, int n = 400000) {
    const auto ground = [](double x) { return x <= 0 ? 0.0 : (x <= 20 ? x / 2 : 10.0); };
    const auto crossing = [&](double a, double b) {  // ground − circle changes sign in [a, b]
        const auto f = [&](double x) {
            const double under = R * R - (x - xc) * (x - xc);
            return under < 0 ? 1e9 : ground(x) - (yc - std::sqrt(under));
        };
        // Bisection that keeps the sign at a; 200 halvings go past the precision of a double. It
        // needs one crossing in the interval.
        for (int i = 0; i < 200; ++i) {
            const double m = (a + b) / 2;
            ((f(a) > 0) == (f(m) > 0) ? a : b) = m;
        }
        return (a + b) / 2;
    };
    // The halves left and right of the centre are searched apart, so the arc must lie below the
    // ground under the centre and meet it once on each side.
    const double exit = crossing(xc - R, xc), entry = crossing(xc, xc + R);
    double moment = 0.0;
    for (int i = 0; i < n; ++i) {
        const double x = exit + (i + 0.5) * (entry - exit) / n;
        moment += 18.0 * (ground(x) - (yc - std::sqrt(R * R - (x - xc) * (x - xc)))) * (x - xc) * (entry - exit) / n;
    }
    // Both points lie below the centre, so the two angles are between −π and 0 and their
    // difference is the arc's angle without a wrap.
    const double a1 = std::atan2(ground(exit) - yc, exit - xc), a2 = std::atan2(ground(entry) - yc, entry - xc);
    return 20.0 * R * (a2 - a1) * R / moment;
}

TEST(ZtSearchClosedForm, Phi0SearchFindsTheClosedFormMinimum) {
    Searching run([](CZhengTiWenDingData& d) {
        CZTWDHuaDongMian& t = d.m_HuaDongMian[0];
        t.bFanWei = 1;
        t.dX1 = 3.0;
        t.dX2 = 7.0;
        t.dY1 = 18.0;
        t.dY2 = 22.0;
        t.dXcStep = 1.0;
        t.dRStep = 0.5;
        t.dTuTiaoB = 0.25;
        d.m_bKuaiSu = 0;
        d.m_DiZhi.Holes[0].Layers[0] = zttest::Soil("黏土", -30.0, 18.0, 18.0, 8.0, 20.0, 0.0);
    });
    run.calc.m_nSearchThreads = 4;
    ASSERT_EQ(run.calc.JiSuan(), 1);
    const CZTWDHuaDongMian& t = run.data.m_HuaDongMian[0];
    const double k = run.res.m_dK[0];
    // Compares the method with the closed form on the circle it found; whether that circle is the
    // minimum is checked separately below.
    EXPECT_NEAR(k / Phi0ClosedForm(t.dXc, t.dYc, t.dR), 1.0, 0.002);
    // No circle of a 0.25 m grid over the range (radii up to the search's
    // largest, the distance to (40, 0)) is lower by more than 1 %.
    double lowest = 1e10;
    // 17 × 17 centres. The radii start 0.25 above y, so each arc dips below the lowest ground and
    // cuts it on both sides, as the closed form requires. 2000 strips per circle keep the loop
    // quick.
    for (double x = 3.0; x <= 7.0 + 1e-9; x += 0.25)
        for (double y = 18.0; y <= 22.0 + 1e-9; y += 0.25)
            for (double R = y + 0.25; R <= std::hypot(x - 40.0, y); R += 0.25)
                lowest = std::min(lowest, Phi0ClosedForm(x, y, R, 2000));
    EXPECT_GT(k, lowest * 0.99 - 1e-12);
    EXPECT_LT(k, lowest * 1.01);
}

// ACADS 1(a) (Giam & Donald 1989): a homogeneous 2H:1V slope 10 m high,
// c′ 3 kPa, φ′ 19.6°, γ 20 kN/m³, no water; referee factor 1.00. The
// effective-stress simple slices at γ0 = γR = γs = 1 are Bishop's method
// with its factor fixed at 1.
TEST(ZtSearchClosedForm, AcadsSimpleSlope) {
    Searching run([](CZhengTiWenDingData& d) {
        // The bottom at −5 limits the quick search: from y = 25 the first window reaches a radius
        // of 30.
        d.m_DiZhi.Holes[0].Layers[0] = zttest::Soil("土", -5.0, 20.0, 20.0, 10.0, 3.0, 19.6);
        d.m_nYingLiFa = 1;
        d.m_bKuaiSu = 1;
        // Around the critical centre (1, 25) of the method in these axes
        // (toe at the origin, crest at (20, 10)).
        CZTWDHuaDongMian& t = d.m_HuaDongMian[0];
        t.bFanWei = 1;
        // With a step of 1 m the range gives 5 × 5 centres, and the expected one is a point of the
        // grid.
        t.dX1 = -1.0;
        t.dX2 = 3.0;
        t.dY1 = 23.0;
        t.dY2 = 27.0;
        t.dXcStep = 1.0;
        t.dRStep = 0.5;
        t.dTuTiaoB = 1.0;
    });
    run.calc.m_nSearchThreads = 4;
    ASSERT_EQ(run.calc.JiSuan(), 1);
    EXPECT_NEAR(run.res.m_dK[0], 1.00, 0.03);
}

}  // namespace zt_search_test
