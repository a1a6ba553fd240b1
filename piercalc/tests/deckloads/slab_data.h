#pragma once
// The slab calculation data as the outside program completes it: its own
// path records and model read, which the load set and grids do not use.

#include <string>

#include "piercalc/load_set.h"

namespace deckloads_test {

struct SlabData : CJsBase_Ban {
    int LoadData(const std::string&) override { return 0; }
    int SaveData(const std::string&) override { return 0; }
    int Pdqw_to_JsData(CPDQWGongCheng*, CPDQWFangAn*, int, int, int) override { return 0; }
    using CJsBase_Ban::LoadData;
    using CJsBase_Ban::SaveData;
};

}  // namespace deckloads_test
