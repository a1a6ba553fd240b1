/*
 * Starts the host program for a tool and reports when it dies by a signal. RunTool checks the work
 * path, has MakeHostCommandLine gather the fields, joins them into a single argument and hands
 * that to StartProgram. CheckWorkPath does more than check, since it creates missing folders on
 * the way. The remaining functions tell whether a tool's module is installed, word the messages
 * and count uses.
 */
#include "launcher/runner.h"

#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <ui/backend.h>
#include <winport/paths.h>
#include <ui/requests.h>
#include <winport/process.h>

#include "launcher/settings.h"
#include "launcher/tool_registry.h"

namespace {

bool HoldsWildcardOrQuote(const std::string& path) {
    return path.find_first_of("*?\"<>") != std::string::npos;
}

int RefuseWorkPath(const ui::Window* owner) {
    ui::MessageBox(owner, kWorkPathRefusedText, kNoticeCaption, ui::MB_OK);
    return -1;
}

}  // namespace

// Returns 1 for a usable folder, 0 for a path that is malformed or meets something other than a
// folder, and -1 when the system refuses.
int CheckWorkPath(const std::string& path) {
    std::string folder = path;
    // With the slash left on, rfind below would give the folder itself as its own parent: the
    // recursion would make it and the outer mkdir would then fail.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    // The root: usable when its file system can be read.
    if (folder.empty() && !path.empty()) {
        struct statvfs info {};
        return ::statvfs("/", &info) == 0 ? 1 : -1;
    }
    if (folder.empty() || folder.front() != '/') return 0;
    if (HoldsWildcardOrQuote(folder)) return 0;

    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 1 : 0;

    // Nothing there: the parent first (a file on the way stops everything;
    // a parent that could not be made lets the folder be tried all the same).
    const std::size_t slash = folder.rfind('/');
    // A slash at position 0 means the parent is the root, which ends the recursion.
    if (slash > 0 && CheckWorkPath(folder.substr(0, slash)) == 0) return 0;
    return ::mkdir(folder.c_str(), 0777) == 0 ? 1 : -1;
}

HostCommandLine MakeHostCommandLine(const std::string& workPath, const std::string& installFolder,
                                    std::string_view code, const std::optional<std::string>& exampleName) {
    HostCommandLine fields;
    fields.workPath = workPath;
    fields.toolCode = std::string(code);
    // Order matters: LookUpTool leaves the path alone for an outside program, so the value set
    // here survives, while for a plug-in tool it replaces the empty text.
    std::string pluginPath = OutsideProgramPath(code);
    LookUpTool(code, pluginPath, fields.entryExport, fields.title);
    fields.pluginPath = installFolder + pluginPath;
    if (exampleName) fields.title += "-" + *exampleName;
    return fields;
}

int RunTool(const std::string& workPath, const std::string& installFolder, const ui::Window* owner,
            std::string_view code, const std::optional<std::string>& exampleName) {
    // A comma would shift the host's fields and let the rest of the path
    // name the library to load.
    if (workPath.find(',') != std::string::npos) return RefuseWorkPath(owner);
    // Outside programs skip the check, so their work path is neither tested nor created.
    if (!IsOutsideProgramCode(code) && CheckWorkPath(workPath) != 1) return RefuseWorkPath(owner);
    const HostCommandLine fields = MakeHostCommandLine(workPath, installFolder, code, exampleName);
    const std::string tool = fields.title;
    // The callback may run long after this function has returned, so it holds its own copy of the
    // title.
    return StartProgram(installFolder, kHostProgramName, JoinHostCommandLine(fields), [tool](int signal) {
        ui::PostTask([text = ToolDiedText(tool, signal)] { ui::MessageBox(nullptr, text, kNoticeCaption, ui::MB_OK); });
    });
}

std::string ToolModulePath(std::string_view code) {
    std::string path = OutsideProgramPath(code);
    std::string entry, title;
    LookUpTool(code, path, entry, title);
    return path;
}

bool ToolIsProvided(const std::string& installFolder, std::string_view code) {
    const std::string module = ToolModulePath(code);
    return !module.empty() && winport::FileExists(installFolder + module);
}

std::string ToolNotProvidedText(std::string_view code) {
    // An outside program is installed on its own: its file name tells the
    // engineer nothing.
    if (IsOutsideProgramCode(code)) return "“" + ToolDisplayName(code) + "”是单独安装的程序，本机尚未安装。";
    return "该工具尚未提供。\n程序模块：" + ToolModulePath(code);
}

// For signal 11 and the tool 土压力 the text reads "土压力 意外结束（信号 11 SIGSEGV）。"; a number without a
// known abbreviation shows alone.
std::string ToolDiedText(const std::string& tool, int signal) {
    const char* name = ::sigabbrev_np(signal);
    return tool + " 意外结束（信号 " + std::to_string(signal) + (name != nullptr ? std::string(" SIG") + name : "") +
           "）。";
}

int StartProgram(const std::string& folder, const std::string& programFile, const std::string& argumentText,
                 std::function<void(int)> onSignal) {
    auto onEnd = [onSignal = std::move(onSignal)](const winport::ProcessEnd& end) {
        // An ordinary exit has signal 0 and is not reported, whatever its exit code.
        if (end.signal != 0 && onSignal) onSignal(end.signal);
    };
    return winport::StartDetached(folder + programFile, {argumentText}, nullptr, std::move(onEnd)) ? 1 : -1;
}

void CountToolUse(CQuayBenchData& data, std::string_view code) {
    const int index = data.ToolIndex(code);
    if (index < 0) return;
    const int count = ++data.useCounts[static_cast<std::size_t>(index)];
    WriteUseCount(data.settingsFolder, code, count);
}
