// The prestressed beam calculator's transformed sections, losses and
// stresses against independent parallel-axis sums and the worked example.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include <sectiondesign/beam_yyl_calc.h>

#include "tendon_test_support.h"

namespace beam_yyl_calc_test {

using tendontest::Concrete;
using tendontest::ExampleInput;
using tendontest::Rectangle;

// Second moment of stacked rectangles (width, depth) about y, by hand.
double StackInertia(std::initializer_list<std::pair<double, double>> parts, double y) {
    // The parts are stacked upwards from height 0, so the first pair is the lowest and y is
    // measured from its underside. Each adds its own wd³/12 plus its area times the squared
    // distance to y; {{300, 600}} about 300 gives 5.4×10⁹.
    double base = 0, sum = 0;
    for (auto [w, d] : parts) {
        const double arm = base + d / 2 - y;
        sum += w * d * d * d / 12 + w * d * arm * arm;
        base += d;
    }
    return sum;
}

TEST(SdBeamYylCalc, PlainRectangle) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = Rectangle(in);
    EXPECT_DOUBLE_EQ(c.GetA0(0, 1, 1.0), 300 * 600);
    // The second argument picks the edge the distance is measured from: 0 the bottom, 1 the top.
    EXPECT_DOUBLE_EQ(c.Gety0(0, 0, 1, 1.0), 300);
    EXPECT_DOUBLE_EQ(c.Gety0(0, 1, 1, 1.0), 300);
    EXPECT_NEAR(c.GetI0(0, 1, 1.0), 300.0 * 600 * 600 * 600 / 12, 1);
    EXPECT_NEAR(c.GetW0(0, 300, 1, 1.0), 300.0 * 600 * 600 / 6, 1e-3);
    // S = bh²/8, so τ = V·S/(I·b) = 1.5V/(bh).
    EXPECT_DOUBLE_EQ(c.GetSByPos(300, 300), 300.0 * 600 * 600 / 8);
    EXPECT_DOUBLE_EQ(c.GetSByPos(600, 300), 0);
    // The first moments about the two edges add up to the area times the whole depth, wherever the
    // centroid lies; here each is 300 · 180000.
    EXPECT_DOUBLE_EQ(c.GetS(0, 0) + c.GetS(0, 1), 600.0 * 180000);
}

TEST(SdBeamYylCalc, WorkedExampleWithBottomTendons) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = Rectangle(in);
    // The tendons displace concrete, so they count with αEp − 1 = 5: 180000 + 5 · 1000 = 185000
    // mm².
    c.m_dAp[0] = 1000;
    // C40: Ec 3.25×10⁴, αEp 6.
    EXPECT_NEAR(c.GetA0(0, 1, 1.0), 185000, 1e-6);
    const double y0 = (180000.0 * 300 + 5.0 * 1000 * 60) / 185000;
    EXPECT_NEAR(c.Gety0(0, 0, 1, 1.0), y0, 1e-9);
    EXPECT_NEAR(y0, 293.514, 1e-3);
    EXPECT_NEAR(c.Gety0(0, 1, 1, 1.0), 600 - y0, 1e-9);
    // The tendons enter with area times squared arm only; their own inertia is left out, in the
    // hand sum as in the expected result.
    const double I0 = StackInertia({{300, 600}}, y0) + 5.0 * 1000 * (60 - y0) * (60 - y0);
    EXPECT_NEAR(I0, 5.68022e9, 1e4);
    EXPECT_NEAR(c.GetI0(0, 1, 1.0), I0, 1);

    c.CalSigmal();
    EXPECT_DOUBLE_EQ(c.m_dSigmal[0][0], 200);
    const double sigmal[2] = {200, 200};
    // Control stress 1395 less the loss of 200. Over 1000 mm² this gives the resultant 1195 kN,
    // acting 60 mm above the bottom and so y0 − 60, about 233.5 mm, below the centroid.
    EXPECT_DOUBLE_EQ(c.GetSigmap0(0, 200), 1195);
    const double np0 = c.GetNp0(0, sigmal, 0);
    EXPECT_NEAR(np0, 1195e3, 1e-6);
    const double ep0 = c.Getep0(0, np0, sigmal, 0, 1.0);
    EXPECT_NEAR(ep0, y0 - 60, 1e-9);
    // Compression is positive. The axial part is 6.459 on both edges; bending adds 14.419 at the
    // bottom and takes 15.056 off at the top, which leaves the top in tension.
    const double bottom = np0 / 185000 + np0 * ep0 * y0 / I0;
    const double top = np0 / 185000 - np0 * ep0 * (600 - y0) / I0;
    EXPECT_NEAR(bottom, 20.879, 1e-3);
    EXPECT_NEAR(top, -8.597, 1e-3);
    EXPECT_NEAR(c.GetSigmapc(0, sigmal, y0, 0, 0, 1.0), bottom, 1e-6);
    EXPECT_NEAR(c.GetSigmapc(0, sigmal, 600 - y0, 1, 0, 1.0), top, 1e-6);
    // Mcr = (σpc + γ·ftk)·I0/y0 with ftk 2.39.
    EXPECT_NEAR(c.GetMcr(0, 1.0, sigmal), (bottom + 2.39f) * I0 / y0, 1);
    // (20.879 + 2.39) · 5.68022×10⁹ / 293.514 gives 450.31 kN·m. The check before this one needs
    // 2.39 as a float: the rounding of about 10⁻⁷, times I0/y0 of 1.9×10⁷, is already more than
    // its tolerance of 1.
    EXPECT_NEAR(c.GetMcr(0, 1.0, sigmal) / 1e6, 450.31, 0.01);

    // The other way up: with the top in tension the tendons lie on the
    // compression side and ep0 turns negative.
    c.m_bBotTension[0] = 0;
    // The expected value simplifies to −(y0 − 60): the eccentricity keeps its size and only
    // changes sign.
    EXPECT_NEAR(c.Getep0(0, np0, sigmal, 0, 1.0), -(600 - (600 - y0) - 60), 1e-9);
}

