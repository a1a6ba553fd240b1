#pragma once
// The folder picker of the settings dialog: the window model's folder
// request with the fields the launcher sets. OnFolderChanged runs for each
// selection; its result enables OK for it.

#include <string>

#include <ui/requests.h>

namespace launcher {

class CDialgDir : public ui::FolderPicker {
public:
    // 1 with ChosenFolder() (ending with '/'), or 0.
    int Browse(ui::Window* owner);
    const std::string& ChosenFolder() const { return chosenFolder; }
};

}  // namespace launcher
