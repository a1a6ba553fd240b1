// Eccentric tension of I sections: bars only get the text, tendons are
// designed by the zone the compression reaches (closed forms of the flange
// and the web) with the compression-side tendons chosen first.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_i.h>

#include "columni/col_i_support.h"

namespace col_i_tension_test {

using colitest::Shape;

const Shape kThin{200, 800, 600, 120, 600, 120};

// Tendons with σp0 = 300 below f′py = 400 (σ′p0 − f′py = −100), set
// before Ini so that ξb is theirs.
void Prepared(PJ_COLUMN_I_GangGong2011& rules, bool prestressed, double nKN, double mKNm, const Shape& s = kThin) {
    if (prestressed) {
        rules.iYYLCase = PJ_COLUMN_GangGong2011::kPrestressed;
        rules.iZhangLa = 0;
        rules.propP.fy = 1320;
        rules.propP.fy1 = 400;
        rules.propP.Es = 1.95e5f;
        rules.sigma_con = 500;
        rules.sigma_l = 200;
        rules.ap = rules.ap1 = 60;
        rules.sigmaP0Fpy = -100;
    }
    colitest::Prepare(rules, s, nKN, mKNm);
}

TEST(ColISectionTension, BarsGetTheTextOnly) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules, false, 500, 400);
    double As = -1;
    rules.Dan_PianLa(800, 4e8, 5e5, &As, nullptr);
    EXPECT_EQ(As, -1);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "对称配筋不区分大小偏拉");
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.LaYaType"], "对称配筋不区分大小偏拉");
}

TEST(ColISectionTension, TendonsByTheZoneOfCompression) {
    const double A1 = 14.3f;
    const double h0 = 740;
    // Compression in the flange within 2a′p: the couple about the tension
    // tendons.
    {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, true, 500, 400);
        double Ap = 0;
        rules.Dan_PianLa(800, 4e8, 5e5, nullptr, &Ap);
        const double shifted = 5e5 + 0.01;
        const double e0 = 4e8 / shifted;
        const double e = e0 - 340;
        const double x = h0 - std::sqrt(h0 * h0 - 2 * 5e5 * e / (A1 * 600));
        EXPECT_LT(x, 120);
        EXPECT_NEAR(rules.capacityDocs.front().m_dValue, x, 1e-4);
        EXPECT_EQ(rules.Ap_ya, 0);
        const double eComp = 400 + e0 - 60;
        EXPECT_NEAR(Ap, shifted * eComp / (1320 * (740 - 60)), 1e-6);
        EXPECT_EQ(rules.capacityDocs.back().m_nType, FORMULA_JX_DAPIANLA_YES);
        EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "大偏拉");
        EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.LaYaType"].find("dh/2"), std::string::npos);
        EXPECT_NE(rules.varWan["Zhu.Wan.RTF.LaYaType"].find(" h/2-a`p~=340mm。"), std::string::npos);
    }
    // Compression into the web: Ap_ya from the balanced depth, x from the
    // web's moment equation, Ap from the force equation.
    {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, true, 500, 1500);
        double Ap = 0;
        rules.Dan_PianLa(800, 1.5e9, 5e5, nullptr, &Ap);
        const double shifted = 5e5 + 0.01;
        const double e = 1.5e9 / shifted - 340;
        const double ksiB = rules.csi_b;
        const double top = 400.0 * 120 * (h0 - 60);
        const double T = shifted * e - A1 * (h0 * h0 * 200 * ksiB * (1 - ksiB / 2) + top);
        const double apYa = std::max(0.0, T / ((h0 - 60) * 100));
        EXPECT_NEAR(rules.Ap_ya, apYa, 1e-6 * apYa + 1e-9);
        // A1·(b·x(h0 − x/2) + top) = N·e + S·Ap_ya·(h0 − a′p), with the
        // unshifted N in the residual.
        const double target = (5e5 * e - 100 * apYa * (h0 - 60)) / A1 - top;
        const double x = h0 - std::sqrt(h0 * h0 - 2 * target / 200);
        ASSERT_GT(x, 120.0);
        const double expected = std::max(0.0, (shifted + 100 * apYa + A1 * (200 * x + 400.0 * 120)) / 1320);
        EXPECT_NEAR(Ap, expected, 1e-3);
        EXPECT_EQ(rules.capacityDocs.back().m_nType, FORMULA_I_DAPIANLA_FUBAN_NO);
        EXPECT_EQ(rules.h, 800);
        EXPECT_FLOAT_EQ(rules.N, 5e5f);
    }
    // A vanishing tension is shifted away from zero: e′ = h/2 + |M/(N − 0.01)| − a′p.
    {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, true, 0, 1);
        double Ap = 0;
        rules.Dan_PianLa(800, 1e3, -5e-8, nullptr, &Ap);
        EXPECT_NEAR(rules.e1, 400 + 1e3 / 0.01000005 - 60, 1);
    }
}

