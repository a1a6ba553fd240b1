/*
 * Plays the host program for one call into a plug-in. Both public functions follow the same path:
 * LoadHostModel fills a project and a scheme from the fixture, LoadEntry checks and loads the
 * module and finds the export, and the bare address is cast to the entry's signature and called,
 * directly or inside the headless shell. The model is read first, so a bad fixture ends the run
 * before any plug-in code is loaded. The module stays loaded until the call is over, and the work
 * folder is listed last.
 */
#include "gravityhost/gravity_host.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <calcframe/globals.h>
#include <calcframe/text_file.h>
#include <gravitymodel/chenxiang_juxing.h>
#include <gravitymodel/duanmian.h>
#include <gravitymodel/grqw_fangan.h>
#include <gravitymodel/grqw_gongcheng.h>
#include <quayhost/install_check.h>
#include <winport/module.h>
#include <winport/paths.h>

namespace gravityhost {

namespace fs = std::filesystem;

namespace {

// The called flag keeps its default of false, which is how a caller tells a refusal from an entry
// that ran and returned 0.
GravityHostRun Refuse(std::string reason) {
    GravityHostRun run;
    run.error = std::move(reason);
    return run;
}

// The files of the folder, sorted.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    // With an error code the iterator does not throw: a folder that cannot be opened gives an
    // empty list.
    std::error_code error;
    for (const auto& e : fs::directory_iterator(folder, error))
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    // Directory order is unspecified, so sorting is what makes the listing repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// The project and scheme of the fixture, with the section's levels taken
// from the project (the files do not hold them) as the host program keeps
// its section up to date before it calls a tool. Empty, or the reason.
std::string LoadHostModel(const fs::path& fixture, gravitymodel::CGRQWGongCheng& project,
                          gravitymodel::CGRQWFangAn& scheme) {
    // Only a result of -1 adds the text in LoadFault; other failures report just the path.
    if (const int loaded = project.LoadData((fixture / "project.txt").string()); loaded != 1)
        return "cannot read " + (fixture / "project.txt").string() + (loaded == -1 ? ": " + project.LoadFault : "");
    scheme.CreateData();
    auto f = calcframe::TextFile::Open((fixture / "scheme.txt").string(), "rt");
    if (!f || scheme.Load_Data(f.get()) != 1) return "cannot read " + (fixture / "scheme.txt").string();
    if (gravitymodel::CGRQWDuanMian_ChenXiang* section = scheme.DuanMian.get()) {
        section->TopLevel = project.BaseInfo.WharfTop;
        section->SeabedLevel = project.BaseInfo.FrontBottom;
        section->BedTopLevel = project.BaseInfo.BedTop;
        // Comes after the three assignments so that the update sees the project's levels.
        section->UpdateDuanMianModel();
    }
    return {};
}

// The plug-in inside the installation, the work folder made, the module
// loaded and the export found; the reason when one of them fails.
struct LoadedEntry {
    // Absolute and ending in a separator, so callers can append a bare file name to it.
    std::string workPath;
    winport::Module module;
    // Points into the module's code and is valid only while the module stays loaded. Null means
    // failure, with the reason in error.
    void* entry = nullptr;
    std::string error;
};

// The steps run from check to load: the path is resolved against the installation before
// Module::Load, because loading a library already runs its initialisers. Each failure returns at
// once with entry still null.
LoadedEntry LoadEntry(const std::string& installFolder, const std::string& pluginName, const std::string& exportName,
                      const std::string& workFolder) {
    LoadedEntry loaded;
    const std::string install = winport::AsFolder(installFolder);
    // With the install folder /opt/app/ the name tools/x becomes /opt/app/tools/x, while an
    // absolute name is taken as it is. Both then go through the same check.
    const std::string candidate = fs::path(pluginName).is_absolute() ? pluginName : install + pluginName;
    const auto plugin = quayhost::ResolveInsideInstallFolder(candidate, install);
    if (!plugin) {
        loaded.error = pluginName + ": not a plug-in of the installation " + install;
        return loaded;
    }
    std::error_code error;
    const fs::path work = fs::absolute(workFolder, error);
    // The comma expression tests the error code instead of the return value, since
    // create_directories also returns false when the folder already exists.
    if (error || workFolder.empty() || (fs::create_directories(work, error), error)) {
        loaded.error = "cannot make the work folder " + workFolder;
        return loaded;
    }
    loaded.workPath = winport::AsFolder(work.lexically_normal().string());
    if (!loaded.module.Load(*plugin)) {
        loaded.error = loaded.module.Error();
        return loaded;
    }
    loaded.entry = loaded.module.Find(exportName.c_str());
    if (!loaded.entry) loaded.error = exportName + ": " + loaded.module.Error();
    return loaded;
}

}  // namespace

GravityHostRun RunGravityHostEntry(const GravityHostOptions& options) {
    gravitymodel::CGRQWGongCheng project;
    gravitymodel::CGRQWFangAn scheme;
    if (std::string reason = LoadHostModel(options.fixture, project, scheme); !reason.empty())
        return Refuse(std::move(reason));
    LoadedEntry loaded = LoadEntry(options.installFolder, options.plugin, options.entry, options.work);
    if (!loaded.entry) return Refuse(loaded.error);
    winport::Module& module = loaded.module;
    const std::string& workPath = loaded.workPath;
    const fs::path work = workPath;
    // Find yields an untyped address, so nothing verifies the signature: the export named in the
    // options must really have this shape.
    auto entry = reinterpret_cast<GravityHostEntryFn>(loaded.entry);

    // Captures by reference, so project, scheme and both strings must outlive the call. They do,
    // as locals or options of this function, and the call finishes before it returns.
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
    // Taken after the saves, so project.txt and scheme.txt appear next to the files the entry
    // wrote.
    result.listing = Listing(work);
    return result;
}

FloatHostRun RunFloatHostEntry(const FloatHostOptions& options) {
    FloatHostRun result;
    gravitymodel::CGRQWGongCheng project;
    gravitymodel::CGRQWFangAn scheme;
    result.error = LoadHostModel(options.fixture, project, scheme);
    if (!result.error.empty()) return result;
    LoadedEntry loaded = LoadEntry(options.installFolder, options.plugin, options.entry, options.work);
    if (!loaded.entry) {
        result.error = loaded.error;
        return result;
    }
    auto entry = reinterpret_cast<FloatHostEntryFn>(loaded.entry);
    // One element more than the index, 422 in all, makes element 421 the last valid one. The
    // others stay zero.
    std::vector<double> host(kHostWaterDensity + 1, 0.0);
    host[kHostWaterDensity] = project.ShuiLiu.Values[0];
    // One height for every cell the caisson has, whatever the caller gave.
    std::vector<double> ballast = options.ballast;
    // Only ever grows the list: two heights with m_nHQ at 5 become five, the last three 0, while
    // eight heights stay eight. The inner max keeps a negative count from turning into a huge
    // unsigned size.
    if (scheme.DuanMian && scheme.DuanMian->ChenXiang)
        ballast.resize(std::max<std::size_t>(ballast.size(), static_cast<std::size_t>(std::max(0, scheme.DuanMian->ChenXiang->m_nHQ))), 0.0);
    // The host program sets the work path for the call.
    calcframe::Scoped<std::string> workPath(G_strWorkPath, loaded.workPath);
    // The ballast pointer is null only when the caller gave no heights and the scheme called for
    // none. The entry writes the metacentric height straight into result, where it stays 0 if
    // nothing is written.
    auto call = [&] {
        return entry(nullptr, host.data(), &scheme, ballast.empty() ? nullptr : ballast.data(),
                     options.ballastUnitWeight, &result.metacentricHeight);
    };
    result.called = true;
    if (options.gui) {
        result.result = call();
    } else {
        dialogshell::RunOptions run;
        run.folder = loaded.workPath;
        run.handlers = options.handlers;
        const dialogshell::HeadlessRun headless = dialogshell::RunHeadless(call, std::move(run));
        result.result = headless.result;
        result.transcript = headless.transcript;
    }
    loaded.module.Free();
    result.listing = Listing(loaded.workPath);
    return result;
}

}  // namespace gravityhost
