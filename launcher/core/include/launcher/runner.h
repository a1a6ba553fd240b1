#pragma once
// Starting the tool host for a tool, the work-path check and the use
// counter.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "launcher/host_command_line.h"
#include "launcher/quay_bench_data.h"

namespace ui {
class Window;
}

// The tool host's file name in the install folder.
inline constexpr const char* kHostProgramName = "QuayHost";
// Shown when a work path is refused.
inline constexpr const char* kWorkPathRefusedText = "工作路径有误，请重新选择 !";
inline constexpr const char* kNoticeCaption = "提示";

// Whether `path` is a usable work folder: 1 when it is a folder or was
// created with its missing parents (outermost first); 0 when it is not
// absolute, holds one of * ? " < >, or it or a parent exists but is not a
// folder (then nothing is created); -1 when it could not be created, or it
// is the root and the file system cannot be read. A final '/' makes no
// difference.
int CheckWorkPath(const std::string& path);

// The host's fields for a run of `code`: the plug-in (or, for FF and HMKT,
// the program) in the install folder, its entry export, and the display
// name (empty for FF and HMKT) followed by "-" and the example name when
// one is given. A code that is not in the table gives empty fields.
HostCommandLine MakeHostCommandLine(const std::string& workPath, const std::string& installFolder,
                                    std::string_view code, const std::optional<std::string>& exampleName);

// Starts the tool host for `code` without waiting: 1 when it started; -1,
// after the message box kWorkPathRefusedText, when the work path is not
// usable or holds a comma (it would shift the host's fields), and -1
// silently when the host could not be started. When the host is later ended
// by a signal (the tool crashed), a message box ToolDiedText says so on the
// UI thread. The work path of FF and
// HMKT is only refused for a comma. The title is the display name,
// followed by "-" and the example name when one is given.
int RunTool(const std::string& workPath, const std::string& installFolder, const ui::Window* owner,
            std::string_view code, const std::optional<std::string>& exampleName = std::nullopt);

// The module (plug-in or outside program) of `code` relative to the install
// folder ("GRQW/EarthThrust.so"); empty for a code not in the tool table.
std::string ToolModulePath(std::string_view code);
// Whether this installation has the module of `code`.
bool ToolIsProvided(const std::string& installFolder, std::string_view code);
// What the launcher says when a tool's module is not installed: the module
// for a plug-in tool, that it is a program of its own for FF and HMKT.
std::string ToolNotProvidedText(std::string_view code);

// Starts `folder` + `programFile` with `argumentText` as its one argument
// (no shell), in this process's environment and current folder, without
// waiting; the program may outlive us and never lingers as a zombie. 1 when
// it started, -1 when not. `onSignal`, when given, is called (on another
// thread) with the signal that ended the program, if one did.
int StartProgram(const std::string& folder, const std::string& programFile,
                 const std::string& argumentText, std::function<void(int)> onSignal = {});

// What the launcher says of a tool ended by `signal`.
std::string ToolDiedText(const std::string& tool, int signal);

// After a successful start: adds 1 to the tool's use count in the record
// and, when the settings file exists, stores it there. A code that is not
// in the record counts nothing.
void CountToolUse(CQuayBenchData& data, std::string_view code);
