// Rectangles by the 1998 column rules against the equilibrium of the
// rectangular stress block with symmetric steel (Park & Paulay, Reinforced
// Concrete Structures: N = fc·b·x + f′y·A′s − fy·As,
// N·e = fc·b·x(h0 − x/2) + f′y·A′s(h0 − a′s)), the axial capacity
// N = φ(fc·A + f′y·A′s) and the constructive checks.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "columnrules/col98_support.h"

namespace col98_rect_test {

using col98test::Materials;
using col98test::Rect;
using col98test::Prepare;

// These repeat the section passed to Rect and the cover of 40 set by Prepare. kH0 is kH − kAs
// written out, so the constants have to change together.
constexpr double kB = 400, kH = 600, kAs = 40, kH0 = 560;

// The expected area comes from equilibrium and not from the design formula. With fy = f′y the
// steel forces cancel, N fixes x, and the moment equation is then checked with the returned area.
// For fy 300 that area is (508.0e6 − 392.06e6)/(300·520) = 743.23.
TEST(ColRules98Rect, LargeEccentricitySatisfiesBothEquilibria) {
    for (const float fy : {300.0f, 360.0f}) {
        PJ_COLUMN_GangGong98 rules;
        Materials m;
        m.fy = m.fy1 = fy;
        Prepare(rules, m);
        Rect(rules, -800, 300, 0, 400, 600, 3000);
        rules.PianLaYa();
        const double n = 800e3;
        const double fc = rules.fc;
        const double x = n / (fc * kB);  // the steel forces cancel
        EXPECT_NEAR(x, 139.860, 5e-4);
        EXPECT_NEAR(x / kH0, 0.24975, 5e-6);
        // e = e0 + h/2 − a = 375 + 300 − 40; the column is short enough (l0/h = 5) for η to be 1.
        EXPECT_NEAR(rules.e, 635, 1e-3);
        const double as = rules.Asx;
        EXPECT_NEAR(as, fy == 300 ? 743.23 : 619.36, 0.005);
        const double moment = fc * kB * x * (kH0 - x / 2) + fy * as * (kH0 - kAs);
        // The two sides are compared as a ratio, since moments near 5e8 N·mm would make an
        // absolute tolerance meaningless.
        EXPECT_NEAR(moment / (n * rules.e), 1.0, 1e-6);
    }
}

TEST(ColRules98Rect, LargeEccentricityTextsAndFaces) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    Rect(rules, -800, 300, 0, 400, 600, 3000);
    rules.PianLaYa();
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "大偏压");
    EXPECT_EQ(rules.varWan.Description("Zhu.Wan.LaYaType"), "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压");
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.LaYaType"], "大偏心受压，x=ξ*h`0~=140mm，ξ=0.250 < ξ`b~=0.550。");
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.As"], "As=(N*e-ξ*(1-0.5*ξ)*fc*b*h`0~^2~)/(fy*(h`0~-as'))=743");
    // The side faces carry the axial case of the other direction (none:
    // concrete alone carries N), raised to the face minimum 0.002·b·h0.
    EXPECT_NEAR(rules.Asx, 743.23, 0.005);
    // The minimum for one side face is 0.002·400·560 = 448. The message reports the ratio before
    // the face was raised, hence 0.000%.
    EXPECT_NEAR(rules.Asy, 448, 1e-3);
    EXPECT_EQ(rules.bGZPJ[0], 0);
    EXPECT_EQ(rules.bGZPJ[1], 1);
    EXPECT_EQ(rules.bGZPJ[2], 0);
    EXPECT_EQ(rules.strMsg[4], "y向单边纵筋构造配筋:Us=0.000%   <   Us_min=0.200%\n");
    EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZaoYa_Y"], "1");
    EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZaoLa_Y"], "1");
    EXPECT_EQ(rules.varWan.Description("Zhu.Wan.bGouZaoLa_Y"), "受压构件左右构造配筋");
    EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZaoYa_X"], "0");
    // The total passes unaided: (2·743 + 2·448)/(400·560) = 1.06%, above the 0.6% minimum and
    // below the 5% maximum.
    EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZao_All"], "0");
    EXPECT_EQ(rules.varWan["Zhu.Wan.bChaoPJ"], "0");
}

