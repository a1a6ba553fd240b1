#include "quayhost/host.h"

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <ui/requests.h>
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
        return Failed(LaunchResult::ProgramNotStarted, program + ": not an executable program");
    }
    const winport::ProcessResult run = winport::RunAndWait(program, {});
    if (!run.started) return Failed(LaunchResult::ProgramNotStarted, run.error);
    return {LaunchResult::ProgramRan, {}};
}

// One attempt at the work folder; an existing folder is fine, and a folder
// that cannot be made does not stop the tool.
void MakeWorkFolder(const std::string& workPath) { ::mkdir(workPath.c_str(), 0777); }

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
        return Failed(LaunchResult::ExportMissing, plugin.Path() + ": no entry \"" + fields.entryExport + "\"");
    }
    switch (shape) {
    case ToolEntryShape::TitleOnly:
        reinterpret_cast<ToolEntryTitleOnlyFn>(entry)(nullptr, fields.title.c_str());
        break;
    case ToolEntryShape::WorkPathDatabaseTitle: {
        const std::string database = pluginFolder + kPileDatabase;
        MakeWorkFolder(fields.workPath);
        reinterpret_cast<ToolEntryWithDatabaseFn>(entry)(nullptr, fields.workPath.c_str(), database.c_str(),
                                                          fields.title.c_str());
        break;
    }
    default:
        MakeWorkFolder(fields.workPath);
        reinterpret_cast<ToolEntryFn>(entry)(nullptr, fields.workPath.c_str(), fields.title.c_str());
        break;
    }
    return {LaunchResult::EntryCalled, {}};
}

LaunchReport RunPlugin(const std::string& pluginPath, const HostCommandLine& fields, const HostServices& services) {
    winport::Module plugin;
    if (!plugin.Load(pluginPath)) return Failed(LaunchResult::LoadFailed, plugin.Error());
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

LaunchReport LaunchTool(const HostCommandLine& fields, const HostServices& services) {
    if (fields.pluginPath.empty()) return Failed(LaunchResult::NoPluginPath, "no plug-in path on the command line");
    std::unique_ptr<winport::ScopedMessageBoxBackend> messageGuard;
    if (services.messages != nullptr) messageGuard = std::make_unique<winport::ScopedMessageBoxBackend>(services.messages);

    const bool outsideProgram = EntryShapeOf(fields.toolCode) == ToolEntryShape::OutsideProgram;
    if (!outsideProgram) {
        // Boxes of the tool without a caption of their own carry its title.
        ui::SetApplicationTitle(fields.title);
        if (services.window != nullptr) services.window->ShowMinimised(fields.title);
    }

    const auto resolved = ResolveInsideInstallFolder(fields.pluginPath, services.installFolder);
    const std::string& install = services.installFolder;
    if (!resolved && !install.empty() && fields.pluginPath.compare(0, install.size(), install) == 0 &&
        fields.pluginPath.find("..") == std::string::npos && !winport::FileExists(fields.pluginPath)) {
        // A tool of the table whose plug-in this installation does not have.
        return Failed(LaunchResult::PathRefused,
                      fields.pluginPath + ": not yet built");
    }
    if (!resolved) {
        return Failed(LaunchResult::PathRefused,
                      fields.pluginPath + ": refused, not a file inside " + services.installFolder);
    }
    return outsideProgram ? RunOutsideProgram(*resolved) : RunPlugin(*resolved, fields, services);
}

}  // namespace quayhost
