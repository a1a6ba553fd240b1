// The section picker on a preview of known scale: modes, snapping, the
// soil model it writes and the marks on the preview's overlay.

#include <cmath>

#include <gtest/gtest.h>

#include <calcframe/dxf_wnd.h>
#include <ui/messages.h>
#include <ui/painter.h>
#include <ui/window.h>

#include "gravitymodel/geology_tables.h"
#include "gravitymodel/grqw_catch.h"
#include "gravitymodel/xiongqiang.h"

using namespace gravitymodel;
using Op = ui::RecordingPainter::Op;

namespace {

// A 200 × 120 px preview at 10 px per metre (the picker's scale 1), the
// pixel (0, 0) at (0, 10): model (x, y) is pixel (10x, 100 − 10y).
class GmPicker : public ::testing::Test {
protected:
    void SetUp() override {
        page.Create(nullptr, {0, 0, 400, 300});
        ASSERT_EQ(view.Create({0, 0, 200, 120}, &page), 1);
        view.m_cCoor.m_dScale = 10;
        view.m_cCoor.m_dX0 = 0;
        view.m_cCoor.m_dY0 = 10;
        domain.NodesFix = {{0, 0, 0}, {-1, 10, 0}, {-2, 10, -5}};
        domain.NodesAdd = {{1, 3, 3}, {2, 5, 5}};
        domain.Layers.resize(1);
        catcher.m_pDomain = &domain;
        catcher.m_pView = &view;
        catcher.m_dScale = 1;
    }
    // Moves the mouse to the model point and sends the event.
    int At(double x, double y, unsigned event) {
        view.m_ptMouse = {static_cast<int>(std::lround(10 * x)), static_cast<int>(std::lround(100 - 10 * y))};
        return catcher.MonitorMouse(event);
    }
    const ui::RecordingPainter& Overlay() { return dynamic_cast<const ui::RecordingPainter&>(view.Overlay()); }

    ui::Window page;
    CDxfWnd view;
    CSoilLayerDomain domain;
    CGRQWCatch catcher;
};

}  // namespace

TEST_F(GmPicker, RequestCodesSetTheModes) {
    struct Case {
        long code;
        int mode, result;
    };
    for (const Case& c : std::vector<Case>{{kPickExtraNode, 1, 1}, {kPickRegion, 2, 1}, {kPickCircle, 3, 0},
                                           {kPickRect, 4, 1}}) {
        catcher.m_bShowInfo = 0;
        view.m_bPick = 0;
        EXPECT_EQ(catcher.ShowPick(ui::MAKEWPARAM(3, 2), c.code), c.result) << c.code;
        EXPECT_EQ(catcher.m_nMode, c.mode);
        EXPECT_EQ(catcher.m_bShowInfo, 1);
        EXPECT_EQ(view.m_bPick, 1);
    }
    catcher.m_bShowInfo = 0;
    EXPECT_EQ(catcher.ShowPick(0, 12345), 0);
    EXPECT_EQ(catcher.m_nMode, 4);  // kept
    EXPECT_EQ(catcher.m_bShowInfo, 1);

    // A soil model without a preview: nothing happens.
    CGRQWCatch blind;
    blind.m_pDomain = &domain;
    EXPECT_EQ(blind.ShowPick(ui::MAKEWPARAM(3, 2), kPickExtraNode), 0);
    EXPECT_EQ(blind.m_nMode, 0);
    EXPECT_EQ(blind.m_bShowInfo, 0);
    blind.m_nMode = 1;
    blind.m_nTarget = 1;
    EXPECT_EQ(blind.MonitorMouse(1), 0);
    EXPECT_EQ(domain.NodesAdd[0].X, 3);
    CGRQWCatch none;
    EXPECT_EQ(none.ShowPick(0, kPickRect), 0);
    EXPECT_EQ(none.MonitorMouse(1), 0);
}

TEST_F(GmPicker, ExtraNodeSnapsToTheFixedChain) {
    int selected = 99;
    catcher.m_pSelIndex = &selected;
    ASSERT_EQ(catcher.ShowPick(ui::MAKEWPARAM(1, 2), kPickExtraNode), 1);
    EXPECT_EQ(catcher.m_nTarget, 2);
    EXPECT_EQ(selected, 1);
    struct Case {
        double x, y, ex, ey;
    };
    for (const Case& c : std::vector<Case>{{4, 0.5, 4, 0},      // foot on the segment
                                           {-0.5, 0.5, 0, 0},   // foot outside: the nearer end
                                           {10.6, -2, 10, -2},  // the vertical link
                                           {4, 2, 4, 2},        // 2 m away: the raw point
                                           {30, -4.5, 30, -5}}) {  // the chain continued from its last node
        EXPECT_EQ(At(c.x, c.y, 1), 2);
        EXPECT_NEAR(domain.NodesAdd[1].X, c.ex, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(domain.NodesAdd[1].Y, c.ey, 1e-5) << c.x << "," << c.y;
        EXPECT_EQ(catcher.m_nMode, 1);  // further clicks move the node again
    }
    At(4, 0.5, 3);
    EXPECT_EQ(view.m_ptMouse, (ui::Point{40, 100}));  // the mouse follows the snap
    EXPECT_EQ(domain.NodesAdd[0].X, 3);

    EXPECT_EQ(At(4, 4, 2), 1);  // cancelled
    EXPECT_EQ(catcher.m_nMode, 0);
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(view.m_bPick, 0);
    catcher.ShowPick(ui::MAKEWPARAM(1, 1), kPickExtraNode);
    EXPECT_EQ(selected, 0);
    catcher.EndCatch();
    EXPECT_EQ(selected, -1);
    EXPECT_EQ(catcher.m_bShowInfo, 0);
}

TEST_F(GmPicker, RegionByNodes) {
    catcher.ShowPick(ui::MAKEWPARAM(3, 1), kPickRegion);
    EXPECT_EQ(At(0.2, 0.1, 1), 2);
    EXPECT_EQ(At(0.1, 0.1, 1), 2);  // the same node again: once
    EXPECT_EQ(catcher.m_aNodeBH, (std::vector<int>{0}));
    EXPECT_EQ(At(9, 1, 1), 2);
    EXPECT_EQ(At(0, 0, 1), 2);  // back on the first: closed
    EXPECT_EQ(domain.Layers[0].NodeNos, (std::vector<int>{0, -1}));
    EXPECT_EQ(catcher.m_nMode, 0);
    EXPECT_TRUE(catcher.m_aNodeBH.empty());

    // An extra node wins a tie with a fixed node at the same place.
    domain.NodesAdd[0] = {1, 0, 0};
    catcher.ShowPick(ui::MAKEWPARAM(3, 1), kPickRegion);
    At(0, 0, 1);
    At(10, 0, 1);
    At(10, -5, 1);
    EXPECT_EQ(catcher.m_aNodeBH, (std::vector<int>{1, -1, -2}));
    EXPECT_EQ(At(5, 5, 2), 2);  // finished: the last pick dropped
    EXPECT_EQ(domain.Layers[0].NodeNos, (std::vector<int>{1, -1}));

    catcher.ShowPick(ui::MAKEWPARAM(3, 7), kPickRegion);  // no such region
    EXPECT_EQ(At(0, 0, 1), 0);
}

TEST_F(GmPicker, CircleAndRectangle) {
    catcher.ShowPick(0, kPickCircle);
    At(1, 2, 1);
    catcher.ShowPick(0, kPickCircle);  // a restart keeps the first point
    At(4, 6, 1);
    double x = 0, y = 0, r = 0;
    ASSERT_EQ(catcher.GetCatchCircle(x, y, r), 1);
    EXPECT_NEAR(x, 1, 1e-5);
    EXPECT_NEAR(y, 2, 1e-5);
    EXPECT_NEAR(r, 5, 1e-5);
    EXPECT_EQ(At(0, 0, 1), 2);  // a third click ends it
    EXPECT_EQ(catcher.GetCatchCircle(x, y, r), 0);
    EXPECT_EQ(catcher.m_nMode, 0);

    catcher.ShowPick(0, kPickRect);
    At(1, 1, 1);
    catcher.ShowPick(0, kPickRect);  // a restart empties
    At(2, 3, 1);
    At(6, -1, 1);
    double x1, y1, x2, y2;
    ASSERT_EQ(catcher.GetCatchRect(x1, y1, x2, y2), 1);
    EXPECT_NEAR(x1, 2, 1e-5);
    EXPECT_NEAR(y2, -1, 1e-5);
    EXPECT_EQ(At(0, 0, 2), 2);
    EXPECT_EQ(catcher.GetCatchRect(x1, y1, x2, y2), 0);
}

TEST_F(GmPicker, OverlayMarksAndInfoBox) {
    catcher.ShowPick(ui::MAKEWPARAM(1, 2), kPickExtraNode);
    At(4, 0.5, 3);  // snapped to (4, 0): pixel (40, 100)
    const auto& calls = Overlay().Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].op, Op::SetPen);
    EXPECT_EQ(calls[0].pen.colour, ui::RGB(255, 0, 0));
    EXPECT_EQ(calls[0].pen.width, 2);
    EXPECT_EQ(calls[1].points, (std::vector<ui::PointF>{{34, 94}, {46, 106}}));
    EXPECT_EQ(calls[2].points, (std::vector<ui::PointF>{{46, 94}, {34, 106}}));
    std::vector<std::string> texts;
    const ui::RecordingPainter::Call* box = nullptr;
    for (const auto& c : calls) {
        if (c.op == Op::Text) texts.push_back(c.text);
        if (c.op == Op::RoundRect) box = &c;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->a, 5);
    EXPECT_EQ(box->rect.left, 40 - 5);  // room on the right: the box starts at the mouse
    EXPECT_EQ(texts.front(), "指定2号附加点位置");
    At(12, 0.5, 3);  // snapped to (12, 0), pixel 120: too little room right of it in 200 px
    for (const auto& c : Overlay().Calls()) {
        if (c.op == Op::RoundRect) {
            EXPECT_EQ(c.rect.right, 120 + 5);
        }
    }

    // Mode 2: the dotted pen, square marks and the line to the current node.
    catcher.EndCatch();
    catcher.ShowPick(ui::MAKEWPARAM(3, 1), kPickRegion);
    At(0, 0, 1);
    At(9.5, 0.2, 3);
    bool dotted = false;
    for (const auto& c : Overlay().Calls())
        dotted = dotted || (c.op == Op::SetPen && c.pen.style == ui::PenStyle::Dot && c.pen.width == 1);
    EXPECT_TRUE(dotted);

    // Mode 3: the coordinates in blue 10 px right of the mouse.
    catcher.EndCatch();
    catcher.ShowPick(0, kPickCircle);
    At(2, 5, 1);
    At(3, 5, 3);
    const ui::RecordingPainter::Call* text = nullptr;
    for (const auto& c : Overlay().Calls())
        if (c.op == Op::Text) text = &c;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "(3.000, 5.000)");
    EXPECT_EQ(text->rect.left, 40);
    int arcs = 0;
    for (const auto& c : Overlay().Calls()) arcs += c.op == Op::Arc;
    EXPECT_EQ(arcs, 2);  // the circle as two half arcs
    At(3, 5, 5);  // the box switched off
    EXPECT_EQ(catcher.m_bShowInfo, 0);
}

TEST_F(GmPicker, BreastWallInfo) {
    CGRQWXiongQiang wall;
    wall.Material.GamaAbove = 24.5;
    wall.Material.GamaBelow = 14.5;
    catcher.m_pXiongQiang = &wall;
    catcher.m_bNoLayer = 1;
    CDomainGouJian outline;
    for (auto [x, y] : {std::pair{1.0, 1.0}, {6.0, 1.0}, {6.0, 8.0}, {1.0, 8.0}}) outline.Outline.Add(CDPoint(x, y, 0));
    catcher.m_aGouJianDomain = {outline};
    catcher.ShowPick(0, kPickRect);
    At(2, 5, 3);
    std::string all;
    for (const auto& c : Overlay().Calls())
        if (c.op == Op::Text) all += c.text + "|";
    EXPECT_NE(all.find("胸墙"), std::string::npos);
    EXPECT_EQ(catcher.m_nInfoKind, 1);
    At(8, 5, 3);
    EXPECT_EQ(catcher.m_nInfoKind, 0);
}

TEST_F(GmPicker, ButtonPressOfTheNodeTableStartsThePick) {
    CTabJieDian table;
    ui::Window tablePage;
    tablePage.Create(nullptr, {0, 0, 400, 300});
    tablePage.OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
        catcher.ShowPick(w, static_cast<long>(l));
        return 0;
    });
    ASSERT_TRUE(table.Create({0, 0, 300, 200}, &tablePage, 1200));
    table.m_pNodesAdd = &domain.NodesAdd;
    table.m_pNodesFix = &domain.NodesFix;
    table.m_bPick = 1;
    table.UpdateTable();
    ASSERT_TRUE(table.PressButton(2, 3)) << table.LastRefusal();
    EXPECT_EQ(catcher.m_nMode, 1);
    EXPECT_EQ(catcher.m_nTarget, 2);
    At(4, 0.5, 1);
    EXPECT_NEAR(domain.NodesAdd[1].X, 4, 1e-5);
}
