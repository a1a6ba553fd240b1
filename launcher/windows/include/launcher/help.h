#pragma once
// Opening the help file "Help.chm" of the install folder with the
// desktop's opener (its argument list, no shell). A missing file or an
// opener that cannot be started is reported in a "提示" box naming the
// path.

#include <string>

namespace ui {
class Window;
}

namespace launcher {

// The opener program; tests may point it elsewhere.
inline constexpr const char* kDesktopOpener = "xdg-open";

// True when the opener was started.
bool OpenHelpFile(const std::string& installFolder, const ui::Window* owner,
                  const std::string& opener = kDesktopOpener);

}  // namespace launcher