// With zero width and depth, the area, centroid distance and inertia that serve as divisors are
// all 0, so each result has to come from a guard and be exactly 0.
TEST(SdBeamYylCalc, EmptySectionGivesZerosNotNaN) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = Rectangle(in);
    c.m_db = c.m_dh = 0;
    const double sigmal[2] = {200, 200};
    const double values[] = {c.GetA0(0, 1, 1.0), c.Gety0(0, 0, 1, 1.0), c.Gety0(0, 1, 1, 1.0),
                             c.GetI0(0, 1, 1.0), c.GetW0(0, 0, 1, 1.0), c.GetSigmapc(0, sigmal, 0, 0, 1, 1.0),
                             c.GetSigmac(0, 0), c.GetSigmac(0, 10.0), c.GetMcr(0, 1.0, sigmal),
                             c.GetRoul(0, 1, 1.0)};
    for (double v : values) EXPECT_EQ(v, 0.0);
    // Tendons alone: an area, no inertia.
    c.m_dAp[0] = 1000;
    EXPECT_TRUE(std::isfinite(c.GetSigmapc(0, sigmal, 30, 0, 1, 1.0)));
    // A single steel group is its own centroid, so its arm and I0 are 0, and W0 must be 0 even at
    // a distance of 30.
    EXPECT_EQ(c.GetW0(0, 30, 1, 1.0), 0.0);
}

// 300 × 600 precast C40 with a 1000 × 100 and an 800 × 150 layer.
CBeamYYLCalc TwoLayers(CBeamYYLData& in) {
    // The calculator keeps a pointer to in, not a copy: in must outlive the returned object, and
    // later edits to it show up in the next calculation.
    CBeamYYLCalc c = Rectangle(in);
    c.m_nLayers = 2;
    c.m_dLayer[0][0] = 1000, c.m_dLayer[0][1] = 100;
    c.m_dLayer[1][0] = 800, c.m_dLayer[1][1] = 150;
    c.m_LayerCon[0] = Concrete(30);
    c.m_LayerCon[1] = Concrete(30);
    return c;
}

TEST(SdBeamYylCalc, TwoLayersByStage) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = TwoLayers(in);
    // Final stage: every layer.
    const double y0 = (180000.0 * 300 + 100000.0 * 650 + 120000.0 * 775) / 400000;
    // Layer concrete counts with its full area beside the precast one, without conversion from C30
    // to C40: 180000 + 100000 + 120000. The centroid comes out at 530 mm.
    EXPECT_DOUBLE_EQ(c.GetA(0), 400000);
    EXPECT_NEAR(c.Gety0(0, 0, 1, 1.0), y0, 1e-9);
    EXPECT_NEAR(c.Gety0(0, 0, 1, 1.0) + c.Gety0(0, 1, 1, 1.0), 600 + 100 + 150, 1e-9);
    EXPECT_NEAR(c.GetI0(0, 1, 1.0), StackInertia({{300, 600}, {1000, 100}, {800, 150}}, y0), 1);
    // The first argument of GetS is not a stage as in GetA: 2 takes in both layers here, 400000
    // mm² over 850 mm, while stage 2 of GetA has only 280000 mm².
    EXPECT_NEAR(c.GetS(2, 1), 850 * 400000.0 - c.GetS(2, 0), 1e-3);
    // Intermediate stage: the first layer only.
    const double y2 = (180000.0 * 300 + 100000.0 * 650) / 280000;
    EXPECT_DOUBLE_EQ(c.GetA(2), 280000);
    EXPECT_NEAR(c.Gety0(2, 0, 1, 1.0), y2, 1e-9);
    EXPECT_NEAR(c.Gety0(2, 1, 1, 1.0), 700 - y2, 1e-9);
    EXPECT_NEAR(c.GetI0(2, 1, 1.0), StackInertia({{300, 600}, {1000, 100}}, y2), 1);
    // Precast stage, and any stage without layers.
    EXPECT_DOUBLE_EQ(c.GetA(1), 180000);
    // A third argument of 0 leaves the layers out, so the precast part's 300 comes back even at
    // stage 0.
    EXPECT_DOUBLE_EQ(c.Gety0(0, 0, 0, 1.0), 300);

    // Bars of the second layer count at the final stage only, those of the
    // first layer at stages 0 and 2.
    const double a2 = c.GetA0(2, 1, 1.0);
    // Both areas are taken before any bars are set, as the checks that follow compare against
    // them.
    const double a0 = c.GetA0(0, 1, 1.0);
    c.m_dAs[3] = 1000;
    EXPECT_DOUBLE_EQ(c.GetA0(2, 1, 1.0), a2);
    EXPECT_GT(c.GetA0(0, 1, 1.0), a0);
    c.m_dAs[2] = 1000;
    // The C30 modulus decides, not the precast C40: 6.667 − 1 on 1000 mm² adds 5667 mm², where
    // 3.25×10⁴ would give about 5154.
    const double alfaEs30 = 2.0e5 / 3.0e4;  // layer concrete C30
    EXPECT_NEAR(c.GetA0(2, 1, 1.0) - a2, (alfaEs30 - 1) * 1000, 1e-6);
    // ... at their height in the layer: first moment and inertia.
    c.m_dAs[3] = 0;
    // The distance is measured down from the top of the first layer, so the bars lie at 600 + 100
    // − 40 = 660 mm. They lift the centroid from 425 to about 429.7 mm.
    c.m_da[2] = 40;
    const double extra = (alfaEs30 - 1) * 1000;
    const double y2s = (180000.0 * 300 + 100000.0 * 650 + extra * 660) / (280000 + extra);
    EXPECT_NEAR(c.Gety0(2, 0, 1, 1.0), y2s, 1e-9);
    EXPECT_NEAR(c.GetI0(2, 1, 1.0),
                StackInertia({{300, 600}, {1000, 100}}, y2s) + extra * (660 - y2s) * (660 - y2s), 1);
}

TEST(SdBeamYylCalc, GoverningGrade) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = TwoLayers(in);
    // Each row is precast, first layer, second layer. The lowest grade present at a stage governs:
    // for {40, 45, 30} that is 30 at stage 0, the precast 40 at stage 1, and 40 at stage 2, where
    // the second layer does not count yet.
    const int grades[][3] = {{30, 30, 40}, {40, 30, 35}, {40, 45, 30}};
    const int expected[][3] = {{30, 30, 30}, {30, 40, 30}, {30, 40, 40}};  // stages 0, 1, 2
    for (int i = 0; i < 3; ++i) {
        c.m_ConProp.fcuk = grades[i][0];
        c.m_LayerCon[0].fcuk = grades[i][1];
        c.m_LayerCon[1].fcuk = grades[i][2];
        for (int s = 0; s < 3; ++s) EXPECT_EQ(c.GetConGrade(s), expected[i][s]) << i << " stage " << s;
    }
    c.m_nLayers = 0;
    // The layers still hold their grades from the last row, 45 and 30, but a layer count of 0
    // keeps them out.
    EXPECT_EQ(c.GetConGrade(0), 40);
}

