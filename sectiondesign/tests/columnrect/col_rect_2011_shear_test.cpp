// Stirrups of 2011 columns: the section factor by hw/b, the worked
// compression case, tension without concrete share, the cap on the axial
// force, the seismic flag, the circle's text and biaxial shear without one
// of the shears.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <calcframe/typed_format.h>
#include <sectiondesign/pj_column_2011.h>

#include "columnrect/col_rect_2011_support.h"

namespace col_rect_2011_shear_test {

using colrect2011test::Rect;

// Sets a C30 column with N in kN (compression negative), Mx 100 kN·m and the shear along Y; the X
// shear stays 0. A nonzero seismic value also selects grade 2 in the material setup. Tests that
// call the rule methods directly pass V in N themselves, so the text in those cases follows the
// argument.
void Prepared(PJ_COLUMN_GangGong2011& rules, double nKN, float b, float h, float vyKN, int seismic = 0) {
    col98test::Prepare(rules, colrect2011test::C30Bars(), 0.006f, seismic ? 2 : 0);
    Rect(rules, nKN, 100, 0, b, h, 3000, 0, vyKN, seismic);
}

TEST(ColRect2011Shear, SectionFactorByWebDepth) {
    const struct {
        float b;
        double factor;
    } cases[] = {{140, 0.25}, {112, 0.225}, {560.0f / 6, 0.20}};
    // With as 40 the web depth is 560, so the widths give hw/b = 4, 5 and 6: both ends of the
    // sloping range and its middle, where 0.25 and 0.20 average to 0.225. For b 140 the limit is
    // 0.25·13·140·560 = 254.8 kN.
    for (const auto& c : cases) {
        PJ_COLUMN_GangGong2011 rules;
        Prepared(rules, -500, c.b, 600, 10);
        float Av = 0;
        rules.YanSuan_JianJM(c.b, 600, 3000, 1e4f, rules.NIn, &Av, "Y向");
        const double limit = c.factor * 0.9090909 * 14.3 * c.b * 560;
        EXPECT_EQ(rules.varJianNiu["Zhu.Jian.RTF.JieMian_Y"],
                  calcframe::FormatTyped("V`y~=%.2fkN < (1/γ`d~)%.2fβ`c~f`c~bh`0~=%.2fkN 截面满足", 10.0,
                                         static_cast<float>(c.factor), limit / 1000))
            << c.b;
    }
    // Beyond the limit: flag, message and the marked text.
    PJ_COLUMN_GangGong2011 rules;
    Prepared(rules, -500, 400, 600, 3000);
    float Av = 0;
    // The label picks the key and the subscript, not the dimensions: the width is still 400 and
    // the depth 600. The limit is 728 kN, far below the 3000 kN passed.
    rules.YanSuan_JianJM(400, 600, 3000, 3e6f, rules.NIn, &Av, "X向");
    EXPECT_EQ(rules.bCJCX[1], 1);
    // The literal is split because a hex escape takes every hex digit after it and would swallow
    // the 06. Finding from position 0 with result 0 is a prefix check.
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.RTF.JieMian_X"].rfind(std::string("\x01") + "06V`x~=3000.00kN > ", 0), 0u);
}

TEST(ColRect2011Shear, WorkedCompressionCase) {
    PJ_COLUMN_GangGong2011 rules;
    Prepared(rules, -500, 400, 600, 300);
    float Av = 0;
    // λ 2 makes 1.75/(λ+1.5) = 0.5. The force term is (300000 − 35000)·1.1 = 291500 N, leaving
    // 131340 N for stirrups at 560·270 = 151200 N per mm²/mm.
    rules.Dan_LaYaJian(400, 600, 3000, 3e5f, 0, &Av, "Y向");
    // Vc = 0.5·1.43·400·560 = 160160 N.
    EXPECT_NEAR(Av, ((3e5 - 0.07 * 5e5) / 0.9090909 - 160160) / (560 * 270), 1e-5);
    EXPECT_NEAR(Av, 0.86865, 1e-5);
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.RTF.Avy"],
              "Asvy=(Vγ`d~-(1.75/(λ+1.5)β`h~f`t~bh`0~+0.07Nγ`d~))/(f`yv~h`0~)=869mm^2~/m");
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.bGouZao_Y"], "0");

