/*
 * Drives one dialog that holds nearly every kind of control and checks which notifications come
 * out. The fixture logs each notification as text, so a test can compare exact sequences. Changes
 * made through the controls' own setters stay silent, while actions made through the script dialog
 * act as the user and either notify or are refused and recorded as errors. The remaining tests
 * cover radio grouping, the upkeep of selection and row data in lists, rich text, and the fallback
 * from a click to a command.
 */
#include <gtest/gtest.h>

#include "ui/user_input.h"
#include "ui_test_support.h"

namespace {

using ui_test::TestDialog;
using ui_test::UiTest;
namespace style = ui::style;

// Control order matters for the radios: style::Group starts a new group, so 20 to 22 belong
// together, 30 and 31 form the next group, and the group box 40 ends it. Controls 17, 18 and 19
// exist to be refused, being disabled, hidden and read-only.
const ui::DialogTemplate kControls{
    500, "控件", {300, 200}, {}, style::Visible,
    {{10, ui::Kind::Edit, "", {}},
     {11, ui::Kind::ComboBox, "", {}},
     {12, ui::Kind::ListView, "", {0, 0, 80, 40}, style::NoHeader},
     {13, ui::Kind::TabControl, "", {}},
     {14, ui::Kind::ScrollBar, "", {}, style::Vertical},
     {15, ui::Kind::CheckBox, "勾选", {}},
     {16, ui::Kind::PushButton, "按钮", {}},
     {17, ui::Kind::PushButton, "禁用", {}, style::Disabled},
     {18, ui::Kind::PushButton, "隐藏", {}, style::Hidden},
     {19, ui::Kind::Edit, "只读", {}, style::ReadOnly},
     {20, ui::Kind::Radio, "a1", {}, style::Group},
     {21, ui::Kind::Radio, "a2", {}},
     {22, ui::Kind::Radio, "a3", {}},
     {30, ui::Kind::Radio, "b1", {}, style::Group},
     {31, ui::Kind::Radio, "b2", {}},
     {40, ui::Kind::GroupBox, "组", {}, style::Group}}};

class ControlsTest : public UiTest {
protected:
    // Each listed id gets a handler for all five kinds, so an extra notification of the wrong kind
    // would also show up in the log. The handlers are registered before the lists are filled,
    // which means filling them must not notify either.
    void SetUp() override {
        dialog.Create(nullptr);
        for (int id : {10, 11, 12, 13, 14, 15, 16, 19, 20, 21, 30})
            for (ui::Notify kind : {ui::Notify::Clicked, ui::Notify::EditChanged, ui::Notify::SelectionChanged,
                                    ui::Notify::TabSelChanged, ui::Notify::Scroll})
                dialog.OnNotify(id, kind, [this](const ui::Notification& n) {
                    // An entry reads id:kind:scroll. "14:4:1" is control 14, kind Scroll (4), code
                    // LineDown (1); entries that are not scrolls end in 0.
                    log.push_back(std::to_string(n.id) + ":" + std::to_string(static_cast<int>(n.kind)) + ":" +
                                  std::to_string(static_cast<int>(n.scroll)));
                });
        auto& combo = Get<ui::ComboBox>(11);
        combo.AddString("一");
        combo.AddString("二");
        auto& list = Get<ui::ListView>(12);
        list.AddString("r0");
        list.AddString("r1");
        auto& tabs = Get<ui::TabControl>(13);
        tabs.InsertItem(-1, "设计信息");
        tabs.InsertItem(-1, "荷载信息");
    }
    template <class T>
    T& Get(int id) {
        return static_cast<T&>(*dialog.FindControl(id));
    }

