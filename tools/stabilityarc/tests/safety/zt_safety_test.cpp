// The safety factor of a circle against closed forms (the φ = 0 circle,
// the ordinary method of slices in the fine-slicing limit), the per-slice
// terms, the extra sliding moments, the consolidation of a slice base and
// the input checks.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <gravitychecks/chen_jiang.h>

#include "zt_test_support.h"
#include "stabilityarc/zhengti_ji_suan.h"

namespace zt_safety_test {

constexpr double kXc = 5.0, kYc = 20.0, kR = 22.0;

// The φ = 0 slope prepared for its given circle.
struct GivenCircle {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    CZhengTiWenDingRes res;
    CZhengTiWenDingJiSuan calc;
    explicit GivenCircle(double width, const std::function<void(CZhengTiWenDingData&)>& edit = {}) {
        zttest::Phi0Slope(data, domain, width);
        if (edit) edit(data);
        calc.m_pData = &data;
        calc.m_pResult = &res;
        calc.PrepareCalculation();
    }
    double K() {
        calc.CalculateGivenCircle();
        return res.m_dK[0];
    }
};

double Ground(double x) { return x <= 0 ? 0.0 : (x <= 20 ? x / 2 : 10.0); }
double Arc(double x) { return kYc - std::sqrt(kR * kR - (x - kXc) * (x - kXc)); }

// ∫ f(x) dx over the sliding mass from the exit to the entry of the circle
// (midpoint rule, pieces split at the ground's vertices).
double OverTheMass(const std::function<double(double x, double h)>& f) {
    const double exit = kXc - std::sqrt(kR * kR - kYc * kYc);
    const double entry = kXc + std::sqrt(kR * kR - (kYc - 10) * (kYc - 10));
    double sum = 0.0;
    for (const auto& [a, b] : {std::pair{exit, 0.0}, std::pair{0.0, 20.0}, std::pair{20.0, entry}}) {
        const int n = 200000;
        const double dx = (b - a) / n;
        for (int i = 0; i < n; ++i) {
            const double x = a + (i + 0.5) * dx;
            sum += f(x, Ground(x) - Arc(x)) * dx;
        }
    }
    return sum;
}

// F = c·L·R/(W·x̄) of the φ = 0 circle, L the arc length.
double Phi0ClosedForm(double c, double gamma) {
    const double a1 = std::atan2(0.0 - kYc, kXc - std::sqrt(kR * kR - kYc * kYc) - kXc);
    const double a2 = std::atan2(10.0 - kYc, std::sqrt(kR * kR - 100.0));
    const double arcLength = kR * (a2 - a1);
    const double weightMoment = OverTheMass([&](double x, double h) { return gamma * h * (x - kXc); });
    return c * arcLength * kR / weightMoment;
}

TEST(ZtSafetyGivenCircle, Phi0CircleAgainstTheClosedForm) {
    const double closed = Phi0ClosedForm(20.0, 18.0);
    EXPECT_NEAR(closed, 0.85483, 5e-6);
    for (const auto& [width, tolerance] : {std::pair{1.0, 0.005}, std::pair{0.1, 0.001}}) {
        GivenCircle run(width);
        const double k = run.K();
        EXPECT_NEAR(k / closed, 1.0, tolerance) << width;
        // The slice sums of the method, whatever the width.
        double resisting = 0.0, sliding = 0.0;
        for (const CZTWDTuTiao& t : run.res.m_TuTiao[0]) {
            const double b = t.Width(), s = t.Slope(), a = t.Lever();
            resisting += t.m_dC * b * (1 + s * s) * a;
            sliding += t.m_dW * s * a;
        }
        EXPECT_NEAR(k, resisting / sliding, 1e-12 * k) << width;
        EXPECT_NEAR(run.res.m_dMR[0], resisting, 1e-9 * resisting);
        EXPECT_NEAR(run.res.m_dMsd[0], sliding, 1e-9 * sliding);
        // The target, the surface and the slices are the circle's.
        EXPECT_EQ(run.data.m_HuaMian[0].m_Pts.GetSize(), 2);
        EXPECT_DOUBLE_EQ(run.data.m_HuaDongMian[0].dR, kR);
    }
}

TEST(ZtSafetyGivenCircle, WithPhi0AllFourVariantsAgree) {
    GivenCircle run(0.5);
    const double simpleTotal = run.K();
    for (const auto& [method, stress] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}}) {
        run.data.m_nJiSuanFa = method;
        run.data.m_nYingLiFa = stress;
        run.calc.PrepareCalculation();
        EXPECT_NEAR(run.K(), simpleTotal, 1e-12 * simpleTotal) << method << stress;
    }
    // The composite factor 1 + g is 1 + s² on arcs when φ = 0.
    for (const CZTWDTuTiao& t : run.res.m_TuTiao[0])
        EXPECT_NEAR(t.GetG(1.0), t.Slope() * t.Slope(), 1e-12);
}

TEST(ZtSafetyGivenCircle, FineSlicesTendToTheOrdinaryMethodOfSlices) {
    const double c = 10.0, fai = 25.0, gamma = 18.0;
    const double tanFai = std::tan(fai * M_PI / 180);
    const auto soil = [&](CZhengTiWenDingData& d) {
        d.m_DiZhi.Holes[0].Layers[0] = zttest::Soil("粉质黏土", -30.0, gamma, gamma, 8.0, c, fai);
    };
    // Σ(c·l + W cos α tan φ)·R / Σ W·R sin α over the exact circle.
    const double resisting = OverTheMass([&](double x, double h) {
        const double cosA = (kYc - Arc(x)) / kR;
        return (c / cosA + gamma * h * cosA * tanFai) * kR;
    });
    const double sliding = OverTheMass([&](double x, double h) { return gamma * h * (x - kXc); });
    const double fellenius = resisting / sliding;
    GivenCircle run(0.1, soil);
    EXPECT_NEAR(run.K() / fellenius, 1.0, 0.001);
}

TEST(ZtSafetyGivenCircle, ExtraMomentsOfLoadsAndOtherCauses) {
    GivenCircle run(1.0);
    const double plain = run.K();
    const double msd = run.res.m_dMsd[0];
    // A vertical load of 50 kN/m at x 15 on the slope turns the soil by
    // P·(x − xc); the other cause adds its moment; both × γs.
    run.data.m_nJiZhongNum[0] = 1;
    gravitymodel::CMTLoadJiZhong& load = run.data.m_JiZhong[0][0];
    load.x = 15.0;
    load.y = 7.5;
    load.Angle = 270.0;
    load.Value = 50.0;
    run.data.m_dQiTaM[0] = 100.0;
    run.data.m_dGamaZH = 1.2;
    run.calc.PrepareCalculation();
    const double k = run.K();
    EXPECT_NEAR(run.res.m_dMjz[0], 1.2 * 50.0 * (15.0 - kXc), 1e-9);
    EXPECT_NEAR(run.res.m_dMqt[0], 1.2 * 100.0 + run.res.m_dMjz[0], 1e-9);
    EXPECT_NEAR(run.res.m_dMsd[0], 1.2 * msd + run.res.m_dMqt[0], 1e-6 * msd);
    EXPECT_LT(k, plain);
    // A horizontal load pushing seaward 5 m below the centre: P·(yc − y).
    load.Angle = 180.0;
    load.y = 15.0;
    run.calc.PrepareCalculation();
    run.K();
    EXPECT_NEAR(run.res.m_dMjz[0], 1.2 * 50.0 * 5.0, 1e-9);
}

TEST(ZtSafetyGivenCircle, NoSurfaceNoResult) {
    GivenCircle run(1.0, [](CZhengTiWenDingData& d) { d.m_HuaDongMian[0].dYc = 40.0; });
    EXPECT_DOUBLE_EQ(run.K(), kZtwdNoResult);
    EXPECT_TRUE(run.res.m_TuTiao[0].empty());
    EXPECT_DOUBLE_EQ(run.res.m_dMsd[0], 0.0);
}

