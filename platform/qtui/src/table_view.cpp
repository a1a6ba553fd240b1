// The table view over a ui::TableSource.

#include "table_view.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

#include "backend.h"
#include "text.h"
#include "ui/user_input.h"

namespace ui::qt {
namespace {

// Shows a TableSource as a Qt table. The model keeps no copy of the cells: it asks the source at
// each call, adding 1 to Qt's row and column because the source counts from 1. Edits go the other
// way: the delegate calls setData with a role that names the act, the model passes it to UserInput
// inside QtBackend::UserAction, and the cell is read again. The widget takes its sizes from the
// source and lays a second view over the leftmost columns; both share model, selection and
// delegate, and so show one state.
constexpr int kButtonWidth = 18;
// Room around a header caption inside its section.
constexpr int kCaptionPaddingX = 8;
constexpr int kCaptionPaddingY = 6;

}  // namespace

TableModel::TableModel(QtBackend& backend, WindowHandle view, QObject* parent)
    : QAbstractTableModel(parent), backend_(backend), view_(view) {}

// Looked up at each call and not kept. It is null once the view is gone, so callers have to test
// it.
TableSource* TableModel::Source() const {
    // dynamic_cast: while the view object is being destroyed (its window
    // ends in ~Window) it is no TableView any more, and has no source.
    auto* view = dynamic_cast<TableView*>(view_.Resolve());
    return view ? view->GetSource() : nullptr;
}

int TableModel::rowCount(const QModelIndex& parent) const {
    TableSource* source = Source();
    return parent.isValid() || !source ? 0 : std::max(0, source->RowCount());
}

int TableModel::columnCount(const QModelIndex& parent) const {
    TableSource* source = Source();
    return parent.isValid() || !source ? 0 : std::max(0, source->ColumnCount());
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    TableSource* source = Source();
    if (!source || !index.isValid()) return {};
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    switch (role) {
        case Qt::DisplayRole: return GridDisplayText(source->CellText(row, column));
        case kRichTextRole: return GridRichText(source->CellText(row, column));
        case Qt::EditRole: return ToQt(source->CellText(row, column));
        case Qt::ToolTipRole: return TableToolTip(source->TipText(row, column), source->TipTableAt(row, column));
        case Qt::ForegroundRole:
            if (auto colour = source->TextColour(row, column)) return QBrush(ToQColor(*colour));
            return {};
        case Qt::BackgroundRole:
            if (auto colour = source->BackColour(row, column)) return QBrush(ToQColor(*colour));
            return {};
        case Qt::CheckStateRole:
            // Any valid value here would make Qt draw a check box, so cells of other kinds return
            // nothing.
            if (source->GetCellKind(row, column) != CellKind::Check) return {};
            return source->IsChecked(row, column) ? Qt::Checked : Qt::Unchecked;
        default: return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    TableSource* source = Source();
    if (!source || (role != Qt::DisplayRole && role != kRichTextRole)) return {};
    // Row headers are the source's column 0: section 2 shows CellText(3, 0). Column headers come
    // from ColumnTitle instead.
    const std::string text =
        orientation == Qt::Horizontal ? source->ColumnTitle(section + 1) : source->CellText(section + 1, 0);
    return role == kRichTextRole ? GridRichText(text) : GridDisplayText(text);
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const {
    TableSource* source = Source();
    if (!source || !index.isValid()) return Qt::NoItemFlags;
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    // There are three grades: an inactive cell cannot be selected, one that is not editable can be
    // selected but not changed, and for an editable one the kind decides how. A button cell gets
    // no edit flag, as its press goes through CellDelegate::editorEvent.
    const CellState state = source->GetCellState(row, column);
    if (state == CellState::Inactive) return Qt::ItemNeverHasChildren;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (state != CellState::Editable) return result;
    switch (source->GetCellKind(row, column)) {
        case CellKind::Edit:
        case CellKind::Choice: return result | Qt::ItemIsEditable;
        case CellKind::Check: return result | Qt::ItemIsUserCheckable;
        default: return result;
    }
}

// The result comes back through a local captured by reference, so the action has to run before
// UserAction returns. If it is not run at all the answer is false, the same as for a refusal.
bool TableModel::Act(const std::function<bool(TableView&)>& action) {
    bool taken = false;
    backend_.UserAction(view_, [&](Window& w) { taken = action(static_cast<TableView&>(w)); });
    return taken;
}

// The role names the act: typed text, the index of a chosen item, a toggle or a button press.
// Toggle and press ignore the value. Only text and choices call afterCommit, which leads on to the
// next edit position.
bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    bool taken = false;
    switch (role) {
        case Qt::EditRole: {
            const std::string text = FromQt(value.toString());
            taken = Act([&](TableView& v) { return UserInput::TableCommit(v, row, column, text); });
            if (taken && afterCommit) afterCommit();
            break;
        }
        case kChoiceRole:
            taken = Act([&](TableView& v) { return UserInput::TableChoose(v, row, column, value.toInt()); });
            if (taken && afterCommit) afterCommit();
            break;
        case Qt::CheckStateRole:
            taken = Act([&](TableView& v) { return UserInput::TableToggle(v, row, column); });
            break;
        case kPressRole: taken = Act([&](TableView& v) { return UserInput::TablePress(v, row, column); }); break;
        default: return false;
    }
    // Taken or refused, the cell shows what the source holds now.
    if (Source()) emit dataChanged(index, index);
    return taken;
}

// Makes the views read the cells again while they keep selection and scroll position. The row and
// column counts must be unchanged; otherwise ShapeChanged is the one to call. The guards keep an
// empty table from naming row -1.
void TableModel::ContentChanged() {
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

// The model holds no data, so there is nothing to do between the two calls: the source already has
// its new shape, and the reset makes the views count again. They lose their current cell and
// selection with it.
void TableModel::ShapeChanged() {
    beginResetModel();
    endResetModel();
}

// Serves both painting and hit tests, so the two cannot drift apart. QRect::right is the last
// pixel inside, hence the + 1: a cell covering 0 to 99 gets its button at 82 to 99. In a cell
// narrower than 18 pixels the button takes the full width.
QRect CellDelegate::ButtonRect(const QRect& cell) {
    const int width = std::min(kButtonWidth, cell.width());
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

namespace {

CellKind KindOf(const QModelIndex& index) {
    auto* model = dynamic_cast<const TableModel*>(index.model());
    TableSource* source = model ? model->Source() : nullptr;
    return source ? source->GetCellKind(index.row() + 1, index.column() + 1) : CellKind::Text;
}

// Draws rich text (GridRichText) in `box`, aligned as given, in `colour`
// where its runs name none; `wrap` breaks its lines at the box's width.
void PaintRichText(QPainter& painter, const QRect& box, const QString& html, Qt::Alignment alignment,
                   const QFont& font, const QColor& colour, bool wrap = false) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    if (wrap) {
        document.setTextWidth(std::max(1, box.width() - 4));
        QTextOption option = document.defaultTextOption();
        option.setAlignment(alignment & Qt::AlignHorizontal_Mask);
        document.setDefaultTextOption(option);
    }
    document.setHtml(QStringLiteral("<span style='color:%1'>%2</span>").arg(colour.name(), html));
    const QSizeF size = document.size();
    double x = box.left() + 2;
    if (alignment & Qt::AlignHCenter) x = box.left() + (box.width() - size.width()) / 2;
    else if (alignment & Qt::AlignRight) x = box.right() - 2 - size.width();
    const double y = box.top() + (box.height() - size.height()) / 2;
    painter.save();
    painter.setClipRect(box);
    painter.translate(x, y);
    document.drawContents(&painter);
    painter.restore();
}

// A header caption as rich text: its marks, or its plain text with its
// line breaks.
QString CaptionHtml(const QAbstractItemModel& model, int section, Qt::Orientation orientation) {
    const QString html = model.headerData(section, orientation, TableModel::kRichTextRole).toString();
    if (!html.isEmpty()) return html;
    // Escaping comes first: the other way round the break tags themselves would be escaped and
    // shown as text. FitHeaders also looks for these tags to tell captions of one line from the
    // rest.
    return model.headerData(section, orientation, Qt::DisplayRole).toString().toHtmlEscaped().replace(
        QLatin1Char('\n'), QStringLiteral("<br>"));
}

// A caption laid out in `font`, its lines broken at `width` (0: only at
// its own breaks).
std::unique_ptr<QTextDocument> CaptionLayout(const QString& html, const QFont& font, int width) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    // The padding makes this narrower than the width PaintRichText wraps at: a section of 100 is
    // measured at 92 and painted at 96, so a painted caption needs no more lines than were
    // counted.
    if (width > 0) document->setTextWidth(std::max(1, width - kCaptionPaddingX));
    document->setHtml(html);
    return document;
}

}  // namespace

// Qt makes the headers it creates for a table clickable and highlighted; a header put in by hand
// has to ask for both.
MarkupHeader::MarkupHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
    setSectionsClickable(true);
    setHighlightSections(true);
}

void MarkupHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const QString html = model() ? CaptionHtml(*model(), logicalIndex, orientation()) : QString();
    if (html.isEmpty()) return QHeaderView::paintSection(painter, rect, logicalIndex);
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    option.text.clear();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    // Captions break where they were sized to (TableWidget::FitHeaders).
    PaintRichText(*painter, rect, html, defaultAlignment(), font(), palette().color(QPalette::ButtonText),
                  orientation() == Qt::Horizontal);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    if (KindOf(index) != CellKind::Choice) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);  // owned by the view, which deletes its editors
    // Picking an item writes it at once, as a drop list does.
    connect(combo, &QComboBox::activated, this, [this, combo](int) {
        // The view answers commitData by calling setModelData on the combo box, so this must come
        // before closeEditor, which gives the box up. activated fires for the user's pick and not
        // for setCurrentIndex, so filling the box commits nothing. The casts are there because the
        // signals are not const.
        emit const_cast<CellDelegate*>(this)->commitData(combo);
        emit const_cast<CellDelegate*>(this)->closeEditor(combo);
    });
    return combo;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    auto* model = dynamic_cast<const TableModel*>(index.model());
    TableSource* source = model ? model->Source() : nullptr;
    if (!combo || !source) return QStyledItemDelegate::setEditorData(editor, index);
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    // The view calls this again when the cell's data changes under an open editor; without the
    // clear the items would pile up.
    combo->clear();
    const std::vector<std::string> texts = source->ChoiceTexts(row, column);
    const std::vector<std::string> images = source->ChoiceImages(row, column);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // An item with a registered picture shows it beside its text.
        auto bytes = i < images.size() && !images[i].empty() ? ui::FindImage(images[i]) : nullptr;
        QPixmap picture;
        if (bytes && picture.loadFromData(bytes->data(), static_cast<uint>(bytes->size()))) {
            combo->addItem(QIcon(picture), DisplayText(texts[i]));
            // A combo box has one icon size for all its items: the last picture read sets it, with
            // each side limited to 96, so 200 by 50 gives 96 by 50.
            combo->setIconSize(picture.size().boundedTo(QSize(96, 96)));
        } else {
            combo->addItem(DisplayText(texts[i]));
        }
    }
    combo->setCurrentIndex(source->ChoiceIndex(row, column));
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // An index of -1 means that nothing is chosen, and nothing is written. The position is
        // sent and not the text, so items with equal texts stay distinct.
        if (combo->currentIndex() >= 0) model->setData(index, combo->currentIndex(), TableModel::kChoiceRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString html = index.data(TableModel::kRichTextRole).toString();
    if (html.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
    } else {
        // The cell's frame and background as usual, its text with its runs.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // With its text cleared the style still draws the background and any check box;
        // PaintRichText then adds the text in the colour that fits the selection state.
        cell.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        const QPalette::ColorRole role = cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        PaintRichText(*painter, cell.rect, html, cell.displayAlignment, cell.font, cell.palette.color(role));
    }
    if (KindOf(index) != CellKind::Button) return;
    QStyleOptionButton button;
    button.rect = ButtonRect(option.rect);
    button.text = QStringLiteral("…");
    button.state = QStyle::State_Raised | (index.flags() & Qt::ItemIsEnabled ? QStyle::State_Enabled : QStyle::State_None);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

bool CellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if ((press || release) && KindOf(index) == CellKind::Button && (index.flags() & Qt::ItemIsEnabled)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && ButtonRect(option.rect).contains(mouse->position().toPoint())) {
            // The act comes on release, as with an ordinary button. The press is swallowed too, so
            // the base class does not see half a click.
            if (release) model->setData(index, true, TableModel::kPressRole);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// The model and the delegate are members without a QObject parent, so Qt does not delete them. The
// order counts: the headers go in before they are set up, and setModel comes before the connection
// to selectionModel, which it replaces. Sections are fixed because their sizes come from the
// source.
TableWidget::TableWidget(QtBackend& backend, WindowHandle view, QWidget* parent)
    : QTableView(parent), backend_(backend), view_(view), model_(backend, view, nullptr), delegate_(nullptr) {
    setHorizontalHeader(new MarkupHeader(Qt::Horizontal, this));  // owned by the view
    setVerticalHeader(new MarkupHeader(Qt::Vertical, this));
    setModel(&model_);
    setItemDelegate(&delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setContextMenuPolicy(Qt::CustomContextMenu);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The source's sizes as given: Qt's minimum would widen a narrow
    // spacer column (a grid's 1-pixel first column) to some 20 pixels.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    // Pixel steps sideways, so that a cell can be brought out from under
    // the frozen columns.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // afterCommit runs inside setData, while the old editor may still be open. Waiting for the
    // event loop lets that edit finish before another starts, and the context object drops the
    // call if the widget is destroyed first.
    model_.afterCommit = [this] { QTimer::singleShot(0, this, [this] { OpenEditPosition(); }); };
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // moving_ marks the move made by OpenEditPosition, which must not be reported as a
        // selection by the user.
        if (moving_ || !current.isValid()) return;
        const int row = current.row() + 1;
        const int column = current.column() + 1;
        backend_.UserAction(view_, [row, column](Window& w) {
            UserInput::TableSelect(static_cast<TableView&>(w), row, column);
        });
    });
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) { ShowRowMenu(pos); });
    ApplySizes();
}

