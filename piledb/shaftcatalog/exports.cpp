// The module's dynamic symbols: the lookups PierModel binds by name.

#include "piermodel/shaft_catalog_abi.h"
#include "shaftcatalog/lookups.h"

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