TEST(ZtSafetyGivenCircle, EvaluationWritesOnlyItsWorkObject) {
    GivenCircle run(0.5);
    const std::string before = [&] {
        auto f = calcframe::TextFile::ToMemory();
        run.data.SaveData(f.get());
        return f->Bytes();
    }();
    CZTWDCircleWork work;
    const double k = run.calc.m_SouSuo.EvaluateCircle(0, 4.0, 19.0, 21.0, work);
    auto after = calcframe::TextFile::ToMemory();
    run.data.SaveData(after.get());
    EXPECT_EQ(after->Bytes(), before);
    EXPECT_TRUE(run.res.m_TuTiao[0].empty());
    EXPECT_DOUBLE_EQ(run.calc.m_SouSuo.CircleK(0, 4.0, 19.0, 21.0), k);
    EXPECT_EQ(run.res.m_TuTiao[0].size(), work.tuTiao.size());
    EXPECT_DOUBLE_EQ(run.data.m_HuaDongMian[0].dXc, 4.0);
}

TEST(ZtSafetySlice, TermsOfOneSlice) {
    CZTWDTuTiao t;
    t.m_dX1 = 2.0;
    t.m_dX2 = 4.0;
    t.m_dYDi1 = -1.0;
    t.m_dYDi2 = 0.0;  // s = 0.5
    t.m_dXc = 0.0;
    t.m_dYc = 10.0;  // a = 10.5
    t.m_dW = 100.0;
    t.m_dWA = 40.0;
    t.m_dWB = 60.0;
    t.m_dQ = 5.0;
    t.m_dU = 0.5;
    t.m_dC = 10.0;
    t.m_dFai = 45.0;  // tan φ = 1
    const double b = 2.0, s = 0.5, a = 10.5;
    EXPECT_NEAR(t.GetMsd(1.1), 1.1 * (100.0 + 5.0 * b) * s * a, 1e-9);
    EXPECT_NEAR(t.GetMRZongJian(), (((5.0 * b + 40.0) * 0.5 + 60.0) * 1.0 + 10.0 * b * (1 + s * s)) * a, 1e-9);
    t.UpdateKongYa();
    EXPECT_NEAR(t.m_du, (40.0 / b + 5.0) * 0.5, 1e-12);
    const double u = t.m_du, h = 1.0 / 1.3;
    EXPECT_NEAR(t.GetMRYouJian(1.3), ((5.0 * b + 100.0 - u * b) * 1.0 + 10.0 * b) * (1 + s * s) / (1 + s * h) * a, 1e-9);
    const double gArc = (s - h) * (s - h) / (1 + h * h);
    EXPECT_NEAR(t.GetG(1.3), gArc, 1e-12);
    EXPECT_NEAR(t.GetMRZongFuHe(1.3), (((5.0 * b + 40.0) * 0.5 + 60.0) + 10.0 * b) * a * (1 + gArc), 1e-9);
    EXPECT_NEAR(t.GetMRYouFuHe(1.3), ((5.0 * b + 100.0 - u * b) + 10.0 * b) * a * (1 + gArc), 1e-9);
    t.m_bHu = 0;  // along the interlayer
    const double m = 3.0, o = a;
    const double A = (2 * s - h + h * s * s) / ((1 + h * h) * (1 + s * s));
    EXPECT_NEAR(t.GetG(1.3), A * (s - h + (1 + h * s) * m / o) - s * m / o, 1e-12);

    // A steep exit base with 1 + s·tanφ/γR = 0 resists nothing (no blow-up).
    t.m_dYDi1 = 2.0;  // s = −1
    EXPECT_DOUBLE_EQ(t.GetMRYouJian(1.0), 0.0);
    EXPECT_TRUE(std::isfinite(t.GetMRYouJian(1.0 + 1e-7)));

    // A slice of no width has no moment; its pore pressure stays finite.
    CZTWDTuTiao thin = t;
    thin.m_dX2 = thin.m_dX1 + 1e-6;
    thin.UpdateKongYa();
    EXPECT_TRUE(std::isfinite(thin.m_du));
    for (double moment : {thin.GetMsd(1.0), thin.GetMRZongJian(), thin.GetMRYouJian(1.3), thin.GetMRZongFuHe(1.3),
                          thin.GetMRYouFuHe(1.3), thin.GetMsdDiZhen(0.25, 0.1, 0.0, 10.0)})
        EXPECT_DOUBLE_EQ(moment, 0.0);
}

