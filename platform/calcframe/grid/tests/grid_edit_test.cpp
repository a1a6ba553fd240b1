// The edit protocol: refusals, writes, AfterDataChange, refills and the
// messages a grid sends its owner.

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>

#include <calcframe/easy_table.h>
#include <calcframe/messages.h>

#include "grid_test_support.h"

namespace {

using cfgrid_test::RecordingPage;
using cfgrid_test::Sent;

// Row 1: angle (limits 0..89, refills), length in mm (factor 1000), name (4
// bytes); row 2: wave state choice, grade by value text, check, two-way
// check, a button; row 3: a read-only text.
class EditTable : public CEasyTableWnd {
public:
    // Binds the cells to the members below by address, so an accepted edit writes straight into
    // them. The counter lets a test tell a refill from a plain write.
    int ReSetCellData() override {
        ++fills;
        static const char* states[] = {"立波", "远破波", "近破波"};
        static const char* grades[] = {"C25", "C30", "C35"};
        static const char* yesNo[] = {"否", "是"};
        int pos[] = {0, 60, 60, 60, 60, 60, -1};
        // Turns widths into running positions in place: 0, 60, 60, 60, 60, 60 becomes 0, 60, 120,
        // 180, 240, 300, and -1 still ends the list.
        LieWid2LiePos(pos);
        IniEasyTable(1, 0, pos, nullptr);
        CETCell* a = AddDouble(1, 1, &angle, "%.1f");
        a->SetLimit(0, 89);
        // Kind 4 asks for a refill after an accepted edit of this cell. It is off by default, so
        // CommitTable can expect no fills at all.
        if (angleRefills) a->AddReact(4, 0, 0, 0);
        // The variable stays in metres: 2 is shown as 2000, and a typed 2500 is stored as 2.5.
        AddDouble(1, 2, &length, "%.0f")->SetDisplayFactor(1000);
        // The limit of 4 is not counted in UTF-8 bytes: 层一 would take 6 there, yet it is accepted
        // below, while 层一层 is refused.
        AddChar(1, 3, &name, 4);
        // The upper limit leaves 1e9 in range, so its refusal below comes from the notation, not
        // the size; 0 is refused by the lower limit.
        AddInt(1, 4, &count)->SetLimit(1, DBL_MAX);
        AddDouble(1, 5, &free, "%g");
        AddInt(2, 1, &state, 3, states);
        // The list is passed twice, as shown names and as value texts, so the variable holds 25,
        // 30 or 35. The state cell above stores the index 0 to 2 instead.
        AddInt(2, 2, &grade, 3, grades, nullptr, grades, 0);
        AddCheck(2, 3, &check);
        AddCheck(2, 4, &twoWay, yesNo);
        // The second argument comes back as the lParam of the button message; the wParam carries
        // the column and row.
        AddText(2, 5, "拾取")->SetButton(1, 20140114);
        AddText(3, 1, "只读");
        // State 2 reads as ReadOnly in the view and state 0, on the next cell, as Inactive. Both
        // refuse a commit.
        AddDouble(3, 2, &locked, "%g")->SetState(2);
        AddDouble(3, 3, &off, "%g")->SetState(0);
        // Registered again by each fill, yet one edit after several fills must still send a single
        // message, so registrations may not pile up.
        if (tableReacts) AddReact(5, ui::kMsgDataChanged, 0, 0);
        m_nHangNum = 3;
        return 1;
    }
    // Called once the variable holds the new value, which seenAngle proves by copying it. The hook
    // comes last because it may refill the table.
    void AfterDataChange(int row, int column) override {
        changes.push_back({row, column});
        seenAngle = angle;
        if (onChange) onChange();
    }