    // The order of these members counts: the script dialog is built on the dialog, so the dialog
    // must be constructed first and destroyed last.
    TestDialog dialog{kControls};
    ui::ScriptDialog d{script, dialog};
    std::vector<std::string> log;
};

TEST_F(ControlsTest, EachUserActionNotifiesOnceAndSettersNever) {
    // The setters move each selection to index 1 and tick the check box, so the user actions below
    // make a real change when they go back to index 0.
    Get<ui::Edit>(10).SetText("x");
    Get<ui::ComboBox>(11).SetCurSel(1);
    Get<ui::ListView>(12).SetSelectedRow(1);
    Get<ui::TabControl>(13).SetCurSel(1);
    Get<ui::Button>(15).SetCheck(1);
    EXPECT_TRUE(log.empty());

    EXPECT_TRUE(d.SetText(10, "12.5"));
    EXPECT_TRUE(d.Select(11, 0));
    EXPECT_TRUE(d.Select(12, 0));
    EXPECT_TRUE(d.Select(13, 0));
    EXPECT_TRUE(d.Scroll(14, ui::ScrollCode::LineDown));
    EXPECT_TRUE(d.Click(15));
    EXPECT_TRUE(d.Click(16));
    EXPECT_EQ(log, (std::vector<std::string>{"10:1:0", "11:2:0", "12:2:0", "13:3:0", "14:4:1", "15:0:0", "16:0:0"}));
    EXPECT_EQ(d.Text(10), "12.5");
    EXPECT_EQ(d.Text(11), "一");
    EXPECT_EQ(d.CurSel(12), 0);
    // SetCheck(1) ticked the box without a notice, and the single click then toggled it back to 0.
    EXPECT_EQ(d.Checked(15), 0);
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();
}

TEST_F(ControlsTest, ActionsOnDisabledHiddenOrReadOnlyControlsAreRefusedAndRecorded) {
    EXPECT_FALSE(d.Click(17));
    EXPECT_FALSE(d.Click(18));
    EXPECT_FALSE(d.SetText(19, "x"));
    // The combo box holds two strings, so index 5 is out of range. Nothing is selected in it,
    // hence the empty text in its error entry.
    EXPECT_FALSE(d.Select(11, 5));
    dialog.Enable(false);
    EXPECT_FALSE(d.Click(16));  // a disabled parent disables its controls
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(d.Text(19), "只读");
    // CheckDone reports failure as soon as refusals were recorded, even though no scripted answer
    // is outstanding.
    EXPECT_FALSE(script.CheckDone());
    EXPECT_EQ(script.Errors(), (std::vector<std::string>{
                                   "refused click 17 \"禁用\"", "refused click 18 \"隐藏\"",
                                   "refused type 19 \"只读\"", "refused select 11 \"\"",
                                   "refused click 16 \"按钮\""}));
}

TEST_F(ControlsTest, RadioGroupsStayIndependent) {
    d.Click(30);
    // Picking 21 must leave 30 alone, because 30 opened a group of its own; within a group, a new
    // pick clears the old one.
    d.Click(21);
    EXPECT_EQ(d.Checked(21), 1);
    EXPECT_EQ(d.Checked(30), 1);
    d.Click(20);
    EXPECT_EQ(d.Checked(20), 1);
    EXPECT_EQ(d.Checked(21), 0);
    EXPECT_EQ(d.Checked(22), 0);
    EXPECT_EQ(d.Checked(30), 1);
    d.Click(31);
    EXPECT_EQ(d.Checked(30), 0);
    EXPECT_EQ(d.Checked(20), 1);
    EXPECT_EQ(Get<ui::Button>(20).RadioGroup().size(), 3u);
}

TEST_F(ControlsTest, AListBoxIsOneHeaderlessColumnAsWideAsTheControl) {
    auto& list = Get<ui::ListView>(12);
    ASSERT_EQ(list.GetColumnCount(), 1);
    // The template makes the list 80 units wide, and with this dialog 80 units become 120 pixels,
    // a factor of 1.5. The column has to use the converted width.
    EXPECT_EQ(list.GetColumn(0).width, 120);
    EXPECT_EQ(list.GetItemText(1, 0), "r1");
}

TEST_F(ControlsTest, ListAndComboKeepSelectionAndDataAcrossEdits) {
    auto& list = Get<ui::ListView>(12);
    list.InsertColumn(-1, "外径(mm)", 70);
    list.SetItemText(1, 1, "800");
    list.SetItemData(1, 42);
    list.SetSelectedRow(1);
    // Inserting above the selected row moves it from 1 to 2, and its data (42) and cell text
    // ("800") move with it. Selection follows the row, not the index.
    list.InsertItem(0, "new");
    EXPECT_EQ(list.GetSelectedRow(), 2);
    EXPECT_EQ(list.GetItemData(2), 42);
    EXPECT_EQ(list.GetItemText(2, 1), "800");
    // Deleting the selected row clears the selection instead of passing it to a neighbour.
    list.DeleteItem(2);
    EXPECT_EQ(list.GetSelectedRow(), -1);

    auto& combo = Get<ui::ComboBox>(11);
    combo.SetCurSel(1);
    // Removing string 0 shifts the selected string from index 1 to 0.
    combo.DeleteString(0);
    EXPECT_EQ(combo.GetCurSel(), 0);
    // An index past the end returns -1 and also clears the current selection, so the text becomes
    // empty.
    EXPECT_EQ(combo.SetCurSel(9), -1);
    EXPECT_EQ(combo.GetText(), "");
}

TEST_F(ControlsTest, RichTextEditsItsPlainText) {
    ui::RichText rich;
    rich.Create(&dialog, {});
    rich.SetHtml("<p>荷载 &lt;1&gt;</p><img src=\"f1\">末<br>行");
    // The end of a paragraph and <br> each give a newline, the entities are decoded, and the image
    // leaves no character behind.
    EXPECT_EQ(rich.GetPlainText(), "荷载 <1>\n末\n行");
    // -1, -1 puts the caret at the end of the text, so the replacement appends "!". After this
    // edit the content counts as plain text and no longer as HTML.
    rich.SetSelection(-1, -1);
    rich.ReplaceSelection("!");
    EXPECT_FALSE(rich.IsHtml());
    EXPECT_EQ(rich.GetPlainText(), "荷载 <1>\n末\n行!");
    rich.SelectAll();
    rich.Clear();
    EXPECT_EQ(rich.GetPlainText(), "");
}

TEST_F(UiTest, ClickedWithoutHandlerRunsTheCommandOfTheSameId) {
    // The template lacks style::Visible, so the dialog is shown by hand before the click. No
    // OnNotify handler is set for 7, which leaves the click to the command handler.
    TestDialog dialog({1, "", {10, 10}, {}, 0, {{7, ui::Kind::PushButton, "b", {}}}});
    dialog.Create(nullptr);
    dialog.Show(ui::ShowCmd::Show);
    int commands = 0;
    dialog.OnCommand(7, [&] { ++commands; });
    ui::UserInput::Click(*dialog.FindControl(7));
    EXPECT_EQ(commands, 1);
}

}  // namespace
