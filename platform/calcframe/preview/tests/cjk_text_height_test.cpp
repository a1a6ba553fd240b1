// Chinese labels stand as tall as the digits beside them: at one text
// height both ink boxes span the base line to the height, in the preview's
// painter and in a document's picture alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include <ui/controls.h>
#include <ui/painter.h>

#include "../../drawing/tests/drawing_test_support.h"
#include "../../drawing/tests/png_probe.h"
#include "calcframe/base_sgt.h"
#include "calcframe/dxf_render.h"
#include "calcframe/dxf_wnd.h"
#include "calcframe/shape_font.h"

namespace {

constexpr float kHeight = 10.0f;
constexpr char kChinese[] = "设计低水位";
constexpr char kDigits[] = "10.000";
constexpr float kDigitsX = 60.0f;
// Of the height: the ink's reach differs by up to a stroke and a pixel.
constexpr double kTolerance = 0.04;

struct Span {
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    void Add(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

// The two labels side by side, base line y = 0, red.
std::unique_ptr<CBase_SGT> Labels() {
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetCurColor(1);
    canvas->Draw_Text(0, 0, kHeight, 0, kChinese);
    canvas->Draw_Text(kDigitsX, 0, kHeight, 0, kDigits);
    return canvas;
}

class CjkTextHeight : public ::testing::Test {
protected:
    void SetUp() override {
        saved = G_ShapeFont;
        drawing_test::LoadInstalledFonts();
        ASSERT_GE(G_ShapeFont.HzOffset(0xCB, 0xAE), 0);  // 水: the installed big font has its outline
    }
    void TearDown() override { G_ShapeFont = saved; }

    // Top and base of a label's ink (device rows) against the rows of the
    // height and the base line.
    static void ExpectFullHeight(const Span& ink, double topRow, double baseRow, const char* what) {
        const double h = baseRow - topRow;
        EXPECT_NEAR(ink.low, topRow, kTolerance * h) << what << " top";
        EXPECT_NEAR(ink.high, baseRow, kTolerance * h) << what << " base";
    }

    CShx saved;
};

TEST_F(CjkTextHeight, PictureDrawsChineseAndDigitsAtTheHeightAsked) {
    const auto canvas = Labels();
    // 10 pixels a unit; the base line on row 120, the height on row 20.
    const CFRect window{-1, -4, 100, 12};
    calcframe::RenderOptions options;
    options.window = &window;
    drawing_test::TempFolder dir;
    ASSERT_EQ(calcframe::WritePng(*canvas, dir / "labels.png", 1010, 160, options), 1);
    const drawing_test::PngProbe png(dir / "labels.png");
    ASSERT_TRUE(png.Ok());
    const float chineseWidth = calcframe::ShapeTextWidth(calcframe::ActiveShapeFont(), kChinese, kHeight, 1);
    const float digitsWidth = calcframe::ShapeTextWidth(calcframe::ActiveShapeFont(), kDigits, kHeight, 1);
    ASSERT_LT(chineseWidth, kDigitsX - 1);
    auto inkRows = [&](double x0, double x1) {
        Span rows;
        for (int y = 0; y < 160; ++y)
            for (int x = static_cast<int>((x0 + 1) * 10); x < std::min(1010, static_cast<int>((x1 + 1) * 10)); ++x)
                if (png.Red(x, y)) rows.Add(y);
        return rows;
    };
    ExpectFullHeight(inkRows(0, chineseWidth), 20, 120, kChinese);
    ExpectFullHeight(inkRows(kDigitsX, kDigitsX + digitsWidth), 20, 120, kDigits);
}

TEST_F(CjkTextHeight, PreviewDrawsChineseAndDigitsAtTheHeightAsked) {
    ui::Window page;
    ASSERT_TRUE(page.Create(nullptr, {0, 0, 640, 480}));
    ui::Static placeholder;
    placeholder.Create(&page, {20, 10, 620, 310}, 26016, 0, "");
    CDxfWnd view;
    ASSERT_EQ(CreateDxfWnd(&page, &view, 26016, 5), 1);
    const auto canvas = Labels();
    view.SetDxf(canvas.get());
    view.All();
    ui::RecordingPainter painter;
    view.OnPaint(painter);
    view.SetDxf(nullptr);
    // The Chinese glyphs are filled outlines, the digits pen strokes.
    Span chinese, digits;
    for (const auto& call : painter.Calls()) {
        Span* span = call.op == ui::RecordingPainter::Op::Polygon    ? &chinese
                     : call.op == ui::RecordingPainter::Op::Polyline ? &digits
                                                                     : nullptr;
        if (span)
            for (const auto& p : call.points) span->Add(p.y);
    }
    ASSERT_LT(chinese.low, chinese.high);
    ASSERT_LT(digits.low, digits.high);
    const double topRow = view.m_cCoor.ToPixel(0, kHeight).y, baseRow = view.m_cCoor.ToPixel(0, 0).y;
    ASSERT_GT(baseRow - topRow, 20);  // big enough to tell the difference
    ExpectFullHeight(chinese, topRow, baseRow, kChinese);
    ExpectFullHeight(digits, topRow, baseRow, kDigits);
}

}  // namespace
