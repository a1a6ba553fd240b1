// The QPainter painter and painted views.

#include <QImage>
#include <QTest>

#include "qtui/qpainter_painter.h"
#include "qtui_test_support.h"

namespace {

using qtui_test::QtUiTest;
using qtui_test::WidgetOf;

// A view whose painting each test supplies through draw, and which keeps the mouse events it
// receives in their order.
class Canvas : public ui::PaintedView {
public:
    std::function<void(ui::Painter&)> draw;
    std::vector<ui::MouseEvent> mice;
    void OnPaint(ui::Painter& painter) override {
        // The mouse test leaves draw unset, and calling an empty std::function throws.
        if (draw) draw(painter);
    }
    void OnMouse(const ui::MouseEvent& event) override { mice.push_back(event); }
};

// Paints once into an image without showing a window. draw is set before RenderPainted, which
// needs it for OnPaint; the image is returned by value and outlives the canvas.
QImage Render(std::function<void(ui::Painter&)> draw, int width = 100, int height = 100) {
    Canvas canvas;
    canvas.Create(nullptr, {0, 0, width, height}, 0, ui::style::Hidden);
    canvas.draw = std::move(draw);
    return ui::qt::RenderPainted(canvas);
}

TEST_F(QtUiTest, ShapesFillAndStrokeInWindowPixels) {
    QImage image = Render([](ui::Painter& p) {
        p.FillRect({10, 10, 30, 30}, ui::RGB(255, 0, 0));
        p.SetPen({ui::RGB(0, 0, 255), 0, ui::PenStyle::Solid});
        // y = 50.5 is the middle of pixel row 50, so a thin line covers that row instead of
        // straddling two.
        p.Line({0, 50.5}, {100, 50.5});
        p.SetBrush({ui::BrushStyle::Solid, ui::RGB(0, 255, 0)});
        p.Ellipse({60, 60, 90, 90});
    });
    EXPECT_EQ(image.pixelColor(20, 20), QColor(255, 0, 0));
    // Shows that the rectangle's last two numbers are edges, not sizes: {10, 10, 30, 30} ends at x
    // = 30, whereas a width of 30 would reach 40 and turn this pixel red.
    EXPECT_EQ(image.pixelColor(35, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(70, 50), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(75, 75), QColor(0, 255, 0));
}

TEST_F(QtUiTest, FillRulesHatchesAndClip) {
    // A pentagram: the centre is filled by the winding rule, not by alternate.
    const std::vector<ui::PointF> star = {{50, 5}, {78, 90}, {5, 35}, {95, 35}, {22, 90}};
    // Renders the star afresh for each rule. Its outline goes round (50, 50) twice: 2 is not zero,
    // so winding fills it, but it is even, so alternate leaves it white.
    auto centre = [&](ui::FillRule rule) {
        return Render([&](ui::Painter& p) {
                   p.SetPen({ui::RGB(0, 0, 0), 0});
                   p.SetBrush({ui::BrushStyle::Solid, ui::RGB(0, 0, 0)});
                   p.Polygon(star, rule);
               })
            .pixelColor(50, 50);
    };
    EXPECT_EQ(centre(ui::FillRule::Winding), QColor(0, 0, 0));
    EXPECT_EQ(centre(ui::FillRule::Alternate), QColor(Qt::white));

    QImage hatched = Render([](ui::Painter& p) {
        p.SetClip({0, 0, 50, 100});
        p.SetPen({ui::RGB(0, 0, 0), 0});
        p.SetBrush({ui::BrushStyle::Hatch, ui::RGB(0, 0, 0), ui::HatchStyle::Horizontal});
        // Wider than the clip on purpose: column 25 lies inside the clip and column 75 outside it
        // but still within the rectangle.
        p.Rectangle({0, 0, 100, 100});
    });
    int dark = 0;
    int darkOutsideClip = 0;
    // Leaves out the first and last rows, where the rectangle's own outline would count as hatch
    // lines.
    for (int y = 1; y < 99; ++y) {
        dark += hatched.pixelColor(25, y) == QColor(0, 0, 0);
        darkOutsideClip += hatched.pixelColor(75, y) == QColor(0, 0, 0);
    }
    EXPECT_GT(dark, 5);      // lines, not a solid fill
    EXPECT_LT(dark, 90);
    EXPECT_EQ(darkOutsideClip, 0);
}

TEST_F(QtUiTest, TextIsDrawnAndMeasuredWithCjkGlyphs) {
    ui::Size extent;
    QImage image = Render([&](ui::Painter& p) {
        p.SetFont({"宋体", 20, 400, ui::RGB(0, 0, 0)});
        extent = p.TextExtent("沉箱");
        p.Text({0, 0, 100, 100}, "沉箱", ui::align::HCenter | ui::align::VCenter);
    });
    EXPECT_GE(extent.cx, 30);
    EXPECT_GE(extent.cy, 20);
    int dark = 0;
    // Counts by lightness, not by exact black, because smoothed glyph edges are grey.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) dark += image.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, 20);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));  // centred, not at the corner
}

TEST_F(QtUiTest, PaintedViewTakesMouseInWindowPixels) {
    ui::Window host;
    host.Create(nullptr, {0, 0, 200, 200}, 0, ui::style::Caption, "预览");
    Canvas canvas;
    canvas.Create(&host, {10, 10, 110, 110}, 5);
    QWidget& widget = WidgetOf(canvas);
    QTest::mouseClick(&widget, Qt::RightButton, Qt::ShiftModifier, QPoint(12, 34));
    // Reads the last two events rather than the first two, so a move reported before the press
    // does no harm.
    ASSERT_GE(canvas.mice.size(), 2u);
    const ui::MouseEvent& down = canvas.mice[canvas.mice.size() - 2];
    EXPECT_EQ(down.action, ui::MouseAction::Down);
    EXPECT_EQ(down.button, ui::MouseButton::Right);
    // Relative to the canvas, not the host: the canvas starts at (10, 10), so in the host this
    // point would be (22, 44).
    EXPECT_EQ(down.point, (ui::Point{12, 34}));
    EXPECT_EQ(down.modifiers, ui::modifier::Shift);
    EXPECT_EQ(canvas.mice.back().action, ui::MouseAction::Up);
}

}  // namespace
