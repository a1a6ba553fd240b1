// Model and widgets in step both ways: a user action gives exactly one
// notification, a programmatic change none.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include "controls.h"
#include "qtui_test_support.h"
#include "ui/controls.h"

namespace {

using qtui_test::NotificationLog;
using qtui_test::QtUiTest;
using qtui_test::ShownPage;
using qtui_test::WidgetAs;
using qtui_test::WidgetOf;
using ui::Notify;

// The ids run on from 10 without gaps and have to stay distinct, because both FindControl and the
// notification log tell controls apart by them.
enum { kCheck = 10, kRadioA1, kRadioA2, kRadioB1, kRadioB2, kEdit, kCombo, kList, kTabs, kScroll, kButton, kOwnerDrawn };

// Positions and sizes are in dialog units. The Group style on kRadioA1 and kRadioB1 starts a new
// radio group; the radio that follows each one lacks the style and joins it.
const ui::DialogTemplate kTemplate{
    1, "", {300, 200}, {}, ui::style::Visible,
    {{kCheck, ui::Kind::CheckBox, "考虑波浪力", {5, 5, 80, 10}},
     {kRadioA1, ui::Kind::Radio, "施工期", {5, 20, 50, 10}, ui::style::Group},
     {kRadioA2, ui::Kind::Radio, "使用期", {60, 20, 50, 10}},
     {kRadioB1, ui::Kind::Radio, "高水位", {5, 35, 50, 10}, ui::style::Group},
     {kRadioB2, ui::Kind::Radio, "低水位", {60, 35, 50, 10}},
     {kEdit, ui::Kind::Edit, "", {5, 50, 80, 12}},
     {kCombo, ui::Kind::ComboBox, "", {5, 66, 80, 60}},
     {kList, ui::Kind::ListView, "", {120, 5, 100, 60}},
     {kTabs, ui::Kind::TabControl, "", {120, 70, 150, 60}},
     {kScroll, ui::Kind::ScrollBar, "", {280, 5, 10, 60}, ui::style::Vertical},
     {kButton, ui::Kind::PushButton, "计算", {5, 140, 40, 14}},
     {kOwnerDrawn, ui::Kind::PushButton, "BMP", {50, 140, 6, 6}, ui::style::OwnerDraw}}};

class SyncTest : public QtUiTest {
protected:
    ShownPage shown{kTemplate};
    NotificationLog log;
    // The lookup result is dereferenced unchecked, so the id must belong to a control in
    // kTemplate.
    ui::Window& Item(int id) { return *shown.page.FindControl(id); }
    // The cast is unchecked too: use it only for ids whose template kind is a check box, radio or
    // push button.
    ui::Button& ButtonItem(int id) { return static_cast<ui::Button&>(Item(id)); }
};

TEST_F(SyncTest, CheckBoxClickAndSetCheck) {
    log.Watch(shown.page, kCheck, Notify::Clicked);
    auto& box = WidgetAs<QCheckBox>(Item(kCheck));
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(ButtonItem(kCheck).GetCheck(), 1);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(log.Count(kCheck, Notify::Clicked), 1);

    ButtonItem(kCheck).SetCheck(0);
    EXPECT_FALSE(box.isChecked());
    ButtonItem(kCheck).SetCheck(1);
    EXPECT_TRUE(box.isChecked());
    // Still the one entry from the mouse click: both SetCheck calls reached the widget without
    // producing a notification.
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST_F(SyncTest, TypingNotifiesPerKeyAndSetTextNever) {
    log.Watch(shown.page, kEdit, Notify::EditChanged);
    auto& edit = WidgetAs<QLineEdit>(Item(kEdit));
    QTest::keyClicks(&edit, "abc");
    EXPECT_EQ(Item(kEdit).GetText(), "abc");
    // Each of the three keys gives one notification. SetText afterwards changes the widget's text,
    // yet the total stays at 3.
    EXPECT_EQ(log.Count(kEdit, Notify::EditChanged), 3);

    Item(kEdit).SetText("墙高");
    EXPECT_EQ(edit.text(), QStringLiteral("墙高"));
    EXPECT_EQ(log.entries.size(), 3u);
}

// All four radios sit on one parent, where Qt's default exclusivity would make them a single group
// and the click on kRadioB1 would clear kRadioA2. Both staying checked shows that the template's
// groups decide.
TEST_F(SyncTest, RadioGroupsFollowTheTemplateGroupsNotTheParent) {
    log.Watch(shown.page, kRadioA2, Notify::Clicked);
    log.Watch(shown.page, kRadioB1, Notify::Clicked);
    QTest::mouseClick(&WidgetOf(Item(kRadioA2)), Qt::LeftButton);
    QTest::mouseClick(&WidgetOf(Item(kRadioB1)), Qt::LeftButton);
    EXPECT_EQ(ButtonItem(kRadioA2).GetCheck(), 1);
    EXPECT_EQ(ButtonItem(kRadioB1).GetCheck(), 1);
    EXPECT_TRUE(WidgetAs<QRadioButton>(Item(kRadioA2)).isChecked());
    EXPECT_TRUE(WidgetAs<QRadioButton>(Item(kRadioB1)).isChecked());

    // A click on the checked radio keeps it checked (the model's rule).
    QTest::mouseClick(&WidgetOf(Item(kRadioB1)), Qt::LeftButton);
    EXPECT_TRUE(WidgetAs<QRadioButton>(Item(kRadioB1)).isChecked());
    // Choosing kRadioA1 clears its partner kRadioA2 and leaves the other group alone.
    QTest::mouseClick(&WidgetOf(Item(kRadioA1)), Qt::LeftButton);
    EXPECT_FALSE(WidgetAs<QRadioButton>(Item(kRadioA2)).isChecked());
    EXPECT_TRUE(WidgetAs<QRadioButton>(Item(kRadioB1)).isChecked());
    EXPECT_EQ(log.Count(kRadioA2, Notify::Clicked), 1);
    // The second click on the already checked radio changed nothing but was still a click, so it
    // is counted: 2 here against 1 for kRadioA2.
    EXPECT_EQ(log.Count(kRadioB1, Notify::Clicked), 2);
}

TEST_F(SyncTest, ComboListAndTabSelections) {
    // Watching starts before the controls are filled, so the empty log further down proves that
    // adding items and setting the first selection notify nobody.
    for (int id : {kCombo, kList}) log.Watch(shown.page, id, Notify::SelectionChanged);
    log.Watch(shown.page, kTabs, Notify::TabSelChanged);
    auto& combo = static_cast<ui::ComboBox&>(Item(kCombo));
    for (const char* text : {"持久", "短暂", "偶然"}) combo.AddString(text);
    combo.SetCurSel(0);
    auto& list = static_cast<ui::ListView&>(Item(kList));
    list.InsertColumn(-1, "土层", 80);
    for (const char* text : {"块石", "中砂", "黏土"}) list.InsertItem(-1, text);
    auto& tabs = static_cast<ui::TabControl&>(Item(kTabs));
    for (const char* text : {"墙身", "基床"}) tabs.InsertItem(-1, text);
    tabs.SetCurSel(0);
    EXPECT_TRUE(log.entries.empty());

    auto& qcombo = WidgetAs<QComboBox>(Item(kCombo));
    EXPECT_EQ(qcombo.count(), 3);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex. Emitting it
    // directly stands in for that choice without opening the drop-down list.
    emit qcombo.activated(2);
    EXPECT_EQ(combo.GetCurSel(), 2);

    auto& table = WidgetAs<QTableWidget>(Item(kList));
    ASSERT_EQ(table.rowCount(), 3);
    // Item views receive mouse events on their viewport, so the click goes there, at the centre of
    // the cell in row 1, column 0.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualItemRect(table.item(1, 0)).center());
    EXPECT_EQ(list.GetSelectedRow(), 1);

    // The tab control's widget is a container, so the click must be sent to the bar inside it.
    QTabBar& bar = *WidgetAs<ui::qt::TabContainer>(Item(kTabs)).Bar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
    EXPECT_EQ(tabs.GetCurSel(), 1);
    // Three user actions, one each on combo, list and tabs, give three entries. The same total is
    // expected again after the three programmatic changes below.
    EXPECT_EQ(log.entries.size(), 3u);

    // Programmatic changes show and notify nobody.
    combo.SetCurSel(1);
    list.SetSelectedRow(2);
    tabs.SetCurSel(0);
    EXPECT_EQ(qcombo.currentIndex(), 1);
    EXPECT_EQ(table.currentRow(), 2);
    EXPECT_EQ(bar.currentIndex(), 0);
    EXPECT_EQ(log.entries.size(), 3u);
}

TEST_F(SyncTest, ScrollArrowsAreLineSteps) {
    std::vector<ui::ScrollCode> codes;
    // Collects the codes in order of arrival. triggerAction does what a click on an arrow does,
    // without needing the arrow's position, which depends on the style.
    shown.page.OnNotify(kScroll, Notify::Scroll, [&](const ui::Notification& n) { codes.push_back(n.scroll); });
    auto& bar = WidgetAs<QScrollBar>(Item(kScroll));
    EXPECT_EQ(bar.orientation(), Qt::Vertical);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    // Adding a step is a line down and subtracting one is a line up; the comparison checks the
    // order and that no further codes came in between.
    EXPECT_EQ(codes, (std::vector{ui::ScrollCode::LineDown, ui::ScrollCode::LineDown, ui::ScrollCode::LineUp}));
}

TEST_F(SyncTest, StateChangesReachTheWidget) {
    Item(kEdit).Enable(false);
    EXPECT_FALSE(WidgetOf(Item(kEdit)).isEnabled());
    Item(kCheck).Show(ui::ShowCmd::Hide);
    // isHidden reflects an explicit hide of this widget, whereas isVisible would also be false if
    // merely its parent were not shown.
    EXPECT_TRUE(WidgetOf(Item(kCheck)).isHidden());
    // The rectangle holds left, top, right and bottom, while QRect takes a position and a size: 51
    // − 1 = 50 wide and 22 − 2 = 20 high.
    Item(kCheck).Move({1, 2, 51, 22});
    EXPECT_EQ(WidgetOf(Item(kCheck)).geometry(), QRect(1, 2, 50, 20));
    Item(kCheck).SetText("新文字");
    EXPECT_EQ(WidgetAs<QCheckBox>(Item(kCheck)).text(), QStringLiteral("新文字"));
    static_cast<ui::Edit&>(Item(kEdit)).SetReadOnly(true);
    EXPECT_TRUE(WidgetAs<QLineEdit>(Item(kEdit)).isReadOnly());
}

// An owner-drawn button's caption names it; its face, caption or frame, is
// not painted.
TEST_F(SyncTest, OwnerDrawnButtonsShowNoCaption) {
    // The ordinary button is the counterpart: it shows its caption and is not flat, so the empty
    // text below is due to the OwnerDraw style alone.
    EXPECT_EQ(WidgetAs<QPushButton>(Item(kButton)).text(), QStringLiteral("计算"));
    EXPECT_FALSE(WidgetAs<QPushButton>(Item(kButton)).isFlat());
    EXPECT_EQ(WidgetAs<QPushButton>(Item(kOwnerDrawn)).text(), QString());
    EXPECT_TRUE(WidgetAs<QPushButton>(Item(kOwnerDrawn)).isFlat());
    // A later caption change must be kept in the model, where GetText finds it, and still not
    // reach the widget's face.
    Item(kOwnerDrawn).SetText("BMP2");
    EXPECT_EQ(WidgetAs<QPushButton>(Item(kOwnerDrawn)).text(), QString());
    EXPECT_EQ(Item(kOwnerDrawn).GetText(), "BMP2");
}

}  // namespace