TEST(ZtSafetySlice, SeismicDistributionCoefficient) {
    CZTWDTuTiao t;
    const struct {
        double yg, y0, ymax, xi;
    } cases[] = {{-1.0, 0.0, 10.0, 2.0 / 3}, {0.0, 0.0, 10.0, 2.0 / 3}, {5.0, 0.0, 10.0, 1.0},
                 {10.0, 0.0, 10.0, 4.0 / 3}, {3.0, 3.0, 3.0, 2.0 / 3}, {7.0, 3.0, 3.0, 2.0 / 3}};
    for (const auto& c : cases) {
        t.m_dYg = c.yg;
        EXPECT_NEAR(t.GetKesi(c.y0, c.ymax), c.xi, 1e-12) << c.yg << " " << c.ymax;
    }
    t.m_dX2 = 2.0;
    t.m_dQ = 10.0;
    t.m_dWs = 200.0;
    t.m_dYg = 5.0;
    t.m_dYc = 12.0;
    EXPECT_NEAR(t.GetPH(0.25, 0.1, 0.0, 10.0), 1.0 * (10.0 * 2.0 + 200.0) * 0.25 * 0.1, 1e-12);
    EXPECT_NEAR(t.GetMsdDiZhen(0.25, 0.1, 0.0, 10.0), 5.5 * 7.0, 1e-12);
}

TEST(ZtSafetyGivenCircle, SeismicTermIsNotFactored) {
    GivenCircle run(1.0, [](CZhengTiWenDingData& d) { d.m_dGamaZH = 1.5; });
    run.K();
    const double msd = run.res.m_dMsd[0];
    run.data.m_bDiZhen = 1;
    run.calc.PrepareCalculation();
    run.K();
    double seismic = 0.0;
    for (const CZTWDTuTiao& t : run.res.m_TuTiao[0]) seismic += t.GetMsdDiZhen(0.25, 0.1, 0.0, 10.0);
    EXPECT_GT(seismic, 0.0);
    EXPECT_NEAR(run.res.m_dMsd[0], msd + seismic, 1e-9 * msd);
    EXPECT_DOUBLE_EQ(run.res.m_dY0, 0.0);
    EXPECT_DOUBLE_EQ(run.res.m_dYmax, 10.0);
}

// A structure region of the host (c = φ = 10001 as the host translation
// gives it): the band between the ground and an excavation line 1 m below
// it, which the circle's exit and entry cross.
TEST(ZtSafetyGivenCircle, RigidRegionResistsWithoutFriction) {
    GivenCircle run(0.5, [](CZhengTiWenDingData& d) {
        d.m_bStandAlone = 0;
        d.m_nYingLiFa = 1;
        d.m_DiMianXianFan = d.m_DiMianXian;  // the host translation's copy
        d.m_DiMianXianFan.Reverse();
        d.m_KaiWaXian = d.m_DiMianXian;
        d.m_KaiWaXian.Y0 = -1.0;
        gravitymodel::CSoilLayerDomain& domain = *d.m_pDomain;
        domain.NodesAdd.clear();
        for (const auto& [x, y] : {std::pair{-10.0, -1.0}, std::pair{0.0, -1.0}, std::pair{20.0, 9.0},
                                   std::pair{40.0, 9.0}, std::pair{40.0, 10.0}, std::pair{20.0, 10.0},
                                   std::pair{0.0, 0.0}, std::pair{-10.0, 0.0}}) {
            gravitymodel::CDMDiCeng_Node node;
            node.X = x;
            node.Y = y;
            domain.NodesAdd.push_back(node);
        }
        d.RenumberNodes();
        gravitymodel::CDomainTuCeng& part = domain.Layers[0];
        part.NodeNos = {1, 2, 3, 4, 5, 6, 7, 8};
        part.CAbove = part.CBelow = 10001.0;
        part.FaiAbove = part.FaiBelow = 10001.0;
        d.m_GangXingQu = {0};
    });
    const double k = run.K();
    EXPECT_TRUE(std::isfinite(k));
    EXPECT_LT(k, kZtwdNoResult);
    bool inRegion = false;
    for (const CZTWDTuTiao& t : run.res.m_TuTiao[0]) {
        EXPECT_GE(t.GetMRYouJian(1.0), 0.0);
        EXPECT_DOUBLE_EQ(t.m_dU, 1.0);
        EXPECT_DOUBLE_EQ(t.m_du, 0.0);
        if (t.m_dC > 10000.0) {
            inRegion = true;
            EXPECT_DOUBLE_EQ(t.m_dFai, 0.0);
        }
    }
    EXPECT_TRUE(inRegion);
}

