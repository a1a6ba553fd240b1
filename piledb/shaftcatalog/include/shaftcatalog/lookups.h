#pragma once
// The bodies of the module's lookups (shaft_catalog_abi.h): each opens the
// database read-only for the call. 1 done (also for a type the database
// does not hold: the outputs stay as they were), 0 when the database
// cannot be opened ("连接数据库失败！") or queried ("查询数据库失败!").

#include <string>
#include <vector>

#include "piermodel/pile_specification.h"

namespace shaftcatalog {

int LookupPileTypes(const char* db, int kind, std::vector<std::string>* types);
int LookupPile(const char* db, int kind, const char* type, CPileSpecification* out);
int LookupPileProperties(const char* db, int kind, const char* type, std::vector<CValueData>* nu,
                         std::vector<CValueData>* mu, std::vector<CValueData>* mcr, std::vector<CValueData>* mcrftk);

}  // namespace shaftcatalog
