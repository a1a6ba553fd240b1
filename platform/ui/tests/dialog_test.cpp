/*
 * Opens dialogs from in-memory templates against a script backend that stands in for the user. For
 * most modal tests, a handler registered with script.OnDialog runs inside DoModal and clicks,
 * types or presses keys, so it must be registered before DoModal is called. DoModal then returns
 * the result, and the test checks what the handlers recorded along with the script's transcript
 * and errors. The data exchange tests mostly create the dialog modeless and call UpdateData
 * themselves, with the values living in a struct outside the dialog.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "ui_test_support.h"

namespace {

using ui_test::TestDialog;
using ui_test::UiTest;
namespace style = ui::style;

// Shared by many tests. Ids 1 and 2 are the ones that end a dialog as IDOK and IDCANCEL; 1000 does
// nothing until a test gives it a command.
const ui::DialogTemplate kOkCancel{100, "外层", {200, 100}, {"宋体", 10}, style::Caption,
                                   {{1, ui::Kind::PushButton, "确定", {10, 80, 50, 14}, style::Default},
                                    {2, ui::Kind::PushButton, "取消", {70, 80, 50, 14}},
                                    {1000, ui::Kind::PushButton, "打开", {130, 80, 50, 14}}}};

// Clicking 1000 runs the inner DoModal to its end within the click. "inner 1" is therefore
// recorded before the outer handler goes on to its own entry and cancels.
TEST_F(UiTest, ADialogOpenedFromAnotherDialogsButtonReturnsFirst) {
    std::vector<std::string> order;
    TestDialog outer(kOkCancel);
    outer.OnCommand(1000, [&] {
        TestDialog inner({101, "内层", {100, 50}, {}, 0, {{1, ui::Kind::PushButton, "确定", {5, 30, 40, 14}}}}, &outer);
        int result = inner.DoModal();
        order.push_back("inner " + std::to_string(result));
        // The owner was disabled while the inner dialog ran, and must be enabled again by the time
        // DoModal returns.
        EXPECT_TRUE(outer.IsWindowEnabled());
    });
    script.OnDialog(100, [&](ui::ScriptDialog& d) {
        EXPECT_TRUE(d.Click(1000));
        order.push_back("outer still running " + std::to_string(!d.GetDialog().IsModalEnded()));
        d.Click(ui::IDCANCEL);
    });
    script.OnDialog(101, [&](ui::ScriptDialog& d) {
        EXPECT_FALSE(d.GetDialog().GetOwner()->IsEnabled());  // the owner is disabled meanwhile
        d.Click(ui::IDOK);
    });
    EXPECT_EQ(outer.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(order, (std::vector<std::string>{"inner 1", "outer still running 1"}));
    // Both dialogs open before either ends, and each end line carries the result: 1 for OK, 2 for
    // Cancel.
    EXPECT_EQ(script.Transcript(),
              (std::vector<std::string>{"open 100 \"外层\"", "open 101 \"内层\"", "end 101 1", "end 100 2"}));
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
    EXPECT_FALSE(outer.IsCreated());
}

TEST_F(UiTest, EndDialogInOnInitDialogReturnsItsResultWithoutShowingAndInitGoesOn) {
    bool laterStepRan = false;
    TestDialog dialog(kOkCancel);
    dialog.onInit = [&](TestDialog& d) {
        // Ending the dialog here doesn't cut the init short: the next line still runs, and DoModal
        // then returns 2. No handler is registered for dialog 100, and none is missed, since the
        // dialog never opens for the script.
        d.EndDialog(2);
        laterStepRan = true;
    };
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_TRUE(laterStepRan);
    EXPECT_EQ(script.CountChanges(&dialog, ui::Change::Visibility), 0);  // never shown
    EXPECT_TRUE(script.Transcript().empty());
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// Both buttons are hidden and disabled, so Escape, the close box and Enter have nothing to act on.
// Only the work-done message can end this dialog.
TEST_F(UiTest, EscapeAndCloseBoxDoNothingWhileCancelIsDisabled) {
    TestDialog dialog({26008, "", {257, 137}, {}, style::Popup,
                       {{1, ui::Kind::PushButton, "OK", {0, 0, 10, 10}, style::Hidden | style::Disabled},
                        {2, ui::Kind::PushButton, "Cancel", {0, 0, 10, 10}, style::Hidden | style::Disabled}}});
    dialog.OnMessage(ui::kMsgWorkDone, [&](ui::WPARAM, ui::LPARAM l) {
        // The message's second parameter becomes the dialog result, so the Send(..., 0, 1) below
        // makes DoModal return 1.
        dialog.EndDialog(static_cast<int>(l));
        return 0;
    });
    script.OnDialog(26008, [](ui::ScriptDialog& d) {
        d.PressEscape();
        d.Close();
        d.PressEnter();
        EXPECT_FALSE(d.GetDialog().IsModalEnded());
        d.GetDialog().Send(ui::kMsgWorkDone, 0, 1);
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

// Covers three cases in turn: an enabled default button gets Enter, a disabled one swallows it
// without falling back to IDOK, and with no default button at all Enter means IDOK.
TEST_F(UiTest, EnterGoesToTheDefaultButtonOrIdOkWhenEnabled) {
    int opened = 0;
    TestDialog dialog({300, "", {100, 100}, {}, 0,
                       {{1000, ui::Kind::PushButton, "默认", {0, 0, 10, 10}, style::Default},
                        {1, ui::Kind::PushButton, "OK", {0, 0, 10, 10}}}});
    dialog.OnCommand(1000, [&] { ++opened; });
    script.OnDialog(300, [&](ui::ScriptDialog& d) {
        d.PressEnter();
        EXPECT_EQ(opened, 1);
        d.Item(1000)->Enable(false);
        d.PressEnter();  // the default button is disabled: nothing
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(d.GetDialog().IsModalEnded());
        // The button stays disabled; only its default style goes. That alone turns the next Enter
        // from nothing into IDOK.
        d.Item(1000)->ModifyStyle(style::Default, 0);
        d.PressEnter();  // no default button: IDOK
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

class CountingPage : public ui::Dialog {
public:
    using ui::Dialog::Dialog;
    int oks = 0;
    // Doesn't call the base version, so an OK on the page is counted and ends nothing.
    void OnOK() override { ++oks; }
};

// The focus is in the page's edit control, so Enter pressed in the shell goes to the page's OnOK
// and not to the shell's default button.
TEST_F(UiTest, EnterOnAPageWithoutOkReachesThePagesOnOk) {
    CountingPage page({30006, "", {100, 60}, {}, style::Child, {{500, ui::Kind::Edit, "", {0, 0, 50, 12}}}});
    TestDialog shell(kOkCancel);
    shell.onInit = [&](TestDialog& d) {
        page.Create(&d);
        page.Show(ui::ShowCmd::Show);
        page.FindControl(500)->SetFocus();
    };
    script.OnDialog(100, [&](ui::ScriptDialog& d) {
        d.PressEnter();
        EXPECT_EQ(page.oks, 1);
        EXPECT_FALSE(d.GetDialog().IsModalEnded());
        d.Click(ui::IDCANCEL);
    });
    EXPECT_EQ(shell.DoModal(), ui::IDCANCEL);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(UiTest, PreTranslateKeyMaySwallowEscape) {
    struct Swallowing : TestDialog {
        using TestDialog::TestDialog;
        // Returning true stops the key there. Escape is swallowed, while Enter passes through and
        // reaches the default OK button.
        bool PreTranslateKey(const ui::KeyEvent& e) override { return e.key == ui::key::Escape; }
    } dialog(kOkCancel);
    script.OnDialog(100, [](ui::ScriptDialog& d) {
        d.PressEscape();
        EXPECT_FALSE(d.GetDialog().IsModalEnded());
        d.PressEnter();
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
}

// Without a modal loop to end, EndDialog only hides the page; the window itself stays created.
TEST_F(UiTest, EndDialogOnAModelessPageHidesIt) {
    TestDialog page({1, "", {10, 10}, {}, style::Visible, {}});
    page.Create(nullptr);
    EXPECT_TRUE(page.IsVisible());
    page.EndDialog(ui::IDOK);
    EXPECT_FALSE(page.IsVisible());
    EXPECT_TRUE(page.IsCreated());
}

// A radio group runs from a control with the Group style up to the next one that has it. That
// makes 20 to 22 one group and 30 to 31 another, which the static control 40 closes.
const ui::DialogTemplate kData{400, "数据", {200, 100}, {}, 0,
                               {{10, ui::Kind::Edit, "", {}},
                                {11, ui::Kind::Edit, "", {}},
                                {12, ui::Kind::Edit, "", {}},
                                {13, ui::Kind::CheckBox, "勾选", {}},
                                {20, ui::Kind::Radio, "a", {}, style::Group},
                                {21, ui::Kind::Radio, "b", {}},
                                {22, ui::Kind::Radio, "c", {}},
                                {30, ui::Kind::Radio, "x", {}, style::Group},
                                {31, ui::Kind::Radio, "y", {}},
                                {40, ui::Kind::Static, "end", {}, style::Group}}};

struct Values {
    std::string name = "桩";
    int count = 3;
    double length = 1.5;
    int checked = 1;
    // Radio values are zero-based positions in the group, with -1 for nothing checked. So 2 checks
    // control 22, and the -1 below leaves both 30 and 31 clear.
    int first = 2;
    int second = -1;
};

// One function serves both directions: loading fills the controls from `v`, and UpdateData(true)
// reads them back. A radio group is named by its first button.
void Exchange(ui::DataExchange& dx, Values& v) {
    ui::DDX_Text(dx, 10, v.name);
    ui::DDX_Text(dx, 11, v.count);
    ui::DDX_Text(dx, 12, v.length);
    ui::DDX_Check(dx, 13, v.checked);
    ui::DDX_Radio(dx, 20, v.first);
    ui::DDX_Radio(dx, 30, v.second);
}

TEST_F(UiTest, DataExchangeRoundTripsTextNumbersChecksAndRadioGroups) {
    Values v;
    TestDialog dialog(kData);
    dialog.exchange = [&](ui::DataExchange& dx) { Exchange(dx, v); };
    dialog.Create(nullptr);  // OnInitDialog loads the values
    EXPECT_EQ(dialog.FindControl(10)->GetText(), "桩");
    EXPECT_EQ(dialog.FindControl(11)->GetText(), "3");
    EXPECT_EQ(dialog.FindControl(12)->GetText(), "1.5");
    EXPECT_EQ(static_cast<ui::Button*>(dialog.FindControl(22))->GetCheck(), 1);
    EXPECT_EQ(static_cast<ui::Button*>(dialog.FindControl(30))->GetCheck(), 0);

    // The spaces around the number are accepted, and 2.25 is read.
    dialog.FindControl(12)->SetText(" 2.25 ");
    static_cast<ui::Button*>(dialog.FindControl(31))->SetCheck(1);
    // Leaves the first group with no button checked, so it reads back as -1. In the second group
    // 31 is at position 1.
    static_cast<ui::Button*>(dialog.FindControl(22))->SetCheck(0);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_DOUBLE_EQ(v.length, 2.25);
    EXPECT_EQ(v.first, -1);
    EXPECT_EQ(v.second, 1);
}

TEST_F(UiTest, UnparsableTextFailsTheExchangeFocusesTheControlAndKeepsTheVariable) {
    Values v;
    TestDialog dialog(kData);
    dialog.exchange = [&](ui::DataExchange& dx) { Exchange(dx, v); };
    dialog.Create(nullptr);
    // Gives null if the locale isn't installed. The test then runs in the current locale and has
    // nothing to restore at the end.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Trailing letters, empty text and a decimal comma must all fail, the comma even where the
    // process locale would take it.
    for (const char* bad : {"12a", "", "1,5"}) {
        dialog.FindControl(12)->SetText(bad);
        EXPECT_FALSE(dialog.UpdateData(true)) << bad;
        // A failed parse must not write to the variable, so it still holds its starting value.
        EXPECT_DOUBLE_EQ(v.length, 1.5);
        EXPECT_TRUE(dialog.FindControl(12)->HasFocus());
    }
    dialog.FindControl(12)->SetText("2.5");
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_DOUBLE_EQ(v.length, 2.5);  // C locale whatever the process locale
    if (german) std::setlocale(LC_ALL, "C");
}

// IDOK is sent twice. With "x" in the integer field the exchange fails and the dialog stays open;
// with "7" it passes, ends the dialog and stores 7.
TEST_F(UiTest, OnOkEndsOnlyWhenTheDataIsValid) {
    Values v;
    TestDialog dialog(kData);
    dialog.exchange = [&](ui::DataExchange& dx) { Exchange(dx, v); };
    script.OnDialog(400, [](ui::ScriptDialog& d) {
        d.SetText(11, "x");
        d.GetDialog().SendCommand(ui::IDOK);
        EXPECT_FALSE(d.GetDialog().IsModalEnded());
        d.SetText(11, "7");
        d.GetDialog().SendCommand(ui::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(v.count, 7);
}

// The first dialog has no handler and the second has one that does nothing. Each is ended with
// IDCANCEL, so DoModal returns instead of waiting, and each leaves one error.
TEST_F(UiTest, StrictModeReportsUnscriptedAndLeftOpenDialogsAndEndsThemWithCancel) {
    TestDialog a(kOkCancel);
    EXPECT_EQ(a.DoModal(), ui::IDCANCEL);
    // Handlers can be registered by the dialog's title as well as by its id.
    script.OnDialog("外层", [](ui::ScriptDialog&) {});
    TestDialog b(kOkCancel);
    EXPECT_EQ(b.DoModal(), ui::IDCANCEL);
    EXPECT_FALSE(script.CheckDone());
    ASSERT_EQ(script.Errors().size(), 2u);
    EXPECT_EQ(script.Errors()[0], "unscripted dialog 100 \"外层\"");
    EXPECT_EQ(script.Errors()[1], "dialog left open 100 \"外层\"");
}

TEST_F(UiTest, HandlersKeptForEveryOpeningRunEachTime) {
    int runs = 0;
    script.OnDialog(100, [&](ui::ScriptDialog& d) {
        ++runs;
        // The `true` that follows this handler keeps it registered after it has run, so one
        // registration serves all three openings.
        d.Click(ui::IDOK);
    }, true);
    for (int i = 0; i < 3; ++i) {
        TestDialog dialog(kOkCancel);
        EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    }
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

}  // namespace
