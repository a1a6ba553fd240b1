#include "gravityhost/gravity_host.h"

#include <filesystem>
#include <system_error>

#include <calcframe/text_file.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <quayhost/install_check.h>
#include <winport/module.h>
#include <winport/paths.h>

namespace gravityhost {

namespace fs = std::filesystem;

namespace {

GravityHostRun Refuse(std::string reason) {
    GravityHostRun run;
    run.error = std::move(reason);
    return run;
}

// The files of the folder, sorted.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& e : fs::directory_iterator(folder, error))
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

GravityHostRun RunGravityHostEntry(const GravityHostOptions& options) {
    const fs::path fixture = options.fixture;
    gravitymodel::CGRQWGongCheng project;
    if (project.LoadData((fixture / "project.txt").string()) != 1)
        return Refuse("cannot read " + (fixture / "project.txt").string());
    gravitymodel::CGRQWFangAn scheme;
    scheme.CreateData();
    {
        auto f = calcframe::TextFile::Open((fixture / "scheme.txt").string(), "rt");
        if (!f || scheme.Load_Data(f.get()) != 1) return Refuse("cannot read " + (fixture / "scheme.txt").string());
    }
    // The section's levels are the project's (the files do not hold them);
    // the host program keeps its section up to date before it calls a tool.
    if (gravitymodel::CGRQWDuanMian_ChenXiang* section = scheme.DuanMian.get()) {
        section->TopLevel = project.BaseInfo.WharfTop;
        section->SeabedLevel = project.BaseInfo.FrontBottom;
        section->BedTopLevel = project.BaseInfo.BedTop;
        section->UpdateDuanMianModel();
    }

    const std::string install = winport::AsFolder(options.installFolder);
    const std::string candidate = fs::path(options.plugin).is_absolute() ? options.plugin : install + options.plugin;
    const auto plugin = quayhost::ResolveInsideInstallFolder(candidate, install);
    if (!plugin) return Refuse(options.plugin + ": not a plug-in of the installation " + install);

    std::error_code error;
    const fs::path work = fs::absolute(options.work, error);
    if (error || options.work.empty() || (fs::create_directories(work, error), error))
        return Refuse("cannot make the work folder " + options.work);
    const std::string workPath = winport::AsFolder(work.lexically_normal().string());

    winport::Module module;
    if (!module.Load(*plugin)) return Refuse(module.Error());
    auto entry = reinterpret_cast<GravityHostEntryFn>(module.Find(options.entry.c_str()));
    if (!entry) return Refuse(options.entry + ": " + module.Error());

    auto call = [&] { return entry(nullptr, &project, &scheme, workPath.c_str(), options.title.c_str()); };
    GravityHostRun result;
    result.called = true;
    if (options.gui) {
        result.result = call();
    } else {
        dialogshell::RunOptions run;
        run.folder = workPath;
        run.handlers = options.handlers;
        const dialogshell::HeadlessRun headless = dialogshell::RunHeadless(call, std::move(run));
        result.result = headless.result;
        result.transcript = headless.transcript;
    }

    // The host owns its project and scheme: saved before the plug-in goes.
    project.SaveData(workPath + "project.txt");
    if (auto f = calcframe::TextFile::Open(workPath + "scheme.txt", "wt")) scheme.Save_Data(f.get());
    module.Free();
    result.listing = Listing(work);
    return result;
}

}  // namespace gravityhost
