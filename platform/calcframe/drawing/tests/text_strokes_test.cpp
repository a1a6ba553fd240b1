// Labels that strokes of their figure cut: the segment rule, the strokes of
// a drawing, and labels moved clear of them.

#include <cmath>

#include <gtest/gtest.h>

#include "calcframe/base_sgt.h"
#include "calcframe/text_overlap.h"

namespace text_strokes_test {

using calcframe::StrokeCutsText;
using calcframe::StrokeSegment;
using calcframe::TextBoxAt;

TEST(TextStrokes, ASegmentCutsALabelOnlyWhereItRunsInsideTheText) {
    // A 10 × 2 box; its drawn-in core is 0.4..9.6 across and 0.4..1.6 up.
    const calcframe::TextQuad box = TextBoxAt({0, 0, 0}, 10, 2, 0);
    struct Case {
        const char* what;
        CFPoint a, b;
        bool cuts;
    };
    const Case cases[] = {
        {"a curve through the middle", {-5, 1, 0}, {15, 1, 0}, true},
        {"a stroke up through the text", {5, -3, 0}, {5, 3, 0}, true},
        {"a symbol wholly inside", {4, 0.8f, 0}, {6, 1.2f, 0}, true},
        {"the axis along its foot", {-5, 0, 0}, {15, 0, 0}, false},
        {"a leader that ends at its start", {-5, 1, 0}, {0.3f, 1, 0}, false},
        {"a leader that runs into it", {-5, 1, 0}, {2, 1, 0}, true},
        {"a curve past its top corner", {9, 3, 0}, {11, 1, 0}, false},
        {"a curve over its top", {-5, 2.1f, 0}, {15, 2.1f, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrokeCutsText(box, {c.a, c.b, 0}), c.cuts) << c.what;
        EXPECT_EQ(StrokeCutsText(box, {c.b, c.a, 0}), c.cuts) << c.what << " (reversed)";
    }
    // Turned 90° about (5, -3): the box runs up to y = 7 at x 3..5.
    const calcframe::TextQuad turned = TextBoxAt({5, -3, 0}, 10, 2, 90);
    EXPECT_TRUE(StrokeCutsText(turned, {{0, 1, 0}, {10, 1, 0}, 0}));
    EXPECT_FALSE(StrokeCutsText(turned, {{0, 1, 0}, {2.5f, 1, 0}, 0}));
}

TEST(TextStrokes, ADrawingListsTheStrokesThatCutEachLabel) {
    CBase_SGT drawing;
    drawing.Draw_Text(0, 0, 2.0f, 0, "-140.968");  // 0
    drawing.Draw_Line(-5, 1, 20, 1);               // 1: through it
    drawing.Draw_Line(-5, 0, 20, 0);               // 2: its base line
    drawing.Draw_Circle(3, 1, 0.4f);               // 3: a hinge drawn on it
    drawing.Draw_Circle(3, -6, 1.0f);              // 4: below it
    // A half circle from (2, -2) to (8, -2): bulge -1 passes over the chord
    // up to y = 1, through the label; bulge 1 passes under it.
    const float xs[2] = {2, 8}, ys[2] = {-2, -2};
    const float up[2] = {-1, 0}, down[2] = {1, 0};
    drawing.Draw_Pline(2, xs, ys, up);    // 5
    drawing.Draw_Pline(2, xs, ys, down);  // 6
    drawing.Draw_Solid(-30, 0.5f, -28, 0.5f, -29, 1.5f, -29, 1.5f);  // 7: apart
    drawing.Draw_Text(0, 10, 2.0f, 0, "支座");  // 8: clear of every stroke
    const std::vector<calcframe::TextOnStroke> cuts = calcframe::TextsOnStrokes(drawing);
    ASSERT_EQ(cuts.size(), 3u);
    EXPECT_EQ(cuts[0].text, 0);
    EXPECT_EQ(cuts[0].stroke, 1);
    EXPECT_EQ(cuts[1].stroke, 3);
    EXPECT_EQ(cuts[2].stroke, 5);
}

TEST(TextStrokes, SeparatedLabelsLeaveTheStrokesTheyStandOn) {
    CBase_SGT drawing;
    drawing.Draw_Line(0, 1, 40, 1);                 // a curve
    drawing.Draw_Text(0, 0, 2.0f, 0, "-24.300");   // on it: a line up is clear
    drawing.Draw_Text(20, 3, 2.0f, 0, "-122.451");  // clear: stays
    EXPECT_EQ(calcframe::SeparateLabels(drawing), 1);
    const auto& moved = static_cast<const ACAD_TEXT&>(*drawing.GetEntity(1));
    EXPECT_FLOAT_EQ(moved.pt.x, 0.0f);
    EXPECT_FLOAT_EQ(moved.pt.y, 2.0f * 1.25f);
    EXPECT_FLOAT_EQ(static_cast<const ACAD_TEXT&>(*drawing.GetEntity(2)).pt.y, 3.0f);
    EXPECT_TRUE(calcframe::TextsOnStrokes(drawing).empty());
    EXPECT_TRUE(calcframe::OverlappingTexts(drawing).empty());

    // A support's stroke through every place above and below: half the
    // label's width aside, just clear of it.
    CBase_SGT support;
    support.Draw_Line(0, -20, 0, 20);
    support.Draw_Text(0, 0, 2.0f, 0, "40.500");
    auto& label = static_cast<ACAD_TEXT&>(*support.GetEntity(1));
    const float width = support.GetTextWidth(label.text, label.height, label.widthFactor, label.style.c_str());
    label.pt.x = -0.5f * width;  // centred on the stroke
    support.UpdateExtents(label);
    EXPECT_EQ(calcframe::SeparateLabels(support), 1);
    EXPECT_FLOAT_EQ(static_cast<const ACAD_TEXT&>(*support.GetEntity(1)).pt.x, -width - 0.5f);
    EXPECT_TRUE(calcframe::TextsOnStrokes(support).empty());

    // Strokes everywhere about it: the label keeps its place, which no
    // other label takes, rather than leave the figure.
    CBase_SGT hatched;
    for (int k = -40; k <= 40; ++k) hatched.Draw_Line(-50, 0.5f * k + 0.3f, 50, 0.5f * k + 0.3f);
    hatched.Draw_Text(0, 0, 2.0f, 0, "粉质黏土");
    const int before = hatched.GetEntityCount();
    EXPECT_EQ(calcframe::SeparateLabels(hatched), 0);
    ASSERT_EQ(hatched.GetEntityCount(), before);
    EXPECT_FLOAT_EQ(static_cast<const ACAD_TEXT&>(*hatched.GetEntity(before - 1)).pt.y, 0.0f);
}

// UX-3: a water level's name and value before a wall, the value so long
// that it runs across a face of the wall from every place a line or two
// away and half or all of its width aside: it leaves the faces by one of
// the places further out, over its level, and stays in the figure.
TEST(LabelsApart, AValueAcrossAWallFaceMovesOffItAndStays) {
    CBase_SGT drawing;
    const float h = 1.2f;
    drawing.Draw_Text(0, 0, h, 0, "水位1");
    drawing.Draw_Text(0, 0, h, 0, "-10.000");
    auto widthOf = [&drawing](int i) {
        const auto& t = static_cast<const ACAD_TEXT&>(*drawing.GetEntity(i));
        return drawing.GetTextWidth(t.text, t.height, t.widthFactor, t.style.c_str());
    };
    const float name = widthOf(0), width = widthOf(1);
    auto& value = static_cast<ACAD_TEXT&>(*drawing.GetEntity(1));
    value.pt.x = name + 0.6f * h;  // after the name and the level's mark
    drawing.UpdateExtents(value);
    const float face = value.pt.x + 0.7f * width;
    drawing.Draw_Line(face, -6 * h, face, 6 * h);   // the wall's face
    drawing.Draw_Line(face + 0.8f * width, -6 * h, face + 0.8f * width, 6 * h);  // and its back
    drawing.Draw_Line(0, 0, face + 2 * h, 0);        // the water line, under both
    ASSERT_EQ(calcframe::TextsOnStrokes(drawing).size(), 1u);
    const int before = drawing.GetEntityCount();
    EXPECT_EQ(calcframe::SeparateLabels(drawing), 1);
    ASSERT_EQ(drawing.GetEntityCount(), before);
    const auto& moved = static_cast<const ACAD_TEXT&>(*drawing.GetEntity(1));
    EXPECT_EQ(moved.text, "-10.000");
    EXPECT_GT(moved.pt.y, 0.0f) << "the value left its level's side of the line";
    EXPECT_LT(moved.pt.x + width, face) << "the value went past the wall's face";
    EXPECT_TRUE(calcframe::TextsOnStrokes(drawing).empty());
    EXPECT_TRUE(calcframe::OverlappingTexts(drawing).empty());
}

TEST(TextStrokes, ALabelLeavingAStrokeTakesNoPlaceALaterLabelWasDrawnIn) {
    CBase_SGT drawing;
    drawing.Draw_Line(-5, 1, 20, 1);              // through the first label
    drawing.Draw_Line(-5, 3.5f, 20, 3.5f);        // and through its place a line up
    drawing.Draw_Text(0, 0, 2.0f, 0, "12.5");     // moves two lines up
    drawing.Draw_Text(0, -2.5f, 2.0f, 0, "7.25");  // a line below it, where it stays
    EXPECT_EQ(calcframe::SeparateLabels(drawing), 1);
    EXPECT_FLOAT_EQ(static_cast<const ACAD_TEXT&>(*drawing.GetEntity(2)).pt.y, 5.0f);
    EXPECT_FLOAT_EQ(static_cast<const ACAD_TEXT&>(*drawing.GetEntity(3)).pt.y, -2.5f);
    EXPECT_TRUE(calcframe::TextsOnStrokes(drawing).empty());
    EXPECT_TRUE(calcframe::OverlappingTexts(drawing).empty());
}

TEST(TextStrokes, ACaptionMovesWithItsRules) {
    CBase_SGT drawing;
    drawing.Draw_Text(0, 0, 1.0f, 0, "0.0");           // a value just over the caption's top
    drawing.Draw_TuMing(5, -1.9f, "计算配筋图", 1, 1);  // caption, thick and thin rule
    const auto& caption = static_cast<const ACAD_TEXT&>(*drawing.GetEntity(1));
    const float x = caption.pt.x, y = caption.pt.y, h = caption.height;
    ASSERT_EQ(drawing.GetEntityCount(), 4);
    EXPECT_EQ(calcframe::SeparateLabels(drawing), 1);
    ASSERT_EQ(drawing.GetEntityCount(), 4);
    const auto& moved = static_cast<const ACAD_TEXT&>(*drawing.GetEntity(1));
    EXPECT_FLOAT_EQ(moved.pt.x, x);
    const float dy = moved.pt.y - y;
    EXPECT_FLOAT_EQ(std::fabs(dy), 1.25f * h);  // a line away, its rules with it
    const auto& thick = static_cast<const ACAD_POLYLINE&>(*drawing.GetEntity(2));
    const auto& thin = static_cast<const ACAD_LINE&>(*drawing.GetEntity(3));
    EXPECT_FLOAT_EQ(thick.vertices[0].y, y - 0.45f * h + dy);
    EXPECT_FLOAT_EQ(thin.p1.y, y - 0.675f * h + dy);
    EXPECT_TRUE(calcframe::TextsOnStrokes(drawing).empty());
    EXPECT_TRUE(calcframe::OverlappingTexts(drawing).empty());
}

}  // namespace text_strokes_test
