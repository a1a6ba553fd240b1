/*
 * Checks how a table view works with the source that holds its data. The view asks the source for
 * texts, kinds and states, and passes on edits, choices, toggles, presses and menu commands, which
 * the source may accept or refuse. Actions that do not fit the cell are stopped before they reach
 * the source and are recorded as script errors. The last test follows the change notices from the
 * view to the backend.
 */
#include <gtest/gtest.h>

#include <winport/format.h>

#include "ui/table.h"
#include "ui/user_input.h"
#include "ui_test_support.h"

namespace {

using ui_test::TestDialog;
using ui_test::UiTest;

// One row: an angle (refuses 90 and more), a read-only text, a choice, a
// check and a button; the row menu greys "delete" when there is nothing.
class AngleTable : public ui::TableSource {
public:
    int RowCount() const override { return 1; }
    int ColumnCount() const override { return 5; }
    int ColumnWidth(int) const override { return 80; }
    int RowHeight(int) const override { return 22; }
    std::string CellText(int, int column) const override {
        switch (column) {
            case 1: return std::to_string(angle);
            case 2: return "只读";
            // choice is used as an index without a check, so it must stay within the two texts.
            case 3: return ChoiceTexts(1, 3)[choice];
            case 4: return checked ? "是" : "否";
            default: return "...";
        }
    }
    ui::CellKind GetCellKind(int, int column) const override {
        // Columns count from 1, so entry 0 is only a filler that keeps kinds[column] aligned: 1
        // Edit, 2 Text, 3 Choice, 4 Check, 5 Button.
        static const ui::CellKind kinds[] = {ui::CellKind::Text, ui::CellKind::Edit, ui::CellKind::Text,
                                             ui::CellKind::Choice, ui::CellKind::Check, ui::CellKind::Button};
        return kinds[column];
    }
    ui::CellState GetCellState(int, int column) const override {
        return column == 2 ? ui::CellState::ReadOnly : ui::CellState::Editable;
    }
    std::vector<std::string> ChoiceTexts(int, int) const override { return {"施工期", "使用期"}; }
    // The text is parsed into a local value first, so a refusal leaves the angle as it was: "90"
    // is turned down and the cell still shows 89.
    bool Commit(int, int column, const std::string& text) override {
        int value = 0;
        if (column != 1 || !winport::ParseInt(text, value) || value >= 90) return false;
        angle = value;
        return true;
    }
    // Accepts whatever index it gets. The refusal of index 5 in the test therefore has to come
    // from the view, before this method is called.
    bool Choose(int, int, int index) override {
        choice = index;
        return true;
    }
    // Flips the check for whatever column it is called with; the test uses this to show that a
    // toggle on column 1 never arrives here.
    bool Toggle(int, int) override {
        checked = !checked;
        return true;
    }
    bool Press(int, int) override {
        ++presses;
        return true;
    }
    std::vector<ui::MenuItem> RowMenu(int) const override { return {{1, "增加"}, {2, "删除", true}}; }
    void RunRowMenu(int, int id) override { menu.push_back(id); }

    int angle = 89;
    int choice = 0;
    bool checked = false;
    int presses = 0;
    std::vector<int> menu;

};

TEST_F(UiTest, TableActionsGoThroughTheSourceWhichMayRefuse) {
    // Declared before the dialog so that it outlives the view, which is given only its address.
    AngleTable source;
    TestDialog dialog({9, "表", {100, 100}, {}, ui::style::Visible, {{26003, ui::Kind::TableView, "", {0, 0, 90, 90}}}});
    dialog.Create(nullptr);
    auto& view = static_cast<ui::TableView&>(*dialog.FindControl(26003));
    view.SetSource(&source);
    ui::ScriptDialog d(script, dialog);
    ui::ScriptTable table = d.Table(26003);

    // A refusal by the source itself is a normal outcome: it returns false but is not a script
    // error, which is why CheckDone still passes below.
    EXPECT_FALSE(table.Commit(1, 1, "90"));
    EXPECT_EQ(table.Text(1, 1), "89");
    EXPECT_TRUE(table.Commit(1, 1, "45"));
    EXPECT_EQ(table.Text(1, 1), "45");
    EXPECT_TRUE(table.Choose(1, 3, 1));
    EXPECT_EQ(table.Text(1, 3), "使用期");
    EXPECT_TRUE(table.Toggle(1, 4));
    EXPECT_TRUE(table.Press(1, 5));
    // The arguments are the row and the menu id; id 1 arrives in source.menu through RunRowMenu.
    EXPECT_TRUE(table.RowMenu(1, 1));
    EXPECT_TRUE(script.CheckDone()) << script.ErrorText();

    EXPECT_FALSE(table.Commit(1, 2, "x"));  // read-only
    EXPECT_FALSE(table.Choose(1, 3, 5));    // no such choice
    EXPECT_FALSE(table.Toggle(1, 1));       // not a check
    EXPECT_FALSE(table.RowMenu(1, 2));      // greyed
    EXPECT_EQ(source.menu, (std::vector<int>{1}));
    EXPECT_EQ(source.presses, 1);
    // Still true from the one valid toggle. Had the refused toggle on column 1 reached the source,
    // it would have flipped back to false.
    EXPECT_TRUE(source.checked);
    // One error for each of the four refused actions above; the refused "90" is not among them.
    EXPECT_EQ(script.Errors().size(), 4u);
}

TEST_F(UiTest, TableChangeNoticesReachTheBackend) {
    AngleTable source;
    ui::TableView view;
    view.Create(nullptr, {});
    view.SetSource(&source);
    view.ContentChanged();
    view.ShapeChanged();
    EXPECT_EQ(script.CountChanges(&view, ui::Change::Content), 1);
    // ShapeChanged is called once, and the other shape notice comes from setting up the view. Both
    // kinds arrive at once, with no posted messages to process first.
    EXPECT_EQ(script.CountChanges(&view, ui::Change::Shape), 2);
}

}  // namespace