TEST(ColRules98Rect, CompressionZoneBelowTwiceTheCover) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    // Here x = 100e3/(14.3·400) = 17.5, less than 2a′ = 80. The depth is held at 80, so the 0.5·x
    // in the text below stands for a′ = 40 and the area is 100e3·740/(300·520) = 474.
    Rect(rules, -100, 100, 0, 400, 600, 3000);
    rules.PianLaYa();
    // Moments about the compression steel: As = N·(e0 − h/2 + a′)/(fy(h0 − a′)).
    EXPECT_NEAR(rules.Asx, 100e3 * (1000 - 300 + 40) / (300 * (kH0 - kAs)), 1e-3);
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.As"], "As=N*(η*e0-0.5*h+0.5*x)/(fy*(h`0~-as'))=474");
}

TEST(ColRules98Rect, BalancedForceIsStillLargeEccentricity) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    Rect(rules, -1700, 600, 0, 400, 600, 3000);
    // The boundary force is built from the object's own fc, cover and ξb, so it meets the same
    // rounded values as the code. Rect must come first; its −1700 kN only prepares the state, and
    // the forces under test go straight to Dan_PianYa.
    const double nb = kB * rules.fc * (kH - rules.as) * rules.csi_b;
    EXPECT_NEAR(nb, 1761.76e3, 5);
    double as = 0;
    rules.Dan_PianYa(kB, kH, 3000, 600e6, -nb, &as);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "大偏压");
    // Equality counts as large eccentricity; 0.1% more compression crosses to small.
    rules.Dan_PianYa(kB, kH, 3000, 600e6, -nb * 1.001, &as);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "小偏压");
}

TEST(ColRules98Rect, AxialCompressionByStability) {
    // The smaller side governs the slenderness: 6000/115.47 = 51.96, which interpolates to φ =
    // 0.8917.
    const double fai = 0.92 + (6000 / (400 / std::sqrt(12.0)) - 48) * (0.87 - 0.92) / 7;
    const struct {
        double n;
        double area;
        const char* text;
    } cases[] = {{4000, 3512.66, "As=(N/φ-fc*A)/fy=3513mm^2~"}, {6000, 11539.0, "As=(N/φ-fc*A)/(fy-fc)=11539mm^2~"}};
    for (const auto& c : cases) {
        PJ_COLUMN_GangGong98 rules;
        Prepare(rules);
        Rect(rules, -c.n, 0, 0, 400, 600, 6000);
        rules.PianLaYa();
        const double total = 2 * rules.Asx + 2 * rules.Asy;
        const double fc = rules.fc;
        const double a = kB * kH;
        // The larger force divides by fy − fc, which deducts the concrete displaced by the bars:
        // 3.2967e6/285.7 = 11539. The bound of 5000 just tells the two rows apart in this test.
        const double closed = c.n > 5000 ? (c.n * 1e3 / fai - fc * a) / (300 - fc) : (c.n * 1e3 / fai - fc * a) / 300;
        EXPECT_NEAR(total, closed, 0.01) << c.n;
        EXPECT_NEAR(total, c.area, 0.01) << c.n;
        // This capacity formula counts the concrete as gross, so it can close only for the row
        // that divides by fy.
        if (c.n < 5000) EXPECT_NEAR(fai * (fc * a + 300 * total) / (c.n * 1e3), 1.0, 1e-6);
        EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.AsAll"], c.text);
        EXPECT_EQ(rules.varWan["Zhu.Wan.Fai"], "0.89");
        // Shared over the faces by their widths.
        EXPECT_NEAR(rules.Asx / rules.Asy, 400.0 / 600.0, 1e-6);
    }
}

TEST(ColRules98Rect, TensionCasesUseAtMost310) {
    PJ_COLUMN_GangGong98 rules;
    Materials m;
    m.fy = m.fy1 = 360;
    Prepare(rules, m);
    Rect(rules, 500, 0, 0, 400, 600, 3000);
    rules.PianLaYa();
    EXPECT_NEAR(2 * rules.Asx + 2 * rules.Asy, 500e3 / 310, 1e-3);
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.AsAll"], "As=N/fy=1613mm^2~");
    // The 310 limit lasts for the tension design alone. fy must be back at 360 afterwards, or a
    // later compression design on the same object would use the lower strength.
    EXPECT_FLOAT_EQ(rules.fy, 360);

    // Eccentric tension: As = N·e′/(fy(h0 − a′)), e′ = e0 + h/2 − a′.
    Rect(rules, 500, 50, 0, 400, 600, 3000);
    rules.PianLaYa();
    // e0 = 50e6/500e3 = 100 and e′ = 360, so the area is 500e3·360/(310·520) = 1116.6.
    EXPECT_NEAR(rules.Asx, 500e3 * (100 + 260) / (310 * (kH0 - kAs)), 1e-3);
    EXPECT_FLOAT_EQ(rules.fy, 360);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "对称配筋不区分大小偏拉");
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.LaYaType"], "偏心受拉，fy=360>310N/mm^2~，按fy=310N/mm^2~计算。");
    EXPECT_EQ(rules.varWan.Description("Zhu.Wan.RTF.LaYaType"), "拉压类型大小偏心");
    EXPECT_EQ(rules.varWan["Zhu.Wan.RTF.As"], "As=N*e'/fy/(h`0~'-as)");
}

TEST(ColRules98Rect, VanishingAxialForcesAndTinyMoments) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    Rect(rules, -800, 300, 0, 400, 600, 3000);
    double as = 0;
    // No axial force: 1 N of compression.
    rules.Dan_PianLaYa(kB, kH, 3000, 100e6, 0, &as);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "大偏压");
    // One newton gives an eccentricity of 1e8 mm, so the general path still works without dividing
    // by zero. The result is nearly M/(fy(h0 − a′)) = 641.
    EXPECT_NEAR(as, 1 * (1e8 - 300 + 40) / (300 * (kH0 - kAs)), 1e-3);
    // A tiny tension: 1 N more of tension.
    rules.Dan_PianLaYa(kB, kH, 3000, -100e6, 1e-7, &as);
    EXPECT_EQ(rules.varWan["Zhu.Wan.LaYaType"], "对称配筋不区分大小偏拉");

    // A moment of half a N·mm is no moment.
    PJ_COLUMN_GangGong98 tiny;
    Prepare(tiny);
    // The values are passed in N and N·mm directly. The missing LaYaType entry shows that the
    // eccentric path was not entered, and the whole area of 6667 is shared over the faces by
    // width.
    tiny.set_value(0.5f, 0, 0, 0, 2000e3f, 400, 600, 0, 3000, 0, 1, 2, 1, COLUMNJM_JX, 0);
    tiny.PianLaYa();
    EXPECT_FALSE(tiny.varWan.Contains("Zhu.Wan.LaYaType"));
    EXPECT_EQ(tiny.varWan["Zhu.Wan.RTF.AsAll"], "As=N/fy=6667mm^2~");
    EXPECT_NEAR(tiny.Asx, 2000e3 / 300 * 0.4 / 2, 1e-3);
    EXPECT_NEAR(tiny.Asy, 2000e3 / 300 * 0.6 / 2, 1e-3);
}

