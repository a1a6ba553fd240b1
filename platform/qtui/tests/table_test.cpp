// The table view over a generic ui::TableSource.

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <winport/format.h>

#include "qtui_test_support.h"
#include "table_view.h"
#include "ui/messages.h"

namespace {

using qtui_test::PumpUntil;
using qtui_test::QtUiTest;
using qtui_test::WidgetAs;

// Row 1: an angle (0 to 89), a read-only name, a stage choice, a check and
// a button; row 2 is inactive. The button sends 0x1617 to the page.
class AngleSource : public ui::TableSource {
public:
    explicit AngleSource(ui::Window& page) : page_(page) {}
    int RowCount() const override { return 2; }
    int ColumnCount() const override { return 5; }
    // Rows and columns count from 1 in a source, from 0 in Qt's model. Column 1 is thus 51 pixels
    // wide and turns up as model column 0.
    int ColumnWidth(int column) const override { return 50 + column; }
    int TitleHeight() const override { return 30; }
    std::string ColumnTitle(int column) const override { return column == 1 ? "角度\n(°)" : "列"; }
    int RowHeight(int row) const override { return 20 + row; }
    std::string CellText(int row, int column) const override {
        // The row is tested before the column, so the inactive row shows a dash in each of its
        // cells.
        if (row == 2) return "-";
        switch (column) {
            case 1: return std::to_string(angle);
            case 2: return "只读";
            // choice must be 0 or 1, a position in the list. The string is copied into the result
            // before the temporary list goes away.
            case 3: return ChoiceTexts(1, 3)[choice];
            case 4: return checked ? "是" : "否";
            default: return "";
        }
    }
    ui::CellKind GetCellKind(int, int column) const override {
        // Slot 0 is filler, because the column number is the index and columns start at 1. The row
        // plays no part, so row 2 has the same kinds and differs by its state.
        static const ui::CellKind kinds[] = {ui::CellKind::Text, ui::CellKind::Edit, ui::CellKind::Text,
                                             ui::CellKind::Choice, ui::CellKind::Check, ui::CellKind::Button};
        return kinds[column];
    }
    ui::CellState GetCellState(int row, int column) const override {
        if (row == 2) return ui::CellState::Inactive;
        return column == 2 ? ui::CellState::ReadOnly : ui::CellState::Editable;
    }
    std::optional<ui::Colour> TextColour(int, int column) const override {
        return column == 1 ? std::optional<ui::Colour>(ui::RGB(255, 0, 0)) : std::nullopt;
    }
    std::string TipText(int, int column) const override { return column == 1 ? "0～89" : ""; }
    std::vector<std::string> ChoiceTexts(int, int) const override { return {"施工期", "使用期"}; }
    int ChoiceIndex(int, int) const override { return choice; }
    bool IsChecked(int, int) const override { return checked; }
    bool Commit(int, int column, const std::string& text) override {
        // Recorded before it is judged, so a test can see refused text as well as accepted text.
        commits.push_back(text);
        int value = 0;
        // "90" parses but lies outside 0 to 89, so the result is false and angle keeps its value;
        // "45" passes and is stored. Text for another column is refused whatever it says.
        if (column != 1 || !winport::ParseInt(text, value) || value < 0 || value > 89) return false;
        angle = value;
        return true;
    }
    bool Choose(int, int, int index) override {
        choice = index;
        return true;
    }
    // Flips the state without being told the wanted value, so a second call undoes the first.
    bool Toggle(int, int) override {
        checked = !checked;
        return true;
    }
    bool Press(int row, int column) override {
        // The column comes first and the row second, both counted from 1. The 77 is a marker that
        // the button test looks for in the second parameter.
        page_.Send(ui::kMsgCellButton, ui::MAKEWPARAM(column, row), 77);
        return true;
    }
    // Names the cell where editing goes on after a commit: row 1, column 3, which is model index
    // (0, 2).
    bool EditPosition(int& row, int& column) const override {
        row = 1;
        column = 3;
        return true;
    }

    int angle = 30;
    int choice = 0;
    bool checked = false;
    std::vector<std::string> commits;

private:
    ui::Window& page_;
};

// Puts an AngleSource into a table view before each test. The source holds a reference to page, so
// page is declared first: members are built in this order and destroyed in reverse, which keeps
// the page alive for as long as the source.
class TableTest : public QtUiTest {
protected:
    void SetUp() override {
        QtUiTest::SetUp();
        page.Create(nullptr, {20, 20, 420, 220}, 0, ui::style::Caption, "表格");
        view.Create(&page, {5, 5, 395, 195}, 60);
        view.SetSource(&source);
        widget = &WidgetAs<ui::qt::TableWidget>(view);
        // OpenEditor takes only visible editors, and Qt counts a child as visible only when its
        // parents are, so the table has to be showing first.
        PumpUntil([&] { return widget->isVisible(); });
    }
    // Takes Qt's indices from 0, so (0, 0) is the source's row 1, column 1.
    QString Display(int row, int column) {
        return widget->model()->index(row, column).data(Qt::DisplayRole).toString();
    }
    QWidget* OpenEditor(int row, int column) {
        const QModelIndex index = widget->model()->index(row, column);
        widget->setCurrentIndex(index);
        widget->edit(index);
        // Qt places the editor under the viewport. A closed one can stay there hidden until its
        // deferred deletion, so hidden children are passed over; a second edit could otherwise get
        // the old editor.
        for (QWidget* child : widget->viewport()->findChildren<QWidget*>())
            if (child->isVisible() && (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child))) return child;
        return nullptr;
    }

