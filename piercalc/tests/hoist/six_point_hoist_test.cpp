// One lifting position along the pile: the loads against the pile's own
// self-weight, the closure of shear and moment at the head, the key points
// and the choices and failures of the case.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <winport/message_box.h>

#include "piercalc/six_point_hoist.h"

namespace six_point_hoist_test {

// Checks the bending and shear of a pile hung from six lifting points, from the load list to the
// finished diagrams. A pile record goes into CDiaoZhuangJS6, where CalDZNLOne finds the reactions,
// the pulley positions, the weight and the key points and leaves them in the object; the later
// checks read them there, so that call has to come first. Positions x run from 0 at the tip to the
// pile length at the head, and a positive load acts as weight while a negative one lifts.
// FormHZAry, CalNLAny and AddKPt are also tested on their own with small inputs worked by hand.
constexpr double kDeg = 0.017453292519943295;

// A closed steel pipe pile of 30 m whose wall changes 5 and 12 m below the
// head, core-filled over 6 m (across the first change point).
CPDQWZhuang SteppedPipe() {
    // Measured from the tip, the changes at 5 and 12 m below the head lie at x = 25 and x = 18,
    // which gives pieces of 18, 7 and 5 m. The core fills x = 24 to 30 and is therefore split at
    // 25.
    CPDQWZhuang pile;
    pile.DBG = -30;
    pile.SetType(PDQW_ZHUANG_GANGGUAN);
    pile.sect.B = 1000;
    pile.sect.H = 960;
    pile.BJM = 1;
    pile.BJMNUM = 2;
    pile.s[0] = 5;
    pile.s[1] = 12;
    pile.t[0] = 16;
    pile.t[1] = 14;
    pile.ZJFK = 0;
    pile.GX = 1;
    pile.GXLEN = 6;
    return pile;
}

// Rebuilds the full load list of a finished case. The reactions come from calc.m_dR, so CalDZNLOne
// must have succeeded on the same object, with the same pile and the same inWater.
std::vector<tag_HZ_DZ> LoadsOfLastCase(const CDiaoZhuangJS6& calc, CPDQWZhuang& pile, int inWater) {
    std::vector<tag_HZ_DZ> loads;
    // A reaction is a point load of type 1 with no length, entered with a minus sign because it
    // acts against the weight. m_dR counts from 0 but P() counts from 1.
    for (int i = 0; i < 6; ++i) loads.push_back({1, -calc.m_dR[i], calc.m_Param.P(i + 1), 0});
    // The self-weight pieces have to join the reactions already in the list; with either group
    // absent, shear and moment could not close at the head.
    calc.FormHZAry(&pile, loads, inWater);
    return loads;
}

// Compares two independent routes to the same weight: CalZZ gives the total W and its centre xc,
// FormHZAry gives distributed pieces whose sum and first moment about the tip must agree with
// them.
TEST(PcHoistLoads, PiecesCarryTheSelfWeightAndItsCentre) {
    struct Case {
        const char* name;
        CPDQWZhuang pile;
        int inWater;
        double Lw;
    };
    CPDQWZhuang open = SteppedPipe();
    open.ZJFK = 1;
    CPDQWZhuang hollow;  // hollow square pile, core-filled, longer immersion than the pile
    hollow.SetType(PDQW_ZHUANG_KONGXIN_FANG);
    hollow.sect.H = 400;
    hollow.GX = 1;
    CPDQWZhuang solid;   // core filling asked of a pile that cannot have it
    solid.GX = 1;
    for (const Case& c : {Case{"stepped closed pipe in water", SteppedPipe(), 1, 8.0},
                          Case{"stepped open pipe in water", open, 1, 8.0},
                          Case{"stepped pipe in air", SteppedPipe(), 0, 8.0},
                          Case{"hollow square, immersed past the head", hollow, 1, 40.0},
                          Case{"solid square", solid, 1, 3.0}}) {
        SCOPED_TRACE(c.name);
        // A copy is needed because the case is const while the calculation takes a pointer to a
        // modifiable pile.
        CPDQWZhuang pile = c.pile;
        CDiaoZhuangJS6 calc;
        calc.m_Param.m_dValue[CDiaoZhuangJS6_Param::kLw] = c.Lw;
        // FormHZAry receives no angle and uses the object's own, so these values must equal the
        // default inclinations in water and in air.
        const double theta = (c.inWater ? 18.0 : 20.0) * kDeg;
        const double L = pile.GetLength();
        double W = 0, xc = 0;
        // The immersion is capped at the pile length here: 40 m on the shorter hollow pile counts
        // as fully immersed, and the load pieces must likewise end at the head.
        calc.CalZZ(&pile, c.inWater ? std::min(c.Lw, L) : 0.0, W, xc);
        std::vector<tag_HZ_DZ> loads;
        ASSERT_EQ(calc.FormHZAry(&pile, loads, c.inWater), 1);
        double total = 0, moment = 0;
        for (const tag_HZ_DZ& load : loads) {
            EXPECT_EQ(load.nType, 0);
            EXPECT_GE(load.x, -1e-12);
            EXPECT_LE(load.x + load.len, L + 1e-12);
            total += load.q * load.len;
            // A uniform piece acts at its middle, so its lever arm about the tip is x + len / 2.
            moment += load.q * load.len * (load.x + load.len / 2);
        }
        // Only the component across the axis bends the pile, hence the cosine. The tolerance
        // scales with W so that light and heavy piles are judged alike.
        EXPECT_NEAR(total, W * std::cos(theta), 1e-9 * W);
        EXPECT_NEAR(moment, W * std::cos(theta) * xc, 1e-9 * W * L);
    }

    // The pieces of the stepped pipe: three weights, the buoyancy of the
    // lowest two on the outer area (closed tip), two core pieces.
    CPDQWZhuang pile = SteppedPipe();
    CDiaoZhuangJS6 calc;
    // An immersion of 20 m passes the wall change at x = 18, so the buoyancy splits into pieces of
    // 18 and 2 m.
    calc.m_Param.m_dValue[CDiaoZhuangJS6_Param::kLw] = 20;
    std::vector<tag_HZ_DZ> loads;
    calc.FormHZAry(&pile, loads, 1);
    int weights = 0, buoyancy = 0;
    // The conditional yields the counter itself, so the increment goes to whichever of the two was
    // chosen.
    for (const tag_HZ_DZ& load : loads) (load.q < 0 ? buoyancy : weights)++;
    EXPECT_EQ(buoyancy, 2);
    EXPECT_EQ(weights, 5);
    const double across = std::cos(18 * kDeg);
    // The factor is π/4 with mm² turned into m²: a diameter of 1000 mm gives 0.7854 m², hence
    // about 7.854 kN/m of buoyancy before the cosine of the inclination.
    const double outer = 1000.0 * 1000.0 * 7.853981633974482e-07;  // m²
    bool found = false;
    for (const tag_HZ_DZ& load : loads)
        if (load.q < 0 && std::fabs(load.x) < 1e-12) {
            EXPECT_NEAR(load.len, 18, 1e-12);  // the last piece, 12 m below the head to the tip
            EXPECT_NEAR(load.q, -10 * outer * across, 1e-9);
            found = true;
        }
    // Without this flag the test would pass even if no buoyancy piece began at the tip.
    EXPECT_TRUE(found);
}

TEST(PcHoistCase, ShearAndMomentCloseAtTheHead) {
    struct Case {
        const char* name;
        CPDQWZhuang pile;
        int inWater;
    };
    CPDQWZhuang uniform;  // 28 m square pile
    for (const Case& c : {Case{"uniform in air", uniform, 0}, Case{"uniform in water", uniform, 1},
                          Case{"stepped pipe in water", SteppedPipe(), 1}}) {
        SCOPED_TRACE(c.name);
        CPDQWZhuang pile = c.pile;
        CDiaoZhuangJS6 calc;
        double M = 0, V = 0;
        ASSERT_EQ(calc.CalDZNLOne(&pile, c.inWater, M, V), 1);
        const double L = pile.GetLength();
        const std::vector<tag_HZ_DZ> loads = LoadsOfLastCase(calc, pile, c.inWater);
        double Mh = 0, Vh = 0;
        // Evaluated just inside the head. The weight of the remaining 1e-6 m is left out, about
        // 4e-8 of the total on a 28 m pile, well within the tolerance below.
        CDiaoZhuangJS6::CalNLAny(loads, L - 1e-6, Mh, Vh);
        EXPECT_LT(std::fabs(Mh), 1e-6 * calc.m_dW * L);
        EXPECT_LT(std::fabs(Vh), 1e-6 * calc.m_dW);
        EXPECT_NE(M, 0.0);
        EXPECT_NE(V, 0.0);

        // The results are the values of largest magnitude at the key
        // points, and the last key point's values are 0.
        double largestM = 0, largestV = 0;
        // Each key point holds a pair of values, one for either side of a possible jump, so both
        // must enter the search for the extreme.
        for (const tag_KPt_DZ& p : calc.m_aKPt) {
            for (double m : {p.M1, p.M2}) largestM = std::max(largestM, std::fabs(m));
            for (double v : {p.V1, p.V2}) largestV = std::max(largestV, std::fabs(v));
        }
        // Exact equality is intended: the result must be one of the stored values, not a
        // recomputed one. M and V keep their sign, so magnitudes are compared.
        EXPECT_EQ(std::fabs(M), largestM);
        EXPECT_EQ(std::fabs(V), largestV);
        const tag_KPt_DZ& last = calc.m_aKPt.back();
        EXPECT_EQ(last.x, L);
        EXPECT_EQ(last.M1, 0.0);
        EXPECT_EQ(last.M2, 0.0);
        EXPECT_EQ(last.V1, 0.0);
        EXPECT_EQ(last.V2, 0.0);

        // The pulleys found are kept in the parameters of the case.
        const int along = c.inWater ? CDiaoZhuangJS6_Param::kWaterAlong : CDiaoZhuangJS6_Param::kAirAlong;
        // Air and water have separate blocks of four consecutive parameters, so the block checked
        // must follow the medium of the case.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(calc.m_Param.m_dValue[along + i], calc.m_dDDX[i]);
    }
}

TEST(PcHoistCase, InternalForcesOfSingleLoads) {
    const std::vector<tag_HZ_DZ> loads = {{1, 10, 2, 0}, {0, 3, 4, 2}};
    struct Case {
        double x, M, V;
    };
    // A load starting exactly at x does not count yet, so x = 2 gives zeros. At x = 5 the point
    // load gives -10 · 3 = -30 and 1 m of the uniform load gives -3 · 0.5 = -1.5. At x = 8 the
    // whole 6 acts at its centre x = 5, adding -6 · 3 to -60.
    for (const Case& c : {Case{2, 0, 0}, Case{3, -10, -10}, Case{5, -30 - 1.5, -13}, Case{8, -60 - 6 * 3, -16}}) {
        // Starting from 1 shows that the zeros expected at x = 2 are really written.
        double M = 1, V = 1;
        CDiaoZhuangJS6::CalNLAny(loads, c.x, M, V);
        EXPECT_NEAR(M, c.M, 1e-12) << c.x;
        EXPECT_NEAR(V, c.V, 1e-12) << c.x;
    }
}

TEST(PcHoistCase, KeyPointsEveryHalfMetreAndAtTheLoads) {
    CPDQWZhuang pile;
    pile.DBG = -40.3;
    CDiaoZhuangJS6 calc;
    double M = 0, V = 0;
    ASSERT_EQ(calc.CalDZNLOne(&pile, 0, M, V), 1);
    std::vector<double> expected;
    // The 81 grid points reach 40.0; the head at 40.3 and six lifting points make 88. Nothing is
    // merged here, so a lifting point lying on a half-metre mark would be listed twice.
    for (int k = 0; k <= 80; ++k) expected.push_back(0.5 * k);
    expected.push_back(40.3);
    for (int i = 1; i <= 6; ++i) expected.push_back(calc.m_Param.P(i));
    std::sort(expected.begin(), expected.end());
    std::vector<double> xs;
    for (const tag_KPt_DZ& p : calc.m_aKPt) xs.push_back(p.x);
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-12) << i;
}

