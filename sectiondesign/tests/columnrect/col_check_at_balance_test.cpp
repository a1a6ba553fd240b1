// A section checked with exactly the areas its design gave: the design
// puts the capacity on the limit, where rounding leaves it up to some parts
// in 10⁸ to either side; the check passes it, and still fails a section
// that is really short.

#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_2011.h>
#include <sectiondesign/pj_column_i.h>

#include "columnrect/col_rect_2011_support.h"

namespace col_check_at_balance_test {

using Rules = std::unique_ptr<PJ_COLUMN_GangGong2011>;

// The 400 × 600 C30 rectangle of the rectangle tests.
Rules Rectangle(double nKN, double mKNm) {
    auto rules = std::make_unique<PJ_COLUMN_GangGong2011>();
    colrect2011test::Prepare(*rules, nKN, mKNm);
    return rules;
}

// A 200 × 800 I section with 600 × 120 flanges, C30, bars fy 360.
Rules ISection(double nKN, double mKNm) {
    auto rules = std::make_unique<PJ_COLUMN_I_GangGong2011>();
    col98test::Prepare(*rules, colrect2011test::C30Bars());
    rules->set_value(static_cast<float>(mKNm * 1e6), 0, 0, 0, static_cast<float>(nKN * 1e3), 200, 800, 600, 120, 600,
                     120, 4000, COLUMNJM_JX, 0);
    return rules;
}

TEST(ColCheckAtBalance, SmallEccentricDesignPassesItsOwnCheck) {
    const struct {
        const char* name;
        std::function<Rules(double, double)> make;
        double nKN, mKNm;
    } cases[] = {
        {"rectangle", Rectangle, -3500, 350},
        {"I section, x in the web", ISection, -2250, 490},
        {"I section, x in the tension flange", ISection, -9000, 670},
    };
    for (const auto& c : cases) {
        Rules rules = c.make(c.nKN, c.mKNm);
        double As = 0;
        rules->Dan_PianLaYa(rules->b, rules->h, rules->l0, rules->Mx, rules->N, &As, nullptr);
        ASSERT_GT(As, 0) << c.name;
        const double demand = std::fabs(c.nKN * 1e3);
        EXPECT_EQ(rules->CheckMCapacity(&As, nullptr), 1) << c.name;
        EXPECT_EQ(rules->capacityCase, 2) << c.name;
        EXPECT_GT(rules->xi, rules->csi_b) << c.name;
        EXPECT_NEAR(rules->Nu / demand, 1, 1e-7) << c.name;
        // A ten-thousandth less steel is a section that is short.
        const double short_ = As * (1 - 1e-4);
        EXPECT_EQ(rules->CheckMCapacity(&short_, nullptr), 0) << c.name;
        EXPECT_LT(rules->Nu, demand * (1 - 1e-6)) << c.name;
    }
}

}  // namespace col_check_at_balance_test
