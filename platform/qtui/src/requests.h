#pragma once
// The requests as Qt dialogs: message boxes, the folder picker, file
// open/save and popup menus. Each runs modally over `owner` (or none).

#include <string>
#include <vector>

#include <QWidget>

#include "ui/requests.h"

namespace ui::qt {

class QtBackend;

// IDOK, IDCANCEL, IDYES or IDNO.
int RunMessageBox(QtBackend& backend, const MessageBoxRequest& request);
// 1 with `chosen` (ending with '/'), or 0.
int RunFolderPicker(QWidget* owner, FolderPicker& picker, std::string& chosen);
bool RunFileDialog(QWidget* owner, const FileDialogRequest& request, std::string& path);
// The chosen command id, or 0.
int RunPopupMenu(QWidget* owner, const std::vector<MenuItem>& items);

}  // namespace ui::qt
