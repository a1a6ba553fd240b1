// Chinese labels in the drawing preview: laid out as the shape fonts'
// metric says (each double-byte character one cell of height × width
// factor), each glyph inside its own cell, in the fonts the documents'
// drawings use.

#include <cmath>
#include <string>
#include <vector>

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

// A water-level label at the small pixel sizes of a sketch at its default
// zoom: each Chinese character's ink stands from the digit's base row to its
// top row and runs through its whole height, as the digit's does.
class PreviewChineseHeight : public PreviewChineseText {
protected:
    struct Ink {
        int top = -1, bottom = -1, rows = 0;  // rows: how many hold ink
    };
    // Draws the label at pixelHeight pixels a text height; the ink of each
    // character's cell.
    std::vector<Ink> CellInk(const std::string& label, const std::vector<std::string>& characters, double pixelHeight) {
        drawing.Draw_Text(0, 0, kHeight, 0, label);
        auto* text = static_cast<ACAD_TEXT*>(drawing.GetEntity(drawing.GetEntityCount() - 1));
        text->widthFactor = 0.85f;
        view.SetDxf(&drawing);
        view.All();
        const ui::Rect client = view.ClientRect();
        view.m_cCoor.m_dScale = pixelHeight / kHeight;
        view.m_cCoor.m_dX0 = -20 / view.m_cCoor.m_dScale;
        view.m_cCoor.m_dY0 = client.Height() / 2.0 / view.m_cCoor.m_dScale;
        view.Refresh();
        const QImage image = WidgetOf(view).grab().toImage();
        std::vector<Ink> cells;
        std::string prefix;
        for (const std::string& c : characters) {
            const auto at = [&](const std::string& s) {
                return view.m_cCoor.ToPixel(calcframe::ShapeTextWidth(calcframe::ActiveShapeFont(), s, kHeight, 0.85f), 0).x;
            };
            const int left = static_cast<int>(std::floor(at(prefix))), right = static_cast<int>(std::ceil(at(prefix + c)));
            prefix += c;
            Ink ink;
            for (int y = 0; y < client.Height(); ++y) {
                bool any = false;
                for (int x = left; x < right; ++x) any = any || image.pixelColor(x + 1, y + 1) != QColor(Qt::white);
                if (!any) continue;
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
                ++ink.rows;
            }
            cells.push_back(ink);
        }
        return cells;
    }
};

TEST_F(PreviewChineseHeight, ChineseStandsAsTallAsTheDigitAtSmallSizes) {
    for (double pixels : {7.0, 9.0, 10.0, 12.0, 14.0}) {
        const std::vector<Ink> cells = CellInk("水位1", {"水", "位", "1"}, pixels);
        const Ink& digit = cells.back();
        ASSERT_GE(digit.top, 0) << pixels << " px: no digit drawn";
        const int digitHeight = digit.bottom - digit.top + 1;
        EXPECT_NEAR(digitHeight, pixels, 1.5) << pixels << " px";
        for (std::size_t k = 0; k + 1 < cells.size(); ++k) {
            const Ink& c = cells[k];
            ASSERT_GE(c.top, 0) << pixels << " px: character " << k << " not drawn";
            EXPECT_LE(std::abs(c.top - digit.top), 1) << pixels << " px: character " << k << " top";
            EXPECT_LE(std::abs(c.bottom - digit.bottom), 1) << pixels << " px: character " << k << " base";
            // Its strokes hold together: no rows of the height dropped.
            EXPECT_GE(c.rows, c.bottom - c.top + 1) << pixels << " px: character " << k << " has gaps";
        }
        drawing.ClearAllEntity();
    }
}

}  // namespace preview_text_test
