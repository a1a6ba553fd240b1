#pragma once
// The only identifiers and column types that LocalStore writes into SQL
// text; every value goes in as a bound parameter instead.

#include <string>
#include <string_view>

#include "localstore_export.h"

namespace localstore {

// [A-Za-z_][A-Za-z0-9_]*
LOCALSTORE_EXPORT bool IsSafeIdentifier(std::string_view name);
// "[name]" for a safe identifier, "" (refused) for any other.
LOCALSTORE_EXPORT std::string QuoteIdentifier(std::string_view name);
// A declared column type: empty, or words of identifier characters separated
// by single blanks, optionally followed by "(n)" or "(n, m)" ("INTEGER",
// "VARCHAR(50)", "DOUBLE PRECISION", "NUMERIC(10, 2)").
LOCALSTORE_EXPORT bool IsSafeTypeName(std::string_view type);

}  // namespace localstore
