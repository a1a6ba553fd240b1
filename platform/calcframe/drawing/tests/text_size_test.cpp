// FIX-4: figure text at the least readable height, and labels kept off the
// coloured bands of their figure.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "calcframe/base_sgt.h"
#include "calcframe/text_overlap.h"
#include "calcframe/text_size.h"

namespace text_size_test {

const ACAD_TEXT& TextAt(const DXF& dxf, int i) { return static_cast<const ACAD_TEXT&>(*dxf.GetEntity(i)); }

CFPoint BoxMiddle(const DXF& dxf, int i) {
    const calcframe::TextQuad q = calcframe::TextEntityBox(dxf, TextAt(dxf, i));
    return {(q.corner[0].x + q.corner[2].x) / 2, (q.corner[0].y + q.corner[2].y) / 2, 0};
}

// The least height is a fortieth of the figure as the view shows it: its
// own height, or for a figure wider than the view's proportion the height
// the view gives it.
TEST(TextSize, TheLeastHeightIsAFortiethOfTheFigureAsSeen) {
    struct Case {
        const char* what;
        float width, height, least;
    };
    const Case cases[] = {
        {"tall", 100, 400, 10},
        {"as wide as the view", 400 / calcframe::kViewProportion, 400, 10},
        {"wide", 2000, 100, 2000 * calcframe::kViewProportion / 40},
    };
    for (const Case& c : cases) {
        CBase_SGT drawing;
        drawing.Draw_Line(0, 0, c.width, c.height);
        EXPECT_NEAR(calcframe::LeastTextHeight(drawing), c.least, 1e-3f * c.least) << c.what;
    }
}

// A label a figure wrote under the least height grows to a tenth over it
// about its own middle, turned or not, Chinese by the share its ink fills
// more; a large one stays; the dimension's measured text grows in its
// block; then none is small.
TEST(TextSize, SmallTextsGrowToTheLeastHeightAboutTheirMiddle) {
    CBase_SGT drawing;
    drawing.Draw_Line(0, 0, 100, 400);                       // 0: least 10
    drawing.Draw_Text(20, 50, 2.0f, 0, "-41.4");             // 1
    drawing.Draw_Text(60, 50, 2.0f, 90, "计算配筋图");       // 2
    drawing.Draw_Text(20, 300, 12.0f, 0, "弯矩图");          // 3: its ink large enough
    drawing.DimSize[3] = 1.0f;                               // a small dimension text
    drawing.Draw_Dim_Points(0, 100, 80, 100, 0, 1.0f);       // 4
    const CFPoint before[2] = {BoxMiddle(drawing, 1), BoxMiddle(drawing, 2)};
    ASSERT_EQ(calcframe::SmallTexts(drawing, 10).size(), 3u);

    EXPECT_EQ(calcframe::RaiseSmallTexts(drawing), 3);
    const float raised[2] = {11.0f, 11.0f / calcframe::kHanInkShare};
    for (int i : {1, 2}) {
        EXPECT_FLOAT_EQ(TextAt(drawing, i).height, raised[i - 1]) << i;
        const CFPoint after = BoxMiddle(drawing, i);
        EXPECT_NEAR(after.x, before[i - 1].x, 1e-3) << i;
        EXPECT_NEAR(after.y, before[i - 1].y, 1e-3) << i;
    }
    EXPECT_FLOAT_EQ(TextAt(drawing, 3).height, 12.0f);
    const auto& dim = static_cast<const ACAD_DIMENSION&>(*drawing.GetEntity(4));
    EXPECT_FLOAT_EQ(dim.textHeight, 11.0f);
    // The dimension's block writes the text at its new height.
    const DXF_BLOCK* block = drawing.GetBlock(dim.block);
    ASSERT_NE(block, nullptr);
    bool blockText = false;
    for (const auto& e : block->entities)
        if (e->GetType() == DXF_TEXT) blockText = static_cast<const ACAD_TEXT&>(*e).height == 11.0f;
    EXPECT_TRUE(blockText);
    EXPECT_TRUE(calcframe::SmallTexts(drawing, calcframe::LeastTextHeight(drawing)).empty());
}

// A coloured band (a soil bar) covers the label written on it, a hatch's
// hole does not; the label separation moves a covered label off the band.
TEST(TextSize, ALabelOnAColouredBandIsCoveredAndMovesOffIt) {
    CBase_SGT drawing;
    drawing.Draw_Solid(0, 0, 2, 0, 0, 40, 2, 40);       // 0: a bar 2 wide, 40 high
    drawing.Draw_Text(0.2f, 10, 1.0f, 0, "粉质黏土");  // 1: across it, 3 wide
    drawing.Draw_Text(10, 10, 1.0f, 0, "淤泥");         // 2: beside it
    const float ring[] = {20, 40, 40, 20}, up[] = {0, 0, 20, 20};
    drawing.Draw_Hatch(4, ring, up, "SOLID", "", 0.0f, 1.0f);  // 3: a band 20 x 20
    drawing.Draw_Text(22, 10, 1.0f, 0, "砂");            // 4: inside it, clear of its edges
    const std::vector<calcframe::TextOnStroke> on = calcframe::TextsOnStrokes(drawing);
    ASSERT_EQ(on.size(), 2u);
    EXPECT_EQ(on[0].text, 1);
    EXPECT_EQ(on[0].stroke, 0);
    EXPECT_EQ(on[1].text, 4);
    EXPECT_EQ(on[1].stroke, 3);
    const calcframe::FigureFill bar{{{{0, 0, 0}, {2, 0, 0}, {2, 40, 0}, {0, 40, 0}}}, 0};
    EXPECT_TRUE(calcframe::FillCoversText(calcframe::TextBoxAt({0.2f, 10, 0}, 1.6f, 1, 0), bar)) << "wholly inside";
    EXPECT_FALSE(calcframe::FillCoversText(calcframe::TextBoxAt({2.1f, 10, 0}, 2, 1, 0), bar)) << "against it";
    const calcframe::FigureFill holed{{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                                       {{2, 2, 0}, {8, 2, 0}, {8, 8, 0}, {2, 8, 0}}},
                                      0};
    EXPECT_FALSE(calcframe::FillCoversText(calcframe::TextBoxAt({3, 4, 0}, 2, 1, 0), holed)) << "in the hole";

    EXPECT_GE(calcframe::SeparateLabels(drawing), 1);
    // The label in the band has no place clear of it near: it stays.
    const std::vector<calcframe::TextOnStroke> left = calcframe::TextsOnStrokes(drawing);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].text, 4);
    EXPECT_GT(TextAt(drawing, 1).pt.x, 1.0f) << "moved to the bar's right";
    EXPECT_FLOAT_EQ(TextAt(drawing, 2).pt.x, 10.0f);
}

