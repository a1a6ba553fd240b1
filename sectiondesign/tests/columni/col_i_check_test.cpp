// Capacity checks of I sections: design → check round trips in the
// flange, the web and against the rectangle, the moment capacity in N·mm
// through to the result, eccentric tension by the steel couples, and the
// dispatch through the base class.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_i.h>
#include <sectiondesign/section_result.h>

#include "columni/col_i_support.h"

namespace col_i_check_test {

void Prepared(PJ_COLUMN_I_GangGong2011& rules, double nKN, double mKNm, float b = 200, float h = 800,
              float flange = 600, float thickness = 120, float l0 = 4000) {
    colitest::Prepare(rules, {b, h, flange, thickness, flange, thickness}, nKN, mKNm, l0);
}

TEST(ColISectionChecks, DesignedAreasCarryTheirForces) {
    const struct {
        double n, m;
        float b, h, flange, thickness, l0;
        double area;
        int capacityCase;
        PJ_FORMULA_TYPE lastTrial;  // the design's deciding item
    } cases[] = {
        {-1000, 600, 200, 800, 600, 120, 4000, 996.43, 1, FORMULA_I_DAPIANYA_TOP},   // x in the flange
        {-1500, 600, 200, 800, 600, 120, 4000, 605.36, 1, FORMULA_I_DAPIANYA_FUBAN},   // x in the web
        {-2500, 600, 200, 800, 600, 120, 4000, 0, 2, FORMULA_I_XIAOPIANYA_FUBAN},        // small, x in the web
        {-800, 300, 400, 600, 400, 100, 3000, 619.36, 1, FORMULA_I_DAPIANYA_FUBAN},    // the rectangle, large
        {-3500, 350, 400, 600, 400, 100, 3000, 2073.9, 2, FORMULA_I_XIAOPIANYA_FUBAN},   // the rectangle, small
        {-300, 600, 200, 800, 600, 120, 4000, 0, 1, FORMULA_JX_DAPIANYA_NO},         // x < 2a′ in the flange
        {-4500, 150, 200, 800, 600, 120, 4000, 0, 2, FORMULA_I_XIAOPIANYA_BOT},        // small, x in the tension flange
        {-9000, 10, 200, 800, 600, 120, 4000, 0, 2, FORMULA_I_XIAOPIANYA_BOT_H_XU},  // small, x in [h, Xu]
    };
    for (const auto& c : cases) {
        PJ_COLUMN_I_GangGong2011 rules;
        Prepared(rules, c.n, c.m, c.b, c.h, c.flange, c.thickness, c.l0);
        double As = 0;
        rules.Dan_PianLaYa(c.b, c.h, c.l0, rules.Mx, rules.N, &As, nullptr);
        if (c.area > 0) EXPECT_NEAR(As, c.area, 0.05) << c.n;
        ASSERT_FALSE(rules.capacityDocs.empty());
        EXPECT_EQ(rules.capacityDocs.back().m_nType, c.lastTrial) << c.n;
        const std::size_t items = rules.capacityDocs.size();
        PJ_COLUMN_GangGong2011& base = rules;
        EXPECT_EQ(base.CheckMCapacity(&As, nullptr), 1) << c.n;
        // The 2a′ rule designs by the steel couple and checks by it too.
        EXPECT_NEAR(rules.Nu / std::fabs(c.n * 1e3), 1, 1e-6) << c.n;
        EXPECT_EQ(rules.capacityCase, c.capacityCase) << c.n;
        EXPECT_EQ(rules.capacityDocs.size(), items) << c.n;
    }
}

TEST(ColISectionChecks, MomentCapacityInNewtonMillimetres) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules, 0, 250, 400, 600, 400, 100, 3000);
    const double As = 1500;
    EXPECT_EQ(rules.CheckMCapacity(&As, nullptr), 1);
    EXPECT_NEAR(rules.Mu, 2.808e8, 1);
    EXPECT_EQ(rules.capacityCase, 0);
    CColuSectionResult result;
    result.CopyCapacityRes(&rules);
    EXPECT_NEAR(result.m_dCapacity2, 280.8, 1e-6);
    // Beyond the capacity the check fails.
    Prepared(rules, 0, 300, 400, 600, 400, 100, 3000);
    EXPECT_EQ(rules.CheckMCapacity(&As, nullptr), 0);
}

TEST(ColISectionChecks, TensionBySteelCouples) {
    // Small eccentricity: the smaller of the couples about either steel.
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules, 500, 50);
    const double As = 1200;
    rules.CheckMCapacity(&As, nullptr);
    EXPECT_EQ(rules.capacityCase, 4);
    const double e0 = 5e7 / (5e5 + 0.01);
    const double aboutCompression = 360 * As * 720 / (400 + e0 - 40);
    const double aboutTension = 360 * As * 720 / (400 - e0 - 40);
    EXPECT_NEAR(rules.Nu, std::min(aboutCompression, aboutTension), 1e-6);
    // No axial force: N′ = −0.01, e0 = |M|/0.01, large eccentricity.
    PJ_COLUMN_I_GangGong2011 bare;
    Prepared(bare, 0, 50);
    bare.CheckPianLa(5e7, &As, nullptr);
    EXPECT_EQ(bare.capacityCase, 3);
    EXPECT_NEAR(bare.e, 5e7 / 0.01 - 360, 1);
}

}  // namespace col_i_check_test
