// The equation systems of I sections: every root of the design and check
// cubics with its second unknown satisfies the force and moment equations
// written here from the zone table (flange T, web W, tension flange B,
// whole section F); flanges as wide as the web give the rectangle's roots;
// the Newton residuals reduce to the rectangle's.

#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_i.h>

#include "columnrules/col98_support.h"

namespace col_i_equations_test {

// Sets the shared materials and, for the prestressed case, tendon data that agree with each other:
// 1395 − 200 leaves 1195, and 1195 less the compressive strength 400 is the 795 in sigmaP0Fpy. The
// tests below write 1195 and 795 out again, so a change here has to be repeated there.
void Prepared(PJ_COLUMN_I_GangGong2011& rules, bool prestressed) {
    if (prestressed) {
        rules.iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
        rules.iZhangLa = 0;
        rules.propP.fy = 1320;
        rules.propP.fy1 = 400;
        rules.propP.Es = 1.95e5f;
        rules.sigma_con = 1395;
        rules.sigma_l = 200;
        rules.ap = rules.ap1 = 60;
        rules.sigmaP0Fpy = 795;
    }
    col98test::Materials m;
    m.fc = 14.3f;
    m.fy = m.fy1 = 360;
    col98test::Prepare(rules, m);
}

// Roots polished on the returned cubic (Cardano's π is truncated), then
// their second unknowns.
std::vector<std::pair<double, double>> Solutions(PJ_COLUMN_I_GangGong2011& rules, PJ_LNEQUATION_TYPE type,
                                                 const double* As, const double* Ap) {
    // GetParam is used in two ways: with a coefficient array it returns the cubic, and with a pair
    // it reads the root in pair[0] and fills pair[1]. The second unknown is therefore worked out
    // only after the root has been polished, or it would carry the root's error.
    std::vector<double> roots;
    std::vector<double> seconds;
    rules.LNEquationsSoveRaphsonAll(roots, seconds, type, As, Ap);
    double c[4] = {0, 0, 0, 0};
    rules.GetParam(type, c, nullptr, As, Ap);
    std::vector<std::pair<double, double>> out;
    for (const double root : roots) {
        double pair[2] = {root, 0};
        // Three Newton steps on the cubic in Horner form. A whole-section type has a linear
        // equation, which the first step already solves exactly. The slope test avoids dividing by
        // zero at a stationary point and keeps the root as it was.
        for (int step = 0; step < 3; ++step) {
            const double x = pair[0];
            const double slope = (3 * c[0] * x + 2 * c[1]) * x + c[2];
            if (slope != 0) pair[0] = x - (((c[0] * x + c[1]) * x + c[2]) * x + c[3]) / slope;
        }
        rules.GetParam(type, nullptr, pair, As, Ap);
        out.emplace_back(pair[0], pair[1]);
    }
    return out;
}

// Draws random sections, solves each equation type and puts every root with its second unknown
// back into equilibrium sums built independently of the rules class. The fixed seed makes the
// draws repeatable. Odd trials are prestressed, even ones have bars only.
TEST(ColISectionEquations, CubicsSatisfyTheZoneEquations) {
    std::mt19937 random(2011);
    std::uniform_real_distribution<double> unit(0, 1);
    int seen = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const bool prestressed = trial % 2 == 1;
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, prestressed);
        // Sizes are floats in the member; the test works in doubles.
        const double b = static_cast<float>(150 + 200 * unit(random));
        // The ranges keep a real web: h is at least 600 and the two flanges together stay within
        // 360. Both flange widths start from b, so an outstand is never negative.
        const double h = static_cast<float>(600 + 800 * unit(random));
        const double bfYa = static_cast<float>(b + 500 * unit(random));
        const double hfYa = static_cast<float>(80 + 100 * unit(random));
        const double bfLa = static_cast<float>(b + 500 * unit(random));
        const double hfLa = static_cast<float>(80 + 100 * unit(random));
        const double moment = 1e8 + 5e8 * unit(random), force = -(5e5 + 4e6 * unit(random));
        rules.set_value(static_cast<float>(moment), 0, 0, 0, static_cast<float>(force), static_cast<float>(b),
                        static_cast<float>(h),
                        static_cast<float>(bfLa), static_cast<float>(hfLa), static_cast<float>(bfYa),
                        static_cast<float>(hfYa), 4000,
                        COLUMNJM_JX, 0);
        // Sets the eccentricity directly, so the moment equation rests on N·e and not on the
        // moment given to set_value.
        rules.e = 100 + 800 * unit(random);
        const double As = 500 + 3000 * unit(random);
        const double Ap = prestressed ? 300 + 1000 * unit(random) : 0;
        const double* ApIn = prestressed ? &Ap : nullptr;

