// One widget class per model kind, the user signals that reach the model,
// and the model state shown on the widgets.

#include "widgets.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "backend.h"
#include "controls.h"
#include "gl_view_widget.h"
#include "report_view.h"
#include "skin_widget.h"
#include "table_view.h"
#include "text.h"
#include "ui/controls.h"
#include "ui/painter.h"
#include "ui/user_input.h"

namespace ui::qt {
namespace {

// Builds the Qt widget for a model window and keeps the two in step. MakeWidget picks and creates
// the widget, connects its user signals, and has ShowState bring over the model's state; later
// changes come in one at a time through ShowChange. In the other direction a signal handler passes
// the window's handle and an action to the backend's UserAction, and the action calls UserInput on
// the model. ShowChange blocks the widget's signals while it writes, so that a model change does
// not come back as user input; inner objects with signals of their own need their own blockers.
Qt::WindowFlags TopLevelFlags(const Window& window) {
    const unsigned s = window.GetStyle();
    Qt::WindowFlags flags = Qt::Dialog;
    // A popup counts as a tool window only when it is topmost as well; a popup without that style
    // stays a dialog.
    if (s & style::ToolWindow || (s & style::Popup && s & style::TopMost)) flags = Qt::Tool;
    if (s & style::TopMost) flags |= Qt::WindowStaysOnTopHint;
    // Without a caption there is no title bar to hold buttons, so the system menu and sizable
    // styles have no effect here. The stay-on-top hint set above is kept.
    if (!(s & style::Caption)) return flags | Qt::FramelessWindowHint;
    // CustomizeWindowHint switches off Qt's default title bar controls, so the close and maximize
    // buttons appear only where the styles below ask for them.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (s & style::SysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (s & style::Sizable) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Gives a null pixmap when no image has this name or its bytes cannot be decoded; the callers then
// show an empty picture.
QPixmap ImagePixmap(const std::string& name) {
    QPixmap pixmap;
    if (auto bytes = ui::FindImage(name)) pixmap.loadFromData(bytes->data(), static_cast<uint>(bytes->size()));
    return pixmap;
}

// ---- text ----

void ShowText(Window& window, QWidget& widget) {
    // An owner-drawn button's face is its owner's to paint: its caption
    // only names it.
    const bool ownerDrawn = window.GetKind() == Kind::PushButton && window.HasStyle(style::OwnerDraw);
    const std::string text = ownerDrawn ? std::string() : window.GetText();
    switch (window.GetKind()) {
        case Kind::Window:
        case Kind::Dialog:
            // A window or dialog embedded as a child has no title bar, so its text is shown
            // nowhere.
            if (widget.isWindow() && widget.windowTitle() != DisplayText(text)) widget.setWindowTitle(DisplayText(text));
            break;
        case Kind::Static: {
            auto& label = static_cast<QLabel&>(widget);
            // A label holds either a text or a picture, and setting the text would drop the
            // picture. ShowContent calls back here once the image name is empty.
            if (static_cast<Static&>(window).GetImage().empty() && label.text() != DisplayText(text))
                label.setText(DisplayText(text));
            break;
        }
        case Kind::GroupBox: {
            auto& box = static_cast<QGroupBox&>(widget);
            if (box.title() != DisplayText(text)) box.setTitle(DisplayText(text));
            break;
        }
        case Kind::PushButton:
        case Kind::CheckBox:
        case Kind::Radio: {
            auto& button = static_cast<QAbstractButton&>(widget);
            if (button.text() != DisplayText(text)) button.setText(DisplayText(text));
            break;
        }
        case Kind::Edit:
            if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
                // ToQt, not DisplayText: what stands in an edit field is sent back to the model,
                // and look-alike characters would replace the real symbols there. Equal text is
                // left alone because setText moves the cursor to the end and clears the undo
                // history, which would disturb someone typing.
                if (line->text() != ToQt(text)) line->setText(ToQt(text));
            } else if (auto* multi = qobject_cast<QPlainTextEdit*>(&widget)) {
                if (multi->toPlainText() != ToQt(text)) multi->setPlainText(ToQt(text));
            }
            break;
        case Kind::ComboBox: {
            auto& combo = static_cast<QComboBox&>(widget);
            // A combo that is not editable shows its selected item, so the window text is not used
            // for it.
            if (combo.isEditable() && combo.currentText() != ToQt(text)) {
                // The line edit is an object of its own, which the blocker ShowChange puts on the
                // combo does not cover.
                QSignalBlocker blockEdit(combo.lineEdit());
                combo.setEditText(ToQt(text));
            }
            break;
        }
        default: break;
    }
}

// ---- content ----

void ShowCombo(ComboBox& model, QComboBox& combo) {
    // Items are compared as displayed and the list is rebuilt only on a difference, since clearing
    // it also loses the current item and the edit text.
    bool same = combo.count() == model.GetCount();
    for (int i = 0; same && i < model.GetCount(); ++i) same = combo.itemText(i) == DisplayText(model.GetLBText(i));
    if (!same) {
        combo.clear();
        for (int i = 0; i < model.GetCount(); ++i) combo.addItem(DisplayText(model.GetLBText(i)));
    }
    // Set after the items, because filling an empty combo can make Qt pick a current item by
    // itself. An index of -1 leaves nothing selected.
    if (combo.currentIndex() != model.GetCurSel()) combo.setCurrentIndex(model.GetCurSel());
    // The text comes last: a change of the current index overwrites the edit field, and typed text
    // need not match an item.
    if (model.IsEditable()) {
        QSignalBlocker blockEdit(combo.lineEdit());
        if (combo.currentText() != ToQt(model.GetText())) combo.setEditText(ToQt(model.GetText()));
    }
}

void ShowList(ListView& model, QTableWidget& table) {
    // The selection model emits signals of its own, apart from those of the table that ShowChange
    // blocks.
    QSignalBlocker blockSelection(table.selectionModel());
    // Rows as high as a list view's: the text and a pixel above and below,
    // so a short list keeps its rows clear of its scroll bar.
    const int rowHeight = table.fontMetrics().height() + 2;
    QHeaderView* rowsHeader = table.verticalHeader();
    if (rowsHeader->defaultSectionSize() != rowHeight) {
        rowsHeader->setMinimumSectionSize(rowHeight);
        rowsHeader->setDefaultSectionSize(rowHeight);
    }
    const int columns = model.GetColumnCount();
    if (table.columnCount() != columns) table.setColumnCount(columns);
    for (int c = 0; c < columns; ++c) {
        const ListView::Column& column = model.GetColumn(c);
        QTableWidgetItem* header = table.horizontalHeaderItem(c);
        if (!header || header->text() != DisplayText(column.title))
            table.setHorizontalHeaderItem(c, new QTableWidgetItem(DisplayText(column.title)));
        // The model's width wins: a width the user dragged is not reported to the model and is set
        // back the next time the content is shown.
        if (table.columnWidth(c) != column.width) table.setColumnWidth(c, column.width);
    }
    if (table.rowCount() != model.GetItemCount()) table.setRowCount(model.GetItemCount());
    for (int r = 0; r < model.GetItemCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QString text = DisplayText(model.GetItemText(r, c));
            QTableWidgetItem* item = table.item(r, c);
            // Rows and columns that have just been added have no items yet. Existing items are
            // kept and only their text is changed.
            if (!item) {
                item = new QTableWidgetItem(text);  // owned by the table
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                table.setItem(r, c, item);
            } else if (item->text() != text) {
                item->setText(text);
            }
        }
    }
    const int selected = model.GetSelectedRow();
    if (selected < 0) {
        // Qt keeps the current cell apart from the selection, so both are checked and both are
        // cleared when the model has no selected row.
        if (!table.selectedItems().isEmpty() || table.currentRow() >= 0) {
            table.clearSelection();
            table.setCurrentCell(-1, -1);
        }
    } else if (table.currentRow() != selected || table.selectedItems().isEmpty()) {
        // Reached also when the current row is already right but nothing is selected in it.
        table.selectRow(selected);
    }
}

void ShowTabs(TabControl& model, TabContainer& container) {
    QTabBar& bar = *container.Bar();
    // The handler in MakeChild listens to the bar, not to the container that ShowChange blocks.
    // Without this, removing and adding tabs would reach the model as the user's choice of a tab.
    QSignalBlocker blockBar(&bar);
    bool same = bar.count() == model.GetItemCount();
    for (int i = 0; same && i < model.GetItemCount(); ++i) same = bar.tabText(i) == DisplayText(model.GetItemText(i));
    if (!same) {
        while (bar.count() > 0) bar.removeTab(bar.count() - 1);
        for (int i = 0; i < model.GetItemCount(); ++i) bar.addTab(DisplayText(model.GetItemText(i)));
    }
    // Follows the rebuild, during which Qt moves the current index by itself.
    if (bar.currentIndex() != model.GetCurSel()) bar.setCurrentIndex(model.GetCurSel());
    const QString sheet = model.GetMinTabWidth() > 0
                              ? QStringLiteral("QTabBar::tab { min-width: %1px; }").arg(model.GetMinTabWidth())
                              : QString();
    // Setting a style sheet makes Qt work out the bar's style again, so it is done only for a new
    // width. A width of 0 or less means no sheet and Qt's own tab size.
    if (bar.styleSheet() != sheet) bar.setStyleSheet(sheet);
}

// The bar and its text are worked out separately. With a range of 0 to 200, position 50 fills a
// quarter and reads 25%; position 250 fills the bar at 200 but reads 125%. A range of 5 to 5 is
// shown as 0 to 1 at 0, without text, even if the model has a bar text.
void ShowProgress(ProgressBar& model, QProgressBar& bar) {
    int lower = 0;
    int upper = 0;
    model.GetRange(lower, upper);
    const int pos = model.GetPos();
    const std::string barText = model.GetBarText();
    // An empty range draws nothing (Qt's own empty range would animate);
    // Qt ignores values outside the range, the text does not.
    const bool empty = lower >= upper;
    const int shownLower = empty ? 0 : lower;
    const int shownUpper = empty ? 1 : upper;
    const int shownPos = empty ? 0 : std::clamp(pos, lower, upper);
    QString text;
    if (empty) {
        text.clear();
    } else if (barText.empty()) {
        const double fraction = static_cast<double>(pos - lower) / static_cast<double>(upper - lower);
        // The cast cuts off the fraction: 2 of 3 reads 66%.
        text = QString::number(static_cast<int>(fraction * 100)) + QLatin1Char('%');
    } else {
        text = DisplayText(barText);
    }
    // The range goes before the value, because setValue ignores a value outside the range in force
    // and setRange resets the bar when its old value no longer fits.
    if (bar.minimum() != shownLower || bar.maximum() != shownUpper) bar.setRange(shownLower, shownUpper);
    if (bar.value() != shownPos) bar.setValue(shownPos);
    static_cast<ModelProgressBar&>(bar).SetShownText(text);
}

void ShowContent(Window& window, QWidget& widget) {
    // The casts here and in the other Show functions are unchecked and rely on MakeChild creating
    // the matching widget class for each kind. Change a class there and the casts have to follow.
    switch (window.GetKind()) {
        case Kind::Static: {
            auto& label = static_cast<QLabel&>(widget);
            const std::string& image = static_cast<Static&>(window).GetImage();
            if (image.empty()) {
                // The picture is removed before the text is set, since removing it afterwards
                // would clear the label's new text.
                if (!label.pixmap().isNull()) label.setPixmap({});
                ShowText(window, widget);
            } else {
                label.setPixmap(ImagePixmap(image));
            }
            break;
        }
        case Kind::PushButton: {
            auto& button = static_cast<QPushButton&>(widget);
            const std::string& image = static_cast<Button&>(window).GetImage();
            button.setIcon(image.empty() ? QIcon() : QIcon(ImagePixmap(image)));
            // The icon fills the button at its present size. ShowState applies the geometry before
            // the content, so a new button already has the model's size here.
            if (!image.empty()) button.setIconSize(button.size());
            break;
        }
        case Kind::CheckBox:
        case Kind::Radio: {
            auto& button = static_cast<QAbstractButton&>(widget);
            // Any check state other than 0 is shown as checked.
            const bool checked = static_cast<Button&>(window).GetCheck() != 0;
            if (button.isChecked() != checked) button.setChecked(checked);
            break;
        }
        case Kind::ComboBox: ShowCombo(static_cast<ComboBox&>(window), static_cast<QComboBox&>(widget)); break;
        case Kind::ListView: ShowList(static_cast<ListView&>(window), static_cast<QTableWidget&>(widget)); break;
        case Kind::TabControl: ShowTabs(static_cast<TabControl&>(window), static_cast<TabContainer&>(widget)); break;
        case Kind::ProgressBar:
            ShowProgress(static_cast<ProgressBar&>(window), static_cast<QProgressBar&>(widget));
            break;
        case Kind::RichText: static_cast<ReportView&>(widget).ShowModel(static_cast<RichText&>(window)); break;
        case Kind::PaintedView:
        // Nothing is copied into these widgets; a repaint is enough to show the new content.
        case Kind::GLView: widget.update(); break;
        case Kind::TableView: static_cast<TableWidget&>(widget).ShowContent(); break;
        default: break;
    }
}

// ---- style, geometry, visibility ----

void ShowStyle(Window& window, QWidget& widget) {
    // Only styles that are applied to an existing widget appear below. MakeChild reads MultiLine,
    // Editable and Vertical once, because they decide which widget is built or how it is set up.
    const bool readOnly = window.HasStyle(style::ReadOnly);
    switch (window.GetKind()) {
        case Kind::Edit:
            if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
                if (line->isReadOnly() != readOnly) line->setReadOnly(readOnly);
            } else if (auto* multi = qobject_cast<QPlainTextEdit*>(&widget)) {
                if (multi->isReadOnly() != readOnly) multi->setReadOnly(readOnly);
            }
            break;
        case Kind::RichText: static_cast<ReportView&>(widget).ShowModel(static_cast<RichText&>(window)); break;
        case Kind::PushButton: {
            auto& button = static_cast<QPushButton&>(widget);
            const bool isDefault = window.HasStyle(style::Default);
            if (button.isDefault() != isDefault) button.setDefault(isDefault);
            break;
        }
        case Kind::Static: {
            // Containers and painted views paint the border themselves;
            // the other widgets have frames of their own.
            auto& label = static_cast<QLabel&>(widget);
            const QFrame::Shape shape = BorderWidth(window) ? QFrame::Box : QFrame::NoFrame;
            if (label.frameShape() != shape) label.setFrameShape(shape);
            break;
        }
        case Kind::ListView: {
            auto& table = static_cast<QTableWidget&>(widget);
            table.horizontalHeader()->setVisible(!window.HasStyle(style::NoHeader));
            table.setShowGrid(window.HasStyle(style::GridLines));
            break;
        }
        default: break;
    }
}

