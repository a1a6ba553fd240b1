// A drawing preview on a white background draws light colours (yellow
// curves and texts) darker, as documents print them; on black it keeps
// them bright.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <ui/controls.h>
#include <ui/painter.h>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_wnd.h"

namespace {

TEST(PreviewColours, LightColoursDarkenOnAWhitePreview) {
    ui::Window page;
    ASSERT_TRUE(page.Create(nullptr, {0, 0, 640, 480}));
    ui::Static placeholder;
    placeholder.Create(&page, {20, 10, 420, 310}, 26014, 0, "");
    CDxfWnd view;
    ASSERT_EQ(CreateDxfWnd(&page, &view, 26014, 5), 1);
    auto canvas = CBase_SGT::NewMemDxf();
    canvas->SetCurColor(2);  // yellow
    canvas->Draw_Line(0, 0, 1000, 0);
    view.SetDxf(canvas.get());
    view.All();
    // The same yellow line is painted on both backgrounds. Only m_crBack changes between the
    // passes, so the pen colour has to be chosen while painting, not when the drawing is set.
    const struct {
        ui::Colour back, pen;
    } cases[] = {{ui::RGB(255, 255, 255), ui::RGB(0x64, 0x64, 0)}, {ui::RGB(0, 0, 0), ui::RGB(255, 255, 0)}};
    for (const auto& k : cases) {
        view.m_crBack = k.back;
        ui::RecordingPainter painter;
        view.OnPaint(painter);
        std::vector<ui::Colour> pens;
        for (const auto& c : painter.Calls())
            if (c.op == ui::RecordingPainter::Op::SetPen) pens.push_back(c.pen.colour);
        EXPECT_NE(std::find(pens.begin(), pens.end(), k.pen), pens.end()) << k.back;
        // Finding the dark pen is not enough on white: bright yellow must also be absent, or part
        // of the drawing could still be painted undarkened.
        if (k.back == ui::RGB(255, 255, 255))
            EXPECT_EQ(std::find(pens.begin(), pens.end(), ui::RGB(255, 255, 0)), pens.end());
    }
    // The canvas is declared after the view and so is destroyed first; detaching it here keeps the
    // view from outliving a drawing it still points to.
    view.SetDxf(nullptr);
}

}  // namespace