        // Strengths and the force are read back from the member, so that both sides of the
        // comparison carry the same float rounding.
        const double A1 = rules.fc;
        const double beta1 = rules.Get_Beta1();
        const double ksiB = rules.csi_b;
        const double n = std::fabs(rules.N);
        const double Me = n * rules.e;
        const double sigmaP0 = 1195;
        const double a = prestressed ? 60 : 40;
        const double h0 = h - a;
        const double aComp = prestressed ? 60 : 40;
        const double f = prestressed ? 1320 : 360;
        // Stress of the steel at the compressed edge, tension positive. Bars yield in compression
        // at −360, while tendons still pull with 1195 − 400 = 795. Subtracting sComp·A in the
        // force sum thus adds resistance for bars and takes it away for tendons.
        const double sComp = prestressed ? 795 : -360;
        const double s0 = prestressed ? sigmaP0 : 0;
        const double farYield = prestressed ? -(400 - sigmaP0) : -360;
        // Slope of the far steel's stress over x/h0. The line passes through s0 at β1 and reaches
        // full strength at ξb: 0 and 360 for bars, 1195 and 1320 for tendons. Halfway between the
        // two depths the bars are at 180.
        const double k = (prestressed ? 1320 - sigmaP0 : 360) / (ksiB - beta1);
        // Centroid of bars and tendons from the tension edge. Without tendons it is 40, and since
        // As is at least 500 the divisor cannot be zero.
        const double ac = (40 * As + 60 * Ap) / (As + Ap);
        const double ks = 360 / (ksiB - beta1);
        const double kp = (1320 - sigmaP0) / (ksiB - beta1);
        const double S = 795;
        const double area = b * h + (bfYa - b) * hfYa + (bfLa - b) * hfLa;

        enum { W, B, F };
        // Ac and Sc about the tension steel, the tension flange's lever
        // from aT.
        const auto Ac = [&](int zone, double x) {
            const double top = (bfYa - b) * hfYa;
            if (zone == W) return b * x + top;
            // The tension flange's outstand counts only over the depth x − (h − hfLa) that the
            // block has entered. With h = 800, hfLa = 120 and x = 700 that is 20. At x = h the
            // expression equals the whole area, so zones B and F meet without a jump.
            if (zone == B) return b * x + top + (bfLa - b) * (x + hfLa - h);
            return area;
        };
        // d and aT are separate arguments because they need not add up to h: the whole-section
        // check passes h0 together with ac, and these differ from a matching pair when bars and
        // tendons are both present.
        const auto Sc = [&](int zone, double x, double aT, double d) {
            const double top = (bfYa - b) * hfYa * (d - hfYa / 2);
            if (zone == F) return b * h * (d - h / 2) + top + (bfLa - b) * hfLa * (hfLa / 2 - aT);
            double value = b * x * (d - x / 2) + top;
            if (zone == B) {
                const double m = x + hfLa - h;
                // The strip's centre lies hfLa − m/2 from the tension edge, and aT less than that
                // from the steel. For hfLa = 120, aT = 40 and m = 20 the lever is 70.
                value += (bfLa - b) * m * (hfLa - aT - m / 2);
            }
            return value;
        };
        // Relies on the enumerators being consecutive, with the design types ahead of the check
        // types. A type inserted in this range is tested too, and falls into zone B unless the
        // choice below names it.
        for (int type = LNEQ_I_DA_WEB; type <= LNEQ_I_XIAO_CHECK_H_XU; ++type) {
            const auto t = static_cast<PJ_LNEQUATION_TYPE>(type);
            const bool check = t >= LNEQ_I_DA_CHECK_WEB;
            const int zone = (t == LNEQ_I_DA_WEB || t == LNEQ_I_XIAO_WEB || t == LNEQ_I_DA_CHECK_WEB ||
                              t == LNEQ_I_XIAO_CHECK_WEB)
                                 ? W
                             : (t == LNEQ_I_XIAO_H_XU || t == LNEQ_I_XIAO_CHECK_H_XU) ? F
                                                                                       : B;
            const auto solutions = Solutions(rules, t, check ? &As : nullptr, check ? ApIn : nullptr);
            if (t == LNEQ_I_XIAO_H_XU || t == LNEQ_I_XIAO_CHECK_H_XU) EXPECT_EQ(solutions.size(), 1u);
            // Roots are not filtered by zone. The sums are polynomials in x, so a root outside its
            // zone has to satisfy them as well.
            for (const auto& [x, second] : solutions) {
                ++seen;
                double force = 0;
                double moment = 0;
                double scale = 0;
                if (!check) {
                    // In design the second unknown is the area of one face, the same on both
                    // sides. The moment is taken about the far steel, so its stress enters the
                    // force sum only.
                    const double A = second;
                    const double stress = (t == LNEQ_I_DA_WEB || t == LNEQ_I_DA_BOTTOM) ? f
                                          : t == LNEQ_I_XIAO_XU_H                   ? farYield
                                                                                    : s0 + k * (x / h0 - beta1);
                    force = A1 * Ac(zone, x) - sComp * A - stress * A - n;
                    moment = A1 * Sc(zone, x, a, h0) - sComp * A * (h0 - aComp) - Me;
                    scale = n + std::fabs(A1 * Ac(zone, x)) + std::fabs(A) * 2000 + Me + 1;
                } else {
                    // In a check the steel is given and the second unknown is the force Nu. Bars
                    // and tendons keep their own stresses and their own levers, d − 40 and d − 60.
                    const double Nu = second;
                    // The given steel's depth; the member's for the whole
                    // section.
                    const double d = zone == F ? h0 : h - ac;
                    double far = 0;
                    if (t == LNEQ_I_DA_CHECK_WEB || t == LNEQ_I_DA_CHECK_BOTTOM)
                        far = 360 * As + 1320 * Ap;
                    else if (t == LNEQ_I_XIAO_CHECK_XU_H)
                        far = -360 * As - (400 - sigmaP0) * Ap;
                    else
                        far = ks * (x / d - beta1) * As + (sigmaP0 + kp * (x / d - beta1)) * Ap;
                    force = A1 * Ac(zone, x) + 360 * As - S * Ap - far - Nu;
                    moment = A1 * Sc(zone, x, ac, d) + 360 * As * (d - 40) - S * Ap * (d - 60) - Nu * rules.e;
                    scale = std::fabs(Nu) * rules.e + std::fabs(A1 * Ac(zone, x)) * h + 1e6;
                }
                // Residuals are judged relative to the size of the terms that cancel. The check's
                // scale is a moment, hence the division by e for its force residual.
                EXPECT_LT(std::fabs(force), 1e-9 * scale * (check ? 1 / rules.e : 1)) << type << " " << trial;
                EXPECT_LT(std::fabs(moment), 1e-9 * scale * h) << type << " " << trial;
            }
        }
    }
    // Guards against passing with hardly any roots. The two whole-section types supply 120, one
    // each per trial, so the cubics must supply the rest.
    EXPECT_GT(seen, 300);
}

TEST(ColISectionEquations, FlangesAsWideAsTheWebGiveTheRectangle) {
    for (const bool prestressed : {false, true}) {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, prestressed);
        // The rectangle's small-eccentric check takes one lever for bars and
        // tendons; with the tendons at the bars' distance the two agree.
        rules.ap = rules.ap1 = 40;
        rules.set_value(3e8f, 0, 0, 0, -8e5f, 400, 600, 400, 100, 400, 100, 3000, COLUMNJM_JX, 0);
        rules.e = 635;
        const double As = 1200;
        const double Ap = 500;
        const double* ApIn = prestressed ? &Ap : nullptr;
        const struct {
            PJ_LNEQUATION_TYPE i, rect;
            bool check;
        } pairs[] = {{LNEQ_I_DA_WEB, LNEQ_JX_DA, false},          {LNEQ_I_DA_BOTTOM, LNEQ_JX_DA, false},
                     {LNEQ_I_XIAO_WEB, LNEQ_JX_XIAO, false},      {LNEQ_I_XIAO_BOTTOM, LNEQ_JX_XIAO, false},
                     {LNEQ_I_DA_CHECK_WEB, LNEQ_JX_DA_CHECK, true}, {LNEQ_I_DA_CHECK_BOTTOM, LNEQ_JX_DA_CHECK, true},
                     {LNEQ_I_XIAO_CHECK_WEB, LNEQ_JX_XIAO_CHECK, true},
                     {LNEQ_I_XIAO_CHECK_BOTTOM, LNEQ_JX_XIAO_CHECK, true}};
        for (const auto& p : pairs) {
            const double* as = p.check ? &As : nullptr;
            const double* ap = p.check ? ApIn : nullptr;
            const auto mine = Solutions(rules, p.i, as, ap);
            const auto rect = Solutions(rules, p.rect, as, ap);
            ASSERT_EQ(mine.size(), rect.size()) << p.i;
            for (std::size_t k = 0; k < mine.size(); ++k) {
                EXPECT_NEAR(mine[k].first, rect[k].first, 1e-6 * (std::fabs(rect[k].first) + 1)) << p.i;
                EXPECT_NEAR(mine[k].second, rect[k].second, 1e-6 * (std::fabs(rect[k].second) + 1)) << p.i;
            }
        }
        // Starting from 9 shows that the zeros are really written. The cubic and quadratic terms
        // vanish because the compressed area no longer depends on x.
        double c[4] = {9, 9, 9, 9};
        rules.GetParam(LNEQ_I_XIAO_H_XU, c, nullptr, nullptr, nullptr);
        EXPECT_EQ(c[0], 0);
        EXPECT_EQ(c[1], 0);
        EXPECT_EQ(c[2], -1);
    }
}

