/*
 * Draws the legend and the screen label into a RecordingPainter and checks the logged texts,
 * rectangles, colours and fonts instead of pixels. The legend's values fall in equal steps from
 * 100 to 10 over twenty cells. The label sets its font, fills its background when opaque, and then
 * writes its text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <calcframe/cad_color.h>
#include <ui/painter.h>

#include "spacekernel/legend.h"

namespace {

using Op = ui::RecordingPainter::Op;

TEST(LegendTest, PainterFormDrawsTwentyCellsWithThreeDigitValues) {
    CYqYuTuTuLi legend;
    ui::RecordingPainter painter;
    legend.DrawMe(painter, 10, 30);
    // Sorting the calls by kind keeps the checks independent of how texts, fills and frames are
    // interleaved.
    std::vector<std::string> values;
    std::vector<ui::RecordingPainter::Call> fills, frames;
    for (const auto& c : painter.Calls()) {
        if (c.op == Op::TextAt) values.push_back(c.text);
        if (c.op == Op::FillRect) fills.push_back(c);
        if (c.op == Op::Rectangle) frames.push_back(c);
    }
    ASSERT_EQ(values.size(), 20u);
    // The step is (100 − 10) / 19 = 4.737, so the next values are 95.263, 90.526 and 85.789, shown
    // with three significant digits.
    EXPECT_EQ(std::vector<std::string>(values.begin(), values.begin() + 4),
              (std::vector<std::string>{"100", "95.3", "90.5", "85.8"}));
    EXPECT_EQ(values.back(), "10");
    ASSERT_EQ(frames.size(), 20u);
    // From the origin (10, 30), cell 1 starts 2 to the right and one cell height of 20 down; its
    // fill is inset by 2 on each side.
    EXPECT_EQ(frames[1].rect, (ui::RectF{12, 50, 37, 70}));
    EXPECT_EQ(fills[1].rect, (ui::RectF{14, 52, 35, 68}));
    int r = 0, g = 0, b = 0;
    // Cell 1 takes drawing colour index 20.
    Get_AcadRGB(20, r, g, b);
    EXPECT_EQ(fills[1].colour, ui::RGB(unsigned(r), unsigned(g), unsigned(b)));
    EXPECT_EQ(painter.Calls()[0].font.face, "Times New Roman");
    EXPECT_EQ(painter.Calls()[0].font.colour, 0xFFFFFFu);
}

TEST(LegendTest, CellValuesRunFromTopToBottom) {
    CYqYuTuTuLi legend;
    char text[32];
    std::vector<std::string> four;
    for (int k : {0, 1, 2, 19}) {
        // Four significant digits show the rounding of the value itself: 90.526 becomes 90.53,
        // where the painted text has 90.5.
        std::snprintf(text, sizeof text, "%.4G", legend.CellValue(k));
        four.push_back(text);
    }
    EXPECT_EQ(four, (std::vector<std::string>{"100", "95.26", "90.53", "10"}));
}

TEST(ScreenLabelTest, OpaqueLabelFillsBehindItsTextInTheDefaultFont) {
    CYqScreenLabel label;
    label.m_strText = "A1";
    ui::RecordingPainter painter;
    label.Draw(painter, 5, 7);
    // The order matters: a fill after the text would cover it.
    ASSERT_EQ(painter.Calls().size(), 3u);
    EXPECT_EQ(painter.Calls()[0].font.face, "Verdana");
    EXPECT_EQ(painter.Calls()[0].font.pixelHeight, 16);
    EXPECT_EQ(painter.Calls()[1].op, Op::FillRect);
    EXPECT_EQ(painter.Calls()[1].colour, 0xFFFFFFu);
    EXPECT_EQ(painter.Calls()[1].rect.left, 5);
    EXPECT_EQ(painter.Calls()[2].text, "A1");

    label.m_nBkMode = CYqScreenLabel::kTransparent;
    label.m_Font = ui::Font{"Arial", 20};
    painter.Clear();
    label.Draw(painter, 5, 7);
    // Without the fill only the font and the text remain.
    ASSERT_EQ(painter.Calls().size(), 2u);
    EXPECT_EQ(painter.Calls()[0].font.face, "Arial");
    EXPECT_EQ(painter.Calls()[1].op, Op::TextAt);
}

}  // namespace