// Members are destroyed before the QTableView base, so the view lets go of model_ while it still
// exists.
TableWidget::~TableWidget() { setModel(nullptr); }

void TableWidget::ShowContent() {
    model_.ContentChanged();
    ApplySizes();
}

void TableWidget::ShowShape() {
    model_.ShapeChanged();
    ApplySizes();
    // One row more than shown before: a row added ("+"), which the user
    // looks for at the end.
    const int rows = model_.rowCount();
    // Going from 5 rows to 6 scrolls down; going from 5 to 7 does not, nor does filling a table
    // that had no rows.
    if (shownRows_ > 0 && rows == shownRows_ + 1) scrollToBottom();
    shownRows_ = rows;
}

// The order matters. Widths start again from the source at each call, so a column widened for a
// long caption shrinks when the caption does. FitHeaders then widens where needed, and the frozen
// view comes last because it copies the finished widths, row heights and header height. A title
// height or row header width of 0 hides that header.
void TableWidget::ApplySizes() {
    TableSource* source = model_.Source();
    if (!source) return;
    const int titleHeight = source->TitleHeight();
    horizontalHeader()->setVisible(titleHeight > 0);
    const int headerWidth = source->RowHeaderWidth();
    verticalHeader()->setVisible(headerWidth > 0);
    if (headerWidth > 0) verticalHeader()->setFixedWidth(headerWidth);
    for (int c = 0; c < model_.columnCount(); ++c)
        if (columnWidth(c) != source->ColumnWidth(c + 1)) setColumnWidth(c, source->ColumnWidth(c + 1));
    if (titleHeight > 0) FitHeaders(*source);
    for (int r = 0; r < model_.rowCount(); ++r)
        if (rowHeight(r) != source->RowHeight(r + 1)) setRowHeight(r, source->RowHeight(r + 1));
    ShowFrozenColumns();
}

