#pragma once
// The plate load classes by tag, for the element records.
#include <memory>

#include "elemsolver/fem_loads.h"

namespace elemsolver::platetri {

// The load of tag when it is one of the element's three tags; null else.
std::unique_ptr<CFemEleLoad> MakePlateLoad(int tag, int areaTag, int lineTag, int pointTag);

}  // namespace elemsolver::platetri