namespace {

// A consolidating layer under a surcharge on the excavation line loaded
// from day 0 to day 10.
gravitymodel::CMTChenJiangLoad SurchargeOnTheExcavation(CZhengTiWenDingData& d) {
    d.m_DiZhi.Holes[0].Layers[0].Cv = 0.01;
    d.m_DiZhi.Holes[0].Layers[0].IsDrainLayer = 0;
    d.PrepareModel();
    gravitymodel::CMTChenJiangLoad load;
    load.Kind = 0;
    load.x = -5.0;
    load.y = 0.0;
    load.Width = 20.0;
    load.q1 = load.q2 = 60.0;
    load.StartDay = 0.0;
    load.EndDay = 10.0;
    d.m_GuJieHeZai = {load};
    return load;
}

}  // namespace

TEST(ZtSafetyConsolidation, DegreeBelowAndAboveTheExcavation) {
    GivenCircle run(1.0);
    CZhengTiWenDingData& d = run.data;
    const gravitymodel::CMTChenJiangLoad load = SurchargeOnTheExcavation(d);

    CZTWDTuTiao slice;
    const double u = d.GuJieDu(2.0, -8.0, 30.0, &slice);

    CMTChenJiangJiSuan direct;
    direct.m_bDiCengPaiShui = d.m_bDiCengPaiShui;
    direct.m_dJiChuBG = d.m_KaiWaXian.Get_XsY(2.0, 0);
    direct.m_dShuiWei = d.m_ShuiWeiXian.Get_XsY(2.0, 0);
    gravitymodel::CMTBZZK hole;
    d.m_PouMian.GenAnyZKData(2.0, hole);
    hole.Position = 2.0;
    direct.SetDiCeng(hole);
    gravitymodel::CMTChenJiangLoad inSeconds = load;
    inSeconds.EndDay = 10.0 * 86400.0;
    direct.AddSideLoad(inSeconds);
    EXPECT_DOUBLE_EQ(u, direct.JiSuanUz(-8.0, 30.0 * 86400.0));
    EXPECT_GT(u, 0.0);
    EXPECT_LT(u, 1.0);
    EXPECT_DOUBLE_EQ(slice.m_dGjUz, u);
    EXPECT_DOUBLE_EQ(slice.m_dGjT, 30.0 * 86400.0);
    EXPECT_DOUBLE_EQ(slice.m_dGjH, direct.m_dLastH);
    EXPECT_EQ(slice.m_GjP0.size(), direct.m_P0.size());

    // Above the excavation line there is nothing to consolidate.
    CZTWDTuTiao above;
    EXPECT_DOUBLE_EQ(d.GuJieDu(31.0, 9.99, 30.0, &above), 1.0);
    EXPECT_DOUBLE_EQ(above.m_dGjUz, 0.0);
    d.m_bStandAlone = 0;
    EXPECT_DOUBLE_EQ(d.GuJieDu(2.0, -8.0, 30.0, nullptr), 1.0);
}