void TableWidget::FitHeaders(const TableSource& source) {
    const QFont font = horizontalHeader()->font();
    int height = source.TitleHeight();
    for (int c = 0; c < model_.columnCount(); ++c) {
        const QString html = CaptionHtml(model_, c, Qt::Horizontal);
        const int given = columnWidth(c);
        int width = given;
        const QSizeF natural = CaptionLayout(html, font, 0)->size();
        const int widest = static_cast<int>(std::ceil(natural.width())) + kCaptionPaddingX;
        if (widest > given) {
            // A caption of one line may wrap into two; other captions keep
            // their lines and widen the column.
            const bool oneLine = !html.contains(QStringLiteral("<br>"));
            const bool twoLines = CaptionLayout(html, font, given)->size().height() < 2.5 * natural.height();
            width = oneLine && twoLines ? given : widest;
        }
        if (width != given) setColumnWidth(c, width);
        const int needed =
            static_cast<int>(std::ceil(CaptionLayout(html, font, width)->size().height())) + kCaptionPaddingY;
        // The tallest caption sets the height, but never below the source's TitleHeight: two lines
        // of 15 need 36, which wins over a title height of 24.
        height = std::max(height, needed);
    }
    horizontalHeader()->setFixedHeight(height);
}

int TableWidget::FrozenWidth() const {
    int width = 0;
    if (frozen_ && !frozen_->isHidden())
        for (int c = 0; c < frozenColumns_; ++c) width += columnWidth(c);
    return width;
}

