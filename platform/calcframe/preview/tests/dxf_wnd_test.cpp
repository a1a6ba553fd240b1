/*
 * Drives a preview window without a screen: a drawing goes in through SetDxf, input through
 * OnMouse, OnKey and Right, and the results are read from the coordinate mapping, the picked
 * entity number, the recorded paint calls and the codes the parent receives. The fixture swaps the
 * view in for a placeholder control and fits one small drawing, so its tests start from the same
 * scale. Two tests stand apart from it: one measures and draws marked-up text, the other runs the
 * modal viewer against a scripted user interface.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <ui/controls.h>
#include <ui/messages.h>
#include <ui/script_backend.h>

#include "calcframe/base_sgt.h"
#include "calcframe/dxf_wnd.h"
#include "calcframe/globals.h"
#include "calcframe/show_dxf.h"

namespace {

class Page : public ui::Window {
public:
    Page() {
        Create(nullptr, {0, 0, 640, 480});
        placeholder.Create(this, {20, 10, 420, 310}, 26014, 0, "e-p曲线图");
        // The code arrives in the first message parameter and is kept in order of arrival, so a
        // test can compare the whole sequence. The handler holds this page's address, so the page
        // must stay where it was built.
        OnMessage(ui::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM) -> ui::LRESULT {
            codes.push_back(static_cast<int>(w));
            return 0;
        });
    }
    ui::Static placeholder;
    std::vector<int> codes;
};

class DxfPreview : public ::testing::Test {
protected:
    // An entity number applies to what is drawn after it: 3 for the line, 4 for the circle.
    // Together they span 0 to 1000 by 0 to 300. All fits the drawing that SetDxf has set, so it
    // comes last.
    void SetUp() override {
        canvas.SetCurEntityID(3);
        canvas.Draw_Line(0, 0, 1000, 0);
        canvas.SetCurEntityID(4);
        canvas.Draw_Circle(500, 250, 50);
        ASSERT_EQ(CreateDxfWnd(&page, &view, 26014, 5), 1);
        view.SetDxf(&canvas);
        view.All();
    }
    ui::MouseEvent At(ui::MouseAction action, ui::MouseButton button, int x, int y) {
        ui::MouseEvent e;
        e.action = action;
        e.button = button;
        e.point = {x, y};
        return e;
    }
    // Destruction runs in reverse, so the view goes before its parent page and before the canvas
    // whose address SetDxf was given; keep this order.
    CBase_SGT canvas;
    Page page;
    CDxfWnd view;
};

TEST_F(DxfPreview, TakesThePlaceholdersPlace) {
    EXPECT_EQ(view.GetRect(), (ui::Rect{20, 10, 420, 310}));
    EXPECT_EQ(view.GetDlgCtrlID(), 26014);
    EXPECT_EQ(page.GetDlgItem(26014), &view);
    EXPECT_FALSE(page.placeholder.IsVisible());
    CDxfWnd other;
    EXPECT_EQ(CreateDxfWnd(&page, &other, 999, 5), 0);
    EXPECT_EQ(CreateDxfWnd(nullptr, &other, 26014, 5), 0);
}

TEST_F(DxfPreview, MouseAndKeysReachTheOwner) {
    view.OnMouse(At(ui::MouseAction::Down, ui::MouseButton::Left, 50, 60));
    view.OnMouse(At(ui::MouseAction::Move, ui::MouseButton::None, 51, 60));  // not picking: silent
    view.m_bPick = 1;
    view.OnMouse(At(ui::MouseAction::Move, ui::MouseButton::None, 52, 60));
    view.OnMouse(At(ui::MouseAction::DoubleClick, ui::MouseButton::Left, 52, 60));
    view.OnMouse(At(ui::MouseAction::Down, ui::MouseButton::Right, 52, 60));
    view.OnKey({ui::key::Escape, 0});
    // Left press gives 1, a move while picking 3, a double click 5, and both right press and
    // Escape give 2.
    EXPECT_EQ(page.codes, (std::vector<int>{1, 3, 5, 2, 2}));
    EXPECT_EQ(view.m_ptMouse, (ui::Point{52, 60}));
}

// With a client area of 400 by 300, the 1000 units of width take 360 pixels, a scale of 0.36; the
// 300 units of height then need only 108, so the width decides.
TEST_F(DxfPreview, AllCentresTheExtentsWithAMargin) {
    const CFRect r = canvas.GetFRect();
    const ui::PointF lo = view.m_cCoor.ToPixel(r.x1, r.y1), hi = view.m_cCoor.ToPixel(r.x2, r.y2);
    const ui::Rect client = view.ClientRect();
    EXPECT_NEAR((lo.x + hi.x) / 2, client.Width() / 2.0, 1e-6);
    EXPECT_NEAR((lo.y + hi.y) / 2, client.Height() / 2.0, 1e-6);
    EXPECT_NEAR(lo.x, client.Width() * 0.05, 1e-6);  // width limits: 5 % on each side
    EXPECT_NEAR(hi.x, client.Width() * 0.95, 1e-6);
    EXPECT_GE(hi.y, 0);
}

TEST_F(DxfPreview, WheelKeepsThePointUnderTheCursor) {
    const ui::Point at{123, 77};
    const CFPoint before = view.m_cCoor.ToWorld(at.x, at.y);
    const double scale = view.m_cCoor.m_dScale;
    ui::MouseEvent wheel = At(ui::MouseAction::Wheel, ui::MouseButton::None, at.x, at.y);
    wheel.wheelDelta = 240;
    view.OnMouse(wheel);
    // 1.5625 is 1.25 squared: a delta of 240 counts as two steps of 1.25 each.
    EXPECT_NEAR(view.m_cCoor.m_dScale, scale * 1.5625, 1e-9);
    const CFPoint after = view.m_cCoor.ToWorld(at.x, at.y);
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    // Panning right shows what lay a tenth of the width further right.
    const CFPoint left = view.m_cCoor.ToWorld(0, 0);
    view.Right();
    EXPECT_NEAR(view.m_cCoor.ToWorld(0, 0).x - left.x, view.ClientRect().Width() / 10.0 / view.m_cCoor.m_dScale, 1e-3);
}

TEST_F(DxfPreview, PickedPointWithinOnePixel) {
    const ui::PointF p = view.m_cCoor.ToPixel(500, 300);  // the top of the circle
    // Rounding to a whole pixel moves the cursor up to half a pixel off the circle on each axis,
    // so the world error is multiplied by the scale and compared in pixels.
    view.m_ptMouse = {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    float world[3];
    EXPECT_EQ(view.PickObject(world), 4);
    EXPECT_LE(std::fabs(world[0] - 500) * view.m_cCoor.m_dScale, 1.0);
    EXPECT_LE(std::fabs(world[1] - 300) * view.m_cCoor.m_dScale, 1.0);
    // This spot lies in the right margin, beyond the end of the line, so no entity is near and the
    // result is 0.
    view.m_ptMouse = {399, 5};
    EXPECT_EQ(view.PickObject(world), 0);
}

TEST_F(DxfPreview, PaintsTheDrawingThenTheOverlay) {
    view.m_crBack = ui::RGB(0, 0, 0);
    view.Overlay().SetPen({ui::RGB(255, 0, 0), 2});
    view.Overlay().Line({0, 0}, {10, 10});
    ui::RecordingPainter painter;
    view.OnPaint(painter);
    const auto& calls = painter.Calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls.front().op, ui::RecordingPainter::Op::FillRect);
    EXPECT_EQ(calls.back().op, ui::RecordingPainter::Op::Line);
    bool white = false;  // colour 7 on black
    for (const auto& c : calls) white |= c.op == ui::RecordingPainter::Op::SetPen && c.pen.colour == ui::RGB(255, 255, 255);
    EXPECT_TRUE(white);
    view.Refresh();  // clears the overlay
    ui::RecordingPainter again;
    view.OnPaint(again);
    // Looks only at the last call, so it relies on the drawing itself not ending with a Line call;
    // here the circle is drawn last.
    EXPECT_NE(again.Calls().back().op, ui::RecordingPainter::Op::Line);
}

TEST(DxfPreviewText, MarkupMeasuresAndDraws) {
    ui::RecordingPainter p;
    ui::Font font{"Times New Roman", 18, 400, 0};
    // A last argument of 0 only measures. The line break makes two rows of 18 + 4 each, 44 in all.
    const ui::Size size = Draw_Text_Ext(p, "F`xw~= 1\nm^2~", font, ui::RGB(0, 0, 255), 10, 20, 0);
    EXPECT_EQ(size.cy, 2 * (18 + 4));
    for (const auto& c : p.Calls()) EXPECT_NE(c.op, ui::RecordingPainter::Op::Text);
    p.Clear();
    Draw_Text_Ext(p, "F`xw~= 1", font, ui::RGB(0, 0, 255), 10, 20, 1);
    std::vector<std::string> texts;
    for (const auto& c : p.Calls())
        if (c.op == ui::RecordingPainter::Op::Text) texts.push_back(c.text);
    // The marks ` and ~ split the text into separate runs and are not drawn themselves.
    EXPECT_EQ(texts, (std::vector<std::string>{"F", "xw", "= 1"}));
}

TEST(DxfPreviewViewer, ShowDxfOpensTheModalPreview) {
    ui::ScriptBackend script(ui::ScriptBackend::Mode::Strict);
    ui::ScopedBackend installed(script);
    calcframe::Scoped<std::string> work(G_strWorkPath, std::string());  // nothing may be written
    bool sawPreview = false;
    // The dialog is modal, so its view can be examined only in this handler, while Show_DXF is
    // still running; the click on OK then lets that call return.
    script.OnDialog(26100, [&](ui::ScriptDialog& d) {
        sawPreview = dynamic_cast<CDxfWnd*>(d.Item(1001)) != nullptr;
        d.Click(ui::IDOK);
    });
    calcframe::EnableDxfViewerMode();
    CBase_SGT canvas;
    canvas.Draw_Line(0, 0, 1, 1);
    EXPECT_EQ(Show_DXF(&canvas, 0, 0), 1);
    calcframe::SetDxfViewer({});
    EXPECT_TRUE(sawPreview);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace
