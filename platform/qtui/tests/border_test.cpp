// The model's one-pixel border: drawn along the widget's edge, with the
// client area (children, painting, mouse points) one pixel inside it.

#include <QImage>
#include <QTest>

#include "qtui_test_support.h"
#include "ui/painter.h"

namespace {

using qtui_test::QtUiTest;
using qtui_test::WidgetOf;

const QColor kBorder(0, 0, 0);
const QColor kFill(255, 0, 0);

// Fills its client area and records the mouse.
class FilledView : public ui::PaintedView {
public:
    std::vector<ui::MouseEvent> mice;
    void OnPaint(ui::Painter& painter) override {
        const ui::Rect client = ClientRect();
        painter.FillRect({0, 0, double(client.right), double(client.bottom)}, ui::RGB(255, 0, 0));
    }
    void OnMouse(const ui::MouseEvent& event) override { mice.push_back(event); }
};

QImage Grab(const ui::Window& window) { return WidgetOf(window).grab().toImage(); }

TEST_F(QtUiTest, ChildrenOfABorderedWindowSitInsideItsBorder) {
    // The progress window's shape: a bordered pop-up frame around a child,
    // and the same frame as a child window of a page.
    ui::Window host;
    host.Create(nullptr, {100, 100, 500, 300}, 0, ui::style::Caption, "主窗口");
    ui::Window popup;
    popup.Create(nullptr, {200, 200, 450, 250}, 0, ui::style::Popup | ui::style::Border);
    ui::Window framed;
    framed.Create(&host, {10, 20, 210, 70}, 5, ui::style::Border);
    for (ui::Window* parent : {&popup, &framed}) {
        ui::Window child;
        child.Create(parent, {0, 0, 100, 25}, 6);
        EXPECT_EQ(WidgetOf(child).geometry(), QRect(1, 1, 100, 25));
    }
    EXPECT_EQ(WidgetOf(framed).geometry(), QRect(10, 20, 200, 50));  // the page has no border

    // The border drawn on the frame's edge, the client area left alone.
    const QImage image = Grab(framed);
    for (const QPoint p : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 49), QPoint(199, 49), QPoint(100, 0), QPoint(0, 25)})
        EXPECT_EQ(image.pixelColor(p), kBorder) << p.x() << "," << p.y();
    EXPECT_NE(image.pixelColor(100, 25), kBorder);

    // Without the border the child moves back to the frame's corner.
    ui::Window child;
    child.Create(&framed, {0, 0, 100, 25}, 7);
    framed.ModifyStyle(ui::style::Border, 0);
    EXPECT_EQ(WidgetOf(child).geometry(), QRect(0, 0, 100, 25));
    EXPECT_NE(Grab(framed).pixelColor(100, 0), kBorder);
}

TEST_F(QtUiTest, ABorderedPaintedViewPaintsAndTakesTheMouseInClientPixels) {
    ui::Window host;
    host.Create(nullptr, {0, 0, 200, 200}, 0, ui::style::Caption, "预览");
    FilledView view;
    view.Create(&host, {10, 10, 110, 60}, 5, ui::style::Border);
    ASSERT_EQ(view.ClientRect(), (ui::Rect{0, 0, 98, 48}));

    const QImage image = Grab(view);
    ASSERT_EQ(image.size(), QSize(100, 50));
    EXPECT_EQ(image.pixelColor(0, 0), kBorder);
    EXPECT_EQ(image.pixelColor(99, 49), kBorder);
    EXPECT_EQ(image.pixelColor(1, 1), kFill);    // the client's (0, 0)
    EXPECT_EQ(image.pixelColor(98, 48), kFill);  // the client's last pixel

    QTest::mouseClick(&WidgetOf(view), Qt::LeftButton, Qt::NoModifier, QPoint(12, 34));
    ASSERT_FALSE(view.mice.empty());
    EXPECT_EQ(view.mice.front().action, ui::MouseAction::Down);
    EXPECT_EQ(view.mice.front().point, (ui::Point{11, 33}));
}

}  // namespace
