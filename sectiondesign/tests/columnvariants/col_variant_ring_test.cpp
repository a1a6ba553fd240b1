// Ring sections: the equilibrium functions against a fine-strip integration
// of the code's stress block, and the designed area as the least sufficient
// one.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_variants.h>
#include <sectiondesign/round_section.h>

#include "columnrules/col98_support.h"

namespace col_variant_ring_test {

constexpr double kPi = std::numbers::pi;
constexpr int kStrips = 8000;

// A ring with its bars smeared on the circle of radius rs: α1fc over the
// compressed share α of the wall at its mean radius, the bars at fy over
// the arc 2πα in compression and 2παt in tension; the force and the moment
// about the centre summed over angular strips.
struct StripSums {
    double force = 0;   // compression positive
    double moment = 0;
};
StripSums Integrate(double alfa, double r2, double r1, double rs, double alfa1Fc, double fy, double As) {
    const double alfaT = alfa > 2.0 / 3 ? 0.0 : std::max(0.0, 1 - 1.5 * alfa);
    const double wall = kPi * (r2 * r2 - r1 * r1);
    const double rm = (r1 + r2) / 2;
    StripSums sums;
    // Angles from the most compressed fibre; the compressed arc [−πα, πα]
    // and the tensioned arcs about ±π in kStrips strips each (the code's
    // form wraps the compressed arc past the circle beyond α = 1).
    const auto arc = [&](double lo, double hi, double force, double lever) {
        const double step = (hi - lo) / kStrips;
        for (int k = 0; k < kStrips; ++k) {
            const double middle = lo + (k + 0.5) * step;
            const double share = step / (2 * kPi);
            sums.force += force * share;
            sums.moment += force * share * lever * std::cos(middle);
        }
    };
    arc(-kPi * alfa, kPi * alfa, alfa1Fc * wall, rm);
    arc(-kPi * alfa, kPi * alfa, fy * As, rs);
    arc(kPi - kPi * alfaT, kPi + kPi * alfaT, -fy * As, rs);
    return sums;
}

// The exact moment of an annulus sector over its thin-wall form.
double ExactAnnulusOverThinWall(double r2, double r1, double alfa) {
    double exact = 0;
    double thin = 0;
    const int rings = 400;
    for (int k = 0; k < rings; ++k) {
        const double r = r1 + (k + 0.5) * (r2 - r1) / rings;
        const double dA = 2 * kPi * r * (r2 - r1) / rings;
        exact += dA * r * std::sin(kPi * alfa) / kPi;
    }
    thin = kPi * (r2 * r2 - r1 * r1) * (r1 + r2) / 2 * std::sin(kPi * alfa) / kPi;
    return exact / thin;
}

TEST(CrColumnVariantRing, SectionAreaAndRadius) {
    PJ_COLUMN_HX_GangGong2011 ring;
    col98test::Prepare(ring);
    ring.set_value(0, 0, 0, 0, -1e6f, 1000, 600, 5000, 0, 1, 2, 1, COLUMNJM_HX, 0);
    float area = 0;
    ring.Get_JMArea(COLUMNJM_HX, area);
    EXPECT_NEAR(area, 502654.8, 0.1);
    float i = 0;
    EXPECT_EQ(ring.JiSuan_i(0, 0, 1000, i), 1);
    EXPECT_NEAR(i, 291.55, 0.01);
}

TEST(CrColumnVariantRing, ResidualAndCapacityMatchTheStripIntegration) {
    const float r2 = 500, r1 = 300, as = 50, alfa1Fc = 14.3f, fy = 360, As = 8000, N = 4e6f;
    const double wall = kPi * (r2 * r2 - r1 * r1);
    Round_SetParam(N, alfa1Fc, fy, fy, r2, r1, As);
    EXPECT_NEAR(HX_FunAlfa(0), N + fy * As, 1e-6 * N);
    EXPECT_NEAR(HX_FunAlfa(1), N - alfa1Fc * wall - fy * As, 1e-6 * N);
    for (double alfa = 0.05; alfa <= 1.2001; alfa += 0.05) {
        const StripSums sums = Integrate(alfa, r2, r1, r2 - as, alfa1Fc, fy, As);
        const double scale = alfa1Fc * wall + fy * As;
        EXPECT_NEAR(HX_FunAlfa(static_cast<float>(alfa)), N - sums.force, 1e-6 * scale) << alfa;
        const float e0 = 300, aita = 1.1f;
        const double nu = HX_Nu(As, static_cast<float>(alfa), r2, r1, as, aita, e0, alfa1Fc, fy);
        const double momentScale = (alfa1Fc * wall * (r1 + r2) / 2 + fy * As * (r2 - as)) / (aita * e0);
        EXPECT_NEAR(nu, sums.moment / (aita * e0), 1e-6 * momentScale) << alfa;
    }
}

TEST(CrColumnVariantRing, ThinWallConcreteMomentPinned) {
    // The code's form takes the wall at its mean radius; the exact annulus
    // carries (4/3)(1 + k + k²)/(1 + k)² times its moment.
    const double k = 0.6;
    const double ratio = 4.0 / 3 * (1 + k + k * k) / ((1 + k) * (1 + k));
    EXPECT_NEAR(ratio, 1.0208, 1e-4);
    EXPECT_NEAR(ExactAnnulusOverThinWall(500, 300, 0.4), ratio, 1e-5);
}

// The axial capacity at the eccentricity of a ring with total area As, by
// the test's own root of the strip force.
double RingCapacity(double As, double n, double r2, double r1, double as, double aita, double e0, double alfa1Fc,
                    double fy) {
    double lo = 0, hi = 1.5;
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        if (n - Integrate(mid, r2, r1, r2 - as, alfa1Fc, fy, As).force > 0)
            lo = mid;
        else
            hi = mid;
    }
    return Integrate(lo, r2, r1, r2 - as, alfa1Fc, fy, As).moment / (aita * e0);
}

