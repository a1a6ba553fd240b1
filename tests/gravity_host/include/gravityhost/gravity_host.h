#pragma once
// The gravity-host harness: reads a project and a scheme, loads a plug-in
// of the installation and calls one of its host-mode entries with them in
// the headless shell (or in the front end the caller installed), then saves
// the project and the scheme into the work folder as the host program would.

#include <string>
#include <utility>
#include <vector>

#include <dialogshell/shell_runner.h>

namespace ui {
class Window;
}
namespace gravitymodel {
class CGRQWGongCheng;
class CGRQWFangAn;
}  // namespace gravitymodel

namespace gravityhost {

// The shape of the host-mode entries: (window, project, scheme, work path,
// title). Only this harness calls them.
using GravityHostEntryFn = int (*)(ui::Window*, gravitymodel::CGRQWGongCheng*, gravitymodel::CGRQWFangAn*,
                                   const char*, const char*);

struct GravityHostOptions {
    std::string installFolder;  // the plug-in must lie inside it
    std::string plugin;         // relative to the install folder, or absolute
    std::string entry;          // export name
    std::string fixture;        // folder with project.txt and scheme.txt
    std::string work;           // work folder (created)
    std::string title;
    // Script handlers for the shell; none: batch (open, calculate, OK).
    std::vector<std::pair<int, ui::ScriptBackend::DialogHandler>> handlers;
    // Call the entry in the window system the caller installed (the Qt
    // front end) instead of the headless shell; handlers are not used and
    // the run has no transcript.
    bool gui = false;
};

struct GravityHostRun {
    bool called = false;     // the entry ran
    int result = 0;          // its result
    std::string error;       // why it did not run
    std::vector<std::string> transcript;
    std::vector<std::string> listing;  // files of the work folder afterwards
};

GravityHostRun RunGravityHostEntry(const GravityHostOptions& options);

}  // namespace gravityhost