void ShowGeometry(Window& window, QWidget& widget) {
    const Rect r = window.GetRect();
    int height = std::max(0, r.Height());
    // A combo's rectangle includes its drop-down list; the box itself is
    // one line high.
    if (window.GetKind() == Kind::ComboBox) height = std::min(height, widget.sizeHint().height());
    // A child's rectangle is in its parent's client coordinates, which
    // start inside the parent's border.
    const Window* parent = widget.isWindow() ? nullptr : window.GetParent();
    // With a parent border of 1, a child at left 10 is placed at 11. A top-level widget gets no
    // such offset.
    const int border = parent ? BorderWidth(*parent) : 0;
    const QRect target(r.left + border, r.top + border, std::max(0, r.Width()), height);
    if (widget.geometry() != target) widget.setGeometry(target);
}

void ShowVisibility(Window& window, QWidget& widget) {
    if (!widget.isWindow()) {
        // isHidden tells the child's own state, whereas isVisible is also false while a parent is
        // hidden. The two sides are opposites, so equal values mean that widget and model
        // disagree.
        if (window.IsVisible() == widget.isHidden()) widget.setVisible(window.IsVisible());
        return;
    }
    // Skin windows are modal to their owner's window only.
    const Qt::WindowModality modality = IsSkinHost(window) ? Qt::WindowModal : Qt::ApplicationModal;
    // Qt applies a new modality only when the window is next shown, so it is set while the widget
    // is hidden and before the switch below shows it.
    if (window.GetKind() == Kind::Dialog && static_cast<Dialog&>(window).IsRunningModal() &&
        widget.windowModality() != modality && !widget.isVisible())
        widget.setWindowModality(modality);
    switch (window.GetShowState()) {
        case ShowCmd::Hide:
            if (widget.isVisible()) widget.hide();
            break;
        case ShowCmd::Show:
            // A window coming back from minimized or maximized needs showNormal, since show would
            // leave it in that state.
            if (widget.isMinimized() || widget.isMaximized())
                widget.showNormal();
            else if (!widget.isVisible())
                widget.show();
            break;
        case ShowCmd::Minimized:
            if (!widget.isMinimized()) widget.showMinimized();
            break;
        case ShowCmd::Maximized:
            if (!widget.isMaximized()) widget.showMaximized();
            break;
    }
}

// ---- creation ----

QWidget* MakeTopLevel(QtBackend& backend, Window& window) {
    QWidget* owner = backend.OwnerWidget(window.GetOwner());
    auto* dialog = new TopLevelWidget(backend, window.Handle(), owner, TopLevelFlags(window));
    return dialog;
}

// The handlers keep the backend and the window's handle rather than a reference to the window, so
// the backend looks up the window for each action. The widget is also the context object of its
// connections, which ends them when it is destroyed. Values such as the typed text are captured by
// reference in the inner actions, so UserAction has to run an action before it returns.
QWidget* MakeChild(QtBackend& backend, Window& window, QWidget* parent) {
    const WindowHandle handle = window.Handle();
    QtBackend* b = &backend;
    switch (window.GetKind()) {
        case Kind::Window:
        case Kind::Dialog: return new ContainerWidget(handle, parent);
        case Kind::Static: {
            auto* label = new QLabel(parent);
            // Without this Qt would guess the format, and a caption that looks like HTML would be
            // rendered instead of shown literally.
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case Kind::GroupBox: {
            auto* box = new QGroupBox(parent);
            box->lower();  // controls inside its frame are siblings above it
            // The caption sits on the frame's top line, as a dialog's group
            // box draws it, so the controls placed below the caption lie
            // inside the frame.
            box->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
                                              " margin-top: 0.5em; }"
                                              "QGroupBox::title { subcontrol-origin: margin; left: 6px;"
                                              " padding: 0px 2px; }"));
            return box;
        }
        case Kind::PushButton: {
            auto* button = new QPushButton(parent);
            // Otherwise Qt lets a focused button in a dialog take over as the default one; here
            // the Default style alone decides, through ShowStyle.
            button->setAutoDefault(false);
            // An owner-drawn face is painted by its owner, or not at all.
            button->setFlat(window.HasStyle(style::OwnerDraw));
            QObject::connect(button, &QPushButton::clicked, button,
                             [b, handle] { b->UserAction(handle, [](Window& w) { UserInput::Click(w); }); });
            return button;
        }
        case Kind::CheckBox:
        case Kind::Radio: {
            QAbstractButton* button = nullptr;
            if (window.GetKind() == Kind::CheckBox) {
                button = new ModelCheckBox(parent);
            } else {
                auto* radio = new ModelRadioButton(parent);
                radio->setAutoExclusive(false);  // the model's group rule decides
                button = radio;
            }
            button->setCheckable(true);
            // clicked is emitted for a user's click but not by setChecked, which ShowContent uses;
            // toggled would report both.
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [b, handle] { b->UserAction(handle, [](Window& w) { UserInput::Click(w); }); });
            return button;
        }
        case Kind::Edit:
            if (window.HasStyle(style::MultiLine)) {
                auto* edit = new QPlainTextEdit(parent);
                // A multi-line edit has no signal for user edits alone: textChanged is emitted by
                // setPlainText too. Only the blocker in ShowChange keeps model text from coming
                // back as typed text, so such writes have to go through there.
                QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [b, handle, edit] {
                    const std::string text = FromQt(edit->toPlainText());
                    b->UserAction(handle, [&text](Window& w) { UserInput::EnterText(w, text); });
                });
                return edit;
            } else {
                auto* edit = new QLineEdit(parent);
                // textEdited is not emitted by setText, so only typing arrives here.
                QObject::connect(edit, &QLineEdit::textEdited, edit, [b, handle](const QString& text) {
                    const std::string typed = FromQt(text);
                    b->UserAction(handle, [&typed](Window& w) { UserInput::EnterText(w, typed); });
                });
                return edit;
            }
        case Kind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(window.HasStyle(style::Editable));
            // Enter in the edit field must not add an item, or the list would no longer match the
            // model's.
            combo->setInsertPolicy(QComboBox::NoInsert);
            // activated is emitted only for the user's choice, even when the same item is chosen
            // again.
            QObject::connect(combo, &QComboBox::activated, combo, [b, handle](int index) {
                b->UserAction(handle, [index](Window& w) { UserInput::Select(w, index); });
            });
            // The line edit exists only in an editable combo and is null otherwise.
            if (QLineEdit* edit = combo->lineEdit())
                QObject::connect(edit, &QLineEdit::textEdited, combo, [b, handle](const QString& text) {
                    const std::string typed = FromQt(text);
                    b->UserAction(handle, [&typed](Window& w) { UserInput::EnterText(w, typed); });
                });
            return combo;
        }
        case Kind::ListView: {
            auto* table = new QTableWidget(parent);
            table->setSelectionBehavior(QAbstractItemView::SelectRows);
            table->setSelectionMode(QAbstractItemView::SingleSelection);
            table->setEditTriggers(QAbstractItemView::NoEditTriggers);
            table->verticalHeader()->setVisible(false);
            table->horizontalHeader()->setHighlightSections(false);
            table->setWordWrap(false);
            QObject::connect(table, &QTableWidget::itemSelectionChanged, table, [b, handle, table] {
                const QList<QTableWidgetItem*> selected = table->selectedItems();
                // Losing the selection is not passed on, so the model keeps its selected row.
                if (selected.isEmpty()) return;
                const int row = selected.front()->row();
                b->UserAction(handle, [row](Window& w) {
                    // The row is compared inside the action, against the model's state at that
                    // time, so a row that is already selected is not selected twice.
                    if (static_cast<ListView&>(w).GetSelectedRow() != row) UserInput::Select(w, row);
                });
            });
            return table;
        }
        case Kind::TabControl: {
            auto* container = new TabContainer(parent);
            QObject::connect(container->Bar(), &QTabBar::currentChanged, container, [b, handle](int index) {
                // Qt reports -1 when the last tab is gone, which is no choice by the user.
                if (index < 0) return;
                b->UserAction(handle, [index](Window& w) { UserInput::Select(w, index); });
            });
            return container;
        }
        case Kind::ProgressBar: {
            auto* bar = new ModelProgressBar(parent);
            bar->setTextVisible(true);
            bar->setAlignment(Qt::AlignCenter);
            return bar;
        }
        case Kind::ScrollBar: {
            auto* bar = new QScrollBar(window.HasStyle(style::Vertical) ? Qt::Vertical : Qt::Horizontal, parent);
            bar->setRange(-1, 1);  // the model keeps no position: the arrows are line steps
            bar->setValue(0);
            QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [b, handle, bar](int action) {
                // actionTriggered comes after the slider position has moved but before the value
                // follows. Putting the position back to 0 cancels the move, so there is always
                // room for a step either way. It comes before the tests below so that ignored
                // actions are undone too.
                bar->setSliderPosition(0);
                ScrollCode code;
                // A page step counts as one line, and a horizontal bar uses the same two codes.
                // Dragging and jumps to either end send nothing.
                if (action == QAbstractSlider::SliderSingleStepAdd || action == QAbstractSlider::SliderPageStepAdd)
                    code = ScrollCode::LineDown;
                else if (action == QAbstractSlider::SliderSingleStepSub || action == QAbstractSlider::SliderPageStepSub)
                    code = ScrollCode::LineUp;
                else
                    return;
                b->UserAction(handle, [code](Window& w) { UserInput::Scroll(w, code); });
            });
            return bar;
        }
        case Kind::RichText: {
            auto* view = new ReportView(parent);
            QObject::connect(view, &QTextEdit::textChanged, view, [b, handle, view] {
                // The text of a read-only view changes only through the program, so it is not user
                // input.
                if (view->isReadOnly()) return;
                const std::string text = view->TakeUserText();
                b->UserAction(handle, [&text](Window& w) { UserInput::EnterText(w, text); });
            });
            return view;
        }
        case Kind::PaintedView: return new PaintedWidget(backend, handle, parent);
        case Kind::GLView: return new GLViewWidget(backend, handle, parent);
        case Kind::TableView: return new TableWidget(backend, handle, parent);
    }
    // A kind the switch does not handle still gets a plain widget, because MakeWidget uses the
    // result without a null check.
    return new QWidget(parent);
}

}  // namespace

