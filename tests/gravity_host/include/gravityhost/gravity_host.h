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

// The shape of the floating-stability entry: (window, host values, scheme,
// ballast height per transverse cell, ballast unit weight, metacentric
// height out). Only this harness calls it.
using FloatHostEntryFn = int (*)(ui::Window*, double*, gravitymodel::CGRQWFangAn*, double*, double, double*);

// Element of the host's value array that holds the water's density (t/m³).
inline constexpr int kHostWaterDensity = 421;

struct FloatHostOptions {
    std::string installFolder;
    std::string plugin;
    std::string entry = "JiSuanFuYouWenDing";
    std::string fixture;
    std::string work;
    std::vector<double> ballast;     // one height per transverse cell (m)
    double ballastUnitWeight = 10.25;  // kN/m³
    std::vector<std::pair<int, ui::ScriptBackend::DialogHandler>> handlers;
    bool gui = false;
};

struct FloatHostRun {
    bool called = false;
    int result = 0;
    double metacentricHeight = 0.0;  // what the entry wrote
    std::string error;
    std::vector<std::string> transcript;
    std::vector<std::string> listing;
};

// Calls the floating-stability entry as the host program does: the work
// path set in G_strWorkPath before the call (and put back after), the host
// array with the project's water density at element 421, the scheme, the
// ballast and its unit weight. The project and scheme are not saved (the
// entry changes neither).
FloatHostRun RunFloatHostEntry(const FloatHostOptions& options);

}  // namespace gravityhost