TEST(CrColumnVariantRing, DesignIsTheLeastSufficientArea) {
    struct Case {
        double nKN, mKNm;
    };
    for (const Case c : {Case{3000, 1500}, Case{5000, 1200}, Case{1500, 2000}}) {
        PJ_COLUMN_HX_GangGong2011 ring;
        col98test::Prepare(ring, {}, 0.002f);
        ring.set_value(static_cast<float>(c.mKNm * 1e6), 0, 0, 0, static_cast<float>(-c.nKN * 1e3), 1000, 600, 4000,
                       0, 1, 2, 1, COLUMNJM_HX, 0);
        double As = 0;
        ring.HX_PianLaYa(1000, 600, 4000, c.mKNm * 1e6, -c.nKN * 1e3, &As);
        const double n = c.nKN * 1e3;
        const double e0 = c.mKNm * 1e6 / n;
        const double aita = ring.aitaRound;
        const double fc = ring.Get_Alfa1() * ring.fc;
        EXPECT_LE(n, RingCapacity(As, n, 500, 300, 40, aita, e0, fc, ring.fy) * (1 + 1e-5)) << c.nKN;
        EXPECT_GT(n, RingCapacity(As - 1, n, 500, 300, 40, aita, e0, fc, ring.fy)) << c.nKN;
    }
}

TEST(CrColumnVariantRing, TensionGetsTheRawMinimum) {
    PJ_COLUMN_HX_GangGong2011 ring;
    col98test::Prepare(ring, {}, 0.002f);
    ring.set_value(5e8f, 0, 0, 0, 1e6f, 1000, 600, 4000, 0, 1, 2, 1, COLUMNJM_HX, 0);
    ring.PianLaYa();
    float area = 0;
    ring.Get_JMArea(COLUMNJM_HX, area);
    EXPECT_NEAR(ring.As, area * ring.rouMinInput, 1e-6 * area);
    EXPECT_EQ(ring.varWan["Zhu.Wan.bGouZao_All"], "1");
}

TEST(CrColumnVariantRing, AxialCompressionByTheRingsStability) {
    PJ_COLUMN_HX_GangGong2011 ring;
    col98test::Prepare(ring, {}, 0.002f);
    // l0/i = 4000/291.55 is below the table's first point: φ = 1.
    ring.set_value(0, 0, 0, 0, -10e6f, 1000, 600, 4000, 0, 1, 2, 1, COLUMNJM_HX, 0);
    ring.PianLaYa();
    const double A = kPi / 4 * (1e6 - 3.6e5);
    EXPECT_NEAR(ring.As, (10e6 / 0.9 - ring.fc * A) / ring.fy1, 0.5);
    EXPECT_EQ(ring.varWan["Zhu.Wan.Fai"], "1.00");
}

TEST(CrColumnVariantRing, InputChecksAndTheirFallbacks) {
    PJ_COLUMN_HX_GangGong2011 ring;
    col98test::Prepare(ring);
    col98test::Reset();
    ring.set_value(0, 0, 0, 0, -1e6f, 1000, 0, 0, 0, 1, 9, 1, COLUMNJM_HX, 0);
    const auto messages = col98test::Reported();
    EXPECT_EQ(col98test::Count(messages, 210, "柱计算长度错误 !"), 1);
    EXPECT_EQ(col98test::Count(messages, 210, "柱配筋时截面尺寸错误 !"), 1);
    EXPECT_EQ(col98test::Count(messages, 210, "柱配筋时 as 错误 !"), 1);
    EXPECT_EQ(ring.l0, 3000);
    EXPECT_EQ(ring.jkb, 3.0f);
    EXPECT_EQ(ring.as, 0);
    EXPECT_EQ(ring.D, 1000);  // the diameters are kept
}

TEST(CrColumnVariantRing, WhichBodyRuns) {
    PJ_COLUMN_HX_GangGong2011 ring;
    col98test::Prepare(ring, {}, 0.002f);
    ring.set_value(0, 0, 0, 0, -1e6f, 1000, 600, 4000, 0, 1, 2, 1, COLUMNJM_HX, 0);
    PJ_COLUMN_GangGong98& base = ring;
    float area = 0;
    base.Get_JMArea(COLUMNJM_HX, area);
    EXPECT_NEAR(area, 502654.8, 0.1);
    float i = 0;
    base.JiSuan_i(0, 0, 1000, i);
    EXPECT_NEAR(i, 291.55, 0.01);
    base.PianLaYa();
    EXPECT_NEAR(ring.As, area * ring.rou_min_all, 1e-3 * area);  // light axial load: the axial minimum
}

}  // namespace col_variant_ring_test
