// The run-time calls into ShaftCatalog.

#include "piermodel/pile_database.h"

#include <utility>

#include <winport/message_box.h>
#include <winport/module.h>
#include <winport/paths.h>

#include "piermodel/shaft_catalog_abi.h"

namespace {

constexpr const char* kShaftCatalogFile = "PDQW/ShaftCatalog.so";
constexpr const char* kStandardDatabase = "PDQW/DataBase/标准构件.db";
constexpr const char* kErrorCaption = "错误";

std::string& ShaftCatalogOverride() {
    static std::string folder;
    return folder;
}

void ShowError(const char* text) { winport::MessageBox(nullptr, text, kErrorCaption, winport::MB_OK | winport::MB_ICONERROR); }

// The export `name` of ShaftCatalog, with the module held by `library`, or
// null: a missing database or module shows its box first. Loading counts
// on the loader: a module the process already holds gains a reference that
// `library` gives back, so it stays loaded; one loaded here unloads with it.
template <class Fn>
Fn BindExport(const std::string& db, const char* name, winport::Module& library) {
    if (!winport::FileExists(db)) {
        ShowError(kPileDatabaseMissingText);
        return nullptr;
    }
    const std::string folder = pier::ShaftCatalogFolder();
    if (folder.empty() || folder.front() != '/' || !library.Load(folder + kShaftCatalogFile)) {
        ShowError(kShaftCatalogNotFoundText);
        return nullptr;
    }
    return reinterpret_cast<Fn>(library.Find(name));
}

}  // namespace

namespace pier {

std::string ShaftCatalogFolder() {
    if (!ShaftCatalogOverride().empty()) return ShaftCatalogOverride();
    // The loaded file of this library, as the loader resolved it: absolute.
    return winport::AsFolder(
        winport::FolderOf(winport::ModulePathOf(reinterpret_cast<const void*>(&GetCylinderPileType))));
}

std::string StandardDatabasePath() { return ShaftCatalogFolder() + kStandardDatabase; }

ScopedShaftCatalogFolder::ScopedShaftCatalogFolder(const std::string& absoluteFolder)
    : previous_(ShaftCatalogOverride()) {
    if (absoluteFolder.empty() || absoluteFolder.front() != '/') return;
    ShaftCatalogOverride() = winport::AsFolder(absoluteFolder);
    applied_ = true;
}

ScopedShaftCatalogFolder::~ScopedShaftCatalogFolder() { ShaftCatalogOverride() = previous_; }

}  // namespace pier

int GetCylinderPileType(const std::string& db, int kind, std::vector<std::string>& out) {
    winport::Module library;
    auto types = BindExport<shaftcatalog::PileTypeFromDBFn>(db, shaftcatalog::kPileTypeFromDB, library);
    if (!types) return 0;
    return types(db.c_str(), kind, &out);
}

int GetCylinderPile(const std::string& db, int kind, const std::string& type, CPileSpecification& out) {
    winport::Module library;
    auto pile = BindExport<shaftcatalog::PileFromDBFn>(db, shaftcatalog::kPileFromDB, library);
    if (!pile) return 0;
    const std::string name = type;  // the export gets a copy of its own
    return pile(db.c_str(), kind, name.c_str(), &out);
}

int GetCylinderPilePro(const std::string& db, int kind, const std::string& type, std::vector<CValueData>* nu,
                       std::vector<CValueData>* mu, std::vector<CValueData>* mcr, std::vector<CValueData>* mcrftk) {
    winport::Module library;
    auto rows = BindExport<shaftcatalog::PileMEPropertyFromDBFn>(db, shaftcatalog::kPileMEPropertyFromDB, library);
    if (!rows) return 2;
    std::vector<CValueData> lists[4];
    const int result = rows(db.c_str(), kind, type.c_str(), &lists[0], &lists[1], &lists[2], &lists[3]);
    // A type the database does not hold fills nothing: the caller's lists
    // stay as they were, as the export leaves its own outputs.
    bool filled = false;
    for (const auto& list : lists) filled = filled || !list.empty();
    if (!filled) return result;
    std::vector<CValueData>* outputs[] = {nu, mu, mcr, mcrftk};
    for (int i = 0; i < 4; ++i)
        if (outputs[i]) *outputs[i] = std::move(lists[i]);
    return result;
}
