// The folder picker: a tree of folders over QFileSystemModel whose OK
// button the picker's OnFolderChanged enables for each selection.

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "requests.h"
#include "text.h"

namespace ui::qt {
namespace {

// Qt's file-system model names folders without the trailing '/'.
QString ModelPath(const std::string& folder) {
    // Strips repeated slashes too: "/data/maps//" becomes "/data/maps". The size test keeps the
    // root "/" from becoming empty.
    QString path = ToQt(folder);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

// The reverse of ModelPath: picker strings end in '/'. "/data/maps" gains one and "/" stays as it
// is. An empty path would turn into the root, so callers have to sort out "no selection"
// beforehand.
std::string FolderString(const QString& path) {
    std::string folder = FromQt(path);
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

// Runs the dialog modally and returns 1 with the folder in `chosen`, or 0 with `chosen` untouched.
int RunFolderPicker(QWidget* owner, FolderPicker& picker, std::string& chosen) {
    QDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("folderPicker"));
    dialog.setWindowTitle(picker.caption.empty() ? QStringLiteral("选择文件夹") : ToQt(picker.caption));
    dialog.resize(360, 420);
    auto* layout = new QVBoxLayout(&dialog);  // the dialog owns its layout and widgets

    if (!picker.prompt.empty()) {
        auto* prompt = new QLabel(&dialog);
        // With Qt's automatic format, a prompt that looks like markup would be rendered as rich
        // text.
        prompt->setTextFormat(Qt::PlainText);
        prompt->setWordWrap(true);
        prompt->setText(DisplayText(picker.prompt));
        layout->addWidget(prompt);
    }

    QFileSystemModel model;
    model.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    model.setReadOnly(true);
    const QString root = picker.root.empty() ? QStringLiteral("/") : ModelPath(picker.root);
    // setRootPath makes the model load and watch the folder, while setRootIndex below limits what
    // the tree shows. The root has no row of its own, so only folders beneath it can be picked.
    model.setRootPath(root);

    auto* tree = new QTreeView(&dialog);
    tree->setObjectName(QStringLiteral("folderTree"));
    tree->setModel(&model);
    tree->setRootIndex(model.index(root));
    tree->setHeaderHidden(true);
    // Column 0 holds the name; the file details in the other columns are hidden.
    for (int column = 1; column < model.columnCount(); ++column) tree->hideColumn(column);
    layout->addWidget(tree);

    QLabel* status = nullptr;
    if (picker.statusLine) {
        status = new QLabel(&dialog);
        status->setObjectName(QStringLiteral("folderStatus"));
        status->setTextFormat(Qt::PlainText);
        layout->addWidget(status);
    }

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    // Nothing is selected yet; from here on only the selection handler below enables the button.
    ok->setEnabled(false);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    std::string selected;
    // Connected after setModel, which gives the tree a new selection model, and before the initial
    // folder is set, so that this first selection is judged as well. The lambda holds references
    // to locals, which live on while exec runs below.
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, &dialog,
                     [&](const QModelIndex& current) {
                         selected = current.isValid() ? FolderString(model.filePath(current)) : std::string();
                         std::string statusText;
                         // The picker is not asked about an empty selection; OK is then disabled
                         // and the status line gets an empty text.
                         const bool allowed = !selected.empty() && picker.OnFolderChanged(selected, statusText);
                         if (status) status->setText(DisplayText(statusText));
                         ok->setEnabled(allowed);
                     });
    if (!picker.initialFolder.empty()) {
        // A folder the model can't find gives an invalid index, and the dialog opens with nothing
        // selected and OK disabled.
        const QModelIndex initial = model.index(ModelPath(picker.initialFolder));
        if (initial.isValid()) {
            tree->setCurrentIndex(initial);
            tree->scrollTo(initial);
        }
    }

    // Acceptance alone is not enough: the current folder must also be one the picker allowed,
    // which the OK button's state records.
    if (dialog.exec() != QDialog::Accepted || selected.empty() || !ok->isEnabled()) return 0;
    chosen = selected;
    return 1;
}

}  // namespace ui::qt
