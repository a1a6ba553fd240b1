// One widget per model window: classes, geometry from the dialog-unit rule,
// stacking, plain texts and deferred deletion.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "controls.h"
#include "qtui_test_support.h"
#include "sample_dialog.h"
#include "ui/controls.h"
#include "ui/messages.h"

namespace {

using qtui_test::QtUiTest;
class ChildMadeFirst : public QtUiTest {};
using qtui_test::ShownPage;
using qtui_test::WidgetOf;

// Qt's four-number rectangle takes a width and a height, not the right and bottom edges.
QRect ToQRect(const ui::Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

TEST_F(QtUiTest, SampleWidgetsSitAtTheirDialogUnitRectangles) {
    ShownPage shown(qtui_demo::SampleTemplate());
    for (const ui::ControlTemplate& control : qtui_demo::SampleTemplate().controls) {
        ui::Window* window = shown.page.FindControl(control.id);
        ASSERT_NE(window, nullptr) << control.id;
        // At this scale 50 becomes 75, 14 becomes 21 and 7 becomes 11 (10.5 rounded up), as the
        // button below shows.
        QRect expected = ToQRect(ui::DluToPixels(control.rect));
        QWidget& widget = WidgetOf(*window);
        if (control.kind == ui::Kind::ComboBox) {
            // The template height includes the drop-down list.
            EXPECT_EQ(widget.geometry().topLeft(), expected.topLeft());
            EXPECT_EQ(widget.width(), expected.width());
            EXPECT_LE(widget.height(), expected.height());
        } else {
            EXPECT_EQ(widget.geometry(), expected) << control.id;
        }
        // Each control hangs directly on the page, those inside a group box too, so the geometries
        // are in page coordinates.
        EXPECT_EQ(widget.parentWidget(), &WidgetOf(shown.page)) << control.id;
    }
    // The rule itself: a 50 × 14 button at (7, 7).
    EXPECT_EQ(WidgetOf(*shown.page.FindControl(ui::IDOK)).geometry(), QRect(11, 11, 75, 21));
    EXPECT_NE(dynamic_cast<QPushButton*>(&WidgetOf(*shown.page.FindControl(ui::IDOK))), nullptr);
    EXPECT_NE(dynamic_cast<QGroupBox*>(&WidgetOf(*shown.page.FindControl(qtui_demo::kGroup))), nullptr);
    auto* radio = dynamic_cast<QRadioButton*>(&WidgetOf(*shown.page.FindControl(qtui_demo::kRadioBuild)));
    ASSERT_NE(radio, nullptr);
    // Qt would otherwise treat radio buttons with the same parent as one group, and here the
    // controls all have the page as their parent.
    EXPECT_FALSE(radio->autoExclusive());
}

// A window that makes its child in its own OnCreated, before the backend
// has its widget (the drawing control's view).
class WindowWithChildOfItsOwn : public ui::Window {
public:
    ui::Window child;

protected:
    void OnCreated() override { child.Create(this, {0, 0, 200, 100}, 7, ui::style::Child); }
};

// UX-3: such a child sits in its parent's widget, not in a window of its
// own hidden behind it.
TEST_F(ChildMadeFirst, SitsInItsParentsWidget) {
    WindowWithChildOfItsOwn window;
    // Creating the parent runs OnCreated, so the child window already exists when Show is called.
    ASSERT_TRUE(window.Create(nullptr, {20, 30, 420, 330}, 0, ui::style::Caption, "outer"));
    window.Show(ui::ShowCmd::Show);
    QWidget& child = WidgetOf(window.child);
    EXPECT_EQ(child.parentWidget(), &WidgetOf(window));
    EXPECT_FALSE(child.isWindow());
    EXPECT_EQ(child.geometry(), QRect(0, 0, 200, 100));
    EXPECT_TRUE(child.isVisible());
    window.Destroy();
}

// Window rectangles give edges, Qt's give sizes: {5, 5, 405, 305} is 400 × 300, and {2, 30, 398,
// 296} is 396 × 266, placed relative to the tab control.
TEST_F(QtUiTest, TabPagesLieBelowTheBar) {
    ui::DialogTemplate tmpl{1, "", {300, 220}, {}, ui::style::Visible, {}};
    ShownPage shown(tmpl);
    ui::TabControl tabs;
    tabs.Create(&shown.page, {5, 5, 405, 305}, 50);
    tabs.InsertItem(-1, "墙身");
    tabs.InsertItem(-1, "荷载");
    ui::Window page;
    page.Create(&tabs, {2, 30, 398, 296}, 0);

    auto& container = dynamic_cast<ui::qt::TabContainer&>(WidgetOf(tabs));
    EXPECT_EQ(container.geometry(), QRect(5, 5, 400, 300));
    EXPECT_EQ(container.Bar()->geometry(), QRect(0, 0, 400, ui::qt::TabContainer::kBarHeight));
    QWidget& pageWidget = WidgetOf(page);
    EXPECT_EQ(pageWidget.parentWidget(), &container);
    EXPECT_EQ(pageWidget.geometry(), QRect(2, 30, 396, 266));
    // bottom() is the bar's last row of pixels, hence the + 1. The page at y = 30 may touch the
    // bar but not overlap it.
    EXPECT_GE(pageWidget.y(), container.Bar()->geometry().bottom() + 1);
    EXPECT_EQ(container.Bar()->count(), 2);
}

TEST_F(QtUiTest, GroupBoxStaysBelowTheControlsInItsFrame) {
    // The check box comes first in the template, the group box around it later.
    ui::DialogTemplate tmpl{1, "", {200, 100}, {}, ui::style::Visible,
                            {{10, ui::Kind::CheckBox, "考虑", {20, 20, 60, 10}},
                             {11, ui::Kind::GroupBox, "组", {10, 10, 120, 60}}}};
    ShownPage shown(tmpl);
    QWidget& pageWidget = WidgetOf(shown.page);
    QWidget& check = WidgetOf(*shown.page.FindControl(10));
    const QPoint inside = check.geometry().center();
    // Both widgets are children of the page and overlap, so stacking alone decides which gets the
    // mouse; childAt returns the topmost one.
    EXPECT_EQ(pageWidget.childAt(inside), &check);

    qtui_test::NotificationLog log;
    log.Watch(shown.page, 10, ui::Notify::Clicked);
    // The click goes to whatever childAt finds, as a user's would. Sent straight to check, it
    // would arrive even with the group box on top.
    QTest::mouseClick(pageWidget.childAt(inside), Qt::LeftButton);
    EXPECT_EQ(log.Count(10, ui::Notify::Clicked), 1);
    EXPECT_EQ(static_cast<ui::Button*>(shown.page.FindControl(10))->GetCheck(), 1);
}

// By default a QLabel guesses the format and would take the tags as rich text, so it is set to
// plain text. A tooltip has no such setting, so its text is escaped instead.
TEST_F(QtUiTest, ModelTextsAreNeverMarkup) {
    ui::DialogTemplate tmpl{1, "", {200, 100}, {}, ui::style::Visible,
                            {{10, ui::Kind::Static, "<b>x</b>", {5, 5, 80, 10}},
                             {11, ui::Kind::PushButton, "<i>y</i>", {5, 20, 50, 14}}}};
    ShownPage shown(tmpl);
    auto& label = dynamic_cast<QLabel&>(WidgetOf(*shown.page.FindControl(10)));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), QStringLiteral("<b>x</b>"));
    shown.page.FindControl(11)->SetTooltip("<b>tip</b>");
    const QString tip = WidgetOf(*shown.page.FindControl(11)).toolTip();
    EXPECT_TRUE(tip.contains(QStringLiteral("&lt;b&gt;tip&lt;/b&gt;"))) << tip.toStdString();
}

