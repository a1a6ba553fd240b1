// I sections with unsymmetric bars: every force case's As, A's and depth
// against the force and moment equilibrium of its stress block, built
// here from the section's rectangles; the textbook unsymmetric rectangle;
// the constructive rules.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_variants.h>

#include "columni/col_i_support.h"

namespace col_variant_unsym_test {

using colitest::Shape;

// Distance of the bars from their face in mm, then the strengths in N/mm². The expected
// equilibrium uses kFc, so it must equal the concrete strength the rules are prepared with.
constexpr double kAs = 40, kFc = 14.3, kFy = 300;

void Prepared(PJ_COLUMN_I_FeiDuiCheng_GangGong2011& rules, const Shape& s, double nKN, double mKNm, double l0,
              double fy = kFy) {
    colitest::Prepare(rules, s, nKN, mKNm, l0, fy, 0.002f);
}

// The concrete of a compressed depth x from the compressed edge: its force
// and its moment about the tension steel.
colitest::Block Concrete(const Shape& s, double x) { return colitest::Concrete(s, x, kFc, s.h - kAs); }

// Residuals of both equilibria, relative to N·e, for As, A's and N
// (tension positive); the depth is found from the force equation, the
// stress of As (tension positive) follows the depth.
struct Residuals {
    // The force residual is divided by |N| and the moment residual by |N|·e, so both are plain
    // ratios; x stays in mm.
    double force, moment, x;
};
// Solves the force equation for x with the given steel, then puts that x into the moment equation.
// A wrong As shifts x and so shows up in the moment, although As has no lever arm there. aitaEi is
// used only in compression.
Residuals Equilibrium(const Shape& s, double N, double M, double aitaEi, double As, double As1, double ksiB,
                      double beta) {
    const double h0 = s.h - kAs;
    const bool tension = N > 0;
    // Distance from the force to the tension steel. For 200 kN and 700 kN·m at h = 800, M/N is
    // about 3500 mm, less 360 gives 3140 mm.
    const double e = tension ? M / N - (s.h / 2 - kAs) : aitaEi + s.h / 2 - kAs;
    // Stress of As: fy up to ξb, then linear through zero at ξ = β, and held at −fy from ξ = 2β −
    // ξb on.
    const auto stressAs = [&](double x) {
        if (tension) return kFy;
        const double ksi = x / h0;
        if (ksi <= ksiB) return kFy;
        return std::clamp(kFy * (ksi - beta) / (ksiB - beta), -kFy, kFy);
    };
    // Compression positive: concrete + A's − As·σs = −N.
    const auto force = [&](double x) { return Concrete(s, x).force + kFy * As1 - stressAs(x) * As + N; };
    // The force grows with x, as the concrete gains area and As loses tension, so halving [0, h]
    // closes in on the root. If there is none in that range, x ends at a bound and the force
    // residual stays away from zero.
    double lo = 0, hi = s.h;
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        (force(mid) > 0 ? hi : lo) = mid;
    }
    const double x = (lo + hi) / 2;
    const double n = std::fabs(N);
    return {force(x) / n, (n * e - Concrete(s, x).moment - kFy * As1 * (h0 - kAs)) / (n * e), x};
}

