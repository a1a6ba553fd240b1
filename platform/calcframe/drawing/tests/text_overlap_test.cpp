// Overlapping labels: boxes from the text entities, the pairs of a drawing.

#include <string>

#include <gtest/gtest.h>

#include "calcframe/base_sgt.h"
#include "calcframe/text_overlap.h"

namespace text_overlap_test {

using calcframe::TextBoxAt;
using calcframe::TextBoxesOverlap;

TEST(TextOverlap, BoxesOverlapOnlyWhenTheyShareArea) {
    const calcframe::TextQuad base = TextBoxAt({0, 0, 0}, 10, 2, 0);
    struct Case {
        const char* what;
        calcframe::TextQuad other;
        bool overlaps;
    };
    const Case cases[] = {
        {"one on the other", TextBoxAt({5, 1, 0}, 10, 2, 0), true},
        {"side by side, touching", TextBoxAt({10, 0, 0}, 4, 2, 0), false},
        {"the line above", TextBoxAt({0, 2, 0}, 10, 2, 0), false},
        {"apart", TextBoxAt({0, 5, 0}, 10, 2, 0), false},
        // Turned 90° about (5, -3): it runs up from there to y = 7 at x 3..5.
        {"a turned label across it", TextBoxAt({5, -3, 0}, 10, 2, 90), true},
        {"a turned label beside it", TextBoxAt({13, -3, 0}, 10, 2, 90), false},
        // Turned 45° from beyond the corner: its box passes the corner by.
        {"a slanted label past the corner", TextBoxAt({11, 1, 0}, 10, 2, 45), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextBoxesOverlap(base, c.other), c.overlaps) << c.what;
        EXPECT_EQ(TextBoxesOverlap(c.other, base), c.overlaps) << c.what << " (reversed)";
    }
}

// UX-3: labels that touch read as one text, so they crowd each other
// without sharing area.
TEST(LabelsApart, BoxesCrowdWhenTheyTouch) {
    const calcframe::TextQuad base = TextBoxAt({0, 0, 0}, 10, 2, 0);
    struct Case {
        const char* what;
        calcframe::TextQuad other;
        bool crowds;
    };
    const Case cases[] = {
        {"one on the other", TextBoxAt({5, 1, 0}, 10, 2, 0), true},
        {"side by side, touching", TextBoxAt({10, 0, 0}, 4, 2, 0), true},
        {"end to end, a tenth of a height apart", TextBoxAt({10.2f, 0, 0}, 4, 2, 0), true},
        {"the line above", TextBoxAt({0, 2, 0}, 10, 2, 0), true},
        {"the line above, a fifth of a height apart", TextBoxAt({0, 2.4f, 0}, 10, 2, 0), false},
        {"a smaller label a quarter of its height over it", TextBoxAt({0, 2.25f, 0}, 4, 1, 0), false},
        {"apart", TextBoxAt({0, 5, 0}, 10, 2, 0), false},
        {"a turned label beside it", TextBoxAt({13, -3, 0}, 10, 2, 90), false},
        // Turned 45° from beyond the corner: its side runs through the corner.
        {"a slanted label past the corner", TextBoxAt({11, 1, 0}, 10, 2, 45), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calcframe::TextBoxesCrowd(base, c.other), c.crowds) << c.what;
        EXPECT_EQ(calcframe::TextBoxesCrowd(c.other, base), c.crowds) << c.what << " (reversed)";
    }
}

TEST(TextOverlap, ADrawingListsItsOverlappingPairsOnce) {
    CBase_SGT drawing;
    drawing.Draw_Text(0, 0, 2.5f, 0, "20.000");
    drawing.Draw_Text(1, 0.5f, 2.5f, 0, "50.00");  // on the first
    drawing.Draw_Text(0, 10, 2.5f, 0, "回填块石");
    drawing.Draw_Text(0, 20, 2.5f, 0, " ");  // blank: not a label
    drawing.Draw_Text(0.5f, 20, 2.5f, 0, "水位");
    const std::vector<calcframe::TextOverlap> overlaps = calcframe::OverlappingTexts(drawing);
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_EQ(overlaps[0].first, 0);
    EXPECT_EQ(overlaps[0].second, 1);
}

// UX-3: two line names end to end read as one; the drawing check lists
// them, and the separation sets one on its own line.
TEST(LabelsApart, NamesEndToEndAreListedAndSetApart) {
    CBase_SGT drawing;
    drawing.Draw_Text(0, 0, 2.5f, 0, "开挖线");
    const auto& first = static_cast<const ACAD_TEXT&>(*drawing.GetEntity(0));
    drawing.Draw_Text(drawing.GetTextWidth(first.text, first.height, first.widthFactor, first.style.c_str()), 0, 2.5f,
                      0, "原始地面线");
    const std::vector<calcframe::TextOverlap> overlaps = calcframe::OverlappingTexts(drawing);
    ASSERT_EQ(overlaps.size(), 1u);
    EXPECT_EQ(overlaps[0].first, 0);
    EXPECT_EQ(overlaps[0].second, 1);
    EXPECT_EQ(calcframe::SeparateLabels(drawing), 1);
    EXPECT_EQ(drawing.GetEntityCount(), 2);
    EXPECT_TRUE(calcframe::OverlappingTexts(drawing).empty());
}

TEST(TextOverlap, SeparatedLabelsMoveAcrossOrBeside) {
    CBase_SGT drawing;
    drawing.Draw_Text(0, 0, 2.5f, 0, "20.000");
    drawing.Draw_Text(1, 0.5f, 2.5f, 0, "50.00");  // moves a line up
    drawing.Draw_Line(0, -20, 10, -20);
    drawing.Draw_Text(0, -0.2f, 2.5f, 0, "30.0");  // a line down: the places above are taken
    const int before = drawing.GetEntityCount();
    EXPECT_EQ(calcframe::SeparateLabels(drawing), 2);
    ASSERT_EQ(drawing.GetEntityCount(), before);
    const auto& second = static_cast<const ACAD_TEXT&>(*drawing.GetEntity(1));
    const auto& third = static_cast<const ACAD_TEXT&>(*drawing.GetEntity(3));
    EXPECT_FLOAT_EQ(second.pt.x, 1.0f);
    EXPECT_FLOAT_EQ(second.pt.y, 0.5f + 2.5f * 1.25f);
    EXPECT_FLOAT_EQ(third.pt.y, -0.2f - 2.5f * 1.25f);
    EXPECT_TRUE(calcframe::OverlappingTexts(drawing).empty());
}

// UX-3: a crowd of labels on one spot, more than the places near it hold:
// every value stays in the figure, none on or against another.
TEST(LabelsApart, ACrowdStaysInTheFigure) {
    CBase_SGT crowd;
    constexpr int kCrowd = 80;
    for (int i = 0; i < kCrowd; ++i) crowd.Draw_Text(0, 0, 2.5f, 0, "12." + std::to_string(100 + i));
    EXPECT_EQ(calcframe::SeparateLabels(crowd), kCrowd - 1);
    ASSERT_EQ(crowd.GetEntityCount(), kCrowd);
    EXPECT_TRUE(calcframe::OverlappingTexts(crowd).empty());
}

// UX-3: the two pressures at a layer boundary, the lower one drawn a height
// under the upper one and against it, the curve going on down from its
// point: it moves away from the upper value, not above it.
TEST(LabelsApart, ALabelAgainstAnotherMovesAwayFromIt) {
    CBase_SGT drawing;
    drawing.Draw_Line(0, 0, 20.346f, 0);             // the level
    drawing.Draw_Line(20.881f, 0, 22.7f, -5.0f);     // the curve below it
    drawing.Draw_Text(20.346f, 0, 0.4f, 0, "78.19");
    drawing.Draw_Text(20.881f, -0.4f, 0.4f, 0, "83.67");
    ASSERT_EQ(calcframe::OverlappingTexts(drawing).size(), 1u);
    EXPECT_EQ(calcframe::SeparateLabels(drawing), 1);
    const auto& upper = static_cast<const ACAD_TEXT&>(*drawing.GetEntity(2));
    const auto& lower = static_cast<const ACAD_TEXT&>(*drawing.GetEntity(3));
    EXPECT_FLOAT_EQ(upper.pt.y, 0.0f);
    EXPECT_LE(lower.pt.y, -0.4f) << "the lower value went over the upper one";
    EXPECT_GT(lower.pt.x, upper.pt.x);
    EXPECT_TRUE(calcframe::OverlappingTexts(drawing).empty());
    EXPECT_TRUE(calcframe::TextsOnStrokes(drawing).empty());
}

TEST(TextOverlap, AValueDrawnTwiceWhereItStandsIsDrawnOnce) {
    CBase_SGT drawing;
    drawing.Draw_Text(0, 0, 2.5f, 0, "0.000");
    drawing.Draw_Text(0, 0, 2.5f, 0, "0.000");    // the same value again: goes
    drawing.Draw_Text(1, 0.5f, 2.5f, 0, "0.000");  // the same text elsewhere: moves
    drawing.Draw_Text(0, 0, 2.5f, 0, "-0.000");    // another text on the spot: moves
    EXPECT_EQ(calcframe::SeparateLabels(drawing), 3);
    ASSERT_EQ(drawing.GetEntityCount(), 3);
    EXPECT_EQ(static_cast<const ACAD_TEXT&>(*drawing.GetEntity(1)).text, "0.000");
    EXPECT_EQ(static_cast<const ACAD_TEXT&>(*drawing.GetEntity(2)).text, "-0.000");
    EXPECT_TRUE(calcframe::OverlappingTexts(drawing).empty());
}

}  // namespace text_overlap_test
