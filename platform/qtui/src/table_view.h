#pragma once
// The table view: a Qt item model over a ui::TableSource, a delegate for
// choice and button cells, and the view that ties them to the model
// window. Qt rows and columns count from 0, the source's from 1 (row 0 is
// the title line, column 0 the row header).

#include <functional>
#include <memory>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>

#include "ui/table.h"

namespace ui::qt {

class QtBackend;

class TableModel : public QAbstractTableModel {
public:
    // setData roles for the delegate: the chosen index, a button press.
    static constexpr int kChoiceRole = Qt::UserRole + 1;
    static constexpr int kPressRole = Qt::UserRole + 2;
    // data and headerData role: a marked-up text as rich text (GridRichText).
    static constexpr int kRichTextRole = Qt::UserRole + 3;

    TableModel(QtBackend& backend, WindowHandle view, QObject* parent);

    // The source of the live view, or null.
    TableSource* Source() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void ContentChanged();
    void ShapeChanged();
    // Called after a commit the source took.
    std::function<void()> afterCommit;

private:
    bool Act(const std::function<bool(TableView&)>& action);

    QtBackend& backend_;
    WindowHandle view_;
};

class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The press area of a button cell: a small button at its right edge.
    static QRect ButtonRect(const QRect& cell);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

// A header whose marked-up titles show their sub- and superscripts.
class MarkupHeader : public QHeaderView {
public:
    // Clickable and highlighting, as the table view's own headers are.
    MarkupHeader(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

// A table whose first columns (a source's FrozenColumns) stay in view when
// it scrolls sideways: a second view over the same model and selection
// shows them on top of the table's left edge and follows its rows.
class TableWidget : public QTableView {
public:
    TableWidget(QtBackend& backend, WindowHandle view, QWidget* parent);
    ~TableWidget() override;

    TableModel& Model() { return model_; }
    void ShowContent();
    void ShowShape();
    // Moves the current cell to the source's edit position and opens the
    // editor there (after an edit).
    void OpenEditPosition();

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;

private:
    void ShowRowMenu(const QPoint& pos);
    void ApplySizes();
    // Header widths and height that show every caption: a column at least
    // as wide as its caption's widest line (a one-line caption may wrap
    // into two), the header as high as the most lines.
    void FitHeaders(const TableSource& source);
    void ShowFrozenColumns();
    void PlaceFrozenColumns();
    int FrozenWidth() const;

    QtBackend& backend_;
    WindowHandle view_;
    TableModel model_;
    CellDelegate delegate_;
    std::unique_ptr<QLabel> tipPicture_;  // the tooltip popup of a tip image
    bool moving_ = false;                 // a programmatic current-cell move
    int shownRows_ = 0;                   // the row count of the last shape shown
    QTableView* frozen_ = nullptr;        // the frozen columns' view (a child)
    int frozenColumns_ = 0;
};

}  // namespace ui::qt