    double angle = 89, length = 2, free = 0, locked = 1, off = 1;
    std::string name = "层";
    int count = 1, state = 0, grade = 25, check = 1, twoWay = 0;
    bool angleRefills = false;
    bool tableReacts = false;
    int fills = 0;
    // Starts outside the limits 0..89, so a 45 found here can only have come from AfterDataChange.
    double seenAngle = -1;
    std::vector<std::pair<int, int>> changes;
    std::function<void()> onChange;
};

class CfGridEdit : public ::testing::Test {
protected:
    void SetUp() override {
        // The message list is reached through free functions and outlives a table, so messages
        // left by an earlier test would upset the check of the first one.
        calcframe::ResetMessageState();
        ASSERT_TRUE(table.Create({0, 0, 300, 100}, &page, 1103));
        table.UpdateTable();
        // The fill above binds the cells; zeroing the counter afterwards leaves each test counting
        // only its own refills.
        table.fills = 0;
    }
    // Declared before the table, so the table is destroyed first, while its parent still exists.
    RecordingPage page;
    EditTable table;
};

TEST_F(CfGridEdit, CommitTable) {
    struct Case {
        int row, column;
        std::string text;
        bool accepted;
        std::function<bool(const EditTable&)> holds;
    };
    // The cases share one table and depend on their order: after 2500 is accepted, the refused abc
    // and 12x must leave length at 2.5.
    const std::vector<Case> cases = {
        {1, 1, "90", false, [](const EditTable& t) { return t.angle == 89; }},
        {1, 1, "-1", false, [](const EditTable& t) { return t.angle == 89; }},
        {1, 1, "45", true, [](const EditTable& t) { return t.angle == 45 && t.seenAngle == 45; }},
        {1, 2, "2500", true, [](const EditTable& t) { return t.length == 2.5; }},
        {1, 2, "abc", false, [](const EditTable& t) { return t.length == 2.5; }},
        {1, 2, "12x", false, [](const EditTable& t) { return t.length == 2.5; }},
        {1, 3, "层一", true, [](const EditTable& t) { return t.name == "层一"; }},
        {1, 3, "层一层", false, [](const EditTable& t) { return t.name == "层一"; }},
        {1, 4, "0", false, [](const EditTable& t) { return t.count == 1; }},
        {1, 4, "1e9", false, [](const EditTable& t) { return t.count == 1; }},
        {1, 4, "12", true, [](const EditTable& t) { return t.count == 12; }},
        {1, 5, "-1e300", true, [](const EditTable& t) { return t.free == -1e300; }},
        {2, 1, "近破波", true, [](const EditTable& t) { return t.state == 2; }},
        {2, 1, "破波", false, [](const EditTable& t) { return t.state == 2; }},
        {2, 2, "C35", true, [](const EditTable& t) { return t.grade == 35; }},
        {2, 4, "是", true, [](const EditTable& t) { return t.twoWay == 1; }},
        {2, 5, "1", false, [](const EditTable&) { return true; }},   // a button, no value
        {3, 1, "x", false, [](const EditTable&) { return true; }},   // fixed text
        {3, 2, "5", false, [](const EditTable& t) { return t.locked == 1; }},
        {3, 3, "5", false, [](const EditTable& t) { return t.off == 1; }},
    };
    for (const Case& c : cases) {
        // Counts are taken before each commit, so an accepted text must add exactly one change and
        // a refused one none.
        const std::size_t changes = table.changes.size(), sent = page.sent.size();
        EXPECT_EQ(table.CommitText(c.row, c.column, c.text), c.accepted) << c.text;
        EXPECT_TRUE(c.holds(table)) << c.text;
        EXPECT_EQ(table.changes.size(), changes + (c.accepted ? 1 : 0)) << c.text;
        EXPECT_EQ(page.sent.size(), sent) << "no reactions registered: " << c.text;
        EXPECT_EQ(table.LastRefusal().empty(), c.accepted) << c.text;
    }
    EXPECT_EQ(table.GetHangLieString(1, 2), "2500");
    EXPECT_EQ(table.fills, 0);
    // A value beyond the limits is reported as a grid-limit message.
    ASSERT_FALSE(calcframe::Messages().empty());
    // The front message belongs to the first refused case, 90 against the limit 89.
    EXPECT_EQ(calcframe::Messages().front().code, 101);
}

TEST_F(CfGridEdit, ChooseToggleAndViewInput) {
    EXPECT_TRUE(table.Choose(2, 1, 1));
    EXPECT_EQ(table.state, 1);
    // The index counts from zero, so with three names 3 is one past the end.
    EXPECT_FALSE(table.Choose(2, 1, 3));
    EXPECT_TRUE(table.Choose(2, 2, 0));
    EXPECT_EQ(table.grade, 25);
    EXPECT_TRUE(table.Toggle(2, 3));
    EXPECT_EQ(table.check, 0);
    EXPECT_FALSE(table.Toggle(1, 1));
    // The refused Choose and the Toggle on a number cell leave no entry here.
    EXPECT_EQ(table.changes, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {2, 3}}));

    // The view's input reaches the same variables: check went from 1 to 0 above and goes back to 1
    // through the view's Toggle.
    ui::TableSource& view = *table.GetSource();
    EXPECT_EQ(view.GetCellKind(2, 1), ui::CellKind::Choice);
    EXPECT_EQ(view.GetCellKind(2, 3), ui::CellKind::Check);
    EXPECT_FALSE(view.IsChecked(2, 3));
    EXPECT_TRUE(view.Toggle(2, 3));
    EXPECT_TRUE(view.IsChecked(2, 3));
    EXPECT_FALSE(view.IsChecked(2, 1));  // not a check cell
    EXPECT_EQ(view.GetCellKind(2, 5), ui::CellKind::Button);
    EXPECT_EQ(view.GetCellState(3, 2), ui::CellState::ReadOnly);
    EXPECT_EQ(view.GetCellState(3, 3), ui::CellState::Inactive);
    EXPECT_EQ(view.ChoiceIndex(2, 2), 0);
    EXPECT_TRUE(view.Commit(1, 1, "30"));
    EXPECT_EQ(table.angle, 30);
}

