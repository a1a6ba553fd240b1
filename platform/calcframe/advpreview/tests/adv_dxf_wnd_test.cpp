/*
 * Drives the selecting preview with simulated mouse input and checks the messages its owner
 * receives, the selection list and the recorded paint calls. The fixture shows three horizontal
 * lines at y 0, 50 and 100, the first in group 7 and the others in group 9, so entity and group
 * selection give different lists. Tests find their click points by converting drawing coordinates
 * to pixels in the fitted view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <ui/messages.h>
#include <ui/script_backend.h>
#include <ui/user_input.h>

#include "calcframe/adv_dxf_wnd.h"
#include "calcframe/dxf.h"

namespace {

// Records each message as a pair of code and value in order of arrival, so tests can compare whole
// sequences.
class Owner : public ui::Window {
public:
    Owner() {
        Create(nullptr, {0, 0, 400, 300});
        OnMessage(ui::kMsgPicked, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
            sent.emplace_back(static_cast<int>(w), static_cast<int>(l));
            return -1;
        });
    }
    std::vector<std::pair<int, int>> sent;
};

class AdvDxfWnd : public ::testing::Test {
protected:
    // The current entity ID stays set until changed, which puts the third line in group 9 as well.
    // The view is fitted last, because the pixel positions depend on its scale.
    void SetUp() override {
        drawing.New_MemDxf();
        drawing.SetCurEntityID(7);
        drawing.Write_Line(0, 0, 0, 100, 0, 0, 0, "0", "1", "CONTINUOUS");    // ID 1, group 7
        drawing.SetCurEntityID(9);
        drawing.Write_Line(0, 50, 0, 100, 50, 0, 0, "0", "1", "CONTINUOUS");  // ID 2, group 9
        drawing.Write_Line(0, 100, 0, 100, 100, 0, 0, "0", "1", "CONTINUOUS"); // ID 3, group 9
        ASSERT_EQ(view.Create({0, 0, 400, 300}, &owner, 1001), 1);
        view.SetDxf(&drawing);
        view.All();
    }
    // Rounds to the nearest pixel; the error of up to half a pixel is well inside the 4 pixel hit
    // tolerance.
    ui::Point PixelOf(float x, float y) const {
        const ui::PointF p = view.m_cCoor.ToPixel(x, y);
        return {static_cast<int>(p.x + 0.5), static_cast<int>(p.y + 0.5)};
    }
    // The release follows the press so that no drag of modes 1 or 4 is left running.
    void Click(ui::Point at, ui::MouseButton button = ui::MouseButton::Left, unsigned modifiers = 0) {
        ui::UserInput::Mouse(view, {ui::MouseAction::Down, button, at, modifiers});
        ui::UserInput::Mouse(view, {ui::MouseAction::Up, button, at, modifiers});
    }

    // Members are built in this order and destroyed in reverse: the backend is installed before
    // any window exists, and the view goes before its owner and the drawing it points to.
    ui::ScriptBackend backend;
    ui::ScopedBackend installed{backend};
    DXF drawing;
    Owner owner;
    CAdvDxfWnd view;
};

TEST_F(AdvDxfWnd, EntityIdIsThePlaceAndItsGroupTheDrawnId) {
    EXPECT_EQ(view.EntityRecord(2).group, 9);
    EXPECT_EQ(view.EntityRecord(2).type, drawing.GetEntity(1)->GetType());
    EXPECT_EQ(view.EntityRecord(1).group, 7);
    // The drawing has three entities, so 4 is just past the end and 0 just below the first ID.
    EXPECT_EQ(view.EntityRecord(4).id, 0);
    EXPECT_EQ(view.EntityRecord(0).id, 0);
}

TEST_F(AdvDxfWnd, ClickHitsTogglesAndReports) {
    // Only the press is sent here, because the release would clear the left button bit checked
    // below.
    ui::UserInput::Mouse(view, {ui::MouseAction::Down, ui::MouseButton::Left, PixelOf(50, 50), ui::modifier::Control});
    const std::vector<std::pair<int, int>> hit{{1, 0}, {103, 2}, {101, 0}};
    EXPECT_EQ(owner.sent, hit);
    EXPECT_EQ(view.m_nKeyFlags, CAdvDxfWnd::kMkLButton | CAdvDxfWnd::kMkControl);
    EXPECT_EQ(view.m_nX, PixelOf(50, 50).x);
    ui::UserInput::Mouse(view, {ui::MouseAction::Up, ui::MouseButton::Left, PixelOf(50, 50)});
    EXPECT_EQ(view.IfEntSelected(2), 1);
    EXPECT_EQ(view.SelectedGroup(0), 9);
    Click(PixelOf(50, 0));
    // The list keeps the order of the clicks, not that of the drawing.
    EXPECT_EQ(view.m_aSelList, (std::vector<int>{2, 1}));
    Click(PixelOf(50, 50));  // again: off
    EXPECT_EQ(view.m_aSelList, std::vector<int>{1});
    owner.sent.clear();
    // At y 25 the click is 25 units from both neighbouring lines; the press is reported, but
    // neither 103 nor 101 follows.
    Click(PixelOf(50, 25));  // between the lines, more than 4 px from each
    EXPECT_EQ(owner.sent, (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(AdvDxfWnd, GroupModeAndSingleSelect) {
    view.m_bSelectGroup = 1;
    view.AddSelEnt(2);
    view.AddSelEnt(3);  // the same group
    EXPECT_EQ(view.m_aSelList, std::vector<int>{9});
    EXPECT_EQ(view.IfEntSelected(3), 1);
    EXPECT_EQ(view.IfEntSelected(1), 0);
    // Entity 3 removes what entity 2 added, since both resolve to group 9.
    view.DelSelEnt(3);
    EXPECT_TRUE(view.m_aSelList.empty());
    view.m_bSelectGroup = 0;
    view.m_bSingleSelect = 1;
    view.AddSelEnt(1);
    view.AddSelEnt(3);
    view.AddSelEnt(99);  // no such entity
    // Entity 3 replaced 1, and the unknown ID 99 did not disturb it.
    EXPECT_EQ(view.m_aSelList, std::vector<int>{3});
    Click(PixelOf(50, 0));
    EXPECT_EQ(view.m_aSelList, std::vector<int>{1});
    view.ClearSelList();
    EXPECT_EQ(view.SelectedGroup(0), -1);
}

TEST_F(AdvDxfWnd, SelectedEntitiesAreFramed) {
    // Counts the rectangles of one paint; the three lines are drawn as polylines, so only
    // selection frames are counted.
    const auto frames = [this] {
        ui::RecordingPainter painter;
        view.OnPaint(painter);
        int n = 0;
        for (const auto& call : painter.Calls())
            if (call.op == ui::RecordingPainter::Op::Rectangle) ++n;
        return n;
    };
    EXPECT_EQ(frames(), 0);
    view.AddSelEnt(1);
    view.AddSelEnt(3);
    EXPECT_EQ(frames(), 2);
    view.m_bSelectGroup = 1;
    // The list still holds entity IDs 1 and 3, which would be read as group IDs after the switch.
    view.ClearSelList();
    view.AddSelEnt(2);  // group 9: entities 2 and 3
    EXPECT_EQ(frames(), 2);
}

TEST_F(AdvDxfWnd, BackgroundLayerIsShownButNeverPicked) {
    DXF background;
    background.New_MemDxf();
    background.SetCurEntityID(5);
    background.Write_Line(0, 25, 0, 100, 25, 0, 0, "0", "3", "CONTINUOUS");
    view.SetDispDxf(&background, 2);
    EXPECT_EQ(view.GetDispDxf(2), &background);
    // The point lies on the background line alone, so a hit could come only from the layer.
    Click(PixelOf(50, 25));
    EXPECT_EQ(owner.sent, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_TRUE(view.m_aSelList.empty());
    ui::RecordingPainter painter;
    view.OnPaint(painter);
    int lines = 0;
    for (const auto& call : painter.Calls())
        if (call.op == ui::RecordingPainter::Op::Polyline) ++lines;
    EXPECT_EQ(lines, 4);  // the background line under the three of the drawing
    // The layer holds a pointer to a local drawing, so it is removed before that drawing goes out
    // of scope.
    view.SetDispDxf(nullptr, 2);
    EXPECT_EQ(view.GetDispDxf(2), nullptr);
}

TEST_F(AdvDxfWnd, OneTimeMultipleSelectAddsUntilRightClick) {
    // Starts from a zoom mode to show that beginning the selection forces mode 0.
    view.m_nMouseMode = 3;
    view.BeginOneTimeMutipleSelect(12);
    EXPECT_EQ(view.m_nMouseMode, 0);
    Click(PixelOf(50, 0));
    Click(PixelOf(50, 100));
    // An ordinary click would toggle entity 3 off here; a one-time selection only adds.
    Click(PixelOf(50, 100));  // stays added
    EXPECT_EQ(view.m_aSelList, (std::vector<int>{1, 3}));
    owner.sent.clear();
    Click(PixelOf(10, 10), ui::MouseButton::Right);
    // The right press sends 102 with the command ID 12 and nothing else, not even code 1.
    EXPECT_EQ(owner.sent, (std::vector<std::pair<int, int>>{{102, 12}}));
    EXPECT_FALSE(view.InOneTimeSelect());
    ui::UserInput::Mouse(view, {ui::MouseAction::DoubleClick, ui::MouseButton::Left, PixelOf(50, 0)});
    EXPECT_EQ(owner.sent.back(), std::make_pair(5, 0));
}

TEST_F(AdvDxfWnd, MouseModesZoomAndPan) {
    const double fitted = view.m_cCoor.m_dScale;
    view.m_nMouseMode = 2;
    Click({200, 150});
    // One click zooms by about 2, so 1.5 leaves room for the exact wheel factor.
    EXPECT_GT(view.m_cCoor.m_dScale, fitted * 1.5);
    view.m_nMouseMode = 3;
    Click({200, 150});
    EXPECT_NEAR(view.m_cCoor.m_dScale, fitted, fitted * 1e-9);
    view.m_nMouseMode = 1;
    const double x0 = view.m_cCoor.m_dX0;
    ui::UserInput::Mouse(view, {ui::MouseAction::Down, ui::MouseButton::Left, {100, 100}});
    ui::UserInput::Mouse(view, {ui::MouseAction::Move, ui::MouseButton::Left, {140, 100}});
    ui::UserInput::Mouse(view, {ui::MouseAction::Up, ui::MouseButton::Left, {140, 100}});
    // Moving 40 pixels to the right shifts the left edge by 40 / scale units; the scale is back at
    // the fitted one by now.
    EXPECT_NEAR(view.m_cCoor.m_dX0, x0 - 40 / fitted, 1e-6);
    EXPECT_EQ(view.m_cursor, CAdvDxfWnd::Cursor::Hand);
    view.m_nMouseMode = 4;
    ui::UserInput::Mouse(view, {ui::MouseAction::Down, ui::MouseButton::Left, {100, 100}});
    const ui::Rect client = view.ClientRect();
    // Integer division may round the window's sides, so the expected zoom is computed from w and h
    // instead of being taken as 4.
    const int w = client.Width() / 4, h = client.Height() / 4;
    ui::UserInput::Mouse(view, {ui::MouseAction::Up, ui::MouseButton::Left, {100 + w, 100 + h}});
    const double zoom = std::min(double(client.Width()) / w, double(client.Height()) / h);
    // Panning left the scale alone, so the window zoom still starts from the fitted scale.
    EXPECT_NEAR(view.m_cCoor.m_dScale, fitted * zoom, fitted * 1e-9);
    EXPECT_TRUE(owner.sent.empty());  // only mode 0 reports
}

}  // namespace