TEST(SdBeamYylCalc, FirstMomentAboveALevelWithFlangesAndLayers) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = TwoLayers(in);
    // This 500 × 100 flange lies below the cut at 300, so it is missing from the hand sum; the 600
    // × 80 one fills heights 520 to 600.
    c.m_dbf = 500, c.m_dhf = 100;
    c.m_dbf1 = 600, c.m_dhf1 = 80;
    const double y0 = 400;
    // Cut in the web at 300: web above, top flange, both layers.
    const double byHand = 300 * (520 - 300) * ((520 + 300) / 2.0 - y0) + 600 * 80 * (560 - y0) +
                          1000 * 100 * (650 - y0) + 800 * 150 * (775 - y0);
    EXPECT_NEAR(c.GetSByPos(300, y0), byHand, 1e-6);
    // At a boundary the part above counts whole.
    EXPECT_NEAR(c.GetSByPos(700, y0), 800 * 150 * (775 - y0), 1e-6);
    EXPECT_DOUBLE_EQ(c.GetSByPos(850, y0), 0);
    // GetS0 adds the top steel and the layers' bars, never the bottom ones.
    c.m_dAs[0] = 2000;
    c.m_dAp[0] = 1000;
    EXPECT_NEAR(c.GetS0(300, y0), byHand, 1e-6);
    // The bars sit at 550 mm, 150 above y0, and add 5.667 · 500 · 150 = 425000 mm³. The cut at 650
    // is above them, so there they add nothing.
    c.m_dAs[1] = 500, c.m_da[1] = 50;
    const double alfaEs = 2.0e5 / 3.0e4;  // stage 0 governs as C30
    EXPECT_NEAR(c.GetS0(300, y0), byHand + (alfaEs - 1) * 500 * (600 - y0 - 50), 1e-6);
    EXPECT_NEAR(c.GetS0(650, y0), c.GetSByPos(650, y0), 1e-6);  // above the precast top
}

TEST(SdBeamYylCalc, LossesByStageAndTheTotal) {
    CBeamYYLData in = ExampleInput();
    in.m_bTotalLossGiven = 0;
    in.m_nRelaxType = 1;
    in.m_dAnchorDeform = 5;
    in.m_dDeltaT = 20;
    // The limit of 100 has no effect at first, since the anchorage, temperature and relaxation
    // losses alone make 97.5 + 40 + 48.825 = 186.325.
    in.m_dMinLoss[0] = in.m_dMinLoss[1] = 100;
    CBeamYYLCalc c = TwoLayers(in);
    c.m_dAp[0] = 1000;
    c.m_dAp[1] = 200;
    c.CalSigmal();
    for (int g = 0; g < 2; ++g) {
        EXPECT_NEAR(c.m_dSigmal1[g], 97.5, 1e-9);
        // 2 N/mm² for each degree of the difference of 20.
        EXPECT_DOUBLE_EQ(c.m_dSigmal3[g], 40);
    }
    for (int s = 0; s < 3; ++s) {
        for (int g = 0; g < 2; ++g) {
            SCOPED_TRACE(testing::Message() << "stage " << s << " group " << g);
            // 0.035 · 1395; the relaxation loss is the same at every stage and for both groups.
            EXPECT_NEAR(c.m_dSigmal4[s][g], 48.825, 1e-9);
            EXPECT_EQ(c.m_dSigmal5[s][g], c.GetSigmal5(s, g, nullptr));
            EXPECT_GT(c.m_dSigmal5[s][g], 0);
            EXPECT_DOUBLE_EQ(c.m_dSigmal[s][g], std::max(100.0, 97.5 + 40 + 48.825 + c.m_dSigmal5[s][g]));
        }
    }
    // A stage's σl5 flag off: no σl5 at that stage.
    in.m_bStageSigmal5[1] = 0;
    // The flag is read from in during the calculation, so an edit takes effect only when CalSigmal
    // runs again.
    c.CalSigmal();
    EXPECT_EQ(c.m_dSigmal5[1][0], 0);
    // The lower limit and the given total.
    in.m_dMinLoss[0] = 1000;
    c.CalSigmal();
    EXPECT_DOUBLE_EQ(c.m_dSigmal[0][0], 1000);
    // A given total overrides everything, even the lower limit, which is still 1000 here.
    in.m_bTotalLossGiven = 1;
    c.CalSigmal();
    EXPECT_DOUBLE_EQ(c.m_dSigmal[0][0], 200);

    // σpc at transfer against 0.5·fcuk·(ratio at transfer).
    int ok = -1;
    in.m_dBaseStrengthRatio = 10;
    // ok starts at -1, so a call that never wrote the flag would fail the check. Ratios of 10 and
    // 0.01 put the limit far above and far below σpc.
    c.GetSigmal5(0, 0, &ok);
    EXPECT_EQ(ok, 1);
    in.m_dBaseStrengthRatio = 0.01;
    c.GetSigmal5(0, 0, &ok);
    EXPECT_EQ(ok, 0);
}