    ui::Window page;
    ui::TableView view;
    AngleSource source{page};
    ui::qt::TableWidget* widget = nullptr;
};

// Reads the source's answers back through the Qt model and header. The indices shift by one: model
// column 0 is column 1, with 50 + 1 = 51 pixels, and model row 1 is row 2, with 20 + 2 = 22.
TEST_F(TableTest, ShapeTextsAndRolesComeFromTheSource) {
    QAbstractItemModel& model = *widget->model();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(widget->columnWidth(0), 51);
    EXPECT_EQ(widget->rowHeight(1), 22);
    // At least the source's title height, and room for both caption lines.
    EXPECT_GE(widget->horizontalHeader()->height(), 30);
    EXPECT_GE(widget->horizontalHeader()->height(),
              2 * QFontMetrics(widget->horizontalHeader()->font()).lineSpacing());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("角度\n(°)"));
    EXPECT_EQ(Display(0, 0), QStringLiteral("30"));
    EXPECT_EQ(model.index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_TRUE(model.index(0, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("0～89")));
    EXPECT_EQ(model.index(0, 3).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);  // read-only
    EXPECT_FALSE(model.flags(model.index(1, 0)) & Qt::ItemIsEnabled);   // inactive
}

TEST_F(TableTest, RefusedTextShowsTheOldValueAgain) {
    auto* editor = qobject_cast<QLineEdit*>(OpenEditor(0, 0));
    ASSERT_NE(editor, nullptr);
    // With the old text selected, the typed digits replace it instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, "90");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits queued
    // Exactly one entry shows that the text reached Commit once and was refused there, not held
    // back by the editor.
    EXPECT_EQ(source.commits, std::vector<std::string>{"90"});
    EXPECT_EQ(source.angle, 30);
    EXPECT_EQ(Display(0, 0), QStringLiteral("30"));

    editor = qobject_cast<QLineEdit*>(OpenEditor(0, 0));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "45");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(source.angle, 45);
    // After the edit the editor moves on to the source's edit position.
    EXPECT_TRUE(PumpUntil([&] { return widget->currentIndex() == widget->model()->index(0, 2); }));
}

TEST_F(TableTest, ChoiceEditorWritesTheIndex) {
    auto* combo = qobject_cast<QComboBox*>(OpenEditor(0, 2));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->setCurrentIndex(1);
    // Qt emits activated for a user's pick but not for setCurrentIndex called from code, so the
    // test emits it itself to set off the commit.
    emit combo->activated(1);
    // No events are run in between, so the index has to be written during the signal.
    EXPECT_EQ(source.choice, 1);
    EXPECT_EQ(Display(0, 2), QStringLiteral("使用期"));
}

TEST_F(TableTest, ButtonCellClickSendsTheCellMessage) {
    std::vector<std::pair<ui::WPARAM, ui::LPARAM>> sent;
    page.OnMessage(ui::kMsgCellButton, [&](ui::WPARAM w, ui::LPARAM l) {
        sent.emplace_back(w, l);
        return 0;
    });
    const QRect cell = widget->visualRect(widget->model()->index(0, 4));
    const QPoint onButton = ui::qt::CellDelegate::ButtonRect(cell).center();
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table around it.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, onButton);
    ASSERT_EQ(sent.size(), 1u);
    // Model cell (0, 4) arrives as column 5, row 1.
    EXPECT_EQ(sent[0].first, ui::MAKEWPARAM(5, 1));
    EXPECT_EQ(sent[0].second, 77);
}

