// Controls seen whole: tables that show a row and a column beside their
// scroll bars and scroll only for want of room, controls within the window they lie in, hidden placeholders
// and pages as they are; short tables take the room below them for their
// rows.

#include <gtest/gtest.h>

#include <tuple>

#include <dialogshell/grow_layout.h>
#include <dialogshell/page_fit.h>
#include <ui/controls.h>
#include <ui/dialog.h>
#include <ui/table.h>

namespace page_fit_test {

// Rows of 25 px under a 30 px title, columns of 80 px.
class FixedSource : public ui::TableSource {
public:
    FixedSource(int rows, int columns) : rows_(rows), columns_(columns) {}
    int RowCount() const override { return rows_; }
    int ColumnCount() const override { return columns_; }
    int ColumnWidth(int) const override { return 80; }
    int TitleHeight() const override { return 30; }
    int RowHeight(int) const override { return 25; }
    std::string CellText(int, int) const override { return "1.0"; }
    ui::CellKind GetCellKind(int, int) const override { return ui::CellKind::Edit; }
    ui::CellState GetCellState(int, int) const override { return ui::CellState::Editable; }
    bool Commit(int, int, const std::string&) override { return true; }

private:
    int rows_;
    int columns_;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(PageFit, TablesShowARowAndAColumnBesideTheirScrollBars) {
    // Content of 4 columns x 3 rows: 324 x 109 px.
    struct Case {
        const char* what;
        ui::Rect rect;
        const char* fault;  // "" when it fits
    };
    const Case cases[] = {
        {"whole", {0, 0, 330, 110}, ""},
        {"rows cut, one row and the scroll bar show", {0, 0, 330, 60}, ""},
        {"collapsed to a strip", {0, 0, 330, 12}, "no whole row shows"},
        {"cut both ways: one row besides the sideways bar", {0, 0, 200, 77}, ""},
        {"cut both ways: the sideways bar hides the row", {0, 0, 200, 60}, "no whole row shows"},
        {"too narrow for a column beside the bar", {0, 0, 80, 110}, "no whole column shows"},
        // Below the blocker a table has room, and must show whole.
        {"rows cut with free room below", {0, 150, 330, 215}, "scrolls though there is room"},
        {"columns cut with free room beside", {0, 150, 200, 260}, "scrolls though there is room"},
        {"cut by one pixel above the window's foot", {0, 191, 330, 299}, "scrolls though there is room"},
        {"cut at the window's foot, no room", {0, 200, 330, 300}, ""},
    };
    for (const Case& c : cases) {
        ui::Window dialog;
        dialog.Create(nullptr, {0, 0, 400, 300});
        ui::Window blocker;  // leaves no room to the tables at the top
        blocker.Create(&dialog, {0, 61, 400, 140});
        FixedSource source(3, 4);
        ui::TableView table;
        table.Create(&dialog, c.rect);
        table.SetSource(&source);
        EXPECT_EQ(dialogshell::TableContentSize(table), (ui::Size{324, 109})) << c.what;
        const std::string faults = Joined(dialogshell::PageFitFaults(dialog));
        if (*c.fault == '\0')
            EXPECT_EQ(faults, "") << c.what;
        else
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": " << faults;
    }
}

TEST(PageFit, ControlsLieWithinTheirWindow) {
    ui::Window dialog;
    dialog.Create(nullptr, {0, 0, 400, 300});
    ui::Window page;
    page.Create(&dialog, {10, 10, 390, 290});
    FixedSource source(1, 2);
    ui::TableView inside;
    inside.Create(&page, {0, 0, 200, 100});
    inside.SetSource(&source);
    ui::TableView below;  // a copy drawn under the dialog
    below.Create(&page, {0, 300, 200, 400});
    below.SetSource(&source);
    ui::Window placeholder;  // hidden: never seen, wherever it lies
    placeholder.Create(&page, {500, 500, 600, 600}, 0, ui::style::Hidden);

    const std::vector<std::string> faults = dialogshell::PageFitFaults(dialog);
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_NE(faults[0].find("(0,300)-(200,400) outside (0,0)-(380,280)"), std::string::npos) << faults[0];
}

TEST(PageFit, HiddenPagesAreLookedAtUnlessHeldDisabled) {
    static const ui::DialogTemplate tmpl{1, "", {100, 60}, {}, ui::style::Child, {}};
    ui::Window dialog;
    dialog.Create(nullptr, {0, 0, 400, 300});
    ui::Dialog tabPage(tmpl);   // shown when its tab is chosen
    ui::Dialog heldPage(tmpl);  // held for its messages, never shown
    ui::Window cutOnTab, cutOnHeld;
    for (auto [page, control] : {std::pair{&tabPage, &cutOnTab}, std::pair{&heldPage, &cutOnHeld}}) {
        ASSERT_TRUE(page->Create(&dialog));
        page->Move({0, 0, 100, 100});
        control->Create(page, {50, 50, 150, 80});
        page->Show(ui::ShowCmd::Hide);
    }
    cutOnTab.SetText("on tab");
    heldPage.Enable(false);

    const std::vector<std::string> faults = dialogshell::PageFitFaults(dialog);
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_NE(faults[0].find("\"on tab\": placed at (50,50)-(150,80)"), std::string::npos) << faults[0];
}

// An empty area: a page that shows no control (unless held; an owner-drawn
// button without an image shows nothing), and a
// read-only text panel of the dialog itself with no text. A page's own text
// box and an editable one are the page's business.
TEST(PageFit, EmptyPanelsAreNamed) {
    static const ui::DialogTemplate tmpl{1, "", {100, 60}, {}, ui::style::Child, {}};
    ui::Window dialog;
    dialog.Create(nullptr, {0, 0, 600, 300});
    ui::Dialog blank(tmpl), held(tmpl), filled(tmpl);
    ui::Window placeholder, heldPlaceholder, control;
    for (auto [page, child, id] : {std::tuple{&blank, &placeholder, 11}, std::tuple{&held, &heldPlaceholder, 12},
                                   std::tuple{&filled, &control, 13}}) {
        ASSERT_TRUE(page->Create(&dialog));
        page->SetDlgCtrlID(id);
        page->Move({0, 0, 100, 100});
        child->Create(page, {0, 0, 50, 50}, 0, child == &control ? 0u : ui::style::Hidden);
    }
    held.Enable(false);
    // Nothing paints an owner-drawn face without an image.
    ui::Dialog faceless(tmpl), pictured(tmpl);
    ui::Button bare, withImage;
    for (auto [page, button, id] : {std::tuple{&faceless, &bare, 14}, std::tuple{&pictured, &withImage, 15}}) {
        ASSERT_TRUE(page->Create(&dialog));
        page->SetDlgCtrlID(id);
        page->Move({0, 0, 100, 100});
        button->Create(page, {0, 0, 9, 10}, 1011, ui::style::OwnerDraw);
    }
    withImage.SetImage("bmp204");
    ui::RichText emptyPanel, fullPanel, pageOwnBox, editable;
    emptyPanel.Create(&dialog, {200, 0, 300, 100}, 21, ui::style::ReadOnly);
    fullPanel.Create(&dialog, {300, 0, 400, 100}, 22, ui::style::ReadOnly);
    fullPanel.SetPlainText("计算结果");
    pageOwnBox.Create(&filled, {0, 50, 50, 60}, 23, ui::style::ReadOnly);
    editable.Create(&dialog, {400, 0, 500, 100}, 24);
    ui::RichText blankText;  // white space only
    blankText.Create(&dialog, {500, 0, 600, 100}, 25, ui::style::ReadOnly);
    blankText.SetPlainText(" \n");

    EXPECT_EQ(dialogshell::EmptyPanels(dialog),
              (std::vector<std::string>{"/11: a page that shows no control", "/14: a page that shows no control",
                                        "/21: a panel with no text",
                                        "/25: a panel with no text"}));
}

TEST(PageFit, ShortTablesTakeTheirRowsDownToTheControlBelow) {
    static const ui::DialogTemplate tmpl{1, "", {300, 200}, {}, ui::style::Child, {}};
    ui::Window parent;
    parent.Create(nullptr, {0, 0, 1200, 900});
    ui::Dialog page(tmpl);
    ASSERT_TRUE(page.Create(&parent));
    page.Move({0, 0, 400, 300});
    FixedSource oneRow(1, 2);     // 164 x 59
    FixedSource manyRows(20, 2);  // 164 x 534
    FixedSource wide(1, 9);       // 724 x 59, a sideways bar
    ui::TableView strip, blocked, tall, cut, beside;
    strip.Create(&page, {0, 0, 170, 12});
    strip.SetSource(&oneRow);
    blocked.Create(&page, {180, 0, 350, 12}, 12);
    blocked.SetSource(&oneRow);
    ui::Window button;  // under `blocked` only
    button.Create(&page, {300, 40, 340, 60});
    tall.Create(&page, {0, 100, 170, 150});
    tall.SetSource(&manyRows);
    cut.Create(&page, {180, 100, 390, 110});
    cut.SetSource(&wide);
    beside.Create(&page, {0, 200, 170, 210});  // no source yet: left alone
    // Four pixels short of its columns: the sideways bar would hide its row.
    ui::TableView narrow;
    narrow.Create(&page, {0, 230, 160, 260});
    narrow.SetSource(&oneRow);
    ui::Window right;
    right.Create(&page, {200, 230, 240, 250});
    dialogshell::GiveTablesTheirRows(page);

    EXPECT_EQ(strip.GetRect(), (ui::Rect{0, 0, 170, 59}));
    EXPECT_EQ(blocked.GetRect(), (ui::Rect{180, 0, 350, 38}));
    // `tall` stops above `beside`; `cut` widens to the page's edge and gets
    // its row and the sideways bar; `narrow` needs no bar once widened.
    EXPECT_EQ(tall.GetRect(), (ui::Rect{0, 100, 170, 198}));
    EXPECT_EQ(cut.GetRect(), (ui::Rect{180, 100, 400, 100 + 59 + 18}));
    EXPECT_EQ(narrow.GetRect(), (ui::Rect{0, 230, 164, 289}));
    EXPECT_EQ(beside.GetRect(), (ui::Rect{0, 200, 170, 210}));
    // Only the blocked table still cannot show a row.
    const std::vector<std::string> faults = dialogshell::PageFitFaults(page);
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_EQ(faults[0].rfind("/12: no whole row shows", 0), 0u) << faults[0];
    // What the page asks of its window: `cut`'s columns, `tall`'s rows.
    EXPECT_EQ(dialogshell::TablesLacking(page), (ui::Size{724 - 220, 534 - 98}));
}

TEST(PageFit, ATableShortOfItsRowsByLessThanTheGapReachesTheControlBelow) {
    static const ui::DialogTemplate tmpl{1, "", {300, 200}, {}, ui::style::Child, {}};
    ui::Window parent;
    parent.Create(nullptr, {0, 0, 1200, 900});
    ui::Dialog page(tmpl);
    ASSERT_TRUE(page.Create(&parent));
    page.Move({0, 0, 400, 300});
    FixedSource oneRow(1, 2);  // 164 x 59
    ui::TableView table;
    table.Create(&page, {0, 0, 170, 58});
    table.SetSource(&oneRow);
    ui::Window label;  // touches the table's whole height
    label.Create(&page, {0, 59, 170, 80});
    EXPECT_NE(Joined(dialogshell::PageFitFaults(page)).find("scrolls though there is room"), std::string::npos);
    dialogshell::GiveTablesTheirRows(page);
    EXPECT_EQ(table.GetRect(), (ui::Rect{0, 0, 170, 59}));
    EXPECT_EQ(Joined(dialogshell::PageFitFaults(page)), "");
    EXPECT_EQ(dialogshell::TablesLacking(page), (ui::Size{0, 0}));
}

}  // namespace page_fit_test