TEST(CrColumnVariantUnsym, EveryBranchBalances) {
    // After b and h come width and thickness of the tension flange, then of the compression
    // flange.
    const Shape thin{200, 800, 600, 120, 600, 120};
    const Shape thickTop{200, 800, 600, 60, 600, 700};     // ξb·h0 within the compression flange
    const Shape thickBottom{200, 800, 600, 500, 600, 120};  // ξb·h0 past the web
    struct Case {
        const char* name;
        Shape shape;
        double nKN, mKNm;
        const char* type;
        // The residuals take A's at full yield, which the usual rule allows only from x = 2as = 80
        // mm on. The thickBottom cases ask for 300 = 800 − 500, where the tension flange begins.
        double deeperThan = 2 * kAs;  // the depth the block passes
    };
    const Case cases[] = {
        {"tension, compression flange", thin, 200, 700, "大偏拉"},
        {"tension, web", thin, 200, 2000, "大偏拉"},
        {"tension, thick compression flange", thickTop, 100, 1200, "大偏拉"},
        {"tension, tension flange", thickBottom, 100, 1500, "大偏拉", 300},
        {"small tension", thin, 2000, 200, "小偏拉"},
        {"compression, thick compression flange", thickTop, -4500, 1500, "大偏压"},
        {"compression, web", thin, -2500, 700, "大偏压"},
        {"compression, tension flange", thickBottom, -1000, 1500, "大偏压", 300},
        {"small compression, compression flange", thickTop, -4500, 700, "小偏压"},
        {"small compression, web", thin, -2500, 500, "小偏压"},
        {"small compression, tension flange", thin, -3500, 500, "小偏压"},
    };
    for (const Case& c : cases) {
        PJ_COLUMN_I_FeiDuiCheng_GangGong2011 rules;
        // A length of 2000 keeps the members short enough that the expected eccentricity below
        // needs no magnifier.
        Prepared(rules, c.shape, c.nKN, c.mKNm, 2000);
        double As = -1, As1 = -1;
        rules.Dan_PianLaYa(c.shape.b, c.shape.h, 2000, c.mKNm * 1e6, c.nKN * 1e3, &As, &As1);
        EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], c.type) << c.name;
        // The expected values use the force moved 1 N away from zero, 2000 kN as 2000001 N. That
        // is 5e-7 of the force, far more than the 1e-9 tolerance of the small-tension checks.
        const double N = c.nKN * 1e3 + (c.nKN >= 0 ? 1 : -1);
        const double M = c.mKNm * 1e6;
        // Initial eccentricity: M/|N| plus the larger of h/30 and 20 mm, here 800/30 = 26.7 mm.
        const double aitaEi = M / std::fabs(N) + std::max(c.shape.h / 30, 20.0);
        if (std::string(c.type) == "小偏拉") {
            // Both faces yield in tension: the couples about either face.
            const double E = c.shape.h / 2 - kAs, e0 = M / N, lever = c.shape.h - 2 * kAs;
            // With N = 2000 kN, E = 360, e0 = 100 and a lever of 720 mm, As is about 4259 mm² and
            // A's about 2407 mm².
            EXPECT_NEAR(As * kFy * lever, N * (E + e0), 1e-9 * N * E) << c.name;
            EXPECT_NEAR(As1 * kFy * lever, N * (E - e0), 1e-9 * N * E) << c.name;
            // No concrete is compressed here, so there is no depth for Equilibrium to find.
            continue;
        }
        const Residuals r = Equilibrium(c.shape, N, M, aitaEi, As, As1, rules.csi_b, rules.beta1);
        EXPECT_GT(r.x, c.deeperThan) << c.name;
        EXPECT_NEAR(r.force, 0, 1e-6) << c.name;
        EXPECT_NEAR(r.moment, 0, 1e-6) << c.name;
    }
}

// Flanges as wide as the web leave a plain rectangle, so the flange thickness of 100 must have no
// effect.
TEST(CrColumnVariantUnsym, EqualFlangesGiveTheTextbookRectangle) {
    // Large-eccentric compression of a 400 × 600 rectangle at ξ = ξb.
    const Shape rect{400, 600, 400, 100, 400, 100};
    PJ_COLUMN_I_FeiDuiCheng_GangGong2011 rules;
    Prepared(rules, rect, -1500, 900, 3000);
    double As = 0, As1 = 0;
    rules.Dan_PianLaYa(400, 600, 3000, 9e8, -1.5e6, &As, &As1);
    const double N = 1.5e6 + 1, h0 = 560, ksiB = rules.csi_b;
    // About 600 + 20 + 260 = 880 mm; h/30 is exactly the 20 mm floor at h = 600.
    const double e = 9e8 / N + 20 + 300 - 40;
    // With the depth fixed at ξb·h0, moments about the tension steel give A's alone; the force
    // equation then gives As.
    const double expected1 = (N * e - kFc * 400 * h0 * h0 * ksiB * (1 - ksiB / 2)) / (kFy * (h0 - 40));
    const double expected = (kFc * 400 * ksiB * h0 + kFy * expected1 - N) / kFy;
    // A negative A's would mean that this depth does not apply, and would make the tolerance below
    // negative.
    ASSERT_GT(expected1, 0);
    EXPECT_NEAR(As1, expected1, 1e-6 * expected1);
    EXPECT_NEAR(As, expected, 1e-6 * expected);
}

// Zero force belongs to the tension side, and the moment alone must still call for steel.
TEST(CrColumnVariantUnsym, ZeroForceDesignsAsTension) {
    const Shape thin{200, 800, 600, 120, 600, 120};
    PJ_COLUMN_I_FeiDuiCheng_GangGong2011 rules;
    Prepared(rules, thin, 0, 500, 4000);
    double As = 0, As1 = 0;
    rules.Dan_PianLaYa(200, 800, 4000, 5e8, 0, &As, &As1);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "大偏拉");
    EXPECT_GT(As, 0);
}

