// The pane layout of a dialog: absolute entries keep their size, greedy ones
// share the rest within their minimums, borders and gaps are kept; the
// splitters move their bars within the pane minimums and tell the parent.

#include <gtest/gtest.h>

#include <dialogshell/ets_layout.h>
#include <dialogshell/splitter_wnd.h>
#include <ui/messages.h>

namespace pane_layout_test {

const ui::DialogTemplate kFramed{
    1, "framed", {400, 300}, {"宋体", 9}, 0,
    {{500, ui::Kind::Static, "", {0, 0, 10, 10}},
     {501, ui::Kind::Static, "", {0, 0, 10, 10}},
     {502, ui::Kind::Static, "", {0, 0, 10, 10}},
     {503, ui::Kind::Static, "", {0, 0, 10, 10}},
     {504, ui::Kind::Static, "", {0, 0, 10, 10}}}};

// A page on top, a 5 px bar, and two drawings split by a 2 px bar.
class FramedDialog : public ETSLayoutDialog {
public:
    FramedDialog() : ETSLayoutDialog(kFramed) {}
    bool OnInitDialog() override {
        ETSLayoutDialog::OnInitDialog();
        CreateRoot(LayOrientation::Vertical, 5, 0)
            .Pane(LayoutPane(LayOrientation::Vertical, LayMode::Greedy, 5, 2, 2)
                      .Pane(LayoutPane(LayOrientation::Horizontal, LayMode::AbsoluteVert)
                                .Space(LayOrientation::Vertical, 16))
                      .Pane(LayoutPane(LayOrientation::Horizontal).Item(501, LayMode::Greedy, {0, 0}, {-1, -1})))
            .Item(502, LayMode::AbsoluteVert, {2, 5}, {2, 5})
            .Pane(LayoutPane(LayOrientation::Horizontal, LayMode::Greedy, 5, 2, 250)
                      .Item(500, LayMode::Greedy, {5, 2}, {2, -1})
                      .Item(503, LayMode::AbsoluteHorz, {2, 2}, {2, 2})
                      .Item(504, LayMode::Greedy, {5, 2}, {2, -1}));
        UpdateLayout();
        return true;
    }
};

struct Framed {
    Framed() {
        host.Create(nullptr, {0, 0, 1200, 900});
        dialog.Create(&host);
        dialog.Move({0, 0, 1000, 800});
    }
    ui::Rect At(int id) const { return dialog.GetDlgItem(id)->GetRect(); }
    ui::Window host;
    FramedDialog dialog;
};

TEST(DsPaneLayout, PlacesFixedItemsAndSharesTheRest) {
    Framed f;
    // Page area below the 16 px strip; bar 5 px; the bottom row's 976 px
    // less the 2 px bar shared by the drawings.
    EXPECT_EQ(f.At(501), (ui::Rect{10, 28, 990, 392}));
    EXPECT_EQ(f.At(502), (ui::Rect{5, 397, 995, 402}));
    EXPECT_EQ(f.At(500), (ui::Rect{10, 407, 497, 790}));
    EXPECT_EQ(f.At(503), (ui::Rect{499, 407, 501, 790}));
    EXPECT_EQ(f.At(504), (ui::Rect{503, 407, 990, 790}));
}

TEST(DsPaneLayout, MinimumsHoldAndAnEmptyRectangleChangesNothing) {
    Framed f;
    // Too low for both halves: the drawings' row keeps its 250 px.
    f.dialog.Move({0, 0, 1000, 300});
    EXPECT_EQ(f.At(500).Height(), 250 - 10);
    const ui::Rect before = f.At(501);
    f.dialog.Layout({0, 0, 0, 0});
    f.dialog.Layout({10, 10, 500, 10});
    EXPECT_EQ(f.At(501), before);
    f.dialog.Layout({0, 0, 500, 400});
    EXPECT_EQ(f.At(504).right, 490);
}

struct Drag {
    int barId;
    int toward;  // pointer travel in pixels along the bar's axis
    ui::Rect bar;
    ui::Rect before;
    ui::Rect after;
};

TEST(DsSplitter, DragsStopAtTheMinimumsAndTellTheParent) {
    Framed f;
    std::vector<long> moved;
    f.dialog.OnMessage(ui::kMsgSplitterMoved, [&](ui::WPARAM, ui::LPARAM l) { moved.push_back(l); return 0; });
    CxSplitterWnd across;
    CySplitterWnd down;
    ASSERT_TRUE(across.BindWithControl(&f.dialog, 503));
    ASSERT_TRUE(down.BindWithControl(&f.dialog, 502));
    EXPECT_FALSE(across.BindWithControl(&f.dialog, 503));
    across.SetMinWidth(200);
    across.AttachAsLeftPane(500);
    across.AttachAsRightPane(504);
    down.SetMinHeight(300);
    down.AttachAsAbovePane(501);
    for (int id : {500, 503, 504}) down.AttachAsBelowPane(id);
    EXPECT_FALSE(f.dialog.GetDlgItem(503)->IsVisible());
    EXPECT_EQ(across.GetRect(), f.At(503));

    auto drag = [](CSplitterWnd& bar, bool alongX, int travel) {
        bar.OnMouse({ui::MouseAction::Down, ui::MouseButton::Left, {1, 1}});
        const ui::Point to = alongX ? ui::Point{1 + travel, 1} : ui::Point{1, 1 + travel};
        bar.OnMouse({ui::MouseAction::Move, ui::MouseButton::Left, to});
        // Points are the bar's own: after the move the pointer is back on
        // the grabbed pixel.
        bar.OnMouse({ui::MouseAction::Up, ui::MouseButton::Left, {1, 1}});
    };
    drag(across, true, -2000);
    EXPECT_EQ(f.At(503), (ui::Rect{210, 407, 212, 790}));
    EXPECT_EQ(f.At(500).right, 210);
    EXPECT_EQ(f.At(504).left, 212);
    EXPECT_EQ(across.GetRect(), f.At(503));
    drag(across, true, 2000);
    EXPECT_EQ(f.At(503).left, 990 - 200 - 2);
    drag(across, true, -50);
    EXPECT_EQ(f.At(503).left, 738);

    drag(down, false, -2000);
    EXPECT_EQ(f.At(502), (ui::Rect{5, 328, 995, 333}));
    EXPECT_EQ(f.At(501).bottom, 328);
    for (int id : {500, 503, 504}) EXPECT_EQ(f.At(id).top, 333);
    drag(down, false, 2000);
    EXPECT_EQ(f.At(502).top, 790 - 300 - 5);
    EXPECT_EQ(moved, (std::vector<long>{503, 503, 503, 502, 502}));

    // A move without a press, or pressed against the wall, does nothing more.
    across.OnMouse({ui::MouseAction::Move, ui::MouseButton::None, {-500, 1}});
    drag(down, false, 50);
    EXPECT_EQ(moved.size(), 5u);
    // The dialog's own layout puts the bar back; the splitter follows it.
    f.dialog.UpdateLayout();
    across.RecalcLayout();
    EXPECT_EQ(across.GetRect(), (ui::Rect{499, 407, 501, 790}));
}

}  // namespace pane_layout_test
