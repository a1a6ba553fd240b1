// The focus hooks and Tab: what a host's SetFocus, a click and Tab tell the
// windows that lose and take the focus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/gl_view.h"
#include "ui/user_input.h"
#include "ui_test_support.h"

namespace {

using ui_test::TestDialog;
using ui_test::UiTest;
namespace style = ui::style;

// Records its focus hooks and the keys it gets in a shared log.
template <class Base>
class Probe : public Base {
public:
    Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnSetFocus() override { log_.push_back("+" + name_); }
    void OnKillFocus() override { log_.push_back("-" + name_); }
    // None of the three overrides calls the base class, so the log is their only effect. Tab shows
    // up as "a key 9".
    void OnKey(const ui::KeyEvent& e) override { log_.push_back(name_ + " key " + std::to_string(e.key)); }

private:
    // A reference shared by all probes in a test, which puts the calls to different windows in one
    // order. The log must outlive the probes, so tests declare it first.
    std::vector<std::string>& log_;
    std::string name_;
};

const ui::KeyEvent kTab{ui::key::Tab, 0};
const ui::KeyEvent kBackTab{ui::key::Tab, ui::modifier::Shift};

// Focusing `a` twice logs a single "+a", since SetFocus returns at once for the window that
// already has the focus.
TEST_F(UiTest, TheLoserHearsFirstThenTheWinnerOnceAndAHookMayMoveTheFocusOn) {
    std::vector<std::string> log;
    ui::Window top;
    Probe<ui::Window> a(log, "a"), b(log, "b"), c(log, "c");
    top.Create(nullptr, {0, 0, 200, 100});
    a.Create(&top, {0, 0, 10, 10}, 1);
    b.Create(&top, {20, 0, 30, 10}, 2);
    c.Create(&top, {40, 0, 50, 10}, 3);
    a.SetFocus();
    a.SetFocus();
    b.SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "-a", "+b"}));

    // d hands the focus on as it loses it: a, whose focus was gone before
    // the hook returned, hears of neither.
    struct Passing : Probe<ui::Window> {
        using Probe::Probe;
        ui::Window* next = nullptr;
        // When `a` takes the focus, this logs "-d" and passes the focus to `c`, which logs "+c".
        // Back in the call for `a`, the focus is no longer its own, so it gets no "+a" and later
        // no "-a".
        void OnKillFocus() override {
            Probe::OnKillFocus();
            if (next) next->SetFocus();
        }
    };
    log.clear();
    Passing d(log, "d");
    d.Create(&top, {60, 0, 70, 10}, 4);
    d.SetFocus();
    // Set only once `d` holds the focus, so that the next loss is the one that passes it on.
    d.next = &c;
    a.SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"-b", "+d", "-d", "+c"}));
    EXPECT_TRUE(c.HasFocus());
    d.next = nullptr;
}

// The stops are a, b and view, in that order. The disabled, the hidden and the plain window are
// passed over, each for a different reason.
TEST_F(UiTest, TabVisitsTheVisibleEnabledTabStopsAndGLViewsInCreationOrderAndWraps) {
    std::vector<std::string> log;
    ui::Window top;
    ui::Window group;
    Probe<ui::Window> a(log, "a"), b(log, "b"), off(log, "off"), hidden(log, "hidden"), plain(log, "plain");
    Probe<ui::GLView> view(log, "view");
    top.Create(nullptr, {0, 0, 300, 100});
    a.Create(&top, {0, 0, 10, 10}, 1, style::TabStop);
    group.Create(&top, {0, 20, 300, 80}, 9);
    b.Create(&group, {0, 0, 10, 10}, 2, style::TabStop);  // nested: still in creation order
    off.Create(&top, {20, 0, 30, 10}, 3, style::TabStop | style::Disabled);
    hidden.Create(&top, {40, 0, 50, 10}, 4, style::TabStop | style::Hidden);
    plain.Create(&top, {60, 0, 70, 10}, 5);
    view.Create(&top, {80, 0, 180, 10}, 6);  // a GL view without the style

    struct Case {
        ui::Window* from;
        ui::KeyEvent key;
        ui::Window* to;
    };
    // The cases step forward through all three stops, wrap from the last to the first, and wrap
    // backwards with Shift. From `plain`, which is no stop itself, Tab goes to the first stop and
    // not to `view`, the next one created.
    for (const Case& k : {Case{&a, kTab, &b}, Case{&b, kTab, &view}, Case{&view, kTab, &a}, Case{&a, kBackTab, &view},
                          Case{&plain, kTab, &a}}) {
        k.from->SetFocus();
        EXPECT_TRUE(ui::UserInput::Key(*k.from, k.key));
        EXPECT_TRUE(k.to->HasFocus());
    }
    // Ctrl+Tab is a key like any other.
    log.clear();
    // The last case left the focus on `a`. With Control held the focus stays there and the key
    // reaches OnKey.
    ui::UserInput::Key(a, {ui::key::Tab, ui::modifier::Control});
    EXPECT_TRUE(a.HasFocus());
    EXPECT_EQ(log, (std::vector<std::string>{"a key 9"}));
}

// With a single stop Tab has nowhere to go, so the window gets it as an ordinary key and the call
// still returns true.
TEST_F(UiTest, TabWithNoOtherStopIsTheWindowsKeyAndFocusRefusesHiddenWindows) {
    std::vector<std::string> log;
    ui::Window top;
    Probe<ui::Window> only(log, "only"), hidden(log, "hidden");
    top.Create(nullptr, {0, 0, 100, 100});
    only.Create(&top, {0, 0, 10, 10}, 1, style::TabStop);
    hidden.Create(&top, {20, 0, 30, 10}, 2, style::TabStop | style::Hidden);
    EXPECT_TRUE(ui::UserInput::Focus(only));
    EXPECT_TRUE(ui::UserInput::Key(only, kTab));
    EXPECT_EQ(log, (std::vector<std::string>{"+only", "only key 9"}));
    // UserInput::Focus refuses a hidden window, while Window::SetFocus checks only that the window
    // is created.
    EXPECT_FALSE(ui::UserInput::Focus(hidden));
    EXPECT_TRUE(only.HasFocus());
    EXPECT_FALSE(script.CheckDone());  // the refusal is recorded
}

// Control 12 has no TabStop, so the stops are 11, 13 and Cancel. From 13, Tab goes to Cancel and
// then wraps to 11, and Shift+Tab wraps back to Cancel.
TEST_F(UiTest, AScriptFocusesAControlAndTabsOnInsideItsDialog) {
    TestDialog dialog({120, "焦点", {200, 100}, {}, style::Caption,
                       {{11, ui::Kind::Edit, "", {5, 5, 50, 12}, style::TabStop},
                        {12, ui::Kind::Static, "", {5, 20, 50, 12}},
                        {13, ui::Kind::Edit, "", {5, 35, 50, 12}, style::TabStop},
                        {ui::IDCANCEL, ui::Kind::PushButton, "取消", {70, 80, 50, 14}, style::TabStop}}});
    script.OnDialog(120, [&](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Focus(13));
        EXPECT_TRUE(d.Item(13)->HasFocus());
        EXPECT_TRUE(d.PressTab());
        EXPECT_TRUE(d.Item(ui::IDCANCEL)->HasFocus());
        EXPECT_TRUE(d.PressTab());
        EXPECT_TRUE(d.Item(11)->HasFocus());
        EXPECT_TRUE(d.PressTab(true));
        EXPECT_TRUE(d.Item(ui::IDCANCEL)->HasFocus());
        d.Click(ui::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace
