// The layout check of the sample dialog rendered offscreen: every control
// lies inside its parent's contents rectangle and apart from its siblings
// (controls inside a group box lie inside the box's contents rectangle), and
// a list view with a horizontal scroll bar shows all its rows when it has
// room for them.

#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include "qtui_test_support.h"
#include "sample_dialog.h"

namespace {

using qtui_test::QtUiTest;
using qtui_test::WhenIdle;
using qtui_test::WidgetAs;
using qtui_test::WidgetOf;

std::string Describe(const QRect& r) {
    return "(" + std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + ")";
}

std::string Name(const ui::Window& w) { return "control " + std::to_string(w.GetDlgCtrlID()); }

// The problems of the shown controls of `parent`.
std::vector<std::string> LayoutProblems(const ui::Window& parent) {
    std::vector<std::string> problems;
    QWidget& parentWidget = WidgetOf(parent);
    std::vector<std::pair<const ui::Window*, QWidget*>> shown;
    for (const ui::Window* child : parent.Children())
        if (child->IsVisible()) shown.emplace_back(child, &WidgetOf(*child));
    const QRect inside = parentWidget.contentsRect();
    for (const auto& [child, widget] : shown) {
        const QRect r = widget->geometry();
        if (!inside.contains(r))
            problems.push_back(Name(*child) + " " + Describe(r) + " leaves its parent " + Describe(inside));
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i].second;
            QWidget* b = shown[j].second;
            const QRect ra = a->geometry();
            const QRect rb = b->geometry();
            if (!ra.intersects(rb)) continue;
            // A control within a group box lies in the box's contents.
            auto* box = qobject_cast<QGroupBox*>(a) ? a : qobject_cast<QGroupBox*>(b) ? b : nullptr;
            QWidget* other = box == a ? b : a;
            if (box) {
                const QRect contents = box->contentsRect().translated(box->geometry().topLeft());
                if (contents.contains(other->geometry())) continue;
                problems.push_back(Name(*(box == a ? shown[j].first : shown[i].first)) + " " +
                                   Describe(other->geometry()) + " is not inside the contents of its group box " +
                                   Describe(contents));
                continue;
            }
            problems.push_back(Name(*shown[i].first) + " " + Describe(ra) + " overlaps " + Name(*shown[j].first) +
                               " " + Describe(rb));
        }
    return problems;
}

// A list with a horizontal scroll bar that has room for its rows shows them
// all at their full height; with `mustFit` the rows must also have the room
// (list rows as high as a list view's, not Qt's taller item rows).
std::vector<std::string> ListProblems(const QTableWidget& list, bool mustFit = false) {
    std::vector<std::string> problems;
    const int rows = list.rowCount();
    int rowsHeight = 0;
    for (int r = 0; r < rows; ++r) rowsHeight += list.rowHeight(r);
    const QScrollBar* bar = list.horizontalScrollBar();
    const int barHeight = bar->isVisible() ? bar->height() : 0;
    const int needed = list.horizontalHeader()->height() + rowsHeight + barHeight + 2 * list.frameWidth();
    if (needed > list.height() && !mustFit) return problems;  // no room: scrolling is right
    if (list.viewport()->height() < rowsHeight)
        problems.push_back("the list shows " + std::to_string(list.viewport()->height()) + " px of its " +
                           std::to_string(rowsHeight) + " px of rows");
    return problems;
}

class QtUiLayout : public QtUiTest {};

TEST_F(QtUiLayout, SampleDialogControlsLieInsideTheirFramesAndApart) {
    qtui_demo::SampleDialog dialog;
    std::vector<std::string> problems;
    int lists = 0;
    WhenIdle([&] {
        problems = LayoutProblems(dialog);
        for (const ui::Window* child : dialog.Children())
            if (auto* list = qobject_cast<QTableWidget*>(&WidgetOf(*child)); list && child->GetKind() == ui::Kind::ListView) {
                ++lists;
                // The sample's list is high enough for its three rows.
                for (std::string& p : ListProblems(*list, true)) problems.push_back(std::move(p));
            }
        dialog.EndDialog(ui::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(lists, 1);
    std::string text;
    for (const std::string& p : problems) text += p + "\n";
    EXPECT_TRUE(problems.empty()) << text;
}

// The list of the sample dialog with columns wider than the list: the
// horizontal scroll bar shows and the rows stay clear of it.
TEST_F(QtUiLayout, ListRowsStayClearOfTheHorizontalScrollBar) {
    qtui_test::ShownPage shown(qtui_demo::SampleTemplate());
    auto* model = static_cast<ui::ListView*>(shown.page.FindControl(qtui_demo::kListLayers));
    ASSERT_NE(model, nullptr);
    model->InsertColumn(-1, "土层", 200);
    model->InsertColumn(-1, "φ(°)", 60);
    for (const char* name : {"回填块石", "中砂", "粉质黏土"}) model->InsertItem(-1, name);
    auto& list = WidgetAs<QTableWidget>(*model);
    EXPECT_TRUE(qtui_test::PumpUntil([&] { return list.rowCount() == 3 && list.horizontalScrollBar()->isVisible(); }));
    const std::vector<std::string> problems = ListProblems(list);
    std::string text;
    for (const std::string& p : problems) text += p + "\n";
    EXPECT_TRUE(problems.empty()) << text;
}

}  // namespace