TEST(CrColumnVariantUnsym, ShortMembersTakeNoMagnifier) {
    const Shape thin{200, 800, 600, 120, 600, 120};
    const double A = 200 * 800 + 2 * 400 * 120;
    const double Ix = 200.0 * 800 * 800 * 800 / 12 + 2 * (400.0 * 120 * 120 * 120 / 12 + 400 * 120 * 340.0 * 340);
    // One millimetre below the limit of 17.5 radii of gyration: i is about 277.7 mm, so l0 is
    // about 4859 mm. Its steel must equal that of a 100 mm member, for which slenderness plays no
    // part.
    const double l0Short = 17.5 * std::sqrt(Ix / A) - 1;
    double areas[2][2];
    for (int k = 0; k < 2; ++k) {
        PJ_COLUMN_I_FeiDuiCheng_GangGong2011 rules;
        const double l0 = k == 0 ? l0Short : 100;
        Prepared(rules, thin, -1500, 1200, l0);
        rules.Dan_PianLaYa(200, 800, l0, 1.2e9, -1.5e6, &areas[k][0], &areas[k][1]);
    }
    EXPECT_NEAR(areas[0][0], areas[1][0], 1e-9 * areas[1][0]);
    EXPECT_NEAR(areas[0][1], areas[1][1], 1e-9 * areas[1][1]);
}

TEST(CrColumnVariantUnsym, SmallTensionCapsTheSteelAndRestoresIt) {
    const Shape thin{200, 800, 600, 120, 600, 120};
    PJ_COLUMN_I_FeiDuiCheng_GangGong2011 rules;
    Prepared(rules, thin, 2000, 200, 4000, 360);
    double As = 0, As1 = 0;
    rules.Dan_PianLaYa(200, 800, 4000, 2e8, 2e6, &As, &As1);
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.LaYaType"],
              "小偏心受拉，e`0~=100 < h/2-as=360mm，fy=360>300N/mm^2~，按fy=310N/mm^2~计算。");
    const double N = 2e6 + 1;
    // The capped strength of 310 sets the area: 2000001·460/(310·720), about 4122 mm².
    EXPECT_NEAR(As, N * (360 + 2e8 / N) / (310 * 720), 1e-6);
    // The cap holds only within the call; a value left at 310 would carry over into later designs
    // on the same object.
    EXPECT_EQ(rules.fy, 360);
}

TEST(CrColumnVariantUnsym, ConstructiveRulesNeverLowerAFace) {
    const Shape thin{200, 800, 600, 120, 600, 120};
    PJ_COLUMN_I_FeiDuiCheng_GangGong2011 rules;
    Prepared(rules, thin, -3500, 2000, 4000);
    // The whole-section minimum 0.07·A exceeds As + A's and its half lies
    // between them.
    rules.rouMinInput = 0.07f;
    // A is 256000 mm², so the minimum is 17920 mm² in all and 8960 mm² for each face.
    const double A = 200 * 800 + 2 * 400 * 120;
    double As = 0, As1 = 0;
    rules.Dan_PianLaYa(200, 800, 4000, 2e9, -3.5e6, &As, &As1);
    const double half = 0.07f * A / 2;
    // These two conditions make the case meaningful: only with the half between the two areas does
    // one face get raised while the other must keep its larger calculated steel.
    ASSERT_LT(As, half);
    ASSERT_GT(As1, half);
    PJ_COLUMN_GangGong2011& base = rules;
    base.PianLaYa();
    EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZao_All"], "1");
    EXPECT_NEAR(rules.Asx, half, 1e-6 * half);
    EXPECT_NEAR(rules.As_ya, As1, 1e-6 * As1);
}

TEST(CrColumnVariantUnsym, WhichBodyRuns) {
    const Shape thin{200, 800, 600, 120, 600, 120};
    PJ_COLUMN_I_FeiDuiCheng_GangGong2011 rules;
    Prepared(rules, thin, -1500, 1200, 4000);
    PJ_COLUMN_GangGong2011& base = rules;
    // Negative start values keep a face that the call never writes apart from a calculated one.
    double As = -1, As1 = -1;
    base.Dan_PianLaYa(200, 800, 4000, 1.2e9, -1.5e6, &As, &As1);
    EXPECT_GT(As1, 0);  // the compression face: only the unsymmetric form writes it
    EXPECT_NE(As, As1);
    base.PianLaYa();
    // The full design keeps the larger of the calculated A's and the minimum for one face, taken
    // on the whole I-section area.
    EXPECT_DOUBLE_EQ(rules.As_ya, std::max(As1, rules.rou_min_one * (200 * 800 + 2 * 400 * 120.0)));
}

}  // namespace col_variant_unsym_test