void TableWidget::ShowFrozenColumns() {
    TableSource* source = model_.Source();
    const int columns = model_.columnCount();
    // At least one column stays free to scroll: 5 frozen out of 3 columns becomes 2, and a table
    // of one column freezes none.
    frozenColumns_ = source ? std::clamp(source->FrozenColumns(), 0, std::max(0, columns - 1)) : 0;
    if (frozenColumns_ == 0) {
        if (frozen_) frozen_->hide();
        return;
    }
    if (!frozen_) {
        frozen_ = new QTableView(this);  // owned by the view
        frozen_->setModel(&model_);
        // With one selection model the current cell is the same in both views. This has to follow
        // setModel, as Qt wants a selection model that works on the view's own model.
        frozen_->setSelectionModel(selectionModel());
        frozen_->setItemDelegate(&delegate_);
        auto* heads = new MarkupHeader(Qt::Horizontal, frozen_);  // owned by the frozen view
        heads->setSectionResizeMode(QHeaderView::Fixed);
        heads->setDefaultAlignment(Qt::AlignCenter);
        heads->setMinimumSectionSize(0);
        frozen_->setHorizontalHeader(heads);
        frozen_->verticalHeader()->hide();
        frozen_->verticalHeader()->setMinimumSectionSize(0);
        frozen_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        frozen_->setFrameShape(QFrame::NoFrame);
        // Focus and editing stay with the main view; the overlay only shows cells and takes the
        // mouse.
        frozen_->setFocusPolicy(Qt::NoFocus);
        frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(frozen_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
            // ShowRowMenu expects a point in the main viewport, so the click is converted by way
            // of global coordinates. It uses only the row found there, so it does not matter which
            // column lies beneath the overlay.
            ShowRowMenu(viewport()->mapFromGlobal(frozen_->viewport()->mapToGlobal(pos)));
        });
        // The two scroll bars drive each other. This settles at once, as setValue with an
        // unchanged value sends no signal.
        connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
                &QAbstractSlider::setValue);
        connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
                &QAbstractSlider::setValue);
        // Both are children of this widget, and the main viewport has to lie beneath or it would
        // cover the frozen columns.
        viewport()->stackUnder(frozen_);
    }
    for (int c = 0; c < columns; ++c) {
        frozen_->setColumnHidden(c, c >= frozenColumns_);
        if (c < frozenColumns_) frozen_->setColumnWidth(c, columnWidth(c));
    }
    // isHidden: the view may not be shown yet.
    frozen_->horizontalHeader()->setVisible(!horizontalHeader()->isHidden());
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    for (int r = 0; r < model_.rowCount(); ++r) frozen_->setRowHeight(r, rowHeight(r));
    frozen_->show();
    PlaceFrozenColumns();
}

