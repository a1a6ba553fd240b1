#pragma once
// Custom concrete and steel from the material database: StockCatalog is
// loaded at each call, by absolute path only ("PDQW/StockCatalog.so" under
// the folder of this library), its chooser export called, and the module
// released before returning.

#include <string>

#include <materials/material_props.h>

#include "piermodel_export.h"

namespace ui {
class Window;
}

// The export's result (1 picked, 2 cancelled, 0 unreadable database), or 2
// when StockCatalog cannot be loaded or lacks the export; record and name
// change only when the chooser writes them. parent is not used: the chooser
// has no owner window.
PIERMODEL_EXPORT int SelCustomHNT(ui::Window* parent, const std::string& dbPath, Con_Prop& prop, std::string& name);
PIERMODEL_EXPORT int SelCustomGJ(ui::Window* parent, const std::string& dbPath, Rein_Prop& prop, std::string& name);

namespace pier {

// The absolute folder, ending with '/', under which "PDQW/StockCatalog.so"
// is loaded: the folder of the PierModel library unless a test points it
// elsewhere.
PIERMODEL_EXPORT std::string StockCatalogFolder();

// Points the selection at another folder for the guard's lifetime. Only an
// absolute folder is taken (Applied()).
class PIERMODEL_EXPORT ScopedStockCatalogFolder {
public:
    explicit ScopedStockCatalogFolder(const std::string& absoluteFolder);
    ~ScopedStockCatalogFolder();
    ScopedStockCatalogFolder(const ScopedStockCatalogFolder&) = delete;
    ScopedStockCatalogFolder& operator=(const ScopedStockCatalogFolder&) = delete;
    bool Applied() const { return applied_; }

private:
    std::string previous_;
    bool applied_ = false;
};

}  // namespace pier
