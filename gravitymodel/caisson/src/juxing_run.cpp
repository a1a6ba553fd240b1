// The run-time call into the irregular-caisson dialogs.

#include <winport/message_box.h>
#include <winport/module.h>
#include <winport/paths.h>

#include <calcframe/typed_format.h>

#include "gravitymodel/caisson_dialogs.h"
#include "gravitymodel/chenxiang_juxing.h"

namespace gravitymodel {

namespace {

constexpr const char* kLibraryName = "CaissonDialogs.so";
using DoModal = int (*)(CGRQWChenXiang_JuXing*, int);

// The folder a test set; empty for the module's own folder.
std::string& OverrideFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

std::string CaissonDialogsFolder() {
    if (!OverrideFolder().empty()) return OverrideFolder();
    // The loaded file of this library, as the loader resolved it: absolute.
    return winport::AsFolder(winport::FolderOf(winport::ModulePathOf(reinterpret_cast<const void*>(&RunYXCX))));
}

ScopedCaissonDialogsFolder::ScopedCaissonDialogsFolder(const std::string& absoluteFolder)
    : previous_(OverrideFolder()) {
    if (absoluteFolder.empty() || absoluteFolder.front() != '/') return;
    OverrideFolder() = winport::AsFolder(absoluteFolder);
    applied_ = true;
}

ScopedCaissonDialogsFolder::~ScopedCaissonDialogsFolder() { OverrideFolder() = previous_; }

int RunYXCX(CGRQWChenXiangBase* caisson, int option) {
    if (!caisson || caisson->GetChenXiangType() != CX_JuXing) return 2;
    auto* rect = dynamic_cast<CGRQWChenXiang_JuXing*>(caisson);
    if (!rect) return 2;
    const std::string folder = CaissonDialogsFolder();
    winport::Module library;
    if (folder.empty() || folder.front() != '/' || !library.Load(folder + kLibraryName)) {
        winport::MessageBox(nullptr, calcframe::FormatTyped("动态库\"%s%s\"不存在！", folder, kLibraryName), "",
                            winport::MB_OK);
        return 2;
    }
    auto run = reinterpret_cast<DoModal>(library.Find("YXCXDoModal"));
    if (!run) return 2;  // the module unloads as it goes
    return run(rect, option);
}

}  // namespace gravitymodel