// Setting the check role has to end in Toggle. As Toggle only flips, the result is Checked because
// the source starts out unchecked.
TEST_F(TableTest, CheckCellTogglesThroughTheSource) {
    widget->model()->setData(widget->model()->index(0, 3), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(source.checked);
    EXPECT_EQ(widget->model()->index(0, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

// The angle is changed directly, past the view, so ContentChanged has to announce it. A null
// source is allowed and leaves a model without rows; setting the source again brings both rows
// back.
TEST_F(TableTest, NoticesRefreshTheView) {
    source.angle = 12;
    view.ContentChanged();
    EXPECT_EQ(Display(0, 0), QStringLiteral("12"));
    view.SetSource(nullptr);
    EXPECT_EQ(widget->model()->rowCount(), 0);
    view.SetSource(&source);
    EXPECT_EQ(widget->model()->rowCount(), 2);
}

}  // namespace

// A grid's narrow spacer column and low rows keep the sizes the source
// gives (Qt's minimum section size would widen the 1-pixel column to some
// 20 pixels and push the table into a scroll bar).
class SpacerSource : public ui::TableSource {
public:
    int RowCount() const override { return 1; }
    int ColumnCount() const override { return 3; }
    // 1 + 180 + 180 = 361 pixels in all, against a view 390 wide, so the table needs no scrolling.
    int ColumnWidth(int column) const override { return column == 1 ? 1 : 180; }
    int RowHeight(int) const override { return 4; }
    std::string CellText(int, int) const override { return {}; }
    ui::CellKind GetCellKind(int, int) const override { return ui::CellKind::Text; }
    ui::CellState GetCellState(int, int) const override { return ui::CellState::ReadOnly; }
    bool Commit(int, int, const std::string&) override { return false; }
};

class TableSizes : public QtUiTest {};

TEST_F(TableSizes, NarrowSpacerColumnAndLowRowsAsGiven) {
    ui::Window page;
    page.Create(nullptr, {20, 20, 420, 120}, 0, ui::style::Caption, "表格");
    ui::TableView view;
    view.Create(&page, {5, 5, 395, 95}, 61);
    SpacerSource source;
    view.SetSource(&source);
    auto& widget = WidgetAs<ui::qt::TableWidget>(view);
    EXPECT_EQ(widget.columnWidth(0), 1);
    EXPECT_EQ(widget.columnWidth(1), 180);
    EXPECT_EQ(widget.rowHeight(0), 4);
}

// Labels and four wide value columns under captions: one caption of one
// long line, one of two lines the longer of which is wider than its column.
class LabelledSource : public ui::TableSource {
public:
    int RowCount() const override { return 3; }
    int ColumnCount() const override { return 5; }
    // 70 + 40 + 3 × 160 = 590 pixels, against a view 290 wide, so the values have to scroll.
    int ColumnWidth(int column) const override { return column == 1 ? 70 : column == 2 ? 40 : 160; }
    int TitleHeight() const override { return 20; }
    std::string ColumnTitle(int column) const override {
        if (column == 2) return "摩擦角度";
        if (column == 3) return "短\n一行很长很长很长很长很长很长的标题";
        return "值";
    }
    int RowHeight(int) const override { return 22; }
    int FrozenColumns() const override { return 1; }
    std::string CellText(int row, int column) const override {
        // Each value tells its cell: row 3, column 5 gives 35.
        return column == 1 ? "标签" + std::to_string(row) : std::to_string(row * 10 + column);
    }
    ui::CellKind GetCellKind(int, int column) const override {
        return column == 1 ? ui::CellKind::Text : ui::CellKind::Edit;
    }
    ui::CellState GetCellState(int, int column) const override {
        return column == 1 ? ui::CellState::ReadOnly : ui::CellState::Editable;
    }
    bool Commit(int, int, const std::string&) override { return true; }
};

class FrozenColumns : public QtUiTest {};

TEST_F(FrozenColumns, LabelsStayWhileValuesScrollAndCaptionsShowWhole) {
    ui::Window page;
    page.Create(nullptr, {20, 20, 320, 220}, 0, ui::style::Caption, "表格");
    ui::TableView view;
    view.Create(&page, {5, 5, 295, 195}, 62);
    LabelledSource source;
    view.SetSource(&source);
    auto& widget = WidgetAs<ui::qt::TableWidget>(view);
    PumpUntil([&] { return widget.isVisible(); });
    const QFontMetrics metrics(widget.horizontalHeader()->font());
    // The one-line caption wraps in its column; the two-line one widens its
    // column to its longer line; the header holds two lines.
    EXPECT_EQ(widget.columnWidth(1), 40);
    EXPECT_GE(widget.columnWidth(2), metrics.horizontalAdvance(QStringLiteral("一行很长很长很长很长很长很长的标题")));
    EXPECT_GE(widget.horizontalHeader()->height(), 2 * metrics.lineSpacing());

    QTableView* frozen = nullptr;
    // The labels are shown by a second table view nested in the widget, which is looked up here.
    for (QTableView* child : widget.findChildren<QTableView*>())
        if (child != &widget) frozen = child;
    ASSERT_NE(frozen, nullptr);
    ASSERT_TRUE(frozen->isVisible());
    EXPECT_EQ(frozen->width(), widget.columnWidth(0));
    // The nested view works on the same columns, so the value columns are hidden in it and only
    // the labels remain.
    for (int c = 1; c < 5; ++c) EXPECT_TRUE(frozen->isColumnHidden(c));
    EXPECT_FALSE(frozen->isColumnHidden(0));
    // Moving to the last value brings it out from under the labels.
    const QModelIndex last = widget.model()->index(2, 4);
    widget.setCurrentIndex(last);
    widget.scrollTo(last);
    QCoreApplication::processEvents();
    EXPECT_GT(widget.horizontalScrollBar()->value(), 0);
    // The labels cover the left edge, so a position of 0 or more would not do: the column must
    // start at or beyond their width.
    EXPECT_GE(widget.columnViewportPosition(4), widget.columnWidth(0));
    EXPECT_EQ(frozen->currentIndex(), last);  // one selection for both views
    EXPECT_EQ(frozen->geometry().left(), widget.frameWidth());
}