// Pure bending with tendons: the zone trials of the design against the
// stress block, the compression-side tendons at σ′p0 − f′py = −100 adding
// to the concrete: α1·fc·Ac(x) + 100·Ap = fpy·Ap and, about the tension
// tendons, M = α1·fc·Sc(x) + 100·Ap·(h0 − a′p); the check's moment
// capacity agrees.
TEST(ColISectionTension, PureBendingWithTendonsBalancesTheStressBlock) {
    const Shape thickFlanges{200, 800, 600, 200, 600, 200};       // x can pass 2a′p in the flange
    const Shape thickTensionFlange{200, 800, 600, 600, 600, 120};  // the web ends above ξb·h0
    const struct {
        Shape shape;
        double mKNm;
        double zoneFrom;  // the part of the section that holds x
        PJ_FORMULA_TYPE zone;
    } cases[] = {
        {thickFlanges, 980, 120, FORMULA_I_DAPIANYA_TOP},
        {thickFlanges, 1220, 200, FORMULA_I_DAPIANYA_FUBAN},
        {thickTensionFlange, 980, 200, FORMULA_I_DAPIANYA_BOT},
    };
    const double A1 = 14.3f, h0 = 740, lever = 680, fpy = 1320, S = -100;
    for (const auto& c : cases) {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, true, 0, c.mKNm, c.shape);
        const double M = c.mKNm * 1e6;
        const auto tendons = [&](double x) { return colitest::Concrete(c.shape, x, A1, h0).force / (fpy + S); };
        const auto moment = [&](double x) {
            return colitest::Concrete(c.shape, x, A1, h0).moment - S * tendons(x) * lever;
        };
        double lo = 120, hi = rules.csi_b * h0;
        ASSERT_LT(moment(lo), M) << c.mKNm;
        ASSERT_GT(moment(hi), M) << c.mKNm;
        for (int k = 0; k < 200; ++k) {
            const double mid = (lo + hi) / 2;
            (moment(mid) > M ? hi : lo) = mid;
        }
        const double x = (lo + hi) / 2;
        ASSERT_GT(x, c.zoneFrom) << c.mKNm;

        double Ap = 0;
        rules.Dan_PianLaYa(200, 800, 4000, M, 0, nullptr, &Ap);
        EXPECT_NEAR(Ap, tendons(x), 1e-6 * tendons(x)) << c.mKNm;
        bool zoneSeen = false;
        for (const CCapactiyDoc& item : rules.capacityDocs)
            if (item.m_nType == c.zone && item.m_strName == "x" && item.m_bSolved == 1) {
                zoneSeen = true;
                EXPECT_NEAR(item.m_dValue, x, 1e-4) << c.mKNm;
            }
        EXPECT_TRUE(zoneSeen) << c.mKNm;
        EXPECT_EQ(rules.CheckMCapacity(nullptr, &Ap), 1) << c.mKNm;
        EXPECT_NEAR(rules.Mu / M, 1, 1e-6) << c.mKNm;
    }
}

// The tension check of tendons that pull harder about the line of N than
// the whole section's concrete can answer, (fpy − 100)·Ap·e − 100·Ap·(h0 − a′p)
// > α1·fc·(Sc(h) + e·A): no compression depth within h balances them, the
// check reports it and carries nothing.
TEST(ColISectionTension, TensionCheckWhoseZonePassesTheSection) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules, true, 500, 1170);
    const double A1 = 14.3f, h0 = 740, lever = 680, fpy = 1320, S = -100;
    const double Ap = 4500;
    const double e = 1.17e9 / (5e5 + 0.01) - (400 - 60);
    const double pull = (fpy + S) * Ap * e + S * Ap * lever;
    ASSERT_LT(colitest::Concrete(kThin, kThin.h, A1, h0 + e).moment, pull);
    // The web alone, were it deeper than the section, would balance them:
    // the search reaches the tension flange.
    const Shape deepWeb{200, 800 + 2 * e, 200, 0, 600, 120};
    ASSERT_GT(colitest::Concrete(deepWeb, h0 + e, A1, h0 + e).moment, pull);
    col98test::Reset();
    EXPECT_EQ(rules.CheckMCapacity(nullptr, &Ap), 0);
    EXPECT_EQ(col98test::Count(col98test::Reported(), 1, "截面强度不够，修改截面参数后再计算"), 1);
    EXPECT_EQ(rules.Nu, 0);
    EXPECT_EQ(rules.capacityCase, 3);
}

// Eccentric compression with tendons: the designed Ap carries N.
TEST(ColISectionTension, CompressionWithTendonsRoundTrip) {
    for (const double n : {-1000.0, -2000.0}) {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, true, n, 600);
        double Ap = 0;
        rules.Dan_PianLaYa(200, 800, 4000, 6e8, n * 1e3, nullptr, &Ap);
        ASSERT_GT(Ap, 0) << n;
        rules.CheckMCapacity(nullptr, &Ap);
        EXPECT_NEAR(rules.Nu / std::fabs(n * 1e3), 1, 1e-6) << n;
    }
}

}  // namespace col_i_tension_test
