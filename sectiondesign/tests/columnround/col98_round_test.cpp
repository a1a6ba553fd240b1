// Circular sections by the 1998 column rules against an independent strip
// integration of the same stress block: α1·fc over the circular segment of
// half-angle π·α, the bars smeared on their circle at fy over the
// compressed arc α and the tensioned arc αt = max(1.25 − 2α, 0).

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

#include <sectiondesign/round_section.h>

#include "columnrules/col98_support.h"

namespace col98_round_test {

using col98test::Count;
using col98test::Materials;
using col98test::Reported;
using col98test::Reset;

constexpr double kPi = std::numbers::pi;
constexpr int kStrips = 20000;

struct Section {
    double r, rs, alfa1Fc, fy, as;
};

struct Resultant {
    double force;   // compression positive
    double moment;  // about the centre
};

// Concrete over y > r·cos(πα), strips across the depth.
Resultant ConcreteBlock(const Section& s, double alfa) {
    const double top = s.r;
    const double bottom = s.r * std::cos(kPi * alfa);
    const double dy = (top - bottom) / kStrips;
    Resultant out{0, 0};
    for (int i = 0; i < kStrips; ++i) {
        const double y = bottom + (i + 0.5) * dy;
        const double width = 2 * std::sqrt(std::max(s.r * s.r - y * y, 0.0));
        out.force += s.alfa1Fc * width * dy;
        out.moment += s.alfa1Fc * width * dy * y;
    }
    return out;
}

// Bars smeared over the circle, strips of angle from the compressed side:
// fy in compression over the arc 2πα, fy in tension over the arc 2παt.
Resultant SmearedBars(const Section& s, double steel, double alfa) {
    const double tensionArc = alfa <= 0.625 ? 1.25 - 2 * alfa : 0.0;
    const double dphi = kPi / kStrips;
    Resultant out{0, 0};
    for (int i = 0; i < kStrips; ++i) {
        const double phi = (i + 0.5) * dphi;  // 0 at the compressed edge, π at the other
        const double perRadian = s.fy * steel / (2 * kPi) * 2;  // both halves
        // Below α = 0.25 the two arcs overlap; each acts on its own.
        double stress = 0;
        if (phi < kPi * alfa) stress += 1;
        if (phi > kPi * (1 - tensionArc)) stress -= 1;
        out.force += stress * perRadian * dphi;
        out.moment += stress * perRadian * dphi * s.rs * std::cos(phi);
    }
    return out;
}

double Residual(const Section& s, double n, double steel, double alfa) {
    return n - ConcreteBlock(s, alfa).force - SmearedBars(s, steel, alfa).force;
}

double Capacity(const Section& s, double steel, double alfa, double eccentricity) {
    return (ConcreteBlock(s, alfa).moment + SmearedBars(s, steel, alfa).moment) / eccentricity;
}

TEST(ColRound98Equilibrium, ResidualAndCapacityMatchStripIntegration) {
    std::mt19937 random(20);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int k = 0; k < 12; ++k) {
        const Section s{200 + 500 * unit(random), 0, 14.3, 360, 30 + 30 * unit(random)};
        const Section bars{s.r, s.r - s.as, s.alfa1Fc, s.fy, s.as};
        const double steel = 1000 + 20000 * unit(random);
        // From α = 0.125 on the tensioned arc 1.25 − 2α fits on the circle.
        const double alfa = 0.125 + 0.85 * unit(random);
        const double n = 0.5 * s.alfa1Fc * kPi * s.r * s.r;
        Round_SetParam(static_cast<float>(n), 14.3f, 360, 360, static_cast<float>(s.r), static_cast<float>(s.r),
                       static_cast<float>(steel));
        const double scale = s.alfa1Fc * kPi * s.r * s.r;
        EXPECT_NEAR(Round_FunAlfa(static_cast<float>(alfa)) / scale, Residual(s, n, steel, alfa) / scale, 1e-4);
        const double e0 = 300;
        const double nu = Round_Nu(static_cast<float>(steel), static_cast<float>(alfa), static_cast<float>(s.r),
                                   static_cast<float>(s.as), 1.0f, static_cast<float>(e0), 14.3f, 360);
        EXPECT_NEAR(nu / Capacity(bars, steel, alfa, e0), 1.0, 1e-4) << k;
    }
    // The ends of the residual.
    const float n = 1e6f, steel = 2000, r = 300;
    Round_SetParam(n, 14.3f, 360, 360, r, r, steel);
    EXPECT_NEAR(Round_FunAlfa(0), n + 1.25 * 360 * steel, 1e-6 * n);
    EXPECT_NEAR(Round_FunAlfa(1), n - 14.3 * kPi * r * r - 360 * steel, 1e-6 * n);
}

// The smallest total area whose integrated capacity reaches n at e0 (η 1).
double SmallestSufficientArea(const Section& s, double n, double e0) {
    const Section bars{s.r, s.r - s.as, s.alfa1Fc, s.fy, s.as};
    const auto sufficient = [&](double steel) {
        double lo = 0, hi = 1;
        if (Residual(s, n, steel, hi) > 0) return false;  // the section cannot hold n
        for (int i = 0; i < 50; ++i) {
            const double mid = (lo + hi) / 2;
            (Residual(s, n, steel, mid) > 0 ? lo : hi) = mid;
        }
        return Capacity(bars, steel, (lo + hi) / 2, e0) >= n;
    };
    double lo = 0, hi = 1e6;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (sufficient(mid) ? hi : lo) = mid;
    }
    return hi;
}

