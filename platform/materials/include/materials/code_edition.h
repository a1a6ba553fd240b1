#pragma once
// The two code editions whose material tables the library holds.

#include "materials_export.h"

namespace materials {

enum class CodeEdition {
    JTJ267_98,    // JTJ 267-98
    JTS151_2011,  // JTS 151-2011
};

// G_guifan 89, 96 and 98 compute to JTJ 267-98; every other value to
// JTS 151-2011.
MATERIALS_EXPORT CodeEdition EditionOf(int guifan);
// The edition of the current G_guifan.
MATERIALS_EXPORT CodeEdition CurrentEdition();

}  // namespace materials
