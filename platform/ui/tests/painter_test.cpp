/*
 * Checks the painter that records drawing calls instead of drawing them, by comparing its text
 * form line by line and its estimate of text sizes. Other tests can rely on these two properties
 * to check painting without a screen.
 */
#include <gtest/gtest.h>

#include "ui/painter.h"

namespace {

TEST(RecordingPainter, RecordsEveryCallInOrder) {
    ui::RecordingPainter p;
    // Red occupies the lowest byte of a colour, so RGB(255, 0, 0) prints as #0000ff and RGB(1, 2,
    // 3) as #030201.
    p.SetPen({ui::RGB(255, 0, 0), 2, ui::PenStyle::Dash});
    p.SetBrush({ui::BrushStyle::Solid, ui::RGB(0, 0, 255)});
    p.Line({0, 0}, {10.5, 5});
    const ui::PointF triangle[] = {{0, 0}, {4, 0}, {0, 3}};
    p.Polygon(triangle, ui::FillRule::Winding);
    p.Arc({0, 0, 10, 10}, 0, 90);
    p.FillRect({1, 1, 2, 2}, ui::RGB(1, 2, 3));
    p.SetFont({"宋体", 16, 700, 0});
    // The two alignment flags are combined into one number, printed as the 5 before the quoted
    // text.
    p.Text({0, 0, 100, 20}, "K=1.234", ui::align::HCenter | ui::align::VCenter);
    p.Image({0, 0, 8, 8}, "IDB_BITMAP_HZLXTU1");
    p.SetClip({0, 0, 50, 50});
    p.ResetClip();
    EXPECT_EQ(p.ToText(),
              "pen #0000ff 2 dash\n"
              "brush solid #ff0000\n"
              "line 0 0 10.5 5\n"
              "polygon winding 0 0 4 0 0 3\n"
              "arc 0 0 10 10 0 90\n"
              "fill 1 1 2 2 #030201\n"
              "font \"宋体\" 16 700 #000000\n"
              "text 0 0 100 20 5 \"K=1.234\"\n"
              "image 0 0 8 8 \"IDB_BITMAP_HZLXTU1\"\n"
              "clip 0 0 50 50\n"
              "clip none\n");
}

TEST(RecordingPainter, EstimatesTextExtentFromTheFontHeight) {
    ui::RecordingPainter p;
    p.SetFont({"", 10, 400, 0});
    // With height 10 a Latin letter counts 6, so "ab" is 12 wide; a Chinese character counts the
    // full height, so three make 30.
    EXPECT_EQ(p.TextExtent("ab"), (ui::Size{12, 10}));
    EXPECT_EQ(p.TextExtent("计算值"), (ui::Size{30, 10}));
}

}  // namespace