    // Above 0.3·fc·A the force is cut and the text says so.
    PJ_COLUMN_GangGong2011 heavy;
    Prepared(heavy, -2000, 400, 600, 300);
    heavy.Dan_LaYaJian(400, 600, 3000, 3e5f, 0, &Av, "Y向");
    EXPECT_NE(heavy.varJianNiu["Zhu.Jian.RTF.Avy"].find("，N>0.3fcA，取N=0.3fcA=1030kN"), std::string::npos);
    // A negative result is raised to the minimum with the message.
    PJ_COLUMN_GangGong2011 light;
    Prepared(light, -500, 400, 600, 20);
    // (20000 − 35000)·1.1 − 160160 is below zero, so the formula alone would ask for a negative
    // area.
    light.Dan_LaYaJian(400, 600, 3000, 2e4f, 0, &Av, "Y向");
    EXPECT_FLOAT_EQ(Av, 400 * light.rou_v_min);
    EXPECT_EQ(light.varJianNiu["Zhu.Jian.bGouZao_Y"], "1");
    EXPECT_EQ(light.strMsg[3].rfind("Y向箍筋构造配筋:   Av/(b*s)=", 0), 0u);
}

TEST(ColRect2011Shear, TensionWithoutConcreteShare) {
    PJ_COLUMN_GangGong2011 rules;
    Prepared(rules, 2000, 400, 600, 800);
    float Av = 0;
    // Width and depth are swapped for X: the shear acts along the 400 side, so the effective depth
    // is 360. V stands alone in the expected area, about 9.05 mm²/mm.
    rules.Dan_LaYaJian(600, 400, 3000, 8e5f, 0, &Av, "X向");
    EXPECT_NEAR(Av, 8e5 / (0.9090909 * 270 * 360), 1e-4);
    EXPECT_EQ(rules.varJianNiu["Zhu.Jian.RTF.Avx"],
              calcframe::FormatTyped("Asvx=(Vγ`d~)/(f`yv~*b`0~)=%.0fmm^2~/m", Av * 1000));
}

TEST(ColRect2011Shear, SeismicFlagWritesNoFormula) {
    PJ_COLUMN_GangGong2011 rules;
    Prepared(rules, -500, 400, 600, 300, 1);
    float Av = 0;
    // Same forces as the worked compression case, whose formula gives 0.86865; with the flag the
    // area must be the minimum instead.
    rules.Dan_LaYaJian(400, 600, 3000, 3e5f, 0, &Av, "Y向");
    EXPECT_FALSE(rules.varJianNiu.Contains("Zhu.Jian.RTF.Avy"));
    EXPECT_FLOAT_EQ(Av, 400 * rules.rou_v_min);
}

TEST(ColRect2011Shear, CircleTensionTextUsesTensileStrength) {
    PJ_COLUMN_GangGong2011 rules;
    col98test::Prepare(rules, colrect2011test::C30Bars());
    rules.set_value(1e8f, 1e5f, 0, 0, 5e5f, 0, 0, 800, 3000, 0, 1, 2, 1, COLUMNJM_YX, 0);
    rules.LaYaJian_x();
    const std::string& text = rules.varJianNiu["Zhu.Jian.RTF.Av"];
    EXPECT_NE(text.find("β`h~*f`t~*b*h`0~"), std::string::npos);
    // The concrete term must name the tensile strength, so no fc may appear anywhere in the text.
    EXPECT_EQ(text.find("f`c~"), std::string::npos);
}

TEST(ColRect2011Shear, BiaxialWithoutOneShearStaysFinite) {
    const struct {
        float vx, vy;
    } cases[] = {{0, 200}, {200, 0}, {-150, -150}};
    // A zero Vx leaves the ratio Vy/Vx without a finite value, and the negative pair checks that
    // signs do not matter.
    for (const auto& c : cases) {
        PJ_COLUMN_GangGong2011 rules;
        col98test::Prepare(rules, colrect2011test::C30Bars());
        Rect(rules, -500, 100, 100, 400, 600, 3000, c.vx, c.vy);
        rules.LaYaJian_xy(1, 1);
        EXPECT_TRUE(std::isfinite(rules.Avx)) << c.vx << " " << c.vy;
        EXPECT_TRUE(std::isfinite(rules.Avy)) << c.vx << " " << c.vy;
        EXPECT_GE(rules.Avx, 0);
        // A minus sign here could come from a shear printed with its sign instead of its
        // magnitude.
        EXPECT_EQ(rules.varJianNiu["Zhu.Jian.RTF.JieMian_X"].find("-"), std::string::npos);
    }
}

}  // namespace col_rect_2011_shear_test
