#pragma once
// QuayHostCore: runs one tool from the host's command line. A plug-in tool
// is loaded, its entry called with the shape its code asks for, and
// unloaded; FF and HMKT start their outside program and wait for it. The
// window and the message boxes are services the caller provides.

#include <optional>
#include <string>

#include <launcher/host_command_line.h>

namespace ui {
class Window;
}

namespace winport {
class MessageBoxBackend;
}

namespace quayhost {

// The host's window: a minimised taskbar entry that carries the tool title
// while a plug-in tool runs.
class HostWindow {
public:
    virtual ~HostWindow() = default;
    // Shows the entry titled `title`; called before the plug-in is loaded.
    virtual void ShowMinimised(const std::string& title) = 0;
    // The owner of the host's own message boxes.
    virtual const ui::Window* Owner() const = 0;
};

struct HostServices {
    std::string installFolder;                     // ending with '/'; plug-ins must lie inside
    HostWindow* window = nullptr;                  // null: no window
    winport::MessageBoxBackend* messages = nullptr;  // null: the backend installed already
};

enum class LaunchResult {
    EntryCalled,          // the plug-in's entry ran
    ProgramRan,           // the outside program ran to its end
    CommandLineRefused,   // not the five fields of a command line
    NoPluginPath,
    CodeRefused,          // not a code of the tool table
    ExportRefused,        // not the entry the tool table gives for the code
    WorkPathRefused,      // empty, relative, a file, or cannot be created
    PathRefused,          // not absolute, or outside the plug-in folders of the install folder
    PluginMissing,        // a plug-in of the install folder not there: a message box
    LoadFailed,           // a message box
    ShaftCatalogMissing,  // PHC and DGZ: a message box
    ExportMissing,        // not an export of the plug-in's own file: a message box
    ProgramNotStarted,
};

struct LaunchReport {
    LaunchResult result = LaunchResult::NoPluginPath;
    std::string reason;  // why nothing ran: one line for the terminal
    bool Ran() const { return result == LaunchResult::EntryCalled || result == LaunchResult::ProgramRan; }
};

// The pile section database handed to the PHC and DGZ entries, relative to
// the plug-in folder.
inline constexpr const char* kPileDatabase = "DataBase/标准构件.db";
inline constexpr const char* kShaftCatalogFile = "ShaftCatalog.so";
inline constexpr const char* kShaftCatalogMissingText =
    "加载ShaftCatalog.so失败，因此这个程序未能正常启动。重新安装应用程序可能会修复此问题。";

// The refusal of a command line that can be judged without the plug-in or
// a display: other than five fields (a comma inside a value); no plug-in
// path; a code outside the tool table; an entry other than the table's; for
// a tool that works in a folder, a work path that is empty, relative, holds
// a control character or a ".." component, names a file or cannot be
// created. Nothing is created.
std::optional<LaunchReport> RefuseCommandLine(const HostCommandLine& fields);

// Why the text of a work path from outside is refused before it is used
// (a control character, a ".." component; shown with its control
// characters escaped), or "" when it is not.
std::string WorkPathTextProblem(const std::string& workPath);

// Runs the tool the fields name, after RefuseCommandLine. The current folder is the plug-in's while
// its entry runs and is restored afterwards; the plug-in is unloaded before
// this returns.
LaunchReport LaunchTool(const HostCommandLine& fields, const HostServices& services);

}  // namespace quayhost