TEST(SdBeamYylCalc, CracksAllowedRemoveTheTopGroup) {
    CBeamYYLData in = ExampleInput();
    in.m_bTotalLossGiven = 0;
    in.m_dAnchorDeform = 5;
    in.m_dDeltaT = 20;
    in.m_bCrackAllowed = 1;
    CBeamYYLCalc c = TwoLayers(in);
    c.m_dAp[0] = 1000;
    c.m_dAp[1] = 500;
    // CalSigmal changes the calculator's own area here: the 500 mm² of the top group are set to 0,
    // not just passed over. Code that needs the old value must save it before the call.
    c.CalSigmal();
    EXPECT_EQ(c.m_dAp[1], 0);
    EXPECT_EQ(c.m_dSigmal1[1], 0);
    EXPECT_EQ(c.m_dSigmal3[1], 0);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(c.m_dSigmal4[s][1], 0);
        EXPECT_EQ(c.m_dSigmal5[s][1], 0);
        EXPECT_EQ(c.m_dSigmal[s][1], 0);
        EXPECT_GT(c.m_dSigmal[s][0], 0);
    }
}

TEST(SdBeamYylCalc, LossesOnlyForTheStagesPresent) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = Rectangle(in);
    c.m_dAp[0] = 1000;
    c.CalSigmal();
    EXPECT_DOUBLE_EQ(c.m_dSigmal[0][0], 200);
    // Without layers only stage 0 is filled; the other two stay 0 although a total loss is given.
    EXPECT_EQ(c.m_dSigmal[1][0], 0);
    EXPECT_EQ(c.m_dSigmal[2][0], 0);
    // A layer count outside 0..2: nothing at all.
    CBeamYYLCalc bad = Rectangle(in);
    bad.m_nLayers = 3;
    // This field must still be 0 after the call, so a rejected layer count leaves it alone in the
    // shared input as well.
    in.m_dAnchorDist = 0;
    bad.CalSigmal();
    EXPECT_EQ(bad.m_dSigmal[0][0], 0);
    EXPECT_EQ(in.m_dAnchorDist, 0);
}

TEST(SdBeamYylCalc, NoResultantNoEccentricity) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = Rectangle(in);
    c.m_dAp[0] = 1000;
    // The loss equals the control stress, 1395 − 1395. The second entry belongs to the top group,
    // which has no area and adds nothing.
    const double sigmal[2] = {1395, 0};  // σp0 = 0
    EXPECT_DOUBLE_EQ(c.GetNp0(0, sigmal, 0), 0);
    EXPECT_EQ(c.Getep0(0, 0, sigmal, 0, 1.0), 0);
    // A negative resultant is treated like 0, so the moment is never divided by it.
    EXPECT_EQ(c.Getep0(0, -5, sigmal, 0, 1.0), 0);
}