// The slices of a circle, formed with one borehole and one consolidation
// evaluator carried from slice to slice, get at each base what a fresh
// borehole and evaluator give, over a layer of no thickness too.
TEST(ZtSliceEvaluator, CarriedConsolidationMatchesAFreshOne) {
    GivenCircle run(1.0);
    CZhengTiWenDingData& d = run.data;
    gravitymodel::CMTBZZK& hole = d.m_DiZhi.Holes[0];
    hole.LayerCount = 3;
    hole.Layers[1] = hole.Layers[0];
    hole.Layers[0].BottomElev = hole.Layers[1].BottomElev = -4.0;
    hole.Layers[2] = zttest::Soil("粉土", -30.0, 19.0, 19.0, 9.0, 15.0, 10.0);
    hole.Layers[2].Cv = 0.05;
    SurchargeOnTheExcavation(d);
    d.m_dJiSuanT = 30.0;
    run.K();
    int consolidating = 0;
    for (const CZTWDTuTiao& t : run.res.m_TuTiao[0]) {
        const double xm = (t.m_dX1 + t.m_dX2) / 2, ym = (t.m_dYDi1 + t.m_dYDi2) / 2;
        CZTWDTuTiao fresh;
        EXPECT_EQ(t.m_dU, d.GuJieDu(xm, ym, 30.0, &fresh)) << xm;
        EXPECT_EQ(t.m_dGjH, fresh.m_dGjH) << xm;
        EXPECT_EQ(t.m_dGjCv, fresh.m_dGjCv) << xm;
        EXPECT_EQ(t.m_GjP0, fresh.m_GjP0) << xm;
        EXPECT_EQ(t.m_GjTv, fresh.m_GjTv) << xm;
        EXPECT_EQ(t.m_GjUzi, fresh.m_GjUzi) << xm;
        if (t.m_dU > 0.0 && t.m_dU < 1.0) ++consolidating;
    }
    EXPECT_GT(consolidating, 3);
}

// The area of a slice by the even-odd rule: a trapezoid, or two triangles
// where the base crosses the top.
double EvenOddArea(const CZTWDTuTiao& t) {
    const double h1 = t.m_dYDing1 - t.m_dYDi1, h2 = t.m_dYDing2 - t.m_dYDi2, b = t.Width();
    if (h1 * h2 >= 0) return b * std::fabs(h1 + h2) / 2;
    return b / 2 * (h1 * h1 + h2 * h2) / (std::fabs(h1) + std::fabs(h2));
}

// On the ACADS 1(a) slope (γ 20, effective stresses) every slice of the
// critical circle weighs γ times its area, the end slices included, whose
// corners meet the ground within the rounding of its elevations; the
// circle's factor is the referee's 1.00.
TEST(ZtSliceWeights, EachSliceWeighsItsAreaOnTheAcadsSlope) {
    GivenCircle run(0.5, [](CZhengTiWenDingData& d) {
        d.m_DiZhi.Holes[0].Layers[0] = zttest::Soil("土", -30.0, 20.0, 20.0, 10.0, 3.0, 19.6);
        d.m_nYingLiFa = 1;
        CZTWDHuaDongMian& target = d.m_HuaDongMian[0];
        target.dXc = 1.0;
        target.dYc = 25.0;
        target.dR = 25.018;
    });
    const double k = run.K();
    const std::vector<CZTWDTuTiao>& slices = run.res.m_TuTiao[0];
    ASSERT_GT(slices.size(), 20u);
    for (const CZTWDTuTiao& t : slices) {
        const double area = EvenOddArea(t);
        EXPECT_NEAR(t.m_dW, 20.0 * area, 1e-9 * (1.0 + 20.0 * area)) << t.m_dX1;
        EXPECT_EQ(t.m_dWA, 0.0) << t.m_dX1;
    }
    EXPECT_NEAR(slices.front().m_dYDing1, slices.front().m_dYDi1, 1e-6);
    EXPECT_NEAR(slices.back().m_dYDing2, slices.back().m_dYDi2, 1e-6);
    EXPECT_NEAR(k, 1.00, 0.03);
}

struct Checked {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData data;
    CZhengTiWenDingRes res;
    CZhengTiWenDingJiSuan calc;
    Checked() {
        zttest::Phi0Slope(data, domain, 1.0);
        calc.m_pData = &data;
        calc.m_pResult = &res;
    }
};

