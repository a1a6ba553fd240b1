#pragma once
// The irregular-caisson dialogs live in a library of their own,
// "CaissonDialogs.so", that GravityModel loads at run time from its own
// folder (never from the current folder or a search path) and calls through
// its export "YXCXDoModal".

#include <string>

#include "gravitymodel_export.h"

namespace gravitymodel {

class CGRQWChenXiangBase;

// Runs the irregular-caisson dialog on a rectangular caisson: the dialog's
// result (1 OK, 2 Cancel); 2 when the caisson is not rectangular, the
// library cannot be loaded (after a message box) or lacks the export.
GRAVITYMODEL_EXPORT int RunYXCX(CGRQWChenXiangBase* caisson, int option);

// The absolute folder, ending with '/', that RunYXCX loads the library from:
// the folder of the module holding GravityModel unless a test points it
// elsewhere.
GRAVITYMODEL_EXPORT std::string CaissonDialogsFolder();

// Points RunYXCX at another folder for the guard's lifetime. Only an
// absolute folder is taken; a relative one leaves the folder as it was
// (Applied() false).
class GRAVITYMODEL_EXPORT ScopedCaissonDialogsFolder {
public:
    explicit ScopedCaissonDialogsFolder(const std::string& absoluteFolder);
    ~ScopedCaissonDialogsFolder();
    ScopedCaissonDialogsFolder(const ScopedCaissonDialogsFolder&) = delete;
    ScopedCaissonDialogsFolder& operator=(const ScopedCaissonDialogsFolder&) = delete;
    bool Applied() const { return applied_; }

private:
    std::string previous_;
    bool applied_ = false;
};

}  // namespace gravitymodel
