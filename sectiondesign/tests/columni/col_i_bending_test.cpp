// One bending direction of an I section: pure bending against the
// rectangle's steel couple, eccentric tension of bars with fy held at 310,
// and the design entry through the flanged stress block.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <sectiondesign/pj_column_i.h>

#include "columni/col_i_support.h"

namespace col_i_bending_test {

void Prepared(PJ_COLUMN_I_GangGong2011& rules, double nKN, double mKNm, float b = 200, float h = 800,
              float flange = 600, float thickness = 120) {
    colitest::Prepare(rules, {b, h, flange, thickness, flange, thickness}, nKN, mKNm);
}

TEST(ColISectionBending, PureBendingIsTheSteelCouple) {
    // Symmetric bars: the flange trial holds x = 0, one item of the flange,
    // and the couple M/(fy·(h0 − a′s)).
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules, 0, 400);
    double As = 0;
    rules.Dan_PianLaYa(200, 800, 4000, 4e8, 0, &As, nullptr);
    EXPECT_NEAR(As, 4e8 / (360.0 * 720), 1e-6);
    ASSERT_EQ(rules.capacityDocs.size(), 1u);
    EXPECT_EQ(rules.capacityDocs[0].m_nType, FORMULA_I_DAPIANYA_TOP);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "纯弯");
    EXPECT_FLOAT_EQ(rules.Mx, 4e8f);
    EXPECT_EQ(rules.b, 200);

    // Flanges as wide as the web: the rectangle's area.
    PJ_COLUMN_I_GangGong2011 flat;
    Prepared(flat, 0, 200, 400, 600, 400, 100);
    flat.Dan_PianLaYa(400, 600, 3000, 2e8, 0, &As, nullptr);
    EXPECT_NEAR(As, 2e8 / (360.0 * 520), 1e-6);
}

TEST(ColISectionBending, TensionOfBarsAtMost310) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules, 500, 50);
    double As = 0;
    rules.Dan_PianLaYa(200, 800, 4000, 5e7, 5e5, &As, nullptr);
    EXPECT_NEAR(As, 5e5 * 460 / (310.0 * 720), 1e-3);
    EXPECT_EQ(rules.fy, 360);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "小偏拉");
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.LaYaType"],
              "小偏心受拉，e`0~=100 < h/2-as=360mm，fy=360>310N/mm^2~，按fy=310N/mm^2~计算。");
    // Large eccentricity keeps fy.
    rules.Dan_PianLaYa(200, 800, 4000, 5e8, 5e5, &As, nullptr);
    EXPECT_NEAR(As, 5e5 * (1000 + 360) / (360.0 * 720), 1e-3);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "大偏拉");
}

TEST(ColISectionBending, DesignEntryThroughTheFlangedBlock) {
    PJ_COLUMN_I_GangGong2011 rules;
    Prepared(rules, -1000, 600);
    rules.PianLaYa();
    EXPECT_NEAR(rules.Asx, 996.43, 0.01);
    EXPECT_EQ(rules.bGZPJ[0], 0);
    PJ_COLUMN_I_GangGong2011 web;
    Prepared(web, -1500, 600);
    web.PianLaYa();
    // 605.36 per face is above ρ1·A = 512, but both faces are below the
    // whole-section minimum 0.006·A = 1536.
    EXPECT_NEAR(web.Asx, 768, 0.01);
    EXPECT_EQ(web.bGZPJ[0], 0);
    EXPECT_EQ(web.bGZPJ[1], 1);
}

}  // namespace col_i_bending_test