TEST(ColISectionEquations, NewtonResidualsAndDispatch) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules, false);
    // Pure bending on flanges as wide as the web: the rectangle's residuals.
    rules.set_value(2e8f, 0, 0, 0, 0, 400, 600, 400, 100, 400, 100, 3000, COLUMNJM_JX, 0);
    // Trial values, not a solution: x = 120 with an area of 900. The residuals are nonzero in
    // general and only have to agree, the force more tightly than the moment.
    double u[2] = {120, 900};
    double mine[2] = {0, 0};
    double rect[2] = {0, 0};
    rules.GetEquation(LNEQ_I_DA_WEB, u, mine, nullptr, nullptr);
    rules.GetEquation(LNEQ_JX_DA, u, rect, nullptr, nullptr);
    EXPECT_NEAR(mine[0], rect[0], 1e-6);
    EXPECT_NEAR(mine[1], rect[1], 1e-3);
    const double As = 1500;
    double v[2] = {80, 0};
    rules.GetEquation(LNEQ_I_DA_CHECK_BOTTOM, v, mine, &As, nullptr);
    rules.GetEquation(LNEQ_JX_DA_CHECK, v, rect, &As, nullptr);
    EXPECT_NEAR(mine[0], rect[0], 1e-6);
    // Zone T of the tension design needs tendons; bars leave F alone.
    double w[1] = {100};
    // The 7s are markers: a residual that had been written would replace them.
    double untouched[2] = {7, 7};
    rules.GetEquation(LNEQ_I_LA_FLANGE, w, untouched, nullptr, nullptr);
    EXPECT_EQ(untouched[0], 7);

    // Through the base class the I dispatchers forward the rectangle's
    // types and answer the I types.
    PJ_COLUMN_GangGong2011& base = rules;
    rules.set_value(3e8f, 0, 0, 0, -8e5f, 200, 800, 600, 120, 600, 120, 3000, COLUMNJM_JX, 0);
    rules.e = 700;
    PJ_COLUMN_GangGong2011 plain;
    col98test::Materials m;
    m.fc = 14.3f;
    m.fy = m.fy1 = 360;
    col98test::Prepare(plain, m);
    plain.set_value(3e8f, 0, 0, 0, -8e5f, 200, 800, 0, 3000, 0, 1, 2, 1, COLUMNJM_JX, 0);
    plain.e = 700;
    double viaBase[4] = {0, 0, 0, 0};
    double rectangle[4] = {0, 0, 0, 0};
    base.GetParam(LNEQ_JX_DA, viaBase, nullptr, nullptr, nullptr);
    plain.GetParam(LNEQ_JX_DA, rectangle, nullptr, nullptr, nullptr);
    // The flanged member must give the plain one's coefficients despite its 600 × 120 flanges,
    // since a rectangle type uses b and h alone.
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(viaBase[k], rectangle[k]) << k;
    double flanged[4] = {0, 0, 0, 0};
    // Here the outstand carries 400·120·14.3 = 686 400 N of the 800 000 N applied, so the
    // coefficients differ clearly. Only the difference is tested, not its size.
    base.GetParam(LNEQ_I_DA_WEB, flanged, nullptr, nullptr, nullptr);
    // The flange outstand adds (b′f − b)·h′f·fc to the constant force term.
    EXPECT_NE(flanged[3], rectangle[3]);
}

}  // namespace col_i_equations_test
