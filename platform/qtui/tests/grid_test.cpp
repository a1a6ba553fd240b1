// A calculation-framework grid on a page, through the same table view.

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "calcframe/easy_table.h"
#include "qtui_test_support.h"
#include "table_view.h"
#include "ui/messages.h"

namespace {

using qtui_test::PumpUntil;
using qtui_test::QtUiTest;
using qtui_test::WhenModal;
using qtui_test::WidgetAs;

// One row: an angle limited to 0..89, a wave state and a pick button.
class WaveGrid : public CEasyTableWnd {
public:
    // Binds each cell to a member by address, so an accepted edit lands in angle or state
    // directly. Rows and columns count from 1 here, while the view's model counts from 0: cell (1,
    // 2) is what Display(1) reads.
    int ReSetCellData() override {
        static const char* states[] = {"立波", "远破波", "近破波"};
        // No length is passed with this array, so the -1 has to stay last. The three entries of
        // 60, 70 and 60 belong to the three columns filled below.
        int pos[] = {0, 60, 70, 60, -1};
        LieWid2LiePos(pos);
        IniEasyTable(1, 0, pos, nullptr);
        AddDouble(1, 1, &angle, "%.1f")->SetLimit(0, 89);
        AddInt(1, 2, &state, 3, states);
        AddText(1, 3, "拾取")->SetButton(1, 20140114);
        m_nHangNum = 1;
        return 1;
    }
    double angle = 30;
    int state = 0;
};

class GridTest : public QtUiTest {
protected:
    void SetUp() override {
        QtUiTest::SetUp();
        page.Create(nullptr, {20, 20, 320, 120}, 0, ui::style::Caption, "页面");
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // with view still null.
        ASSERT_TRUE(grid.Create({5, 5, 295, 95}, &page, 1103));
        grid.UpdateTable();
        view = &WidgetAs<ui::qt::TableWidget>(grid);
        page.OnMessage(ui::kMsgCellButton, [this](ui::WPARAM w, ui::LPARAM l) {
            sent.emplace_back(w, l);
            return 0;
        });
    }
    // Takes model indexes, from 0. QAbstractItemView::edit does not hand back the editor, so it is
    // looked up among the visible children of the viewport; nullptr means that neither a line edit
    // nor a combo box opened.
    QWidget* OpenEditor(int row, int column) {
        const QModelIndex index = view->model()->index(row, column);
        view->setCurrentIndex(index);
        view->edit(index);
        for (QWidget* child : view->viewport()->findChildren<QWidget*>())
            if (child->isVisible() && (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child))) return child;
        return nullptr;
    }
    QString Display(int column) { return view->model()->index(0, column).data().toString(); }

    ui::Window page;
    WaveGrid grid;
    ui::qt::TableWidget* view = nullptr;
    std::vector<std::pair<ui::WPARAM, ui::LPARAM>> sent;
};

TEST_F(GridTest, RefusedAngleShowsTheOldValue) {
    EXPECT_EQ(Display(0), QStringLiteral("30.0"));
    auto* editor = qobject_cast<QLineEdit*>(OpenEditor(0, 0));
    ASSERT_NE(editor, nullptr);
    // The refusal is told once, in a box over the page, naming the cell.
    int boxes = 0;
    QString text;
    QWidget* owner = nullptr;
    // Set up before the typing, because the box may open while the keys are still being handled
    // and needs something to accept it.
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        ++boxes;
        text = box.text();
        owner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
        box.accept();
    });
    // Typing then replaces the old "30.0" instead of adding to it; 90 is just past the upper limit
    // of 89.
    editor->selectAll();
    QTest::keyClicks(editor, "90");
    QTest::keyClick(editor, Qt::Key_Return);
    PumpUntil([&] { return boxes > 0; });
    QTest::qWait(30);  // a second box would come now
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(text, QStringLiteral("第1行 / 第1列: 超出允许范围[0, 89]; 输入的值: \"90\""));
    EXPECT_EQ(owner, WidgetAs<QWidget>(page).window());
    EXPECT_EQ(grid.angle, 30);
    EXPECT_EQ(Display(0), QStringLiteral("30.0"));
}

TEST_F(GridTest, ChoiceEditorWritesTheIndex) {
    auto* combo = qobject_cast<QComboBox*>(OpenEditor(0, 1));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    combo->setCurrentIndex(2);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // sends it by hand.
    emit combo->activated(2);
    EXPECT_EQ(grid.state, 2);
    EXPECT_EQ(Display(1), QStringLiteral("近破波"));
}

TEST_F(GridTest, ButtonCellSendsTheCellMessageToThePage) {
    const QRect cell = view->visualRect(view->model()->index(0, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ui::qt::CellDelegate::ButtonRect(cell).center());
    ASSERT_EQ(sent.size(), 1u);
    // Column 3 in the low word and row 1 in the high word, both counted from 1, for the cell at
    // model index (0, 2).
    EXPECT_EQ(sent[0].first, ui::MAKEWPARAM(3, 1));
    EXPECT_EQ(sent[0].second, 20140114);
}

}  // namespace