TEST_F(CfGridEdit, CommitUsesTheCLocale) {
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 missing";
    // The German decimal sign is a comma, so a parser following the process locale would stop at
    // the point in 1.5 and take 1,5. The commit must do the reverse.
    const bool accepted = table.CommitText(1, 5, "1.5");
    const bool comma = table.CommitText(1, 5, "1,5");
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(comma);
    EXPECT_EQ(table.free, 1.5);
}

TEST_F(CfGridEdit, TableAndRowStatesRefuse) {
    table.SetHangState(1, 2);
    EXPECT_FALSE(table.CommitText(1, 5, "3"));
    // The row is made editable again first, so the refusals that follow can come only from the
    // table's state.
    table.SetHangState(1, 1);
    table.SetTableState(2);
    EXPECT_FALSE(table.CommitText(1, 5, "3"));
    EXPECT_FALSE(table.PressButton(2, 5));
    table.SetTableState(0);
    EXPECT_EQ(table.GetSource()->GetCellState(1, 5), ui::CellState::Inactive);
    table.SetTableState(1);
    EXPECT_TRUE(table.CommitText(1, 5, "3"));
    EXPECT_TRUE(page.sent.empty());
}

TEST_F(CfGridEdit, MessagesInOrderWithTheirParameters) {
    // Kind 5 sends the given message number to the owner. These three go out in the order
    // registered, but after the cell's own reaction, although that one is added last.
    table.AddReact(5, ui::kMsgRowSelected, 0, 0);
    table.AddReact(5, ui::kMsgDataChanged, 0, 0);
    table.AddReact(5, ui::kMsgRefresh, 0, 0);
    table.GetCell(1, 5)->AddReact(5, ui::kMsgCellButton, 77, 0);
    // Gives the row-selected message a row to report. Selecting sends that message too, so the
    // record is cleared before the commit.
    ASSERT_TRUE(table.SelectRow(1));
    page.sent.clear();

    ASSERT_TRUE(table.CommitText(1, 5, "2"));
    // Cast to the base first, since the address of the ui::Window part need not equal that of the
    // whole object. The row-selected message carries it in place of the registered zeros.
    const auto self = reinterpret_cast<ui::LPARAM>(static_cast<ui::Window*>(&table));
    EXPECT_EQ(page.sent, (std::vector<Sent>{{ui::kMsgCellButton, 77, 0},
                                            {ui::kMsgRowSelected, 1, self},
                                            {ui::kMsgDataChanged, 0, 0},
                                            {ui::kMsgRefresh, 0, 0}}));

    page.sent.clear();
    ASSERT_TRUE(table.SelectRow(2));
    EXPECT_EQ(page.sent, (std::vector<Sent>{{ui::kMsgRowSelected, 2, self}}));
    // The fill sets three rows, so row 4 cannot be selected.
    EXPECT_FALSE(table.SelectRow(4));

    page.sent.clear();
    ASSERT_TRUE(table.PressButton(2, 5));
    EXPECT_EQ(page.sent, (std::vector<Sent>{{ui::kMsgCellButton, ui::MAKEWPARAM(5, 2), 20140114}}));
    EXPECT_FALSE(table.PressButton(1, 5));
}

