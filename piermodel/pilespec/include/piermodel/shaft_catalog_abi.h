#pragma once
// The exports of ShaftCatalog, the pile database library, as PierModel binds
// them by name at run time. ShaftCatalog defines them (including this header
// so the compiler holds both sides to one signature); PierModel only looks
// the names up. Only pointers cross: to C text and to PierModel's own
// records and lists, never a C++ object by value.
//
// Each returns 1 when the query ran and 0 when the database could not be
// opened or queried (the outputs then stay as they were). A type name the
// database does not hold still gives 1 and leaves the outputs untouched: a
// caller that must know tests the list size or the record's outer diameter.

#include <string>
#include <vector>

#include "piermodel/pile_specification.h"

#define SHAFT_CATALOG_EXPORT extern "C" __attribute__((visibility("default")))

// kind: 1 PHC piles (table BZ_PHC), 0 large tubular piles (BZ_LARGEPILE).
// On success `types` is emptied and filled with the kind's type names in
// the order of their row ids.
SHAFT_CATALOG_EXPORT int PileTypeFromDB(const char* db, int kind, std::vector<std::string>* types);
// The row of that type name copied whole into `out`.
SHAFT_CATALOG_EXPORT int PileFromDB(const char* db, int kind, const char* type, CPileSpecification* out);
// The type's property rows in row-id order as four parallel lists: axial
// force Nu (kN), bending strength Mu, cracking moment without (Mcr) and
// with (Mcrftk) the concrete's tensile strength (kN·m). An empty field
// gives an entry with has = 0; a null list is skipped.
SHAFT_CATALOG_EXPORT int PileMEPropertyFromDB(const char* db, int kind, const char* type, std::vector<CValueData>* nu,
                                              std::vector<CValueData>* mu, std::vector<CValueData>* mcr,
                                              std::vector<CValueData>* mcrftk);

namespace shaftcatalog {

using PileTypeFromDBFn = decltype(&PileTypeFromDB);
using PileFromDBFn = decltype(&PileFromDB);
using PileMEPropertyFromDBFn = decltype(&PileMEPropertyFromDB);

inline constexpr const char* kPileTypeFromDB = "PileTypeFromDB";
inline constexpr const char* kPileFromDB = "PileFromDB";
inline constexpr const char* kPileMEPropertyFromDB = "PileMEPropertyFromDB";

}  // namespace shaftcatalog
