/*
 * Exercises the control as a live window: creation, resizing, keys, clicks, view notifications,
 * dialogs and a failed allocation. Input goes through simulated keys, mouse events or messages,
 * and a recorder registered with Advise collects the events the control fires as text, in order.
 * Entities drawn while a group id is current belong to that group, and clicks depend on the view's
 * current zoom, so most steps build on the ones before them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include <calcframe/globals.h>
#include <ui/controls.h>
#include <ui/user_input.h>

#include "control_fixture.h"

using sketchtest::ControlTest;

namespace {

// Turns each event into one string such as "LButtonDown(5, 10, 20)", so a test can compare names,
// arguments and order in a single vector comparison.
class Recorder : public sketch::ISketchControlEvents {
public:
    void LButtonDown(int k, int x, int y) override { Add("LButtonDown", {k, x, y}); }
    void AfterEndSelect(int n, int c) override { Add("AfterEndSelect", {n, c}); }
    void AfterStartSelect(int n, int c) override { Add("AfterStartSelect", {n, c}); }
    void AfterSelectChanged(int n, int g) override { Add("AfterSelectChanged", {n, g}); }
    void LButtonDblClick(int k, int x, int y) override { Add("LButtonDblClick", {k, x, y}); }
    void EntityHited(int id) override { Add("EntityHited", {id}); }
    std::vector<std::string> events;

private:
    void Add(const char* name, std::vector<int> args) {
        std::string e = std::string(name) + "(";
        for (std::size_t i = 0; i < args.size(); ++i) e += (i ? ", " : "") + std::to_string(args[i]);
        events.push_back(e + ")");
    }
};

class SketchWindow : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // Registered after the base setup, so anything fired during that setup is not recorded.
        cookie = control.Advise(&recorder);
    }
    // Rounds to the nearest pixel by adding 0.5 before the cast. The result is valid only until
    // the view zooms or moves, so call it after the last ZoomAll.
    ui::Point PixelOf(float x, float y) const {
        const ui::PointF p = control.View().m_cCoor.ToPixel(x, y);
        return {static_cast<int>(p.x + 0.5), static_cast<int>(p.y + 0.5)};
    }
    Recorder recorder;
    int cookie = 0;
};

TEST_F(SketchWindow, CreationMakesTheViewAndTenPreparedDrawings) {
    EXPECT_EQ(control.GetDlgItem(sketch::kViewId), &control.View());
    EXPECT_EQ(control.View().m_nViewOption, 1);
    EXPECT_EQ(control.View().m_nSelectMode, 0);
    EXPECT_EQ(control.View().m_pDxf, control.Drawing(0));
    for (int slot = 0; slot < sketch::kDrawings; ++slot) {
        const CPenJT& pen = Pen(slot);
        // The two style checks are ASSERTs because GetStyle's pointers are dereferenced after the
        // loop.
        ASSERT_NE(pen.GetStyle("HZ"), nullptr) << slot;
        ASSERT_NE(pen.GetStyle("YQ_AXISTXT"), nullptr) << slot;
        EXPECT_NE(pen.GetDimStyle("ARCHITECTURE"), nullptr) << slot;
        EXPECT_EQ(pen.GetCurDimStyle(), "ARCHITECTURE") << slot;
        EXPECT_FLOAT_EQ(pen.WaveLineLen, 1.0f);
        EXPECT_FLOAT_EQ(pen.WaveLineHig, 1.0f);
    }
    EXPECT_FLOAT_EQ(Pen(0).GetStyle("HZ")->widthFactor, 0.75f);
    EXPECT_FLOAT_EQ(Pen(0).GetStyle("YQ_AXISTXT")->widthFactor, 0.6f);
    EXPECT_FLOAT_EQ(G_HightText, 1.0f);
    EXPECT_EQ(G_strWorkPath, std::string(SKETCHCONTROL_APP_DIR) + "/");
    EXPECT_EQ(calcframe::ForOcxUse(), 1);  // set when the library loaded
}

TEST_F(SketchWindow, ResizingFitsTheViewAndZoomsToExtents) {
    control.YqRectangle_P(0, 0, 400, 100, 0);
    control.Move({0, 0, 500, 400});
    control.Move({0, 0, 300, 200});
    EXPECT_EQ(control.View().GetRect(), (ui::Rect{0, 0, 300, 200}));
    // A copy, not a reference: All changes the view's own coordinates. That All then leaves scale
    // and origin as they were shows that the resize had already zoomed to the extents.
    const CFCoor resized = control.View().m_cCoor;
    control.View().All();
    EXPECT_DOUBLE_EQ(control.View().m_cCoor.m_dScale, resized.m_dScale);
    EXPECT_DOUBLE_EQ(control.View().m_cCoor.m_dX0, resized.m_dX0);
}

TEST_F(SketchWindow, KeysSetTheMouseModes) {
    ui::UserInput::Key(control, {'3'});
    EXPECT_EQ(control.View().m_nMouseMode, 1);
    // The hand cursor is checked after a mouse move over the view, while Space below brings the
    // arrow back without one.
    ui::UserInput::Mouse(control.View(), {ui::MouseAction::Move, ui::MouseButton::None, {10, 10}});
    EXPECT_EQ(control.View().m_cursor, CAdvDxfWnd::Cursor::Hand);
    ui::UserInput::Key(control, {ui::key::Space});
    EXPECT_EQ(control.View().m_nMouseMode, 0);
    EXPECT_EQ(control.View().m_nSubMode, 0);
    EXPECT_EQ(control.View().m_cursor, CAdvDxfWnd::Cursor::Arrow);
    // The digit is not the mode number: 1, 2, 3 and 4 select modes 2, 3, 1 and 4.
    for (const auto& [key, mode] : {std::pair{'1', 2}, {'2', 3}, {'4', 4}}) {
        ui::UserInput::Key(control, {key});
        EXPECT_EQ(control.View().m_nMouseMode, mode) << key;
    }
    control.YqLine(0, 0, 100, 100, 0);
    control.ZoomAll();
    // Taken right after ZoomAll as the reference: Z moves the origin away from it and A must bring
    // back exactly this value.
    const double x0 = control.View().m_cCoor.m_dX0;
    ui::UserInput::Key(control, {'Z'});
    EXPECT_GT(control.View().m_cCoor.m_dX0, x0);
    ui::UserInput::Key(control, {'A'});
    EXPECT_DOUBLE_EQ(control.View().m_cCoor.m_dX0, x0);
}

TEST_F(SketchWindow, ViewNotificationsFireTheEvents) {
    // With nothing selected, the event reports count 0 and group -1.
    EXPECT_EQ(control.Send(sketch::kMsgViewNotify, 101, 0), -1);
    control.SetCurrGroupID(5);
    control.YqLine(0, 0, 10, 0, 0);
    control.SetCurrGroupID(8);
    control.YqLine(0, 10, 10, 10, 0);
    control.AddSelEnt(1);
    control.AddSelEnt(2);
    control.Send(sketch::kMsgViewNotify, 101, 0);
    // Code 7 fires no event but gets the same answer, -1, so the answer does not tell whether a
    // notification was understood.
    EXPECT_EQ(control.Send(sketch::kMsgViewNotify, 7, 0), -1);
    control.Send(sketch::kMsgViewNotify, 102, 33);
    control.Send(sketch::kMsgViewNotify, 103, 2);
    control.BeginOneTimeMutipleSelect(12);
    // Code 101 reports the selection, 102 its end with the lParam passed on (33), and 103 the
    // entity hit. AfterStartSelect carries 0 although entity 2 still answers as selected just
    // below.
    const std::vector<std::string> expected{"AfterSelectChanged(0, -1)", "AfterSelectChanged(2, 8)",
                                            "AfterEndSelect(2, 33)", "EntityHited(2)", "AfterStartSelect(0, 12)"};
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(control.IfEntSelected(2), 1);
    control.SetSelectGroup(1);
    control.ClearSelectList();
    control.AddSelEnt(1);
    // Entity 1 keeps group 5, the one current when it was drawn, although the current group has
    // been 8 since.
    EXPECT_EQ(control.GetSelectedGroupID(0), 5);
    control.Unadvise(cookie);
    // After Unadvise the same kind of notification must leave the recorded list unchanged.
    control.Send(sketch::kMsgViewNotify, 103, 1);
    EXPECT_EQ(recorder.events.size(), expected.size());
}

TEST_F(SketchWindow, AClickOnAnEntityHitsAndSelectsIt) {
    control.SetCurrGroupID(3);
    control.YqLine(0, 0, 100, 0, 0);
    control.YqLine(0, 100, 100, 100, 0);
    // Slot 1 as a background layer with a line where slot 0 has none.
    control.SetCurrDraw(1);
    control.YqLine(0, 50, 100, 50, 0);
    control.SetBakGroundTuCeng(1, 1);
    control.ZoomAll();
    std::vector<sketch::Variant> dispatched;
    // A second listener beside the recorder, receiving dispids instead of method calls. Both must
    // get the same three events.
    control.Advise([&dispatched](int dispid, const std::vector<sketch::Variant>& args) {
        dispatched.push_back(sketch::Variant::I4(dispid));
        (void)args;
    });
    const ui::Point at = PixelOf(50, 100);
    ui::UserInput::Mouse(control.View(), {ui::MouseAction::Down, ui::MouseButton::Left, at, ui::modifier::Shift});
    // The key state 5 is the left button (1) plus Shift (4) in the window system's bits, not the
    // manifest's values.
    const std::vector<std::string> expected{"LButtonDown(5, " + std::to_string(at.x) + ", " + std::to_string(at.y) + ")",
                                            "EntityHited(2)", "AfterSelectChanged(1, 3)"};
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(dispatched.size(), 3u);
    recorder.events.clear();
    ui::UserInput::Mouse(control.View(), {ui::MouseAction::Down, ui::MouseButton::Left, PixelOf(50, 50)});
    EXPECT_EQ(recorder.events.size(), 1u);  // the background line is never hit
    // A click that hits nothing leaves the earlier selection in place.
    EXPECT_EQ(control.GetSelectedCount(), 1);
}

TEST_F(SketchWindow, AboutBoxAndPropertyPage) {
    std::vector<std::string> texts;
    // The handler has to be set before AboutBox is called, since the box is answered from inside
    // that call. Clicking OK is what closes it.
    backend.OnDialog(1, [&texts](ui::ScriptDialog& box) {
        texts.push_back(box.Caption());
        for (ui::Window* w : box.GetDialog().Children()) texts.push_back(w->GetText());
        box.Click(ui::IDOK);
    });
    control.AboutBox();
    const std::vector<std::string> expected{"关于 SketchControl Control", "", "SketchControl Control, Version 1.0",
                                            "Linux build", "确定"};
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(backend.CheckDone()) << backend.ErrorText();

    ui::Window host;
    host.Create(nullptr, {0, 0, 400, 200});
    ui::Dialog page(PropPageTemplate());
    ASSERT_TRUE(page.Create(&host));
    ASSERT_EQ(page.Children().size(), 1u);
    EXPECT_EQ(page.Children()[0]->GetText(), "暂未提供属性对话框设置属性功能");
    EXPECT_STREQ(PropPageTitle(), "常规");
    // Major version in the high 16 bits, minor in the low 16, which makes 1.0.
    EXPECT_EQ(CSketchControlCtrl::kVersion, 0x00010000);
}

// A control whose fifth drawing cannot be allocated.
class StarvedControl : public CSketchControlCtrl {
protected:
    // Only the fifth call throws, after four drawings were made. The override is reached because
    // the drawings are made in Create; a call from the base constructor would not get here.
    std::unique_ptr<CPenJT> NewDrawing() override {
        if (++made_ == 5) throw std::bad_alloc();
        return CSketchControlCtrl::NewDrawing();
    }

private:
    int made_ = 0;
};

TEST(SketchWindowStarved, AFailedAllocationLeavesNoDrawings) {
    ui::ScriptBackend backend(ui::ScriptBackend::Mode::Strict);
    ui::ScopedBackend installed(backend);
    StarvedControl control;
    ASSERT_TRUE(control.Create(nullptr, {0, 0, 300, 200}));
    EXPECT_TRUE(control.View().IsCreated());
    // All ten slots must be null, the four already made included: a control has every drawing or
    // none. The window and view still exist, and calls that need a drawing answer 2012, or 0 for
    // the text height, instead of using a null pointer.
    for (int slot = 0; slot < sketch::kDrawings; ++slot) EXPECT_EQ(control.Drawing(slot), nullptr) << slot;
    EXPECT_EQ(control.View().m_pDxf, nullptr);
    EXPECT_EQ(control.YqLine(0, 0, 1, 1, 0), 2012);
    EXPECT_EQ(control.Push_ENV(), 2012);
    EXPECT_FLOAT_EQ(control.GetCurZiGao(2), 0.0f);
}

}  // namespace