// Labels crowded at the figure's top edge: separated, some go past it.
// The least height is the drawing's without its texts, so labels moved or
// grown leave it as it was: none is small, none crowds another, none grew
// beyond a tenth over it, and a second pass finds nothing to raise.
TEST(TextSize, LabelsPastTheEdgeLeaveTheLeastHeightAsItWas) {
    CBase_SGT drawing;
    drawing.Draw_Line(0, 0, 400, 0);
    drawing.Draw_Line(0, 0, 0, 400);
    for (int k = 0; k < 8; ++k) drawing.Draw_Text(100, 395, 2.0f, 0, "-4" + std::to_string(k) + ".3");
    const float least = calcframe::LeastTextHeight(drawing);
    EXPECT_FLOAT_EQ(least, 10.0f);
    calcframe::MakeLabelsReadable(drawing);
    EXPECT_GT(drawing.GetFRect().y2, 400.0f) << "labels past the top edge";
    EXPECT_FLOAT_EQ(calcframe::LeastTextHeight(drawing), least);
    EXPECT_TRUE(calcframe::SmallTexts(drawing, least).empty());
    EXPECT_TRUE(calcframe::OverlappingTexts(drawing).empty());
    for (int i = 0; i < drawing.GetEntityCount(); ++i)
        if (drawing.GetEntity(i)->GetType() == DXF_TEXT) EXPECT_LE(TextAt(drawing, i).height, 1.1f * least + 1e-4f);
    EXPECT_EQ(calcframe::RaiseSmallTexts(drawing), 0);
}

// A drawing of texts alone is measured whole.
TEST(TextSize, TextsAloneAreTheirOwnFigure) {
    CBase_SGT drawing;
    drawing.Draw_Text(0, 0, 1.0f, 0, "1");
    drawing.Draw_Text(0, 39, 1.0f, 0, "2");
    // Texts 0 to 40 high, their boxes a little more.
    EXPECT_NEAR(calcframe::LeastTextHeight(drawing), 1.0f, 0.05f);
}

// Sixty labels at one place of a small figure: at the readable height the
// separation could place them only far beyond the drawing, so they keep the
// height drawn, separated there.
TEST(TextSize, AFigureTooCrowdedKeepsTheHeightsDrawn) {
    CBase_SGT drawing;
    drawing.Draw_Line(0, 0, 10, 0);
    drawing.Draw_Line(0, 0, 0, 10);
    for (int k = 0; k < 60; ++k) drawing.Draw_Text(5, 5, 0.05f, 0, std::to_string(100 + k));
    calcframe::MakeLabelsReadable(drawing);
    for (int i = 2; i < drawing.GetEntityCount(); ++i) EXPECT_FLOAT_EQ(TextAt(drawing, i).height, 0.05f) << i;
    EXPECT_TRUE(calcframe::OverlappingTexts(drawing).empty());
    EXPECT_LT(drawing.GetFRect().y2, 15.0f);
}

}  // namespace text_size_test