TEST(ZtSafetyCheck, MessageOfEachProblem) {
    const struct {
        const char* message;
        std::function<void(CZhengTiWenDingData&)> edit;
    } cases[] = {
        {"圆心不能在地面线以下，请重新定义滑面圆心",
         [](CZhengTiWenDingData& d) {
             d.m_HuaDongMian[0].dXc = 10.0;
             d.m_HuaDongMian[0].dYc = 5.0;
         }},
        {"悬空滑弧，请重新定义滑面圆心或半径", [](CZhengTiWenDingData& d) { d.m_HuaDongMian[0].dR = 5.0; }},
        {"软弱层不能在地面线以上，请重新定义",
         [](CZhengTiWenDingData& d) {
             d.m_nJiSuanFa = 1;
             d.m_bJiaCeng = 1;
             d.m_JiaCengXian.Y0 = 5.0;
         }},
        {"没有地层区域", [](CZhengTiWenDingData& d) { d.m_pDomain->Layers.clear(); }},
        {"填土地层加载开始时间应小于加载结束时间，请重新定义填土地层的加载时间\n",
         [](CZhengTiWenDingData& d) { d.m_pDomain->Layers[0].LoadStartDay = 5.0; }},
    };
    for (const auto& c : cases) {
        Checked checked;
        EXPECT_TRUE(checked.calc.CollectErrors().empty());
        c.edit(checked.data);
        EXPECT_EQ(checked.calc.CollectErrors(), std::vector<std::string>{c.message});
    }
}

TEST(ZtSafetyCheck, EveryMessageListedAtOnce) {
    Checked checked;
    CZhengTiWenDingData& d = checked.data;
    EXPECT_EQ(checked.calc.CheckData(), 1);
    d.m_HuaDongMian[0].dXc = 10.0;  // the centre at the ground's elevation
    d.m_HuaDongMian[0].dYc = 5.0;
    // Two boreholes with layer bottoms out of order.
    d.m_DiZhi.HoleCount = 2;
    d.m_DiZhi.Holes[1] = d.m_DiZhi.Holes[0];
    d.m_DiZhi.Holes[1].Position = 30.0;
    d.m_DiZhi.Holes[1].LayerCount = 2;
    d.m_DiZhi.Holes[1].Layers[1] = d.m_DiZhi.Holes[1].Layers[0];
    d.m_DiZhi.Holes[1].Layers[1].BottomElev = -20.0;
    d.m_DiZhi.Holes[0].Layers[0].BottomElev = 12.0;
    d.m_pDomain->Layers.clear();

    calcframe::ResetMessageState();
    tell_error(100, "从前的消息");
    EXPECT_EQ(checked.calc.CheckData(), 0);
    std::vector<std::string> shown;
    for (const calcframe::Message& m : calcframe::Messages()) {
        EXPECT_EQ(m.code, 100);
        shown.push_back(m.text);
    }
    const std::vector<std::string> expected{
        "错误：圆心不能在地面线以下，请重新定义滑面圆心",
        "错误：钻孔1第1层层底标高大于孔顶标高，请重新定义第1层层底标高",
        "错误：钻孔2第2层层底标高大于第1层层底标高，请重新定义第2层层底标高",
        "错误：原始地层最后一层的层底连线在开挖线以上，原始土层信息不足，请重新定义层底高程",
        "错误：没有地层区域",
    };
    EXPECT_EQ(shown, expected);
}

