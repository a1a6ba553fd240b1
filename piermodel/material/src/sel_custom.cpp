// The run-time call into the material database's chooser.

#include "piermodel/sel_custom.h"

#include <winport/module.h>
#include <winport/paths.h>

namespace {

constexpr const char* kStockCatalogFile = "PDQW/StockCatalog.so";

std::string& StockCatalogOverride() {
    static std::string folder;
    return folder;
}

// Loads the module, calls the export with a null owner and the database
// path, and releases the module; 2 without module or export.
template <class Record>
int CallChooser(const char* exportName, const std::string& dbPath, Record& prop, std::string& name) {
    using Chooser = int (*)(ui::Window*, const char*, Record*, std::string*);
    const std::string folder = pier::StockCatalogFolder();
    if (folder.empty() || folder.front() != '/') return 2;
    winport::Module library;
    if (!library.Load(folder + kStockCatalogFile)) return 2;
    auto choose = reinterpret_cast<Chooser>(library.Find(exportName));
    if (!choose) return 2;  // the module unloads as it goes
    return choose(nullptr, dbPath.c_str(), &prop, &name);
}

}  // namespace

namespace pier {

std::string StockCatalogFolder() {
    if (!StockCatalogOverride().empty()) return StockCatalogOverride();
    // The loaded file of this library, as the loader resolved it: absolute.
    return winport::AsFolder(winport::FolderOf(winport::ModulePathOf(reinterpret_cast<const void*>(&SelCustomHNT))));
}

ScopedStockCatalogFolder::ScopedStockCatalogFolder(const std::string& absoluteFolder)
    : previous_(StockCatalogOverride()) {
    if (absoluteFolder.empty() || absoluteFolder.front() != '/') return;
    StockCatalogOverride() = winport::AsFolder(absoluteFolder);
    applied_ = true;
}

ScopedStockCatalogFolder::~ScopedStockCatalogFolder() { StockCatalogOverride() = previous_; }

}  // namespace pier

int SelCustomHNT(ui::Window*, const std::string& dbPath, Con_Prop& prop, std::string& name) {
    return CallChooser("HNTFromDB", dbPath, prop, name);
}

int SelCustomGJ(ui::Window*, const std::string& dbPath, Rein_Prop& prop, std::string& name) {
    return CallChooser("GJFromDB", dbPath, prop, name);
}
