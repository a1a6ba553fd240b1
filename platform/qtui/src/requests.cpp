// Message boxes, file dialogs and popup menus.

#include "requests.h"

#include <QCursor>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "backend.h"
#include "text.h"
#include "ui/messages.h"

namespace ui::qt {
namespace {

// Turns requests into modal Qt dialogs and returns the user's choice as the answer code, path or
// command id the caller works with. A message box's flag word is split by mask: one part picks the
// buttons, another the icon, while the default answer comes from the whole word. Answer, caption
// and role of a button stand together in one list, which serves both to build the box and to read
// its result. The dialogs share no state, and each blocks in exec until it is closed.
struct BoxButton {
    int answer;
    const char* text;
    QMessageBox::ButtonRole role;
};

// RunMessageBox finds the clicked button by its place in this list. A type not named here gives a
// single OK, so the list is never empty.
std::vector<BoxButton> ButtonsOf(unsigned flags) {
    const BoxButton ok{IDOK, "确定", QMessageBox::AcceptRole};
    const BoxButton cancel{IDCANCEL, "取消", QMessageBox::RejectRole};
    const BoxButton yes{IDYES, "是", QMessageBox::YesRole};
    const BoxButton no{IDNO, "否", QMessageBox::NoRole};
    switch (flags & winport::MB_TYPEMASK) {
        case winport::MB_OKCANCEL: return {ok, cancel};
        case winport::MB_YESNOCANCEL: return {yes, no, cancel};
        case winport::MB_YESNO: return {yes, no};
        default: return {ok};
    }
}

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & winport::MB_ICONMASK) {
        case winport::MB_ICONERROR: return QMessageBox::Critical;
        case winport::MB_ICONQUESTION: return QMessageBox::Question;
        case winport::MB_ICONWARNING: return QMessageBox::Warning;
        case winport::MB_ICONINFORMATION: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// "数据文件(*.dat)" with pattern "*.dat;*.txt" → "数据文件 (*.dat *.txt)".
QString NameFilter(const FileFilter& filter) {
    QString label = ToQt(filter.description);
    // The bracketed part at the end is cut off because the real patterns are added below. A label
    // whose last bracket is its first character stays whole, as cutting at 0 would leave no name.
    const int paren = static_cast<int>(label.lastIndexOf(QLatin1Char('(')));
    if (paren > 0 && label.endsWith(QLatin1Char(')'))) label = label.left(paren).trimmed();
    QString patterns = ToQt(filter.pattern);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return label + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

}  // namespace

int RunMessageBox(QtBackend& backend, const MessageBoxRequest& request) {
    QWidget* owner = backend.OwnerWidget(static_cast<const Window*>(request.owner));
    QMessageBox box(IconOf(request.flags), ToQt(request.caption), ToQt(request.text), QMessageBox::NoButton, owner);
    // Otherwise Qt guesses the format, and text that looks like markup would be shown as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const std::vector<BoxButton> buttons = ButtonsOf(request.flags);
    std::vector<QPushButton*> made;
    for (const BoxButton& button : buttons) made.push_back(box.addButton(QString::fromUtf8(button.text), button.role));
    const int defaultAnswer = winport::DefaultAnswer(request.flags);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].answer == defaultAnswer) box.setDefaultButton(made[i]);
        // Esc answers Cancel, or OK when OK stands alone; a yes/no box has
        // no escape.
        if (buttons[i].answer == IDCANCEL || (buttons.size() == 1)) box.setEscapeButton(made[i]);
    }
    box.exec();
    // made[i] belongs to buttons[i], as one loop filled it from the other.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == made[i]) return buttons[i].answer;
    return defaultAnswer;
}

bool RunFileDialog(QWidget* owner, const FileDialogRequest& request, std::string& path) {
    QFileDialog dialog(owner, ToQt(request.title), ToQt(request.startFolder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters.append(NameFilter(filter));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.fileName.empty()) dialog.selectFile(ToQt(request.fileName));
    // path is written only on success; after a cancel it keeps what the caller had in it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = FromQt(dialog.selectedFiles().front());
    return true;
}

int RunPopupMenu(QWidget* owner, const std::vector<MenuItem>& items) {
    QMenu menu(owner);
    for (const MenuItem& item : items) {
        QAction* action = menu.addAction(DisplayText(item.text));
        // The id travels in the action, so the chosen action alone gives the answer. A menu closed
        // without a choice returns 0, so an item with id 0 could not be told from that.
        action->setData(item.id);
        action->setEnabled(!item.greyed);
    }
    QAction* chosen = menu.exec(QCursor::pos());
    return chosen ? chosen->data().toInt() : 0;
}

}  // namespace ui::qt