TEST(ColRules98Rect, BothMomentsDesignEachDirection) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    Rect(rules, -800, 300, 200, 400, 600, 3000);
    rules.PianLaYa();
    PJ_COLUMN_GangGong98 alone;
    Prepare(alone);
    Rect(alone, -800, 300, 0, 400, 600, 3000);
    alone.PianLaYa();
    // The second moment must leave the x faces as they are when Mx acts alone.
    EXPECT_NEAR(rules.Asx, alone.Asx, 1e-3);
    // About y: depth 400, width 600, e0 250, e = 250 + 160.
    const double x = 800e3 / (rules.fc * 600);
    const double h0 = 360;
    // x = 93.2 exceeds 2a′ = 80, so the general formula applies: (328e6 − 250.7e6)/(300·320),
    // about 805.
    const double closed = (800e3 * 410 - rules.fc * 600 * x * (h0 - x / 2)) / (300 * (h0 - 40));
    EXPECT_NEAR(rules.Asy, closed, 1e-3);
}

TEST(ColRules98Constructive, WholeSectionAxialLimits) {
    PJ_COLUMN_GangGong98 rules;
    Prepare(rules);
    Rect(rules, -500, 0, 0, 400, 600, 3000);
    rules.ZhouLaYa();
    // The concrete alone carries 500 kN, so the computed steel is zero and the area is raised to
    // 0.6% of the gross section, 1440.
    EXPECT_NEAR(rules.As, 0.006 * 240000, 1e-3);
    EXPECT_EQ(rules.bGZPJ[0], 1);
    EXPECT_EQ(rules.strMsg[3], "轴压纵筋构造配筋:  Us=0.000%   <   Us_min=0.600%\n");
    Rect(rules, -9000, 0, 0, 400, 600, 3000);
    rules.ZhouLaYa();
    // At l0/i = 26 the stability coefficient is 1 and drops out. The area, about 8.1% of the
    // section, is flagged but not cut back to the 5% limit.
    const double over = (9e6 - rules.fc * 240000.0) / (300 - rules.fc);
    EXPECT_NEAR(rules.As, over, 1e-3);
    EXPECT_EQ(rules.bCJCX[2], 1);
    EXPECT_EQ(rules.strMsg[2],
              calcframe::FormatTyped("轴压纵筋超筋:      Us=%.3f%%   >   Us_max=5.000%%\n", over / 240000 * 100));
}

