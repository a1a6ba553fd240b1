#pragma once
// Requests to the user: message boxes, the folder picker, file open/save
// and popup menus; images registered by name; the application title.
// Every request goes to the installed backend (backend.h).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <winport/message_box.h>

#include "ui_export.h"

namespace ui {

class Window;

// The box flags and answers are WinPort's, so one call serves both layers.
using winport::MB_DEFBUTTON1;
using winport::MB_DEFBUTTON2;
using winport::MB_DEFBUTTON3;
using winport::MB_ICONERROR;
using winport::MB_ICONEXCLAMATION;
using winport::MB_ICONINFORMATION;
using winport::MB_ICONQUESTION;
using winport::MB_ICONWARNING;
using winport::MB_OK;
using winport::MB_OKCANCEL;
using winport::MB_YESNO;
using winport::MB_YESNOCANCEL;
// owner: the owner ui::Window (as const void*), or null.
using MessageBoxRequest = winport::MessageBoxRequest;

// The title that boxes without a caption take (the host sets the tool
// title).
UI_EXPORT void SetApplicationTitle(std::string_view title);
UI_EXPORT std::string ApplicationTitle();

// Shows a box through winport::MessageBox (and so through the installed
// backend) and returns IDOK, IDCANCEL, IDYES or IDNO. A null caption takes
// the application title. Safe from any thread.
UI_EXPORT int MessageBox(const Window* owner, std::string_view text, const char* caption = nullptr,
               unsigned flags = MB_OK);

// Folder picker. Set the fields, then Browse.
class UI_EXPORT FolderPicker {
public:
    virtual ~FolderPicker() = default;

    std::string caption;        // window text of the picker; empty: the backend's
    std::string root;           // root of the tree; empty: the file-system root
    std::string initialFolder;  // selected when the picker opens; empty: none
    std::string prompt;         // text above the tree; empty: none
    bool statusLine = false;    // show a status text line
    std::string chosenFolder;   // output, ending with '/'

    // Called for every selection; the result enables OK for it. `status` is
    // the status line's text (shown when statusLine is set).
    virtual bool OnFolderChanged(const std::string& path, std::string& status);

    // 1 with chosenFolder set, or 0 (cancelled or no backend). UI thread.
    int Browse(Window* owner);
};

struct FileFilter {
    std::string description;    // "数据文件(*.dat)"
    std::string pattern;        // "*.dat"; several separated by ';'
};

struct FileDialogRequest {
    bool save = false;
    std::string title;          // empty: the backend's
    std::vector<FileFilter> filters;
    std::string startFolder;
    std::string fileName;       // initial name
    bool overwritePrompt = false;
};

// Asks for a file to open or save; true with `path` set, false when
// cancelled. UI thread.
UI_EXPORT bool GetFileName(Window* owner, const FileDialogRequest& request, std::string& path);

struct MenuItem {
    int id = 0;                 // command id
    std::string text;
    bool greyed = false;
};

// Shows a popup menu at the cursor. The choice is sent to `owner` as
// Command(id) and returned; 0 when nothing was chosen. UI thread.
UI_EXPORT int TrackPopupMenu(Window& owner, const std::vector<MenuItem>& items);

// Images by name (PNG bytes), for static controls, buttons, painters and
// HTML text. Registering a name again replaces the image.
UI_EXPORT void RegisterImage(std::string_view name, std::vector<std::uint8_t> png);
// The image's bytes, or null. Safe from any thread.
UI_EXPORT std::shared_ptr<const std::vector<std::uint8_t>> FindImage(std::string_view name);

}  // namespace ui
