// Opening the help file.

#include "launcher/help.h"

#include <launcher/runner.h>
#include <ui/requests.h>
#include <winport/paths.h>
#include <winport/process.h>

namespace launcher {

// Starts the given opener on Help.chm in the install folder, and tells the user in a message box
// when the file is missing or the opener fails to start. The folder must end in a slash, since the
// name is appended directly.
bool OpenHelpFile(const std::string& installFolder, const ui::Window* owner, const std::string& opener) {
    const std::string path = installFolder + "Help.chm";
    if (!winport::FileExists(path)) {
        ui::MessageBox(owner, "帮助文件“" + path + "”不存在 !", kNoticeCaption, ui::MB_OK);
        return false;
    }
    if (!winport::StartDetached(opener, {path})) {
        ui::MessageBox(owner, "无法打开帮助文件“" + path + "” !", kNoticeCaption, ui::MB_OK);
        return false;
    }
    return true;
}

}  // namespace launcher
