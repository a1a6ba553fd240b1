// A Chinese label at the small sizes of a sketch at its default zoom, as the
// render engine hands it to every back end (preview, PNG, WMF): the digits as
// strokes, the ideographs as glyph outlines (which a back end that fills
// aliased draws smoothed) reaching as high and as low as the digits.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_entities.h"
#include "calcframe/dxf_render.h"
#include "calcframe/shape_font.h"
#include "drawing_test_support.h"

namespace label_ink_test {

// Keeps what the renderer hands out, separated into strokes, plain fills and glyph outlines. Rings
// are stored singly, so a glyph made of several rings gives several entries, each assigned to a
// character on its own.
struct Recorded : calcframe::RenderSink {
    struct Stroke {
        std::vector<calcframe::DevicePoint> pts;
        double width;
    };
    void Line(const std::vector<calcframe::DevicePoint>& pts, int, double width) override { lines.push_back({pts, width}); }
    void Fill(const std::vector<std::vector<calcframe::DevicePoint>>& rings, int) override {
        for (const auto& ring : rings) fills.push_back(ring);
    }
    void Glyphs(const std::vector<std::vector<calcframe::DevicePoint>>& rings, int) override {
        for (const auto& ring : rings) glyphs.push_back(ring);
    }
    std::vector<Stroke> lines;
    std::vector<std::vector<calcframe::DevicePoint>> fills, glyphs;
};

// Starts inside out, so the first point sets both ends and Empty() holds until then. Device y
// grows downwards, so the top is the smaller value.
struct Band {
    double top = 1e300, bottom = -1e300;  // device y
    bool Empty() const { return top > bottom; }
};

// The font is a global shared by the whole test program, so a copy is saved and put back after
// each test. TearDown also runs when the check in SetUp fails, while the test body is then
// skipped.
class LabelInk : public ::testing::Test {
protected:
    void SetUp() override {
        saved = G_ShapeFont;
        drawing_test::LoadInstalledFonts();
        ASSERT_GT(G_ShapeFont.m_fHzHeight, 0) << "no big font installed";
    }
    void TearDown() override { G_ShapeFont = saved; }
    CShx saved;
};

TEST_F(LabelInk, IdeographsComeAsGlyphsAsHighAndLowAsTheDigit) {
    constexpr float kHeight = 10.0f, kWidthFactor = 0.85f;
    const std::vector<std::string> characters = {"水", "位", "1"};
    for (double pixels : {6.0, 8.0, 10.0, 13.0}) {
        CBase_SGT drawing;
        drawing.Draw_Text(0, 0, kHeight, 0, "水位1");
        // Set on the entity after drawing; the same factor must go into the cell widths below, or
        // the strokes would fall into the wrong cells.
        static_cast<ACAD_TEXT*>(drawing.GetEntity(drawing.GetEntityCount() - 1))->widthFactor = kWidthFactor;
        calcframe::RenderView view;
        // Device units per drawing unit: a text 10 high shown at 6 pixels needs 0.6.
        view.scale = pixels / kHeight;
        view.originX = -2;
        view.originY = 15;
        calcframe::RenderOptions options;
        options.width = 200;
        options.height = 40;
        options.view = &view;
        Recorded sink;
        calcframe::RenderDxf(drawing, options, sink);

        // Each character's cell across, in device units.
        std::vector<double> edges = {view.ToDevice(0, 0).x};
        std::string prefix;
        // Measures the growing prefixes rather than single characters, so each edge includes all
        // that comes before it. Three characters give four edges, and character k lies between
        // edges k and k + 1.
        for (const std::string& c : characters) {
            prefix += c;
            edges.push_back(view.ToDevice(calcframe::ShapeTextWidth(calcframe::ActiveShapeFont(), prefix, kHeight,
                                                                    kWidthFactor), 0).x);
        }
        std::vector<Band> lined(characters.size()), outlined(characters.size());
        // Assigns a stroke or ring to a character by the mean x of its points, so a part that
        // reaches slightly over an edge still counts for its own cell. A point on an edge belongs
        // to the cell on its right; -1 means outside the label.
        const auto cellOf = [&](const std::vector<calcframe::DevicePoint>& pts) {
            double mid = 0;
            for (const auto& q : pts) mid += q.x / static_cast<double>(pts.size());
            for (std::size_t k = 0; k < characters.size(); ++k)
                if (mid >= edges[k] && mid < edges[k + 1]) return static_cast<int>(k);
            return -1;
        };
        const auto widen = [](Band& band, const std::vector<calcframe::DevicePoint>& pts) {
            for (const auto& q : pts) {
                band.top = std::min(band.top, q.y);
                band.bottom = std::max(band.bottom, q.y);
            }
        };
        for (const auto& line : sink.lines) {
            EXPECT_EQ(line.width, 0) << pixels << ": labels are drawn with the finest line";
            if (const int k = cellOf(line.pts); k >= 0) widen(lined[static_cast<std::size_t>(k)], line.pts);
        }
        EXPECT_TRUE(sink.fills.empty()) << pixels << ": a label's outlines are glyphs, not plain fills";
        for (const auto& ring : sink.glyphs)
            if (const int k = cellOf(ring); k >= 0) widen(outlined[static_cast<std::size_t>(k)], ring);

        // The digit is the last character and the only one expected as strokes, so its band is the
        // measure for the others.
        const Band& digit = lined.back();
        ASSERT_FALSE(digit.Empty()) << pixels;
        // The tolerance grows with the size: 0.3 pixels at 6, 0.65 at 13.
        EXPECT_NEAR(digit.bottom - digit.top, pixels, 0.05 * pixels);
        // The bound k + 1 leaves out the digit and visits the two ideographs.
        for (std::size_t k = 0; k + 1 < characters.size(); ++k) {
            ASSERT_FALSE(outlined[k].Empty()) << pixels << ": " << characters[k] << " not drawn as a glyph";
            // An ideograph must come through one channel only; strokes in its cell would mean it
            // was drawn by both or by the wrong one.
            EXPECT_TRUE(lined[k].Empty()) << pixels << ": " << characters[k] << " stroked";
            EXPECT_NEAR(outlined[k].top, digit.top, 0.05 * pixels) << pixels << ": " << characters[k];
            EXPECT_NEAR(outlined[k].bottom, digit.bottom, 0.05 * pixels) << pixels << ": " << characters[k];
        }
    }
}

}  // namespace label_ink_test
