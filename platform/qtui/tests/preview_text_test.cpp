// Chinese labels in the drawing preview: laid out as the shape fonts'
// metric says (each double-byte character one cell of height × width
// factor), each glyph inside its own cell, in the fonts the documents'
// drawings use.

#include <string>

#include <QImage>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_entities.h"
#include "calcframe/dxf_wnd.h"
#include "calcframe/globals.h"
#include "calcframe/shape_font.h"
#include "qtui_test_support.h"
#include "ui/controls.h"

namespace preview_text_test {

using qtui_test::QtUiTest;
using qtui_test::WidgetOf;

constexpr int kPlaceholderId = 26015;
constexpr float kHeight = 10.0f;
constexpr float kWidthFactor = 0.75f;

class PreviewChineseText : public QtUiTest {
protected:
    void SetUp() override {
        QtUiTest::SetUp();
        saved = G_ShapeFont;
        ASSERT_EQ(G_ShapeFont.SetTxtFont(QTUI_LIBRARY_FOLDER "/", "TXT.SHX"), 1);
        ASSERT_EQ(G_ShapeFont.SetHzFont(QTUI_LIBRARY_FOLDER "/", "HZTXT.SHX"), 1);
        page.Create(nullptr, {50, 50, 490, 390}, 0, ui::style::Caption, "标注");
        placeholder.Create(&page, {20, 20, 420, 320}, kPlaceholderId, 0, "预览");
        ASSERT_EQ(CreateDxfWnd(&page, &view, kPlaceholderId), 1);
    }
    void TearDown() override {
        view.SetDxf(nullptr);
        G_ShapeFont = saved;
        QtUiTest::TearDown();
    }

    // Shows the label alone, zoomed to its extents; the columns of its ink
    // (in client pixels) and where its metric box starts and ends.
    std::vector<bool> InkColumns(const std::string& label, double& left, double& right) {
        drawing.Draw_Text(0, 0, kHeight, 0, label);
        auto* text = static_cast<ACAD_TEXT*>(drawing.GetEntity(drawing.GetEntityCount() - 1));
        text->widthFactor = kWidthFactor;
        view.SetDxf(&drawing);
        view.All();
        const QImage image = WidgetOf(view).grab().toImage();
        const ui::Rect client = view.ClientRect();
        std::vector<bool> ink(static_cast<std::size_t>(client.Width()), false);
        for (int y = 0; y < client.Height(); ++y)
            for (int x = 0; x < client.Width(); ++x)
                if (image.pixelColor(x + 1, y + 1) != QColor(Qt::white)) ink[static_cast<std::size_t>(x)] = true;
        const float width = calcframe::ShapeTextWidth(calcframe::ActiveShapeFont(), label, kHeight, kWidthFactor);
        left = view.m_cCoor.ToPixel(0, 0).x;
        right = view.m_cCoor.ToPixel(width, 0).x;
        return ink;
    }

    CShx saved;
    ui::Window page;
    ui::Static placeholder;
    CBase_SGT drawing;
    CDxfWnd view;
};

TEST_F(PreviewChineseText, EachCharacterKeepsToItsCellAndTheLabelHasTheMetricWidth) {
    const std::string label = "回填块石";
    double left = 0, right = 0;
    const std::vector<bool> ink = InkColumns(label, left, right);
    int first = -1, last = -1;
    for (int x = 0; x < static_cast<int>(ink.size()); ++x)
        if (ink[static_cast<std::size_t>(x)]) {
            if (first < 0) first = x;
            last = x;
        }
    ASSERT_GE(first, 0) << "nothing drawn";
    const double metricWidth = right - left;
    ASSERT_GT(metricWidth, 200.0);
    // The drawn label spans the width the DXF text metric gives.
    EXPECT_NEAR(last + 1 - first, metricWidth, 0.05 * metricWidth);
    EXPECT_GE(first, left - 1);
    EXPECT_LE(last, right + 1);
    // Between consecutive characters a column stays clear: no glyph runs
    // into its neighbour's cell and nothing joins them.
    const double cell = metricWidth / 4;
    for (int k = 1; k < 4; ++k) {
        const int boundary = static_cast<int>(left + k * cell);
        bool clear = false;
        for (int x = boundary - 4; x <= boundary + 4; ++x) clear = clear || !ink[static_cast<std::size_t>(x)];
        EXPECT_TRUE(clear) << "characters " << k << " and " << k + 1 << " run together";
    }
}

}  // namespace preview_text_test