TEST(PcHoistCase, AddKPtKeepsOrderAndRefusesNearPoints) {
    struct Case {
        int points;  // 0, 0.5, ... before the insertion
        double x;
        int result;
        int at;      // index of the new point
    };
    // Neighbours up to 0.000009 away block an insertion, from either side and at the end of the
    // list. The index equals the number of smaller points: seven of them, 0 to 3.0, precede 3.2,
    // and 1555 precede 777.25.
    for (const Case& c : {Case{21, 3.000005, 0, -1}, Case{21, 2.999995, 0, -1}, Case{21, 3.2, 1, 7},
                          Case{21, -1, 1, 0}, Case{21, 10.5, 1, 21}, Case{21, 9.999995, 0, -1},
                          Case{4, 0.7, 1, 2}, Case{4, 1.500001, 0, -1}, Case{4, 9, 1, 4}, Case{0, 1, 1, 0},
                          Case{2001, 777.25, 1, 1555}, Case{2001, 777.500009, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.points << " points, x " << c.x);
        CDiaoZhuangJS6 calc;
        // Filled directly, so that the starting list does not depend on the method under test.
        for (int k = 0; k < c.points; ++k) calc.m_aKPt.push_back({0.5 * k});
        EXPECT_EQ(calc.AddKPt({c.x}), c.result);
        // The return value doubles as the growth of the list: 1 when inserted, 0 when refused.
        ASSERT_EQ(calc.m_aKPt.size(), static_cast<std::size_t>(c.points + c.result));
        if (c.result) EXPECT_EQ(calc.m_aKPt[static_cast<std::size_t>(c.at)].x, c.x);
        for (std::size_t i = 1; i < calc.m_aKPt.size(); ++i) EXPECT_LT(calc.m_aKPt[i - 1].x, calc.m_aKPt[i].x);
    }
}

TEST(PcHoistCase, AirOrWaterTakesTheLargerMagnitude) {
    CPDQWZhuang pile;
    CDiaoZhuangJS6 base;
    base.m_Param.m_dValue[CDiaoZhuangJS6_Param::kLw] = 12;
    CDiaoZhuangJS6 air = base, water = base, both = base;
    double Ma = 0, Va = 0, Mw = 0, Vw = 0, M = 0, V = 0;
    ASSERT_EQ(air.CalDZNLOne(&pile, 0, Ma, Va), 1);
    ASSERT_EQ(water.CalDZNLOne(&pile, 1, Mw, Vw), 1);
    // With equal magnitudes the choice checked below could not be told apart.
    ASSERT_NE(std::fabs(Ma), std::fabs(Mw));
    ASSERT_EQ(both.CalDZNL(&pile, M, V), 1);
    // The winner keeps its sign, and moment and shear are chosen separately, so the two may come
    // from different media.
    EXPECT_EQ(M, std::fabs(Mw) >= std::fabs(Ma) ? Mw : Ma);
    EXPECT_EQ(V, std::fabs(Vw) >= std::fabs(Va) ? Vw : Va);
    // In air the immersion is left out: the air weight is the dry weight.
    double dry = 0, xc = 0;
    pile.CalZiZhong(24, 24, 10, 0, dry, xc);
    // The object carries an immersion of 12 m, so any buoyancy slipping into the air case would
    // make its weight smaller than the dry one.
    EXPECT_EQ(air.m_dW, dry);
    EXPECT_LT(water.m_dW, dry);
}

TEST(PcHoistCase, FailuresShowTheReactionsMessage) {
    winport::RecordingMessageBoxBackend boxes;
    // Message boxes go to the recorder while this object lives. It is declared after the recorder
    // and therefore destroyed before it.
    winport::ScopedMessageBoxBackend scoped(&boxes);
    struct Case {
        const char* name;
        double tipLevel;
        double sling1;
    };
    // The last three cases share one sling length, leaving the tip level as the cause. NAN needs
    // its own case because ordinary comparisons with it are false, so a plain range check can let
    // it through.
    for (const Case& c : {Case{"sling too short", -28, 1.0}, Case{"pile too long", -20000, 12.8},
                          Case{"no length", 0, 12.8}, Case{"length not a number", NAN, 12.8}}) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the cases; clearing it lets the count of exactly one message
        // apply to each.
        boxes.Clear();
        CPDQWZhuang pile;
        pile.DBG = c.tipLevel;
        CDiaoZhuangJS6 calc;
        calc.m_Param.m_dValue[CDiaoZhuangJS6_Param::kS1] = c.sling1;
        double M = 5, V = 5;
        EXPECT_EQ(calc.CalDZNLOne(&pile, 0, M, V), 0);
        EXPECT_TRUE(calc.m_aKPt.empty());
        const auto shown = boxes.Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "桩吊点反力计算失败!");
    }
}

