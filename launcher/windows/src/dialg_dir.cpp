// The folder picker.

#include "launcher/dialg_dir.h"

#include <winport/paths.h>

namespace launcher {

// OK with no folder chosen counts as cancel, so 1 always comes with a non-empty path.
int CDialgDir::Browse(ui::Window* owner) {
    if (ui::FolderPicker::Browse(owner) != 1 || chosenFolder.empty()) return 0;
    chosenFolder = winport::AsFolder(chosenFolder);
    return 1;
}

}  // namespace launcher