TEST_F(CfGridEdit, KindFourRefillsOnceAndRefillsFromHandlersAreSafe) {
    table.angleRefills = true;
    table.tableReacts = true;  // registered by every fill
    // The two flags take effect only inside a fill, so one is run before counting starts.
    table.UpdateTable();
    table.fills = 0;
    // The handler refills again while the grid is sending; AfterDataChange
    // refills as well. The cells the edit started from are gone by then.
    page.onMessage = [&](unsigned) { table.UpdateTable(); };
    table.onChange = [&] { table.UpdateTable(); };
    ASSERT_TRUE(table.CommitText(1, 1, "10"));
    EXPECT_EQ(table.angle, 10);
    // One refill comes from the hook in AfterDataChange, one from the cell's kind 4 and one from
    // the message handler. Still only one message is sent, so no refill repeats the reactions.
    EXPECT_EQ(table.fills, 3);  // AfterDataChange, kind 4, the handler
    EXPECT_EQ(page.Numbers(), (std::vector<unsigned>{ui::kMsgDataChanged}));

    table.onChange = nullptr;
    page.onMessage = nullptr;
    table.fills = 0;
    // The table's reaction still sends its message here, but with both hooks removed nothing
    // answers it by refilling.
    ASSERT_TRUE(table.CommitText(1, 5, "1"));  // no kind 4 on this cell or the table
    EXPECT_EQ(table.fills, 0);
}

TEST_F(CfGridEdit, EditPositionMovesToTheNextEditableCell) {
    int row = 1, column = 5;
    // Column 5 is the last of row 1, so the search wraps to the start of row 2.
    ASSERT_TRUE(table.GetNextEditPos(row, column));
    EXPECT_EQ(std::make_pair(row, column), std::make_pair(2, 1));
    row = 2, column = 4;
    EXPECT_FALSE(table.GetNextEditPos(row, column));  // the button and read-only cells are skipped
    // An accepted commit moves the edit position on from the cell written, here from column 3 to
    // 4; the message below moves it one further.
    ASSERT_TRUE(table.CommitText(1, 3, "a"));
    EXPECT_EQ(table.GetEditPos(), std::make_pair(1, 4));
    table.Send(ui::kMsgNextEditPos);
    EXPECT_EQ(table.GetEditPos(), std::make_pair(1, 5));
}

TEST(CfGridWindow, CreateOverAPlaceholder) {
    RecordingPage page;
    ui::Window placeholder;
    placeholder.Create(&page, {10, 20, 110, 220}, 1103);
    CEasyTableWnd grid;
    // No child of the page has this id, so the call returns 0 and the same grid can still be
    // created below.
    EXPECT_EQ(CreateEasyTable(&page, &grid, 999), 0);
    ASSERT_EQ(CreateEasyTable(&page, &grid, 1103, 5), 1);
    // The placeholder was created with this id too, but the lookup must now find the grid, which
    // also takes over its rectangle.
    EXPECT_EQ(page.GetDlgItem(1103), &grid);
    EXPECT_EQ(grid.GetRect(), (ui::Rect{10, 20, 110, 220}));
    EXPECT_FALSE(placeholder.IsVisible());
    EXPECT_EQ(grid.Placeholder(), &placeholder);
    EXPECT_EQ(grid.Owner(), &page);
}

}  // namespace
