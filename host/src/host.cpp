#include "quayhost/host.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <launcher/tool_registry.h>

#include <ui/requests.h>
#include <winport/encoding.h>
#include <winport/message_box.h>
#include <winport/module.h>
#include <winport/paths.h>
#include <winport/process.h>

#include "quayhost/install_check.h"
#include "tool_entry.h"

namespace quayhost {

namespace {

LaunchReport Failed(LaunchResult result, std::string reason) { return {result, std::move(reason)}; }

// The outside programs of FF and HMKT: started when they exist and may be
// run, with our environment and folder, and awaited.
LaunchReport RunOutsideProgram(const std::string& program) {
    if (!winport::FileExists(program) || ::access(program.c_str(), X_OK) != 0) {
        return Failed(LaunchResult::ProgramNotStarted,
                      winport::EscapeControlCharacters(program) + ": not an executable program");
    }
    const winport::ProcessResult run = winport::RunAndWait(program, {});
    if (!run.started) return Failed(LaunchResult::ProgramNotStarted, run.error);
    return {LaunchResult::ProgramRan, {}};
}

// Why a work path cannot serve, without making anything: empty, relative,
// a file, or a folder that cannot be made under the nearest existing
// folder. Empty when it can.
std::string WorkPathProblem(const std::string& workPath) {
    if (workPath.empty()) return "no work path";
    if (std::string unsafe = WorkPathTextProblem(workPath); !unsafe.empty()) return unsafe;
    // Refused whole: no folder of it is made.
    if (workPath.size() >= PATH_MAX) return workPath.substr(0, 60) + "...: the work path is longer than PATH_MAX";
    if (workPath.front() != '/') return workPath + ": the work path is not absolute";
    std::string folder = workPath;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? std::string() : workPath + ": the work path is not a folder";
    }
    // The nearest part of the path that exists must be a folder we may write in.
    std::string parent = folder;
    while (true) {
        const std::size_t slash = parent.rfind('/');
        parent = slash == 0 ? "/" : parent.substr(0, slash);
        if (::stat(parent.c_str(), &info) == 0) break;
        if (parent == "/") return workPath + ": the work path cannot be created";
    }
    if (!S_ISDIR(info.st_mode)) return workPath + ": the work path is not a folder";
    if (::access(parent.c_str(), W_OK | X_OK) != 0) return workPath + ": the work path cannot be created";
    return {};
}

// Whether the work path names the install folder itself (the tools would
// write their files among the program's).
bool IsInstallFolder(const std::string& workPath, const std::string& installFolder) {
    if (installFolder.empty()) return false;
    std::unique_ptr<char, decltype(&std::free)> work(::realpath(workPath.c_str(), nullptr), &std::free);
    std::unique_ptr<char, decltype(&std::free)> install(::realpath(installFolder.c_str(), nullptr), &std::free);
    return work && install && std::string(work.get()) == install.get();
}

bool NeedsWorkFolder(ToolEntryShape shape) {
    return shape == ToolEntryShape::WorkPathTitle || shape == ToolEntryShape::WorkPathDatabaseTitle;
}

// A tool that could not start says so on screen as well.
LaunchReport FailedToStart(LaunchResult result, const std::string& pluginPath, std::string reason,
                           const HostServices& services) {
    const ui::Window* owner = services.window != nullptr ? services.window->Owner() : nullptr;
    // The path and the reason may carry text of the command line.
    const std::string shownPath = winport::EscapeControlCharacters(pluginPath);
    const std::string shownReason = winport::EscapeControlCharacters(reason);
    ui::MessageBox(owner, "工具未能启动。\n程序模块：" + shownPath + "\n原因：" + shownReason, "提示", ui::MB_OK);
    return Failed(result, shownPath + ": " + shownReason);
}

// Set while a plug-in's entry runs. A tool that ends the process itself
// (exit) must not run the destructors of the window system under the
// windows that are still alive: the process ends at once with its status.
bool g_entryRunning = false;

void EndDuringEntry(int status, void*) {
    if (!g_entryRunning) return;
    std::fflush(nullptr);
    ::_exit(status);
}

class EntryRun {
public:
    EntryRun() {
        static const bool registered = ::on_exit(EndDuringEntry, nullptr) == 0;
        (void)registered;
        g_entryRunning = true;
    }
    ~EntryRun() { g_entryRunning = false; }
    EntryRun(const EntryRun&) = delete;
    EntryRun& operator=(const EntryRun&) = delete;
};

// Loads ShaftCatalog beside the plug-in and frees it at once: the pile
// tools need it and the libraries it needs.
bool ShaftCatalogLoads(const std::string& pluginFolder) {
    winport::Module catalog;
    return catalog.Load(pluginFolder + kShaftCatalogFile);
}

LaunchReport CallEntry(winport::Module& plugin, const HostCommandLine& fields, const std::string& pluginFolder,
                       const HostServices& services) {
    const ToolEntryShape shape = EntryShapeOf(fields.toolCode);
    if (shape == ToolEntryShape::WorkPathDatabaseTitle && !ShaftCatalogLoads(pluginFolder)) {
        const ui::Window* owner = services.window != nullptr ? services.window->Owner() : nullptr;
        ui::MessageBox(owner, kShaftCatalogMissingText, "提示", ui::MB_OK);
        return Failed(LaunchResult::ShaftCatalogMissing, pluginFolder + kShaftCatalogFile + ": cannot be loaded");
    }
    void* entry = plugin.Find(fields.entryExport.c_str());
    if (entry == nullptr) {
        return FailedToStart(LaunchResult::ExportMissing, plugin.Path(),
                             "no entry \"" + fields.entryExport + "\" in the plug-in", services);
    }
    if (NeedsWorkFolder(shape) && !winport::CreateFolders(fields.workPath)) {
        return Failed(LaunchResult::WorkPathRefused, fields.workPath + ": the work path cannot be created");
    }
    const EntryRun running;
    switch (shape) {
    case ToolEntryShape::TitleOnly:
        reinterpret_cast<ToolEntryTitleOnlyFn>(entry)(nullptr, fields.title.c_str());
        break;
    case ToolEntryShape::WorkPathDatabaseTitle: {
        const std::string database = pluginFolder + kPileDatabase;
        reinterpret_cast<ToolEntryWithDatabaseFn>(entry)(nullptr, fields.workPath.c_str(), database.c_str(),
                                                          fields.title.c_str());
        break;
    }
    default:
        reinterpret_cast<ToolEntryFn>(entry)(nullptr, fields.workPath.c_str(), fields.title.c_str());
        break;
    }
    return {LaunchResult::EntryCalled, {}};
}

LaunchReport RunPlugin(const std::string& pluginPath, const HostCommandLine& fields, const HostServices& services) {
    winport::Module plugin;
    if (!plugin.Load(pluginPath)) return FailedToStart(LaunchResult::LoadFailed, pluginPath, plugin.Error(), services);
    const std::string pluginFolder = winport::FolderOf(pluginPath);
    LaunchReport report;
    {
        winport::CurrentFolderGuard folderGuard;
        winport::SetCurrentFolder(pluginFolder);
        report = CallEntry(plugin, fields, pluginFolder, services);
        plugin.Free();
    }
    return report;
}

}  // namespace

std::string WorkPathTextProblem(const std::string& workPath) {
    const std::string shown = winport::EscapeControlCharacters(workPath);
    if (winport::HasControlCharacter(workPath)) return shown + ": the work path holds a control character";
    // A ".." component leaves the folder the path names.
    std::size_t start = 0;
    while (start <= workPath.size()) {
        const std::size_t slash = std::min(workPath.find('/', start), workPath.size());
        if (workPath.compare(start, slash - start, "..") == 0) return shown + ": the work path holds a \"..\" component";
        start = slash + 1;
    }
    return {};
}

std::optional<LaunchReport> RefuseCommandLine(const HostCommandLine& fields) {
    if (fields.fieldCount != 5) {
        return Failed(LaunchResult::CommandLineRefused,
                      "the command line holds " + std::to_string(fields.fieldCount) +
                          " comma-separated fields, not 5 (a comma inside a value, such as the work path or the "
                          "title, is not allowed)");
    }
    if (fields.pluginPath.empty()) return Failed(LaunchResult::NoPluginPath, "no plug-in path on the command line");
    const ToolEntryShape shape = EntryShapeOf(fields.toolCode);
    std::string tablePlugin, tableExport, tableName;
    // Only the tools of the table run: a command line never chooses which
    // library function the host calls.
    if (shape != ToolEntryShape::OutsideProgram && !LookUpTool(fields.toolCode, tablePlugin, tableExport, tableName)) {
        return Failed(LaunchResult::CodeRefused, "tool code \"" + winport::EscapeControlCharacters(fields.toolCode) +
                                                     "\" refused: not a tool of the tool table");
    }
    if (shape != ToolEntryShape::OutsideProgram && fields.entryExport != tableExport) {
        return Failed(LaunchResult::ExportRefused, "entry \"" + winport::EscapeControlCharacters(fields.entryExport) +
                                                       "\" refused: the entry of " +
                                                       fields.toolCode + " is \"" + tableExport + "\"");
    }
    if (NeedsWorkFolder(shape)) {
        if (std::string problem = WorkPathProblem(fields.workPath); !problem.empty()) {
            return Failed(LaunchResult::WorkPathRefused, std::move(problem));
        }
    }
    return std::nullopt;
}

LaunchReport LaunchTool(const HostCommandLine& fields, const HostServices& services) {
    if (auto refused = RefuseCommandLine(fields)) return *refused;
    if (NeedsWorkFolder(EntryShapeOf(fields.toolCode)) && IsInstallFolder(fields.workPath, services.installFolder))
        return Failed(LaunchResult::WorkPathRefused, fields.workPath + ": the work path is the install folder");
    std::unique_ptr<winport::ScopedMessageBoxBackend> messageGuard;
    if (services.messages != nullptr) messageGuard = std::make_unique<winport::ScopedMessageBoxBackend>(services.messages);

    const bool outsideProgram = EntryShapeOf(fields.toolCode) == ToolEntryShape::OutsideProgram;
    if (!outsideProgram) {
        // Boxes of the tool without a caption of their own carry its title.
        ui::SetApplicationTitle(fields.title);
        if (services.window != nullptr) services.window->ShowMinimised(fields.title);
    }

    const auto resolved = ResolveInPluginFolder(fields.pluginPath, services.installFolder);
    const std::string& install = services.installFolder;
    if (!resolved && !install.empty() && fields.pluginPath.compare(0, install.size(), install) == 0 &&
        fields.pluginPath.find("..") == std::string::npos && !winport::FileExists(fields.pluginPath)) {
        // A tool of the table whose plug-in this installation does not have.
        return FailedToStart(LaunchResult::PluginMissing, fields.pluginPath, "该工具尚未提供", services);
    }
    if (!resolved) {
        return Failed(LaunchResult::PathRefused,
                      winport::EscapeControlCharacters(fields.pluginPath) +
                          ": refused, not a file of the plug-in folders inside " +
                          services.installFolder);
    }
    return outsideProgram ? RunOutsideProgram(*resolved) : RunPlugin(*resolved, fields, services);
}

}  // namespace quayhost