TEST_F(QtUiTest, SymbolCodePointsShowAsLookAlikesAndTheModelKeepsThem) {
    // The literal is in two parts because a hex escape takes in all hex digits that follow:
    // joined, the last escape would swallow the first 0 of the number.
    const std::string zero = "\xEF\x9E\x80" "0.000";  // U+F780: the zero label
    ui::DialogTemplate tmpl{1, "", {200, 100}, {}, ui::style::Visible, {{10, ui::Kind::Static, zero, {5, 5, 80, 10}}}};
    ShownPage shown(tmpl);
    auto& label = dynamic_cast<QLabel&>(WidgetOf(*shown.page.FindControl(10)));
    EXPECT_EQ(label.text(), QStringLiteral("±0.000"));
    // The substitute is for display only; GetText still returns the original bytes.
    EXPECT_EQ(shown.page.FindControl(10)->GetText(), zero);
}

// A button whose click destroys its own window: the widget is deleted only
// after its signal has returned.
TEST_F(QtUiTest, AButtonThatDestroysItsOwnWindowIsDeletedLater) {
    ui::Window host;
    host.Create(nullptr, {50, 50, 250, 150}, 0, ui::style::Caption, "临时");
    ui::Button close;
    close.Create(&host, {10, 10, 90, 40}, 7, 0, "关闭");
    // The handler runs inside the button's own click, so deleting the widgets at this point would
    // free an object whose code is still running.
    host.OnCommand(7, [&] { host.Destroy(); });
    // A QPointer turns null when its widget is deleted, so it can be asked later without touching
    // a dead object.
    QPointer<QWidget> button = &WidgetOf(close);
    QPointer<QWidget> window = &WidgetOf(host);
    QTest::mouseClick(button.data(), Qt::LeftButton);
    EXPECT_FALSE(host.IsCreated());
    EXPECT_FALSE(window.isNull());  // still alive until the loop deletes it
    EXPECT_TRUE(qtui_test::PumpUntil([&] {
        // Plain event processing can leave deferred deletions pending, so the condition sends them
        // itself at each try.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull() && button.isNull();
    }));
}

}  // namespace
