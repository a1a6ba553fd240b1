// The drawing preview on a page: the drawing fitted and centred on screen,
// and a click on it picked back in drawing units.

#include <cmath>

#include <QImage>
#include <QTest>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_wnd.h"
#include "qtui_test_support.h"
#include "ui/controls.h"
#include "ui/messages.h"

namespace {

using qtui_test::QtUiTest;
using qtui_test::WidgetOf;

constexpr int kPlaceholderId = 26014;
constexpr int kRectangleId = 1;
constexpr int kCircleId = 2;
// The preview leaves this fraction of its client area free on each side
// when it zooms to the extents.
constexpr double kMargin = 0.05;

// The non-background pixels of the client area, in client pixels.
QRect DrawnPixels(const QImage& image, const QRect& client) {
    QRect drawn;
    for (int y = client.top(); y <= client.bottom(); ++y)
        for (int x = client.left(); x <= client.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) drawn |= QRect(x - client.left(), y - client.top(), 1, 1);
    return drawn;
}

class PreviewTest : public QtUiTest {
protected:
    void SetUp() override {
        QtUiTest::SetUp();
        page.Create(nullptr, {50, 50, 490, 390}, 0, ui::style::Caption, "断面预览");
        placeholder.Create(&page, {20, 20, 420, 320}, kPlaceholderId, 0, "预览");
        page.OnMessage(ui::kMsgPicked, [this](ui::WPARAM code, ui::LPARAM) -> ui::LRESULT {
            Pick pick{static_cast<int>(code), 0, {}};
            pick.entity = view.PickObject(pick.world);
            picks.push_back(pick);
            return 0;
        });
        // A 100 × 50 caisson outline with a circular cell inside.
        drawing.SetCurEntityID(kRectangleId);
        drawing.Draw_Rect_LB(100, 50, 0, 0);
        drawing.SetCurEntityID(kCircleId);
        drawing.Draw_Circle(30, 25, 15);
        ASSERT_EQ(CreateDxfWnd(&page, &view, kPlaceholderId), 1);
        view.SetDxf(&drawing);
        view.All();
    }

    struct Pick {
        int code;
        int entity;
        float world[3];
    };
    ui::Window page;
    ui::Static placeholder;
    CBase_SGT drawing;
    CDxfWnd view;
    std::vector<Pick> picks;
};

TEST_F(PreviewTest, ZoomToExtentsFillsTheViewLessTheMarginAndCentres) {
    QWidget& widget = WidgetOf(view);
    ASSERT_EQ(widget.geometry(), QRect(20, 20, 400, 300));
    const ui::Rect client = view.ClientRect();
    const QRect clientArea(1, 1, client.Width(), client.Height());  // inside the border
    ASSERT_EQ(clientArea.size(), widget.rect().adjusted(1, 1, -1, -1).size());

    const QRect drawn = DrawnPixels(widget.grab().toImage(), clientArea);
    ASSERT_FALSE(drawn.isEmpty()) << "nothing drawn";
    // The drawing is twice as wide as high, the view less so: its width
    // decides. The outline's pixels lie within one pixel of its edges.
    const double fittedWidth = client.Width() * (1 - 2 * kMargin);
    EXPECT_NEAR(drawn.left(), client.Width() * kMargin, 1.0);
    EXPECT_NEAR(drawn.right(), client.Width() * (1 - kMargin), 1.0);
    EXPECT_NEAR(drawn.bottom() - drawn.top(), fittedWidth / 2, 1.0);  // the aspect kept
    EXPECT_LT(drawn.height(), client.Height() * (1 - 2 * kMargin));
    EXPECT_NEAR((drawn.left() + drawn.right() + 1) / 2.0, client.Width() / 2.0, 1.0);
    EXPECT_NEAR((drawn.top() + drawn.bottom() + 1) / 2.0, client.Height() / 2.0, 1.0);
}

TEST_F(PreviewTest, AClickOnTheCornerPicksItWithinOnePixel) {
    QWidget& widget = WidgetOf(view);
    // The rectangle's top-left corner, on screen.
    const ui::PointF corner = view.m_cCoor.ToPixel(0, 50);
    const QPoint clientPixel(static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y)));
    const QPoint widgetPixel = clientPixel + QPoint(1, 1);  // inside the border
    EXPECT_NE(widget.grab().toImage().pixelColor(widgetPixel), QColor(Qt::white)) << "the corner is drawn there";

    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, widgetPixel);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].code, 1);
    EXPECT_EQ(picks[0].entity, kRectangleId);
    const double pixelWorld = 1.0 / view.m_cCoor.m_dScale;
    EXPECT_LE(std::fabs(picks[0].world[0] - 0.0), pixelWorld);
    EXPECT_LE(std::fabs(picks[0].world[1] - 50.0), pixelWorld);
    EXPECT_EQ(view.m_ptMouse, (ui::Point{clientPixel.x(), clientPixel.y()}));
}

}  // namespace