// Only a window or dialog without a parent becomes top-level, and only then can it be a skin host;
// a control without a parent still goes through MakeChild. The widget is returned with its state
// applied and may already be visible.
QWidget* MakeWidget(QtBackend& backend, Window& window, QWidget* parent) {
    const bool topLevel = !parent && (window.GetKind() == Kind::Dialog || window.GetKind() == Kind::Window);
    QWidget* widget = nullptr;
    if (topLevel && IsSkinHost(window)) widget = MakeSkinWidget(backend, window);
    else widget = topLevel ? MakeTopLevel(backend, window) : MakeChild(backend, window, parent);
    ShowState(window, *widget);
    return widget;
}

void ShowChange(Window& window, QWidget& widget, Change change) {
    // This covers the widget itself and ends with the call; its children and models still emit
    // their signals.
    QSignalBlocker block(&widget);
    switch (change) {
        case Change::Text: ShowText(window, widget); break;
        case Change::Geometry: ShowGeometry(window, widget); break;
        case Change::Visibility: ShowVisibility(window, widget); break;
        case Change::Enabled:
            // The attribute means disabled, so equal values show that widget and model disagree.
            if (widget.testAttribute(Qt::WA_Disabled) == window.IsEnabled()) widget.setEnabled(window.IsEnabled());
            break;
        case Change::Focus:
            // Focus is only given here, never taken away: a window that loses it in the model
            // leaves the widget as it is.
            if (window.HasFocus() && !widget.hasFocus()) widget.setFocus();
            break;
        case Change::Style: ShowStyle(window, widget); break;
        case Change::Parent: break;  // the backend moves the widget
        case Change::Content: ShowContent(window, widget); break;
        case Change::Shape:
            if (window.GetKind() == Kind::TableView) static_cast<TableWidget&>(widget).ShowShape();
            break;
        case Change::Invalidated: widget.update(); break;
        case Change::Tooltip:
            if (widget.toolTip() != PlainToolTip(window.GetTooltip())) widget.setToolTip(PlainToolTip(window.GetTooltip()));
            break;
    }
}

void ShowState(Window& window, QWidget& widget) {
    // Painted views and tables hold no state of their own: they read the
    // model whenever they paint.
    const bool holdsContent = window.GetKind() != Kind::PaintedView && window.GetKind() != Kind::TableView;
    // The order matters. Geometry precedes content, which sizes button icons from it, and
    // visibility comes last so that a window appears with its state in place. Focus is not part of
    // this and needs a change of its own.
    for (Change change : {Change::Text, Change::Geometry, Change::Enabled, Change::Style, Change::Content,
                          Change::Tooltip, Change::Visibility})
        if (change != Change::Content || holdsContent) ShowChange(window, widget, change);
}

}  // namespace ui::qt
