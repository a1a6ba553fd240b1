/*
 * Checks the state a pen carries between drawing calls: its named settings, its current layer,
 * colour and scale, its environment stack and its style tables. The tests set state through one
 * pen method and read it back through another, or draw a line or dot and inspect the last entity
 * in the pen. The pens are local to a test, so state does not pass between tests that way. The
 * exception is the global G_TbEnv layer list, which the last test fills and then empties.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "drawpens/pen_sgt.h"
#include "drawpens/tb_env.h"

namespace {

TEST(PensSettings, AllByNameRoundTrip) {
    CPenJT pen(true);
    const auto& names = CPenJT::SettingNames();
    ASSERT_EQ(names.size(), 33u);
    float value = 1.25f;
    // Gives the names distinct values, 1.25, 2.25 and so on. If two names led to the same field,
    // the later write would replace the earlier one and the second loop would fail.
    for (const auto name : names) {
        float* field = pen.Setting(name);
        ASSERT_NE(field, nullptr) << name;
        *field = value;
        value += 1.0f;
    }
    value = 1.25f;
    for (const auto name : names) {
        EXPECT_EQ(*pen.Setting(name), value) << name;
        value += 1.0f;
    }
    // The members behind the names.
    EXPECT_EQ(pen.BiLiScale, 1.25f);
    // 1.25 plus 32 steps of 1 is 33.25, so this ties DimensionScale to the last of the 33 names,
    // as BiLiScale is tied to the first. Reordering the name list breaks both checks.
    EXPECT_EQ(pen.DimensionScale, 33.25f);
    EXPECT_EQ(pen.Setting("Unknown"), nullptr);
    EXPECT_EQ(pen.Setting("bilIscale"), nullptr);  // exact names
}

TEST(PensEnvironment, SetEnvCopiesAllButScaleAndBreakAngles) {
    CPenJT source(true), target(true);
    source.SetCurLayer("L1");
    source.SetCurColor("4");
    source.SetCurStyle("YQ_TITLE");
    source.SetCurLType("DASHED");
    source.SetSteelColor("1");
    source.SetDimColor("2");
    source.SetAxisColor("3");
    source.SetAxisLType("DOT");
    source.SetHatchColor("5");
    source.SetCurBiKuan(0.7f);
    source.SetInsertCondition(10, 20, 30, 2);
    float value = 100.0f;
    // The settings become 100, 101 and so on, which also overwrites the source's BiLiScale. The
    // width check below therefore compares two pens of different scale.
    for (const auto name : CPenJT::SettingNames()) *source.Setting(name) = value++;
    // Taken before Set_ENV, since afterwards there would be nothing left to show that the target
    // kept its own three values.
    const float targetScale = target.BiLiScale, ang1 = target.BreakLineAng1, ang2 = target.BreakLineAng2;

    target.Set_ENV(source);
    EXPECT_EQ(target.GetCurLayer(), "L1");
    EXPECT_EQ(target.GetCurColor(), "4");
    EXPECT_EQ(target.GetCurStyle(), "YQ_TITLE");
    EXPECT_EQ(target.GetCurLType(), "DASHED");
    // The width setting is copied but the scale is not, so the effective width changes by the
    // ratio of the two scales.
    EXPECT_FLOAT_EQ(target.GetCurBiKuan(6), source.GetCurBiKuan(6) * targetScale / source.BiLiScale);
    for (const auto name : CPenJT::SettingNames()) {
        if (name == "BiLiScale" || name == "BreakLineAng1" || name == "BreakLineAng2") continue;
        EXPECT_EQ(*target.Setting(name), *source.Setting(name)) << name;
    }
    EXPECT_EQ(target.BiLiScale, targetScale);
    EXPECT_EQ(target.BreakLineAng1, ang1);
    EXPECT_EQ(target.BreakLineAng2, ang2);
    // The insert condition came along: a line lands moved, turned, scaled.
    target.Draw_Line(6, 0, 0, 1, 0);
    const auto* line = static_cast<const ACAD_LINE*>(target.GetEntity(target.GetEntityCount() - 1));
    const double c = std::cos(30 * 3.14159265358979 / 180), sn = std::sin(30 * 3.14159265358979 / 180);
    // The local point (0, 0) is first shifted by the base offset, then turned by 30°, doubled and
    // moved by (10, 20). A base of (1, 0) would give about (11.73, 21).
    EXPECT_NEAR(line->p1.x, 10 + 2 * (source.BaseX0 * c - source.BaseY0 * sn), 1e-3);
    EXPECT_NEAR(line->p1.y, 20 + 2 * (source.BaseX0 * sn + source.BaseY0 * c), 1e-3);
    EXPECT_EQ(line->GetColor(), 4);
    EXPECT_EQ(line->GetLayer(), "L1");
}

TEST(PensEnvironment, PushPopRestoresLayerColourScaleAndInsertCondition) {
    CPenJT pen(true);
    EXPECT_EQ(pen.GetTopEnv(), nullptr);
    pen.Pop_ENV();  // underflow: nothing happens
    pen.SetCurLayer("A");
    pen.SetCurColor("3");
    pen.SetCurBiLi(20);
    pen.Push_ENV();
    ASSERT_NE(pen.GetTopEnv(), nullptr);
    EXPECT_EQ(pen.GetTopEnv()->curLayer, "A");
    // The second push saves the same state again. The first pop then has to restore A, 3 and 20
    // while one entry stays on the stack for the pop further down.
    pen.Push_ENV();
    pen.SetCurLayer("B");
    pen.SetCurColor("7");
    pen.SetCurBiLi(50);
    // Set after the push, so the pop must drop it again. The line drawn afterwards proves that
    // through its unmoved start point.
    pen.SetInsertCondition(5, 5, 90, 3);
    pen.Pop_ENV();
    EXPECT_EQ(pen.GetCurLayer(), "A");
    EXPECT_EQ(pen.GetCurColor(), "3");
    EXPECT_EQ(pen.BiLiScale, 20.0f);
    pen.Draw_Line(6, 1, 2, 3, 4);
    const auto* line = static_cast<const ACAD_LINE*>(pen.GetEntity(pen.GetEntityCount() - 1));
    EXPECT_FLOAT_EQ(line->p1.x, 1.0f);  // no insert condition any more
    EXPECT_FLOAT_EQ(line->p1.y, 2.0f);
    pen.Pop_ENV();
    EXPECT_EQ(pen.GetTopEnv(), nullptr);
    // Popping the empty stack must also leave the current layer alone, not reset it.
    pen.Pop_ENV();
    EXPECT_EQ(pen.GetCurLayer(), "A");
}

TEST(PensEnvironment, LayerEnvironmentsOfTheLineKinds) {
    CPenJT pen(true);
    LAYER_ENV* dots = pen.SetLayerEnv(9);
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->layer, "YQ_DOTSTEEL");
    const float width = dots->width;
    EXPECT_EQ(pen.SetLayerEnv(9, 6)->color, "6");
    EXPECT_EQ(pen.SetLayerEnv(9)->width, width);  // 999 keeps
    // The returned pointer leads to the pen's own entry, so a name written here takes effect in
    // the next dot drawn.
    dots->layer = "点筋";
    pen.Draw_DotSteel(0, 0, 0, 0, nullptr);
    const ACAD_ENTITY* dot = pen.GetEntity(pen.GetEntityCount() - 1);
    EXPECT_EQ(dot->GetLayer(), "点筋");
    EXPECT_EQ(dot->GetColor(), 6);
    // Unknown kinds act as 6: the current layer.
    EXPECT_EQ(pen.SetLayerEnv(7), pen.SetLayerEnv(6));
    EXPECT_EQ(pen.SetLayerEnv(-1), pen.SetLayerEnv(6));
}

TEST(PensScale, SizesFollowTheScaleAndSketchState) {
    CPenJT pen(true);
    const float h = pen.GetCurZiGao(0);
    pen.SetCurBiLi(20);
    EXPECT_FLOAT_EQ(pen.GetCurZiGao(0), 20 * h);
    EXPECT_FLOAT_EQ(pen.GetAbsLength(3), 60);
    // Text height follows the drawing scale divided by the base scale: 20 / 1 gave 20h above, 20 /
    // 20 gives h again.
    pen.SetCurBiLi(20, true);  // base scale 20 too
    EXPECT_FLOAT_EQ(pen.GetCurZiGao(0), h);
    pen.SetJTState(1);
    EXPECT_EQ(pen.GetJTState(), 1);
    EXPECT_FLOAT_EQ(CPenJT::_A(0, 0, 1, -1), 315.0f);
    EXPECT_FLOAT_EQ(CPenJT::_A(0, 0, -1, 0), 180.0f);
    EXPECT_FLOAT_EQ(CPenJT::_R(0, 0, 3, 4), 5.0f);
    EXPECT_NEAR(CPenJT::_DX(2, 60), 1.0f, 1e-6);
    EXPECT_NEAR(CPenJT::_DY(2, 30), 1.0f, 1e-6);
}

TEST(PensTables, ConstructionStylesAndDimStyles) {
    CPenJT pen(true);
    for (const char* style : {"HZ", "YQ_AXIS", "DEFAULT", "YQ_TITLE", "YQ_GJWZ"})
        EXPECT_NE(pen.GetStyle(style), nullptr) << style;
    EXPECT_NE(pen.FindDimStyle("DEFAULT"), nullptr);
    EXPECT_FLOAT_EQ(pen.GetTextHight("YQ_TITLE"), 5.0f);
    EXPECT_FLOAT_EQ(pen.GetTextRadio("DEFAULT"), 0.8f);

    CPenJT bare(false);
    EXPECT_EQ(bare.FindDimStyle("DEFAULT"), nullptr);
    EXPECT_EQ(bare.GetStyle("YQ_AXIS"), nullptr);

    EXPECT_EQ(pen.Add_DimStyle("YQ_50_1", 0.5f, 2.0f, 0, 2, 2, 1, 1, "DEFAULT", 3.0f, 0, 100.0f, 1.0f, 1.0f), 1);
    // Added in upper case and looked up in lower case: dimension style names match without regard
    // to case, unlike the setting names.
    const DXF_DIMSTYLE* d = pen.FindDimStyle("yq_50_1");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->decimals, 1);
    EXPECT_FLOAT_EQ(d->textHeight, 3.0f);
    EXPECT_EQ(pen.Add_DimStyle("YQ_100_1", 2.0f), 1);
    ASSERT_NE(pen.FindDimStyle("YQ_100_1"), nullptr);
    // With no height given, the new style takes DEFAULT's height times the scale argument, here 2.
    EXPECT_FLOAT_EQ(pen.FindDimStyle("YQ_100_1")->textHeight, 2 * pen.FindDimStyle("DEFAULT")->textHeight);

    COptItem opt;
    opt.m_aLayer[0].name = "OWN";
    CPenSGT sketch(&opt);
    EXPECT_EQ(sketch.GetCurLayer(), "OWN");
    EXPECT_NE(sketch.GetLayer("OWN"), nullptr);
    CPenSGT defaults(nullptr);
    EXPECT_EQ(defaults.GetCurLayer(), "DEFAULT");
}

TEST(PensTables, GlobalLayerListColoursNewLayers) {
    G_TbEnv.SetLayer("YQ_STEEL", 1, "DASHED");
    CPenJT pen(true);
    pen.Draw_Line(1, 0, 0, 1, 0);
    const DXF_LAYER* layer = pen.GetLayer("YQ_STEEL");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->color, 1);
    EXPECT_EQ(layer->ltype, "DASHED");
    // The list outlives the pen, so an entry left here would colour layers in later tests of the
    // same process.
    G_TbEnv.Layer.clear();
}

}  // namespace
