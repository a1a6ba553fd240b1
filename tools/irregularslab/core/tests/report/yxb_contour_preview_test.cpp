// A contour tab's preview, fed as the calculation dialog feeds it (the
// figure and the filled contour that CreateJt hands out), fills the same
// colour bands in the same place as the document's picture of the tab.

#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/dxf_render.h>
#include <calcframe/dxf_wnd.h>
#include <ui/controls.h>
#include <ui/painter.h>

#include "yxb_slab_runs.h"

namespace yxb_contour_preview_test {

// The colours of the filled areas and the box they cover, in drawing units.
struct Fills {
    std::set<int> colours;
    double x1 = 1e30, y1 = 1e30, x2 = -1e30, y2 = -1e30;
    void Add(int rgb, double x, double y) {
        colours.insert(rgb);
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
    }
};

// Device points of the picture's fills with their colours.
struct PictureFills : calcframe::RenderSink {
    void Line(const std::vector<calcframe::DevicePoint>&, int, double) override {}
    void Fill(const std::vector<std::vector<calcframe::DevicePoint>>& rings, int rgb) override {
        for (const auto& ring : rings)
            for (const auto& p : ring) points.emplace_back(rgb, p);
    }
    std::vector<std::pair<int, calcframe::DevicePoint>> points;
};

TEST(YxbContourPreview, PreviewFillsTheDocumentsBands) {
    yxbtest::SlabRun run(yxbtest::ExampleSlab("features"));
    ASSERT_EQ(run.Calculate(), 1);
    CYxbDrawSet& set = run.data.m_FigureSet;
    ui::Window page;
    ASSERT_TRUE(page.Create(nullptr, {0, 0, 800, 600}));
    ui::Static placeholder;
    placeholder.Create(&page, {10, 10, 790, 590}, 26017, 0, "");
    CDxfWnd preview;
    ASSERT_EQ(CreateDxfWnd(&page, &preview, 26017, 5), 1);
    // Tabs 3, 4 and 5 (Mx, My and the displacement) at the drawing's own
    // scale and origin and at others the user set.
    const struct {
        int tab;
        float scale, originX, originY;
    } cases[] = {{3, 1000, 0, 0}, {4, 1000, 0, 0}, {5, 1000, 0, 0}, {3, 250, 4, -3}, {5, 2000, -1, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.tab << " at " << k.scale << " from " << k.originX << ", " << k.originY);
        const int tab = k.tab;
        set.m_fScale = k.scale;
        set.m_fOriginX = k.originX;
        set.m_fOriginY = k.originY;
        auto picture = CBase_SGT::NewMemDxf();
        ASSERT_EQ(run.calc.DrawSketchPicture(tab, picture.get()), 1);
        PictureFills rendered;
        const calcframe::RenderView pictureView = calcframe::RenderDxf(*picture, {}, rendered);
        Fills document;
        for (const auto& [rgb, p] : rendered.points) {
            double x = 0, y = 0;
            pictureView.ToWorld(p.x, p.y, x, y);
            document.Add(rgb, x, y);
        }

        auto figure = CBase_SGT::NewMemDxf();
        CChang fill;
        ASSERT_EQ(run.calc.CreateJt(tab, figure.get(), &fill), 1);
        preview.SetDxf(figure.get());
        preview.m_pChang = fill.m_aTri.empty() ? nullptr : &fill;
        preview.All();
        ui::RecordingPainter painter;
        preview.OnPaint(painter);
        preview.SetDxf(nullptr);
        preview.m_pChang = nullptr;
        Fills shown;
        ui::Colour brush = 0;
        for (const auto& call : painter.Calls()) {
            if (call.op == ui::RecordingPainter::Op::SetBrush) brush = call.brush.colour;
            if (call.op != ui::RecordingPainter::Op::Polygon) continue;
            const int rgb = static_cast<int>((ui::GetRValue(brush) << 16) | (ui::GetGValue(brush) << 8) |
                                             ui::GetBValue(brush));
            for (const auto& p : call.points) {
                const CFPoint world = preview.m_cCoor.ToWorld(p.x, p.y);
                shown.Add(rgb, world.x, world.y);
            }
        }
        // The bands (the title's filled glyphs may share one's colour).
        ASSERT_GE(document.colours.size(), static_cast<std::size_t>(CChang::kBands));
        EXPECT_EQ(shown.colours, document.colours);
        // Over the slab where the document has it: within a thousandth of
        // the picture's width.
        const double tolerance = (document.x2 - document.x1) * 1e-3;
        EXPECT_NEAR(shown.x1, document.x1, tolerance);
        EXPECT_NEAR(shown.x2, document.x2, tolerance);
        EXPECT_NEAR(shown.y1, document.y1, tolerance);
        EXPECT_NEAR(shown.y2, document.y2, tolerance);
    }
}

}  // namespace yxb_contour_preview_test
