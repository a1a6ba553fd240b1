// The module's dynamic symbols: the lookups PierModel binds by name, and
// the pile list dialogs outside programs call.

#include "piermodel/shaft_catalog_abi.h"
#include "shaftcatalog/lookups.h"
#include "shaftcatalog/show_pile_dialogs.h"

int PileTypeFromDB(const char* db, int kind, std::vector<std::string>* types) {
    return shaftcatalog::LookupPileTypes(db, kind, types);
}

int PileFromDB(const char* db, int kind, const char* type, CPileSpecification* out) {
    return shaftcatalog::LookupPile(db, kind, type, out);
}

int PileMEPropertyFromDB(const char* db, int kind, const char* type, std::vector<CValueData>* nu,
                         std::vector<CValueData>* mu, std::vector<CValueData>* mcr, std::vector<CValueData>* mcrftk) {
    return shaftcatalog::LookupPileProperties(db, kind, type, nu, mu, mcr, mcrftk);
}

// The pile list of large tubular piles (kind 0) and of PHC piles (kind 1)
// over the database file: 1 unless the list ended with IDCANCEL.
extern "C" __attribute__((visibility("default"))) int ShowLPileDB(ui::Window* parent, const char* db,
                                                                  const char* title) {
    return shaftcatalog::ShowPileList(parent, 0, db, title);
}

extern "C" __attribute__((visibility("default"))) int ShowPHCDB(ui::Window* parent, const char* db, const char* title) {
    return shaftcatalog::ShowPileList(parent, 1, db, title);
}