TEST(PcHoistCase, DiagramsLabelJumpsAndCarryTheirTitles) {
    CPDQWZhuang pile;
    CDiaoZhuangJS6 calc;
    double M = 0, V = 0;
    ASSERT_EQ(calc.CalDZNLOne(&pile, 0, M, V), 1);
    auto canvas = CBase_SGT::NewMemDxf();
    ASSERT_EQ(calc.DrawNL(canvas.get(), 0, 0), 1);
    std::vector<std::string> texts;
    for (int i = 0; i < canvas->GetEntityCount(); ++i)
        if (auto* t = dynamic_cast<const ACAD_TEXT*>(canvas->GetEntity(i))) texts.push_back(t->text);
    auto has = [&texts](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
    EXPECT_TRUE(has("剪力图"));
    EXPECT_TRUE(has("弯矩图"));
    // Every reaction is a jump in the shear, labelled on both sides.
    const tag_KPt_DZ* at5 = nullptr;
    // The point is matched by distance because P(5) and the stored x are floating-point values.
    for (const tag_KPt_DZ& p : calc.m_aKPt)
        if (std::fabs(p.x - calc.m_Param.P(5)) < 1e-9) at5 = &p;
    ASSERT_NE(at5, nullptr);
    // Index 4 is the reaction at lifting point 5. The shear rises from V1 to V2 by that reaction.
    EXPECT_NEAR(at5->V2 - at5->V1, calc.m_dR[4], 1e-3);  // less the weight over the 0.00002 between
    char before[32], after[32];
    // The labels are found by exact text, so the format here must match the drawing's one decimal
    // place.
    std::snprintf(before, sizeof before, "%.1f", at5->V1);
    std::snprintf(after, sizeof after, "%.1f", at5->V2);
    EXPECT_TRUE(has(before));
    EXPECT_TRUE(has(after));
    // The moment drawing lies above the shear drawing's title block.
    const CFRect extent = canvas->GetFRect();
    EXPECT_GT(extent.y2, 5000.0f);
}

}  // namespace six_point_hoist_test