// The overlay covers the title row and the viewport, starting right of the row headers: with a
// frame of 1 and headers 40 wide it begins at 41. Its cells get the same height as the main
// viewport, so the rows line up once the scroll value is copied at the end.
void TableWidget::PlaceFrozenColumns() {
    if (!frozen_ || frozenColumns_ == 0) return;
    const int left = frameWidth() + (verticalHeader()->isHidden() ? 0 : verticalHeader()->width());
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    int width = 0;
    for (int c = 0; c < frozenColumns_; ++c) width += columnWidth(c);
    frozen_->setGeometry(left, frameWidth(), width, header + viewport()->height());
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

// Qt calls this after resizes and header changes, which move the space the overlay has to cover.
void TableWidget::updateGeometries() {
    QTableView::updateGeometries();
    PlaceFrozenColumns();
}

void TableWidget::OpenEditPosition() {
    TableSource* source = model_.Source();
    int row = 0;
    int column = 0;
    if (!source || !source->EditPosition(row, column)) return;
    // The source's position counts from 1. A row or column left at 0 becomes -1 here and gives an
    // invalid index, which ends the method.
    const QModelIndex target = model_.index(row - 1, column - 1);
    if (!target.isValid()) return;
    moving_ = true;
    setCurrentIndex(target);
    moving_ = false;
    if (model_.flags(target) & Qt::ItemIsEditable) edit(target);
}

void TableWidget::ShowRowMenu(const QPoint& pos) {
    TableSource* source = model_.Source();
    const QModelIndex index = indexAt(pos);
    if (!source || !index.isValid()) return;
    const int row = index.row() + 1;
    const std::vector<MenuItem> items = source->RowMenu(row);
    if (items.empty()) return;
    QMenu menu(this);
    for (const MenuItem& item : items) {
        QAction* action = menu.addAction(DisplayText(item.text));
        action->setData(item.id);
        action->setEnabled(!item.greyed);
    }
    // exec runs an event loop of its own, in which the table may change. So source is not used
    // after it, and row and id go by value to the view found through its handle.
    QAction* chosen = menu.exec(viewport()->mapToGlobal(pos));
    if (!chosen) return;
    const int id = chosen->data().toInt();
    backend_.UserAction(view_, [row, id](Window& w) { UserInput::TableRowMenu(static_cast<TableView&>(w), row, id); });
}

void TableWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // A cell already partly in view beside the frozen columns, or one of
    // them, stays where it is sideways: scrolling it whole into view would
    // push the labels on its left out of view.
    const int frozenWidth = FrozenWidth();
    const int x = index.isValid() ? columnViewportPosition(index.column()) : -1;
    const bool frozenCell = index.isValid() && frozenWidth > 0 && index.column() < frozenColumns_;
    const bool partlyShown =
        index.isValid() && x < viewport()->width() && x + columnWidth(index.column()) > frozenWidth;
    const int sideways = horizontalScrollBar()->value();
    // The base class moves both scroll bars. The vertical move is kept; the sideways one is put
    // back or corrected below.
    QTableView::scrollTo(index, hint);
    if (partlyShown || frozenCell) {
        horizontalScrollBar()->setValue(sideways);
    } else if (index.isValid() && frozenWidth > 0) {
        // Not under the frozen columns.
        const int left = columnViewportPosition(index.column());
        // A cell at 20 under 60 frozen pixels: the bar goes back by 40 and the cell comes to stand
        // at 60. The sum works because ScrollPerPixel makes the bar's value a count of pixels.
        if (left < frozenWidth) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (frozenWidth - left));
    }
}

bool TableWidget::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        TableSource* source = model_.Source();
        const std::string image =
            (source && index.isValid()) ? source->TipImage(index.row() + 1, index.column() + 1) : std::string();
        auto bytes = image.empty() ? nullptr : ui::FindImage(image);
        QPixmap picture;
        // A picture takes the place of the text tip, so the event ends here. Without a readable
        // picture an earlier one is hidden, and the base class shows the text from ToolTipRole.
        if (bytes && picture.loadFromData(bytes->data(), static_cast<uint>(bytes->size()))) {
            if (!tipPicture_) {
                tipPicture_ = std::make_unique<QLabel>(nullptr, Qt::ToolTip);
                tipPicture_->setFrameShape(QFrame::Box);
            }
            tipPicture_->setPixmap(picture);
            tipPicture_->adjustSize();
            tipPicture_->move(help->globalPos() + QPoint(12, 16));
            tipPicture_->show();
            return true;
        }
        if (tipPicture_) tipPicture_->hide();
    } else if (event->type() == QEvent::Leave && tipPicture_) {
        tipPicture_->hide();
    }
    return QTableView::viewportEvent(event);
}

}  // namespace ui::qt