// D 600, as 40, fc 14.3, fy 360, ρmin 0.5 %, l0 3000 (η = 1).
PJ_COLUMN_GangGong98 Circle(double nKN, double mKNm, const Materials& m = [] {
    Materials c;
    c.fy = c.fy1 = 360;
    return c;
}()) {
    PJ_COLUMN_GangGong98 rules;
    col98test::Prepare(rules, m, 0.005f);
    rules.set_value(static_cast<float>(mKNm * 1e6), 0, 0, 0, static_cast<float>(-nKN * 1e3), 300, 300, 600, 3000, 0,
                    1, 2, 1, COLUMNJM_YX, 0);
    return rules;
}

TEST(ColRound98Design, SmallestSufficientAreaOfTheIntegration) {
    const Section s{300, 0, 14.3, 360, 40};
    const struct {
        double n, m;
        double approx;
    } cases[] = {{1000, 400, 3310}, {4000, 200, 2368}, {5000, 100, 3743}};
    for (const auto& c : cases) {
        auto rules = Circle(c.n, c.m);
        rules.PianLaYa();
        const double oracle = SmallestSufficientArea(s, c.n * 1e3, c.m * 1e3 / c.n);
        EXPECT_GE(rules.As, oracle - 0.05) << c.n;
        EXPECT_LE(rules.As, oracle + 0.5 + 0.05) << c.n;
        EXPECT_NEAR(rules.As, c.approx, 1.0) << c.n;
        EXPECT_FLOAT_EQ(rules.aitaRound, 1.0f);
        EXPECT_NEAR(rules.e0Round, c.m * 1e3 / c.n, 1e-6);
        EXPECT_GT(rules.alfaRound, 0);
        EXPECT_LT(rules.alfaRound, 1);
    }
}

TEST(ColRound98Design, MinimumThatSufficesEndsAtOnce) {
    auto rules = Circle(2000, 300);
    rules.PianLaYa();
    EXPECT_NEAR(rules.As, 0.005 * kPi * 300 * 300, 0.01);
    EXPECT_EQ(rules.bGZPJ[0], 0);
}

TEST(ColRound98Design, AreaGrowsWithTheMoment) {
    double previous = 0;
    for (double m = 50; m <= 600; m += 50) {
        auto rules = Circle(1500, m);
        rules.PianLaYa();
        EXPECT_GE(rules.As, previous - 1e-9) << m;
        previous = rules.As;
    }
}

TEST(ColRound98Design, HeavyCompressionWithoutRootGrowsTheArea) {
    // N above α1fc·πr² + fy·As at the minimum: no root at the start.
    auto rules = Circle(5000, 100);
    Reset();
    rules.PianLaYa();
    EXPECT_GT(rules.As, 0.005 * kPi * 300 * 300 + 1000);
    EXPECT_TRUE(Reported().empty());
    // A section whose steel carries nothing never suffices: the search
    // gives up with its message.
    auto hopeless = Circle(5000, 100);
    hopeless.fy = 0;
    Reset();
    hopeless.PianLaYa();
    EXPECT_EQ(Count(Reported(), 201, "求解失败!"), 1);
}

TEST(ColRound98Design, EquivalentSquaresAndTension) {
    PJ_COLUMN_GangGong98 rules;
    col98test::Prepare(rules);
    rules.set_value(100e6f, 0, 0, 0, 500e3f, 500, 500, 1000, 3000, 0, 1, 2, 1, COLUMNJM_YX, 0);
    float side = 0;
    rules.TransForm_Yuan_To_Fang(1000, side);
    // (12π·D⁴/64)^¼ = 876.07, √(π·D²/4) = 886.23.
    EXPECT_EQ(side, 876);
    rules.sectionType = COLUMNJM_YKFX;
    rules.TransForm_Yuan_To_Fang(1000, side);
    EXPECT_EQ(side, 886);
    rules.sectionType = COLUMNJM_YX;

    rules.PianLaYa();
    // Four faces of the square, each N·e′/((side − 2as)·fy), e′ = e0 + side/2 − as.
    const double face = 500e3 * (200 + 438 - 40) / ((876 - 80) * 300.0);
    EXPECT_NEAR(rules.As, 4 * face, 1e-3);
    EXPECT_EQ(rules.b, 876);
    EXPECT_EQ(rules.h, 876);
    EXPECT_EQ(rules.varWan["Zhu.Wan.bChaoChangXiBi"], "0");
}

TEST(ColRound98Design, NoMomentIsTheAxialCaseAndLimitsApply) {
    auto axial = Circle(3000, 0);
    axial.PianLaYa();
    // φ of l0/i = 3000/150 = 20: 1.0.
    const double area = kPi * 300 * 300;
    EXPECT_NEAR(axial.As, std::max((3000e3 - axial.fc * area) / 360, 0.005 * area), 1e-2);
    EXPECT_EQ(axial.bGZPJ[0], 1);
    EXPECT_EQ(axial.varWan["Zhu.Wan.bGouZao_All"], "1");
    EXPECT_EQ(axial.varWan.Description("Zhu.Wan.bGouZao_All"), "全部受压构造配筋");
    EXPECT_EQ(axial.strMsg[3], "全部纵筋构造配筋:  Us=0.000%   <   Us_min=0.500%\n");

    auto heavy = Circle(9000, 0);
    heavy.PianLaYa();
    EXPECT_EQ(heavy.bCJCX[2], 1);
    EXPECT_EQ(heavy.varWan["Zhu.Wan.bChaoPJ"], "1");
}

}  // namespace col98_round_test