// A number the slices cannot take, refused with its cell before any
// section is built: a borehole's, a fill layer's, a line's, a load's.
TEST(ZtValueRefused, EachWithItsCell) {
    constexpr double kHuge = 1e308;
    const struct {
        const char* message;
        std::function<void(CZhengTiWenDingData&)> edit;
    } cases[] = {
        {"钻孔1孔口X坐标(m)的值无效", [](CZhengTiWenDingData& d) { d.m_DiZhi.Holes[0].Position = kHuge; }},
        {"钻孔1孔口高程(m)的值无效", [](CZhengTiWenDingData& d) { d.m_DiZhi.Holes[0].TopElev = kHuge; }},
        {"钻孔1第1层水上重度(kN/m3)的值无效", [](CZhengTiWenDingData& d) { d.m_DiZhi.Holes[0].Layers[0].GamaAbove = kHuge; }},
        {"钻孔1第1层粘聚力水下(kPa)的值无效", [](CZhengTiWenDingData& d) { d.m_DiZhi.Holes[0].Layers[0].CBelow = kHuge; }},
        {"钻孔1第1层垂直固结系数(cm2/s)的值无效", [](CZhengTiWenDingData& d) { d.m_DiZhi.Holes[0].Layers[0].Cv = kHuge; }},
        {"钻孔1第1层水下重度(kN/m3)不能小于零", [](CZhengTiWenDingData& d) { d.m_DiZhi.Holes[0].Layers[0].GamaBelow = -1; }},
        {"填土第1层粘聚力水上(kPa)的值无效", [](CZhengTiWenDingData& d) { d.m_pDomain->Layers[0].CAbove = kHuge; }},
        {"填土第1层内摩擦角水下(°)不能小于零", [](CZhengTiWenDingData& d) { d.m_pDomain->Layers[0].FaiBelow = -1; }},
        {"填土第1层加载结束时间(天)的值无效", [](CZhengTiWenDingData& d) { d.m_pDomain->Layers[0].LoadEndDay = kHuge; }},
        {"地面线的坐标的值无效", [](CZhengTiWenDingData& d) { d.m_DiMianXian.Dy[0] = kHuge; }},
        {"水位线的坐标的值无效", [](CZhengTiWenDingData& d) { d.m_ShuiWeiXian.Y0 = kHuge; }},
        {"软弱夹层内摩擦角水上(°)的值无效",
         [](CZhengTiWenDingData& d) {
             d.m_nJiSuanFa = 1;
             d.m_bJiaCeng = 1;
             d.m_JiaCeng.FaiAbove = kHuge;
         }},
        {"集中荷载第1个的参数的值无效",
         [](CZhengTiWenDingData& d) {
             d.m_nJiZhongNum[0] = 1;
             d.m_JiZhong[0][0].Value = kHuge;
         }},
    };
    for (const auto& c : cases) {
        Checked checked;
        c.edit(checked.data);
        EXPECT_EQ(checked.calc.CollectErrors(), std::vector<std::string>{c.message});
    }
    // Out of force, the interlayer's values are not the calculation's.
    Checked simple;
    simple.data.m_bJiaCeng = 1;
    simple.data.m_JiaCeng.FaiAbove = kHuge;
    EXPECT_TRUE(simple.calc.CollectErrors().empty());
}

TEST(ZtSafetyCheck, SearchRangeWhollyBelowTheGround) {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData d;
    zttest::Phi0Slope(d, domain, 1.0);
    CZhengTiWenDingJiSuan calc;
    calc.m_pData = &d;
    CZTWDHuaDongMian& t = d.m_HuaDongMian[0];
    t.nMuBiao = 0;
    t.bFanWei = 1;
    t.dX1 = 30.0;
    t.dX2 = 35.0;
    t.dY1 = 2.0;
    t.dY2 = 5.0;
    EXPECT_EQ(calc.CollectErrors(), std::vector<std::string>{"指定的搜索范围不应全在地面线以下，请重新定义区域"});
    t.dY1 = 12.0;
    t.dY2 = 20.0;
    EXPECT_TRUE(calc.CollectErrors().empty());
}

}  // namespace zt_safety_test

namespace zt_safety_test {

// The developer program's example is the φ = 0 slope at slice width 0.1 m.
TEST(ZtSafetyGivenCircle, ExampleFolderIsThePhi0Slope) {
    gravitymodel::CSoilLayerDomain domain;
    CZhengTiWenDingData d;
    zttest::Phi0Slope(d, domain, 0.1);
    auto written = calcframe::TextFile::ToMemory();
    d.SaveData(written.get());
    auto stored = calcframe::TextFile::Open(zttest::Fixture("ztwd-phi0/ZadeZuz_ZTWD.dat"), "rt");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Bytes(), written->Bytes());
}

}  // namespace zt_safety_test