TEST(SdBeamYylCalc, LoadStressesOfTheStages) {
    CBeamYYLData in = ExampleInput();
    in.m_dMk = 90;
    in.m_dM2Qk = 40;
    CBeamYYLCalc single = Rectangle(in);
    single.m_dMq = 60;
    const double W = 300.0 * 600 * 600 / 6;
    // The type of the second argument selects the overload: an int is a stage, whose moments come
    // from the members, while a double such as 300.0 is itself a moment in kN·m. Writing 0 for 0.0
    // therefore calls a different function.
    EXPECT_NEAR(single.GetSigmac(0, 0), 90e6 / W, 1e-9);
    EXPECT_NEAR(single.GetSigmac(1, 0), 60e6 / W, 1e-9);

    CBeamYYLCalc c = TwoLayers(in);
    c.m_dM1Gk = 100, c.m_dM2Gk1 = 50, c.m_dM2Gk = 80, c.m_dM1Qk = 20, c.m_dM2Qk1 = 30, c.m_dM2Qq = 10;
    // The centroid heights 530 and 425 mm are those of all layers and of the first layer only, as
    // worked out in TwoLayersByStage.
    const double y0 = 530, y2 = 425;
    const double W0 = StackInertia({{300, 600}, {1000, 100}, {800, 150}}, y0) / y0;
    const double W2 = StackInertia({{300, 600}, {1000, 100}}, y2) / y2;
    // Each moment acts on the section that exists when it is applied: 100 on the precast part, 50
    // on the part with the first layer, and 80 + 40 on the whole. With a first argument of 1 the
    // 40 gives way to the 10 of m_dM2Qq, hence 90.
    EXPECT_NEAR(c.GetSigmac(0, 0), 100e6 / W + 50e6 / W2 + 120e6 / W0, 1e-6);
    EXPECT_NEAR(c.GetSigmac(1, 0), 100e6 / W + 50e6 / W2 + 90e6 / W0, 1e-6);
    // The intermediate stage adds 50 + 30 on its own section, the precast stage 100 + 20 on the
    // bare rectangle.
    EXPECT_NEAR(c.GetSigmac(0, 2), 100e6 / W + 80e6 / W2, 1e-6);
    EXPECT_NEAR(c.GetSigmac(0, 1), 120e6 / W, 1e-6);
    c.m_dM1Qk = -200;
    // The sum 100 − 200 is negative, so with the bottom in tension the stress is cut off at 0.
    EXPECT_EQ(c.GetSigmac(0, 1), 0);
    // With all three flags off, the final stage keeps only its own 80 + 40, the precast stage
    // returns its −100 with the sign, and the intermediate stage gives 0.
    c.m_bBotTension[0] = c.m_bBotTension[1] = c.m_bBotTension[2] = 0;
    EXPECT_NEAR(c.GetSigmac(0, 0), 120e6 / W0, 1e-6);
    EXPECT_NEAR(c.GetSigmac(0, 1), -100e6 / W, 1e-6);
    EXPECT_EQ(c.GetSigmac(0, 2), 0);
}

TEST(SdBeamYylCalc, NetTensionOfThePrecastStage) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = Rectangle(in);
    c.m_dAp[0] = 1000;
    c.CalSigmal();
    const double y0 = c.Gety0(0, 0, 0, 1.0);
    const double sigmapc = c.GetSigmapc(0, c.m_dSigmal[0], y0, 0, 1, 1.0);
    const double W = c.GetI0(0, 0, 1.0) / y0;
    EXPECT_NEAR(c.GetSigmac(0, 300.0), 300e6 / W - sigmapc, 1e-9);
    // A first argument of 1 reverses the moment's share only; the precompression is subtracted in
    // both cases.
    EXPECT_NEAR(c.GetSigmac(1, 300.0), -sigmapc - 300e6 / W, 1e-9);
    // Values below 1 are raised to 1, larger ones pass unchanged.
    EXPECT_DOUBLE_EQ(c.GetGamma(0.8), 1.0);
    EXPECT_DOUBLE_EQ(c.GetGamma(1.55), 1.55);
}

TEST(SdBeamYylCalc, CopiesMemberWise) {
    CBeamYYLData in = ExampleInput();
    CBeamYYLCalc c = TwoLayers(in);
    c.m_dAp[0] = 1000;
    c.CalSigmal();
    CBeamYYLCalc copy;
    copy = c;
    // The pointer is copied, not the data, so both objects read the same input. The losses are
    // copied by value and need no new CalSigmal.
    EXPECT_EQ(copy.m_pYYLData, &in);
    EXPECT_EQ(copy.m_dSigmal[2][0], c.m_dSigmal[2][0]);
    EXPECT_EQ(copy.GetI0(0, 1, 1.0), c.GetI0(0, 1, 1.0));
}

}  // namespace beam_yyl_calc_test
