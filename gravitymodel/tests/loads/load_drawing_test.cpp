// Drawing parameters of concentrated and distributed loads, the seismic
// distribution factors and the crane's rear rail.

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>

#include "gravitymodel/mt_load_kinds.h"

namespace {

using namespace gravitymodel;

std::unique_ptr<CBase_SGT> Canvas(float k1, float k2) {
    auto c = CBase_SGT::NewMemDxf();
    c->m_fArrowK1 = k1;
    c->m_fArrowK2 = k2;
    return c;
}

TEST(GmLoadDraw, ConcentratedParameters) {
    auto c = Canvas(1.25f, 0.4f);
    CMTLoadJiZhong l;
    l.Value = 250.5;
    l.Unit = "kN";
    const LoadDrawParams p = l.GetDrawParams(*c, 2);
    ASSERT_TRUE(p.draws);
    EXPECT_DOUBLE_EQ(p.textHeight, 1.0);       // 2 · 0.5
    EXPECT_DOUBLE_EQ(p.arrowWidth, 0.4);       // s = 0.4 · 2 · 0.5
    EXPECT_NEAR(p.arrowLength, 2 * 0.4 * 0.4 / 1.25, 1e-7);
    EXPECT_EQ(p.label1, "250.50kN");           // two decimals by default
    EXPECT_DOUBLE_EQ(p.rotation, 0);           // straight down
    EXPECT_DOUBLE_EQ(p.value1, 250.5);
    // Automatic length: 0.2 at 1, 5 at 500 (h = 0.5), linear between.
    EXPECT_NEAR(p.length1, 0.2 + 4.8 * 249.5 / 499, 1e-5);

    l.Value = 1e4;
    EXPECT_NEAR(l.GetDrawParams(*c, 1).length1, 5.0, 1e-6);  // clamped at 10·h
    l.Value = 0.5;
    EXPECT_NEAR(l.GetDrawParams(*c, 1).length1, 0.2, 1e-6);  // and at 0.4·h
    l.AutoArrowLength = 0;
    l.FixedArrowLength = 3;
    EXPECT_EQ(l.GetDrawParams(*c, 1).length1, 3);
    l.Value = -9e-6;
    EXPECT_FALSE(l.GetDrawParams(*c, 1).draws);
    const int before = c->GetEntityCount();
    EXPECT_EQ(l.DrawMe(c.get(), 0, 0, 1), 1);
    EXPECT_EQ(c->GetEntityCount(), before);
}

TEST(GmLoadDraw, UpwardLoadTurnsOver) {
    auto c = Canvas(0, 1);
    CMTLoadJiZhong l;
    l.Angle = 90;
    l.Value = 10;
    const LoadDrawParams p = l.GetDrawParams(*c, 1);
    EXPECT_DOUBLE_EQ(p.value1, -10);
    EXPECT_DOUBLE_EQ(p.rotation, 90 - 270 + 180);
    EXPECT_EQ(p.arrowLength, 0);  // k1 = 0
    EXPECT_EQ(p.label1, "10.00");
    l.Angle = 180;  // from the left: r = −90, sin(−90°) = −1
    EXPECT_DOUBLE_EQ(l.GetDrawParams(*c, 1).rotation, 90);
    l.Angle = 0;  // r = −270: upright already
    EXPECT_DOUBLE_EQ(l.GetDrawParams(*c, 1).rotation, -270);
}

TEST(GmLoadDraw, DistributedParameters) {
    auto c = Canvas(0, 1);
    CMTLoadFenBu l;
    l.x2 = 1000;
    l.Angle = 270;
    l.q1 = 10;
    l.q2 = 20;
    // a′ = 0.06: 1000/0.48 − 1 = 2082 arrows, capped.
    EXPECT_EQ(l.GetDrawParams(*c, 1).arrowCount, 2000);
    l.x2 = 4.8;  // 4.8/0.48 − 1 = 9
    LoadDrawParams p = l.GetDrawParams(*c, 1);
    EXPECT_EQ(p.arrowCount, 9);
    EXPECT_DOUBLE_EQ(p.lineLength, 4.8);
    // v = −270 − 90 = −360 needs no turn: the row is inserted turned by
    // −v = 360 (no turn at all) and runs along v + β = −360 inside the pen.
    EXPECT_DOUBLE_EQ(p.rotation, 360);
    EXPECT_DOUBLE_EQ(p.lineAngle, -360);
    EXPECT_DOUBLE_EQ(p.value1, 10);
    EXPECT_DOUBLE_EQ(p.value2, 20);
    // Fixed lengths in the ratio of the values.
    l.AutoArrowLength = 0;
    l.FixedArrowLength = 2;
    p = l.GetDrawParams(*c, 1);
    EXPECT_DOUBLE_EQ(p.length1, 1);
    EXPECT_DOUBLE_EQ(p.length2, 2);
    // A negative first intensity flips the sign of the second shown value.
    l.q1 = -10;
    p = l.GetDrawParams(*c, 1);
    EXPECT_DOUBLE_EQ(p.value1, 10);
    EXPECT_DOUBLE_EQ(p.value2, -20);
    l.q1 = l.q2 = 5e-6;
    EXPECT_FALSE(l.GetDrawParams(*c, 1).draws);
}

TEST(GmLoadDraw, CoincidingEndsDrawOneArrow) {
    auto c = Canvas(1.25f, 0.4f);
    CMTLoadFenBu l;
    l.x1 = l.x2 = 2;
    l.y1 = l.y2 = 3;
    l.Angle = 270;
    l.q1 = 30;
    l.q2 = 50;
    l.FixedArrowLength = 4;
    ASSERT_TRUE(l.IsConcentrated());
    const CMTLoadJiZhong j = l.AsConcentrated();
    EXPECT_EQ(j.Value, 30);
    EXPECT_EQ(j.x, 2);
    EXPECT_EQ(j.y, 3);
    EXPECT_EQ(j.FixedArrowLength, 4);
    EXPECT_EQ(l.GetDrawParams(*c, 1).arrowCount, 0);
    EXPECT_EQ(l.GetDrawParams(*c, 1).label1, "30.00");  // the concentrated load's decimals
    EXPECT_EQ(l.DrawMe(c.get(), 0, 0, 1), 1);
    EXPECT_GT(c->GetEntityCount(), 0);
}

TEST(GmLoadDraw, DrawnIntoTheCanvasAtTheLoadPoint) {
    auto c = Canvas(1.25f, 0.4f);
    CMTLoadFenBuShuXiang yard;
    yard.StartX = 2;
    yard.Length = 6;
    yard.q1 = yard.q2 = 20;
    yard.Unit = "kPa";
    const CMTLoadFenBu f = yard.AsFenBu();
    EXPECT_EQ(f.x2, 8);
    EXPECT_EQ(f.Angle, 270);
    EXPECT_EQ(f.Unit, "kPa");
    ASSERT_EQ(yard.DrawMe(c.get(), 100, 50, 1), 1);
    ASSERT_GT(c->GetEntityCount(), 0);
    const CFRect box = c->GetFRect();
    // The stretch runs from x 102 to 108; labels reach a little beyond.
    EXPECT_GE(box.x1, 99.0);
    EXPECT_LE(box.x2, 111.0);
    EXPECT_LT(box.x1, 102.1);
    EXPECT_GT(box.x2, 107.9);
    EXPECT_GE(box.y1, 49.9);  // arrows point down onto the line y = 50
}

TEST(GmLoadDraw, SeismicFactors) {
    EXPECT_DOUBLE_EQ(CMTDiZhenGXL::Get_Alfai_Dun(0, 10, 2.5), 1.0);
    EXPECT_DOUBLE_EQ(CMTDiZhenGXL::Get_Alfai_Dun(0, 10, 10), 3.0);
    EXPECT_DOUBLE_EQ(CMTDiZhenGXL::Get_Alfai_Dun(0, 10, 6.25), 2.0);
    EXPECT_DOUBLE_EQ(CMTDiZhenGXL::Get_Alfai_a(0, 10, 5), 1.5);
    EXPECT_DOUBLE_EQ(CMTDiZhenGXL::Get_Alfai_b(0, 10, 5), 1.75);
    EXPECT_DOUBLE_EQ(CMTDiZhenGXL::Get_Alfai_a(0, 10, -1), 1.0);
    EXPECT_DOUBLE_EQ(CMTDiZhenGXL::Get_Alfai_b(0, 10, 12), 2.5);
    EXPECT_DOUBLE_EQ(CMTDiZhenGXL::Get_Alfai(0, 0, 10, 5), 1.5);
    EXPECT_DOUBLE_EQ(CMTDiZhenGXL::Get_Alfai(1, 0, 10, 5), 1.75);
    EXPECT_DOUBLE_EQ(CMTDiZhenGXL::Get_Alfai(7, 0, 10, 10), 3.0);
    double h, v;
    CMTDiZhenGXL::Get_DiZhenGXL(0, 0, 10, 5, 100, 0.1, 0.25, h, v);
    EXPECT_DOUBLE_EQ(h, 1.5 * 100 * 0.1 * 0.25);
    EXPECT_DOUBLE_EQ(v, 1.5 * (2.0 / 3 * 0.1) * 100 * 0.25);
}

TEST(GmLoadDraw, RearRail) {
    CMTMenJiLoad c;
    c.R2 = 10;
    c.RailWidth = 0.5;
    EXPECT_EQ(c.GetHouGuiType(5), 0);
    c.RearRail = 1;
    EXPECT_EQ(c.GetHouGuiType(10.25), 1);  // exactly at r2 + b/2
    EXPECT_EQ(c.GetHouGuiType(10.2), 2);
    EXPECT_EQ(c.GetHouGuiType(11), 1);
    EXPECT_EQ(c.StateNames[9], "工况10");
    EXPECT_EQ(c.H[0], 1);
}

}  // namespace