TEST(ColRules98Constructive, ChecksOfTheFaces) {
    // Pure axial force: the total minimum on the gross area, shared by width.
    {
        PJ_COLUMN_GangGong98 rules;
        Prepare(rules);
        Rect(rules, -500, 0, 0, 400, 600, 3000);
        rules.PianLaYa();
        EXPECT_EQ(rules.bGZPJ[0], 1);
        EXPECT_EQ(rules.strMsg[3], "轴心受力纵筋构造配筋:  Us=0.000%   <   Us_min=0.600%\n");
        EXPECT_NEAR(rules.Asx, 1440 * 0.4 / 2, 1e-3);
        EXPECT_NEAR(rules.Asy, 1440 * 0.6 / 2, 1e-3);
        EXPECT_EQ(rules.varWan["Zhu.Wan.bGouZao_All"], "1");
    }
    // Bending: faces at their minimum but the total below the input ratio
    // on b·h0 is shared by width, and the narrow face raised again.
    {
        PJ_COLUMN_GangGong98 rules;
        Prepare(rules);
        Rect(rules, -800, 300, 0, 200, 1000, 3000);
        // Limits and areas are overwritten after Rect, because set_value works out the limits
        // itself. The faces pass their minimum of 0.004·192000 = 768, but the total of 3600 is
        // 1.875%.
        rules.rou_min_one = 0.004f;
        rules.rouMinInput = 0.024f;
        rules.Asx = 800;
        rules.Asy = 1000;
        // The check is called on its own here, so the flags are reset first; the zeros expected
        // below depend on it.
        rules.Ini_CJCX();
        rules.CheckGouZaoPJ();
        const double area = 960.0 * 200;
        EXPECT_EQ(rules.bGZPJ[0], 0);
        EXPECT_EQ(rules.bGZPJ[1], 0);
        EXPECT_EQ(rules.bGZPJ[2], 1);
        EXPECT_EQ(rules.strMsg[5], "全部纵筋构造配筋:  Us=1.875%   <   Us_min=2.400%\n");
        // The total of 4608 is shared as 384 and 1920. Raising the narrow face a second time does
        // not set its own flag.
        EXPECT_NEAR(rules.Asx, area * 0.004, 1e-3);          // 384 by width, raised to 768
        EXPECT_NEAR(rules.Asy, area * 0.024 * 5 / 12, 1e-3);  // 1920 by width
        EXPECT_EQ(rules.bCJCX[2], 0);
    }
    // Over-reinforcement: once, after the corrections, on b·h0.
    {
        PJ_COLUMN_GangGong98 rules;
        Prepare(rules);
        Rect(rules, -800, 300, 0, 400, 600, 3000);
        rules.Asx = 6000;
        rules.Asy = 0;
        rules.Ini_CJCX();
        rules.CheckGouZaoPJ();
        EXPECT_EQ(rules.bGZPJ[1], 1);
        EXPECT_EQ(rules.bCJCX[2], 1);
        // (2·6000 + 2·448)/(400·560)
        EXPECT_EQ(rules.strMsg[2], "全部纵筋超筋:      Us=5.757%   >   Us_max=5.000%\n");
        EXPECT_EQ(rules.varWan["Zhu.Wan.bChaoPJ"], "1");
    }
    // Nothing to share keeps the given faces.
    PJ_COLUMN_GangGong98 rules;
    // Div_As is tried on an object that was never prepared, so the result rests on its arguments.
    // A total of 0 keeps 123 and 456, and a total of 1000 is shared as 200 and 300.
    EXPECT_EQ(rules.Div_As(400, 600, 0, 123, 456), 1);
    EXPECT_EQ(rules.Asx, 123);
    EXPECT_EQ(rules.Asy, 456);
    rules.Div_As(400, 600, 1000, 0, 300);
    EXPECT_NEAR(rules.Asx, 200, 1e-4);
    EXPECT_NEAR(rules.Asy, 300, 1e-4);
}

}  // namespace col98_rect_test
